// The cam text outputs over the model, without a window: the CSV file of
// worked example A against its golden file, the clipboard's rows per chosen
// section in the link-type and translating programs, the evaluation without
// and with a concave part, the HTML page's cases with the shipped template
// pair, and the picture's name beside the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "cam/core/cam_calc.h"
#include "cam/files/cam_profile.h"
#include "cam/text_outputs/cam_text_outputs.h"
#include "platform/fake_platform.h"
#include "tests/support/file_bytes.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel::cam {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 7> kCurveNames{"等速度", "等加速度", "単弦", "サイクロイド",
                                                 "変形台形", "変形正弦", "変形等速度"};

struct Seg {
  const char* start;
  const char* end;
  const char* disp;
  int curve;
};

// A calculated cam as a window holds it: the typed texts and the result.
struct Calculated {
  CamProgram program;
  std::vector<std::string> texts;
  std::string init = "0";
  std::vector<Seg> segs;
  int rotation = 1;
  CamInput in;
  CamResult result;

  Calculated(CamProgram p, std::vector<std::string> t, std::vector<Seg> s, int rot = 1)
      : program(p), texts(std::move(t)), segs(std::move(s)), rotation(rot) {
    const CamProgramProfile& profile = CamProfile(program);
    in.follower = profile.Follower;
    in.dims = DimsFromTexts(profile.Follower, texts);
    in.InitialDisp = Val(init);
    in.Rotation = rotation;
    in.SegmentCount = static_cast<int>(segs.size());
    for (size_t i = 0; i < segs.size(); ++i) {
      in.SegStart[i + 1] = Val(segs[i].start);
      in.SegEnd[i + 1] = Val(segs[i].end);
      in.SegDisp[i + 1] = Val(segs[i].disp);
      in.SegCurve[i + 1] = segs[i].curve;
    }
    const CamMessage m = CalculateCam(in, UserCurves{}, result);
    EXPECT_TRUE(m.empty()) << m.text;
  }

  // The model as the window fills it.
  CamTextModel Model(std::array<bool, 5> chosen = {true, true, true, true, true}, int step = 100) const {
    const CamProgramProfile& profile = CamProfile(program);
    CamTextModel m;
    m.BaseCaption = profile.Caption;
    m.Chosen = chosen;
    m.Step = step;
    for (size_t i = 0; i < profile.Items.size(); ++i) {
      m.ItemCaptions.push_back(profile.Items[i].Label);
      m.ItemTexts.push_back(texts[i]);
    }
    m.Rotation = rotation;
    m.InitText = init;
    for (int k = 1; k <= in.SegmentCount; ++k) {
      const size_t i = static_cast<size_t>(k);
      m.Segments.push_back({in.SegStart[i], in.SegEnd[i], in.SegDisp[i], kCurveNames[static_cast<size_t>(in.SegCurve[i])]});
    }
    m.LblPress = result.evaluation.LblPress;
    m.LblTotu = result.evaluation.LblTotu;
    m.LblOu = result.evaluation.LblOu;
    m.DispHeading = profile.CoordinateDispHeading();
    m.Tables = &result.tables;
    return m;
  }
};

const Calculated& ExampleA() {
  static const Calculated a(CamProgram::Cam06, {"50", "10", "100", "80", "40", "60", "50", "30", "12"},
                            {{"0", "90", "10", 5}, {"90", "180", "0", 0}, {"180", "270", "-10", 5}});
  return a;
}

// Example B of the link-type cam has a concave part.
const Calculated& ExampleB() {
  static const Calculated b(CamProgram::Cam06, {"50", "10", "100", "80", "40", "60", "50", "30", "12"},
                            {{"0", "40", "25", 5}, {"40", "180", "0", 0}, {"180", "220", "-25", 5}});
  return b;
}

const Calculated& Translating() {
  static const Calculated t(CamProgram::Cam01, {"40", "10", "5", "10"},
                            {{"0", "120", "20", 3}, {"120", "180", "0", 0}, {"180", "300", "-20", 3}});
  return t;
}

std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  size_t start = 0, end;
  while ((end = text.find("\r\n", start)) != std::string::npos) {
    rows.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, text.size()) << "every row ends in CR LF";
  return rows;
}

