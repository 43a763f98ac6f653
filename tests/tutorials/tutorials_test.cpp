// The tutorials as the build leaves them in build/bin/tut_html/, and what
// opens them: every source became a PDF with a page for each section and
// its pictures, the start page links them all, the launcher's button and
// every calculator's two tutorial menu items open a document that is there,
// and every shipped sample opens in its program and calculates without a
// message. What keeps a source's quotes in step with the windows: a quoted
// text must be shown whole, in the field its caption names, by the pictures
// of its section, and a source whose quote is not shown there is refused;
// what is quoted prints as it stands.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QComboBox>
#include <QTableWidget>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "chain/app/chain1.h"
#include "chain/core/chain_tension.h"
#include "tests/support/click_and_type.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "common/files.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "docs/tutorials/tool/tutorial_pdf.h"
#include "docs/tutorials/tool/tutorial_scenes.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "launcher/zelva_menu.h"
#include "platform/qt_text.h"

using namespace zel;
using namespace zel::tutorials;
namespace fs = std::filesystem;

namespace {

const std::string kSources = testing_paths::SourceRoot() + "docs/tutorials/";
const std::string kBuilt = zel::testing_paths::BuildRoot() + "bin/tut_html/";

std::vector<std::string> SourceNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kSources)) {
    const std::string file = e.path().filename().string();
    if (file.rfind("zel8_tut_", 0) == 0 && e.path().extension() == ".md") names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct PdfFacts {
  int pages = 0;
  size_t images = 0;  // distinct image objects drawn on the pages
};

PdfFacts ReadPdf(const std::string& path) {
  PdfFacts facts;
  QPDF pdf;
  pdf.processFile(path.c_str());
  std::set<QPDFObjGen> images;
  for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
    ++facts.pages;
    for (auto& [name, image] : page.getImages()) images.insert(image.getObjGen());
  }
  facts.images = images.size();
  return facts;
}

// The text of a PDF, without its blanks (which the layout adds or drops).
std::string PdfText(const std::string& pdf) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
    return "pdftotext is not installed (poppler-utils; scripts/setup.sh installs it)";
  }
  const std::string txt = pdf + ".txt";
  if (std::system(("pdftotext '" + pdf + "' '" + txt + "'").c_str()) != 0) return {};
  std::string text;
  for (const char c : ReadFileBytes(txt).value_or("")) {
    if (c != ' ' && c != '\n') text += c;
  }
  fs::remove(txt);
  return text;
}

// The built tutorial folder, seen from a scratch program folder.
void LinkTutorials(ProgramFolder& folder) { fs::create_directory_symlink(kBuilt, folder.app + "tut_html"); }

}  // namespace

class TutorialsTest : public QObject {
  Q_OBJECT

 private slots:
  // Every source is a PDF: the title page and a page or more for each
  // section, every picture it names drawn; the start page links each one.
  void everySourceIsADocumentWithItsPictures() {
    const std::vector<std::string> names = SourceNames();
    QCOMPARE(names.size(), size_t(13));
    const std::string top = Cp932ToUtf8(ReadFileBytes(kBuilt + "tut_top.htm").value_or(""));
    for (const std::string& name : names) {
      const char* n = name.c_str();
      const TutorialOutline outline = ReadOutline(ReadFileBytes(kSources + name + ".md").value_or(""));
      QVERIFY2(!outline.title.empty() && !outline.sections.empty(), n);
      const std::string pdf = kBuilt + "pdf/" + name + ".pdf";
      QVERIFY2(FileExists(pdf), n);
      const PdfFacts facts = ReadPdf(pdf);
      QVERIFY2(facts.pages >= int(outline.sections.size()) + 1, n);
      const std::set<std::string> pictures(outline.pictures.begin(), outline.pictures.end());
      QVERIFY2(!pictures.empty(), n);
      QVERIFY2(facts.images >= pictures.size(), n);
      QVERIFY2(top.find("href=\"pdf/" + name + ".pdf\"") != std::string::npos, n);
    }
  }

  // Each calculator's "個別チュートリアル" and "共通操作" open a document the
  // build made; so does the launcher's tutorial button with the start page.
  void everyTutorialMenuOpensADocument() {
    for (const ProgramEntry& entry : Programs()) {
      const char* n = entry.program.c_str();
      ProgramFolder folder;
      LinkTutorials(folder);
      std::unique_ptr<QWidget> w = OpenWindow(entry, folder);
      QVERIFY2(w, n);
      for (const char* caption : {"個別チュートリアル(&T)", "共通操作(&K)"}) {
        QAction* item = MenuItem(*w, caption);
        QVERIFY2(item && item->isEnabled(), n);
        folder.fake->opened.clear();
        item->trigger();
        QVERIFY2(folder.fake->opened.size() == 1, n);
        const std::string& opened = folder.fake->opened[0];
        QVERIFY2(opened.rfind(folder.app + "tut_html/pdf/zel8_tut_", 0) == 0, opened.c_str());
        QVERIFY2(FileExists(opened), opened.c_str());
      }
    }
    ProgramFolder folder;
    LinkTutorials(folder);
    std::unique_ptr<ZelvaMenu> menu = OpenLauncher(folder);
    QVERIFY(menu);
    menu->BtnTutori_Click();
    QCOMPARE(folder.fake->opened, std::vector<std::string>{folder.app + "tut_html/tut_top.htm"});
  }

