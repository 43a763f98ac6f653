// The start-up choice and the CAD/DXF output settings dialog, driven offscreen.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <filesystem>

#include "common/files.h"
#include "common/textio.h"
#include "common/ui/layset_dialog.h"
#include "common/ui/startup_dialog.h"
#include "platform/fake_platform.h"
#include "platform/qt_text.h"
#include "tests/support/temp_folder.h"

using namespace zel;

namespace {

// Closes the next modal dialog as the window's close box would.
void CloseNextModal() {
  // A zero timer fires only once an event loop runs, so this must be called before the call that
  // blocks in the modal dialog; the dialog's own loop then runs the lambda. With no modal dialog
  // open at that moment nothing is closed.
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
}

// Takes UTF-8 and stores CP932, the encoding the tests also decode from when they read the list
// back. A failing QVERIFY marks the test as failed but returns only from this helper, not from the
// calling test.
void Write(const std::string& path, const std::string& utf8) {
  QVERIFY(WriteFileAtomic(path, Utf8ToCp932(utf8)));
}

// The first line is the number of the chosen CAD, counted from 1, and each further line holds a
// quoted name and program. Here 2 picks "CAD B" with b.exe.
const char* kThreeCads = "2\r\n\"CAD A\",\"a.exe\"\r\n\"CAD B\",\"b.exe\"\r\n\"CAD C\",\"c.exe\"\r\n";

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own state and, where files matter, its own folder,
// so the order of the tests does not matter.
class DialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void startUpClosedGivesMinusOne() {
    StartUpState st;
    // A leftover value other than -1, so that the result checked below can only come from this run
    // of the dialog.
    st.DlgResult = 5;
    CloseNextModal();
    QCOMPARE(ShowStartUp(st, StartUpKind::Shaft, true, nullptr), -1);
  }

  void startUpButtonSetsResult() {
    StartUpState st;
    StartUp dialog(st, StartUpKind::Standard);
    // Building the dialog already resets the result to -1, which is what remains if no button is
    // pressed.
    QCOMPARE(st.DlgResult, -1);
    // click() runs the connected slots before it returns, so the result can be checked without
    // showing the dialog or running an event loop.
    dialog.BtnStart[2]->click();
    QCOMPARE(st.DlgResult, 2);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  // Each row gives, from top to bottom, which element of BtnStart stands at that place. The index
  // is also the result of the button, so it differs from the place on screen: for "shaft" the top
  // button is BtnStart[3] and the second is BtnStart[0].
  void startUpButtonOrder_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("shaft") << int(StartUpKind::Shaft) << QList<int>{3, 0, 2, 1}
                           << QStringList{"前回終了時の続きからスタート", "０からスタート",
                                          "既存データを読み込んでスタート", "作業補助設定からスタート"};
    QTest::newRow("linkage") << int(StartUpKind::Linkage) << QList<int>{3, 0, 2, 1}
                             << QStringList{"前回終了時の続きからスタート", "０からスタート",
                                            "既存データを読み込んでスタート",
                                            "DXF設定データを読み込んでスタート"};
    // With three choices the continue button is BtnStart[1], not BtnStart[3] as in the two kinds
    // above.
    QTest::newRow("standard") << int(StartUpKind::Standard) << QList<int>{1, 0, 2}
                              << QStringList{"前回終了時の続きからスタート", "０からスタート",
                                             "既存データを読み込んでスタート"};
  }

  void startUpButtonOrder() {
    QFETCH(int, kind);
    QFETCH(QList<int>, indexes);
    QFETCH(QStringList, captions);
    StartUpState st;
    StartUp dialog(st, static_cast<StartUpKind>(kind));
    QCOMPARE(dialog.windowTitle(), QString("スタートアップ"));
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
    QVERIFY(layout);
    // Checked before the loop, since the loop uses the layout's rows to index the expected lists.
    QCOMPARE(layout->count(), indexes.size());
    for (int row = 0; row < layout->count(); ++row) {
      auto* button = qobject_cast<QPushButton*>(layout->itemAt(row)->widget());
      QVERIFY(button);
      QCOMPARE(button, dialog.BtnStart[static_cast<size_t>(indexes[row])]);
      QCOMPARE(button->text(), captions[row]);
    }
    // The fourth pointer stays null for a kind with three choices, so code that goes through
    // BtnStart has to allow for it.
    if (indexes.size() == 3) QVERIFY(dialog.BtnStart[3] == nullptr);
  }

