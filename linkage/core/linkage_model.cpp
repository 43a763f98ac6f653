// Defaults of the linkage model and the reset that a new drawing starts from.
#include "linkage/core/linkage_model.h"

#include <cstdio>

namespace zel::linkage {

std::string SlotLabel(int index) {
  if (index == 0) return "固定";
  if (index < kElementSlots) return std::to_string(index);
  static const char* const kOutputLayers[] = {"軌跡", "速度", "加速度"};
  return kOutputLayers[index - kElementSlots];
}

std::array<ImportLayer, kLayerSlots> DefaultLayers() {
  static constexpr int kCycle[7][3] = {{0, 0, 0},     {0, 255, 0},   {0, 0, 255}, {0, 255, 255},
                                       {255, 255, 0}, {255, 0, 255}, {255, 0, 0}};
  std::array<ImportLayer, kLayerSlots> layers;
  for (int slot = 1; slot <= kElementSlots; ++slot) {
    char name[16];
    std::snprintf(name, sizeof name, "LINK%02d", slot - 1);
    ImportLayer& l = layers[slot - 1];
    l.Name = name;
    const int* c = kCycle[(slot - 1) % 7];
    l.R = c[0];
    l.G = c[1];
    l.B = c[2];
  }
  layers[21] = {"LINK_TR", 0, 0, 0, 0};
  layers[22] = {"LINK_VL", 0, 0, 255, 0};
  layers[23] = {"LINK_AC", 255, 0, 0, 0};
  return layers;
}

LinkageModel DefaultLinkageModel() {
  LinkageModel m;
  m.Layers = DefaultLayers();
  return m;
}

void RenameLayer(LinkageModel& model, int slot, const std::string& name) {
  if (slot < 1 || slot > kLayerSlots) return;
  std::string& current = model.Layer(slot).Name;
  if (current == name) return;
  const auto follow = [&](auto& shapes) {
    for (auto& shape : shapes)
      if (shape.LayerSlot == slot && shape.Layer == current) shape.Layer = name;
  };
  follow(model.Lines);
  follow(model.Points);
  follow(model.Arcs);
  follow(model.Circles);
  current = name;
}

void ClearModelData(LinkageModel& model) {
  for (LinkNode& n : model.Nodes) n.Trace = 0;
  model.Lines.clear();
  model.Points.clear();
  model.Arcs.clear();
  model.Circles.clear();
  model.Nodes.clear();
  model.DriveTitles.fill({});
  model.Drives.fill({});
}

}  // namespace zel::linkage