  // Every shipped sample opens in its program from the command line and
  // calculates to results without a message; a shape drawing imports
  // without one.
  void everySampleOpensAndCalculates() {
    int samples = 0;
    for (const auto& e : fs::directory_iterator(testing_paths::ShippedData("Sample"))) {
      const std::string file = e.path().filename().string();
      const ProgramEntry* entry = ProgramForFile(file);
      QVERIFY2(entry, file.c_str());
      ProgramFolder folder;
      std::unique_ptr<QWidget> w = OpenWindow(*entry, folder, folder.Sample(file));
      QVERIFY2(w, file.c_str());
      for (const auto& m : folder.fake->messages) {
        QVERIFY2(m.prompt.find("完了しました") != std::string::npos, (file + ": " + m.prompt).c_str());
      }
      folder.fake->messages.clear();
      ++samples;
      if (UpperAscii(e.path().extension().string()) == ".DXF") continue;
      Calculate(*entry, *w);
      QVERIFY2(folder.fake->messages.empty(), (file + ": " + folder.fake->LastMessage().prompt).c_str());
      QVERIFY2(OutputsOffered(*w), file.c_str());
    }
    QVERIFY(samples >= 20);
  }

  // The chain that the chain sample designs is the one its window
  // recommends, and its safety factor is above the minimum it asks for.
  void theChainSampleIsASoundDesign() {
    ProgramFolder folder;
    std::unique_ptr<QWidget> w = OpenWindow(*FindProgram("Zel8_Chain"), folder, folder.Sample("ローラーチェーン_例.Z8CH"));
    QVERIFY(w);
    auto& chain = static_cast<Chain1&>(*w);
    QVERIFY(!chain.LblYobi->text().isEmpty());
    QCOMPARE(chain.ComboYobi->currentText().trimmed(), chain.LblYobi->text().trimmed());
    const double sf = Val(S(chain.LblSf->text()));
    const double minimum = Val(S(chain.TxtSRMin->text()));
    QVERIFY2(minimum > 0 && sf > minimum, S(chain.LblSf->text() + " / " + chain.TxtSRMin->text()).c_str());
  }

