/*
 * Builds the walk's target list once, on first use, pairing each entry of tutorials::Programs()
 * with a profile chosen by its program name; lookups scan that same list.
 */
#include <map>

#include "docs/tutorials/tool/tutorial_windows.h"
#include "walk/walk_profiles.h"
#include "walk/walk_target.h"

namespace zel::walk {

namespace {

WalkProfile ProfileOf(const std::string& program) {
  static const std::map<std::string, std::function<WalkProfile()>> byFamily = {
      {"Zel8_Jiku", ShaftWalkProfile},       {"Zel8_Zevo2", SpringWalkProfile},
      {"Zel8_Bane1", SpringWalkProfile},     {"Zel8_Bane3", SpringWalkProfile},
      {"Zel8_CamCurve", CamCurveWalkProfile}, {"Zel8_Link", LinkageWalkProfile},
      {"Zel8_Gear", GearWalkProfile},        {"Zel8_Chain", ChainWalkProfile},
      {"Zel8_Belt", BeltWalkProfile},        {"Zel8_GD2", Gd2WalkProfile},
      {"Zel8_Power", PowerWalkProfile},      {"Zel8_Hameai", FitsWalkProfile},
      {"Zel8_Bolt", ScrewBearingWalkProfile}, {"Zel8_Bearing", ScrewBearingWalkProfile}};
  // A name such as Zel8_Cam01 matches by prefix; Zel8_CamCurve lacks the 0 and goes on to the map.
  if (program.rfind("Zel8_Cam0", 0) == 0) return CamWalkProfile();
  auto it = byFamily.find(program);
  // A program not in the map gets an empty profile, so Capture records no undo history for it.
  return it == byFamily.end() ? WalkProfile{} : it->second();
}

}  // namespace

const std::vector<WalkTarget>& WalkTargets() {
  static const std::vector<WalkTarget> targets = [] {
    std::vector<WalkTarget> all;
    for (const tutorials::ProgramEntry& e : tutorials::Programs()) {
      all.push_back({e.program, e.kind, e.load, e.calculate, ProfileOf(e.program)});
    }
    return all;
  }();
  return targets;
}

// Matches the exact name, else null; the pointer stays valid because the static list is const.
const WalkTarget* FindWalkTarget(const std::string& program) {
  for (const WalkTarget& t : WalkTargets()) {
    if (t.program == program) return &t;
  }
  return nullptr;
}

}  // namespace zel::walk
