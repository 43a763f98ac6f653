// The cam window's start over the six program profiles: a first start, the
// start-up loop, the data file named on the command line, the missing report
// template (and where the plain swinging follower looks for it), the
// settings file's values taken back at the next start, and a saved curve
// that the lists no longer hold.
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "cam/files/cam_settings.h"
#include "common/files.h"
#include "common/message_style.h"
#include "common/textio.h"
#include "common/ui/picture_box.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/support/click_and_type.h"

using namespace zel;
using namespace zel::testing_cam;
using zel::cam::AllCamPrograms;
using zel::cam::CamProfile;
using zel::cam::CamProgramProfile;

namespace {

int Twips(int pixels) { return static_cast<int>(std::lround(PixelsToTwips(pixels))); }

void MakeFile(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  WriteFileAtomic(path, "x");
}

}  // namespace

class CamStartTest : public QObject {
  Q_OBJECT

 private slots:
  void firstStartOfEachProgram() {
    for (CamProgram program : AllCamPrograms()) {
      const CamProgramProfile& p = CamProfile(program);
      Rig rig;
      QVERIFY(rig.Start(program));
      CamWindow& w = *rig.w;
      QCOMPARE(rig.startUpShown, 1);
      QVERIFY(!rig.startUpEnabled[1]);  // no settings file: no continuing
      QCOMPARE(w.windowTitle(), Q(p.Caption));
      QCOMPARE(static_cast<int>(w.TxtData.size()), p.ItemCount());
      QCOMPARE(w.LblData.back()->text(), Q("カッタ半径(mm)"));
      QCOMPARE(w.LblInit->text(), Q(p.InitialDispCaption()));
      QCOMPARE(w.LblDistHead->text(), Q(p.SegmentDispCaption()));
      QCOMPARE(Twips(w.width()), 15585);
      QCOMPARE(w.Settings.DataFolder, rig.app + "Sample");
      QCOMPARE(rig.st.Report.ReportSettings.PdfFolder, rig.app + "Sample");
      for (QCheckBox* c : w.ChkOut) QVERIFY(c->isChecked());
      for (QCheckBox* c : w.ChkTxtOut) QVERIFY(c->isChecked());
      QCOMPARE(rig.st.StartUp.LayerNames[6], std::string("CAM_CURVE"));
      QCOMPARE(w.Settings.ChartWidth, 120.0);
      // The template: title, section widths, the program's print job.
      const ReportState& rep = rig.st.Report;
      QCOMPARE(rep.ReportSettings.TemplateName, std::string("Default.ZSC"));
      QCOMPARE(rep.ReportSettings.TemplateTitle, std::string("標準テンプレート"));
      QCOMPARE(rep.ReportSections.Keys[4], std::string("ZAHYO_DATA"));
      QCOMPARE(rep.ReportSections.EndKeys[2], std::string("KOUTEI_DATA_END"));
      QCOMPARE(rep.ReportSections.ColCount[4], 11);
      QCOMPARE(rep.ReportSections.ColWidth[1][1], 60);
      QCOMPARE(rep.ReportSections.ColWidth[4][11], 17);
      QCOMPARE(rep.ReportSettings.PrintDocName, p.PrintDocPrefix + p.Caption);
      QCOMPARE(rep.ReportSettings.ImgScale, 100);
      // Lists: seven standard curves (no user curve registered), 2..16, the step.
      QCOMPARE(w.ComboType[15]->count(), 7);
      QCOMPARE(w.ComboKcnt->itemText(0), Q(" 2"));
      QCOMPARE(w.ComboKcnt->count(), 15);
      QCOMPARE(w.ComboStep->currentText(), Q(" 1 "));
      // From zero: the model's defaults, the boxes as created, the cutter
      // coupled, the rotation the model holds shown.
      QCOMPARE(w.Data.SegmentCount, 2);
      QCOMPARE(w.Data.Rotation, 1);
      QVERIFY(w.OptRot[1]->isChecked() && !w.OptRot[0]->isChecked());
      QCOMPARE(w.Data.ItemText[0], std::string("0"));
      QVERIFY(w.ChkCutter->isChecked());
      QVERIFY(!w.TxtData.back()->isEnabled());
      QVERIFY(w.BtnGetSunpou.back()->isHidden());
      QCOMPARE(w.Tab1->currentIndex(), 0);
      QVERIFY(!w.Tab1->isTabEnabled(2));
      QCOMPARE(w.LblImg->text(), Q("データ入力参考図"));
      for (QPushButton* b : {w.BtnPrintOut, w.BtnPdfOut, w.BtnCadOut, w.BtnDxfOut, w.BtnCsvOut, w.BtnPreView}) {
        QVERIFY(!b->isEnabled());
      }
      QCOMPARE(w.DataChanged, 0);
      QCOMPARE(w.TrackInput(0), -1);
      QCOMPARE(w.TrackInput(1), -1);
      // No memory slot: store mode.
      QCOMPARE(w.Memory.MemoMode, 1);
    }
  }

