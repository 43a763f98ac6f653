#include "cam/files/cam_undo.h"

#include <array>

namespace zel::cam {

namespace {

constexpr int kCamDataTab = 0;
constexpr int kSegmentTab = 1;

constexpr std::array<CamUndoItem, 12> kItems{{
    {CamUndoTarget::None, -1, false},
    {CamUndoTarget::Tab, -1, false},
    {CamUndoTarget::TxtData, kCamDataTab, true},
    {CamUndoTarget::ChkCutter, kCamDataTab, false},
    {CamUndoTarget::OptRot, kCamDataTab, false},
    {CamUndoTarget::ComboKcnt, kSegmentTab, false},
    {CamUndoTarget::ChkType, kSegmentTab, false},
    {CamUndoTarget::TxtInit, kSegmentTab, true},
    {CamUndoTarget::TxtSang, kSegmentTab, true},
    {CamUndoTarget::TxtEang, kSegmentTab, true},
    {CamUndoTarget::TxtDist, kSegmentTab, true},
    {CamUndoTarget::ComboType, kSegmentTab, false},
}};

}  // namespace

CamUndoItem CamUndoItemOf(int id) {
  if (id >= kUndoMemoryRead) return {CamUndoTarget::Snapshot, -1, false};
  if (id < 0 || id >= static_cast<int>(kItems.size())) return {};
  return kItems[static_cast<size_t>(id)];
}

UndoConfig CamUndoConfig() {
  UndoConfig config;
  config.FieldItemLimit = kUndoMemoryRead;
  config.WholeDataItemFrom = kUndoMemoryRead;
  config.KeepHighlightItems = {kUndoTab};
  return config;
}

}  // namespace zel::cam
