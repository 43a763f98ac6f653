// The spring calculators' shipped tables, data/Default/MAT_BANE.CSV,
// data/Default/MAT_BANE3.CSV (torsion springs) and data/Default/Senkei_Bane.CSV, read the way the calculators read them: CP932
// with CR LF, a header line, comma fields split with SplitFields and numbers
// taken by their leading number. A table that drifts from that layout, a
// material whose allowable-stress curve leaves the material chart or a wire
// list that is not ascending would mislead every design made with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/textio.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

constexpr int kMaterialFields = 12;
constexpr double kChartMinDia = 0.1, kChartMaxDia = 50.0, kChartMaxStress = 140.0;

// The lines of a shipped table, after checking that its bytes are CP932 with
// a CR LF at the end of every line.
std::vector<std::string> TableLines(const std::string& name) {
  const std::string bytes = ReadBytes(testing_paths::ShippedData("Default/" + name));
  EXPECT_FALSE(bytes.empty()) << name;
  EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(bytes)), bytes) << name << ": not CP932";
  size_t lineEnds = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ++lineEnds;
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << ": bare LF at byte " << i;
    }
  }
  EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << name;
  std::vector<std::string> lines = SplitLines(Cp932ToUtf8(bytes));
  EXPECT_EQ(lines.size(), lineEnds) << name;
  return lines;
}

struct Material {
  std::string text[4];  // fields 1 to 3
  double g = 0, density = 0, minDia = 0, maxDia = 0;
  double coef[5] = {};  // A4 .. A0
  double Stress(double d) const {
    return (((coef[0] * d + coef[1]) * d + coef[2]) * d + coef[3]) * d + coef[4];
  }
};

// Fields 1 to 12 of a line, each present and the 13th empty, as the
// calculators' reader takes them.
std::vector<std::string> MaterialFields(std::string line, size_t row) {
  std::vector<std::string> f = SplitFields(line);
  for (int i = 1; i <= kMaterialFields; ++i) EXPECT_FALSE(f[i].empty()) << "row " << row << " field " << i;
  EXPECT_TRUE(f[kMaterialFields + 1].empty()) << "row " << row << ": more than 12 fields";
  return f;
}

std::vector<Material> Materials(const std::string& name = "MAT_BANE.CSV") {
  const std::vector<std::string> lines = TableLines(name);
  std::vector<Material> rows;
  if (lines.empty()) return rows;
  MaterialFields(lines[0], 0);  // the column titles
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = MaterialFields(lines[i], i);
    Material m;
    for (int k = 1; k <= 3; ++k) m.text[k] = f[k];
    m.g = Val(f[4]);
    m.density = Val(f[5]);
    m.minDia = Val(f[6]);
    m.maxDia = Val(f[7]);
    for (int k = 0; k < 5; ++k) m.coef[k] = Val(f[8 + k]);
    rows.push_back(m);
  }
  return rows;
}

std::vector<double> Wires() {
  const std::vector<std::string> lines = TableLines("Senkei_Bane.CSV");
  std::vector<double> wires;
  for (size_t i = 1; i < lines.size(); ++i) wires.push_back(Val(lines[i]));
  return wires;
}

// Every row of a material table in the layout, inside its chart, its curve
// not climbing with the diameter.
void CheckMaterials(const std::vector<Material>& rows, double maxDia, double maxStress) {
  // The first start selects row 4; the reader takes at most 100 rows.
  ASSERT_GE(rows.size(), 4u);
  EXPECT_LE(rows.size(), 100u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Material& m = rows[i];
    SCOPED_TRACE(m.text[1]);
    EXPECT_GT(m.g, 0);
    EXPECT_GT(m.density, 0);
    EXPECT_GE(m.minDia, kChartMinDia);
    EXPECT_LE(m.maxDia, maxDia);
    EXPECT_LE(m.minDia, m.maxDia);
    // The chart plots each curve from its smallest to its largest diameter on
    // a logarithmic axis; sample it finer than the chart draws it.
    const double low = std::log10(m.minDia), high = std::log10(m.maxDia);
    double least = m.Stress(m.minDia);
    for (int k = 0; k <= 400; ++k) {
      const double d = std::pow(10.0, low + (high - low) * k / 400);
      const double s = m.Stress(d);
      EXPECT_GT(s, 0) << "d " << d;
      EXPECT_LE(s, maxStress) << "d " << d;
      // Thicker wire never gets a clearly higher allowable stress.
      EXPECT_LE(s, least + 0.5) << "d " << d;
      least = std::min(least, s);
    }
  }
}

TEST(ShippedSpringTables, MaterialsInTheLayoutAndInsideTheChart) {
  const std::vector<Material> rows = Materials();
  CheckMaterials(rows, kChartMaxDia, kChartMaxStress);
  // The first start's row is the carbon steel wire of the widest range, so
  // that a first design of an ordinary spring finds its wire there.
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[3].text[1], "SWP-B");
  for (const Material& m : rows) {
    if (m.text[3].starts_with("JIS G 35")) {
      EXPECT_LE(m.maxDia - m.minDia, rows[3].maxDia - rows[3].minDia) << m.text[1];
    }
  }
}

// The torsion springs' chart runs to 20 mm and 2200 N/mm²; field 4 is E, the
// grid's SI column showing the standard's 206000, 186000 or 196000 N/mm².
TEST(ShippedSpringTables, TorsionMaterialsInsideTheirChart) {
  const std::vector<Material> rows = Materials("MAT_BANE3.CSV");
  CheckMaterials(rows, 20.0, 2200 / 9.80665);
  for (const Material& m : rows) {
    const long shown = static_cast<long>(std::floor(m.g * 9.80665 + 0.5));
    EXPECT_TRUE(shown == 206000 || shown == 186000 || shown == 196000) << m.text[1] << " " << shown;
  }
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[3].text[1], "SWP-B");
}

void CheckWireCover(const std::vector<double>& wires, const Material& m);

TEST(ShippedSpringTables, WireListAscendingAndCoveringEveryMaterial) {
  const std::vector<double> wires = Wires();
  ASSERT_FALSE(wires.empty());
  EXPECT_LE(wires.size(), 200u);  // the reader takes at most 200
  for (size_t i = 0; i < wires.size(); ++i) {
    EXPECT_GE(wires[i], kChartMinDia) << "line " << i + 2;
    EXPECT_LE(wires[i], kChartMaxDia) << "line " << i + 2;
    if (i > 0) {
      EXPECT_GT(wires[i], wires[i - 1]) << "line " << i + 2;
    }
  }
  // Picking from the list offers the diameters within the selected material's
  // range: each material has some, its range ends among them.
  for (const Material& m : Materials()) CheckWireCover(wires, m);
  for (const Material& m : Materials("MAT_BANE3.CSV")) CheckWireCover(wires, m);
}

void CheckWireCover(const std::vector<double>& wires, const Material& m) {
  {
    SCOPED_TRACE(m.text[1]);
    int inside = 0;
    bool minListed = false, maxListed = false;
    for (double w : wires) {
      if (m.minDia <= w && w <= m.maxDia) ++inside;
      minListed = minListed || w == m.minDia;
      maxListed = maxListed || w == m.maxDia;
    }
    EXPECT_GE(inside, 2);
    EXPECT_TRUE(minListed);
    EXPECT_TRUE(maxListed);
  }
}

}  // namespace
}  // namespace zel
