// The preview window in its modes, driven through its handlers offscreen,
// with a fake printer object, a small stand-in report and templates of its
// own; and the calculator's report buttons with their step numbers.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QSizeGrip>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "common/program_state.h"
#include "common/textio.h"
#include "common/ui/modal.h"
#include "platform/fake_platform.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"
#include "report/preview.h"
#include "report/report_path.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/support/click_and_type.h"
#include "tests/support/temp_folder.h"
#include "tests/report/fake_printer.h"

using namespace zel;
using namespace zel::report;

namespace {

// A template of the shaft calculator's shape: 25 lines, flag of section 2 on
// line 5, widths on lines 4, 7, ..., 22 and 24.
void WriteTemplate(const std::string& path, const std::string& title, const std::string& program,
                   int hideNodes) {
  TextWriter w;
  w.Line("TITLE," + title + ",PROGRAM," + program + ",,,,,,,,");
  for (int line = 2; line <= 25; ++line) {
    if (line == 5) w.Line("NOTOUT2," + std::to_string(hideNodes) + ",,,,,,,,,,");
    else if (line != 25 && (line - 1) % 3 == 0) w.Line("WIDTH,20,20,20,20,20,,,,,,");
    else w.Line("NOTOUT,0,,,,,,,,,,");
  }
  QVERIFY(w.Commit(path));
}

struct Fixture {
  Fixture() : profile(ShaftReportProfile([this] { save(); })) {
    st.StartUp.WorkPath = work.path();
    st.Report.TemplateExt = "ZSJ";
    st.Report.ProgramId = "ZEL8JIKU";
    ReportSettingsRecord& rs = st.Report.ReportSettings;
    rs.MarginTop = rs.MarginBottom = rs.MarginLeft = rs.MarginRight = 10;
    rs.FontSize = 8;
    rs.LineSpacing = 0.4;
    rs.PrinterName = "TestPrinter";
    rs.PaperSize = 9;
    rs.PaperBin = 7;
    rs.Orientation = 1;
    rs.ImgScale = 100;
    rs.FileFlag = rs.DateFlag = 1;
    rs.Delims = {"[", "]", "-"};
    rs.TemplateName = "Default.ZSJ";
    rs.PrintDocName = "Korvanaゼルヴァ・軸の応力計算";
    rs.PreViewRect = {0, 0, 15000, 10110};
    for (int s = 1; s <= 8; ++s) st.Report.ReportSections.ColCount[s] = 5;
    std::filesystem::create_directories(work.path() + "Template");
    WriteTemplate(work.path() + "Template/Default.ZSJ", "標準テンプレート", "ZEL8JIKU", 0);
    WriteTemplate(work.path() + "Template/NoNode.ZSJ", "節点なし", "ZEL8JIKU", 1);
    WriteTemplate(work.path() + "Template/Other.ZSJ", "他の計算", "ZEL8CAM", 0);
    WriteFileAtomic(work.path() + "Template/Empty.ZSJ", "");

    save = [this] { ++saves; };
    seams.NewReport = [this] {
      ++reports;
      hiddenNodesAtRun = st.Report.ReportSections.Hidden[2];
      return NumberedReport(3);
    };
    seams.NewPrinter = [this] {
      auto p = std::make_unique<FakePrinter>();
      printer = p.get();
      return p;
    };
  }

  // Loads the window in `mode` as the report buttons do.
  std::unique_ptr<PreView> Open(int mode) {
    st.Report.DlgMode = mode;
    auto w = std::make_unique<PreView>(Ctx(), profile, seams);
    w->Load();
    if (mode != kDlgPrintSettings) w->arv1->SetReport(NumberedReport(3));
    if (mode != kDlgPdfSettings) w->Set_Prt_Init();
    return w;
  }

  ScopedFakePlatform fake;
  TempFolder work;
  ReportContext Ctx() { return ReportContextOf(st); }

  ProgramState st;
  std::function<void()> save;  // the calculator's SavePreViewData
  ReportProfile profile;
  ReportSeams seams;
  FakePrinter* printer = nullptr;
  int saves = 0, reports = 0, hiddenNodesAtRun = -1;
};

// What the window says of side margins that leave too little width.
QString WideMarginsRefusal() {
  return QStringLiteral("左右の余白が広すぎます．印刷幅（用紙の幅 210 mm から左右の余白を引いた幅）が 50 mm "
                        "以上になるように，左右の余白の合計を 160 mm 以下にしてください．");
}

}  // namespace

class PreViewTest : public QObject {
  Q_OBJECT
 private slots:
  void modes_data();
  void modes();
  void modeSwitches();
  void resizeBounds();
  void aKeptSizeLargerThanTheScreenComesBackWithinIt();
  void refreshEnabling();
  void optionsRefreshAtOnce();
  void scaleClamp();
  void scaleBoxAndPageCaptionsShowWhole();
  void fontSizeAndSpacing_data();
  void fontSizeAndSpacing();
  void marginsHeldToTheSpinRange();
  void marginsBeyondTheSpinRangeRefusedByName();
  void sideMarginsLeavingTooLittleWidthRefused();
  void fullWidthDigitsNeverStandInAMarginOrTheScale_data();
  void fullWidthDigitsNeverStandInAMarginOrTheScale();
  void storedMarginsLeavingTooLittleWidthNeitherPrintNorWrite();
  void everyDoorLaysTheReportOutFromTheLookTheWindowShows();
  void okTakesTheSettings();
  void cancelRestoresThePrinter();
  void escapeClosesTheWindow();
  void printerPanel();
  void templates();
  void aTemplateWhoseWidthNoBoxHoldsIsRefusedFromTheList();
  void emptyTemplateListStillLoads();
  void templateButtonKeepsTheMode();
  void printButtonPrintsTheShownReport();
  void pdfPartWritesAndCloses();
  void reportButtons();
  void viewerFilterLeavesBeforeItsScrollArea();
};

void PreViewTest::modes_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("title");
  QTest::addColumn<bool>("settings");
  QTest::addColumn<bool>("printPart");
  QTest::addColumn<bool>("pdfPart");
  QTest::addColumn<bool>("viewer");
  QTest::addColumn<bool>("printButton");
  QTest::addColumn<bool>("fullButton");
  QTest::addColumn<int>("zoom");
  QTest::newRow("0 settings only") << 0 << "印刷設定" << true << true << false << false << false << false << -2;
  QTest::newRow("1 settings and report") << 1 << "印刷設定" << true << true << false << true << true << true << -2;
  QTest::newRow("2 PDF settings") << 2 << "ＰＤＦ出力設定" << true << false << true << true << false << true << -2;
  QTest::newRow("3 full preview") << 3 << "プレビュー" << false << false << false << true << false << false << -1;
}

