// The shipped sample data files, opened as a new user opens them: the
// start-up's "既存データを読み込んでスタート" shows the work folder's
// Sample/ folder, the chosen sample reads without complaint and calculates
// to valid results without a message. The test runs a second time under a
// desktop locale with a decimal comma, where the same numbers must come out.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "tests/shaft/app/shaft_samples.h"
#include "tests/shaft/app/shaft_window_rig.h"
#include "tests/support/comma_locale.h"

using namespace zel;
using namespace zel::testing_app;

class ShaftSamplesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The application took the locale that LC_ALL names.
    if (testing_locale::CommaLocaleRun()) QVERIFY2(testing_locale::DecimalCommaActive(), testing_locale::kMissingLocale);
  }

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
      QCOMPARE(w.LblJuryo->text(), Q(sample.weight));
    }
  }

  // A number typed with its decimal point is held whole, calculates and is
  // saved with its point.
  void typedDecimalIsKeptAndSaved() {
    Rig rig;
    const ShaftSample& sample = ShaftSamples().front();
    rig.Ship({"Sample/" + sample.file, "Sample/" + sample.file});
    rig.fake->fileAnswers.push_back(rig.app + "Sample/" + sample.file);
    QVERIFY(rig.Start({Choose(2)}));
    Jiku& w = *rig.w;
    w.show();
    rig.OpenNode(2);
    QTest::mouseClick(w.TxtPos, Qt::LeftButton);
    QTest::keyClick(w.TxtPos, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.TxtPos, "80.5");
    QCOMPARE(w.TxtPos->text(), QString("80.5"));
    QCOMPARE(w.Model.NodeX[2], 80.5);

    rig.fake->messages.clear();
    w.BtnClc_Click();
    QVERIFY2(rig.fake->messages.empty(), rig.fake->LastMessage().prompt.c_str());
    QCOMPARE(w.LblJuryo->text(), Q(sample.weight));  // the 40 mm part keeps its length

    const std::string saved = rig.app + "typed.Z8JK";
    rig.fake->fileAnswers.push_back(saved);
    w.BtnSave_Click();
    const std::string bytes = ReadFileBytes(saved).value_or("");
    QVERIFY2(bytes.find("\r\n 80.5 \r\n") != std::string::npos, bytes.c_str());
  }
};

QTEST_MAIN(ShaftSamplesTest)
#include "samples_test.moc"