  // The chain tutorial for a user who follows it with clicks: the sample
  // opened, chain 60 tried and the recommended chain chosen again (the
  // tension goes, the boxes stay as tensioned and the release says it has
  // nothing to give back), the sample opened again, and the release and the
  // tensioning of sections 4 and 5; each number the tutorial quotes, where
  // the user is told to look.
  void theChainTutorialHoldsForAUserWhoFollowsIt() {
    ProgramFolder folder;
    const std::string sample = folder.Sample("ローラーチェーン_例.Z8CH");
    std::unique_ptr<QWidget> window = OpenWindow(*FindProgram("Zel8_Chain"), folder, sample);
    QVERIFY(window);
    auto& w = static_cast<Chain1&>(*window);
    QVERIFY(testing_window::ActivateWindowOf(&w));
    FakePlatform& fake = *folder.fake;
    const auto text = [](const QWidget* field) {
      if (const auto* label = qobject_cast<const QLabel*>(field)) return label->text().trimmed();
      if (const auto* box = qobject_cast<const QLineEdit*>(field)) return box->text().trimmed();
      return static_cast<const QComboBox*>(field)->currentText().trimmed();
    };
    struct Quote {
      const QWidget* field;
      const char* shown;
    };
    const auto quoted = [&](const std::vector<Quote>& quotes, const char* where) {
      for (const Quote& q : quotes) {
        QVERIFY2(text(q.field) == Q(q.shown), (std::string(where) + ": " + S(text(q.field)) + " for " + q.shown).c_str());
      }
    };
    const auto showTab = [&w](int tab) {
      QTest::mouseClick(w.Tab1->tabBar(), Qt::LeftButton, {}, w.Tab1->tabBar()->tabRect(tab).center());
      QCOMPARE(w.Tab1->currentIndex(), tab);
    };
    const std::vector<Quote> tensioned = {{w.TxtX2, "521.382176"}, {w.LblSouKoma, "70"}, {w.LblKomaBase, "70"},
                                          {w.ComboKomaA, "0"},      {w.LblYurumi, "0"},   {w.LblShu, "1778.0"},
                                          {w.LblOffset, "オフセットリンク不要"}};
    // Section 2: the sample as opened, tensioned by its read.
    quoted({{w.LblK1, "1.3"}, {w.LblHosei, "2.86"}, {w.LblPit, "25.4"}, {w.LblV, "96.52"}, {w.LblFc, "1.778"},
            {w.LblFt, "14.68"}, {w.LblSf, "8.257"}, {w.LblYobi, "80"}, {w.ComboYobi, "80"}},
           "the selection");
    quoted(tensioned, "opened");
    QVERIFY(w.BtnClipCopy->isEnabled());
    // Chain 60, then the recommended one again.
    showTab(0);
    QVERIFY(testing_window::ChooseEntry(w.ComboYobi, w.ComboYobi->itemText(w.ComboYobi->findText("60"))));
    quoted({{w.LblV, "72.39"}, {w.LblFc, "2.37"}, {w.LblSf, "3.717"}, {w.LblYobi, "80"}}, "chain 60");
    QVERIFY(testing_window::ChooseEntry(w.ComboYobi, w.ComboYobi->itemText(w.ComboYobi->findText("80"))));
    quoted({{w.TxtX2, "521.382176"}, {w.ComboKomaA, "0"}, {w.LblSf, "8.257"}}, "chain 80 again");
    QVERIFY(!w.BtnClipCopy->isEnabled());
    fake.messages.clear();
    showTab(1);
    testing_window::Click(w.BtnKaijo);
    QCOMPARE(fake.messages.size(), size_t{1});
    QCOMPARE(fake.messages.front().prompt, std::string(kNothingToRelease));
    quoted({{w.TxtX2, "521.382176"}, {w.ComboKomaA, "0"}}, "released with nothing to give back");
    // The sample opened again, the change let go.
    fake.messages.clear();
    fake.msgAnswers = {vbOK};
    fake.fileAnswers = {sample};
    testing_window::Click(w.BtnRead);
    QCOMPARE(fake.fileDialogs.size(), size_t{1});
    QCOMPARE(fake.messages.size(), size_t{2});  // the question, and the read done
    // Section 4: the sprockets and the tensioned chain.
    showTab(1);
    quoted({{w.LblPCD1, "154.3186"}, {w.LblOD1, "167.4539"}, {w.LblBD1, "138.4386"}, {w.LblPCD2, "307.583"}},
           "the sprockets");
    quoted(tensioned, "opened again");
    QVERIFY(w.BtnClipCopy->isEnabled());
    // Section 5: the release gives the chain as saved back, the tensioning
    // takes it to the tight chain again.
    fake.messages.clear();
    testing_window::Click(w.BtnKaijo);
    QVERIFY(fake.messages.empty());
    quoted({{w.TxtX2, "500"}, {w.TxtY2, "0"}, {w.ComboKomaA, "1"}, {w.LblKomaBase, "69"}, {w.LblSouKoma, "70"},
            {w.LblYurumi, "42.2777"}},
           "released");
    QVERIFY(!w.BtnClipCopy->isEnabled());
    testing_window::Click(w.BtnTension);
    QVERIFY(fake.messages.empty());
    quoted(tensioned, "tensioned");
    QVERIFY(w.BtnClipCopy->isEnabled());
  }

