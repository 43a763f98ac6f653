// The belt window driven through its handlers: the kind list from the belt
// table, the missing table and template, the teeth and turning directions,
// the keys of the X and Y boxes, the move box, an invalid path, undo and
// redo, data files and the command line, memory slots, new data and the
// input assistant.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "belt/app/belt1.h"
#include "common/format.h"
#include "belt/core/belt_kinds.h"
#include "belt/core/belt_record.h"
#include "belt/files/belt_data_file.h"
#include "belt/files/belt_settings.h"
#include "belt/outputs/belt_report_profile.h"
#include "common/report_look.h"
#include "report/pdf_output.h"
#include "report/report_path.h"
#include "common/input_assist.h"
#include "common/ui/image_canvas.h"
#include "common/ui/picture_box.h"
#include "common/message_style.h"
#include "common/textio.h"
#include "frame/data_file_frame.h"
#include "frame/ui/memory_frame.h"
#include "platform/qt_text.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/click_and_type.h"
#include "tests/support/save_and_read_back.h"
#include "tests/support/cut_captions.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/window_rig.h"

using namespace zel;
using namespace zel::testing_window;

namespace {

// A heading and 15 kinds K0 … K14 of pitch 5 and correction 1.
// The texts a label had whenever it was painted.
class PaintedTexts : public QObject {
 public:
  explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
  ~PaintedTexts() override { label_->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == label_ && e->type() == QEvent::Paint) texts.push_back(S(label_->text()));
    return false;
  }
  std::vector<std::string> texts;

 private:
  QLabel* label_;
};

std::string FifteenKinds() {
  std::string csv = "名称,ピッチ,補正\r\n";
  for (int k = 0; k < 15; ++k) csv += "k" + std::to_string(k) + ",5,1\r\n";
  return csv;
}

class Rig : public WindowRig {
 public:
  explicit Rig(bool table = true, bool tmpl = true)
      : WindowRig(tmpl ? std::vector<ShippedFile>{{"Template/Default.ZSB", "Template/Default.ZSB"}}
                       : std::vector<ShippedFile>{}) {
    if (table) WriteText(app + "BELT.CSV", FifteenKinds());
  }

  bool Start(std::deque<ModalAnswer> answers = {}, const std::string& commandLine = "") {
    modal = std::move(answers);
    w = std::make_unique<Belt1>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load(commandLine);
  }

  void Put(QLineEdit* box, const std::string& text) { box->setText(Q(text)); }
  // A row typed and committed: X, Y, teeth.
  void Row(int r, const std::string& x, const std::string& y, const std::string& teeth) {
    Put(w->XTxt[r], x);
    w->CommitPulleyX(r);
    Put(w->YTxt[r], y);
    w->CommitPulleyY(r);
    Put(w->HTxt[r], teeth);
    w->CommitTeeth(r);
  }
  // Kind 0 (pitch 5) with 30 teeth at (0, 0), (300, 0) and (150, 100).
  void ThreePulleys() {
    w->Belt1Cmb->setCurrentIndex(0);
    Row(0, "0", "0", "30");
    Row(1, "300", "0", "30");
    Row(2, "150", "100", "30");
  }
  void Key(int axis, int row, int key) {
    int k = key;
    w->CoordTxt_KeyPress(axis, row, k);
    QLineEdit* box = axis == 0 ? w->XTxt[row] : w->YTxt[row];
    if (k != 0) box->insert(QString(QChar(k)));
  }

  std::unique_ptr<Belt1> w;
};

std::string T(const QLabel* l) { return S(l->text()); }
std::string T(const QLineEdit* l) { return S(l->text()); }

