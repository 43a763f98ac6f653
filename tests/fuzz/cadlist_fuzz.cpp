// The CAD list CADDRAW.INI, read by the calculators' start-up and by the
// launcher (which keeps the first line as it stands and adds its default
// entries).
//
// Holds: the calculators keep at most 100 records and a selection in
// 0..100; a chosen adapter is a plain file name or nothing; the launcher's
// list has at most 100 records and its selection names an entry or none; a
// list read and written again reads back the same (but for characters the
// CP932 file cannot hold, of a file read in UTF-8).
#include "common/cadlist.h"
#include "common/files.h"
#include "launcher/launcher_core.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;

// `back`, read from what was written of `list`, holds the same entries as
// the CP932 file gives them back.
bool SameList(const CadList& back, const CadList& list) {
  const auto exchanged = [](std::vector<std::string> texts) {
    for (std::string& text : texts) text = fuzz::AsExchanged(text);
    return texts;
  };
  return back.CadIndex == list.CadIndex && back.CadNames == exchanged(list.CadNames) &&
         back.CadPrograms == exchanged(list.CadPrograms);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz::SandboxFolder("cadlist");
  const std::string path = folder + kCadListFile;
  fuzz::PutFile(path, fuzz::Bytes(data, size));

  CadList list;
  ZEL_FUZZ_CHECK(ReadCadList(path, list));
  ZEL_FUZZ_CHECK(list.CadNames.size() == list.CadPrograms.size());
  ZEL_FUZZ_CHECK(list.CadCount() >= 0 && list.CadCount() <= kMaxCadRecords);
  ZEL_FUZZ_CHECK(list.CadIndex >= -32768 && list.CadIndex <= kMaxCadRecords);
  const std::string program = SelectedCadProgram(list);
  ZEL_FUZZ_CHECK(program.empty() || IsPlainFileName(program));
  SelectedCadName(list);

  const std::string backPath = fuzz::SandboxFolder("back") + kCadListFile;
  ZEL_FUZZ_CHECK(WriteCadList(backPath, list));
  CadList back;
  ZEL_FUZZ_CHECK(ReadCadList(backPath, back));
  ZEL_FUZZ_CHECK(SameList(back, list));

  CadList launcher;
  launcher::LoadLauncherCadList(path, launcher);
  ZEL_FUZZ_CHECK(launcher.CadNames.size() == launcher.CadPrograms.size());
  ZEL_FUZZ_CHECK(launcher.CadCount() <= kMaxCadRecords);
  const int selection = launcher::CadSelection(launcher);
  ZEL_FUZZ_CHECK(selection == -1 || (selection >= 0 && selection <= launcher.CadCount()));
  return 0;
}
