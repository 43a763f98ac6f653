/*
 * Carries out the platform calls of a Qt desktop program: message boxes, file dialogs, opening
 * documents, clipboard, screens, printer defaults and a call between instances. Boxes and dialogs
 * are built by free functions from classic style numbers and filter strings, run modally, and
 * their result is turned back into the classic form. An opening may stay undecided; its answer
 * then arrives through the event loop, and a shared count of pending openings tells AwaitOpenings
 * when to stop. A first instance listens on a local socket whose name a later one computes in the
 * same way.
 */
#include "platform/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QMimeType>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <unistd.h>

#include "platform/qt_text.h"

namespace zel {

namespace {

// A message box that can refuse Escape and the window's close button, for the
// styles without a Cancel or OK answer.
class ClassicMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  // CreateMessageBox clears this after adding the buttons; while it is true the box behaves as a
  // plain QMessageBox.
  bool escapeAllowed = true;

 protected:
  // Accepting the key without passing it on ends its handling here, so neither QMessageBox nor a
  // parent window acts on it.
  void keyPressEvent(QKeyEvent* e) override {
    if (!escapeAllowed && e->matches(QKeySequence::Cancel)) {
      e->accept();
      return;
    }
    QMessageBox::keyPressEvent(e);
  }
  // An ignored close event leaves the box open, so the user has to choose one of its buttons.
  void closeEvent(QCloseEvent* e) override {
    if (!escapeAllowed) {
      e->ignore();
      return;
    }
    QMessageBox::closeEvent(e);
  }
};

struct ButtonCode {
  QMessageBox::StandardButton button;
  int answer;
};

// Holds a row for each button that ButtonsOfStyle can give. A button added there without a row
// here would make MessageBoxAnswer fall back to the style's default answer.
constexpr ButtonCode kButtonCodes[] = {
    {QMessageBox::Ok, vbOK},       {QMessageBox::Cancel, vbCancel}, {QMessageBox::Abort, vbAbort},
    {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}, {QMessageBox::Yes, vbYes},
    {QMessageBox::No, vbNo},
};

// The order of each list matters: CreateMessageBox picks the default button by its position here.
// The low three bits are compared as one number, and a value without a case gives a single OK.
QList<QMessageBox::StandardButton> ButtonsOfStyle(int style) {
  switch (style & 7) {
    case vbOKCancel:
      return {QMessageBox::Ok, QMessageBox::Cancel};
    case vbAbortRetryIgnore:
      return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case vbYesNoCancel:
      return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case vbYesNo:
      return {QMessageBox::Yes, QMessageBox::No};
    case vbRetryCancel:
      return {QMessageBox::Retry, QMessageBox::Cancel};
    default:
      return {QMessageBox::Ok};
  }
}

// The masked bits are one number, not separate flags: 48 is the exclamation icon, not 16 and 32
// together.
QMessageBox::Icon IconOfStyle(int style) {
  switch (style & 0x70) {
    case vbCritical:
      return QMessageBox::Critical;
    case vbQuestion:
      return QMessageBox::Question;
    case vbExclamation:
      return QMessageBox::Warning;
    case vbInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// A classic pattern such as "*.dxf" as a pattern that ignores case
// ("*.[dD][xX][fF]"). A pattern that already holds a set is left alone.
QString CaseInsensitivePattern(const QString& pattern) {
  // As a glob, "*.*" asks for a dot in the name, so files without an extension would be hidden.
  if (pattern == QLatin1String("*.*")) return QStringLiteral("*");
  // Widening letters inside an existing set would nest brackets and spoil the pattern.
  if (pattern.contains(QLatin1Char('['))) return pattern;
  QString out;
  for (QChar c : pattern) {
    // Digits, signs and letters outside ASCII are copied as they are: "*.p21" becomes "*.[pP]21".
    if (c.unicode() < 128 && c.isLetter()) {
      out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
    } else {
      out += c;
    }
  }
  return out;
}

// Null when no window of the program is active; the dialog then has no parent.
QWidget* DialogParent() { return QApplication::activeWindow(); }

// How long an output waits for the desktop's opener to say whether it
// found a program for the file; a later answer is taken when it comes.
constexpr int kOpenerWaitMs = 500;

// Names a file's type by its name alone. The dialog's own provider reads the
// first bytes of each file it lists, and some files of the system's folders
// (the kernel's log in /proc) hold a read until something happens: browsing
// into such a folder would stop the program for good.
class TypeByNameProvider : public QFileIconProvider {
 public:
  // Folders and other entries that are not regular files keep the base class's naming. For a file,
  // the extension is looked up in the MIME database; an unknown one gives the default type, and
  // the suffix itself is shown: "plan.zsj" is listed as "zsj File".
  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    if (!mime.isDefault()) return mime.comment();
    // The suite's own kinds (Z8JK, ZSJ, ...) are known by their extension.
    return info.suffix().isEmpty() ? QStringLiteral("File") : info.suffix() + QStringLiteral(" File");
  }
};

// One for every dialog, for the program's whole run (a dialog does not own
// its provider).
QAbstractFileIconProvider* FileTypesByName() {
  static auto* provider = new TypeByNameProvider;
  return provider;
}

// Blocks in the dialog's own event loop. A cancelled dialog and an empty selection both give
// nullopt, so a returned path always comes from an accepted dialog.
std::optional<std::string> RunFileDialog(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(DialogParent());
  ConfigureFileDialog(dialog, request, save);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return S(files.first());
}

}  // namespace

std::unique_ptr<QMessageBox> CreateMessageBox(const std::string& prompt, int style, const std::string& title,
                                              QWidget* parent) {
  auto box = std::make_unique<ClassicMessageBox>(parent);
  box->setWindowTitle(Q(title));
  // With the automatic format, a prompt that looks like HTML would be drawn as rich text and its
  // tags would vanish.
  box->setTextFormat(Qt::PlainText);
  QString text = Q(prompt);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  box->setText(text);
  box->setIcon(IconOfStyle(style));

  QList<QPushButton*> buttons;
  for (QMessageBox::StandardButton b : ButtonsOfStyle(style)) buttons.append(box->addButton(b));
  // Bits 8 and 9 hold the position of the default button: 256 gives 1, 512 gives 2. Style 292 (256
  // + 32 + 4) is a Yes/No question with No as default. A position past the last button, such as
  // 512 in a Yes/No box, falls back to the first.
  int defaultIndex = (style >> 8) & 3;
  if (defaultIndex >= buttons.size()) defaultIndex = 0;
  box->setDefaultButton(buttons[defaultIndex]);

  if (QAbstractButton* cancel = box->button(QMessageBox::Cancel)) {
    box->setEscapeButton(cancel);
  } else if ((style & 7) == vbOKOnly) {
    box->setEscapeButton(buttons.front());
  } else {
    // Leaving the escape button unset is not enough: QMessageBox looks for one itself and would
    // take No in a Yes/No box. The flag blocks the key and the close button before that choice is
    // used.
    box->escapeAllowed = false;
  }
  return box;
}

// Goes from the clicked button to its standard button and then through kButtonCodes. A box that
// ended without a click gives the default answer of the style, so pass the same style the box was
// made with.
int MessageBoxAnswer(const QMessageBox& box, int style) {
  if (QAbstractButton* clicked = box.clickedButton()) {
    const QMessageBox::StandardButton b = box.standardButton(clicked);
    for (const ButtonCode& bc : kButtonCodes) {
      if (bc.button == b) return bc.answer;
    }
  }
  return DefaultMsgAnswer(style);
}

// "Drawing|*.dxf;*.p21|All|*.*" gives two filters, "Drawing (*.[dD][xX][fF] *.[pP]21)" and "All
// (*)". The order of the pairs is kept, since ConfigureFileDialog chooses a filter by position.
QStringList ClassicFilterToQt(const std::string& classicFilter) {
  QStringList result;
  if (classicFilter.empty()) return result;
  const QStringList parts = Q(classicFilter).split(QLatin1Char('|'));
  // Steps over whole pairs; a last description without a pattern part is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString trimmed = p.trimmed();
      if (!trimmed.isEmpty()) patterns.append(CaseInsensitivePattern(trimmed));
    }
    // A pair with an empty pattern part still yields a filter, matching every file, so the
    // positions of later filters do not shift.
    if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
    result.append(parts[i].trimmed() + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) +
                  QLatin1Char(')'));
  }
  return result;
}

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save) {
  dialog.setWindowTitle(Q(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  // The option is the negative of the request: it is set when no overwrite prompt is wanted.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  dialog.setIconProvider(FileTypesByName());

  const QStringList filters = ClassicFilterToQt(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // The request counts filters from 1, Qt's list from 0. With three filters, 2 selects index 1,
    // while 0 or 4 selects the first.
    const int index =
        request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex - 1 : 0;
    dialog.selectNameFilter(filters[index]);
  }
  // An empty folder or name is skipped, which leaves the dialog's own starting point in place.
  if (!request.initialDir.empty()) dialog.setDirectory(Q(request.initialDir));
  if (!request.fileName.empty()) dialog.selectFile(Q(request.fileName));
  dialog.setDefaultSuffix(Q(request.defaultExt));
}

// Codes 12 and 13 occur twice. The alias rows let the ISO B sizes be read as these codes, while
// the way back from a code gives the JIS size. The table is built once and never changes, so the
// row pointers handed out by the lookups stay valid.
const std::vector<ClassicPaper>& ClassicPaperTable() {
  static const std::vector<ClassicPaper> table = {
      {1, QPageSize::Letter, "レター (8.5 x 11 インチ)", false},
      {5, QPageSize::Legal, "リーガル (8.5 x 14 インチ)", false},
      {8, QPageSize::A3, "A3 (297 x 420 mm)", false},
      {9, QPageSize::A4, "A4 (210 x 297 mm)", false},
      {11, QPageSize::A5, "A5 (148 x 210 mm)", false},
      {12, QPageSize::JisB4, "B4 (JIS) (257 x 364 mm)", false},
      {13, QPageSize::JisB5, "B5 (JIS) (182 x 257 mm)", false},
      {12, QPageSize::B4, "B4", true},
      {13, QPageSize::B5, "B5", true},
  };
  return table;
}

const std::vector<ClassicBin>& ClassicBinTable() {
  static const std::vector<ClassicBin> table = {
      {1, QPrinter::OnlyOne, "上段トレイ"},
      {2, QPrinter::Lower, "下段トレイ"},
      {3, QPrinter::Middle, "中段トレイ"},
      {4, QPrinter::Manual, "手差し"},
      {5, QPrinter::Envelope, "封筒"},
      {6, QPrinter::EnvelopeManual, "封筒手差し"},
      {7, QPrinter::Auto, "自動選択"},
      {8, QPrinter::Tractor, "トラクタ"},
      {9, QPrinter::SmallFormat, "小サイズ"},
      {10, QPrinter::LargeFormat, "大サイズ"},
      {11, QPrinter::LargeCapacity, "大容量トレイ"},
      {14, QPrinter::Cassette, "カセット"},
      {15, QPrinter::FormSource, "用紙トレイ"},
  };
  return table;
}

// Skipping aliases makes the result unique: 12 gives JisB4, not the ISO B4 row.
const ClassicPaper* ClassicPaperOfCode(int code) {
  for (const ClassicPaper& p : ClassicPaperTable()) {
    if (p.code == code && !p.alias) return &p;
  }
  return nullptr;
}

const ClassicPaper* ClassicPaperOfSize(QPageSize::PageSizeId id) {
  for (const ClassicPaper& p : ClassicPaperTable()) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

const ClassicBin* ClassicBinOfCode(int code) {
  for (const ClassicBin& b : ClassicBinTable()) {
    if (b.code == code) return &b;
  }
  return nullptr;
}

// Searches the same rows as ClassicBinOfCode, by the Qt value; nullptr for a source without a row.
const ClassicBin* ClassicBinOfSource(int qtSource) {
  for (const ClassicBin& b : ClassicBinTable()) {
    if (b.qtSource == qtSource) return &b;
  }
  return nullptr;
}

int ClassicPaperSize(QPageSize::PageSizeId id) {
  const ClassicPaper* paper = ClassicPaperOfSize(id);
  return paper ? paper->code : 9;
}

// The value of exec is not used; the answer is read from the clicked button, so the box must live
// until MessageBoxAnswer returns.
int QtPlatform::MsgBox(const std::string& prompt, int style, const std::string& title) {
  std::unique_ptr<QMessageBox> box = CreateMessageBox(prompt, style, title, DialogParent());
  box->exec();
  return MessageBoxAnswer(*box, style);
}

std::optional<std::string> QtPlatform::ShowOpenFileDialog(const FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::optional<std::string> QtPlatform::ShowSaveFileDialog(const FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

// Arguments go to the program as a list without a shell, so spaces need no quoting. True means the
// program was started, not that it succeeded; it runs on after this one ends.
bool QtPlatform::StartProgram(const std::string& program, const std::vector<std::string>& args,
                              const std::string& workingDir) {
  QStringList arguments;
  for (const std::string& a : args) arguments.append(Q(a));
  return QProcess::startDetached(Q(program), arguments, Q(workingDir));
}

// True means opened or still undecided. In the undecided case a failure is reported later through
// failedLater; a false result never calls it, so the caller handles that failure at once.
bool QtPlatform::OpenDocument(const std::string& path, std::function<void()> failedLater) {
  // Through xdg-open, whose answer tells a file opened from one the desktop
  // has no program for; without it, whatever else Qt finds on the desktop.
  sys::OpenerWatch watch;
  switch (sys::OpenWithDesktopOpener(path, kOpenerWaitMs, watch)) {
    case sys::OpenOutcome::Opened:
      return true;
    case sys::OpenOutcome::Failed:
      return false;
    case sys::OpenOutcome::Undecided:
      WatchOpening(watch, std::move(failedLater));
      return true;
    case sys::OpenOutcome::NoOpener:
      break;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
}

void QtPlatform::WatchOpening(sys::OpenerWatch watch, std::function<void()> failedLater) {
  // Lets the event loop report the opener's answer, so nothing blocks here. The application owns
  // the notifier in case no answer comes.
  auto* answer = new QSocketNotifier(static_cast<qintptr>(watch.answerFd), QSocketNotifier::Read, qApp);
  ++openingsPending_;
  QObject::connect(answer, &QSocketNotifier::activated, answer, [this, answer, watch, failedLater]() mutable {
    // A notifier keeps firing while its descriptor is readable, so it is switched off before the
    // answer is taken. It is deleted later because its own signal is still running.
    answer->setEnabled(false);
    answer->deleteLater();
    const bool opened = sys::FinishOpenerWatch(watch);
    --openingsPending_;
    // The count is lowered first, so the last answer is the one that ends the wait. Quitting only
    // marks the loop: failedLater below still runs before AwaitOpenings returns.
    if (awaiting_ && openingsPending_ == 0) awaiting_->quit();
    if (!opened && failedLater) failedLater();
  });
}

// Returns at once when nothing is pending or when called from within another wait. Otherwise it
// runs events until the last answer or maxMs, whichever comes first; openings still pending after
// that stay watched.
void QtPlatform::AwaitOpenings(int maxMs) {
  if (openingsPending_ == 0 || awaiting_) return;
  QEventLoop loop;
  QTimer::singleShot(maxMs, &loop, &QEventLoop::quit);
  awaiting_ = &loop;
  loop.exec();
  // The loop is a local object, so an answer that comes after the wait must no longer find it.
  awaiting_ = nullptr;
}

// Other schemes, "file" among them, are refused before the desktop sees the address; local files
// go through OpenDocument.
bool QtPlatform::OpenUrl(const std::string& url) {
  const QUrl address(Q(url));
  const QString scheme = address.scheme().toLower();
  if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                             scheme != QLatin1String("mailto"))) {
    return false;
  }
  return QDesktopServices::openUrl(address);
}

void QtPlatform::SetClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

std::string QtPlatform::ClipboardText() { return S(QGuiApplication::clipboard()->text()); }

// Nullopt means the desktop has no mouse selection at all; an empty text means it has one with no
// text in it.
std::optional<std::string> QtPlatform::SelectionText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) return std::nullopt;
  return S(clipboard->text(QClipboard::Selection));
}

void QtPlatform::Beep() { QApplication::beep(); }

// Measures the whole primary screen, panels included, in logical pixels: 1920 pixels give 28800
// twips. Without a screen the result is 0.
int QtPlatform::ScreenWidthTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(PixelsToTwips(screen->size().width())) : 0;
}

int QtPlatform::ScreenHeightTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(PixelsToTwips(screen->size().height())) : 0;
}

