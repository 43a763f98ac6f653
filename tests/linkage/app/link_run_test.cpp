// The linkage window's drive page, run and undo, driven through their
// handlers: rows that count, the node limit of a row, the page buttons,
// reading the drive part alone, a run held against other handlers while it
// yields, a stop by a timer during a real delay, pauses, a lock-up driven
// to its limit, and undo and redo across pages.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/message_style.h"
#include "common/textio.h"
#include "common/ui/image_canvas.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "linkage/app/link.h"
#include "linkage/app/run_dialogs.h"
#include "linkage/files/linkage_data_file.h"
#include "linkage/files/linkage_settings.h"
#include "platform/qt_text.h"
#include "report/preview.h"
#include "report/printer.h"
#include "report/template_dialogs.h"
#include "common/ui/input_assist.h"
#include "tests/support/click_and_type.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/unheld_exports.h"
#include "tests/support/window_rig.h"

using namespace zel;
using namespace zel::linkage;
using namespace zel::testing_window;

namespace {

// A crank-rocker: ground 1(0,0)–4(40,0), crank 1–2 of 10, coupler 2–3 of
// 35, rocker 3–4 of 30, with a line on each moving link; the crank turns
// 10 degrees a step for 36 steps.
LinkageModel CrankRocker() {
  LinkageModel m = DefaultLinkageModel();
  const double bx = 10 * std::cos(M_PI / 3), by = 10 * std::sin(M_PI / 3);
  const double dx = 40 - bx, dy = -by, d = std::hypot(dx, dy);
  const double a = (35.0 * 35 - 30.0 * 30 + d * d) / (2 * d), h = std::sqrt(35.0 * 35 - a * a);
  const double cx = bx + a * dx / d - h * dy / d, cy = by + a * dy / d + h * dx / d;
  m.Nodes = {{0, 0, 0}, {bx, by, 1}, {cx, cy, 1}, {40, 0, 0}};
  const int layerNodes[4][2] = {{1, 4}, {1, 2}, {2, 3}, {3, 4}};
  for (int s = 0; s < 4; ++s)
    for (int k : layerNodes[s])
      m.Points.push_back({m.Layers[s].Name, s + 1, m.Nodes[k - 1].X, m.Nodes[k - 1].Y, 0});
  m.Lines.push_back({"LINK00", 1, -5, 0, 45, 0});
  m.Lines.push_back({"LINK01", 2, 0, 0, bx, by});
  m.Lines.push_back({"LINK02", 3, bx, by, cx, cy});
  m.Lines.push_back({"LINK03", 4, cx, cy, 40, 0});
  m.Circles.push_back({"LINK01", 2, bx, by, 1.5});
  m.Drives[0] = {1, 2, kDriveRotate, 1, 36, 10};
  m.DriveTitles[0] = "crank";
  m.Display.RunMode = 0;
  return m;
}

class Rig : public WindowRig {
 public:
  Rig()
      : WindowRig(std::vector<ShippedFile>{{"Template/Default.ZSL", "Template/Default.ZSL"},
                                           {"LINK_HTML_SET.TXT", "LINK_HTML_SET.TXT"},
                                           {"LINK_HTML_TABLE.TXT", "LINK_HTML_TABLE.TXT"}}) {}

  // The window started on the crank-rocker, with no delay between steps.
  Link& Start(const LinkageModel& m = CrankRocker()) {
    const std::string path = app + "crank.Z8LK";
    WriteBytes(path, Utf8ToCp932(ComposeLinkageDataFile(m, ControlTextsOf(m, 4), "", "")));
    w = std::make_unique<Link>(st);
    w->StartEnv.appPath = app;
    w->Form_Load(path);
    w->YieldToWindow = [this](int) {
      ++yields;
      if (duringYield) duringYield(yields);
    };
    w->show();
    return *w;
  }

  // The shipped four-bar drawing imported through the start-up choice.
  Link& StartSample() {
    Ship({"Sample/四節リンク_例.dxf", "Sample/四節リンク_例.dxf"});
    fake->fileAnswers = {app + "Sample/四節リンク_例.dxf"};
    modal = {Choose(1), PressButton("確定")};
    w = std::make_unique<Link>(st);
    w->StartEnv.appPath = app;
    w->Form_Load("");
    w->YieldToWindow = [this](int) {
      ++yields;
      if (duringYield) duringYield(yields);
    };
    w->show();
    return *w;
  }

  // The sample's crank 1–3 turned 10 degrees a step for 36 steps.
  void DriveTheCrank() {
    w->Tab1->setCurrentIndex(3);
    w->txtDrvN1[0]->setText("1");
    w->txtDrvN2[0]->setText("3");
    w->cmbDrvKind[0]->setCurrentIndex(2);
    w->txtDrvSS[0]->setText("1");
    w->txtDrvES[0]->setText("36");
    w->txtDrvVL[0]->setText("10");
  }