void PreViewTest::modes() {
  QFETCH(int, mode);
  QFETCH(QString, title);
  QFETCH(bool, settings);
  QFETCH(bool, printPart);
  QFETCH(bool, pdfPart);
  QFETCH(bool, viewer);
  QFETCH(bool, printButton);
  QFETCH(bool, fullButton);
  QFETCH(int, zoom);
  Fixture f;
  auto w = f.Open(mode);
  QCOMPARE(w->windowTitle(), title);
  QCOMPARE(w->FrmSetMain->isVisibleTo(w.get()), settings);
  QCOMPARE(w->FrmPrintOut->isVisibleTo(w.get()), printPart);
  QCOMPARE(w->FrmPdfOut->isVisibleTo(w.get()), pdfPart);
  QCOMPARE(w->arv1->isVisibleTo(w.get()), viewer);
  QCOMPARE(w->BtnPrintOut->isVisibleTo(w.get()), printButton);
  QCOMPARE(w->BtnFullPreView->isVisibleTo(w.get()), fullButton);
  QCOMPARE(w->arv1->Zoom(), zoom);
  // The window's own tools show in full preview only; 0 to 7 and 18 to 20 never.
  QCOMPARE(w->arv1->ToolCount(), 28);
  for (int i : {2, 3, 21, 22, 23, 24, 25, 26, 27}) QCOMPARE(w->arv1->Tool(i).Visible(), mode == 3);
  for (int i : {0, 1, 4, 5, 6, 7, 18, 19, 20}) QVERIFY(!w->arv1->Tool(i).Visible());
  QCOMPARE(w->arv1->Tool(2).Caption(), std::string("印刷&P"));
  QCOMPARE(w->arv1->Tool(2).ToolTip(), std::string("印刷(TestPrinter)"));
  QCOMPARE(w->arv1->Tool(24).ToolTip(), std::string("PDF形式で出力(パスワード無し)"));
  QCOMPARE(w->arv1->ZoomList()->itemText(1), QStringLiteral("ページの幅"));
  QCOMPARE(w->arv1->ZoomList()->itemText(2), QStringLiteral("ページ全体"));
  QCOMPARE(w->SettingsChanged, 0);
}

void PreViewTest::modeSwitches() {
  Fixture f;
  int pdfTools = 0;
  f.seams.PdfTool = [&](PreView&) { ++pdfTools; };
  f.st.Report.ReportSettings.PdfPassFlag = 1;
  f.st.Report.ReportSettings.PdfPassword = "abc";
  f.st.Report.ReportSettings.PdfPerms = {1, 0, 1};
  auto w = f.Open(3);
  w->arv1_ToolClick(24);
  QCOMPARE(pdfTools, 1);
  QCOMPARE(f.st.Report.DlgMode, 3);
  w->arv1_ToolClick(26);
  QCOMPARE(f.st.Report.DlgMode, 2);
  QCOMPARE(w->windowTitle(), QStringLiteral("ＰＤＦ出力設定"));
  QVERIFY(w->FrmPdfOut->isVisibleTo(w.get()) && !w->FrmPrintOut->isVisibleTo(w.get()));
  QVERIFY(w->ChkPassWord->isChecked() && w->TxtPass->isEnabled() && w->FrmPermissions->isEnabled());
  QCOMPARE(w->TxtPass->text(), QStringLiteral("abc"));
  QVERIFY(w->ChkPermissions[0]->isChecked() && !w->ChkPermissions[1]->isChecked());
  QVERIFY(!w->arv1->Tool(22).Visible());
  QCOMPARE(w->arv1->Zoom(), kZoomPageWidth);  // back from full preview: zoom kept
  w->BtnFullPreView_Click();
  QCOMPARE(f.st.Report.DlgMode, 3);
  QCOMPARE(w->windowTitle(), QStringLiteral("プレビュー"));
  QVERIFY(!w->FrmSetMain->isVisibleTo(w.get()) && !w->BtnFullPreView->isVisibleTo(w.get()));
  w->arv1_ToolClick(22);
  QCOMPARE(f.st.Report.DlgMode, 1);
  QCOMPARE(w->windowTitle(), QStringLiteral("印刷設定"));
  QVERIFY(w->FrmPrintOut->isVisibleTo(w.get()) && w->BtnFullPreView->isVisibleTo(w.get()));
  // Unticking the password box disables but keeps the password.
  w->ChkPassWord->setChecked(false);
  QVERIFY(!w->TxtPass->isEnabled() && !w->FrmPermissions->isEnabled());
  QCOMPARE(w->TxtPass->text(), QStringLiteral("abc"));
}

void PreViewTest::resizeBounds() {
  Fixture f;
  {
    auto w = f.Open(0);
    QCOMPARE(w->LoadHeight, 8235);
    w->SetWindowSizeTwips(15000, 12000);
    w->Form_Resize();
    QCOMPARE(w->WindowWidthTwips(), 6960);
    QCOMPARE(w->WindowHeightTwips(), 8235);
  }
  for (int mode : {1, 2, 3}) {
    auto w = f.Open(mode);
    w->SetWindowSizeTwips(9000, 6000);
    w->Form_Resize();
    QCOMPARE(w->WindowWidthTwips(), 11565);
    QCOMPARE(w->WindowHeightTwips(), 8235);
    w->SetWindowSizeTwips(15000, 10110);
    w->Form_Resize();
    const QRect viewer = w->arv1->geometry();
    QCOMPARE(viewer.top(), TwipsToPixels(120));
    QCOMPARE(viewer.height(), TwipsToPixels(10110 - 8235 + 7455));
    if (mode == 3) {
      QCOMPARE(viewer.left(), TwipsToPixels(120));
      QCOMPARE(viewer.width(), TwipsToPixels(15000 - 360));
    } else {
      QCOMPARE(viewer.left(), TwipsToPixels(6840));
      QCOMPARE(viewer.width(), TwipsToPixels(15000 - 7110));
    }
    QCOMPARE(w->ImgCorner->pos(), QPoint(TwipsToPixels(15000 - 315), TwipsToPixels(10110 - 700)));
  }
}

