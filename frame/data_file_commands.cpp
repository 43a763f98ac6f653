#include "frame/data_file_commands.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/table_fields.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

std::string UnreadableDataLinesText(const std::string& name, const std::vector<int>& lines) {
  if (lines.empty()) return {};
  return TableBadLineText({"データファイル", "", kMissingRowsTitle}, name, lines) +
         "その文字は「?」として読み込みました．";
}

namespace {

// A data file read whole may still have held a byte that is no character of
// its encoding, which every reader takes as "?": the open names its lines,
// whatever the calculator's reader, before it says the read is done.
void SayUnreadableLines(const std::string& folder, const std::string& name) {
  std::vector<int> lines;
  if (!ReadDataFileLines(folder + name, nullptr, &lines)) return;
  const std::string text = UnreadableDataLinesText(name, lines);
  if (!text.empty()) platform().MsgBox(text, vbExclamation, kMissingRowsTitle);
}

}  // namespace

FileDialogRequest OpenDataRequest(const DataFileKind& kind, const std::string& dataFolder,
                                  std::string outFileName) {
  FileDialogRequest r;
  r.title = kOpenTitle;
  r.filter = kind.FileTypes;
  r.filterIndex = 1;
  r.initialDir = WithSlash(dataFolder);
  r.fileName = StripExtension(outFileName);
  // The offered name comes without its extension: the kind's extension makes
  // Enter on it open the current file instead of finding no such file.
  r.defaultExt = kind.KindTag;
  r.overwritePrompt = false;
  return r;
}

FileDialogRequest SaveDataRequest(const DataFileKind& kind, const std::string& dataFolder,
                                  std::string outFileName) {
  FileDialogRequest r = OpenDataRequest(kind, dataFolder, std::move(outFileName));
  r.title = kSaveDialogTitle;
  r.overwritePrompt = true;
  return r;
}

ChosenFile SplitChosenPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string CaptionWithFile(const DataFileKind& kind, const std::string& fileName) {
  return kind.BaseCaption + " - [" + fileName + "]";
}

std::string SavedMessage(const std::string& folder, const std::string& name) {
  return folder + name + "にデータを保存しました．";
}

std::string CommandLineReadMessage(const std::string& folder, const std::string& name) {
  return folder + name + "の読込が完了しました．";
}

bool HasKindTag(const DataFileKind& kind, const std::string& fileName) {
  return EndsWithIgnoringCase(fileName, kind.KindTag);
}

std::string CommandLinePath(std::string argument) {
  if (!argument.empty() && argument.front() == '"') argument.erase(0, 1);
  if (!argument.empty() && argument.back() == '"') argument.pop_back();
  return argument.empty() ? std::string() : GetLongPath(argument);
}

// ---- the commands ----------------------------------------------------------------

DocumentCommands::DocumentCommands(DataFileKind kind, DocumentVariables vars, DocumentHooks hooks,
                                   NewDataTexts newTexts)
    : kind_(std::move(kind)), vars_(vars), hooks_(std::move(hooks)), newTexts_(std::move(newTexts)) {}

bool DocumentCommands::TakeChosenPath(const std::optional<std::string>& path) {
  if (!path || path->empty()) return false;
  const ChosenFile chosen = SplitChosenPath(*path);
  if (chosen.Name.empty()) return false;
  *vars_.CurrentFolder = chosen.Folder;
  *vars_.OutFileName = chosen.Name;
  *vars_.DataFolder = chosen.Folder;
  return true;
}

bool DocumentCommands::Open() {
  Call(hooks_.CommitEditors);
  if (*vars_.DataChanged == 1 &&
      platform().MsgBox(kOpenChangedPrompt, vbOKCancel + vbExclamation, kOpenTitle) != vbOK) {
    return false;
  }
  std::string& name = *vars_.OutFileName;
  const std::string previousName = name, previousFolder = *vars_.CurrentFolder, previousDataFolder = *vars_.DataFolder;
  if (!TakeChosenPath(platform().OpenFileDialog(OpenDataRequest(kind_, *vars_.DataFolder, name)))) {
    StripExtension(name);  // the name the dialog offered
    return false;
  }
  if (hooks_.OpenWritesSettings) WriteSettings();
  std::string comment;
  if (!hooks_.Read || !hooks_.Read(*vars_.CurrentFolder, name, comment)) {
    // Nothing was opened, whether the file was refused or not read whole:
    // the current file, the name the save and the outputs offer and the
    // dialogs' folder stay what they were, in the settings file too.
    name = previousName;
    *vars_.CurrentFolder = previousFolder;
    *vars_.DataFolder = previousDataFolder;
    if (hooks_.OpenWritesSettings) WriteSettings();
    return false;
  }
  Call(hooks_.AfterRead);
  SayUnreadableLines(*vars_.CurrentFolder, name);
  if (hooks_.SetCaption) hooks_.SetCaption(CaptionWithFile(kind_, name));
  platform().MsgBox(hooks_.OpenDoneMessage ? hooks_.OpenDoneMessage(*vars_.CurrentFolder, name) : kOpenDoneMessage,
                    vbInformation, kOpenDoneTitle);
  *vars_.DataChanged = 0;
  Call(hooks_.AfterOpen);
  return true;
}

