// The linkage's outputs on a hand-made step table: the CAD drawing's record
// order in normal mode, per-step layers, shapes without a run, a hidden
// layer's LAYER record, moved points in both drawings, the CSV, the HTML
// tables, the clipboard, the report's sections and picture file, and a DXF
// that an outside reader takes with a clean audit.
#include "linkage/outputs/linkage_outputs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "linkage/outputs/linkage_report_profile.h"
#include "tests/support/crlf_lines.h"
#include "tests/support/cp932_characters.h"
#include "tests/support/ezdxf_reading.h"
#include "tests/support/temp_folder.h"

namespace zel::linkage {
namespace {

// Two nodes: node 1 at the origin, node 2 traced; one LINE on layer 1 and,
// on layer 2, a POINT. Steps 0..last: node 2 moves 1 mm in x a step; every
// step kept.
struct Fixture {
  LinkageModel m = DefaultLinkageModel();
  StepTable t;
  LinkageOutputSource src;

  explicit Fixture(int last = 1) {
    m.Nodes = {{0, 0, 1}, {10, 0, 1}};
    m.Lines.push_back({"LINK00", 1, 0, 0, 10, 0});
    m.Points.push_back({"LINK01", 2, 10, 0, 2});
    m.ShapeDxfFolder = "/d/";
    m.ShapeDxfName = "a\"b.dxf";
    t.Steps = last;
    t.Nodes = 2;
    for (StepGrid<double>* g : {&t.StepNodeX, &t.StepNodeY, &t.HalfBackX, &t.HalfBackY, &t.HalfFwdX, &t.HalfFwdY,
                                &t.VelBaseX, &t.VelBaseY, &t.VelTipX, &t.VelTipY, &t.Speed, &t.AccBaseX,
                                &t.AccBaseY, &t.AccTipX, &t.AccTipY, &t.AccelMagnitude})
      g->Reset(last + 1, 3);
    t.StepFixed.assign(static_cast<size_t>(last + 1), 1);
    t.StepLine.Reset(last + 1, 1);
    t.StepArc.Reset(last + 1, 0);
    t.StepCircle.Reset(last + 1, 0);
    t.StepPoint.Reset(last + 1, 1);
    for (int s = 0; s <= last; ++s) {
      t.StepNodeX(s, 2) = 10 + s;
      t.VelBaseX(s, 2) = 10 + s;
      t.VelTipX(s, 2) = 10 + s;
      t.VelTipY(s, 2) = 2;
      t.Speed(s, 2) = s == 0 ? 0 : 2.0004;
      t.AccBaseX(s, 2) = 10 + s;
      t.AccTipX(s, 2) = 13 + s;
      t.AccelMagnitude(s, 2) = 0.5;
      t.StepLine(s, 0) = {0, 0, 10.0 + s, 0};
      t.StepPoint(s, 0) = {10.0 + s, 0};
    }
    src.Model = &m;
    src.Steps = &t;
    src.HasResult = true;
    src.LastStep = last;
    src.StepTime = 0.5;
    src.LayerShown.fill(true);
    src.Traces = src.Velocity = src.Acceleration = true;
  }
};

// The LAYER records and entity kinds of a drawing file, in order.
std::vector<std::string> Records(const std::string& content) {
  std::vector<std::string> out;
  const std::vector<std::string> lines = SplitLines(content);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l == "LAYER") {
      out.push_back("LAYER " + lines[i + 1] + " " + lines[i + 2]);
      i += 2;
    } else if (l == "LINE" || l == "POINT" || l == "ARC" || l == "CIRCLE") {
      out.push_back(l);
    }
  }
  return out;
}

TEST(LinkageOutputs, RoundToDigitsKeepsTheZeroBeforeThePoint) {
  struct Case {
    double v;
    int digits;
    const char* text;
  } cases[] = {{0.5, 3, "0.5"},  {0.0006, 3, "0.001"}, {0.0004, 3, "0"},   {2.5, 0, "3"},     {-2.5, 0, "-2"},
               {1.23456, 3, "1.235"}, {-0.25, 3, "-0.25"}, {120, 3, "120"}, {0.9914, 3, "0.991"}};
  for (const Case& c : cases) EXPECT_EQ(RoundToDigits(c.v, c.digits), c.text) << c.v;
}

TEST(LinkageOutputs, StepLayerNamesArePaddedToTheLastStep) {
  EXPECT_EQ(StepLayerName("STEP", 0, 120), "STEP000");
  EXPECT_EQ(StepLayerName("STEP", 7, 120), "STEP007");
  EXPECT_EQ(StepLayerName("STEP", 120, 120), "STEP120");
  EXPECT_EQ(StepLayerName("S", 3, 12), "S03");
  EXPECT_EQ(StepLayerName("", 5, 9), "5");
}