  void cancelledOpenShowsTheDialogAgainAndClosingEnds() {
    Rig rig;
    QVERIFY(!rig.Start(CamProgram::Cam04, {Choose(2), Choose(-1)}));
    QCOMPARE(rig.startUpShown, 2);
    QCOMPARE(rig.fake->fileDialogs.size(), size_t{1});
    QVERIFY(rig.w->Ended);
  }

  void commandLineTakesTheKindTagAndThePreviousExtension() {
    for (CamProgram program : AllCamPrograms()) {
      const CamProgramProfile& p = CamProfile(program);
      std::string lower = p.KindTag;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      {
        // A previous version's file, as a file manager hands it over.
        Rig rig;
        MakeFile(rig.app + "old." + p.PreviousExt);
        QVERIFY(rig.Start(program, {}, rig.app + "old." + p.PreviousExt));
        QCOMPARE(rig.startUpShown, 0);
        QCOMPARE(rig.readName, "old." + p.PreviousExt);
        QVERIFY(rig.MessageShown(rig.app + "old." + p.PreviousExt + "の読込が完了しました．"));
      }
      {
        // The folder is the text before the last "/", even where the name
        // also stands earlier in the path.
        Rig rig;
        const std::string folder = rig.app + "cam." + lower + "/";
        const std::string path = folder + "cam." + lower;
        MakeFile(path);
        QVERIFY(rig.Start(program, {}, "\"" + path + "\""));
        QCOMPARE(rig.startUpShown, 0);
        QCOMPARE(rig.readFolder, folder);
        QCOMPARE(rig.readName, "cam." + lower);
        QCOMPARE(rig.w->windowTitle(), Q(p.Caption + " - [cam." + lower + "]"));
        QVERIFY(rig.MessageShown(folder + "cam." + lower + "の読込が完了しました．"));
      }
      for (const std::string& other : {std::string("cam.txt"), std::string(program == CamProgram::Cam06 ? "cam.Z8C1" : "cam.Z8C6")}) {
        Rig rig;
        MakeFile(rig.app + other);
        QVERIFY(rig.Start(program, {}, rig.app + other));
        QCOMPARE(rig.startUpShown, 1);
        QVERIFY(rig.readName.empty());
        QCOMPARE(rig.w->windowTitle(), Q(p.Caption));
      }
    }
  }

  void missingTemplateEndsTheProgram() {
    for (CamProgram program : AllCamPrograms()) {
      Rig rig(false);
      QVERIFY(!rig.Start(program));
      QVERIFY(rig.w->Ended);
      QCOMPARE(rig.startUpShown, 0);
      QVERIFY(rig.MessageShown("印刷テンプレートファイル(" + rig.app + "Template/Default.ZSC)が見つかりません"));
    }
  }

  void plainSwingingFollowerFindsTheTemplateInEitherFolder() {
    // A CAD list that cannot be written sends the work folder elsewhere.
    auto startApart = [](Rig& rig, CamProgram program, bool templateInWork) {
      std::filesystem::create_directories(rig.app + "CADDRAW.INI");
      const std::string work = rig.folder.path() + "home/Korvana_Series/Zelva8/";
      if (templateInWork) {
        std::filesystem::create_directories(work + "Template");
        std::filesystem::rename(rig.app + "Template/Default.ZSC", work + "Template/Default.ZSC");
      }
      return rig.Start(program);
    };
    {
      Rig rig;
      QVERIFY(startApart(rig, CamProgram::Cam02, true));
      QVERIFY(rig.st.StartUp.WorkPath != rig.st.StartUp.AppPath);
      QCOMPARE(rig.st.Report.ReportSettings.TemplateTitle, std::string("標準テンプレート"));
    }
    {
      Rig rig;
      QVERIFY(startApart(rig, CamProgram::Cam02, false));  // the program folder's own
    }
    {
      // The start-up brings the program folder's template into the work folder.
      Rig rig;
      QVERIFY(startApart(rig, CamProgram::Cam05, false));
      QVERIFY(FileExists(rig.st.StartUp.WorkPath + "Template/Default.ZSC"));
    }
    {
      Rig rig(false);
      QVERIFY(!startApart(rig, CamProgram::Cam05, false));
      QVERIFY(rig.MessageShown("印刷テンプレートファイル(" + rig.st.StartUp.WorkPath +
                               "Template/Default.ZSC)が見つかりません"));
    }
  }

