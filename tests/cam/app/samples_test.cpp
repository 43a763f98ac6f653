// The shipped sample data files, one per cam program, opened as a new user
// opens them: the start-up's third choice shows the work folder's Sample
// folder, the program's sample reads with its completion message, its own
// cutter radius and calculates to valid results without a message, whose
// coordinate tables head the displacement with its unit.
#include <QtTest>

#include <algorithm>

#include "cam/text_outputs/cam_text_outputs.h"
#include "common/files.h"
#include "common/textio.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/cam/app/cam_samples.h"
#include "tests/support/file_bytes.h"

using namespace zel;
using namespace zel::testing_cam;

class CamSamplesTest : public QObject {
  Q_OBJECT

 private slots:
  void eachSampleOpensAndCalculates() {
    for (const CamSample& sample : CamSamples()) {
      Rig rig;
      rig.fakeRead = false;
      for (const CamSample& s : CamSamples()) rig.Ship({"Sample/" + s.file, "Sample/" + s.file});
      const std::string path = rig.app + "Sample/" + sample.file;
      rig.fake->fileAnswers.push_back(path);
      const char* name = sample.file.c_str();
      QVERIFY2(rig.Start(sample.program, {Choose(2)}), name);
      CamWindow& w = *rig.w;
      QCOMPARE(rig.fake->fileDialogs.size(), size_t(1));
      QCOMPARE(WithSlash(rig.fake->fileDialogs[0].initialDir), rig.app + "Sample/");
      QCOMPARE(rig.fake->messages.size(), size_t(1));
      QCOMPARE(rig.fake->messages[0].prompt, rig.app + "Sample/" + sample.file + "の読込が完了しました．");
      QCOMPARE(w.TxtData[0]->text(), Q(sample.items[0]));
      QCOMPARE(w.Data.SegmentCount, int(sample.segments.size()));
      QCOMPARE(rig.st.Report.ReportSettings.Title, sample.title);
      // The sample's own cutter radius, tied to the roller only where they are equal.
      QCOMPARE(w.TxtData.back()->text(), Q(sample.items.back()));
      QCOMPARE(w.ChkCutter->isChecked(), sample.items.back() == sample.items[1]);

      rig.fake->messages.clear();
      w.BtnClc_Click();
      QVERIFY2(rig.fake->messages.empty(), (sample.file + ": " + rig.fake->messages.front().prompt).c_str());
      QVERIFY2(w.ResultValid == 1, name);
      QVERIFY2(w.BtnCsvOut->isEnabled(), name);
      // The coordinate tables head the displacement with the unit it holds:
      // the swing of the plain swinging follower, the others' strokes.
      const std::string heading = sample.program == CamProgram::Cam02 ? "変位(deg)" : "変位(mm)";
      QCOMPARE(w.TextModel().DispHeading, heading);
      QVERIFY2(w.SavePreViewData(), name);
      const auto data = SplitLines(ReadOwnText(w.St().StartUp.WorkPath + "ZEL8DATA.TMP"));
      QVERIFY2(std::any_of(data.begin(), data.end(),
                           [&](const std::string& l) { return l.starts_with("\"θ\",\"" + heading + "\","); }),
               name);
    }
  }
};

QTEST_MAIN(CamSamplesTest)
#include "samples_test.moc"
