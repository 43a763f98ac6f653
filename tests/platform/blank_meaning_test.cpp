// A blank means one thing in each number box. Each box of the table below
// keeps its last number, or drops a value the window still shows, when it is
// emptied: its blank is no number. The program's window is opened on its
// sample, the box emptied by real keys (a click, Ctrl+A, Backspace) and the
// press beside it clicked: the press, and the save after it, name the box and
// do nothing else, and the live results beside the box show no value of the
// number the box no longer holds.
//
// Run with a program's name to take that program's cases only, as ctest does.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "belt/app/belt1.h"
#include "cam_curve/app/cam_curve1.h"
#include "common/format.h"
#include "common/ui/numeric_key_filter.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "gd2/app/gd2_sele.h"
#include "gd2/app/gd2_window.h"
#include "linkage/app/link.h"
#include "platform/qt_text.h"
#include "power/app/power1.h"
#include "tests/platform/program_sweep.h"
#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"

using namespace zel;
using namespace zel::testing_window;
using zel::tutorials::ProgramEntry;
using zel::tutorials::ProgramFolder;

namespace {

QPushButton* ButtonCaptioned(QWidget& window, const char* caption) {
  for (QPushButton* b : window.findChildren<QPushButton*>()) {
    if (b->window() == window.window() && b->text() == Q(caption)) return b;
  }
  return nullptr;
}

// Empties `box` as a user does: a click into it, Ctrl+A, Backspace.
void Empty(QLineEdit* box) {
  ShowTabsOf(box);
  ActivateWindowOf(box);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 4, box->height() / 2));
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
}

// What no refusal may let through: a message that does not name the box,
// a file dialog, something on the clipboard.
QString RefusalFault(FakePlatform& fake, size_t from, const std::string& caption) {
  if (fake.messages.size() <= from) return "no message";
  for (size_t m = from; m < fake.messages.size(); ++m) {
    if (fake.messages[m].prompt != NoNumberMessage(caption) || fake.messages[m].title != kNoNumberTitle) {
      return Q("the message " + fake.messages[m].prompt);
    }
  }
  if (!fake.fileDialogs.empty()) return "a file dialog";
  if (fake.clipboard != "kept") return Q("copied " + fake.clipboard);
  return {};
}

struct BlankCase {
  const char* program;
  const char* sample;
  const char* caption;  // the box, by the caption its messages give
  const char* press;    // the button beside it
  // What the window shows beside the emptied box, false where it shows a
  // value of the number gone; and what puts the box before the user.
  std::function<bool(QWidget&)> liveResults = {};
  std::function<void(QWidget&)> prepare = {};
  // The press alone needs the number: a save keeps the blank as not entered.
  bool saveKeepsBlank = false;
};

// The belt's move boxes filled by keys (the sample leaves them blank), the
// tab `tab` of the move shown.
void FillMove(QWidget& window, int tab) {
  auto& belt = dynamic_cast<Belt1&>(window);
  const char* const numbers[] = {"3", "900", "0", "50", "240", "240"};
  for (size_t i = 0; i < belt.Otxt.size(); ++i) {
    ShowTabsOf(belt.Otxt[i]);
    ActivateWindowOf(belt.Otxt[i]);
    ClickAndRetype(belt.Otxt[i], numbers[i]);
    QTest::keyClick(belt.Otxt[i], Qt::Key_Return);
  }
  belt.TabMove->setCurrentIndex(tab);
}

template <class Window>
std::function<bool(QWidget&)> Live(std::function<bool(Window&)> check) {
  return [check](QWidget& w) { return check(dynamic_cast<Window&>(w)); };
}

const std::vector<BlankCase>& Cases() {
  static const std::vector<BlankCase> cases = {
      // The flat belt's thickness, which the window kept at its last number.
      {"Zel8_Belt", "平ベルト_例.Z8BL", "厚さ", "COP&Y"},
      // A toothed pulley's tooth number, whose blank dropped the pulley.
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "No3 歯数", "COP&Y"},
      // The move boxes, whose blank made the move do nothing.
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "移動方向(ﾟ)", "移動実行", {}, [](QWidget& w) { FillMove(w, 0); }, true},
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "移動後ベルト長さ", "移動実行", {}, [](QWidget& w) { FillMove(w, 0); }, true},
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "移動プーリーＮｏ", "移動実行", {}, [](QWidget& w) { FillMove(w, 1); }, true},
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "中心座標Ｘ", "移動実行", {}, [](QWidget& w) { FillMove(w, 1); }, true},
      // The start-up time, whose blank left the start torque and power at
      // those of the last time.
      {"Zel8_Power", "軸動力_コンベヤ_例.Z8PW", "起動時間", "COP&Y",
       Live<power::Power1>([](power::Power1& w) { return w.LblPower[2]->text().isEmpty(); })},
      // The GD^2 of a member that has a name.
      {"Zel8_Power", "軸動力_コンベヤ_例.Z8PW", "従動軸No1：GD^2(kgf･m^2)", "COP&Y"},
      // A step of the stroke table, calculated as 0 and saved blank.
      {"Zel8_Cam02", "揺動従節カム_例.Z8C2", "工程１ 開始角度", "計算実行(&G)"},
      // A breakpoint of a curve, whose chart and maxima took 0.
      {"Zel8_CamCurve", "標準カム曲線_例.Z8CC", "U01 Ｔ２", "COP&Y",
       Live<CamCurve1>([](CamCurve1& w) { return w.LblAmax->text().isEmpty() && w.LblVmax->text().isEmpty(); }),
       [](QWidget& w) { Click(dynamic_cast<CamCurve1&>(w).OptNo[0]); }},
      // A layer colour, rewritten to 0.
      {"Zel8_Link", "四節リンク_例.Z8LK", "レイヤ 1 Ｒ", "COP&Y",
       Live<linkage::Link>([](linkage::Link& w) { return w.txtLayR[1]->text().isEmpty(); })},
  };
  return cases;
}

