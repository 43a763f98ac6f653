// The document commands of a calculator window: open, save, new, the
// question to save when the window closes, the end of the program and the
// data file named on the command line. They run the dialogs and messages
// through platform(); the window supplies its data file kind, the
// variables the commands set and what reading, writing and erasing its data
// mean (DocumentHooks).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/report_settings.h"
#include "common/unheld_texts.h"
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
inline constexpr const char* kCloseQuestion = "現データは変更されています。\r\n変更を保存しますか？";
inline constexpr const char* kCloseTitle = "終了確認";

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
// folder & name & "の読込が完了しました．", after a command-line file, and
// after the open command of the windows that name the file there.
std::string CommandLineReadMessage(const std::string& folder, const std::string& name);
// The note of a read whose file held a byte that is no character of its
// encoding, read as "?": "データファイル（<name>）の5，9行目に読めない文字が
// あります．その文字は「?」として読み込みました．"; empty for no lines. The open
// and the command-line read show it under kMissingRowsTitle once the data
// are in place, for every calculator.
std::string UnreadableDataLinesText(const std::string& name, const std::vector<int>& lines);

// True when `fileName` ends in the kind tag, compared without regard to case
// (with the previous version's extension, the files taken from the command
// line).
bool HasKindTag(const DataFileKind& kind, const std::string& fileName);

// The command-line argument as a path: one leading and one trailing double
// quote removed, then its long form ("" when the file does not exist).
std::string CommandLinePath(std::string argument);

// The new-data command's texts, which differ between calculators.
struct NewDataTexts {
  std::string Title;           // of both messages
  std::string Question;        // OK erases the data
  std::string NothingMessage;  // when there is no data; empty: not asked
};

// The window's variables that the commands read and set.
struct DocumentVariables {
  int* DataChanged = nullptr;         // 1 after an input change
  std::string* DataFolder = nullptr;  // folder of the dialogs (kept in the settings file)
  std::string* CurrentFolder = nullptr;  // folder of the file last opened or saved
  std::string* OutFileName = nullptr;    // name of that file (the report settings')
  // The report settings whose title and comment the data file stores: the
  // save names them when CP932 cannot hold them whole.
  const ReportSettingsRecord* Report = nullptr;
};

// What the window does for the commands. Hooks left unset do nothing.
struct DocumentHooks {
  // Takes the values of open editors in before open, save and new.
  std::function<void()> CommitEditors;
  // The same before the close question.
  std::function<void()> BeforeCloseQuestion;
  // False when an input to be saved holds no number (the window has named
  // it): the save command then writes nothing. Asked before CommitEditors.
  std::function<bool()> InputsTaken;
  // False while there is no data: nothing to save or to erase.
  std::function<bool()> HasData;
  // Writes the settings file; false when it could not be written.
  std::function<bool()> SaveSettings;
  // False: the open command leaves the settings file as it is (save and end
  // still write it).
  bool OpenWritesSettings = true;
  // Reads folder & name whole into the window and gives its line 3; false,
  // with name emptied and nothing changed, when the file is refused (the
  // reader showed its message).
  std::function<bool(const std::string& folder, std::string& name, std::string& comment)> Read;
  // Writes folder & name with `comment` on line 3; false when not written.
  std::function<bool(const std::string& folder, std::string& name, const std::string& comment)> Write;
  // Every text the file stores besides the report title and comment that
  // may hold characters CP932 has not (names from a table read in UTF-8,
  // titles and names typed), each with what it is to the user, which the
  // file keeps as "?". The save command names them with the title and
  // comment lines (SayUnheldTexts); a text left out here is lost without a
  // word.
  std::function<std::vector<KeptText>()> TableTexts;
  std::function<void(const std::string& caption)> SetCaption;
  // The open command after the file was read, before its caption and
  // message (the highlighted memory slot returns to its plain colour).
  std::function<void()> AfterRead;
  // The open command's completion message for the file read; unset: the
  // fixed kOpenDoneMessage.
  std::function<std::string(const std::string& folder, const std::string& name)> OpenDoneMessage;
  // The end of the open command (focus, undo started afresh).
  std::function<void()> AfterOpen;
  // Erases the data once the new-data question was answered with OK.
  std::function<void()> Reset;
  // Closes the window, which asks the close question.
  std::function<void()> Close;
};

// Read and Write through `file`'s ReadDataFile and WriteDataFile.
template <class File>
void ReadWriteThrough(DocumentHooks& h, File& file) {
  h.Read = [&file](const std::string& folder, std::string& name, std::string& comment) {
    return file.ReadDataFile(folder, name, comment);
  };
  h.Write = [&file](const std::string& folder, std::string& name, const std::string& comment) {
    return file.WriteDataFile(folder, name, comment);
  };
}

// Unless `written`, the End menu item's message that the settings file
// `settingsFile` could not be written: the program still ends, and its next
// start takes the settings last written.
void SayIfSettingsNotWritten(bool written, const std::string& settingsFile);

class DocumentCommands {
 public:
  DocumentCommands(DataFileKind kind, DocumentVariables vars, DocumentHooks hooks, NewDataTexts newTexts = {});

  // The open command (BtnRead_Click): the question over changed data, the
  // open dialog, the settings file, the read, the note of its unreadable
  // lines (UnreadableDataLinesText), the caption and the message.
  // True when a file was read. When Read fails (a file refused, or one of
  // the kind not read whole), the name and folder of the current file and
  // the dialogs' folder go back to what they were, and a settings file
  // written on the way is written again with them.
  bool Open();
  // The save command (BtnSave_Click). True when the file was written.
  bool Save();
  // The new-data command (BtnNew_Click). True when the data were erased.
  bool New();
  // The question of Form_Unload over changed data: Yes runs the save command
  // and keeps the window, Cancel keeps it, No lets it go; unchanged data let
  // it go at once. True keeps the window open.
  bool CloseQuestion();
  // MnuEnd_Click: the close question first (a window kept writes nothing),
  // then the settings file `settingsFile` is written and the window closed
  // without asking again; a settings file that could not be written is
  // said first.
  void End(const std::string& settingsFile);
  // The data file named on the command line: taken only when its name ends
  // in the kind tag or the previous version's extension (HasKindTag,
  // HasPreviousExtension), read in the layout its name says; `folder` takes
  // its folder, the output file name its name (emptied, and `folder` left as
  // it was, when the file is not taken). After a read, the caption
  // shows the name and the completion message is shown. The file's line 3
  // when it was read, else nothing.
  std::optional<std::string> OpenCommandLine(const std::string& argument, std::string& folder);

  const DataFileKind& Kind() const { return kind_; }

 private:
  // The dialog's path split into CurrentFolder, OutFileName and DataFolder.
  // False when it names no file.
  bool TakeChosenPath(const std::optional<std::string>& path);
  void Call(const std::function<void()>& hook) const {
    if (hook) hook();
  }
  void WriteSettings() const;

  DataFileKind kind_;
  DocumentVariables vars_;
  DocumentHooks hooks_;
  NewDataTexts newTexts_;
  bool closeAnswered_ = false;  // End asked the close question already
};

}  // namespace zel
