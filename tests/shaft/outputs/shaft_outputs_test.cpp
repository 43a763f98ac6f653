/*
 * Checks how a shaft is written out: as report sections, clipboard text, CSV, HTML tables, and as
 * an outline in drawing, DXF and picture files. The text tests mostly share FiveNodeShaft, which
 * runs the real calculation and fills a ShaftOutputSource from its results. That source points at
 * the fixture's model, so a later change to the model shows in the next output, while labels and
 * result grids stay as calculated. The outline tests use uncalculated models from Shaft(), because
 * positions and diameters are enough for them.
 */
#include "shaft/outputs/shaft_outputs.h"

#include <gtest/gtest.h>

#include "common/format.h"
#include "tests/shaft/core/shaft_fixture.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

using report::HandoffSection;

// A calculated five-node shaft in SI units: supports at both ends, a load
// in the middle, a torque between two nodes, a bore in the last element.
struct FiveNodeShaft {
  // Nodes and elements count from 1, and element i runs from node i to node i + 1. The loads
  // therefore sit at x = 100 (force) and at x = 12.5 and 200 (torques), and the bore lies between
  // 200 and 300. The two torques cancel, so only elements 2 and 3 carry torsion.
  FiveNodeShaft() {
    model = test::MakeShaft({0, 12.5, 100, 200, 300}, {"支持", "", "", "", "支持"}, 40);
    model.UnitSystem = 0;
    model.UnitFactor = 1;
    model.LoadF[3] = 1000;
    model.LoadT[2] = 30000;
    model.LoadT[4] = -30000;
    model.DiaIn[4] = 20;
    // Must follow the setting of DiaIn[4], so that the section values of element 4 take the bore
    // into account; a later test compares SecA[4] with the printed cell.
    CalcSectionProperties(model, 4);
    ShaftResults results;
    const auto outcome = test::RunCalc(model, results);
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // calculation is reported here and the fixture is still filled.
    EXPECT_EQ(outcome.Outcome, ShaftCalcOutcome::Done);
    src.Labels = CalcResultLabels(model, results);
    ShaftResultTables tables;
    ShowShaftResults(model, results, test::SteelBoxes().TxtYoko, src.Labels, tables);
    src.GridRes = tables.GridRes;
    src.GridTrq = tables.GridTrq;
    // Points into this same object, so the fixture is used in place; a copy's source would still
    // read the model of the original.
    src.Model = &model;
    src.AccuracyName = model.AccuracyText;
    src.Subdivisions = model.SubDiv;
    src.LoadTan = "(N)";
    src.DistTan = "(N/mm)";
    src.MMTan = "(N･mm)";
    src.YTan = "(mm)";
    src.YaTan = "(rad)";
    src.FTan = "(N)";
    src.MOTan = "(N/mm2)";
    src.YangTan = "N/mm2";
    src.ComboZai = model.MatName;
    src.TxtKigou = "S45C";
    src.TxtYang = "206000";
    src.TxtYoko = "79000";
    src.TxtMitudo = "7.85";
    src.TxtTuyosaM = "294";
    src.TxtTuyosaS = "167";
    src.TxtTuyosaT = "167";
  }
  ShaftModel model;
  ShaftOutputSource src;
};

// Finds a section by its key. The reference points into the caller's vector, which has to outlive
// it. A missing key fails the test and yields a static empty section, so that there is something
// valid to refer to.
const HandoffSection& Section(const std::vector<HandoffSection>& s, const std::string& key) {
  for (const auto& sec : s) {
    if (sec.Key == key) return sec;
  }
  static HandoffSection none;
  ADD_FAILURE() << key;
  return none;
}