  void startUpContinueDisabled() {
    StartUpState st;
    // ShowStartUp blocks until the dialog closes, so the checks are queued first and run inside
    // its loop. The last step clicks button 0, which ends the dialog and gives the 0 compared
    // below.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<StartUp*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QVERIFY(!dialog->BtnStart[3]->isEnabled());
      QVERIFY(dialog->BtnStart[0]->isEnabled());
      dialog->BtnStart[0]->click();
    });
    QCOMPARE(ShowStartUp(st, StartUpKind::Shaft, false, nullptr), 0);
  }

  void laySetOpensOnTheSavedCadAndRewritesTheSameFile() {
    TempFolder dir;
    ScopedFakePlatform fake;
    Write(dir.path() + "CADDRAW.INI", kThreeCads);
    StartUpState st;
    st.WorkPath = dir.path();
    st.LayerNames[0] = "OUTER";
    st.LayerColors[0] = "7";
    LaySet dialog(st, {"外径線", "内径線"});
    QCOMPARE(dialog.windowTitle(), QString("CAD・DXF出力設定"));
    // Three CADs from the file plus the entry for using none at index 0. That entry shifts the
    // list by one, so the number 2 in the file is also the index of "CAD B" in the box.
    QCOMPARE(dialog.ComboCAD->count(), 4);
    QCOMPARE(dialog.ComboCAD->itemText(0), QString("使用しない"));
    QCOMPARE(dialog.ComboCAD->currentIndex(), 2);
    QCOMPARE(dialog.TxtLayer[0]->text(), QString("OUTER"));
    QCOMPARE(dialog.TxtCol[0]->text(), QString("7"));
    QCOMPARE(dialog.LblLay[1]->text(), QString("内径線"));
    dialog.TxtLayer[1]->setText("INNER");
    // The layer text, the CAD name and its program reach the state here, on OK. The CAD choice was
    // not touched, so the file must read the same afterwards.
    dialog.BtnOK_Click();
    QCOMPARE(st.DlgResult, 1);
    QCOMPARE(st.LayerNames[1], std::string("INNER"));
    QCOMPARE(st.CadName, std::string("CAD B"));
    QCOMPARE(st.CadProgram, std::string("b.exe"));
    QCOMPARE(Cp932ToUtf8(*ReadFileBytes(dir.path() + "CADDRAW.INI")), std::string(kThreeCads));
    QVERIFY(fake->messages.empty());
  }

  void laySetNoCadWritesZero() {
    TempFolder dir;
    ScopedFakePlatform fake;
    Write(dir.path() + "CADDRAW.INI", kThreeCads);
    StartUpState st;
    st.WorkPath = dir.path();
    // Set beforehand, so that the empty strings checked below show that OK cleared them.
    st.CadName = "CAD B";
    st.CadProgram = "b.exe";
    LaySet dialog(st, {"外径線"});
    dialog.ComboCAD->setCurrentIndex(0);
    dialog.BtnOK->click();
    QCOMPARE(st.CadName, std::string());
    QCOMPARE(st.CadProgram, std::string());
    QCOMPARE(st.Cad.CadIndex, 0);
    const auto lines = *ReadTextLines(dir.path() + "CADDRAW.INI");
    // The first line becomes 0 while the three CAD lines stay, so a CAD can be chosen again later.
    QCOMPARE(lines.size(), size_t(4));
    QCOMPARE(lines[0], std::string("0"));
  }

  // A list the dialog cannot read is named by its line and offers no
  // choice; OK keeps the CAD chosen and leaves the file as it stands.
  void laySetListItCannotReadIsNamedAndKept() {
    TempFolder dir;
    ScopedFakePlatform fake;
    // The third line goes on with " CAD" after the quote that closes "My", which is the fault the
    // message names with its line and item number.
    const std::string refused = "2\r\n\"CAD A\",\"a.exe\"\r\n\"My\" CAD,\"oDRAW.EXE\"\r\n";
    Write(dir.path() + "CADDRAW.INI", refused);
    StartUpState st;
    st.WorkPath = dir.path();
    st.Cad.Add("CAD A", "a.exe");
    // Differs from the 2 in the file, so finding 1 after OK shows that the choice came from the
    // state and not from the list that was refused.
    st.Cad.CadIndex = 1;
    st.CadName = "CAD A";
    st.CadProgram = "a.exe";
    LaySet dialog(st, {"外径線"});
    // The message comes while the dialog is being built; the same count after OK shows that it is
    // not repeated.
    QCOMPARE(fake->messages.size(), size_t(1));
    QCOMPARE(fake->messages[0].prompt,
             std::string("CAD設定ファイル（CADDRAW.INI）の3行目が読み込めません．1番目の項目の閉じる「\"」の後に文字があります．"));
    QCOMPARE(fake->messages[0].title, std::string("CAD設定ファイルチェック"));
    QCOMPARE(dialog.ComboCAD->count(), 1);
    QVERIFY(!dialog.ComboCAD->isEnabled());
    dialog.TxtLayer[0]->setText("OUTER");
    dialog.BtnOK_Click();
    QCOMPARE(st.DlgResult, 1);
    QCOMPARE(st.LayerNames[0], std::string("OUTER"));
    QCOMPARE(st.CadName, std::string("CAD A"));
    QCOMPARE(st.Cad.CadIndex, 1);
    QCOMPARE(Cp932ToUtf8(*ReadFileBytes(dir.path() + "CADDRAW.INI")), refused);
    QCOMPARE(fake->messages.size(), size_t(1));
  }

  void laySetCancelChangesNothing() {
    TempFolder dir;
    ScopedFakePlatform fake;
    Write(dir.path() + "CADDRAW.INI", kThreeCads);
    StartUpState st;
    st.WorkPath = dir.path();
    st.LayerNames[0] = "A";
    LaySet dialog(st, {"外径線"});
    dialog.TxtLayer[0]->setText("changed");
    dialog.ComboCAD->setCurrentIndex(3);
    // Escape rejects a QDialog. The layer and the CAD were both changed first, so either one
    // reaching the state or the file would show below.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(st.DlgResult, -1);
    QCOMPARE(st.LayerNames[0], std::string("A"));
    QCOMPARE(Cp932ToUtf8(*ReadFileBytes(dir.path() + "CADDRAW.INI")), std::string(kThreeCads));
  }

  void laySetMissingListAndSelectionOutsideTheList() {
    TempFolder dir;
    ScopedFakePlatform fake;
    StartUpState st;
    st.WorkPath = dir.path();
    {
      // With no list file the box holds just the entry for no CAD, and that entry is selected.
      LaySet dialog(st, {"外径線"});
      QCOMPARE(dialog.ComboCAD->count(), 1);
      QCOMPARE(dialog.ComboCAD->currentIndex(), 0);
    }
    // Number 5 with a single CAD in the list: no entry matches, so the box opens with nothing
    // selected (-1) instead of falling back to a CAD the user did not choose.
    Write(dir.path() + "CADDRAW.INI", "5\r\n\"CAD A\",\"a.exe\"\r\n");
    LaySet dialog(st, {"外径線"});
    QCOMPARE(dialog.ComboCAD->currentIndex(), -1);
    dialog.BtnOK_Click();  // nothing chosen: no CAD
    QCOMPARE(st.Cad.CadIndex, 0);
    QCOMPARE((*ReadTextLines(dir.path() + "CADDRAW.INI"))[0], std::string("0"));
  }

  // OK with a box that no DXF reader would take: the message, the dialog
  // stays open and nothing changes, the list file included.
  void laySetRefusesColoursAndLayersADxfCannotHold_data() {
    // The row of the boxes to fill, 0 or 1; the other row keeps its valid values, so the refusal
    // can only come from this one.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("layer");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("message");
    const QString badColor = QString::fromUtf8("色番号は0～256の整数で入力してください．");
    const QString badLayer = QString::fromUtf8("レイヤ名に制御文字は使えません．");
    QTest::newRow("a colour name") << 1 << "INNER" << "red" << badColor;
    QTest::newRow("a colour in Japanese") << 0 << "OUTER" << QString::fromUtf8("赤") << badColor;
    // Just past the limit; 256 itself is accepted, as the mended value in the test shows.
    QTest::newRow("above 256") << 1 << "INNER" << "257" << badColor;
    QTest::newRow("negative") << 0 << "OUTER" << "-1" << badColor;
    QTest::newRow("not whole") << 1 << "INNER" << "7.5" << badColor;
    // The colour 5 is valid here, so the message must be the one about the layer name.
    QTest::newRow("a tab in the layer") << 1 << "IN\tNER" << "5" << badLayer;
    QTest::newRow("a line end in the layer") << 0 << "OUT\nER" << "5" << badLayer;
  }
  void laySetRefusesColoursAndLayersADxfCannotHold() {
    QFETCH(int, row);
    QFETCH(QString, layer);
    QFETCH(QString, color);
    QFETCH(QString, message);
    TempFolder dir;
    ScopedFakePlatform fake;
    Write(dir.path() + "CADDRAW.INI", "2\n\"CAD A\",\"a.exe\"\n\"CAD B\",\"b.exe\"\n");
    StartUpState st;
    st.WorkPath = dir.path();
    st.LayerNames = {"OUTER", "INNER"};
    st.LayerColors = {"7", "5"};
    LaySet dialog(st, {"外径線", "内径線"});
    dialog.TxtLayer[static_cast<size_t>(row)]->setText(layer);
    dialog.TxtCol[static_cast<size_t>(row)]->setText(color);
    // Picks "CAD A" while the file says 2, so a CAD choice taken over in spite of the refusal
    // would show in CadName or in the first line of the file.
    dialog.ComboCAD->setCurrentIndex(1);
    dialog.BtnOK_Click();
    QCOMPARE(fake->messages.size(), size_t(1));
    QCOMPARE(QString::fromStdString(fake->messages[0].prompt), message);
    QCOMPARE(fake->messages[0].title, std::string("CAD・DXF出力設定"));
    QCOMPARE(fake->messages[0].style, int(vbExclamation));
    QCOMPARE(st.DlgResult, -1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));  // not closed by OK
    QCOMPARE(st.LayerNames[0], std::string("OUTER"));
    QCOMPARE(st.LayerNames[1], std::string("INNER"));
    QCOMPARE(st.LayerColors[0], std::string("7"));
    QCOMPARE(st.LayerColors[1], std::string("5"));
    QCOMPARE(st.CadName, std::string());
    // Compares the raw bytes without decoding, so a change in the line ends alone would fail too.
    QCOMPARE(*ReadFileBytes(dir.path() + "CADDRAW.INI"), std::string("2\n\"CAD A\",\"a.exe\"\n\"CAD B\",\"b.exe\"\n"));
    // Mended, the same OK goes through.
    dialog.TxtLayer[static_cast<size_t>(row)]->setText("MENDED");
    dialog.TxtCol[static_cast<size_t>(row)]->setText("256");
    dialog.BtnOK_Click();
    QCOMPARE(st.DlgResult, 1);
    QCOMPARE(st.LayerNames[static_cast<size_t>(row)], std::string("MENDED"));
    QCOMPARE(st.LayerColors[static_cast<size_t>(row)], std::string("256"));
    QCOMPARE(st.CadName, std::string("CAD A"));
    QCOMPARE(fake->messages.size(), size_t(1));
  }

  void laySetTakesColourNumbersAsNumbers() {
    TempFolder dir;
    ScopedFakePlatform fake;
    StartUpState st;
    st.WorkPath = dir.path();
    LaySet dialog(st, {"外径線", "内径線"});
    // The spaces around the number are dropped, so " 0 " is stored as "0"; zero is the lowest
    // number taken and is kept apart from a blank box, which is stored as an empty string.
    dialog.TxtCol[0]->setText(" 0 ");
    dialog.TxtCol[1]->setText("  ");
    dialog.BtnOK_Click();
    QCOMPARE(st.DlgResult, 1);
    QCOMPARE(st.LayerColors[0], std::string("0"));
    QCOMPARE(st.LayerColors[1], std::string());  // blank: no colour
    QVERIFY(fake->messages.empty());
  }

  void laySetFailedWriteIsReportedAndKeepsTheChoice() {
    TempFolder dir;
    ScopedFakePlatform fake;
    StartUpState st;
    // The folder "gone/" is never created, so the list cannot be written there. OK still gives 1
    // and reports the failure in a single message; opening the dialog without a list adds none.
    st.WorkPath = dir.path() + "gone/";  // the work folder has disappeared
    LaySet dialog(st, {"外径線"});
    dialog.BtnOK_Click();
    QCOMPARE(st.DlgResult, 1);
    QCOMPARE(fake->messages.size(), size_t(1));
    QCOMPARE(fake->messages[0].title, std::string("CAD・DXF出力設定"));
    QCOMPARE(fake->messages[0].style, int(vbExclamation));
  }
};

// Creates the QApplication that widgets need and runs the slots. The .moc file is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
