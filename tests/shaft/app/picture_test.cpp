// The shaft window's picture and input-assistant buttons as the window wires
// them: the drawing after a calculation, the wheel zoom, a node dragged with
// the mouse, and the ">" buttons handing values to their assistants.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "common/ui/image_canvas.h"
#include "tests/shaft/app/shaft_window_rig.h"
#include "tests/support/assistant_answer.h"
#include "tests/support/click_and_type.h"

using namespace zel;
using namespace zel::testing_app;

namespace {

int NonWhitePixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    }
  }
  return n;
}

// The pixel of picture point (x, y).
QPoint At(Jiku& w, double x, double y = 0) { return w.Pic1->image().ToPixel(x, y).toPoint(); }

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

class ShaftWindowPictureTest : public QObject {
  Q_OBJECT

  Rig* rig_ = nullptr;
  Jiku* w_ = nullptr;

  // Supports at 0 and 200 mm, 1000 N at 100 mm, solid 20 mm.
  void CalculatedShaft() {
    delete rig_;
    rig_ = new Rig;
    QVERIFY(rig_->Start());
    w_ = rig_->w.get();
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    rig_->AddNode(0, "支持");
    rig_->AddNode(100, "自由", 1000);
    rig_->AddNode(200, "支持");
    rig_->SetDiameters(1, 20);
    rig_->SetDiameters(2, 20);
  }

 private slots:
  void cleanup() {
    delete rig_;
    rig_ = nullptr;
    w_ = nullptr;
  }

  void calculationDrawsTheDiagramsAndResultLabels() {
    CalculatedShaft();
    w_->CommitElementRow(0);
    const int before = NonWhitePixels(w_->Pic1->image().Image());
    QVERIFY(before > 0);  // the shaft itself
    QVERIFY(w_->LblYMax->text().isEmpty());
    w_->BtnClc_Click();
    QCOMPARE(w_->Model.ResultValid, 1);
    // The diagrams add to the drawing, and the labels are the picture's.
    QVERIFY(NonWhitePixels(w_->Pic1->image().Image()) > before + 500);
    const ShaftResultLabels expected = CalcResultLabels(w_->Model, w_->Results);
    QCOMPARE(w_->LblYMax->text(), Q(expected.LblYMax));
    QCOMPARE(w_->LblMMaxPos->text(), Q(expected.LblMMaxPos));
    QCOMPARE(w_->LblSMSafeMin->text(), Q(expected.LblSMSafeMin));
    QCOMPARE(w_->LblJuryo->text(), Q(expected.LblJuryo));
    QCOMPARE(w_->LblZentyo->text(), Q("200"));
    // The picture saved as a bitmap is the one shown.
    const std::string bmp = rig_->app + "pic.bmp";
    QVERIFY(w_->Pic1->SavePicture(bmp));
    QCOMPARE(QImage(Q(bmp)).size(), w_->Pic1->size());
  }

  void wheelZoomsOverThePictureOnly() {
    CalculatedShaft();
    ShaftPicture& p = w_->Picture();
    const QPoint middle = At(*w_, 100);
    Mouse(w_->Pic1, QEvent::MouseMove, middle, Qt::NoButton, Qt::NoButton);
    testing_window::Wheel(w_->Pic1, middle, 120);  // away from the user: zoom in
    QCOMPARE(p.ViewScale, 0.8);
    QVERIFY(std::fabs((p.ViewXMax - p.ViewXMin) - 0.8 * 1.2 * 200) < 1e-9);
    // On its way to the tables the mouse crosses the window's background;
    // a wheel over the node table then leaves the view alone.
    const QPoint gap(w_->Pic1->x() + 20, w_->Pic1->geometry().bottom() + 3);
    Mouse(w_->Central, QEvent::MouseMove, gap, Qt::NoButton, Qt::NoButton);
    QCOMPARE(p.MouseOverPic, 0);
    w_->TabMain->setCurrentIndex(0);
    testing_window::Wheel(w_->GridNode->viewport(), QPoint(20, 10), 120);
    testing_window::Wheel(w_->GridNode->viewport(), QPoint(20, 10), -120);
    QCOMPARE(p.ViewScale, 0.8);
    // "全表示" shows the whole shaft again.
    w_->BtnZMClr->click();
    QCOMPARE(p.ViewScale, 1.0);
  }

