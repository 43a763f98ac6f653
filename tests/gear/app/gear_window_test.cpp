// The gear window driven through its handlers: the first start and its
// refusals, the pair boxes and their normalising, the over-pin boxes, the
// strength page and its lists, the material choice, the candidate dialog,
// data files, undo and redo, and the memory slots.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "common/format.h"
#include "common/message_style.h"
#include "common/ui/flex_grid.h"
#include "common/ui/image_canvas.h"
#include "common/ui/input_assist.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "frame/ui/memory_frame.h"
#include "gear/app/gear1.h"
#include "common/ui/layset_dialog.h"
#include "gear/app/gear_dialogs.h"
#include "platform/qt_text.h"
#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/painted_text.h"
#include "tests/support/window_rig.h"

using namespace zel;
using namespace zel::testing_window;

namespace {

// A material table of two rows: a through-hardened steel (row 1) and a
// carburised one; the line without numbers is no material and takes no row.
const char* kTable =
    "材質,記号,硬さ(HB),熱処理,歯面硬さ,σFlim,σHlim,備考,種別,E,ν\n"
    "S45C 調質,S45C,200,,,245,490,,調質歯車,206000,0.3\n"
    "SCM415 浸炭,SCM415,,,,400,1500,,表面硬化歯車,206000,0.3\n";

std::string T(const QLabel* l) { return S(l->text()); }
std::string T(const QLineEdit* e) { return S(e->text()); }

class Rig : public WindowRig {
 public:
  explicit Rig(bool table = true, bool tmpl = true) {
    if (table) WriteText(app + "MAT_GEAR.CSV", kTable);
    if (tmpl) Ship({"Template/Default.ZSG", "Template/Default.ZSG"});
  }

  bool Start(std::deque<ModalAnswer> answers = {}, const std::string& commandLine = "") {
    modal = std::move(answers);
    w = std::make_unique<Gear1>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load(commandLine);
  }

  // The 16/32 pair of module 2 typed into the pair boxes.
  void EnterPair() {
    w->DatTxt[0]->setText("2");
    w->DatTxt[1]->setText("16");
    w->DatTxt[2]->setText("32");
  }

  // 1500 rpm and face widths of 20 mm typed into the strength boxes (a start
  // from zero leaves 0 in them).
  void EnterStrength() {
    w->TxtN->setText("1500");
    w->TxtB[0]->setText("20");
    w->TxtB[1]->setText("20");
  }