  void settingsOfTheLastRunComeBack() {
    for (CamProgram program : AllCamPrograms()) {
      const CamProgramProfile& p = CamProfile(program);
      Rig rig;
      QVERIFY(rig.Start(program));
      CamWindow& w = *rig.w;
      w.TxtData[0]->setText("42");
      w.ComboKcnt->setCurrentIndex(2);
      w.TxtSang[2]->setText("30.0");
      w.ChkTxtOut[4]->setChecked(false);
      w.ChkTxtOut[2]->setChecked(false);
      w.ChkOut[3]->setChecked(false);
      rig.st.Report.ReportSettings.ImgScale = 50;
      rig.st.Report.ReportSettings.Comment = "一\r\n二\r\n三";
      rig.fake->msgAnswers.push_back(vbNo);  // the close question: end without saving
      w.MnuEnd_Click();
      QVERIFY(w.Ended);
      QVERIFY(FileExists(rig.app + p.SettingsFile));

      QVERIFY(rig.Restart(program, {Choose(1)}));
      CamWindow& again = *rig.w;
      QVERIFY(rig.startUpEnabled[1]);
      QCOMPARE(again.TxtData[0]->text(), Q("42"));
      QCOMPARE(again.Data.SegmentCount, 4);
      QCOMPARE(again.TxtSang[2]->text(), Q("30.0"));  // as the box held it
      QCOMPARE(rig.st.Report.ReportSettings.ImgScale, 100);
      QCOMPARE(rig.st.Report.ReportSettings.Comment, std::string("一\r\n二\r\n三"));
      QVERIFY(!again.ChkTxtOut[2]->isChecked());
      QVERIFY(!again.ChkOut[3]->isChecked());
      // The comment option comes back only in the swinging-follower variants.
      QCOMPARE(again.ChkTxtOut[4]->isChecked(), !p.RestoreCommentOption);
    }
  }

  // The output interval chosen stays chosen, as the output options beside it
  // do: after 終了 with the last run continued, and in a new start on a
  // file saved (the save writes the settings file on the way).
  void outputIntervalComesBack() {
    enum class Way { EndAndContinue, SaveAndStartOnFile };
    for (CamProgram program : {CamProgram::Cam01, CamProgram::Cam06}) {
      for (Way way : {Way::EndAndContinue, Way::SaveAndStartOnFile}) {
        const CamProgramProfile& p = CamProfile(program);
        Rig rig;
        rig.fakeRead = false;
        QVERIFY(rig.Start(program));
        CamWindow& w = *rig.w;
        // The output page opens on results.
        if (program == CamProgram::Cam01) {
          rig.EnterTranslatingExample();
        } else {
          rig.EnterExampleA();
        }
        QVERIFY(testing_window::ActivateWindowOf(w.BtnClc));
        testing_window::Click(w.BtnClc);
        QTabBar* tabs = w.Tab1->tabBar();
        int outputs = -1;
        for (int i = 0; i < tabs->count(); ++i) {
          if (tabs->tabText(i).contains(Q("出力条件"))) outputs = i;
        }
        QVERIFY(outputs >= 0);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(outputs).center());
        // " 1 " to " 10 " with the arrow keys.
        w.ComboStep->setFocus();
        for (int i = 0; i < 3; ++i) QTest::keyClick(w.ComboStep, Qt::Key_Down);
        QCOMPARE(w.ComboStep->currentText(), Q(" 10 "));
        if (way == Way::EndAndContinue) {
          rig.fake->msgAnswers.push_back(vbNo);
          w.MnuEnd_Click();
          QVERIFY(rig.Restart(program, {Choose(1)}));
        } else {
          const std::string name = "interval." + p.KindTag;
          rig.fake->fileAnswers.push_back(rig.app + name);
          testing_window::Click(w.BtnSave);
          QVERIFY(FileExists(rig.app + name));
          rig.w.reset();
          rig.st = ProgramState{};
          QVERIFY(rig.Start(program, {}, rig.app + name));
        }
        QCOMPARE(rig.w->ComboStep->currentText(), Q(" 10 "));
        QCOMPARE(rig.w->OutputStep, 100);
      }
    }
  }

  void curveIndexTheListsDoNotHoldShowsNoChoice() {
    Rig rig;
    QVERIFY(rig.Start(CamProgram::Cam06));
    rig.w->ComboKcnt->setCurrentIndex(1);
    rig.fake->msgAnswers.push_back(vbNo);
    rig.w->MnuEnd_Click();
    // Segment 2's curve becomes 9 (a user curve no longer registered),
    // segment 3's stays.
    const std::string path = rig.app + "ZEL8_CAM06.MNU";
    auto lines = *ReadTextLines(path);
    const size_t seg2Curve = 28 + 8 - 1;  // line 29 + 4 + 3, 0-based
    lines[seg2Curve] = " 9 ";
    lines[seg2Curve + 4] = " 4 ";
    std::string content;
    for (const std::string& l : lines) content += l + "\r\n";
    WriteFileAtomic(path, Utf8ToCp932(content));

    QVERIFY(rig.Restart(CamProgram::Cam06, {Choose(1)}));
    QCOMPARE(rig.w->ComboType[1]->currentIndex(), -1);
    QCOMPARE(rig.w->ComboType[2]->currentIndex(), 4);
    QCOMPARE(rig.w->FillingControls, 0);
  }
};

QTEST_MAIN(CamStartTest)
#include "start_test.moc"
