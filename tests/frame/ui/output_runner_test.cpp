// The runner of the file outputs, through the fake platform: a cancelled
// dialog, the open offer (and a written file the desktop cannot open), the
// completion message, the failure messages with their restricted-user
// wording, and the hourglass while writing. The gate of the output buttons
// against the number boxes of their window.
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/format.h"
#include "common/open_written.h"
#include "common/ui/numeric_key_filter.h"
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

  // A click on an output runs it only while every named box of its window
  // that is in use holds a number; a box a dialog holds, a hidden one and an
  // unnamed one give the window's outputs no value.
  void outputsRunOnlyFromBoxesThatHoldNumbers() {
    struct Case {
      const char* shown;   // the named box on the window
      const char* hidden;  // a named box hidden
      const char* dialog;  // a named box of a dialog of the window
      const char* plain;   // a box without a name
      bool runs;
    };
    const Case cases[] = {
        {"12", "-", ".", "-", true}, {"", "-", ".", "-", true},  {"-", "1", "1", "1", false},
        {".", "1", "1", "1", false}, {"-.", "1", "1", "1", false}, {" - ", "1", "1", "1", false},
    };
    for (const Case& c : cases) {
      ScopedFakePlatform fake;
      QWidget window;
      auto* shown = new QLineEdit(QString::fromLatin1(c.shown), &window);
      auto* hidden = new QLineEdit(QString::fromLatin1(c.hidden), &window);
      new QLineEdit(QString::fromLatin1(c.plain), &window);
      auto* dialog = new QWidget(&window, Qt::Dialog);
      auto* dialogBox = new QLineEdit(QString::fromLatin1(c.dialog), dialog);
      NameNumberBox(shown, "軸外径");
      NameNumberBox(hidden, "隠れた値");
      NameNumberBox(dialogBox, "別の値");
      hidden->hide();
      auto* button = new QPushButton(&window);
      int runs = 0;
      ConnectOutputButtons(&window, {{button, [&runs] { ++runs; }}});
      window.show();
      dialog->show();
      QTest::mouseClick(button, Qt::LeftButton);
      QCOMPARE(runs, c.runs ? 1 : 0);
      if (c.runs) {
        QVERIFY(fake->messages.empty());
      } else {
        QCOMPARE(fake->messages.size(), size_t{1});
        QCOMPARE(fake->LastMessage().prompt, NoNumberMessage("軸外径"));
        QCOMPARE(fake->LastMessage().title, std::string(kNoNumberTitle));
      }
    }
  }
};

QTEST_MAIN(OutputRunnerTest)
#include "output_runner_test.moc"
