#include "common/cadlist.h"

#include <cmath>
#include <string_view>

#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "common/unheld_texts.h"
#include "platform/platform.h"

namespace zel {

namespace {

// Line 1: the number of the chosen record.
const TableLayout& IndexLayout() {
  static const TableLayout layout{
      .Fields = {TableField::Number()},
      .RowRule = [](const TableRow& row) { return row.Number(1) == std::floor(row.Number(1)); },
      .RowRuleText = "選択したCADの番号は整数です",
  };
  return layout;
}

// A record: the name and the adapter program, any texts. A "?" a byte that
// is no character became is named with its line; in a program it is also
// what a CP932 file holds for a character it lacks, which the write named.
const TableLayout& RecordLayout() {
  static const TableLayout layout{.Fields = {TableField::Text(), TableField::Text()}};
  return layout;
}

CadList RefusedList() {
  CadList list;
  list.Refused = true;
  return list;
}

// The list of a file's decoded `content`; Refused, and `notes` told the line
// and why, when a line is not what its place holds.
CadListRead ParseCadList(std::string_view content, CadList& list, CadListReadRules rules, TableNotes& notes) {
  std::vector<std::string> lines = SplitLines(content);
  CadList read;
  if (lines.empty()) {  // an empty file: no CAD chosen, none listed
    list = read;
    return CadListRead::Read;
  }
  const std::vector<TableRow> index = TableRows({lines[0]}, IndexLayout(), 1);
  if (index.empty()) {
    notes.SpoiltLine = 1;
    notes.SpoiltWhy = TableLineWhy(IndexLayout(), lines[0]);
    list = RefusedList();
    return CadListRead::Refused;
  }
  read.CadIndex = HeldSmallInt(index.front().Number(1));
  if (rules.limitTo100 && read.CadIndex > kMaxCadRecords) read.CadIndex = 0;

  // Line 1 is no record: a blank line in its place keeps every record's
  // line number.
  lines[0].clear();
  const std::vector<TableRow> rows = TableRows(lines, RecordLayout(), kMaxCadRecords, &notes);
  if (rows.empty() && notes.SpoiltLine == 0) {
    // No line is a record, so the rule took the file for another table:
    // its first line that is not blank refuses it all the same.
    for (size_t i = 1; i < lines.size(); ++i) {
      if (IsBlankTableLine(lines[i])) continue;
      notes.SpoiltLine = static_cast<int>(i) + 1;
      notes.SpoiltWhy = TableLineWhy(RecordLayout(), lines[i]);
      break;
    }
  }
  if (notes.SpoiltLine > 0) {
    list = RefusedList();
    return CadListRead::Refused;
  }
  // Blanks around a field are those a hand-written list puts around its
  // commas.
  for (const TableRow& row : rows) read.Add(TrimBlanks(row.Text(1)), TrimBlanks(row.Text(2)));
  list = std::move(read);
  return CadListRead::Read;
}

bool SameList(const CadList& a, const CadList& b) {
  if (a.CadIndex != b.CadIndex || a.CadCount() != b.CadCount()) return false;
  for (int n = 1; n <= a.CadCount(); ++n) {
    const auto k = static_cast<size_t>(n);
    if (a.CadNames[k] != b.CadNames[k] || a.CadPrograms[k] != b.CadPrograms[k]) return false;
  }
  return true;
}

}  // namespace

CadListRead ReadCadList(const std::string& path, CadList& list, CadListReadRules rules, TableNotes* notes) {
  TableNotes found;
  CadListRead outcome = CadListRead::Missing;
  if (FileExists(path)) {
    // A list a user keeps by hand: his editor may save it in UTF-8, with or
    // without its mark, so it is read by the rule of the files users edit
    // (TableEncodingOf). What the suite writes reads back so as well
    // (CadListBytes).
    if (const auto content = ReadTableFile(path, &found.BadLines)) {
      outcome = ParseCadList(*content, list, rules, found);
    } else {
      list = RefusedList();
      outcome = CadListRead::Refused;
    }
  }
  if (notes) *notes = std::move(found);
  return outcome;
}

std::string CadListReadText(const CadList& list, const TableNotes& notes) {
  if (list.Refused) {
    if (notes.SpoiltLine > 0) return TableProblemText(kCadListNaming, kCadListFile, notes);
    return TableProblemText(kCadListNaming, kCadListFile, TableProblem::Unreadable);
  }
  return TableBadLineText(kCadListNaming, kCadListFile, notes.BadLines);
}

void SayCadListRead(const CadList& list, const TableNotes& notes) {
  const std::string text = CadListReadText(list, notes);
  if (!text.empty()) platform().MsgBox(text, vbExclamation, kCadListNaming.Title);
}

namespace {

// The list's bytes: CP932, as the suite's files of the kind are, or UTF-8
// after the mark where CP932 would not read back as written
// (UserTableBytes). `cp932`, when given, tells which.
std::string CadListBytes(const CadList& list, bool* cp932 = nullptr) {
  TextWriter w;
  w.Line(NumberText(list.CadIndex));
  for (int n = 1; n <= list.CadCount(); ++n) {
    w.Record({list.CadNames[static_cast<size_t>(n)], list.CadPrograms[static_cast<size_t>(n)]});
  }
  return UserTableBytes(w.Content(), cp932);
}

}  // namespace

bool WriteCadList(const std::string& path, const CadList& list) { return WriteFileAtomic(path, CadListBytes(list)); }

CadListSave SaveCadList(const std::string& path, const CadList& list, const std::string& title,
                        CadListReadRules rules) {
  if (list.Refused) return CadListSave::Refused;
  CadList held;
  switch (ReadCadList(path, held, rules)) {
    case CadListRead::Refused:
      return CadListSave::Refused;
    case CadListRead::Read:
      if (SameList(held, list)) return CadListSave::Kept;
      break;
    case CadListRead::Missing:
      break;
  }
  bool cp932 = true;
  if (!WriteFileAtomic(path, CadListBytes(list, &cp932))) return CadListSave::Failed;
  if (!cp932) return CadListSave::Written;  // every character kept
  std::vector<KeptText> written;
  for (int n = 1; n <= list.CadCount(); ++n) {
    written.push_back({TextKind::Name, list.CadNames[static_cast<size_t>(n)]});
    written.push_back({TextKind::Path, list.CadPrograms[static_cast<size_t>(n)]});
  }
  SayUnheldTexts(written, title);
  return CadListSave::Written;
}

std::string SelectedCadName(const CadList& list) {
  if (list.CadIndex < 1 || list.CadIndex > list.CadCount()) return {};
  return list.CadNames[static_cast<size_t>(list.CadIndex)];
}

std::string SelectedCadProgram(const CadList& list) {
  if (list.CadIndex < 1 || list.CadIndex > list.CadCount()) return {};
  const std::string& program = list.CadPrograms[static_cast<size_t>(list.CadIndex)];
  return IsPlainFileName(program) ? program : std::string();
}

}  // namespace zel