  std::unique_ptr<Link> w;
  int yields = 0;
  std::function<void(int)> duringYield;
};

// A step on the second page of a paged table: the tab, the control (on
// that page), the key typed into it (a box: one key, one step), and the value of the row at
// the control's place on page 1 or 2 as the model holds it.
struct PagedStep {
  const char* what;
  int tab;
  std::function<QWidget*(Link&)> control;
  const char* typed;
  std::function<std::string(Link&, int page)> value;
};

const std::vector<PagedStep>& PagedSteps() {
  auto node = [](size_t place, auto field) {
    return [place, field](Link& w, int page) {
      return NumberText(w.Model.Nodes[static_cast<size_t>(page - 1) * kNodeRows + place].*field);
    };
  };
  auto drive = [](size_t place, auto field) {
    return [place, field](Link& w, int page) {
      return NumberText(w.Model.Drives[static_cast<size_t>(page - 1) * kDriveRowsPerPage + place].*field);
    };
  };
  static const std::vector<PagedStep> steps = {
      {"node 21 X", 1, [](Link& w) -> QWidget* { return w.txtNodeX[0]; }, "7", node(0, &LinkNode::X)},
      {"node 22 Y", 1, [](Link& w) -> QWidget* { return w.txtNodeY[1]; }, "5", node(1, &LinkNode::Y)},
      {"node 25 trace", 1, [](Link& w) -> QWidget* { return w.chkTrace[4]; }, "", node(4, &LinkNode::Trace)},
      {"row 11 start step", 3, [](Link& w) -> QWidget* { return w.txtDrvSS[0]; }, "3", drive(0, &DriveRow::StartStep)},
      {"row 12 end step", 3, [](Link& w) -> QWidget* { return w.txtDrvES[1]; }, "9", drive(1, &DriveRow::EndStep)},
      {"row 12 kind", 3, [](Link& w) -> QWidget* { return w.cmbDrvKind[1]; }, "", drive(1, &DriveRow::Kind)},
      {"row 13 node 1", 3, [](Link& w) -> QWidget* { return w.txtDrvN1[2]; }, "2", drive(2, &DriveRow::N1)},
      {"row 14 node 2", 3, [](Link& w) -> QWidget* { return w.txtDrvN2[3]; }, "4", drive(3, &DriveRow::N2)},
      {"row 20 amount", 3, [](Link& w) -> QWidget* { return w.txtDrvVL[9]; }, "4", drive(9, &DriveRow::Amount)},
      {"page title", 3, [](Link& w) -> QWidget* { return w.txtDrvTitle; }, "T",
       [](Link& w, int page) { return w.Model.DriveTitles[static_cast<size_t>(page - 1)]; }},
  };
  return steps;
}

}  // namespace

class LinkRunTest : public QObject {
  Q_OBJECT

 private slots:
  // A user clicks into a drive box and types: the number replaces the one
  // shown, and the run and the row take it.
  void aClickedDriveBoxTakesTheTypedNumber() {
    Rig rig;
    Link& w = rig.Start();
    w.Tab1->setCurrentIndex(3);
    QVERIFY(ActivateWindowOf(w.txtDrvSS[1]));
    QCOMPARE(S(w.txtDrvSS[1]->text()), std::string("0"));
    ClickAndType(w.txtDrvSS[1], "1");
    QCOMPARE(S(w.txtDrvSS[1]->text()), std::string("1"));
    QCOMPARE(w.Model.Drives[1].StartStep, 1);
    ClickAndType(w.txtDrvN1[1], "1");
    QCOMPARE(S(w.txtDrvN1[1]->text()), std::string("1"));
    QCOMPARE(w.Model.Drives[1].N1, 1);
    ClickAndType(w.txtDrvSS[0], "5");  // row 0 starts at step 1
    QCOMPARE(w.Model.Drives[0].StartStep, 5);
    ClickAndType(w.txtClcStep, "3");
    QCOMPARE(S(w.txtClcStep->text()), std::string("3"));
  }

  void rowsCountAndNodesAreLimited() {
    Rig rig;
    Link& w = rig.Start();
    QCOMPARE(S(w.lblDrvCnt->text()), std::string("1"));
    QCOMPARE(S(w.lblMaxStep->text()), std::string("36"));
    // Rows that do not count: same node twice, no kind, ending before they start.
    w.txtDrvN1[1]->setText("2");
    w.txtDrvN2[1]->setText("2");
    w.cmbDrvKind[1]->setCurrentIndex(1);
    w.txtDrvES[1]->setText("50");
    QCOMPARE(S(w.lblDrvCnt->text()), std::string("1"));
    w.txtDrvN2[1]->setText("3");
    QCOMPARE(S(w.lblDrvCnt->text()), std::string("2"));
    QCOMPARE(S(w.lblMaxStep->text()), std::string("50"));
    w.txtDrvSS[1]->setText("51");
    QCOMPARE(S(w.lblDrvCnt->text()), std::string("1"));
    QCOMPARE(w.ResultState, 0);
    QCOMPARE(w.DataChanged, 1);

    // 250 typed with 120 nodes stays 250: the row waits for its node.
    w.Model.Nodes.resize(120);
    w.txtDrvN1[2]->setText("250");
    QCOMPARE(S(w.txtDrvN1[2]->text()), std::string("250"));
    QCOMPARE(w.Model.Drives[2].N1, 250);
    // An emptied box is no number: it stays empty and the row keeps its amount.
    const double amount = w.Model.Drives[0].Amount;
    w.txtDrvVL[0]->setText("");
    QCOMPARE(S(w.txtDrvVL[0]->text()), std::string());
    QCOMPARE(w.Model.Drives[0].Amount, amount);

    // Steps stay 16-bit: the key that would go beyond 32767 is refused.
    w.txtDrvSS[3]->setText("3276");
    w.txtDrvSS[3]->setFocus();
    w.txtDrvSS[3]->deselect();
    w.txtDrvSS[3]->end(false);
    QTest::keyClick(w.txtDrvSS[3], '8');
    QCOMPARE(S(w.txtDrvSS[3]->text()), std::string("3276"));
    QTest::keyClick(w.txtDrvSS[3], '7');
    QCOMPARE(w.Model.Drives[3].StartStep, 32767);

    // Page buttons at both ends; clearing on page 50 shows page 1.
    QVERIFY(!w.btnDrvPage[0]->isEnabled());
    for (int p = 1; p < kDrivePages; ++p) w.btnDrvPage_Click(1);
    QCOMPARE(w.DrivePage, 50);
    QVERIFY(!w.btnDrvPage[1]->isEnabled());
    QCOMPARE(S(w.lblDrvNo[9]->text()), std::string("500"));
    rig.fake->msgAnswers = {vbOK};
    w.btnDrvClr_Click();
    QCOMPARE(w.DrivePage, 1);
    QVERIFY(w.btnDrvPage[1]->isEnabled());
    QVERIFY(!w.btnDrvPage[0]->isEnabled());
    QCOMPARE(S(w.lblDrvCnt->text()), std::string("0"));
    QCOMPARE(w.cmbDrvKind[0]->currentIndex(), 0);
    QCOMPARE(S(w.txtDrvTitle->text()), std::string());
  }

