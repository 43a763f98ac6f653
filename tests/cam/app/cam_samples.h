// The sample data files shipped in data/Sample/, one per cam program, from
// the worked examples: the link-type example A, the translating example and
// the swing check of the four swinging followers, with dimensions that pass
// each type's checks.
#pragma once

#include <string>
#include <vector>

#include "cam/files/cam_profile.h"

namespace zel::testing_cam {

struct SampleSegment {
  const char* start;
  const char* end;
  const char* disp;
  int curve;
};

struct CamSample {
  cam::CamProgram program;
  std::string file;
  std::vector<std::string> items;
  int rotation;  // 1 counter-clockwise
  std::vector<SampleSegment> segments;
  std::string title;
  std::string comment;
};

inline const std::vector<CamSample>& CamSamples() {
  using cam::CamProgram;
  static const std::vector<SampleSegment> swing5 = {{"10", "100", "5", 5}, {"200", "300", "-5", 5}};
  static const std::vector<CamSample> samples = {
      {CamProgram::Cam06, "リンク形揺動従節カム_例A.Z8C6",
       {"50", "10", "100", "80", "40", "60", "50", "30", "12"}, 1,
       {{"0", "90", "10", 5}, {"90", "180", "0", 0}, {"180", "270", "-10", 5}},
       "リンク形揺動従節板カム 例A", "変形正弦で10mm上昇、90°停留、10mm下降"},
      {CamProgram::Cam01, "直動従節カム_例.Z8C1", {"40", "10", "5", "10"}, 1,
       {{"0", "120", "20", 3}, {"120", "180", "0", 0}, {"180", "300", "-20", 3}},
       "直動従節板カム 例", "サイクロイドで20mm上昇、60°停留、20mm下降"},
      {CamProgram::Cam05, "サイン形揺動従節カム_例.Z8C5", {"50", "10", "80", "60", "20", "30", "10"}, 1, swing5,
       "サイン形揺動従節板カム 例", "変形正弦で5mm上昇、100°停留、5mm下降"},
      {CamProgram::Cam03, "ラジアン形揺動従節カム_例.Z8C3", {"50", "10", "80", "60", "25", "10"}, 1, swing5,
       "ラジアン形揺動従節板カム 例", "変形正弦で5mm上昇、100°停留、5mm下降"},
      {CamProgram::Cam04, "タンジェント形揺動従節カム_例.Z8C4", {"50", "10", "80", "60", "30", "20", "10"}, 1,
       swing5, "タンジェント形揺動従節板カム 例", "変形正弦で5mm上昇、100°停留、5mm下降"},
      {CamProgram::Cam02, "揺動従節カム_例.Z8C2", {"50", "10", "80", "60", "10"}, 1,
       {{"10", "100", "10", 5}, {"200", "300", "-10", 5}}, "揺動従節板カム 例",
       "変形正弦で10°揺動、100°停留、10°戻り"},
  };
  return samples;
}

}  // namespace zel::testing_cam