// A size kept on a larger display (1590 by 1133 pixels), the window opened
// on a screen of 1024 by 768: it comes back whole on it, title bar, scroll
// bars and size grip within reach; a size that fits stays as kept.
void PreViewTest::aKeptSizeLargerThanTheScreenComesBackWithinIt() {
  const QRect screen(0, 0, 1024, 768);
  const struct {
    ReportRect kept;  // twips
    bool asKept;
  } cases[] = {{{0, 0, 1590 * 15, 1133 * 15}, false},
               {{3000, 2250, 1590 * 15, 600 * 15}, false},
               {{3000, 2250, 900 * 15, 600 * 15}, true}};
  for (int mode : {1, 2, 3}) {
    for (const auto& c : cases) {
      Fixture f;
      f.fake->screenWidthTwips = screen.width() * 15;
      f.fake->screenHeightTwips = screen.height() * 15;
      f.st.Report.ReportSettings.PreViewRect = c.kept;
      auto w = f.Open(mode);
      const std::string what = std::to_string(mode) + " " + std::to_string(c.kept.Width);
      QVERIFY2(screen.contains(w->geometry()), what.c_str());
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      QTRY_VERIFY2(screen.contains(w->frameGeometry()), what.c_str());
      if (c.asKept) {
        QCOMPARE(w->WindowWidthTwips(), static_cast<int>(c.kept.Width));
        QCOMPARE(w->WindowHeightTwips(), static_cast<int>(c.kept.Height));
      } else {
        QCOMPARE(w->frameGeometry().width(), screen.width());
      }
      QVERIFY2(screen.contains(w->ImgCorner->mapToGlobal(w->ImgCorner->rect().bottomRight())), what.c_str());
    }
  }
}

void PreViewTest::refreshEnabling() {
  Fixture f;
  auto w = f.Open(1);
  QVERIFY(!w->BtnArvRefresh->isEnabled());
  QVERIFY(w->BtnPrintOut->isEnabled() && w->BtnPdfOut->isEnabled() && w->BtnFullPreView->isEnabled());
  const int before = f.reports;
  f.st.Report.ReportSettings.OutFileName = "SHAFT01.Z8JK";
  w->TxtTitle->setText(QStringLiteral("中間軸"));
  QVERIFY(w->BtnArvRefresh->isEnabled());
  QVERIFY(!w->BtnPrintOut->isEnabled() && !w->BtnPdfOut->isEnabled() && !w->BtnFullPreView->isEnabled());
  w->BtnArvRefresh_Click();
  QCOMPARE(f.reports, before + 1);
  QCOMPARE(f.saves, 1);
  QCOMPARE(f.st.Report.ReportSettings.Title, std::string("中間軸"));
  const QDate d = QDate::currentDate();
  QCOMPARE(Q(f.st.Report.ReportSettings.FileDateText),
           QStringLiteral("[SHAFT01.Z8JK]-%1/%2/%3").arg(d.year()).arg(d.month()).arg(d.day()));
  QVERIFY(!w->BtnArvRefresh->isEnabled() && w->BtnPrintOut->isEnabled());

  // A failed rebuild keeps the window usable and printing disabled.
  f.seams.NewReport = [] () -> FinishedReport { throw ReportError("missing"); };
  auto w2 = f.Open(1);
  w2->TxtComment->setPlainText(QStringLiteral("x"));
  w2->BtnArvRefresh_Click();
  QCOMPARE(f.fake->messages.size(), size_t{1});
  QVERIFY(w2->BtnArvRefresh->isEnabled() && !w2->BtnPrintOut->isEnabled());
}

void PreViewTest::optionsRefreshAtOnce() {
  Fixture f;
  {
    auto w = f.Open(1);
    const int before = f.reports;
    w->OptGyoCol[2]->click();
    QCOMPARE(f.st.Report.ReportSettings.RowShading, 2);
    w->OptImgColor[1]->click();
    w->OptImgPos[1]->click();
    QCOMPARE(f.reports, before + 3);
    QCOMPARE(f.st.Report.ReportSettings.ImgColor, 1);
    QCOMPARE(f.st.Report.ReportSettings.ImgPos, 1);
    QVERIFY(!w->BtnArvRefresh->isEnabled());
  }
  auto w = f.Open(0);  // no preview to rebuild
  const int before = f.reports;
  w->OptGyoCol[1]->click();
  QCOMPARE(f.reports, before);
  QCOMPARE(f.st.Report.ReportSettings.RowShading, 1);
}

void PreViewTest::scaleClamp() {
  Fixture f;
  auto w = f.Open(1);
  w->ComboImgScale->setEditText(QStringLiteral("150"));
  w->ComboImgScale_LostFocus();
  QCOMPARE(w->ComboImgScale->currentText(), QStringLiteral("100"));
  w->ComboImgScale->setEditText(QStringLiteral("5"));
  w->TakeSettings();
  QCOMPARE(f.st.Report.ReportSettings.ImgScale, 10);
  w->ComboImgScale_LostFocus();
  QCOMPARE(w->ComboImgScale->currentText(), QStringLiteral("10"));
  w->ComboImgScale->setEditText(QStringLiteral("62.5"));
  w->TakeSettings();
  QCOMPARE(f.st.Report.ReportSettings.ImgScale, 62);  // nearest, halves to even
}

// In the program's font the scale box shows "100" whole beside its caption,
// and the captions of the picture and page frames are not cut.
void PreViewTest::scaleBoxAndPageCaptionsShowWhole() {
  const QFont before = QApplication::font();
  QApplication::setFont(JapaneseFont("ＭＳ Ｐゴシック", 9));  // as the program starts
  Fixture f;
  auto w = f.Open(kDlgPdfSettings);
  w->show();
  QApplication::processEvents();
  QCOMPARE(w->ComboImgScale->currentText(), QStringLiteral("100"));
  const QLineEdit* edit = w->ComboImgScale->lineEdit();
  // A line edit keeps 2 pixels free on either side of its text.
  QVERIFY(edit->fontMetrics().horizontalAdvance(QStringLiteral("100")) + 4 <= edit->width());
  for (QGroupBox* frame : {w->Frame3, w->FrmPageSet}) {
    for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY2(c->geometry().right() < frame->width() - 1, qPrintable(frame->title()));  // inside the border
      if (auto* l = qobject_cast<QLabel*>(c)) {
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->text()));
      }
    }
  }
  QApplication::setFont(before);
}

void PreViewTest::fontSizeAndSpacing_data() {
  QTest::addColumn<double>("font");
  QTest::addColumn<double>("spacing");
  QTest::addColumn<QString>("fontText");
  QTest::addColumn<QString>("spacingText");
  QTest::addColumn<double>("storedFont");
  QTest::newRow("listed") << 8.5 << 1.2 << "8.5pt" << "1.2pt" << 8.5;
  QTest::newRow("off the list: nearest") << 7.2 << 0.45 << "7 pt" << "0.5pt" << 7.0;
  QTest::newRow("below the list") << 4.0 << 0.0 << "6 pt" << "0 pt" << 6.0;
  QTest::newRow("above the list") << 12.0 << 5.0 << "10.5pt" << "5 pt" << 10.5;
  QTest::newRow("never set") << 0.0 << 0.4 << "6 pt" << "0.4pt" << 6.0;
}