TEST(LinkageOutputs, CadDrawingInNormalModeSwitchesLayersInItsOrder) {
  Fixture f;
  f.src.LayerShown[1] = false;  // the point's layer: its LAYER record stays
  TextWriter out;
  DxfStyle state{"0", ""};
  WriteLinkageCadDrawing(out, f.src, {}, state);
  EXPECT_EQ(Records(out.Content()),
            (std::vector<std::string>{"LAYER 0 ", "LAYER LINK00 ", "LINE", "LAYER LINK01 ", "LAYER LINK_TR ", "LINE",
                                      "LAYER LINK_VL 5", "LINE", "LAYER LINK_AC 1", "LINE", "LAYER LINK_AC ",
                                      "LAYER LINK00 ", "LINE", "LAYER LINK01 "}));
  EXPECT_EQ(state.layer, "LINK01");
  // Shown, the moved point follows its node in both drawings.
  f.src.LayerShown[1] = true;
  TextWriter cad;
  WriteLinkageCadDrawing(cad, f.src, {}, state);
  EXPECT_NE(cad.Content().find("POINT\r\n 11 \r\n 0 \r\n"), std::string::npos);
  TextWriter dxf;
  WriteLinkageDxf(dxf, f.src, {}, state);
  EXPECT_NE(dxf.Content().find("POINT\r\n  8\r\nLINK01\r\n 10\r\n11.000000\r\n 20\r\n0.000000\r\n"), std::string::npos);
}

TEST(LinkageOutputs, PerStepLayersCarryTheStepAndItsColour) {
  Fixture f(12);
  TextWriter out;
  DxfStyle state;
  WriteLinkageCadDrawing(out, f.src, {true, "S"}, state);
  const std::vector<std::string> r = Records(out.Content());
  // The initial shapes on S00, no switch for their layers.
  EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 3), (std::vector<std::string>{"LAYER S00 ", "LINE", "POINT"}));
  auto at = [&](const std::string& record) { return std::find(r.begin(), r.end(), record) - r.begin(); };
  // Step 3: trace on the trace layer, then segments and shapes on S03, colour 3.
  const auto s3 = at("LAYER S03 3");
  ASSERT_LT(s3, static_cast<long>(r.size()));
  EXPECT_EQ(r[static_cast<size_t>(s3 - 2)], "LAYER LINK_TR ");
  EXPECT_EQ(std::vector<std::string>(r.begin() + s3 + 1, r.begin() + s3 + 6),
            (std::vector<std::string>{"LINE", "LINE", "LAYER S03 3", "LINE", "POINT"}));
  EXPECT_LT(at("LAYER S08 1"), static_cast<long>(r.size()));
  EXPECT_EQ(at("LAYER S08 8"), static_cast<long>(r.size()));
}

TEST(LinkageOutputs, WithoutARunOnlyTheInitialShapes) {
  Fixture f(5);
  f.src.HasResult = false;
  TextWriter out;
  DxfStyle state;
  WriteLinkageCadDrawing(out, f.src, {true, "STEP"}, state);
  EXPECT_EQ(Records(out.Content()), (std::vector<std::string>{"LAYER STEP0 ", "LINE", "POINT"}));
}

// With its step layers as named, also where the head holds characters
// CP932 would write as others (a "¥" as a backslash, which no layer name
// may hold).
TEST(LinkageOutputs, DxfIsReadWithACleanAudit) {
  Fixture f(3);
  TempFolder dir;
  const std::vector<std::string> heads = {"STEP", "STEP¥", kCp932LookAlikeText};
  std::vector<std::string> paths;
  for (const std::string& head : heads) {
    paths.push_back(dir.path() + "link" + std::to_string(paths.size()) + ".dxf");
    TextWriter out;
    DxfStyle state{"0", ""};
    WriteLinkageDxf(out, f.src, {true, head}, state);
    ASSERT_TRUE(out.Commit(paths.back()));
  }
  const std::vector<EzdxfReading> readings = ReadManyWithEzdxf(paths);
  for (size_t i = 0; i < heads.size(); ++i) {
    const EzdxfReading& r = readings[i];
    ASSERT_FALSE(r.ReaderMissing()) << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    ASSERT_FALSE(r.entities.empty());
    EXPECT_EQ(r.entities.front(), "LINE\t" + heads[i] + "0\t") << r.output;
  }
}