TEST(ShaftReportSections, FiveNodesGiveEverySectionItsColumnsAndRows) {
  FiveNodeShaft f;
  const auto sections = ShaftReportSections(f.src);
  struct Expect {
    std::string key;
    size_t columns, rows;
  };
  // Row counts include the header rows: nodes have 1 + 5, elements 2 + 4, and the bending results
  // 2 + 5. The torsion results have 2 + 8, eight rows for four elements.
  const Expect expect[] = {{"BASE_DATA", 5, 1}, {"NODE_DATA", 7, 6}, {"MAT_DATA", 5, 2},  {"ELEM_DATA", 9, 6},
                           {"MAX_DATA", 4, 2},  {"RES1_DATA", 10, 7}, {"MIN_DATA", 4, 1}, {"RES2_DATA", 12, 10}};
  // Stops the test on a wrong count, because the loop below indexes eight sections.
  ASSERT_EQ(sections.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(sections[i].Key, expect[i].key);
    EXPECT_EQ(sections[i].Rows.size(), expect[i].rows) << expect[i].key;
    for (const auto& row : sections[i].Rows) EXPECT_EQ(row.size(), expect[i].columns) << expect[i].key;
  }
}

TEST(ShaftReportSections, CellTextsOfTheFiveNodeShaft) {
  FiveNodeShaft f;
  const auto sections = ShaftReportSections(f.src);
  const auto& base = Section(sections, "BASE_DATA").Rows[0];
  EXPECT_EQ(base[0].text, "節点数= 5");
  EXPECT_EQ(base[1].text, "質量(kg)= " + FormatSignificantWhole(f.model.TotalWeight));
  EXPECT_EQ(base[2].text, "軸の自重：考慮しない");
  EXPECT_EQ(base[3].text, "");
  EXPECT_EQ(base[4].text, "計算精度=標準(" + std::to_string(f.model.SubDiv) + ")");
  // One header row comes before the nodes, so Rows[2] is node 2. Its empty support text is written
  // as 自由, quoted as text, while the numbers stay bare.
  const auto& node2 = Section(sections, "NODE_DATA").Rows[2];
  EXPECT_EQ(report::HandoffRecord(node2), "2,12.5,\"自由\",0,0,0,30000");
  const auto& elem4 = Section(sections, "ELEM_DATA").Rows[5];
  // rfind with position 0 succeeds only at the start, so this is a "starts with" check; the
  // calculated section values that follow are compared separately. Two header rows put element 4
  // at Rows[5].
  EXPECT_EQ(report::HandoffRecord(elem4).rfind("4,40,20,\" 0\",", 0), 0u);
  EXPECT_EQ(elem4[0].kind, report::HandoffCell::Kind::Integer);
  EXPECT_EQ(elem4[2].text, "20");
  // The distributed load is a text cell with a blank in the sign's place, unlike the plain "20" of
  // the bore beside it.
  EXPECT_EQ(elem4[3].text, " 0");
  EXPECT_EQ(elem4[4].text, FormatSignificant(f.model.SecA[4]));
  const auto& mat = Section(sections, "MAT_DATA").Rows;
  EXPECT_EQ(mat[0][2].text, "縦弾性係数(N/mm2)= 206000");
  EXPECT_EQ(mat[1][0].text, "");
  EXPECT_EQ(mat[1][2].text, "曲げ基準強さ(N/mm2)=294");
  EXPECT_EQ(Section(sections, "MAX_DATA").Rows[0][2].text, "最大曲げﾓｰﾒﾝﾄ(N･mm)=" + f.src.Labels.LblMMax);
  // Result rows are the grids' rows as shown.
  const auto& res1 = Section(sections, "RES1_DATA").Rows;
  // The grid has one header row and the section has two, so grid row r is section row r + 1: node
  // 1 is GridRes[1] and res1[2].
  for (int r = 1; r <= 5; ++r) {
    for (int c = 0; c < 10; ++c) EXPECT_EQ(res1[static_cast<size_t>(r) + 1][c].text, f.src.GridRes[r][c]);
  }
  const auto& res2 = Section(sections, "RES2_DATA").Rows;
  EXPECT_EQ(res2[9][11].text, f.src.GridTrq[8][11]);
}

