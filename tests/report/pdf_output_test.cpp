// PDF output from the preview's PDF part and from the viewer's tool: the
// password confirmation, the save dialog and the names it leaves, the
// written-back settings, the failure texts, and the encryption as qpdf and
// poppler see it.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "common/files.h"
#include "common/program_state.h"
#include "common/textio.h"
#include "common/ui/modal.h"
#include "platform/fake_platform.h"
#include "report/password_dialog.h"
#include "report/pdf_output.h"
#include "report/picture_file.h"
#include "report/template_report.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/unprivileged.h"

using namespace zel;
using namespace zel::report;
namespace fs = std::filesystem;

namespace {

// Exit code of a shell command (its output discarded or captured).
int Run(const std::string& command) {
  // Standard output goes to /dev/null first and standard error then follows it. system() gives a
  // wait status, not the exit code: on Linux an exit with 2 arrives as 512, so it has to be
  // decoded before it is compared. A command ended by a signal gives -1.
  const int rc = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Error output is merged in, so a tool's complaint shows up in the text the tests search. The exit
// code is dropped; callers judge by the text alone, which is empty when the pipe cannot be opened.
std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Both failure texts are compared whole. They differ even in punctuation: a full-width stop here,
// an ASCII stop and a full-width space in the next one.
const char* kFailWritable = "PDF出力に失敗しました．出力先フォルダに書き込む権限があるか確認して下さい。";
const char* kFailInUse = "PDF出力に失敗しました.　出力ファイルが別のプロセスで使用中です．";

// Answers the confirmation window by typing `typed` and pressing OK, or
// Cancel when `typed` is empty. Counts how often it was asked.
struct ConfirmAnswer {
  // Since empty stands for Cancel, this helper cannot press OK on an empty box;
  // confirmationComparesExactly drives the window itself for that case.
  std::string typed;
  int shown = 0;
  // The runner keeps a pointer to this object, so the ConfirmAnswer must outlive it. It calls the
  // button handlers directly and returns the result they left.
  ModalRunner Fn() {
    return [this](QDialog& d) {
      ++shown;
      // The cast is to a reference, so a dialog of another type throws instead of being answered
      // by mistake.
      auto& check = dynamic_cast<PdfPassWordCheck&>(d);
      if (typed.empty()) {
        check.BtnCancel_Click();
      } else {
        check.TxtPass->setText(QString::fromStdString(typed));
        check.BtnOK_Click();
      }
      return check.result();
    };
  }
};

}  // namespace

// Qt Test runs the private slots: initTestCase once, then init and cleanup around each test.
// Folder, program state and fake platform are new for each test, while the finished report is
// built once and shared.
class PdfOutputTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ReachableTempFolder> folder_;  // the failed write's user without privileges works in it
  std::unique_ptr<ProgramState> st_;
  // Built in initTestCase and left alone by cleanup, so a test that changed it would affect the
  // ones after it.
  std::unique_ptr<FinishedReport> report_;
  // Some tests put a second fake inside a loop; while that one lives, they read messages and
  // answers from it and not from this one.
  std::unique_ptr<ScopedFakePlatform> fake_;

  // Ends with a slash, because the tests append file names directly.
  std::string Out() const { return folder_->path() + "out/"; }

  // "出力実行(&G)" of the PDF part, the confirmation answered by `confirm`.
  bool FromPart(const PdfPartControls& controls, ConfirmAnswer* confirm = nullptr) {
    // Installed only when an answer is given, and kept until the PDF call has returned. Tests that
    // pass no answer expect no confirmation window.
    std::optional<ScopedModalRunner> answer;
    if (confirm) answer.emplace(confirm->Fn());
    return PdfOutFromPart(ReportContextOf(*st_), *report_, controls, nullptr);
  }

