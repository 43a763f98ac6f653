// The GD² windows driven through their handlers: the start-up and its
// refusals, a part entered through the part dialog into a row with the
// totals, undo and redo of rows and of the dialog's boxes, a data file saved
// and opened again, and the report hand-off of both windows.
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTabBar>
#include <QTest>
#include <QGroupBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "common/files.h"
#include "common/format.h"
#include "common/textio.h"
#include "gd2/app/gd2_sele.h"
#include "gd2/app/gd2_window.h"
#include "gd2/files/gd2_settings.h"
#include "platform/qt_text.h"
#include "frame/ui/report_buttons.h"
#include "report/picture_file.h"
#include "report/preview.h"
#include "report/printer.h"
#include "tests/support/click_and_type.h"
#include "tests/support/save_and_read_back.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/file_bytes.h"
#include "tests/support/unheld_exports.h"
#include "tests/support/window_rig.h"

using namespace zel;
using namespace zel::gd2;
using namespace zel::testing_window;

namespace {

class Rig : public WindowRig {
 public:
  explicit Rig(bool withMaterials = true)
      : WindowRig(withMaterials ? std::vector<ShippedFile>{{"Default/GD2_MAT.CSV", "GD2_MAT.CSV"},
                                                           {"Template/Default.ZSQ", "Template/Default.ZSQ"},
                                                           {"GD2_HTML_SET.TXT", "GD2_HTML_SET.TXT"},
                                                           {"GD2_HTML_TABLE.TXT", "GD2_HTML_TABLE.TXT"}}
                                : std::vector<ShippedFile>{{"Template/Default.ZSQ", "Template/Default.ZSQ"}}) {}

  bool Start(std::deque<ModalAnswer> answers = {Choose(0)}, const std::string& commandLine = "") {
    modal = std::move(answers);
    w = std::make_unique<GD2>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load(commandLine);
  }

  // Row `row` edited in the part dialog by `edit`, then confirmed.
  void EditRow(int row, const std::function<void(GD2_Sele&)>& edit) {
    w->ShowPartDialog = [edit](GD2_Sele& d) {
      edit(d);
      d.BtnOK_Click();
    };
    w->BtnSelect_Click(row);
  }

  // The worked example: a solid steel cylinder of 100 × 100 mm.
  static void Cylinder(GD2_Sele& d) {
    d.TxtL[0]->setText("100");
    d.TxtL[1]->setText("100");
    d.ComboZai->setCurrentIndex(0);
    d.TxtKosuu->setText("1");
  }

  std::unique_ptr<GD2> w;
};

std::string T(const QLabel* l) { return S(l->text()); }

}  // namespace

