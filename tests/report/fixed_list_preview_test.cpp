// The preview window as the fixed item/value-list family opens it, driven
// through its handlers offscreen: a small stand-in calculator window writes
// the hand-off files (the tension spring fixture under the window's heading
// and title) and the real fixed-list designs run on every refresh.
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/program_state.h"
#include "common/textio.h"
#include "common/ui/modal.h"
#include "platform/fake_platform.h"
#include "platform/qt_text.h"
#include "report/fixed_list_report.h"
#include "report/picture_file.h"
#include "report/preview.h"
#include "report/page_paint.h"
#include "report/report_path.h"
#include "spring/common/outputs/spring_outputs.h"
#include "tests/support/click_and_type.h"
#include "tests/support/temp_folder.h"
#include "tests/report/fake_printer.h"
#include "tests/report/made_up_template.h"
#include "tests/report/spring_report_state.h"
#include "tests/support/test_paths.h"

using namespace zel;
using namespace zel::report;

namespace {

namespace fs = std::filesystem;

// The texts of a fixture line of quoted items: "a","b" gives a and b.
std::vector<std::string> QuotedItems(std::string line) {
  std::vector<std::string> items;
  if (line.size() < 2) return items;
  line = line.substr(1, line.size() - 2);
  for (size_t p = 0;;) {
    const size_t next = line.find("\",\"", p);
    items.push_back(line.substr(p, next == std::string::npos ? std::string::npos : next - p));
    if (next == std::string::npos) break;
    p = next + 3;
  }
  return items;
}

// Stands in for a calculator window of the family: the tension spring of the
// fixture (its result table and comments, its picture's lines and arcs as a
// primitive list, its bitmap), written by the springs' own SavePreViewData
// under a caption naming the data file "abc".
class SpringStandIn : public QWidget {
 public:
  explicit SpringStandIn(ProgramState& st) : st_(st) {
    const fs::path from = fs::path(zel::testing_paths::Fixture("report/fixtures/fixed_list"));
    std::optional<TextReader> data = TextReader::Open((from / kDataFileName).string());
    std::string section;
    while (data && !data->Eof()) {
      const std::vector<std::string> items = QuotedItems(data->LineInput());
      if (items.size() == 1 && (items[0].starts_with("RES") || items[0] == "COM_DATA")) {
        section = items[0];
      } else if (section == "RES1_DATA" && items.size() == 2) {
        results_.SetRow(results_.ResultRows + 1, items[0], items[1]);
      } else if (section == "RES2_DATA" && items.size() == 1) {
        results_.AddComment(items[0], ColorWhite);
      } else if (section == "COM_DATA" && items.size() == 1) {
        Comment += (Comment.empty() ? "" : "\r\n") + items[0];
      }
    }
    std::optional<TextReader> pic = TextReader::Open((from / kPictureFileName).string());
    const PictureHeader h = ReadPictureHeader(*pic);
    picture_.View.ViewMinX = h.XMin;
    picture_.View.ViewMaxX = h.XMax;
    picture_.View.ViewMinY = h.YMin;
    picture_.View.ViewMaxY = h.YMax;
    PictureRecord r;
    while (ReadPictureRecord(*pic, r)) {
      const std::vector<double>& v = r.values;
      if (r.kind == PictureRecord::Kind::Line) {
        picture_.List.AddLine(v[0], v[1], v[2], v[3]);
      } else if (r.kind == PictureRecord::Kind::Arc) {
        const double a = v[3] * 3.14159265358979 / 180, b = v[4] * 3.14159265358979 / 180;
        picture_.List.AddArc(v[0] + v[2] * std::cos(a), v[1] + v[2] * std::sin(a), v[0], v[1],
                             v[0] + v[2] * std::cos(b), v[1] + v[2] * std::sin(b));
      } else if (r.kind == PictureRecord::Kind::Circle) {
        picture_.List.AddCircle(v[0], v[1], v[2]);
      }
    }
  }

