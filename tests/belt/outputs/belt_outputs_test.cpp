// The belt's outputs: the belt section and listed rows of a toothed and a
// flat layout in the CSV file, the clipboard text and the report hand-off;
// the HTML tables; the drawing file's and DXF file's entities in path
// order; the report's picture file; and the picture name of a page.
#include <gtest/gtest.h>

#include <algorithm>

#include "belt/core/belt_path.h"
#include "belt/outputs/belt_outputs.h"
#include "common/textio.h"

using namespace zel;

namespace {

// Fills the fields by position, teeth before diameter: a toothed pulley has only the first, a flat
// one only the second, and the back pulley has teeth "0" with a diameter. The rotation is -1 on
// the first row, and the outputs still have to read that as forward.
BeltRowTexts Row(const char* x, const char* y, const char* teeth, const char* dia, int rot, const char* pitch,
                 const char* angle, const char* cross) {
  return {x, y, teeth, dia, rot, pitch, angle, cross};
}

// Three toothed pulleys, pulley 3 reversed (a crossing), a row with X but no
// Y (row 4) and a switched-off row (row 5) that are not listed, and row 6.
BeltOutputTexts Toothed() {
  BeltOutputTexts t;
  t.KindName = "ＨＴＤ　８Ｍ";
  t.Pitch = 8;
  t.Corr = 3.868;
  // The length label is padded with a blank and has two decimals. The CSV file trims it and writes
  // three, so " 1224.26" becomes "1224.260".
  t.LengthLabel = " 1224.26";
  t.Rows[0] = Row("0", "0", "30", "", -1, "  76.394", "236.049", "有");
  t.Rows[1] = Row("300", "0", "30", "", 0, "  76.394", "236.049", "有");
  t.Rows[2] = Row("150", "200.5", "0", "40", 2, "  43.868", "247.901", "有");
  t.Rows[3] = Row("10", "", "20", "", 0, "", "", "");
  t.Rows[4] = Row("10", "10", "20", "", 1, "", "", "");
  // Standing behind the two unlisted rows, this one shows the renumbering. It also has a negative
  // X and no results: the empty pitch and angle come out as "0.000", while the empty crossing
  // stays empty.
  t.Rows[5] = Row("-5", "7", "20", "", 0, "", "", "");
  return t;
}

// Pitch and correction stay at their defaults, because a flat belt's outputs give the thickness in
// their place.
BeltOutputTexts Flat() {
  BeltOutputTexts t;
  t.Flat = true;
  t.KindName = "平ベルト";
  t.Thickness = "2";
  t.LengthLabel = "  914.16";
  t.Rows[0] = Row("0", "0", "", "98", -1, "   100.000", "180.000", "無");
  t.Rows[1] = Row("300", "0", "", "98", 0, "   100.000", "180.000", "無");
  return t;
}

// The quotes in the title have to be doubled in the CSV file, and the CR LF in the comment has to
// stay inside one quoted field there.
const BeltOutputHeading kHeading{"ベルトの長さ計算", "題 \"A\"", "[x.Z8BL]-2024/3/5", "一行目\r\n二行目"};

}  // namespace

// Pulley 1 always turns forward, and every output says so where the window
// shows 「正転」 on its row.
TEST(BeltOutputs, ListedRowsAreNumberedWithoutGaps) {
  const auto rows = ListedRows(Toothed());
  ASSERT_EQ(rows.size(), 4u);
  // Row 6 of the window is listed as number 4, since rows 4 and 5 drop out before the numbers are
  // given.
  EXPECT_EQ(rows[3].Number, 4);
  EXPECT_EQ(rows[3].X, "-5.000");
  EXPECT_EQ(rows[0].Rotation, "正転");
  EXPECT_EQ(rows[2].Rotation, "逆転");
  EXPECT_EQ(rows[2].Y, "200.500");
  EXPECT_EQ(rows[2].Diameter, "40.000");
  // An empty diameter stays empty, as 0.000 would look like a real size; an empty pitch diameter
  // becomes "0.000".
  EXPECT_EQ(rows[0].Diameter, "");
  EXPECT_EQ(rows[0].Pitch, "76.394");
  EXPECT_EQ(rows[3].Pitch, "0.000");
}

