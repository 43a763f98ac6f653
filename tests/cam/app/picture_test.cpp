// The cam window's result picture and its outputs: the cam drawn as the
// view's redraw with the wheel and the view limit, the tab switch's undo
// step, BMP of each tab, the CAD drawing file, the DXF of worked example A
// as an outside reader takes it, both ways a DXF output reports, a failing
// DXF output that keeps the old file, and the cam layer dialog.
#include <QApplication>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "common/recording_canvas.h"
#include "common/textio.h"
#include "common/ui/layset_dialog.h"
#include "common/ui/image_canvas.h"
#include "common/ui/picture_box.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/support/click_and_type.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/unprivileged.h"

using namespace zel;
using namespace zel::testing_cam;

namespace {

std::string FileText(const std::string& path) {
  const auto lines = ReadTextLines(path);
  std::string s;
  if (lines) {
    for (const std::string& l : *lines) s += l + "\n";
  }
  return s;
}

int CountLines(const std::string& text, const std::string& line) {
  int n = 0;
  size_t at = 0;
  const std::string needle = "\n" + line + "\n";
  while ((at = text.find(needle, at)) != std::string::npos) {
    ++n;
    at += 1;
  }
  return n;
}

}  // namespace

class CamPictureTest : public QObject {
  Q_OBJECT

  static void Calculated(Rig& rig, CamProgram program = CamProgram::Cam06) {
    QVERIFY(rig.Start(program));
    if (program == CamProgram::Cam01) {
      rig.EnterTranslatingExample();
    } else {
      rig.EnterExampleA();
    }
    rig.w->BtnClc_Click();
    QCOMPARE(rig.w->ResultValid, 1);
    rig.fake->messages.clear();
  }

 private slots:
  void calculationDrawsTheCamAndTheViewReportsBack() {
    Rig rig;
    Calculated(rig);
    CamWindow& w = *rig.w;
    QCOMPARE(w.View.ViewHalf, w.Result.CamExtent);
    QCOMPARE(w.View.ViewUnit, w.Result.CamExtent / 100);
    // The picture's shorter side spans 2·S.
    const double spanY = w.View.ViewYTop - w.View.ViewYBottom;
    const double spanX = w.View.ViewXMax - w.View.ViewXMin;
    QVERIFY(std::abs(std::min(spanX, spanY) - 2 * w.Result.CamExtent) < 1e-6);
  }

  void wheelZoomsOnlyAfterThePointerCameOverThePicture() {
    Rig rig;
    Calculated(rig);
    CamWindow& w = *rig.w;
    w.View.MouseOverPic = 0;
    w.vbWheelzoomdown();
    QCOMPARE(w.View.ViewScale, 1.0);
    // The pointer over the picture's centre: ten steps away from the user.
    const double cx = (w.View.ViewXMin + w.View.ViewXMax) / 2, cy = (w.View.ViewYTop + w.View.ViewYBottom) / 2;
    w.View.Pic1_MouseMove(0, 0, cx, cy);
    for (int i = 0; i < 10; ++i) w.vbWheelzoomdown();
    QVERIFY(std::abs(w.View.ViewScale - std::pow(0.8, 10)) < 1e-12);
    QVERIFY(std::abs(w.View.ViewPanX) < 1e-9);
    QVERIFY(std::abs(w.View.ViewPanY) < 1e-9);
    for (int i = 0; i < 30; ++i) w.vbWheelzoomdown();
    QCOMPARE(w.View.ViewScale, 0.01);
    // "全表示" brings the whole cam back.
    w.BtnZMClr_Click();
    QCOMPARE(w.View.ViewScale, 1.0);
  }

  void viewBeyondTheLimitKeepsThePicture() {
    Rig rig;
    Calculated(rig);
    CamWindow& w = *rig.w;
    const QImage before = w.PicCam->image().Image();
    w.View.ViewPanX = 100000;
    w.DrawCamImage();
    QVERIFY(w.View.ViewXMin > 1e6);  // the edges are stored
    QCOMPARE(w.PicCam->image().Image(), before);
  }

