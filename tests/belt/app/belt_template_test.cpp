// The belt's template dialog: the tabs and headings of its profile, a save
// of exactly five lines of ten fields read back into both tabs, fields past
// the tenth neither read nor written, the ninth pulley width from field 10
// of line 5 also through the preview's choice, and a cancelled file dialog.
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "belt/outputs/belt_report_profile.h"
#include "common/files.h"
#include "common/program_state.h"
#include "common/textio.h"
#include "common/ui/modal.h"
#include "platform/fake_platform.h"
#include "report/template_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

using namespace zel;
using namespace zel::report;

namespace {

TemplateLayout BeltLayout() {
  return BeltReportProfile([] {}).Template();
}

ModalRunner Answer(const std::string& name, bool ok = true) {
  return [name, ok](QDialog& dlg) {
    auto& io = dynamic_cast<PreViewFileIO&>(dlg);
    io.TxtFile->setText(QString::fromStdString(name));
    if (ok) io.BtnOK_Click();
    else io.BtnCancel_Click();
    return io.result();
  };
}

}  // namespace

class BeltTemplateTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<ProgramState> st_;
  std::unique_ptr<ScopedFakePlatform> fake_;

  std::string T(const std::string& name) const { return folder_->path() + "Template/" + name; }
  ReportContext Ctx() { return ReportContextOf(*st_); }
  ReportSectionTable& Sections() { return st_->Report.ReportSections; }

 private slots:
  void init() {
    folder_ = std::make_unique<TempFolder>();
    MakeFolder(folder_->path() + "Template");
    std::filesystem::copy_file(testing_paths::ShippedData("Template/Default.ZSB"), T("Default.ZSB"));
    st_ = std::make_unique<ProgramState>();
    st_->StartUp.WorkPath = folder_->path();
    st_->Report.TemplateExt = "ZSB";
    st_->Report.ProgramId = "ZEL8BELT";
    st_->Report.ProgramTitle = "ベルトの長さ計算";
    Sections().ColCount[1] = 2;
    Sections().ColCount[2] = 9;
    QVERIFY(ChooseTemplate(Ctx(), BeltLayout().Shape, "Default.ZSB"));
    fake_ = std::make_unique<ScopedFakePlatform>();
  }
  void cleanup() {
    fake_.reset();
    st_.reset();
    folder_.reset();
  }

  void tabsAndWidthsOfTheShippedTemplate() {
    QCOMPARE(Sections().ColWidth[1][2], 60);
    QCOMPARE(Sections().ColWidth[2][9], 12);
    PreViewSet d(Ctx(), BeltLayout());
    QCOMPARE(d.TabInput->count(), 2);
    QCOMPARE(d.TabInput->tabText(0), QString("基本データ"));
    QCOMPARE(d.TabInput->tabText(1), QString("プーリーデータ"));
    QCOMPARE(d.TxtColW[2].size(), size_t{9});
    QCOMPARE(d.TxtColW[2][8]->text(), QString("12"));
  }

  void aSaveWritesFiveLinesOfTenFields() {
    TextWriter wide;
    for (const char* l : {"TITLE,広い,PROGRAM,ZEL8BELT,5,6,7,8,9,10,11,12", "BASE_DATA,x,,,,,,,,,,",
                          "WIDTH1,41,61,,,,,,,,x", "RES_DATA,,,,,,,,,,,", "WIDTH2,1,2,3,4,5,6,7,8,19,y"})
      wide.Line(l);
    QVERIFY(wide.Commit(T("Wide.ZSB")));
    PreViewSet d(Ctx(), BeltLayout());
    {
      ScopedModalRunner answer(Answer("Wide.ZSB"));
      d.BtnRead_Click();
    }
    QCOMPARE(d.TxtColW[1][1]->text(), QString("61"));
    QCOMPARE(d.TxtColW[2][8]->text(), QString("19"));  // field 10 of line 5
    d.TxtColW[2][8]->setText("15");
    {
      ScopedModalRunner answer(Answer("Mine"));
      d.BtnSave_Click();
    }
    const auto lines = ReadTextLines(T("Mine.ZSB"));
    QVERIFY(lines);
    QCOMPARE(lines->size(), size_t{5});
    for (const std::string& l : *lines) QCOMPARE(std::count(l.begin(), l.end(), ','), 9L);
    QCOMPARE((*lines)[4], std::string("WIDTH2,1,2,3,4,5,6,7,8,15"));
    QVERIFY(ChooseTemplate(Ctx(), BeltLayout().Shape, "Mine.ZSB"));
    QCOMPARE(Sections().ColWidth[2][9], 15);
    QCOMPARE(Sections().ColWidth[1][1], 41);
  }

  void aCancelledFileDialogChangesNothing() {
    PreViewSet d(Ctx(), BeltLayout());
    const std::string name = st_->Report.ReportSettings.TemplateName;
    ScopedModalRunner answer(Answer("Other", false));
    d.BtnRead_Click();
    d.BtnSave_Click();
    QCOMPARE(st_->Report.ReportSettings.TemplateName, name);
    QCOMPARE(d.TxtColW[2][8]->text(), QString("12"));
    QCOMPARE(ListFiles(folder_->path() + "Template/").size(), size_t{1});
  }
};

QTEST_MAIN(BeltTemplateTest)
#include "belt_template_test.moc"