bool DocumentCommands::Save() {
  // Before the editors are committed, which would take a text as it stands.
  if (hooks_.InputsTaken && !hooks_.InputsTaken()) return false;
  Call(hooks_.CommitEditors);
  if (hooks_.HasData && !hooks_.HasData()) {
    platform().MsgBox(kSaveNothingMessage, vbExclamation, kSaveTitle);
    return false;
  }
  if (!TakeChosenPath(platform().SaveFileDialog(SaveDataRequest(kind_, *vars_.DataFolder, *vars_.OutFileName)))) {
    return false;
  }
  WriteSettings();
  const std::string& folder = *vars_.CurrentFolder;
  std::string name = *vars_.OutFileName;
  if (!hooks_.Write || !hooks_.Write(folder, name, kSavedFileComment) || name.empty()) {
    platform().MsgBox(kSaveFailedMessage, vbCritical, kSaveTitle);
    return false;
  }
  // Every text the file changes is named: the table's names, the report
  // title and the lines of the report comment.
  std::vector<KeptText> texts;
  if (hooks_.TableTexts) texts = hooks_.TableTexts();
  if (vars_.Report) {
    texts.push_back({TextKind::Title, vars_.Report->Title});
    for (std::string& line : SplitLines(vars_.Report->Comment)) texts.push_back({TextKind::Comment, std::move(line)});
  }
  SayUnheldTexts(texts, kSaveTitle);
  if (hooks_.SetCaption) hooks_.SetCaption(CaptionWithFile(kind_, name));
  platform().MsgBox(SavedMessage(folder, name), vbInformation, kSaveTitle);
  *vars_.DataChanged = 0;
  return true;
}

bool DocumentCommands::New() {
  Call(hooks_.CommitEditors);
  if (!newTexts_.NothingMessage.empty() && hooks_.HasData && !hooks_.HasData()) {
    platform().MsgBox(newTexts_.NothingMessage, vbExclamation, newTexts_.Title);
    return false;
  }
  if (platform().MsgBox(newTexts_.Question, vbOKCancel + vbExclamation, newTexts_.Title) != vbOK) return false;
  Call(hooks_.Reset);
  return true;
}

bool DocumentCommands::CloseQuestion() {
  if (*vars_.DataChanged != 1 || closeAnswered_) return false;
  Call(hooks_.BeforeCloseQuestion);
  const int answer = platform().MsgBox(kCloseQuestion, vbYesNoCancel + vbExclamation, kCloseTitle);
  if (answer == vbYes) {
    Save();  // the user closes again after saving
    return true;
  }
  return answer != vbNo;
}

// Open and save write the settings file on the way; a failure there is
// passed over, as the data file is what the command is about.
void DocumentCommands::WriteSettings() const {
  if (hooks_.SaveSettings) hooks_.SaveSettings();
}

void SayIfSettingsNotWritten(bool written, const std::string& settingsFile) {
  if (!written) platform().MsgBox("設定ファイル（" + settingsFile + "）に書き込めませんでした．", vbExclamation, "終了");
}

void DocumentCommands::End(const std::string& settingsFile) {
  // The close question comes first: a window the user keeps writes
  // nothing, and the close that follows an answer asks no more.
  if (CloseQuestion()) return;
  if (hooks_.SaveSettings) SayIfSettingsNotWritten(hooks_.SaveSettings(), settingsFile);
  closeAnswered_ = true;
  Call(hooks_.Close);
  closeAnswered_ = false;
}

std::optional<std::string> DocumentCommands::OpenCommandLine(const std::string& argument, std::string& folder) {
  std::string& name = *vars_.OutFileName;
  const std::string previousFolder = folder;
  const std::string path = CommandLinePath(argument);
  if (!path.empty()) {
    const ChosenFile chosen = SplitChosenPath(path);
    name = chosen.Name;
    if (!name.empty()) folder = chosen.Folder;
  }
  if (name.empty()) return std::nullopt;
  // A file of any other kind is not taken. One of the previous version is:
  // the install registers its type, so a file manager hands it over as it
  // does a current one, and the reader takes its layout from its name.
  std::string comment;
  if ((!HasKindTag(kind_, name) && !HasPreviousExtension(kind_, name)) || !hooks_.Read ||
      !hooks_.Read(folder, name, comment) || name.empty()) {
    // Nothing was opened: the start goes on as without a file, in the
    // folder it had.
    name.clear();
    folder = previousFolder;
    return std::nullopt;
  }
  SayUnreadableLines(folder, name);
  if (hooks_.SetCaption) hooks_.SetCaption(CaptionWithFile(kind_, name));
  platform().MsgBox(CommandLineReadMessage(folder, name), vbInformation, kOpenDoneTitle);
  return comment;
}

}  // namespace zel
