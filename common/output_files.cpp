#include "common/output_files.h"

#include "common/files.h"
#include "common/open_written.h"
#include "common/paths.h"
#include "common/startup.h"
#include "platform/platform.h"

namespace zel {

const OutputFileKind& BmpOutputKind() {
  static const OutputFileKind kind{.Filter = "BMPﾌｧｲﾙ(*.bmp)|*.bmp",
                                   .DefaultExt = "bmp",
                                   .DialogTitle = "BMP形式で保存",
                                   .DoneTitle = "BMP出力",
                                   .ShowsHourglass = false,
                                   .FailureBase = "BMP出力に失敗しました．",
                                   .FailureTitle = "BMPイメージ出力"};
  return kind;
}
const OutputFileKind& DxfOutputKind() {
  static const OutputFileKind kind{.Filter = "DXFﾌｧｲﾙ(*.dxf)|*.dxf",
                                   .DefaultExt = "dxf",
                                   .DialogTitle = "DXF形式で保存",
                                   .DoneTitle = "DXF出力",
                                   .OffersToOpen = false,
                                   .FailureBase = "DXFファイルの出力に失敗しました．",
                                   .FailureTitle = "DXF出力"};
  return kind;
}
const OutputFileKind& CsvOutputKind() {
  static const OutputFileKind kind{.Filter = "CSVﾌｧｲﾙ(*.csv)|*.csv",
                                   .DefaultExt = "csv",
                                   .DialogTitle = "CSV形式で保存",
                                   .DoneTitle = "CSV出力",
                                   .FailureBase = "CSV出力に失敗しました．",
                                   .FailureOtherwise = "他のソフトでファイルが開かれていないか確認して下さい。",
                                   .FailureTitle = "CSV出力"};
  return kind;
}
const OutputFileKind& HtmlOutputKind() {
  static const OutputFileKind kind{.Filter = "HTMLﾌｧｲﾙ(*.htm)|*.htm;*.html",
                                   .DefaultExt = "htm",
                                   .DialogTitle = "HTML形式で保存",
                                   .DoneTitle = "HTML出力",
                                   .ShowsHourglass = false,
                                   .FailureBase = "HTML出力に失敗しました．",
                                   .FailureTitle = "HTML出力",
                                   .WrittenAsComposed = true};
  return kind;
}

std::optional<std::string> ChooseOutputFile(const OutputFileKind& kind, std::string& folder,
                                             std::string& outFileName) {
  FileDialogRequest request;
  request.title = kind.DialogTitle;
  request.filter = kind.Filter;
  request.defaultExt = kind.DefaultExt;
  request.initialDir = folder;
  request.fileName = StripExtension(outFileName);
  request.overwritePrompt = true;
  const std::optional<std::string> chosen = platform().SaveFileDialog(request);
  if (!chosen || chosen->empty()) return std::nullopt;
  const std::string name = FileNameOf(*chosen);
  if (name.empty()) return std::nullopt;
  outFileName = name;
  folder = FolderOf(*chosen);
  return *chosen;
}

bool OfferToOpen(const std::string& path, const std::string& title) {
  if (platform().MsgBox(path + " に出力が完了しました．ファイルを開きますか？", vbYesNo + vbInformation, title) != vbYes) {
    return true;
  }
  return OpenWrittenFile(path, title);
}

std::string OutputFailureText(const std::string& base, int restrictedUser, const std::string& otherwise) {
  if (restrictedUser == -1) return base + "出力先フォルダに書き込む権限があるか確認して下さい。";
  return base + otherwise;
}

bool FinishFileOutput(const OutputFileKind& kind, const std::string& path, bool written, int restrictedUser,
                      const std::vector<KeptText>& unheld) {
  if (written) {
    SayUnheldTexts(unheld, kind.DoneTitle);
    if (kind.OffersToOpen) {
      OfferToOpen(path, kind.DoneTitle);
    } else {
      platform().MsgBox(path + " に出力が完了しました．", vbInformation, kind.DoneTitle);
    }
  }
  if (!written) {
    platform().MsgBox(OutputFailureText(kind.FailureBase, kind.FailureHint ? restrictedUser : 0,
                                        kind.FailureOtherwise),
                      vbCritical,
                      kind.FailureTitle);
  }
  return written;
}

namespace {

std::string CharacterReference(char32_t code) { return "&#" + std::to_string(static_cast<unsigned long>(code)) + ";"; }

// What a CSV item is to the user, told by the heading item of its record
// that stands before it: every calculator writes its report heading as
// such pairs. Any other item (a name from a table, a cell) is an item.
TextKind CsvItemKind(std::string_view heading) {
  static constexpr std::pair<std::string_view, TextKind> kHeadings[] = {
      {"出力タイトル", TextKind::Title},         {"計算タイトル", TextKind::Title}, {"出力コメント", TextKind::Comment},
      {"ファイル名，作成日付", TextKind::Path}, {"作成日付", TextKind::Path}};
  for (const auto& [text, kind] : kHeadings) {
    if (heading == text) return kind;
  }
  return TextKind::Item;
}

}  // namespace

std::string Utf8ToCp932WithReferences(std::string_view utf8) { return Utf8ToCp932Escaping(utf8, CharacterReference); }

bool WriteOutputText(const OutputFileKind& kind, const std::string& path, std::string_view content,
                     std::vector<KeptText>& unheld) {
  if (kind.WrittenAsComposed) return WriteFileAtomic(path, content);
  if (!Cp932Keeps(content)) {
    // Each line of an item on its own, as the data file's save names the
    // lines of a comment.
    const std::vector<std::string> items = CsvItems(content);
    for (size_t i = 0; i < items.size(); ++i) {
      const TextKind what = i > 0 ? CsvItemKind(items[i - 1]) : TextKind::Item;
      for (std::string& line : SplitLines(items[i])) {
        if (!Cp932Keeps(line)) unheld.push_back({what, std::move(line)});
      }
    }
  }
  return WriteFileAtomic(path, Utf8ToCp932(content));
}

std::string CsvQuote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string CsvRecord(const std::vector<CsvItem>& items) {
  std::string line;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line += ',';
    line += items[i].quoted ? CsvQuote(items[i].text) : items[i].text;
  }
  return line;
}

