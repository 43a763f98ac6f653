// Program start-up: the Qt platform layer, the C library's number form,
// Japanese texts in Qt's own dialogs, the Japanese fonts installed on the
// machine, and every character of the suite's captions drawn whole in them.
// The test runs a second time under a locale with a decimal comma.
#include "platform/qt_app.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "common/textio.h"
#include "platform/qt_platform.h"
#include "tests/support/comma_locale.h"
#include "tests/support/test_paths.h"

namespace {

// The characters inside the string literals of a C++ source; comments and
// character literals are passed over.
void AddLiteralCharacters(const QString& source, QSet<QChar>& into) {
  enum { Code, LineComment, BlockComment, String, Char, Raw } state = Code;
  QString rawEnd;
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source[i];
    const QChar next = i + 1 < source.size() ? source[i + 1] : QChar();
    switch (state) {
      case Code:
        if (c == u'/' && next == u'/') state = LineComment;
        else if (c == u'/' && next == u'*') state = BlockComment;
        else if (c == u'R' && next == u'"') {
          const qsizetype open = source.indexOf(u'(', i + 2);
          rawEnd = u')' + source.mid(i + 2, open - i - 2) + u'"';
          state = Raw;
          i = open;
        } else if (c == u'"') state = String;
        else if (c == u'\'') state = Char;
        break;
      case LineComment:
        if (c == u'\n') state = Code;
        break;
      case BlockComment:
        if (c == u'*' && next == u'/') state = Code, ++i;
        break;
      case String:
      case Char:
        if (c == u'\\') ++i;
        else if ((state == String && c == u'"') || (state == Char && c == u'\'') || c == u'\n') state = Code;
        else if (state == String) into.insert(c);
        break;
      case Raw:
        if (source.mid(i, rawEnd.size()) == rawEnd) state = Code, i += rawEnd.size() - 1;
        else into.insert(c);
        break;
    }
  }
}

// Every character the suite shows: its sources' texts and its shipped
// tables, beyond ASCII.
QList<QChar> CaptionCharacters() {
  QSet<QChar> found;
  const QString root = QString::fromStdString(zel::testing_paths::SourceRoot());
  QDirIterator files(root, {"*.cpp", "*.h", "*.CSV", "*.csv", "*.dat"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    const QString relative = path.mid(root.size());
    if (relative.startsWith(u"tests/") || relative.startsWith(u"build") || relative.startsWith(u".")) continue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.readAll();
    if (relative.startsWith(u"data/")) {
      for (QChar c : QString::fromStdString(zel::Cp932ToUtf8(bytes.toStdString()))) found.insert(c);
    } else {
      AddLiteralCharacters(QString::fromUtf8(bytes), found);
    }
  }
  QList<QChar> chars;
  for (QChar c : found) {
    if (c.unicode() > 0x7E && !c.isSurrogate() && c.isPrint()) chars.append(c);
  }
  std::sort(chars.begin(), chars.end());
  return chars;
}

QString Named(QChar c) { return QStringLiteral("U+%1 %2").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(c); }

}  // namespace

class QtAppTest : public QObject {
  Q_OBJECT

 private slots:
  void initApplication();
  void japaneseFonts_data();
  void japaneseFonts();
  void everyCaptionCharacterStandsWhole();
  void aCaptionIsDrawnWithItsDegreeSignWhole();
};

void QtAppTest::initApplication() {
  // The application took the locale that LC_ALL names.
  if (zel::testing_locale::CommaLocaleRun()) {
    QVERIFY2(zel::testing_locale::DecimalCommaActive(), zel::testing_locale::kMissingLocale);
  }
  zel::InitApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));

  // Numbers of the C library in the C form, whatever the desktop's locale.
  QCOMPARE(std::localeconv()->decimal_point, ".");
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", 80.5);
  QCOMPARE(text, "80.50");
  QCOMPARE(std::strtod("7.85", nullptr), 7.85);

  QVERIFY(dynamic_cast<zel::QtPlatform*>(zel::CurrentPlatform()));

  const QFont font = QApplication::font();
  QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
  QCOMPARE(font.pointSizeF(), 9.0);

  auto box = zel::CreateMessageBox("保存しますか？", zel::vbYesNoCancel, "", nullptr);
  QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
  QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
}

