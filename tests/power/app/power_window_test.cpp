// The shaft power window driven through its handlers: a first start, the
// missing template, typing and pasting, the unit and method switches with
// their undo rules, the assistant labels, files, a memory-slot read undone
// and redone, and the outputs switched by the rated speed.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "common/switched_texts.h"
#include "common/ui/input_assist.h"
#include "common/textio.h"
#include "frame/ui/memory_frame.h"
#include "tests/support/test_paths.h"
#include "platform/qt_text.h"
#include "power/app/power1.h"
#include "power/files/power_undo.h"
#include "report/fixed_list_report.h"
#include "report/preview.h"
#include "report/print_layout.h"
#include "report/printer.h"
#include "tests/support/click_and_type.h"
#include "tests/support/save_and_read_back.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/unheld_exports.h"
#include "tests/support/window_rig.h"

using namespace zel;
using namespace zel::power;
using namespace zel::testing_window;

namespace {

class Rig : public WindowRig {
 public:
  explicit Rig(bool withTemplate = true)
      : WindowRig(withTemplate ? std::vector<ShippedFile>{{"Template/Default.ZSP", "Template/Default.ZSP"},
                                                          {"Power_HTML_SET.TXT", "Power_HTML_SET.TXT"},
                                                          {"Power_HTML_TABLE.TXT", "Power_HTML_TABLE.TXT"}}
                               : std::vector<ShippedFile>{}) {}

  bool Start(std::deque<ModalAnswer> answers = {}, const std::string& commandLine = "") {
    modal = std::move(answers);
    w = std::make_unique<Power1>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load(commandLine);
  }

  // The worked example: row 0 1500 rpm, GD² 0.5, load 2; row 1 500, 2, 3;
  // row 9 1 m/s, 100, 10; start torque 5.
  void EnterExample() {
    w->TxtNrpm[0]->setText("1500");
    w->TxtGD2[0]->setText("0.5");
    w->TxtFuka[0]->setText("2");
    w->TxtNrpm[1]->setText("500");
    w->TxtGD2[1]->setText("2");
    w->TxtFuka[1]->setText("3");
    w->TxtNrpm[9]->setText("1");
    w->TxtGD2[9]->setText("100");
    w->TxtFuka[9]->setText("10");
    w->TxtSeigyo[0]->setText("5");
  }

  // The worked example, shown and active, in the time method with the speed
  // after the change 1000 and `times` typed by keys, then clicked back to the
  // torque method. False when the window could not be made active.
  bool TimesTypedThenTorques(const std::array<const char*, 3>& times) {
    EnterExample();
    w->show();
    if (!ActivateWindowOf(w->TxtSeigyo[0])) return false;
    Click(w->OptSeigyo[1]);
    ClickAndRetype(w->TxtSeigyo[3], "1000");
    for (size_t k = 0; k < 3; ++k) ClickAndRetype(w->TxtSeigyo[k], times[k]);
    Click(w->OptSeigyo[0]);
    return w->OptSeigyo[0]->isChecked();
  }

  // A key typed into a box through its handler.
  void Type(QLineEdit* box, char key) {
    int k = key;
    w->Box_KeyPress(box, true, k);
    if (k != 0) box->insert(QString(QChar(k)));
  }

  std::unique_ptr<Power1> w;
};

std::string T(const QLabel* l) { return S(l->text()); }
std::string T(const QLineEdit* e) { return S(e->text()); }

}  // namespace

class PowerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void firstStartInEngineeringUnitsAndTheTorqueMethod() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    QCOMPARE(w.Model.UnitSI, 0);
    QCOMPARE(w.Model.ControlByTime, 0);
    QVERIFY(w.OptGD2[0]->isChecked());
    QVERIFY(w.OptSeigyo[0]->isChecked());
    QCOMPARE(T(w.LblGD2[0]), std::string("GD^2"));
    QCOMPARE(T(w.LblSeigyo[0]), std::string("起動時平均ﾄﾙｸ"));
    QVERIFY(!rig.startUpEnabled[1]);
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QVERIFY(w.BtnPrintConfig->isEnabled());
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.UndoReady(), -1);
    QCOMPARE(rig.st.StartUp.SnapshotPidPrefix, std::string("POWERTMP_1234"));
    QCOMPARE(rig.st.StartUp.FileCheckText, std::string("軸の動力計算"));
    QCOMPARE(rig.st.Report.ReportSections.ColCount[2], 6);
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[2][6], 35);
    QCOMPARE(rig.st.Report.ReportSettings.TemplateTitle, std::string("標準テンプレート"));
    QCOMPARE(rig.st.Report.ReportSettings.PrintDocName, std::string("Korvanaゼルヴァ"));
  }

  void aMissingTemplateStopsTheProgram() {
    Rig rig(false);
    QVERIFY(!rig.Start());
    QVERIFY(rig.w->Ended);
    QVERIFY(rig.MessageShown("印刷テンプレートファイル(" + rig.app + "Template/Default.ZSP)が見つかりません"));
  }

  void typingRecalculatesAndPastingKeepsTheKeyRules() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    QCOMPARE(T(w.LblPower[0]), std::string(" 4.719341"));
    QCOMPARE(T(w.LblT1[1]), std::string(" 1.527"));
    QCOMPARE(T(w.LblTouGD2[0]), std::string(" 0.738434"));
    QVERIFY(w.BtnCsvOut->isEnabled());
    QCOMPARE(w.DataChanged, 1);
    // A second "." beeps and is dropped.
    w.TxtGD2[2]->clear();
    rig.Type(w.TxtGD2[2], '1');
    rig.Type(w.TxtGD2[2], '.');
    rig.Type(w.TxtGD2[2], '.');
    QCOMPARE(T(w.TxtGD2[2]), std::string("1."));
    QCOMPARE(rig.fake->beeps, 1);
    // A pasted text goes in whole when the box's keys would take it (no
    // minus sign, no exponent, no decimal comma), whichever way it comes,
    // and leaves the box as it was otherwise.
    rig.fake->clipboard = "5";
    int key = 22;
    w.Box_KeyPress(w.TxtFuka[1], true, key);
    QCOMPARE(key, 0);
    QCOMPARE(T(w.TxtFuka[1]), std::string("5"));
    QCOMPARE(T(w.LblTouFuka[1]), std::string(" 1.666667"));
    const std::string failed = CheckPasteRule(w.TxtFuka[1], Q("5"), {"-5", "-5e308", "1,5"}, "5", *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    // The title takes a pasted text as it stands.
    QVERIFY(ShowAndPaste(w.TxtTitle, "-5e308", *rig.fake));
    QCOMPARE(T(w.TxtTitle), std::string("-5e308"));
    // A name change marks the data but does not recalculate.
    const std::string before = T(w.LblPower[0]);
    w.Labels.LblPower[0] = "marker";
    w.TxtName[1]->setText("減速機");
    QCOMPARE(w.Labels.LblPower[0], std::string("marker"));
    QCOMPARE(T(w.LblPower[0]), before);
    // A rated speed of 0 switches the outputs off again.
    w.TxtNrpm[0]->setText("0");
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QCOMPARE(T(w.LblPower[0]), std::string());
  }

  void unitSwitchConvertsAndClearsTheHistoryOnlyWhenAllowed() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    QVERIFY(w.Undo.UndoCount() > 0);
    // Cancel keeps everything.
    rig.fake->msgAnswers = {vbCancel};
    w.OptGD2[1]->setChecked(true);
    QVERIFY(rig.MessageShown("単位を変更するとUNDO情報がクリアされますがよろしいですか？"));
    QCOMPARE(w.Model.UnitSI, 0);
    QVERIFY(w.OptGD2[0]->isChecked());
    QCOMPARE(T(w.TxtGD2[0]), std::string("0.5"));
    QVERIFY(w.Undo.UndoCount() > 0);
    // OK converts, relabels and empties the history.
    rig.fake->msgAnswers = {vbOK};
    w.OptGD2[1]->setChecked(true);
    QCOMPARE(w.Model.UnitSI, 1);
    QCOMPARE(T(w.TxtGD2[0]), std::string("0.125"));
    QCOMPARE(T(w.TxtFuka[0]), std::string("19.6133"));
    QCOMPARE(T(w.TxtGD2[9]), std::string("100"));
    QCOMPARE(T(w.TxtSeigyo[0]), std::string("49.03325"));
    QCOMPARE(T(w.LblGD2[0]), std::string("Ｉ"));
    QCOMPARE(T(w.LblPower[0]), std::string(" 4.719341"));
    QCOMPARE(w.Undo.UndoCount(), 0);
    // The assistant's labels follow the captions.
    QCOMPARE(AssistLabel(AssistBox::Fuka, 2, w.Captions(), ControlCaptionsOf(0)),
             std::string("従動軸No2：負荷ﾄﾙｸ(N･m)"));
  }

  // The unit switch, clicked, shows a small servo's GD² as I with every
  // digit (0.0000012 is 0.0000003, not 0), the results stay, and the switch
  // back gives back the texts typed, small, ordinary and many-digit alike.
  void unitSwitchThereAndBackGivesBackTheTypedNumbers() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.show();
    QVERIFY(ActivateWindowOf(w.TxtGD2[0]));
    for (const char* typed : {"0.0000012", "0.0000029", "398", "123456.789012"}) {
      for (QLineEdit* box : {w.TxtGD2[0], w.TxtGD2[1], w.TxtFuka[1], w.TxtSeigyo[0]}) ClickAndRetype(box, typed);
      const std::string power = T(w.LblPower[0]), total = T(w.LblTouGD2[0]), time = T(w.LblT1[1]);
      rig.fake->msgAnswers = {vbOK};
      Click(w.OptGD2[1]);
      QCOMPARE(w.Model.UnitSI, 1);
      QCOMPARE(T(w.TxtGD2[0]), SwitchedNumberText(Val(typed) / 4));
      QCOMPARE(T(w.TxtFuka[1]), SwitchedNumberText(Val(typed) * 9.80665));
      QCOMPARE(T(w.LblPower[0]), power);
      QCOMPARE(T(w.LblT1[1]), time);
      rig.fake->msgAnswers = {vbOK};
      Click(w.OptGD2[0]);
      QCOMPARE(w.Model.UnitSI, 0);
      for (QLineEdit* box : {w.TxtGD2[0], w.TxtGD2[1], w.TxtFuka[1], w.TxtSeigyo[0]}) {
        QCOMPARE(T(box), std::string(typed));
      }
      QCOMPARE(T(w.LblTouGD2[0]), total);
    }
  }

  // 制御時間 → 制御トルク → 制御時間 gives back the times typed (1.5 / 1 / 1,
  // not 1.500006 / 0.999997 / 1.000005); after an edit between, the way
  // back shows the times computed.
  void methodSwitchThereAndBackGivesBackTheTypedTimes() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.show();
    QVERIFY(ActivateWindowOf(w.TxtSeigyo[0]));
    Click(w.OptSeigyo[1]);
    QVERIFY(w.OptSeigyo[1]->isChecked());
    ClickAndRetype(w.TxtSeigyo[3], "1000");
    for (const auto& times : {std::array<const char*, 3>{"1.5", "1", "1"},
                              std::array<const char*, 3>{"0.0000012", "2.5", "123456.789012"}}) {
      for (size_t k = 0; k < 3; ++k) ClickAndRetype(w.TxtSeigyo[k], times[k]);
      const std::string start = T(w.LblT1[0]);
      Click(w.OptSeigyo[0]);
      QVERIFY(w.OptSeigyo[0]->isChecked());
      QCOMPARE(T(w.LblT1[1]).empty(), start.empty());
      Click(w.OptSeigyo[1]);
      QVERIFY(w.OptSeigyo[1]->isChecked());
      for (size_t k = 0; k < 3; ++k) QCOMPARE(T(w.TxtSeigyo[k]), std::string(times[k]));
      QCOMPARE(T(w.LblT1[0]), start);
    }
    Click(w.OptSeigyo[0]);
    ClickAndRetype(w.TxtGD2[1], "3");
    Click(w.OptSeigyo[1]);
    QVERIFY(T(w.TxtSeigyo[1]) != "2.5");
  }

  // Between 制御時間 and the way back through 制御トルク, an input retyped to
  // the number it held (the same text, another writing of it, or changed and
  // changed back), on its own or after a unit switch there and back, is no
  // edit: the times typed come back as typed (1.5 / 1 / 1, not
  // 1.50000000000001 / 0.999999999999997), where an input that now holds
  // another number gives the times computed.
  void anInputRetypedToItsNumberBetweenTheSwitchesIsNoEdit() {
    struct Retype {
      int box;  // 0..12 a row's GD², 13 the rated speed, 14 the speed after the change
      const char* text;
    };
    const struct {
      std::vector<Retype> retypes;
      bool unitsThereAndBack;
      std::array<bool, 3> typedBack;
    } cases[] = {
        {{{1, "2"}}, false, {true, true, true}},
        {{{13, "1500.0"}, {14, "1000"}}, false, {true, true, true}},
        {{{1, "3"}, {1, "2"}}, false, {true, true, true}},
        {{{9, "100"}}, true, {true, true, true}},
        {{{1, "3"}}, false, {false, false, false}},
        {{{14, "900"}}, false, {true, true, false}},
    };
    const std::array<const char*, 3> times{"1.5", "1", "1"};
    for (const auto& c : cases) {
      Rig rig;
      QVERIFY(rig.Start());
      Power1& w = *rig.w;
      QVERIFY(rig.TimesTypedThenTorques(times));
      for (const Retype& r : c.retypes) {
        QLineEdit* box = r.box < kRows ? w.TxtGD2[static_cast<size_t>(r.box)]
                         : r.box == 13 ? w.TxtNrpm[0]
                                       : w.TxtSeigyo[3];
        ClickAndRetype(box, r.text);
      }
      if (c.unitsThereAndBack) {
        for (QPushButton* option : {w.OptGD2[1], w.OptGD2[0]}) {
          rig.fake->msgAnswers = {vbOK};
          Click(option);
        }
        QCOMPARE(w.Model.UnitSI, 0);
      }
      Click(w.OptSeigyo[1]);
      QVERIFY(w.OptSeigyo[1]->isChecked());
      for (size_t k = 0; k < 3; ++k) {
        const std::string shown = T(w.TxtSeigyo[k]);
        QVERIFY2((shown == times[k]) == c.typedBack[k], (std::to_string(k) + ": " + shown).c_str());
        QVERIFY(!shown.empty());
      }
    }
  }

  // Every box the settings file keeps left blank or holding a point alone
  // (the rows named or not, under either control method and unit system, the
  // print settings' delimiters, title and margins emptied), 終了, and the
  // next start continued: the settings file names nothing, the last run is
  // offered and every box shows what it showed at the end.
  void boxesLeftBlankOrAPointAloneComeBackAsLeft() {
    const struct {
      const char* left;
      int method;  // also the unit system
      bool named;
    } cases[] = {{"", 0, true}, {".", 1, true}, {"", 1, false}, {".", 0, false}};
    for (const auto& c : cases) {
      qInfo() << c.left << c.method << c.named;
      Rig rig;
      QVERIFY(rig.Start());
      Power1& w = *rig.w;
      w.show();
      QVERIFY(ActivateWindowOf(w.TxtNrpm[0]));
      if (c.method == 1) {
        Click(w.OptSeigyo[1]);
        rig.fake->msgAnswers = {vbOK};
        Click(w.OptGD2[1]);
      }
      if (c.named) {
        ClickAndRetype(w.TxtTitle, c.left);
        for (QLineEdit* box : w.TxtName) ClickAndRetype(box, "M");
      }
      std::vector<QLineEdit*> boxes;
      for (size_t r = 0; r < kRows; ++r) boxes.insert(boxes.end(), {w.TxtNrpm[r], w.TxtGD2[r], w.TxtFuka[r]});
      boxes.insert(boxes.end(), w.TxtSeigyo.begin(), w.TxtSeigyo.end());
      for (QLineEdit* box : boxes) {
        ClickAndRetype(box, "1");
        ClickAndRetype(box, c.left);
      }
      rig.modal.push_back([](QDialog& d) {
        auto* p = dynamic_cast<report::PreView*>(&d);
        if (!p) return;
        QVERIFY(ActivateWindowOf(p->TxtTitle));
        for (QLineEdit* box : {p->TxtDeli[0], p->TxtDeli[1], p->TxtDeli[2], p->TxtTitle, p->TxtSheetSet[2],
                               p->TxtSheetSet[3], p->TxtSheetSet[4], p->TxtSheetSet[5]}) {
          ClickAndRetype(box, "");
        }
        Click(p->BtnSetOK);
      });
      rig.fake->messages.clear();
      w.BtnPrintConfig_Click();
      QVERIFY(rig.fake->messages.empty());
      const PowerInputs inputs = w.CurrentInputs();
      const ReportSettingsRecord report = rig.st.Report.ReportSettings;
      QCOMPARE(report.Delims[0], std::string());
      rig.fake->msgAnswers = {vbNo};  // the close question: end without saving
      w.MnuEnd_Click();
      rig.w.reset();

      rig.st = ProgramState();
      rig.fake->messages.clear();
      QVERIFY(rig.Start({Choose(1)}));
      QVERIFY(rig.startUpEnabled[1]);
      for (const auto& m : rig.fake->messages) qInfo() << m.prompt.c_str();
      QVERIFY(rig.fake->messages.empty());
      Power1& back = *rig.w;
      QCOMPARE(back.Model.ControlByTime, c.method);
      QCOMPARE(back.Model.UnitSI, c.method);
      QVERIFY(back.CurrentInputs() == inputs);
      const ReportSettingsRecord& read = rig.st.Report.ReportSettings;
      QVERIFY(read.Delims == report.Delims);
      QCOMPARE(read.Title, report.Title);
      QCOMPARE(read.MarginLeft, report.MarginLeft);
      QCOMPARE(read.MarginBottom, report.MarginBottom);
    }
  }

  // The method switch shows a control value only where the inputs as they
  // stand give it: after new data every box stays empty (not the closed
  // drive's 1.5 / 1 / 1), an emptied start torque gives no start time (no
  // -1.13 from a torque of 0), and after an emptied start time the way back
  // gives the torque typed there, not the one of the last run.
  void methodSwitchShowsNoValueOfInputsThatAreGone() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.show();
    QVERIFY(ActivateWindowOf(w.TxtSeigyo[0]));
    QVERIFY(!T(w.LblT1[1]).empty());
    rig.fake->msgAnswers = {vbOK};
    Click(w.BtnNew);
    QCOMPARE(T(w.TxtNrpm[0]), std::string());
    for (int method : {1, 0}) {
      Click(w.OptSeigyo[static_cast<size_t>(method)]);
      QCOMPARE(w.Model.ControlByTime, method);
      for (size_t k = 0; k < 3; ++k) QCOMPARE(T(w.TxtSeigyo[k]), std::string());
    }

    rig.EnterExample();
    ClickAndRetype(w.TxtSeigyo[0], "");
    Click(w.OptSeigyo[1]);
    QCOMPARE(T(w.TxtSeigyo[0]), std::string());
    QVERIFY(!T(w.TxtSeigyo[1]).empty());  // the brake time the load alone gives
    Click(w.OptSeigyo[0]);
    ClickAndRetype(w.TxtSeigyo[0], "5");
    Click(w.OptSeigyo[1]);
    ClickAndRetype(w.TxtSeigyo[0], "2");
    ClickAndRetype(w.TxtSeigyo[0], "");
    Click(w.OptSeigyo[0]);
    QCOMPARE(T(w.TxtSeigyo[0]), std::string("5"));
  }

  // An edit of one control box leaves the way back of the others: times
  // 1.50 / 1.0 / 1.0, the start torque retyped, the times again: the brake
  // and change times as typed, the start time that of the new torque. The
  // speed after the change is an input of the change step alone.
  void anEditOfOneControlBoxLeavesTheOthersWayBack() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    QVERIFY(rig.TimesTypedThenTorques({"1.50", "1.0", "1.0"}));
    ClickAndRetype(w.TxtSeigyo[0], "6");
    Click(w.OptSeigyo[1]);
    QVERIFY(T(w.TxtSeigyo[0]) != "1.50");
    QVERIFY(!T(w.TxtSeigyo[0]).empty());
    QCOMPARE(T(w.TxtSeigyo[1]), std::string("1.0"));
    QCOMPARE(T(w.TxtSeigyo[2]), std::string("1.0"));
    Click(w.OptSeigyo[0]);
    ClickAndRetype(w.TxtSeigyo[3], "900");
    Click(w.OptSeigyo[1]);
    QCOMPARE(T(w.TxtSeigyo[1]), std::string("1.0"));
    QVERIFY(T(w.TxtSeigyo[2]) != "1.0");
    QVERIFY(!T(w.TxtSeigyo[2]).empty());
  }

  // The two switches crossed give back the texts typed, with their own
  // digits: a torque of 5.50 through SI units, the time method and
  // engineering units back to the torque method; a time of 1.50 through SI
  // units, the torque method and engineering units back to the time method.
  void unitAndMethodSwitchesCrossedGiveBackTheTypedTexts() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.show();
    QVERIFY(ActivateWindowOf(w.TxtSeigyo[0]));
    ClickAndRetype(w.TxtSeigyo[0], "5.50");
    const std::string time = T(w.LblT1[1]);
    for (QWidget* option : {static_cast<QWidget*>(w.OptGD2[1]), static_cast<QWidget*>(w.OptSeigyo[1]),
                            static_cast<QWidget*>(w.OptGD2[0]), static_cast<QWidget*>(w.OptSeigyo[0])}) {
      rig.fake->msgAnswers = {vbOK};
      Click(option);
    }
    QCOMPARE(w.Model.UnitSI, 0);
    QCOMPARE(w.Model.ControlByTime, 0);
    QCOMPARE(T(w.TxtSeigyo[0]), std::string("5.50"));
    QCOMPARE(T(w.LblT1[1]), time);

    Click(w.OptSeigyo[1]);
    ClickAndRetype(w.TxtSeigyo[0], "1.50");
    for (QWidget* option : {static_cast<QWidget*>(w.OptGD2[1]), static_cast<QWidget*>(w.OptSeigyo[0]),
                            static_cast<QWidget*>(w.OptGD2[0]), static_cast<QWidget*>(w.OptSeigyo[1])}) {
      rig.fake->msgAnswers = {vbOK};
      Click(option);
    }
    QCOMPARE(w.Model.ControlByTime, 1);
    QCOMPARE(T(w.TxtSeigyo[0]), std::string("1.50"));
  }

  void methodSwitchIsOneUndoStep() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    const int steps = w.Undo.UndoCount();
    w.OptSeigyo[1]->setChecked(true);
    QCOMPARE(w.Model.ControlByTime, 1);
    QCOMPARE(T(w.TxtSeigyo[0]).substr(0, 8), std::string("1.527107"));  // with every digit it has
    QCOMPARE(T(w.LblSeigyo[0]), std::string("起動時間"));
    QCOMPARE(w.Undo.UndoCount(), steps + 1);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Model.ControlByTime, 0);
    QVERIFY(w.OptSeigyo[0]->isChecked());
    QCOMPARE(T(w.LblSeigyo[0]), std::string("起動時平均ﾄﾙｸ"));
    QCOMPARE(w.Undo.UndoCount(), steps);
    // Redo is kept after a new change.
    w.TxtName[0]->setText("主軸");
    QVERIFY(w.BtnUndoRedo[1]->isEnabled());
    w.BtnUndoRedo_Click(1);
    QCOMPARE(w.Model.ControlByTime, 1);
  }

  // The switch to the time method puts the times computed last into the
  // control boxes over the torques typed (one with more decimals than the
  // boxes show, one with a drive train that gives no time yet). Undo brings
  // back the typed torques as typed, redo the times, and a save after the
  // undo writes the typed torques.
  void undoingTheMethodSwitchBringsBackTheTypedTorques() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.show();
    QVERIFY(ActivateWindowOf(w.TxtSeigyo[0]));
    ClickAndRetype(w.TxtSeigyo[0], "5.1234567");
    ClickAndRetype(w.TxtSeigyo[1], "4");
    const std::string torques[] = {"5.1234567", "4", ""};
    Click(w.OptSeigyo[1]);
    QVERIFY(w.OptSeigyo[1]->isChecked());
    const std::string times[] = {T(w.TxtSeigyo[0]), T(w.TxtSeigyo[1]), T(w.TxtSeigyo[2])};
    QVERIFY(times[0] != torques[0]);

    Click(w.BtnUndoRedo[0]);
    QVERIFY(w.OptSeigyo[0]->isChecked());
    for (size_t k = 0; k < 3; ++k) QCOMPARE(T(w.TxtSeigyo[k]), torques[k]);
    // The torques come back where the user is: no torque box takes the focus.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.BtnUndoRedo[0]));
    const std::string shown = T(w.LblPower[0]);
    Click(w.BtnUndoRedo[1]);
    QVERIFY(w.OptSeigyo[1]->isChecked());
    for (size_t k = 0; k < 3; ++k) QCOMPARE(T(w.TxtSeigyo[k]), times[k]);
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.LblPower[0]), shown);

    SaveChangeAndReadBack(rig, "undone.Z8PW", w.BtnSave, w.BtnRead, [&] { ClickAndRetype(w.TxtSeigyo[0], "1"); });
    QCOMPARE(w.Model.ControlByTime, 0);
    for (size_t k = 0; k < 3; ++k) QCOMPARE(T(w.TxtSeigyo[k]), torques[k]);
  }

  // The switch undone, a torque of 6 typed, the switch redone: the undo
  // after the redo brings back the 6 the redo replaced, and a save writes it.
  void undoAfterARedoOfTheSwitchBringsBackTheTorqueTypedSince() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.show();
    QVERIFY(ActivateWindowOf(w.TxtSeigyo[1]));
    ClickAndRetype(w.TxtSeigyo[1], "4");
    Click(w.OptSeigyo[1]);
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.TxtSeigyo[1]), std::string("4"));
    ClickAndRetype(w.TxtSeigyo[1], "6");
    Click(w.BtnUndoRedo[1]);
    QVERIFY(w.OptSeigyo[1]->isChecked());
    QVERIFY(T(w.TxtSeigyo[1]) != "6");
    Click(w.BtnUndoRedo[0]);
    QVERIFY(w.OptSeigyo[0]->isChecked());
    QCOMPARE(T(w.TxtSeigyo[1]), std::string("6"));
    SaveChangeAndReadBack(rig, "redone.Z8PW", w.BtnSave, w.BtnRead, [&] { ClickAndRetype(w.TxtSeigyo[1], "1"); });
    QCOMPARE(T(w.TxtSeigyo[1]), std::string("6"));
  }

  // The typed title and the names CP932 cannot hold are named when the
  // data file keeps them with "?", each once.
  void aSaveNamesTheTypedTextsItCannotHold() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.show();
    QVERIFY(ActivateWindowOf(w.TxtTitle));
    ClickAndTypeText(w.TxtTitle, QStringLiteral("試験®Ø名"));
    ClickAndTypeText(w.TxtName[0], QStringLiteral("軸Ø25"));
    ClickAndTypeText(w.TxtName[1], QStringLiteral("ローラ"));
    // A row with a name takes its GD^2: the example's last row has one.
    ClickAndTypeText(w.TxtName[9], QStringLiteral("軸Ø25"));
    QCOMPARE(T(w.TxtTitle), std::string("試験®Ø名"));
    rig.fake->messages.clear();
    rig.fake->fileAnswers = {rig.app + "t.Z8PW"};
    Click(w.BtnSave);
    QCOMPARE(rig.fake->messages.size(), size_t{2});
    QCOMPARE(rig.fake->messages[0].prompt,
             std::string("次のタイトルには保存できない文字「®」「Ø」があり，「?」として保存しました．\r\n試験®Ø名\r\n\r\n"
                         "次の名称には保存できない文字「Ø」があり，「?」として保存しました．\r\n軸Ø25"));
    QCOMPARE(rig.fake->LastMessage().prompt, rig.app + "t.Z8PWにデータを保存しました．");
  }

  void dataFileRoundTripAndAnSIFileOpenedInEngineeringUnits() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.TxtTitle->setText("試算, \"A\"");
    rig.fake->msgAnswers = {vbOK};
    w.OptGD2[1]->setChecked(true);
    const std::string path = rig.app + "si.Z8PW";
    rig.fake->fileAnswers = {path};
    w.BtnSave_Click();
    QVERIFY(std::filesystem::exists(path));
    // Back to engineering units and new data, then open the SI file.
    rig.fake->msgAnswers = {vbOK};
    w.OptGD2[0]->setChecked(true);
    rig.fake->msgAnswers = {vbOK};
    w.BtnNew_Click();
    QCOMPARE(T(w.TxtNrpm[0]), std::string());
    std::filesystem::remove(rig.app + "ZEL8_Power.MNU");
    rig.fake->fileAnswers = {path};
    w.BtnRead_Click();
    QVERIFY(!std::filesystem::exists(rig.app + "ZEL8_Power.MNU"));  // the open writes no settings
    QCOMPARE(w.Model.UnitSI, 1);
    QCOMPARE(T(w.TxtGD2[0]), std::string("0.125"));  // as saved, not converted
    QCOMPARE(T(w.TxtTitle), std::string("試算, \"A\""));
    QCOMPARE(T(w.LblPower[0]), std::string(" 4.719341"));
    QCOMPARE(S(w.windowTitle()), std::string("軸の動力計算 - [si.Z8PW]"));
    QCOMPARE(w.DataChanged, 0);
  }

  // The shipped sample with its rated speed written "1,450" (a spreadsheet's
  // thousands separator): no box could hold it, so the open refuses the file
  // naming its line, and the window keeps what it showed.
  void aSampleLineNoBoxCouldHoldIsRefusedByName() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.DataChanged = 0;
    const QString shownPower = w.LblPower[0]->text();
    const QString caption = w.windowTitle();
    std::ifstream in(zel::testing_paths::ShippedData("Sample/軸動力_コンベヤ_例.Z8PW"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = bytes.find("\r\n1450\r\n");
    QVERIFY(at != std::string::npos);
    bytes.replace(at + 2, 4, "1,450");
    const std::string path = rig.app + "comma.Z8PW";
    std::ofstream(path, std::ios::binary) << bytes;
    rig.fake->fileAnswers = {path};
    w.BtnRead_Click();
    QCOMPARE(rig.fake->LastMessage().prompt,
             std::string("データ読込に失敗しました．\r\nデータファイル（comma.Z8PW）の8行目が読み込めません．"
                         "この行は数値か空欄です（「1,450」とあります）．"));
    QVERIFY(!rig.MessageShown(path + "の読込が完了しました．"));
    QCOMPARE(T(w.TxtNrpm[0]), std::string("1500"));
    QCOMPARE(w.LblPower[0]->text(), shownPower);
    QCOMPARE(w.windowTitle(), caption);
  }

  void memoryReadUndoneAndRedone() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    // Store into slot 1 with a memo, then change the data.
    w.FrmMemory->OptClcMemoMode_Click(1);
    w.FrmMemory->TxtClcMemoCom->setText("例題");
    w.FrmMemory->BtnClcMemoNo_Click(1);
    w.TxtNrpm[0]->setText("1000");
    w.FrmMemory->TxtClcMemoCom->setText("");
    w.FrmMemory->OptClcMemoMode_Click(0);
    w.FrmMemory->BtnClcMemoNo_Click(1);
    QCOMPARE(T(w.TxtNrpm[0]), std::string("1500"));
    QCOMPARE(T(w.FrmMemory->TxtClcMemoCom), std::string("例題"));
    w.BtnUndoRedo_Click(0);
    QCOMPARE(T(w.TxtNrpm[0]), std::string("1000"));
    w.BtnUndoRedo_Click(1);
    QCOMPARE(T(w.TxtNrpm[0]), std::string("1500"));
  }

  // A slot read also brings the slot's unit system; undo puts back the
  // switches, the boxes and the memo of before.
  void memoryReadUndoneRestoresTheSwitches() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.FrmMemory->OptClcMemoMode_Click(1);
    w.FrmMemory->TxtClcMemoCom->setText("工学");
    w.FrmMemory->BtnClcMemoNo_Click(3);
    rig.fake->msgAnswers = {vbOK};
    w.OptGD2[1]->setChecked(true);
    QCOMPARE(w.Model.UnitSI, 1);
    w.FrmMemory->TxtClcMemoCom->setText("SI");
    w.FrmMemory->OptClcMemoMode_Click(0);
    w.FrmMemory->BtnClcMemoNo_Click(3);
    QCOMPARE(w.Model.UnitSI, 0);
    QCOMPARE(T(w.TxtGD2[0]), std::string("0.5"));
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Model.UnitSI, 1);
    QVERIFY(w.OptGD2[1]->isChecked());
    QCOMPARE(T(w.LblGD2[0]), std::string("Ｉ"));
    QCOMPARE(T(w.TxtGD2[0]), std::string("0.125"));
    QCOMPARE(T(w.FrmMemory->TxtClcMemoCom), std::string("SI"));
  }

  void tenUsedSlotsDisableStoring() {
    Rig rig;
    for (int i = 1; i <= 10; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "ClcMemoPower_%02d.qv$", i);
      rig.WriteText(rig.app + name, "Korvanaゼルヴァ・軸の動力計算\r\nZ8PW\r\nmemo\r\n");
    }
    QVERIFY(rig.Start());
    QVERIFY(!rig.w->FrmMemory->OptClcMemoMode[1]->isEnabled());
    QVERIFY(rig.w->FrmMemory->OptClcMemoMode[0]->isEnabled());
    Rig none;
    QVERIFY(none.Start());
    QVERIFY(!none.w->FrmMemory->OptClcMemoMode[0]->isEnabled());
    QVERIFY(!none.w->FrmMemory->BtnClcMemoAC->isEnabled());
  }

  void outputsWriteTheCsvAndTheReportHandOff() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    const std::string csv = rig.app + "out.csv";
    rig.fake->fileAnswers = {csv};
    rig.fake->msgAnswers = {vbNo};
    w.BtnCsvOut_Click();
    QVERIFY(std::filesystem::exists(csv));
    w.SavePreViewData();
    QVERIFY(std::filesystem::exists(rig.app + "ZEL8DATA.TMP"));
    QVERIFY(std::filesystem::exists(rig.app + "ZEL8IMG.TMP"));
    w.BtnClipCopy_Click();
    QVERIFY(rig.fake->clipboard.starts_with("軸の動力計算\r\n"));
  }

  // The page template the suite shipped before, kept in a work folder: a
  // heading 「<h2>計算タイトル</h2>」 above the keyword line, and a user's
  // one-line comment and picture line, which the shaft power has no picture
  // for. The page copies the heading and the comment as written, gives the
  // typed calculation title on the keyword's line and shows no broken image.
  void anOlderPageTemplateCopiesItsLabelsAndLeavesOutThePicture() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    QVERIFY(ActivateWindowOf(w.TxtTitle));
    ClickAndTypeText(w.TxtTitle, QStringLiteral("ポンプ駆動軸"));
    std::string text = ReadCp932Text(rig.app + "Power_HTML_SET.TXT");
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"<h2>計算のタイトル</h2>\r\n", "<h2>計算タイトル</h2>\r\n"},
          {"<p class=\"title\">\r\n", "<!-- 出力タイトル -->\r\n<div>\r\n画像ファイル名\r\n</div>\r\n<p class=\"title\">\r\n"}}) {
      QVERIFY(text.find(from) != std::string::npos);
      text.replace(text.find(from), from.size(), to);
    }
    WriteCp932Text(rig.app + "Power_HTML_SET.TXT", text);
    const std::string path = rig.app + "p.htm";
    RunOutputInto(*rig.fake, path, [&] { w.BtnHtmlOut_Click(); });
    QCOMPARE(rig.fake->messages.size(), size_t{1});
    QCOMPARE(rig.fake->messages[0].prompt, path + " に出力が完了しました．ファイルを開きますか？");
    const std::string page = ReadCp932Text(path);
    QVERIFY(page.find("<h2>計算タイトル</h2>\r\n<p>\r\nポンプ駆動軸\r\n</p>\r\n") != std::string::npos);
    QVERIFY(page.find("<!-- 出力タイトル -->\r\n<div>\r\n</div>\r\n") != std::string::npos);
    QVERIFY(page.find("<IMG") == std::string::npos);
    QVERIFY(page.find("\r\n画像ファイル名\r\n") == std::string::npos);
  }

  void aPageTemplateSavedInUtf8GivesAUtf8Page() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EnterExample();
    rig.st.Report.ReportSettings.Title = kUnheldTitle;
    CheckHtmlFollowsAUtf8Template(*rig.fake, rig.app, "Power_HTML_SET.TXT", rig.app, false,
                                  [&] { rig.w->BtnHtmlOut->click(); });
  }

  void commandLineOpensOnlyTheCurrentKind() {
    // The worked example written as a data file of both kinds.
    auto writeExample = [](const std::string& folder, std::string name) {
      ReportSettingsRecord report;
      PowerDataFile file(report);
      file.Current = [] {
        PowerData d;
        d.Inputs.Nrpm[0] = "1500";
        d.Inputs.GD2[0] = "0.5";
        d.Inputs.Fuka[0] = "2";
        return d;
      };
      return file.WriteDataFile(folder, name, "Ver8");
    };
    Rig rig;
    QVERIFY(writeExample(rig.app, "cmd.Z8PW"));
    QVERIFY(rig.Start({}, "\"" + rig.app + "cmd.Z8PW\""));
    QCOMPARE(rig.startUpShown, 0);
    QCOMPARE(T(rig.w->TxtNrpm[0]), std::string("1500"));
    QCOMPARE(S(rig.w->windowTitle()), std::string("軸の動力計算 - [cmd.Z8PW]"));
    // A previous version's file, in its layout.
    Rig old;
    QVERIFY(writeExample(old.app, "cmd.PW1"));
    QVERIFY(old.Start({}, old.app + "cmd.PW1"));
    QCOMPARE(old.startUpShown, 0);
    QCOMPARE(T(old.w->TxtNrpm[0]), std::string("1500"));
    QCOMPARE(S(old.w->windowTitle()), std::string("軸の動力計算 - [cmd.PW1]"));
  }

  void blankOnlyChangesRecordNothingAndTheListGrows() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    w.TxtName[0]->setText("a");
    const int steps = w.Undo.UndoCount();
    w.UndoOldText = "a";
    w.TxtName[0]->setText(" a ");
    QCOMPARE(w.Undo.UndoCount(), steps);
    for (int i = 0; i < 101; ++i) {
      w.UndoOldText = S(w.TxtNrpm[0]->text());
      w.TxtNrpm[0]->setText(QString::number(i + 1));
    }
    QCOMPARE(w.Undo.UndoCount(), steps + 101);
    QCOMPARE(w.Undo.UndoCapacity(), 200);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(T(w.TxtNrpm[0]), std::string("100"));
  }

  // The print settings open the report window in mode 1 with the power's
  // templates and without picture settings; Cancel leaves the settings.
  void reportWindowWithoutPictureSettings() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    bool seen = false;
    rig.modal.push_back([&](QDialog& d) {
      auto* p = dynamic_cast<report::PreView*>(&d);
      if (!p) return;
      seen = true;
      QCOMPARE(p->State().DlgMode, 1);
      QVERIFY(p->Frame3->isHidden());
      QVERIFY(p->Frame6->isHidden());
      QCOMPARE(p->TemplateFiles.size(), size_t{1});
      QCOMPARE(p->ComboTemplate->currentIndex(), 0);
      p->BtnCancel[1]->click();
    });
    w.BtnPrintConfig_Click();
    QVERIFY(seen);
    QCOMPARE(rig.st.Report.DlgMode, -1);
    QVERIFY(std::filesystem::exists(rig.app + "ZEL8DATA.TMP"));
  }

  void anotherInstancesSnapshotsSurvive() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    const std::string other = rig.app + "POWERTMP_FFFFU1.qv$";
    const std::string own = rig.app + "POWERTMP_1234U7.qv$";
    rig.WriteText(other, "x");
    rig.WriteText(own, "x");
    rig.fake->otherInstance = true;
    rig.fake->msgAnswers = {vbOK};
    w.BtnNew_Click();
    QVERIFY(std::filesystem::exists(other));
    QVERIFY(!std::filesystem::exists(own));
  }

  // The report of the worked example as a PDF through the printer object:
  // heading, kind line, both tables, the comment and the page footer. The
  // PDF stays in the build tree for looking at.
  void reportAsPdf() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    w.TxtTitle->setText("搬送ライン");
    rig.st.Report.ReportSettings.Title = "動力計算書";
    rig.st.Report.ReportSettings.Comment = "モータ選定の根拠";
    w.SavePreViewData();
    const report::FinishedReport doc =
        report::fixed_list::RunReport(ReportContextOf(rig.st), report::fixed_list::DesignWithoutPicture());
    QCOMPARE(doc.PageCount(), 1);
    std::filesystem::create_directories(zel::testing_paths::PowerOutput());
    const std::string pdf = zel::testing_paths::PowerOutput("power_report.pdf");
    {
      auto printer = report::QtPrinterObject::ForPdf(pdf);
      report::PrintRun run;
      run.report = &doc;
      run.layout = report::kLayoutOneUp;
      run.docName = "Korvanaゼルヴァ";
      int step = 0;
      QVERIFY(report::PrintSheets(*printer, run, step) == report::PrintOutcome::Done);
    }
    QVERIFY2(std::system("command -v pdftotext >/dev/null 2>&1") == 0,
             "pdftotext is not installed (poppler-utils; scripts/setup.sh installs it)");
    const std::string txt = pdf + ".txt";
    QCOMPARE(std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()), 0);
    std::ifstream in(txt);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text;
    for (char c : ss.str()) {
      if (c != ' ') text += c;
    }
    for (const char* expected : {"動力計算書", "計算タイトル＝搬送ライン", "入力データ", "4.719341",
                                 "1.527", "7.702", "0.738434", "モータ選定の根拠", "1/1"}) {
      QVERIFY2(text.find(expected) != std::string::npos, expected);
    }
  }

  // A row named by keys shows its blank load as 0 at once, as part of the
  // name's step: undo back to the start leaves the row empty again, the
  // load's box blank, and redo names it and shows the 0 again.
  void undoOfANameLeavesItsLoadBlankAgain() {
    for (const int row : {3, 10}) {  // a driven shaft, a linear part
      Rig rig;
      QVERIFY(rig.Start());
      Power1& w = *rig.w;
      QVERIFY(ActivateWindowOf(w.TxtName[row]));
      QCOMPARE(T(w.TxtFuka[row]), std::string());
      ClickAndType(w.TxtName[row], "ab");
      QCOMPARE(T(w.TxtFuka[row]), std::string("0"));
      QCOMPARE(w.Undo.UndoCount(), 2);
      while (w.BtnUndoRedo[0]->isEnabled()) Click(w.BtnUndoRedo[0]);
      QCOMPARE(T(w.TxtName[row]), std::string());
      QCOMPARE(T(w.TxtFuka[row]), std::string());
      while (w.BtnUndoRedo[1]->isEnabled()) Click(w.BtnUndoRedo[1]);
      QCOMPARE(T(w.TxtName[row]), std::string("ab"));
      QCOMPARE(T(w.TxtFuka[row]), std::string("0"));
    }
  }

  // A blank box given a number by its input assistant: undo back to the
  // start leaves it blank again, not at the 0 the blank handed over.
  void undoOfAnAssistedBlankBoxLeavesItBlank() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    QVERIFY(ActivateWindowOf(w.TxtNrpm[10]));
    rig.modal = {[](QDialog& d) {
      auto* assistant = dynamic_cast<SunpouMod2*>(&d);
      QVERIFY(assistant);
      Click(assistant->BtnUp[0]);
      Click(assistant->BtnRet[2]);
    }};
    Click(w.BtnGetSunpouN[10]);
    QVERIFY(rig.modal.empty());
    const std::string assisted = T(w.TxtNrpm[10]);
    QVERIFY(!assisted.empty());
    QCOMPARE(w.Undo.UndoCount(), 1);
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.TxtNrpm[10]), std::string());
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(T(w.TxtNrpm[10]), assisted);
  }

  // A driven row belongs to the drive train as soon as it holds anything,
  // named or not: one with a GD² and no speed, or a speed and no GD², is
  // neither left out of the totals nor taken with 0. The totals show
  // nothing, and COPY names the box that lacks its number and copies
  // nothing; the number typed, the total holds the row.
  void aRowWithoutANameCountsWhole() {
    Rig rig;
    QVERIFY(rig.Start());
    Power1& w = *rig.w;
    rig.EnterExample();
    QVERIFY(ActivateWindowOf(w.TxtGD2[3]));
    const std::string total = T(w.LblTouGD2[0]);
    QVERIFY(!total.empty());
    ClickAndType(w.TxtGD2[3], "2");
    QCOMPARE(T(w.LblTouGD2[0]), std::string());
    QCOMPARE(T(w.LblPower[0]), std::string());
    rig.fake->clipboard = "before";
    rig.fake->messages.clear();
    Click(w.BtnClipCopy);
    QVERIFY(rig.MessageShown("「従動軸No3：回転数(rpm)」の値が数値ではありません．"));
    QCOMPARE(rig.fake->clipboard, std::string("before"));
    ClickAndType(w.TxtNrpm[3], "500");
    QCOMPARE(T(w.LblTouGD2[0]), std::string(" 0.960656"));

    ClickAndType(w.TxtNrpm[4], "300");
    QCOMPARE(T(w.LblTouGD2[0]), std::string());
    rig.fake->messages.clear();
    Click(w.BtnClipCopy);
    QVERIFY(rig.MessageShown("「従動軸No4：GD^2(kgf･m^2)」の値が数値ではありません．"));
    QCOMPARE(rig.fake->clipboard, std::string("before"));
    // The row emptied again is no member.
    ClickAndRetype(w.TxtNrpm[4], "");
    QCOMPARE(T(w.LblTouGD2[0]), std::string(" 0.960656"));
    Click(w.BtnClipCopy);
    QVERIFY(rig.fake->clipboard.starts_with("軸の動力計算\r\n"));
  }
};

QTEST_MAIN(PowerWindowTest)
#include "power_window_test.moc"