TEST(ShaftReportSections, SelfWeightTextsFollowTheSwitchAndTheGravityText) {
  struct Case {
    int on;
    std::string gravity;
    std::string third, fourth;
  };
  // Self-weight counts as considered only if the switch is on and the gravity text reads as a
  // nonzero number; "abc" has the same effect as "0". The fourth cell is then empty but still
  // present, which keeps the row at five columns.
  const Case cases[] = {{1, "1", "軸の自重：考慮する", "重力加速度(G)= 1"},
                        {1, "0", "軸の自重：考慮しない", ""},
                        {1, "abc", "軸の自重：考慮しない", ""},
                        {0, "1", "軸の自重：考慮しない", ""}};
  FiveNodeShaft f;
  // The base row reads switch and gravity from the model on each call, so no new calculation is
  // needed between the cases.
  for (const Case& c : cases) {
    f.model.SelfWeightOn = c.on;
    f.model.GravityText = c.gravity;
    const auto base = ShaftReportSections(f.src)[0].Rows[0];
    EXPECT_EQ(base[2].text, c.third) << c.on << c.gravity;
    EXPECT_EQ(base[3].text, c.fourth) << c.on << c.gravity;
  }
}

TEST(ShaftReportSections, HeaderRowsHaveTheLayoutOfTheHandMadeFixture) {
  FiveNodeShaft f;
  TextWriter out;
  report::WriteHandoffData(out, "t", "h", ShaftReportSections(f.src), {});
  const auto fixture = ReadTextLines(testing_paths::Fixture("report/fixtures/shaft/ZEL8DATA.TMP"));
  ASSERT_TRUE(fixture);
  const auto mine = SplitLines(out.Content());
  // Every line of ours that holds no value of this shaft stands in the fixture as it is.
  for (int line : {1, 3, 4, 5, 11, 12, 14, 15, 16, 17, 18, 23, 24, 27, 28, 29, 30, 36, 37, 39, 40, 41, 42, 51, 52}) {
    EXPECT_NE(std::find(fixture->begin(), fixture->end(), mine[static_cast<size_t>(line)]), fixture->end())
        << line << ": " << mine[static_cast<size_t>(line)];
  }
}

ShaftOutputHeading Heading(const std::string& comment) {
  return {"軸の応力計算", "題", "[a.Z8JK]-2024/5/17", comment};
}

TEST(ShaftClipboard, LinesAreTheReportCellsBetweenHeadingAndComment) {
  FiveNodeShaft f;
  const std::string text = PasteText(ShaftPasteRows(f.src, Heading("a\r\nb")));
  const auto lines = SplitLines(text);
  // 3 heading lines, 1 + 6 + 2 + 6 + 2 + 7 + 1 + 10 table rows, the comment over two lines.
  ASSERT_EQ(lines.size(), 3u + 35u + 2u);
  EXPECT_EQ(lines[0], "軸の応力計算");
  EXPECT_EQ(lines[1], "出力タイトル\t題");
  EXPECT_EQ(lines[2], "ファイル名，作成日付\t[a.Z8JK]-2024/5/17");
  EXPECT_NE(lines[3].find("\t軸の自重：考慮しない\t\t計算精度="), std::string::npos);  // self-weight off: two tabs
  EXPECT_EQ(lines[6], "2\t12.5\t自由\t0\t0\t0\t30000");
  EXPECT_EQ(lines[14].rfind("1\t40\t0\t", 0), 0u);  // a solid element's bore is the plain 0
  EXPECT_EQ(lines[38], "出力コメント\ta");
  EXPECT_EQ(lines[39], "b");
  // The last line is ended too, yet adds no empty line to the 40 counted above.
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // An empty comment still gives its row, with the caption and an empty second cell.
  const auto empty = SplitLines(PasteText(ShaftPasteRows(f.src, Heading(""))));
  EXPECT_EQ(empty.back(), "出力コメント\t");
}