std::string Golden(const std::string& name) { return testing_paths::Fixture("cam/text_outputs/golden/" + name); }

// ---- CSV --------------------------------------------------------------------------------

// Worked example A at the interval " 10 " with every section; the title holds
// a double quote and the comment two lines. With ZEL_UPDATE_GOLDEN set the
// golden file is written instead (look at it!).
TEST(CamCsv, WorkedExampleAMatchesItsGoldenFile) {
  CamTextModel m = ExampleA().Model();
  m.Title = "リンク形揺動従節板カム \"例A\"";
  m.FileDateText = "[リンク形揺動従節カム_例A.Z8C6]  2026/12/14";
  m.Comment = "変形正弦で10mm上昇\r\n90°停留、10mm下降";
  TextWriter out;
  WriteCamCsv(out, m);
  TempFolder folder;
  const std::string written = folder.path() + "exampleA.csv";
  ASSERT_TRUE(out.Commit(written));
  EXPECT_EQ(test::GoldenDifference(ReadBytes(written), Golden("exampleA.csv")), "");
  const std::string& text = out.Content();
  EXPECT_NE(text.find("\"出力タイトル\",\"リンク形揺動従節板カム \"\"例A\"\"\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("\"出力コメント\",\"変形正弦で10mm上昇\r\n90°停留、10mm下降\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("\"カム基円半径(mm)\",50\r\n"), std::string::npos);
  EXPECT_NE(text.find("\"行程数\",3,\"初期変位\",0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n3,180,270,-10,\"変形正弦\"\r\n"), std::string::npos);
  EXPECT_NE(text.find("\"のぼり行程最大圧力角(゜)\",21.203\r\n"), std::string::npos);
  EXPECT_NE(text.find("\"凹側最小曲率半径(mm)\",\"凹部なし  \"\r\n"), std::string::npos);
}

// Inputs that read as no number write 0; a label without a number writes 0.
TEST(CamCsv, EmptyBoxesAndLabelsWriteZero) {
  CamTextModel m = ExampleA().Model({true, true, true, false, false});
  m.ItemTexts[0] = "";
  m.InitText = "";
  m.LblPress[1] = "";
  TextWriter out;
  WriteCamCsv(out, m);
  EXPECT_NE(out.Content().find("\"カム基円半径(mm)\",0\r\n"), std::string::npos);
  EXPECT_NE(out.Content().find("\"初期変位\",0\r\n"), std::string::npos);
  EXPECT_NE(out.Content().find("\"ﾀｲﾐﾝｸﾞ(゜)\",0\r\n"), std::string::npos);
}

// ---- clipboard rows ---------------------------------------------------------------------

TEST(CamClipboard, RowsPerChosenSection) {
  struct Case {
    const char* name;
    const Calculated& cam;
    std::array<bool, 5> chosen;
    int step;
    size_t rows;
  };
  const Case cases[] = {
      {"cam data, link type", ExampleA(), {true, false, false, false, false}, 10, 14},
      {"cam data, translating", Translating(), {true, false, false, false, false}, 10, 9},
      {"segments: head, count, column heads, three rows", ExampleA(), {false, true, false, false, false}, 10, 3 + 6},
      {"evaluation without a concave part", ExampleA(), {false, false, true, false, false}, 10, 3 + 1 + 7},
      {"evaluation with a concave part", ExampleB(), {false, false, true, false, false}, 10, 3 + 1 + 9},
      {"coordinates at 10 degrees", ExampleA(), {false, false, false, true, false}, 100, 3 + 2 + 37},
      {"coordinates at 0.1 degree", ExampleA(), {false, false, false, true, false}, 1, 3 + 2 + 3601},
      {"comment of one line", ExampleA(), {true, false, false, false, true}, 10, 14 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CamTextModel m = c.cam.Model(c.chosen, c.step);
    const auto rows = Rows(PasteText(CamPasteRows(m)));
    EXPECT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows[0], "カムの種類\t" + CamProfile(c.cam.program).Caption);
    EXPECT_EQ(rows[1], "出力タイトル\t");  // an empty title keeps its row
    EXPECT_EQ(rows[2], "ファイル名，作成日付\t");
  }
}

