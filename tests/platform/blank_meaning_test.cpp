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
#include <QImage>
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
#include "cam/app/cam_window.h"
#include "cam_curve/app/cam_curve1.h"
#include "common/format.h"
#include "common/textio.h"
#include "common/ui/image_canvas.h"
#include "common/ui/picture_box.h"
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

// The power window's results that a member's GD^2 or speed enters: the
// total GD^2 and the torque, time and power of each control step.
const std::function<bool(QWidget&)> kNoControlSteps = Live<power::Power1>([](power::Power1& w) {
  return w.LblTouGD2[0]->text().isEmpty() && w.LblPower[2]->text().isEmpty() && w.LblPower[3]->text().isEmpty() &&
         w.LblPower[4]->text().isEmpty() && w.LblT1[0]->text().isEmpty() && w.LblT1[1]->text().isEmpty();
});

// A picture with nothing drawn on it.
bool Blank(PictureBox* picture) {
  const QImage image = picture->image().Image().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
  }
  return true;
}

// The cam window's timing chart shows nothing; with two steps the greyed
// return stroke, which mirrors the first step's, shows none either.
const std::function<bool(QWidget&)> kNoChart =
    Live<cam::CamWindow>([](cam::CamWindow& w) { return Blank(w.PicKoutei); });
const std::function<bool(QWidget&)> kNoChartNorReturn = Live<cam::CamWindow>([](cam::CamWindow& w) {
  return Blank(w.PicKoutei) && w.Data.SegmentCount == 2 && !w.TxtDist[1]->isEnabled() &&
         w.TxtDist[1]->text().isEmpty();
});

// The belt window shows no belt: no length, no contact angle, no picture.
bool NoBelt(Belt1& belt) {
  for (QLabel* angle : belt.ALbl) {
    if (!angle->text().isEmpty()) return false;
  }
  return belt.BLenLbl[0]->text().isEmpty() && Blank(belt.Pic1);
}
const std::function<bool(QWidget&)> kNoBelt = Live<Belt1>(NoBelt);

// Pulley No3 of the toothed sample made a back pulley by keys: tooth
// number 0 and a diameter of 50.
void MakeBackPulley(QWidget& window) {
  auto& belt = dynamic_cast<Belt1&>(window);
  ActivateWindowOf(belt.HTxt[2]);
  ClickAndRetype(belt.HTxt[2], "0");
  QTest::keyClick(belt.HTxt[2], Qt::Key_Return);
  ClickAndRetype(belt.PTxt[2], "50");
  QTest::keyClick(belt.PTxt[2], Qt::Key_Return);
}