// The CSV has the same row order as the clipboard, so the line numbers agree with that test.
// Quotes inside a text are doubled, and an empty cell of a text column is written as a pair of
// quotes.
TEST(ShaftCsv, RecordsQuoteTextsAndLeaveRawNumbersBare) {
  FiveNodeShaft f;
  TextWriter out;
  ShaftOutputHeading h = Heading("c1\r\nc2");
  h.Title = "題 \"A\"";
  WriteShaftCsv(out, f.src, h);
  const auto lines = SplitLines(out.Content());
  EXPECT_EQ(lines[0], "\"軸の応力計算\"");
  EXPECT_EQ(lines[1], "\"出力タイトル\",\"題 \"\"A\"\"\"");
  EXPECT_EQ(lines[2], "\"ファイル名，作成日付\",\"[a.Z8JK]-2024/5/17\"");
  EXPECT_EQ(lines[3].rfind("\"節点数= 5\",\"質量(kg)= ", 0), 0u);
  EXPECT_NE(lines[3].find(",\"軸の自重：考慮しない\",\"\",\"計算精度=標準("), std::string::npos);
  EXPECT_EQ(lines[4], "\"節点No\",\"位置(mm)\",\"支持の種類\",\"集中荷重値(N)\",\"分布荷重値(N/mm)\","
                      "\"曲げﾓｰﾒﾝﾄ荷重値(N･mm)\",\"ねじりﾓｰﾒﾝﾄ荷重値(N･mm)\"");
  EXPECT_EQ(lines[6], "2,12.5,\"自由\",0,0,0,30000");
  EXPECT_EQ(lines[11], "\"\",\"\",\"曲げ基準強さ(N/mm2)=294\",\"せん断基準強さ(N/mm2)=167\","
                       "\"ねじり基準強さ(N/mm2)=167\"");
  EXPECT_EQ(lines[13], "\"\",\"(mm)\",\"(mm)\",\"(N/mm)\",\"(mm2)\",\"(mm4)\",\"(mm3)\",\"(mm4)\",\"(mm3)\"");
  // The prefix ends in an opening quote, which shows that the section values are written as quoted
  // text, whereas the element number and the diameters are bare.
  EXPECT_EQ(lines[14].rfind("1,40,0,\" 0\",\"", 0), 0u);
  // The comment is one quoted item over two lines of the file.
  EXPECT_EQ(lines[lines.size() - 2], "\"出力コメント\",\"c1");
  EXPECT_EQ(lines.back(), "c2\"");
  TextWriter empty;
  WriteShaftCsv(empty, f.src, Heading(""));
  EXPECT_EQ(SplitLines(empty.Content()).back(), "\"出力コメント\",\"\"");
}

TEST(ShaftCsv, OneNodeHasNoElementRowsButTheElementHeaders) {
  ShaftModel m;
  m.NodeCount = 1;
  ShaftOutputSource src;
  src.Model = &m;
  TextWriter out;
  WriteShaftCsv(out, src, Heading(""));
  const auto lines = SplitLines(out.Content());
  // caption, title, heading, base, node header, node 1, 2 material, 2 element headers, 2 maxima, ...
  EXPECT_EQ(lines[8].rfind("\"要素No\",", 0), 0u);
  EXPECT_EQ(lines[10].rfind("\"最大たわみ(mm)=", 0), 0u);
}

// Short markers in place of real HTML tags, so that the expected lists show which piece goes
// where.
const HtmlTablePieces kPieces{"<T>", "<R>", "<C>", "</C>", "</R>", "</T>"};

