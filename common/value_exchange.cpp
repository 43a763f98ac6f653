/*
 * Exchanges one request and one reply with a CAD program through a single file in the work folder.
 * The request overwrites the file, and ExchangePoll::Poll reads it through ReadExchangeReply until
 * a reply stands there or the count runs out. Restart must come before a further request, because
 * the count otherwise carries on from the last one.
 */
#include "common/value_exchange.h"

#include <cmath>

#include "common/files.h"
#include "common/format.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

std::string ValueProgramOf(std::string_view cadEntry) {
  if (cadEntry == kAcquireCadEntries[0]) return "AcadGetInfo.exe";
  if (cadEntry == kAcquireCadEntries[1]) return "qyGetInfo.exe";
  return {};
}

std::string RequestLine(bool viewer, int pick) {
  return std::string(viewer ? "DXF_" : "") + (pick == 0 ? "GET_ELEM" : "GET_2P");
}

bool WriteExchangeFile(const std::string& workPath, const std::string& line) {
  return TextWriter().Line(line).Commit(ResolveFile(workPath, kExchangeFile));
}

namespace {

std::string ValueText(double v) {
  if (!std::isfinite(v)) return {};
  int decimals = 6;
  return FormatTrim(v, decimals);
}

}  // namespace

ExchangeReply ReadExchangeReply(const std::string& workPath) {
  ExchangeReply reply;
  const auto path = FindFile(workPath, kExchangeFile);
  if (!path) return reply;
  auto reader = TextReader::Open(*path);
  if (!reader || reader->Eof()) return reply;
  try {
    const std::string first = reader->InputItem();
    if (first == "ERROR") {
      reply.kind = ExchangeReply::Kind::Error;
    } else if (first == "CANCEL") {
      reply.kind = ExchangeReply::Kind::Cancel;
    } else if (first == "COMPLETE") {
      // Indexed from 1 like the reply's fields; f[1] is read only to step over it.
      // "COMPLETE,0,12.5,-3,4,90" gives 12.5, 3, 4 and 90: the dimensions lose their sign, the
      // angle keeps its own.
      std::array<double, 6> f{};
      for (size_t i = 1; i <= 5; ++i) f[i] = Val(reader->InputItem());
      reply.values = {ValueText(f[2]), ValueText(std::fabs(f[3])), ValueText(std::fabs(f[4])), ValueText(f[5])};
      reply.kind = ExchangeReply::Kind::Complete;
    }
  } catch (const TextReadError&) {
    // A reply cut short is no reply yet.
    return ExchangeReply{};
  }
  return reply;
}

ExchangePoll::Outcome ExchangePoll::Poll() {
  const ExchangeReply reply = ReadExchangeReply(workPath_);
  ++PollCount;
  switch (reply.kind) {
    case ExchangeReply::Kind::Complete:
      values_ = reply.values;
      return Outcome::Complete;
    case ExchangeReply::Kind::Error:
      return Outcome::Error;
    case ExchangeReply::Kind::Cancel:
      return Outcome::Cancel;
    case ExchangeReply::Kind::None:
      break;
  }
  // Poll 3000 still waits and poll 3001 times out, about five minutes at 100 ms each. A reply
  // found on that last poll still counts, as the switch returns first.
  return PollCount > kPollLimit ? Outcome::TimedOut : Outcome::Waiting;
}

bool FindViewerWindow(InputAssistState& st) {
  st.ViewerWnd = platform().FindTopLevelWindow(kViewerTitlePrefix);
  return st.ViewerWnd != 0;
}

}  // namespace zel