std::vector<ScreenRect> QtPlatform::ScreensTwips() {
  std::vector<ScreenRect> screens;
  const QScreen* primary = QGuiApplication::primaryScreen();
  QList<QScreen*> all = QGuiApplication::screens();
  // Puts the primary screen first and keeps the others in Qt's order.
  std::stable_partition(all.begin(), all.end(), [primary](const QScreen* s) { return s == primary; });
  for (const QScreen* screen : all) {
    // Less the panels and docks, which a window would lie under.
    const QRect g = screen->availableGeometry();
    // Positions may be negative: a screen starting 1920 pixels left of the origin has x = -28800.
    screens.push_back({PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()), PixelsToTwips(g.height())});
  }
  return screens;
}

PrinterInfo QtPlatform::DefaultPrinter() {
  PrinterInfo info;
  // A system whose printers are none of them marked default prints on its
  // first one, as the printer settings would offer it.
  QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull() && !QPrinterInfo::availablePrinters().isEmpty()) {
    printer = QPrinterInfo::availablePrinters().first();
  }
  // With no printer at all, the remaining fields keep the values PrinterInfo starts with.
  if (printer.isNull()) {
    info.present = false;
    return info;
  }
  info.present = true;
  info.name = S(printer.printerName());
  info.paperSize = ClassicPaperSize(printer.defaultPageSize().id());
  // 7 is the automatic source in ClassicBinTable; the printer's own source is not asked for.
  info.paperBin = 7;
  // The orientation is read from a QPrinter made for this printer: 2 is landscape, 1 portrait.
  const QPrinter device(printer);
  info.orientation = device.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
  return info;
}