  // "新規" forgets the views of the old shaft: "前画面" then returns only to
  // views of the new one. The view itself stays as it was.
  void newDataEmptiesTheViewHistory() {
    CalculatedShaft();
    ShaftPicture& p = w_->Picture();
    w_->OptImgMode[1]->click();  // "拡縮"
    for (double scale : {0.5, 0.25}) {
      p.ViewScale = scale;
      Mouse(w_->Pic1, QEvent::MouseButtonPress, At(*w_, 100), Qt::LeftButton, Qt::LeftButton);
      Mouse(w_->Pic1, QEvent::MouseButtonRelease, At(*w_, 100), Qt::LeftButton, Qt::NoButton);
    }
    QVERIFY(w_->BtnZMBak->isEnabled());
    rig_->fake->msgAnswers = {vbOK};
    w_->BtnNew_Click();
    QCOMPARE(w_->Model.NodeCount, 0);
    QVERIFY(!w_->BtnZMBak->isEnabled());
    for (const ViewHistoryEntry& e : p.ViewHistory) QCOMPARE(e.Scale, 0.0);
    QCOMPARE(p.ViewScale, 0.25);

    rig_->AddNode(0, "支持");
    rig_->AddNode(300, "支持");
    w_->OptImgMode[0]->click();  // "移動"
    Mouse(w_->Pic1, QEvent::MouseButtonPress, At(*w_, 150), Qt::RightButton, Qt::RightButton);
    QVERIFY(w_->BtnZMBak->isEnabled());
    p.ViewScale = 3;
    w_->BtnZMBak->click();
    QCOMPARE(p.ViewScale, 0.25);
    QVERIFY(!w_->BtnZMBak->isEnabled());
    w_->BtnZMBak_Click();  // nothing older: the view stays
    QCOMPARE(p.ViewScale, 0.25);
  }