  // A quoted text is shown only where it stands whole: a number not as a
  // part of a longer one nor without its sign, a name not inside a longer
  // name, nothing that a blank, a sign or a bracket ties to the rest; two
  // names apart by a run of blanks and the sentences of a comment each on
  // its own; full-width characters and the minus sign compare as ASCII.
  void aQuotedTextIsShownOnlyWhole() {
    struct Case {
      const char* shown;
      const char* quoted;
      bool found;
    };
    const Case cases[] = {
        {"2.37", "2.37", true},
        {" 3.717", "3.717", true},
        {"(T1= 19)", "19", false},
        {"0.022408 mm (X=115)", "115", false},
        {"506.306838", "506.306838", true},
        {"2.37", "2.3", false},
        {"12.3", "2.3", false},
        {"2.3.1", "2.3", false},
        {"-0.000036", "0.000036", false},
        {"-0.000036", "−0.000036", true},
        {"１５６２．１", "1562.1", true},
        {"M10", "10", false},
        {"1,2", "2", false},
        {"1,2", "1", false},
        {"1,2", "1,2", true},
        {"M16", "M16", true},
        {"M160", "M16", false},
        {"GOOD", "GOOD", true},
        {"GOODS", "GOOD", false},
        {"切下げの有無：有り", "有り", false},
        {"16.027°", "16.027", false},
        {"16.027°", "16.027°", true},
        {"", "0", false},
        {"7", "", false},
        // A word of Japanese is as whole as one of ASCII letters.
        {"1000万回以上", "1000", false},
        {"1000万回以上", "1000万回以上", true},
        {"支持", "支", false},
        {"支持", "支持", true},
        {"単純支持", "支持", false},
        {"ｻｲｸﾛｲﾄﾞ", "サイクロイド", true},
        {"サイクロイド曲線", "サイクロイド", false},
        // A part that a blank, an ideographic blank, "-", "～" or "・" ties
        // to the rest, or a part of a run of one sign, is cut from the value.
        {"60～100", "60", false},
        {"60～100", "100", false},
        {"60～100", "60～100", true},
        {"SWP-A", "SWP", false},
        {"SWP-A", "A", false},
        {"ＨＴＤ　５Ｍ", "ＨＴＤ", false},
        {"ＨＴＤ　５Ｍ", "５Ｍ", false},
        {"ＨＴＤ　５Ｍ", "HTD 5M", true},
        {"S43C～S48C", "S43C", false},
        {"S43C～S48C", "S48C", false},
        {"炭素鋼・合金鋼", "炭素鋼", false},
        {"炭素鋼・合金鋼", "合金鋼", false},
        {"*****", "****", false},
        {"*****", "*****", true},
        {"機械構造用炭素鋼 焼ならし後高周波焼入れ", "機械構造用炭素鋼", false},
        {"機械構造用炭素鋼 焼ならし後高周波焼入れ", "焼ならし後高周波焼入れ", false},
        {"機械構造用炭素鋼 焼ならし後高周波焼入れ", "機械構造用炭素鋼 焼ならし後高周波焼入れ", true},
        // Nor a part that a blank and a sign, a colon, a bracket or a slash
        // tie to the rest.
        {"JIS G 4314 (SUS302/304N1-WPB同等)", "JIS G 4314", false},
        {"JIS G 4314 (SUS302/304N1-WPB同等)", "SUS302", false},
        {"JIS G 4314 (SUS302/304N1-WPB同等)", "JIS G 4314 (SUS302/304N1-WPB同等)", true},
        {"A4 (210 x 297 mm)", "A4", false},
        {"A4 (210 x 297 mm)", "210", false},
        {"両側支持：両軸受に対称", "両軸受に対称", false},
        {"両側支持：両軸受に対称", "両側支持", false},
        {"両側支持：両軸受に対称", "両側支持：両軸受に対称", true},
        {" 1909.091:-1090.909", "1909.091", false},
        {" 1909.091:-1090.909", "-1090.909", false},
        {"-1090.909: 0", "0", false},
        {"-1090.909: 0", "-1090.909", false},
        {"p=10/3", "3", false},
        {"100*", "100", false},
        {"100*", "100*", true},
        // Two names apart by a run of blanks: either one whole.
        {"SWP-A  ピアノ線A種", "SWP-A", true},
        {"SWP-A  ピアノ線A種", "ピアノ線A種", true},
        {"SWP-A  ピアノ線A種", "SWP", false},
        {"SWP-A  ピアノ線A種", "ピアノ線", false},
        // The sentences of a comment: each one whole, with its closing mark
        // or without it.
        {"問題はありません．ただし注意が必要です．", "ただし注意が必要です．", true},
        {"問題はありません．ただし注意が必要です．", "ただし注意が必要です", true},
        {"問題はありません．ただし注意が必要です．", "問題はありません", true},
        {"問題はありません．ただし注意が必要です．", "ただし注意", false},
        {"問題はありません．ただし注意が必要です．", "問題", false},
        // A number is quoted with its unit, as the field shows it.
        {"12.5 mm", "12.5", false},
        {"12.5 mm", "12.5 mm", true},
        // A sentence of a text that says only one is the whole text.
        {"注意が必要です．", "注意が必要です", false},
        {"問題はありません．ただし", "ただ", false},
    };
    for (const Case& c : cases) {
      QVERIFY2(ShowsQuoted(c.shown, c.quoted) == c.found, (std::string(c.shown) + " / " + c.quoted).c_str());
    }
  }

