// The timing chart in the cam window: drawn from the segment boxes with the
// program's range table, not while the window fills its controls, its CAD
// and DXF outputs with the settings check, worked example A's chart DXF as
// an outside reader takes it, the calculation's table left alone by a
// redraw, and the program's tutorial menu item.
#include <QTest>
#include <filesystem>

#include <QLabel>

#include "cam/app/cam_reference_windows.h"
#include "common/textio.h"
#include "common/ui/image_canvas.h"
#include "common/ui/picture_box.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/support/ezdxf_reading.h"

using namespace zel;
using namespace zel::testing_cam;

namespace {

std::string FileText(const std::string& path) {
  const auto lines = ReadTextLines(path);
  std::string s = "\n";
  if (lines) {
    for (const std::string& l : *lines) s += l + "\n";
  }
  return s;
}

}  // namespace

class CamChartTest : public QObject {
  Q_OBJECT

 private slots:
  void chartFollowsTheBoxesWithTheProgramsTable() {
    for (const CamProgram program : {CamProgram::Cam06, CamProgram::Cam01}) {
      Rig rig;
      QVERIFY(rig.Start(program));
      CamWindow& w = *rig.w;
      w.Tab1->setCurrentIndex(1);
      rig.EnterTranslatingExample();  // a stroke of 20
      const bool fine = program == CamProgram::Cam01;
      QCOMPARE(w.ChartRange, fine ? 30 : 20);
      QCOMPARE(w.ChartStep, fine ? 10 : 5);
      // Every keystroke redraws: 8.5 gives 12 in the finer table.
      w.TxtDist[0]->setText("8.5");
      w.TxtDist[2]->setText("-8.5");
      QCOMPARE(w.ChartRange, fine ? 12 : 10);
      // A negative start sums from its signed value: −20, −10, +10 reach 30.
      w.TxtInit->setText("-20");
      w.TxtDist[0]->setText("-10");
      w.TxtDist[2]->setText("10");
      QCOMPARE(w.ChartRange, fine ? 40 : 30);
      // Nothing while the window writes its own controls.
      w.FillingControls = 1;
      w.TxtDist[0]->setText("-400");
      QCOMPARE(w.ChartRange, fine ? 40 : 30);
      w.FillingControls = 0;
      w.DrawTimingChart();
      QCOMPARE(w.ChartRange, 500);
    }
  }

