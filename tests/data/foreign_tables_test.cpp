// Every shipped table read by every table reader: a reader takes rows from
// its own tables only, and from every other shipped table none, so that a
// table saved under another table's name is refused by name instead of
// giving rows of wrong numbers. New tables in data/Default join the cases by
// themselves. The cam-curve file and the tables take nothing from each
// other either.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "belt/core/belt_kinds.h"
#include "cam/core/user_curves.h"
#include "chain/core/chain_tables.h"
#include "common/cam_curve_file.h"
#include "common/textio.h"
#include "fits/core/fit_tables.h"
#include "gd2/core/gd2_table.h"
#include "gear/core/gear_materials.h"
#include "screw_bearing/core/thread_table.h"
#include "shaft/files/shaft_material_table.h"
#include "spring/common/spring_tables.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// The decoded content of a table; its rows by the reader's count.
using RowCount = std::function<int(const std::string& content)>;

struct TableReader {
  const char* reader;
  // The shipped tables of the reader's layout. The two spring material
  // tables share theirs (the torsion spring's holds E where the other holds
  // G), as do the two thread tables and the two tolerance tables.
  std::set<std::string> own;
  RowCount rows;
};

int Lines(const std::string& content, const std::function<int(const std::vector<std::string>&)>& count) {
  return count(SplitLines(content));
}

const std::vector<TableReader>& Readers() {
  static const std::vector<TableReader> readers = {
      {"shaft materials", {"MAT_JIKU.CSV"},
       [](const std::string& c) { return static_cast<int>(ParseShaftMaterialTable(SplitLines(c)).size()); }},
      {"belt kinds", {"BELT.CSV"},
       [](const std::string& c) {
         BeltModel m;
         ParseBeltKinds(c, m);
         return static_cast<int>(m.BeltKindCount);
       }},
      {"gear materials", {"MAT_GEAR.CSV"}, [](const std::string& c) { return gear::ParseMaterialTable(c).Count(); }},
      {"spring materials", {"MAT_BANE.CSV", "MAT_BANE3.CSV"},
       [](const std::string& c) {
         return Lines(c, [](const auto& l) { return ParseMaterialTable(l).MatCount; });
       }},
      {"spring wires", {"Senkei_Bane.CSV"},
       [](const std::string& c) {
         return Lines(c, [](const auto& l) { return ParseWireList(l).WireCount; });
       }},
      {"chains", {"CHAIN.CSV"},
       [](const std::string& c) {
         return Lines(c, [](const auto& l) { return static_cast<int>(ParseChainTable(l).size()); });
       }},
      {"chain tensioners", {"CHAIN_T.CSV"},
       [](const std::string& c) {
         return Lines(c, [](const auto& l) { return static_cast<int>(ParseTensionerTable(l).size()); });
       }},
      {"GD2 materials", {"GD2_MAT.CSV"}, [](const std::string& c) { return gd2::ParseMaterialTable(c).Count(); }},
      {"threads", {"Neji_Nami.CSV", "Neji_Hoso.CSV"},
       [](const std::string& c) { return static_cast<int>(ParseThreadTable(c).size()); }},
      {"tolerance classes", {"KOUSA_J.CSV", "KOUSA_A.csv"},
       [](const std::string& c) {
         const auto table = fits::ParseToleranceTable(c);
         return table ? static_cast<int>(table->Classes.size()) : 0;
       }},
  };
  return readers;
}

// The shipped tables: every CSV file of data/Default, by name.
std::vector<std::string> ShippedTables() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(testing_paths::ShippedData("Default"))) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::toupper(ch); });
    if (ext == ".CSV") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ShippedTablesUnderAnotherName, EachReaderTakesRowsFromItsOwnTablesOnly) {
  const std::vector<std::string> tables = ShippedTables();
  ASSERT_GE(tables.size(), 13u);
  std::set<std::string> owned;
  for (const TableReader& r : Readers()) owned.insert(r.own.begin(), r.own.end());
  for (const std::string& table : tables) {
    const auto content = ReadTextFile(testing_paths::ShippedData("Default/" + table));
    ASSERT_TRUE(content) << table;
    for (const TableReader& r : Readers()) {
      const int rows = r.rows(*content);
      if (r.own.count(table)) {
        EXPECT_GT(rows, 0) << r.reader << " reading its own " << table;
      } else {
        EXPECT_EQ(rows, 0) << r.reader << " reading " << table;
      }
    }
  }
  // Every reader's own tables are shipped.
  for (const std::string& name : owned) {
    EXPECT_TRUE(std::find(tables.begin(), tables.end(), name) != tables.end()) << name;
  }
}

TEST(ShippedTablesUnderAnotherName, TheCamCurveFileAndTheTablesTakeNothingFromEachOther) {
  // A table saved as CamCurve1.dat: no record, and the file is said to be
  // unreadable (the wire list's numbers would otherwise make breakpoints).
  for (const std::string& table : ShippedTables()) {
    const auto content = ReadTextFile(testing_paths::ShippedData("Default/" + table));
    ASSERT_TRUE(content) << table;
    cam::UserCurves curves;
    EXPECT_EQ(cam::ParseUserCurves(*content, curves), cam::UserCurveRead::Broken) << table;
    EXPECT_EQ(curves.UserCurveCount, 0) << table;
    CamCurveRows rows;
    EXPECT_EQ(ReadCamCurveRows(*content, rows), 0) << table;
    EXPECT_EQ(rows, CamCurveRows{}) << table;
  }
  // The shipped cam-curve file under a table's name: no row for any reader.
  const auto curves = ReadTextFile(testing_paths::ShippedData(kCamCurveFileName));
  ASSERT_TRUE(curves);
  CamCurveRows rows;
  EXPECT_EQ(ReadCamCurveRows(*curves, rows), kCamCurveRows);
  for (const TableReader& r : Readers()) EXPECT_EQ(r.rows(*curves), 0) << r.reader;
}

}  // namespace
}  // namespace zel
