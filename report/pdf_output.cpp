/*
 * Exports a finished report as a PDF, either from a settings part with optional password and
 * permissions or straight from a toolbar. Both paths ask for a file name, render the pages into
 * memory, and write the file in one go, so a failed rendering never reaches the disk. The part
 * path first has the password confirmed and encrypts the bytes before writing. The settings record
 * is shared throughout: the save dialog updates folder and name, and a successful part export adds
 * the password choices. The last two functions bring those settings back into the controls.
 */
#include "report/pdf_output.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <cstdint>
#include <random>

#include "common/files.h"
#include "common/paths.h"
#include "common/textio.h"
#include "common/ui/modal.h"
#include "platform/platform.h"
#include "report/page_paint.h"
#include "report/pdf_encryption.h"
#include "report/password_dialog.h"

namespace zel::report {

namespace {

// A fresh owner password: 32 random bytes as hexadecimal text. It exists only
// for the one encryption and is never stored.
std::string RandomOwnerPassword() {
  std::random_device rd;
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 8; ++i) {
    const std::uint32_t v = rd();
    // Takes the lowest four bits first, so 0x1234abcd becomes "dcba4321"; eight such groups make
    // 64 characters.
    for (int j = 0; j < 8; ++j) out += kHex[(v >> (4 * j)) & 15u];
  }
  return out;
}

// Steps 3 and 4 of both paths: the save dialog and the folder and name it
// leaves in the settings. The full path, or nothing when cancelled.
std::optional<std::string> AskPdfPath(ReportSettingsRecord& rs) {
  StripExtension(rs.OutFileName);
  FileDialogRequest request;
  request.title = "PDF形式で保存";
  request.filter = "PDFﾌｧｲﾙ(*.pdf)|*.pdf";
  request.initialDir = WithSlash(rs.PdfFolder);
  request.fileName = rs.OutFileName;
  request.defaultExt = "pdf";
  request.overwritePrompt = true;
  const std::optional<std::string> chosen = platform().SaveFileDialog(request);
  if (!chosen) return std::nullopt;
  const std::string name = FileNameOf(*chosen);
  if (name.empty()) return std::nullopt;
  // The settings change only once a usable name is known. Folder and name are joined below without
  // a separator, so this relies on FolderOf keeping the trailing one.
  rs.PdfFolder = FolderOf(*chosen);
  rs.OutFileName = name;
  return rs.PdfFolder + rs.OutFileName;
}

void ShowFailure(int restrictedUser, const std::string& title) {
  const char* text = restrictedUser == -1
                         ? "PDF出力に失敗しました．出力先フォルダに書き込む権限があるか確認して下さい。"
                         : "PDF出力に失敗しました.　出力ファイルが別のプロセスで使用中です．";
  platform().MsgBox(text, vbCritical, title);
}

// Missing or empty bytes are refused before the path is touched, so a failed rendering or
// encryption leaves an existing file alone.
bool WritePdfFile(const std::string& path, const std::optional<std::string>& bytes) {
  return bytes && !bytes->empty() && WriteFileAtomic(path, *bytes);
}

}  // namespace

// Packs the ticks, in the order print, modify, copy, into a bit mask that EncryptPdf takes apart
// again: {1, 0, 1} gives kPdfPermPrint | kPdfPermCopy.
int PdfPermissionValue(const std::array<int, 3>& ticks) {
  int value = 0;
  if (ticks[0]) value |= kPdfPermPrint;
  if (ticks[1]) value |= kPdfPermModify;
  if (ticks[2]) value |= kPdfPermCopy;
  return value;
}

// Renders in memory, with an empty array meaning failure. The inner block makes sure painter,
// writer and buffer are gone, in that order, before the bytes are returned.
QByteArray ReportPdfBytes(const FinishedReport& report, const std::string& title) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // Has to precede the computation of the sheet, which is measured in dots of this resolution:
    // A4 comes to roughly 9,900 by 14,000.
    writer.setResolution(1200);
    writer.setTitle(QString::fromUtf8(title.c_str()));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    const QRectF sheet(QPointF(0, 0), writer.pageLayout().fullRectPixels(writer.resolution()).size());
    for (int i = 0; i < report.PageCount(); ++i) {
      // Beginning the painter already opens the first page, so a three-page report calls newPage
      // twice.
      if (i > 0 && !writer.newPage()) return {};
      PaintReportPage(painter, report, i, sheet);
    }
    // Ending the painter completes the document; until then the bytes are not a whole PDF.
    if (!painter.end()) return {};
  }
  return bytes;
}

// Turns the mask back into separate permissions and draws a new owner password on each call. An
// empty open password is refused rather than producing a file that opens without one.
std::optional<std::string> EncryptPdf(const QByteArray& pdf, const std::string& password,
                                      int permissionValue) {
  if (pdf.isEmpty() || password.empty()) return std::nullopt;
  const bool print = (permissionValue & kPdfPermPrint) != 0;
  const bool modify = (permissionValue & kPdfPermModify) != 0;
  const bool copy = (permissionValue & kPdfPermCopy) != 0;
  return EncryptPdfDocument(std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())), password,
                            RandomOwnerPassword(), {print, modify, copy});
}

