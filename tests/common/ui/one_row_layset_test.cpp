// The one-row CAD/DXF output settings dialog of the calculators that draw
// one kind of line, driven offscreen: the CAD choice from CADDRAW.INI, the
// layer and colour of element 0, and what OK and Cancel write.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/files.h"
#include "common/textio.h"
#include "common/ui/layset_dialog.h"
#include "platform/fake_platform.h"
#include "platform/qt_text.h"
#include "tests/support/temp_folder.h"

using namespace zel;

namespace {

// Bare line feeds: a rewrite by the dialog (CR LF) would show.
const char* kThreeCads = "3\n\"CAD A\",\"a.exe\"\n\"CAD B\",\"b.exe\"\n\"CAD C\",\"c.exe\"\n";

struct Fixture {
  Fixture() {
    st.WorkPath = dir.path();
    st.LayerNames = {"SPRING", "OTHER"};
    st.LayerColors = {"3", "5"};
    st.DlgResult = 7;
  }
  void WriteList(const std::string& content) {
    QVERIFY(WriteFileAtomic(dir.path() + "CADDRAW.INI", Utf8ToCp932(content)));
  }
  std::string List() const { return Cp932ToUtf8(ReadFileBytes(dir.path() + "CADDRAW.INI").value_or("(none)")); }

  TempFolder dir;
  ScopedFakePlatform fake;
  StartUpState st;
};

}  // namespace

