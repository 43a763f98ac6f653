// The cam window's report: the hand-off files of worked example A (data file
// golden at the interval " 10 ", the cam picture golden), the translating
// follower's four items, the section flags, the picture with no kind chosen,
// the chart tab's settings check, the comment lines, the cam template dialog
// and files, and the report of example A as a PDF through the printer object.
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cam/report/cam_report.h"
#include "common/textio.h"
#include "report/preview.h"
#include "report/printer.h"
#include "report/template_dialogs.h"
#include "report/template_file.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/test_paths.h"

using namespace zel;
using namespace zel::testing_cam;
namespace fs = std::filesystem;

namespace {

// What differs from tests/cam/app/golden/<name> (empty: nothing).
std::string GoldenDifference(const std::string& name, const std::string& content) {
  // The helper takes the content first and the path second, the reverse of this wrapper. The
  // test:: prefix makes the call reach the helper and not this function of the same name.
  return test::GoldenDifference(content, testing_paths::Fixture("cam/app/golden/" + name));
}

// A file that ReadTextLines cannot read comes back as an empty list, so the callers compare lines
// without testing an optional first.
std::vector<std::string> Lines(const std::string& path) {
  auto lines = ReadTextLines(path);
  return lines ? *lines : std::vector<std::string>{};
}

}  // namespace

// QTest runs the private slots as tests; Calculated and Work stand outside that section and so are
// plain helpers. Each slot builds its own Rig, so settings and check boxes changed in one test do
// not reach the next.
class CamReportTest : public QObject {
  Q_OBJECT

  static void Calculated(Rig& rig, CamProgram program = CamProgram::Cam06) {
    // A failing check in here returns from this helper only: the calling slot carries on, with the
    // test already marked as failed.
    QVERIFY(rig.Start(program));
    if (program == CamProgram::Cam01) {
      rig.EnterTranslatingExample();
    } else {
      rig.EnterExampleA();
    }
    rig.w->BtnClc_Click();
    QCOMPARE(rig.w->ResultValid, 1);
    // Messages from the start and the calculation are dropped, so that a later LastMessage() can
    // only be one raised by the step under test.
    rig.fake->messages.clear();
    // Fixed values, because exampleAHandOff compares the files byte by byte. The comment holds two
    // line breaks and so three lines, which that test finds again as CommentLines and as the last
    // line of the data file.
    ReportSettingsRecord& rs = rig.w->St().Report.ReportSettings;
    rs.FileFlag = 0;
    rs.DateFlag = 0;
    rs.Title = "リンク形揺動従節板カム 例A";
    rs.Comment = "変形正弦で10mm上昇\r\n90°停留\r\n10mm下降";
    // The blanks belong to the list entry's text. The interval decides the number of coordinate
    // rows that exampleAHandOff counts.
    rig.w->ComboStep->setCurrentText(" 10 ");
  }
  // WorkPath ends with its separator; callers append the file name directly.
  static std::string Work(Rig& rig) { return rig.w->St().StartUp.WorkPath; }

 private slots:
  void exampleAHandOff() {
    Rig rig;
    Calculated(rig);
    for (QCheckBox* box : rig.w->ChkOut) box->setChecked(true);
    // The boxes count from 0 and the report's sections from 1, so box 1 governs Hidden[2].
    rig.w->ChkTxtOut[1]->setChecked(false);
    QVERIFY(rig.w->SavePreViewData());
    const std::string work = Work(rig);
    for (const char* file : {"ZEL8DATA.TMP", "ZEL8IMG.TMP"}) {
      const std::string diff = GoldenDifference(std::string("exampleA_") + file, ReadBytes(work + file));
      QVERIFY2(diff.empty(), diff.c_str());
    }
    const auto data = Lines(work + "ZEL8DATA.TMP");
    const auto zahyo = std::find(data.begin(), data.end(), "\"ZAHYO_DATA\"");
    const auto zahyoEnd = std::find(data.begin(), data.end(), "\"ZAHYO_DATA_END\"");
    // Both iterators stand on key lines, so the difference less one counts the lines strictly
    // between them. At an interval of 10, 0 to 360 with both ends gives 360 / 10 + 1 = 37 rows,
    // beside three other lines. If both keys were missing the result would be -1 and the check
    // would fail.
    QCOMPARE(zahyoEnd - zahyo - 1, long(3 + 37));
    QVERIFY(std::find(data.begin(), data.end(), "\"カム回転方向\",\"反時計回り\"") != data.end());
    QVERIFY(std::find(data.begin(), data.end(), "\"凹側最小曲率半径(mm)\",\"凹部なし  \",\"\",\"\"") != data.end());
    const ReportSectionTable& sec = rig.w->St().Report.ReportSections;
    QCOMPARE(sec.CommentLines, 3);
    QCOMPARE(sec.Hidden[1], 0);
    QCOMPARE(sec.Hidden[2], 1);  // KOUTEI_DATA unchecked, still written in full
    QVERIFY(std::find(data.begin(), data.end(), "\"KOUTEI_DATA_END\"") != data.end());
    QCOMPARE(data.back(), std::string("\"10mm下降\""));
    const auto pic = Lines(work + "ZEL8IMG.TMP");
    QCOMPARE(pic.at(0), std::string("リンク形揺動従節板カム"));
    // Only the symmetry about zero is checked here; the size of S is covered by the golden file.
    QCOMPARE(Val(pic.at(3)), -Val(pic.at(5)));  // −S, −S, S, S
    QCOMPARE(Val(pic.at(4)), -Val(pic.at(6)));
    QVERIFY(std::count(pic.begin(), pic.end(), "ARC") >= 4);  // dwell arcs of the paths and the arrow
    // Counts cannot be negative, so a sum of zero means that none of the three words stands alone
    // on a line.
    QCOMPARE(std::count(pic.begin(), pic.end(), "PENWIDTH") + std::count(pic.begin(), pic.end(), "FONTSIZE") +
                 std::count(pic.begin(), pic.end(), "LAYER"),
             long(0));
  }

