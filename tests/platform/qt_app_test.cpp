// Program start-up: the Qt platform layer, the C library's number form,
// Japanese texts in Qt's own dialogs, and the Japanese fonts installed on the
// machine. The test runs a second time under a locale with a decimal comma.
#include "platform/qt_app.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/qt_platform.h"
#include "tests/support/comma_locale.h"

class QtAppTest : public QObject {
  Q_OBJECT

 private slots:
  void initApplication();
  void japaneseFonts_data();
  void japaneseFonts();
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

QTEST_MAIN(QtAppTest)
#include "qt_app_test.moc"
