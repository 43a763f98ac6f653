// The zoom-button frame: its buttons call the window's handlers, and the
// move and zoom options behave as a pair.
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "frame/ui/zoom_frame.h"

using namespace zel;

namespace {

struct Target : ZoomButtonsTarget {
  std::vector<std::string> calls;
  void BtnZMMode_Click() override { calls.push_back("mode"); }
  void OptImgMode_Click(int index) override { calls.push_back("option " + std::to_string(index)); }
  void BtnZMBak_Click() override { calls.push_back("back"); }
  void BtnZMClr_Click() override { calls.push_back("whole"); }
};

}  // namespace

class ZoomFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void theOptionsActAsAPair() {
    Target target;
    ZoomFrame frame(target, nullptr);
    QPushButton* move = frame.OptImgMode[0];
    QPushButton* zoom = frame.OptImgMode[1];
    move->click();
    QVERIFY(move->isChecked());
    zoom->click();
    QVERIFY(zoom->isChecked());
    QVERIFY(!move->isChecked());
    // A click on the option already chosen leaves it chosen, as a click it runs the handler.
    zoom->click();
    QVERIFY(zoom->isChecked());
    QVERIFY(!move->isChecked());
    QCOMPARE(target.calls, (std::vector<std::string>{"option 0", "option 1", "option 1"}));
    // Clearing the mode runs no handler.
    frame.ClearImgMode();
    QVERIFY(!move->isChecked());
    QVERIFY(!zoom->isChecked());
    QCOMPARE(target.calls.size(), size_t{3});
  }

  void theButtonsCallTheWindow() {
    Target target;
    ZoomFrame frame(target, nullptr);
    QVERIFY(!frame.BtnZMBak->isEnabled());  // no view kept yet
    frame.BtnZMBak->click();
    frame.BtnZMBak->setEnabled(true);
    frame.BtnZMBak->click();
    frame.BtnZMMode->click();
    frame.BtnZMClr->click();
    QCOMPARE(target.calls, (std::vector<std::string>{"back", "mode", "whole"}));
  }
};

QTEST_MAIN(ZoomFrameTest)
#include "zoom_frame_test.moc"