const std::vector<BlankCase>& Cases() {
  static const std::vector<BlankCase> cases = {
      // The flat belt's thickness, which the window kept at its last number.
      {"Zel8_Belt", "平ベルト_例.Z8BL", "厚さ", "COP&Y", kNoBelt},
      // A toothed pulley's tooth number, whose blank dropped the pulley.
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "No3 歯数", "COP&Y", kNoBelt},
      // The move boxes, whose blank made the move do nothing.
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "移動方向(ﾟ)", "移動実行", {}, [](QWidget& w) { FillMove(w, 0); }, true},
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "移動後ベルト長さ", "移動実行", {}, [](QWidget& w) { FillMove(w, 0); }, true},
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "移動プーリーＮｏ", "移動実行", {}, [](QWidget& w) { FillMove(w, 1); }, true},
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "中心座標Ｘ", "移動実行", {}, [](QWidget& w) { FillMove(w, 1); }, true},
      // A back pulley's diameter, whose blank dropped the pulley that the
      // outputs still listed.
      {"Zel8_Belt", "歯付きベルト_交差_例.Z8BL", "No3 背面ﾌﾟｰﾘｰ外径", "COP&Y", kNoBelt, MakeBackPulley},
      // The start-up time, whose blank left the start torque and power at
      // those of the last time.
      {"Zel8_Power", "軸動力_コンベヤ_例.Z8PW", "起動時間", "COP&Y",
       Live<power::Power1>([](power::Power1& w) { return w.LblPower[2]->text().isEmpty(); })},
      // The GD^2 (a weight) and the speed of a member that has a name,
      // whose blank gave the control steps a GD^2 of 0.
      {"Zel8_Power", "軸動力_コンベヤ_例.Z8PW", "制御軸：GD^2(kgf･m^2)", "COP&Y", kNoControlSteps},
      {"Zel8_Power", "軸動力_コンベヤ_例.Z8PW", "従動軸No1：GD^2(kgf･m^2)", "COP&Y", kNoControlSteps},
      {"Zel8_Power", "軸動力_コンベヤ_例.Z8PW", "直動部No1重量(kgf)", "COP&Y", kNoControlSteps},
      {"Zel8_Power", "軸動力_コンベヤ_例.Z8PW", "従動軸No1：回転数(rpm)", "COP&Y", kNoControlSteps},
      // A step of the stroke table, calculated as 0 and saved blank, and
      // drawn in the timing chart as 0 with the steps after it.
      {"Zel8_Cam02", "揺動従節カム_例.Z8C2", "工程１ 開始角度", "計算実行(&G)", kNoChart},
      {"Zel8_Cam02", "揺動従節カム_例.Z8C2", "工程１ 相対変位(deg)", "計算実行(&G)", kNoChartNorReturn},
      {"Zel8_Cam01", "直動従節カム_例.Z8C1", "工程１ 相対変位(mm)", "計算実行(&G)", kNoChart},
      {"Zel8_Cam03", "ラジアン形揺動従節カム_例.Z8C3", "工程１ 相対変位(mm)", "計算実行(&G)", kNoChartNorReturn},
      {"Zel8_Cam04", "タンジェント形揺動従節カム_例.Z8C4", "工程１ 相対変位(mm)", "計算実行(&G)", kNoChartNorReturn},
      {"Zel8_Cam05", "サイン形揺動従節カム_例.Z8C5", "工程２ 開始角度", "計算実行(&G)", kNoChart},
      {"Zel8_Cam06", "リンク形揺動従節カム_例A.Z8C6", "工程１ 相対変位(mm)", "計算実行(&G)", kNoChart},
      {"Zel8_Cam06", "リンク形揺動従節カム_例A.Z8C6", "工程３ 終了角度", "計算実行(&G)", kNoChart},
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

