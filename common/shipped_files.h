// The files an installation ships for the calculators (data tables, page and
// report templates, samples, the cam-curve file, the drawing adapter) and
// their copying into a work folder that is not the program folder. The
// launcher and every calculator do this at their start, so that whichever
// program a user starts first finds what it reads.
#pragma once

#include <array>
#include <string>

namespace zel {

// Data tables: name + ".CSV"; shipped copies lie in the program folder's
// "Default/" folder.
inline constexpr std::array<const char*, 13> DataTableNames{
    "BELT",     "CHAIN",   "CHAIN_T",  "GD2_MAT",  "KOUSA_A",   "KOUSA_J",    "MAT_BANE",
    "MAT_BANE3", "MAT_GEAR", "MAT_JIKU", "NEJI_NAMI", "NEJI_HOSO", "SENKEI_BANE"};

// Files brought from the program folder into a per-user work folder when the
// program folder has them (programs are named as on Windows and found without
// ".exe"). The launcher replaces them at every start.
inline constexpr std::array<const char*, 26> RefreshFiles{
    "CadLink01.EXE",   "CadLink02.EXE",  "CadLinkCommon.DAT", "CadLink04.EXE",    "CadLink05.EXE",
    "CadLink06.EXE",   "CadLink07.EXE",  "CadLink08.EXE",     "CadLink09.EXE",    "qyDRAW.EXE",
    "CamCurve1.dat",   "CadLink12.EXE",  "CadLink13.EXE",     "AcadGetInfo.EXE",  "qyGetInfo.EXE",
    "DxfGetInfo.EXE",  "brisken_logo4.gif", "foot_line01.gif", "mm_spacer.gif",   "topimg1.gif",
    "topimg2.gif",     "style.css",      "cpDRAW.EXE",        "ijDRAW.EXE",       "CadLink25.EXE",
    "csDRAW.EXE"};

// For each data table missing in `target`, copies the shipped copy from
// `appPath` "Default/" there. A table without a shipped copy is skipped.
// False when a copy fails.
bool RestoreDataTables(const std::string& appPath, const std::string& target);

// How the refresh files are brought over: replacing the work folder's copies
// (the launcher), or only where the work folder lacks them (a calculator).
enum class RefreshCopy { Replace, MissingOnly };

// The copying into a per-user work folder, in order: the refresh files (never
// over the work folder's cam-curve file, which holds the user's registered
// curves), the data tables, the program
// folder's "*.TXT" files and the files of "Sample/" and "Template/", each
// when the work folder lacks it. False on the first failure.
bool CopyShippedFiles(const std::string& appPath, const std::string& workPath,
                      RefreshCopy refresh = RefreshCopy::Replace);

}  // namespace zel
