/*
 * Checks the picture hand-off text from both ends: what PictureFileWriter builds is fed back
 * through ReadPictureHeader and ReadPictureRecord, and hand-typed content covers input such as
 * unquoted texts, unknown items and early ends. ReadAll keeps the order the format needs, the
 * header first and then records until the reader returns false. Only the last test goes through
 * real files, in a temporary folder.
 */
#include "report/picture_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace zel::report {
namespace {

// Filled by position in file order, height before width; swapping the two would still compile.
PictureHeader Head() { return {"軸の応力計算", 4500, 9000, 0, 300, -20, 20}; }

std::vector<PictureRecord> ReadAll(const std::string& content, PictureHeader* head = nullptr) {
  TextReader in(content);
  PictureHeader h = ReadPictureHeader(in);
  if (head) *head = h;
  std::vector<PictureRecord> out;
  // One record serves every read, so values left from a longer record, such as a line's four
  // before a circle's three, would fail the exact comparisons.
  PictureRecord rec;
  while (ReadPictureRecord(in, rec)) out.push_back(rec);
  return out;
}

TEST(PictureFile, WriterPutsOneItemALineAndQuotesTheText) {
  PictureFileWriter w(Head());
  w.PenColor(7);
  w.Text(1.5, -2, 3, "A, B");
  EXPECT_EQ(w.Content(),
            "軸の応力計算\r\n 4500 \r\n 9000 \r\n 0 \r\n 300 \r\n-20 \r\n 20 \r\n"
            "PENCOLOR\r\n 7 \r\nTEXT\r\n 1.5 \r\n-2 \r\n 3 \r\n\"A, B\"\r\n");
}

TEST(PictureFile, EveryRecordReadsBackAsWritten) {
  PictureFileWriter w(Head());
  w.PenColor(7);
  w.RgbColor(200, 201, 202);
  w.PenWidth(1.5);
  w.FontSize(10.5);
  w.Line(0, 15, 20, 15);
  w.Circle(10, 0, 5);
  // Start, centre, end: (15, 0) lies 5 right of (10, 0), so radius 5 and angle 0; the record read
  // back is {10, 0, 5, 0, 90}.
  w.Arc(15, 0, 10, 0, 10, 5, false);  // quarter arc from 0 to 90 degrees
  w.Text(3, 4, 2.5, "軸径,40");
  PictureHeader head;
  const auto recs = ReadAll(w.Content(), &head);
  EXPECT_EQ(head.Caption, "軸の応力計算");
  EXPECT_EQ(head.HeightTwips, 4500);
  EXPECT_EQ(head.WidthTwips, 9000);
  EXPECT_EQ(head.YMin, -20);
  using K = PictureRecord::Kind;
  // Must stop the test on a wrong count, since the lines below index up to recs[7].
  ASSERT_EQ(recs.size(), 8u);
  const std::vector<std::pair<K, std::vector<double>>> expected = {
      {K::PenColor, {7}},         {K::RgbColor, {200, 201, 202}}, {K::PenWidth, {1.5}},
      {K::FontSize, {10.5}},      {K::Line, {0, 15, 20, 15}},     {K::Circle, {10, 0, 5}},
      {K::Arc, {10, 0, 5, 0, 90}}, {K::Text, {3, 4, 2.5}},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(recs[i].kind, expected[i].first) << i;
    EXPECT_EQ(recs[i].values, expected[i].second) << i;
  }
  EXPECT_EQ(recs[7].text, "軸径,40");
}

TEST(PictureFile, TooSmallShapesAreLeftOutByTheSharedWriters) {
  PictureFileWriter w(Head());
  // The line is 0.00001 long, the circle's radius is 0.00001, and the arc starts on its own
  // centre.
  w.Line(1, 1, 1, 1.00001);
  w.Circle(0, 0, 0.00001);
  w.Arc(0, 0, 0, 0, 1, 1, false);
  EXPECT_TRUE(ReadAll(w.Content()).empty());
}

TEST(PictureFile, ALineBreakInATextBecomesABlank) {
  PictureFileWriter w(Head());
  // CR and LF each become one blank, hence two; a real break would leave the second half to be
  // read as a keyword.
  w.Text(0, 0, 1, "上\r\n下");
  const auto recs = ReadAll(w.Content());
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].text, "上  下");
}

