// The shaft window's start-up, closing and layout.
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "frame/settings_lines.h"
#include "shaft/files/shaft_settings.h"
#include "shaft/files/shaft_material_table.h"
#include "tests/shaft/app/shaft_window_rig.h"
#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_paths.h"

using namespace zel;
using namespace zel::testing_app;

namespace {

// A data file of the current layout with three nodes, in SI units unless
// `unitLine` says otherwise; `cut` drops lines from the end of the body.
std::string DataFileText(const std::string& unitLine = "0") {
  std::string t = "Korvanaゼルヴァ・軸の応力計算\r\nZ8JK\r\nVer8\r\n" + unitLine + "\r\n3\r\n";
  const char* nodes[] = {"0", "100", "200"};
  for (int i = 0; i < 3; ++i) {
    t += std::string(nodes[i]) + "\r\n" + (i == 1 ? "自由" : "支持") + "\r\n20\r\n0\r\n" +
         (i == 1 ? "1000" : "0") + "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  }
  // The table's values of the material, in the file's unit system as the
  // window writes them.
  const auto value = [engineering = unitLine == "1"](double v) { return MaterialBoxText(v, engineering) + "\r\n"; };
  t += "一般構造用鋼\r\n" + value(210000) + value(81000) + "7.85\r\n0\r\n1\r\nV5_DATA\r\n0\r\n0\r\n0\r\n";
  t += "SS400\r\n" + value(400) + value(231) + value(231) + "1\r\n標準\r\n4\r\n0\r\n0\r\n0\r\n0\r\n0\r\nタイトル\r\nコメント\r\n";
  return t;
}

// The program started again from `app`, the start-up dialog answered with
// its button `button` (0 the first, 3 the continue from the last run).
// False when it ended.
bool StartAgain(Jiku& w, const std::string& app, int button = 0, bool* continueOffered = nullptr) {
  w.StartEnv.appPath = app;
  const ScopedModalRunner answer([button, continueOffered](QDialog& d) {
    auto& s = dynamic_cast<StartUp&>(d);
    if (continueOffered) *continueOffered = s.BtnStart[3]->isEnabled();
    s.BtnStart_Click(button);
    return 1;
  });
  return w.Form_Load("");
}

}  // namespace

class ShaftWindowStartTest : public QObject {
  Q_OBJECT

