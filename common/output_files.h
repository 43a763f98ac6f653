// What every calculator's file outputs share: the output-file save dialog
// with its folder and name rules, the offer to open a written file, the CSV
// record style and the CAD output through the drawing file. The DXF framing
// lives with the DXF entities in drawfile.h, which the drawing adapter's DXF
// stand-in shares.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/textio.h"
#include "common/unheld_texts.h"

namespace zel {

struct StartUpState;

// One kind of output file: its save dialog (filter, default extension,
// title) and how its output ends: the open offer or a completion message
// under DoneTitle, or the failure text (FailureBase and the restricted-user
// sentence, else FailureBase and FailureOtherwise) under FailureTitle.
struct OutputFileKind {
  std::string Filter{};
  std::string DefaultExt{};
  std::string DialogTitle{};
  std::string DoneTitle{};
  bool OffersToOpen = true;   // false: folder & name & " に出力が完了しました．" only
  bool ShowsHourglass = true;  // the pointer is the hourglass while the file is written
  std::string FailureBase{};
  std::string FailureOtherwise{};
  std::string FailureTitle{};
  // False: the failure text never adds the output-folder sentence.
  bool FailureHint = true;
  // True: the composed text is already the file's bytes (a page, which
  // HtmlPageText writes in the charset its template declares). False: the
  // text is written in CP932, a character CP932 cannot hold as "?", and the
  // texts it changed are named.
  bool WrittenAsComposed = false;
};

const OutputFileKind& BmpOutputKind();   // "BMP形式で保存"
const OutputFileKind& DxfOutputKind();   // "DXF形式で保存"
const OutputFileKind& CsvOutputKind();   // "CSV形式で保存"
const OutputFileKind& HtmlOutputKind();  // "HTML形式で保存"

// Shows the save dialog in `folder`, offering `outFileName` less its
// extension (the stripped name is stored back), asking before an existing
// file is replaced. On a choice, `outFileName` takes the chosen file name and
// `folder` the folder of the chosen path (with its trailing "/"); the chosen
// path is returned. Nothing when the dialog was cancelled or gave no name.
std::optional<std::string> ChooseOutputFile(const OutputFileKind& kind, std::string& folder,
                                             std::string& outFileName);

// folder & name & " に出力が完了しました．ファイルを開きますか？" under `title`;
// Yes opens the file with the desktop's program (OpenWrittenFile: when none
// takes it, where it was written). False when opening failed.
bool OfferToOpen(const std::string& path, const std::string& title);

// The failure text of an output: `base` & the sentence about the output
// folder's rights while the work folder is the per-user one, else `base` &
// `otherwise`.
std::string OutputFailureText(const std::string& base, int restrictedUser,
                              const std::string& otherwise = {});

// The end of an output of `kind` to `path`: when it was written, the texts
// of `unheld` CP932 could not hold named (SayUnheldTexts under DoneTitle),
// then the open offer or the completion message; otherwise the failure
// message. True when the file was written, also when it could not be opened
// afterwards.
bool FinishFileOutput(const OutputFileKind& kind, const std::string& path, bool written, int restrictedUser,
                      const std::vector<KeptText>& unheld = {});

// Writes the text of an output of `kind` to `path` whole: as composed where
// the kind says so (WrittenAsComposed), else the text (UTF-8, CR LF) in
// CP932. Where a character CP932 cannot hold became "?", `unheld` takes
// each line of a CSV item that held one (CsvItems), for FinishFileOutput to
// name: as a title, a comment or a path where the item follows the report
// heading's "出力タイトル", "計算タイトル", "出力コメント" or the file name
// and date, else as an item. False when the file could not be written.
bool WriteOutputText(const OutputFileKind& kind, const std::string& path, std::string_view content,
                     std::vector<KeptText>& unheld);

// The CP932 bytes of a page's text (UTF-8): a character CP932 cannot hold
// becomes its numeric character reference ("&#174;"), so the page shows
// every character; bytes that form no character become "?".
std::string Utf8ToCp932WithReferences(std::string_view utf8);

// ---- CSV ---------------------------------------------------------------------------
// One item of a CSV record: a quoted text (an embedded double quote doubled)
// or an unquoted number.
struct CsvItem {
  CsvItem(std::string_view s) : text(s), quoted(true) {}
  CsvItem(const char* s) : text(s), quoted(true) {}
  CsvItem(const std::string& s) : text(s), quoted(true) {}
  static CsvItem Number(double v) {
    CsvItem item("");
    item.text = NumberText(v);
    item.quoted = false;
    return item;
  }
  // A number as a table shows it, with the zero before the point ("0.5").
  static CsvItem Shown(double v) {
    CsvItem item = Number(v);
    item.text = DisplayNumberText(v);
    return item;
  }
  std::string text;
  bool quoted;
};
// The text between double quotes, each embedded double quote doubled.
std::string CsvQuote(std::string_view text);
// The items joined by commas.
std::string CsvRecord(const std::vector<CsvItem>& items);
// The items of the records of a CSV text as CsvRecord writes them, in
// order: a quoted item less its quotes, a doubled quote as one, a line end
// inside the quotes kept.
std::vector<std::string> CsvItems(std::string_view content);

// ---- CAD ---------------------------------------------------------------------------
// The CAD output: asks CadName & "に作図します．" (OK ends the question),
// writes CADDRAW.DAT in the work folder with what `draw` writes, and starts
// the chosen CAD's adapter program from the work folder without waiting.
// The adapters read that file in CP932: a text of it that lost a character
// is named (SayUnheldTexts) before the adapter is started. A
// drawing file that cannot be written gives CadName & "作図に失敗しました．"
// under `failureTitle` (CadName & "作図" when empty); an adapter that is
// missing or cannot be started, that text and a line that names the file
// looked for ("作図プログラム（<work folder><name>）が見つかりません．" or
// "…を起動できませんでした．"). True when the adapter was started.
bool CadDrawOutput(const StartUpState& st, const std::function<void(TextWriter&)>& draw,
                   const std::string& failureTitle = {});
// The same with the calculator's own question; a `draw` that gives false
// (after its own message) ends the output with nothing written or started.
bool CadDrawOutput(const StartUpState& st, const std::string& question,
                   const std::function<bool(TextWriter&)>& draw, const std::string& failureTitle = {});

inline constexpr const char* kCadDrawFileName = "CADDRAW.DAT";

}  // namespace zel
