// Linkage models for whole runs without a window, shared by the step-table
// test and the run benchmark: a family of four-bars driven by one crank, and
// the shipped four-bar drawing, each with the rig that runs it through
// RunLinkage with quiet hooks.
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/textio.h"
#include "linkage/core/dxf_shape_import.h"
#include "linkage/core/linkage_run.h"
#include "tests/support/test_paths.h"

namespace zel::linkage::test_models {

// One crank 1–B of 10 turning 1 degree a step for `steps` steps, driving
// `fourBars` crank-rockers (coupler 35, rocker 30, ground 40) that share the
// crank pin B, each turned about node 1 by 40 degrees from the one before;
// each coupler carries `couplerPoints` traced points. Nodes: 1, the ground
// pivots, B, then per four-bar its rocker pin and coupler points; 2 +
// fourBars × (2 + couplerPoints) in all (4, 38, 110, 200 for 1×0, 9×2,
// 9×10, 9×20). Every moving link carries a line, the crank pin a circle.
inline LinkageModel CrankDrivenFourBars(int fourBars, int couplerPoints, int steps = 360) {
  constexpr double kPi = 3.14159265358979;
  constexpr double kCrank = 10, kCoupler = 35, kRocker = 30, kGround = 40;
  LinkageModel m = DefaultLinkageModel();
  const double bx = kCrank * std::cos(kPi / 3), by = kCrank * std::sin(kPi / 3);
  auto point = [&m](int slot, int node) {
    const LinkNode& n = m.Nodes[static_cast<size_t>(node - 1)];
    m.Points.push_back({m.Layer(slot).Name, slot, n.X, n.Y, 0});
  };
  auto line = [&m](int slot, int a, int b) {
    const LinkNode &p = m.Nodes[static_cast<size_t>(a - 1)], &q = m.Nodes[static_cast<size_t>(b - 1)];
    m.Lines.push_back({m.Layer(slot).Name, slot, p.X, p.Y, q.X, q.Y});
  };
  m.Nodes.push_back({0, 0, 0});
  for (int f = 0; f < fourBars; ++f) {
    const double turn = f * 40 * kPi / 180;
    m.Nodes.push_back({kGround * std::cos(turn), kGround * std::sin(turn), 0});
  }
  const int crankPin = fourBars + 2;
  m.Nodes.push_back({bx, by, 1});
  std::vector<int> rockerPins;
  std::vector<std::vector<int>> couplers;
  for (int f = 0; f < fourBars; ++f) {
    const LinkNode& g = m.Nodes[static_cast<size_t>(f + 1)];
    const double dx = g.X - bx, dy = g.Y - by, d = std::hypot(dx, dy);
    const double a = (kCoupler * kCoupler - kRocker * kRocker + d * d) / (2 * d);
    const double h = std::sqrt(kCoupler * kCoupler - a * a);
    const double rx = bx + a * dx / d - h * dy / d, ry = by + a * dy / d + h * dx / d;
    m.Nodes.push_back({rx, ry, 1});
    rockerPins.push_back(m.NodeCount());
    std::vector<int> coupler = {crankPin, m.NodeCount()};
    for (int c = 0; c < couplerPoints; ++c) {
      const double u = (c + 1.0) / (couplerPoints + 1), v = (c % 2 == 0 ? 1 : -1) * (4.0 + c);
      const double ux = (rx - bx) / kCoupler, uy = (ry - by) / kCoupler;
      m.Nodes.push_back({bx + u * (rx - bx) - v * uy, by + u * (ry - by) + v * ux, 1});
      coupler.push_back(m.NodeCount());
    }
    couplers.push_back(coupler);
  }
  point(1, 1);
  for (int f = 0; f < fourBars; ++f) point(1, f + 2);
  point(2, 1);
  point(2, crankPin);
  line(2, 1, crankPin);
  m.Circles.push_back({m.Layer(2).Name, 2, bx, by, 1.5});
  for (int f = 0; f < fourBars; ++f) {
    const int couplerSlot = 3 + 2 * f, rockerSlot = couplerSlot + 1;
    for (int node : couplers[static_cast<size_t>(f)]) point(couplerSlot, node);
    line(couplerSlot, crankPin, rockerPins[static_cast<size_t>(f)]);
    point(rockerSlot, rockerPins[static_cast<size_t>(f)]);
    point(rockerSlot, f + 2);
    line(rockerSlot, rockerPins[static_cast<size_t>(f)], f + 2);
  }
  m.Drives[0] = {1, crankPin, kDriveRotate, 1, steps, 1};
  return m;
}

// The shipped four-bar drawing imported with the default layer names, its
// crank 1–3 turning 1 degree a step for `steps` steps.
inline LinkageModel ShippedFourBar(int steps = 360) {
  LinkageModel m = DefaultLinkageModel();
  const auto text = ReadTextFile(testing_paths::ShippedData("Sample/四節リンク_例.dxf"));
  if (!text) return m;
  std::array<std::string, kElementSlots> names;
  for (int s = 0; s < kElementSlots; ++s) names[static_cast<size_t>(s)] = m.Layers[static_cast<size_t>(s)].Name;
  ShapeImport in = ImportDxfShapes(*text, names, {});
  if (in.Outcome != ShapeImportOutcome::Imported) return m;
  m.Lines = std::move(in.Lines);
  m.Points = std::move(in.Points);
  m.Arcs = std::move(in.Arcs);
  m.Circles = std::move(in.Circles);
  m.Nodes = std::move(in.Nodes);
  m.View = in.View;
  m.Drives[0] = {1, 3, kDriveRotate, 1, steps, 1};
  return m;
}

// The movement reference lists of slots 2..21 as the window fills them from
// a build: each slot's base-node list, its first entry chosen.
inline std::array<LayerRefList, kElementSlots - 1> RefListsOf(const ElementBuild& build) {
  std::array<LayerRefList, kElementSlots - 1> lists;
  for (size_t i = 0; i < lists.size(); ++i) {
    LayerRefList& l = lists[i];
    for (int n : build.BaseNodeLists[i]) l.Entries.push_back(std::to_string(n));
    if (!l.Entries.empty()) {
      l.Text = l.Entries[0];
      l.Selected = 0;
    }
  }
  return lists;
}

// A model with its elements built, run to the end through quiet hooks.
struct RunRig {
  LinkageModel Model;
  LinkElements Elements;
  std::unique_ptr<PairTable> Pairs = std::make_unique<PairTable>();
  CollectedDrive Drive;
  StepTable Table;
  DrawExtents Extents;
  int ResultState = 0;
  RunInputs Inputs;