TEST(CamClipboard, CellsOfEachSection) {
  CamTextModel m = ExampleA().Model({true, true, true, true, true}, 1);
  m.Comment = "一行目\r\n二行目";
  const auto rows = Rows(PasteText(CamPasteRows(m)));
  EXPECT_EQ(rows[3], "カムデータ");
  EXPECT_EQ(rows[4], "カム基円半径(mm)\t50");
  EXPECT_EQ(rows[12], "カッタ半径(mm)\t12");
  EXPECT_EQ(rows[13], "カム回転方向\t反時計まわり");
  EXPECT_EQ(rows[14], "行程データ");
  EXPECT_EQ(rows[15], "行程数\t3\t初期変位\t0");
  EXPECT_EQ(rows[16], "行程No\t開始角度\t終了角度\t相対変位\tカム曲線");
  EXPECT_EQ(rows[17], "1\t0\t90\t10\t変形正弦");
  EXPECT_EQ(rows[19], "3\t180\t270\t-10\t変形正弦");
  EXPECT_EQ(rows[20], "評価データ");
  EXPECT_EQ(rows[21], "のぼり行程最大圧力角(゜)\t21.203");
  EXPECT_EQ(rows[22], "ﾀｲﾐﾝｸﾞ(゜)\t48.4");
  EXPECT_EQ(rows[25], "ﾀｲﾐﾝｸﾞ(゜)\t195.8");
  EXPECT_EQ(rows[26], "発生位置(゜)\t-53.1");
  EXPECT_EQ(rows[27], "凹側最小曲率半径(mm)\t凹部なし  ");  // trailing blanks kept
  EXPECT_EQ(rows[28], "座標データ");
  EXPECT_EQ(rows[29], "θ\t変位(mm)\tカム輪郭距離Ｒ\t角度β\tローラ中心軌跡距離Ｒｒ\t角度βｒ\tカッタ中心軌跡Ｒｃ\t角度βｃ\t"
                      "圧力角\tカム輪郭曲率\tローラ中心曲率");
  EXPECT_EQ(rows[30].substr(0, 2), "0\t");
  EXPECT_EQ(rows[31].substr(0, 4), "0.1\t");
  EXPECT_EQ(rows[30 + 3600].substr(0, 4), "360\t");
  // Ten coordinate cells of FormatSignificant, each with its sign place.
  EXPECT_EQ(std::count(rows[30].begin(), rows[30].end(), '\t'), 10);
  EXPECT_EQ(rows[30].substr(2, 10), " 0\t 40.0\t ");  // no displacement yet; the contour at R − Rr
  // The comment's second line is a row of its own.
  EXPECT_EQ(rows[rows.size() - 2], "出力コメント\t一行目");
  EXPECT_EQ(rows.back(), "二行目");
}

TEST(CamClipboard, TranslatingFollowerHeadsItsDisplacementInMillimetres) {
  const auto rows = Rows(PasteText(CamPasteRows(Translating().Model({false, false, false, true, false}, 100))));
  EXPECT_EQ(rows[4].substr(0, std::string("θ\t変位(mm)\t").size()), "θ\t変位(mm)\t");
  EXPECT_EQ(rows.back().substr(0, 4), "360\t");
}

// ---- HTML ---------------------------------------------------------------------------------

const std::vector<std::string> kSixPieces{"<table>", "<tr>", "<td>", "</td>", "</tr>", "</table>"};

// The page from the shipped page template and the table file given.
struct PageCase {
  const char* name;
  std::vector<std::string> table;  // lines of CAM_HTML_TABLE.TXT
  std::function<void(CamTextModel&)> change;
  std::string refusal;           // the message when the pair is refused
  std::vector<std::string> has;  // texts the page holds
  std::vector<std::string> lacks;
};