  void translatingFollowerHasFourItems() {
    Rig rig;
    Calculated(rig, CamProgram::Cam01);
    QVERIFY(rig.w->SavePreViewData());
    const auto data = Lines(Work(rig) + "ZEL8DATA.TMP");
    const auto cam = std::find(data.begin(), data.end(), "\"CAM_DATA\"");
    const auto camEnd = std::find(data.begin(), data.end(), "\"CAM_DATA_END\"");
    // This count also guards the next check: with both keys missing it gives -1 and the test
    // returns before cam + 2 is dereferenced. As cam is the key line itself, cam + 2 is the second
    // line of the section.
    QCOMPARE(camEnd - cam - 1, long(6));
    QCOMPARE(*(cam + 2), std::string("\"カム基円半径(mm)\",\"40\""));
    QVERIFY(std::any_of(data.begin(), data.end(), [](const std::string& l) { return l.starts_with("\"θ\",\"変位(mm)\""); }));
  }

  void noKindGivesTheHeaderOnly() {
    Rig rig;
    Calculated(rig);
    for (QCheckBox* box : rig.w->ChkOut) box->setChecked(false);
    QVERIFY(rig.w->SavePreViewData());
    // Seven lines are the indexes 0 to 6 that exampleAHandOff reads: the title first, the four
    // limits at 3 to 6.
    QCOMPARE(Lines(Work(rig) + "ZEL8IMG.TMP").size(), size_t(7));
  }

