// The template dialog of the two-section report, driven through its
// handlers with the first form's profile: what it offers from the menu, the
// column positions, reading a template (a short line reads "0"), saving
// exactly seven lines of seven fields, and the preview's template choice.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "common/files.h"
#include "common/program_state.h"
#include "common/textio.h"
#include "common/ui/modal.h"
#include "platform/fake_platform.h"
#include "report/template_dialogs.h"
#include "report/two_section_report.h"
#include "tests/support/temp_folder.h"

using namespace zel;
using namespace zel::report;

namespace {

// Two tables of 2 and 6 columns. The column counts that init() puts in Sections() have to agree
// with these headings.
TemplateLayout LinkLayout() {
  TwoSectionProfile p;
  p.Sections = {{"リンクデータ", {"項目", "値"}},
                {"軌跡点データ", {"ｽﾃｯﾌﾟNo", "節点No", "Ｘ座標", "Ｙ座標", "速度", "加速度"}}};
  return TwoSectionLayout(p);
}

// QVERIFY returns only from this helper, so a failed commit marks the test as failed while the
// calling test still runs on.
void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  TextWriter w;
  for (const auto& l : lines) w.Line(l);
  QVERIFY(w.Commit(path));
}

// Answers the template file dialog by picking `name` from its list.
ModalRunner Pick(const std::string& name) {
  // Stands in for the modal loop: it fills the box, presses OK and hands back the result without
  // waiting for a user. The cast is to a reference, so any other dialog type throws std::bad_cast
  // instead of being answered wrongly.
  return [name](QDialog& dlg) {
    auto& io = dynamic_cast<PreViewFileIO&>(dlg);
    io.TxtFile->setText(QString::fromStdString(name));
    io.BtnOK_Click();
    return io.result();
  };
}

}  // namespace

class TwoSectionDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<ProgramState> st_;
  std::unique_ptr<ScopedFakePlatform> fake_;

  // Relies on the folder path ending in a separator, since "Template/" is appended directly.
  std::string T(const std::string& name) const { return folder_->path() + "Template/" + name; }
  ReportContext Ctx() { return ReportContextOf(*st_); }
  ReportSectionTable& Sections() { return st_->Report.ReportSections; }

 private slots:
  // Qt Test calls this before each test slot, so every test starts with a new folder and state and
  // with Default.ZSL in force.
  void init() {
    folder_ = std::make_unique<TempFolder>();
    MakeFolder(folder_->path() + "Template");
    st_ = std::make_unique<ProgramState>();
    st_->StartUp.WorkPath = folder_->path();
    st_->Report.TemplateExt = "ZSL";
    st_->Report.ProgramId = "ZEL8LINK";
    st_->Report.ProgramTitle = "リンク機構の計算";
    // Sections and columns count from 1 in this table, whereas the dialog's TxtColW counts its
    // columns from 0.
    Sections().ColCount[1] = 2;
    Sections().ColCount[2] = 6;
    WriteLines(T("Default.ZSL"), {"TITLE,標準,PROGRAM,ZEL8LINK,,,", "LINK_DATA,,,,,,", "WIDTH1,40,60,,,,",
                                  "KISEKI_DATA,,,,,,", "WIDTH2,20,20,30,30,30,30", "COMMENT,,,,,,", ",,,,,,"});
    // Loads the widths 40,60 and 20,20,30,30,30,30 and the title that the tests below take as
    // their starting point.
    QVERIFY(ChooseTemplate(Ctx(), LinkLayout().Shape, "Default.ZSL"));
    fake_ = std::make_unique<ScopedFakePlatform>();
  }
  // Undoes init() in reverse order, with the folder going last because the state's WorkPath points
  // into it.
  void cleanup() {
    fake_.reset();
    st_.reset();
    folder_.reset();
  }

  void fromTheMenuOnlyReadSaveAndCancelAreOffered() {
    for (int mode : {0, 1}) {
      st_->Report.TemplateDlgMode = mode;
      PreViewSet d(Ctx(), LinkLayout());
      QCOMPARE(d.TabInput->count(), 2);
      QCOMPARE(d.TabInput->tabText(0), QString("リンクデータ"));
      QCOMPARE(d.TabInput->tabText(1), QString("軌跡点データ"));
      QVERIFY(d.ChkNotOutPut.empty());
      QVERIFY(d.findChildren<QCheckBox*>().isEmpty());
      QCOMPARE(d.TxtColW[1].size(), size_t{2});
      QCOMPARE(d.TxtColW[2].size(), size_t{6});
      QCOMPARE(d.TxtColW[2][5]->text(), QString("30"));
      QCOMPARE(d.TxtARSetTitle->text(), QString("標準"));
      // isHidden() is asked because the dialog is never shown here; isVisible() would be false for
      // every button.
      QCOMPARE(d.BtnOK->isHidden(), mode == 1);
      QVERIFY(!d.BtnRead->isHidden());
      QVERIFY(!d.BtnSave->isHidden());
      QVERIFY(!d.BtnCancel->isHidden());
    }
  }

  void positionsAreTheStartsOfTheColumns() {
    PreViewSet d(Ctx(), LinkLayout());
    // Editing a width updates the labels at once. A label sums the widths to its left, so column 2
    // starts at 30 and its own 50 moves nothing.
    d.TxtColW[1][0]->setText("30");
    d.TxtColW[1][1]->setText("50");
    QCOMPARE(d.LblColX[1][0]->text(), QString("0"));
    QCOMPARE(d.LblColX[1][1]->text(), QString("30"));
    QCOMPARE(d.LblColX[2][5]->text(), QString("130"));  // 20 + 20 + 30 + 30 + 30
  }

  void applyTakesTheWidthsWithoutSaving() {
    st_->Report.TemplateDlgMode = 0;
    PreViewSet d(Ctx(), LinkLayout());
    d.TxtColW[2][0]->setText("25");
    d.BtnOK_Click();
    // Box [2][0] is column 1 of section 2. The untouched 40 shows that the other widths are
    // carried over unchanged.
    QCOMPARE(Sections().ColWidth[2][1], 25);
    QCOMPARE(Sections().ColWidth[1][1], 40);
    QCOMPARE(st_->Report.TemplateFileSel, std::string());
    // Default.ZSL is still the sole file, so applying wrote no template.
    QCOMPARE(ListFiles(folder_->path() + "Template/").size(), size_t{1});
  }

  void readingAShortLineShowsZeroAndKeepsTheWidthsInUse() {
    WriteLines(T("Short.ZSL"), {"TITLE,短い,PROGRAM,ZEL8LINK", "", "WIDTH1,35", "", "WIDTH2,11,12,13"});
    PreViewSet d(Ctx(), LinkLayout());
    ScopedModalRunner answer(Pick("Short.ZSL"));
    // Reading fills only the boxes. The widths 11,12,13 reach the first three boxes of section 2,
    // while the table in use still holds 20 for its first column.
    d.BtnRead_Click();
    QCOMPARE(d.TxtARSetTitle->text(), QString("短い"));
    QCOMPARE(d.TxtColW[1][0]->text(), QString("35"));
    QCOMPARE(d.TxtColW[1][1]->text(), QString("0"));
    QCOMPARE(d.TxtColW[2][2]->text(), QString("13"));
    QCOMPARE(d.TxtColW[2][3]->text(), QString("0"));
    QCOMPARE(d.TxtColW[2][5]->text(), QString("0"));
    QCOMPARE(st_->Report.ReportSettings.TemplateName, std::string("Default.ZSL"));
    QCOMPARE(st_->Report.ReportSettings.TemplateTitle, std::string("標準"));
    QCOMPARE(Sections().ColWidth[2][1], 20);
  }

  void aSaveWritesExactlySevenLinesOfSevenFields() {
    // A wider file read before leaves cells beyond the shape in the grid
    // (notes after the widths, which are no widths).
    WriteLines(T("Wide.ZSL"), {"TITLE,広い,PROGRAM,ZEL8LINK,5,6,7,8,9", "a,b,c,d,e,f,g,h", "WIDTH1,1,2,c,d,e,f,g,h",
                               "", "WIDTH2,1,2,3,4,5,6,g,h,i", "", "", "line8,x"});
    PreViewSet d(Ctx(), LinkLayout());
    {
      // The inner block ends this runner's scope before the one that answers the save dialog is
      // installed.
      ScopedModalRunner answer(Pick("Wide.ZSL"));
      d.BtnRead_Click();
    }
    d.TxtColW[1][1]->setText("55");
    ScopedModalRunner answer([](QDialog& dlg) {
      auto& io = dynamic_cast<PreViewFileIO&>(dlg);
      io.TxtFile->setText("Mine");
      io.TxtCom->setText("私の");
      io.BtnOK_Click();
      return io.result();
    });
    d.BtnSave_Click();
    // The name was typed without an extension; the dialog adds the one from TemplateExt.
    QCOMPARE(st_->Report.TemplateFileSel, std::string("Mine.ZSL"));
    QCOMPARE(st_->Report.ReportSettings.TemplateTitle, std::string("私の"));
    const auto lines = ReadTextLines(T("Mine.ZSL"));
    QVERIFY(lines);
    const std::vector<std::string> expected = {"TITLE,私の,PROGRAM,ZEL8LINK,5,6,7", "a,b,c,d,e,f,g", "WIDTH1,1,55,c,d,e,f",
                                               ",,,,,,", "WIDTH2,1,2,3,4,5,6", ",,,,,,", ",,,,,,"};
    // Title fields 8 and 9 and the eighth line are cut off, and empty lines are padded to six
    // commas.
    QCOMPARE(*lines, expected);
    // The preview's choice of the saved file takes its widths.
    QVERIFY(ChooseTemplate(Ctx(), LinkLayout().Shape, "Mine.ZSL"));
    QCOMPARE(Sections().ColWidth[1][2], 55);
    QCOMPARE(Sections().ColWidth[2][6], 6);
  }

  void thePreviewsChoiceReadsAnEmptyFirstFieldAsNothing() {
    // The label field may be empty, and blanks around a number are ignored, so " 2 " gives 2.
    WriteLines(T("Empty.ZSL"), {"TITLE,空,PROGRAM,ZEL8LINK", "", ",40,60", "", ",1, 2 ,3,,,7"});
    QVERIFY(ChooseTemplate(Ctx(), LinkLayout().Shape, "Empty.ZSL"));
    QCOMPARE(Sections().ColWidth[1][1], 40);
    QCOMPARE(Sections().ColWidth[1][2], 60);
    // An empty width is none.
    const int expected[] = {0, 1, 2, 3, 0, 0, 7};
    // expected[0] is only padding, so that the index equals the column number, which starts at 1.
    for (int c = 1; c <= 6; ++c) QCOMPARE(Sections().ColWidth[2][c], expected[c]);
    QCOMPARE(st_->Report.ReportSettings.TemplateTitle, std::string("空"));
    QVERIFY((*fake_)->messages.empty());

    // A width its box cannot hold is no width rounded or read as 0: the
    // choice refuses the file by its line and keeps the template in force.
    WriteLines(T("Half.ZSL"), {"TITLE,半端,PROGRAM,ZEL8LINK", "", ",40,60", "", ",1.5,2,3,,,7"});
    QVERIFY(!ChooseTemplate(Ctx(), LinkLayout().Shape, "Half.ZSL"));
    QCOMPARE((*fake_)->LastMessage().prompt,
             std::string("出力テンプレートファイル（Half.ZSL）の5行目が読み込めません．2番目の項目は0から32767までの整数か"
                         "空欄です（「1.5」とあります）．"));
    QCOMPARE((*fake_)->LastMessage().title, std::string("出力テンプレート"));
    for (int c = 1; c <= 6; ++c) QCOMPARE(Sections().ColWidth[2][c], expected[c]);
    QCOMPARE(st_->Report.ReportSettings.TemplateName, std::string("Empty.ZSL"));
    QCOMPARE(st_->Report.ReportSettings.TemplateTitle, std::string("空"));
  }
};

// Supplies main() with an application object, which widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TwoSectionDialogTest)
#include "two_section_dialog_test.moc"
