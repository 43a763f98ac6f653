// The Qt platform layer: message boxes of the classic styles, file dialog
// set-up from a classic request, starting programs, paper codes and the call
// from a later instance of a program to its first.
#include "platform/qt_platform.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/qt_text.h"

using namespace zel;

namespace {

// Translates the box's Qt buttons back into the classic answer codes, so a row can state a button
// set without naming Qt's. Sorting makes the result independent of the order the box hands its
// buttons out, so the expected lists must be in ascending code order, as {vbCancel, vbYes, vbNo}
// is with 2, 6, 7.
QList<int> SortedAnswers(const QMessageBox& box) {
  QList<int> answers;
  for (QAbstractButton* b : box.buttons()) {
    switch (box.standardButton(b)) {
      case QMessageBox::Ok:
        answers.append(vbOK);
        break;
      case QMessageBox::Cancel:
        answers.append(vbCancel);
        break;
      case QMessageBox::Abort:
        answers.append(vbAbort);
        break;
      case QMessageBox::Retry:
        answers.append(vbRetry);
        break;
      case QMessageBox::Ignore:
        answers.append(vbIgnore);
        break;
      case QMessageBox::Yes:
        answers.append(vbYes);
        break;
      case QMessageBox::No:
        answers.append(vbNo);
        break;
      default:
        // No expected list holds -1, so a button without a classic answer makes the comparison
        // fail instead of being dropped unnoticed.
        answers.append(-1);
        break;
    }
  }
  std::sort(answers.begin(), answers.end());
  return answers;
}

// The names the dialog's file list shows, once the folder has been read.
QStringList ListedFiles(QFileDialog& dialog) {
  // This is the object name inside Qt's own dialog, so callers switch the native one off first.
  // Where the view or its model is absent the result is empty, and the caller's comparison fails
  // instead of a null pointer being followed.
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  if (!view || !view->model()) return {};
  QStringList names;
  // The model covers more than the folder shown; the rows under the view's root index are the ones
  // of that folder.
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < view->model()->rowCount(root); ++row) {
    names.append(view->model()->index(row, 0, root).data().toString());
  }
  // Ignoring case gives a.dxf, B.DXF, c.txt, README, the order the expected lists use; a
  // case-sensitive sort would put B.DXF and README first.
  names.sort(Qt::CaseInsensitive);
  return names;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the rows for
// the slot it is named after. The tests share no members: each builds its own boxes, dialogs,
// platform objects and temporary folders.
class QtPlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxStyles_data();
  void messageBoxStyles();
  void messageBoxShowsTextAsWritten();
  void classicFilter_data();
  void classicFilter();
  void fileDialogFromRequest_data();
  void fileDialogFromRequest();
  void fileDialogTypesFilesByTheirNames();
  void openDialogTakesTheOfferedNameWithItsExtension();
  void startProgramPassesArgumentsLiterally();
  void startProgramThatCannotStart();
  void aLateAnswerOfTheOpenerIsTakenWhenItComes();
  void paperCodes_data();
  void paperCodes();
  void laterInstanceCallsTheFirst();
  void screensStartWithThePrimary();
};

// A style is the sum of a button set, an icon and a default button, as in vbYesNoCancel 3 +
// vbExclamation 48 + vbDefaultButton3 512 = 563. The sets without a Cancel button, Yes No and
// Abort Retry Ignore, expect 0 for Escape, while a lone OK button is also Escape's answer.
void QtPlatformTest::messageBoxStyles_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<QList<int>>("answers");  // the buttons, as their answers, sorted
  QTest::addColumn<int>("enterAnswer");     // the default button
  QTest::addColumn<int>("escapeAnswer");    // 0: Escape and closing do nothing
  QTest::addColumn<int>("icon");

  QTest::newRow("OK only") << int(vbOKOnly) << QList<int>{vbOK} << int(vbOK) << int(vbOK)
      << int(QMessageBox::NoIcon);
  QTest::newRow("OK Cancel question") << vbOKCancel + vbQuestion << QList<int>{vbOK, vbCancel} << int(vbOK)
      << int(vbCancel) << int(QMessageBox::Question);
  QTest::newRow("Abort Retry Ignore critical, second default")
      << vbAbortRetryIgnore + vbCritical + vbDefaultButton2 << QList<int>{vbAbort, vbRetry, vbIgnore}
      << int(vbRetry) << 0 << int(QMessageBox::Critical);
  QTest::newRow("Yes No Cancel exclamation, third default")
      << vbYesNoCancel + vbExclamation + vbDefaultButton3 << QList<int>{vbCancel, vbYes, vbNo}
      << int(vbCancel) << int(vbCancel) << int(QMessageBox::Warning);
  QTest::newRow("Yes No information, second default") << vbYesNo + vbInformation + vbDefaultButton2
      << QList<int>{vbYes, vbNo} << int(vbNo) << 0 << int(QMessageBox::Information);
  // Only two buttons exist here, so the third cannot be the default and Enter must give the first,
  // Retry.
  QTest::newRow("Retry Cancel, third default falls back to first") << vbRetryCancel + vbDefaultButton3
      << QList<int>{vbCancel, vbRetry} << int(vbRetry) << int(vbCancel) << int(QMessageBox::NoIcon);
}

