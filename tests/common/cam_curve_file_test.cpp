// The cam-curve file: the editor's twenty positional rows and the cam
// programs' compacted list read the same records; numbers are written in
// their shortest form with a zero before the point, names and comments with
// commas and quotes unchanged.
#include "common/cam_curve_file.h"

#include <gtest/gtest.h>

#include "cam/core/user_curves.h"

namespace zel {
namespace {

CamCurveRows OnlyU03() {
  CamCurveRows rows{};
  rows[2] = {"cyc, \"a\"", {{0.25, 0.25, 0.5, 0.5, 0.75, 0.75}}, "コメント, \"b\""};
  return rows;
}

TEST(CamCurveFileTest, OneCurveInRowThreeIsReadByBothViews) {
  const std::string content = ComposeCamCurveFile(OnlyU03());
  const std::vector<std::string> lines = SplitLines(content);
  ASSERT_EQ(lines.size(), 160u);
  EXPECT_EQ(lines[0], "\"\"");
  EXPECT_EQ(lines[1], "0");
  EXPECT_EQ(lines[16], "\"cyc, \"a\"\"");
  EXPECT_EQ(lines[17], "0.25");
  EXPECT_EQ(lines[23], "\"コメント, \"b\"\"");

  CamCurveRows rows;
  EXPECT_EQ(ReadCamCurveRows(content, rows), 20);
  EXPECT_EQ(rows, OnlyU03());

  cam::UserCurves curves;
  EXPECT_EQ(cam::ParseUserCurves(content, curves), cam::UserCurveRead::Read);
  ASSERT_EQ(curves.UserCurveCount, 1);
  // Named by its row, as the editor names it.
  EXPECT_EQ(curves.UserCurveLabel[1], "U03cyc, \"a\"");
  EXPECT_EQ(curves.UserCurveComment[1], "コメント, \"b\"");
}

TEST(CamCurveFileTest, NumbersAreReadInAnyDecimalFormAndWrittenShortest) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{0.5, "0.5"}, Case{0.125, "0.125"}, Case{1, "1"}, Case{1.5, "1.5"}, Case{0.1 + 0.2, "0.30000000000000004"}}) {
    EXPECT_EQ(CamCurveNumberText(c.value), c.text);
    EXPECT_EQ(CamCurveNumber(c.text), c.value);
  }
  for (const char* text : {"0.50", ".5", " 0.5 "}) EXPECT_EQ(CamCurveNumber(text), 0.5) << text;
  EXPECT_FALSE(CamCurveNumber("x"));
}

TEST(CamCurveFileTest, AShortFileFillsTheRowsItHolds) {
  CamCurveRows full{};
  for (CamCurveRecord& r : full) r = {"n", {{0, 0, 0.5, 0.5, 1, 1}}, ""};
  // Three whole records and half of the fourth.
  const std::vector<std::string> lines = SplitLines(ComposeCamCurveFile(full));
  std::string content;
  for (size_t i = 0; i < 28; ++i) content += lines[i] + "\r\n";
  CamCurveRows rows;
  EXPECT_EQ(ReadCamCurveRows(content, rows), 3);
  EXPECT_TRUE(rows[2].HoldsCurve());
  EXPECT_FALSE(rows[3].HoldsCurve());
  EXPECT_EQ(rows[3].Name, "");
}

TEST(CamCurveFileTest, ARecordWithoutACurveLeavesItsRowEmpty) {
  // A hand-edited record with a name, a comment and a negative T6.
  const std::string content = "\"n\"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n\"c\"\r\n";
  CamCurveRows rows;
  EXPECT_EQ(ReadCamCurveRows(content, rows), 1);
  EXPECT_EQ(rows[0], CamCurveRecord{});
}

// What follows twenty records has no row: the editor is told where it
// begins and keeps it, from that line on, after the rows it registers.
TEST(CamCurveFileTest, WhatFollowsTheTwentyRecordsIsKeptAfterTheRows) {
  const std::string extra = "\"U21\"\n0\n0\n0.5\n0.5\n1\n1\n\"c21\"\n";
  struct Case {
    std::string tail;
    int line;
    std::string text;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"\r\n \r\n", 0, ""},
      {extra, 161, extra},
      {"\r\n\r\n" + extra, 163, extra},
      {"  end", 161, "  end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    CamCurveRows rows;
    CamCurveFileRest rest{7, "stale"};
    EXPECT_EQ(ReadCamCurveRows(ComposeCamCurveFile(OnlyU03()) + c.tail, rows, nullptr, &rest), kCamCurveRows);
    EXPECT_EQ(rows, OnlyU03());
    EXPECT_EQ(rest.Line, c.line);
    EXPECT_EQ(rest.Text, c.text);
    // Registered again with other rows, the rest stays after them.
    CamCurveRows other{};
    other[0] = OnlyU03()[2];
    const std::string registered = ComposeCamCurveFile(other, rest);
    CamCurveFileRest again;
    EXPECT_EQ(ReadCamCurveRows(registered, rows, nullptr, &again), kCamCurveRows);
    EXPECT_EQ(rows, other);
    EXPECT_EQ(again.Line, c.line == 0 ? 0 : 161);
    EXPECT_EQ(SplitLines(again.Text), SplitLines(c.text));
  }
  // A file that ends before its twentieth record has nothing past it.
  CamCurveRows rows;
  CamCurveFileRest rest;
  EXPECT_EQ(ReadCamCurveRows(extra, rows, nullptr, &rest), 1);
  EXPECT_EQ(rest.Line, 0);
}

}  // namespace
}  // namespace zel
