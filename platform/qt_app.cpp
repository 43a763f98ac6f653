#include "platform/qt_app.h"

#include <QApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QRawFont>
#include <QTranslator>
#include <clocale>

#include "platform/key_press_hook.h"
#include "platform/qt_platform.h"

namespace zel {

namespace {
constexpr double kApplicationFontPoints = 9.0;

// Characters the captions use whose glyph a font may draw out of its place,
// with what is drawn instead.
struct StandIn {
  char16_t c;
  char16_t drawn;
};
constexpr StandIn kStandIns[] = {{u'゜', u'°'}};

// Draws every caption through WholeGlyphText; all else as the desktop's style.
class WholeGlyphStyle : public QProxyStyle {
 public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                    const QString& text, QPalette::ColorRole textRole) const override {
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, WholeGlyphText(text, painter->font()), textRole);
  }
};
}  // namespace

void InitApplication(QApplication& app) {
  // Qt gave the C library the desktop's locale; numbers in files, tables and
  // typed texts keep the point as their decimal sign in every locale.
  std::setlocale(LC_NUMERIC, "C");

  static QtPlatform qtPlatform;
  SetPlatform(&qtPlatform);

  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }

  QApplication::setFont(JapaneseFont("ＭＳ Ｐゴシック", kApplicationFontPoints));
  QApplication::setStyle(new WholeGlyphStyle);
  DropUnownedAltKeys();
}

bool GlyphStandsWhole(QChar c, const QFont& font) {
  // Measured once a face and character, at a size where a pixel is 1 % of
  // the em; ink up to 5 % of the em before the place is an italic's or a
  // kerned pair's ordinary overhang.
  static QHash<QString, bool> known;
  const QString key = font.family() + QLatin1Char('/') + QString::number(font.weight()) +
                      QLatin1Char(font.italic() ? 'i' : 'n') + QLatin1Char('/') + c;
  const auto found = known.constFind(key);
  if (found != known.constEnd()) return *found;
  QFont measured(font);
  measured.setPixelSize(100);
  const QRawFont raw = QRawFont::fromFont(measured);
  bool whole = true;
  if (raw.isValid() && raw.supportsCharacter(c)) {
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(c));
    if (!glyphs.isEmpty()) {
      const QRectF ink = raw.boundingRect(glyphs.first());
      whole = ink.isEmpty() || ink.left() >= -5;
    }
  }
  known.insert(key, whole);
  return whole;
}

QString WholeGlyphText(const QString& text, const QFont& font) {
  QString drawn = text;
  for (const StandIn& s : kStandIns) {
    const QChar c(s.c);
    if (drawn.contains(c) && !GlyphStandsWhole(c, font)) drawn.replace(c, QChar(s.drawn));
  }
  return drawn;
}

QFont JapaneseFont(const std::string& classicName, double points) {
  QString family = QStringLiteral("IPAPGothic");
  if (classicName == "ＭＳ ゴシック") {
    family = QStringLiteral("IPAGothic");
  } else if (classicName == "ＭＳ 明朝") {
    family = QStringLiteral("IPAMincho");
  }
  QFont font(family);
  font.setPointSizeF(points);
  return font;
}

}  // namespace zel