std::vector<std::string> CsvItems(std::string_view content) {
  std::vector<std::string> items;
  std::string item;
  bool quoted = false, any = false;
  for (size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '"' && quoted && i + 1 < content.size() && content[i + 1] == '"') {
      item += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ',' || c == '\r' || c == '\n')) {
      // A record ends at a line end outside quotes; CR LF is one end.
      if (c == '\n' && i > 0 && content[i - 1] == '\r') continue;
      items.push_back(std::move(item));
      item.clear();
      any = c == ',';
      continue;
    } else {
      item += c;
    }
    any = true;
  }
  if (any) items.push_back(std::move(item));
  return items;
}

bool CadDrawOutput(const StartUpState& st, const std::function<void(TextWriter&)>& draw,
                   const std::string& failureTitle) {
  return CadDrawOutput(
      st, st.CadName + "に作図します．",
      [&draw](TextWriter& out) {
        draw(out);
        return true;
      },
      failureTitle);
}

bool CadDrawOutput(const StartUpState& st, const std::string& question,
                   const std::function<bool(TextWriter&)>& draw, const std::string& failureTitle) {
  if (platform().MsgBox(question, vbOKCancel + vbInformation, "ＣＡＤ作図") != vbOK) {
    return false;
  }
  const std::string title = failureTitle.empty() ? st.CadName + "作図" : failureTitle;
  const std::string failText = st.CadName + "作図に失敗しました．";
  TextWriter out;
  if (!draw(out)) return false;
  if (!out.Commit(st.WorkPath + kCadDrawFileName)) {
    platform().MsgBox(failText, vbCritical, title);
    return false;
  }
  // The adapters read the drawing file in CP932: a layer name or a text
  // that lost a character is named before the drawing is made, a layer's
  // name (the line after "LAYER") as the data file's save names it.
  std::vector<KeptText> texts;
  const std::vector<std::string> lines = SplitLines(out.Content());
  for (size_t i = 0; i < lines.size(); ++i) {
    texts.push_back({i > 0 && lines[i - 1] == "LAYER" ? TextKind::Name : TextKind::Drawing, lines[i]});
  }
  SayUnheldTexts(texts, title);
  const WorkProgramStart start = LaunchWorkProgram(st.WorkPath, st.CadProgram, {});
  if (start == WorkProgramStart::Started) return true;
  // The user can put the adapter in place, or see why it did not run.
  const std::string program = "作図プログラム（" + st.WorkPath + ProgramFileName(st.CadProgram) + "）";
  platform().MsgBox(failText + "\r\n" + program +
                        (start == WorkProgramStart::Missing ? "が見つかりません．" : "を起動できませんでした．"),
                    vbCritical, title);
  return false;
}

}  // namespace zel
