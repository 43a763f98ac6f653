// The shipped tables of data/Default and every table reader that reads
// them, as the tests of the shipped tables take them: each reader's rows of
// a table in a folder, one line of fields a row, compared as text so that a
// difference shows the rows themselves, with the lines the read names.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "belt/core/belt_kinds.h"
#include "chain/core/chain_tables.h"
#include "common/textio.h"
#include "fits/core/fit_tables.h"
#include "gd2/core/gd2_table.h"
#include "gear/core/gear_materials.h"
#include "screw_bearing/core/thread_table.h"
#include "shaft/files/shaft_material_table.h"
#include "spring/common/spring_tables.h"
#include "spring/torsion/core/torsion_data.h"
#include "tests/support/test_paths.h"

namespace zel::testing_tables {

inline std::string Field(const std::string& text) { return text; }
inline std::string Field(double value) { return NumberText(value); }

template <typename... Fields>
void Row(std::string& rows, const Fields&... fields) {
  ((rows += Field(fields) + "|"), ...);
  rows += "\n";
}

inline std::string SpringMaterialRows(const std::optional<MaterialTable>& t) {
  std::string rows;
  if (!t) return rows;
  for (const std::string& title : t->Titles) rows += title + "|";
  for (size_t i = 1; i <= static_cast<size_t>(t->MatCount); ++i) {
    Row(rows, t->MatTabText1[i], t->MatTabText2[i], t->MatTabText3[i], t->MatTabG[i], t->MatTabDensity[i],
        t->MatTabMinDia[i], t->MatTabMaxDia[i], t->MatTabCoef4[i], t->MatTabCoef3[i], t->MatTabCoef2[i],
        t->MatTabCoef1[i], t->MatTabCoef0[i]);
  }
  return rows;
}

// A reader: the tables it reads, the line of a data row whose name (its
// first field) takes a kanji (0: none, the rows holding no name or their
// names a form of their own), a field of the data rows that it reads as a
// number (or as a size with its mark), and its rows of the table `name` in
// `folder` with the lines it names. Of its tables' layout: the number of
// heading lines, and the fields of a data line (from 1) that hold texts
// (any other that holds a number is a number) and that choose, whose text
// the calculation compares.
struct TableReader {
  const char* reader;
  std::set<std::string> own;
  int nameLine;
  int valueField;
  std::function<std::string(const std::string& folder, const std::string& name, TableNotes* notes)> rows;
  int headings = 1;
  std::set<int> texts = {};
  std::set<int> choosing = {};
};

inline const std::vector<TableReader>& Readers() {
  static const std::vector<TableReader> readers = {
      {"shaft materials", {"MAT_JIKU.CSV"}, 2, 3,
       [](const std::string& folder, const std::string&, TableNotes* notes) {
         std::string rows;
         for (const ShaftMaterialRow& r :
              ReadShaftMaterialTable(folder, notes).value_or(std::vector<ShaftMaterialRow>{}))
           Row(rows, r.Name, r.Symbol, r.E, r.G, r.Density, r.StrengthM, r.StrengthS, r.StrengthT);
         return rows;
       },
       1, {1, 2}},
      {"belt kinds", {"BELT.CSV"}, 2, 2,
       [](const std::string& folder, const std::string&, TableNotes* notes) {
         std::string rows;
         BeltModel m;
         ReadBeltKinds(folder, m, notes);
         for (size_t k = 0; k < static_cast<size_t>(m.BeltKindCount); ++k)
           Row(rows, m.BeltKindName[k], m.BeltKindPitch[k], m.BeltKindCorr[k]);
         return rows;
       },
       1, {1}},
      {"gear materials", {"MAT_GEAR.CSV"}, 2, 10,
       [](const std::string& folder, const std::string&, TableNotes* notes) {
         std::string rows;
         const auto table = gear::ReadMaterialTable(folder, notes);
         if (!table) return rows;
         for (const std::string& title : table->titles) rows += title + "|";
         for (const auto& row : table->rows) {
           for (const std::string& field : row) rows += field + "|";
           rows += "\n";
         }
         return rows;
       },
       1, {1, 2, 4, 5, 8, 9}, {9}},
      {"spring materials", {"MAT_BANE.CSV"}, 2, 4,
       [](const std::string& folder, const std::string&, TableNotes* notes) {
         return SpringMaterialRows(ReadMaterialTable(folder, notes));
       },
       1, {1, 2, 3}},
      {"torsion spring materials", {"MAT_BANE3.CSV"}, 2, 4,
       [](const std::string& folder, const std::string&, TableNotes* notes) {
         return SpringMaterialRows(ReadTorsionMaterials(folder, notes));
       },
       1, {1, 2, 3}},
      {"spring wires", {"Senkei_Bane.CSV"}, 0, 1,
       [](const std::string& folder, const std::string&, TableNotes* notes) {
         std::string rows;
         const WireDiameterList w = ReadWireList(folder, notes);
         for (size_t i = 1; i <= static_cast<size_t>(w.WireCount); ++i) Row(rows, w.WireList[i]);
         return rows;
       },
       1, {}},
      {"chains", {"CHAIN.CSV"}, 3, 2,
       [](const std::string& folder, const std::string&, TableNotes* notes) {
         std::string rows;
         for (const ChainRow& r : ReadChainTable(folder, notes).value_or(ChainTable{})) {
           Row(rows, r.Name, r.Pitch, r.BreakLoad, r.FatigueLimit, r.MaxSpeed);
           for (double d : r.Dims) Row(rows, d);
         }
         return rows;
       },
       2, {1, 20}, {1}},
      {"chain tensioners", {"CHAIN_T.CSV"}, 0, 1,
       [](const std::string& folder, const std::string&, TableNotes* notes) {
         std::string rows;
         for (const std::string& name : ReadTensionerTable(folder, notes).value_or(TensionerTable{})) Row(rows, name);
         return rows;
       },
       1, {1}, {1}},
      {"GD2 materials", {"GD2_MAT.CSV"}, 2, 2,
       [](const std::string& folder, const std::string& name, TableNotes* notes) {
         std::string rows;
         const auto list = gd2::ReadMaterialTable(folder + name, notes);
         for (int i = 0; list && i < list->Count(); ++i)
           Row(rows, list->Names[static_cast<size_t>(i)], list->Densities[static_cast<size_t>(i)]);
         return rows;
       },
       1, {1}},
      {"threads", {"Neji_Nami.CSV", "Neji_Hoso.CSV"}, 3, 2,
       [](const std::string& folder, const std::string& name, TableNotes* notes) {
         std::string rows;
         for (const ThreadRow& r : ReadThreadTable(folder + name, notes).value_or(std::vector<ThreadRow>{}))
           Row(rows, r.Name, r.P, r.D, r.D1);
         return rows;
       },
       2, {1}},
      {"tolerance classes", {"KOUSA_J.CSV", "KOUSA_A.csv"}, 2, 3,
       [](const std::string& folder, const std::string& name, TableNotes* notes) {
         std::string rows;
         const fits::TableLoad load = fits::LoadToleranceTable(folder, name);
         *notes = load.Notes;
         if (!load.Table) return rows;
         for (const fits::ToleranceClass& c : load.Table->Classes) {
           Row(rows, c.ClassName, c.UpperPrefix, c.LowerPrefix);
           for (size_t k = 1; k <= fits::kSizeRanges; ++k) Row(rows, c.UpperDev[k], c.LowerDev[k]);
         }
         return rows;
       },
       1, {1, 2}},
  };
  return readers;
}

// A table's bytes cut into its lines, without their CR LF, and joined again.
inline std::vector<std::string> BytesLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end == std::string::npos ? bytes.size() : end + 2;
  }
  return lines;
}
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The shipped tables: every CSV file of data/Default.
inline std::vector<std::string> ShippedTables() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(testing_paths::ShippedData("Default"))) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::toupper(ch); });
    if (ext == ".CSV") paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace zel::testing_tables
