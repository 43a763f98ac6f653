// The template settings dialog and the template open and save dialog, driven
// through their handlers: loading from the section table, the not-output
// boxes and column positions, apply, save and read, and the file dialog's
// listing, preselection and refusals.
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
#include "shaft/files/shaft_settings.h"
#include "shaft/outputs/shaft_report_profile.h"
#include "tests/report/made_up_template.h"
#include "tests/support/click_and_type.h"
#include "tests/support/temp_folder.h"

using namespace zel;
using namespace zel::report;

namespace {

std::vector<std::string> ShaftLines(const std::string& title, const std::string& id = "ZEL8JIKU") {
  return {"TITLE," + title + ",PROGRAM," + id + ",,,,,,,,x", "NOTOUT1,0,,,,,,,,,,",
          "BASE_DATA,基本データ,,,,,,,,,,",  "WIDTH1,30,30,30,30,30,,,,,,",
          "NOTOUT2,0,,,,,,,,,,",             "NODE_DATA,節点データ,,,,,,,,,,",
          "WIDTH2,12,22,20,26,26,30,30,,,,", "NOTOUT3,0,,,,,,,,,,",
          "MAT_DATA,材料条件,,,,,,,,,,",      "WIDTH3,40,30,36,36,36,,,,,,",
          "NOTOUT4,0,,,,,,,,,,",             "ELEM_DATA,軸径・断面性能,,,,,,,,,,",
          "WIDTH4,12,18,18,24,20,22,20,24,22,,", "NOTOUT5,0,,,,,,,,,,",
          "MAX_DATA,最大値,,,,,,,,,,",        "WIDTH5,45,40,50,40,,,,,,,",
          "NOTOUT6,0,,,,,,,,,,",             "RES1_DATA,たわみ・応力,,,,,,,,,,",
          "WIDTH6,10,18,18,18,20,18,14,18,18,14,", "NOTOUT7,0,,,,,,,,,,",
          "MIN_DATA,ねじり関係,,,,,,,,,,",    "WIDTH7,50,40,50,40,,,,,,,",
          "RES2_DATA,ねじり関係,,,,,,,,,,",   "WIDTH8,10,10,16,16,16,16,16,16,14,16,16,16",
          "COMMENT,0,,,,,,,,,,"};
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  TextWriter w;
  for (const auto& l : lines) w.Line(l);
  QVERIFY(w.Commit(path));
}

// Answers the template file dialog as a user does: picks `name` in its list
// and clicks its button.
ModalRunner PickTemplate(const std::string& name) {
  return [name](QDialog& dlg) {
    auto& io = dynamic_cast<PreViewFileIO&>(dlg);
    const QList<QListWidgetItem*> found = io.File1->findItems(QString::fromStdString(name), Qt::MatchExactly);
    if (found.isEmpty() || !testing_window::ActivateWindowOf(io.BtnOK)) return int(QDialog::Rejected);
    io.File1->setCurrentItem(found.front());
    testing_window::Click(io.BtnOK);
    return io.result();
  };
}

QStringList Items(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace

class TemplateDialogsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<ProgramState> st_;
  std::unique_ptr<ScopedFakePlatform> fake_;

  std::string T(const std::string& name) const { return folder_->path() + "Template/" + name; }
  ReportContext Ctx() { return ReportContextOf(*st_); }

 private slots:
  void init() {
    folder_ = std::make_unique<TempFolder>();
    MakeFolder(folder_->path() + "Template");
    st_ = std::make_unique<ProgramState>();
    st_->StartUp.WorkPath = folder_->path();
    st_->Report.TemplateExt = "ZSJ";
    st_->Report.ProgramId = "ZEL8JIKU";
    st_->Report.ProgramTitle = "軸の応力計算";
    const int cols[] = {0, 5, 7, 5, 9, 4, 10, 4, 12};
    for (int s = 1; s <= 8; ++s) st_->Report.ReportSections.ColCount[s] = cols[s];
    WriteLines(T("Default.ZSJ"), ShaftLines("標準テンプレート"));
    QVERIFY(ChooseTemplate(Ctx(), ShaftTemplateShape(), "Default.ZSJ"));
    fake_ = std::make_unique<ScopedFakePlatform>();
  }
  void cleanup() {
    fake_.reset();
    st_.reset();
    folder_.reset();
  }

  // ---- PreViewSet ----

  void loadShowsTheSectionTableAndHidesApplyFromTheMenu() {
    st_->Report.ReportSections.Hidden[2] = 1;
    st_->Report.ReportSections.ColWidth[1][1] = 33;
    for (int mode : {0, 1}) {
      st_->Report.TemplateDlgMode = mode;
      PreViewSet d(Ctx(), ShaftTemplateLayout());
      QCOMPARE(d.windowTitle(), QString("出力テンプレート設定"));
      QCOMPARE(d.TabInput->count(), 7);
      QCOMPARE(d.TabInput->tabText(6), QString("ねじり関係"));
      QCOMPARE(d.TxtARSetTitle->text(), QString("標準テンプレート"));
      QVERIFY(!d.TxtARSetTitle->isEnabled());
      QCOMPARE(d.ChkNotOutPut.size(), size_t{8});
      QCOMPARE(d.ChkNotOutPut[7]->text(), QString("コメントは出力しない"));
      QVERIFY(d.ChkNotOutPut[1]->isChecked());
      QVERIFY(!d.TxtColW[2][0]->isEnabled());
      QCOMPARE(d.TxtColW[1][0]->text(), QString("33"));
      QCOMPARE(d.TxtColW[8].size(), size_t{12});
      QCOMPARE(d.TxtColW[8][11]->text(), QString("16"));
      QCOMPARE(d.BtnOK->isHidden(), mode == 1);
    }
  }

  void positionsAreRunningSumsOfTheWidths() {
    PreViewSet d(Ctx(), ShaftTemplateLayout());
    d.TxtColW[2][0]->setText("10");
    d.TxtColW[2][1]->setText("15");
    d.TxtColW[2][2]->setText("20");
    QStringList shown;
    for (int c = 0; c < 4; ++c) shown << d.LblColX[2][c]->text();
    QCOMPARE(shown, (QStringList{"0", "10", "25", "45"}));
  }

  void lastTabFlagGreysBothTorsionSections() {
    PreViewSet d(Ctx(), ShaftTemplateLayout());
    d.ChkNotOutPut[6]->setChecked(true);
    for (int k : {7, 8}) {
      QVERIFY(!d.TxtColW[k][0]->isEnabled());
      QVERIFY(d.LblColX[k][0]->isHidden());
    }
    d.TxtColW[7][0]->setText("70");  // positions of hidden rows keep their captions
    QCOMPARE(d.LblColX[7][1]->text(), QString("50"));
    d.ChkNotOutPut[6]->setChecked(false);
    QVERIFY(d.TxtColW[8][3]->isEnabled() && !d.LblColX[8][3]->isHidden());
    QCOMPARE(d.LblColX[7][1]->text(), QString("70"));
    d.ChkNotOutPut[7]->setChecked(true);  // the comment changes no box
    QVERIFY(d.TxtColW[8][0]->isEnabled());
  }

  void widthBoxesTakeDigitsOnly() {
    PreViewSet d(Ctx(), ShaftTemplateLayout());
    for (const auto& [key, kept] : std::vector<std::pair<int, bool>>{{'7', true}, {'a', false}, {'.', false},
                                                                     {'-', false}, {8, true}}) {
      int k = key;
      d.TxtColW_KeyPress(1, 0, k);
      QCOMPARE(k != 0, kept);
    }
  }

  void applyWithoutSavingChangesTheTableNotTheFile() {
    const auto before = ReadFileBytes(T("Default.ZSJ"));
    st_->Report.TemplateFileSel = "x";
    PreViewSet d(Ctx(), ShaftTemplateLayout());
    d.ChkNotOutPut[3]->setChecked(true);
    d.ChkNotOutPut[7]->setChecked(true);
    d.TxtColW[8][11]->setText("21");
    d.TxtColW[1][0]->setText("");
    d.BtnOK_Click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(st_->Report.TemplateFileSel.empty());
    QCOMPARE(st_->Report.ReportSections.Hidden[4], 1);
    QCOMPARE(st_->Report.ReportSections.Hidden[8], 1);
    QCOMPARE(st_->Report.ReportSections.ColWidth[8][12], 21);
    QCOMPARE(st_->Report.ReportSections.ColWidth[1][1], 0);
    QCOMPARE(st_->Report.ReportSettings.TemplateName, std::string("Default.ZSJ"));
    QCOMPARE(ReadFileBytes(T("Default.ZSJ")), before);
  }

  // A width beyond the 16 bits a section keeps it in is refused by name by
  // the apply and the save button alike, its page brought to the front and
  // nothing taken or written; the box keeps what was typed.
  void aWidthBeyondWhatASectionKeepsIsRefusedByName() {
    const auto before = ReadFileBytes(T("Default.ZSJ"));
    for (int mode : {0, 1}) {
      st_->Report.TemplateDlgMode = mode;
      PreViewSet d(Ctx(), ShaftTemplateLayout());
      QLineEdit* box = d.TxtColW[4][2];
      const int width = st_->Report.ReportSections.ColWidth[4][3];
      QVERIFY(testing_window::ActivateWindowOf(box));
      int page = 0;
      while (page < d.TabInput->count() && !d.TabInput->widget(page)->isAncestorOf(box)) ++page;
      QVERIFY(page > 0 && page < d.TabInput->count());
      d.TabInput->setCurrentIndex(page);
      testing_window::ClickAndRetype(box, QStringLiteral("99999999"));
      d.TabInput->setCurrentIndex(0);
      const size_t said = (*fake_)->messages.size();
      if (mode == 0) d.BtnOK_Click();
      else d.BtnSave_Click();
      QCOMPARE((*fake_)->messages.size(), said + 1);
      const std::string& prompt = (*fake_)->messages.back().prompt;
      QVERIFY2(prompt.find("カラム幅」の値は 0 から 32767 の範囲で入力してください．") != std::string::npos, prompt.c_str());
      QVERIFY(d.result() != int(QDialog::Accepted));
      QCOMPARE(d.TabInput->currentIndex(), page);
      QCOMPARE(box->text(), QStringLiteral("99999999"));
      QCOMPARE(st_->Report.ReportSections.ColWidth[4][3], width);
      QCOMPARE(ReadFileBytes(T("Default.ZSJ")), before);
    }
  }

  void saveWritesTheFileKeepingUninterpretedCells() {
    st_->Report.TemplateDlgMode = 1;
    PreViewSet d(Ctx(), ShaftTemplateLayout());
    d.ChkNotOutPut[1]->setChecked(true);
    d.TxtColW[1][0]->setText("025");
    const int hiddenBefore = st_->Report.ReportSections.Hidden[2];
    ScopedModalRunner answer([this](QDialog& dlg) {
      auto& io = dynamic_cast<PreViewFileIO&>(dlg);
      [&] { QCOMPARE(io.windowTitle(), QString("テンプレートを保存する")); }();
      io.TxtFile->setText("Mine");
      io.TxtCom->setText("私の");
      io.BtnOK_Click();
      return io.result();
    });
    d.BtnSave_Click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(st_->Report.TemplateFileSel, std::string("Mine.ZSJ"));
    QCOMPARE(st_->Report.ReportSettings.TemplateName, std::string("Mine.ZSJ"));
    QCOMPARE(st_->Report.ReportSettings.TemplateTitle, std::string("私の"));
    QCOMPARE(st_->Report.ReportSections.Hidden[2], hiddenBefore);  // applied only when chosen again
    const auto lines = ReadTextLines(T("Mine.ZSJ"));
    QVERIFY(lines);
    QCOMPARE(lines->size(), size_t{25});
    QCOMPARE((*lines)[0], std::string("TITLE,私の,PROGRAM,ZEL8JIKU,,,,,,,,x"));
    QCOMPARE((*lines)[2], std::string("BASE_DATA,基本データ,,,,,,,,,,"));
    QCOMPARE((*lines)[3], std::string("WIDTH1,025,30,30,30,30,,,,,,"));  // as typed
    QCOMPARE((*lines)[4], std::string("NOTOUT2,1,,,,,,,,,,"));
    QCOMPARE((*lines)[23], std::string("WIDTH8,10,10,16,16,16,16,16,16,14,16,16,16"));
    QCOMPARE((*lines)[24], std::string("COMMENT,0,,,,,,,,,,"));
    QVERIFY(ChooseTemplate(Ctx(), ShaftTemplateShape(), "Mine.ZSJ"));
    QCOMPARE(st_->Report.ReportSections.Hidden[2], 1);
    QCOMPARE(st_->Report.ReportSections.ColWidth[1][1], 25);
  }

  void cancelledFileDialogLeavesTheSettingsDialogOpen() {
    PreViewSet d(Ctx(), ShaftTemplateLayout());
    ScopedModalRunner answer([](QDialog& dlg) {
      dynamic_cast<PreViewFileIO&>(dlg).BtnCancel_Click();
      return 0;
    });
    d.BtnSave_Click();
    d.BtnRead_Click();
    QCOMPARE(d.result(), 0);
    QCOMPARE(st_->StartUp.DlgResult, -1);
    QCOMPARE(st_->Report.ReportSettings.TemplateName, std::string("Default.ZSJ"));
    QCOMPARE(ListFiles(folder_->path() + "Template/").size(), size_t{1});
  }

  // 設定を読み込む shows the read template's cells in the boxes; the template
  // in force stays until 保存しないで適用 takes the read one with the boxes.
  void aReadTemplateIsShownAndTakenByApply() {
    auto lines = ShaftLines("別の");
    lines[3] = "WIDTH1,020,, ,30,30,,,,,,";
    lines[13] = "NOTOUT5,1,,,,,,,,,,";
    lines[2] = "BASE_DATA,uninterpreted,,,,,,,,,,";
    WriteLines(T("Other.ZSJ"), lines);
    st_->Report.TemplateDlgMode = 0;
    PreViewSet d(Ctx(), ShaftTemplateLayout());
    QVERIFY(testing_window::ActivateWindowOf(d.BtnRead));
    {
      ScopedModalRunner answer(PickTemplate("Other.ZSJ"));
      testing_window::Click(d.BtnRead);
    }
    QCOMPARE(d.TxtARSetTitle->text(), QString("別の"));
    QCOMPARE(d.TxtColW[1][0]->text(), QString("20"));
    QCOMPARE(d.TxtColW[1][1]->text(), QString("0"));
    QCOMPARE(d.TxtColW[1][2]->text(), QString("0"));
    QVERIFY(d.ChkNotOutPut[4]->isChecked());
    QCOMPARE(st_->Report.ReportSettings.TemplateName, std::string("Default.ZSJ"));
    QCOMPARE(st_->Report.TemplateGrid(3, 2), std::string("基本データ"));
    testing_window::Click(d.BtnOK);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(st_->Report.ReportSettings.TemplateName, std::string("Other.ZSJ"));
    QCOMPARE(st_->Report.TemplateGrid(3, 2), std::string("uninterpreted"));
    QCOMPARE(st_->Report.ReportSettings.TemplateTitle, std::string("別の"));
    QCOMPARE(st_->Report.ReportSections.Hidden[5], 1);
    QCOMPARE(st_->Report.ReportSections.ColWidth[1][1], 20);
  }

  // ｷｬﾝｾﾙ, Escape and the close box each leave everything as it was, also
  // after 設定を読み込む brought in another template: the template in force
  // (its name, title, cells, flags and widths), the settings file the
  // calculator writes from it, and the hand-off values its caller reads.
  void everyWayOutAfterAReadLeavesTheTemplateInForce() {
    auto lines = ShaftLines("別の");
    lines[3] = "WIDTH1,11,12,13,14,15,,,,,,";
    lines[4] = "NOTOUT2,1,,,,,,,,,,";
    WriteLines(T("Other.ZSJ"), lines);
    const std::string settingsFile = folder_->path() + kShaftSettingsFile;
    enum class WayOut { Cancel, Escape, CloseBox };
    for (const WayOut way : {WayOut::Cancel, WayOut::Escape, WayOut::CloseBox}) {
      for (const int mode : {0, 1}) {
        const std::string what = std::to_string(int(way)) + " from mode " + std::to_string(mode);
        ReportState& rp = st_->Report;
        rp.ReportSections.ColWidth[2][1] = 99;  // applied without saving earlier
        rp.TemplateDlgMode = mode;
        rp.TemplateFileSel = mode == 0 ? "" : "Default.ZSJ";
        rp.TemplateTitleSel = "前の題";
        QVERIFY(SaveSettings(ShaftSettings{}, ShaftModel{}, *st_));
        const auto settingsBefore = ReadFileBytes(settingsFile);
        const ReportState before = rp;

        PreViewSet d(Ctx(), ShaftTemplateLayout());
        QVERIFY(testing_window::ActivateWindowOf(d.BtnRead));
        {
          ScopedModalRunner answer(PickTemplate("Other.ZSJ"));
          testing_window::Click(d.BtnRead);
        }
        QVERIFY2(d.TxtColW[1][0]->text() == QString("11"), what.c_str());
        QVERIFY2(d.ChkNotOutPut[1]->isChecked(), what.c_str());
        switch (way) {
          case WayOut::Cancel: testing_window::Click(d.BtnCancel); break;
          case WayOut::Escape: QTest::keyClick(d.TxtColW[1][0], Qt::Key_Escape); break;
          case WayOut::CloseBox: QVERIFY(d.close()); break;
        }
        QVERIFY2(d.isHidden() && d.result() == QDialog::Rejected, what.c_str());
        QVERIFY2(rp.TemplateDlgMode == -1, what.c_str());
        QVERIFY2(rp.TemplateFileSel == before.TemplateFileSel, what.c_str());
        QVERIFY2(rp.TemplateTitleSel == before.TemplateTitleSel, what.c_str());
        QVERIFY2(rp.ReportSettings.TemplateName == "Default.ZSJ", what.c_str());
        QVERIFY2(rp.ReportSettings.TemplateTitle == "標準テンプレート", what.c_str());
        QVERIFY2(rp.TemplateGrid.Cells == before.TemplateGrid.Cells, what.c_str());
        QVERIFY2(rp.ReportSections.ColWidth == before.ReportSections.ColWidth, what.c_str());
        QVERIFY2(rp.ReportSections.Hidden == before.ReportSections.Hidden, what.c_str());
        QVERIFY(SaveSettings(ShaftSettings{}, ShaftModel{}, *st_));
        QVERIFY2(ReadFileBytes(settingsFile) == settingsBefore, what.c_str());
      }
    }
  }

  // The dialog's read takes a template by the rule of the preview's list:
  // a width no width box holds refuses the file by its line, and the
  // dialog keeps what it showed, so nothing is applied or saved from it.
  void readRefusesAWidthNoBoxHolds() {
    for (const char* width : {"99999", "abc", "12.5", "-5"}) {
      auto lines = ShaftLines("幅違い");
      lines[3] = std::string("WIDTH1,30,") + width + ",30,30,30,,,,,,";
      WriteLines(T("Other.ZSJ"), lines);
      (*fake_)->messages.clear();
      st_->Report.TemplateDlgMode = 1;
      PreViewSet d(Ctx(), ShaftTemplateLayout());
      d.show();
      QVERIFY(testing_window::ActivateWindowOf(d.BtnRead));
      ScopedModalRunner answer([](QDialog& dlg) {
        auto& io = dynamic_cast<PreViewFileIO&>(dlg);
        io.File1->setCurrentRow(1);  // Default.ZSJ, Other.ZSJ
        io.BtnOK_Click();
        return io.result();
      });
      testing_window::Click(d.BtnRead);
      QCOMPARE((*fake_)->messages.size(), size_t{1});
      QCOMPARE((*fake_)->messages[0].prompt,
               std::string("出力テンプレートファイル（Other.ZSJ）の4行目が読み込めません．3番目の項目は0から32767までの"
                           "整数か空欄です（「") + width + "」とあります）．");
      QCOMPARE((*fake_)->messages[0].title, std::string("出力テンプレート設定"));
      QCOMPARE(d.TxtARSetTitle->text(), QString("標準テンプレート"));
      QCOMPARE(d.TxtColW[1][1]->text(), QString("30"));
      QCOMPARE(st_->Report.ReportSettings.TemplateName, std::string("Default.ZSJ"));
      QCOMPARE(st_->Report.TemplateGrid(1, 2), std::string("標準テンプレート"));
      QCOMPARE(st_->Report.TemplateGrid(4, 3), std::string("30"));
    }
  }

  // A template cut short after its line 3, and one whose width line holds a
  // number more than its section's columns ("1,450" written without
  // quotes), are named alike by every door into a template file: the
  // preview's list, 設定を読み込む and the start, each keeping the template
  // it had (the start the default one).
  void aTemplateShortOfLinesOrWithAnItemTooManyIsNamedAtEveryDoor() {
    auto shortLines = ShaftLines("短い");
    shortLines.resize(3);
    WriteLines(T("Short.ZSJ"), shortLines);
    auto extra = ShaftLines("多い");
    extra[3] = "WIDTH1,30,30,30,1,450,30,,,,,";
    WriteLines(T("Extra.ZSJ"), extra);
    const struct {
      const char* file;
      std::string said;
    } cases[] = {
        {"Short.ZSJ", "出力テンプレートファイル（Short.ZSJ）の4行目から後がありません．"},
        {"Extra.ZSJ", "出力テンプレートファイル（Extra.ZSJ）の4行目が読み込めません．この行の値は5個までです"
                      "（7番目の項目に「30」とあります）．"},
    };
    ReportState& rp = st_->Report;
    for (const auto& c : cases) {
      const ReportState before = rp;
      const auto unchanged = [&] {
        return rp.TemplateGrid.Cells == before.TemplateGrid.Cells &&
               rp.ReportSections.ColWidth == before.ReportSections.ColWidth &&
               rp.ReportSettings.TemplateName == "Default.ZSJ" && rp.ReportSettings.TemplateTitle == "標準テンプレート";
      };
      // The preview's list.
      (*fake_)->messages.clear();
      QVERIFY(!ChooseTemplate(Ctx(), ShaftTemplateShape(), c.file));
      QCOMPARE((*fake_)->messages.size(), size_t{1});
      QCOMPARE((*fake_)->messages[0].prompt, c.said);
      QCOMPARE((*fake_)->messages[0].title, std::string(kTemplateChoiceTitle));
      QVERIFY2(unchanged(), c.file);
      // 設定を読み込む.
      (*fake_)->messages.clear();
      {
        PreViewSet d(Ctx(), ShaftTemplateLayout());
        QVERIFY(testing_window::ActivateWindowOf(d.BtnRead));
        ScopedModalRunner answer(PickTemplate(c.file));
        testing_window::Click(d.BtnRead);
        QCOMPARE((*fake_)->messages.size(), size_t{1});
        QCOMPARE((*fake_)->messages[0].prompt, c.said);
        QCOMPARE((*fake_)->messages[0].title, std::string("出力テンプレート設定"));
        QCOMPARE(d.TxtARSetTitle->text(), QString("標準テンプレート"));
        QCOMPARE(d.TxtColW[1][3]->text(), QString("30"));
        testing_window::Click(d.BtnOK);
        QVERIFY2(unchanged(), c.file);
      }
      // The start, with the file the settings file names.
      (*fake_)->messages.clear();
      std::string name = c.file;
      TemplateCells grid = before.TemplateGrid;
      QVERIFY(ReadStartTemplate({TemplateFolder(folder_->path())}, "ZSJ", name, ShaftTemplateShape(),
                                rp.ReportSections, grid));
      QCOMPARE(name, std::string("Default.ZSJ"));
      QCOMPARE(grid(1, 2), std::string("標準テンプレート"));
      QCOMPARE(grid(4, 5), std::string("30"));
      QCOMPARE((*fake_)->messages.size(), size_t{1});
      QCOMPARE((*fake_)->messages[0].prompt, c.said + "既定の印刷テンプレートファイル(Default.ZSJ)を使います．");
      QCOMPARE((*fake_)->messages[0].title, std::string(kTemplateCheckTitle));
    }
  }

  // A calculator of the family with two sections and no flags: its tabs and
  // boxes come from its profile, and save and apply use its shape.
  void madeUpCalculatorTakesItsOwnTabsAndShape() {
    ProgramState made;
    made.StartUp.WorkPath = folder_->path();
    made.Report.TemplateExt = "ZSX";
    made.Report.ProgramId = "ZEL8TEST";
    made.Report.ProgramTitle = "試験の計算";
    for (int k = 1; k <= 2; ++k) made.Report.ReportSections.ColCount[k] = kMadeUpColumns[k];
    made.Report.ReportSections.Hidden[1] = 1;  // no flag box may show or change it
    WriteLines(T("Default.ZSX"), {"TITLE,試験用,PROGRAM,ZEL8TEST,,", "INP,入力,,,,", "W1,10,20,30,,",
                                  "RES,結果,,,,", "W2,40,50,,,"});
    const ReportContext ctx = ReportContextOf(made);
    const TemplateLayout layout = MadeUpTemplateLayout();
    QVERIFY(ChooseTemplate(ctx, layout.Shape, "Default.ZSX"));
    QCOMPARE(made.Report.ReportSections.ColWidth[2][2], 50);

    made.Report.TemplateDlgMode = 1;
    PreViewSet d(ctx, layout);
    QCOMPARE(d.TabInput->count(), 2);
    QCOMPARE(d.TabInput->tabText(0), QString("入力条件"));
    QCOMPARE(d.TabInput->tabText(1), QString("計算結果"));
    QVERIFY(d.ChkNotOutPut.empty());
    QCOMPARE(d.TxtColW[1].size(), size_t{3});
    QCOMPARE(d.TxtColW[2].size(), size_t{2});
    QVERIFY(d.TxtColW[3].empty());
    QVERIFY(d.TxtColW[1][0]->isEnabled());
    QCOMPARE(d.TxtColW[1][2]->text(), QString("30"));
    QCOMPARE(d.LblColX[1][2]->text(), QString("30"));  // 10 + 20
    QVERIFY(d.BtnOK->isHidden());

    d.TxtColW[2][0]->setText("45");
    ScopedModalRunner answer([](QDialog& dlg) {
      auto& io = dynamic_cast<PreViewFileIO&>(dlg);
      io.TxtFile->setText("Mine");
      io.BtnOK_Click();
      return io.result();
    });
    d.BtnSave_Click();
    QCOMPARE(made.Report.ReportSettings.TemplateName, std::string("Mine.ZSX"));
    const auto lines = ReadTextLines(T("Mine.ZSX"));
    QVERIFY(lines);
    QCOMPARE(*lines, (std::vector<std::string>{"TITLE,試験用,PROGRAM,ZEL8TEST,,", "INP,入力,,,,", "W1,10,20,30,,",
                                               "RES,結果,,,,", "W2,45,50,,,"}));

    made.Report.TemplateDlgMode = 0;
    PreViewSet e(ctx, layout);
    e.TxtColW[1][1]->setText("22");
    e.BtnOK_Click();
    QCOMPARE(made.Report.ReportSections.ColWidth[1][2], 22);
    QCOMPARE(made.Report.ReportSections.Hidden[1], 1);
  }

  // ---- PreViewFileIO ----

  void listShowsTheExtensionsFilesAndPreselects() {
    WriteLines(T("Cam.zsj"), ShaftLines("カム", "ZEL8CAM"));
    WriteLines(T("Mine.ZSJ"), ShaftLines("私の"));
    WriteLines(T("notes.txt"), {"x"});
    st_->StartUp.DlgResult = 0;
    st_->Report.TemplateFileSel = "Mine.ZSJ";
    PreViewFileIO io(Ctx());
    QCOMPARE(io.windowTitle(), QString("テンプレートを開く"));
    QCOMPARE(io.BtnOK->text(), QString("開く(&O)"));
    QVERIFY(!io.TxtFile->isEnabled() && !io.TxtCom->isEnabled());
    QCOMPARE(Items(io.File1), (QStringList{"Cam.zsj", "Default.ZSJ", "Mine.ZSJ"}));
    QCOMPARE(io.TxtFile->text(), QString("Mine.ZSJ"));
    QCOMPARE(io.TxtCom->text(), QString("私の"));

    io.File1->setCurrentRow(0);  // another calculator's template
    QVERIFY(io.TxtFile->text().isEmpty());
    io.BtnOK_Click();
    QCOMPARE((*fake_)->LastMessage().prompt, std::string("ファイル名がありません．"));
    QCOMPARE((*fake_)->LastMessage().title, std::string("テンプレートを開く"));
    QCOMPARE(io.result(), 0);

    st_->Report.TemplateFileSel = "mine.zsj";  // preselection is exact
    PreViewFileIO io2(Ctx());
    QVERIFY(io2.TxtFile->text().isEmpty());
  }

  void openRefusesAnotherCalculatorsFile() {
    WriteLines(T("Cam.ZSJ"), ShaftLines("カム", "ZEL8CAM"));
    st_->StartUp.DlgResult = 0;
    PreViewFileIO io(Ctx());
    io.TxtFile->blockSignals(true);  // a name that reached the box some other way
    io.TxtFile->setText("Cam.ZSJ");
    io.TxtFile->blockSignals(false);
    io.BtnOK_Click();
    QCOMPARE((*fake_)->LastMessage().prompt,
             std::string("選択したファイルは軸の応力計算の出力テンプレートファイルではありません．"));
    QCOMPARE((*fake_)->LastMessage().style, int(vbExclamation));
    QCOMPARE(io.result(), 0);
  }

  void saveNamesAndTheShippedTemplate() {
    WriteLines(T("Mine.ZSJ"), ShaftLines("私の"));
    WriteLines(T("Cam.ZSJ"), ShaftLines("カム", "ZEL8CAM"));
    struct Case {
      const char* typed;
      int answer;           // to the overwrite question
      const char* message;  // "" = none
      const char* chosen;   // "" = dialog stays open
    } cases[] = {
        {"New", vbOK, "", "New.ZSJ"},
        {"new.zsj", vbOK, "", "new.zsj"},
        {"Default", vbOK, "このファイル名には上書き保存はできできません．", ""},
        {"DEFAULT.zsj", vbOK, "このファイル名には上書き保存はできできません．", ""},
        {"dEfAuLt", vbOK, "このファイル名には上書き保存はできできません．", ""},
        {"Mine", vbCancel, "同名のファイルがあります．上書きしてもよろしいですか？", ""},
        {"mine", vbOK, "同名のファイルがあります．上書きしてもよろしいですか？", "Mine.ZSJ"},
        {"Cam.ZSJ", vbOK, "ファイル名がありません．", ""},  // emptied as typed
        {"../Mine", vbOK, "ファイル名がありません．", ""},
        {"sub/New", vbOK, "ファイル名がありません．", ""},
        {"..", vbOK, "ファイル名がありません．", ""},
    };
    for (const Case& c : cases) {
      ScopedFakePlatform fake;
      fake->msgAnswers = {c.answer};
      st_->StartUp.DlgResult = 1;
      st_->Report.TemplateFileSel = "Default.ZSJ";
      st_->Report.ReportSettings.TemplateTitle = "題";
      PreViewFileIO io(Ctx());
      QCOMPARE(io.windowTitle(), QString("テンプレートを保存する"));
      QCOMPARE(io.BtnOK->text(), QString("保存(&S)"));
      io.TxtFile->setText(QString::fromUtf8(c.typed));
      io.TxtCom->setText("");  // an empty title is accepted
      io.BtnOK_Click();
      const std::string shown = fake->messages.empty() ? "" : fake->messages.back().prompt;
      QVERIFY2(shown == c.message, c.typed);
      if (!fake->messages.empty()) QCOMPARE(fake->messages.back().title, std::string("テンプレートを保存する"));
      if (*c.chosen) {
        QCOMPARE(io.result(), int(QDialog::Accepted));
        QCOMPARE(st_->Report.TemplateFileSel, std::string(c.chosen));
        QVERIFY(st_->Report.TemplateTitleSel.empty());
      } else {
        QCOMPARE(io.result(), 0);
        QCOMPARE(st_->Report.TemplateFileSel, std::string("Default.ZSJ"));
      }
    }
  }

  void pathLikeNamesAreEmptiedWithABeep() {
    st_->StartUp.DlgResult = 1;
    PreViewFileIO io(Ctx());
    io.TxtFile->setText("a/b");
    QVERIFY(io.TxtFile->text().isEmpty());
    QCOMPARE((*fake_)->beeps, 1);
    QVERIFY(!IsTemplateFileName("x\\y") && !IsTemplateFileName("..ZSJ") && IsTemplateFileName("a.b.ZSJ"));
  }

  void cancelLeavesTheNameAlone() {
    st_->StartUp.DlgResult = 1;
    st_->Report.TemplateFileSel = "Default.ZSJ";
    PreViewFileIO io(Ctx());
    io.TxtFile->setText("Other");
    QTest::keyClick(&io, Qt::Key_Escape);
    QCOMPARE(st_->StartUp.DlgResult, -1);
    QCOMPARE(st_->Report.TemplateFileSel, std::string("Default.ZSJ"));
  }
};

QTEST_MAIN(TemplateDialogsTest)
#include "template_dialogs_test.moc"
