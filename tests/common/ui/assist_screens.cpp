// Shows the three input assistants with sample values and saves a picture
// of each into the folder given as the argument (for looking at them).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include "common/program_state.h"
#include "common/ui/input_assist.h"
#include "platform/qt_app.h"
#include "platform/qt_text.h"

namespace {

// Runs the event loop for about 400 ms (20 rounds of 20 ms) before grabbing, so that the dialog
// has time to be laid out and painted; show() alone does not wait for that.
void Save(QDialog& dialog, const QString& file) {
  dialog.show();
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
  dialog.grab().save(file);
  dialog.hide();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zel::InitApplication(app);
  // The slash is added here, so the argument may come without one; with no argument the pictures
  // go to the current folder.
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/" : QString("./");
  zel::ProgramState st;
  st.Assist.SunLabel = "軸外径";
  st.Assist.SunValue = 45.5;
  st.Assist.SunMinusOK = 0;
  st.Assist.SunGot = {"120.5", "100", "66.3", "213.7", "0.75", "1500"};
  st.Assist.SunCancelTorque = -70;
  {
    zel::SunpouMod dialog(AssistContextOf(st));
    Save(dialog, folder + "SunpouMod.png");
  }
  st.Assist.SunLabel = "集中荷重(N)";
  // Only the label and SunMinusOK change; the other sample values set above are left for the next
  // dialogs.
  st.Assist.SunMinusOK = -1;
  {
    zel::SunpouMod2 dialog(AssistContextOf(st));
    // Filled in before Save, so that the expression is in the picture.
    dialog.TxtKijun->setText("12+3");
    Save(dialog, folder + "SunpouMod2.png");
  }
  st.Assist.SunLabel = "ねじりﾓｰﾒﾝﾄ荷重(N･mm)";
  {
    zel::SunpouMod3 dialog(AssistContextOf(st), "(N･mm)");
    Save(dialog, folder + "SunpouMod3.png");
  }
  return 0;
}