void PreViewTest::fontSizeAndSpacing() {
  QFETCH(double, font);
  QFETCH(double, spacing);
  QFETCH(QString, fontText);
  QFETCH(QString, spacingText);
  QFETCH(double, storedFont);
  Fixture f;
  f.st.Report.ReportSettings.FontSize = font;
  f.st.Report.ReportSettings.LineSpacing = spacing;
  auto w = f.Open(0);
  QCOMPARE(w->ComboFontSize->currentText(), fontText);
  QCOMPARE(w->ComboGyoukan->currentText(), spacingText);
  w->TakeSettings();
  QCOMPARE(f.st.Report.ReportSettings.FontSize, storedFont);
  QCOMPARE(f.st.Report.ReportSettings.LineSpacing, Val(S(spacingText)));
}

void PreViewTest::marginsHeldToTheSpinRange() {
  Fixture f;
  f.st.Report.ReportSettings.MarginTop = 150;
  f.st.Report.ReportSettings.MarginLeft = -5;
  f.st.Report.ReportSettings.MarginRight = 12.5;
  auto w = f.Open(0);
  QCOMPARE(w->TxtSheetSet[2]->text(), QStringLiteral("100"));
  QCOMPARE(w->VScrollMargin[0]->value(), 100);
  QCOMPARE(w->TxtSheetSet[4]->text(), QStringLiteral("0"));
  QCOMPARE(w->VScrollMargin[3]->value(), 12);
  QCOMPARE(w->TxtSheetSet[5]->text(), QStringLiteral("12"));  // the spin bar writes its whole value
  w->VScrollMargin[0]->setValue(40);
  QCOMPARE(w->TxtSheetSet[2]->text(), QStringLiteral("40"));
  w->TakeSettings();
  QCOMPARE(f.st.Report.ReportSettings.MarginTop, 40.0);
}

// A margin typed beyond the spin bar's range is refused by every door that
// takes it, naming the box and its range, before anything is laid out,
// stored or written: the box keeps the number typed, and the settings and
// the report stay as they were until the box holds one in range.
void PreViewTest::marginsBeyondTheSpinRangeRefusedByName() {
  using testing_window::ActivateWindowOf;
  using testing_window::Click;
  using testing_window::ClickAndRetype;
  const struct {
    int box;
    const char* typed;
    const char* caption;
  } cases[] = {{2, "150", "上余白"}, {5, "150", "右余白"}, {3, "100.5", "下余白"}, {4, "99999999", "左余白"}};
  for (const auto& c : cases) {
    for (const int mode : {kDlgPrintSettingsPreview, kDlgPdfSettings}) {
      Fixture f;
      auto w = f.Open(mode);
      QLineEdit* box = w->TxtSheetSet[static_cast<size_t>(c.box)];
      QVERIFY(ActivateWindowOf(box));
      ClickAndRetype(box, QString::fromLatin1(c.typed));
      const int reports = f.reports;
      Click(w->BtnArvRefresh);
      const QString refusal = QStringLiteral("「%1」の値は 0 から 100 の範囲で入力してください．").arg(QString::fromUtf8(c.caption));
      QCOMPARE(f.fake->messages.size(), size_t{1});
      QCOMPARE(Q(f.fake->messages[0].prompt), refusal);
      QCOMPARE(f.reports, reports);  // nothing laid out
      QCOMPARE(box->text(), QString::fromLatin1(c.typed));
      QVERIFY(box->hasFocus());
      const ReportSettingsRecord& rs = f.st.Report.ReportSettings;
      for (double m : {rs.MarginTop, rs.MarginBottom, rs.MarginLeft, rs.MarginRight}) QCOMPARE(m, 10.0);
      // Output stays off until a refresh takes the settings.
      QVERIFY(!w->BtnPdfOut->isEnabled() && !w->BtnPrintOut->isEnabled());
      if (mode == kDlgPrintSettingsPreview) {
        Click(w->BtnSetOK);
        QCOMPARE(f.fake->messages.size(), size_t{2});
        QCOMPARE(Q(f.fake->messages[1].prompt), refusal);
        QVERIFY(w->isVisible());
        QCOMPARE(rs.MarginTop + rs.MarginBottom + rs.MarginLeft + rs.MarginRight, 40.0);
      }
      // The end of the range is taken as it stands.
      const size_t said = f.fake->messages.size();
      ClickAndRetype(box, QStringLiteral("100"));
      Click(w->BtnArvRefresh);
      QCOMPARE(f.fake->messages.size(), said);
      QCOMPARE(f.reports, reports + 1);
      const double kept[] = {rs.MarginTop, rs.MarginBottom, rs.MarginLeft, rs.MarginRight};
      QCOMPARE(kept[c.box - 2], 100.0);
    }
  }
}

// Side margins that leave less than 50 mm between them are refused where
// they are typed, naming the width they must leave; the settings and the
// window stay as they were, the cursor in the left margin box.
void PreViewTest::sideMarginsLeavingTooLittleWidthRefused() {
  using testing_window::ActivateWindowOf;
  using testing_window::Click;
  using testing_window::ClickAndRetype;
  const struct {
    const char *left, *right;
    bool refused;
  } cases[] = {{"80", "80", false}, {"80", "80.5", true}, {"100", "100", true}, {"0", "0", false}, {"95", "70", true}};
  for (const auto& c : cases) {
    Fixture f;
    auto w = f.Open(1);
    w->show();
    for (auto [box, text] : {std::pair{w->TxtSheetSet[4], c.left}, {w->TxtSheetSet[5], c.right}}) {
      QVERIFY(ActivateWindowOf(box));
      ClickAndRetype(box, QString::fromLatin1(text));
    }
    Click(w->BtnSetOK);
    const ReportSettingsRecord& rs = f.st.Report.ReportSettings;
    if (c.refused) {
      QCOMPARE(f.fake->messages.size(), size_t{1});
      QCOMPARE(Q(f.fake->messages[0].prompt), WideMarginsRefusal());
      QVERIFY(w->isVisible());  // the window stays open
      QCOMPARE(rs.MarginLeft, 10.0);
      QCOMPARE(rs.MarginRight, 10.0);
      QVERIFY(w->TxtSheetSet[4]->hasFocus());
    } else {
      QVERIFY(f.fake->messages.empty());
      QVERIFY(!w->isVisible());
      QCOMPARE(rs.MarginLeft, Val(c.left));
      QCOMPARE(rs.MarginRight, Val(c.right));
    }
  }
}

