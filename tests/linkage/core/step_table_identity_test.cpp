// Whole runs of the shipped four-bar and of the benchmark's crank-driven
// four-bars give step tables identical, bit for bit, to the ones the step
// solver has always given: the positions, the half steps, the velocity and
// acceleration segments, the moved shapes and the extents. Each part is
// pinned by a 64-bit hash of its doubles' bytes.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "tests/linkage/core/linkage_run_models.h"

namespace zel::linkage {
namespace {

using test_models::CrankDrivenFourBars;
using test_models::RunRig;
using test_models::ShippedFourBar;

// FNV-1a over the bytes of the values.
class Hash {
 public:
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      h_ ^= p[i];
      h_ *= 0x100000001b3ULL;
    }
  }
  void Add(double v) { Add(&v, sizeof v); }
  template <size_t N>
  void Add(const std::array<double, N>& v) {
    for (double d : v) Add(d);
  }
  std::string Hex() const {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, h_);
    return buf;
  }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

template <typename T>
void AddGrid(Hash& h, const StepGrid<T>& g, int rows, int cols) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) h.Add(g(r, c));
}

struct TableHashes {
  std::string Positions, Motion, Shapes, Extents;
};

TableHashes HashesOf(const RunRig& rig) {
  const StepTable& t = rig.Table;
  const int rows = t.Steps + 1, cols = t.Nodes + 1;
  Hash positions, motion, shapes, extents;
  for (const StepGrid<double>* g : {&t.StepNodeX, &t.StepNodeY, &t.HalfBackX, &t.HalfBackY, &t.HalfFwdX, &t.HalfFwdY})
    AddGrid(positions, *g, rows, cols);
  for (const StepGrid<double>* g : {&t.VelBaseX, &t.VelBaseY, &t.VelTipX, &t.VelTipY, &t.Speed, &t.AccBaseX,
                                    &t.AccBaseY, &t.AccTipX, &t.AccTipY, &t.AccelMagnitude})
    AddGrid(motion, *g, rows, cols);
  AddGrid(shapes, t.StepLine, rows, static_cast<int>(rig.Model.Lines.size()));
  AddGrid(shapes, t.StepArc, rows, static_cast<int>(rig.Model.Arcs.size()));
  AddGrid(shapes, t.StepCircle, rows, static_cast<int>(rig.Model.Circles.size()));
  AddGrid(shapes, t.StepPoint, rows, static_cast<int>(rig.Model.Points.size()));
  for (double v : {rig.Extents.MinX, rig.Extents.MinY, rig.Extents.MaxX, rig.Extents.MaxY}) extents.Add(v);
  extents.Add(t.StepFixed.data(), t.StepFixed.size() * sizeof(t.StepFixed[0]));
  return {positions.Hex(), motion.Hex(), shapes.Hex(), extents.Hex()};
}

TEST(StepTableIdentity, RunsGiveTheTablesTheyAlwaysGave) {
  struct Case {
    const char* name;
    std::function<LinkageModel()> model;
    int nodes;
    TableHashes expected;
  };
  const Case cases[] = {
      {"shipped four-bar", [] { return ShippedFourBar(); }, 4,
       {"21590ee5a514188f", "6d68fe67408ea6f0", "dcdaa082d420fdf2", "928621c14d1060c2"}},
      {"4 nodes", [] { return CrankDrivenFourBars(1, 0); }, 4,
       {"5c0813de8c3b158c", "32985511f355ebdb", "6cdbbb6ecb44c82d", "63c0a7dbfbc165ae"}},
      {"38 nodes", [] { return CrankDrivenFourBars(9, 2); }, 38,
       {"d29de0793c91551c", "32b58684170a8a2f", "ba81704a6893bfbc", "3f916f213730f50c"}},
      {"110 nodes", [] { return CrankDrivenFourBars(9, 10); }, 110,
       {"949bc03625c32158", "026e42fa4b66a859", "92b6538ecbc62555", "25ab102e476cdd87"}},
      {"200 nodes", [] { return CrankDrivenFourBars(9, 20); }, 200,
       {"00394eda097d3765", "ae96d9291d72503a", "52f4fa8d54b3e869", "4a3cd6b3e5a09490"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunRig rig(c.model());
    ASSERT_EQ(rig.Model.NodeCount(), c.nodes);
    ASSERT_EQ(rig.Run(), RunEnd::Completed);
    ASSERT_EQ(rig.Table.Steps, 360);
    const TableHashes h = HashesOf(rig);
    EXPECT_EQ(h.Positions, c.expected.Positions);
    EXPECT_EQ(h.Motion, c.expected.Motion);
    EXPECT_EQ(h.Shapes, c.expected.Shapes);
    EXPECT_EQ(h.Extents, c.expected.Extents);
  }
}

}  // namespace
}  // namespace zel::linkage