class OneRowLaySetTest : public QObject {
  Q_OBJECT
 private slots:
  // OK on the CAD the list names already leaves the file as it stands.
  void opensOnTheSavedCadAndOkKeepsTheList() {
    Fixture f;
    f.WriteList(kThreeCads);
    LaySet dialog(f.st, LaySet::OneRow{});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("CAD・DXF出力設定"));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("CAD通信設定"));
    QCOMPARE(dialog.Label3[0]->text(), QStringLiteral("レイヤ名"));
    QCOMPARE(dialog.Label4[0]->text(), QStringLiteral("色番号"));
    QCOMPARE(dialog.BtnOK->text(), QStringLiteral("確定"));
    QCOMPARE(dialog.BtnCancel->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    QVERIFY(!dialog.Frame4 && dialog.LblLay.empty());
    QCOMPARE(dialog.TxtLayer.size(), size_t(1));
    QCOMPARE(dialog.ComboCAD->count(), 4);
    QCOMPARE(dialog.ComboCAD->itemText(0), QStringLiteral("使用しない"));
    QCOMPARE(dialog.ComboCAD->currentIndex(), 3);
    QCOMPARE(dialog.TxtLayer[0]->text(), QStringLiteral("SPRING"));
    QCOMPARE(dialog.TxtCol[0]->text(), QStringLiteral("3"));
    QCOMPARE(f.st.DlgResult, 7);  // untouched until a button
    dialog.TxtLayer[0]->setText("BANE");
    dialog.TxtCol[0]->clear();  // an empty colour stays empty
    dialog.BtnOK->click();
    QCOMPARE(f.st.DlgResult, 1);
    QCOMPARE(f.st.Cad.CadIndex, 3);
    QCOMPARE(f.st.CadName, std::string("CAD C"));
    QCOMPARE(f.st.CadProgram, std::string("c.exe"));
    QCOMPARE(f.st.LayerNames[0], std::string("BANE"));
    QCOMPARE(f.st.LayerColors[0], std::string());
    QCOMPARE(f.st.LayerNames[1], std::string("OTHER"));  // only element 0
    QCOMPARE(f.st.LayerColors[1], std::string("5"));
    QCOMPARE(f.List(), std::string(kThreeCads));
    QVERIFY(f.fake->messages.empty());
  }

  void noCadWritesZeroAndKeepsTheRecords() {
    Fixture f;
    f.WriteList(kThreeCads);
    f.st.CadName = "CAD C";
    f.st.CadProgram = "c.exe";
    LaySet dialog(f.st, LaySet::OneRow{});
    dialog.ComboCAD->setCurrentIndex(0);
    dialog.BtnOK_Click();
    QCOMPARE(f.st.Cad.CadIndex, 0);
    QCOMPARE(f.st.CadName, std::string());
    QCOMPARE(f.st.CadProgram, std::string());
    QCOMPARE(f.List(), std::string("0\r\n\"CAD A\",\"a.exe\"\r\n\"CAD B\",\"b.exe\"\r\n\"CAD C\",\"c.exe\"\r\n"));
  }

  void okRefusesAColourThatIsNoNumberAndChangesNothing() {
    Fixture f;
    f.WriteList(kThreeCads);
    LaySet dialog(f.st, LaySet::OneRow{});
    dialog.TxtLayer[0]->setText(QString::fromUtf8("外形線"));
    dialog.TxtCol[0]->setText(QString::fromUtf8("赤"));
    dialog.BtnOK_Click();
    QCOMPARE(f.fake->messages.size(), size_t(1));
    QCOMPARE(f.fake->messages[0].prompt, std::string("色番号は0～256の整数で入力してください．"));
    QCOMPARE(f.st.DlgResult, 7);  // still open, still untouched
    QCOMPARE(f.st.LayerNames[0], std::string("SPRING"));
    QCOMPARE(f.st.LayerColors[0], std::string("3"));
    QCOMPARE(f.List(), std::string(kThreeCads));
    dialog.TxtCol[0]->setText("1");
    dialog.BtnOK_Click();
    QCOMPARE(f.st.DlgResult, 1);
    QCOMPARE(f.st.LayerNames[0], std::string("外形線"));
    QCOMPARE(f.st.LayerColors[0], std::string("1"));
  }

  void cancelWritesNothing() {
    Fixture f;
    f.WriteList(kThreeCads);
    LaySet dialog(f.st, LaySet::OneRow{});
    dialog.TxtLayer[0]->setText("changed");
    dialog.TxtCol[0]->setText("9");
    dialog.ComboCAD->setCurrentIndex(1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(f.st.DlgResult, -1);
    QCOMPARE(f.st.LayerNames[0], std::string("SPRING"));
    QCOMPARE(f.st.LayerColors[0], std::string("3"));
    QCOMPARE(f.st.CadName, std::string());
    QCOMPARE(f.List(), std::string(kThreeCads));  // not even rewritten
    f.st.DlgResult = 7;
    LaySet again(f.st, LaySet::OneRow{});
    again.BtnCancel->click();
    QCOMPARE(f.st.DlgResult, -1);
    QCOMPARE(f.List(), std::string(kThreeCads));
  }

  void selectionOutsideTheListOpensWithoutOneAndOkTakesEntryZero_data() {
    QTest::addColumn<QString>("first");
    QTest::newRow("above the count") << "5";
    QTest::newRow("minus one") << "-1";
    QTest::newRow("below minus one") << "-7";
  }
  void selectionOutsideTheListOpensWithoutOneAndOkTakesEntryZero() {
    QFETCH(QString, first);
    Fixture f;
    f.WriteList(S(first) + "\r\n\"CAD A\",\"a.exe\"\r\n");
    LaySet dialog(f.st, LaySet::OneRow{});
    QCOMPARE(dialog.ComboCAD->count(), 2);
    QCOMPARE(dialog.ComboCAD->currentIndex(), -1);
    dialog.BtnOK_Click();
    QCOMPARE(f.st.DlgResult, 1);
    QCOMPARE(f.st.Cad.CadIndex, 0);
    QCOMPARE(f.st.CadName, std::string());
    QCOMPARE(f.List(), std::string("0\r\n\"CAD A\",\"a.exe\"\r\n"));
  }

  void withoutAListOnlyNoCadIsOfferedAndOkWritesZero() {
    Fixture f;
    LaySet dialog(f.st, LaySet::OneRow{});
    QCOMPARE(dialog.ComboCAD->count(), 1);
    QCOMPARE(dialog.ComboCAD->currentIndex(), 0);
    dialog.BtnOK_Click();
    QCOMPARE(f.List(), std::string("0\r\n"));
  }
};

QTEST_MAIN(OneRowLaySetTest)
#include "one_row_layset_test.moc"
