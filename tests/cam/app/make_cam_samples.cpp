// Makes the sample data files of data/Sample/ with the cam window itself:
// each sample of cam_samples.h is typed into a fresh window of its program
// through its handlers, calculated, given its report title and comment and
// saved with the window's own save command.
//
//   QT_QPA_PLATFORM=offscreen build/tests/make_cam_samples data/Sample/
#include <cstdio>

#include "common/files.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/cam/app/cam_samples.h"
#include "window_rig/sample_folder_main.h"

using namespace zel;
using namespace zel::testing_cam;

namespace {

bool MakeSample(const CamSample& sample, const std::string& folder) {
  Rig rig;
  rig.fakeRead = false;
  if (!rig.Start(sample.program)) return false;
  CamWindow& w = *rig.w;
  w.ChkCutter->setChecked(false);
  for (size_t i = 0; i < sample.items.size(); ++i) w.TxtData[i]->setText(Q(sample.items[i]));
  w.OptRot[static_cast<size_t>(sample.rotation)]->setChecked(true);
  w.ComboKcnt->setCurrentIndex(static_cast<int>(sample.segments.size()) - 2);
  w.ChkType->setChecked(false);
  w.TxtInit->setText("0");
  for (size_t r = 0; r < sample.segments.size(); ++r) {
    const SampleSegment& s = sample.segments[r];
    w.TxtSang[r]->setText(s.start);
    w.TxtEang[r]->setText(s.end);
    w.TxtDist[r]->setText(s.disp);
    w.ComboType[r]->setCurrentIndex(s.curve);
  }
  w.BtnClc_Click();
  if (w.ResultValid != 1 || !rig.fake->messages.empty()) {
    std::fprintf(stderr, "%s: the calculation gave no result\n", sample.file.c_str());
    return false;
  }
  rig.st.Report.ReportSettings.Title = sample.title;
  rig.st.Report.ReportSettings.Comment = sample.comment;
  rig.fake->fileAnswers.push_back(folder + sample.file);
  w.BtnSave_Click();
  if (!FileExists(folder + sample.file)) {
    std::fprintf(stderr, "%s: not saved\n", sample.file.c_str());
    return false;
  }
  std::printf("%s%s\n", folder.c_str(), sample.file.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  return testing_samples::SampleFolderMain(argc, argv, [](const std::string& folder) {
    for (const CamSample& sample : CamSamples()) {
      if (!MakeSample(sample, folder)) return false;
    }
    return true;
  });
}