 private slots:
  // The result must not depend on anything local here: report_ is used long after the work folder,
  // the settings and the section table are gone. A failure in this function keeps Qt Test from
  // running the tests.
  void initTestCase() {
    // The shaft hand-off fixture through the master report: Japanese text.
    TempFolder work;
    for (const char* name : {kDataFileName, kPictureFileName, kPictureBitmapName}) {
      fs::copy_file(fs::path(zel::testing_paths::Fixture("report/fixtures/shaft")) / name, fs::path(work.path()) / name);
    }
    ReportSettingsRecord settings;
    settings.MarginTop = settings.MarginBottom = settings.MarginLeft = settings.MarginRight = 10;
    settings.FontSize = 8;
    settings.LineSpacing = 0.4;
    settings.ImgScale = 100;
    ReportSectionTable sections;
    // Sections count from 1, so entry 0 is a filler in both arrays, and the two must stay in step:
    // section 6 is RES1_DATA with 10 columns.
    const char* keys[] = {"", "BASE_DATA", "NODE_DATA", "MAT_DATA", "ELEM_DATA",
                          "MAX_DATA", "RES1_DATA", "MIN_DATA", "RES2_DATA"};
    const int cols[] = {0, 5, 7, 5, 9, 4, 10, 4, 12};
    for (int s = 1; s <= 8; ++s) {
      sections.Keys[s] = keys[s];
      sections.EndKeys[s] = std::string(keys[s]) + "_END";
      sections.ColCount[s] = cols[s];
      for (int c = 1; c <= cols[s]; ++c) sections.ColWidth[s][c] = 15;
    }
    sections.CommentLines = 3;
    ActRep1 rep({work.path(), &settings, &sections, zel::ShaftHideFlags()});
    rep.Run();
    report_ = std::make_unique<FinishedReport>(rep.TakeDocument());
    QVERIFY(report_->PageCount() >= 1);
  }

  // The output folder starts empty, which lets a test prove that nothing was written. PdfFolder
  // starts at another folder, without a final slash, so a change to it can be seen.
  void init() {
    folder_ = std::make_unique<ReachableTempFolder>();
    MakeFolder(Out());
    MakeFolder(folder_->path() + "Sample");
    st_ = std::make_unique<ProgramState>();
    st_->StartUp.WorkPath = folder_->path();
    st_->Report.ReportSettings.PdfFolder = folder_->path() + "Sample";
    // The name carries the data file's extension so that the tests can see it shortened for the
    // save dialog.
    st_->Report.ReportSettings.OutFileName = "SHAFT01.Z8JK";
    st_->Report.DlgMode = kDlgPdfSettings;
    fake_ = std::make_unique<ScopedFakePlatform>();
  }

  void cleanup() {
    // Taken down in the reverse order of init, the fake platform first and the folder last.
    fake_.reset();
    st_.reset();
    folder_.reset();
  }

  void permissionValueAddsTheTicks() {
    // The ticks add 4, 8 and 16 in order, so the first and third together give 4 + 16 = 20 and all
    // three give 28.
    const std::pair<std::array<int, 3>, int> cases[] = {
        {{0, 0, 0}, 0}, {{1, 0, 0}, 4}, {{0, 1, 0}, 8}, {{0, 0, 1}, 16}, {{1, 0, 1}, 20}, {{1, 1, 1}, 28}};
    for (const auto& [ticks, value] : cases) QCOMPARE(PdfPermissionValue(ticks), value);
  }

  void emptyPasswordIsRefusedBeforeAnyDialog() {
    ConfirmAnswer confirm{"x"};
    QVERIFY(!FromPart({true, "", {true, false, false}}, &confirm));
    // The answer "x" stands ready but must not be asked for: the empty password is caught before
    // the confirmation and before the save dialog.
    QCOMPARE(confirm.shown, 0);
    QVERIFY((*fake_)->fileDialogs.empty());
    QCOMPARE((*fake_)->messages.size(), size_t{1});
    QCOMPARE((*fake_)->LastMessage().prompt, std::string("パスワードを入力して下さい"));
    QCOMPARE((*fake_)->LastMessage().style, int(vbExclamation));
    QCOMPARE((*fake_)->LastMessage().title, std::string("PDFセキュリティ設定"));
    QCOMPARE(st_->Report.DlgMode, int(kDlgPdfSettings));
    QCOMPARE(st_->Report.ReportSettings.PdfPassFlag, 0);
  }

