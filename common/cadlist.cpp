#include "common/cadlist.h"

#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

bool ReadCadList(const std::string& path, CadList& list, CadListReadRules rules) {
  auto reader = TextReader::Open(path);
  if (!reader) return false;
  list.Clear();
  list.CadIndex = 0;
  // A record written by hand is quoted as a spreadsheet quotes it, as the
  // list is written: "" inside quotes is a quote.
  reader->ReadDoubledQuotes();
  try {
    list.CadIndex = HeldSmallInt(reader->InputNumber());
    if (rules.limitTo100 && list.CadIndex > kMaxCadRecords) list.CadIndex = 0;
    while (!reader->Eof() && (!rules.limitTo100 || list.CadCount() < kMaxCadRecords)) {
      std::string name = reader->InputItem();
      if (reader->Eof() && name.empty()) break;  // blank lines at the end
      std::string program = reader->InputItem();
      list.Add(name, program);
    }
  } catch (const TextReadError&) {
    // A record without its program: the records before it stand.
  }
  return true;
}

bool WriteCadList(const std::string& path, const CadList& list) {
  TextWriter w;
  w.Line(NumberText(list.CadIndex));
  for (int n = 1; n <= list.CadCount(); ++n) {
    w.Record({list.CadNames[static_cast<size_t>(n)], list.CadPrograms[static_cast<size_t>(n)]});
  }
  return w.Commit(path);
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