TEST(BeltOutputs, CsvOfBothKinds) {
  TextWriter toothed;
  WriteBeltCsv(toothed, Toothed(), kHeading);
  // The whole text is compared, so the quoting counts too: belt pitch, correction and row number
  // stand bare, while length, coordinates and teeth are quoted.
  EXPECT_EQ(toothed.Content(),
            "\"ベルトの長さ計算\"\r\n"
            "\"出力タイトル\",\"題 \"\"A\"\"\"\r\n"
            "\"ファイル名，作成日付\",\"[x.Z8BL]-2024/3/5\"\r\n"
            "\"ベルト種類　　\",\"ＨＴＤ　８Ｍ\"\r\n"
            "\"ベルトピッチ　\",8\r\n"
            "\"補正値　　　　\",3.868\r\n"
            "\"ベルト長さ　　\",\"1224.260\"\r\n"
            "\"NO\",\"Ｘ座標\",\"Ｙ座標\",\"歯数\",\"背面ﾌﾟｰﾘｰ外径\",\"回転方向\",\"ﾋﾟｯﾁ径\",\"接触角\",\"交差\"\r\n"
            "1,\"0.000\",\"0.000\",\"30\",\"\",\"正転\",\"76.394\",\"236.049\",\"有\"\r\n"
            "2,\"300.000\",\"0.000\",\"30\",\"\",\"正転\",\"76.394\",\"236.049\",\"有\"\r\n"
            "3,\"150.000\",\"200.500\",\"0\",\"40.000\",\"逆転\",\"43.868\",\"247.901\",\"有\"\r\n"
            "4,\"-5.000\",\"7.000\",\"20\",\"\",\"正転\",\"0.000\",\"0.000\",\"\"\r\n"
            "\"出力コメント\",\"一行目\r\n二行目\"\r\n");
  TextWriter flat;
  WriteBeltCsv(flat, Flat(), kHeading);
  // Thickness replaces the two lines for pitch and correction, so the flat table's heading stands
  // at index 6, one line earlier than the toothed one. Its rows have eight columns, without the
  // teeth.
  const auto lines = SplitLines(flat.Content());
  EXPECT_EQ(lines[3], "\"ベルト種類　　\",\"平ベルト\"");
  EXPECT_EQ(lines[4], "\"ベルト厚さ　　\",\"2\"");
  EXPECT_EQ(lines[5], "\"ベルト長さ　　\",\"914.160\"");
  EXPECT_EQ(lines[6], "\"NO\",\"Ｘ座標\",\"Ｙ座標\",\"平ﾌﾟｰﾘｰ外径\",\"回転方向\",\"ﾋﾟｯﾁ径\",\"接触角\",\"交差\"");
  EXPECT_EQ(lines[7], "1,\"0.000\",\"0.000\",\"98.000\",\"正転\",\"100.000\",\"180.000\",\"無\"");
}

TEST(BeltOutputs, ClipboardOfBothKinds) {
  // Fields are parted by tabs and not quoted. An empty diameter still keeps its column, hence the
  // two tabs in a row after the teeth.
  const auto toothed = SplitLines(PasteText(BeltPasteRows(Toothed(), kHeading)));
  EXPECT_EQ(toothed[4], "ベルトピッチ　\t8");
  EXPECT_EQ(toothed[8], "1\t0.000\t0.000\t30\t\t正転\t76.394\t236.049\t有");
  const auto flat = SplitLines(PasteText(BeltPasteRows(Flat(), kHeading)));
  EXPECT_EQ(flat[6], "NO\tＸ座標\tＹ座標\t平ﾌﾟｰﾘｰ外径\t回転方向\tﾋﾟｯﾁ径\t接触角\t交差");
  EXPECT_EQ(flat[7], "1\t0.000\t0.000\t98.000\t正転\t100.000\t180.000\t無");
  // Unlike the CSV field, the comment is split at its CR LF, so its second line ends up as the
  // last line of the text.
  EXPECT_EQ(flat.back(), "二行目");
}

TEST(BeltOutputs, ReportSectionsOfBothKinds) {
  TextWriter data;
  report::WriteHandoffData(data, "題", "2024/3/5", BeltReportSections(Flat()), {"一行目", "二行目"});
  const auto lines = SplitLines(data.Content());
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[1], "\"BASE_DATA\"");
  EXPECT_EQ(lines[2], "\"ベルト種類　　\",\"平ベルト\"");
  EXPECT_EQ(lines[3], "\"ベルト厚さ　　\",\"2\"");
  EXPECT_EQ(lines[6], "\"RES_DATA\"");
  // The hand-off keeps nine columns for both kinds: a flat belt gets an empty teeth heading and
  // empty teeth cells, where the CSV file leaves the column out.
  EXPECT_EQ(lines[7], "\"NO\",\"Ｘ座標\",\"Ｙ座標\",\"\",\"平ﾌﾟｰﾘｰ外径\",\"回転方向\",\"ﾋﾟｯﾁ径\",\"接触角\",\"交差\"");
  EXPECT_EQ(lines[8], "1,\"0.000\",\"0.000\",\"\",\"98.000\",\"正転\",\"100.000\",\"180.000\",\"無\"");
  EXPECT_EQ(lines[10], "\"RES_DATA_END\"");
  EXPECT_EQ(lines[11], "\"COM_DATA\"");
  const auto toothed = BeltReportSections(Toothed());
  EXPECT_EQ(report::HandoffRecord(toothed[0].Rows[1]), "\"ベルトピッチ　\",8");
  // Five rows are the heading and the four listed pulleys.
  EXPECT_EQ(toothed[1].Rows.size(), 5u);
}