  void confirmationComparesExactly() {
    // Case and character width count; a mistyped password empties the box
    // and keeps the window open.
    const std::pair<const char*, bool> cases[] = {
        {"Secret1", true}, {"secret1", false}, {"Ｓｅｃｒｅｔ１", false}, {"Secret1 ", false}, {"", false}};
    // The blank after "Secret1 " is not trimmed away, and OK on an empty box counts as a wrong
    // password, not as Cancel.
    for (const auto& [typed, accepted] : cases) {
      // A new fake for each case starts the message count at zero again.
      ScopedFakePlatform fake;
      st_->StartUp.LineBuf = "Secret1";
      PdfPassWordCheck check(st_->StartUp.LineBuf);
      QCOMPARE(check.TxtPass->echoMode(), QLineEdit::Password);
      check.TxtPass->setText(QString::fromUtf8(typed));
      check.BtnOK_Click();
      QCOMPARE(check.result() == QDialog::Accepted, accepted);
      // The buffer holds the expected password and must survive a wrong entry, or the next try
      // would have nothing to be compared with.
      QCOMPARE(st_->StartUp.LineBuf, std::string("Secret1"));
      if (!accepted) {
        QCOMPARE(fake->messages.size(), size_t{1});
        QCOMPARE(fake->LastMessage().prompt, std::string("パスワードに間違いがありますので再入力してください。"));
        QCOMPARE(fake->LastMessage().style, int(vbExclamation));
        QCOMPARE(fake->LastMessage().title, std::string("パスワードチェック"));
        QVERIFY(check.TxtPass->text().isEmpty());
      } else {
        QVERIFY(fake->messages.empty());
      }
    }
  }

  void confirmationCancelEscapeAndCloseBoxEmptyTheBuffer() {
    for (int way = 0; way < 3; ++way) {
      st_->StartUp.LineBuf = "Secret1";
      PdfPassWordCheck check(st_->StartUp.LineBuf);
      // QDialog turns a close into a rejection only while the window is visible, so the close box
      // case needs it shown first.
      check.show();
      if (way == 0) check.BtnCancel_Click();
      if (way == 1) QTest::keyClick(&check, Qt::Key_Escape);
      if (way == 2) check.close();
      // The emptied buffer marks the cancel, so all three ways out have to leave it empty.
      QVERIFY(st_->StartUp.LineBuf.empty());
      QCOMPARE(check.result(), int(QDialog::Rejected));
    }
  }

