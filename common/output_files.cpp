#include "common/output_files.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/startup.h"
#include "platform/platform.h"

namespace zel {

const OutputFileKind& BmpOutputKind() {
  static const OutputFileKind kind{"BMPﾌｧｲﾙ(*.bmp)|*.bmp", "bmp", "BMP形式で保存"};
  return kind;
}
const OutputFileKind& DxfOutputKind() {
  static const OutputFileKind kind{"DXFﾌｧｲﾙ(*.dxf)|*.dxf", "dxf", "DXF形式で保存"};
  return kind;
}
const OutputFileKind& CsvOutputKind() {
  static const OutputFileKind kind{"CSVﾌｧｲﾙ(*.csv)|*.csv", "csv", "CSV形式で保存"};
  return kind;
}
const OutputFileKind& HtmlOutputKind() {
  static const OutputFileKind kind{"HTMLﾌｧｲﾙ(*.htm)|*.htm;*.html", "htm", "HTML形式で保存"};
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
  return platform().OpenDocument(path);
}

std::string OutputFailureText(const std::string& base, int restrictedUser, const std::string& otherwise) {
  if (restrictedUser == -1) return base + "出力先フォルダに書き込む権限があるか確認して下さい。";
  return base + otherwise;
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

void BeginDxfEntities(TextWriter& out) { out.Line("  0").Line("SECTION").Line("  2").Line("ENTITIES"); }

void EndDxfEntities(TextWriter& out) { out.Line("  0").Line("ENDSEC").Line("  0").Line("EOF"); }

bool CadDrawOutput(const StartUpState& st, const std::function<void(TextWriter&)>& draw) {
  if (platform().MsgBox(st.CadName + "に作図します．", vbOKCancel + vbInformation, "ＣＡＤ作図") != vbOK) {
    return false;
  }
  const std::string title = st.CadName + "作図";
  const std::string failText = st.CadName + "作図に失敗しました．";
  TextWriter out;
  draw(out);
  if (!out.Commit(st.WorkPath + kCadDrawFileName)) {
    platform().MsgBox(failText, vbCritical, title);
    return false;
  }
  return StartWorkProgram(st.WorkPath, st.CadProgram, {}, title, failText, vbCritical);
}

}  // namespace zel