// What an input method gives a margin or the picture's scale, typed key by
// key or committed at once: a full-width digit, point or sign is refused as
// the key filter refuses it, so that the box never shows a number the
// settings take otherwise (「１５」 was read as 0, 「5０」 as 5).
void PreViewTest::fullWidthDigitsNeverStandInAMarginOrTheScale_data() {
  QTest::addColumn<int>("box");        // 2..5 the margins, -1 the scale
  QTest::addColumn<QString>("half");   // typed first by keys over the whole text
  QTest::addColumn<QString>("full");   // then given by the input method
  QTest::addColumn<bool>("commit");    // at once, else key by key
  QTest::addColumn<QString>("shown");  // the box's text after
  QTest::addColumn<double>("taken");   // what the settings take
  QTest::newRow("top, committed") << 2 << "" << "１５" << true << "10" << 10.0;
  QTest::newRow("left, a digit after a half-width one") << 4 << "5" << "０" << true << "5" << 5.0;
  QTest::newRow("right, keys") << 5 << "" << "２５" << false << "10" << 10.0;
  QTest::newRow("left, point committed") << 4 << "" << "１２．５" << true << "10" << 10.0;
  QTest::newRow("bottom, a sign") << 3 << "" << "－３" << true << "10" << 10.0;
  QTest::newRow("scale, committed") << -1 << "" << "５０" << true << "100" << 100.0;
  QTest::newRow("scale, after a digit") << -1 << "2" << "５" << false << "2" << 10.0;
}

void PreViewTest::fullWidthDigitsNeverStandInAMarginOrTheScale() {
  QFETCH(int, box);
  QFETCH(QString, half);
  QFETCH(QString, full);
  QFETCH(bool, commit);
  QFETCH(QString, shown);
  QFETCH(double, taken);
  Fixture f;
  auto w = f.Open(1);
  w->show();
  QLineEdit* edit = box < 0 ? w->ComboImgScale->lineEdit() : w->TxtSheetSet[static_cast<size_t>(box)];
  QVERIFY(testing_window::ActivateWindowOf(edit));
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
  QWidget* keys = QApplication::focusWidget();  // the scale's list takes its box's keys
  QVERIFY(keys);
  QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(keys, half);
  if (commit) {
    QInputMethodEvent e;
    e.setCommitString(full);
    QApplication::sendEvent(keys, &e);
  } else {
    for (QChar c : full) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(keys, &press);
    }
  }
  QCOMPARE(edit->text(), shown);
  QTest::keyClick(keys, Qt::Key_Tab);  // the scale is held to its range when left
  w->BtnSetOK_Click();
  const ReportSettingsRecord& rs = f.st.Report.ReportSettings;
  const double kept[] = {rs.MarginTop, rs.MarginBottom, rs.MarginLeft, rs.MarginRight};
  QCOMPARE(box < 0 ? double(rs.ImgScale) : kept[box - 2], taken);
}

// Margins stored before they were refused (a settings file of an older
// version) still load, but a report made from them is neither printed nor
// written to a PDF by any door: each says why, as the settings do, and
// nothing goes to the printer or the file.
void PreViewTest::storedMarginsLeavingTooLittleWidthNeitherPrintNorWrite() {
  int writes = 0;
  const struct {
    int mode;
    std::function<void(Fixture&, PreView*)> press;
  } doors[] = {
      {-1, [](Fixture& f, PreView*) { PrintButton(f.Ctx(), f.profile, f.seams, nullptr); }},
      {1, [](Fixture&, PreView* w) { w->BtnPrintOut_Click(); }},
      {2, [](Fixture&, PreView* w) { w->BtnPdfOut_Click(); }},
      {3, [](Fixture&, PreView* w) { w->arv1_ToolClick(24); }},   // the toolbar's PDF tool
      {3, [](Fixture&, PreView* w) { w->arv1->Tool(2).Action()->trigger(); }},  // the viewer's print tool
  };
  for (const auto& door : doors) {
    Fixture f;
    f.st.Report.ReportSettings.MarginLeft = f.st.Report.ReportSettings.MarginRight = 100;
    f.seams.PdfOut = [&](PreView&) { ++writes; };
    f.seams.PdfTool = [&](PreView&) { ++writes; };
    std::unique_ptr<PreView> w = door.mode >= 0 ? f.Open(door.mode) : nullptr;
    if (w) QCOMPARE(w->TxtSheetSet[4]->text(), QStringLiteral("100"));  // loaded as stored
    FakePrinter* printer = f.printer;
    door.press(f, w.get());
    QCOMPARE(f.fake->messages.size(), size_t{1});
    QCOMPARE(Q(f.fake->messages[0].prompt), WideMarginsRefusal());
    QCOMPARE(writes, 0);
    QCOMPARE(f.reports, 0);  // the direct print makes no report
    if (printer) QVERIFY(printer->sheets.empty());
  }
}

// A look the window cannot show as it stands (stored so by an older
// version or by hand): every door hands the calculator's results over and
// makes its report from the look the window shows, whether the window opens
// after the report is made or not at all (the direct print), so that the
// PDF or the sheets the window's buttons and tools give are what it shows.
void PreViewTest::everyDoorLaysTheReportOutFromTheLookTheWindowShows() {
  struct Look {
    double font, left, right, top, spacing;
    bool operator==(const Look&) const = default;
  };
  const auto lookOf = [](const ReportSettingsRecord& rs) {
    return Look{rs.FontSize, rs.MarginLeft, rs.MarginRight, rs.MarginTop, rs.LineSpacing};
  };
  const Look shown{6, 0, 100, 100, 0.5};
  const struct {
    const char* door;
    std::function<void(Fixture&)> press;
    bool window;
  } doors[] = {
      {"full preview", [](Fixture& f) { PreViewButton(f.Ctx(), f.profile, f.seams, nullptr); }, true},
      {"print settings", [](Fixture& f) { PrintConfigButton(f.Ctx(), f.profile, f.seams, true, nullptr); }, true},
      {"PDF", [](Fixture& f) { PdfButton(f.Ctx(), f.profile, f.seams, nullptr); }, true},
      {"direct print", [](Fixture& f) { PrintButton(f.Ctx(), f.profile, f.seams, nullptr); }, false},
  };
  for (const auto& door : doors) {
    Fixture f;
    ReportSettingsRecord& rs = f.st.Report.ReportSettings;
    rs.FontSize = 2;
    rs.MarginLeft = -100;
    rs.MarginRight = 150;
    rs.MarginTop = 200;
    rs.LineSpacing = 0.45;
    std::vector<Look> handedOver, laidOut;
    f.save = [&] { handedOver.push_back(lookOf(rs)); };
    f.seams.NewReport = [&] {
      laidOut.push_back(lookOf(rs));
      return NumberedReport(3);
    };
    std::optional<Look> inWindow;
    ScopedModalRunner answer([&](QDialog& d) {
      auto& w = static_cast<PreView&>(d);
      inWindow = Look{Val(S(w.ComboFontSize->currentText())), Val(S(w.TxtSheetSet[4]->text())),
                      Val(S(w.TxtSheetSet[5]->text())), Val(S(w.TxtSheetSet[2]->text())),
                      Val(S(w.ComboGyoukan->currentText()))};
      w.BtnCancel_Click(1);
      return 0;
    });
    door.press(f);
    QVERIFY2(handedOver.size() == 1 && handedOver[0] == shown, door.door);
    QVERIFY2(laidOut.size() == 1 && laidOut[0] == shown, door.door);
    QVERIFY2(inWindow.has_value() == door.window, door.door);
    if (inWindow) QVERIFY2(*inWindow == shown, door.door);
  }
}