  void confirmationWindowTexts() {
    PdfPassWordCheck check(st_->StartUp.LineBuf);
    // Texts are compared character by character: the title has full-width letters and the Cancel
    // button half-width kana, and look-alikes of the other width would fail.
    QCOMPARE(check.windowTitle(), QString("ｐｄｆ出力：文書を開くパスワードの確認"));
    QCOMPARE(check.BtnOK->text(), QString("OK"));
    QCOMPARE(check.BtnCancel->text(), QString("ｷｬﾝｾﾙ"));
    QVERIFY(!(check.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(check.windowFlags() & Qt::WindowMaximizeButtonHint));
  }

  void cancelInTheConfirmationOpensNoSaveDialog() {
    ConfirmAnswer confirm{""};
    QVERIFY(!FromPart({true, "Secret1", {true, false, false}}, &confirm));
    QCOMPARE(confirm.shown, 1);
    QVERIFY((*fake_)->fileDialogs.empty());
    QCOMPARE(st_->Report.DlgMode, int(kDlgPdfSettings));
    QVERIFY(st_->Report.ReportSettings.PdfPassword.empty());
    QVERIFY(st_->StartUp.LineBuf.empty());
  }

  void saveDialogOffersTheDataFileNameAndKeepsTheChosenOne() {
    (*fake_)->fileAnswers = {Out() + "SHAFT01.pdf", Out() + "SHAFT01.pdf"};
    QVERIFY(FromPart({}));
    QCOMPARE((*fake_)->fileDialogs.size(), size_t{1});
    const FileDialogRequest& r = (*fake_)->fileDialogs[0];
    QCOMPARE(r.title, std::string("PDF形式で保存"));
    QCOMPARE(r.filter, std::string("PDFﾌｧｲﾙ(*.pdf)|*.pdf"));
    QCOMPARE(r.defaultExt, std::string("pdf"));
    // The stored folder had no final slash; the dialog is given one.
    QCOMPARE(r.initialDir, folder_->path() + "Sample/");
    QCOMPARE(r.fileName, std::string("SHAFT01"));
    QVERIFY(r.overwritePrompt);
    // A successful run stores the chosen folder and name, and these become the next dialog's
    // starting point.
    QCOMPARE(st_->Report.ReportSettings.PdfFolder, Out());
    QCOMPARE(st_->Report.ReportSettings.OutFileName, std::string("SHAFT01.pdf"));
    QCOMPARE(st_->Report.DlgMode, int(kDlgPdfWritten));
    QVERIFY((*fake_)->messages.empty());
    const auto bytes = ReadFileBytes(Out() + "SHAFT01.pdf");
    // Searching backwards from position 0 can match only at the start, so this tests the first
    // bytes. The check before it covers a file that cannot be read.
    QVERIFY(bytes && bytes->rfind("%PDF-", 0) == 0);

    // The first run moved the mode to kDlgPdfWritten, so it is set back before the second. The
    // stored name is now SHAFT01.pdf, and its extension has to be dropped as .Z8JK was.
    st_->Report.DlgMode = kDlgPdfSettings;
    QVERIFY(FromPart({}));
    QCOMPARE((*fake_)->fileDialogs[1].fileName, std::string("SHAFT01"));
    QCOMPARE((*fake_)->fileDialogs[1].initialDir, Out());
  }

  void cancelledOrEmptySaveDialogEndsQuietly() {
    // The first answer is a cancelled dialog, the second a folder path with no file name after it.
    // Both must end without a message or a file.
    for (const std::optional<std::string>& answer : {std::optional<std::string>{}, std::optional<std::string>{Out()}}) {
      ScopedFakePlatform fake;
      fake->fileAnswers = {answer};
      // Set again in each round, because the round before leaves the shortened name behind.
      st_->Report.ReportSettings.OutFileName = "SHAFT01.Z8JK";
      QVERIFY(!FromPart({}));
      QVERIFY(fake->messages.empty());
      QCOMPARE(st_->Report.DlgMode, int(kDlgPdfSettings));
      QCOMPARE(st_->Report.ReportSettings.PdfFolder, folder_->path() + "Sample");
      QCOMPARE(st_->Report.ReportSettings.OutFileName, std::string("SHAFT01"));  // keeps the shortened name
    }
    QVERIFY(ListFiles(Out()).empty());
  }

  void passwordPdfNeedsThePasswordAndGrantsOnlyTheTicks() {
    // Japanese and ASCII characters together show that a password beyond ASCII opens the file in
    // other programs too.
    const std::string password = "開けpass7";
    const std::string pdf = Out() + "locked.pdf";
    (*fake_)->fileAnswers = {pdf};
    ConfirmAnswer confirm{password};
    QVERIFY(FromPart({true, password, {true, false, false}}, &confirm));
    QCOMPARE(confirm.shown, 1);
    QVERIFY((*fake_)->messages.empty());
    QCOMPARE(st_->Report.ReportSettings.PdfPassFlag, 1);
    QCOMPARE(st_->Report.ReportSettings.PdfPassword, password);
    QCOMPARE(st_->Report.ReportSettings.PdfPerms, (std::array<int, 3>{1, 0, 0}));
    QCOMPARE(st_->Report.DlgMode, int(kDlgPdfWritten));
    QVERIFY(st_->StartUp.LineBuf.empty());

    // The password itself is nowhere in the file.
    const auto bytes = ReadFileBytes(pdf);
    QVERIFY(bytes);
    QVERIFY(!Contains(*bytes, password));
    // The ASCII tail is searched for by itself, in case only the Japanese characters were stored
    // in another encoding.
    QVERIFY(!Contains(*bytes, "pass7"));

    // The tool must be there before its exit codes mean anything: a missing program also gives a
    // nonzero code, and the wrong-password check below would then pass for nothing.
    QVERIFY2(Run("command -v qpdf") == 0, "qpdf is not installed (scripts/setup.sh installs it)");
    // 0: a password is required.
    QCOMPARE(Run("qpdf --requires-password '" + pdf + "'"), 0);
    QVERIFY(Run("qpdf --check --password=wrong '" + pdf + "'") != 0);
    // Password and path stand in single quotes for the shell, so neither may contain one.
    const std::string shown = Capture("qpdf --show-encryption --password='" + password + "' '" + pdf + "'");
    qInfo("%s", shown.c_str());
    // Accessibility stays allowed whatever the ticks: AES-256 documents
    // cannot refuse it.
    for (const char* line : {"R = 6", "Supplied password is user password", "extract for any purpose: not allowed", "print low resolution: allowed",
                             "print high resolution: allowed", "modify document assembly: not allowed",
                             "modify forms: allowed", "modify annotations: allowed",
                             "modify other: not allowed", "modify anything: not allowed",
                             "stream encryption method: AESv3", "file encryption method: AESv3"}) {
      QVERIFY2(Contains(shown, line), line);
    }
    QVERIFY2(Run("command -v pdftotext") == 0, "pdftotext is not installed (poppler-utils; scripts/setup.sh installs it)");
    // Without the password the text must stay closed; the next call passes it as the user password
    // and has to find the report's title.
    QVERIFY(Run("pdftotext '" + pdf + "' -") != 0);
    const std::string text = Capture("pdftotext -upw '" + password + "' '" + pdf + "' -");
    QVERIFY2(Contains(text, "軸の応力計算"), text.c_str());
  }

  void everyTickGrantsItsPermissions() {
    QVERIFY2(Run("command -v qpdf") == 0, "qpdf is not installed (scripts/setup.sh installs it)");
    QByteArray plain = ReportPdfBytes(*report_, "");
    QVERIFY(!plain.isEmpty());
    // These are the rights the locked PDF above did not grant, without its printing right, so
    // between them the two tests see each right both given and refused.
    const auto encrypted = EncryptPdf(plain, "pw", kPdfPermModify | kPdfPermCopy);
    QVERIFY(encrypted);
    const std::string pdf = Out() + "open.pdf";
    QVERIFY(WriteFileAtomic(pdf, *encrypted));
    const std::string shown = Capture("qpdf --show-encryption --password=pw '" + pdf + "'");
    for (const char* line : {"extract for accessibility: allowed", "extract for any purpose: allowed",
                             "print low resolution: not allowed", "print high resolution: not allowed",
                             "modify document assembly: allowed", "modify other: allowed",
                             "modify annotations: allowed", "modify forms: allowed"}) {
      QVERIFY2(Contains(shown, line), line);
    }
    // An empty password or input that is not a PDF gives no result, so a caller must test the
    // return value before writing it.
    QVERIFY(!EncryptPdf(plain, "", 4));
    QVERIFY(!EncryptPdf(QByteArray("not a pdf"), "pw", 4));
  }

  void untickedPasswordKeepsItsSettingsAndWritesAnOpenPdf() {
    const std::string pdf = Out() + "open.pdf";
    (*fake_)->fileAnswers = {pdf};
    // An answer is supplied only to prove that it is not used while the password is unticked.
    ConfirmAnswer confirm{"kept"};
    QVERIFY(FromPart({false, "kept", {true, true, false}}, &confirm));
    QCOMPARE(confirm.shown, 0);
    QCOMPARE(st_->Report.ReportSettings.PdfPassFlag, 0);
    QCOMPARE(st_->Report.ReportSettings.PdfPassword, std::string("kept"));
    QCOMPARE(st_->Report.ReportSettings.PdfPerms, (std::array<int, 3>{1, 1, 0}));
    QVERIFY2(Run("command -v qpdf") == 0, "qpdf is not installed (scripts/setup.sh installs it)");
    // Comparing with exactly 2 matters, since qpdf gives 3 for a file that is encrypted but opens
    // without a password.
    QCOMPARE(Run("qpdf --requires-password '" + pdf + "'"), 2);  // 2: not encrypted
  }

  void toolbarPdfLeavesModeAndPasswordSettingsAlone() {
    st_->Report.DlgMode = kDlgFullPreview;
    // With these settings the PDF part would write a locked file; the toolbar must ignore them,
    // which the exit code 2 at the end confirms.
    st_->Report.ReportSettings.PdfPassFlag = 1;
    st_->Report.ReportSettings.PdfPassword = "kept";
    st_->Report.ReportSettings.PdfPerms = {1, 0, 1};
    const std::string pdf = Out() + "SHAFT01.pdf";
    (*fake_)->fileAnswers = {pdf};
    QVERIFY(PdfOutFromToolbar(ReportContextOf(*st_), *report_, nullptr));
    QCOMPARE((*fake_)->fileDialogs.at(0).fileName, std::string("SHAFT01"));
    // The toolbar reports success in a message and keeps the mode, where the PDF part changes the
    // mode and shows no message.
    QCOMPARE((*fake_)->messages.size(), size_t{1});
    QCOMPARE((*fake_)->LastMessage().prompt, Out() + "SHAFT01.pdf に出力が完了しました．");
    QCOMPARE((*fake_)->LastMessage().style, int(vbInformation));
    QCOMPARE((*fake_)->LastMessage().title, std::string("PDF出力"));
    QCOMPARE(st_->Report.DlgMode, int(kDlgFullPreview));
    QCOMPARE(st_->Report.ReportSettings.PdfPassFlag, 1);
    QCOMPARE(st_->Report.ReportSettings.PdfPassword, std::string("kept"));
    QCOMPARE(st_->Report.ReportSettings.PdfPerms, (std::array<int, 3>{1, 0, 1}));
    QCOMPARE(st_->Report.ReportSettings.OutFileName, std::string("SHAFT01.pdf"));
    QVERIFY2(Run("command -v qpdf") == 0, "qpdf is not installed (scripts/setup.sh installs it)");
    QCOMPARE(Run("qpdf --requires-password '" + pdf + "'"), 2);
  }

  void failureTextFollowsTheWorkFolderRule() {
    struct Case {
      int restricted;
      bool toolbar;
      const char* text;
      const char* title;
    } cases[] = {{-1, false, kFailWritable, "出力実行"},
                 {0, false, kFailInUse, "出力実行"},
                 {-1, true, kFailWritable, "PDF出力"},
                 {0, true, kFailInUse, "PDF出力"}};
    for (const Case& c : cases) {
      ScopedFakePlatform fake;
      // The folder does not exist, so the write fails for every user. The cause is the same in all
      // four cases, and only RestrictedUser decides the text: -1 gives the permission one, 0 the
      // file-in-use one.
      const std::string missing = folder_->path() + "gone/";
      fake->fileAnswers = {missing + "r.pdf"};
      st_->StartUp.RestrictedUser = c.restricted;
      st_->Report.DlgMode = kDlgPdfSettings;
      st_->Report.ReportSettings.PdfPassword.clear();
      const bool ok = c.toolbar ? PdfOutFromToolbar(ReportContextOf(*st_), *report_, nullptr)
                                : FromPart({false, "x", {true, true, true}});
      QVERIFY(!ok);
      QCOMPARE(fake->messages.size(), size_t{1});
      QCOMPARE(fake->LastMessage().prompt, std::string(c.text));
      QCOMPARE(fake->LastMessage().style, int(vbCritical));
      QCOMPARE(fake->LastMessage().title, std::string(c.title));
      QCOMPARE(st_->Report.DlgMode, int(kDlgPdfSettings));
      // Password and permissions are stored only after a successful write, but the chosen folder
      // and name are kept even when it fails.
      QVERIFY(st_->Report.ReportSettings.PdfPassword.empty());  // not written back
      QCOMPARE(st_->Report.ReportSettings.PdfPerms, (std::array<int, 3>{0, 0, 0}));
      QCOMPARE(st_->Report.ReportSettings.PdfFolder, missing);
      QCOMPARE(st_->Report.ReportSettings.OutFileName, std::string("r.pdf"));
    }
  }

  // A folder the user may not write in, holding a file the user may write
  // (written by a user without privileges, since root writes anywhere).
  void failedWriteKeepsTheOldFile() {
    const std::string pdf = Out() + "keep.pdf";
    QVERIFY(WriteFileAtomic(pdf, "old"));
    OpenToEveryone(folder_->path());
    WritableByEveryone(pdf);
    // Comes last, after the file is in place. The file itself stays writable, so the refusal can
    // come only from the folder.
    ReadOnlyForEveryone(Out());
    (*fake_)->fileAnswers = {pdf};
    st_->StartUp.RestrictedUser = -1;
    const bool refused = UnprivilegedCheck(pdf, [&] {
      // On failure QVERIFY and QCOMPARE leave the function with a plain return, which a lambda
      // giving a bool cannot contain. They sit in an inner void lambda, and the outer one reports
      // whether the test has failed.
      [&] {
        QVERIFY(!FromPart({}));
        QCOMPARE((*fake_)->messages.size(), size_t{1});
        QCOMPARE((*fake_)->LastMessage().prompt, std::string(kFailWritable));
      }();
      return !QTest::currentTestFailed();
    });
    // The owner's rights come back before the next check, which may leave the function early;
    // otherwise cleanup would meet a folder it cannot empty.
    fs::permissions(Out(), fs::perms::owner_all, fs::perm_options::add);
    QVERIFY(refused);
    // A file that has vanished reads as an empty string and so fails the comparison too.
    QCOMPARE(ReadFileBytes(pdf).value_or(""), std::string("old"));
  }

  void passwordRuleEnablesAndKeepsContents() {
    QWidget part;
    QCheckBox pass(&part);
    QLineEdit text(&part);
    QGroupBox frame(&part);
    // The boxes belong to the frame, which deletes them. As its children they also turn disabled
    // with it, which the checks on isEnabled rely on.
    std::array<QCheckBox*, 3> perms = {new QCheckBox(&frame), new QCheckBox(&frame), new QCheckBox(&frame)};
    ReportSettingsRecord rs;
    rs.PdfPassFlag = 1;
    rs.PdfPassword = "kept";
    rs.PdfPerms = {1, 0, 1};
    LoadPdfControls(rs, &pass, &text, perms, &frame);
    QVERIFY(pass.isChecked());
    QCOMPARE(text.text(), QString("kept"));
    QCOMPARE(text.echoMode(), QLineEdit::Password);
    QVERIFY(text.isEnabled() && frame.isEnabled() && perms[0]->isEnabled());
    QVERIFY(perms[0]->isChecked() && !perms[1]->isChecked() && perms[2]->isChecked());
    QCOMPARE(text.palette().color(QPalette::Base), QColor(Qt::white));

    // Unticking only disables: the password text and the ticks must still be there when the box is
    // ticked again.
    ApplyPdfPasswordRule(false, &text, &frame);
    QVERIFY(!text.isEnabled() && !frame.isEnabled() && !perms[2]->isEnabled());
    QCOMPARE(text.text(), QString("kept"));
    QVERIFY(perms[0]->isChecked() && perms[2]->isChecked());
  }
};

// Supplies a main function with the application object that widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PdfOutputTest)
#include "pdf_output_test.moc"