long QtPlatform::ProcessId() { return sys::ProcessId(); }

bool QtPlatform::OtherInstanceRunning(InstanceOwners owners) { return sys::OtherInstanceRunning(owners); }

namespace {

// Applies to each step of CallFirstInstance by itself, so connecting, writing and reading may take
// up to 6 seconds together.
constexpr int kInstanceWaitMs = 2000;

// The socket of a program's first instance: one per user and program file.
QString InstanceSocketName() {
  const QByteArray program = QByteArray::fromStdString(sys::ExecutablePath());
  // 16 hex digits, the first 8 bytes of the hash, keep the socket name short however long the
  // program's path is. Both instances must arrive at the same name, so a copy of the program at
  // another path counts as a different one.
  const QByteArray hash = QCryptographicHash::hash(program, QCryptographicHash::Sha256).toHex().left(16);
  return QStringLiteral("Zelva8-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

}  // namespace

void QtPlatform::AnswerLaterInstances(std::function<void()> toFront) {
  // The server lives as long as the application.
  auto* server = new QLocalServer(QCoreApplication::instance());
  // Must be set before listen, which creates the socket with these access rights.
  server->setSocketOptions(QLocalServer::UserAccessOption);
  const QString name = InstanceSocketName();
  // This is the only instance: a socket left behind by one that ended
  // abnormally is stale.
  if (!server->listen(name)) {
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
      // When the second try fails too, the program runs on without answering later instances.
      delete server;
      return;
    }
  }
  QObject::connect(server, &QLocalServer::newConnection, server, [server, toFront] {
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      // The server owns its sockets; without this, each finished call would stay in memory until
      // the server goes.
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, toFront] {
        if (!socket->readAll().contains("front")) return;
        // Called before the reply is written, so "ok" tells the later instance that toFront has
        // already returned.
        toFront();
        socket->write("ok\n");
        socket->flush();
      });
    }
  });
}

// Blocks without an event loop of its own. False covers no listener, a timeout in any step and a
// reply that does not start with "ok"; the first instance must be running its event loop to
// answer.
bool QtPlatform::CallFirstInstance() {
  QLocalSocket socket;
  socket.connectToServer(InstanceSocketName());
  if (!socket.waitForConnected(kInstanceWaitMs)) return false;
  socket.write("front\n");
  if (!socket.waitForBytesWritten(kInstanceWaitMs) || !socket.waitForReadyRead(kInstanceWaitMs)) return false;
  return socket.readAll().startsWith("ok");
}

double QtPlatform::Timer() { return sys::SecondsSinceMidnight(); }

Platform::WindowHandle QtPlatform::FindTopLevelWindow(const std::string&) { return 0; }

bool QtPlatform::BringWindowToFront(WindowHandle) { return false; }

}  // namespace zel