  void SavePreViewData() {
    ++saves;
    SpringReportSource src;
    src.BaseCaption = "引張コイルばね";
    src.WindowCaption = "引張コイルばね - [abc]";
    src.Results = &results_;
    src.Picture = &picture_;
    src.PictureHeightTwips = 4500;
    src.PictureWidthTwips = 7500;
    src.SaveBitmap = [](const std::string& path) {
      const fs::path from = fs::path(zel::testing_paths::Fixture("report/fixtures/fixed_list")) / kPictureBitmapName;
      std::error_code ec;
      fs::copy_file(from, path, fs::copy_options::overwrite_existing, ec);
      return !ec;
    };
    src.Measure = [](double size) { return CommentLineMeasure(size); };
    src.Date = Today();
    zel::SavePreViewData(st_.Report, st_.StartUp.WorkPath, src);
  }

  int saves = 0;
  // The fixture's report comment.
  std::string Comment;

 private:
  ProgramState& st_;
  SpringResults results_;
  SpringPicture picture_;
};

struct Fixture {
  Fixture() : calculator(st), profile(ReportProfile::FixedListFamily([this] { calculator.SavePreViewData(); })) {
    st.StartUp.WorkPath = work.path();
    SetSpringReportState(st.Report);
    ReportSettingsRecord& rs = st.Report.ReportSettings;
    rs.FontSize = 8;
    rs.LineSpacing = 0.4;
    rs.PrinterName = "TestPrinter";
    rs.PaperSize = 9;
    rs.PaperBin = 7;
    rs.Orientation = 1;
    rs.Title = "引張コイルばね";
    rs.Comment = calculator.Comment;
    rs.PreViewRect = {0, 0, 15000, 10110};
    seams.NewPrinter = [this] {
      auto p = std::make_unique<FakePrinter>();
      printer = p.get();
      return p;
    };
  }

  // Loads the window in `mode` as the report buttons do.
  std::unique_ptr<PreView> Open(int mode) {
    st.Report.DlgMode = mode;
    if (mode != kDlgPrintSettings) calculator.SavePreViewData();
    auto w = std::make_unique<PreView>(Ctx(), profile, seams);
    w->Load();
    if (mode != kDlgPrintSettings) w->arv1->SetReport(RunMasterReport(Ctx(), profile, seams));
    if (mode != kDlgPdfSettings) w->Set_Prt_Init();
    return w;
  }