  void inputTabSwitchWithoutAResultIsAnUndoStep() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    const int before = w.Undo.UndoCount();
    w.TxtData[0]->setText("51");
    QVERIFY2(w.Undo.UndoCount() > before, "an edit records an undo step");
    const int edits = w.Undo.UndoCount();
    w.Tab1->setCurrentIndex(1);
    QCOMPARE(w.Undo.UndoCount(), edits + 1);
    QCOMPARE(std::stoi(w.Undo.UndoList(edits + 1).Item), 1);
    w.Tab1->setCurrentIndex(0);
    QCOMPARE(w.Undo.UndoCount(), edits + 2);
    // With a result, the switch records nothing.
    rig.EnterExampleA();
    w.BtnClc_Click();
    const int calculated = w.Undo.UndoCount();
    w.Tab1->setCurrentIndex(0);
    w.Tab1->setCurrentIndex(1);
    QCOMPARE(w.Undo.UndoCount(), calculated);
  }

  void bmpOfEachTab() {
    Rig rig;
    Calculated(rig);
    CamWindow& w = *rig.w;
    for (int tab = 0; tab < 3; ++tab) {
      w.Tab1->setCurrentIndex(tab);
      const std::string path = rig.folder.path() + "tab" + std::to_string(tab) + ".bmp";
      rig.fake->msgAnswers = {vbOK, vbNo};
      rig.fake->fileAnswers = {path};
      w.BtnBmpOut->click();
      QVERIFY2(std::filesystem::exists(path), path.c_str());
      const char* asked[] = {"データ入力参考図をＢＭＰ出力します．", "タイミングチャートをＢＭＰ出力します．",
                             "カム形状イメージをＢＭＰ出力します．"};
      QVERIFY(rig.MessageShown(asked[tab]));
    }
  }

  void cadDrawingFileAndTheNoChoiceWarning() {
    Rig rig;
    rig.WriteText(rig.app + "CADDRAW.INI", "1\r\n\"作図CAD\",\"qyDraw\"\r\n");
    Calculated(rig);
    CamWindow& w = *rig.w;
    const std::string file = w.St().StartUp.WorkPath + "CADDRAW.DAT";
    for (int k = 0; k < 4; ++k) w.ChkOut[static_cast<size_t>(k)]->setChecked(false);
    w.ChkOut[4]->setChecked(true);
    w.BtnCadOut->click();
    QVERIFY(rig.MessageShown("出力項目を選択してください．"));
    QVERIFY(!std::filesystem::exists(file));
    QVERIFY(rig.fake->started.empty());

    rig.WriteText(w.St().StartUp.WorkPath + "qyDraw", "");  // the adapter
    w.ChkOut[0]->setChecked(true);
    w.ChkOut[3]->setChecked(true);
    w.ComboStep->setCurrentIndex(6);  // " 10 "
    w.BtnCadOut->click();
    QVERIFY(rig.MessageShown("作図CADに作図します．"));
    const std::string text = "\n" + FileText(file);
    QCOMPARE(CountLines(text, "LAYER"), 2);
    QVERIFY(text.find("\nLAYER\nCAM\n1\n") != std::string::npos);
    QVERIFY(CountLines(text, "LINE") > 0);
    QCOMPARE(int(rig.fake->started.size()), 1);
    QCOMPARE(w.OutputStep, 100);
  }

  // Also with a layer name CP932 would write as other characters (its "¥"
  // as a backslash, which no layer name may hold).
  void dxfOfWorkedExampleAReadsCleanly() {
    Rig rig;
    Calculated(rig);
    CamWindow& w = *rig.w;
    w.St().StartUp.LayerNames[1] = "ROLLER¥〜";
    w.ChkOut[4]->setChecked(true);
    const std::string path = rig.folder.path() + "exampleA.dxf";
    rig.fake->fileAnswers = {path};
    w.BtnDxfOut->click();
    QVERIFY(rig.MessageShown(path + " に出力が完了しました．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("ＤＸＦ出力"));
    QCOMPARE(w.OutputStatus, -1);
    const EzdxfReading r = ReadWithEzdxf(path);
    QVERIFY2(!r.ReaderMissing(), r.output.c_str());
    QVERIFY2(r.status == 0, r.output.c_str());
    QStringList layers;
    for (const std::string& e : r.entities) layers << Q(e.substr(e.find('\t') + 1, e.rfind('\t') - e.find('\t') - 1));
    layers.removeDuplicates();
    QCOMPARE(layers, (QStringList{"CAM", Q("ROLLER¥〜"), "CUTTER", "CAM_ETC"}));
  }

  void plainSwingingFollowerReportsThroughTheButton() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam02));
    CamWindow& w = *rig.w;
    const char* dims[] = {"50", "10", "100", "80", "12"};
    w.ChkCutter->setChecked(false);
    for (size_t i = 0; i < 5; ++i) w.TxtData[i]->setText(dims[i]);
    w.ComboKcnt->setCurrentIndex(0);
    w.TxtSang[0]->setText("0");
    w.TxtEang[0]->setText("90");
    w.TxtDist[0]->setText("10");
    w.TxtSang[1]->setText("180");
    w.TxtEang[1]->setText("270");
    w.ComboType[0]->setCurrentIndex(5);
    w.ComboType[1]->setCurrentIndex(5);
    w.BtnClc_Click();
    QCOMPARE(w.ResultValid, 1);
    const std::string path = rig.folder.path() + "plain.dxf";
    rig.fake->fileAnswers = {path};
    w.BtnDxfOut->click();
    QCOMPARE(w.OutputStatus, 0);
    QVERIFY(rig.MessageShown(rig.folder.path() + "plain.dxf に出力が完了しました．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("DXF出力"));
  }

  void failedDxfKeepsTheOldFile() {
    Rig rig;
    Calculated(rig);
    CamWindow& w = *rig.w;
    // A folder that is gone: the writer's own failure message, no file.
    rig.fake->fileAnswers = {rig.folder.path() + "gone/cam.dxf"};
    w.BtnDxfOut->click();
    QVERIFY(rig.MessageShown("ＤＸＦファイルの出力に失敗しました．"));
    QVERIFY(!rig.MessageShown(rig.folder.path() + "gone/cam.dxf に出力が完了しました．"));
    QVERIFY(!std::filesystem::exists(rig.folder.path() + "gone/cam.dxf"));
    rig.fake->messages.clear();
    // A folder the user may not write in, holding a file the user may write
    // (written by a user without privileges, since root writes anywhere).
    ReachableTempFolder shared;
    const std::string dir = shared.path() + "locked/";
    std::filesystem::create_directories(dir);
    rig.WriteText(dir + "old.dxf", "old\r\n");
    OpenToEveryone(shared.path());
    WritableByEveryone(dir + "old.dxf");
    ReadOnlyForEveryone(dir);
    rig.fake->fileAnswers = {dir + "old.dxf"};
    const bool refused = UnprivilegedCheck(dir + "old.dxf", [&] {
      [&] {
        w.BtnDxfOut->click();
        QVERIFY(rig.MessageShown("ＤＸＦファイルの出力に失敗しました．"));
        QVERIFY(!rig.MessageShown(dir + "old.dxf に出力が完了しました．"));
      }();
      return !QTest::currentTestFailed();
    });
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    QVERIFY(refused);
    QCOMPARE(FileText(dir + "old.dxf"), std::string("old\n"));
  }

  void translatingFollowerDrawsItsRod() {
    Rig rig;
    Calculated(rig, CamProgram::Cam01);
    CamWindow& w = *rig.w;
    w.ChkOut[4]->setChecked(false);
    const std::string path = rig.folder.path() + "rod.dxf";
    rig.fake->fileAnswers = {path};
    w.BtnDxfOut->click();
    const std::string text = FileText(path);
    // The roller at (C, √(R² − C²) + s0) and the rod up to 0.9·S.
    QVERIFY(text.find("CIRCLE\n  8\n0\n 10\n5.000000\n 20\n39.686270\n 40\n10.000000\n") != std::string::npos);
    QVERIFY(text.find("LINE\n  8\n0\n 10\n5.000000\n 20\n39.686270\n 11\n5.000000\n 21\n63.000000\n") !=
            std::string::npos);
  }

  void camLayerDialog() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    CamWindow& w = *rig.w;
    StartUpState& st = w.St().StartUp;
    const std::string ini = st.WorkPath + "CADDRAW.INI";
    std::filesystem::remove(ini);
    {
      LaySet dialog(st, CamLayerFrames(w.Settings));
      QCOMPARE(dialog.ComboCAD->count(), 1);
      QCOMPARE(dialog.ComboCAD->currentIndex(), 0);
      QCOMPARE(int(dialog.TxtLayer.size()), 7);
      QCOMPARE(dialog.TxtLayer[6]->text(), Q("CAM_CURVE"));
      QCOMPARE(dialog.TxtTmChart[0]->text(), Q("120"));
      QVERIFY(dialog.LblLay[0]->styleSheet().contains("255, 0, 0"));
      // The sizes take digits and a point, no minus sign.
      dialog.TxtTmChart[1]->clear();
      QTest::keyClicks(dialog.TxtTmChart[1], "-12.5");
      QCOMPARE(dialog.TxtTmChart[1]->text(), Q("12.5"));
      dialog.TxtTmChart[1]->setText("40");
      // A size of 0 typed into any of the three (beside sizes the chart
      // takes) is refused by name at 確定: the dialog stays open with the
      // box in focus, and nothing is kept.
      dialog.TxtLayer[0]->setText("KEEP");
      dialog.show();
      QVERIFY(testing_window::ActivateWindowOf(dialog.BtnOK));
      const char* const captions[] = {"幅", "高さ", "文字高さ"};
      for (size_t i = 0; i < dialog.TxtTmChart.size(); ++i) {
        for (const char* zero : {"0", "0.0"}) {
          QLineEdit* box = dialog.TxtTmChart[i];
          const QString kept = box->text();
          testing_window::ClickAndRetype(box, Q(zero));
          testing_window::Click(dialog.BtnOK);
          const std::string message = std::string("「") + captions[i] + "」の値は 0 より大きい数値で入力してください．";
          QCOMPARE(rig.fake->LastMessage().prompt, message);
          QVERIFY(dialog.isVisible());
          QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
          QCOMPARE(st.LayerNames[0], std::string("CAM"));
          QVERIFY(!std::filesystem::exists(ini));
          testing_window::ClickAndRetype(box, kept);
        }
      }
      QCOMPARE(w.Settings.ChartHeight, 40.0);
      // Cancel writes nothing.
      dialog.BtnCancel_Click();
      QCOMPARE(st.DlgResult, -1);
      QVERIFY(!std::filesystem::exists(ini));
    }
    {
      LaySet dialog(st, CamLayerFrames(w.Settings));
      dialog.TxtTmChart[0]->setText("12.5");
      dialog.BtnOK_Click();
      QCOMPARE(st.DlgResult, 1);
      QCOMPARE(w.Settings.ChartWidth, 12.5);
      QCOMPARE(FileText(ini), std::string("0\n"));
    }
    // A stored index beyond the list: no selection, OK acts as entry 0.
    rig.WriteText(ini, "3\r\n\"作図CAD\",\"qyDraw\"\r\n");
    st.CadName = "作図CAD";
    st.CadProgram = "qyDraw";
    {
      LaySet dialog(st, CamLayerFrames(w.Settings));
      QCOMPARE(dialog.ComboCAD->currentIndex(), -1);
      dialog.BtnOK_Click();
      QCOMPARE(st.CadName, std::string());
      QVERIFY(FileText(ini).rfind("0\n", 0) == 0);
    }
    // "使用しない" disables the CAD button.
    rig.EnterExampleA();
    w.BtnClc_Click();
    rig.modal = {[](QDialog& d) {
      auto& dialog = dynamic_cast<LaySet&>(d);
      dialog.ComboCAD->setCurrentIndex(0);
      dialog.BtnOK_Click();
    }};
    w.MnuLayerConfig_Click();
    QVERIFY(!w.BtnCadOut->isEnabled());
  }
};

QTEST_MAIN(CamPictureTest)
#include "picture_test.moc"