QStringList g_programs;  // the programs named on the command line

}  // namespace

class BlankMeaningTest : public QObject {
  Q_OBJECT

 private slots:
  void anEmptiedBoxIsNamedWhereItsLastNumberWouldServe_data() {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < Cases().size(); ++i) {
      const BlankCase& c = Cases()[i];
      QTest::newRow((std::string(c.program) + " " + c.caption).c_str()) << static_cast<int>(i);
    }
  }

  void anEmptiedBoxIsNamedWhereItsLastNumberWouldServe() {
    QFETCH(int, index);
    const BlankCase& c = Cases()[static_cast<size_t>(index)];
    if (!g_programs.isEmpty() && !g_programs.contains(Q(c.program))) QSKIP("not picked");
    const ProgramEntry* entry = tutorials::FindProgram(c.program);
    QVERIFY(entry);
    ProgramFolder folder;
    std::unique_ptr<QWidget> window = tutorials::OpenWindow(*entry, folder, folder.Sample(c.sample));
    QVERIFY(window);
    QVERIFY(tutorials::Calculate(*entry, *window));
    if (c.prepare) c.prepare(*window);
    QLineEdit* box = BoxNamed(*window, c.caption);
    QVERIFY2(box, c.caption);
    QVERIFY(!box->text().isEmpty());
    QPushButton* press = ButtonCaptioned(*window, c.press);
    QVERIFY2(press, c.press);
    FakePlatform& fake = *folder.fake;
    fake.messages.clear();
    fake.fileDialogs.clear();
    fake.clipboard = "kept";

    Empty(box);
    QVERIFY2(box->text().isEmpty(), S(box->text()).c_str());
    if (c.liveResults) QVERIFY(c.liveResults(*window));
    const size_t before = fake.messages.size();
    if (press->isEnabled()) {
      Click(press);
      const QString fault = RefusalFault(fake, before, c.caption);
      QVERIFY2(fault.isEmpty(), S(fault).c_str());
    } else {
      QVERIFY(c.liveResults);  // an output offered no more: no result shows
    }
    QAction* save = tutorials::MenuItem(*window, "現データを保存(&S)");
    QVERIFY(save);
    const size_t beforeSave = fake.messages.size();
    save->trigger();
    if (c.saveKeepsBlank) {
      for (size_t m = beforeSave; m < fake.messages.size(); ++m) {
        QVERIFY2(fake.messages[m].prompt != NoNumberMessage(c.caption), "the save refused the blank");
      }
    } else {
      const QString fault = RefusalFault(fake, beforeSave, c.caption);
      QVERIFY2(fault.isEmpty(), ("save: " + S(fault)).c_str());
    }
    QVERIFY(box->text().isEmpty());
  }

  // The part dialog of the GD² window offers the outputs of a part whose
  // count is emptied no more than the part with its count.
  void aPartWithAnEmptiedCountIsNamedByItsOutputs() {
    if (!g_programs.isEmpty() && !g_programs.contains("Zel8_GD2")) QSKIP("not picked");
    const ProgramEntry* entry = tutorials::FindProgram("Zel8_GD2");
    ProgramFolder folder;
    std::unique_ptr<QWidget> window = tutorials::OpenWindow(*entry, folder, folder.Sample("GD2_コンベヤドラム_例.Z8GD"));
    QVERIFY(window);
    auto& gd2 = dynamic_cast<gd2::GD2&>(*window);
    FakePlatform& fake = *folder.fake;
    QString fault = "the dialog did not show";
    gd2.ShowPartDialog = [&](gd2::GD2_Sele& d) {
      d.show();
      QVERIFY(!d.TxtKosuu->text().isEmpty());
      fake.messages.clear();
      fake.clipboard = "kept";
      Empty(d.TxtKosuu);
      QPushButton* copy = ButtonCaptioned(d, "COP&Y");
      QVERIFY(copy && copy->isEnabled());
      Click(copy);
      fault = RefusalFault(fake, 0, "個数");
    };
    gd2.BtnSelect_Click(0);
    QVERIFY2(fault.isEmpty(), S(fault).c_str());
  }

  // A drive row keeps the node typed into it, one the model lacks too: the
  // row is left out of the drive conditions, and their count shows it.
  void aDriveNodeTheModelLacksStaysAsTyped() {
    if (!g_programs.isEmpty() && !g_programs.contains("Zel8_Link")) QSKIP("not picked");
    const ProgramEntry* entry = tutorials::FindProgram("Zel8_Link");
    ProgramFolder folder;
    std::unique_ptr<QWidget> window = tutorials::OpenWindow(*entry, folder, folder.Sample("四節リンク_例.Z8LK"));
    QVERIFY(window);
    auto& link = dynamic_cast<linkage::Link&>(*window);
    QLineEdit* node = link.txtDrvN1[0];
    ShowTabsOf(node);
    QVERIFY(ActivateWindowOf(node));
    const int drives = link.lblDrvCnt->text().toInt();
    QVERIFY(drives > 0);
    ClickAndRetype(node, "9");
    QCOMPARE(node->text(), QString("9"));
    QCOMPARE(link.lblDrvCnt->text().toInt(), drives - 1);
    QCOMPARE(link.Model.Drives[0].N1, 9);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = SplitProgramArguments(argc, argv, g_programs);
  BlankMeaningTest test;
  return QTest::qExec(&test, args);
}

#include "blank_meaning_test.moc"
