#include "common/startup.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "common/files.h"
#include "common/report_look.h"
#include "common/shipped_files.h"
#include "common/textio.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kRestrictedTitle = "制限ユーザー用作業フォルダ設定";

// Creates (or empties) TEMP.DAT in the folder to prove it can be written.
bool TouchTempDat(const std::string& folder) {
  std::ofstream f(folder + "TEMP.DAT", std::ios::binary | std::ios::trunc);
  return static_cast<bool>(f);
}

// The selection of the list as the rest of the program sees it.
void ApplyCadSelection(StartUpState& st) {
  st.CadName = SelectedCadName(st.Cad);
  st.CadProgram = SelectedCadProgram(st.Cad);
}

}  // namespace

void ApplySectionDefaults(const CalculatorConstants& constants, ReportSectionTable& sections) {
  auto setKey = [&sections](size_t s, const std::string& key) {
    sections.Keys[s] = key;
    sections.EndKeys[s] = key + "_END";
  };
  const size_t last = ReportSectionTable::kSections - 1;
  for (size_t i = 0; i < constants.sectionKeys.size() && i < last; ++i) {
    setKey(i + 1, constants.sectionKeys[i]);
  }
  for (size_t i = 0; i < constants.sections.size() && i < last; ++i) {
    const ReportSectionDefault& d = constants.sections[i];
    const size_t s = i + 1;
    setKey(s, d.Key);
    sections.ColCount[s] = d.ColCount;
    for (size_t k = 0; k < d.ColWidth.size() && k + 1 < ReportSectionTable::kColumns; ++k) {
      sections.ColWidth[s][k + 1] = d.ColWidth[k];
    }
  }
}

std::optional<std::string> SetUpWorkFolder(const WorkFolderOptions& options, CadList& cad) {
  // Stage one: the folder named in WORKPATH.DAT, when it can be written.
  std::string workPath;
  if (auto file = FindFile(options.appPath, "WORKPATH.DAT")) {
    std::string asRead;
    bool ok = false;
    // A file the user writes by hand, in the encoding his editor saves:
    // read by the rule of such files (TableEncodingOf).
    if (auto lines = ReadTableLines(*file)) {
      ok = true;
      // The folder as the disk names it (CP932 keeps "作業〜" as "作業～").
      if (lines->size() >= 2) asRead = PathOnDisk((*lines)[1]);
      if (!asRead.empty()) {
        workPath = WithSlash(asRead);
        ok = TouchTempDat(workPath);
      }
    }
    if (!ok) {
      platform().MsgBox("WorkPath.datで設定されている作業フォルダ(" + asRead +
                            ")が見つからないか書き込みできません。\r\n"
                            "ユーザーフォルダ下の標準の作業フォルダを使用します。",
                        vbExclamation, "作業フォルダ設定");
      workPath.clear();
    }
  }

  // Stage two: the standard per-user folder.
  if (workPath.empty() || !FolderExists(workPath)) {
    const std::string home = options.dataHome.empty() ? UserDataHome() : options.dataHome;
    if (home.empty()) {
      platform().MsgBox("Windowsの一時ファイルのパスが見つかりません", vbExclamation,
                        options.missingHomeTitle);
      return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(home, ec);
    std::string path = WithSlash(home);
    bool ok = FolderExists(path);
    for (const char* level : {"Korvana_Series/", "Zelva8/"}) {
      path += level;
      ok = ok && MakeFolder(path);
    }
    if (!ok) {
      platform().MsgBox(WorkFolderFailureText(path), vbExclamation, kRestrictedTitle);
      return std::nullopt;
    }
    workPath = path;
  }

  // A list kept in the work folder wins over the program folder's, which is
  // copied there when the folder has none.
  if (auto file = FindFile(workPath, kCadListFile)) {
    if (options.readCadList) {
      options.readCadList(*file, cad);
    } else {
      cad = CadList{};
      ReadCadList(*file, cad);
    }
  }
  if (SaveCadList(ResolveFile(workPath, kCadListFile), cad, kCadListNaming.Title, options.cadListRules) ==
      CadListSave::Failed) {
    platform().MsgBox(WorkFolderFailureText(workPath), vbExclamation, kRestrictedTitle);
    return std::nullopt;
  }
  return workPath;
}

std::string WorkFolderFailureText(const std::string& folder) {
  return "作業フォルダ（" + folder + "）の設定に失敗しました";
}

std::string UserDataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return WithSlash(xdg);
  if (const char* home = std::getenv("HOME"); home && *home) {
    return WithSlash(home) + ".local/share/";
  }
  return {};
}

std::string HexText(long value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lX", static_cast<unsigned long>(value));
  return buf;
}

