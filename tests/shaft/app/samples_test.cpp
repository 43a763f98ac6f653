// The shipped sample data files, opened as a new user opens them: the
// start-up's "既存データを読み込んでスタート" shows the work folder's
// Sample/ folder, the chosen sample reads without complaint and calculates
// to valid results without a message.
#include <QComboBox>
#include <QtTest>

#include "tests/shaft/app/shaft_samples.h"
#include "tests/shaft/app/shaft_window_rig.h"

using namespace zel;
using namespace zel::testing_app;

class ShaftSamplesTest : public QObject {
  Q_OBJECT

 private slots:
  void eachSampleOpensAndCalculates() {
    for (const ShaftSample& sample : ShaftSamples()) {
      Rig rig;
      for (const ShaftSample& s : ShaftSamples()) rig.Ship({"Sample/" + s.file, "Sample/" + s.file});
      const std::string path = rig.app + "Sample/" + sample.file;
      rig.fake->fileAnswers.push_back(path);
      QVERIFY(rig.Start({Choose(2)}));
      Jiku& w = *rig.w;
      const char* name = sample.file.c_str();
      QVERIFY2(rig.fake->fileDialogs.size() == 1, name);
      QCOMPARE(rig.fake->fileDialogs[0].initialDir, rig.app + "Sample/");
      QCOMPARE(rig.fake->messages.size(), size_t(1));
      QCOMPARE(rig.fake->messages[0].prompt, std::string("データ読込が完了しました．"));
      QCOMPARE(w.Model.NodeCount, int(sample.nodes.size()));
      QCOMPARE(w.ComboZai->currentText(), Q(sample.material));
      QCOMPARE(w.St().Report.ReportSettings.Title, std::string(sample.title));

      rig.fake->messages.clear();
      w.BtnClc_Click();
      QVERIFY2(rig.fake->messages.empty(), (sample.file + ": " + rig.fake->LastMessage().prompt).c_str());
      QVERIFY2(w.Model.ResultValid == 1, name);
      QVERIFY2(w.BtnCsvOut->isEnabled(), name);
    }
  }
};

QTEST_MAIN(ShaftSamplesTest)
#include "samples_test.moc"