void PreViewTest::okTakesTheSettings() {
  Fixture f;
  auto w = f.Open(1);
  w->TxtTitle->setText(QStringLiteral("題"));
  w->OptPrintMode[3]->setChecked(true);
  w->move(30, 45);
  w->BtnSetOK_Click();
  QCOMPARE(f.st.Report.DlgMode, 1);
  QCOMPARE(f.st.Report.ReportSettings.Title, std::string("題"));
  QCOMPARE(f.st.Report.ReportSettings.PrintLayout, 3);
  const ReportRect r = f.st.Report.ReportSettings.PreViewRect;
  QCOMPARE(r.Width, 15000.0);
  QCOMPARE(r.Height, 10110.0);
  QCOMPARE(r.Left, 450.0);
  QCOMPARE(r.Top, 675.0);
}

void PreViewTest::cancelRestoresThePrinter() {
  for (int mode : {0, 1, 2}) {
    Fixture f;
    auto w = f.Open(mode);
    f.printer->setupConfirms = true;
    f.printer->setupChanges = [](FakePrinter& p) {
      p.name = "OtherPrinter";
      p.paper = 8;
      p.orientation = 2;
    };
    w->BtnPrtSetup_Click();
    QCOMPARE(f.st.Report.ReportSettings.PrinterName, std::string("OtherPrinter"));
    QCOMPARE(f.st.Report.ReportSettings.PrintLayout, 0);
    w->TxtTitle->setText(QStringLiteral("更新済み"));
    if (mode != 0) w->BtnArvRefresh_Click();
    w->BtnCancel_Click(mode == 2 ? 0 : 1);
    QCOMPARE(f.st.Report.DlgMode, -1);
    const bool restored = mode != 2;
    QCOMPARE(f.st.Report.ReportSettings.PrinterName, std::string(restored ? "TestPrinter" : "OtherPrinter"));
    QCOMPARE(f.st.Report.ReportSettings.PaperSize, restored ? 9 : 8);
    QCOMPARE(f.st.Report.ReportSettings.Orientation, restored ? 1 : 2);
    QCOMPARE(f.st.Report.ReportSettings.Title, std::string(mode != 0 ? "更新済み" : ""));
  }
}

// Escape is the print part's cancel button while that part shows, and the
// close box in the full preview and the PDF part.
void PreViewTest::escapeClosesTheWindow() {
  for (int mode : {1, 2, 3}) {
    Fixture f;
    auto w = f.Open(mode);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_Escape);
    QVERIFY2(!w->isVisible(), std::to_string(mode).c_str());
    QCOMPARE(f.st.Report.DlgMode, mode == 1 ? -1 : mode);
    QCOMPARE(f.st.Report.ReportSettings.PreViewRect.Width, w->WindowWidthTwips());
  }
}

void PreViewTest::printerPanel() {
  Fixture f;
  f.st.Report.ReportSettings.Orientation = 2;
  f.st.Report.ReportSettings.PrintLayout = 0;
  auto w = f.Open(1);
  QCOMPARE(f.printer->orientation, 2);
  QCOMPARE(w->LblPrtInfo[0]->text(), QStringLiteral("TestPrinter"));
  QCOMPARE(w->LblPrtInfo[1]->text(), QStringLiteral("A4 (210 x 297 mm)"));
  QCOMPARE(w->LblPrtInfo[2]->text(), QStringLiteral("自動選択"));
  QCOMPARE(w->LblPrtInfo[3]->text(), QStringLiteral("横"));
  QVERIFY(w->OptPrintMode[1]->isEnabled() && w->OptPrintMode[1]->isChecked());
  for (int i : {0, 2, 3}) QVERIFY(!w->OptPrintMode[static_cast<size_t>(i)]->isEnabled());
  QCOMPARE(f.st.Report.ReportSettings.PrintLayout, 0);  // taken only by OK or printing

  // Back to portrait with two a sheet stored: one a sheet is selected; a
  // paper the printer does not list leaves its label.
  f.st.Report.ReportSettings.PrintLayout = 1;
  f.printer->setupConfirms = true;
  f.printer->setupChanges = [](FakePrinter& p) {
    p.orientation = 1;
    p.paper = 11;
  };
  w->BtnPrtSetup_Click();
  QCOMPARE(f.st.Report.ReportSettings.PaperSize, 11);
  QCOMPARE(w->LblPrtInfo[1]->text(), QStringLiteral("A4 (210 x 297 mm)"));
  QCOMPARE(w->LblPrtInfo[3]->text(), QStringLiteral("縦"));
  QVERIFY(!w->OptPrintMode[1]->isEnabled() && w->OptPrintMode[0]->isChecked());
  for (int i : {0, 2, 3}) QVERIFY(w->OptPrintMode[static_cast<size_t>(i)]->isEnabled());

  // An unconfirmed setup changes nothing; a refused printer name is skipped.
  f.printer->setupConfirms = false;
  w->BtnPrtSetup_Click();
  QCOMPARE(f.printer->setupShown, 2);
  f.st.Report.ReportSettings.PrinterName = "Gone";
  f.st.Report.ReportSettings.PaperBin = 1;
  w->Set_Prt_Init();
  QCOMPARE(w->LblPrtInfo[0]->text(), QStringLiteral("TestPrinter"));
  QCOMPARE(w->LblPrtInfo[2]->text(), QStringLiteral("上段トレイ"));
}