  // A quote holds where the one field its caption names shows it: the
  // field named by its own caption before one named by a neighbour's, by the
  // whole of a caption (less its unit) before one that a part of the caption
  // is, a field before a caption or a comment; a caption that names two
  // fields as closely names none. A word that is a field's value is quoted
  // through its caption; a number always is.
  void aQuoteIsShownOnlyInTheOneFieldItNames() {
    const auto field = [](const char* text, std::vector<std::string> left, std::vector<std::string> above = {},
                          std::vector<std::string> beside = {}, std::vector<std::string> neighbours = {}) {
      return ShownText{text, std::move(left), std::move(above), std::move(beside), std::move(neighbours), true};
    };
    const std::vector<ShownText> chain = {
        {"チェーンの計算 - [7.Z8CH]", {}, {}, {}, {}, false},
        {"10", {}, {}, {}, {}, false},
        {"M+", {}, {}, {}, {}, false},
        field("7", {"最小安全率"}, {}, {}, {"伝動条件"}),
        field("8.257", {"安全率Sf"}),
        field(" 96.52", {"ﾁｪｰﾝ速度V(m/min)"}, {}, {}, {"チェーン仕様"}),
        field("0", {"1"}, {"Ｘ座標"}, {}, {"(mm)"}),
        field("80", {"2"}, {"Ｘ座標"}, {}, {"(mm)"}),
        field("SWP-A", {}, {"材料記号"}),
        field("SWP-A  ピアノ線A種", {"材料"}),
        field("1,2", {"節点番号"}),
        field("1000万回以上", {"かみ合い回数"}),
        field("支持", {"1"}, {"支持の種類"}),
        {"切下げの有無：有り", {}, {}, {}, {}, false},
        {"オフセットリンク不要です", {}, {}, {}, {}, false},
        field("炭素鋼・合金鋼", {"材質"}),
        field("ＨＴＤ　５Ｍ", {"ベルト種類："}),
        field("サイクロイド", {"3"}, {"カム曲線"}),
        field("両側支持：両軸受に対称", {}, {"歯車の支持方法"}),
        field("問題はありません．ただし注意が必要です．", {}, {"計算結果解説"}),
    };
    const std::vector<ShownText> power = {
        field(" 0.102725", {"定格動力(kW)"}),
        field(" 0.12327", {"変速後動力(kW)"}, {"定格動力(kW)"}),
        field(" 1", {"制御時間(sec)"}, {"制動時"}, {"変速後動力(kW)"}),
        field("1740", {"変速後回転数"}, {}, {}, {"制御データ（制御軸基準）"}),
        field(" 1740", {"変速後回転数"}, {}, {}, {"動力・制御関係"}),
        field("16", {"歯数 z"}, {"小歯車"}),
        field("2", {"またぎ歯数"}, {"小歯車"}),
        field("1950.00", {"ベルト長さ="}),
        field("1950", {"移動後ベルト長さ"}),
        field("16.027", {}, {"のぼり行程最大圧力角(゜)"}),
        field("56.4", {"ﾀｲﾐﾝｸﾞ(゜)"}, {"のぼり行程最大圧力角(゜)"}),
    };
    const std::vector<PictureTexts> pictures = {{"chain.png", &chain}, {"power.png", &power}};
    struct Case {
      const char* caption;
      const char* quoted;
      QuoteVerdict verdict;
    };
    const Case cases[] = {
        {"最小安全率", "7", QuoteVerdict::kShown},
        {"最小安全率", "10", QuoteVerdict::kNotShown},
        {"伝動条件", "7", QuoteVerdict::kShown},
        {"", "7", QuoteVerdict::kNumberAlone},
        {"", "M+", QuoteVerdict::kShown},
        {"チェーン速度", "96.52", QuoteVerdict::kShown},
        {"チェーン速度V", "96.5", QuoteVerdict::kNotShown},
        {"1&X座標", "0", QuoteVerdict::kShown},
        {"2&X座標", "80", QuoteVerdict::kShown},
        {"2&X座標", "0", QuoteVerdict::kNotShown},
        {"1&(N)", "0", QuoteVerdict::kNotShown},
        {"切下げの有無", "有り", QuoteVerdict::kShown},
        {"歯先尖りの有無", "有り", QuoteVerdict::kNotShown},
        // A caption that is part of two: the start of one over the inside
        // of the other, else neither.
        {"安全率", "8.257", QuoteVerdict::kShown},
        {"安全率", "7", QuoteVerdict::kNotShown},
        {"小歯車&歯数", "16", QuoteVerdict::kShown},
        {"小歯車&歯数", "2", QuoteVerdict::kNotShown},
        // The whole of a caption, less its unit or closing "=", over a part.
        {"ベルト長さ", "1950.00", QuoteVerdict::kShown},
        {"ベルト長さ", "1950", QuoteVerdict::kNotShown},
        {"移動後ベルト長さ", "1950", QuoteVerdict::kShown},
        // Its own caption on its left over the one above it over its
        // neighbours'.
        {"定格動力", "0.102725", QuoteVerdict::kShown},
        {"定格動力", "0.12327", QuoteVerdict::kNotShown},
        {"変速後動力", "0.12327", QuoteVerdict::kShown},
        {"変速後動力", "1", QuoteVerdict::kNotShown},
        // Fewer captions of its own: the heading's field over the one that
        // has a caption on its left.
        {"のぼり行程最大圧力角", "16.027", QuoteVerdict::kShown},
        {"のぼり行程最大圧力角&ﾀｲﾐﾝｸﾞ", "56.4", QuoteVerdict::kShown},
        // Two fields named as closely: neither, until a closer caption.
        {"変速後回転数", "1740", QuoteVerdict::kSeveralFields},
        {"制御データ&変速後回転数", "1740", QuoteVerdict::kShown},
        // A list of values is one value.
        {"節点番号", "2", QuoteVerdict::kNotShown},
        {"節点番号", "1,2", QuoteVerdict::kShown},
        // A word: through its field's caption, alone where it is no field's
        // value.
        {"材料", "SWP-A", QuoteVerdict::kShown},
        {"材料", "SWP-B", QuoteVerdict::kNotShown},
        {"", "SWP-A", QuoteVerdict::kFieldValue},
        {"", "SWP-B", QuoteVerdict::kNotShown},
        {"", "オフセットリンク不要", QuoteVerdict::kShown},
        // Of a field's text, without a caption: a sentence of a comment; not
        // a name of two side by side, nor any other part.
        {"", "ただし注意が必要です．", QuoteVerdict::kShown},
        {"", "ただし注意", QuoteVerdict::kFieldPart},
        {"", "ピアノ線A種", QuoteVerdict::kFieldValue},
        {"", "ピアノ線", QuoteVerdict::kFieldPart},
        {"", "炭素鋼", QuoteVerdict::kFieldPart},
        {"", "ＨＴＤ", QuoteVerdict::kFieldPart},
        {"", "サイクロ", QuoteVerdict::kFieldPart},
        {"", "両側支持", QuoteVerdict::kFieldPart},
        // The value of a caption and its value in one text is a field's.
        {"", "有り", QuoteVerdict::kFieldValue},
        {"", "有", QuoteVerdict::kFieldPart},
        {"", "切下げ", QuoteVerdict::kShown},
        // A name and what it means in one field's text are one value: its
        // start is no caption of the rest.
        {"歯車の支持方法", "両側支持：両軸受に対称", QuoteVerdict::kShown},
        {"歯車の支持方法", "両軸受に対称", QuoteVerdict::kNotShown},
        {"両側支持", "両軸受に対称", QuoteVerdict::kNotShown},
        // A field's value is quoted whole, in kana and kanji as in ASCII.
        {"かみ合い回数", "1000", QuoteVerdict::kNotShown},
        {"かみ合い回数", "1000万回以上", QuoteVerdict::kShown},
        {"1&支持の種類", "支", QuoteVerdict::kNotShown},
        {"1&支持の種類", "支持", QuoteVerdict::kShown},
    };
    for (const Case& c : cases) {
      const QuoteFinding found = CheckQuote(pictures, c.caption, c.quoted);
      QVERIFY2(found.verdict == c.verdict,
               (std::string(c.caption) + " = " + c.quoted + ": " + std::to_string(int(found.verdict))).c_str());
    }
  }