TEST(PictureFile, OlderFilesWithUnquotedTextsStayReadable) {
  // As older writers left it: the text unquoted, a comma in it, then a line.
  const std::string old =
      "軸の応力計算\r\n4500\r\n9000\r\n0\r\n300\r\n-20\r\n20\r\n"
      "TEXT\r\n1\r\n2\r\n3\r\nR1, R2 \r\nLINE\r\n0\r\n0\r\n1\r\n1\r\n";
  const auto recs = ReadAll(old);
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].text, "R1, R2");
  // Finding LINE next shows that the unquoted text took exactly one line.
  EXPECT_EQ(recs[1].kind, PictureRecord::Kind::Line);
}

TEST(PictureFile, UnknownItemsArePassedOverOneAtATime) {
  // "LAYER" is no picture keyword; its values are tried as keywords in turn,
  // and "pencolor" is not "PENCOLOR".
  const std::string content =
      "c\n1\n1\n0\n1\n0\n1\nLAYER\nOUTLINE\n3\npencolor\n5\nLINE\n1\n2\n3\n4\n";
  const auto recs = ReadAll(content);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].kind, PictureRecord::Kind::Line);
  EXPECT_EQ(recs[0].values, (std::vector<double>{1, 2, 3, 4}));
}

TEST(PictureFile, ARecordCutShortAndAShortHeaderAreErrors) {
  TextReader cut(std::string("c\n1\n1\n0\n1\n0\n1\nARC\n1\n2\n3\n"));
  ReadPictureHeader(cut);
  PictureRecord rec;
  // An arc needs five numbers and only three are left.
  EXPECT_THROW(ReadPictureRecord(cut, rec), TextReadError);
  // One limit of four is an error, while none at all is accepted below and leaves the limits at 0.
  TextReader shortHead(std::string("c\n1\n1\n0\n"));
  EXPECT_THROW(ReadPictureHeader(shortHead), TextReadError);
  // Caption, height and width alone: a picture shown only as its bitmap.
  TextReader bitmapOnly(std::string("c\r\n 5355 \r\n 4755 \r\n"));
  const PictureHeader h = ReadPictureHeader(bitmapOnly);
  EXPECT_EQ(h.WidthTwips, 4755);
  EXPECT_EQ(h.XMax, 0);
}

TEST(PictureFile, TheCaptionLineIsReadWhole) {
  PictureHeader h = Head();
  h.Caption = "軸の応力計算, 改";
  PictureHeader back;
  ReadAll(PictureFileWriter(h).Content(), &back);
  EXPECT_EQ(back.Caption, "軸の応力計算, 改");
  // Had the caption ended at its comma, the rest would have landed in the height.
  EXPECT_EQ(back.HeightTwips, 4500);
}

TEST(PictureFile, UnquoteLine) {
  // Quotes come off only as a pair around the trimmed line, so a lone quote and inner quotes stay.
  const std::pair<const char*, const char*> cases[] = {
      {"\"a,b\"", "a,b"}, {"  \"a\"  ", "a"}, {"plain, text ", "plain, text"},
      {"\"", "\""},       {"\"\"", ""},        {"say \"x\"", "say \"x\""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(UnquoteLine(in), out) << in;
}

// Both hand-off files are written by their one writer in the report's own
// form, whatever the calculator: every character reaches the report, and a
// file that cannot be written is named.
TEST(HandoffFiles, WrittenInTheReportsOwnFormOrNamed) {
  TempFolder dir;
  const std::string content = "\"計算タイトル\",\"PTFE®製 Ø25\"\r\n";
  CommitHandoffData(dir.path(), content);
  CommitHandoffPicture(dir.path(), "PTFE® 樹脂\r\n");
  EXPECT_EQ(ReadOwnText(dir.path() + kDataFileName), content);
  EXPECT_EQ(ReadOwnText(dir.path() + kPictureFileName), "PTFE® 樹脂\r\n");
  try {
    CommitHandoffData(dir.path() + "missing/", content);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    // The message is the bare file name, without the folder.
    EXPECT_STREQ(e.what(), kDataFileName);
  }
  EXPECT_THROW(CommitHandoffPicture(dir.path() + "missing/", content), std::runtime_error);
}

}  // namespace
}  // namespace zel::report
