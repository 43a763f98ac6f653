// The shipped sample data files, one per cam program, opened as a new user
// opens them: the start-up's third choice shows the work folder's Sample
// folder, the program's sample reads with its completion message and
// calculates to valid results without a message.
#include <QtTest>

#include "common/files.h"
#include "tests/cam/app/cam_rig.h"
#include "tests/cam/app/cam_samples.h"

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
      // Every start ties the cutter to the roller: the sample keeps them equal or shows Rr.
      QCOMPARE(w.TxtData.back()->text(), w.TxtData[1]->text());

      rig.fake->messages.clear();
      w.BtnClc_Click();
      QVERIFY2(rig.fake->messages.empty(), (sample.file + ": " + rig.fake->messages.front().prompt).c_str());
      QVERIFY2(w.ResultValid == 1, name);
      QVERIFY2(w.BtnCsvOut->isEnabled(), name);
    }
  }
};

QTEST_MAIN(CamSamplesTest)
#include "samples_test.moc"