  // A window pictured twice shows a field twice: the tension and the
  // compression spring side by side, one window in two states. A quote is
  // judged by the pictures it is given (its section's), or by those its
  // caption names; judged by several, a caption whose fields show the quote
  // in one and not in another is a tie that asks for a closer name.
  void aQuoteIsJudgedByThePicturesItIsGiven() {
    const auto field = [](const char* text, const char* caption) {
      return ShownText{text, {caption}, {}, {}, {}, true};
    };
    const std::vector<ShownText> tension = {field("SWP-A", "材料"), field("12", "外径"), field("0.8", "線径")};
    const std::vector<ShownText> compression = {field("SWP-B", "材料"), field("20", "外径"), field("0.8", "線径")};
    const std::vector<PictureTexts> pictures = {{"tension.png", &tension}, {"compression.png", &compression}};
    struct Case {
      const char* caption;
      const char* quoted;
      std::vector<std::string> judging;
      QuoteVerdict verdict;
    };
    const Case cases[] = {
        {"材料", "SWP-A", {"tension.png"}, QuoteVerdict::kShown},
        {"材料", "SWP-B", {"tension.png"}, QuoteVerdict::kNotShown},
        {"材料", "SWP-B", {"compression.png"}, QuoteVerdict::kShown},
        {"材料", "SWP-A", {}, QuoteVerdict::kPicturesDiffer},
        {"材料", "SWP-B", {"tension.png", "compression.png"}, QuoteVerdict::kPicturesDiffer},
        {"材料", "SWP-C", {}, QuoteVerdict::kNotShown},
        {"線径", "0.8", {}, QuoteVerdict::kShown},
        {"compression.png&外径", "20", {"tension.png"}, QuoteVerdict::kShown},
        {"compression.png&外径", "12", {}, QuoteVerdict::kNotShown},
        {"torsion.png&外径", "12", {}, QuoteVerdict::kNoPicture},
    };
    for (const Case& c : cases) {
      const QuoteFinding found = CheckQuote(pictures, c.caption, c.quoted, c.judging);
      QVERIFY2(found.verdict == c.verdict,
               (std::string(c.caption) + " = " + c.quoted + ": " + std::to_string(int(found.verdict))).c_str());
    }

    // In a source: the pictures of the quote's section; those shown last
    // before a section that shows none; all of them in the introduction.
    const QuoteCheck shown = [&pictures](const std::string& caption, const std::string& quoted,
                                         const std::vector<std::string>& judging) {
      return CheckQuote(pictures, caption, quoted, judging);
    };
    const ValueLookup noValues = [](const std::string&) -> const std::string* { return nullptr; };
    std::string source =
        "# ばね\n\n外径 {{外径=12}} mm と {{線径=0.8}} mm\n\n"
        "## 1. 引張ばね\n\n![引張](tension.png)\n\n{{材料=SWP-A}}、{{材料=SWP-B}}\n\n"
        "## 2. 圧縮ばね\n\n![圧縮](compression.png)\n\n{{外径=20}}\n\n"
        "## 3. 圧縮ばねの評価\n\n{{材料=SWP-B}}、{{外径=12}}、{{tension.png&外径=12}}\n";
    std::string error;
    QVERIFY(!FillValues(source, noValues, shown, error));
    const std::vector<std::string> expected = {
        "{{外径=12}}: \"外径\" names fields that show different texts in the pictures (tension.png: \"12\" <外径>; "
        "compression.png: \"20\" <外径>): write a closer caption, or the picture's name joined by \"&\"",
        "{{材料=SWP-B}}: \"SWP-B\" is not shown as \"材料\" in the pictures it is judged by (tension.png)",
        "{{外径=12}}: \"12\" is not shown as \"外径\" in the pictures it is judged by (compression.png)",
    };
    QCOMPARE(QString::fromStdString(error).split('\n'),
             QString::fromStdString(expected[0] + "\n" + expected[1] + "\n" + expected[2]).split('\n'));
  }