 private slots:
  void firstStartWithoutSettingsFile() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Jiku& w = *rig.w;
    QCOMPARE(rig.startUpShown, 1);
    QVERIFY(!rig.ContinueEnabled());
    QCOMPARE(w.LblYangTan[0]->text(), Q("N/mm2"));
    QCOMPARE(w.LblLoadTan->text(), Q("(N)"));
    QCOMPARE(w.Model.UnitFactor, kGravityFactor);
    QCOMPARE(w.Settings.DataFolder, rig.app + "Sample");
    QCOMPARE(w.Settings.ImageSettings.NodeNo, 1);
    QCOMPARE(w.Settings.ImageSettings.NodeX, 0);
    QCOMPARE(w.GridRes->ColWidthTwips(3), 1455);  // 1450 twips in whole pixels
    QCOMPARE(w.ComboZai->currentText(), Q("一般構造用鋼"));
    QCOMPARE(w.TxtYang->text(), Q("210000"));
    QVERIFY(!w.TxtYang->isEnabled());
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.Undo.UndoRecording, -1);
    QCOMPARE(w.Undo.UndoGuard, -1);
    QCOMPARE(rig.st.Report.ReportSections.Keys[8], std::string("RES2_DATA"));
    QCOMPARE(rig.st.Report.ReportSections.ColCount[6], 10);
    // The shaft's template identifiers, compiled into its start-up.
    QCOMPARE(rig.st.Report.TemplateExt, std::string("ZSJ"));
    QCOMPARE(rig.st.Report.ProgramId, std::string("ZEL8JIKU"));
    QCOMPARE(rig.st.Report.ProgramTitle, std::string("軸の応力計算"));
  }

  void missingTablesAndTemplate() {
    {  // no material table: a warning, "任意" alone, start goes on
      Rig rig(false, true);
      QVERIFY(rig.Start({Choose(0)}));
      QVERIFY(rig.MessageShown("材質ファイル（MAT_JIKU.CSV）が見つかりません．"));
      QCOMPARE(rig.w->ComboZai->count(), 1);
      QCOMPARE(rig.w->ComboZai->currentText(), Q("任意"));
      QVERIFY(rig.w->TxtYang->isEnabled());
    }
    {  // the chain table under the material table's name: named, "任意" alone
      Rig rig;
      const auto chains = ReadFileBytes(testing_paths::ShippedData("Default/CHAIN.CSV"));
      QVERIFY(chains);
      QVERIFY(WriteFileAtomic(rig.app + "MAT_JIKU.CSV", *chains));
      QVERIFY(rig.Start({Choose(0)}));
      QVERIFY(rig.MessageShown("材質ファイル（MAT_JIKU.CSV）に材質がありません．"));
      QCOMPARE(rig.w->ComboZai->count(), 1);
      QCOMPARE(rig.w->ComboZai->currentText(), Q("任意"));
      QVERIFY(rig.w->TxtYang->isEnabled());
    }
    {  // no report template: the critical message ends the program
      Rig rig(true, false);
      QVERIFY(!rig.Start());
      QVERIFY(rig.w->Ended);
      QCOMPARE(rig.startUpShown, 0);
      const auto m = rig.fake->LastMessage();
      QCOMPARE(m.title, std::string("印刷テンプレートファイルチェック"));
      QCOMPARE(m.prompt, "印刷テンプレートファイル(" + rig.app + "Template/Default.ZSJ)が見つかりません");
      QCOMPARE(m.style, static_cast<int>(vbCritical));
    }
  }

  // A material table an editor saved in UTF-8 with a stray byte in its
  // heading: read in UTF-8, the byte's line named; a name CP932 cannot hold
  // is named when the data file keeps it with "?".
  void aUtf8MaterialTableWithAStrayByte() {
    Rig rig;
    WriteBytes(rig.app + "MAT_JIKU.CSV",
               "材質名,記号,E,G,ν,ρ,σb,τs,τt\xFF\r\n"
               "PTFE®,PTFE,500,180,0.46,2.19,25,15,15\r\n"
               "一般構造用鋼,SS400,210000,81000,0.3,7.85,400,231,231\r\n");
    QVERIFY(rig.Start({Choose(0)}));
    Jiku& w = *rig.w;
    QVERIFY(rig.MessageShown("材質ファイル（MAT_JIKU.CSV）の1行目に読めない文字があります．"));
    QCOMPARE(w.ComboZai->count(), 3);
    QCOMPARE(w.ComboZai->itemText(0), Q("PTFE®"));
    QCOMPARE(w.ComboZai->itemText(1), Q("一般構造用鋼"));
    rig.AddNode(0, "支持");
    rig.AddNode(100, "支持");
    w.show();
    w.ComboZai->setFocus();
    QTest::keyClick(w.ComboZai, Qt::Key_Home);
    QCOMPARE(w.ComboZai->currentText(), Q("PTFE®"));
    rig.fake->messages.clear();
    rig.fake->fileAnswers = {rig.app + "ptfe.Z8JK"};
    testing_window::Click(w.BtnSave);
    QCOMPARE(rig.fake->messages.size(), size_t{2});
    QCOMPARE(rig.fake->messages[0].prompt,
             std::string("次の名称には保存できない文字「®」があり，「?」として保存しました．\r\nPTFE®"));
    QCOMPARE(rig.fake->LastMessage().prompt, rig.app + "ptfe.Z8JKにデータを保存しました．");
    // The report title is in the file too, and named with the material.
    w.St().Report.ReportSettings.Title = "PTFE®製シャフト Ø25";
    rig.fake->messages.clear();
    rig.fake->fileAnswers = {rig.app + "ptfe.Z8JK"};
    testing_window::Click(w.BtnSave);
    QCOMPARE(rig.fake->messages[0].prompt,
             std::string("次の名称には保存できない文字「®」があり，「?」として保存しました．\r\nPTFE®\r\n\r\n"
                         "次のタイトルには保存できない文字「®」「Ø」があり，「?」として保存しました．\r\nPTFE®製シャフト Ø25"));
    // A memory slot keeps the material and the title as they are: its
    // recall takes the table's row and names no missing one (the recall
    // calculates, which may have its own say about the shaft).
    w.OptClcMemoMode_Click(1);
    w.BtnClcMemoNo_Click(2);
    w.ComboZai->setCurrentIndex(1);
    w.St().Report.ReportSettings.Title = "";
    rig.fake->messages.clear();
    w.OptClcMemoMode_Click(0);
    w.BtnClcMemoNo_Click(2);
    QCOMPARE(w.ComboZai->currentText(), Q("PTFE®"));
    QCOMPARE(w.St().Report.ReportSettings.Title, std::string("PTFE®製シャフト Ø25"));
    for (const auto& m : rig.fake->messages) QVERIFY2(m.prompt.find("PTFE") == std::string::npos, m.prompt.c_str());
  }

  // The settings file is the suite's own: a material and a report title
  // CP932 cannot hold come back as they were after End and a start that
  // continues from the last run, and nothing is said on the way.
  void theLastRunKeepsEveryCharacter() {
    Rig rig;
    WriteBytes(rig.app + "MAT_JIKU.CSV",
               "\xEF\xBB\xBF材質名,記号,E,G,ν,ρ,σb,τs,τt\r\n"
               "PTFE® 樹脂 Ø,PTFE,500,180,0.46,2.19,25,15,15\r\n"
               "一般構造用鋼,SS400,210000,81000,0.3,7.85,400,231,231\r\n");
    QVERIFY(rig.Start());
    Jiku& w = *rig.w;
    rig.AddNode(0, "支持");
    rig.AddNode(100, "支持");
    w.show();
    w.ComboZai->setFocus();
    QTest::keyClick(w.ComboZai, Qt::Key_Home);
    QCOMPARE(w.ComboZai->currentText(), Q("PTFE® 樹脂 Ø"));
    rig.st.Report.ReportSettings.Title = "PTFE®製シャフト Ø25";
    rig.st.Report.ReportSettings.Comment = "材質：PTFE® 樹脂 Ø\r\n二行目";
    rig.fake->messages.clear();
    rig.fake->msgAnswers = {vbNo};  // ended without saving the data
    w.MnuEnd_Click();

    ProgramState st2;
    Jiku w2(st2);
    QVERIFY(StartAgain(w2, rig.app, 3));
    QCOMPARE(w2.ComboZai->currentText(), Q("PTFE® 樹脂 Ø"));
    QCOMPARE(w2.TxtKigou->text(), Q("PTFE"));
    QCOMPARE(st2.Report.ReportSettings.Title, std::string("PTFE®製シャフト Ø25"));
    QCOMPARE(st2.Report.ReportSettings.Comment, std::string("材質：PTFE® 樹脂 Ø\r\n二行目"));
    for (const auto& m : rig.fake->messages) QVERIFY2(m.prompt.find("PTFE") == std::string::npos, m.prompt.c_str());
  }

  // Every material box under "任意" left blank or holding a point alone, one
  // box or all of them, comes back as it was left when the next start
  // continues the last run, and the settings file is read without a word.
  void aMaterialBoxLeftBlankOrAPointComesBackAtTheNextStart() {
    const auto boxesOf = [](Jiku& w) {
      return std::vector<QLineEdit*>{w.TxtYang,    w.TxtYoko,    w.TxtMitudo,  w.TxtKigou,
                                     w.TxtTuyosaM, w.TxtTuyosaS, w.TxtTuyosaT};
    };
    const auto textsOf = [&](Jiku& w) {
      std::vector<std::string> texts;
      for (QLineEdit* box : boxesOf(w)) texts.push_back(S(box->text()));
      return texts;
    };
    for (const char* state : {"", "."}) {
      for (size_t box = 0; box <= 7; ++box) {
        const std::string where = std::string("「") + state + "」 in box " + std::to_string(box);
        Rig rig;
        QVERIFY(rig.Start());
        Jiku& w = *rig.w;
        rig.AddNode(0, "支持");
        rig.AddNode(100, "支持");
        w.BtnNodeCmd_Click(4);
        w.TabMain->setCurrentIndex(1);
        QVERIFY(testing_window::ActivateWindowOf(w.TxtYang));
        w.ComboZai->setFocus();
        QTest::keyClick(w.ComboZai, Qt::Key_End);
        QCOMPARE(w.ComboZai->currentText(), Q("任意"));
        const std::vector<QLineEdit*> boxes = boxesOf(w);
        for (size_t i = 0; i < boxes.size(); ++i) {
          if (box == boxes.size() || i == box) testing_window::ClickAndRetype(boxes[i], Q(state));
        }
        const std::vector<std::string> left = textsOf(w);
        rig.fake->msgAnswers = {vbNo};  // ended without saving the data
        w.MnuEnd_Click();
        rig.fake->messages.clear();

        ProgramState st2;
        Jiku w2(st2);
        bool offered = false;
        QVERIFY2(StartAgain(w2, rig.app, 3, &offered), where.c_str());
        QVERIFY2(offered, where.c_str());
        for (const auto& m : rig.fake->messages) QVERIFY2(false, (where + ": " + m.prompt).c_str());
        QCOMPARE(w2.ComboZai->currentText(), Q("任意"));
        QVERIFY2(textsOf(w2) == left, where.c_str());
      }
    }
  }

  // The reference values of the picture ("イメージ表示条件設定") come back
  // at the next start as they were typed, whatever number they spell, and
  // the settings file is read without a word. A blank or a point alone is
  // no number, which the dialog does not take.
  void pictureReferencesComeBackAsTypedAtTheNextStart() {
    const auto boxesOf = [](ImgSet& s) { return std::vector<QLineEdit*>{s.TxtDMax, s.TxtMMax, s.TxtFMax, s.TxtJMax}; };
    for (const char* typed : {"0.5", "1.", "007", "2.50"}) {
      Rig rig;
      QVERIFY(rig.Start());
      rig.modal = {[&](QDialog& d) {
        auto& s = dynamic_cast<ImgSet&>(d);
        QVERIFY(testing_window::ActivateWindowOf(s.TxtDMax));
        for (QLineEdit* box : boxesOf(s)) testing_window::ClickAndRetype(box, Q(typed));
        testing_window::Click(s.BtnOK);
      }};
      rig.w->MnuImgConfig_Click();
      QCOMPARE(rig.w->Settings.ImageSettings.ShaftRef, std::string(typed));
      rig.w->MnuEnd_Click();
      rig.fake->messages.clear();

      ProgramState st2;
      Jiku w2(st2);
      QVERIFY(StartAgain(w2, rig.app, 3));
      for (const auto& m : rig.fake->messages) QVERIFY2(false, m.prompt.c_str());
      std::vector<std::string> shown;
      const ScopedModalRunner look([&](QDialog& d) {
        for (QLineEdit* box : boxesOf(dynamic_cast<ImgSet&>(d))) shown.push_back(S(box->text()));
        return 0;
      });
      w2.MnuImgConfig_Click();
      QVERIFY2(shown == std::vector<std::string>(4, typed), typed);
    }
  }

  // Every material of the table is listed, then "任意".
  void materialTableOf120RowsListsThemAll() {
    Rig rig;
    std::string csv = "name,symbol,E,G,nu,rho,sb,ss,st\r\n";
    for (int i = 1; i <= 120; ++i) csv += "M" + std::to_string(i) + ",S,1,1,0,1,1,1,1\r\n";
    rig.WriteText(rig.app + "MAT_JIKU.CSV", csv);
    QVERIFY(rig.Start());
    QCOMPARE(rig.w->ComboZai->count(), 121);
    QCOMPARE(rig.w->ComboZai->itemText(119), Q("M120"));
    QCOMPARE(rig.w->ComboZai->itemText(120), Q("任意"));
    // "一般構造用鋼" is not in this table: the start from zero takes the first entry.
    QCOMPARE(rig.w->ComboZai->currentText(), Q("M1"));
  }

  void templateWidthsAndFlagsAreApplied() {
    Rig rig;
    QVERIFY(rig.Start());
    const ReportSectionTable& sec = rig.st.Report.ReportSections;
    QCOMPARE(rig.st.Report.ReportSettings.TemplateTitle, std::string("標準テンプレート"));
    QCOMPARE(sec.ColCount[8], 12);
    QCOMPARE(sec.ColWidth[1][1], 17);
    QCOMPARE(sec.ColWidth[8][12], 17);
    QCOMPARE(sec.Hidden[8], 0);
    QCOMPARE(rig.st.Report.ReportSettings.PrintDocName, std::string("Korvanaゼルヴァ・軸の応力計算"));
  }

  void settingsFileRestoresTheLastRunInItsUnits() {
    Rig rig;
    // First run: engineering units, three nodes, a free-entry material.
    QVERIFY(rig.Start());
    Jiku& w = *rig.w;
    rig.AddNode(0, "支持");
    rig.AddNode(100, "自由", 50);
    rig.AddNode(200, "支持");
    w.BtnNodeCmd_Click(4);
    w.ComboZai->setCurrentIndex(w.ComboZai->findText(Q("任意")));
    w.TxtYang->setText("21000");
    rig.modal = {[](QDialog& d) {
      auto& c = dynamic_cast<ClcSet&>(d);
      c.OptTanni[1]->setChecked(true);
      c.BtnOK_Click();
    }};
    w.MnuClcConfig_Click();
    QCOMPARE(w.Model.UnitSystem, 1);
    QVERIFY(std::fabs(w.Model.LoadF[2] - 50 / kGravityFactor) < 1e-12);
    const std::string yang = S(w.TxtYang->text());
    rig.st.Report.ReportSettings.Comment = "一行目\r\n二行目\r\n三行目";
    rig.st.Report.ReportSettings.ImgPos = 1;
    rig.fake->msgAnswers = {vbNo};  // ended without saving the data
    w.MnuEnd_Click();
    QVERIFY(FileExists(rig.app + "ZEL8_JIKU.MNU"));

    // Second run continues from the settings file.
    ProgramState st2;
    Jiku w2(st2);
    w2.StartEnv.appPath = rig.app;
    bool continueEnabled = false;
    const ScopedModalRunner answer([&](QDialog& d) {
      auto& s = dynamic_cast<StartUp&>(d);
      continueEnabled = s.BtnStart[3]->isEnabled();
      s.BtnStart_Click(3);
      return 1;
    });
    QVERIFY(w2.Form_Load(""));
    QVERIFY(continueEnabled);
    QCOMPARE(w2.LblYangTan[0]->text(), Q("kgf/mm2"));
    QCOMPARE(w2.Model.NodeCount, 3);
    QVERIFY(std::fabs(w2.Model.LoadF[2] - 50 / kGravityFactor) < 1e-9);
    QCOMPARE(w2.GridNode->Rows(), 3);
    QCOMPARE(w2.ComboZai->currentText(), Q("任意"));
    QCOMPARE(S(w2.TxtYang->text()), yang);
    QCOMPARE(st2.Report.ReportSettings.Comment, std::string("一行目\r\n二行目\r\n三行目"));
    QCOMPARE(st2.Report.ReportSettings.ImgPos, 1);
    QCOMPARE(w2.DataChanged, 0);
  }

  // A damaged settings file is named at the start, under its own title,
  // and the start goes on from a first start's values for what the file
  // cannot give: it offers to continue the last run only when the file gave
  // its data set, and the report's heading block (its delimiters, title and
  // comment) comes whole or as a first start has it. A settings file that
  // cannot be read (a folder in its place, a file larger than the reader
  // takes) is named alike and offers nothing to continue.
  void aDamagedSettingsFileIsNamedAndTheStartGoesOn() {
    Rig rig;
    QVERIFY(rig.Start());
    ReportSettingsRecord& heading = rig.st.Report.ReportSettings;
    const ReportSettingsRecord firstStart = heading;
    heading.Title = "段付き軸の計算";
    heading.Comment = "一行目";
    rig.AddNode(0, "支持");
    rig.AddNode(100, "自由", 50);
    rig.AddNode(200, "支持");
    rig.w->BtnNodeCmd_Click(4);
    rig.fake->msgAnswers = {vbNo};  // ended without saving the data
    rig.w->MnuEnd_Click();
    const std::vector<std::string> lines = *ReadTextLines(rig.app + "ZEL8_JIKU.MNU");
    auto lostLineEnd = lines;  // after node 1's support, line 18
    lostLineEnd[17] += lostLineEnd[18];
    lostLineEnd.erase(lostLineEnd.begin() + 18);
    const std::vector<std::string> half(lines.begin(), lines.begin() + static_cast<long>(lines.size() / 2));
    auto youngAsText = lines;  // Young's modulus after the nodes and the material's name
    youngAsText[15 + 1 + 3 * 13 + 1] = "abc";
    // The heading block ends the file: three delimiters, the title and the
    // comment's one line. The first delimiter's line end lost.
    QCOMPARE(lines.back(), heading.Comment);
    auto headingJoined = lines;
    const size_t delimiter = lines.size() - 5;
    headingJoined[delimiter] += headingJoined[delimiter + 1];
    headingJoined.erase(headingJoined.begin() + static_cast<long>(delimiter) + 1);
    auto tooLarge = lines;  // a comment longer than a text file may be
    tooLarge.back() += std::string(kTextFileLimit, 'x');
    const struct {
      const char* what;
      std::vector<std::string> lines;
      const char* said;
      int nodes;
      bool continued;
      bool folder = false;
      bool headingOfFirstStart = false;
    } cases[] = {
        {"a line end lost", lostLineEnd, "設定ファイル（ZEL8_JIKU.MNU）の", 0, false},
        {"cut at half", half, "設定ファイル（ZEL8_JIKU.MNU）の69行目から後がありません．", 3, true},
        {"empty", {}, "設定ファイル（ZEL8_JIKU.MNU）が空です．", 0, false},
        {"a text for Young's modulus", youngAsText, "設定ファイル（ZEL8_JIKU.MNU）の57行目が読み込めません．", 0, false},
        {"a folder in the file's place", {}, "設定ファイル（ZEL8_JIKU.MNU）が読み込めません．", 0, false, true, true},
        {"a line end lost in the heading block", headingJoined, "設定ファイル（ZEL8_JIKU.MNU）の", 3, true, false, true},
        {"larger than a text file may be", tooLarge, "設定ファイル（ZEL8_JIKU.MNU）が読み込めません．", 0, false, false,
         true},
    };
    for (const auto& c : cases) {
      std::filesystem::remove_all(rig.app + "ZEL8_JIKU.MNU");
      if (c.folder) {
        std::filesystem::create_directory(rig.app + "ZEL8_JIKU.MNU");
      } else {
        TextWriter tw;
        for (const auto& l : c.lines) tw.Line(l);
        QVERIFY(tw.Commit(rig.app + "ZEL8_JIKU.MNU", FileForm::Own));
      }
      rig.fake->messages.clear();
      ProgramState st2;
      Jiku w2(st2);
      bool continued = !c.continued;
      // Continuing where it is not offered is what a first start does.
      QVERIFY2(StartAgain(w2, rig.app, c.continued ? 3 : 0, &continued), c.what);
      QVERIFY2(continued == c.continued, c.what);
      QCOMPARE(rig.fake->messages.size(), size_t(1));
      QCOMPARE(rig.fake->messages[0].title, std::string(kSettingsCheckTitle));
      QVERIFY2(rig.fake->messages[0].prompt.rfind(c.said, 0) == 0, rig.fake->messages[0].prompt.c_str());
      QCOMPARE(w2.Model.NodeCount, c.nodes);
      QCOMPARE(w2.GridNode->Rows(), c.nodes);
      QCOMPARE(w2.DataChanged, 0);
      if (c.headingOfFirstStart) {
        const ReportSettingsRecord& shown = st2.Report.ReportSettings;
        QCOMPARE(shown.Delims, firstStart.Delims);
        QCOMPARE(shown.Title, firstStart.Title);
        QCOMPARE(shown.Comment, firstStart.Comment);
      }
    }
    std::filesystem::remove_all(rig.app + "ZEL8_JIKU.MNU");
  }

  // A file's own material values, which the table's row of its name no
  // longer holds, are kept under "任意" and named by the read; the next start
  // that continues from the settings file keeps and names them alike.
  void continueStartTakesTheMaterialAsAReadDoes() {
    Rig rig(false);
    const std::string name = "クロムモリブデン鋼 SCM440";
    const std::string row = name + ",SCM440,210000,81000,0.3,7.85,980,566,566";
    std::string table = Cp932ToUtf8(ReadFileBytes(testing_paths::ShippedData("Default/MAT_JIKU.CSV")).value_or(""));
    QVERIFY(table.find(row) != std::string::npos);
    table.replace(table.find(row), row.size(), name + ",SCM440,210000,81000,0.3,7.85,1000,580,580");
    rig.WriteText(rig.app + "MAT_JIKU.CSV", table);
    rig.Ship({"Sample/段付き中空軸.Z8JK", "stepped.Z8JK"});
    QVERIFY(rig.Start());
    rig.w->show();
    rig.fake->fileAnswers = {rig.app + "stepped.Z8JK"};
    testing_window::Click(rig.w->BtnRead);
    std::string said;
    for (const auto& m : rig.fake->messages) {
      if (m.prompt.rfind("データの材質（" + name, 0) == 0) said = m.prompt;
    }
    QVERIFY(said.find("曲げ基準強さ 980（材質ファイル 1000）") != std::string::npos);
    rig.w->MnuEnd_Click();

    ProgramState st2;
    Jiku w2(st2);
    QVERIFY(StartAgain(w2, rig.app, 3));
    QCOMPARE(rig.TimesShown(said), size_t(2));
    QCOMPARE(w2.ComboZai->currentText(), Q("任意"));
    QVERIFY(w2.TxtTuyosaM->isEnabled());
    const std::pair<QLineEdit*, const char*> kept[] = {
        {w2.TxtTuyosaM, "980"}, {w2.TxtTuyosaS, "566"}, {w2.TxtTuyosaT, "566"}, {w2.TxtKigou, "SCM440"}};
    for (const auto& [box, text] : kept) QCOMPARE(box->text(), Q(text));
    QCOMPARE(w2.Model.MatName, name);
    QCOMPARE(w2.MaterialShown(), name);
    QCOMPARE(w2.DataChanged, 0);
  }

  // The window comes back where it was closed, however often the program is
  // started: the place written is the place restored.
  void windowPlaceSurvivesRestarts() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.w->show();
    rig.w->setGeometry(130, 170, 1100, 760);
    QApplication::processEvents();
    const QRect client = rig.w->geometry();
    const QRect frame = rig.w->frameGeometry();
    QVERIFY(frame != client);  // the platform draws a frame around the client
    rig.w->MnuEnd_Click();
    for (int start = 1; start <= 3; ++start) {
      ProgramState st;
      Jiku w(st);
      QVERIFY(StartAgain(w, rig.app));
      QApplication::processEvents();
      QCOMPARE(w.geometry(), client);
      QCOMPARE(w.frameGeometry(), frame);
      w.MnuEnd_Click();
    }
  }

  // A place kept on a display that is no longer there (a monitor unplugged,
  // a smaller screen) is not taken: the window comes back at its kept size,
  // centred on the screen there is. On the screen it was kept on, it comes
  // back whole on it: where it was, moved left as far as it ran past the
  // screen's right edge.
  void windowKeptOffTheScreenComesBackCentred() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.w->MnuEnd_Click();
    std::vector<std::string> lines = *ReadTextLines(rig.app + "ZEL8_JIKU.MNU");
    lines[0] = " 28500 ";  // 1900 pixels from the left
    lines[1] = " 2550 ";   // 170 pixels from the top
    TextWriter kept;
    for (const auto& l : lines) kept.Line(l);
    const int width = static_cast<int>(Val(lines[2])) / 15, height = static_cast<int>(Val(lines[3])) / 15;
    struct Case {
      int screenWidth, screenHeight;
      QPoint place;
    };
    const Case cases[] = {
        {1920, 1080, QPoint(1920 - width, 170)},
        {3000, 1080, QPoint(1900, 170)},
        {1280, 1024, QPoint(qRound((1280 - width) / 2.0), qRound((1024 - height) / 2.0))},
        {1900, 1080, QPoint(qRound((1900 - width) / 2.0), qRound((1080 - height) / 2.0))},
    };
    for (const Case& c : cases) {
      QVERIFY(kept.Commit(rig.app + "ZEL8_JIKU.MNU"));
      rig.fake->screenWidthTwips = c.screenWidth * 15;
      rig.fake->screenHeightTwips = c.screenHeight * 15;
      ProgramState st;
      Jiku w(st);
      QVERIFY(StartAgain(w, rig.app));
      QCOMPARE(w.geometry(), QRect(c.place, QSize(width, height)));
      w.MnuEnd_Click();
    }
  }

  void settingsFileWithSmallWidthAndMissingTemplate() {
    Rig rig;
    QVERIFY(rig.Start());
    rig.w->GridRes->setColumnWidth(2, 0);
    rig.w->MnuEnd_Click();
    std::vector<std::string> lines = *ReadTextLines(rig.app + "ZEL8_JIKU.MNU");
    // 0 nodes: line 17 is T1; T36 is the width of GridRes column 2, T60 the template.
    QCOMPARE(lines[16], std::string("一般構造用鋼"));
    lines[16 + 35] = "5";
    lines[16 + 59] = "";
    TextWriter tw;
    for (const auto& l : lines) tw.Line(l);
    QVERIFY(tw.Commit(rig.app + "ZEL8_JIKU.MNU"));
    {
      ProgramState st2;
      Jiku w2(st2);
      w2.StartEnv.appPath = rig.app;
      QVERIFY(w2.Form_Load(""));
      QCOMPARE(w2.Settings.GridResWidths[2], 10L);
      QCOMPARE(st2.Report.ReportSettings.TemplateName, std::string("Default.ZSJ"));
    }
    lines[16 + 59] = "Nai.ZSJ";
    TextWriter tw2;
    for (const auto& l : lines) tw2.Line(l);
    QVERIFY(tw2.Commit(rig.app + "ZEL8_JIKU.MNU"));
    // A template the settings file names that is no longer there gives way
    // to the default one, named; the program goes on.
    ProgramState st3;
    Jiku w3(st3);
    w3.StartEnv.appPath = rig.app;
    QVERIFY(w3.Form_Load(""));
    QVERIFY(rig.MessageShown("印刷テンプレートファイル(" + rig.app + "Template/Nai.ZSJ)が見つかりません．"
                             "既定の印刷テンプレートファイル(Default.ZSJ)を使います．"));
    QCOMPARE(st3.Report.ReportSettings.TemplateName, std::string("Default.ZSJ"));
  }

  void commandLineFiles() {
    struct Case {
      const char* file;
      std::string arg;  // "%" stands for the folder
      bool opened;
    };
    const Case cases[] = {
        {"a.Z8JK", "\"%a.Z8JK\"", true},   // quoted path
        {"b.z8jk", "%b.z8jk", true},       // kind tag in lower case
        {"c.JK1", "%c.JK1", true},         // previous version: read in its layout, as a file manager hands it over
        {"d.Z8JK", "%missing.Z8JK", false},  // no such file
    };
    for (const Case& c : cases) {
      Rig rig;
      std::string text = DataFileText();
      // The previous layout has no reserved lines.
      if (EndsWithIgnoringCase(c.file, "JK1")) text.replace(text.find("0\r\n0\r\n0\r\n0\r\n0\r\nタイトル"), 15, "");
      rig.WriteText(rig.app + c.file, text);
      std::string arg = c.arg;
      arg.replace(arg.find('%'), 1, rig.app);
      QVERIFY(rig.Start({Choose(0)}, arg));
      QCOMPARE(rig.startUpShown, c.opened ? 0 : 1);
      QCOMPARE(rig.w->Model.NodeCount, c.opened ? 3 : 0);
      if (c.opened) {
        QCOMPARE(rig.w->windowTitle(), Q(std::string("軸の応力計算 - [") + c.file + "]"));
        QCOMPARE(rig.fake->LastMessage().prompt, rig.app + c.file + "の読込が完了しました．");
        QCOMPARE(rig.w->GridNode->TextMatrix(1, 3), std::string(" 1000"));
      } else {
        QCOMPARE(rig.w->windowTitle(), Q("軸の応力計算"));
        QVERIFY(rig.fake->messages.empty() || rig.fake->LastMessage().title != "既存データ読込");
      }
    }
  }

  void commandLineFileInEngineeringUnitsSwitchesTheWindow() {
    Rig rig;
    rig.WriteText(rig.app + "e.Z8JK", DataFileText("1"));
    QVERIFY(rig.Start({}, rig.app + "e.Z8JK"));
    QCOMPARE(rig.w->LblYangTan[0]->text(), Q("kgf/mm2"));
    QCOMPARE(rig.w->LblLoadTan->text(), Q("(kgf)"));
    QCOMPARE(rig.w->Model.LoadF[2], 1000.0);
    // The table material shows its values in kgf/mm2.
    QCOMPARE(rig.w->TxtTuyosaM->text(), Q("40.7886485191171"));
  }

  // A file of engineering units written before holds the table material's
  // strengths as whole kgf/mm²: it opens with the table's material, without
  // a word of differing values.
  void anEarlierFilesWholeKgfStrengthsAreTheTablesMaterial() {
    Rig rig;
    std::string text = DataFileText("1");
    for (const auto& [exact, whole] : {std::pair<std::string, std::string>{MaterialBoxText(400, true), "41"},
                                       {MaterialBoxText(231, true), "24"},
                                       {MaterialBoxText(210000, true), "21414"},
                                       {MaterialBoxText(81000, true), "8260"}}) {
      for (size_t at = text.find(exact); at != std::string::npos; at = text.find(exact)) {
        text.replace(at, exact.size(), whole);
      }
    }
    rig.WriteText(rig.app + "old.Z8JK", text);
    QVERIFY(rig.Start({}, rig.app + "old.Z8JK"));
    QCOMPARE(rig.w->ComboZai->currentText(), Q("一般構造用鋼"));
    for (const auto& m : rig.fake->messages) QVERIFY2(m.prompt.find("異なります") == std::string::npos, m.prompt.c_str());
  }

  void damagedCommandLineFileIsNotReportedAsRead() {
    Rig rig;
    std::string text = DataFileText();
    text.resize(text.find("一般構造用鋼") - 40);  // ends inside the node block
    rig.WriteText(rig.app + "broken.Z8JK", text);
    QVERIFY(rig.Start({Choose(0)}, rig.app + "broken.Z8JK"));
    // A shaft file that cannot be read whole fails to read, as in every
    // calculator, naming the line the file lacks; it is no refusal.
    QVERIFY(rig.MessageStarting("データ読込に失敗しました．\r\nデータファイル（broken.Z8JK）の"));
    QVERIFY(!rig.MessageStarting("選択したファイルは"));
    QVERIFY(!rig.MessageShown(rig.app + "broken.Z8JK" + "の読込が完了しました．"));
    QCOMPARE(rig.startUpShown, 1);
    QCOMPARE(rig.w->Model.NodeCount, 0);
    QCOMPARE(rig.w->windowTitle(), Q("軸の応力計算"));
  }

  void startUpChoicesReturnToTheDialog() {
    Rig rig;
    // Work assistance cancelled, open dialog cancelled, then the work
    // assistance confirmed.
    QVERIFY(rig.Start({Choose(1), CancelDialog(), Choose(2), Choose(1), [](QDialog& d) {
                         auto& s = dynamic_cast<SizeSet&>(d);
                         s.OptGrid[2]->setChecked(true);
                         s.TxtGridPitch->setText("50");
                         s.BtnOK_Click();
                       }}));
    QCOMPARE(rig.startUpShown, 3);
    QCOMPARE(rig.fake->fileDialogs.size(), size_t{1});
    QCOMPARE(rig.w->Settings.GridMode, 2);
    QCOMPARE(rig.w->Settings.GridPitch, 50.0);
    QCOMPARE(rig.w->ComboZai->currentText(), Q("一般構造用鋼"));

    Rig closed;
    QVERIFY(!closed.Start({Choose(-1)}));
    QVERIFY(closed.w->Ended);
  }

  void ctrlZInATextBoxUndoesThroughTheWindow() {
    Rig rig;
    QVERIFY(rig.Start());
    Jiku& w = *rig.w;
    w.show();
    rig.AddNode(0, "支持");
    QTest::keyClicks(w.TxtLoadF, "5");
    QCOMPARE(w.TxtLoadF->text(), Q("05"));
    QCOMPARE(w.Model.LoadF[1], 5.0);
    QTest::keyClick(w.TxtLoadF, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.TxtLoadF->text(), Q("0"));
    QCOMPARE(w.Model.LoadF[1], 0.0);
    QTest::keyClick(w.TxtLoadF, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.TxtLoadF->text(), Q("05"));
  }

  // A load box refuses the paste key, and so the context menu's paste.
  void thePasteOfTheContextMenuIsThePasteKey() {
    Rig rig;
    QVERIFY(rig.Start());
    Jiku& w = *rig.w;
    rig.AddNode(0, "支持");
    QVERIFY(testing_window::ShowAndPaste(w.TxtLoadF, "1e308", *rig.fake));
    QCOMPARE(w.TxtLoadF->text(), Q("0"));
    QCOMPARE(w.Model.LoadF[1], 0.0);
  }

  void closingWithChangedData() {
    {
      Rig rig;
      QVERIFY(rig.Start());
      rig.AddNode(0, "支持");
      rig.fake->msgAnswers = {vbYes};
      QVERIFY(rig.w->Form_Unload());  // stays open
      QCOMPARE(rig.fake->fileDialogs.size(), size_t{1});
      QCOMPARE(rig.fake->fileDialogs[0].title, std::string("現データを保存する"));
      rig.fake->msgAnswers = {vbCancel};
      QVERIFY(rig.w->Form_Unload());
      QVERIFY(!rig.w->Ended);
    }
    {
      Rig rig;
      QVERIFY(rig.Start());
      rig.AddNode(0, "支持");
      rig.fake->msgAnswers = {vbNo};
      QVERIFY(!rig.w->Form_Unload());
      QVERIFY(rig.w->Ended);
      QCOMPARE(rig.fake->LastMessage().prompt, std::string("現データは変更されています。\r\n変更を保存しますか？"));
      QVERIFY(!FileExists(rig.app + "ZEL8_JIKU.MNU"));
    }
  }

  void endMenuWritesTheSettingsAndClosesThroughTheQuestion() {
    Rig rig;
    QVERIFY(rig.Start());
    Jiku& w = *rig.w;
    w.show();
    rig.AddNode(0, "支持");
    // The window kept by キャンセル writes nothing; いいえ writes the
    // settings, then closes.
    rig.fake->msgAnswers = {vbCancel};
    w.MnuEnd->trigger();
    QVERIFY(!FileExists(rig.app + "ZEL8_JIKU.MNU"));
    QCOMPARE(rig.fake->LastMessage().title, std::string("終了確認"));
    QVERIFY(w.isVisible());
    QVERIFY(!w.Ended);
    rig.fake->msgAnswers = {vbNo};
    w.MnuEnd->trigger();
    QVERIFY(FileExists(rig.app + "ZEL8_JIKU.MNU"));
    QVERIFY(!w.isVisible());
    QVERIFY(w.Ended);
  }

  void layoutFollowsTheWindowSize() {
    Rig rig;
    QVERIFY(rig.Start());
    Jiku& w = *rig.w;
    w.show();
    auto twips = [](int px) { return px * 15; };
    // Too small: back to the minimum size, where the width limits the picture.
    w.resize(800, 400);
    QApplication::processEvents();
    QCOMPARE(twips(w.Central->width()), 15585);
    QCOMPARE(twips(w.Central->height()), w.DesignHeight);
    QCOMPARE(w.Pic1->width(), TwipsToPixels(15225));
    QCOMPARE(w.Pic1->height(), TwipsToPixels(15225 / 4.1638));
    QCOMPARE(w.TabMain->width(), TwipsToPixels(12375));
    // Much wider than high: the height limits the picture, its aspect stays.
    w.resize(2200, w.height() + TwipsToPixels(1500) / 1);
    QApplication::processEvents();
    const double H = twips(w.Central->height());
    const double picH = H - w.DesignHeight + 3657;
    QCOMPARE(w.Pic1->height(), TwipsToPixels(picH));
    QCOMPARE(w.Pic1->width(), TwipsToPixels(picH * 4.1638));
    QVERIFY(w.Pic1->x() + w.Pic1->width() < w.Central->width() - 100);
    QCOMPARE(w.TabMain->y(), TwipsToPixels(1245 + TwipsToPixels(picH) * 15.0 + 105) - 0);
  }

  void tabSwitchesSetTheWidthAndRecordUndo() {
    Rig rig;
    QVERIFY(rig.Start());
    Jiku& w = *rig.w;
    w.show();
    QCOMPARE(w.Undo.UndoCount(), 0);
    w.TabMain->setCurrentIndex(1);
    QCOMPARE(w.Undo.UndoCount(), 1);
    QCOMPARE(w.Undo.UndoList(1).Item, std::string("11"));
    QCOMPARE(w.Undo.UndoList(1).Old, std::string("0"));
    QCOMPARE(w.Undo.UndoList(1).New, std::string("1"));
    w.UndoRedo('U');
    QCOMPARE(w.TabMain->currentIndex(), 0);
    QCOMPARE(w.Undo.UndoCount(), 0);
    w.UndoRedo('R');
    QCOMPARE(w.TabMain->currentIndex(), 1);

    // With a result, the result tabs widen the tab control and switching is
    // not recorded.
    w.TabMain->setCurrentIndex(0);
    rig.AddNode(0, "支持");
    rig.AddNode(100, "自由", 100);
    rig.AddNode(200, "支持");
    rig.SetDiameters(1, 20);
    rig.SetDiameters(2, 20);
    w.BtnClc_Click();
    QCOMPARE(w.Model.ResultValid, 1);
    QVERIFY(w.TabMain->currentIndex() >= 2);
    const int recorded = w.Undo.UndoCount();
    QCOMPARE(w.TabMain->width(), w.Central->width() - TwipsToPixels(390));
    w.TabMain->setCurrentIndex(0);
    QCOMPARE(w.TabMain->width(), TwipsToPixels(12375));
    w.TabMain->setCurrentIndex(1);
    QCOMPARE(w.Undo.UndoCount(), recorded);
  }
};

QTEST_MAIN(ShaftWindowStartTest)
#include "start_test.moc"
