// The memory frame against a calculation memory whose slots are data files
// of a made-up calculator in a temporary work folder: storing, reading,
// "MC" and "AC" through the frame's buttons, and what the buttons show.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/files.h"
#include "frame/data_file_frame.h"
#include "frame/ui/memory_frame.h"
#include "platform/fake_platform.h"
#include "platform/qt_text.h"
#include "tests/support/temp_folder.h"

using namespace zel;

namespace {

// Each test builds a calculator, wraps its memory in a frame, presses the frame's buttons and
// checks three things: the slot files on disk, the calculator's value and the look of the buttons.
// A store travels from button to memory to the Write hook, which puts the value in a slot file. A
// read comes back through Prepare, whose returned closure sets the value. The memory works on the
// state and hooks that the calculator holds, so the calculator is created before the frame.
const DataFileKind kKind{"試験計算", "試験計算", "Z8TT", "TT1", ""};

// A calculator of one value with ten memory slots.
struct Calculator {
  // The memory is handed st here, before the body fills it in; st.WorkPath and the colours must be
  // set before Start() is called.
  Calculator() : memory(st, nullptr, Hooks()) {
    st.WorkPath = dir.path();
    st.MemoPrefix = "ClcMemoTest";
    st.MemoFilledColor = {255, 220, 220};
    st.MemoFilledActiveColor = {255, 120, 120};
    st.MemoEmptyColor = {220, 220, 255};
    st.MemoEmptyActiveColor = {120, 120, 255};
  }
  MemoryHooks Hooks() {
    MemoryHooks h;
    h.Data.Write = [this](const std::string& folder, const std::string& name, const std::string& memo) {
      // The name arrives const, so a local copy goes to the frame function and the caller's string
      // stays unchanged.
      std::string n = name;
      return WriteDataFileFrame(kKind, folder, n, memo, [this](TextWriter& w, bool) { w.Line(NumberItem(value)); },
                                "", "");
    };
    // Reading has two stages: the file is parsed into a local, and value changes only when the
    // returned closure runs. A file that cannot be read gives nullopt and leaves value alone.
    h.Data.Prepare = [this](const std::string& folder, const std::string& name) -> std::optional<PreparedData> {
      std::string n = name;
      double read = 0;
      const auto frame = ReadDataFileFrame(kKind, folder, n, [&](LineCursor& in, bool) {
        read = in.Number();
        return BodyEnd::Full;
      });
      if (!frame) return std::nullopt;
      // read is captured by copy because the closure outlives this call.
      return PreparedData{frame->Memo, [this, read] { value = read; }};
    };
    h.Calculate = [this] { ++calculations; };
    return h;
  }

  // Members are built in this order, so dir and st must stay above memory, whose constructor
  // receives st.
  TempFolder dir;
  StartUpState st;
  double value = 0;
  int calculations = 0;
  CalcMemory memory;
};

// Looks for a piece of the style sheet text, so the colour must be spelled exactly as there,
// without spaces after the commas.
bool Shows(QPushButton* b, const char* rgb) { return b->styleSheet().contains(QString::fromLatin1(rgb)); }

}  // namespace

// Qt Test runs each private slot as a test. Each one creates its own Calculator and temporary
// folder, so stored slots do not carry over.
class MemoryFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void storeReadAndClearThroughTheButtons() {
    ScopedFakePlatform fake;
    Calculator c;
    MemoryFrame frame(c.memory, nullptr);
    int pictureFocus = 0;
    frame.FocusPicture = [&] { ++pictureFocus; };
    c.memory.Start();
    frame.ShowMemoryView();
    // No slot used: store mode, "MR" and "AC" unavailable.
    QVERIFY(frame.OptClcMemoMode[1]->isChecked());
    QVERIFY(!frame.OptClcMemoMode[0]->isEnabled());
    QVERIFY(!frame.BtnClcMemoAC->isEnabled());
    QVERIFY(!frame.BtnClcMemoMC->isEnabled());
    QVERIFY(frame.TxtClcMemoCom->isEnabled());