TEST(ShaftHtml, KeywordTables) {
  FiveNodeShaft f;
  // Reads f.src anew on each call, so changes made between calls take effect. An unknown keyword
  // gives no value, which shows up here as "none".
  auto lines = [&](const std::string& k, const std::string& comment = {}) {
    return ShaftHtmlKeyword(k, f.src, comment, kPieces).value_or(std::vector<std::string>{"none"});
  };
  const auto base = lines("TABLE_軸データ");
  EXPECT_EQ(base, (std::vector<std::string>{"<T>", "<R>", "<C>質量(kg)</C>", "<C>軸の自重</C>", "</R>", "<R>",
                                            "<C>" + FormatSignificantWhole(f.model.TotalWeight) + "</C>",
                                            "<C>考慮しない</C>", "</R>", "</T>"}));
  // With self-weight on, a third heading cell appears at index 4, where the closing of the heading
  // row stood before.
  f.model.SelfWeightOn = 1;
  EXPECT_EQ(lines("TABLE_軸データ")[4], "<C>重力加速度(G)</C>");
  const auto nodes = lines("TABLE_節点データ");
  // Two lines open and close the table; each of the 6 rows takes 9 lines, 7 cells and the row's
  // two markers. Node 2 therefore starts at 1 + 2 * 9 = 19, its number is at 20 and its torque,
  // the seventh cell, at 26.
  EXPECT_EQ(nodes.size(), 2u + 6u * 9u);
  EXPECT_EQ(nodes[10], "<R>");
  EXPECT_EQ(nodes[20], "<C>2</C>");
  EXPECT_EQ(nodes[21], "<C>12.5</C>");
  // The HTML table formats the torque with a sign blank and one decimal, unlike the 30000 of the
  // CSV.
  EXPECT_EQ(nodes[26], "<C> 30000.0</C>");
  const auto elems = lines("TABLE_要素データ");
  EXPECT_EQ(elems[3], "<C>軸外径(mm)</C>");
  // The heading row and four elements, each with 9 cells and two row markers.
  EXPECT_EQ(elems.size(), 2u + 5u * 11u);
  EXPECT_EQ(lines("TABLE_各種最大値データ").size(), 2u * 14u);
  const auto res = lines("TABLE_たわみ・曲げ関係データ");
  EXPECT_EQ(res[2], "<C>節点No</C>");
  EXPECT_EQ(res[3], "<C>" + f.src.GridRes[0][1] + "</C>");
  const auto trq = lines("TABLE_ねじり関係データ");
  // A first table of 14 lines precedes the torsion grid. Two lines further, past the table and row
  // markers, is the first heading cell, so index 14 + 4 is grid column 2. The grid's 9 rows have
  // 12 cells and two markers each.
  EXPECT_EQ(trq[14 + 2], "<C>要素No</C>");
  EXPECT_EQ(trq[14 + 4], "<C>" + f.src.GridTrq[0][2] + "</C>");
  EXPECT_EQ(trq.size(), 14u + 2u + 9u * 14u);
  // Without a comment the result is this single word and no table. Otherwise line breaks become
  // <BR> and the comment's own angle brackets are escaped, so they cannot act as tags.
  EXPECT_EQ(lines("TABLE_コメント"), std::vector<std::string>{"無し"});
  EXPECT_EQ(lines("TABLE_コメント", "a\r\n<b>")[2], "<C>a<BR>&lt;b&gt;</C>");
  // The keyword has to match exactly; a trailing blank makes it unknown.
  EXPECT_EQ(lines("TABLE_節点データ "), std::vector<std::string>{"none"});
  f.src.ComboZai = "S&C";
  EXPECT_EQ(lines("TABLE_材料データ")[12], "<C>S&amp;C</C>");
}

// ---- the outline -----------------------------------------------------------------
using Segs = std::vector<OutlineSegment>;

// Builds a model that has only positions and diameters, moving the zero-based lists to the model's
// numbering from 1. An element lies between two nodes, so dout has one entry less than xs; leaving
// out din gives a solid shaft.
ShaftModel Shaft(const std::vector<double>& xs, const std::vector<double>& dout, const std::vector<double>& din = {}) {
  ShaftModel m;
  m.NodeCount = static_cast<int>(xs.size());
  for (size_t i = 0; i < xs.size(); ++i) m.NodeX[i + 1] = xs[i];
  for (size_t i = 0; i < dout.size(); ++i) m.DiaOut[i + 1] = dout[i];
  for (size_t i = 0; i < din.size(); ++i) m.DiaIn[i + 1] = din[i];
  return m;
}