// A typed entry and Enter, as a user commits a box.
void Enter(QLineEdit* box, const QString& text) {
  ClickAndRetype(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

class BeltWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Every caption of the window, the hidden move tab's included, is whole.
  void captionsFitTheirLabels() {
    Rig rig;
    QVERIFY(rig.Start());
    const QStringList cut = testing_window::CutCaptions(rig.w.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" / "))));
  }

  void kindListEndsInTheFlatBelt() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    QCOMPARE(w.Belt1Cmb->count(), 16);
    QCOMPARE(S(w.Belt1Cmb->itemText(0)), std::string("ｋ０"));
    QCOMPARE(S(w.Belt1Cmb->itemText(15)), std::string("平ベルト"));
    QCOMPARE(w.Belt1Cmb->currentIndex(), -1);
    QVERIFY(!rig.startUpEnabled[1]);
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[2][9], 12);
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[1][2], 60);
    w.Belt1Cmb->setCurrentIndex(15);
    QVERIFY(w.WTxt->isVisible());
    QCOMPARE(T(w.VarLbl[1]), std::string("平ﾌﾟｰﾘｰ"));
    rig.Put(w.XTxt[0], "0");
    w.CommitPulleyX(0);
    rig.Put(w.YTxt[0], "0");
    w.CommitPulleyY(0);
    rig.Put(w.PTxt[0], "100");
    w.CommitPulleyOD(0);
    // Choosing the flat belt puts its thickness, 0 at first, into the box.
    QCOMPARE(T(w.WTxt), std::string("0"));
    QCOMPARE(T(w.PLbl[0]), std::string(" 100.000"));
    w.WTxt->setText("2");
    w.WTxt_LostFocus();
    QCOMPARE(T(w.PLbl[0]), std::string(" 102.000"));
  }

  // The list holds 100 kinds; one more refuses the table at its line, and
  // the program, which cannot go on without its kinds, ends naming it.
  void aHundredKindsAndOneMore() {
    Rig rig(false);
    std::string csv;
    for (int k = 1; k <= 100; ++k) csv += "k" + std::to_string(k) + ",2,0\r\n";
    rig.WriteText(rig.app + "BELT.CSV", csv);
    QVERIFY(rig.Start());
    QCOMPARE(rig.w->Belt1Cmb->count(), 101);
    QCOMPARE(S(rig.w->Belt1Cmb->itemText(100)), std::string("平ベルト"));

    Rig more(false);
    more.WriteText(more.app + "BELT.CSV", csv + "k101,2,0\r\n");
    QVERIFY(!more.Start());
    QCOMPARE(more.fake->LastMessage().prompt,
             std::string("ベルトデータファイル（BELT.CSV）の101行目が読み込めません．表の行は100行までです．"));
  }

  void missingTableOrTemplateEndsTheProgram() {
    Rig noTable(false);
    QVERIFY(!noTable.Start());
    QVERIFY(noTable.MessageShown("ベルトデータファイル（BELT.CSV）が見つからないかデータが不正です．"));
    QVERIFY(!noTable.w->isVisible());
    QCOMPARE(noTable.startUpShown, 0);
    Rig noTemplate(true, false);
    QVERIFY(!noTemplate.Start());
    QCOMPARE(noTemplate.fake->LastMessage().title, std::string("印刷テンプレートファイルチェック"));
    QVERIFY(!noTemplate.w->isVisible());
  }

  // The chain table or the density table saved as BELT.CSV has no kind
  // line (a chain number is no name, a density row no correction): the
  // program ends with the belt table's message instead of listing "２５" or
  // "低密度ポリエチレン（ＬＤＰＥ）" as kinds.
  void aTableOfAnotherLayoutEndsTheProgram() {
    for (const char* other : {"Default/CHAIN.CSV", "Default/GD2_MAT.CSV"}) {
      Rig rig(false);
      rig.Ship({other, "BELT.CSV"});
      QVERIFY2(!rig.Start(), other);
      QCOMPARE(rig.fake->messages.size(), size_t{1});
      QCOMPARE(rig.fake->LastMessage().prompt,
               std::string("ベルトデータファイル（BELT.CSV）が見つからないかデータが不正です．"));
      QCOMPARE(rig.fake->LastMessage().title, std::string("ベルトデータファイルチェック"));
      QCOMPARE(rig.w->Model.BeltKindCount, 0);
      QVERIFY(!rig.w->isVisible());
      QCOMPARE(rig.startUpShown, 0);
    }
  }

  void teethMakeAndUnmakeABackPulley() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    rig.Put(w.HTxt[2], "0");
    w.CommitTeeth(2);
    QCOMPARE(w.CombRot[1]->currentIndex(), 2);
    QVERIFY(w.PTxt[2]->isEnabled());
    rig.Put(w.PTxt[2], "40");
    w.CommitPulleyOD(2);
    QCOMPARE(T(w.PLbl[2]), std::string("  41.000"));  // diameter + correction
    rig.Put(w.HTxt[2], "24");
    w.CommitTeeth(2);
    QCOMPARE(w.CombRot[1]->currentIndex(), 0);
    QVERIFY(!w.PTxt[2]->isEnabled());
    QCOMPARE(T(w.PTxt[2]), std::string(""));
    rig.Put(w.HTxt[0], "0");
    w.CommitTeeth(0);
    QCOMPARE(T(w.HTxt[0]), std::string(""));
    QCOMPARE(w.Model.PulleyTeethText[0], std::string(""));
  }

  void keysOfTheCoordinateBoxes() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    rig.fake->clipboard = "250";
    rig.Key(0, 1, 22);  // Ctrl+V commits at once
    QCOMPARE(w.Model.PulleyX[1], 250.0);
    QCOMPARE(T(w.XTxt[1]), std::string("250"));
    rig.Key(0, 1, 3);  // Ctrl+C copies and changes nothing
    QCOMPARE(rig.fake->clipboard, std::string("250"));
    QCOMPARE(T(w.XTxt[1]), std::string("250"));
    rig.Put(w.YTxt[2], "-12");
    w.YTxt[2]->selectAll();
    rig.Key(1, 2, '-');
    QCOMPARE(T(w.YTxt[2]), std::string("-"));
    rig.Put(w.Otxt[0], "21");
    w.CommitMoveInput(0);
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("移動プーリーNoが不正です．"));
    QCOMPARE(w.Model.MovePulleyNoText, std::string(""));
    // A paste, any way, goes in whole when the box's keys would take it and
    // is committed at once; "3e308", "1,5", what is not one number, a blank
    // cell or more than the box's 9 characters leave the box as it was.
    const std::string failed =
        CheckPasteRule(w.XTxt[1], Q("100"),
                       {"3e308", "1,5", "10-20", "12-34-56", "5-", "-", ".", " ", "\r\n", "-1234.5678"}, "-330.5",
                       *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    QCOMPARE(w.Model.PulleyX[1], -330.5);
    // Typed key by key, a minus sign goes in front only.
    ClickAndRetype(w.YTxt[1], QStringLiteral("10-20"));
    QCOMPARE(T(w.YTxt[1]), std::string("1020"));
  }

  void anInvalidPathTurnsTheOutputsOff() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    rig.ThreePulleys();
    QCOMPARE(w.Model.ResultValid, std::int16_t(1));
    QVERIFY(!T(w.BLenLbl[0]).empty());
    w.CombRot[1]->setCurrentIndex(2);  // crossed tangent to pulley 2
    QVERIFY(w.StsLbl->isVisibleTo(&w));
    QCOMPARE(T(w.StsLbl), std::string("ベルトが交差しています"));
    rig.Row(2, "310", "0", "30");  // overlapping pulley 2 on the other side
    QCOMPARE(T(w.StsLbl), std::string("プーリー径あるいは座標が不正です。プーリー№=2"));
    QCOMPARE(w.Model.ResultValid, std::int16_t(0));
    QVERIFY(!w.BtnCsvOut->isEnabled());
    QCOMPARE(T(w.BLenLbl[0]), std::string(""));
    // A new size draws no path of the refused results, nor offers the outputs again.
    w.resize(w.width() + 40, w.height() + 40);
    QCOMPARE(w.Model.ResultValid, std::int16_t(0));
    QVERIFY(!w.BtnCsvOut->isEnabled());
    const QImage image = w.Pic1->image().Image().convertToFormat(QImage::Format_RGB32);
    QVERIFY(std::all_of(reinterpret_cast<const QRgb*>(image.constBits()),
                        reinterpret_cast<const QRgb*>(image.constBits()) + image.width() * image.height(),
                        [](QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255; }));
  }

  // "移動実行" moves the pulley to the target length, the status over the
  // picture telling of the search while it runs; "移動解除" puts it back.
  void moveButtonsMoveAndPutBack() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    rig.ThreePulleys();
    rig.Put(w.Otxt[0], "3");
    w.CommitMoveInput(0);
    QVERIFY(T(w.BLenLbl[1]).rfind("(>", 0) == 0);
    rig.Put(w.Otxt[1], "1000");
    w.CommitMoveInput(1);
    rig.Put(w.Otxt[2], "90");
    w.CommitMoveInput(2);
    PaintedTexts status(w.StsLbl);
    QTest::mouseClick(w.BtnMove[0], Qt::LeftButton);
    QVERIFY(std::find(status.texts.begin(), status.texts.end(), "プーリー座標計算中です") != status.texts.end());
    QVERIFY(T(w.StsLbl) != "プーリー座標計算中です");  // the path's own status again
    QCOMPARE(T(w.BLenLbl[0]), std::string(" 1000.00"));
    QVERIFY(T(w.YTxt[2]) != "100");
    w.BtnMove_Click(1);
    QCOMPARE(T(w.YTxt[2]), std::string("100"));
    QCOMPARE(w.DataChanged, 1);
  }

  void undoAndRedo() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    rig.Row(2, "100", "100", "30");
    const int before = w.Undo.UndoCount();
    rig.Put(w.XTxt[2], "100.5");
    int enter = 13;
    w.CoordTxt_KeyPress(0, 2, enter);
    const std::string moved = T(w.BLenLbl[0]);
    int z = 26, y = 25;
    w.Form_KeyPress(z);
    QCOMPARE(T(w.XTxt[2]), std::string("100"));
    QVERIFY(T(w.BLenLbl[0]) != moved);
    QVERIFY(w.BtnUndoRedo[1]->isEnabled());
    w.Form_KeyPress(y);
    QCOMPARE(T(w.XTxt[2]), std::string("100.5"));
    QCOMPARE(T(w.BLenLbl[0]), moved);

    // A kind change undone selects the old kind without a new entry.
    w.Belt1Cmb->setCurrentIndex(1);
    const int withKind = w.Undo.UndoCount();
    w.BtnUndoRedo_Click(0);
    QCOMPARE(w.Belt1Cmb->currentIndex(), 0);
    QCOMPARE(w.Undo.UndoCount(), withKind - 1);
    QCOMPARE(w.Undo.RedoCount(), 1);
    // A new change keeps the redo entry.
    rig.Put(w.YTxt[2], "120");
    w.CommitPulleyY(2);
    QVERIFY(w.BtnUndoRedo[1]->isEnabled());
    QVERIFY(w.Undo.UndoCount() > before);

    for (int i = 0; i < 101; ++i) {
      rig.Put(w.XTxt[3], std::to_string(400 + i));
      w.CommitPulleyX(3);
    }
    QCOMPARE(w.Undo.UndoCapacity(), 200);
  }

  // A number typed into a pulley box of a window without steps is a step
  // before it is taken: the undo button offers it at once, and a click on
  // it takes the box back to what it held; redo brings the number again.
  void typingIsAStepTheUndoButtonOffers() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    w.Undo.InitUndo();
    QVERIFY(!w.BtnUndoRedo[0]->isEnabled());
    QVERIFY(ActivateWindowOf(w.XTxt[3]));
    ClickAndRetype(w.XTxt[3], "50");
    QVERIFY(w.BtnUndoRedo[0]->isEnabled());
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.XTxt[3]), std::string());
    QVERIFY(!w.BtnUndoRedo[0]->isEnabled());
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(T(w.XTxt[3]), std::string("50"));
  }

  // Undo goes back through what a window's own handlers replace: the flat
  // belt's thickness emptied key by key and typed again, and a box left
  // without a number that a change of kind empties; and the undo button
  // offers nothing for typing that gives the box back as it was.
  void undoGivesBackTheThicknessAndTheBoxesAKindEmpties() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    QVERIFY(ActivateWindowOf(w.Belt1Cmb));
    QVERIFY(ChooseEntry(w.Belt1Cmb, Q("平ベルト")));
    rig.Put(w.WTxt, "3");
    w.Undo.InitUndo();
    ClickAndRetype(w.WTxt, "4");
    while (w.BtnUndoRedo[0]->isEnabled()) Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.WTxt), std::string("3"));
    while (w.BtnUndoRedo[1]->isEnabled()) Click(w.BtnUndoRedo[1]);
    QCOMPARE(T(w.WTxt), std::string("4"));

    Enter(w.XTxt[3], "-");
    QVERIFY(ChooseEntry(w.Belt1Cmb, Q("ｋ０")));
    QCOMPARE(T(w.XTxt[3]), std::string());
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(w.Belt1Cmb->currentIndex(), 15);
    QCOMPARE(T(w.XTxt[3]), std::string("-"));

    w.Undo.InitUndo();
    ClickAndType(w.XTxt[5], "5");
    QVERIFY(w.BtnUndoRedo[0]->isEnabled());
    QTest::keyClick(w.XTxt[5], Qt::Key_Backspace);
    QVERIFY(!w.BtnUndoRedo[0]->isEnabled());
  }

  // Teeth typed over a back pulley's 0 clear its diameter and turn it
  // forward: one press of undo brings back the 0, the diameter and the
  // reversed direction with the belt length they gave, redo takes them away
  // again, and a save after the undo keeps the diameter. An X typed into a
  // row whose X was empty is undone to an empty box, not to a pulley at 0.
  void undoBringsBackWhatTheTeethClearedAndNoPulleyAtZero() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    w.show();
    QVERIFY(ActivateWindowOf(w.HTxt[2]));
    Enter(w.HTxt[2], "0");
    QCOMPARE(w.CombRot[1]->currentIndex(), 2);
    Enter(w.PTxt[2], "40");
    const std::string diameter = T(w.PTxt[2]);
    const std::string length = T(w.BLenLbl[0]);
    Enter(w.HTxt[2], "24");
    QCOMPARE(T(w.PTxt[2]), std::string(""));
    QCOMPARE(w.CombRot[1]->currentIndex(), 0);

    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.HTxt[2]), std::string("0"));
    QCOMPARE(T(w.PTxt[2]), diameter);
    QVERIFY(w.PTxt[2]->isEnabled());
    QCOMPARE(w.CombRot[1]->currentIndex(), 2);
    QCOMPARE(T(w.BLenLbl[0]), length);
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(T(w.HTxt[2]), std::string("24"));
    QCOMPARE(T(w.PTxt[2]), std::string(""));
    QCOMPARE(w.CombRot[1]->currentIndex(), 0);
    Click(w.BtnUndoRedo[0]);
    SaveChangeAndReadBack(rig, "undone.Z8BL", w.BtnSave, w.BtnRead, [&] { Enter(w.HTxt[2], "30"); });
    QCOMPARE(T(w.HTxt[2]), std::string("0"));
    QCOMPARE(T(w.PTxt[2]), diameter);
    QCOMPARE(w.CombRot[1]->currentIndex(), 2);

    Enter(w.YTxt[3], "50");
    Enter(w.HTxt[3], "30");
    const std::string three = T(w.BLenLbl[0]);
    Enter(w.XTxt[3], "400");
    QVERIFY(T(w.BLenLbl[0]) != three);
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.XTxt[3]), std::string(""));
    QCOMPARE(w.Model.PulleyXText[3], std::string(""));
    QCOMPARE(T(w.BLenLbl[0]), three);
  }

  // A row set to reverse before its tooth number is typed: the undo of the
  // tooth number empties the box, whose handler turns the row forward; the
  // step brings the reversed direction back, into the path and a save, and
  // redo keeps it. After a redo that cleared a back pulley again, undo puts
  // back the diameter typed since, not the one of the first time.
  void undoOfTeethKeepsTheDirectionAndWhatTheRedoReplaced() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    w.show();
    QVERIFY(ActivateWindowOf(w.XTxt[3]));
    Enter(w.XTxt[3], "300");
    Enter(w.YTxt[3], "100");
    w.CombRot[2]->setFocus();
    QTest::keyClick(w.CombRot[2], Qt::Key_End);
    QCOMPARE(w.CombRot[2]->currentIndex(), int(kRotReversed));
    Enter(w.HTxt[3], "30");
    QCOMPARE(w.CombRot[2]->currentIndex(), int(kRotReversed));
    const std::string reversed = T(w.BLenLbl[0]);
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.HTxt[3]), std::string(""));
    QCOMPARE(w.CombRot[2]->currentIndex(), int(kRotReversed));
    QCOMPARE(int(w.Model.PulleyRot[3]), int(kRotReversed));
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(T(w.HTxt[3]), std::string("30"));
    QCOMPARE(w.CombRot[2]->currentIndex(), int(kRotReversed));
    QCOMPARE(T(w.BLenLbl[0]), reversed);
    Click(w.BtnUndoRedo[0]);
    // The placed pulley without its tooth number is no pulley to store: the
    // save names the box; a row left wholly empty is stored.
    rig.fake->messages.clear();
    Click(w.BtnSave);
    QVERIFY(rig.MessageShown(NoNumberMessage("No4 歯数")));
    Enter(w.XTxt[3], "");
    Enter(w.YTxt[3], "");
    SaveChangeAndReadBack(rig, "reversed.Z8BL", w.BtnSave, w.BtnRead, [&] {
      w.CombRot[2]->setFocus();
      QTest::keyClick(w.CombRot[2], Qt::Key_Home);
    });
    QCOMPARE(w.CombRot[2]->currentIndex(), int(kRotReversed));

    // Row 2 as a back pulley of 40, made toothed again by 24 and undone;
    // 44 typed into its diameter, redo, undo: 44 comes back.
    Enter(w.HTxt[2], "0");
    Enter(w.PTxt[2], "40");
    const std::string forty = T(w.PTxt[2]);
    Enter(w.HTxt[2], "24");
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.PTxt[2]), forty);
    Enter(w.PTxt[2], "44");
    const std::string fortyFour = T(w.PTxt[2]);
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(T(w.HTxt[2]), std::string("24"));
    QCOMPARE(T(w.PTxt[2]), std::string(""));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.HTxt[2]), std::string("0"));
    QCOMPARE(T(w.PTxt[2]), fortyFour);
    QCOMPARE(w.CombRot[1]->currentIndex(), int(kRotReversed));
  }

  // A move writes the moved pulley's coordinates: one press of undo puts
  // them back with the belt length, redo moves it again.
  void undoOfAMovePutsThePulleyBack() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    const std::pair<int, const char*> moveInputs[] = {{0, "3"}, {1, "1000"}, {2, "90"}};
    for (const auto& [i, text] : moveInputs) {
      rig.Put(w.Otxt[i], text);
      w.CommitMoveInput(i);
    }
    w.show();
    const std::string length = T(w.BLenLbl[0]);
    Click(w.BtnMove[0]);
    QCOMPARE(T(w.BLenLbl[0]), std::string(" 1000.00"));
    const std::string moved = T(w.YTxt[2]);
    QVERIFY(moved != "100");
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.YTxt[2]), std::string("100"));
    QCOMPARE(T(w.XTxt[2]), std::string("150"));
    QCOMPARE(T(w.BLenLbl[0]), length);
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(T(w.YTxt[2]), moved);
    QCOMPARE(T(w.BLenLbl[0]), std::string(" 1000.00"));
  }

  void dataFileRoundTripAndCommandLine() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    w.CombRot[1]->setCurrentIndex(1);
    rig.Put(w.XTxt[0], "123.4567");
    w.CommitPulleyX(0);
    rig.Put(w.Otxt[2], "0");
    w.CommitMoveInput(2);
    const std::string length = T(w.BLenLbl[0]);
    rig.fake->fileAnswers.push_back(rig.app + "layout.Z8BL");
    w.BtnSave_Click();
    rig.fake->fileAnswers.push_back(rig.app + "layout.BL1");
    w.BtnSave_Click();
    const auto lines = ReadTextLines(rig.app + "layout.Z8BL");
    QVERIFY(lines);
    QCOMPARE(lines->size(), size_t(142));
    QCOMPARE((*lines)[25], std::string(" 123.456"));
    QCOMPARE((*lines)[65], std::string("  30"));
    QVERIFY(std::filesystem::exists(rig.app + "Zel8_Belt.MNU"));  // a save writes the settings too

    // Another calculator's file changes nothing.
    rig.WriteText(rig.app + "other.Z8BL", "Korvanaゼルヴァ・チェーンの計算\r\nZ8CH\r\nVer8\r\n");
    rig.fake->fileAnswers.push_back(rig.app + "other.Z8BL");
    w.DataChanged = 0;
    w.BtnRead_Click();
    QVERIFY(rig.MessageShown("選択したファイルはベルトの長さ計算のデータではありません。"));
    QCOMPARE(T(w.XTxt[0]), std::string("123.456"));

    Rig again;
    std::filesystem::copy_file(rig.app + "layout.Z8BL", again.app + "layout.Z8BL");
    QVERIFY(again.Start({}, "\"" + again.app + "layout.Z8BL\""));
    QCOMPARE(again.startUpShown, 0);
    Belt1& v = *again.w;
    QCOMPARE(v.Belt1Cmb->currentIndex(), 0);
    QCOMPARE(v.CombRot[1]->currentIndex(), 1);
    QCOMPARE(T(v.XTxt[0]), std::string("123.456"));
    QCOMPARE(T(v.BLenLbl[0]), length);
    QCOMPARE(T(v.Otxt[2]), std::string("0"));  // a direction of 0 comes back
    QCOMPARE(T(v.Otxt[4]), std::string());     // a centre never entered stays blank

    // A previous version's file, saved so in its layout.
    Rig previous;
    std::filesystem::copy_file(rig.app + "layout.BL1", previous.app + "layout.BL1");
    QVERIFY(previous.Start({}, previous.app + "layout.BL1"));
    QCOMPARE(previous.startUpShown, 0);
    QCOMPARE(T(previous.w->XTxt[0]), std::string("123.456"));
    QCOMPARE(T(previous.w->BLenLbl[0]), length);

  }

  void memorySlotsAndNewData() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    MemoryFrame& mem = *w.FrmMemory;
    mem.OptClcMemoMode_Click(1);
    mem.TxtClcMemoCom->setText(Q("三つ"));
    mem.BtnClcMemoNo_Click(5);
    QVERIFY(std::filesystem::exists(rig.app + "ClcMemoBelt_05.qv$"));
    QVERIFY(!mem.BtnClcMemoNo[5]->isEnabled());
    QCOMPARE(w.Memory.View.SlotColor[5], rig.st.StartUp.MemoFilledActiveColor);
    std::filesystem::copy_file(rig.app + "ClcMemoBelt_05.qv$", rig.app + "ClcMemoBelt_03.qv$");

    rig.Row(2, "150", "-100", "30");
    mem.TxtClcMemoCom->setText(Q("下"));
    mem.OptClcMemoMode_Click(0);
    mem.BtnClcMemoNo_Click(3);
    QCOMPARE(T(w.YTxt[2]), std::string("100"));
    QCOMPARE(T(mem.TxtClcMemoCom), std::string("三つ"));
    w.BtnUndoRedo_Click(0);
    QCOMPARE(T(w.YTxt[2]), std::string("-100"));
    QCOMPARE(T(mem.TxtClcMemoCom), std::string("下"));
    w.BtnUndoRedo_Click(1);
    QCOMPARE(T(w.YTxt[2]), std::string("100"));

    rig.fake->msgAnswers.push_back(7);  // No
    w.BtnNew_Click();
    QCOMPARE(T(w.XTxt[1]), std::string("300"));
    rig.fake->msgAnswers.push_back(6);  // Yes
    w.BtnNew_Click();
    QCOMPARE(T(w.XTxt[1]), std::string(""));
    QVERIFY(!w.BtnUndoRedo[0]->isEnabled());
  }

  void reportRunsWithBothSections() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    rig.st.Report.ReportSettings.Comment = "一行目\r\n二行目";
    w.SavePreViewData();
    QCOMPARE(rig.st.Report.ReportSections.CommentLines, 2);
    const auto data = ReadTextLines(rig.app + "ZEL8DATA.TMP");
    QVERIFY(data);
    QCOMPARE((*data)[1], std::string("\"BASE_DATA\""));
    QVERIFY(std::filesystem::exists(rig.app + "ZEL8IMG.BMP"));
    const report::FinishedReport report = report::RunMasterReport(
        ReportContextOf(rig.st), BeltReportProfile([&w] { w.SavePreViewData(); }), w.ReportPath);
    QCOMPARE(report.PageCount(), 1);
    const QByteArray pdf = report::ReportPdfBytes(report, "belt");
    QVERIFY(pdf.startsWith("%PDF"));
    if (const char* keep = std::getenv("BELT_REPORT_PDF")) {
      QFile f(keep);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(pdf);
    }
  }

  void outputButtonsFollowTheResult() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    QVERIFY(!w.BtnDxfOut->isEnabled());
    rig.ThreePulleys();
    QVERIFY(w.BtnDxfOut->isEnabled() && w.BtnPreView->isEnabled() && w.BtnCsvOut->isEnabled());
    QVERIFY(!w.BtnCadOut->isEnabled());  // no CAD chosen
    rig.fake->fileAnswers.push_back(rig.app + "belt.dxf");
    w.BtnDxfOut_Click();
    const auto dxf = ReadTextLines(rig.app + "belt.dxf");
    QVERIFY(dxf);
    QCOMPARE(std::count(dxf->begin(), dxf->end(), std::string("CIRCLE")), 3L);
    if (const char* keep = std::getenv("BELT_DXF")) std::filesystem::copy_file(rig.app + "belt.dxf", keep,
                                                                             std::filesystem::copy_options::overwrite_existing);
    rig.fake->msgAnswers.push_back(6);
    w.BtnNew_Click();
    QVERIFY(!w.BtnDxfOut->isEnabled() && !w.BtnPreView->isEnabled());
  }

  void settingsContinueTheLastState() {
    Rig rig;
    BeltModel m;
    m.BeltKindCount = 15;
    m.KindIndex = 15;
    m.BeltThicknessText = "2";
    m.PulleyXText[0] = "0";
    m.PulleyYText[0] = "0";
    m.FlatPulleyODText[0] = "98";
    m.PulleyXText[1] = "300";
    m.PulleyYText[1] = "0";
    m.FlatPulleyODText[1] = "98";
    BeltSettings s;
    s.Record = PackBeltRecord(m, 0);
    report_look::SetStartLook(rig.st.Report.ReportSettings);
    rig.st.Report.ReportSettings.ImgScale = 70;
    rig.st.Report.ReportSettings.TemplateName = "../Template/Other.ZSB";  // not a file of the folder
    rig.st.StartUp.WorkPath = rig.app;
    QVERIFY(SaveBeltSettings(s, rig.st));
    rig.st = ProgramState{};
    QVERIFY(rig.Start({Choose(1)}));
    QVERIFY(rig.startUpEnabled[1]);
    Belt1& w = *rig.w;
    QCOMPARE(rig.st.Report.ReportSettings.ImgScale, 100);
    QCOMPARE(rig.st.Report.ReportSettings.TemplateName, std::string("Default.ZSB"));
    QCOMPARE(w.Belt1Cmb->currentIndex(), 15);
    QVERIFY(w.WTxt->isEnabled());
    QCOMPARE(T(w.WTxt), std::string("2"));
    QVERIFY(!w.HTxt[0]->isVisibleTo(&w));
    QCOMPARE(T(w.PLbl[1]), std::string(" 100.000"));
    QCOMPARE(T(w.BLenLbl[0]), std::string("  914.16"));
    QCOMPARE(w.DataChanged, 0);
  }

  // ファイル → 終了 writes the settings file: the next start's
  // "前回終了時の続きから" brings back the last session, not the last save.
  void endWritesTheSettingsForTheNextStart() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    rig.fake->fileAnswers.push_back(rig.app + "saved.Z8BL");
    w.BtnSave_Click();
    rig.Row(1, "350", "20", "30");
    const std::string length = T(w.BLenLbl[0]);
    rig.fake->msgAnswers = {vbNo};  // the close question: end without saving
    w.MnuEnd_Click();
    QVERIFY(!w.isVisible());
    rig.w.reset();
    rig.st = ProgramState{};
    QVERIFY(rig.Start({Choose(1)}));
    QVERIFY(rig.startUpEnabled[1]);
    QCOMPARE(T(rig.w->XTxt[1]), std::string("350"));
    QCOMPARE(T(rig.w->YTxt[1]), std::string("20"));
    QCOMPARE(T(rig.w->BLenLbl[0]), length);
    // Opening a file still writes nothing.
    const auto written = std::filesystem::last_write_time(rig.app + "Zel8_Belt.MNU");
    std::filesystem::last_write_time(rig.app + "Zel8_Belt.MNU", written - std::chrono::hours(1));
    rig.fake->fileAnswers.push_back(rig.app + "saved.Z8BL");
    rig.w->DataChanged = 0;
    rig.w->BtnRead_Click();
    QCOMPARE(T(rig.w->XTxt[1]), std::string("300"));
    QCOMPARE(std::filesystem::last_write_time(rig.app + "Zel8_Belt.MNU"), written - std::chrono::hours(1));
  }

  // A last run naming a kind of a BELT.CSV the start could not read waits
  // for the table. Mended while the start's message was open, the table
  // reads for the window, which runs: the start offers no continuation, and
  // the session from zero, ended, leaves the waiting run in the settings
  // file, which the next start continues whole.
  void aLastRunWaitingForItsTableOutlivesASessionFromZero() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.ThreePulleys();
    rig.fake->msgAnswers = {vbNo};  // the close question: end without saving
    rig.w->MnuEnd_Click();
    const std::string settings = rig.app + kBeltSettingsFile;
    auto before = *ReadTextLines(settings);
    // The record's lines, each its item less the blanks around it.
    const auto recordOf = [](const std::vector<std::string>& lines) {
      std::vector<std::string> record;
      for (size_t i = 14; i < 146; ++i) record.push_back(TrimBlanks(lines[i]));
      return record;
    };
    const std::vector<std::string> record = recordOf(before);
    // A font size the report window does not show, so that the start says
    // a word of the file; a kind row written twice refuses the table.
    before[149] = " 8.25 ";
    std::string content;
    for (const std::string& line : before) content += line + "\r\n";
    rig.WriteText(settings, content);
    rig.WriteText(rig.app + "BELT.CSV", FifteenKinds() + "k14,5,1\r\n");
    rig.fake->whileShown = [&rig](const FakePlatform::Message& m) {
      if (m.title == kSettingsCheckTitle) rig.WriteText(rig.app + "BELT.CSV", FifteenKinds());
    };

    rig.w.reset();
    rig.st = ProgramState{};
    rig.fake->messages.clear();
    QVERIFY(rig.Start({Choose(0)}));
    rig.fake->whileShown = {};
    QCOMPARE(rig.fake->messages.size(), size_t{1});
    QCOMPARE(rig.fake->messages[0].prompt.rfind("設定ファイル（Zel8_Belt.MNU）の150行目が読み込めません．", 0), size_t{0});
    QVERIFY(!rig.startUpEnabled[1]);
    QCOMPARE(rig.w->Belt1Cmb->count(), 16);
    QCOMPARE(T(rig.w->XTxt[1]), std::string());
    rig.w->MnuEnd_Click();
    const auto after = *ReadTextLines(settings);
    QCOMPARE(recordOf(after), record);

    rig.w.reset();
    rig.st = ProgramState{};
    rig.fake->messages.clear();
    QVERIFY(rig.Start({Choose(1)}));
    QVERIFY(rig.fake->messages.empty());
    QVERIFY(rig.startUpEnabled[1]);
    QCOMPARE(rig.w->Belt1Cmb->currentIndex(), 0);
    QCOMPARE(T(rig.w->XTxt[1]), std::string("300"));
    QCOMPARE(T(rig.w->YTxt[2]), std::string("100"));
  }

  // With the shipped table, whatever its length below 15 kinds: a file of
  // kind 15 opens as the flat belt, one of a toothed kind the table lacks
  // opens with no kind naming it, and the flat belt is saved as 15 again.
  void storedKindsWithTheShippedTable() {
    Rig rig(false);
    rig.Ship({"Default/BELT.CSV", "BELT.CSV"});
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    const int kinds = w.Model.BeltKindCount;
    QVERIFY(kinds > 0);
    QCOMPARE(S(w.Belt1Cmb->itemText(kinds)), std::string("平ベルト"));
    // Pulleys of 98 mm on a flat belt 2 mm thick, stored as kind 15.
    BeltModel m;
    m.BeltKindCount = 15;
    m.KindIndex = 15;
    m.BeltThicknessText = "2";
    for (int r = 0; r < 2; ++r) {
      m.PulleyXText[r] = r == 0 ? "0" : "300";
      m.PulleyYText[r] = "0";
      m.FlatPulleyODText[r] = "98";
    }
    const BeltRecord flat = PackBeltRecord(m, 0);
    QCOMPARE(flat[0], std::string("15"));
    auto writeFile = [&rig](std::string name, const BeltRecord& record) {
      const auto body = [&record](TextWriter& w, bool previousLayout) { WriteBeltBody(w, record, previousLayout); };
      QVERIFY(WriteDataFileFrame(BeltDataKind(), rig.app, name, "Ver8", body, "", ""));
    };
    writeFile("flat.Z8BL", flat);
    rig.fake->fileAnswers.push_back(rig.app + "flat.Z8BL");
    w.BtnRead_Click();
    QVERIFY(rig.MessageShown(rig.app + "flat.Z8BLの読込が完了しました．"));
    QCOMPARE(w.Belt1Cmb->currentIndex(), kinds);
    QCOMPARE(S(w.Belt1Cmb->currentText()), std::string("平ベルト"));
    QVERIFY(w.WTxt->isEnabled());
    QCOMPARE(T(w.WTxt), std::string("2"));
    QCOMPARE(T(w.PLbl[1]), std::string(" 100.000"));
    QCOMPARE(T(w.BLenLbl[0]), std::string("  914.16"));

    // The first toothed index this table does not have.
    const int missing = kinds < kStoredFlatBelt ? kinds : kinds + 1;
    BeltRecord toothed = flat;
    toothed[0] = std::to_string(missing);
    writeFile("toothed.Z8BL", toothed);
    rig.fake->fileAnswers.push_back(rig.app + "toothed.Z8BL");
    w.DataChanged = 0;
    w.BtnRead_Click();
    QVERIFY(rig.MessageShown("データのベルト種類（番号 " + std::to_string(missing + 1) +
                             "）がベルトデータファイル（BELT.CSV）にありません．ベルト種類を未選択にしました．"));
    QCOMPARE(w.Belt1Cmb->currentIndex(), -1);
    QCOMPARE(w.windowTitle(), QString("ベルトの長さ計算 - [toothed.Z8BL]"));

    writeFile("flat.Z8BL", flat);
    rig.fake->fileAnswers.push_back(rig.app + "flat.Z8BL");
    w.DataChanged = 0;
    w.BtnRead_Click();
    rig.fake->fileAnswers.push_back(rig.app + "again.Z8BL");
    w.BtnSave_Click();
    const auto lines = ReadTextLines(rig.app + "again.Z8BL");
    QVERIFY(lines);
    QCOMPARE((*lines)[3], std::string("15"));
  }

  // The shipped toothed sample (kind 7) opened where the belt table holds
  // four kinds: the record is taken with no kind chosen and its pulleys as
  // they stand, the read names the kind the table lacks once, and a save
  // writes no kind.
  void aKindTheTableLacksOpensWithNoKind() {
    Rig rig(false);
    rig.ShipFirstLines({"Default/BELT.CSV", "BELT.CSV"}, 5);
    rig.Ship({"Sample/歯付きベルト_交差_例.Z8BL", "sample.Z8BL"});
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    QCOMPARE(w.Model.BeltKindCount, 4);
    const auto original = *ReadTextLines(rig.app + "sample.Z8BL");
    QCOMPARE(TrimBlanks(original[3]), std::string("7"));
    rig.fake->fileAnswers = {rig.app + "sample.Z8BL"};
    Click(w.BtnRead);
    const std::string said =
        "データのベルト種類（番号 8）がベルトデータファイル（BELT.CSV）にありません．ベルト種類を未選択にしました．";
    QCOMPARE(rig.TimesShown(said), size_t(1));
    QCOMPARE(rig.fake->LastMessage().prompt, rig.app + "sample.Z8BLの読込が完了しました．");
    QCOMPARE(w.Belt1Cmb->currentIndex(), -1);
    QCOMPARE(T(w.XTxt[1]), TrimBlanks(original[3 + 22 + 1]));  // the second pulley's X as it stands
    rig.fake->fileAnswers = {rig.app + "again.Z8BL"};
    Click(w.BtnSave);
    const auto again = *ReadTextLines(rig.app + "again.Z8BL");
    QCOMPARE(TrimBlanks(again[3]), std::string("-1"));
    // The turning directions and the pulleys as the file gave them (items 1
    // to 121, lines 5 to 125).
    for (size_t i = 4; i <= 3 + 121; ++i) QVERIFY2(again[i] == original[i], std::to_string(i).c_str());
  }

  void viewHistoryKeepsElevenViews() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    for (int i = 1; i <= 12; ++i) {
      w.View.ViewScale = i;
      w.PushZoomHistory();
    }
    QVERIFY(w.BtnZMBak->isEnabled());
    QCOMPARE(w.View.ViewHistory[0].Scale, 12.0);
    QCOMPARE(w.View.ViewHistory[10].Scale, 2.0);
    w.BtnZMBak_Click();
    QCOMPARE(w.View.ViewScale, 12.0);
    QCOMPARE(w.Model.ResultValid, std::int16_t(1));  // redrawn
  }

  void anotherInstancesSnapshotsSurvive() {
    Rig rig;
    const std::string mine = rig.app + "BELTTMP_1234U1.qv$", other = rig.app + "BELTTMP_ABCDU1.qv$";
    rig.WriteText(mine, "x");
    rig.WriteText(other, "x");
    rig.fake->otherInstance = true;
    QVERIFY(rig.Start());
    QVERIFY(!std::filesystem::exists(mine));
    QVERIFY(std::filesystem::exists(other));
    Rig alone;
    alone.WriteText(alone.app + "BELTTMP_ABCDU1.qv$", "x");
    QVERIFY(alone.Start());
    QVERIFY(!std::filesystem::exists(alone.app + "BELTTMP_ABCDU1.qv$"));
  }

  // A coordinate of eight whole digits typed and committed with Enter stays
  // in its box and in the belt path, is saved whole and comes back whole.
  void wideCoordinateStaysWhole() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    w.show();
    QVERIFY(ActivateWindowOf(w.XTxt[1]));
    Enter(w.XTxt[1], "12345678");
    QCOMPARE(T(w.XTxt[1]), std::string("12345678"));
    QCOMPARE(w.Model.PulleyXText[1], std::string("12345678"));
    QCOMPARE(w.Model.PulleyX[1], 12345678.0);
    QVERIFY(rig.fake->messages.empty());
    SaveChangeAndReadBack(rig, "wide.Z8BL", w.BtnSave, w.BtnRead, [&] { Enter(w.XTxt[1], "300"); });
    const auto lines = ReadTextLines(rig.app + "wide.Z8BL");
    QVERIFY(lines);
    QCOMPARE((*lines)[26], std::string("12345678"));
    QCOMPARE(T(w.XTxt[1]), std::string("12345678"));
    QCOMPARE(w.Model.PulleyX[1], 12345678.0);
  }

  // The shipped samples opened and saved without an edit are written byte
  // for byte as they were read: the record holds inputs alone, none of
  // which a calculation sets.
  void theSamplesSaveAsTheyWereRead() {
    for (const char* sample : {"Sample/平ベルト_例.Z8BL", "Sample/歯付きベルト_交差_例.Z8BL"}) {
      Rig rig(false);
      rig.Ship({"Default/BELT.CSV", "BELT.CSV"});
      rig.Ship({sample, "sample.Z8BL"});
      QVERIFY(rig.Start());
      rig.fake->fileAnswers = {rig.app + "sample.Z8BL"};
      Click(rig.w->BtnRead);
      QVERIFY2(rig.MessageShown(rig.app + "sample.Z8BLの読込が完了しました．"), sample);
      rig.fake->fileAnswers = {rig.app + "saved.Z8BL"};
      Click(rig.w->BtnSave);
      const std::string diff = test::GoldenDifference(ReadBytes(rig.app + "saved.Z8BL"), rig.app + "sample.Z8BL");
      QVERIFY2(diff.empty(), (std::string(sample) + ": " + diff).c_str());
    }
  }

  // Every box the settings file keeps left blank, as a row emptied of its
  // pulley and the move boxes emptied after a number can be: 終了, and the
  // next start's continuation says nothing and shows every box as left.
  void endKeepsEveryBlankBoxBlank() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    w.show();
    QVERIFY(ActivateWindowOf(w.XTxt[0]));
    w.Belt1Cmb->setCurrentIndex(0);
    const char* rows[3][3] = {{"0", "0", "30"}, {"300", "0", "30"}, {"150", "100", "30"}};
    for (int r = 0; r < 3; ++r) {
      for (int k = 0; k < 3; ++k) Enter(std::array{w.XTxt[r], w.YTxt[r], w.HTxt[r]}[static_cast<size_t>(k)], rows[r][k]);
    }
    for (int i = 0; i < 6; ++i) {
      w.TabMove->setCurrentIndex(i >= 3 ? 1 : 0);
      Enter(w.Otxt[static_cast<size_t>(i)], "1");
      Enter(w.Otxt[static_cast<size_t>(i)], "");
    }
    w.TabMove->setCurrentIndex(0);
    // The third pulley taken away: its centre, then its tooth number.
    for (QLineEdit* box : {w.XTxt[2], w.YTxt[2], w.HTxt[2]}) Enter(box, "");
    const std::string length = T(w.BLenLbl[0]);
    QVERIFY(!length.empty());
    QVERIFY(EndAndContinue(rig));
    QVERIFY(rig.fake->messages.empty());
    Belt1& next = *rig.w;
    for (int i = 0; i < 6; ++i) QCOMPARE(T(next.Otxt[static_cast<size_t>(i)]), std::string());
    QCOMPARE(T(next.XTxt[2]) + T(next.YTxt[2]) + T(next.HTxt[2]), std::string());
    QCOMPARE(T(next.XTxt[1]) + "," + T(next.YTxt[1]) + "," + T(next.HTxt[1]), std::string("300,0,30"));
    QCOMPARE(T(next.BLenLbl[0]), length);
  }

  // New data with the flat belt chosen leaves its thickness box empty (no
  // thickness, nothing computed, a save says so): ended and continued, and
  // another kind chosen and taken back, the flat belt comes back so, not
  // with the thickness of 0 that a choice of the flat belt puts in.
  void theFlatBeltWithoutThicknessComesBackSo() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    QVERIFY(ActivateWindowOf(w.Belt1Cmb));
    QVERIFY(ChooseEntry(w.Belt1Cmb, Q("平ベルト")));
    QCOMPARE(T(w.WTxt), std::string("0"));
    rig.fake->msgAnswers = {vbYes};
    Click(w.BtnNew);
    QCOMPARE(T(w.WTxt), std::string());
    QVERIFY(EndAndContinue(rig));
    QVERIFY(rig.fake->messages.empty());
    Belt1& next = *rig.w;
    QCOMPARE(next.Belt1Cmb->currentIndex(), 15);
    QCOMPARE(T(next.WTxt), std::string());
    QVERIFY(next.Model.BeltThicknessText.empty());
    QVERIFY(ActivateWindowOf(next.Belt1Cmb));
    QVERIFY(ChooseEntry(next.Belt1Cmb, Q("ｋ０")));
    Click(next.BtnUndoRedo[0]);
    QCOMPARE(next.Belt1Cmb->currentIndex(), 15);
    QCOMPARE(T(next.WTxt), std::string());
  }

  // A number typed into a box and not left (no Return, no click elsewhere)
  // when 現データを保存 or 終了 is chosen from the menu, which takes no focus
  // from the box: the box takes it as leaving it does, so the saved file and
  // the continued run hold it, and after the save the user goes on in it. A
  // save dialog cancelled leaves the box as typed, not yet taken.
  void theMenusSaveAndEndWithTheBoxTypedInto() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    QVERIFY(ActivateWindowOf(w.XTxt[1]));
    ClickAndRetype(w.XTxt[1], "350");
    const int steps = w.Undo.UndoCount();
    rig.fake->fileAnswers.push_back(std::nullopt);
    w.MnuSave->trigger();
    QCOMPARE(w.Model.PulleyX[1], 300.0);
    QCOMPARE(w.Undo.UndoCount(), steps);
    QCOMPARE(T(w.XTxt[1]), std::string("350"));
    rig.fake->fileAnswers.push_back(rig.app + "typed.Z8BL");
    w.MnuSave->trigger();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.XTxt[1]));
    const std::string length = T(w.BLenLbl[0]);
    QCOMPARE(w.Model.PulleyX[1], 350.0);
    ClickAndRetype(w.YTxt[1], "20");
    rig.fake->msgAnswers = {vbNo};  // the close question: end without saving
    w.MnuEnd->trigger();
    QVERIFY(!w.isVisible());
    rig.w.reset();
    rig.st = ProgramState{};
    QVERIFY(rig.Start({Choose(1)}));
    QCOMPARE(T(rig.w->XTxt[1]) + "," + T(rig.w->YTxt[1]), std::string("350,20"));
    rig.w.reset();
    rig.st = ProgramState{};
    QVERIFY(rig.Start({}, rig.app + "typed.Z8BL"));
    QCOMPARE(T(rig.w->XTxt[1]) + "," + T(rig.w->YTxt[1]), std::string("350,0"));
    QCOMPARE(T(rig.w->BLenLbl[0]), length);
  }

  // A coordinate below 0.0001 typed with Return keeps its value: the box,
  // the model, a saved file and the settings file of 終了 hold its exponent
  // form whole, and the file opened and the run continued give it back.
  void aTinyCoordinateKeepsItsValue() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    QVERIFY(ActivateWindowOf(w.XTxt[0]));
    Enter(w.XTxt[0], "0.000012");
    QCOMPARE(w.Model.PulleyX[0], 0.000012);
    QCOMPARE(T(w.XTxt[0]), std::string("1.2E-05"));
    const std::string length = T(w.BLenLbl[0]);
    QVERIFY(!length.empty());
    SaveChangeAndReadBack(rig, "tiny.Z8BL", w.BtnSave, w.BtnRead, [&] { Enter(w.XTxt[0], "5"); });
    QCOMPARE((*ReadTextLines(rig.app + "tiny.Z8BL"))[25], std::string("   1.2E-05"));
    QCOMPARE(w.Model.PulleyX[0], 0.000012);
    QCOMPARE(T(w.XTxt[0]), std::string("1.2E-05"));
    QVERIFY(EndAndContinue(rig));
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(rig.w->Model.PulleyX[0], 0.000012);
    QCOMPARE(T(rig.w->XTxt[0]), std::string("1.2E-05"));
    QCOMPARE(T(rig.w->BLenLbl[0]), length);
  }

  // A sign or a point left alone in a number box is no number: Enter says so
  // naming the box, and the box and the model keep what they hold; the belt
  // shows no length while a pulley's box holds no number, and the same
  // length with its number back; a save says so again and writes nothing.
  void signOrPointAloneIsSaidAndKept() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    rig.Put(w.Otxt[2], "90");
    w.CommitMoveInput(2);
    w.show();
    QVERIFY(ActivateWindowOf(w.YTxt[2]));
    const std::string length = T(w.BLenLbl[0]);
    struct Case {
      QLineEdit* box;
      const char* caption;
      const char* number;  // what the box holds
      std::function<std::string()> held;
      bool pulley;  // the belt is computed from the box
    } cases[] = {
        {w.YTxt[2], "No3 Ｙ座標", "100",
         [&] { return w.Model.PulleyYText[2] + "/" + NumberText(w.Model.PulleyY[2]); }, true},
        {w.Otxt[2], "移動方向(ﾟ)", "90",
         [&] { return w.Model.MoveDirectionText + "/" + NumberText(w.Model.MoveDirection); }, false},
    };
    for (const Case& c : cases) {
      const std::string held = c.held();
      for (const char* text : {"-", ".", "-."}) {
        const size_t shown = rig.fake->messages.size();
        Enter(c.box, text);
        QCOMPARE(rig.fake->messages.size(), shown + 1);
        QCOMPARE(rig.fake->LastMessage().prompt, "「" + std::string(c.caption) + "」の値が数値ではありません．");
        QCOMPARE(rig.fake->LastMessage().title, std::string("データチェック"));
        QCOMPARE(T(c.box), std::string(text));
        QCOMPARE(c.held(), held);
        QCOMPARE(T(w.BLenLbl[0]), c.pulley ? std::string() : length);
      }
      Enter(c.box, c.number);
      QCOMPARE(c.held(), held);
      QCOMPARE(T(w.BLenLbl[0]), length);
    }
    Enter(w.Otxt[2], ".");
    rig.fake->fileAnswers = {rig.app + "kept.Z8BL"};
    Click(w.BtnSave);
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("「移動方向(ﾟ)」の値が数値ではありません．"));
    QVERIFY(rig.fake->fileDialogs.empty());
    QVERIFY(!std::filesystem::exists(rig.app + "kept.Z8BL"));
    QCOMPARE(T(w.Otxt[2]), std::string("."));
  }

  // A box left holding a sign or a point alone keeps it as a step of its
  // own: undo gives back what the box showed (the model's number, which it
  // keeps), redo the text left, once however often the box is passed
  // through; ended and continued, every box shows what it was left with (a
  // move pulley refused too), without a message, and the belt nothing while
  // one holds no number.
  void boxesLeftWithoutANumberAreUndoneAndContinued() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    QVERIFY(ActivateWindowOf(w.YTxt[2]));
    const int steps = w.Undo.UndoCount();
    Enter(w.YTxt[2], "-");
    Click(w.XTxt[0]);
    Click(w.YTxt[2]);
    Click(w.XTxt[0]);
    QCOMPARE(w.Undo.UndoCount(), steps + 1);
    QCOMPARE(T(w.BLenLbl[0]), std::string());
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.YTxt[2]), std::string("100"));
    QCOMPARE(w.Model.PulleyY[2], 100.0);
    QVERIFY(!T(w.BLenLbl[0]).empty());
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(T(w.YTxt[2]), std::string("-"));
    QCOMPARE(w.Model.PulleyY[2], 100.0);
    QCOMPARE(T(w.BLenLbl[0]), std::string());

    Enter(w.XTxt[4], ".");
    Enter(w.Otxt[1], "-.");
    Enter(w.Otxt[0], "94");  // past the 20 pulleys: refused, and kept as typed
    rig.fake->messages.clear();
    QVERIFY(EndAndContinue(rig));
    QVERIFY(rig.fake->messages.empty());
    Belt1& next = *rig.w;
    QCOMPARE(T(next.YTxt[2]) + "|" + T(next.XTxt[4]) + "|" + T(next.Otxt[1]) + "|" + T(next.Otxt[0]),
             std::string("-|.|-.|94"));
    QCOMPARE(next.Model.PulleyY[2], 100.0);
    QCOMPARE(T(next.BLenLbl[0]), std::string());
    // Passed through, a box left so is no step of the new session.
    QVERIFY(ActivateWindowOf(next.YTxt[2]));
    Click(next.YTxt[2]);
    Click(next.XTxt[0]);
    QCOMPARE(next.Undo.UndoCount(), 0);
    // A number taken over the text left: its undo shows the text left again.
    Enter(next.YTxt[2], "120");
    QCOMPARE(next.Model.PulleyY[2], 120.0);
    Click(next.BtnUndoRedo[0]);
    QCOMPARE(T(next.YTxt[2]), std::string("-"));
    Click(next.BtnUndoRedo[1]);
    QCOMPARE(T(next.YTxt[2]), std::string("120"));
  }

  // A box of a placed pulley emptied and left is no entry: its redo leaves
  // it so again, and the belt keeps the pulley it had (a back pulley stays
  // one, turning backwards), as when the user left it.
  void aBoxLeftEmptyIsRedoneAsLeft() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    w.show();
    QVERIFY(ActivateWindowOf(w.HTxt[2]));
    Enter(w.HTxt[2], "0");
    Enter(w.PTxt[2], "40");
    QCOMPARE(w.CombRot[1]->currentIndex(), int(kRotReversed));
    const auto pulleys = [&] {
      return w.Model.PulleyXText[1] + "|" + w.Model.PulleyTeethText[2] + "|" + w.Model.BackPulleyODText[2] + "|" +
             std::to_string(w.CombRot[1]->currentIndex()) + "|" + std::to_string(w.PTxt[2]->isEnabled());
    };
    const std::string kept = pulleys();
    for (QLineEdit* box : {w.HTxt[2], w.XTxt[1]}) {
      ClickAndRetype(box, "4");
      QTest::keyClick(box, Qt::Key_Backspace);
      Click(w.YTxt[0]);
      QCOMPARE(T(box), std::string());
      QCOMPARE(pulleys(), kept);
      Click(w.BtnUndoRedo[0]);
      QVERIFY(!T(box).empty());
      Click(w.BtnUndoRedo[1]);
      QCOMPARE(T(box), std::string());
      QCOMPARE(pulleys(), kept);
    }
  }

  // A number with more decimals than the data file keeps is taken as the
  // file keeps it: the box, the belt and the file show the same number now,
  // after undo and redo, and in the next run.
  void decimalsPastTheThirdAreCutAsTheFileKeepsThem() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    w.show();
    QVERIFY(ActivateWindowOf(w.YTxt[2]));
    Enter(w.HTxt[1], "0");
    struct Case {
      QLineEdit* box;
      const char* typed;
      const char* shown;
      double* value;
    } cases[] = {
        {w.YTxt[2], "440.000012", "440", &w.Model.PulleyY[2]},
        {w.XTxt[1], "300.2509", "300.25", &w.Model.PulleyX[1]},
        {w.PTxt[1], "40.0009", "40", &w.Model.BackPulleyOD[1]},
    };
    for (const Case& c : cases) {
      Enter(c.box, c.typed);
      QCOMPARE(T(c.box), std::string(c.shown));
      QCOMPARE(*c.value, Val(c.shown));
      Click(w.BtnUndoRedo[0]);
      Click(w.BtnUndoRedo[1]);
      QCOMPARE(T(c.box), std::string(c.shown));
    }
    const std::string length = T(w.BLenLbl[0]);
    QVERIFY(!length.empty());
    QVERIFY(EndAndContinue(rig));
    QVERIFY(rig.fake->messages.empty());
    Belt1& next = *rig.w;
    QCOMPARE(T(next.YTxt[2]) + "|" + T(next.XTxt[1]) + "|" + T(next.PTxt[1]), std::string("440|300.25|40"));
    QCOMPARE(T(next.BLenLbl[0]), length);
  }

  // The data file keeps the boxes left with a text not taken beside its
  // record (a memory slot and a save refuse one that holds no number): a
  // move pulley refused comes back from a memory slot read over other data,
  // its undo gives back what the read replaced, and a file saved and opened
  // gives it back too.
  void aRefusedMovePulleyComesBackFromASlotItsUndoAndAFile() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    QVERIFY(ActivateWindowOf(w.Otxt[0]));
    Enter(w.Otxt[0], "94");  // past the 20 pulleys: refused, and kept as typed
    QCOMPARE(w.Model.MovePulleyNoText, std::string());
    MemoryFrame& mem = *w.FrmMemory;
    mem.OptClcMemoMode_Click(1);
    mem.BtnClcMemoNo_Click(2);
    Enter(w.Otxt[0], "2");
    mem.OptClcMemoMode_Click(0);
    mem.BtnClcMemoNo_Click(2);
    QCOMPARE(T(w.Otxt[0]), std::string("94"));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.Otxt[0]), std::string("2"));
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(T(w.Otxt[0]), std::string("94"));
    SaveChangeAndReadBack(rig, "left.Z8BL", w.BtnSave, w.BtnRead, [&] { Enter(w.Otxt[0], "2"); });
    QCOMPARE(T(w.Otxt[0]), std::string("94"));
  }

  void assistantLabelAndCancel() {
    Rig rig;
    QVERIFY(rig.Start());
    Belt1& w = *rig.w;
    rig.ThreePulleys();
    std::string label;
    rig.modal.push_back([&](QDialog& d) {
      label = S(d.windowTitle());
      d.reject();
    });
    const int entries = w.Undo.UndoCount();
    w.BtnGetSunpouX_Click(2);
    QVERIFY(label.find("No3 Ｘ座標") != std::string::npos);
    QCOMPARE(T(w.XTxt[2]), std::string("150"));
    QCOMPARE(w.Undo.UndoCount(), entries);
  }
};

QTEST_MAIN(BeltWindowTest)
#include "belt_window_test.moc"