  void drivePartAloneIsTakenWhole() {
    Rig rig;
    Link& w = rig.Start();
    LinkageModel other = CrankRocker();
    other.Drives[0] = {2, 1, kDriveRotate, 1, 12, -5};
    other.Drives[499] = {3, 4, kDriveStretch, 2, 3, .5};
    other.DriveTitles[49] = "last, page";
    other.Nodes[3].X = 99;  // not taken
    const std::string path = rig.app + "other.Z8LK";
    WriteBytes(path, Utf8ToCp932(ComposeLinkageDataFile(other, ControlTextsOf(other, 4), "", "")));
    rig.fake->fileAnswers = {path};
    w.btnReadDrv_Click();
    QCOMPARE(w.Model.Drives[0], other.Drives[0]);
    QCOMPARE(w.Model.Drives[499], other.Drives[499]);
    QCOMPARE(w.Model.DriveTitles[49], std::string("last, page"));
    QCOMPARE(w.Model.Nodes[3].X, 40.0);
    QCOMPARE(S(w.txtDrvVL[0]->text()), std::string("-5"));
    QVERIFY(rig.MessageShown("駆動条件の読込が完了しました．"));

    // A file cut inside the drive rows, in another folder, changes nothing:
    // neither the rows nor the name and folder the next save offers.
    std::string bytes = ReadBytes(path);
    bytes.resize(bytes.size() - 4000);
    std::filesystem::create_directories(rig.app + "damaged/");
    WriteBytes(rig.app + "damaged/cut.Z8LK", bytes);
    const auto before = w.Model.Drives;
    const std::string name = w.DataFileName, folder = w.Settings.DataFolder;
    w.DataChanged = 0;
    rig.fake->fileAnswers = {rig.app + "damaged/cut.Z8LK"};
    w.btnReadDrv_Click();
    QVERIFY(rig.MessageStarting("データ読込に失敗しました．\r\nデータファイル（cut.Z8LK）の"));
    QVERIFY(w.Model.Drives == before);
    QCOMPARE(w.DataFileName, name);
    QCOMPARE(w.Settings.DataFolder, folder);
    rig.fake->fileAnswers = {std::nullopt};
    w.BtnSave_Click();
    QCOMPARE(rig.fake->fileDialogs.back().title, std::string("現データを保存する"));
    QCOMPARE(rig.fake->fileDialogs.back().initialDir, rig.app);
    QCOMPARE(rig.fake->fileDialogs.back().fileName, std::string("other"));
    // Changed data asks first; Cancel ends there.
    w.DataChanged = 1;
    rig.fake->msgAnswers = {vbCancel};
    const size_t dialogs = rig.fake->fileDialogs.size();
    w.btnReadDrv_Click();
    QCOMPARE(rig.fake->fileDialogs.size(), dialogs);
  }

  // A drive table put in whole (read alone from a file, cleared) and a
  // drawing imported leave no step behind, not even the page they show:
  // the undo list starts anew, as after an open, since no step could give
  // the table or the drawing they replaced back.
  void aWholeTablePutInLeavesNoUndoStep() {
    for (const char* how : {"read", "clear"}) {
      Rig rig;
      Link& w = rig.Start();
      const std::string path = rig.app + "crank.Z8LK";
      QVERIFY(ActivateWindowOf(w.btnDrvPage[1]));
      w.Tab1->setCurrentIndex(3);
      Click(w.btnDrvPage[1]);
      QCOMPARE(w.DrivePage, 2);
      QVERIFY(w.BtnUndoRedo[0]->isEnabled());
      if (std::string(how) == "read") {
        rig.fake->fileAnswers = {path};
        Click(w.btnReadDrv);
        QVERIFY(rig.MessageShown("駆動条件の読込が完了しました．"));
      } else {
        rig.fake->msgAnswers = {vbOK};
        Click(w.btnDrvClr);
      }
      QCOMPARE(w.DrivePage, 1);
      QVERIFY2(!w.BtnUndoRedo[0]->isEnabled(), how);
      QCOMPARE(w.Undo.UndoCount(), 0);
    }
    Rig rig;
    Link& w = rig.StartSample();
    QVERIFY(w.Model.NodeCount() > 0);
    QCOMPARE(w.Undo.UndoCount(), 0);
  }

  void runWithoutRowsIsRefused() {
    Rig rig;
    LinkageModel m = CrankRocker();
    m.Drives[0].Kind = kDriveNone;
    Link& w = rig.Start(m);
    w.Tab1->setCurrentIndex(0);
    w.BtnClc_Click();
    QVERIFY(rig.MessageShown("駆動条件が設定されていません．"));
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QVERIFY(!std::filesystem::exists(rig.app + kLinkSettingsFile));
    QVERIFY(w.Frame6->isEnabled());
    QCOMPARE(rig.yields, 0);
    QCOMPARE(w.ResultState, 0);
  }