TEST(CamHtml, PageCases) {
  const std::vector<std::string> sixWithComments{"// head", "<table>", "//", "<tr>", "<td>", "// middle", "</td>",
                                                 "</tr>", "</table>", "// end"};
  const std::vector<std::string> emptyPiece{"<table>", "<tr>", "<td>", "</td>", "", "</table>"};
  const auto none = [](CamTextModel&) {};
  const PageCase cases[] = {
      {"five markup lines", {"<table>", "<tr>", "<td>", "</td>", "</tr>"}, none,
       "HTML表設定ファイル（CAM_HTML_TABLE.TXT）に異常（行数が６行以外）があります。\r\n表の行が5行しかありません．", {},
       {}},
      {"seven markup lines", {"<table>", "<tr>", "<td>", "</td>", "</tr>", "</table>", "<p>"}, none,
       "HTML表設定ファイル（CAM_HTML_TABLE.TXT）に異常（行数が６行以外）があります。\r\n7行目：表の終わり（６行目）の後"
       "にも行があります．",
       {}, {}},
      {"six and a blank last line", {"<table>", "<tr>", "<td>", "</td>", "</tr>", "</table>", ""}, none, "",
       {"<td>カムの種類</td>"}, {}},
      {"six with comment lines", sixWithComments, none, "",
       {"<td>カムの種類</td>", "<td>リンク形揺動従節板カム</td>", "<td>反時計まわり</td>"}, {"//"}},
      {"an empty line is a piece", emptyPiece, none, "", {"<td>カムの種類</td>\r\n<td>カム基円半径(mm)</td>"}, {}},
      {"unchosen coordinates stay as text", kSixPieces,
       [](CamTextModel& m) { m.Chosen[kCoordinateSection] = false; }, "", {"\r\nTABLE_座標データ\r\n"},
       {"<td>θ</td>"}},
      {"chosen coordinates", kSixPieces, none, "",
       {"<td>θ</td>", "<td>変位(mm)</td>", "<td>360</td>"}, {"TABLE_"}},
      {"an empty comment", kSixPieces, [](CamTextModel& m) { m.Comment.clear(); }, "", {"\r\n無し\r\n"}, {}},
      {"an unchosen comment is still written", kSixPieces,
       [](CamTextModel& m) {
         m.Chosen[kCommentSection] = false;
         m.Comment = "一行目\r\n二行目";
       },
       "", {"<td>一行目<BR>二行目</td>\r\n"}, {"無し"}},
      {"a title with markup", kSixPieces, [](CamTextModel& m) { m.Title = "<b>&"; }, "",
       {"\r\n&lt;b&gt;&amp;\r\n"}, {"<b>&"}},
      {"cell texts escaped", kSixPieces,
       [](CamTextModel& m) {
         m.ItemTexts[0] = "50<";
         m.Segments[0].Curve = "R&D";
         m.Comment = "a<b>\r\nc";
       },
       "", {"<td>50&lt;</td>", "<td>R&amp;D</td>", "<td>a&lt;b&gt;<BR>c</td>"}, {}},
      {"an empty heading and title leave no line", kSixPieces, none, "",
       {"<p class=\"heading\">\r\n</p>\r\n<p class=\"title\">\r\n</p>"}, {}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder work;
    ScopedFakePlatform fake;
    fs::copy_file(testing_paths::ShippedData(kCamHtmlPage), work.path() + kCamHtmlPage);
    TextWriter table;
    for (const std::string& line : c.table) table.Line(line);
    ASSERT_TRUE(table.Commit(work.path() + kCamHtmlTable));
    const auto templates = ReadHtmlTemplates(work.path(), kCamHtmlPage, kCamHtmlTable, kCamHtmlKeywords);
    if (!c.refusal.empty()) {
      EXPECT_FALSE(templates);
      EXPECT_EQ(fake->LastMessage().prompt, c.refusal);
      EXPECT_EQ(fake->LastMessage().title, "HTML出力");
      continue;
    }
    ASSERT_TRUE(templates);
    CamTextModel m = ExampleA().Model();
    c.change(m);
    HtmlPageContent content{m.FileDateText, m.Title, "page.bmp",
                            [&](const std::string& line) { return CamHtmlKeyword(line, m, templates->Table); }};
    std::string page;
    for (const std::string& line : ComposeHtmlPage(*templates, content)) page += line + "\r\n";
    for (const std::string& s : c.has) EXPECT_NE(page.find(s), std::string::npos) << s;
    for (const std::string& s : c.lacks) EXPECT_EQ(page.find(s), std::string::npos) << s;
    EXPECT_NE(page.find("<IMG SRC=\"page.bmp\">"), std::string::npos);
  }
}

// The cam data as one heading and one value row with the texts as typed, the
// evaluation in 7 cells without a concave part and 9 with one.
TEST(CamHtml, TableRows) {
  const HtmlTablePieces pieces{"T", "R", "<", ">", "r", "t"};
  auto cells = [](const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines) {
      if (line == "R") rows.emplace_back();
      else if (line.size() > 1 && line.front() == '<') rows.back().push_back(line.substr(1, line.size() - 2));
    }
    return rows;
  };
  CamTextModel a = ExampleA().Model();
  a.ItemTexts[0] = "50.0";
  const auto cam = cells(*CamHtmlKeyword("TABLE_カムデータ", a, pieces));
  ASSERT_EQ(cam.size(), 2u);
  EXPECT_EQ(cam[0].size(), 1u + 9u + 3u);
  EXPECT_EQ(cam[1].size(), cam[0].size());
  EXPECT_EQ(cam[0].back(), "初期変位");
  EXPECT_EQ(cam[1][1], "50.0");  // as typed
  EXPECT_EQ(cam[1][11], "3");
  const auto eva = cells(*CamHtmlKeyword("TABLE_評価データ", a, pieces));
  ASSERT_EQ(eva.size(), 2u);
  EXPECT_EQ(eva[0].size(), 7u);
  EXPECT_EQ(eva[1].size(), 7u);
  EXPECT_EQ(eva[1][6], "凹部なし  ");
  EXPECT_EQ(eva[1][0], "21.203 ");  // the label's text
  const auto evb = cells(*CamHtmlKeyword("TABLE_評価データ", ExampleB().Model(), pieces));
  EXPECT_EQ(evb[0].size(), 9u);
  EXPECT_EQ(evb[1].size(), 9u);
  EXPECT_EQ(evb[0][8], "発生位置(゜)");
  const auto seg = cells(*CamHtmlKeyword("TABLE_行程データ", a, pieces));
  EXPECT_EQ(seg.size(), 4u);
  EXPECT_EQ(seg[3], (std::vector<std::string>{"3", "180", "270", "-10", "変形正弦"}));
  const auto xy = cells(*CamHtmlKeyword("TABLE_座標データ", Translating().Model(), pieces));
  EXPECT_EQ(xy.size(), 1u + 37u);
  EXPECT_EQ(xy[0][1], "変位(mm)");
  EXPECT_FALSE(CamHtmlKeyword("TABLE_ばねデータ", a, pieces));
}

