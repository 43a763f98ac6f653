// The chain calculator's data file (kind "Z8CH", previous version "CH1"),
// also the layout of its memory slots and undo snapshots.
//
// Body, after the frame's three head lines, one item a line: the list
// indexes of ComboKikai and ComboJoken, the texts of TxtPower and txtNrpm,
// the indexes of ComboT1 and ComboRetu, the text of TxtSRMin, the indexes of
// ComboYobi and ComboT2, the texts of TxtX2 and TxtY2, the indexes of
// ComboKomaA and ComboTension; then five reserved lines (none in a "CH1"
// file): the first "1" for a drive kept without its tension (Untensioned),
// else "0" as the rest; then the report title and the comment lines. A file that ends right after its
// inputs (or after the five lines) is taken and keeps the current title and
// comment.
//
// A list index of a fixed list must name an entry of it (or be −1, no
// selection): a file whose index lies outside is not understood and changes
// nothing. The chain and the tensioning type name rows of the tables at
// hand; one that the tables lack is taken as no selection, and the read says
// so.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "common/table_fields.h"
#include "frame/data_file_frame.h"

namespace zel {

inline constexpr const char* kChainCaption = "チェーンの計算";

// The inputs of one chain calculation as the controls hold them.
struct ChainInputs {
  int Kikai = -1, Joken = -1;
  std::string Power, Nrpm;
  int T1 = -1, Retu = -1;
  std::string SRMin;
  int Yobi = -1, T2 = -1;
  std::string X2, Y2;
  int KomaA = -1, Tension = -1;
  // The drive is kept without its tension while a tensioning type is
  // chosen (never tensioned, released, or an edit that loosened it): a read
  // and a continued start leave it so, instead of tensioning it, which would
  // move a driven shaft from where it was typed. A file that does not say
  // it (an earlier one, a "CH1" one) is tensioned again after its read.
  bool Untensioned = false;
  bool operator==(const ChainInputs&) const = default;
};

// What the lists hold beyond their fixed entries: the rows of the two
// tables loaded at start.
struct ChainListSizes {
  int ChainCount = 0;
  int TensionerCount = 0;
};

// The fixed lists' sizes: ComboKikai, ComboJoken, ComboT1, ComboRetu, ComboKomaA.
inline constexpr int kKikaiEntries = 3, kJokenEntries = 3, kT1Entries = 56, kRetuEntries = 6, kKomaAEntries = 8;

// The number of entries of each list for these inputs (ComboT2's follows
// the T1 chosen); −1 and 0 .. size − 1 are the indexes a file may hold.
int DrivenTeethListSize(int t1Index);
bool IndexesFit(const ChainInputs& in, const ChainListSizes& sizes);

// Caption, name check, tags and dialog types of the chain calculator.
DataFileKind ChainDataKind();

void WriteChainBody(TextWriter& w, const ChainInputs& in, bool previousLayout);
// Parses the body into `data`. Throws DataFileError when it is not
// understood or an index lies outside its fixed list; the chain and the
// tensioning type are any index from −1 on (TakeListedRows fits them).
BodyEnd ReadChainBody(LineCursor& in, ChainInputs& data, bool previousLayout);

// The inputs of the window before and after the shaft move of a
// tensioning (the driven shaft moved along X or Y, the added links taken
// into the base links).
struct ShaftMoveInputs {
  ChainInputs Before, After;
};

// What a data file or a memory slot keeps of the inputs `shown`. A read
// tensions the drive again with the type it brings, so a drive the window
// shows as a shaft move left it (`move`, while the move's tension stands)
// is kept with the driven shaft's place and the added links of before the
// move: read, it is tensioned into the same drive, and a file opened and
// saved without an edit is written as it was read. Written after the move,
// the added links would be lost to the base ones, and the next read would
// take the moved place for a new start. Once the shaft's place, the added
// links or what the move was made with (teeth, chain, type) change, the
// inputs are kept as shown.
ChainInputs InputsToKeep(const ChainInputs& shown, const std::optional<ShaftMoveInputs>& move);

// The chain and the tensioning type of read inputs that lists of these
// sizes do not hold become no selection; what was missing is returned for
// the read's message.
std::vector<MissingRow> TakeListedRows(ChainInputs& inputs, const ChainListSizes& sizes);

class ChainDataFile {
 public:
  explicit ChainDataFile(ReportSettingsRecord& report) : report_(report) {}

  // The inputs a data file and a memory slot keep (InputsToKeep), written
  // by WriteDataFile.
  std::function<ChainInputs()> Inputs;
  // The window's inputs as it shows them, which an undo snapshot keeps: the
  // undo puts them back as they were, without tensioning again.
  std::function<ChainInputs()> ShownInputs;
  // The sizes of the lists at the time of a read.
  std::function<ChainListSizes()> Sizes;
  // Puts read inputs into the window (ReadDataFile steps 7 to 9).
  std::function<void(const ChainInputs&)> Apply;

  bool WriteDataFile(const std::string& folder, std::string& name, const std::string& comment,
                     FileForm form = FileForm::Exchange) const;
  // Parses folder & name whole. Nothing, name emptied and the refusal shown,
  // when another calculator's file; nothing, with "データ読込に失敗しました．"
  // shown and the name left, when the chain's but not understood whole. A
  // chain or tensioning row the tables lack is taken as no selection
  // (TakeListedRows); the prepared data say so in MissingRows.
  std::optional<PreparedData> Prepare(const std::string& folder, std::string& name);
  // Prepare and commit; a row the tables lacked is said.
  bool ReadDataFile(const std::string& folder, std::string& name, std::string& comment);
  DataFileAccess Access();
  // The undo's access: snapshots of ShownInputs, put back with `restoring`
  // at 1 (RestoringAccess).
  DataFileAccess UndoAccess(int& restoring);

 private:
  bool Write(const std::string& folder, std::string& name, const std::string& comment, FileForm form,
             const ChainInputs& inputs) const;

  ReportSettingsRecord& report_;
  MissingRowsNotice notice_;
};

}  // namespace zel
