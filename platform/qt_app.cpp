#include "platform/qt_app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

#include "platform/qt_platform.h"

namespace zel {

namespace {
constexpr double kApplicationFontPoints = 9.0;
}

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