  // The user's pair as a dialog finds it, typed key by key: the module
  // "2.50", the pinion's shift 0.25 replaced by a sign on its way to another
  // number (the pair keeps 0.25), a pin typed on the dimensions page, a
  // digit more typed and taken back (a step to redo).
  void EnterUsersPair() {
    Gear1& g = *w;
    QVERIFY(ActivateWindowOf(g.DatTxt[0]));
    ClickAndRetype(g.DatTxt[0], "2.50");
    ClickAndRetype(g.DatTxt[1], "16");
    ClickAndRetype(g.DatTxt[2], "32");
    ClickAndRetype(g.DatTxt[3], "0.25");
    QTest::keyClick(g.DatTxt[3], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(g.DatTxt[3], "-");
    QCOMPARE(T(g.DatTxt[3]), std::string("-"));
    QCOMPARE(g.Pair.shift[0], 0.25);
    QTabBar* bar = g.Tab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ClickAndRetype(g.TxtOverPin[0], "3.56");
    QTest::keyClick(g.TxtOverPin[0], Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(T(g.TxtOverPin[0]), std::string("3.5"));
    QCOMPARE(g.Undo.RedoCount(), 1);
  }

  // A key typed into a box through its handler, as the key filter sees it.
  void Type(QLineEdit* box, int mode, char key) {
    int k = key;
    w->NumberBox_KeyPress(box, mode, k);
    if (k != 0) box->insert(QString(QChar(k)));
  }
  void TypePair(int index, char key) {
    int k = key;
    w->DatTxt_KeyPress(index, k);
    if (k != 0) w->DatTxt[static_cast<size_t>(index)]->insert(QString(QChar(k)));
  }

  std::unique_ptr<Gear1> w;
};

// What a dialog left without confirming must leave of the window as it was,
// a line each: the text of every box, the entry of every list, every option
// and check box, the page of every tab, the materials and their grid's
// column widths, the undo and redo steps and the data-changed mark.
QString StateOf(const Gear1& w) {
  QStringList lines;
  int n = 0;
  for (const QLineEdit* e : w.findChildren<QLineEdit*>()) lines << QString("box %1 [%2]").arg(n++).arg(e->text());
  n = 0;
  for (const QComboBox* c : w.findChildren<QComboBox*>()) lines << QString("list %1: %2").arg(n++).arg(c->currentIndex());
  n = 0;
  for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
    if (b->isCheckable()) lines << QString("option %1: %2").arg(n++).arg(b->isChecked());
  }
  for (const QTabWidget* t : w.findChildren<QTabWidget*>()) lines << QString("page %1").arg(t->currentIndex());
  lines << QString("materials %1 %2").arg(w.MatIndex[0]).arg(w.MatIndex[1]);
  for (int width : w.MatColWidths) lines << QString("width %1").arg(width);
  const std::function<QString(const UndoStepRecord&)> step = [&step](const UndoStepRecord& s) {
    QString text = Q(s.Item + " " + s.Index + " [" + s.Old + "] [" + s.New + "]");
    for (const UndoStepRecord& with : s.With) text += " with " + step(with);
    return text;
  };
  for (int i = 1; i <= w.Undo.UndoCount(); ++i) lines << "undo " + step(w.Undo.UndoList(i));
  for (int i = 1; i <= w.Undo.RedoCount(); ++i) lines << "redo " + step(w.Undo.RedoList(i));
  lines << QString("changed %1").arg(w.DataChanged);
  return lines.join('\n');
}

}  // namespace

class GearWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void firstStart() {
    Rig rig;
    // The boxes behind the dialog, seen when it shows.
    std::array<std::string, 5> behind;
    rig.modal.clear();
    QVERIFY(rig.Start({[&](QDialog& d) {
      for (size_t i = 0; i < 5; ++i) behind[i] = T(rig.w->DatTxt[i]);
      Choose(0)(d);
    }}));
    Gear1& w = *rig.w;
    QCOMPARE(behind, (std::array<std::string, 5>{"2", "0", "0", "0", "0"}));
    QVERIFY(!rig.startUpEnabled[1]);
    for (size_t i = 0; i < 5; ++i) QCOMPARE(T(w.DatTxt[i]), std::string(i == 0 ? "" : "0"));
    QCOMPARE(static_cast<int>(std::lround(PixelsToTwips(w.width()))), 15585);
    QCOMPARE(static_cast<int>(std::lround(PixelsToTwips(w.height()))), w.DesignHeight);
    // Centred on the fake screen of 1920 × 1080 pixels.
    QVERIFY(std::abs(w.x() - (1920 - w.width()) / 2) <= 1);
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.ChangeGuard0(), -1);
    QCOMPARE(w.ChangeGuard1(), -1);
    QCOMPARE(S(w.windowTitle()), std::string("平歯車の計算"));
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[1][1], 60);
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[3][2], 40);
    QCOMPARE(w.GridKeisuuF->TextMatrix(9, 0), std::string("動荷重係数Ｋv"));
    QCOMPARE(w.GridMat->TextMatrix(1, 0), std::string("小歯車"));
    // Row 100 is not in the table: row 1 is taken.
    QCOMPARE(w.MatIndex, (std::array<int, 2>{1, 1}));
    QCOMPARE(w.GridMat->TextMatrix(1, 1), std::string("S45C 調質"));
    QCOMPARE(w.GridMat->TextMatrix(2, 2), std::string("S45C"));
    // The floors of the window size.
    w.resize(200, 200);
    QCOMPARE(static_cast<int>(std::lround(PixelsToTwips(w.width()))), 15585);
    QCOMPARE(static_cast<int>(std::lround(PixelsToTwips(w.height()))), w.DesignHeight);
  }

  void closingTheDialogOrMissingFilesEnd() {
    {
      Rig rig;
      QVERIFY(!rig.Start({Choose(-1)}));
      QVERIFY(rig.w->Ended);
    }
    {
      Rig rig(false, true);
      QVERIFY(!rig.Start());
      QVERIFY(rig.MessageShown("材料ファイル（MAT_GEAR.CSV）が見つかりません．"));
      QCOMPARE(rig.startUpShown, 0);
    }
    {
      Rig rig(true, false);
      QVERIFY(!rig.Start());
      QVERIFY(rig.MessageShown("印刷テンプレートファイル(" + rig.app + "Template/Default.ZSG)が見つかりません"));
    }
    {
      Rig rig;
      rig.WriteText(rig.app + "CADDRAW.INI", "101\n\"A\",\"a\"\n");
      QVERIFY(rig.Start());
      QCOMPARE(rig.st.StartUp.CadName, std::string());
    }
  }

  void pairBoxes() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    QCOMPARE(T(w.RLbl0[4]), std::string("48.0000"));
    QCOMPARE(T(w.RLbl0[35]), std::string("1.5832"));
    QCOMPARE(T(w.TxtOverPin[0]), std::string("3.4787"));
    QCOMPARE(T(w.TxtOverPin[1]), std::string("3.4068"));
    QCOMPARE(T(w.RLbl0[44]), std::string("36.8291"));
    QCOMPARE(T(w.RLbl0[45]), std::string("68.6505"));
    QCOMPARE(T(w.MsgLbl), std::string());
    // A fifth digit makes 9999; so does a pasted five-digit number.
    w.DatTxt[1]->setText("1234");
    rig.TypePair(1, '5');
    QCOMPARE(T(w.DatTxt[1]), std::string("9999"));
    rig.fake->clipboard = "12345";
    int paste = kKeyCtrlV;
    w.DatTxt_KeyPress(2, paste);
    QCOMPARE(paste, 0);
    QCOMPARE(T(w.DatTxt[2]), std::string("9999"));
    // A pasted text the box's key rules would not take whole leaves the box
    // as it was: a point in a tooth box, an exponent, a digit once the value
    // is past the key limit.
    rig.fake->clipboard = "12.7";
    w.DatTxt_KeyPress(2, paste = kKeyCtrlV);
    QCOMPARE(T(w.DatTxt[2]), std::string("9999"));
    w.DatTxt[0]->setText("2");
    for (const std::string& refused : {std::string("2.5e308"), "9" + std::string(400, '9')}) {
      rig.fake->clipboard = refused;
      w.DatTxt_KeyPress(0, paste = kKeyCtrlV);
      QCOMPARE(T(w.DatTxt[0]), std::string("2"));
    }
    // Cleared boxes: a tooth or shift box becomes "0", the module box stays
    // empty and shows nothing.
    w.DatTxt[1]->setText("");
    QCOMPARE(T(w.DatTxt[1]), std::string("0"));
    w.DatTxt[3]->setText("");
    QCOMPARE(T(w.DatTxt[3]), std::string("0"));
    rig.EnterPair();
    w.DatTxt[0]->setText("");
    QCOMPARE(T(w.DatTxt[0]), std::string());
    QCOMPARE(T(w.RLbl0[4]), std::string());
    // "-" is refused in the module and tooth boxes, and twice in a shift box.
    int minus = '-';
    w.DatTxt_KeyPress(0, minus);
    QCOMPARE(minus, 0);
    w.DatTxt_KeyPress(1, minus = '-');
    QCOMPARE(minus, 0);
    w.DatTxt[4]->setText("-0.1");
    w.DatTxt_KeyPress(4, minus = '-');
    QCOMPARE(minus, 0);
    w.DatTxt[4]->setText("0.1");
    w.DatTxt_KeyPress(4, minus = '.');
    QCOMPARE(minus, 0);
    for (QLineEdit* box : {w.TxtB[0], w.TxtC[1], w.TxtN}) {
      int k = '-';
      w.NumberBox_KeyPress(box, 2, k);
      QCOMPARE(k, 0);
    }
    // Ctrl+C copies the whole text whatever is selected.
    w.TxtN->setText("1500");
    w.TxtN->setSelection(0, 2);
    int copy = kKeyCtrlC;
    w.NumberBox_KeyPress(w.TxtN, 2, copy);
    QCOMPARE(rig.fake->clipboard, std::string("1500"));
    // A too small shift: only the message.
    rig.EnterPair();
    w.DatTxt[0]->setText("2");
    w.DatTxt[1]->setText("10");
    w.DatTxt[2]->setText("30");
    w.DatTxt[3]->setText("-0.6");
    QCOMPARE(T(w.MsgLbl), std::string("小歯車転位係数が過小です．"));
    QCOMPARE(T(w.RLbl0[4]), std::string());
  }

  // A paste, any way, goes in whole when the box's keys would take it and
  // leaves the box as it was otherwise: the module box takes digits and a
  // point, the teeth boxes digits only, each at most 5 characters as typed
  // (never module 12345678); the shift boxes 10 characters with a sign in
  // front. A blank cell or a sign alone keeps the box too.
  void aPasteIsTakenWholeOrNotAtAll() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    w.Tab1->setCurrentIndex(0);
    std::string failed = CheckPasteRule(w.DatTxt[0], Q("2"),
                                        {"1,5", "1e308", "2.5e308", "12345678", "123.45", " ", "\r\n", "."},
                                        "12.5", *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    QCOMPARE(w.Pair.module, 12.5);
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Old, std::string("2"));
    failed = CheckPasteRule(w.DatTxt[1], Q("20"), {"-17.9", "17.9", "1,5", "123456"}, "17", *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    failed = CheckPasteRule(w.DatTxt[3], Q("0"), {"10-20", "0.1-", "-", "-0.12345678"}, "-0.1234567", *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    // Typed keys stop at the same length.
    QVERIFY(ActivateWindowOf(w.DatTxt[0]));
    ClickAndType(w.DatTxt[0], QStringLiteral("12345678"));
    QCOMPARE(T(w.DatTxt[0]), std::string("12345"));
    ClickAndType(w.DatTxt[3], QStringLiteral("-0.12345678"));
    QCOMPARE(T(w.DatTxt[3]), std::string("-0.1234567"));
  }

  // The shift boxes of the candidates dialog: a sign typed in front only, so
  // "0.1-2" key by key is refused at its minus; a paste only as one number.
  void candidateShiftBoxesTakeOneNumber() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    rig.modal.push_back([&rig](QDialog& d) {
      auto& s = dynamic_cast<GearSelZ&>(d);
      s.OptSel_Click(6);
      for (QLineEdit* box : {s.TxtSelX1, s.TxtSelX2}) {
        box->clear();
        QTest::keyClicks(box, QStringLiteral("0.1-2"));
        QCOMPARE(T(box), std::string("0.12"));
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, '-');
        QCOMPARE(T(box), std::string("-0.12"));
        for (const char* pasted : {"10-20", "12-34-56", "5-", "-", ".", " \r\n"}) {
          QVERIFY(PasteBy(PasteWay::CtrlV, box, pasted, *rig.fake));
          QCOMPARE(T(box), std::string("-0.12"));
        }
        QVERIFY(PasteBy(PasteWay::CtrlV, box, "0.25", *rig.fake));
        QCOMPARE(T(box), std::string("0.25"));
      }
      s.CancelBtn_Click();
    });
    w.BtnSeleZ_Click();
    QVERIFY(rig.modal.empty());
  }

  // Another candidate and back, clicked, gives back the shift shares typed
  // for the candidate; the other candidate starts empty. A click on the row
  // already chosen keeps them.
  void candidateChoiceThereAndBackGivesBackTheTypedShares() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    rig.modal.push_back([](QDialog& d) {
      auto& s = dynamic_cast<GearSelZ&>(d);
      QVERIFY(ActivateWindowOf(s.OptSel[6]));
      Click(s.OptSel[6]);
      QCOMPARE(s.SelectedCandidate, 7);
      for (const char* typed : {"0.0000012", "0.25", "-0.123456789"}) {
        s.TxtSelX1->clear();
        ClickAndType(s.TxtSelX1, QString(typed));
        // Enter gives the other box the rest of the shift sum.
        QTest::keyClick(s.TxtSelX1, Qt::Key_Return);
        const std::string rest = T(s.TxtSelX2);
        QVERIFY(!rest.empty());
        Click(s.OptSel[6]);
        QVERIFY(s.OptSel[6]->isChecked());
        QCOMPARE(T(s.TxtSelX1), std::string(typed));
        QCOMPARE(T(s.TxtSelX2), rest);
        Click(s.OptSel[7]);
        QCOMPARE(s.SelectedCandidate, 8);
        QCOMPARE(T(s.TxtSelX1), std::string());
        Click(s.OptSel[6]);
        QCOMPARE(s.SelectedCandidate, 7);
        QCOMPARE(T(s.TxtSelX1), std::string(typed));
        QCOMPARE(T(s.TxtSelX2), rest);
      }
      s.CancelBtn_Click();
    });
    w.BtnSeleZ_Click();
    QVERIFY(rig.modal.empty());
  }

  // A search that finds nothing (中心距離 3) empties every row, and a row
  // that shows no candidate cannot be chosen: 確定 asks for a candidate
  // instead of taking the 17 / 31 row 3 showed before. A profile-shifted
  // pair that cannot reach the distance (row 5 at 中心距離 20) shows an empty
  // row, not 0 / 0 with the undercut limits of the list before.
  void aCandidateRowThatShowsNothingCannotBeConfirmed() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    rig.modal.push_back([&rig](QDialog& d) {
      auto& s = dynamic_cast<GearSelZ&>(d);
      QVERIFY(ActivateWindowOf(s.TxtSelDt[1]));
      QCOMPARE(T(s.LblSelDt[8]) + " / " + T(s.LblSelDt[9]), std::string("17 / 31"));
      Click(s.OptSel[9]);
      QVERIFY(!T(s.LblUnderX1).empty());
      ClickAndRetype(s.TxtSelDt[1], "3");
      for (QLabel* l : s.LblSelDt) QCOMPARE(T(l), std::string());
      for (QRadioButton* o : s.OptSel) QVERIFY(!o->isEnabled());
      Click(s.OptSel[2]);
      QVERIFY(!s.OptSel[2]->isChecked());
      const size_t shown = rig.fake->messages.size();
      Click(s.OkBtn);
      QCOMPARE(rig.fake->messages.size(), shown + 1);
      QCOMPARE(rig.fake->LastMessage().prompt, std::string("標準歯車か転位歯車の候補番号を押してください"));
      QVERIFY(s.result() != QDialog::Accepted);

      ClickAndRetype(s.TxtSelDt[1], "20");
      QCOMPARE(T(s.LblSelDt[0]) + " / " + T(s.LblSelDt[1]), std::string("7 / 13"));
      for (size_t k = 36; k < 40; ++k) QCOMPARE(T(s.LblSelDt[k]), std::string());
      QVERIFY(!s.OptSel[9]->isEnabled());
      QVERIFY(s.OptSel[8]->isEnabled());
      Click(s.OptSel[9]);
      QVERIFY(!s.OptSel[9]->isChecked());
      QCOMPARE(T(s.LblUnderX1), std::string());
      Click(s.CancelBtn);
    });
    w.BtnSeleZ_Click();
    QVERIFY(rig.modal.empty());
    QCOMPARE(T(w.DatTxt[1]) + " / " + T(w.DatTxt[2]), std::string("16 / 32"));
  }

  // The share typed for the pinion stays as typed when the focus passes
  // through the gear's box, which the split filled (0.000000004 does not
  // become 0.00000000); Enter there with no edit leaves it too. An edit of
  // the gear's share splits the sum again.
  void aTypedShiftShareStaysWhenTheOtherBoxIsLeftUnedited() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    rig.modal.push_back([](QDialog& d) {
      auto& s = dynamic_cast<GearSelZ&>(d);
      QVERIFY(ActivateWindowOf(s.OptSel[6]));
      Click(s.OptSel[6]);
      const double sum = s.Candidates.shiftSum[1];
      ClickAndType(s.TxtSelX1, QStringLiteral("0.000000004"));
      Click(s.TxtSelX2);  // leaves the pinion's box: the gear's takes the rest
      QCOMPARE(T(s.TxtSelX2), FormatDecimals(sum - 0.000000004, 8));
      QTest::keyClick(s.TxtSelX2, Qt::Key_Return);
      Click(s.TxtSelX1);  // leaves the gear's box, unedited
      QCOMPARE(T(s.TxtSelX1), std::string("0.000000004"));
      ClickAndRetype(s.TxtSelX2, "0.1");
      Click(s.TxtSelX1);
      QCOMPARE(T(s.TxtSelX1), FormatDecimals(sum - 0.1, 8));
      s.CancelBtn_Click();
    });
    w.BtnSeleZ_Click();
    QVERIFY(rig.modal.empty());
  }

  void overPinBoxes() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    w.Tab1->setCurrentIndex(1);
    rig.EnterPair();
    const int steps = w.Undo.UndoCount();
    rig.Type(w.TxtOverPin[0], 2, '\0');  // UndoOldText takes the box text
    w.TxtOverPin[0]->setText("3.5");
    QCOMPARE(T(w.RLbl0[44]), std::string("36.8995"));
    QCOMPARE(T(w.RLbl0[45]), std::string("68.6505"));
    QCOMPARE(w.Undo.UndoCount(), steps + 1);
    // Clearing one box clears only its label.
    w.TxtOverPin[1]->setText("");
    QCOMPARE(T(w.RLbl0[45]), std::string());
    QCOMPARE(T(w.RLbl0[44]), std::string("36.8995"));
    // Back to the ideal pins, both boxes in one step of its own.
    const int beforeReset = w.Undo.UndoCount();
    w.BtnOverPinReset_Click();
    QCOMPARE(T(w.TxtOverPin[0]), std::string("3.4787"));
    QCOMPARE(T(w.RLbl0[44]), std::string("36.8291"));
    QCOMPARE(w.Undo.UndoCount(), beforeReset + 1);
    const UndoStepRecord& reset = w.Undo.UndoList(w.Undo.UndoCount());
    QCOMPARE(reset.New, std::string("3.4787"));
    QCOMPARE(reset.With.size(), size_t{1});
    QCOMPARE(reset.With[0].New, std::string("3.4068"));
  }

  // The module box's own menu: a digit typed over the module and taken
  // away with 削除 or 切り取り, twice, ends the program no more (the menu was
  // freed under its own click), and each menu edit is one step of the
  // program's undo, as the same edit by keys: the undo puts back the digit,
  // the menu's 元に戻す and やり直し are the program's, and the cut digit is
  // on the clipboard.
  void moduleBoxMenuEditsAsKeys() {
    for (const MenuChoice choice : {MenuChoice::Delete, MenuChoice::Cut}) {
      const char* name = MenuChoiceCaption(choice);
      Rig rig;
      QVERIFY(rig.Start());
      Gear1& w = *rig.w;
      rig.EnterPair();
      QLineEdit* module = w.DatTxt[0];
      QVERIFY(ActivateWindowOf(module));
      for (const char* digit : {"4", "5"}) {
        ClickAndType(module, QString());
        QTest::keyClick(module, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(module, QString::fromLatin1(digit));
        QTest::keyClick(module, Qt::Key_A, Qt::ControlModifier);
        rig.fake->clipboard.clear();
        QVERIFY2(ChooseFromMenu(module, choice), name);
        QCOMPARE(T(module), std::string());
        QCOMPARE(rig.fake->clipboard, choice == MenuChoice::Cut ? std::string(digit) : std::string());
        QTest::keyClick(module, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(T(module), std::string(digit));
      }
      QVERIFY2(ChooseFromMenu(module, MenuChoice::Redo), name);
      QCOMPARE(T(module), std::string());
      QVERIFY2(ChooseFromMenu(module, MenuChoice::Undo), name);
      QCOMPARE(T(module), std::string("5"));
      QVERIFY2(ChooseFromMenu(module, MenuChoice::Undo), name);
      QCOMPARE(T(module), std::string("4"));
      // A paste from the menu is a step too.
      rig.fake->clipboard = "2.5";
      QGuiApplication::clipboard()->setText(QStringLiteral("2.5"));
      QTest::keyClick(module, Qt::Key_A, Qt::ControlModifier);
      QVERIFY2(ChooseFromMenu(module, MenuChoice::Paste), name);
      QCOMPARE(T(module), std::string("2.5"));
      Click(w.BtnUndoRedo[0]);
      QCOMPARE(T(module), std::string("4"));
    }
  }

  // A tooth number typed into 歯数 z of the sample and taken back with
  // Ctrl+Z: the undo also puts back the pins the number replaced, but the
  // focus stays in 歯数 z and the page where it was, so that the next digit
  // goes into 歯数 z and no pin is typed over. On either page of the pair.
  void undoLeavesTheFocusInTheBoxTypedInto() {
    for (const int page : {0, 1}) {
      Rig rig;
      rig.WriteText(rig.app + "pair.Z8GR", Lines(*ReadTextLines(testing_paths::ShippedData("Sample/平歯車_例.Z8GR"))));
      QVERIFY(rig.Start({Choose(0)}));
      Gear1& w = *rig.w;
      rig.fake->fileAnswers.push_back(rig.app + "pair.Z8GR");
      Click(w.BtnRead);
      w.Tab1->setCurrentIndex(page);
      QLineEdit* z = w.DatTxt[1];
      QVERIFY(ActivateWindowOf(z));
      ClickAndRetype(z, "12");
      const std::string pins[] = {T(w.TxtOverPin[0]), T(w.TxtOverPin[1])};
      QTest::keyClicks(z, "3");
      QCOMPARE(T(z), std::string("123"));
      QTest::keyClick(z, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(T(z), std::string("12"));
      QCOMPARE(T(w.TxtOverPin[0]), pins[0]);
      QCOMPARE(T(w.TxtOverPin[1]), pins[1]);
      QCOMPARE(w.Tab1->currentIndex(), page);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(z));
      QTest::keyClicks(QApplication::focusWidget(), "4");
      QCOMPARE(T(z), std::string("124"));
      QVERIFY(T(w.TxtOverPin[0]) != "4" && T(w.TxtOverPin[1]) != "4");
    }
  }

  // A pin typed on the dimensions page is put back to the ideal pin by a
  // switch of the page, by the reset button and by a new module. Undoing
  // each brings back the pin typed with its measurement, in as many presses
  // as the action took keys; redo puts the ideal pin back, and the undo
  // after it a pin typed since.
  // A pin typed, then a page switch (which keeps it, as every run of the
  // same pair does), 理想値に戻す or a pair edit (which write the ideal pin):
  // undo and redo of the action give the pin typed back.
  void undoBringsBackThePinTyped() {
    const struct {
      const char* name;
      int presses;      // undo presses that take the action back
      bool overwrites;  // the action writes the ideal pin
    } cases[] = {{"page", 1, false}, {"reset", 1, true}, {"module", 2, true}};
    for (const auto& c : cases) {
      Rig rig;
      QVERIFY(rig.Start());
      Gear1& w = *rig.w;
      w.Tab1->setCurrentIndex(1);
      rig.EnterPair();
      w.show();
      QVERIFY(ActivateWindowOf(w.TxtOverPin[0]));
      ClickAndRetype(w.TxtOverPin[0], "3.5");
      QCOMPARE(T(w.RLbl0[44]), std::string("36.8995"));
      const std::string name = c.name;
      if (name == "page") {
        QTabBar* bar = w.Tab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(w.Tab1->currentIndex(), 0);
      } else if (name == "reset") {
        Click(w.BtnOverPinReset);
      } else {
        ClickAndRetype(w.DatTxt[0], "3");
        QCOMPARE(T(w.DatTxt[0]), std::string("3"));
      }
      QVERIFY2((T(w.TxtOverPin[0]) != "3.5") == c.overwrites, c.name);
      for (int i = 0; i < c.presses; ++i) Click(w.BtnUndoRedo[0]);
      QCOMPARE(w.Tab1->currentIndex(), 1);
      QCOMPARE(T(w.DatTxt[0]), std::string("2"));
      QCOMPARE(T(w.TxtOverPin[0]), std::string("3.5"));
      QCOMPARE(T(w.RLbl0[44]), std::string("36.8995"));
      for (int i = 0; i < c.presses; ++i) Click(w.BtnUndoRedo[1]);
      QVERIFY2((T(w.TxtOverPin[0]) != "3.5") == c.overwrites, c.name);
      for (int i = 0; i < c.presses; ++i) Click(w.BtnUndoRedo[0]);
      QCOMPARE(T(w.TxtOverPin[0]), std::string("3.5"));
      // A pin of 3.6 typed, the action redone: the undo after the redo
      // brings back the 3.6 the redo replaced.
      ClickAndRetype(w.TxtOverPin[0], "3.6");
      const std::string measured = T(w.RLbl0[44]);
      for (int i = 0; i < c.presses; ++i) Click(w.BtnUndoRedo[1]);
      QVERIFY2((T(w.TxtOverPin[0]) != "3.6") == c.overwrites, c.name);
      for (int i = 0; i < c.presses; ++i) Click(w.BtnUndoRedo[0]);
      QVERIFY2(T(w.TxtOverPin[0]) == "3.6", c.name);
      QCOMPARE(T(w.RLbl0[44]), measured);
    }
  }

  void strengthPage() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    rig.EnterStrength();
    w.MatIndex = {1, 1};
    w.ShowMaterialRow(0);
    w.ShowMaterialRow(1);
    const int before = w.Undo.UndoCount();
    w.Tab1->setCurrentIndex(2);
    QCOMPARE(w.Undo.UndoCount(), before + 1);
    QCOMPARE(T(w.LblNrpm2), std::string("750"));
    QVERIFY(!T(w.LblPower[0]).empty());
    QVERIFY(!T(w.LblPower[2]).empty());
    QCOMPARE(w.GridKeisuuF->TextMatrix(11, 1), std::string(" 245"));
    // The nylon page records its step and calculates nothing.
    const std::string power = T(w.LblPower[0]);
    w.LblPower[0]->setText("x");
    w.Tab2->setCurrentIndex(1);
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("14"));
    QCOMPARE(T(w.LblPower[0]), std::string("x"));
    w.Tab2->setCurrentIndex(0);
    // A list's change rates again and records its index step.
    const int beeps = rig.fake->beeps;
    w.ComboSeido->setCurrentIndex(0);  // "修正１" at 2.5 m/s: out of the table
    QCOMPARE(w.GridKeisuuF->TextMatrix(9, 1), std::string("適用範囲外"));
    QCOMPARE(rig.fake->beeps, beeps + 1);
    // The nylon gear needs no metal factor: it is rated all the same.
    QVERIFY(!T(w.LblPower[2]).empty());
    QCOMPARE(T(w.LblKeisuuN[0]), std::string(" 8.851"));
    const auto& step = w.Undo.UndoList(w.Undo.UndoCount());
    QCOMPARE(step.Item, std::string("21"));
    QCOMPARE(step.Old, std::string("4"));
    QCOMPARE(step.New, std::string("0"));
    w.ComboSeido->setCurrentIndex(4);
    QCOMPARE(T(w.LblPower[0]), power);
    // A material row the table does not have stops the rating in its σF row.
    w.MatIndex[1] = 3;
    w.CalcGearStrength();
    QCOMPARE(w.GridKeisuuF->TextMatrix(12, 1), std::string("適用範囲外"));
    QCOMPARE(T(w.LblPower[0]), std::string());
    // A speed of 0 leaves every row empty.
    w.MatIndex[1] = 1;
    w.TxtN->setText("0");
    QCOMPARE(w.GridKeisuuF->TextMatrix(0, 1), std::string());
    QCOMPARE(T(w.LblNrpm2), std::string());
  }

  // The shipped material table on the rating's worked pair: a material of
  // it chosen for both gears rates bending and flank durability and enables
  // the outputs.
  void shippedMaterialRatesTheWorkedPair() {
    Rig rig(false);
    rig.Ship({"Default/MAT_GEAR.CSV", "MAT_GEAR.CSV"});
    QVERIFY(rig.Start({Choose(0)}));
    Gear1& w = *rig.w;
    rig.EnterPair();
    rig.EnterStrength();
    for (int g : {1, 2}) {
      rig.modal.push_back([](QDialog& d) {
        auto& m = dynamic_cast<MatSele&>(d);
        m.GridMat->SetRow(4);  // S43C～S48C quenched, tempered and induction-hardened, σFlim 245
        m.BtnOK_Click();
      });
      w.GridMat_Click(g);
    }
    QCOMPARE(w.MatIndex, (std::array<int, 2>{4, 4}));
    w.Tab1->setCurrentIndex(2);
    QCOMPARE(w.GridKeisuuF->TextMatrix(11, 1), std::string(" 245"));
    QCOMPARE(w.GridKeisuuH->TextMatrix(18, 1), std::string(" 1010"));
    // Both stages complete: the allowable forces of both gears and both
    // powers of the metal gears (the figures themselves are the core's tests).
    for (int row : {14, 15}) QVERIFY(std::stod(w.GridKeisuuF->TextMatrix(row, 1)) > 0);
    for (int row : {20, 21}) QVERIFY(std::stod(w.GridKeisuuH->TextMatrix(row, 1)) > 0);
    QVERIFY(std::stod(S(w.LblPower[0]->text())) > 0);
    QVERIFY(std::stod(S(w.LblPower[1]->text())) > 0);
    QCOMPARE(w.ResultsValid, 1);
    for (QPushButton* b : {w.BtnPdfOut, w.BtnBmpOut, w.BtnPrintOut, w.BtnCsvOut, w.BtnHtmlOut, w.BtnClipCopy,
                           w.BtnExcelOut, w.BtnDxfOut, w.BtnPreView}) {
      QVERIFY(b->isEnabled());
    }
  }

  // A file whose materials are rows 5 and 7 of the shipped table, opened
  // with a table of four rows: both gears take row 1, the read names both
  // rows in one message, the rating runs on row 1 and a save writes 1 and 1.
  void materialRowsTheTableLacksTakeRowOneAndSaySo() {
    Rig rig(false);
    rig.ShipFirstLines({"Default/MAT_GEAR.CSV", "MAT_GEAR.CSV"}, 5);
    auto lines = *ReadTextLines(testing_paths::ShippedData("Sample/平歯車_例.Z8GR"));
    lines[13] = " 5 ";
    lines[14] = " 7 ";
    rig.WriteText(rig.app + "longer.Z8GR", Lines(lines));
    QVERIFY(rig.Start({Choose(0)}));
    Gear1& w = *rig.w;
    QCOMPARE(w.Materials.Count(), 4);
    rig.fake->fileAnswers.push_back(rig.app + "longer.Z8GR");
    Click(w.BtnRead);
    const std::string said =
        "データの小歯車の材料（番号 5）が材料ファイル（MAT_GEAR.CSV）にありません．代わりに番号 1 の材料を選びました．\r\n"
        "データの大歯車の材料（番号 7）が材料ファイル（MAT_GEAR.CSV）にありません．代わりに番号 1 の材料を選びました．";
    QCOMPARE(rig.TimesShown(said), size_t(1));
    QCOMPARE(rig.fake->LastMessage().prompt, rig.app + "longer.Z8GRの読込が完了しました．");
    QCOMPARE(w.MatIndex, (std::array<int, 2>{1, 1}));
    const std::string first = w.Materials.Field(1, 1);
    QCOMPARE(w.GridMat->TextMatrix(1, 1), first);
    QCOMPARE(w.GridMat->TextMatrix(2, 1), first);
    QCOMPARE(T(w.DatTxt[2]), std::string("32"));  // the rest of the file as it stands
    w.Tab1->setCurrentIndex(2);
    QCOMPARE(w.GridKeisuuF->TextMatrix(11, 1), std::string(" ") + w.Materials.Field(1, 6));
    rig.fake->fileAnswers.push_back(rig.app + "again.Z8GR");
    Click(w.BtnSave);
    const auto again = *ReadTextLines(rig.app + "again.Z8GR");
    QCOMPARE(again[13], std::string(" 1 "));
    QCOMPARE(again[14], std::string(" 1 "));
  }

  void materialChoice() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    // The gear's row: choose row 2 and widen a column.
    rig.modal.push_back([](QDialog& d) {
      auto& m = dynamic_cast<MatSele&>(d);
      QCOMPARE(S(m.windowTitle()), std::string("大歯車材質選択"));
      QCOMPARE(m.GridMat->Row(), 1);  // the first start's row 100 became row 1
      m.GridMat->setCurrentCell(-1, -1);
      m.BtnOK_Click();  // no row chosen: beeps and stays
      QVERIFY(m.result() != QDialog::Accepted);
      m.GridMat->SetRow(2);
      m.GridMat->SetColWidthTwips(1, 6000);
      m.BtnOK_Click();
    });
    const int beeps = rig.fake->beeps;
    w.GridMat_Click(2);
    QCOMPARE(rig.fake->beeps, beeps + 1);
    QCOMPARE(w.MatIndex[1], 2);
    QCOMPARE(w.GridMat->TextMatrix(2, 2), std::string("SCM415"));
    QCOMPARE(w.MatColWidths[1], 6000);
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("16"));
    // The same material again: no step, and nothing changed.
    const int steps = w.Undo.UndoCount();
    w.DataChanged = 0;
    rig.modal.push_back([](QDialog& d) {
      auto& m = dynamic_cast<MatSele&>(d);
      QCOMPARE(m.GridMat->Row(), 2);
      QCOMPARE(m.GridMat->ColWidthTwips(1), 6000);
      m.BtnOK_Click();
    });
    w.GridMat_Click(2);
    QCOMPARE(w.Undo.UndoCount(), steps);
    QCOMPARE(w.DataChanged, 0);
    // The title row chooses for the pinion; cancelling changes nothing.
    rig.modal.push_back([](QDialog& d) {
      QCOMPARE(S(d.windowTitle()), std::string("小歯車材質選択"));
      dynamic_cast<MatSele&>(d).BtnCancel_Click();
    });
    w.GridMat_Click(0);
    QCOMPARE(w.MatIndex[0], 1);
    QCOMPARE(w.Undo.UndoCount(), steps);
    // Undo puts the gear's row back and shows it.
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.MatIndex[1], 1);
    QCOMPARE(w.GridMat->TextMatrix(2, 2), std::string("S45C"));
  }

  void candidates() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    const int steps = w.Undo.UndoCount();
    rig.modal.push_back([](QDialog& d) {
      auto& s = dynamic_cast<GearSelZ&>(d);
      QCOMPARE(T(s.TxtSelDt[1]), std::string("48"));
      QCOMPARE(T(s.TxtSelDt[2]), std::string("0.5"));
      QCOMPARE(T(s.LblSelDt[4 * 3 + 3]), std::string("47.0"));
      s.OkBtn_Click();  // no choice: a message, the dialog stays
      QVERIFY(s.result() != QDialog::Accepted);
      s.OptSel_Click(6);  // profile-shifted candidate 2: 16 and 33
      QVERIFY(!s.FrmTenni->isHidden());
      s.OkBtn_Click();  // no shift entered
      s.TxtSelX1->setText("0.3");
      int enter = kKeyEnter;
      s.TxtSelX1_KeyPress(enter);
      QCOMPARE(enter, 0);
      QCOMPARE(T(s.TxtSelX2), FormatDecimals(s.Candidates.shiftSum[1] - 0.3, 8));
      s.OkBtn_Click();
    });
    w.BtnSeleZ_Click();
    QVERIFY(rig.MessageShown("標準歯車か転位歯車の候補番号を押してください"));
    QVERIFY(rig.MessageShown("どちらかの転位係数を入力してください"));
    QCOMPARE(T(w.DatTxt[2]), std::string("33"));
    QCOMPARE(T(w.DatTxt[3]), std::string("0.3"));
    QCOMPARE(w.Undo.UndoCount(), steps + 1);
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("29"));
    // One undo gives the five boxes back.
    w.BtnUndoRedo_Click(0);
    QCOMPARE(T(w.DatTxt[2]), std::string("32"));
    QCOMPARE(T(w.DatTxt[3]), std::string("0"));
    QCOMPARE(T(w.RLbl0[4]), std::string("48.0000"));
    // Cancel leaves the pair and records nothing.
    const int after = w.Undo.UndoCount();
    w.BtnSeleZ_Click();
    QCOMPARE(w.Undo.UndoCount(), after);
  }

  // Each dialog of the gear window left by its キャンセル (or the button that
  // stands for it), by Escape or by its close box, after the user worked in
  // it, leaves the window as it was: no box rewritten ("2.50" stays, the
  // pinion's shift left at "-" does not come back as 0.25, the pin typed
  // stays), no undo step, the redo kept; and once the pair is saved, nothing
  // marked changed.
  void aDialogLeftWithoutConfirmingLeavesTheWindowAsItWas() {
    struct DialogCase {
      const char* name;
      std::function<void(Gear1&)> open;
      // What the user does in the dialog before leaving it.
      std::function<void(QDialog&)> work;
      // Its キャンセル, or the one button that closes it.
      std::function<QPushButton*(QDialog&)> cancel;
    };
    const auto pressed = [](QPushButton* Gear1::*button) {
      return [button](Gear1& w) { Click(w.*button); };
    };
    const auto onlyButton = [](QDialog& d) { return d.findChild<QPushButton*>(); };
    const auto assistant = [](QDialog& d) {
      auto& a = dynamic_cast<InputAssistant&>(d);
      ClickAndRetype(a.TxtKijun, "35");
    };
    const auto assistantCancel = [](QDialog& d) { return dynamic_cast<InputAssistant&>(d).BtnCancel; };
    const auto otherMaterial = [](QDialog& d) {
      auto& m = dynamic_cast<MatSele&>(d);
      m.GridMat->SetRow(2);
      m.GridMat->SetColWidthTwips(1, 6000);
    };
    const auto materialCancel = [](QDialog& d) { return dynamic_cast<MatSele&>(d).BtnCancel; };
    const DialogCase cases[] = {
        {"歯数候補選択", pressed(&Gear1::BtnSeleZ),
         [](QDialog& d) {
           auto& s = dynamic_cast<GearSelZ&>(d);
           Click(s.OptSel[6]);
           ClickAndType(s.TxtSelX1, "0.3");
           QTest::keyClick(s.TxtSelX1, Qt::Key_Return);
         },
         [](QDialog& d) { return dynamic_cast<GearSelZ&>(d).CancelBtn; }},
        {"小歯車材質選択", [](Gear1& w) { w.GridMat_Click(1); }, otherMaterial, materialCancel},
        {"大歯車材質選択", [](Gear1& w) { w.GridMat_Click(2); }, otherMaterial, materialCancel},
        {"モジュールの標準値", pressed(&Gear1::BtnModule), {}, onlyButton},
        {"解説", pressed(&Gear1::BtnKaisetu), {}, onlyButton},
        {"歯幅の入力アシスタント", [](Gear1& w) { w.BtnGetSunpou_Click(1); }, assistant, assistantCancel},
        {"歯面逃がしの入力アシスタント", [](Gear1& w) { w.BtnGetSunpou_Click(2); }, assistant, assistantCancel},
        {"オーバーピンの入力アシスタント", [](Gear1& w) { Click(w.BtnGetSunpouOP[0]); }, assistant, assistantCancel},
        {"レイヤ設定", [](Gear1& w) { w.MnuLayerConfig_Click(); },
         [](QDialog& d) { ClickAndRetype(dynamic_cast<LaySet&>(d).TxtLayer[0], "GEAR"); },
         [](QDialog& d) { return dynamic_cast<LaySet&>(d).BtnCancel; }},
    };
    const char* const ways[] = {"キャンセル", "Escape", "閉じる"};
    for (const DialogCase& c : cases) {
      Rig rig;
      QVERIFY(rig.Start());
      rig.EnterUsersPair();
      Gear1& w = *rig.w;
      QString before = StateOf(w);
      for (int way = 0; way < 6; ++way) {
        if (way == 3) {
          // The pair saved, with a number in every box.
          ClickAndRetype(w.DatTxt[3], "0.25");
          rig.fake->fileAnswers.push_back(rig.app + "users.Z8GR");
          Click(w.BtnSave);
          QCOMPARE(w.DataChanged, 0);
          before = StateOf(w);
        }
        const QString what = QString("%1 / %2").arg(c.name, ways[way % 3]);
        bool shown = false;
        rig.modal.push_back([&](QDialog& d) {
          shown = true;
          QVERIFY(ActivateWindowOf(&d));
          if (c.work) c.work(d);
          if (way % 3 == 0) {
            Click(c.cancel(d));
          } else if (way % 3 == 1) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == &d ? focus : &d, Qt::Key_Escape);
            QVERIFY2(d.result() == QDialog::Rejected && !d.isVisible(), qPrintable(what));
          } else {
            d.close();
            QVERIFY2(d.result() == QDialog::Rejected && !d.isVisible(), qPrintable(what));
          }
        });
        c.open(w);
        QVERIFY2(shown && rig.modal.empty(), qPrintable(what));
        QCOMPARE(StateOf(w) + "\n" + what, before + "\n" + what);
      }
    }
  }

  void assistantCancelledRecordsNothing() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    const int steps = w.Undo.UndoCount();
    w.BtnGetSunpou_Click(0);
    QCOMPARE(T(w.TxtB[0]), std::string("0"));
    QCOMPARE(w.Undo.UndoCount(), steps);
  }

  void widthTypedTwiceUndoneAndRedone() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    w.TxtB[0]->clear();
    const int steps = w.Undo.UndoCount();
    rig.Type(w.TxtB[0], 2, '2');
    rig.Type(w.TxtB[0], 2, '5');
    QCOMPARE(w.Undo.UndoCount(), steps + 2);
    w.BtnUndoRedo_Click(0);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(T(w.TxtB[0]), std::string());
    w.BtnUndoRedo_Click(1);
    w.BtnUndoRedo_Click(1);
    QCOMPARE(T(w.TxtB[0]), std::string("25"));
    // Ctrl+Z and Ctrl+Y reach undo and redo and are dropped.
    int key = kKeyCtrlZ;
    w.Form_KeyPress(key);
    QCOMPARE(key, 0);
    QCOMPARE(T(w.TxtB[0]), std::string("2"));
    w.Form_KeyPress(key = kKeyCtrlY);
    QCOMPARE(T(w.TxtB[0]), std::string("25"));
    // The 101st step grows the list and everything stays undoable.
    for (int i = 0; i < 101; ++i) {
      w.UndoOldText = T(w.TxtN);
      w.TxtN->setText(QString::number(1000 + i));
    }
    QVERIFY(w.Undo.UndoCapacity() >= 200);
    QVERIFY(w.Undo.UndoCount() >= 101);
  }

  // The drawing's centre-distance correction, which the data file keeps
  // and the drawing outputs draw, typed key by key: undo takes the keys back
  // to the 0 it held, redo brings them again.
  void distanceCorrectionUndoneAndRedone() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    QVERIFY(ActivateWindowOf(w.TxtDistHosei));
    Click(w.OptGear[2]);
    ClickAndRetype(w.TxtDistHosei, "0.5");
    QCOMPARE(w.TxtDistHosei->text(), Q("0.5"));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(w.TxtDistHosei->text(), Q("0."));
    while (w.BtnUndoRedo[0]->isEnabled()) Click(w.BtnUndoRedo[0]);
    QCOMPARE(w.TxtDistHosei->text(), Q("0"));
    while (w.BtnUndoRedo[1]->isEnabled()) Click(w.BtnUndoRedo[1]);
    QCOMPARE(w.TxtDistHosei->text(), Q("0.5"));
  }

  void dataFileRoundTrip() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    w.DatTxt[3]->setText("0.5");
    w.TxtB[1]->setText("1.5");
    w.TxtSF->setText("1.3");
    w.ComboKamiai->setCurrentIndex(2);
    w.ComboSiji->setCurrentIndex(3);
    w.MatIndex = {1, 2};
    rig.st.Report.ReportSettings.Title = "題";
    rig.st.Report.ReportSettings.Comment = "一行目\r\n\r\n三行目";
    const std::string folder = rig.app;
    // The support method is in the file; the previous layout has no place
    // for it, and its read says which one it kept.
    const std::string keptSaid = "データに歯車の支持方法がありません．今の「両側支持：非対称・軸こわさ大」のままにしました．";
    for (const std::string name : {"pair.Z8GR", "pair.gr1"}) {
      const bool previous = name == "pair.gr1";
      w.ComboSiji->setCurrentIndex(3);
      std::string n = name;
      QVERIFY(w.WriteDataFile(folder, n, "Ver8"));
      GearInputs saved = w.CurrentInputs();
      w.BtnNew_Click();  // the fake answers OK
      QCOMPARE(T(w.DatTxt[1]), std::string("0"));
      rig.st.Report.ReportSettings.Comment.clear();
      w.ComboSiji->setCurrentIndex(1);
      std::string comment;
      const size_t shown = rig.TimesShown(keptSaid);
      QVERIFY(w.ReadDataFile(folder, n, comment));
      QCOMPARE(comment, std::string("Ver8"));
      if (previous) saved.Siji = 1;
      QCOMPARE(w.CurrentInputs(), saved);
      QCOMPARE(w.ComboSiji->currentIndex(), previous ? 1 : 3);
      QCOMPARE(rig.TimesShown(keptSaid), shown + (previous ? 1 : 0));
      QCOMPARE(rig.st.Report.ReportSettings.Comment, std::string("一行目\r\n\r\n三行目"));
      QCOMPARE(T(w.TxtB[1]), std::string("1.5"));
      QCOMPARE(T(w.RLbl0[4]), std::string(T(w.RLbl0[4])));
    }
    // A shaft file is refused with the message; a cut file changes nothing.
    rig.WriteText(folder + "shaft.Z8GR", "Korvanaゼルヴァ・軸の応力計算\r\nZ8JK\r\nVer8\r\n1\r\n");
    std::string n = "shaft.Z8GR", comment;
    const GearInputs before = w.CurrentInputs();
    QVERIFY(!w.ReadDataFile(folder, n, comment));
    QVERIFY(rig.MessageShown("選択したファイルは平歯車の計算のデータではありません。"));
    QCOMPARE(n, std::string());
    rig.WriteText(folder + "cut.Z8GR", "Korvanaゼルヴァ・平歯車の計算\r\nZ8GR\r\nVer8\r\n2\r\n16\r\n");
    n = "cut.Z8GR";
    QVERIFY(!w.ReadDataFile(folder, n, comment));
    QVERIFY(rig.MessageShown("データ読込に失敗しました．\r\nデータファイル（cut.Z8GR）の6行目から後がありません．"));
    QCOMPARE(w.CurrentInputs(), before);
  }

  void openFromCommandLine() {
    Rig rig;
    std::string body = "Korvanaゼルヴァ・平歯車の計算\r\nZ8GR\r\nVer8\r\n2\r\n16\r\n32\r\n0\r\n0\r\n20\r\n20\r\n0\r\n0\r\n"
                       "1500\r\n1\r\n1\r\n4\r\n0\r\n0\r\n0\r\n4\r\n4\r\n11\r\n1.2\r\n1.15\r\n1\r\n3\r\n0\r\n";
    rig.WriteText(rig.app + "pair.z8gr", body + "0\r\n0\r\n0\r\n0\r\n0\r\n");
    rig.WriteText(rig.app + "old.GR1", body);
    QVERIFY(rig.Start({}, rig.app + "pair.z8gr"));
    QCOMPARE(rig.startUpShown, 0);
    QVERIFY(rig.MessageShown(rig.app + "pair.z8grの読込が完了しました．"));
    QCOMPARE(S(rig.w->windowTitle()), std::string("平歯車の計算 - [pair.z8gr]"));
    QCOMPARE(T(rig.w->RLbl0[4]), std::string("48.0000"));
    // A previous version's file, in its layout without the reserved lines.
    Rig other;
    other.WriteText(other.app + "old.GR1", body);
    QVERIFY(other.Start({}, other.app + "old.GR1"));
    QCOMPARE(other.startUpShown, 0);
    QVERIFY(other.MessageShown(other.app + "old.GR1の読込が完了しました．"));
    QCOMPARE(T(other.w->RLbl0[4]), std::string("48.0000"));
  }

  void memorySlotsAndSnapshots() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    rig.EnterPair();
    // Store into slot 5 in store mode.
    w.FrmMemory->OptClcMemoMode_Click(1);
    w.FrmMemory->TxtClcMemoCom->setText("五番");
    w.FrmMemory->BtnClcMemoNo_Click(5);
    QVERIFY(std::filesystem::exists(rig.app + "ClcMemoGear_05.qv$"));
    QVERIFY(!w.FrmMemory->BtnClcMemoNo[5]->isEnabled());
    // Another pair, then recall slot 5 in read mode, undo and redo.
    w.DatTxt[2]->setText("40");
    w.FrmMemory->TxtClcMemoCom->setText("今");
    w.FrmMemory->OptClcMemoMode_Click(0);
    w.FrmMemory->BtnClcMemoNo_Click(5);
    QCOMPARE(T(w.DatTxt[2]), std::string("32"));
    QCOMPARE(T(w.FrmMemory->TxtClcMemoCom), std::string("五番"));
    w.BtnUndoRedo_Click(0);
    QCOMPARE(T(w.DatTxt[2]), std::string("40"));
    QCOMPARE(T(w.FrmMemory->TxtClcMemoCom), std::string("今"));
    w.BtnUndoRedo_Click(1);
    QCOMPARE(T(w.DatTxt[2]), std::string("32"));
    // A page change keeps the highlighted slot.
    const auto colour = w.Memory.View.SlotColor[5];
    w.Tab1->setCurrentIndex(1);
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Memory.View.SlotColor[5], colour);
  }

  void pictureOfThePair() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    w.Pic1->resize(400, 300);
    auto bluePixels = [&] {
      const QImage img = w.Pic1->image().Composed();
      int n = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(0, 0, 255);
      return n;
    };
    QCOMPARE(bluePixels(), 0);
    rig.EnterPair();
    w.OptGear[2]->setChecked(true);
    QVERIFY(bluePixels() > 200);
    QVERIFY(w.FrmDistHosei->isVisibleTo(&w));
    // The correction moves the drawing only.
    w.TxtDistHosei->setText("0.5");
    QCOMPARE(w.Geometry.centreDistA, 48.0);
    QCOMPARE(T(w.RLbl0[4]), std::string("48.0000"));
    // Module 0 gives no pair: its results and its picture both go.
    w.DatTxt[0]->setText("0");
    QCOMPARE(T(w.RLbl0[4]), std::string());
    QCOMPARE(bluePixels(), 0);
    w.DatTxt[0]->setText("2");
    QVERIFY(bluePixels() > 200);
    // All teeth of 1200 teeth: three teeth are drawn instead.
    w.DatTxt[2]->setText("1200");
    QVERIFY(w.OptDraw[1]->isChecked());
    QCOMPARE(w.DrawMode, 1);
  }

  void drawingOutputsAndLayers() {
    Rig rig;
    rig.WriteText(rig.app + "CADDRAW.INI", "1\n\"CadA\",\"fake_adapter\"\n");
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    QVERIFY(!w.BtnDxfOut->isEnabled());
    rig.EnterPair();
    QVERIFY(w.BtnDxfOut->isEnabled());
    QVERIFY(w.BtnCadOut->isEnabled());
    // Nothing to output.
    w.OptDraw[2]->setChecked(true);
    w.BtnDxfOut_Click();
    QVERIFY(rig.MessageShown("出力する形状がありません．"));
    // The layer dialog: emptied boxes stay empty; OK rewrites the CAD list.
    rig.modal.push_back([](QDialog& d) {
      auto& l = dynamic_cast<LaySet&>(d);
      QCOMPARE(l.TxtLayer.size(), size_t(3));
      l.TxtLayer[1]->setText("CIRC");
      l.TxtCol[1]->clear();
      l.ComboCAD->setCurrentIndex(0);
      l.BtnOK_Click();
    });
    w.MnuLayerConfig_Click();
    QCOMPARE(rig.st.StartUp.LayerNames[1], std::string("CIRC"));
    QCOMPARE(rig.st.StartUp.LayerColors[1], std::string());
    QVERIFY(!w.BtnCadOut->isEnabled());  // no CAD chosen now
    QVERIFY(ReadBytes(rig.app + "CADDRAW.INI").rfind("0", 0) == 0);
    // Cancel changes nothing.
    rig.modal.push_back([](QDialog& d) {
      auto& l = dynamic_cast<LaySet&>(d);
      l.TxtLayer[1]->setText("OTHER");
      l.BtnCancel_Click();
    });
    w.MnuLayerConfig_Click();
    QCOMPARE(rig.st.StartUp.LayerNames[1], std::string("CIRC"));
    // The DXF of the pitch circles goes where the dialog says; the view and
    // the centre distance stay.
    w.ChkPitch->setChecked(true);
    // A folder whose name holds the file's name: the folder is the path less
    // its last part.
    rig.fake->fileAnswers.push_back(rig.app + "pair.dxf_dir/pair.dxf");
    std::filesystem::create_directories(rig.app + "pair.dxf_dir");
    w.BtnDxfOut_Click();
    const std::string dxf = ReadBytes(rig.app + "pair.dxf_dir/pair.dxf");
    QVERIFY(dxf.find("CIRCLE") != std::string::npos);
    QVERIFY(dxf.find("CIRC") != std::string::npos);
    QCOMPARE(w.Settings.DxfFolder, rig.app + "pair.dxf_dir/");
    QCOMPARE(w.Geometry.centreDistA, 48.0);
    QCOMPARE(w.GearView, 0);
  }

  void openingAFile() {
    Rig rig;
    // Choice 2 then Cancel shows the dialog again; then from zero.
    rig.fake->fileAnswers.push_back(std::nullopt);
    QVERIFY(rig.Start({Choose(2), Choose(0)}));
    QCOMPARE(rig.startUpShown, 2);
    Gear1& w = *rig.w;
    rig.EnterPair();
    w.Tab1->setCurrentIndex(1);
    w.ComboZurasi->setCurrentIndex(3);
    w.FrmMemory->OptClcMemoMode_Click(1);
    w.FrmMemory->BtnClcMemoNo_Click(3);
    QVERIFY(w.BtnUndoRedo[0]->isEnabled());
    std::string name = "pair.Z8GR";
    QVERIFY(w.WriteDataFile(rig.app, name, "Ver8"));
    w.DatTxt[2]->setText("40");
    // The settings file is written before the file is read: it holds 40.
    rig.fake->msgAnswers.push_back(1);  // OK to the changed-data question
    rig.fake->fileAnswers.push_back(rig.app + "pair.Z8GR");
    w.BtnRead_Click();
    QCOMPARE(T(w.DatTxt[2]), std::string("32"));
    QCOMPARE(w.Tab1->currentIndex(), 0);
    QCOMPARE(w.ComboZurasi->currentIndex(), 0);
    QVERIFY(!w.BtnUndoRedo[0]->isEnabled());
    QVERIFY(!w.BtnUndoRedo[1]->isEnabled());
    QCOMPARE(w.Memory.View.SlotColor[3], rig.st.StartUp.MemoFilledColor);
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(S(w.windowTitle()), std::string("平歯車の計算 - [pair.Z8GR]"));
    GearSettings saved;
    ProgramState other;
    other.StartUp.WorkPath = rig.app;
    QVERIFY(ReadGearSettings(saved, other));
    QCOMPARE(saved.Inputs.Pair[2], std::string("40"));
  }

  // 片持ち支持 chosen for the sample gives 1.084912 kW by the flank
  // (1.720452 with both bearings symmetric, as the sample says). It stays so
  // through 終了 and a start that continues, through a save and an open, and
  // through a memory slot. A file written before the support method was
  // kept (0 on its first reserved line) keeps the one chosen and says so,
  // together with a material row its table lacks.
  void theSupportMethodStaysWithItsData() {
    Rig rig(false);
    rig.ShipFirstLines({"Default/MAT_GEAR.CSV", "MAT_GEAR.CSV"}, 5);
    auto lines = *ReadTextLines(testing_paths::ShippedData("Sample/平歯車_例.Z8GR"));
    rig.WriteText(rig.app + "sample.Z8GR", Lines(lines));
    lines[27] = "0";
    lines[14] = " 7 ";
    rig.WriteText(rig.app + "older.Z8GR", Lines(lines));
    QVERIFY(rig.Start({}, rig.app + "sample.Z8GR"));
    QCOMPARE(rig.fake->messages.size(), size_t{1});  // the completion
    {
      Gear1& w = *rig.w;
      QCOMPARE(w.ComboSiji->currentIndex(), 0);
      QTabBar* bar = w.Tab1->tabBar();
      QVERIFY(ActivateWindowOf(w.ComboSiji));
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
      QCOMPARE(T(w.LblPower[1]), std::string(" 1.720452"));
      QVERIFY(ChooseEntry(w.ComboSiji, Q("片持ち支持")));
      QCOMPARE(T(w.LblPower[1]), std::string(" 1.084912"));
    }
    QVERIFY(EndAndContinue(rig));
    Gear1& w = *rig.w;
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(w.ComboSiji->currentIndex(), 3);
    QTabBar* bar = w.Tab1->tabBar();
    QVERIFY(ActivateWindowOf(w.ComboSiji));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(T(w.LblPower[1]), std::string(" 1.084912"));
    // Saved, another method chosen, opened again.
    rig.fake->fileAnswers.push_back(rig.app + "cantilever.Z8GR");
    Click(w.BtnSave);
    QVERIFY(ChooseEntry(w.ComboSiji, Q("両側支持：両軸受に対称")));
    QCOMPARE(T(w.LblPower[1]), std::string(" 1.720452"));
    rig.fake->msgAnswers.push_back(vbOK);  // open over the changed data
    rig.fake->fileAnswers.push_back(rig.app + "cantilever.Z8GR");
    Click(w.BtnRead);
    QCOMPARE(w.ComboSiji->currentIndex(), 3);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(T(w.LblPower[1]), std::string(" 1.084912"));
    // The older file keeps 片持ち支持, and the read's one message says so.
    rig.fake->messages.clear();
    rig.fake->fileAnswers.push_back(rig.app + "older.Z8GR");
    Click(w.BtnRead);
    QCOMPARE(w.ComboSiji->currentIndex(), 3);
    QCOMPARE(rig.fake->messages.size(), size_t{2});
    QCOMPARE(rig.fake->messages[0].prompt,
             std::string("データの大歯車の材料（番号 7）が材料ファイル（MAT_GEAR.CSV）にありません．代わりに番号 1 の材料を選びました．\r\n"
                         "データに歯車の支持方法がありません．今の「片持ち支持」のままにしました．"));
    // A memory slot holds it too.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    w.FrmMemory->OptClcMemoMode_Click(1);
    w.FrmMemory->BtnClcMemoNo_Click(2);
    QVERIFY(ChooseEntry(w.ComboSiji, Q("両側支持：両軸受に対称")));
    w.FrmMemory->OptClcMemoMode_Click(0);
    rig.fake->messages.clear();
    w.FrmMemory->BtnClcMemoNo_Click(2);
    QCOMPARE(w.ComboSiji->currentIndex(), 3);
    QVERIFY(rig.fake->messages.empty());
  }

  // Every box the settings file keeps, left in each state without a number
  // it can be left in (blank where its blank is no entry, a point, a sign
  // on a shift) and with a number as typed ("2.50", "0.000012"), then 終了
  // and a start that continues: nothing is named, the last run is offered,
  // and every box is as it was left.
  void boxesComeBackAsLeft() {
    const auto pair = [](size_t i) { return [i](Gear1& w) { return w.DatTxt[i]; }; };
    const auto width = [](size_t i) { return [i](Gear1& w) { return w.TxtB[i]; }; };
    const auto relief = [](size_t i) { return [i](Gear1& w) { return w.TxtC[i]; }; };
    const struct {
      const char* name;
      std::function<QLineEdit*(Gear1&)> box;
      std::vector<const char*> states;
    } boxes[] = {
        {"m", pair(0), {"", ".", "", "2.50"}},
        {"x1", pair(3), {"-", ".", "-.", "0.000012"}},
        {"x2", pair(4), {".", "-.", "-", "-.25"}},
        {"b1", width(0), {"", ".", "", "20.50"}},
        {"b2", width(1), {".", ""}},
        {"c1", relief(0), {"."}},
        {"c2", relief(1), {"."}},
        {"n", [](Gear1& w) { return w.TxtN; }, {"", "."}},
        {"sf", [](Gear1& w) { return w.TxtSF; }, {".", ""}},
        {"sh", [](Gear1& w) { return w.TxtSH; }, {"", "."}},
        {"dist", [](Gear1& w) { return w.TxtDistHosei; }, {"."}},
    };
    // The boxes' texts, a line each, as the window shows them and as left.
    const auto shown = [&boxes](Gear1& w) {
      QStringList texts;
      for (const auto& b : boxes) texts << QString("%1 [%2]").arg(b.name, b.box(w)->text());
      return texts.join('\n');
    };
    for (size_t round = 0; round < 4; ++round) {
      QStringList left;
      for (const auto& b : boxes) left << QString("%1 [%2]").arg(b.name, b.states[std::min(round, b.states.size() - 1)]);
      Rig rig;
      QVERIFY(rig.Start());
      {
        Gear1& w = *rig.w;
        rig.EnterPair();
        QVERIFY(ActivateWindowOf(w.DatTxt[0]));
        Click(w.OptGear[2]);  // both gears: the centre-distance box shows
        QTabBar* bar = w.Tab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        for (const auto& b : boxes) ClickAndRetype(b.box(w), b.states[std::min(round, b.states.size() - 1)]);
        QCOMPARE(shown(w), left.join('\n'));
      }
      QVERIFY(EndAndContinue(rig));
      for (const auto& m : rig.fake->messages) QVERIFY2(false, m.prompt.c_str());
      QVERIFY(rig.startUpEnabled[1]);
      QCOMPARE(shown(*rig.w), left.join('\n'));
    }
  }

  // The module and the shifts typed as a designer types them ("2.50",
  // "0.000012", "0.0") or the module left blank, saved with a click on 保存
  // and opened in another window: every box shows what was typed.
  void pairBoxesComeBackAsTypedFromTheirFile() {
    const std::array<std::array<const char*, 3>, 3> rounds = {{
        {"2.50", "0.000012", "-0.50"},
        {"", "0.0", "0"},
        {"1.250", "0.5", "-.25"},
    }};
    for (const auto& typed : rounds) {
      Rig rig;
      QVERIFY(rig.Start());
      {
        Gear1& w = *rig.w;
        QVERIFY(ActivateWindowOf(w.DatTxt[0]));
        ClickAndRetype(w.DatTxt[1], "16");
        ClickAndRetype(w.DatTxt[2], "32");
        const size_t boxes[] = {0, 3, 4};
        for (size_t k = 0; k < 3; ++k) ClickAndRetype(w.DatTxt[boxes[k]], typed[k]);
        rig.fake->fileAnswers.push_back(rig.app + "typed.Z8GR");
        Click(w.BtnSave);
      }
      rig.w.reset();
      rig.st = ProgramState();
      QVERIFY(rig.Start({}, rig.app + "typed.Z8GR"));
      Gear1& w = *rig.w;
      QCOMPARE(Q(T(w.DatTxt[0]) + "|" + T(w.DatTxt[3]) + "|" + T(w.DatTxt[4])),
               Q(std::string(typed[0]) + "|" + typed[1] + "|" + typed[2]));
      QCOMPARE(Q(T(w.DatTxt[1]) + "|" + T(w.DatTxt[2])), Q("16|32"));
    }
  }

  // A pin diameter typed into ｵｰﾊﾞｰﾋﾟﾝ修正値 in place of the ideal one is
  // an input, and so is a box emptied (no measurement): saved and opened in
  // another window, and ended and continued, the box holds it and the
  // over-pin measurement is the one of that pin (none for an empty box),
  // also once the page that shows them is chosen again; the other gear
  // keeps its ideal pin.
  void aTypedPinComesBackWithItsMeasurement() {
    const struct {
      const char* typed;
      const char* shown;
    } cases[] = {{"3.5", "3.5|3.4068|36.8995|68.6505"}, {"", "|3.4068||68.6505"}};
    for (const auto& c : cases) {
      Rig rig;
      rig.WriteText(rig.app + "pair.Z8GR", Lines(*ReadTextLines(testing_paths::ShippedData("Sample/平歯車_例.Z8GR"))));
      QVERIFY(rig.Start({}, rig.app + "pair.Z8GR"));
      // The pins' page chosen with a click, as a user goes to them.
      const auto shown = [](Gear1& w) {
        if (!ActivateWindowOf(w.TxtOverPin[0])) return Q("not shown");
        QTabBar* bar = w.Tab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        return Q(T(w.TxtOverPin[0]) + "|" + T(w.TxtOverPin[1]) + "|" + T(w.RLbl0[44]) + "|" + T(w.RLbl0[45]));
      };
      const QString typed = Q(c.shown);
      {
        Gear1& w = *rig.w;
        QVERIFY(ActivateWindowOf(w.TxtOverPin[0]));
        QTabBar* bar = w.Tab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        ClickAndRetype(w.TxtOverPin[0], c.typed);
        QCOMPARE(shown(w), typed);
        QCOMPARE(w.Tab1->currentIndex(), 1);
        rig.fake->fileAnswers.push_back(rig.app + "pin.Z8GR");
        Click(w.BtnSave);
      }
      rig.w.reset();
      rig.st = ProgramState();
      QVERIFY(rig.Start({}, rig.app + "pin.Z8GR"));
      QCOMPARE(shown(*rig.w), typed);
      QVERIFY(EndAndContinue(rig));
      QVERIFY(rig.fake->messages.empty());
      QCOMPARE(shown(*rig.w), typed);
      // Back to the ideal pin, nothing is kept of it.
      Gear1& w = *rig.w;
      QVERIFY(ActivateWindowOf(w.BtnOverPinReset));
      QTabBar* bar = w.Tab1->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
      Click(w.BtnOverPinReset);
      QCOMPARE(T(w.TxtOverPin[0]), std::string("3.4787"));
      QVERIFY(!w.CurrentInputs().Pins);
    }
  }

  void settingsCarryTheLastRun() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EnterPair();
    rig.w->TxtN->setText("1");
    rig.st.Report.ReportSettings.ImgScale = 50;
    rig.w->SaveSettings();
    rig.w.reset();
    ProgramState fresh;
    rig.st = ProgramState{};
    QVERIFY(rig.Start({Choose(1)}));
    QVERIFY(rig.startUpEnabled[1]);
    QCOMPARE(T(rig.w->DatTxt[2]), std::string("32"));
    QCOMPARE(T(rig.w->TxtN), std::string("1"));
    QCOMPARE(T(rig.w->RLbl0[4]), std::string("48.0000"));
    QCOMPARE(rig.st.Report.ReportSettings.ImgScale, 100);
  }

  // The base-circle row of the dimensions page reads 基礎円直径, under the
  // reference pitch diameter; the outputs keep their own caption.
  void baseCircleRowIsLabelledAsTheBaseCircle() {
    Rig rig;
    QVERIFY(rig.Start());
    QStringList captions;
    for (const QLabel* l : rig.w->Tab1Page[1]->findChildren<QLabel*>()) captions << l->text();
    QVERIFY(captions.contains(Q("基礎円直径（mm）")));
    QVERIFY(!captions.contains(Q("基準円直径(mm)")));
    QVERIFY(captions.contains(Q("基準ピッチ円直径(mm)")));
  }

  // However the window got to a pair (a pair edit, a tab switch, an open),
  // the measurements are those over the pins as shown.
  void overPinMeasurementsDoNotDependOnTheWayThere() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    w.Tab1->setCurrentIndex(1);
    w.DatTxt[0]->setText("2.5");
    w.DatTxt[1]->setText("23");
    w.DatTxt[2]->setText("55");
    w.DatTxt[3]->setText("0.3");
    const std::string afterEdit = T(w.RLbl0[44]) + "/" + T(w.RLbl0[45]);
    const std::string pins = T(w.TxtOverPin[0]) + "/" + T(w.TxtOverPin[1]);
    for (int i = 0; i < 2; ++i) {
      double dm = 0;
      QVERIFY(gear::OverPinForPin(w.Pair, w.Constants, i, std::stod(T(w.TxtOverPin[static_cast<size_t>(i)])), dm));
      QCOMPARE(T(w.RLbl0[static_cast<size_t>(44 + i)]), gear::OverPinText(dm));
    }
    w.Tab1->setCurrentIndex(0);
    w.Tab1->setCurrentIndex(1);
    QCOMPARE(T(w.RLbl0[44]) + "/" + T(w.RLbl0[45]), afterEdit);
    std::string name = "pins.Z8GR";
    QVERIFY(w.WriteDataFile(rig.app, name, "Ver8"));
    rig.fake->msgAnswers.push_back(vbOK);
    rig.fake->fileAnswers.push_back(rig.app + "pins.Z8GR");
    w.BtnRead_Click();
    QCOMPARE(T(w.TxtOverPin[0]) + "/" + T(w.TxtOverPin[1]), pins);
    QCOMPARE(T(w.RLbl0[44]) + "/" + T(w.RLbl0[45]), afterEdit);
  }

  // An absurd shift gives no geometry: the message names why, nothing is
  // rated and nothing can be output.
  void anImpossiblePairIsRefusedAndNotRated() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    w.show();
    rig.EnterStrength();
    w.Tab1->setCurrentIndex(2);
    w.DatTxt[0]->setText("1");
    w.DatTxt[1]->setText("17");
    w.DatTxt[2]->setText("10");
    QVERIFY(!T(w.LblPower[2]).empty());
    QCOMPARE(T(w.LblNrpm2), std::string("2550"));
    QVERIFY(w.BtnCsvOut->isEnabled());
    QVERIFY(ActivateWindowOf(w.DatTxt[3]));
    ClickAndType(w.DatTxt[3], "50");
    QCOMPARE(T(w.DatTxt[3]), std::string("50"));
    QCOMPARE(T(w.MsgLbl), std::string(gear::kTipInsideRoot));
    QCOMPARE(T(w.RLbl0[4]), std::string());  // nothing of the pair is shown
    QCOMPARE(T(w.LblNrpm2), std::string());  // not the speed of the pair before
    for (const QLabel* l : w.LblPower) QCOMPARE(T(l), std::string());
    QCOMPARE(w.GridKeisuuF->TextMatrix(0, 1), std::string());
    QCOMPARE(w.ResultsValid, 0);
    QVERIFY(!w.BtnCsvOut->isEnabled());
    // A strength change meanwhile rates nothing either.
    w.TxtN->setText("1000");
    QCOMPARE(T(w.LblPower[2]), std::string());
    QCOMPARE(T(w.LblNrpm2), std::string());
    QCOMPARE(w.ResultsValid, 0);
  }

  // A pair whose numbers are wider than the result columns, typed as a user
  // does: every result label paints its number from the first digit and
  // inside the label (not "2000.0000" for a centre distance of 12000), and
  // the outputs still read the number whole.
  void wideResultsShowTheirLeadingDigits() {
    const struct {
      const char *module, *z1, *z2, *distance;
    } cases[] = {
        {"20", "300", "900", "12000.0000"},
        {"99999", "16", "32", "2399976.0000"},
    };
    for (const auto& c : cases) {
      Rig rig;
      QVERIFY(rig.Start());
      Gear1& w = *rig.w;
      QVERIFY(ActivateWindowOf(w.DatTxt[0]));
      ClickAndType(w.DatTxt[0], QString::fromLatin1(c.module));
      ClickAndType(w.DatTxt[1], QString::fromLatin1(c.z1));
      ClickAndType(w.DatTxt[2], QString::fromLatin1(c.z2));
      QCOMPARE(T(w.RLbl0[4]), std::string(c.distance));
      const PaintedRun distance = PaintedIn(w.RLbl0[4], w.RLbl0[4]->rect());
      QVERIFY2(distance.Text.startsWith(QString::fromLatin1(c.distance).left(5)), qPrintable(distance.Text));
      for (QLabel* label : w.RLbl0) {
        const QString shown = label->text().trimmed();
        if (shown.isEmpty()) continue;
        const PaintedRun painted = PaintedIn(label, label->rect());
        QString start = painted.Text.trimmed();
        start.remove(QChar(0x2026));  // "…" where the label cut the rest
        QVERIFY2(!start.isEmpty() && shown.startsWith(start), qPrintable(painted.Text + " of " + shown));
        QVERIFY2(painted.Left >= 0 && painted.Right <= label->width(), qPrintable(painted.Text + " of " + shown));
      }
    }
  }

  // A material table of its title line only: the grid says so, the metal
  // rating leaves its stresses blank, the nylon gear is rated and the
  // outputs follow the geometry.
  void aTableWithoutMaterialsRatesTheNylonGear() {
    Rig rig(false);
    rig.WriteText(rig.app + "MAT_GEAR.CSV", "材質,記号,硬さ(HB),熱処理,歯面硬さ,σFlim,σHlim,備考,種別,E,ν\n");
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    QCOMPARE(w.GridMat->TextMatrix(1, 1), std::string(gear::kNoMaterialRows));
    QCOMPARE(w.GridMat->TextMatrix(2, 1), std::string(gear::kNoMaterialRows));
    rig.EnterPair();
    rig.EnterStrength();
    const int beeps = rig.fake->beeps;
    w.Tab1->setCurrentIndex(2);
    QCOMPARE(rig.fake->beeps, beeps);
    for (int r = 0; r < 16; ++r) QVERIFY(w.GridKeisuuF->TextMatrix(r, 1) != gear::kOutOfRange);
    QCOMPARE(w.GridKeisuuF->TextMatrix(11, 1), std::string());
    QCOMPARE(T(w.LblPower[0]), std::string());
    QCOMPARE(T(w.LblKeisuuN[0]), std::string(" 8.851"));
    QVERIFY(!T(w.LblPower[2]).empty());
    QCOMPARE(w.ResultsValid, 1);
    QVERIFY(w.BtnCsvOut->isEnabled() && w.BtnPdfOut->isEnabled() && w.BtnDxfOut->isEnabled());
  }

  // The chain table as the material table: no line of it is a material.
  // The start names the file; the grid shows neither the chain table's
  // titles nor its rows ("ISO", "p(mm)"), but says there is no material.
  void aTableOfAnotherLayoutIsNamedAndGivesNoMaterial() {
    Rig rig(false);
    rig.Ship({"Default/CHAIN.CSV", "MAT_GEAR.CSV"});
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    QCOMPARE(w.Materials.Count(), 0);
    QVERIFY(rig.MessageShown("材料ファイル（MAT_GEAR.CSV）に材料がありません．"));
    QCOMPARE(rig.fake->messages.front().title, std::string("材料ファイルチェック"));
    for (int c = 1; c < 12; ++c) QCOMPARE(w.GridMat->TextMatrix(0, c), std::string());
    for (int r = 1; r <= 2; ++r) {
      QCOMPARE(w.GridMat->TextMatrix(r, 1), std::string(gear::kNoMaterialRows));
      for (int c = 2; c < 12; ++c) QCOMPARE(w.GridMat->TextMatrix(r, c), std::string());
    }
  }

  // A material added after the last row with a gear kind the rating does not
  // know: the start names its line and what the line lacks, and goes on
  // without materials. A table saved with its text cells in a spreadsheet's
  // quotes lists its names without them.
  void aUserRowSaysWhatItLacksAndQuotedCellsReadAsWritten() {
    {
      Rig rig(false);
      rig.Ship({"Default/MAT_GEAR.CSV", "MAT_GEAR.CSV"});
      const std::string table = ReadCp932Text(rig.app + "MAT_GEAR.CSV");
      rig.WriteText(rig.app + "MAT_GEAR.CSV", table + "ユーザー材,S45C,200,調質,,245,490,,調質,206000,0.3\r\n");
      QVERIFY(rig.Start());
      QVERIFY(rig.MessageShown("材料ファイル（MAT_GEAR.CSV）の22行目が読み込めません．"
                               "9番目の項目は「調質歯車」か「表面硬化歯車」です（「調質」とあります）．"));
      QCOMPARE(rig.w->Materials.Count(), 0);
    }
    Rig rig(false);
    rig.WriteText(rig.app + "MAT_GEAR.CSV",
                  "\"材質\",\"記号\",\"硬さ(HB)\",\"熱処理\",\"歯面硬さ\",\"σFlim\",\"σHlim\",\"備考\",\"歯車種別\",\"E\",\"ν\"\r\n"
                  "\"S45C, 調質\",\"S45C\",200,\"調質\",,245,490,,\"調質歯車\",206000,0.3\r\n");
    QVERIFY(rig.Start());
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(rig.w->Materials.Count(), 1);
    QCOMPARE(rig.w->GridMat->TextMatrix(1, 1), std::string("S45C, 調質"));
    QCOMPARE(rig.w->GridMat->TextMatrix(0, 9), std::string("歯車種別"));
  }

  void outputButtonsCarryTheGearsOwnTips() {
    Rig rig;
    QVERIFY(rig.Start());
    Gear1& w = *rig.w;
    QCOMPARE(S(w.BtnCadOut->toolTip()), std::string("イメージ形状をＣＡＤに作図します"));
    QCOMPARE(S(w.BtnDxfOut->toolTip()), std::string("イメージ形状をＤＸＦファイルに出力します"));
    QCOMPARE(S(w.BtnHtmlOut->toolTip()), std::string("イメージ付き計算結果をＨＴＭＬ形式で出力します。"));
    QCOMPARE(S(w.BtnCsvOut->toolTip()), std::string("CSV形式で出力します"));
  }
};

QTEST_MAIN(GearWindowTest)
#include "gear_window_test.moc"