void PreViewTest::templates() {
  Fixture f;
  auto w = f.Open(1);
  QCOMPARE(w->TemplateFiles, (std::vector<std::string>{"Default.ZSJ", "NoNode.ZSJ"}));
  QCOMPARE(w->ComboTemplate->count(), 2);
  QCOMPARE(w->ComboTemplate->currentIndex(), 0);
  QCOMPARE(f.st.Report.ReportSettings.TemplateTitle, std::string("標準テンプレート"));
  const int before = f.reports;
  w->ComboTemplate->setCurrentIndex(1);
  QCOMPARE(f.reports, before + 1);
  QCOMPARE(f.hiddenNodesAtRun, 1);
  QCOMPARE(f.st.Report.ReportSettings.TemplateName, std::string("NoNode.ZSJ"));

  // A stored name that is not listed selects the first entry.
  f.st.Report.ReportSettings.TemplateName = "Gone.ZSJ";
  auto w2 = f.Open(1);
  QCOMPARE(w2->ComboTemplate->currentIndex(), 0);
  QCOMPARE(f.st.Report.ReportSettings.TemplateName, std::string("Default.ZSJ"));
  // One stored in another case, as the start found it, keeps its template.
  f.st.Report.ReportSettings.TemplateName = "nonode.zsj";
  auto w3 = f.Open(1);
  QCOMPARE(w3->ComboTemplate->currentIndex(), 1);
  QCOMPARE(f.st.Report.ReportSettings.TemplateName, std::string("NoNode.ZSJ"));
}

// A template whose column width no width box holds, that ends before the
// last line its shape reads or that holds a number after its section's
// widths ("1,450" written without quotes), picked from the list with the
// mouse, is refused naming the file, its line and what it holds: the list
// shows the template in force again, nothing is laid out from the file and
// the PDF written next is laid out from the template in force.
void PreViewTest::aTemplateWhoseWidthNoBoxHoldsIsRefusedFromTheList() {
  const std::string noWidth = "の7行目が読み込めません．4番目の項目は0から32767までの整数か空欄です（「";
  const struct {
    std::string width;  // field 4 of line 7
    size_t lines;       // the lines of the file
    std::string said;   // after "出力テンプレートファイル（Wide.ZSJ）"
  } cases[] = {
      {"99999", 25, noWidth + "99999」とあります）．"},
      {"abc", 25, noWidth + "abc」とあります）．"},
      {"12.5", 25, noWidth + "12.5」とあります）．"},
      {"-5", 25, noWidth + "-5」とあります）．"},
      {"1,450", 25, "の7行目が読み込めません．この行の値は5個までです（7番目の項目に「20」とあります）．"},
      {"\"1,450\"", 25, noWidth + "1,450」とあります）．"},
      {"20", 3, "の4行目から後がありません．"},
      {"20", 24, "の25行目から後がありません．"},
  };
  for (const auto& c : cases) {
    Fixture f;
    auto lines = ReadTextLines(f.work.path() + "Template/Default.ZSJ").value_or(std::vector<std::string>{});
    QCOMPARE(lines.size(), size_t{25});
    lines[0] = "TITLE,幅違い,PROGRAM,ZEL8JIKU,,,,,,,,";
    lines[6] = "WIDTH,20,20," + c.width + ",20,20,,,,,,";
    lines.resize(c.lines);
    TextWriter t;
    for (const std::string& line : lines) t.Line(line);
    QVERIFY(t.Commit(f.work.path() + "Template/Wide.ZSJ"));
    int writes = 0;
    f.seams.PdfOut = [&](PreView&) {
      ++writes;
      QCOMPARE(f.st.Report.ReportSections.ColWidth[2][3], 20);
    };
    auto w = f.Open(kDlgPdfSettings);
    w->show();
    QVERIFY(testing_window::ActivateWindowOf(w->ComboTemplate));
    QCOMPARE(w->ComboTemplate->currentText(), QStringLiteral("標準テンプレート"));
    const int reports = f.reports;
    // The click chooses the entry; the refusal puts the one in force back.
    QVERIFY(!testing_window::ChooseEntry(w->ComboTemplate, QStringLiteral("幅違い")));
    QCOMPARE(f.fake->messages.size(), size_t{1});
    QCOMPARE(f.fake->messages[0].prompt, "出力テンプレートファイル（Wide.ZSJ）" + c.said);
    QCOMPARE(f.fake->messages[0].title, std::string("出力テンプレート"));
    QCOMPARE(w->ComboTemplate->currentText(), QStringLiteral("標準テンプレート"));
    QCOMPARE(f.st.Report.ReportSettings.TemplateName, std::string("Default.ZSJ"));
    QCOMPARE(f.st.Report.ReportSettings.TemplateTitle, std::string("標準テンプレート"));
    QCOMPARE(f.st.Report.ReportSections.ColWidth[2][3], 20);
    QCOMPARE(f.reports, reports);  // nothing laid out
    testing_window::Click(w->BtnPdfOut);
    QCOMPARE(writes, 1);
  }
}

void PreViewTest::emptyTemplateListStillLoads() {
  Fixture f;
  std::filesystem::remove_all(f.work.path() + "Template");
  auto w = f.Open(1);
  QVERIFY(w->Loaded());
  QCOMPARE(w->ComboTemplate->count(), 0);
  QCOMPARE(w->ComboTemplate->currentIndex(), -1);
  QCOMPARE(w->Loading, 0);
  QVERIFY(w->BtnPrintOut->isEnabled());
}

void PreViewTest::templateButtonKeepsTheMode() {
  Fixture f;
  int modeInDialog = 99;
  std::string fileSel = "x";
  f.seams.ShowPreViewSet = [&](PreView& w) {
    modeInDialog = w.State().DlgMode;
    QCOMPARE(w.State().TemplateDlgMode, 0);
    fileSel = w.State().TemplateFileSel;
  };
  auto w = f.Open(2);
  const int before = f.reports;
  w->BtnARSet_Click();  // applied without saving
  QCOMPARE(modeInDialog, 0);
  QCOMPARE(fileSel, std::string());
  QCOMPARE(f.st.Report.DlgMode, 2);
  QCOMPARE(w->ComboTemplate->currentIndex(), -1);
  QCOMPARE(f.reports, before + 1);

  // Saved as a new template: listed again and selected.
  WriteTemplate(f.work.path() + "Template/Mine.ZSJ", "私の", "ZEL8JIKU", 0);
  f.seams.ShowPreViewSet = [&](PreView& win) { win.State().TemplateFileSel = "Mine.ZSJ"; };
  auto w3 = f.Open(1);
  f.st.Report.ReportSettings.TemplateName = "Mine.ZSJ";
  w3->BtnARSet_Click();
  QCOMPARE(w3->ComboTemplate->count(), 3);
  QCOMPARE(w3->ComboTemplate->currentText(), QStringLiteral("私の"));
  QCOMPARE(f.st.Report.DlgMode, 1);
  // Cancelled: nothing more happens.
  f.seams.ShowPreViewSet = [&](PreView& win) { win.State().TemplateDlgMode = -1; };
  auto w4 = f.Open(1);
  const int count = f.reports;
  w4->BtnARSet_Click();
  QCOMPARE(f.reports, count);
}