TEST(ShaftOutline, SegmentsInTheirOrder) {
  struct Case {
    const char* name;
    ShaftModel m;
    OutlineGroup g;
    Segs segs;
  };
  // Each segment is x1, y1, x2, y2 with y as half the diameter, so 20 gives 10 and -10. An element
  // gives its upper line, then its lower line; end faces are upright lines. At a step the face
  // takes the larger radius: going from 30 down to 20 it follows the first element at 15, and
  // going up it comes before the second element's lines. Equal diameters have no face between
  // them.
  const Case cases[] = {
      {"one element", Shaft({0, 100}, {20}), OutlineGroup::Outer,
       {{0, 10, 100, 10}, {0, -10, 100, -10}, {0, 10, 0, -10}, {100, 10, 100, -10}}},
      {"one element, no bore", Shaft({0, 100}, {20}), OutlineGroup::Bore, {}},
      {"step down", Shaft({0, 50, 120}, {30, 20}), OutlineGroup::Outer,
       {{0, 15, 50, 15}, {0, -15, 50, -15}, {0, 15, 0, -15}, {50, 15, 50, -15}, {50, 10, 120, 10}, {50, -10, 120, -10},
        {120, 10, 120, -10}}},
      {"step up", Shaft({0, 50, 120}, {20, 30}), OutlineGroup::Outer,
       {{0, 10, 50, 10}, {0, -10, 50, -10}, {0, 10, 0, -10}, {50, 15, 50, -15}, {50, 15, 120, 15}, {50, -15, 120, -15},
        {120, 15, 120, -15}}},
      {"bore begins inside", Shaft({0, 50, 120}, {30, 30}, {0, 10}), OutlineGroup::Bore,
       {{50, 5, 120, 5}, {50, -5, 120, -5}, {120, 5, 120, -5}}},
      {"bore ends inside", Shaft({0, 50, 120}, {30, 30}, {10, 0}), OutlineGroup::Bore,
       {{0, 5, 50, 5}, {0, -5, 50, -5}, {0, 5, 0, -5}, {50, 5, 50, -5}}},
      {"equal diameters", Shaft({0, 50, 120}, {30, 30}), OutlineGroup::Outer,
       {{0, 15, 50, 15}, {0, -15, 50, -15}, {0, 15, 0, -15}, {50, 15, 120, 15}, {50, -15, 120, -15},
        {120, 15, 120, -15}}},
      {"two nodes at one X", Shaft({0, 50, 50, 120}, {30, 30, 20}), OutlineGroup::Outer,
       {{0, 15, 50, 15}, {0, -15, 50, -15}, {0, 15, 0, -15}, {50, 10, 120, 10}, {50, -10, 120, -10},
        {120, 10, 120, -10}}},
      {"start at or below zero", Shaft({-10, 0, 50}, {20, 20}), OutlineGroup::Outer,
       {{-10, 10, 0, 10}, {-10, -10, 0, -10}, {-10, 10, -10, -10}}},
      {"one node", Shaft({0}, {}), OutlineGroup::Outer, {}},
  };
  // The comparison includes the order of the segments, because the files list the lines in this
  // order.
  for (const Case& c : cases) EXPECT_EQ(ShaftOutline(c.m, c.g), c.segs) << c.name;
}

TEST(ShaftOutline, DrawingFileOfOneElement) {
  // Entry 0 holds the layer and colour of the outer lines, entry 1 those of the bore.
  std::array<std::string, 11> names{"外形", "内径"}, colors{"7", ""};
  TextWriter out;
  WriteShaftCadDrawing(out, Shaft({0, 100}, {20}), names, colors);
  // Numbers keep a place for the sign and a blank after them, so 10 and -10 have equal width. The
  // bore's LAYER group is written even though the shaft is solid and has no lines in it.
  EXPECT_EQ(out.Content(),
            "LAYER\r\n外形\r\n7\r\n"
            "LINE\r\n 0 \r\n 10 \r\n 100 \r\n 10 \r\n"
            "LINE\r\n 0 \r\n-10 \r\n 100 \r\n-10 \r\n"
            "LINE\r\n 0 \r\n 10 \r\n 0 \r\n-10 \r\n"
            "LINE\r\n 100 \r\n 10 \r\n 100 \r\n-10 \r\n"
            "LAYER\r\n内径\r\n\r\n");
  TextWriter none;
  WriteShaftCadDrawing(none, Shaft({0}, {}), {}, {});
  EXPECT_EQ(none.Content(), "LAYER\r\n\r\n\r\nLAYER\r\n\r\n\r\n");
}

