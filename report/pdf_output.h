// PDF output of a finished report: from the preview window's PDF part
// ("出力実行(&G)"; optionally with an open password and permissions) and from
// the viewer's "PDF出力" tool (never a password).
//
// The pages are painted with QPdfWriter into memory. With a password the
// document is encrypted with AES-256 (qpdf) before anything reaches the disk;
// the file is then written whole or not at all. The password lives in memory
// only: it is never written to a file other than as the PDF's encryption,
// and never shown.
#pragma once

#include <QByteArray>
#include <array>
#include <optional>
#include <string>

#include "common/report_settings.h"
#include "report/report_engine.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace zel::report {

// The permission value of the three ticks: 4 printing, 8 changing and
// assembling the document, 16 copying and extracting content and
// accessibility (the PDF standard's user-access bits 3, 4 and 5).
inline constexpr int kPdfPermPrint = 4;
inline constexpr int kPdfPermModify = 8;
inline constexpr int kPdfPermCopy = 16;
int PdfPermissionValue(const std::array<int, 3>& ticks);

// The report's pages as an A4 PDF document; empty when painting failed.
QByteArray ReportPdfBytes(const FinishedReport& report, const std::string& title);

// Encrypts a PDF document with an open password (AES-256). Printing,
// changing and assembling, copying and accessibility are allowed by the
// bits 4, 8 and 16 of permissionValue; annotating and form filling are
// always allowed. The owner password is random and forgotten at once, so
// only the granted permissions ever apply. Nothing when the document cannot
// be read or encrypted.
std::optional<std::string> EncryptPdf(const QByteArray& pdf, const std::string& password,
                                      int permissionValue);

// What the PDF part's controls hold when "出力実行(&G)" is pressed.
struct PdfPartControls {
  bool PassWord = false;              // ChkPassWord ticked
  std::string Pass;                   // TxtPass
  std::array<bool, 3> Permissions{};  // ChkPermissions(0..2) ticked
};

// "出力実行(&G)" of the PDF part:
//  1. password box ticked and no password: "パスワードを入力して下さい";
//  2. password box ticked: the password is confirmed in PdfPassWordCheck,
//     shown through RunModal (Cancel ends here);
//  3. the save dialog in ReportSettings.PdfFolder offering OutFileName less
//     its extension (Cancel or an empty name ends here);
//  4. PdfFolder and OutFileName take the chosen folder and name;
//  5. the PDF is written, with the password and permissions when the box is
//     ticked and a password typed;
//  6. the controls are written back (PdfPassFlag, PdfPassword, PdfPerms)
//     and DlgMode becomes 0.
// True after step 6: the caller then closes the preview window. A failed
// write shows the failure message (title "出力実行") and returns false with
// the controls not written back and DlgMode unchanged.
bool PdfOutFromPart(const ReportContext& ctx, const FinishedReport& report, const PdfPartControls& controls,
                    QWidget* owner);

// The viewer's "PDF出力" tool: the save dialog (steps 3 and 4 above), the
// PDF without password or permissions, then the message "<folder><name> に
// 出力が完了しました．". DlgMode and the PDF part's settings do not change.
// True when the file was written.
bool PdfOutFromToolbar(const ReportContext& ctx, const FinishedReport& report, QWidget* owner);

// The password rule of the PDF part: with ChkPassWord ticked TxtPass is
// enabled on white and the permission frame with its boxes enabled;
// otherwise both are disabled, TxtPass on the button-face colour. Contents
// are kept.
void ApplyPdfPasswordRule(bool ticked, QLineEdit* TxtPass, QWidget* FrmPermissions);

// Loads the PDF part's controls from ReportSettings (mode 2 and the "PDF設定"
// tool) and applies the password rule. The password box keeps its "*" echo.
void LoadPdfControls(const ReportSettingsRecord& settings, QCheckBox* ChkPassWord,
                     QLineEdit* TxtPass, const std::array<QCheckBox*, 3>& ChkPermissions,
                     QWidget* FrmPermissions);

}  // namespace zel::report