    // Store slot 7 with the memo typed in the box.
    c.value = 12.5;
    frame.TxtClcMemoCom->setText(Q("七番"));
    frame.BtnClcMemoNo[7]->click();
    QVERIFY(FileExists(c.dir.path() + "ClcMemoTest_07.qv$"));
    QCOMPARE(frame.BtnClcMemoNo[7]->toolTip(), Q("七番"));
    // In store mode a filled slot cannot be pressed, so a stored value is not overwritten by a
    // click.
    QVERIFY(!frame.BtnClcMemoNo[7]->isEnabled());
    QVERIFY(Shows(frame.BtnClcMemoNo[7], "rgb(255,120,120)"));
    QVERIFY(Shows(frame.BtnClcMemoNo[3], "rgb(220,220,255)"));
    QVERIFY(frame.OptClcMemoMode[0]->isEnabled());
    QVERIFY(frame.BtnClcMemoAC->isEnabled());
    QVERIFY(frame.BtnClcMemoMC->isEnabled());

    // Read mode: only the used slot can be pressed, the picture gets the focus.
    c.value = 0;
    frame.TxtClcMemoCom->clear();
    frame.OptClcMemoMode[0]->click();
    QVERIFY(frame.OptClcMemoMode[0]->isChecked());
    QVERIFY(!frame.OptClcMemoMode[1]->isChecked());
    QVERIFY(frame.BtnClcMemoNo[7]->isEnabled());
    QVERIFY(!frame.BtnClcMemoNo[1]->isEnabled());
    QVERIFY(!frame.TxtClcMemoCom->isEnabled());
    QCOMPARE(pictureFocus, 1);
    frame.BtnClcMemoNo[7]->click();
    QCOMPARE(c.value, 12.5);
    QCOMPARE(c.calculations, 1);
    QCOMPARE(frame.TxtClcMemoCom->text(), Q("七番"));

    // "MC" empties the highlighted slot.
    frame.BtnClcMemoMC->click();
    QVERIFY(!FileExists(c.dir.path() + "ClcMemoTest_07.qv$"));
    QCOMPARE(frame.BtnClcMemoNo[7]->toolTip(), QString());
    // The highlight stays on slot 7 after clearing: it goes from the filled active colour
    // 255,120,120 to the empty active 120,120,255.
    QVERIFY(Shows(frame.BtnClcMemoNo[7], "rgb(120,120,255)"));
    QVERIFY(!frame.BtnClcMemoMC->isEnabled());
  }

  void clearAllAsksFirst() {
    ScopedFakePlatform fake;
    Calculator c;
    MemoryFrame frame(c.memory, nullptr);
    c.memory.Start();
    for (int slot : {2, 5}) {
      frame.TxtClcMemoCom->setText(QString::number(slot));
      frame.BtnClcMemoNo[static_cast<size_t>(slot)]->click();
    }
    // The answer is queued before the click, since the question is asked during it. Cancel must
    // leave files and tooltips as they were.
    fake->msgAnswers = {vbCancel};
    frame.BtnClcMemoAC->click();
    QCOMPARE(fake->LastMessage().title, std::string("計算メモリＡＣ"));
    QVERIFY(FileExists(c.dir.path() + "ClcMemoTest_02.qv$"));
    QCOMPARE(frame.BtnClcMemoNo[5]->toolTip(), Q("5"));
    fake->msgAnswers = {vbOK};
    frame.BtnClcMemoAC->click();
    QVERIFY(!FileExists(c.dir.path() + "ClcMemoTest_02.qv$"));
    QVERIFY(!FileExists(c.dir.path() + "ClcMemoTest_05.qv$"));
    QCOMPARE(frame.BtnClcMemoNo[5]->toolTip(), QString());
    // Emptied slots can be pressed again, as the frame is back in store mode.
    QVERIFY(frame.BtnClcMemoNo[5]->isEnabled());
    QCOMPARE(frame.TxtClcMemoCom->text(), QString());
    QVERIFY(frame.OptClcMemoMode[1]->isChecked());
    QVERIFY(!frame.OptClcMemoMode[0]->isEnabled());
    QVERIFY(!frame.BtnClcMemoAC->isEnabled());
    QVERIFY(!frame.BtnClcMemoMC->isEnabled());
  }

  void theMemoBoxSelectsItsTextOnFocus() {
    ScopedFakePlatform fake;
    Calculator c;
    MemoryFrame frame(c.memory, nullptr);
    frame.TxtClcMemoCom->setText(Q("メモ"));
    frame.TxtClcMemoCom->deselect();
    // The handler is called directly because the frame is never shown here and gets no real focus
    // event.
    frame.TxtClcMemoCom_GotFocus();
    QCOMPARE(frame.TxtClcMemoCom->selectedText(), Q("メモ"));
  }
};

QTEST_MAIN(MemoryFrameTest)
#include "memory_frame_test.moc"