// Each row needs two boxes, because Enter closes the first one and Escape has to be tried on a box
// that is still open.
void QtPlatformTest::messageBoxStyles() {
  QFETCH(int, style);
  QFETCH(QList<int>, answers);
  QFETCH(int, enterAnswer);
  QFETCH(int, escapeAnswer);
  QFETCH(int, icon);

  {
    auto box = CreateMessageBox("prompt", style, "title", nullptr);
    QCOMPARE(SortedAnswers(*box), answers);
    QCOMPARE(int(box->icon()), icon);
    // Shown with show() and not exec(), which would block here until the box is answered, before
    // the test could send its key.
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QTest::keyClick(box.get(), Qt::Key_Return);
    QVERIFY(!box->isVisible());
    QCOMPARE(MessageBoxAnswer(*box, style), enterAnswer);
  }
  {
    auto box = CreateMessageBox("prompt", style, "title", nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QTest::keyClick(box.get(), Qt::Key_Escape);
    if (escapeAnswer == 0) {
      QVERIFY(box->isVisible());
      // close() returns false when the window refuses to close, so this covers the title bar's
      // close button as well as the Escape key.
      QVERIFY(!box->close());
      QVERIFY(box->isVisible());
    } else {
      QVERIFY(!box->isVisible());
      QCOMPARE(MessageBoxAnswer(*box, style), escapeAnswer);
    }
  }
}

// With automatic text detection "<1>" could be taken for markup, so the format must be plain text.
// The classic line end "\r\n" must arrive as a single "\n".
void QtPlatformTest::messageBoxShowsTextAsWritten() {
  auto box = CreateMessageBox("値 <1> & 2\r\n次の行", vbOKOnly, "計算", nullptr);
  QCOMPARE(box->windowTitle(), QStringLiteral("計算"));
  QCOMPARE(box->textFormat(), Qt::PlainText);
  QCOMPARE(box->text(), QStringLiteral("値 <1> & 2\n次の行"));
}

// A classic filter alternates descriptions and patterns between bars; each pair becomes one Qt
// filter with the pattern in a last pair of parentheses. Letters become two-case sets so that
// matching ignores case: "*.Z8JK" gives "*.[zZ]8[jJ][kK]", with the digit untouched. "*.*" must
// become "*", or names without a dot would be left out.
void QtPlatformTest::classicFilter_data() {
  QTest::addColumn<QString>("classic");
  QTest::addColumn<QStringList>("qt");

  QTest::newRow("description with its pattern") << "DXFﾌｧｲﾙ(*.dxf)|*.dxf|全てのﾌｧｲﾙ(*.*)|*.*"
      << QStringList{"DXFﾌｧｲﾙ(*.dxf) (*.[dD][xX][fF])", "全てのﾌｧｲﾙ(*.*) (*)"};
  QTest::newRow("several patterns") << "画像|*.bmp; *.Z8JK"
      << QStringList{"画像 (*.[bB][mM][pP] *.[zZ]8[jJ][kK])"};
  // A pattern that already has a bracketed set passes through whole, its other letters included;
  // putting sets inside "[0-9]"-style brackets would change what it matches.
  QTest::newRow("pattern with a set kept") << "Data|data[0-9].txt" << QStringList{"Data (data[0-9].txt)"};
  QTest::newRow("empty pattern matches all") << "Any|" << QStringList{"Any (*)"};
  QTest::newRow("description without pattern ignored") << "Text|*.txt|Dangling"
      << QStringList{"Text (*.[tT][xX][tT])"};
  QTest::newRow("no filter") << "" << QStringList{};
}

void QtPlatformTest::classicFilter() {
  QFETCH(QString, classic);
  QFETCH(QStringList, qt);
  QCOMPARE(ClassicFilterToQt(S(classic)), qt);
}

// filterIndex counts from 1, so 1 is the DXF filter and 2 the one for every file. With two
// filters, 7 is out of range and the first is expected.
void QtPlatformTest::fileDialogFromRequest_data() {
  QTest::addColumn<bool>("save");
  QTest::addColumn<int>("filterIndex");
  QTest::addColumn<bool>("overwritePrompt");
  QTest::addColumn<QString>("selectedFilter");
  QTest::addColumn<QStringList>("listed");

  // Both lists are in the order ListedFiles sorts into, not the order the files are created in.
  const QStringList dxf{"a.dxf", "B.DXF"};
  const QStringList all{"a.dxf", "B.DXF", "c.txt", "README"};
  QTest::newRow("open, first filter") << false << 1 << true << "DXFﾌｧｲﾙ(*.dxf)" << dxf;
  QTest::newRow("open, second filter") << false << 2 << true << "全てのﾌｧｲﾙ(*.*)" << all;
  QTest::newRow("save, no overwrite prompt") << true << 1 << false << "DXFﾌｧｲﾙ(*.dxf)" << dxf;
  QTest::newRow("save, index out of range") << true << 7 << true << "DXFﾌｧｲﾙ(*.dxf)" << dxf;
}

void QtPlatformTest::fileDialogFromRequest() {
  QFETCH(bool, save);
  QFETCH(int, filterIndex);
  QFETCH(bool, overwritePrompt);
  QFETCH(QString, selectedFilter);
  QFETCH(QStringList, listed);

  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // The names are chosen for the filters: B.DXF shows that case is ignored, and README that the
  // second filter takes a name without a dot.
  for (const char* name : {"a.dxf", "B.DXF", "c.txt", "README"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    QVERIFY(f.open(QIODevice::WriteOnly));
  }

  FileDialogRequest request;
  request.title = "図面を開く";
  request.filter = "DXFﾌｧｲﾙ(*.dxf)|*.dxf|全てのﾌｧｲﾙ(*.*)|*.*";
  request.filterIndex = filterIndex;
  request.initialDir = S(dir.path()) + "/";
  request.fileName = "shaft1";
  request.defaultExt = "dxf";
  request.overwritePrompt = overwritePrompt;

  QFileDialog dialog;
  // The checks below look up child widgets by their object names, which exist only in Qt's own
  // dialog, not in a native one.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  ConfigureFileDialog(dialog, request, save);

  QCOMPARE(dialog.windowTitle(), QStringLiteral("図面を開く"));
  QCOMPARE(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  QCOMPARE(dialog.fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt's option is the negative of the request's field, hence the inversion.
  QCOMPARE(dialog.testOption(QFileDialog::DontConfirmOverwrite), !overwritePrompt);
  QCOMPARE(dialog.defaultSuffix(), QStringLiteral("dxf"));
  // Canonical paths are compared because the temporary folder may be reached through a symbolic
  // link, and the request's path ends in a slash.
  QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());

  // What the user sees: the descriptions as written, the offered name, and
  // the files the chosen filter lets through, whatever their case.
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  QVERIFY(types);
  QCOMPARE(types->count(), 2);
  // The combo box shows the description alone; the case-folding pattern in the last parentheses
  // stays hidden from the user.
  QCOMPARE(types->itemText(0), QStringLiteral("DXFﾌｧｲﾙ(*.dxf)"));
  QCOMPARE(types->itemText(1), QStringLiteral("全てのﾌｧｲﾙ(*.*)"));
  QCOMPARE(types->currentText(), selectedFilter);
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(name);
  QCOMPARE(name->text(), QStringLiteral("shaft1"));
  // The dialog's file model reads the folder in the background, so the list fills only while the
  // event loop runs; a single comparison here could come too early.
  QTRY_COMPARE(ListedFiles(dialog), listed);
}

// The dialog names a file's type by its name and never reads the file: a
// file of the system's folders can hold a read for good (the kernel's log).
void QtPlatformTest::fileDialogTypesFilesByTheirNames() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  for (const char* name : {"report.txt", "kmsg"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Both files begin like a PDF, so a type found from the contents would give itself away:
    // report.txt must still count as text, and kmsg, whose name has no extension, must not count
    // as PDF.
    f.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  }
  QFileDialog dialog;
  ConfigureFileDialog(dialog, FileDialogRequest{}, true);
  QVERIFY(dialog.iconProvider());
  const QMimeDatabase db;
  // The expected descriptions come from the MIME database itself, so the test does not depend on
  // the language they are written in.
  const QString pdf = db.mimeTypeForName(QStringLiteral("application/pdf")).comment();
  const QString text = db.mimeTypeForName(QStringLiteral("text/plain")).comment();
  QCOMPARE(dialog.iconProvider()->type(QFileInfo(dir.filePath(QStringLiteral("report.txt")))), text);
  QVERIFY(dialog.iconProvider()->type(QFileInfo(dir.filePath(QStringLiteral("kmsg")))) != pdf);
}

// The open dialog offers a data file's name without its extension; accepted
// as offered, it is the file with the default extension, not a missing file.
void QtPlatformTest::openDialogTakesTheOfferedNameWithItsExtension() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QFile f(dir.filePath(QStringLiteral("gear1.Z8GR")));
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.close();

  FileDialogRequest request;
  request.filter = "ゼルヴァ8データファイル(*.Z8GR)|*.Z8GR";
  request.initialDir = S(dir.path()) + "/";
  request.fileName = "gear1";
  request.defaultExt = "Z8GR";
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  ConfigureFileDialog(dialog, request, false);
  // Waits until the folder has been read, so that accepting does not race against the listing.
  QTRY_COMPARE(ListedFiles(dialog), QStringList{QStringLiteral("gear1.Z8GR")});
  // A name the dialog cannot find brings up its own message box: close it,
  // so that the check fails instead of waiting.
  QTimer::singleShot(200, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  // accept() is protected in QFileDialog, so it is called by name through the meta-object; the
  // direct connection runs it before the next line checks the result.
  QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
  QCOMPARE(dialog.result(), int{QDialog::Accepted});
  QCOMPARE(dialog.selectedFiles(), QStringList{dir.filePath(QStringLiteral("gear1.Z8GR"))});
}

// A shell would read these arguments as commands and leave files such as a, b, c and d. Passed
// literally, they give three files with exactly these names, in the working folder given as the
// third argument. The program runs on its own, so each file is waited for.
void QtPlatformTest::startProgramPassesArgumentsLiterally() {
  const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
  if (touch.isEmpty()) QSKIP("touch is not installed");
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const std::vector<std::string> args{"a b; touch c", "$(touch d)", "日本語.txt"};
  QVERIFY(QtPlatform().StartProgram(S(touch), args, S(dir.path())));
  QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("a b; touch c"))));
  QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("$(touch d)"))));
  QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("日本語.txt"))));
  // The count shows that nothing was split or expanded into further files.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// Two ways to fail are covered: a path where nothing exists, and a file that exists but has no