  // A text put into a source is printed as the window shows it: the
  // options "*.0 か *.5" and "*.25 か *.75" keep their asterisks, not read as
  // emphasis; so does the springs tutorial's sentence on them.
  void aQuotedTextIsPrintedAsItStands() {
    const std::map<std::string, std::string> values = {{"turns", "*.25 か *.75"}};
    const ValueLookup lookup = [&](const std::string& key) -> const std::string* {
      auto it = values.find(key);
      return it == values.end() ? nullptr : &it->second;
    };
    const QuoteCheck none = [](const std::string&, const std::string&, const std::vector<std::string>&) {
      return QuoteFinding{QuoteVerdict::kShown, {}};
    };
    TempFolder folder;
    const std::string pdf = folder.path() + "t.pdf";
    std::string error;
    QVERIFY2(WriteTutorialPdf("# 総巻数\n\n「\\*.0 か \\*.5」または「{{turns}}」\n", [](const std::string&) { return nullptr; },
                              lookup, none, pdf, error),
             error.c_str());
    QVERIFY(PdfText(pdf).find("「*.0か*.5」または「*.25か*.75」") != std::string::npos);
    QVERIFY(PdfText(kBuilt + "pdf/zel8_tut_bane.pdf").find("「*.0か*.5」または「*.25か*.75」") != std::string::npos);
  }

