// The open and save commands of a calculator window as data: their dialog
// requests, the split of a chosen path and their message texts. The window
// runs the dialogs through platform() and reads or writes through its data
// file.
#pragma once

#include <string>

#include "platform/platform.h"
#include "frame/data_file_frame.h"

namespace zel {

inline constexpr const char* kOpenTitle = "既存データを開く";
inline constexpr const char* kOpenChangedPrompt =
    "現データは修正されている可能性があります．既存データを読み込んでもよろしいですか？";
inline constexpr const char* kOpenDoneMessage = "データ読込が完了しました．";
inline constexpr const char* kOpenDoneTitle = "既存データ読込";
inline constexpr const char* kSaveDialogTitle = "現データを保存する";
inline constexpr const char* kSaveTitle = "現データ保存";
inline constexpr const char* kSaveNothingMessage = "保存するデータがありません。";
inline constexpr const char* kSaveFailedMessage = "データ保存に失敗しました．";

// The open dialog: the calculator's types, first selected; starting in
// `dataFolder`; offering `outFileName` less its extension.
FileDialogRequest OpenDataRequest(const DataFileKind& kind, const std::string& dataFolder,
                                  std::string outFileName);
// The save dialog: as the open dialog, with the kind tag as default
// extension and a question before overwriting.
FileDialogRequest SaveDataRequest(const DataFileKind& kind, const std::string& dataFolder,
                                  std::string outFileName);

// A chosen path split at its last "/": the folder (ending in "/") and the
// file name.
struct ChosenFile {
  std::string Folder;
  std::string Name;
};
ChosenFile SplitChosenPath(const std::string& path);

// BaseCaption & " - [" & name & "]".
std::string CaptionWithFile(const DataFileKind& kind, const std::string& fileName);
// folder & name & "にデータを保存しました．"
std::string SavedMessage(const std::string& folder, const std::string& name);

}  // namespace zel
