// The standard menu bar: the items in their menus and order, the items that
// start disabled, the forwarders that press their buttons, the handlers of
// the other items, a calculator's own settings items, and items left out
// for want of a target; the tutorials.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <map>

#include "common/files.h"
#include "frame/ui/standard_menus.h"
#include "platform/fake_platform.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

using namespace zel;

namespace {

QStringList Captions(const QList<QAction*>& actions) {
  QStringList list;
  for (QAction* a : actions) list << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return list;
}

}  // namespace

class StandardMenusTest : public QObject {
  Q_OBJECT

 private slots:
  // Alt and a letter a menu title underlines opens that menu, also where a
  // button of the window underlines the same letter, made before the menus
  // or after; its other buttons keep their keys.
  void menuTitlesKeepTheirAccessKeys() {
    QMainWindow window;
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto* pdf = new QPushButton(QStringLiteral("PD&F"), central);
    StandardMenuItems items;
    StandardMenuTargets t{.BtnPdfOut = pdf};
    t.MnuEnd_Click = [] {};
    t.MnuLayerConfig_Click = [] {};
    BuildStandardMenus(window.menuBar(), items, t);
    auto* settings = new QPushButton(QStringLiteral("設定&C"), central);
    auto* bmp = new QPushButton(QStringLiteral("&BMP"), central);
    settings->move(0, 40);
    bmp->move(0, 80);
    int bmpPresses = 0;
    QObject::connect(bmp, &QPushButton::clicked, [&bmpPresses] { ++bmpPresses; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const struct {
      Qt::Key key;
      QMenu* menu;
    } menus[] = {{Qt::Key_F, items.MnuFile}, {Qt::Key_C, items.MnuConfig}};
    for (int round = 0; round < 2; ++round) {  // Qt would take turns between the two
      for (const auto& m : menus) {
        central->setFocus();
        QTest::keyClick(&window, m.key, Qt::AltModifier);
        QTRY_VERIFY2(m.menu->isVisible(), qPrintable(m.menu->title()));
        QVERIFY(!pdf->hasFocus() && !settings->hasFocus());
        m.menu->close();
        QTRY_VERIFY(!m.menu->isVisible());
      }
    }
    QCOMPARE(pdf->text(), QStringLiteral("PD&F"));
    QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(bmpPresses, 1);
  }

  void itemsPressTheirButtonsOrRunTheirHandlers() {
    QMainWindow window;
    StandardMenuItems items;
    std::map<QPushButton*, int> presses;
    auto button = [&] {
      auto* b = new QPushButton(&window);
      QObject::connect(b, &QPushButton::clicked, [&presses, b] { ++presses[b]; });
      return b;
    };
    StandardMenuTargets t{.BtnNew = button(),
                          .BtnRead = button(),
                          .BtnSave = button(),
                          .BtnPrintOut = button(),
                          .BtnPdfOut = button(),
                          .BtnDxfOut = button(),
                          .BtnBmpOut = button(),
                          .BtnCsvOut = button(),
                          .BtnHtmlOut = button(),
                          .BtnCadOut = button(),
                          .BtnExcelOut = button(),
                          .BtnPrintConfig = button()};
    std::vector<std::string> ran;
    t.MnuEnd_Click = [&] { ran.push_back("end"); };
    t.MnuLayerConfig_Click = [&] { ran.push_back("layers"); };
    t.MnuTutorial_Click = [&] { ran.push_back("tutorial"); };
    t.MnuTutorialKyotu_Click = [&] { ran.push_back("common tutorial"); };
    QAction* own = nullptr;
    BuildStandardMenus(window.menuBar(), items, t, {{&own, "計算条件(&T)", [&] { ran.push_back("own"); }}});

    QCOMPARE(Captions(window.menuBar()->actions()),
             (QStringList{"ファイル(&F)", "環境設定(&C)", "個別チュートリアル(&T)", "共通操作(&K)"}));
    QCOMPARE(Captions(items.MnuFile->actions()),
             (QStringList{"新規（現データの削除）(&N)", "既存データを開く(&O)", "現データを保存(&S)", "-", "印刷(&P)",
                          "ファイル出力(&F)", "CAD作図(&C)", "エクセル貼り付け(&X)", "-", "終了(&X)"}));
    QCOMPARE(Captions(items.MnuFileOut->actions()),
             (QStringList{"PDF形式(&P)", "DXF形式(&D)", "BMP形式(&B)", "CSV形式(&V)", "HTML形式(&H)"}));
    // No template handler: that item is left out; the own item comes first.
    QCOMPARE(Captions(items.MnuConfig->actions()), (QStringList{"計算条件(&T)", "印刷設定(&P)", "CAD・DXF出力設定(&L)"}));
    QVERIFY(items.MnuTmpConfig == nullptr);
    QCOMPARE(own, items.MnuConfig->actions().at(0));

    for (QAction* a : {items.MnuPrintOut, items.MnuFileOut->menuAction(), items.MnuCadOut, items.MnuExcelOut}) {
      QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    }
    QVERIFY(items.MnuNew->isEnabled());
    QVERIFY(items.MnuPrintConfig->isEnabled());

    const std::pair<QAction*, QPushButton*> forwarders[] = {
        {items.MnuNew, t.BtnNew},           {items.MnuRead, t.BtnRead},       {items.MnuSave, t.BtnSave},
        {items.MnuPrintOut, t.BtnPrintOut}, {items.MnuPdfOut, t.BtnPdfOut},   {items.MnuDxfOut, t.BtnDxfOut},
        {items.MnuBmpOut, t.BtnBmpOut},     {items.MnuCsvOut, t.BtnCsvOut},   {items.MnuHtmlOut, t.BtnHtmlOut},
        {items.MnuCadOut, t.BtnCadOut},     {items.MnuExcelOut, t.BtnExcelOut},
        {items.MnuPrintConfig, t.BtnPrintConfig}};
    for (const auto& [item, b] : forwarders) {
      item->setEnabled(true);
      item->trigger();
      QCOMPARE(presses[b], 1);
    }
    // A disabled button is not pressed through its menu item either.
    t.BtnCsvOut->setEnabled(false);
    items.MnuCsvOut->trigger();
    QCOMPARE(presses[t.BtnCsvOut], 1);

    for (QAction* a : {items.MnuEnd, items.MnuLayerConfig, items.MnuTutorial, items.MnuTutorialKyotu, own}) a->trigger();
    QCOMPARE(ran, (std::vector<std::string>{"end", "layers", "tutorial", "common tutorial", "own"}));
  }

  void aTutorialOpensOnlyWhenItExists() {
    ScopedFakePlatform fake;
    TempFolder app;
    OpenTutorial(app.path(), kCommonTutorial);
    QVERIFY(fake->opened.empty());
    QVERIFY(MakeFolder(app.path() + "tut_html") && MakeFolder(app.path() + "tut_html/pdf"));
    WriteBytes(app.path() + kCommonTutorial, "%PDF");
    OpenTutorial(app.path(), kCommonTutorial);
    QCOMPARE(fake->opened, std::vector<std::string>{app.path() + kCommonTutorial});
    QVERIFY(fake->messages.empty());
  }

  // Where nothing opens a PDF (no viewer on the desktop), the menu says
  // where the tutorial is, whether the desktop says so at once or after a
  // while.
  void aTutorialThatNothingOpensIsShownByPlace() {
    for (const bool late : {false, true}) {
      ScopedFakePlatform fake;
      TempFolder app;
      QVERIFY(MakeFolder(app.path() + "tut_html") && MakeFolder(app.path() + "tut_html/pdf"));
      const std::string pdf = app.path() + kCommonTutorial;
      WriteBytes(pdf, "%PDF");
      fake->openSucceeds = false;
      fake->openAnswersLate = late;
      OpenTutorial(app.path(), kCommonTutorial);
      QCOMPARE(fake->opened, std::vector<std::string>{pdf});
      if (late) {
        QVERIFY(fake->messages.empty());
        QCOMPARE(fake->openedLater.size(), size_t(1));
        fake->openedLater[0]();
      }
      QCOMPARE(fake->messages.size(), size_t(1));
      QCOMPARE(fake->messages[0].prompt,
               "チュートリアルは " + pdf + " にあります．\r\nこのファイルを開くプログラムが見つからないため、ファイルは開いていません．");
      QCOMPARE(fake->messages[0].title, std::string("チュートリアル"));
      QCOMPARE(fake->messages[0].style, int(vbExclamation));
    }
  }
};

QTEST_MAIN(StandardMenusTest)
#include "standard_menus_test.moc"