  explicit RunRig(LinkageModel model) : Model(std::move(model)) {
    Inputs.RefLists = RefListsOf(BuildLinkElements(Model, Elements, *Pairs));
    Inputs.ReleaseTexts.assign(static_cast<size_t>(Elements.Count()), "");
  }

  RunEnd Run() {
    RunHooks h;
    h.Refuse = [](const std::string&, const std::string&, int) {};
    h.SaveSettings = [] {};
    h.DrawInitial = [this] { Pairs->FillFromNodes(Model.Nodes); };
    h.SetRunning = [](bool) {};
    h.WaitAndYield = [](int) {};
    h.Finish = [](int) {};
    h.DrawStepLines = [](int, bool) {};
    h.DrawStepShapes = [](int) {};
    h.SetPersistent = [](bool) {};
    h.Persistent = [] { return true; };
    h.PauseMode = [] { return false; };
    h.FixedMode = [] { return false; };
    h.AskPause = [] { return static_cast<int>(kPauseYes); };
    h.OverConstrained = [](const int*) {};
    h.UnderConstrained = [] {};
    h.LockUp = [](int, const int*) { return 0; };
    h.Ended = [] {};
    RunContext ctx{Model, Elements, *Pairs, Drive, Table, Extents, ResultState};
    return RunLinkage(ctx, Inputs, h);
  }
};

}  // namespace zel::linkage::test_models