  void chartPictureShowsTheStrokeAndTheCurve() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    rig.EnterExampleA();
    w.Tab1->setCurrentIndex(1);
    w.ChkCamCurve->setChecked(false);
    const QImage diagram = w.PicKoutei->image().Image();
    w.ChkCamCurve->setChecked(true);
    const QImage withCurve = w.PicKoutei->image().Image();
    QVERIFY(diagram != withCurve);
    // Reddish diagram pixels in both, bluish ones only with the curve (the
    // lines are smoothed, so their pixels are shades).
    auto count = [](const QImage& img, bool red) {
      int n = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
          const QColor c = img.pixelColor(x, y);
          const int main = red ? c.red() : c.blue(), other = red ? c.blue() : c.red();
          n += main > 200 && other < 120 && c.green() < 120;
        }
      return n;
    };
    QVERIFY(count(diagram, true) > 50);
    QCOMPARE(count(diagram, false), 0);
    QVERIFY(count(withCurve, false) > 50);
  }

  void chartOutputsRefuseBadSizesAndAMissingChart() {
    Rig rig;
    rig.WriteText(rig.app + "CADDRAW.INI", "1\r\n\"作図CAD\",\"qyDraw\"\r\n");
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    rig.EnterExampleA();
    w.BtnClc_Click();
    QCOMPARE(w.ResultValid, 1);
    rig.WriteText(w.St().StartUp.WorkPath + "qyDraw", "");
    w.Tab1->setCurrentIndex(1);
    const std::string cadFile = w.St().StartUp.WorkPath + "CADDRAW.DAT";
    const std::string dxf = rig.folder.path() + "chart.dxf";
    // No chart drawn yet.
    w.ChartRange = 0;
    rig.fake->messages.clear();
    rig.fake->fileAnswers = {dxf};
    w.BtnDxfOut->click();
    QVERIFY(rig.MessageShown("タイミングチャートをＤＸＦ出力します．"));
    QVERIFY(rig.MessageShown("タイミングチャートの作図設定に不正があります．"));
    QVERIFY(!std::filesystem::exists(dxf));
    // A text height of 0 from an edited settings file.
    w.DrawTimingChart();
    w.Settings.ChartTextHeight = 0;
    rig.fake->messages.clear();
    w.BtnCadOut->click();
    QVERIFY(rig.MessageShown("タイミングチャートを作図CADに作図します．"));
    QVERIFY(rig.MessageShown("タイミングチャートの作図設定に不正があります．"));
    QVERIFY(!std::filesystem::exists(cadFile));
    QVERIFY(rig.fake->started.empty());
    // Sizes again: the drawing file without the layer option has no LAYER
    // record, its labels as TEXT records, and the adapter starts.
    w.Settings.ChartTextHeight = 3;
    w.ChkOut[4]->setChecked(false);
    w.BtnCadOut->click();
    const std::string text = FileText(cadFile);
    QVERIFY(text.find("\nLAYER\n") == std::string::npos);
    QVERIFY(text.find("\nTEXT\n-10 \n 17 \n 3 \n 10\n") != std::string::npos);
    QVERIFY(text.find("\nTEXT\n-10 \n-23 \n 3 \n-10\n") != std::string::npos);
    QCOMPARE(int(rig.fake->started.size()), 1);
  }

  void chartDxfOfWorkedExampleAReadsCleanly() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    rig.EnterExampleA();
    w.BtnClc_Click();
    QCOMPARE(w.ResultValid, 1);
    w.Tab1->setCurrentIndex(1);
    w.ChkCamCurve->setChecked(true);
    w.ChkOut[4]->setChecked(true);
    const std::string path = rig.folder.path() + "chartA.dxf";
    rig.fake->messages.clear();
    rig.fake->fileAnswers = {path};
    w.BtnDxfOut->click();
    QVERIFY(rig.MessageShown(path + " に出力が完了しました．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("ＤＸＦ出力"));
    QCOMPARE(w.OutputStatus, -1);
    const EzdxfReading r = ReadWithEzdxf(path);
    QVERIFY2(!r.ReaderMissing(), r.output.c_str());
    QVERIFY2(r.status == 0, r.output.c_str());
    QStringList layers;
    int texts = 0, curve = 0;
    for (const std::string& e : r.entities) {
      layers << Q(e.substr(e.find('\t') + 1, e.rfind('\t') - e.find('\t') - 1));
      texts += e.rfind("TEXT\t", 0) == 0;
      curve += e.rfind("LINE\tCAM_CURVE", 0) == 0;
    }
    layers.removeDuplicates();
    QCOMPARE(layers, (QStringList{"CHART", "STROKE", "CAM_CURVE"}));
    QCOMPARE(texts, 14);
    QCOMPARE(curve, 360);
  }

  void redrawLeavesTheCalculationsTable() {
    // The plain swinging follower's table leaves the initial swing out; the
    // chart's own table holds it, and drawing the chart changes no result.
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam02));
    CamWindow& w = *rig.w;
    const char* dims[] = {"50", "10", "100", "80", "12"};
    w.ChkCutter->setChecked(false);
    for (size_t i = 0; i < 5; ++i) w.TxtData[i]->setText(dims[i]);
    w.ComboKcnt->setCurrentIndex(0);
    w.TxtInit->setText("3");
    w.TxtSang[0]->setText("0");
    w.TxtEang[0]->setText("90");
    w.TxtDist[0]->setText("10");
    w.TxtSang[1]->setText("180");
    w.TxtEang[1]->setText("270");
    w.TxtDist[1]->setText("-10");
    w.ComboType[0]->setCurrentIndex(5);
    w.ComboType[1]->setCurrentIndex(5);
    w.BtnClc_Click();
    QCOMPARE(w.ResultValid, 1);
    const std::vector<double> before = w.Result.tables.CamDisp;
    QCOMPARE(before[0], 0.0);
    w.Tab1->setCurrentIndex(1);
    w.ChkCamCurve->setChecked(true);
    w.DrawTimingChart();
    QVERIFY(w.Result.tables.CamDisp == before);
    const cam::TimingChart chart = w.StoredChart();
    QCOMPARE(chart.Curve[0], 3.0);
    QVERIFY(std::abs(chart.Curve[900] - 13) < 1e-9);
  }

  void referenceWindowsCloseOnEnterAndEscAndShowTheirTexts() {
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
      cam::CamCurv curv;
      curv.show();
      QVERIFY(QTest::qWaitForWindowExposed(&curv));
      QTest::keyClick(&curv, static_cast<Qt::Key>(key));
      QVERIFY(!curv.isVisible());
      cam::CamHyoka hyoka;
      hyoka.show();
      QVERIFY(QTest::qWaitForWindowExposed(&hyoka));
      QTest::keyClick(&hyoka, static_cast<Qt::Key>(key));
      QVERIFY(!hyoka.isVisible());
    }
    // The two-line Jm cells and the values in IPAPGothic 12 pt.
    cam::CamCurv curv;
    QStringList texts;
    for (const QLabel* l : curv.findChildren<QLabel*>()) {
      texts << l->text();
      if (l->text() == Q("±6.28")) {
        QCOMPARE(l->font().family(), QString("IPAPGothic"));
        QCOMPARE(l->font().pointSizeF(), 12.0);
      }
    }
    for (const char* jm : {"+∞\n-15.5", " +69.5\n -23.2", "+201.4\n-67.1"}) QVERIFY2(texts.contains(Q(jm)), jm);
    QVERIFY(texts.contains(Q("最大加速度       Am")));
  }

  void tutorialOpensOnlyWhenItIsThere() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    w.MnuTutorial_Click();
    QVERIFY(rig.fake->opened.empty());
    const std::string pdf = rig.app + "tut_html/pdf/zel8_tut_cam.pdf";
    std::filesystem::create_directories(rig.app + "tut_html/pdf");
    rig.WriteText(pdf, "%PDF");
    w.MnuTutorial_Click();
    QCOMPARE(int(rig.fake->opened.size()), 1);
    QCOMPARE(rig.fake->opened[0], pdf);
  }
};

QTEST_MAIN(CamChartTest)
#include "chart_test.moc"
