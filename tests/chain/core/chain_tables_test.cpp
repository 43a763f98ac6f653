// The chain and tensioner tables: the 50-row bound, short and long rows,
// fields that are not numbers, the speed's rounding, and the shipped tables.
#include <gtest/gtest.h>

#include "chain/core/chain_tables.h"
#include "common/textio.h"
#include "tests/support/test_paths.h"

using namespace zel;

namespace {

std::vector<std::string> WithTitles(int titles, std::vector<std::string> rows) {
  std::vector<std::string> lines(static_cast<size_t>(titles), "title,x");
  lines.insert(lines.end(), rows.begin(), rows.end());
  return lines;
}

}  // namespace

// Every row a table holds is listed, past the fiftieth too.
TEST(ChainTables, EveryRowIsRead) {
  std::vector<std::string> rows;
  std::vector<std::string> names;
  for (int i = 0; i < 60; ++i) {
    rows.push_back("C" + std::to_string(i) + ",12.7,7.92,7.85,11.17,11.23,3.98,17.8,14.38,0,12.07,10.42,3,0,0,0,13.9,,,");
    names.push_back(std::to_string(13 + i) + "T");
  }
  const ChainTable t = ParseChainTable(WithTitles(2, rows));
  ASSERT_EQ(t.size(), 60u);
  EXPECT_EQ(t.back().Name, "C59");
  const TensionerTable tensioners = ParseTensionerTable(WithTitles(1, names));
  ASSERT_EQ(tensioners.size(), 60u);
  EXPECT_EQ(tensioners.back(), "72T");
}

TEST(ChainTables, FieldsAsTheRowsGiveThem) {
  const std::string twenty = "40,12.7,7.92,7.85,11.17,11.23,3.98,17.8,14.38,0,12.07,10.42,3,0,0,0,13.9,2.5,1500.5,08A";
  const std::string emptyDesignation = twenty.substr(0, twenty.rfind(',') + 1);
  const std::string emptyLast = "x,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,,,";
  const ChainTable t = ParseChainTable(WithTitles(2, {twenty, emptyDesignation, emptyLast, "x,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,1501.5,20,,"}));
  ASSERT_EQ(t.size(), 4u);
  for (int i = 0; i < 2; ++i) {
    const ChainRow& r = t[static_cast<size_t>(i)];
    EXPECT_EQ(r.Name, "40");
    EXPECT_EQ(r.Pitch, 12.7);
    EXPECT_EQ(r.Dims[1], 7.92);
    EXPECT_EQ(r.Dims[9], 12.07);
    EXPECT_EQ(r.Dims[11], 3);
    EXPECT_EQ(r.BreakLoad, 13.9);
    EXPECT_EQ(r.FatigueLimit, 2.5);
    EXPECT_EQ(r.MaxSpeed, 1500);  // half to even
  }
  EXPECT_EQ(t[2].BreakLoad, 16);
  EXPECT_EQ(t[2].FatigueLimit, 0);  // empty
  EXPECT_EQ(t[2].MaxSpeed, 0);
  EXPECT_EQ(t[3].MaxSpeed, 1502);
}

