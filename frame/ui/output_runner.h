// The file outputs behind a calculator window's CSV, HTML, BMP and DXF
// buttons: the save dialog of the output's kind (which updates the output's
// folder and the shared output file name), the writing of the file under
// the hourglass where the kind shows it, then the open offer or completion
// message, or the failure message with its restricted-user wording.
#pragma once

#include <functional>
#include <string>

#include "common/output_files.h"

namespace zel {

// Writes the whole output file at `path`; false when it could not.
using OutputWriter = std::function<bool(const std::string& path)>;

// Runs one output. Nothing happens (and nothing is said) when the dialog is
// cancelled or leaves the folder or the name empty. True when the file was
// written, also when the desktop could not open it afterwards.
bool RunFileOutput(const OutputFileKind& kind, std::string& folder, std::string& outFileName,
                   int restrictedUser, const OutputWriter& write);

}  // namespace zel
