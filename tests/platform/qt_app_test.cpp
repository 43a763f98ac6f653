// Program start-up: the Qt platform layer, Japanese texts in Qt's own
// dialogs, and the Japanese fonts installed on the machine.
#include "platform/qt_app.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/qt_platform.h"

class QtAppTest : public QObject {
  Q_OBJECT

 private slots:
  void initApplication();
  void japaneseFonts_data();
  void japaneseFonts();
};

void QtAppTest::initApplication() {
  zel::InitApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));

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