// A line of another layout between two chains is no chain, and a data file
// names its chain by its place in the list: the table is refused with the
// line named, never read as the two chains around it.
TEST(ChainTables, ALineOfAnotherLayoutRefusesTheTable) {
  const std::string good = "40,12.7,7.92,7.85,11.17,11.23,3.98,17.8,14.38,0,12.07,10.42,3,0,0,0,13.9,2.5,1500,08A";
  for (const char* line : {
           "41,abc,7.77,6.25,0,0,3.58,0,0,0,9.91,8.51,0,0,0,0,6.7,2.22,0",  // a text as the pitch
           "41,12.7,7.77",                                                   // short
           "41,12.7,7.77,6.25,0,0,3.58,0,0,0,9.91,8.51,0,0,0,0,6.7,2.22,0",  // the designation's field missing
           "41,12.7,7.77,6.25,0,0,3.58,0,0,0,9.91,8.51,0,0,0,06.7,2.22,0,085",  // a separator lost: 19 fields
           "40,12.7,7.92,7.85,11.17,11.23,3.98,17.8,14.38,0,12.07,10.42,3,0,0,0,13.9,2.5,1500,08A,x",  // one more
           "41,0,7.77,6.25,0,0,3.58,0,0,0,9.91,8.51,0,0,0,0,6.7,2.22,0",     // no pitch
           "41,12.7,7.77,6.25,0,0,3.58,0,0,0,9.91,8.51,0,0,0,0,6.7,p(mm),0",
           ",12.7,7.77,6.25,0,0,3.58,0,0,0,9.91,8.51,0,0,0,0,6.7,2.22,0",    // no name
           "4012.7,7.92,7.85,11.17,11.23,3.98,17.8,14.38,0,12.07,10.42,3,0,0,0,13.9,2.5,1500,08A",  // a separator lost
           "40,12.7,7.92,7.85,11.17,11.23,3.98,17.8,14.38,0,12.07,10.42,3,0,0,0,13.9,2.5,1500,08A40,12.7,7.92",  // a line end lost
       }) {
    TableNotes notes;
    EXPECT_TRUE(ParseChainTable(WithTitles(2, {good, line, good}), &notes).empty()) << line;
    EXPECT_EQ(notes.SpoiltLine, 4) << line;
  }
  // A blank line, or one of separators alone, is passed over.
  EXPECT_EQ(ParseChainTable(WithTitles(2, {good, "", " ,,, ", "41" + good.substr(2)})).size(), 2u);

  // Other shipped tables under the chain table's name give no chain, and
  // none of their lines is a chain: a table without chains, not a spoilt one.
  for (const char* other : {"KOUSA_J.CSV", "MAT_JIKU.CSV", "MAT_BANE.CSV", "BELT.CSV", "GD2_MAT.CSV", "Neji_Nami.CSV"}) {
    const auto lines = ReadTextLines(testing_paths::ShippedData(std::string("Default/") + other));
    ASSERT_TRUE(lines) << other;
    TableNotes notes;
    EXPECT_TRUE(ParseChainTable(*lines, &notes).empty()) << other;
    EXPECT_EQ(notes.SpoiltLine, 0) << other;
  }
  // A tensioner is a size and its mark: a whole count of teeth and "T", or
  // an idler's diameter and "φ". A chain number ("25"), a wire diameter
  // ("1.2"), a thread ("M6"), a name without a size, a number with another
  // mark (a stray byte before "T" makes "ゝ", "サ" or "澣" of it; a
  // full-width digit, "13５") is none, and refuses the table.
  const struct {
    const char* name;
    bool tensioner;
  } names[] = {{"13T", true},    {"60φ", true},    {" 19T", true},        {"12.5φ", true},    {"32767T", true},
               {"40x", false},   {"T", false},     {"abc", false},        {"0T", false},      {"1.5T", false},
               {"32768T", false}, {"13T ", false}, {"25,6.35,3.3", false}, {"1.2", false},    {"M6", false},
               {"HTD 5M", false}, {"-30φ", false}, {"13５", false},       {"30＜ﾓ", false},  {"17ゝ", false},
               {"13サ", false},  {"17澣", false},  {"17T,x", false}};
  for (const auto& c : names) {
    TableNotes notes;
    const TensionerTable read = ParseTensionerTable({"title", "17T", c.name, "21T"}, &notes);
    const TensionerTable expected = c.tensioner ? TensionerTable{"17T", c.name, "21T"} : TensionerTable{};
    EXPECT_EQ(read, expected) << c.name;
    EXPECT_EQ(notes.SpoiltLine, c.tensioner ? 0 : 3) << c.name;
  }
}

TEST(ChainTables, ShippedTables) {
  const auto chains = ReadTextLines(testing_paths::ShippedData("Default/CHAIN.CSV"));
  ASSERT_TRUE(chains);
  const ChainTable t = ParseChainTable(*chains);
  ASSERT_EQ(t.size(), 14u);
  EXPECT_EQ(t.front().Name, "25");
  EXPECT_EQ(t.back().Name, "240");
  for (const ChainRow& r : t) {
    EXPECT_GT(r.Pitch, 0) << r.Name;
    EXPECT_GT(r.Dims[1], 0) << r.Name;   // roller
    EXPECT_GT(r.Dims[5], 0) << r.Name;   // pin
    EXPECT_GT(r.Dims[9], 0) << r.Name;   // plate depth
    EXPECT_GT(r.Dims[10], 0) << r.Name;  // intermediate plate depth
    EXPECT_LT(r.Dims[5], r.Dims[1]) << r.Name;
    EXPECT_GT(r.BreakLoad, 0) << r.Name;
  }
  const auto tensioners = ReadTextLines(testing_paths::ShippedData("Default/CHAIN_T.CSV"));
  ASSERT_TRUE(tensioners);
  const TensionerTable names = ParseTensionerTable(*tensioners);
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "13T");
  EXPECT_EQ(names.back(), "60φ");
}