TEST(ShaftOutline, DxfOfOneElementByteForByte) {
  std::array<std::string, 11> names{"OUT", ""}, colors{"3", ""};
  DxfStyle style;
  TextWriter out;
  WriteShaftDxf(out, Shaft({0, 100}, {20}), names, colors, style);
  // One LINE entity as group code and value pairs: 8 is the layer, 62 the colour, 10 and 20 the
  // start point, 11 and 21 the end point.
  auto line = [](const char* x1, const char* y1, const char* x2, const char* y2) {
    return std::string("  0\r\nLINE\r\n  8\r\nOUT\r\n 62\r\n3\r\n 10\r\n") + x1 + "\r\n 20\r\n" + y1 + "\r\n 11\r\n" + x2 +
           "\r\n 21\r\n" + y2 + "\r\n";
  };
  EXPECT_EQ(out.Content(), "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n"
                           "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_932\r\n  0\r\nENDSEC\r\n"
                           "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" +
                               line("0.000000", "10.000000", "100.000000", "10.000000") +
                               line("0.000000", "-10.000000", "100.000000", "-10.000000") +
                               line("0.000000", "10.000000", "0.000000", "-10.000000") +
                               line("100.000000", "10.000000", "100.000000", "-10.000000") +
                               "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
  // The style keeps the bore row's values.
  EXPECT_EQ(style.layer, "");
  EXPECT_EQ(style.color, "");
  // A bore with empty layer texts names layer "0" and has no colour group.
  TextWriter bore;
  WriteShaftDxf(bore, Shaft({0, 100}, {20}, {10}), names, colors, style);
  EXPECT_NE(bore.Content().find("  8\r\n0\r\n 10\r\n0.000000\r\n 20\r\n5.000000"), std::string::npos);
  TextWriter empty;
  WriteShaftDxf(empty, Shaft({0}, {}), names, colors, style);
  EXPECT_EQ(SplitLines(empty.Content()).size(), 14u + 8u);  // the header, then the eight framing lines
}

// An outside reader takes the shaft's DXF as written: the code page that the
// header declares brings Japanese layer names back as typed, and its audit
// finds nothing to mend.
TEST(ShaftOutline, DxfReadsBackInAnOutsideReader) {
  TempFolder dir;
  std::array<std::string, 11> names{"外形線", "内径線"}, colors{"3", "256"};
  DxfStyle style;
  TextWriter out;
  WriteShaftDxf(out, Shaft({0, 100}, {20}, {10}), names, colors, style);
  ASSERT_TRUE(out.Commit(dir.path() + "shaft.dxf"));
  const EzdxfReading r = ReadWithEzdxf(dir.path() + "shaft.dxf");
  // A missing reader fails the test instead of skipping it.
  ASSERT_FALSE(r.ReaderMissing()) << r.output;
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.encoding, "cp932");
  // One bored element gives four outer lines and then four bore lines.
  std::vector<std::string> want(4, "LINE\t外形線\t");
  want.insert(want.end(), 4, "LINE\t内径線\t");
  EXPECT_EQ(r.entities, want) << r.output;
}

TEST(ShaftOutline, PictureFileEndsWithTheGreyPenForASolidShaft) {
  const ShaftModel m = Shaft({0, 50, 120}, {30, 20});
  const auto pic = ShaftPictureFile(m, "軸の応力計算", 4500, 9000, 30);
  const auto lines = SplitLines(pic.Content());
  EXPECT_EQ(lines[0], "軸の応力計算");
  // After the caption and the two sizes come the x range 0 to 120 and the y range, which is half
  // of the largest diameter 30 to either side.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 11),
            (std::vector<std::string>{" 4500 ", " 9000 ", " 0 ", " 120 ", "-15 ", " 15 ", "PENCOLOR", " 7 ",
                                      "PENWIDTH", " 1 "}));
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"RGBCOLOR", " 200 ", " 200 ", " 200 "}));
  // 11 opening lines, five for each of the 7 outer segments, and the four lines of the grey pen,
  // which are written even though no bore lines follow.
  EXPECT_EQ(lines.size(), 11u + 7u * 5u + 4u);
}

}  // namespace
}  // namespace zel
