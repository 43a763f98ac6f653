// The runner of the file outputs, through the fake platform: a cancelled
// dialog, the open offer (and a written file the desktop cannot open), the
// completion message, the failure messages with their restricted-user
// wording, and the hourglass while writing.
#include <QApplication>
#include <QCursor>
#include <QTest>

#include "common/open_written.h"
#include "frame/ui/output_runner.h"
#include "platform/fake_platform.h"

using namespace zel;

class OutputRunnerTest : public QObject {
  Q_OBJECT

 private slots:
  void endsWithTheOfferTheMessageOrTheFailure() {
    struct Case {
      const OutputFileKind* kind;
      bool written;
      int answer;         // to the open offer
      bool openSucceeds;
      int restrictedUser;
      bool result;
      std::string lastPrompt, lastTitle;
      size_t opened;
    };
    const std::string path = "/out/r.x";
    const Case cases[] = {
        {&CsvOutputKind(), true, vbYes, true, 0, true, path + " に出力が完了しました．ファイルを開きますか？", "CSV出力", 1},
        {&CsvOutputKind(), true, vbNo, true, 0, true, path + " に出力が完了しました．ファイルを開きますか？", "CSV出力", 0},
        // Written, but the desktop has no program for it: where it is, not a failure.
        {&BmpOutputKind(), true, vbYes, false, 0, true, WrittenNotOpenedText(path), "BMP出力", 1},
        {&CsvOutputKind(), false, vbYes, true, 0, false,
         "CSV出力に失敗しました．他のソフトでファイルが開かれていないか確認して下さい。", "CSV出力", 0},
        {&HtmlOutputKind(), false, vbYes, true, -1, false,
         "HTML出力に失敗しました．出力先フォルダに書き込む権限があるか確認して下さい。", "HTML出力", 0},
        {&DxfOutputKind(), true, vbYes, true, 0, true, path + " に出力が完了しました．", "DXF出力", 0},
        {&DxfOutputKind(), false, vbYes, true, 0, false, "DXFファイルの出力に失敗しました．", "DXF出力", 0},
    };
    for (const Case& c : cases) {
      ScopedFakePlatform fake;
      fake->fileAnswers = {path};
      fake->msgAnswers = {c.answer};
      fake->openSucceeds = c.openSucceeds;
      std::string folder = "/start/", name = "last.csv";
      std::string writtenTo;
      const bool result = RunFileOutput(*c.kind, folder, name, c.restrictedUser, [&](const std::string& p) {
        writtenTo = p;
        return c.written;
      });
      QCOMPARE(result, c.result);
      QCOMPARE(writtenTo, path);
      QCOMPARE(folder, std::string("/out/"));
      QCOMPARE(name, std::string("r.x"));
      QCOMPARE(fake->fileDialogs.at(0).title, c.kind->DialogTitle);
      QCOMPARE(fake->LastMessage().prompt, c.lastPrompt);
      QCOMPARE(fake->LastMessage().title, c.lastTitle);
      QCOMPARE(fake->opened.size(), c.opened);
    }
  }

  void aCancelledDialogWritesAndSaysNothing() {
    ScopedFakePlatform fake;
    fake->fileAnswers = {std::nullopt};
    std::string folder = "/start/", name = "last.csv";
    bool wrote = false;
    QVERIFY(!RunFileOutput(CsvOutputKind(), folder, name, 0, [&](const std::string&) { return wrote = true; }));
    QVERIFY(!wrote);
    QVERIFY(fake->messages.empty());
    QCOMPARE(folder, std::string("/start/"));
  }

  void theHourglassShowsWhileTheKindAsksForIt() {
    for (const OutputFileKind* kind : {&CsvOutputKind(), &DxfOutputKind(), &BmpOutputKind(), &HtmlOutputKind()}) {
      ScopedFakePlatform fake;
      fake->fileAnswers = {std::string("/out/r.x")};
      fake->msgAnswers = {vbNo};
      std::string folder, name;
      bool busy = false;
      RunFileOutput(*kind, folder, name, 0, [&](const std::string&) {
        busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        return true;
      });
      QCOMPARE(busy, kind->ShowsHourglass);
      QVERIFY(!QApplication::overrideCursor());
    }
    QVERIFY(CsvOutputKind().ShowsHourglass && DxfOutputKind().ShowsHourglass);
    QVERIFY(!BmpOutputKind().ShowsHourglass && !HtmlOutputKind().ShowsHourglass);
  }
};

QTEST_MAIN(OutputRunnerTest)
#include "output_runner_test.moc"