  void draggingANodeMovesItAsOneUndoStep() {
    CalculatedShaft();
    w_->Settings.SnapOn = 1;
    w_->Settings.SnapPitch = 10;
    w_->TabMain->setCurrentIndex(0);
    w_->OptNodeImg[1]->setChecked(true);  // "移動"
    QCOMPARE(w_->Picture().NodeEditMode, static_cast<int>(kNodeEditMove));
    Mouse(w_->Pic1, QEvent::MouseButtonPress, At(*w_, 100), Qt::LeftButton, Qt::LeftButton);
    for (double x : {111.0, 119.0, 131.0}) {
      Mouse(w_->Pic1, QEvent::MouseMove, At(*w_, x), Qt::NoButton, Qt::LeftButton);
    }
    QCOMPARE(w_->Model.NodeX[2], 130.0);  // follows the mouse, snapped
    Mouse(w_->Pic1, QEvent::MouseButtonRelease, At(*w_, 131), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(w_->Model.NodeX[2], 130.0);
    QCOMPARE(w_->DataChanged, 1);
    // One undo goes back to before the drag, one redo to its end.
    w_->BtnUndoRedo_Click(0);
    QCOMPARE(w_->Model.NodeX[2], 100.0);
    w_->BtnUndoRedo_Click(1);
    QCOMPARE(w_->Model.NodeX[2], 130.0);
  }

  // A node added or deleted with the mouse keeps the recorded steps on their
  // nodes, as the table's commands do: undoing past the edit changes the node
  // the step was made on.
  void undoAfterANodeAddedOrDeletedInThePicture() {
    const struct {
      const char* name;
      int option;  // OptNodeImg: 2 add, 3 delete
      double x;
    } cases[] = {{"add left of node 2", 2, 50}, {"delete node 2", 3, 100}};
    for (const auto& c : cases) {
      CalculatedShaft();
      w_->TabMain->setCurrentIndex(0);
      rig_->OpenNode(3, 3);
      int key = '3';
      w_->SignedEditor_KeyPress(w_->TxtLoadF, key);
      w_->TxtLoadF->setText("30");  // a step of node 3
      w_->OptNodeImg[static_cast<size_t>(c.option)]->setChecked(true);
      Mouse(w_->Pic1, QEvent::MouseButtonPress, At(*w_, c.x), Qt::LeftButton, Qt::LeftButton);
      Mouse(w_->Pic1, QEvent::MouseButtonRelease, At(*w_, c.x), Qt::LeftButton, Qt::NoButton);
      QVERIFY2(w_->Model.NodeCount == (c.option == 2 ? 4 : 2), c.name);
      w_->BtnUndoRedo_Click(0);  // the picture's edit
      QVERIFY2(w_->Model.NodeCount == 3, c.name);
      w_->BtnUndoRedo_Click(0);  // the load of node 3
      QVERIFY2(w_->Model.LoadF[3] == 0, c.name);
      QVERIFY2(w_->Model.LoadF[2] == 1000, c.name);
      QVERIFY2(w_->Model.NodeX[2] == 100, c.name);
    }
  }

  void assistantButtonsHandOverAndWriteBack() {
    struct Case {
      const char* name;
      int tab;        // 0 node row 2, 1 element row 1
      int column;     // grid column the editors open on
      std::function<void(Jiku&)> press;
      QLineEdit* Jiku::*box;
      AssistantKind kind;
      const char* label;
      double handed;  // the box's value handed over
      int minusOK;
      const char* answerLabel;  // "" cancels
      double answer;
      const char* boxAfter;
      std::function<double(Jiku&)> model;
    };
    const Case cases[] = {
        {"node X", 0, 1, [](Jiku& w) { w.BtnGetSunpou_Click(0); }, &Jiku::TxtPos, AssistantKind::Length, "Ｘ座標",
         100, -1, "OK", 120.5, "120.5", [](Jiku& w) { return w.Model.NodeX[2]; }},
        {"outer diameter", 1, 2, [](Jiku& w) { w.BtnGetSunpou_Click(1); }, &Jiku::TxtDiaOut,
         AssistantKind::Length, "軸外径", 20, 0, "OK", 25, "25", [](Jiku& w) { return w.Model.DiaOut[1]; }},
        {"concentrated load", 0, 3, [](Jiku& w) { w.BtnGetSunpou2_Click(0); }, &Jiku::TxtLoadF,
         AssistantKind::Plain, "集中荷重(N)", 1000, -1, "OK", -250, "-250",
         [](Jiku& w) { return w.Model.LoadF[2]; }},
        {"load between nodes", 1, 4, [](Jiku& w) { w.BtnGetSunpou2_Click(3); }, &Jiku::TxtLoadE,
         AssistantKind::Plain, "節点間等分布荷重(N/mm)", 0, -1, "OK", 3, "3",
         [](Jiku& w) { return w.Model.LoadE[1]; }},
        {"cancelled", 0, 3, [](Jiku& w) { w.BtnGetSunpou2_Click(0); }, &Jiku::TxtLoadF, AssistantKind::Plain,
         "集中荷重(N)", 1000, -1, "", 7, "1000", [](Jiku& w) { return w.Model.LoadF[2]; }},
        // Torques 100 and -30 on nodes 1 and 3: the cancelling torque for node 2 is -70.
        {"cancelling torque", 0, 6, [](Jiku& w) { w.BtnGetSunpou3_Click(); }, &Jiku::TxtLoadT,
         AssistantKind::Torque, "ねじりﾓｰﾒﾝﾄ荷重(N･mm)", 5, -1, "SOUSAI", 9, "-70",
         [](Jiku& w) { return w.Model.LoadT[2]; }},
        {"torque applied", 0, 6, [](Jiku& w) { w.BtnGetSunpou3_Click(); }, &Jiku::TxtLoadT, AssistantKind::Torque,
         "ねじりﾓｰﾒﾝﾄ荷重(N･mm)", 5, -1, "OK", 9, "9", [](Jiku& w) { return w.Model.LoadT[2]; }},
    };
    for (const Case& c : cases) {
      CalculatedShaft();
      w_->Model.LoadT[1] = 100;
      w_->Model.LoadT[2] = 5;
      w_->Model.LoadT[3] = -30;
      w_->ShowData();
      w_->CommitElementRow(0);
      w_->TabMain->setCurrentIndex(c.tab);
      if (c.tab == 0) {
        rig_->OpenNode(2, c.column);
      } else {
        w_->GridElem->SetRow(0);
        w_->GridElem->SetCol(c.column);
        w_->GridElem_Click();
      }
      const double before = c.model(*w_);
      testing_window::AssistantShown seen;
      int shown = 0;
      rig_->modal.push_back([&](QDialog& d) {
        seen = testing_window::AnswerAssistant(d, c.answerLabel, c.answer);
        ++shown;
      });
      c.press(*w_);
      QLineEdit* box = w_->*c.box;
      QVERIFY2(shown == 1, c.name);
      QVERIFY2(seen.kind == c.kind, c.name);
      QVERIFY2(seen.title == AssistTitle(c.label, c.handed, c.minusOK), c.name);
      QVERIFY2(seen.torqueUnit == (c.kind == AssistantKind::Torque ? "(N･mm)" : ""), c.name);
      QVERIFY2(box->text() == Q(c.boxAfter), c.name);
      QVERIFY2(box->hasFocus(), c.name);
      QVERIFY2(c.model(*w_) == Val(c.boxAfter), c.name);
      // The box's change was recorded with its value before: one undo
      // restores it (a cancelled assistant recorded nothing).
      if (std::string(c.answerLabel).empty()) continue;
      QVERIFY2(w_->Model.ResultValid == 0, c.name);
      w_->BtnUndoRedo_Click(0);
      QVERIFY2(c.model(*w_) == before, c.name);
    }
  }

  void assistantChoicesTravelWithTheSettingsFile() {
    CalculatedShaft();
    rig_->st.Assist.SunCadIndex = 1;
    rig_->st.Assist.SunRoundIndex = 0;
    w_->SaveSettings();
    Rig next;
    std::filesystem::copy_file(rig_->app + kShaftSettingsFile, next.app + kShaftSettingsFile);
    QVERIFY(next.Start({Choose(3)}));
    QCOMPARE(next.st.Assist.SunCadIndex, 1);
    QCOMPARE(next.st.Assist.SunRoundIndex, 0);
  }

  // The calculate button draws its picture once, at its end, yet shows it
  // as each of its steps left it: behind the long-calculation question the
  // shaft with the editor's value committed (its mark gone), and after a No
  // on a result on show, that result's diagrams still.
  void theCalculateButtonShowsThePictureItsStepsLeave() {
    CalculatedShaft();
    w_->Model.DivSetting = 20;  // asks the long-calculation question
    // Answers the question after taking the picture as it is shown then and
    // as a redraw makes it.
    struct QuestionPlatform : FakePlatform {
      Jiku* w = nullptr;
      QImage shown, redrawn;
      int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        shown = w->Pic1->image().Image().copy();
        w->Picture().DrawShaftImage();
        redrawn = w->Pic1->image().Image().copy();
        return FakePlatform::MsgBox(prompt, style, title);
      }
    } platform;
    platform.w = w_;
    Platform* const rigPlatform = CurrentPlatform();
    SetPlatform(&platform);

    w_->TabMain->setCurrentIndex(0);
    rig_->OpenNode(2, 3);
    w_->TxtLoadF->setText("1200");
    const QImage editing = w_->Pic1->image().Image().copy();
    w_->BtnClc_Click();
    QCOMPARE(w_->Model.ResultValid, 1);
    QVERIFY(!platform.shown.isNull());
    QVERIFY(platform.shown != editing);  // the editor's mark is gone
    QVERIFY(platform.shown == platform.redrawn);
    const QImage result = w_->Pic1->image().Image().copy();
    w_->Picture().DrawShaftImage();
    QVERIFY(w_->Pic1->image().Image() == result);

    // Again from the node tab, answered No: nothing is drawn over the result.
    w_->TabMain->setCurrentIndex(0);
    const QImage onShow = w_->Pic1->image().Image().copy();
    platform.msgAnswers.push_back(vbNo);
    w_->BtnClc_Click();
    SetPlatform(rigPlatform);
    QCOMPARE(w_->Model.ResultValid, 0);
    QVERIFY(platform.shown == onShow);
    QVERIFY(w_->Pic1->image().Image() == onShow);
  }
};

QTEST_MAIN(ShaftWindowPictureTest)
#include "picture_test.moc"
