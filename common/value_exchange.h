// Taking a value from a drawing: the value-exchange file Korvana_PARA.DAT in
// the work folder, the CAD-side value programs, and the polling of the file
// until the CAD side has answered.
//
// The assistant writes one request line and starts the value program of the
// chosen CAD (the DXF viewer answers by itself). The CAD side overwrites the
// file with its reply: "COMPLETE" and five values (one unused, then the true
// length, the X and Y dimensions and the angle), "ERROR" or "CANCEL". Fields
// are separated by commas or line ends.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/input_assist.h"

namespace zel {

inline constexpr char kExchangeFile[] = "Korvana_PARA.DAT";
// Titles of the DXF viewer's windows begin with this.
inline constexpr char kViewerTitlePrefix[] = "PELTRANOX for Korvanaゼル";
// The entries of the CAD choice, in order.
inline constexpr std::array<const char*, 3> kAcquireCadEntries{"AutoCAD", "ミルダ2DCAD", "PELTRANOX"};
inline constexpr char kViewerEntry[] = "PELTRANOX";
// The program that starts the DXF viewer.
inline constexpr char kViewerStarter[] = "DxfGetInfo.exe";
inline constexpr int kPollIntervalMs = 100;
// The wait gives up on the poll after this many.
inline constexpr long kPollLimit = 3000;

// The value program of a CAD entry ("AcadGetInfo.exe", "qyGetInfo.exe");
// empty for the DXF viewer and for an unknown entry.
std::string ValueProgramOf(std::string_view cadEntry);

// The request line of a pick: pick 0 an element, 1 two points; the "DXF_"
// form for the viewer.
std::string RequestLine(bool viewer, int pick);

// Rewrites the exchange file of `workPath` whole with one line. False when
// it cannot be written.
bool WriteExchangeFile(const std::string& workPath, const std::string& line);

// The reply standing in the exchange file.
struct ExchangeReply {
  enum class Kind { None, Complete, Error, Cancel };
  Kind kind = Kind::None;
  // After "COMPLETE": true length, |X|, |Y| and the angle, each with up to
  // six decimals ("" for a value that is no finite number).
  std::array<std::string, 4> values;
};

// Reads the exchange file. A missing or unreadable file, a request line, any
// other first field and a "COMPLETE" without its five values read as None
// (no reply yet).
ExchangeReply ReadExchangeReply(const std::string& workPath);

// The wait for a reply, one poll at a time. Nothing here waits: whoever owns
// the clock (a 100 ms timer in the window, the test itself) calls Poll().
class ExchangePoll {
 public:
  enum class Outcome { Waiting, Complete, Error, Cancel, TimedOut };

  explicit ExchangePoll(std::string workPath) : workPath_(std::move(workPath)) {}

  // A new request: the count starts again.
  void Restart() { PollCount = 0; }
  // Reads the file once and counts the poll. A reply ends the wait; without
  // one the wait gives up on poll kPollLimit + 1.
  Outcome Poll();
  // The values of the last "COMPLETE".
  const std::array<std::string, 4>& Values() const { return values_; }

  long PollCount = 0;

 private:
  std::string workPath_;
  std::array<std::string, 4> values_;
};

// Looks for the DXF viewer's window: ViewerWnd becomes its handle, 0 when no
// such window is open. True when found.
bool FindViewerWindow(InputAssistState& st);

}  // namespace zel