  void chartTabWithBadSettingsChangesNothing() {
    Rig rig;
    Calculated(rig);
    QVERIFY(rig.w->SavePreViewData());
    const std::string before = ReadBytes(Work(rig) + "ZEL8DATA.TMP");
    rig.w->Tab1->setCurrentIndex(1);
    rig.w->ChartRange = 10;
    rig.w->ChartStep = 2;
    // Range and step are given usable values, leaving the zero text height as the bad setting. The
    // same call succeeds below once it is 3.
    rig.w->Settings.ChartTextHeight = 0;
    // Changed after the first save on purpose: had the refused save taken the boxes over,
    // Hidden[1] would no longer be 0.
    rig.w->ChkTxtOut[0]->setChecked(false);
    QVERIFY(!rig.w->SavePreViewData());
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("タイミングチャートの作図設定に不正があります．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("タイミングチャート出力"));
    QCOMPARE(rig.w->St().Report.ReportSections.Hidden[1], 0);
    QCOMPARE(ReadBytes(Work(rig) + "ZEL8DATA.TMP"), before);
    // With usable settings the picture is the chart's.
    rig.w->Settings.ChartTextHeight = 3;
    rig.w->St().Report.ReportSettings.ImgColor = 1;
    QVERIFY(rig.w->SavePreViewData());
    const auto pic = Lines(Work(rig) + "ZEL8IMG.TMP");
    QCOMPARE(pic.at(0), std::string("リンク形揺動従節板カム　タイミングチャート"));
    QCOMPARE(Val(pic.at(3)), -10.0);
  }

  void templateDialogPositionsAndSave() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    ReportState& rp = rig.w->St().Report;
    const report::TemplateLayout layout = cam::CamTemplateLayout();
    rp.TemplateDlgMode = 0;
    report::PreViewSet dlg(ReportContextOf(rig.w->St()), layout, nullptr);
    QCOMPARE(dlg.TabInput->count(), 4);
    QCOMPARE(int(dlg.TxtColW[4].size()), 11);
    dlg.TxtColW[1][0]->setText("20");
    dlg.TxtColW[1][1]->setText("30");
    for (QLineEdit* box : dlg.TxtColW[4]) box->setText("15");
    // A column starts where the widths before it end: with 20 and 30 the first two start at 0 and
    // 20. Eleven widths of 15 put column j at 15 * j, the last at 150.
    dlg.UpdateColumnPositions();
    QCOMPARE(S(dlg.LblColX[1][0]->text()), std::string("0"));
    QCOMPARE(S(dlg.LblColX[1][1]->text()), std::string("20"));
    for (int j = 0; j < 11; ++j) QCOMPARE(S(dlg.LblColX[4][static_cast<size_t>(j)]->text()), std::to_string(15 * j));
    // Saving: nine lines of twelve fields, the title's comma kept out of the fields.
    rp.TemplateGrid(1, 2) = "幅,狭い";
    const std::string content = report::ComposeTemplateFile(rp.TemplateGrid, layout.Shape);
    std::istringstream in(content);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
      ++lines;
      // Twelve fields need eleven separators. A half-width comma left in the title would make
      // twelve on its line, so it is written full-width, as checked below.
      QCOMPARE(std::count(line.begin(), line.end(), ','), long(11));
    }
    QCOMPARE(lines, 9);
    QVERIFY(content.find("幅，狭い") != std::string::npos);
    // The tag that ListTemplateFiles is asked for below, so it must be in the grid before the file
    // is written.
    rp.TemplateGrid(1, 4) = "ZEL8CAM";
    rp.TemplateGrid(9, 12) = "17";  // the eleventh width of section 4
    const std::string folder = report::TemplateFolder(Work(rig));
    QVERIFY(report::WriteTemplateFile(folder + "Narrow.ZSC", rp.TemplateGrid, layout.Shape));
    const auto listed = report::ListTemplateFiles(Work(rig), "ZSC", "ZEL8CAM");
    QVERIFY(std::any_of(listed.begin(), listed.end(), [](const report::TemplateEntry& e) {
      return e.FileName == "Narrow.ZSC" && e.Title == "幅，狭い";
    }));
    // Read back as the preview's choice and the start read it.
    QVERIFY(report::ChooseTemplate(ReportContextOf(rig.w->St()), layout.Shape, "Narrow.ZSC"));
    // Grid row 9, field 12 comes back as column 11 of section 4.
    QCOMPARE(rp.ReportSections.ColWidth[4][11], 17);
    QCOMPARE(rp.ReportSettings.TemplateTitle, std::string("幅，狭い"));
  }

  void exampleAPdfThroughThePrinter() {
    Rig rig;
    Calculated(rig);
    for (QCheckBox* box : rig.w->ChkOut) box->setChecked(true);
    const std::string out = rig.app + "out/";
    fs::create_directories(out);
    // The factory keeps its own copy of the folder. Each print writes the same printer.pdf, which
    // is why the result is copied away before the next one starts.
    rig.w->ReportPath.NewPrinter = [out] { return report::QtPrinterObject::ForPdf(out + "printer.pdf"); };
    ReportSettingsRecord& rs = rig.w->St().Report.ReportSettings;
    // The settings must name a device and a paper bin that the printer object itself reports, so a
    // second one is asked for them.
    const auto probe = report::QtPrinterObject::ForPdf(out + "probe.pdf");
    rs.PrinterName = probe->DeviceName();
    rs.PaperBin = probe->PaperBins().front().code;
    rs.ImgColor = 1;
    rs.RowShading = 1;
    rs.MarginLeft = rs.MarginRight = rs.MarginTop = rs.MarginBottom = 10;
    // The answer is queued before the click, which would otherwise find none waiting; each of the
    // three prints queues its own.
    rig.fake->msgAnswers.push_back(vbOK);
    rig.w->BtnPrintOut_Click();
    QCOMPARE(rig.w->St().Report.PrtErrStep, 0);
    QCOMPARE(ReadBytes(out + "printer.pdf").substr(0, 5), std::string("%PDF-"));
    fs::create_directories(zel::testing_paths::ReportOutput());
    fs::copy_file(out + "printer.pdf", zel::testing_paths::ReportOutput("cam_exampleA_report.pdf"),
                  fs::copy_options::overwrite_existing);
    // All four tables unchecked: the heading, the picture and the comment.
    for (QCheckBox* box : rig.w->ChkTxtOut) box->setChecked(false);
    rig.fake->msgAnswers.push_back(vbOK);
    rig.w->BtnPrintOut_Click();
    fs::copy_file(out + "printer.pdf", zel::testing_paths::ReportOutput("cam_exampleA_no_tables.pdf"),
                  fs::copy_options::overwrite_existing);
    // The chart tab: the chart's picture, captioned without a scale.
    rig.w->Tab1->setCurrentIndex(1);
    // Unlike the chart test above, nothing here sets the range by hand, so it must already be
    // there.
    QVERIFY(rig.w->ChartRange > 0);
    rig.fake->msgAnswers.push_back(vbOK);
    rig.w->BtnPrintOut_Click();
    QCOMPARE(rig.w->St().Report.PrtErrStep, 0);
    fs::copy_file(out + "printer.pdf", zel::testing_paths::ReportOutput("cam_exampleA_chart.pdf"),
                  fs::copy_options::overwrite_existing);
  }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(CamReportTest)
#include "report_test.moc"