class Gd2WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsEmptyWithItsMaterialsAndWithoutOutputs() {
    Rig rig;
    QVERIFY(rig.Start());
    QCOMPARE(rig.startUpShown, 1);
    QVERIFY(!rig.startUpEnabled[1]);  // no settings file: no continuing
    QCOMPARE(rig.w->windowTitle(), QString("ＧＤ＾２の計算"));
    QCOMPARE(rig.w->Module.Materials.Count(), 18);  // the shipped list
    QVERIFY(!rig.w->BtnPdfOut->isEnabled());
    QVERIFY(rig.w->BtnPrintConfig->isEnabled());
    QVERIFY(!rig.w->BtnCadOut->isVisible());
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[2][9], 12);  // from Default.ZSQ
  }

  void aMissingMaterialTableOrTemplateEndsTheProgram() {
    {
      Rig rig(false);
      QVERIFY(!rig.Start());
      QVERIFY(rig.MessageShown("材質ファイルが見つかりません．"));
    }
    {
      Rig rig;
      std::filesystem::remove(rig.app + "Template/Default.ZSQ");
      QVERIFY(!rig.Start());
      QCOMPARE(rig.fake->messages.back().title, std::string("印刷テンプレートファイルチェック"));
    }
  }

  // A material list of another layout (the chain table, the belt table)
  // holds no material: the program ends as without the list, but names the
  // file that is there and could not be used.
  void aMaterialTableOfAnotherLayoutEndsTheProgramNamingIt() {
    for (const char* other : {"Default/CHAIN.CSV", "Default/BELT.CSV"}) {
      Rig rig(false);
      rig.Ship({other, "GD2_MAT.CSV"});
      QVERIFY2(!rig.Start(), other);
      QCOMPARE(rig.fake->messages.size(), size_t{1});
      QCOMPARE(rig.fake->LastMessage().prompt, std::string("材質ファイル（GD2_MAT.CSV）に材質がありません．"));
      QCOMPARE(rig.fake->LastMessage().title, std::string("材質データ読込"));
      QCOMPARE(rig.fake->LastMessage().style, static_cast<int>(vbCritical));
      QCOMPARE(rig.w->Module.Materials.Count(), 0);
    }
    // A list of materials with a lost separator is spoilt, not another
    // table: it is named as unreadable, at the line that lost it.
    Rig rig;
    const auto shipped = ReadFileBytes(rig.app + "GD2_MAT.CSV");
    QVERIFY(shipped);
    std::string spoilt = *shipped;
    const size_t second = spoilt.find('\n', spoilt.find('\n') + 1) + 1;
    spoilt.erase(spoilt.find(',', second), 1);
    QVERIFY(WriteFileAtomic(rig.app + "GD2_MAT.CSV", spoilt));
    QVERIFY(!rig.Start());
    QCOMPARE(rig.fake->LastMessage().prompt, std::string("材質ファイル（GD2_MAT.CSV）の3行目が読み込めません．"
                                                          "項目は2個です（1個あります）．"));
    QCOMPARE(rig.w->Module.Materials.Count(), 0);
    // Saved by a spreadsheet with semicolons and decimal commas, every line
    // would read as a material ("炭素鋼・合金鋼;7" of density 85): the list
    // is refused at its first line, which says what parts its fields.
    Rig semicolons(false);
    std::string text = Cp932ToUtf8(*shipped);
    std::replace(text.begin(), text.end(), ',', ';');
    std::replace(text.begin(), text.end(), '.', ',');
    semicolons.WriteText(semicolons.app + "GD2_MAT.CSV", text);
    QVERIFY(!semicolons.Start());
    QCOMPARE(semicolons.fake->messages.size(), size_t{1});
    QCOMPARE(semicolons.fake->LastMessage().prompt, std::string("材質ファイル（GD2_MAT.CSV）の1行目が読み込めません．"
                                                               "項目の区切りは「,」です（「;」で区切られています）．"));
    QCOMPARE(semicolons.w->Module.Materials.Count(), 0);
  }

  // The material list, the report template and the settings file are found
  // under another case of their names, as every calculator finds its files.
  // A material list an editor saved in UTF-8 with a stray byte in its
  // heading: read in UTF-8, the byte's line named; a material CP932 cannot
  // hold is named when the data file keeps it with "?".
  void aUtf8MaterialTableWithAStrayByte() {
    Rig rig;
    WriteBytes(rig.app + "GD2_MAT.CSV", "材質,密度(g/cm^3)\xFF\r\nPTFE®,2.19\r\n炭素鋼・合金鋼,7.85\r\n");
    QVERIFY(rig.Start());
    QVERIFY(rig.MessageShown("材質ファイル（GD2_MAT.CSV）の1行目に読めない文字があります．"));
    rig.EditRow(0, Rig::Cylinder);
    QCOMPARE(T(rig.w->Cells[kCellMaterial][0]), std::string("PTFE®"));
    rig.fake->messages.clear();
    rig.fake->fileAnswers = {rig.app + "ptfe.Z8GD"};
    Click(rig.w->BtnSave);
    QCOMPARE(rig.fake->messages.size(), size_t{2});
    QCOMPARE(rig.fake->messages[0].prompt,
             std::string("次の名称には保存できない文字「®」があり，「?」として保存しました．\r\nPTFE®"));
    QCOMPARE(rig.fake->LastMessage().prompt, rig.app + "ptfe.Z8GDにデータを保存しました．");
  }

  void itsFilesAreFoundWhateverTheCaseOfTheirNames() {
    Rig rig;
    namespace fs = std::filesystem;
    fs::rename(rig.app + "GD2_MAT.CSV", rig.app + "gd2_mat.csv");
    fs::rename(rig.app + "Template/Default.ZSQ", rig.app + "Template/default.zsq");
    QVERIFY(rig.Start());
    QCOMPARE(rig.w->Module.Materials.Count(), 18);
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[2][9], 12);
    rig.w->TxtTitle->setText("前回");
    rig.fake->msgAnswers = {vbNo};  // the close question: end without saving
    rig.w->MnuEnd_Click();
    rig.w.reset();
    fs::rename(rig.app + "ZEL8_GD2.MNU", rig.app + "zel8_gd2.mnu");
    QVERIFY(rig.Start({Choose(1)}));
    QVERIFY(rig.startUpEnabled[1]);
    QCOMPARE(S(rig.w->TxtTitle->text()), std::string("前回"));
  }

  void aPartEnteredInTheDialogFillsItsRowAndTheTotals() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(2, [](GD2_Sele& d) {
      QCOMPARE(d.windowTitle(), QString("個別部品(No=3)の選定"));
      QCOMPARE(d.Tab1->currentIndex(), 0);
      QCOMPARE(d.TxtL[2]->text(), QString("0"));
      QVERIFY(d.TxtL[3]->isHidden());
      QVERIFY(!d.BtnOK->isEnabled());
      Rig::Cylinder(d);
      QCOMPARE(d.TxtMitudo->text(), QString("7.85"));
      QVERIFY(!d.TxtMitudo->isEnabled());
      QCOMPARE(d.LblResult[2]->text(), QString(" 785.3982"));
      QVERIFY(d.BtnOK->isEnabled());
    });
    GD2& w = *rig.w;
    QCOMPARE(T(w.Cells[kCellType][2]), std::string("円柱１"));
    QCOMPARE(T(w.Cells[kCellL1 + 3][2]), std::string(""));
    QCOMPARE(T(w.Cells[kCellMaterial][2]), std::string("炭素鋼・合金鋼"));
    QCOMPARE(T(w.Cells[kCellGD2][2]), std::string("0.030826878"));
    QCOMPARE(T(w.LblSouResult[0]), std::string("0.030826878"));
    QCOMPARE(T(w.LblSouResult[2]), std::string("785.3982"));  // the sum of the shown cells, no blank
    QVERIFY(w.BtnPdfOut->isEnabled());
    QCOMPARE(w.DataChanged, 1);

    // Undo empties the row and the outputs; redo brings both back.
    w.UndoRedo('U');
    QCOMPARE(T(w.Cells[kCellType][2]), std::string(""));
    QCOMPARE(T(w.LblSouResult[0]), std::string("0"));
    QVERIFY(!w.BtnPdfOut->isEnabled());
    w.UndoRedo('R');
    QCOMPARE(T(w.Cells[kCellGD2][2]), std::string("0.030826878"));
    QVERIFY(w.BtnPdfOut->isEnabled());

    // Closing the dialog without OK leaves the row and the undo list.
    w.ShowPartDialog = [](GD2_Sele& d) { d.TxtL[0]->setText("5"); };
    w.BtnSelect_Click(2);
    QCOMPARE(T(w.Cells[kCellL1][2]), std::string("100"));
    QCOMPARE(w.Undo.UndoCount(), 1);
  }

  // A user clicks into the part dialog's boxes and types: each number
  // replaces the "0" shown, in two undo steps (0 → 1, 1 → 12), and the part
  // is calculated and stored with it.
  void clickedBoxesOfThePartDialogTakeTheTypedNumbers() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, [](GD2_Sele& d) {
      QVERIFY(ActivateWindowOf(d.TxtL[0]));
      QCOMPARE(d.TxtL[0]->text(), QString("0"));
      ClickAndType(d.TxtL[0], "12");
      QCOMPARE(d.TxtL[0]->text(), QString("12"));
      QCOMPARE(d.PartUndo.UndoCount(), 2);
      d.UndoRedo('U');
      QCOMPARE(d.TxtL[0]->text(), QString("1"));
      d.UndoRedo('R');
      ClickAndType(d.TxtL[1], "100");
      d.ComboZai->setCurrentIndex(0);
      ClickAndType(d.TxtKosuu, "2");
      QCOMPARE(d.TxtKosuu->text(), QString("2"));
      QVERIFY(d.BtnOK->isEnabled());
    });
    QCOMPARE(T(rig.w->Cells[kCellL1][0]), std::string("12"));
    QCOMPARE(T(rig.w->Cells[kCellL1 + 1][0]), std::string("100"));
    QCOMPARE(T(rig.w->Cells[kCellCount][0]), std::string("2"));
  }

  // A trapezoid's L4 or L5 may be 0, yet a part with either box emptied
  // with Ctrl+A and BackSpace or left with a sign or a point alone shows no
  // results, which would be those of a 0 the box does not show: OK is not
  // offered, and the row takes nothing.
  void aBlankDimensionIsNoNumber() {
    Rig rig;
    QVERIFY(rig.Start());
    const char* const sides[] = {"100", "50", "30", "20", "10"};
    const char* const typed[] = {"", "-", ".", "-."};
    for (int box : {3, 4}) {
      for (const char* keys : typed) {
        const std::string where = "L" + std::to_string(box + 1) + " \"" + keys + '"';
        bool calculated = true;
        rig.w->ShowPartDialog = [&](GD2_Sele& d) {
          d.Tab1->setCurrentIndex(5);
          for (size_t i = 0; i < 5; ++i) d.TxtL[i]->setText(sides[i]);
          d.ComboZai->setCurrentIndex(0);
          d.TxtKosuu->setText("1");
          QLineEdit* side = d.TxtL[static_cast<size_t>(box)];
          if (!ActivateWindowOf(side)) return;
          Click(side);
          QTest::keyClick(side, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClick(side, Qt::Key_Backspace);
          QTest::keyClicks(side, keys);
          calculated = d.BtnOK->isEnabled() || !d.LblResult[0]->text().isEmpty();
          Click(d.BtnOK);
        };
        rig.w->BtnSelect_Click(0);
        QVERIFY2(!calculated, where.c_str());
        QCOMPARE(T(rig.w->Cells[kCellType][0]), std::string());
      }
    }
  }

  // A dimension box of the part dialog takes a paste whole when its keys
  // would, whichever way it comes, and keeps its text otherwise.
  void aDimensionPasteIsTakenWholeOrNotAtAll() {
    Rig rig;
    QVERIFY(rig.Start());
    std::string failed = "dialog not run";
    rig.EditRow(0, [&](GD2_Sele& d) {
      Rig::Cylinder(d);
      failed = CheckPasteRule(d.TxtL[0], QString("10"), {"1,5", "1.5e308"}, "-1.5", *rig.fake);
      d.hide();
    });
    QVERIFY2(failed.empty(), failed.c_str());
    QCOMPARE(T(rig.w->Cells[kCellL1][0]), std::string("-1.5"));
  }

  // A shape tab away and back, clicked, gives back the dimensions typed on
  // it (L1 123.4567 and L2 50.25 never become 0), small, ordinary and
  // many-digit alike; the other shape shows its own boxes at 0.
  void shapeTabThereAndBackGivesBackTheTypedDimensions() {
    Rig rig;
    QVERIFY(rig.Start());
    bool ran = false;
    rig.w->ShowPartDialog = [&](GD2_Sele& d) {
      QVERIFY(ActivateWindowOf(d.TxtL[0]));
      QTabBar* bar = d.Tab1->tabBar();
      for (const char* typed : {"123.4567", "0.0000012", "123456.789012345"}) {
        ClickAndRetype(d.TxtL[0], typed);
        ClickAndRetype(d.TxtL[1], "50.25");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(d.Tab1->currentIndex(), 2);
        QCOMPARE(d.TxtL[0]->text(), QString("0"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(d.Tab1->currentIndex(), 0);
        QCOMPARE(d.TxtL[0]->text(), QString(typed));
        QCOMPARE(d.TxtL[1]->text(), QString("50.25"));
      }
      // An edit on the other shape is that shape's: it comes back to it.
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
      ClickAndRetype(d.TxtL[0], "7");
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
      QCOMPARE(d.TxtL[1]->text(), QString("50.25"));
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
      QCOMPARE(d.TxtL[0]->text(), QString("7"));
      ran = true;
      d.hide();
    };
    rig.w->BtnSelect_Click(0);
    QVERIFY(ran);
  }

  // The part's own shape with L1 typed over the stored 100, another shape
  // with its L1 edited, back: L1 is the 150 typed, not the part's stored
  // 100 beside the L2 typed, and the part computed is of the two typed.
  void backOnThePartsShapeItsTypedDimensionComesBackAfterAnEditElsewhere() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, Rig::Cylinder);
    std::string weight;
    rig.w->ShowPartDialog = [&](GD2_Sele& d) {
      QVERIFY(ActivateWindowOf(d.TxtL[0]));
      QCOMPARE(d.TxtL[0]->text(), QString("100"));
      QTabBar* bar = d.Tab1->tabBar();
      ClickAndRetype(d.TxtL[0], "150");
      ClickAndRetype(d.TxtL[1], "80");
      weight = S(d.LblResult[2]->text());
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
      QCOMPARE(d.Tab1->currentIndex(), 1);
      ClickAndRetype(d.TxtL[0], "7");
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
      QCOMPARE(d.Tab1->currentIndex(), 0);
      QCOMPARE(d.TxtL[0]->text(), QString("150"));
      QCOMPARE(d.TxtL[1]->text(), QString("80"));
      QCOMPARE(S(d.LblResult[2]->text()), weight);
      d.hide();
    };
    rig.w->BtnSelect_Click(0);
    QVERIFY(!weight.empty());
  }

  void theDialogsOwnUndoAndItsShapes() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, Rig::Cylinder);
    rig.w->ShowPartDialog = [](GD2_Sele& d) {
      // Typing 12 over the selected "100": two steps, 100 → 1 and 1 → 12.
      QLineEdit* box = d.TxtL[0];
      box->selectAll();
      for (char c : std::string("12")) {
        int key = c;
        d.TxtL_KeyPress(0, key);
        if (key) box->insert(QString(QChar(key)));
      }
      QCOMPARE(d.PartUndo.UndoCount(), 2);
      d.UndoRedo('U');
      QCOMPARE(box->text(), QString("1"));
      d.UndoRedo('U');
      QCOMPARE(box->text(), QString("100"));
      QCOMPARE(d.LblResult[0]->text(), QString("0.030826878"));
      // Another shape and back: the part's dimensions return, the list is empty.
      d.Tab1->setCurrentIndex(2);
      QCOMPARE(d.TxtL[3]->text(), QString("0"));
      d.Tab1->setCurrentIndex(0);
      QCOMPARE(d.TxtL[0]->text(), QString("100"));
      QCOMPARE(d.PartUndo.UndoCount(), 0);
      // A count of 0 shows the one-piece values only.
      d.TxtKosuu->setText("0");
      QVERIFY(!d.LblResult[0]->text().isEmpty());
      QVERIFY(d.LblResult[7]->text().isEmpty());
      QVERIFY(!d.BtnOK->isEnabled());
      QVERIFY(d.BtnPdfOut->isEnabled());
    };
    rig.w->BtnSelect_Click(0);
  }

  // A density typed for "任意" is replaced by the table's when a material
  // of the table is chosen; one press of the dialog's undo brings back
  // "任意" with the typed density, redo the table's, the undo after a redo
  // a density typed since, and the part stored after the undo has it.
  void undoingAMaterialChoiceBringsBackTheTypedDensity() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, [](GD2_Sele& d) {
      Rig::Cylinder(d);
      QVERIFY(ActivateWindowOf(d.TxtMitudo));
      d.ComboZai->setFocus();
      QTest::keyClick(d.ComboZai, Qt::Key_End);
      QCOMPARE(d.ComboZai->currentText(), QString("任意"));
      ClickAndRetype(d.TxtMitudo, "3.2");
      const QString result = d.LblResult[0]->text();
      d.ComboZai->setFocus();
      QTest::keyClick(d.ComboZai, Qt::Key_Home);
      QCOMPARE(d.TxtMitudo->text(), QString("7.85"));
      Click(d.BtnUndoRedo[0]);
      QCOMPARE(d.ComboZai->currentText(), QString("任意"));
      QCOMPARE(d.TxtMitudo->text(), QString("3.2"));
      QVERIFY(d.TxtMitudo->isEnabled());
      QCOMPARE(d.LblResult[0]->text(), result);
      Click(d.BtnUndoRedo[1]);
      QCOMPARE(d.ComboZai->currentIndex(), 0);
      QCOMPARE(d.TxtMitudo->text(), QString("7.85"));
      Click(d.BtnUndoRedo[0]);
      QCOMPARE(d.TxtMitudo->text(), QString("3.2"));
      // 5 typed, the choice redone: the undo after the redo brings back 5.
      ClickAndRetype(d.TxtMitudo, "5");
      Click(d.BtnUndoRedo[1]);
      QCOMPARE(d.TxtMitudo->text(), QString("7.85"));
      Click(d.BtnUndoRedo[0]);
      QCOMPARE(d.ComboZai->currentText(), QString("任意"));
      QCOMPARE(d.TxtMitudo->text(), QString("5"));
      // The same with a dimension: 100 → 1, undone, 7 typed, redo, undo.
      ClickAndRetype(d.TxtL[0], "1");
      Click(d.BtnUndoRedo[0]);
      ClickAndRetype(d.TxtL[0], "7");
      Click(d.BtnUndoRedo[1]);
      QCOMPARE(d.TxtL[0]->text(), QString("1"));
      Click(d.BtnUndoRedo[0]);
      QCOMPARE(d.TxtL[0]->text(), QString("7"));
    });
    QCOMPARE(T(rig.w->Cells[kCellMaterial][0]), std::string("任意"));
    QCOMPARE(T(rig.w->Cells[kCellDensity][0]), std::string("5"));
    QCOMPARE(T(rig.w->Cells[kCellL1][0]), std::string("7"));
  }

  // A density of 任意 given by an input method: a full-width point or digit,
  // typed or committed, is refused as in every number box, so that the box
  // shows the density the part is computed with and the row takes ("7．85"
  // gave a part of 7, "7.8５" one of 7.8, both shown as 7.85). Emptied, the
  // density is no number: no part is shown from it, nor taken.
  void aDensityGivenByAnInputMethodIsTheOneComputedWith() {
    const struct {
      const char* keys;     // half-width, typed first
      const char* full;     // then by the input method
      bool commit;          // at once, else key by key
      const char* density;  // what the box shows and the part takes, "" none
    } cases[] = {{"7", "．85", true, "785"}, {"7.8", "５", true, "7.8"}, {"7.8", "５", false, "7.8"},
                 {"", "７．８５", true, ""}};
    for (const auto& c : cases) {
      Rig rig;
      QVERIFY(rig.Start());
      std::string mass, rowDensity;
      rig.w->ShowPartDialog = [&](GD2_Sele& d) {
        Rig::Cylinder(d);
        QVERIFY(ActivateWindowOf(d.TxtMitudo));
        d.ComboZai->setFocus();
        QTest::keyClick(d.ComboZai, Qt::Key_End);
        QVERIFY(d.TxtMitudo->isEnabled());
        ClickAndRetype(d.TxtMitudo, c.keys);
        const QString full = QString::fromUtf8(c.full);
        if (c.commit) {
          QInputMethodEvent e;
          e.setCommitString(full);
          QApplication::sendEvent(d.TxtMitudo, &e);
        } else {
          for (QChar ch : full) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(d.TxtMitudo, &press);
          }
        }
        QCOMPARE(d.TxtMitudo->text(), QString(c.density));
        mass = T(d.LblResult[3]);
        if (*c.density) {
          QVERIFY(d.BtnOK->isEnabled());
          d.BtnOK_Click();
        } else {
          QVERIFY(!d.BtnOK->isEnabled());
          d.hide();
        }
      };
      rig.w->BtnSelect_Click(0);
      if (!*c.density) {
        QCOMPARE(mass, std::string());
        QCOMPARE(T(rig.w->Cells[kCellDensity][0]), std::string());
        continue;
      }
      // A solid cylinder of 100 × 100 mm holds 785.398 cm^3.
      const double expected = Val(c.density) * 0.785398;
      QVERIFY2(std::abs(Val(mass) - expected) < 0.001 * expected, mass.c_str());
      QCOMPARE(T(rig.w->Cells[kCellDensity][0]), std::string(c.density));
    }
  }

  // A row edited after its undo is what the undo after the redo puts back,
  // and a save writes it.
  void undoAfterARedoOfARowPutsBackTheRowEditedSince() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, Rig::Cylinder);
    GD2& w = *rig.w;
    w.show();
    QVERIFY(ActivateWindowOf(w.TxtTitle));
    rig.EditRow(0, [](GD2_Sele& d) { d.TxtKosuu->setText("2"); });
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.Cells[kCellCount][0]), std::string("1"));
    rig.EditRow(0, [](GD2_Sele& d) { d.TxtKosuu->setText("3"); });
    Click(w.BtnUndoRedo[1]);
    QCOMPARE(T(w.Cells[kCellCount][0]), std::string("2"));
    Click(w.BtnUndoRedo[0]);
    QCOMPARE(T(w.Cells[kCellCount][0]), std::string("3"));
    SaveChangeAndReadBack(rig, "redone.Z8GD", w.BtnSave, w.BtnRead, [] {});
    QCOMPARE(T(w.Cells[kCellCount][0]), std::string("3"));
  }

  void deletingAPartEmptiesItsRow() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, Rig::Cylinder);
    rig.fake->msgAnswers = {vbOK};
    rig.w->ShowPartDialog = [](GD2_Sele& d) { d.BtnDel_Click(); };
    rig.w->BtnSelect_Click(0);
    QCOMPARE(T(rig.w->Cells[kCellName][0]), std::string(""));
    QCOMPARE(T(rig.w->Cells[kCellType][0]), std::string(""));
    QCOMPARE(rig.w->Undo.UndoCount(), 2);
  }

  // 選定確定 on a part of the opened sample as it stands, or with a
  // dimension retyped to the same number, and 削除 on an empty row change
  // nothing: the data stay unchanged, no undo step is left and the totals
  // keep the form the open showed them in.
  void confirmingAPartAsItStandsChangesNothing() {
    Rig rig;
    rig.Ship({"Sample/GD2_コンベヤドラム_例.Z8GD", "drum.Z8GD"});
    QVERIFY(rig.Start({}, rig.app + "drum.Z8GD"));
    GD2& w = *rig.w;
    QCOMPARE(T(w.Cells[kCellL1][0]), std::string("200"));
    std::array<std::string, 4> totals;
    for (size_t k = 0; k < totals.size(); ++k) totals[k] = T(w.LblSouResult[k]);
    const PartsTable table = w.Table();
    const std::vector<std::pair<int, std::function<void(GD2_Sele&)>>> cases = {
        {0, [](GD2_Sele& d) { Click(d.BtnOK); }},
        {0,
         [](GD2_Sele& d) {
           ClickAndRetype(d.TxtL[0], "200");
           Click(d.BtnOK);
         }},
        {kRows - 1, [](GD2_Sele& d) { Click(d.BtnDel); }},
    };
    for (const auto& [row, press] : cases) {
      rig.fake->msgAnswers = {vbOK};
      w.ShowPartDialog = [&press](GD2_Sele& d) {
        QVERIFY(ActivateWindowOf(d.TxtL[0]));
        press(d);
      };
      w.BtnSelect_Click(row);
      QCOMPARE(w.Module.PartOK, 1);
      QVERIFY(w.Table() == table);
      QCOMPARE(w.DataChanged, 0);
      QCOMPARE(w.Undo.UndoCount(), 0);
      QVERIFY(!w.BtnUndoRedo[0]->isEnabled());
      for (size_t k = 0; k < totals.size(); ++k) QCOMPARE(T(w.LblSouResult[k]), totals[k]);
    }
  }

  void aSavedFileOpensAgainWithItsTotalsInTheSignificantForm() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(4, Rig::Cylinder);
    rig.w->TxtTitle->setText("減速機, 軸");
    const std::string path = rig.app + "Sample/a.Z8GD";
    MakeFolder(rig.app + "Sample");
    rig.fake->fileAnswers = {path};
    rig.w->BtnSave_Click();
    QCOMPARE(rig.w->windowTitle(), QString("ＧＤ＾２の計算 - [a.Z8GD]"));
    QCOMPARE(rig.w->DataChanged, 0);
    QVERIFY(std::filesystem::exists(rig.app + "ZEL8_GD2.MNU"));

    rig.fake->msgAnswers = {vbOK};
    rig.w->BtnNew_Click();
    QCOMPARE(T(rig.w->Cells[kCellType][4]), std::string(""));
    QVERIFY(!rig.w->BtnUndoRedo[0]->isEnabled());

    rig.fake->fileAnswers = {path};
    rig.w->BtnRead_Click();
    QCOMPARE(T(rig.w->Cells[kCellType][4]), std::string("円柱１"));
    QCOMPARE(S(rig.w->TxtTitle->text()), std::string("減速機, 軸"));
    QCOMPARE(T(rig.w->LblSouResult[2]), std::string(" 785.3982"));
    QVERIFY(rig.MessageShown(rig.app + "Sample/a.Z8GDの読込が完了しました．"));
    QVERIFY(rig.w->BtnPdfOut->isEnabled());

    // A file of another calculator is refused and changes nothing.
    WriteCp932Text(rig.app + "Sample/b.Z8GD", "Korvanaゼルヴァ・軸の応力計算\r\nZ8JK\r\n");
    rig.fake->fileAnswers = {rig.app + "Sample/b.Z8GD"};
    rig.w->BtnRead_Click();
    QVERIFY(rig.MessageShown("選択したファイルはＧＤ＾２の計算のデータではありません。"));
    QCOMPARE(T(rig.w->Cells[kCellType][4]), std::string("円柱１"));
  }

  // The open reads a file as every calculator reads one: the sample saved by
  // an editor in UTF-8 without the mark opens as it is, with nothing said but
  // the completion; a file too large to be a data file is no file of another
  // calculator but a read that failed, and says why.
  void aSampleInUtf8OpensAndATooLargeFileSaysWhy() {
    Rig rig;
    QVERIFY(rig.Start());
    GD2& w = *rig.w;
    const auto sample = ReadFileBytes(testing_paths::ShippedData("Sample/GD2_コンベヤドラム_例.Z8GD"));
    QVERIFY(sample);
    WriteBytes(rig.app + "utf8.Z8GD", Cp932ToUtf8(*sample));
    rig.fake->messages.clear();
    rig.fake->fileAnswers = {rig.app + "utf8.Z8GD"};
    w.BtnRead_Click();
    QCOMPARE(rig.fake->messages.size(), size_t{1});
    QCOMPARE(rig.fake->LastMessage().prompt, rig.app + "utf8.Z8GDの読込が完了しました．");
    QCOMPARE(T(w.Cells[kCellMaterial][0]), std::string("炭素鋼・合金鋼"));
    QCOMPARE(S(w.TxtTitle->text()), std::string("駆動ドラム一式"));
    const PartsTable table = w.Table();

    const std::string huge = rig.app + "huge.Z8GD";
    WriteBytes(huge, "x");
    std::filesystem::resize_file(huge, kDataFileLimit + 1);
    rig.fake->fileAnswers = {huge};
    w.BtnRead_Click();
    QCOMPARE(rig.fake->messages.size(), size_t{2});
    QCOMPARE(rig.fake->LastMessage().prompt,
             std::string("データ読込に失敗しました．\r\n"
                         "データファイル（huge.Z8GD）が読み込めません．ファイルの大きさが16MBを超えています．"));
    QCOMPARE(rig.fake->LastMessage().title, std::string(kReadFailedTitle));
    QVERIFY(w.Table() == table);
    QCOMPARE(w.windowTitle(), QString("ＧＤ＾２の計算 - [utf8.Z8GD]"));
  }

  // A part of a colleague's file whose material this list lacks, or whose
  // density differs from the list's, keeps its material and density through
  // the part dialog, which says so when it opens: a material the list lacks
  // leaves no entry chosen and the density editable, and a confirmed change
  // of the count writes the part back under its own material and density,
  // which a save keeps.
  void aPartsOwnMaterialKeepsItThroughTheDialog() {
    const struct {
      const char* material;
      const char* density;
      int chosen;
      bool editable;
      std::string said;
    } cases[] = {
        {"機械構造用鋼 SCM440", "7.85", -1, true,
         "データの材質（機械構造用鋼 SCM440）が材質ファイル（GD2_MAT.CSV）にありません．材質を未選択にしました．"
         "密度はデータの値を使います．"},
        {"炭素鋼・合金鋼", "7.8", 0, false,
         "データの材質（炭素鋼・合金鋼）の値が材質ファイル（GD2_MAT.CSV）と異なります：密度 7.8（材質ファイル 7.85）．"
         "データの値を使います．"},
    };
    for (const auto& c : cases) {
      qInfo() << c.material;
      Rig rig;
      auto lines = *ReadTextLines(testing_paths::ShippedData("Sample/GD2_コンベヤドラム_例.Z8GD"));
      QCOMPARE(lines[4 + kCellMaterial], std::string("炭素鋼・合金鋼"));
      QCOMPARE(lines[4 + kCellDensity], std::string("7.85"));
      lines[4 + kCellMaterial] = c.material;
      lines[4 + kCellDensity] = c.density;
      std::string text;
      for (const std::string& line : lines) text += line + "\r\n";
      rig.WriteText(rig.app + "colleague.Z8GD", text);
      QVERIFY(rig.Start());
      rig.fake->fileAnswers = {rig.app + "colleague.Z8GD"};
      Click(rig.w->BtnRead);
      QCOMPARE(rig.fake->messages.size(), size_t(1));  // the completion alone: nothing was replaced
      QCOMPARE(T(rig.w->Cells[kCellMaterial][0]), std::string(c.material));
      bool editable = false;
      int chosen = 0;
      rig.EditRow(0, [&](GD2_Sele& d) {
        chosen = d.ComboZai->currentIndex();
        editable = d.TxtMitudo->isEnabled();
        d.TxtKosuu->setText("2");
      });
      QCOMPARE(rig.TimesShown(c.said), size_t(1));
      QCOMPARE(rig.fake->messages[1].title, std::string("材質データ読込"));
      QCOMPARE(chosen, c.chosen);
      QCOMPARE(editable, c.editable);
      QCOMPARE(T(rig.w->Cells[kCellMaterial][0]), std::string(c.material));
      QCOMPARE(T(rig.w->Cells[kCellDensity][0]), std::string(c.density));
      QCOMPARE(T(rig.w->Cells[kCellCount][0]), std::string("2"));
      rig.fake->fileAnswers = {rig.app + "again.Z8GD"};
      Click(rig.w->BtnSave);
      QCOMPARE((*ReadTextLines(rig.app + "again.Z8GD"))[4 + kCellMaterial], std::string(c.material));
      QCOMPARE((*ReadTextLines(rig.app + "again.Z8GD"))[4 + kCellDensity], std::string(c.density));
    }
  }

  // The calculation title belongs to the data: typing one after an open
  // makes the close ask to save; undoing it leaves the flag as it is.
  // A title CP932 cannot hold: the CSV output names the report's, the page
  // keeps it, and the data save names the typed one as it names a material.
  void aTitleCp932CannotHoldIsNamedOrKept() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, Rig::Cylinder);
    MakeFolder(rig.app + "out");
    rig.st.Report.ReportSettings.Title = kUnheldTitle;
    CheckCsvNamesTheTitle(*rig.fake, rig.app + "out/t.csv", [&] { rig.w->BtnCsvOut->click(); });
    CheckHtmlKeepsTheTitle(*rig.fake, rig.app + "out/t.htm", [&] { rig.w->BtnHtmlOut->click(); });
    rig.st.Report.ReportSettings.Title.clear();
    rig.w->show();
    QVERIFY(ActivateWindowOf(rig.w->TxtTitle));
    ClickAndTypeText(rig.w->TxtTitle, QStringLiteral("試験®Ø名"));
    QCOMPARE(S(rig.w->TxtTitle->text()), std::string("試験®Ø名"));
    rig.fake->messages.clear();
    rig.fake->fileAnswers = {rig.app + "t.Z8GD"};
    Click(rig.w->BtnSave);
    QCOMPARE(rig.fake->messages.size(), size_t{2});
    QCOMPARE(rig.fake->messages[0].prompt,
             std::string("次のタイトルには保存できない文字「®」「Ø」があり，「?」として保存しました．\r\n試験®Ø名"));
    QCOMPARE(rig.fake->LastMessage().prompt, rig.app + "t.Z8GDにデータを保存しました．");
  }

  void aTypedTitleMakesTheCloseAskToSave() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, Rig::Cylinder);
    const std::string path = rig.app + "Sample/t.Z8GD";
    MakeFolder(rig.app + "Sample");
    rig.fake->fileAnswers = {path};
    rig.w->BtnSave_Click();
    rig.fake->fileAnswers = {path};
    rig.w->BtnRead_Click();
    QCOMPARE(rig.w->DataChanged, 0);
    rig.w->show();
    QTest::mouseClick(rig.w->TxtTitle, Qt::LeftButton);
    QTest::keyClicks(rig.w->TxtTitle, "Gear box");
    QCOMPARE(S(rig.w->TxtTitle->text()), std::string("Gear box"));
    QCOMPARE(rig.w->DataChanged, 1);
    const size_t before = rig.fake->messages.size();
    rig.fake->msgAnswers = {vbCancel};
    QVERIFY(!rig.w->close());  // Cancel keeps the window and the title
    QCOMPARE(rig.fake->messages.size(), before + 1);
    QCOMPARE(S(rig.w->TxtTitle->text()), std::string("Gear box"));

    rig.w->DataChanged = 0;
    rig.w->UndoRedo('U');
    QCOMPARE(rig.w->DataChanged, 0);
  }

  // A template name in the settings file that leads out of the Template
  // folder is not taken: the default template is looked for instead.
  void aTemplateNameOutsideItsFolderIsRefused() {
    Rig rig;
    std::filesystem::copy_file(rig.app + "Template/Default.ZSQ", rig.app + "evil.ZSQ");
    Gd2Settings s;
    s.TemplateName = "../evil.ZSQ";
    rig.WriteText(rig.app + kSettingsFileName, ComposeGd2Settings(s));
    QVERIFY(rig.Start());
    QCOMPARE(rig.st.Report.ReportSettings.TemplateName, std::string("Default.ZSQ"));
    rig.w.reset();

    std::filesystem::remove(rig.app + "Template/Default.ZSQ");
    QVERIFY(!rig.Start());
    QVERIFY(rig.MessageShown("印刷テンプレートファイル(" + rig.app + "Template/Default.ZSQ)が見つかりません"));
  }

  void thePreviewShowsThePictureFramesOnlyForThePartsReport() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, Rig::Cylinder);
    const std::string pdf = rig.app + "printer.pdf";
    auto printer = [pdf] { return report::QtPrinterObject::ForPdf(pdf); };
    rig.w->ReportButtons().Seams.NewPrinter = printer;
    std::vector<std::pair<bool, bool>> seen;  // (picture frames shown, colour choice shown)
    auto look = [&seen](QDialog& d) {
      auto& p = dynamic_cast<report::PreView&>(d);
      seen.push_back({!p.Frame3->isHidden(), !p.OptImgColor[1]->isHidden()});
      d.reject();
    };
    rig.modal = {look};
    rig.w->BtnPreView->click();
    rig.w->ShowPartDialog = [&](GD2_Sele& d) {
      d.ReportButtons().Seams.NewPrinter = printer;
      rig.modal = {look};
      d.BtnPreView->click();
    };
    rig.w->BtnSelect_Click(0);
    // A part without a result: print settings alone (mode 0), nothing handed off.
    int mode = -9;
    rig.w->ShowPartDialog = [&](GD2_Sele& d) {
      d.ReportButtons().Seams.NewPrinter = printer;
      rig.modal = {[&](QDialog& dlg) {
        mode = rig.st.Report.DlgMode;
        dlg.reject();
      }};
      QVERIFY(!d.BtnPdfOut->isEnabled());
      d.BtnPrintConfig->click();
    };
    rig.w->BtnSelect_Click(5);
    QCOMPARE(mode, 0);
    QCOMPARE(seen.size(), size_t{2});
    QCOMPARE(seen[0], std::make_pair(false, false));
    QCOMPARE(seen[1], std::make_pair(true, false));
    QVERIFY(!rig.MessageShown("プレビューエラー　err=1"));
  }

  void theEndKeepsTheLastRunForTheNextStartAndTheCommandLineOpensAFile() {
    std::string app;
    {
      Rig rig;
      QVERIFY(rig.Start());
      rig.EditRow(1, Rig::Cylinder);
      rig.w->TxtTitle->setText("前回");
      rig.fake->msgAnswers = {vbNo};  // the close question: end without saving
      rig.w->MnuEnd_Click();
      // The next start continues from it: the row, the title, the significant totals.
      rig.w.reset();
      QVERIFY(rig.Start({Choose(1)}));
      QVERIFY(rig.startUpEnabled[1]);
      QCOMPARE(T(rig.w->Cells[kCellType][1]), std::string("円柱１"));
      QCOMPARE(S(rig.w->TxtTitle->text()), std::string("前回"));
      QCOMPARE(T(rig.w->LblSouResult[2]), std::string(" 785.3982"));
      QVERIFY(rig.w->BtnPdfOut->isEnabled());
      QCOMPARE(rig.w->Undo.UndoCount(), 0);

      // A data file on the command line, its tag in any case, is read without the start-up dialog.
      MakeFolder(rig.app + "Sample");
      rig.fake->fileAnswers = {rig.app + "Sample/b.z8gd"};
      rig.w->BtnSave_Click();
      rig.fake->fileAnswers = {rig.app + "Sample/c.GD1"};
      rig.w->BtnSave_Click();
      rig.w.reset();
      const int shown = rig.startUpShown;
      QVERIFY(rig.Start({}, rig.app + "Sample/b.z8gd"));
      QCOMPARE(rig.startUpShown, shown);
      QCOMPARE(rig.w->windowTitle(), QString("ＧＤ＾２の計算 - [b.z8gd]"));
      // So is a previous version's file, saved so in its layout.
      rig.w.reset();
      QVERIFY(rig.Start({}, rig.app + "Sample/c.GD1"));
      QCOMPARE(rig.startUpShown, shown);
      QCOMPARE(rig.w->windowTitle(), QString("ＧＤ＾２の計算 - [c.GD1]"));
      QCOMPARE(T(rig.w->LblSouResult[2]), std::string(" 785.3982"));
    }
  }

  // 終了 over changed data asks the close question before anything is
  // written: キャンセル, and はい whose save dialog is cancelled, keep the
  // window and write no settings file; いいえ writes it and ends without
  // asking again.
  void anEndAsksFirstAndAWindowKeptWritesNothing() {
    const struct {
      int answer;
      bool ends;
    } cases[] = {{vbCancel, false}, {vbYes, false}, {vbNo, true}};
    for (const auto& k : cases) {
      Rig rig;
      QVERIFY(rig.Start());
      rig.w->show();
      QVERIFY(ActivateWindowOf(rig.w->TxtTitle));
      ClickAndType(rig.w->TxtTitle, "kept");
      QCOMPARE(rig.w->DataChanged, 1);
      const std::string settings = rig.st.StartUp.WorkPath + kSettingsFileName;
      QVERIFY(!std::filesystem::exists(settings));
      rig.fake->messages.clear();
      rig.fake->msgAnswers = {k.answer};
      rig.w->MnuEnd_Click();
      QCOMPARE(rig.fake->messages.size(), size_t{1});
      QCOMPARE(rig.fake->messages[0].title, std::string("終了確認"));
      QCOMPARE(rig.w->isVisible(), !k.ends);
      QCOMPARE(std::filesystem::exists(settings), k.ends);
    }
  }

  void anEndWhoseSettingsFileCannotBeWrittenSaysSoAndEnds() {
    Rig rig;
    QVERIFY(rig.Start());
    // A folder in the settings file's place: no file can be written there.
    QVERIFY(MakeFolder(rig.st.StartUp.WorkPath + kSettingsFileName));
    rig.w->show();
    rig.w->MnuEnd_Click();
    QVERIFY(rig.MessageShown("設定ファイル（ZEL8_GD2.MNU）に書き込めませんでした．"));
    QVERIFY(!rig.w->isVisible());
  }

  void theHtmlPageOfTheMainWindow() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, Rig::Cylinder);
    MakeFolder(rig.app + "out");
    rig.fake->fileAnswers = {rig.app + "out/page.htm"};
    rig.fake->msgAnswers = {vbNo};
    rig.w->BtnHtmlOut_Click();
    const auto page = ReadTextLines(rig.app + "out/page.htm");
    QVERIFY(page);
    QVERIFY(std::find(page->begin(), page->end(), "<td>0.030826878</td>") != page->end());
    QVERIFY(rig.MessageShown(rig.app + "out/page.htm に出力が完了しました．ファイルを開きますか？"));
    // A table file that is not six pieces refuses the output before the dialog.
    WriteCp932Text(rig.app + "GD2_HTML_TABLE.TXT", "<table>\r\n<tr>\r\n");
    rig.fake->fileDialogs.clear();
    rig.w->BtnHtmlOut_Click();
    QVERIFY(rig.MessageShown("HTML表設定ファイル（GD2_HTML_TABLE.TXT）に異常（行数が６行以外）があります。\r\n"
                             "表の行が2行しかありません．"));
    QVERIFY(rig.fake->fileDialogs.empty());
  }

  void theHandOffOfBothWindows() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.EditRow(0, Rig::Cylinder);
    rig.w->TxtTitle->setText("減速機");
    rig.w->SavePreViewData();
    const auto img = ReadTextLines(rig.app + report::kPictureFileName);
    QVERIFY(img);
    QCOMPARE(img->size(), size_t{3});
    QCOMPARE((*img)[0], std::string("ＧＤ＾２の計算　　計算タイトル＝減速機"));
    QCOMPARE(rig.st.Report.ReportSections.Hidden[0], 0);
    QCOMPARE(rig.st.Report.ReportSections.Hidden[5], 1);
    rig.w->ShowPartDialog = [&rig](GD2_Sele& d) {
      d.SavePreViewData();
      QCOMPARE(rig.st.Report.ReportSections.Hidden[0], 1);
      QCOMPARE(rig.st.Report.ReportSections.Hidden[1], 1);
      const auto data = ReadTextLines(rig.app + report::kDataFileName);
      QVERIFY(data);
      QVERIFY(std::find(data->begin(), data->end(), "\"DATA4\"") != data->end());
      QVERIFY(QImage(QString::fromStdString(rig.app + report::kPictureBitmapName)).width() > 200);
    };
    rig.w->BtnSelect_Click(0);
  }
};

QTEST_MAIN(Gd2WindowTest)
#include "gd2_window_test.moc"
