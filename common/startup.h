// Start of every calculator: the start-up module's part of the program-wide
// state that all windows of one calculator share, the constants each
// calculator compiles into its start-up, the common start-up routine, the
// work-folder rule and the calculation-memory slot scan.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/cadlist.h"
#include "common/report_settings.h"

class QWidget;

namespace zel {

struct RgbColor {
  int r = 0, g = 0, b = 0;
  bool operator==(const RgbColor&) const = default;
};

// Which buttons the start-up dialog offers.
enum class StartUpKind {
  Shaft,     // continue, from zero, open a file, from the drawing-aid settings
  Linkage,   // as Shaft, the fourth button starting from DXF setting data
  Standard,  // continue, from zero, open a file
};

// Default of one report section that a calculator's start-up sets: the key
// (the end key is the key followed by "_END"), the column count and the
// column widths in mm from column 1. A profile may give more widths than
// columns; a count of 0 keeps the section out of a fixed-list report.
struct ReportSectionDefault {
  std::string Key;
  int ColCount = 0;
  std::vector<int> ColWidth;
};

// What each calculator compiles into its start-up: its profile. The values
// a calculator leaves empty (or unset) are not touched by the start-up, so
// that a program without templates, data file, snapshots or memory slots
// sets only what it uses.
struct CalculatorConstants {
  std::string TemplateExt;   // report template extension, "ZSJ"
  std::string ProgramId;     // written into report templates, "ZEL8JIKU"
  std::string ProgramTitle;  // used in template messages
  bool memoryColours = true;      // the four memory-slot colours
  bool evaluationColours = true;  // the danger and caution colours of result grids
  std::vector<std::string> sectionKeys;  // keys only of the sections set at start, if any
  // Keys, column counts and default widths of the sections from 1 on; they
  // replace what sectionKeys set for the same sections.
  std::vector<ReportSectionDefault> sections;
  std::string PrintDocName;  // set when the calculator names its print jobs
  // Stem of the undo snapshot files (StartUpState::SnapshotPrefix) when the
  // profile rather than the load handler gives it.
  std::string SnapshotBase;
  std::string FileCheckText;  // what line 1 of an accepted data file contains
  std::optional<int> ImgScale;  // the report picture's scale (%) at a first start
  std::optional<int> ImgPos;    // and its position
  StartUpKind startUpKind = StartUpKind::Standard;
};

inline constexpr int kMemorySlots = 10;

// Program-wide variables of the start-up module. One per calculator process;
// tests make a fresh one.
struct StartUpState {
  QWidget* MainForm = nullptr;
  long ProcessId = 0;
  // The stem of the snapshot files ("POWERTMP_"), set by the load handler
  // before StartUpCommon or by the calculator's profile, and the stem with
  // the process id in hexadecimal ("POWERTMP_1A2C") that this instance's
  // snapshots carry.
  std::string SnapshotPrefix;
  std::string SnapshotPidPrefix;
  std::string MemoPrefix;         // set by the load handler before StartUpCommon
  std::array<int, kMemorySlots + 1> MemoSlotUsed{};  // 1..10; element 0 counts filled slots
  std::array<std::string, kMemorySlots + 1> MemoSlotComment;
  std::string AppPath;   // program folder, ends in "/"
  std::string WorkPath;  // work folder, ends in "/"
  int RestrictedUser = 0;  // -1 when the work folder is not the program folder
  CadList Cad;             // the CAD list and its selection
  std::string CadName;
  std::string CadProgram;
  int ArcReverse = 0;
  double KeyLimit = 1e7;
  std::array<std::string, 11> LayerNames;
  std::array<std::string, 11> LayerColors;
  std::string LineBuf;
  int DlgResult = 0;  // outcome of the start-up dialog, LaySet and other small dialogs
  std::string FileCheckText;  // line 1 of a data file must contain it (empty: not checked here)
  // Memory-slot button colours: slot file present; present and current;
  // free; free and current.
  RgbColor MemoFilledColor, MemoFilledActiveColor, MemoEmptyColor, MemoEmptyActiveColor;
  RgbColor EvalDangerColor, EvalCautionColor;
  // The exit status of a program whose start ends it: 0 (the user closed
  // the start) unless the start failed, as kWorkFolderFailure.
  int ExitStatus = 0;
};

// The exit status of a program that ends because its work folder could not
// be set up or filled.
inline constexpr int kWorkFolderFailure = 1;

// Where the start-up looks for the program folder and the per-user folder.
// Empty texts take the running program's folder and the environment.
struct StartUpEnvironment {
  std::string appPath;
  std::string dataHome;  // the per-user data folder ($XDG_DATA_HOME or ~/.local/share)
};

// Runs the common start-up: process id and snapshot prefix, program folder,
// CAD list, defaults (the report settings' among them, and the calculator's
// template identifiers), and the work folder, given the shipped files it
// lacks (CopyShippedFiles). Returns false when the program must end (its
// message was shown); a work folder that cannot be set up or filled also
// sets ExitStatus.
bool StartUpCommon(StartUpState& st, ReportState& report, QWidget* mainForm,
                   const CalculatorConstants& constants, const StartUpEnvironment& env = {});

// The keys, end keys, column counts and widths of the calculator's report
// sections put into the section table, as the start-up does; the table has
// room for sections 1 to 50 and columns 1 to 20.
void ApplySectionDefaults(const CalculatorConstants& constants, ReportSectionTable& sections);

// The per-user path of the work-folder rule, entered when the program folder
// cannot be used: the folder named on line 2 of WORKPATH.DAT in the program
// folder (a file the user writes by hand, read as his editor saved it:
// UTF-8 with or without its mark, else CP932) when it can be written (a
// TEMP.DAT is left there as proof), else
// the standard folder Korvana_Series/Zelva8/ below the per-user data folder,
// each level created when missing. A CAD list in the chosen folder replaces
// `cad`; a folder without one gets `cad` (SaveCadList). Nothing when the
// program must end (its message was shown).
struct WorkFolderOptions {
  std::string appPath;
  std::string dataHome;  // empty: UserDataHome()
  // Title of the message about a missing per-user data folder.
  std::string missingHomeTitle = "制限ユーザー用作業フォルダ設定";
  // Reads the work folder's CAD list; empty: a fresh list by the calculators' rules.
  std::function<void(const std::string& path, CadList& cad)> readCadList;
  // The rules that list is read by, for the test whether the folder holds it.
  CadListReadRules cadListRules;
};
std::optional<std::string> SetUpWorkFolder(const WorkFolderOptions& options, CadList& cad);

// The message that the work folder `folder` could not be made or filled
// ("作業フォルダの設定に失敗しました", naming the folder).
std::string WorkFolderFailureText(const std::string& folder);

// The per-user data folder: $XDG_DATA_HOME, else $HOME/.local/share; empty
// when neither is known.
std::string UserDataHome();

// Fills MemoSlotUsed and MemoSlotComment from the slot files in WorkPath.
void ScanMemorySlots(StartUpState& st);

// The file name of a memory slot: MemoPrefix, "_", two digits, ".qv$".
std::string MemorySlotFileName(const std::string& memoPrefix, int slot);

// The process id in upper-case hexadecimal without leading zeros.
std::string HexText(long value);

// Starts a program of the work folder (a CAD adapter or value program named
// in a list file) directly with the given arguments. The name must be a plain
// file name, found case-insensitively without ".exe". Shows `failText` under
// `title` (with the message box style `icon`, the exclamation mark unless
// given) and returns false when it cannot be started.
bool StartWorkProgram(const std::string& folder, const std::string& name,
                      const std::vector<std::string>& args, const std::string& title,
                      const std::string& failText, int icon = 48);
// The same without a message: how the start went.
enum class WorkProgramStart { Started, Missing, NotStarted };
WorkProgramStart LaunchWorkProgram(const std::string& folder, const std::string& name,
                                   const std::vector<std::string>& args);

}  // namespace zel