void PreViewTest::printButtonPrintsTheShownReport() {
  Fixture f;
  {
    auto w = f.Open(1);
    w->OptPrintMode[3]->setChecked(true);
    w->BtnPrintOut_Click();
    QCOMPARE(f.st.Report.ReportSettings.PrintLayout, 3);
    QCOMPARE(f.printer->sheets.size(), size_t{1});
    QCOMPARE(f.printer->PagesDrawn(), 3);
    QCOMPARE(f.printer->docNames.front(), std::string("Korvanaゼルヴァ・軸の応力計算"));
    QCOMPARE(f.st.Report.DlgMode, 1);
    QVERIFY(!w->isVisible());
    QVERIFY(f.fake->messages.empty());
  }
  auto w = f.Open(1);
  f.printer->failOp = "PrintPage";
  f.printer->failAt = 2;
  w->OptPrintMode[0]->setChecked(true);
  w->BtnPrintOut_Click();
  QCOMPARE(Q(f.fake->LastMessage().prompt), QStringLiteral("印刷に失敗しました.err= 7"));
  QCOMPARE(Q(f.fake->LastMessage().title), QStringLiteral("印刷実行 "));
}

// Without a seam the PDF part goes to the PDF output: a ticked password box
// without a password is refused; a written file closes the window with
// DlgMode 0.
void PreViewTest::pdfPartWritesAndCloses() {
  Fixture f;
  f.st.Report.ReportSettings.PdfFolder = f.work.path();
  f.st.Report.ReportSettings.OutFileName = "SHAFT01.Z8JK";
  auto w = f.Open(2);
  w->ChkPassWord->setChecked(true);
  w->BtnPdfOut_Click();
  QCOMPARE(Q(f.fake->LastMessage().prompt), QStringLiteral("パスワードを入力して下さい"));
  QCOMPARE(f.st.Report.DlgMode, 2);
  w->ChkPassWord->setChecked(false);
  const std::string pdf = f.work.path() + "SHAFT01.pdf";
  f.fake->fileAnswers = {pdf};
  w->BtnPdfOut_Click();
  QCOMPARE(f.st.Report.DlgMode, 0);
  QVERIFY(std::filesystem::exists(pdf));
  QCOMPARE(f.st.Report.ReportSettings.OutFileName, std::string("SHAFT01.pdf"));
}

// The calculator's buttons: the mode the window opens in, and the step that a
// failure names.
void PreViewTest::reportButtons() {
  Fixture f;
  QString shownTitle;
  int shownMode = -9;
  ScopedModalRunner answer([&](QDialog& d) {
    shownTitle = d.windowTitle();
    shownMode = f.st.Report.DlgMode;
    static_cast<PreView&>(d).BtnCancel_Click(1);
    return 0;
  });
  PreViewButton(f.Ctx(), f.profile, f.seams, nullptr);
  QCOMPARE(shownTitle, QStringLiteral("プレビュー"));
  QCOMPARE(shownMode, 3);
  PrintConfigButton(f.Ctx(), f.profile, f.seams, false, nullptr);
  QCOMPARE(shownMode, 0);
  QCOMPARE(f.st.Report.DlgMode, -1);
  QVERIFY(f.fake->messages.empty());
  QCOMPARE(f.st.Report.PrtErrStep, 0);

  f.save = [] { throw ReportError("cannot write"); };
  const struct {
    std::function<void()> press;
    const char* message;
    const char* title;
  } cases[] = {
      {[&] { PreViewButton(f.Ctx(), f.profile, f.seams, nullptr); }, "プリンタエラー　err=2", "印刷設定"},
      {[&] { PrintConfigButton(f.Ctx(), f.profile, f.seams, true, nullptr); }, "プリンタエラー　err=9", "印刷設定"},
      {[&] { PrintButton(f.Ctx(), f.profile, f.seams, nullptr); }, "プリンタエラー　err=16", "印刷"},
  };
  for (const auto& c : cases) {
    c.press();
    QCOMPARE(Q(f.fake->LastMessage().prompt), Q(c.message));
    QCOMPARE(Q(f.fake->LastMessage().title), Q(c.title));
    QCOMPARE(f.st.Report.PrtErrStep, 0);
  }

  // Direct printing prints by the settings after the confirmation. Its print
  // window, and the printer with it, is gone when the button returns: the
  // sheets are counted while it prints.
  size_t sheets = 0;
  f.seams.NewPrinter = [&sheets] {
    auto p = std::make_unique<FakePrinter>();
    p->onPage = [&sheets, printer = p.get()](int) { sheets = printer->sheets.size(); };
    return p;
  };
  f.save = [] {};
  f.st.Report.ReportSettings.PrintLayout = kLayoutTwoUp;
  f.fake->messages.clear();
  PrintButton(f.Ctx(), f.profile, f.seams, nullptr);
  QCOMPARE(Q(f.fake->messages.front().prompt), QStringLiteral("TestPrinterで印刷を実行してもよろしいですか？"));
  QCOMPARE(sheets, size_t{2});
  QCOMPARE(f.st.StartUp.DlgResult, 0);
  f.fake->msgAnswers = {vbCancel};
  const int reports = f.reports;
  PrintButton(f.Ctx(), f.profile, f.seams, nullptr);
  QCOMPARE(f.reports, reports);
}

// Closing a viewer: once its scroll area is being destroyed, what the
// viewport still receives (its Destroy event among others) must no longer
// reach the viewer's filter, which would ask the half-destroyed scroll area
// for its viewport. A resize sent then shows it: the filter would fit the
// pages again and rewrite the page number.
void PreViewTest::viewerFilterLeavesBeforeItsScrollArea() {
  auto viewer = std::make_unique<ReportViewer>(nullptr, std::make_unique<FakePrinter>());
  viewer->SetReport(NumberedReport(2));
  viewer->SetZoom(kZoomPageWidth);
  auto* action = qobject_cast<QWidgetAction*>(viewer->Tool(17).Action());
  QVERIFY(action);
  auto* pageNumber = qobject_cast<QLabel*>(action->defaultWidget());
  QVERIFY(pageNumber);
  QCOMPARE(pageNumber->text(), QStringLiteral("1 / 2"));
  QWidget* viewport = viewer->ScrollArea()->viewport();
  bool sent = false, reached = false;
  connect(viewer->ScrollArea(), &QObject::destroyed, [&] {
    pageNumber->setText(QStringLiteral("-"));
    QResizeEvent resize(QSize(300, 200), viewport->size());
    QCoreApplication::sendEvent(viewport, &resize);
    reached = pageNumber->text() != QStringLiteral("-");
    sent = true;
  });
  viewer.reset();
  QVERIFY(sent);
  QVERIFY(!reached);
}

QTEST_MAIN(PreViewTest)
#include "preview_test.moc"