TEST(CamHtml, ShippedPairIsAcceptedWithItsKeywords) {
  ScopedFakePlatform fake;
  const auto t = ReadHtmlTemplates(testing_paths::ShippedData(), kCamHtmlPage, kCamHtmlTable, kCamHtmlKeywords);
  ASSERT_TRUE(t);
  for (const char* keyword : {"ファイル名＋日付", "出力タイトル", "画像ファイル名", "TABLE_カムデータ", "TABLE_行程データ",
                              "TABLE_評価データ", "TABLE_座標データ", "TABLE_コメント"}) {
    EXPECT_EQ(std::count(t->Page.begin(), t->Page.end(), keyword), 1) << keyword;
  }
  bool charset = false;
  for (const std::string& line : t->Page) charset |= line.find("charset=Shift_JIS") != std::string::npos;
  EXPECT_TRUE(charset);
  for (const char* f : {kCamHtmlPage, kCamHtmlTable}) {
    const std::string raw = ReadBytes(testing_paths::ShippedData(f));
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\n'), std::count(raw.begin(), raw.end(), '\r')) << f;
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(Cp932ToUtf8(raw))), Cp932ToUtf8(raw)) << f;
  }
}

// The page's name without its extension: "x.html" gives "x.bmp".
TEST(CamHtml, PictureNameBesideThePage) {
  const std::pair<const char*, const char*> cases[] = {
      {"x.htm", "x.bmp"}, {"x.html", "x.bmp"}, {"例A.htm", "例A.bmp"}, {"例A.html", "例A.bmp"}, {"abc", "abc.bmp"}};
  for (const auto& [page, picture] : cases) EXPECT_EQ(HtmlPictureName(page), picture) << page;
}

}  // namespace
}  // namespace zel::cam