bool PdfOutFromPart(const ReportContext& ctx, const FinishedReport& report, const PdfPartControls& controls,
                    QWidget* owner) {
  if (controls.PassWord && controls.Pass.empty()) {
    platform().MsgBox("パスワードを入力して下さい", vbExclamation, "PDFセキュリティ設定");
    return false;
  }
  if (controls.PassWord) {
    // The buffer carries the expected password into the dialog and the answer out. As the password
    // is known to be non-empty here, an empty buffer afterwards can only mean a cancel.
    ctx.LineBuf = controls.Pass;
    PdfPassWordCheck check(ctx.LineBuf, owner);
    RunModal(check);
    if (ctx.LineBuf.empty()) return false;
  }
  // The confirmed password is not left in the shared line buffer.
  ctx.LineBuf.clear();

  ReportSettingsRecord& rs = ctx.Report.ReportSettings;
  const std::optional<std::string> path = AskPdfPath(rs);
  if (!path) return false;

  const std::array<int, 3> ticks = {controls.Permissions[0] ? 1 : 0, controls.Permissions[1] ? 1 : 0,
                                    controls.Permissions[2] ? 1 : 0};
  const QByteArray pdf = ReportPdfBytes(report, "");
  // Stays empty when rendering or encryption fails, so those cases share the failure branch of the
  // write below.
  std::optional<std::string> bytes;
  if (!pdf.isEmpty()) {
    if (controls.PassWord) {
      bytes = EncryptPdf(pdf, controls.Pass, PdfPermissionValue(ticks));
    } else {
      bytes = pdf.toStdString();
    }
  }
  if (!WritePdfFile(*path, bytes)) {
    ShowFailure(ctx.RestrictedUser, "出力実行");
    return false;
  }

  // Password choices are recorded after the write succeeded, so a failed export keeps the earlier
  // ones; folder and name were already set by AskPdfPath.
  rs.PdfPassFlag = controls.PassWord ? 1 : 0;
  rs.PdfPassword = controls.Pass;
  rs.PdfPerms = ticks;
  ctx.Report.DlgMode = kDlgPdfWritten;
  return true;
}

bool PdfOutFromToolbar(const ReportContext& ctx, const FinishedReport& report, QWidget* owner) {
  // Refers to the same record that AskPdfPath updates, so the closing message shows the path just
  // chosen.
  const ReportSettingsRecord& rs = ctx.Report.ReportSettings;
  const std::optional<std::string> path = AskPdfPath(ctx.Report.ReportSettings);
  if (!path) return false;
  const QByteArray pdf = ReportPdfBytes(report, "");
  if (!WritePdfFile(*path, pdf.isEmpty() ? std::nullopt : std::optional<std::string>(pdf.toStdString()))) {
    ShowFailure(ctx.RestrictedUser, "PDF出力");
    return false;
  }
  platform().MsgBox(rs.PdfFolder + rs.OutFileName + " に出力が完了しました．",
                    vbInformation, "PDF出力");
  return true;
}

void ApplyPdfPasswordRule(bool ticked, QLineEdit* TxtPass, QWidget* FrmPermissions) {
  if (TxtPass) {
    TxtPass->setEnabled(ticked);
    QPalette pal = TxtPass->palette();
    pal.setColor(QPalette::Base, ticked ? QColor(Qt::white) : pal.color(QPalette::Button));
    // Must follow the line above, which sets the colour for all groups: a ticked field is white
    // while enabled, yet a disabled one keeps the button colour.
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Button));
    TxtPass->setPalette(pal);
  }
  if (FrmPermissions) FrmPermissions->setEnabled(ticked);
}

void LoadPdfControls(const ReportSettingsRecord& settings, QCheckBox* ChkPassWord, QLineEdit* TxtPass,
                     const std::array<QCheckBox*, 3>& ChkPermissions, QWidget* FrmPermissions) {
  if (ChkPassWord) ChkPassWord->setChecked(settings.PdfPassFlag == 1);
  if (TxtPass) {
    // Masking is switched on before the text is set, so the stored password is not shown in clear.
    TxtPass->setEchoMode(QLineEdit::Password);
    TxtPass->setText(QString::fromUtf8(settings.PdfPassword.c_str()));
  }
  for (size_t i = 0; i < ChkPermissions.size(); ++i) {
    if (ChkPermissions[i]) ChkPermissions[i]->setChecked(settings.PdfPerms[i] == 1);
  }
  // Applied explicitly because setChecked emits toggled only when the state changes, so a box
  // already in the right state would trigger nothing.
  ApplyPdfPasswordRule(settings.PdfPassFlag == 1, TxtPass, FrmPermissions);
}

}  // namespace zel::report