TEST(LinkageOutputs, CsvListsEveryNodeWithFourFieldsAtStepZero) {
  Fixture f(1);
  f.m.Nodes[1].Trace = 0;  // untraced nodes are listed too
  TextWriter out;
  WriteLinkageCsv(out, f.src, {"リンク機構の計算", "題", "[a.Z8LK]", "一\r\n二"});
  EXPECT_EQ(out.Content(),
            Lines({"\"リンク機構の計算\"", "\"出力タイトル\",\"題\"", "\"ファイル名，作成日付\",\"[a.Z8LK]\"",
                   "\"形状DXFﾊﾟｽ・ﾌｧｲﾙ名\",\"/d/a\"\"b.dxf\"", "\"１ｽﾃｯﾌﾟ相当時間(sec)\",0.5",
                   "\"ｽﾃｯﾌﾟNo\",\"節点No\",\"X座標(mm)\",\"Y座標(mm)\",\"速度(mm/sec)\",\"加速度(mm/sec^2)\"",
                   "0,1,\"0\",\"0\"", "0,2,\"10\",\"0\"", "1,1,\"0\",\"0\",\"0\",\"0\"",
                   "1,2,\"11\",\"0\",\"2\",\"0.5\"", "\"出力コメント\",\"一\r\n二\""}));
  const std::string clip = PasteText(LinkagePasteRows(f.src, {"リンク機構の計算", "題", "", ""}));
  EXPECT_NE(clip.find("0\t2\t10\t0\r\n1\t1\t0\t0\t0\t0\r\n"), std::string::npos);
  // Numbers below 1 keep their zero before the point, the step time too.
  EXPECT_NE(clip.find("１ｽﾃｯﾌﾟ相当時間(sec)\t0.5\r\n"), std::string::npos);
  EXPECT_NE(clip.find("1\t2\t11\t0\t2\t0.5\r\n"), std::string::npos);
}

TEST(LinkageOutputs, HtmlTablesOfTracedNodesFromNodeTwo) {
  Fixture f(2);
  f.m.Nodes.push_back({5, 5, 1});
  f.t.Nodes = 3;
  for (StepGrid<double>* g : {&f.t.StepNodeX, &f.t.StepNodeY, &f.t.Speed, &f.t.AccelMagnitude}) g->Reset(3, 4);
  const HtmlTablePieces p = {"<T>", "<R>", "<C>", "</C>", "</R>", "</T>"};
  const auto lines = LinkageHtmlKeyword("TABLE_軌跡点データ", f.src, "", p);
  ASSERT_TRUE(lines);
  int rows = 0, blanks = 0;
  std::vector<int> cells;
  for (const std::string& l : *lines) {
    if (l == "<R>") cells.push_back(0);
    if (l.rfind("<C>", 0) == 0) ++cells.back();
    if (l == "<C>　</C>") ++blanks;
    rows += l == "<R>";
  }
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(cells, (std::vector<int>{6, 12, 12, 12}));
  EXPECT_EQ(blanks, 4);
  const auto link = LinkageHtmlKeyword("TABLE_リンクデータ", f.src, "", p);
  ASSERT_TRUE(link);
  EXPECT_NE(std::find(link->begin(), link->end(), "<C>0.5</C>"), link->end());
  EXPECT_EQ(*LinkageHtmlKeyword("TABLE_コメント", f.src, "", p), std::vector<std::string>{"無し"});
  const auto comment = LinkageHtmlKeyword("TABLE_コメント", f.src, "一<\r\n二", p);
  EXPECT_EQ(*comment, (std::vector<std::string>{"<T>", "<R>", "<C>一&lt;<BR>二</C>", "</R>", "</T>"}));
  EXPECT_FALSE(LinkageHtmlKeyword("TABLE_その他", f.src, "", p));
}

TEST(LinkageOutputs, ReportSectionsListTracedNodesFromNodeOne) {
  Fixture f(1);
  f.m.Nodes[1].Trace = 0;
  const auto sections = LinkageReportSections(f.src);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].Key, "LINK_DATA");
  EXPECT_EQ(sections[0].Rows[1][1].text, "0.5");
  EXPECT_EQ(sections[1].Key, "KISEKI_DATA");
  ASSERT_EQ(sections[1].Rows.size(), 3u);  // the header and node 1 at steps 0 and 1
  EXPECT_EQ(sections[1].Rows[1].size(), 6u);
  EXPECT_EQ(sections[1].Rows[1][4].text, "");
  EXPECT_EQ(sections[1].Rows[2][1].text, "1");
  // The picture file: shapes and, per step, the traced node's lines.
  const report::PictureFileWriter pic = LinkagePictureFile(f.src, {"cap", 100, 200, 0, 11, -1, 2});
  EXPECT_NE(pic.Content().find("PENCOLOR\r\n 7 \r\nPENWIDTH\r\n 1 \r\n"), std::string::npos);
  // The initial line; at step 1 node 2 is not traced: only the kept line.
  const std::vector<std::string> lines = SplitLines(pic.Content());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "LINE"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "POINT"), 0);
  f.m.Nodes[1].Trace = 1;
  const std::vector<std::string> traced = SplitLines(LinkagePictureFile(f.src, {"cap", 100, 200, 0, 11, -1, 2}).Content());
  EXPECT_EQ(std::count(traced.begin(), traced.end(), "LINE"), 5);  // and its trace and two segments
  // The report's template: seven lines of seven fields.
  EXPECT_NO_THROW(LinkTemplateLayout());
}

}  // namespace
}  // namespace zel::linkage