  // A row naming a node the model lacks (node 9 of this four-node linkage,
  // as rows written for a larger drawing stay after the import of a smaller
  // one): 計算実行 names the row and the node instead of running 36 steps
  // without it, and the outputs of the run before go off.
  void aRowNamingANodeTheModelLacksIsRefusedByName() {
    Rig rig;
    Link& w = rig.Start();
    w.Tab1->setCurrentIndex(3);
    QVERIFY(ActivateWindowOf(w.BtnClc));
    Click(w.BtnClc);
    QCOMPARE(w.ResultState, 1);
    QVERIFY(w.BtnCsvOut->isEnabled());
    w.Model.Drives[1] = {3, 9, kDriveStretch, 37, 72, 1};
    const int yields = rig.yields;
    rig.fake->messages.clear();
    Click(w.BtnClc);
    QCOMPARE(rig.fake->messages.size(), size_t{1});
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("駆動条件 No2 の節点2（9）がありません．節点数は 4 です．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("実行条件チェック"));
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QCOMPARE(rig.yields, yields);
    QCOMPARE(w.ResultState, 0);
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(!w.BtnClipCopy->isEnabled());
  }

  void runHoldsOtherHandlersWhileItYields() {
    Rig rig;
    Link& w = rig.Start();
    bool checked = false;
    int drawsBefore = 0;
    rig.duringYield = [&](int n) {
      if (n != 3) return;
      checked = true;
      QCOMPARE(S(w.BtnClc->text()), std::string("計算中止"));
      QVERIFY(w.BtnClc->isEnabled());
      QVERIFY(!w.Frame6->isEnabled());
      QVERIFY(!w.FrameOut->isEnabled());
      QVERIFY(!w.BtnUndoRedo[0]->isEnabled());
      QVERIFY(!w.TabPage[1]->isEnabled());
      QVERIFY(!w.txtDrvN1[0]->isEnabled());
      QVERIFY(!w.BtnGetSunpouVL[0]->isEnabled());
      QVERIFY(!w.menuBar()->isEnabled());
      QVERIFY(!w.btnInitForm->isEnabled());
      QVERIFY(w.optJikko[1]->isEnabled());
      QVERIFY(w.optDraw[0]->isEnabled());
      QVERIFY(w.chkSokudo->isEnabled());
      // A resize, a zoom or a display box redraws only after the run.
      drawsBefore = w.DrawModelCount;
      w.DrawStepResult();
      w.chkNodeNo->toggle();
      w.btnInitForm_Click();
      w.vbWheelzoomup();
      QCOMPARE(w.DrawModelCount, drawsBefore);
      QCOMPARE(S(w.BtnClc->text()), std::string("計算中止"));
      w.BtnClc_Click();  // the stop, through the yield
      QVERIFY(w.Frame6->isEnabled());
    };
    w.BtnClc_Click();
    QVERIFY(checked);
    QCOMPARE(w.Drive.LastStep, 2);
    QCOMPARE(S(w.LblStep->text()), std::string("2"));
    QCOMPARE(w.ResultState, 1);
    QCOMPARE(S(w.BtnClc->text()), std::string("計算実行"));
    QVERIFY(w.TabPage[1]->isEnabled());
    QVERIFY(w.menuBar()->isEnabled());
    QVERIFY(w.btnMoveForm->isEnabled());
    QVERIFY(w.BtnCsvOut->isEnabled());
    QVERIFY(w.DrawModelCount > drawsBefore);  // the waiting redraw came
    QVERIFY(std::filesystem::exists(rig.app + kLinkSettingsFile));
  }

  void closingDuringARunStopsItFirst() {
    Rig rig;
    Link& w = rig.Start();
    w.DataChanged = 0;
    rig.duringYield = [&](int n) {
      if (n == 2) w.close();
    };
    w.BtnClc_Click();
    QCOMPARE(w.Drive.LastStep, 1);
    QTRY_VERIFY(!w.isVisible());
  }

  void aTimerStopsARunWithARealDelay() {
    Rig rig;
    Link& w = rig.Start();
    // The stop is clicked while the run waits out its second step's delay,
    // whatever the time the steps take on a loaded machine: a click at a
    // fixed time could land before the first step was made.
    int waits = 0;
    w.YieldToWindow = [&w, &waits](int ms) {
      if (++waits == 2) QTimer::singleShot(ms / 2, w.BtnClc, [&w] { w.BtnClc->click(); });
      QTest::qWait(ms);
    };
    w.txtDeley->setText(".02");
    w.BtnClc_Click();
    QCOMPARE(w.Drive.LastStep, 1);
    QCOMPARE(w.ResultState, 1);
    QCOMPARE(S(w.BtnClc->text()), std::string("計算実行"));
  }

  // The run's numbers are the ones its boxes show: a time of a step of 0,
  // which the run takes as one second, is shown as 1 when the run takes it;
  // a delay longer than the run waits is refused by name, and nothing runs.
  void theRunTakesTheNumbersItsBoxesShow() {
    Rig rig;
    Link& w = rig.Start();
    w.Tab1->setCurrentIndex(4);
    QVERIFY(testing_window::ActivateWindowOf(w.txtStepTime));
    testing_window::ClickAndRetype(w.txtStepTime, QStringLiteral("0"));
    QCOMPARE(S(w.txtStepTime->text()), std::string("0"));
    w.BtnClc_Click();
    QCOMPARE(w.ResultState, 1);
    QCOMPARE(S(w.txtStepTime->text()), std::string("1"));
    w.BtnClipCopy_Click();
    QVERIFY(rig.fake->ClipboardText().find("１ｽﾃｯﾌﾟ相当時間(sec)\t1\r\n") != std::string::npos);

    w.Tab1->setCurrentIndex(3);
    QVERIFY(testing_window::ActivateWindowOf(w.txtDeley));
    testing_window::ClickAndRetype(w.txtDeley, QStringLiteral("2000001"));
    const int last = w.Drive.LastStep;
    const size_t said = rig.fake->messages.size();
    w.ResultState = 0;
    w.BtnClc_Click();
    QCOMPARE(rig.fake->messages.size(), said + 1);
    QCOMPARE(rig.fake->messages.back().prompt, std::string("「遅延時間」の値は 0 から 2000000 の範囲で入力してください．"));
    QCOMPARE(w.ResultState, 0);
    QCOMPARE(w.Drive.LastStep, last);
    QCOMPARE(S(w.txtDeley->text()), std::string("2000001"));
  }

  void pausesAskAndFix() {
    Rig rig;
    Link& w = rig.Start();
    w.optJikko[1]->setChecked(true);
    w.optDraw[0]->setChecked(true);
    w.txtClcStep->setText("3");
    rig.fake->msgAnswers = {vbYes, vbNo, vbCancel};
    w.BtnClc_Click();
    int asked = 0;
    for (const auto& m : rig.fake->messages)
      if (m.prompt == "表示図形を確定しますか？（ｷｬﾝｾﾙ＝計算中止）") {
        ++asked;
        QCOMPARE(m.title, std::string("計算実行"));
      }
    QCOMPARE(asked, 3);
    QCOMPARE(w.Drive.LastStep, 8);
    QCOMPARE(int(w.Steps.StepFixed[3]), 1);
    QCOMPARE(int(w.Steps.StepFixed[6]), 0);
    QCOMPARE(int(w.Steps.StepFixed[4]), 0);
    // A replay shows the kept steps.
    w.btnMoveForm_Click();
    QCOMPARE(S(w.BtnClc->text()), std::string("計算実行"));
  }

  void aLockUpRunsToItsLimit() {
    Rig rig;
    LinkageModel m = CrankRocker();
    m.Drives[0] = {4, 3, kDriveRotate, 1, 100, 3};
    Link& w = rig.Start(m);
    int lockStep = 0;
    rig.modal = {[&](QDialog& d) {
      auto* e = dynamic_cast<Err3*>(&d);
      QVERIFY(e);
      lockStep = S(e->LblStep->text()).empty() ? 0 : std::stoi(S(e->LblStep->text()));
      QCOMPARE(d.windowTitle(), QString("実行中のエラー"));
      e->BtnLimit_Click();
    }};
    w.BtnClc_Click();
    QVERIFY(lockStep > 1);
    QCOMPARE(w.Drive.LastStep, lockStep);
    QCOMPARE(int(w.Steps.StepFixed[static_cast<size_t>(lockStep)]), 1);
    QCOMPARE(w.Steps.Speed(lockStep, 3), 0.0);

    // Over-constrained: err1 with the triangle, then the step before.
    w.Model.Drives[1] = {1, 2, kDriveRotate, 1, 5, 3};
    QString nodes;
    rig.modal = {[&](QDialog& d) {
      auto* e = dynamic_cast<Err1*>(&d);
      QVERIFY(e);
      nodes = e->LblNode1->text() + e->LblNode2->text() + e->LblNode3->text();
      e->BtnOK_Click();
    }};
    w.BtnClc_Click();
    QVERIFY(!nodes.isEmpty());
    QCOMPARE(w.Drive.LastStep, 0);
  }

  // A step time typed below one second scales the sample four-bar's speeds
  // by its inverse and its accelerations by the inverse squared; a run
  // makes the link-element tab available.
  void typedStepTimeScalesSpeedsAndAccelerations() {
    Rig rig;
    Link& w = rig.StartSample();
    rig.DriveTheCrank();
    w.optJikko[0]->setChecked(true);
    w.Tab1->setTabEnabled(2, false);
    w.BtnClc_Click();
    QCOMPARE(w.Drive.LastStep, 36);
    QVERIFY(w.Tab1->isTabEnabled(2));
    const StepTable oneSecond = w.Steps;

    w.Tab1->setCurrentIndex(4);
    QTest::mouseClick(w.txtStepTime, Qt::LeftButton);
    QTest::keyClick(w.txtStepTime, Qt::Key_End);
    QTest::keyClick(w.txtStepTime, Qt::Key_Backspace);
    QTest::keyClicks(w.txtStepTime, "0.05");
    QCOMPARE(S(w.txtStepTime->text()), std::string("0.05"));
    w.BtnClc_Click();
    QCOMPARE(w.Drive.LastStep, 36);
    int compared = 0;
    for (int s = 1; s <= 36; ++s) {
      for (int k = 2; k <= w.Model.NodeCount(); ++k) {
        const double v = oneSecond.Speed(s, k), a = oneSecond.AccelMagnitude(s, k);
        if (v > 1e-6) {
          QVERIFY(std::fabs(w.Steps.Speed(s, k) / v - 20) < 1e-9);
          ++compared;
        }
        if (a > 1e-6) QVERIFY(std::fabs(w.Steps.AccelMagnitude(s, k) / a - 400) < 1e-6);
      }
    }
    QVERIFY(compared > 36);
    // The outputs write the time the run took, with its zero before the point.
    w.BtnClipCopy_Click();
    QVERIFY(rig.fake->ClipboardText().find("１ｽﾃｯﾌﾟ相当時間(sec)\t0.05\r\n") != std::string::npos);
  }

  // With no delay, the yield of each step shows the step before it whole,
  // its moving shapes included, in one paint of the picture; the shapes go
  // when the next step is drawn, and the end of the run takes the last ones.
  void eachStepIsShownWholeInOnePaint() {
    Rig rig;
    Link& w = rig.Start();
    w.resize(TwipsToPixels(20000), TwipsToPixels(12000));
    w.optJikko[0]->setChecked(true);
    w.optDraw[0]->setChecked(true);  // "仮表示": the shapes are temporary
    QApplication::processEvents();
    struct PaintWatch : QObject {
      Link* w = nullptr;
      int paints = 0, withShapes = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        ++paints;
        // The crank pin's circle of the step last drawn, inked on show.
        const int s = w->LblStep->text().toInt();
        if (s >= 1) {
          const auto& c = w->Steps.StepCircle(s, 0);
          const QPoint at = w->Pic1->image().ToPixel(c[0] + 1.5, c[1]).toPoint();
          const QImage& shown = w->Pic1->image().Shown();
          bool inked = false;
          for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) inked = inked || qGray(shown.pixel(at + QPoint(dx, dy))) < 224;
          withShapes += inked;
        }
        return false;
      }
    } watch;
    watch.w = &w;
    w.Pic1->installEventFilter(&watch);
    rig.duringYield = nullptr;  // the program's own yield: nothing but the events
    w.YieldToWindow = [](int) {};
    w.BtnClc_Click();
    QCOMPARE(w.Drive.LastStep, 36);
    QVERIFY(watch.paints >= 35 && watch.paints <= 38);
    QVERIFY(watch.withShapes >= 35);
    QApplication::processEvents();
    QVERIFY(w.Pic1->image().Shown() == w.Pic1->image().Image());
  }

  // The sample four-bar's crank turned a full turn: a look by eye mid-run
  // and after a continuous "確定" run (only with ZEL_LINK_SHOTS set).
  void sampleRunScreens() {
    const char* dir = std::getenv("ZEL_LINK_SHOTS");
    if (!dir) QSKIP("no folder for screenshots");
    Rig rig;
    Link& w = rig.StartSample();
    QCOMPARE(w.Model.NodeCount(), 4);
    w.resize(TwipsToPixels(20000), TwipsToPixels(12000));
    rig.DriveTheCrank();
    w.Model.Nodes[3].Trace = 1;
    w.Model.Nodes[2].Trace = 1;
    w.chkSokudo->setChecked(true);
    w.optJikko[0]->setChecked(true);
    w.optDraw[0]->setChecked(true);
    rig.duringYield = [&](int n) {
      QApplication::processEvents();
      if (n == 13) w.grab().save(QString::fromStdString(std::string(dir) + "/run_midway.png"));
    };
    w.BtnClc_Click();
    QCOMPARE(w.Drive.LastStep, 36);
    rig.duringYield = nullptr;
    w.chkSokudo->setChecked(false);
    w.optDraw[1]->setChecked(true);
    w.BtnClc_Click();
    QApplication::processEvents();
    w.grab().save(QString::fromStdString(std::string(dir) + "/run_fixed_continuous.png"));
    w.btnInitForm_Click();
    QApplication::processEvents();
    w.btnMoveForm_Click();
    QApplication::processEvents();
    w.grab().save(QString::fromStdString(std::string(dir) + "/run_replayed.png"));
  }

  // Every output after a run: CSV, DXF, HTML, the clipboard, the PDF
  // through the printer object, and a hand-off file that cannot be written.
  void outputsAfterARun() {
    Rig rig;
    LinkageModel m = CrankRocker();
    m.Drives[0].EndStep = 4;
    Link& w = rig.Start(m);
    // Before a run: DXF and BMP only, and the print settings without a report.
    QVERIFY(w.BtnDxfOut->isEnabled());
    QVERIFY(!w.BtnCsvOut->isEnabled());
    int mode = -1;
    rig.modal = {[&](QDialog& d) {
      mode = rig.st.Report.DlgMode;
      d.reject();
    }};
    w.BtnPrintConfig_Click();
    QCOMPARE(mode, 0);
    QVERIFY(!std::filesystem::exists(rig.app + "ZEL8DATA.TMP"));
    w.BtnClc_Click();
    QVERIFY(w.BtnCsvOut->isEnabled());
    const std::string out = rig.app + "out/";
    std::filesystem::create_directories(out);

    rig.fake->fileAnswers = {out + "link.csv"};
    rig.fake->msgAnswers = {vbNo};
    w.BtnCsvOut_Click();
    const std::vector<std::string> csv = SplitLines(Cp932ToUtf8(ReadBytes(out + "link.csv")));
    QCOMPARE(csv.size(), size_t(6 + 5 * 4 + 1));
    QCOMPARE(csv[6], std::string("0,1,\"0\",\"0\""));

    rig.fake->fileAnswers = {out + "link.dxf"};
    w.BtnDxfOut_Click();
    QVERIFY(rig.MessageShown(out + "link.dxf に出力が完了しました．"));
    const EzdxfReading r = ReadWithEzdxf(out + "link.dxf");
    QVERIFY2(r.status == 0, r.output.c_str());

    rig.fake->fileAnswers = {out + "page.html"};
    rig.fake->msgAnswers = {vbNo};
    w.BtnHtmlOut_Click();
    QVERIFY(std::filesystem::exists(out + "page.bmp"));
    const std::string page = Cp932ToUtf8(ReadBytes(out + "page.html"));
    QVERIFY(page.find("<IMG SRC=\"page.bmp\">") != std::string::npos);
    QVERIFY(page.find("無し") != std::string::npos);
    testing_window::CheckHtmlLinksItsPicture(*rig.fake, out, [&] { w.BtnHtmlOut_Click(); });

    w.BtnClipCopy_Click();
    QVERIFY(rig.fake->ClipboardText().find("１ｽﾃｯﾌﾟ相当時間(sec)\t1\r\n") != std::string::npos);

    rig.st.Report.ReportSettings.Title = "四節リンク";
    rig.st.Report.ReportSettings.Comment = "クランクを一回転させる。\r\n二行目";
    rig.st.Report.ReportSettings.ImgColor = 1;  // the line picture, with its scale
    w.ReportPath.NewPrinter = [out] { return report::QtPrinterObject::ForPdf(out + "printer.pdf"); };
    rig.modal = {[](QDialog& d) { dynamic_cast<report::PreView&>(d).BtnPdfOut_Click(); }};
    rig.fake->fileAnswers = {out + "link.pdf"};
    rig.fake->msgAnswers = {vbNo};
    w.BtnPdfOut_Click();
    QCOMPARE(ReadBytes(out + "link.pdf").substr(0, 5), std::string("%PDF-"));
    if (const char* dir = std::getenv("ZEL_LINK_SHOTS"))
      std::filesystem::copy_file(out + "link.pdf", std::string(dir) + "/link_report.pdf",
                                 std::filesystem::copy_options::overwrite_existing);
    const std::string data = ReadOwnText(rig.app + "ZEL8DATA.TMP");
    QVERIFY(data.find("\"KISEKI_DATA\"") != std::string::npos || data.find("KISEKI_DATA") != std::string::npos);

    // A hand-off file that cannot be written ends in the printer error.
    std::filesystem::remove(rig.app + "ZEL8DATA.TMP");
    std::filesystem::create_directory(rig.app + "ZEL8DATA.TMP");
    rig.modal.clear();
    w.BtnPreView_Click();
    QVERIFY(rig.fake->LastMessage().prompt.rfind("プリンタエラー　err=", 0) == 0);
  }

  // The template settings from the menu: the two tabs of the linkage's
  // sections, without "保存しないで適用".
  void templateSettingsFromTheMenu() {
    Rig rig;
    Link& w = rig.Start();
    QStringList tabs;
    bool applyHidden = false;
    rig.modal = {[&](QDialog& d) {
      auto& set = dynamic_cast<report::PreViewSet&>(d);
      for (int i = 0; i < set.TabInput->count(); ++i) tabs << set.TabInput->tabText(i);
      applyHidden = set.BtnOK->isHidden();
      set.BtnCancel_Click();
    }};
    w.MnuTmpConfig->trigger();
    QCOMPARE(tabs, (QStringList{"リンクデータ", "軌跡点データ"}));
    QVERIFY(applyHidden);
  }

  // The input assistant of a node row and of a drive row: a value applied
  // goes through the box's own change, with the assistant's value as the
  // undo record's old text; cancelled, nothing changes.
  void inputAssistantButtons() {
    Rig rig;
    Link& w = rig.Start();
    w.Tab1->setCurrentIndex(1);
    QVERIFY(!w.BtnGetSunpouX[3]->isHidden());
    QVERIFY(w.BtnGetSunpouX[4]->isHidden());  // four nodes
    QString label;
    rig.modal = {[&](QDialog& d) {
      auto& a = dynamic_cast<InputAssistant&>(d);
      label = a.windowTitle();
      a.BtnCancel_Click();
    }};
    const int undo = w.Undo.UndoCount();
    w.BtnGetSunpouX[1]->click();
    QCOMPARE(w.Undo.UndoCount(), undo);
    QCOMPARE(w.Model.Nodes[1].X, 5.0);
    rig.modal = {[&](QDialog& d) {
      auto& a = dynamic_cast<InputAssistant&>(d);
      a.TxtKijun->setText("12.5");
      a.BtnRet_Click(2);
    }};
    w.BtnGetSunpouY[1]->click();
    QCOMPARE(w.Model.Nodes[1].Y, 12.5);
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("11"));
    rig.modal = {[&](QDialog& d) {
      auto& a = dynamic_cast<InputAssistant&>(d);
      a.TxtKijun->setText("-4");
      a.BtnRet_Click(2);
    }};
    w.BtnGetSunpouVL[0]->click();
    QCOMPARE(w.Model.Drives[0].Amount, -4.0);
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Old, std::string("10"));
  }

  void undoAndRedoAcrossPages() {
    Rig rig;
    LinkageModel m = CrankRocker();
    for (int i = 5; i <= 25; ++i) m.Nodes.push_back({double(i), 0, 0});
    Link& w = rig.Start(m);
    w.Tab1->setCurrentIndex(1);
    w.Undo.InitUndo();
    // Two keystrokes, two entries; two undos bring the text back.
    QLineEdit* x = w.txtNodeX[3];
    x->setFocus();
    x->selectAll();
    QTest::keyClick(x, '7');
    QTest::keyClick(x, '5');
    QCOMPARE(S(x->text()), std::string("75"));
    QCOMPARE(w.Undo.UndoCount(), 2);
    // Blanks alone record nothing.
    w.UndoOldText = "75";
    x->setText("75 ");
    QCOMPARE(w.Undo.UndoCount(), 2);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(S(x->text()), std::string("7"));
    w.BtnUndoRedo_Click(0);
    QCOMPARE(S(x->text()), std::string("40"));
    QCOMPARE(w.Model.Nodes[3].X, 40.0);
    // A new edit, then redo: the undone entry goes back on top of it.
    w.UndoOldText = "0";
    w.txtNodeY[4]->setText("3");
    int key = 25;  // Ctrl+Y
    w.Form_KeyPress(key);
    QCOMPARE(S(x->text()), std::string("7"));
    QCOMPARE(w.Model.Nodes[4].Y, 3.0);

    // An edit on node page 2, undone from page 1: page 2 first.
    w.btnNodePage_Click(1);
    QCOMPARE(w.NodePageStart, 21);
    w.UndoOldText = "21";
    w.txtNodeX[0]->setText("-8");
    w.btnNodePage_Click(0);
    QCOMPARE(w.NodePageStart, 1);
    key = 26;  // Ctrl+Z
    w.Form_KeyPress(key);
    QCOMPARE(w.NodePageStart, 21);
    QCOMPARE(w.Model.Nodes[20].X, -8.0);
    key = 26;
    w.Form_KeyPress(key);
    QCOMPARE(w.Model.Nodes[20].X, 21.0);

    // Drive items go back through tab 3; the 101st entry grows both lists.
    w.Undo.InitUndo();
    w.Tab1->setCurrentIndex(0);
    w.Undo.InitUndo();
    for (int i = 0; i < 101; ++i) {
      w.UndoOldText = std::to_string(i);
      w.txtDrvVL[1]->setText(QString::number(i + 1));
    }
    QCOMPARE(w.Undo.UndoCount(), 101);
    QCOMPARE(w.Undo.UndoCapacity(), 200);
    QCOMPARE(w.Undo.UndoList(1).Old, std::string("0"));
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QCOMPARE(S(w.txtDrvVL[1]->text()), std::string("100"));
    QCOMPARE(w.Model.Drives[1].Amount, 100.0);
    // The run mode option goes back and forth too.
    w.Undo.InitUndo();
    w.optJikko[1]->setChecked(true);
    w.BtnUndoRedo_Click(0);
    QVERIFY(w.optJikko[0]->isChecked());
    QCOMPARE(w.Model.Display.RunMode, 0);
    w.BtnUndoRedo_Click(1);
    QVERIFY(w.optJikko[1]->isChecked());
  }

  // A step made on the second page of the node table or the drive table,
  // undone, the first page shown, then redone: the value goes back into the
  // row it was made in, with that page in front, and the row at the same
  // place of the first page keeps its value. Undone again, back to the
  // first page and redone all the way, the same; no page step shows a page
  // the table does not have.
  void aStepGoesBackToItsOwnRowWhicheverPageIsShown_data() {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < PagedSteps().size(); ++i) QTest::newRow(PagedSteps()[i].what) << static_cast<int>(i);
  }

  void aStepGoesBackToItsOwnRowWhicheverPageIsShown() {
    QFETCH(int, index);
    const PagedStep& c = PagedSteps()[static_cast<size_t>(index)];
    Rig rig;
    LinkageModel m = CrankRocker();
    for (int i = 5; i <= 36; ++i) m.Nodes.push_back({double(i), 0, 0});
    m.DriveTitles[1] = "page two";
    Link& w = rig.Start(m);
    const bool nodes = c.tab == 1;
    w.Tab1->setCurrentIndex(c.tab);
    QVERIFY(ActivateWindowOf(w.Tab1));
    const auto& pages = nodes ? w.btnNodePage : w.btnDrvPage;
    // The page the user sees, by its first row's number or its page label.
    auto pageShown = [&] {
      return nodes ? (w.lblNodeNo[0]->text().toInt() - 1) / kNodeRows + 1 : w.lblDrvPage->text().section('/', 0, 0).toInt();
    };
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier); };
    const std::string first = c.value(w, 1), second = c.value(w, 2);

    Click(pages[1]);
    QCOMPARE(pageShown(), 2);
    QWidget* control = c.control(w);
    auto* box = qobject_cast<QLineEdit*>(control);
    if (box) {
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 4, box->height() / 2));
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(box, c.typed);
      QTest::keyClick(box, Qt::Key_Tab);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);
    } else {
      Click(control);
    }
    const std::string made = c.value(w, 2);
    QVERIFY(made != second);
    key(Qt::Key_Z);
    QCOMPARE(c.value(w, 2), second);
    Click(pages[0]);
    QCOMPARE(pageShown(), 1);

    key(Qt::Key_Y);
    QCOMPARE(c.value(w, 1), first);
    QCOMPARE(c.value(w, 2), made);
    QCOMPARE(pageShown(), 2);
    QVERIFY(control->isVisible());
    if (box) {
      QCOMPARE(QApplication::focusWidget(), control);
      QCOMPARE(S(box->text()), std::string(c.typed));
    }

    // Back: the step, the page steps (page 2 was shown before "＜"), page 1.
    key(Qt::Key_Z);
    QCOMPARE(c.value(w, 2), second);
    key(Qt::Key_Z);
    QCOMPARE(pageShown(), 2);
    QVERIFY(control->isVisible());
    key(Qt::Key_Z);
    QCOMPARE(pageShown(), 1);
    QVERIFY(!pages[0]->isEnabled());
    for (int i = 0; i < 3; ++i) key(Qt::Key_Y);
    QCOMPARE(pageShown(), 2);
    QCOMPARE(c.value(w, 2), made);
    QCOMPARE(c.value(w, 1), first);
  }
};

QTEST_MAIN(LinkRunTest)
#include "link_run_test.moc"