bool StartUpCommon(StartUpState& st, ReportState& report, QWidget* mainForm,
                   const CalculatorConstants& constants, const StartUpEnvironment& env) {
  st.MainForm = mainForm;
  if (!constants.SnapshotBase.empty()) st.SnapshotPrefix = constants.SnapshotBase;
  st.ProcessId = platform().ProcessId();
  st.SnapshotPidPrefix = st.SnapshotPrefix + HexText(st.ProcessId);
  st.AppPath = WithSlash(env.appPath.empty() ? FolderOf(sys::ExecutablePath()) : env.appPath);

  st.ArcReverse = 0;
  st.CadName.clear();
  st.CadProgram.clear();
  st.Cad = CadList{};
  // What the read of the list in use found, said once the work folder,
  // whose own list wins, is known.
  TableNotes cadNotes;
  if (auto file = FindFile(st.AppPath, kCadListFile)) {
    ReadCadList(*file, st.Cad, {}, &cadNotes);
    ApplyCadSelection(st);
  }
  st.KeyLimit = 1e7;

  if (constants.evaluationColours) {
    st.EvalDangerColor = {255, 180, 180};
    st.EvalCautionColor = {255, 255, 180};
  }
  ReportSettingsRecord& rs = report.ReportSettings;
  rs.PreViewRect = {0, 0, static_cast<double>(platform().ScreenWidthTwips()),
                    static_cast<double>(platform().ScreenHeightTwips() - 500)};
  report_look::SetStartLook(rs);
  const PrinterInfo printer = platform().DefaultPrinter();
  rs.PrinterName = printer.present ? printer.name : std::string();
  rs.PaperSize = printer.paperSize;
  rs.PaperBin = printer.paperBin;
  rs.Orientation = printer.orientation;
  if (!constants.PrintDocName.empty()) rs.PrintDocName = constants.PrintDocName;
  if (constants.ImgScale) rs.ImgScale = *constants.ImgScale;
  if (constants.ImgPos) rs.ImgPos = *constants.ImgPos;
  report.TemplateExt = constants.TemplateExt;
  report.ProgramId = constants.ProgramId;
  report.ProgramTitle = constants.ProgramTitle;
  if (!constants.FileCheckText.empty()) st.FileCheckText = constants.FileCheckText;
  if (constants.memoryColours) {
    st.MemoFilledColor = {255, 220, 220};
    st.MemoFilledActiveColor = {255, 120, 120};
    st.MemoEmptyColor = {220, 220, 255};
    st.MemoEmptyActiveColor = {120, 120, 255};
  }
  ApplySectionDefaults(constants, report.ReportSections);

  // The work folder: the program folder when it can be written, else the
  // folder named in WORKPATH.DAT or the per-user standard folder. Either way
  // it gets what the installation ships and it lacks, as the launcher gives
  // it, so that a calculator may be the first program a user starts. The
  // list is written only into a folder that lacks it: a start changes no
  // list.
  st.WorkPath = st.AppPath;
  if (!FolderWritable(st.AppPath) ||
      SaveCadList(ResolveFile(st.WorkPath, kCadListFile), st.Cad, kCadListNaming.Title) == CadListSave::Failed ||
      !RestoreDataTables(st.AppPath, st.AppPath)) {
    st.RestrictedUser = -1;
    WorkFolderOptions options;
    options.appPath = st.AppPath;
    options.dataHome = env.dataHome;
    options.readCadList = [&cadNotes](const std::string& path, CadList& cad) {
      cad = CadList{};
      ReadCadList(path, cad, {}, &cadNotes);
    };
    auto workPath = SetUpWorkFolder(options, st.Cad);
    if (!workPath) {
      st.ExitStatus = kWorkFolderFailure;
      return false;
    }
    st.WorkPath = *workPath;
    ApplyCadSelection(st);
    if (!CopyShippedFiles(st.AppPath, st.WorkPath, RefreshCopy::MissingOnly)) {
      platform().MsgBox(WorkFolderFailureText(st.WorkPath), vbExclamation, kRestrictedTitle);
      st.ExitStatus = kWorkFolderFailure;
      return false;
    }
    SayCadListRead(st.Cad, cadNotes);
    return true;
  }
  st.RestrictedUser = 0;
  SayCadListRead(st.Cad, cadNotes);
  return true;
}

std::string MemorySlotFileName(const std::string& memoPrefix, int slot) {
  char num[8];
  std::snprintf(num, sizeof num, "%02d", slot);
  return memoPrefix + "_" + num + ".qv$";
}

void ScanMemorySlots(StartUpState& st) {
  st.MemoSlotUsed[0] = 0;
  for (int i = 1; i <= kMemorySlots; ++i) {
    const auto file = FindFile(st.WorkPath, MemorySlotFileName(st.MemoPrefix, i));
    st.MemoSlotComment[static_cast<size_t>(i)].clear();
    st.MemoSlotUsed[static_cast<size_t>(i)] = file ? 1 : 0;
    if (!file) continue;
    ++st.MemoSlotUsed[0];
    // The memo is line 3 of the slot's data file; a shorter file has none.
    if (auto lines = ReadTextLines(*file); lines && lines->size() >= 3) {
      st.LineBuf = (*lines)[1];
      st.MemoSlotComment[static_cast<size_t>(i)] = (*lines)[2];
    }
  }
}

bool StartWorkProgram(const std::string& folder, const std::string& name,
                      const std::vector<std::string>& args, const std::string& title,
                      const std::string& failText, int icon) {
  if (LaunchWorkProgram(folder, name, args) != WorkProgramStart::Started) {
    platform().MsgBox(failText, icon, title);
    return false;
  }
  return true;
}

WorkProgramStart LaunchWorkProgram(const std::string& folder, const std::string& name,
                                   const std::vector<std::string>& args) {
  const auto program = FindProgram(folder, name);
  if (!program) return WorkProgramStart::Missing;
  return platform().StartProgram(*program, args, folder) ? WorkProgramStart::Started : WorkProgramStart::NotStarted;
}

}  // namespace zel
