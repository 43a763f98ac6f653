// The CAD list CADDRAW.INI, read by the calculators' start-up and by the
// launcher (which keeps the first line as it stands and adds its default
// entries), and saved where it changes.
//
// Holds: a list read has at most 100 records and a selection in 0..100 by
// the calculators' rule; one refused is empty, marked so, named in its
// message and never written over its file; a chosen adapter is a plain
// file name or nothing; the launcher's list has at most 100 records and its
// selection names an entry or none; a list written reads back the same (but
// for characters the CP932 file cannot hold, of a file read in UTF-8), and
// saved again where it was read is kept as it stands.
#include "common/cadlist.h"
#include "common/files.h"
#include "launcher/launcher_core.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace zel;

// `back`, read from what was written of `list`, holds the same entries.
bool SameList(const CadList& back, const CadList& list) {
  return back.CadIndex == list.CadIndex && back.CadNames == list.CadNames && back.CadPrograms == list.CadPrograms;
}

// True when a CP932 file keeps every text of the list as it is.
bool ExchangedWhole(const CadList& list) {
  for (const auto* texts : {&list.CadNames, &list.CadPrograms}) {
    for (const std::string& text : *texts) {
      if (fuzz::AsExchanged(text) != text) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz::SandboxFolder("cadlist");
  const std::string path = folder + kCadListFile;
  fuzz::PutFile(path, fuzz::Bytes(data, size));
  FakePlatform& fake = fuzz::FreshPlatform();

  CadList list;
  TableNotes notes;
  const CadListRead read = ReadCadList(path, list, {}, &notes);
  ZEL_FUZZ_CHECK(read != CadListRead::Missing);
  ZEL_FUZZ_CHECK(list.CadNames.size() == list.CadPrograms.size());
  ZEL_FUZZ_CHECK(list.CadCount() >= 0 && list.CadCount() <= kMaxCadRecords);
  ZEL_FUZZ_CHECK(list.CadIndex >= -32768 && list.CadIndex <= kMaxCadRecords);
  ZEL_FUZZ_CHECK(list.Refused == (read == CadListRead::Refused));
  const std::string program = SelectedCadProgram(list);
  ZEL_FUZZ_CHECK(program.empty() || IsPlainFileName(program));
  SelectedCadName(list);
  if (list.Refused) {
    ZEL_FUZZ_CHECK(list.CadCount() == 0 && list.CadIndex == 0);
    ZEL_FUZZ_CHECK(!CadListReadText(list, notes).empty());
    ZEL_FUZZ_CHECK(SaveCadList(path, list, "t") == CadListSave::Refused);
    ZEL_FUZZ_CHECK(ReadFileBytes(path) == std::string(fuzz::Bytes(data, size)));
  } else {
    ZEL_FUZZ_CHECK(SaveCadList(path, list, "t") == CadListSave::Kept);
    ZEL_FUZZ_CHECK(fake.messages.empty());
    const std::string backPath = fuzz::SandboxFolder("back") + kCadListFile;
    ZEL_FUZZ_CHECK(WriteCadList(backPath, list));
    CadList back;
    const CadListRead readBack = ReadCadList(backPath, back);
    // What CP932 cannot hold comes back as "?", which may make two records
    // the same; a list it keeps whole comes back as it was.
    if (ExchangedWhole(list)) {
      ZEL_FUZZ_CHECK(readBack == CadListRead::Read);
      ZEL_FUZZ_CHECK(SameList(back, list));
    }
  }

  CadList launcher;
  launcher::LoadLauncherCadList(path, launcher);
  ZEL_FUZZ_CHECK(launcher.CadNames.size() == launcher.CadPrograms.size());
  ZEL_FUZZ_CHECK(launcher.CadCount() <= kMaxCadRecords);
  ZEL_FUZZ_CHECK(!launcher.Refused || launcher.CadCount() == 0);
  const int selection = launcher::CadSelection(launcher);
  ZEL_FUZZ_CHECK(selection == -1 || (selection >= 0 && selection <= launcher.CadCount()));
  return 0;
}