  // A box or a result is named by the caption on its left and the one
  // above it, a cell of a grid also by the first value of its row, the
  // chosen option by the title of its group; only the cells in a table's
  // view are shown; a button or a window title names no field.
  void aFieldIsNamedByTheCaptionsBesideAndAboveIt() {
    QWidget window;
    window.setWindowTitle("計算 7");
    window.resize(600, 400);
    const auto place = [&window](QWidget* w, int x, int y, int width) {
      w->setParent(&window);
      w->setGeometry(x, y, width, 20);
      return w;
    };
    place(new QLabel("最小安全率"), 10, 10, 80);
    place(new QLineEdit("7"), 100, 10, 60);
    place(new QPushButton("10"), 170, 10, 40);
    place(new QLabel("Ｘ座標"), 100, 40, 60);
    place(new QLabel("Ｙ座標"), 170, 40, 60);
    for (int row = 0; row < 2; ++row) {
      place(new QLabel(QString::number(row + 1)), 10, 70 + 30 * row, 20);
      place(new QLineEdit(QString::fromUtf8(row == 0 ? "円筒" : "角柱")), 30, 70 + 30 * row, 60);
      place(new QLineEdit(QString::number(row * 80)), 100, 70 + 30 * row, 60);
      place(new QLineEdit(QString::number(row * 80 + 5)), 170, 70 + 30 * row, 60);
    }
    auto* group = new QGroupBox("回転方向");
    place(group, 250, 10, 200)->resize(200, 60);
    auto* left = new QRadioButton("時計まわり", group);
    auto* right = new QRadioButton("反時計まわり", group);
    left->setGeometry(10, 20, 90, 20);
    right->setGeometry(100, 20, 90, 20);
    right->setChecked(true);
    auto* table = new QTableWidget(40, 1);
    place(table, 250, 100, 200)->resize(200, 120);
    table->setHorizontalHeaderLabels({"たわみ"});
    for (int r = 0; r < 40; ++r) table->setItem(r, 0, new QTableWidgetItem(QString::number(1000 + r)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const std::vector<ShownText> texts = ShownTexts(window);
    const auto namesOf = [&texts](const char* text) {
      std::vector<std::string> names;
      for (const ShownText& t : texts) {
        if (t.text != text) continue;
        for (const auto* of : {&t.left, &t.above, &t.beside, &t.neighbours}) names.insert(names.end(), of->begin(), of->end());
      }
      return names;
    };
    const auto named = [&](const char* text, const char* name) {
      const std::vector<std::string> names = namesOf(text);
      return std::find(names.begin(), names.end(), name) != names.end();
    };
    QVERIFY(named("7", "最小安全率"));
    QVERIFY(named("80", "Ｘ座標"));
    QVERIFY(named("80", "2"));
    QVERIFY(named("80", "角柱"));
    QVERIFY(named("85", "Ｙ座標"));
    QVERIFY(!named("85", "Ｘ座標"));
    QVERIFY(!named("0", "2"));
    QVERIFY(named("反時計まわり", "回転方向"));
    QVERIFY(namesOf("時計まわり").empty());
    QVERIFY(namesOf("10").empty());
    QVERIFY(namesOf("計算 7").empty());
    QVERIFY(named("1000", "たわみ"));
    QVERIFY(std::none_of(texts.begin(), texts.end(), [](const ShownText& t) { return t.text == "1039"; }));

    const std::vector<PictureTexts> picture = {{"window.png", &texts}};
    QVERIFY(CheckQuote(picture, "2&Ｘ座標", "80").verdict == QuoteVerdict::kShown);
    QVERIFY(CheckQuote(picture, "最小安全率", "10").verdict == QuoteVerdict::kNotShown);
    QVERIFY(CheckQuote(picture, "たわみ", "1039").verdict != QuoteVerdict::kShown);
    QVERIFY(CheckQuote(picture, "", "円筒").verdict == QuoteVerdict::kFieldValue);
  }

  // "{{key}}" takes the window's value and "{{caption=text}}" the text as
  // written; a key without a value, a quote its field does not show and a
  // number quoted without its field are each named, and the source is
  // refused.
  void aSourceQuotingWhatItsWindowsDoNotShowIsRefused() {
    const std::map<std::string, std::string> values = {{"chain.sf", "8.257"}};
    const ValueLookup lookup = [&](const std::string& key) -> const std::string* {
      auto it = values.find(key);
      return it == values.end() ? nullptr : &it->second;
    };
    const std::vector<ShownText> texts = {{"10", {}, {}, {}, {}, false},
                                          {"7", {"最小安全率"}, {}, {}, {}, true},
                                          {"96.52", {"ﾁｪｰﾝ速度V(m/min)"}, {}, {}, {}, true},
                                          {"1.778", {"ﾁｪｰﾝ荷重Fc(kN)"}, {}, {}, {}, true}};
    const std::vector<PictureTexts> pictures = {{"chain.png", &texts}};
    const QuoteCheck shown = [&pictures](const std::string& caption, const std::string& quoted,
                                         const std::vector<std::string>& judging) {
      return CheckQuote(pictures, caption, quoted, judging);
    };

    std::string good = "Sf {{chain.sf}}, V {{チェーン速度=96.52}} m/min, Fc {{チェーン荷重=1.778}} kN, {{最小安全率=7}}";
    std::string error;
    QVERIFY2(FillValues(good, lookup, shown, error), error.c_str());
    QCOMPARE(good, std::string("Sf 8.257, V 96.52 m/min, Fc 1.778 kN, 7"));

    std::string stale = "V {{チェーン速度=72.39}}, Sf {{chain.nmax}}, Fc {{チェーン荷重=1.778}}, {{最小安全率=10}}, {{=10}}";
    const std::string source = stale;
    QVERIFY(!FillValues(stale, lookup, shown, error));
    QCOMPARE(stale, source);
    QVERIFY2(error.find("\"72.39\" is not shown as \"チェーン速度\"") != std::string::npos, error.c_str());
    QVERIFY2(error.find("no value \"chain.nmax\"") != std::string::npos, error.c_str());
    QVERIFY2(error.find("\"10\" is not shown as \"最小安全率\"") != std::string::npos, error.c_str());
    QVERIFY2(error.find("\"10\" is a number quoted without the field it reads") != std::string::npos, error.c_str());
    QVERIFY2(error.find("1.778") == std::string::npos, error.c_str());
  }
};

QTEST_MAIN(TutorialsTest)
#include "tutorials_test.moc"