void QtAppTest::japaneseFonts_data() {
  QTest::addColumn<QString>("classicName");
  QTest::addColumn<QString>("family");

  QTest::newRow("gothic") << "ＭＳ ゴシック" << "IPAGothic";
  QTest::newRow("proportional gothic") << "ＭＳ Ｐゴシック" << "IPAPGothic";
  QTest::newRow("mincho") << "ＭＳ 明朝" << "IPAMincho";
  QTest::newRow("other name") << "Arial" << "IPAPGothic";
}

void QtAppTest::japaneseFonts() {
  QFETCH(QString, classicName);
  QFETCH(QString, family);
  const QFont font = zel::JapaneseFont(classicName.toStdString(), 10.5);
  QCOMPARE(font.pointSizeF(), 10.5);
  QCOMPARE(QFontInfo(font).family(), family);  // installed, not a fallback
}

// Each character of the captions and tables is in every IPA font the set-up
// installs (the windows, the report and the PDF use them), and drawn in the
// window fonts it stands in its own place: "゜", whose glyph in the
// proportional gothic sits over the character before it, is drawn as its
// stand-in.
void QtAppTest::everyCaptionCharacterStandsWhole() {
  const QList<QChar> chars = CaptionCharacters();
  QVERIFY(chars.contains(QChar(u'゜')));
  QVERIFY(chars.size() > 500);
  QStringList faults;
  for (const char* family : {"IPAPGothic", "IPAGothic", "IPAMincho"}) {
    QFont font{QString::fromLatin1(family)};
    QCOMPARE(QFontInfo(font).family(), QString::fromLatin1(family));
    font.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(font);
    for (QChar c : chars) {
      if (!raw.supportsCharacter(c)) faults << QStringLiteral("%1 lacks %2").arg(family, Named(c));
    }
  }
  for (const QFont& font : {zel::JapaneseFont("ＭＳ Ｐゴシック", 9), zel::JapaneseFont("ＭＳ ゴシック", 9)}) {
    for (QChar c : chars) {
      for (QChar drawn : zel::WholeGlyphText(QString(c), font)) {
        if (!zel::GlyphStandsWhole(drawn, font)) faults << QStringLiteral("%1 draws %2 out of its place").arg(font.family(), Named(c));
      }
    }
  }
  for (const QString& f : faults) qWarning("%s", qPrintable(f));
  QVERIFY(faults.isEmpty());
  // The caption itself keeps its character; only what is drawn changes.
  const QFont ui = zel::JapaneseFont("ＭＳ Ｐゴシック", 9);
  QCOMPARE(zel::WholeGlyphText(QStringLiteral("圧力角(゜)"), ui), QStringLiteral("圧力角(°)"));
  QCOMPARE(zel::WholeGlyphText(QStringLiteral("圧力角(゜)"), zel::JapaneseFont("ＭＳ ゴシック", 9)), QStringLiteral("圧力角(゜)"));
}

// A label of a window shows "圧力角(゜)" with a whole degree sign: drawn as
// the same label with "°" is, while its text stays as written.
void QtAppTest::aCaptionIsDrawnWithItsDegreeSignWhole() {
  zel::InitApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  QLabel caption(QStringLiteral("圧力角(゜)"));
  QLabel degree(QStringLiteral("圧力角(°)"));
  QLabel bare(QStringLiteral("圧力角()"));
  for (QLabel* l : {&caption, &degree, &bare}) l->resize(160, 24);
  const QImage shown = caption.grab().toImage();
  QCOMPARE(shown, degree.grab().toImage());
  QVERIFY(shown != bare.grab().toImage());
  QCOMPARE(caption.text(), QStringLiteral("圧力角(゜)"));
}

QTEST_MAIN(QtAppTest)
#include "qt_app_test.moc"