// execute permission.
void QtPlatformTest::startProgramThatCannotStart() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QVERIFY(!QtPlatform().StartProgram(S(dir.filePath(QStringLiteral("Zel8_Missing"))), {}, S(dir.path())));
  QFile notExecutable(dir.filePath(QStringLiteral("plain")));
  QVERIFY(notExecutable.open(QIODevice::WriteOnly));
  notExecutable.close();
  QVERIFY(!QtPlatform().StartProgram(S(notExecutable.fileName()), {}, S(dir.path())));
}

// The desktop's opener (a script of that name on a PATH of its own) that
// answers only after the wait: the window goes on at once, and a late "no
// program for the type" runs the output's handler from the event loop, or
// while a program about to end waits for it; a late success runs nothing.
void QtPlatformTest::aLateAnswerOfTheOpenerIsTakenWhenItComes() {
  QTemporaryDir dir;
  const QByteArray savedPath = qgetenv("PATH");
  // Each call replaces the script, so the body written last is what the next OpenDocument starts.
  const auto opener = [&](const char* body) {
    QFile script(dir.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(QByteArray("#!/bin/sh\n") + body + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  };
  // PATH now holds the script's folder alone, which is why the scripts name /bin/sleep in full.
  qputenv("PATH", dir.path().toUtf8());
  QtPlatform p;
  int late = 0;
  const auto failed = [&late] { ++late; };

  opener("/bin/sleep 1.5; exit 3");
  QElapsedTimer clock;
  clock.start();
  QVERIFY(p.OpenDocument("/x/ZEL8BOOK.xlsx", failed));
  // The script sleeps 1.5 s, so a return within 1.2 s proves that the call did not wait for its
  // answer.
  QVERIFY(clock.elapsed() < 1200);
  QCOMPARE(late, 0);
  QTRY_COMPARE_WITH_TIMEOUT(late, 1, 5000);

  // Two openings are now pending together, one that will succeed and one that will fail.
  opener("/bin/sleep 1; exit 0");
  QVERIFY(p.OpenDocument("/x/ZEL8BOOK.xlsx", failed));
  opener("/bin/sleep 1; exit 3");
  QVERIFY(p.OpenDocument("/x/ZEL8BOOK.xlsx", failed));
  clock.restart();
  p.AwaitOpenings(5000);
  // The limit was 5000 ms, so returning before 4000 shows that the wait ends once the answers are
  // in. Only the failing opening adds to the count, from 1 to 2.
  QVERIFY(clock.elapsed() < 4000);
  QCOMPARE(late, 2);

  opener("exit 3");  // an answer within the wait
  // A failure known in time is told by the return value alone; the handler must not run too, or
  // the caller would handle it twice.
  QVERIFY(!p.OpenDocument("/x/ZEL8BOOK.xlsx", failed));
  QCOMPARE(late, 2);
  // PATH belongs to the whole process, so it is put back for the tests that follow.
  qputenv("PATH", savedPath);
}

// The ISO and JIS forms of B4 share code 12, and those of B5 share 13. Tabloid and Custom are
// expected to give 9, the same code as A4.
void QtPlatformTest::paperCodes_data() {
  QTest::addColumn<int>("pageSize");
  QTest::addColumn<int>("code");

  const std::pair<QPageSize::PageSizeId, int> rows[] = {
      {QPageSize::A4, 9},     {QPageSize::A3, 8},      {QPageSize::A5, 11},    {QPageSize::B4, 12},
      {QPageSize::JisB4, 12}, {QPageSize::B5, 13},     {QPageSize::JisB5, 13}, {QPageSize::Letter, 1},
      {QPageSize::Legal, 5},  {QPageSize::Tabloid, 9}, {QPageSize::Custom, 9},
  };
  for (const auto& [id, code] : rows) {
    // Where a size has no name, its number labels the row, so that a failure can still be told
    // apart.
    QTest::newRow(qPrintable(QPageSize::name(id).isEmpty() ? QString::number(id) : QPageSize::name(id)))
        << int(id) << code;
  }
}

void QtPlatformTest::paperCodes() {
  QFETCH(int, pageSize);
  QFETCH(int, code);
  QCOMPARE(ClassicPaperSize(static_cast<QPageSize::PageSizeId>(pageSize)), code);
}

// The first instance answers on its socket while its event loop runs; the
// later one, here another thread, waits for the answer.
void QtPlatformTest::laterInstanceCallsTheFirst() {
  QtPlatform later;
  QVERIFY(!later.CallFirstInstance());  // nobody answers yet

  QtPlatform first;
  int calls = 0;
  first.AnswerLaterInstances([&calls] { ++calls; });
  std::atomic<int> answered{-1};
  // The call blocks until it is answered, and the answer needs this thread's event loop; made from
  // here, it would hold up its own answer.
  std::thread caller([&] { answered = later.CallFirstInstance() ? 1 : 0; });
  // -1 means no result yet, 0 no answer and 1 answered. The waiting macro keeps the event loop
  // turning, so join() has to come after it.
  QTRY_VERIFY_WITH_TIMEOUT(answered != -1, 10000);
  caller.join();
  QCOMPARE(answered.load(), 1);
  QCOMPARE(calls, 1);
}

// Every screen's area for windows in twips, the primary one first, where the desktop puts it.
void QtPlatformTest::screensStartWithThePrimary() {
  QtPlatform p;
  const std::vector<ScreenRect> screens = p.ScreensTwips();
  QCOMPARE(screens.size(), static_cast<size_t>(QGuiApplication::screens().size()));
  QVERIFY(!screens.empty());
  const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
  // There are 1440 twips to an inch, so at 96 pixels to the inch one pixel is 15 twips: a width of
  // 1920 pixels gives 28800. The available geometry leaves out the space the desktop keeps for
  // panels.
  QCOMPARE(screens.front().left, primary.x() * 15.0);
  QCOMPARE(screens.front().top, primary.y() * 15.0);
  QCOMPARE(screens.front().width, primary.width() * 15.0);
  QCOMPARE(screens.front().height, primary.height() * 15.0);
}

QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