  // The texts of the viewer's report.
  static std::vector<TextOp> Texts(PreView& w) {
    std::vector<TextOp> out;
    for (const auto& page : w.arv1->Pages().Pages) {
      for (const auto& op : page.Ops) {
        if (auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
      }
    }
    return out;
  }
  static const TextOp* Find(PreView& w, const std::string& text) {
    static std::vector<TextOp> kept;
    kept = Texts(w);
    for (const TextOp& t : kept) {
      if (t.Text == text) return &t;
    }
    return nullptr;
  }

  ReportContext Ctx() { return ReportContextOf(st); }

  ScopedFakePlatform fake;
  TempFolder work;
  ProgramState st;
  SpringStandIn calculator;
  ReportProfile profile;
  ReportSeams seams;
  FakePrinter* printer = nullptr;
};

std::string TodayText() {
  const QDate d = QDate::currentDate();
  return std::to_string(d.year()) + "/" + std::to_string(d.month()) + "/" + std::to_string(d.day());
}

}  // namespace

class FixedListPreViewTest : public QObject {
  Q_OBJECT
 private slots:
  void columnWidthsInPlaceOfTheTemplates();
  void fontSizeAndSpacing_data();
  void fontSizeAndSpacing();
  void heading();
  void widthEditWaitsForTheRefresh();
  void widthBeyondWhatTheReportKeepsRefusedByName();
  void widthBoxesTakeDigitsOnly();
  void scaleAndMarginClamps();
  void modeMoves();
  void settingsOnlyModeStoresOnOk();
  void landscapeAllowsOnlyTwoUp();
  void refusedPrinterSettingsReachTheCaller();
  void reportButtonsRunTheFixedList();
  void thePreviewOpensWithoutAPrinter();
};

void FixedListPreViewTest::columnWidthsInPlaceOfTheTemplates() {
  Fixture f;
  auto w = f.Open(1);
  QVERIFY(w->FixedList());
  QVERIFY(!w->Frame5 && !w->ComboTemplate && !w->BtnARSet);
  QCOMPARE(w->FrmMojiPos->title(), QStringLiteral("計算結果カラム幅"));
  QVERIFY(w->FrmMojiPos->isVisibleTo(w.get()));
  QCOMPARE(w->TxtMojiPos[0]->text(), QStringLiteral("40"));
  QCOMPARE(w->TxtMojiPos[1]->text(), QStringLiteral("80"));
  QStringList captions;
  for (QLabel* l : w->FrmMojiPos->findChildren<QLabel*>()) captions << l->text();
  QCOMPARE(captions, QStringList({"項目幅", "値幅"}));
  // The report shown is the fixed list: the item at the margin, the value 40 mm on.
  const TextOp* item = Fixture::Find(*w, "線径 d (mm)");
  QVERIFY(item);
  QCOMPARE(item->Left, 567.0);
  const TextOp* value = Fixture::Find(*w, "1.2");
  QVERIFY(value);
  QCOMPARE(value->Left, 567 + 2268.0);
  // The "C" buttons clear the title and the comment, each its own box; the
  // refresh then prints neither.
  w->TxtTitle->setText("abc");
  w->TxtComment->setPlainText("def");
  QTest::mouseClick(w->BtnClr[0], Qt::LeftButton);
  QCOMPARE(w->TxtTitle->text(), QString());
  QCOMPARE(w->TxtComment->toPlainText(), QStringLiteral("def"));
  QTest::mouseClick(w->BtnClr[1], Qt::LeftButton);
  QCOMPARE(w->TxtComment->toPlainText(), QString());
  w->BtnArvRefresh_Click();
  QCOMPARE(f.st.Report.ReportSettings.Title, std::string());
  QCOMPARE(f.st.Report.ReportSettings.Comment, std::string());
  // Selecting all on focus.
  w->TxtMojiPos[1]->deselect();
  w->TxtMojiPos_GotFocus(1);
  QCOMPARE(w->TxtMojiPos[1]->selectedText(), QStringLiteral("80"));
}

void FixedListPreViewTest::fontSizeAndSpacing_data() {
  QTest::addColumn<double>("font");
  QTest::addColumn<double>("spacing");
  QTest::addColumn<QString>("fontShown");
  QTest::addColumn<double>("fontKept");
  QTest::addColumn<QString>("spacingShown");
  QTest::newRow("5 pt raised") << 5.0 << 0.4 << "6 pt" << 6.0 << "0.4pt";
  QTest::newRow("12 pt lowered") << 12.0 << 1.0 << "10.5pt" << 10.5 << "1 pt";
  QTest::newRow("spacing off the list") << 8.0 << 0.35 << "8 pt" << 8.0 << "0.5pt";
}

void FixedListPreViewTest::fontSizeAndSpacing() {
  QFETCH(double, font);
  QFETCH(double, spacing);
  QFETCH(QString, fontShown);
  QFETCH(double, fontKept);
  QFETCH(QString, spacingShown);
  Fixture f;
  f.st.Report.ReportSettings.FontSize = font;
  f.st.Report.ReportSettings.LineSpacing = spacing;
  auto w = f.Open(1);
  QCOMPARE(w->ComboFontSize->currentText(), fontShown);
  QCOMPARE(f.st.Report.ReportSettings.FontSize, fontKept);
  QCOMPARE(w->ComboGyoukan->currentText(), spacingShown);
}

void FixedListPreViewTest::heading() {
  Fixture f;
  f.st.Report.ReportSettings.OutFileName = "abc";
  f.st.Report.ReportSettings.Delims = {"[", "]", " "};
  f.st.Report.ReportSettings.FileFlag = f.st.Report.ReportSettings.DateFlag = 1;
  auto w = f.Open(1);
  w->TxtTitle->setText("ばね 試作2");
  w->BtnArvRefresh_Click();
  const std::string both = "[abc] " + TodayText();
  QCOMPARE(f.st.Report.ReportSettings.FileDateText, both);
  // The refresh rewrote the hand-off files and the report shows the heading.
  QVERIFY(Fixture::Find(*w, both));
  QVERIFY(Fixture::Find(*w, "ばね 試作2"));
  w->ChkFile->setChecked(false);
  w->BtnArvRefresh_Click();
  QCOMPARE(f.st.Report.ReportSettings.FileDateText, TodayText());
  QVERIFY(Fixture::Find(*w, TodayText()));
  QCOMPARE(f.calculator.saves, 3);
}

void FixedListPreViewTest::widthEditWaitsForTheRefresh() {
  Fixture f;
  auto w = f.Open(1);
  QVERIFY(!w->BtnArvRefresh->isEnabled());
  QTest::keyClick(w->TxtMojiPos[0], Qt::Key_Backspace);
  QTest::keyClicks(w->TxtMojiPos[0], "5");
  QCOMPARE(w->TxtMojiPos[0]->text(), QStringLiteral("45"));
  QVERIFY(w->BtnArvRefresh->isEnabled());
  QVERIFY(!w->BtnPrintOut->isEnabled() && !w->BtnPdfOut->isEnabled() && !w->BtnFullPreView->isEnabled());
  QCOMPARE(f.st.Report.ReportSections.ColWidth[1][1], 40);  // not before the refresh
  w->BtnArvRefresh->click();
  QCOMPARE(f.st.Report.ReportSections.ColWidth[1][1], 45);
  QCOMPARE(f.st.Report.ReportSections.ColWidth[2][1], 125);
  QVERIFY(!w->BtnArvRefresh->isEnabled() && w->BtnPrintOut->isEnabled() && w->BtnFullPreView->isEnabled());
  const TextOp* value = Fixture::Find(*w, "1.2");
  QVERIFY(value);
  QCOMPARE(value->Left, 567 + 45 * 56.7);
}

// A column width beyond the 16 bits the report keeps it in is refused by
// name, with its range, by the refresh and by the OK button, before anything
// is laid out or stored; the box keeps what was typed. Its largest is taken.
void FixedListPreViewTest::widthBeyondWhatTheReportKeepsRefusedByName() {
  using testing_window::ActivateWindowOf;
  using testing_window::Click;
  using testing_window::ClickAndRetype;
  for (const char* typed : {"99999999", "32768"}) {
    Fixture f;
    auto w = f.Open(kDlgPrintSettingsPreview);
    QLineEdit* box = w->TxtMojiPos[1];
    QVERIFY(ActivateWindowOf(box));
    ClickAndRetype(box, QString::fromLatin1(typed));
    QCOMPARE(box->text(), QString::fromLatin1(typed));
    const int saves = f.calculator.saves;
    Click(w->BtnArvRefresh);
    const QString refusal = QStringLiteral("「値幅」の値は 0 から 32767 の範囲で入力してください．");
    QCOMPARE(f.fake->messages.size(), size_t{1});
    QCOMPARE(Q(f.fake->messages[0].prompt), refusal);
    QCOMPARE(f.calculator.saves, saves);  // nothing handed over nor laid out
    QCOMPARE(f.st.Report.ReportSections.ColWidth[1][2], 80);
    QVERIFY(box->hasFocus());
    Click(w->BtnSetOK);
    QCOMPARE(f.fake->messages.size(), size_t{2});
    QCOMPARE(Q(f.fake->messages[1].prompt), refusal);
    QVERIFY(w->isVisible());
    QCOMPARE(f.st.Report.ReportSections.ColWidth[1][2], 80);
    ClickAndRetype(box, QStringLiteral("32767"));
    Click(w->BtnArvRefresh);
    QCOMPARE(f.fake->messages.size(), size_t{2});
    QCOMPARE(f.st.Report.ReportSections.ColWidth[1][2], 32767);
  }
}

void FixedListPreViewTest::widthBoxesTakeDigitsOnly() {
  Fixture f;
  auto w = f.Open(1);
  w->TxtMojiPos[0]->clear();
  const int beeps = f.fake->beeps;
  QTest::keyClicks(w->TxtMojiPos[0], "a-1.2");
  QCOMPARE(w->TxtMojiPos[0]->text(), QStringLiteral("12"));
  QCOMPARE(f.fake->beeps - beeps, 3);
}

void FixedListPreViewTest::scaleAndMarginClamps() {
  Fixture f;
  ReportSettingsRecord& rs = f.st.Report.ReportSettings;
  rs.MarginTop = -5;
  rs.MarginLeft = 250;  // a stored margin outside the spin range still loads
  auto w = f.Open(1);
  QCOMPARE(rs.MarginTop, 0.0);
  QCOMPARE(rs.MarginLeft, 100.0);
  QCOMPARE(w->TxtSheetSet[4]->text(), QStringLiteral("100"));
  QCOMPARE(w->VScrollMargin[2]->value(), 100);
  w->TxtSheetSet[4]->setText("10");
  // The scale is held to its range in its box where it is taken, also when
  // the box was not left: the box shows the scale the report is made at.
  for (const auto& [typed, kept] : {std::pair{"150", 100}, {"5", 10}, {"74", 74}}) {
    w->ComboImgScale->setEditText(typed);
    w->BtnArvRefresh_Click();
    QCOMPARE(rs.ImgScale, kept);
    QCOMPARE(w->ComboImgScale->currentText(), QString::number(kept));
  }
}

void FixedListPreViewTest::modeMoves() {
  Fixture f;
  int pdfTools = 0;
  f.seams.PdfTool = [&](PreView&) { ++pdfTools; };
  auto w = f.Open(3);
  QVERIFY(!w->FrmSetMain->isVisibleTo(w.get()));
  QCOMPARE(w->arv1->Zoom(), kZoomPageWidth);
  const struct {
    int tool;  // -1: the full preview button
    int mode;
    const char* title;
  } moves[] = {{22, 1, "印刷設定"}, {-1, 3, "プレビュー"}, {26, 2, "ＰＤＦ出力設定"},
               {-1, 3, "プレビュー"}, {24, 3, "プレビュー"}};
  for (const auto& m : moves) {
    if (m.tool < 0) w->BtnFullPreView_Click();
    else w->arv1_ToolClick(m.tool);
    QCOMPARE(f.st.Report.DlgMode, m.mode);
    QCOMPARE(w->windowTitle(), QString::fromUtf8(m.title));
    QCOMPARE(w->FrmSetMain->isVisibleTo(w.get()), m.mode != 3);
    QCOMPARE(w->FrmPrintOut->isVisibleTo(w.get()), m.mode == 1);
    QCOMPARE(w->FrmPdfOut->isVisibleTo(w.get()), m.mode == 2);
    QCOMPARE(w->FrmMojiPos->isVisibleTo(w.get()), m.mode != 3);
    QCOMPARE(w->BtnFullPreView->isVisibleTo(w.get()), m.mode != 3);
    QCOMPARE(w->arv1->Tool(22).Visible(), m.mode == 3);
  }
  QCOMPARE(pdfTools, 1);
}

void FixedListPreViewTest::settingsOnlyModeStoresOnOk() {
  Fixture f;
  auto w = f.Open(0);
  QVERIFY(!w->arv1->isVisibleTo(w.get()) && !w->BtnArvRefresh->isVisibleTo(w.get()) &&
          !w->BtnPrintOut->isVisibleTo(w.get()) && !w->BtnFullPreView->isVisibleTo(w.get()));
  QVERIFY(w->FrmMojiPos->isVisibleTo(w.get()));
  QCOMPARE(f.calculator.saves, 0);
  w->TxtTitle->setText("設定のみ");
  w->TxtMojiPos[1]->setText("90");
  w->BtnSetOK_Click();
  QCOMPARE(f.st.Report.ReportSettings.Title, std::string("設定のみ"));
  QCOMPARE(f.st.Report.ReportSections.ColWidth[1][2], 90);
  QCOMPARE(f.st.Report.DlgMode, 0);
}

void FixedListPreViewTest::landscapeAllowsOnlyTwoUp() {
  for (int layout : {0, 1, 2, 3}) {
    Fixture f;
    f.st.Report.ReportSettings.Orientation = 2;
    f.st.Report.ReportSettings.PrintLayout = layout;
    auto w = f.Open(1);
    QCOMPARE(w->LblPrtInfo[3]->text(), QStringLiteral("横"));
    for (int i = 0; i < 4; ++i) QCOMPARE(w->OptPrintMode[static_cast<size_t>(i)]->isEnabled(), i == 1);
    QCOMPARE(w->SelectedPrintMode(), 1);
  }
  Fixture f;
  f.st.Report.ReportSettings.PrintLayout = 1;  // two-up stored, portrait sheet
  auto w = f.Open(1);
  QCOMPARE(w->LblPrtInfo[3]->text(), QStringLiteral("縦"));
  QVERIFY(!w->OptPrintMode[1]->isEnabled());
  QCOMPARE(w->SelectedPrintMode(), 0);
}

void FixedListPreViewTest::refusedPrinterSettingsReachTheCaller() {
  Fixture f;
  auto w = f.Open(1);
  f.st.Report.ReportSettings.PaperSize = 70;  // not offered by the printer
  QVERIFY_THROWS_EXCEPTION(PrinterError, w->Set_Prt_Init());
  // The window's own activation and refresh keep going.
  w->Form_Activate();
  w->TxtTitle->setText("x");
  w->BtnArvRefresh_Click();
  QCOMPARE(w->SettingsChanged, 0);
  QVERIFY(f.fake->messages.empty());
  // The template family's window skips the refused setting.
  const ReportProfile templates = ReportProfile::TemplateFamily(MadeUpTemplateLayout(), [] {});
  ReportSeams seams = f.seams;
  seams.NewReport = [] { return FinishedReport{}; };
  PreView other(f.Ctx(), templates, seams);
  other.Load();
  other.Set_Prt_Init();
  QCOMPARE(other.LblPrtInfo[0]->text(), QStringLiteral("TestPrinter"));
}

void FixedListPreViewTest::reportButtonsRunTheFixedList() {
  Fixture f;
  ScopedModalRunner answer([&](QDialog& d) {
    auto& w = static_cast<PreView&>(d);
    // The window shows the fixed list.
    if (!Fixture::Find(w, "線径 d (mm)")) return -2;
    w.BtnCancel_Click(1);
    return 0;
  });
  PreViewButton(f.Ctx(), f.profile, f.seams, nullptr);
  QCOMPARE(f.st.Report.DlgMode, kDlgCancelled);
  QVERIFY(f.fake->messages.empty());
  QCOMPARE(f.calculator.saves, 1);
  // A printer that refuses the saved printer: the button reports its step.
  f.st.Report.ReportSettings.PrinterName = "GonePrinter";
  PrintConfigButton(f.Ctx(), f.profile, f.seams, true, nullptr);
  QCOMPARE(f.fake->messages.size(), size_t(1));
  QVERIFY(f.fake->messages[0].prompt.find("err=") != std::string::npos);
}

// A desktop without any printer: the full preview of both families opens on
// the report's own page, A4 portrait within the margins of the settings, as
// the PDF output writes it; printing alone says that a printer is needed.
void FixedListPreViewTest::thePreviewOpensWithoutAPrinter() {
  Fixture f;
  f.fake->printer = PrinterInfo{};
  f.st.Report.ReportSettings.PrinterName.clear();
  f.seams.NewPrinter = [&f] {
    auto p = std::make_unique<FakePrinter>();
    p->name.clear();
    p->knownPrinters.clear();
    p->sizes.clear();
    p->bins.clear();
    f.printer = p.get();
    return p;
  };
  // The template family's window, here over the same pages.
  const ReportProfile templates = ReportProfile::TemplateFamily(MadeUpTemplateLayout(), [] {});
  ReportSeams templateSeams = f.seams;
  templateSeams.NewReport = [&f] { return RunMasterReport(f.Ctx(), f.profile, f.seams); };
  const std::pair<const ReportProfile*, const ReportSeams*> families[] = {{&f.profile, &f.seams},
                                                                           {&templates, &templateSeams}};
  for (const auto& [profile, seams] : families) {
    int shown = 0, mode = -9;
    FinishedReport pages;
    std::optional<TextOp> item;
    ScopedModalRunner answer([&](QDialog& d) {
      auto& w = static_cast<PreView&>(d);
      ++shown;
      mode = f.st.Report.DlgMode;
      pages = w.arv1->Pages();
      if (const TextOp* t = Fixture::Find(w, "線径 d (mm)")) item = *t;
      w.BtnCancel_Click(1);
      return 0;
    });
    PreViewButton(f.Ctx(), *profile, *seams, nullptr);
    for (const auto& m : f.fake->messages) qWarning("%s", m.prompt.c_str());
    QVERIFY(f.fake->messages.empty());
    QCOMPARE(shown, 1);
    QCOMPARE(mode, kDlgFullPreview);
    QVERIFY(pages.PageCount() >= 1);
    QCOMPARE(pages.PageWidth, kA4WidthTwips);
    QCOMPARE(pages.PageHeight, kA4HeightTwips);
    QVERIFY(item);
    QCOMPARE(item->Left, 567.0);  // the left margin of 10 mm
  }
  PrintButton(f.Ctx(), f.profile, f.seams, nullptr);
  QCOMPARE(f.fake->messages.size(), size_t(1));
  QCOMPARE(f.fake->messages[0].prompt, std::string(kNoPrinterText));
}

QTEST_MAIN(FixedListPreViewTest)
#include "fixed_list_preview_test.moc"