TEST(BeltOutputs, HtmlTables) {
  const HtmlTablePieces pieces{"<table>", "<tr>", "<td>", "</td>", "</tr>", "</table>"};
  const auto pulleys = BeltHtmlKeyword("TABLE_プーリーデータ", Toothed(), "", pieces);
  ASSERT_TRUE(pulleys);
  // The pieces lie flat in one list. Table and row openings take 0 and 1, nine heading cells 2 to
  // 10, the row's end 11 and the next opening 12, so pulley 1 starts at 13 and its diameter is at
  // 17.
  const std::vector<std::string>& p = *pulleys;
  // The heading row, then row 1: number, X, Y, teeth, diameter "－", "正転".
  EXPECT_EQ(p[13], "<td>1</td>");
  EXPECT_EQ(p[17], "<td>－</td>");
  EXPECT_EQ(p[18], "<td>正転</td>");
  const auto belt = BeltHtmlKeyword("TABLE_ベルトデータ", Toothed(), "", pieces);
  // Each row takes four pieces, its opening, label, value and end. The third row therefore starts
  // at 9 and its value, the correction, is at 11.
  EXPECT_EQ((*belt)[11], "<td>3.868</td>");
  // An empty comment gives a single piece of text with no table around it.
  EXPECT_EQ(*BeltHtmlKeyword("TABLE_コメント", Toothed(), "", pieces), std::vector<std::string>{"無し"});
  // A keyword that is not the belt's own gives no value, which differs from an empty list.
  EXPECT_FALSE(BeltHtmlKeyword("出力タイトル", Toothed(), "", pieces));
  EXPECT_EQ(HtmlPictureName("x.html"), "x.bmp");
  EXPECT_EQ(HtmlPictureName("x.htm"), "x.bmp");
}

TEST(BeltOutputs, DrawingEntitiesInPathOrder) {
  BeltModel m;
  const double pulleys[][3] = {{0, 0, 100}, {300, 0, 100}, {150, 200, 60}};
  for (int r = 0; r < 3; ++r) {
    m.PulleyX[r] = pulleys[r][0];
    m.PulleyY[r] = pulleys[r][1];
    m.PitchDia[r] = pulleys[r][2];
  }
  // The reversed pulley has to be set before the path is calculated, since the entities are taken
  // from the finished path.
  m.PulleyRot[2] = kRotReversed;
  CalcBeltPath(m);
  ASSERT_EQ(m.PathInvalid, 0);
  const EntityList list = BeltEntities(m, 220);
  TextWriter cad;
  WriteBeltCadDrawing(cad, list, {"BELT", "5"});
  const auto lines = SplitLines(cad.Content());
  EXPECT_EQ(lines[0], "LAYER");
  EXPECT_EQ(lines[1], "BELT");
  EXPECT_EQ(lines[2], "5");
  EXPECT_EQ(lines[3], "CIRCLE");
  EXPECT_EQ(lines[7], "LINE");
  // The first centre is at X 0 and ImgHalf is 220, so the mark starts at 0 - 0.05 × 220 = -11.
  EXPECT_EQ(lines[8], "-11 ");  // the centre mark, 0.05 × ImgHalf
  int circles = 0, segments = 0;
  for (const std::string& l : lines) {
    circles += l == "CIRCLE";
    segments += l == "LINE";
  }
  EXPECT_EQ(circles, 3);
  // Nine lines are two strokes of the centre mark for each of three pulleys, 6, and three straight
  // belt runs.
  EXPECT_EQ(segments, 9);

  TextWriter dxf;
  WriteBeltDxf(dxf, list, {"BELT", "5"});
  const auto d = SplitLines(dxf.Content());
  // The suite's DXF framing; the entities in the drawing's order.
  const auto entities = std::find(d.begin(), d.end(), "ENTITIES");
  ASSERT_NE(entities, d.end());
  // The group code line "  0" stands between the section name and the first entity, hence the step
  // of two.
  EXPECT_EQ(*(entities + 2), "CIRCLE");
  EXPECT_EQ(std::count(d.begin(), d.end(), "CIRCLE"), 3);
  EXPECT_EQ(std::count(d.begin(), d.end(), "LINE"), 9);
  EXPECT_EQ(d.back(), "EOF");

  // A model whose path was never calculated gives an empty list.
  BeltModel none;
  EXPECT_EQ(BeltEntities(none, 1).PrimCount, 0);
}

TEST(BeltOutputs, PictureFileExtents) {
  // Pulley 1 stays at the default origin. With radius 50 at X 0 and X 300 the layout spans -50 to
  // 350 across and -50 to 50 upwards.
  BeltModel m;
  m.PulleyX[1] = 300;
  m.PitchDia[0] = m.PitchDia[1] = 100;
  CalcBeltPath(m);
  const BeltOutputTexts texts = Toothed();
  BeltReportSource src;
  src.BaseCaption = "ベルトの長さ計算";
  src.Texts = &texts;
  src.Model = &m;
  src.ImgHalf = 220;
  src.PictureHeightTwips = 6000;
  src.PictureWidthTwips = 7000;
  const auto lines = SplitLines(BeltPictureFile(src).Content());
  EXPECT_EQ(lines[0], "ベルトの長さ計算");
  EXPECT_EQ(Val(lines[3]), -55);
  EXPECT_EQ(Val(lines[4]), 355);
  EXPECT_EQ(Val(lines[5]), -55);
  EXPECT_EQ(Val(lines[6]), 55);
}