// The window of `program` opened in `folder` on its shipped sample `sample`.
std::unique_ptr<QWidget> OpenOn(ProgramFolder& folder, const QString& program, const QString& sample) {
  return tutorials::OpenWindow(*tutorials::FindProgram(S(program)), folder, folder.Sample(S(sample)));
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

  // A box left holding no number keeps what the user left in it while the
  // rows around it are entered and recalculated, and the save names it:
  // the window never shows one thing and saves another.
  void aBoxLeftWithoutNumberIsNamedBySave_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("keys");   // typed into the emptied box
    QTest::addColumn<QString>("other");  // the box entered next, its own number retyped
    QTest::newRow("belt, a sign") << "Zel8_Belt" << "平ベルト_例.Z8BL" << "No2 平ﾌﾟｰﾘｰ外径" << "-" << "No1 Ｘ座標";
    QTest::newRow("belt, a blank") << "Zel8_Belt" << "平ベルト_例.Z8BL" << "No2 平ﾌﾟｰﾘｰ外径" << "" << "No2 Ｙ座標";
    QTest::newRow("belt, a sign for a coordinate")
        << "Zel8_Belt" << "歯付きベルト_交差_例.Z8BL" << "No3 Ｙ座標" << "-" << "No1 歯数";
    QTest::newRow("link, a sign") << "Zel8_Link" << "四節リンク_例.Z8LK" << "節点1 Ｘ座標" << "-" << "節点2 Ｘ座標";
    QTest::newRow("link colour, a blank") << "Zel8_Link" << "四節リンク_例.Z8LK" << "レイヤ 1 Ｇ" << "" << "レイヤ 1 Ｒ";
    QTest::newRow("power, a blank speed")
        << "Zel8_Power" << "軸動力_コンベヤ_例.Z8PW" << "従動軸No1：回転数(rpm)" << "" << "制御軸：定格回転数(rpm)";
  }

  void aBoxLeftWithoutNumberIsNamedBySave() {
    QFETCH(QString, program);
    QFETCH(QString, sample);
    QFETCH(QString, caption);
    QFETCH(QString, keys);
    QFETCH(QString, other);
    if (!g_programs.isEmpty() && !g_programs.contains(program)) QSKIP("not picked");
    ProgramFolder folder;
    std::unique_ptr<QWidget> window = OpenOn(folder, program, sample);
    QVERIFY(window);
    QLineEdit* box = BoxNamed(*window, S(caption));
    QLineEdit* next = BoxNamed(*window, S(other));
    QVERIFY(box && next && !box->text().isEmpty() && !next->text().isEmpty());
    FakePlatform& fake = *folder.fake;
    fake.messages.clear();
    Empty(box);
    QTest::keyClicks(box, keys);
    const QString left = box->text();
    QVERIFY(HoldsNoNumber(box));
    ClickAndRetype(next, next->text());
    QTest::keyClick(next, Qt::Key_Return);
    QCOMPARE(box->text(), left);
    const size_t before = fake.messages.size();
    fake.fileAnswers = {folder.app + "left.dat"};
    QAction* save = tutorials::MenuItem(*window, "現データを保存(&S)");
    QVERIFY(save);
    save->trigger();
    QCOMPARE(fake.fileDialogs.size(), size_t{0});
    QVERIFY(fake.messages.size() > before);
    QCOMPARE(fake.messages.back().prompt, NoNumberMessage(S(caption)));
    QCOMPARE(box->text(), left);
  }

  // The part dialog of the GD² window shows no part computed from a
  // dimension whose box is emptied, nor offers its outputs or its choice;
  // the dimension typed again brings the part back.
  void aPartWithAnEmptiedDimensionShowsNothing() {
    if (!g_programs.isEmpty() && !g_programs.contains("Zel8_GD2")) QSKIP("not picked");
    ProgramFolder folder;
    std::unique_ptr<QWidget> window =
        tutorials::OpenWindow(*tutorials::FindProgram("Zel8_GD2"), folder, folder.Sample("GD2_コンベヤドラム_例.Z8GD"));
    QVERIFY(window);
    auto& gd2 = dynamic_cast<gd2::GD2&>(*window);
    QStringList faults;
    int boxes = 0;
    gd2.ShowPartDialog = [&](gd2::GD2_Sele& d) {
      d.show();
      const QString whole = d.LblResult[7]->text();
      for (QLineEdit* box : d.TxtL) {
        if (!box->isVisible()) continue;
        ++boxes;
        const QString number = box->text();
        Empty(box);
        const QString name = Q(NumberBoxCaption(box));
        for (QLabel* result : d.LblResult) {
          if (!result->text().isEmpty()) faults << name + " shows " + result->text();
        }
        if (d.BtnOK->isEnabled() || d.BtnClipCopy->isEnabled()) faults << name + " offers the part";
        ClickAndType(box, number);
        if (d.LblResult[7]->text() != whole) faults << name + " typed again gives " + d.LblResult[7]->text();
      }
    };
    gd2.BtnSelect_Click(0);
    QCOMPARE(boxes, 4);  // the tube's L1..L4
    QVERIFY2(faults.isEmpty(), S(faults.join("; ")).c_str());
  }

  // A pulley row box of the belt shows no belt of its number from the key
  // that leaves it without one, before its entry is taken: no pitch in its
  // row, no length, contact angle or picture of the number the box no
  // longer shows, no output offered; nor when it is left (its commit
  // refused by name), the window resized or another row entered; and the
  // move refuses the box by name. The number typed back brings the same
  // belt back.
  void aBeltRowLeftWithoutNumberShowsNoBelt_data() {
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("caption");  // the box emptied
    QTest::addColumn<int>("row");          // its row, -1 for every row
    QTest::addColumn<bool>("back");        // pulley No3 made a back pulley first
    QTest::addColumn<QString>("keys");     // typed into the emptied box
    const QString flat = "平ベルト_例.Z8BL";
    const QString toothed = "歯付きベルト_交差_例.Z8BL";
    QTest::newRow("thickness") << flat << "厚さ" << -1 << false << "";
    QTest::newRow("flat diameter") << flat << "No2 平ﾌﾟｰﾘｰ外径" << 1 << false << "";
    QTest::newRow("flat diameter, a sign") << flat << "No2 平ﾌﾟｰﾘｰ外径" << 1 << false << "-";
    QTest::newRow("flat x, a sign") << flat << "No2 Ｘ座標" << 1 << false << "-";
    QTest::newRow("tooth number") << toothed << "No3 歯数" << 2 << false << "";
    QTest::newRow("tooth number of No2") << toothed << "No2 歯数" << 1 << false << "";
    QTest::newRow("back diameter") << toothed << "No3 背面ﾌﾟｰﾘｰ外径" << 2 << true << "";
    QTest::newRow("back diameter, a sign") << toothed << "No3 背面ﾌﾟｰﾘｰ外径" << 2 << true << "-";
    QTest::newRow("x, a sign") << toothed << "No2 Ｘ座標" << 1 << false << "-";
    QTest::newRow("coordinate, a sign") << toothed << "No3 Ｙ座標" << 2 << false << "-";
    // A coordinate emptied while the other one holds a number.
    QTest::newRow("flat x, a blank") << flat << "No2 Ｘ座標" << 1 << false << "";
    QTest::newRow("x, a blank") << toothed << "No2 Ｘ座標" << 1 << false << "";
    QTest::newRow("y, a blank") << toothed << "No3 Ｙ座標" << 2 << false << "";
    QTest::newRow("y of No1, a blank") << toothed << "No1 Ｙ座標" << 0 << false << "";
  }

  void aBeltRowLeftWithoutNumberShowsNoBelt() {
    QFETCH(QString, sample);
    QFETCH(QString, caption);
    QFETCH(int, row);
    QFETCH(bool, back);
    QFETCH(QString, keys);
    if (!g_programs.isEmpty() && !g_programs.contains("Zel8_Belt")) QSKIP("not picked");
    ProgramFolder folder;
    std::unique_ptr<QWidget> window =
        tutorials::OpenWindow(*tutorials::FindProgram("Zel8_Belt"), folder, folder.Sample(S(sample)));
    QVERIFY(window);
    auto& belt = dynamic_cast<Belt1&>(*window);
    if (back) MakeBackPulley(belt);
    FillMove(belt, 0);
    QLineEdit* box = BoxNamed(belt, S(caption));
    QVERIFY(box);
    const QString number = box->text();
    const QString length = belt.BLenLbl[0]->text();
    std::vector<QString> angles;
    for (QLabel* angle : belt.ALbl) angles.push_back(angle->text());
    QVERIFY(!number.isEmpty() && !length.isEmpty() && !NoBelt(belt) && belt.BtnClipCopy->isEnabled());
    const auto showsNoBelt = [&](const char* when) {
      QCOMPARE(box->text(), keys);
      QVERIFY2(NoBelt(belt), when);
      for (int r = 0; r < kBeltRows; ++r) {
        if (row < 0 || r == row) QVERIFY2(belt.PLbl[static_cast<size_t>(r)]->text().isEmpty(), when);
      }
      QVERIFY2(!belt.BtnClipCopy->isEnabled(), when);
    };

    Empty(box);
    QTest::keyClicks(box, keys);
    QVERIFY(box->hasFocus());
    showsNoBelt("typed");
    QTest::keyClick(box, Qt::Key_Tab);
    showsNoBelt("left");
    belt.resize(belt.width() + 40, belt.height() + 30);
    QCoreApplication::processEvents();
    showsNoBelt("resized");
    QLineEdit* next = belt.XTxt[0];
    ClickAndRetype(next, next->text());
    QTest::keyClick(next, Qt::Key_Return);
    showsNoBelt("another row entered");

    FakePlatform& fake = *folder.fake;
    fake.messages.clear();
    const QString x = belt.XTxt[2]->text();
    Click(belt.BtnMove[0]);
    QVERIFY(!fake.messages.empty());
    QCOMPARE(fake.messages.front().prompt, NoNumberMessage(S(caption)));
    QCOMPARE(belt.XTxt[2]->text(), x);

    ClickAndRetype(box, number);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(belt.BLenLbl[0]->text(), length);
    for (size_t r = 0; r < angles.size(); ++r) QCOMPARE(belt.ALbl[r]->text(), angles[r]);
    QVERIFY(!Blank(belt.Pic1));
    QVERIFY(belt.BtnClipCopy->isEnabled());
  }

  // A pulley row emptied of both its coordinates by keys, one after the
  // other, is no pulley: the first, refused by name while the other one
  // held a number, does not come back when the second is taken.
  void aBeltRowEmptiedOfItsCentreIsNoPulley() {
    if (!g_programs.isEmpty() && !g_programs.contains("Zel8_Belt")) QSKIP("not picked");
    ProgramFolder folder;
    std::unique_ptr<QWidget> window = OpenOn(folder, "Zel8_Belt", "歯付きベルト_交差_例.Z8BL");
    QVERIFY(window);
    auto& belt = dynamic_cast<Belt1&>(*window);
    FakePlatform& fake = *folder.fake;
    fake.messages.clear();
    Empty(belt.XTxt[2]);
    QTest::keyClick(belt.XTxt[2], Qt::Key_Tab);
    QCOMPARE(fake.messages.size(), size_t{1});
    QCOMPARE(fake.messages[0].prompt, NoNumberMessage("No3 Ｘ座標"));
    Empty(belt.YTxt[2]);
    QTest::keyClick(belt.YTxt[2], Qt::Key_Tab);
    QCOMPARE(fake.messages.size(), size_t{1});
    QCOMPARE(belt.XTxt[2]->text(), QString());
    QCOMPARE(belt.YTxt[2]->text(), QString());
    QVERIFY(belt.Model.PulleyXText[2].empty() && belt.Model.PulleyYText[2].empty());
    QVERIFY(belt.PulleyBoxesHoldNumbers());
  }

  // A box whose blank the calculation takes as 0 (or as another number)
  // shows that number from the key that leaves it blank, before the focus
  // goes anywhere, so that the window shows what its results use; a box
  // whose blank is refused keeps the blank, and the calculation names it
  // ("" where it takes the blank as a number).
  void aBlankTakenAsZeroShowsTheZero_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("refusal");  // the calculation's message, "" where the box shows a number
    QTest::addColumn<QString>("shown");    // that number
    QTest::addColumn<QString>("keys");     // typed into the emptied box
    const auto row = [](const char* program, const char* sample, const char* caption, const char* refusal,
                        const char* shown = "0", const char* keys = "") {
      QTest::newRow((std::string(program) + " " + caption + (*keys ? std::string(" ") + keys : "")).c_str())
          << program << sample << caption << refusal << (*refusal ? "" : shown) << keys;
    };
    // Every cam's roller and cutter take a blank as 0; a swinging arm's
    // pivot distance and length are refused blank, by name.
    struct Cam {
      const char* program;
      const char* sample;
      std::vector<std::pair<const char*, const char*>> own;  // its other boxes, with their refusal
    };
    const char* const rod = "ロッドまでの距離を入力してください．";
    const Cam cams[] = {
        {"Zel8_Cam01", "直動従節カム_例.Z8C1", {{"オフセット(mm)", ""}}},
        {"Zel8_Cam02", "揺動従節カム_例.Z8C2", {}},
        {"Zel8_Cam03", "ラジアン形揺動従節カム_例.Z8C3", {}},
        {"Zel8_Cam04", "タンジェント形揺動従節カム_例.Z8C4", {{"ピン初期位置(mm)", ""}, {"ロッドまでの距離(mm)", rod}}},
        {"Zel8_Cam05", "サイン形揺動従節カム_例.Z8C5", {{"ピン初期水平位置(mm)", ""}}},
        {"Zel8_Cam06", "リンク形揺動従節カム_例A.Z8C6",
         {{"ピン初期位置(mm)", ""},
          {"ロッドまでの距離(mm)", rod},
          {"リンク１長さ(mm)", "リンク１長さを入力してください．"},
          {"リンク２長さ(mm)", "リンク２長さを入力してください．"}}},
    };
    for (const Cam& cam : cams) {
      std::vector<std::pair<const char*, const char*>> boxes = {{"ローラ半径(mm)", ""}, {"カッタ半径(mm)", ""}};
      if (std::string(cam.program) != "Zel8_Cam01") {
        boxes.push_back({"ｶﾑ･ｱｰﾑ中心間距離(mm)", "カム･アーム中心間距離を入力してください．"});
        boxes.push_back({"アーム長さ(mm)", "アーム長さを入力してください．"});
      }
      boxes.insert(boxes.end(), cam.own.begin(), cam.own.end());
      for (const auto& [caption, refusal] : boxes) row(cam.program, cam.sample, caption, refusal);
    }
    row("Zel8_Power", "軸動力_コンベヤ_例.Z8PW", "直動部No1負荷抵抗(kgf)", "");
    // The springs' end coils and installed length, the gears' relief.
    row("Zel8_Bane1", "圧縮ばね_例.Z8S1", "座巻き数（片側）", "");
    row("Zel8_Zevo2", "引張ばね_例.Z8S2", "取付長さ(mm)", "");
    row("Zel8_Gear", "平歯車_例.Z8GR", "小歯車 歯面逃がし（片側mm）", "");
    row("Zel8_Gear", "平歯車_例.Z8GR", "大歯車 歯面逃がし（片側mm）", "");
    for (const char* caption : {"自由角度(deg)", "アーム長さ１(mm)", "アーム長さ２(mm)"}) {
      row("Zel8_Bane3", "ねじりばね_例.Z8S3", caption, "");
    }
    // The linkage's run: no delay, a step of 1 second for the outputs, and
    // a pause after every step at least, for a blank or 0.
    row("Zel8_Link", "四節リンク_例.Z8LK", "遅延時間", "");
    row("Zel8_Link", "四節リンク_例.Z8LK", "１ステップに相当する時間", "", "1");
    row("Zel8_Link", "四節リンク_例.Z8LK", "設定ｽﾃｯﾌﾟ", "", "1");
    row("Zel8_Link", "四節リンク_例.Z8LK", "設定ｽﾃｯﾌﾟ", "", "1", "0");
    // The chain's drive laid out from a level or a vertical distance of 0.
    row("Zel8_Chain", "ローラーチェーン_例.Z8CH", "垂直軸間寸法(mm)", "");
    row("Zel8_Chain", "ローラーチェーン_例.Z8CH", "水平軸間寸法(mm)", "");
  }

  void aBlankTakenAsZeroShowsTheZero() {
    QFETCH(QString, program);
    QFETCH(QString, sample);
    QFETCH(QString, caption);
    QFETCH(QString, refusal);
    QFETCH(QString, shown);
    QFETCH(QString, keys);
    if (!g_programs.isEmpty() && !g_programs.contains(program)) QSKIP("not picked");
    const ProgramEntry* entry = tutorials::FindProgram(S(program));
    QVERIFY(entry);
    ProgramFolder folder;
    std::unique_ptr<QWidget> window = tutorials::OpenWindow(*entry, folder, folder.Sample(S(sample)));
    QVERIFY(window);
    QLineEdit* box = BoxNamed(*window, S(caption));
    QVERIFY2(box, S(caption).c_str());
    if (auto* cam = dynamic_cast<cam::CamWindow*>(window.get()); cam && !box->isEnabled()) {
      // The cutter's radius, tied to the roller's: untied by its check box.
      ShowTabsOf(cam->ChkCutter);
      ActivateWindowOf(cam->ChkCutter);
      Click(cam->ChkCutter);
    }
    QVERIFY(box->isEnabled() && !box->text().isEmpty());
    Empty(box);
    QTest::keyClicks(box, keys);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->text(), shown);
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    QCOMPARE(box->text(), shown);
    if (refusal.isEmpty()) return;
    FakePlatform& fake = *folder.fake;
    fake.messages.clear();
    QPushButton* press = ButtonCaptioned(*window, "計算実行(&G)");
    QVERIFY(press);
    Click(press);
    QCOMPARE(fake.messages.size(), size_t{1});
    QCOMPARE(Q(fake.messages.front().prompt), refusal);
  }

  // The 0 such a box shows once it is left is what its blank already meant,
  // no change of the user's: the undo buttons, clicked, take back the
  // emptying in one step and give back the 0, press after press, though
  // each click takes the focus from the box the undo put it into.
  void theZeroShownForABlankIsNoUndoStep_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("caption");
    QTest::newRow("cam offset") << "Zel8_Cam01" << "直動従節カム_例.Z8C1" << "オフセット(mm)";
    QTest::newRow("cam roller") << "Zel8_Cam04" << "タンジェント形揺動従節カム_例.Z8C4" << "ローラ半径(mm)";
    QTest::newRow("torsion arm") << "Zel8_Bane3" << "ねじりばね_例.Z8S3" << "アーム長さ１(mm)";
    QTest::newRow("power load") << "Zel8_Power" << "軸動力_コンベヤ_例.Z8PW" << "直動部No1負荷抵抗(kgf)";
  }

  void theZeroShownForABlankIsNoUndoStep() {
    QFETCH(QString, program);
    QFETCH(QString, sample);
    QFETCH(QString, caption);
    if (!g_programs.isEmpty() && !g_programs.contains(program)) QSKIP("not picked");
    ProgramFolder folder;
    std::unique_ptr<QWidget> window = OpenOn(folder, program, sample);
    QVERIFY(window);
    QLineEdit* box = BoxNamed(*window, S(caption));
    QPushButton* undo = ButtonCaptioned(*window, "元に戻す");
    QPushButton* redo = ButtonCaptioned(*window, "やり直し");
    QVERIFY(box && undo && redo);
    const QString number = box->text();
    QVERIFY(!number.isEmpty());
    Empty(box);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->text(), QString("0"));
    for (int round = 0; round < 2; ++round) {
      QVERIFY(undo->isEnabled());
      Click(undo);
      QCOMPARE(box->text(), number);
      QVERIFY(redo->isEnabled());
      Click(redo);
      QCOMPARE(box->text(), QString("0"));
    }
  }

  // The number a blank box shows is what every door takes, also one that
  // moves no focus: the save by the menu, the box still being edited, writes
  // the file a 0 typed into it writes.
  void anEmptiedBoxIsSavedAsTheNumberItShows_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("caption");
    QTest::newRow("cam offset") << "Zel8_Cam01" << "直動従節カム_例.Z8C1" << "オフセット(mm)";
    QTest::newRow("power load") << "Zel8_Power" << "軸動力_コンベヤ_例.Z8PW" << "直動部No1負荷抵抗(kgf)";
  }

  void anEmptiedBoxIsSavedAsTheNumberItShows() {
    QFETCH(QString, program);
    QFETCH(QString, sample);
    QFETCH(QString, caption);
    if (!g_programs.isEmpty() && !g_programs.contains(program)) QSKIP("not picked");
    // The file saved after `enter` has left the box as the user leaves it.
    const auto saved = [&](const std::function<void(QLineEdit*)>& enter) {
      ProgramFolder folder;
      std::unique_ptr<QWidget> window = OpenOn(folder, program, sample);
      if (!window) return std::string("no window");
      QLineEdit* box = BoxNamed(*window, S(caption));
      if (!box) return std::string("no box");
      enter(box);
      if (!box->hasFocus() || box->text() != "0") return "the box shows " + S(box->text());
      const std::string path = folder.app + "saved.dat";
      folder.fake->fileAnswers = {path};
      QAction* save = tutorials::MenuItem(*window, "現データを保存(&S)");
      if (!save) return std::string("no save");
      save->trigger();
      const std::string written = folder.fake->fileDialogs.empty() ? folder.Sample(S(sample)) : path;
      return ReadFileBytes(written).value_or("nothing written");
    };
    const std::string emptied = saved([](QLineEdit* box) { Empty(box); });
    const std::string typed = saved([](QLineEdit* box) {
      ShowTabsOf(box);
      ActivateWindowOf(box);
      ClickAndRetype(box, "0");
    });
    QCOMPARE(emptied, typed);
  }

  // A blank that a data file holds for such a box is shown as the number
  // the calculation takes, from the read on.
  void aBlankReadFromAFileShowsItsNumber() {
    if (!g_programs.isEmpty() && !g_programs.contains("Zel8_Cam01")) QSKIP("not picked");
    ProgramFolder folder;
    const std::string path = folder.Sample("直動従節カム_例.Z8C1");
    std::string bytes = ReadFileBytes(path).value_or("");
    // The offset, 5, is the seventh line.
    size_t at = 0;
    for (int line = 0; line < 6; ++line) at = bytes.find('\n', at) + 1;
    QCOMPARE(bytes.substr(at, 3), std::string("5\r\n"));
    bytes.erase(at, 1);
    QVERIFY(WriteFileAtomic(path, bytes));
    std::unique_ptr<QWidget> window = tutorials::OpenWindow(*tutorials::FindProgram("Zel8_Cam01"), folder, path);
    QVERIFY(window);
    QLineEdit* box = BoxNamed(*window, "オフセット(mm)");
    QVERIFY(box);
    QCOMPARE(box->text(), QString("0"));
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
