// The launcher window driven offscreen: start-up paths, start buttons,
// settings, information panel and the small dialogs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "common/files.h"
#include "common/textio.h"
#include "common/ui/modal.h"
#include "launcher/dialogs.h"
#include "launcher/zelva_menu.h"
#include "platform/fake_platform.h"
#include "platform/qt_text.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

void Write(const std::string& path, const std::string& utf8) {
  QVERIFY2(WriteFileAtomic(path, Utf8ToCp932(utf8)), path.c_str());
}
std::string Read(const std::string& path) { return ReadCp932Text(path); }
// The launcher, 692 by 513 pixels with its information panel (385 high
// without), centred on the fake's primary screen of 1920 by 1080 pixels.
const QPoint kCentred(614, 284);
const QPoint kCentredWithoutPanel(614, 348);
std::string FirstLine(const std::string& path) {
  auto lines = ReadTextLines(path);
  return lines && !lines->empty() ? lines->front() : "<missing>";
}
void MakeProgram(const std::string& path) {
  Write(path, "#!/bin/true\n");
  fs::permissions(path, fs::perms::owner_all);
}

const launcher::DateTime kNow{2024, 2, 29, 8, 30, 0};
const char* kNowText = "2024/02/29 08:30:00";
const char* kDefaults = "\"CADPAC 2D\",\"cpDRAW.EXE\"\r\n\"IJCAD\",\"ijDRAW.EXE\"\r\n\"CADSUPER 20XX\",\"csDRAW.EXE\"\r\n";

// One launcher run in fresh folders, with the modal windows answered here.
struct Run {
  TempFolder appDir, homeDir;
  std::string app = appDir.path(), home = homeDir.path();
  ScopedFakePlatform fake;
  LauncherState st;
  std::vector<std::string> modals;  // object names of the modal windows run
  // What the update prompt does when it comes up; default: Cancel.
  std::function<void(zel::update&)> onPrompt = [](zel::update& p) { p.BtnCancel_Click(); };
  std::function<void(Version&)> onVersion = [](Version&) {};
  ScopedModalRunner answers{[this](QDialog& d) {
    modals.push_back(d.objectName().toStdString());
    if (auto* p = qobject_cast<zel::update*>(&d)) onPrompt(*p);
    if (auto* v = qobject_cast<Version*>(&d)) onVersion(*v);
    return d.result();
  }};
  std::unique_ptr<ZelvaMenu> menu;

  Run() {
    st.env.appPath = app;
    st.env.dataHome = home;
    st.env.clock = [] { return kNow; };
    st.env.onlineUrl.clear();
    menu = std::make_unique<ZelvaMenu>(st);
  }
  // A start without the first-start update prompt.
  void NoPrompt(const std::string& folder) { Write(folder + "UPDATE.INI", "0\r\n0\r\n2024/02/01 10:00:00\r\n"); }
  std::string StandardFolder() const { return home + "Korvana_Series/Zelva8/"; }
};

}  // namespace

class LauncherWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void firstStartOnTheProgramFolder();
  void firstStartWithTheShippedFiles();
  void secondInstanceBringsTheFirstToTheFront();
  void programFolderAtTheRootIsRefused();
  void savedPlaceAndOptions();
  void savedPlaceAtTheScreensEdgeComesBackWhole();
  void cadIndexOutsideTheListSelectsNothing();
  void cadListWrittenOnlyWhereTheLauncherChangesIt();
  void updateOfferedByTheSchedule();
  void updatePromptAtStartWithAndWithoutUpdater();
  void unwritableProgramFolderUsesThePerUserFolder();
  void writeFailureInTheProgramFolderUsesThePerUserFolder();
  void workPathDatCases();
  void noUserFolderEndsTheProgram();
  void perUserCopyFailureEndsAndSavesSettings();
  void startButtonsWriteSettingsAndStartThePrograms();
  void tensionSpringButtonStartsItsCalculator();
  void dataFileManagerMissingIsReported();
  void closingAndCancel();
  void informationPanel();
  void onlinePageFailureWithoutNetwork();
  void versionDialog();
  void updatePromptFromTheVersionDialog();
  void splashCloses();
  void tutorialPage();
  void tutorialPageThatNothingOpensIsShownByPlace();
};

void LauncherWindowTest::firstStartOnTheProgramFolder() {
  Run r;
  QVERIFY(r.menu->Form_Load());
  QCOMPARE(r.modals, (std::vector<std::string>{"ZelvaSplash"}));  // no updater: nothing asked
  QCOMPARE(r.st.WorkPath, r.app);
  QCOMPARE(r.st.ProtectedInstall, 0);
  QCOMPARE(r.menu->pos(), QPoint(0, 0));
  QCOMPARE(r.menu->ComboCAD->count(), 4);
  QCOMPARE(r.menu->ComboCAD->itemText(0), QString::fromUtf8("使用しない"));
  QCOMPARE(r.menu->ComboCAD->itemText(3), QString::fromUtf8("CADSUPER 20XX"));
  QCOMPARE(r.menu->ComboCAD->currentIndex(), 0);
  QCOMPARE(Read(r.app + "CADDRAW.INI"), std::string("0\r\n") + kDefaults);
  QCOMPARE(Read(r.app + "UPDATE.INI"), std::string("0\r\n0\r\n") + kNowText + "\r\n");
  QCOMPARE(FirstLine(r.app + "version.txt"), std::string("KorvanaZelva8"));
  for (int i = 1; i <= 21; ++i) QVERIFY(r.menu->BtnCmd[static_cast<size_t>(i)] != nullptr);
  QCOMPARE(r.menu->findChildren<QPushButton*>(QRegularExpression("^BtnCmd_")).size(), 21);
  QVERIFY(r.fake->messages.empty());
  QVERIFY(!r.st.Ended);
  QCOMPARE(r.st.ExitStatus, 0);
}

// The program folder as the build leaves it: the shipped CAD list offers the
// suite's own adapter beside the other CADs, and a per-user work folder gets
// the samples for the calculators' open dialogs.
void LauncherWindowTest::firstStartWithTheShippedFiles() {
  for (bool writable : {true, false}) {
    Run r;
    r.st.env.programFolderWritable = writable;
    const fs::path data = testing_paths::ShippedData();
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      const fs::path relative = fs::relative(entry.path(), data);
      if (relative == "CMakeLists.txt" || relative == "README.md") continue;
      if (entry.is_directory()) fs::create_directories(r.app / relative);
      else fs::copy_file(entry.path(), r.app / relative);
    }
    QVERIFY(r.menu->Form_Load());
    const std::string work = writable ? r.app : r.StandardFolder();
    QCOMPARE(r.st.WorkPath, work);
    QCOMPARE(r.menu->ComboCAD->count(), 5);
    QCOMPARE(r.menu->ComboCAD->itemText(1), QString("qyDraw"));
    QCOMPARE(r.menu->ComboCAD->currentIndex(), 0);
    QCOMPARE(Read(work + "CADDRAW.INI"), std::string("0\r\n\"qyDraw\",\"qyDRAW.EXE\"\r\n") + kDefaults);
    QCOMPARE(ListFiles(work + "Sample/"), ListFiles(testing_paths::ShippedData("Sample/")));
    QVERIFY(!ListFiles(work + "Sample/").empty());
    // Every table, page template and report template a calculator reads
    // from the work folder, on either path.
    for (const char* file :
         {"MAT_JIKU.CSV", "MAT_BANE.CSV", "MAT_BANE3.CSV", "Senkei_Bane.CSV", "CHAIN.CSV", "CHAIN_T.CSV",
          "MAT_GEAR.CSV", "BELT.CSV", "GD2_MAT.CSV", "KOUSA_J.CSV", "KOUSA_A.csv", "Neji_Nami.CSV",
          "Neji_Hoso.CSV", "CamCurve1.dat", "JIKU_HTML_SET.TXT", "JIKU_HTML_TABLE.TXT", "BANE_HTML_SET.TXT",
          "BANE_HTML_TABLE.TXT", "CAM_HTML_SET.TXT", "CAM_HTML_TABLE.TXT", "CHAIN_HTML_SET.TXT",
          "CHAIN_HTML_TABLE.TXT", "GEAR_HTML_SET.TXT", "GEAR_HTML_TABLE.TXT", "BELT_HTML_SET.TXT",
          "BELT_HTML_TABLE.TXT", "GD2_HTML_SET.TXT", "GD2_HTML_TABLE.TXT", "GD2K_HTML_SET.TXT",
          "GD2K_HTML_TABLE.TXT", "Power_HTML_SET.TXT", "Power_HTML_TABLE.TXT", "Hameai_HTML_SET.TXT",
          "Hameai_HTML_TABLE.TXT"}) {
      QVERIFY2(FindFile(work, file).has_value(), (std::string(writable ? "program folder: " : "per-user: ") + file).c_str());
    }
    for (const char* kind : {"ZSJ", "ZSC", "ZSL", "ZSG", "ZSB", "ZSQ", "ZSP"}) {
      QVERIFY2(FindFile(work + "Template/", std::string("Default.") + kind).has_value(), kind);
    }
  }
}

// A second launcher brings the first one to the front and ends; when the
// first does not answer, the user is told that it runs.
void LauncherWindowTest::secondInstanceBringsTheFirstToTheFront() {
  for (bool answers : {true, false}) {
    Run r;
    r.fake->otherInstance = true;
    r.fake->firstInstanceAnswers = answers;
    QVERIFY(!r.menu->Form_Load());
    QVERIFY(r.st.Ended);
    QCOMPARE(r.fake->firstInstanceCalls, 1);
    QVERIFY(!r.fake->laterInstanceCall);
    QVERIFY(r.modals.empty());
    QVERIFY(ListFiles(r.app).empty());
    if (answers) {
      QVERIFY(r.fake->messages.empty());
    } else {
      QCOMPARE(r.fake->messages.size(), size_t{1});
      QCOMPARE(r.fake->LastMessage().prompt, std::string("Korvanaゼルヴァ８のメニューはすでに起動しています．"));
      QCOMPARE(r.fake->LastMessage().title, std::string("Korvanaゼルヴァ８"));
      QCOMPARE(r.fake->LastMessage().style, int{vbInformation});
    }
  }

  // Another user's launcher (seen by root) does not keep this user's from
  // starting.
  {
    Run r;
    r.fake->otherUsersInstance = true;
    r.NoPrompt(r.app);
    QVERIFY(r.menu->Form_Load());
    QVERIFY(!r.st.Ended);
    QCOMPARE(r.fake->firstInstanceCalls, 0);
    QVERIFY(r.fake->messages.empty());
  }

  // The first launcher, minimised, comes back when a later one calls.
  Run first;
  first.NoPrompt(first.app);
  QVERIFY(first.menu->Form_Load());
  QCOMPARE(first.fake->firstInstanceCalls, 0);
  QVERIFY(first.fake->laterInstanceCall);
  first.menu->showMinimized();
  QVERIFY(first.menu->isMinimized());
  first.fake->laterInstanceCall();
  QVERIFY(!first.menu->isMinimized());
  QVERIFY(first.menu->isVisible());
}

void LauncherWindowTest::programFolderAtTheRootIsRefused() {
  Run r;
  r.st.env.appPath = "/";
  QVERIFY(!r.menu->Form_Load());
  QCOMPARE(r.fake->messages.size(), size_t{1});
  QCOMPARE(r.fake->LastMessage().title, std::string("インストール先チェック"));
  QCOMPARE(r.fake->LastMessage().style, int{vbCritical});
  QCOMPARE(r.fake->LastMessage().prompt,
           std::string("ルートディレクトリにインストールされています．\r\n\r\nサブディレクトリに再インストールしてください．"));
  QVERIFY(r.modals.empty());
}

void LauncherWindowTest::savedPlaceAndOptions() {
  struct Case {
    const char* mnu;
    QPoint place;
    bool end, info;
  };
  // A place off every screen is centred on the primary one.
  const Case cases[] = {
      {"1500\r\n3000\r\n1\r\n1\r\n", QPoint(100, 200), true, true},
      {"999999\r\n-15\r\n0\r\n0\r\n", kCentredWithoutPanel, false, false},  // off the screen
      {"1500\r\n", QPoint(100, 0), false, true},                                // short file
  };
  for (const Case& c : cases) {
    Run r;
    r.NoPrompt(r.app);
    Write(r.app + "ZELVA.MNU", c.mnu);
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(r.menu->pos(), c.place);
    QCOMPARE(r.menu->ChkEnd->isChecked(), c.end);
    QCOMPARE(r.menu->ChkInfo->isChecked(), c.info);
    QCOMPARE(r.menu->ClientHeightTwips(), c.info ? 7695 : 7695 - 1920);
    QCOMPARE(r.menu->WebBrowser1->isHidden(), !c.info);
    if (!c.info) QVERIFY(r.menu->WebBrowser2->isHidden());
  }
  // A place on a second screen, still connected to the right of the first,
  // is kept, also beyond 32767 twips (2184 pixels), and saved back as it is.
  const std::pair<const char*, QPoint> right[] = {{"30000", QPoint(2000, 100)}, {"39000", QPoint(2600, 100)}};
  for (const auto& [left, place] : right) {
    Run r;
    r.NoPrompt(r.app);
    r.fake->otherScreens = {{1920 * 15, 0, 1920 * 15, 1080 * 15}};
    const std::string mnu = std::string(left) + "\r\n1500\r\n0\r\n1\r\n";
    Write(r.app + "ZELVA.MNU", mnu);
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(r.menu->pos(), place);
    QTest::mouseClick(r.menu->BtnCancel, Qt::LeftButton);
    QCOMPARE(Read(r.app + "ZELVA.MNU"), mnu);
  }
  // A place that leaves only an edge of the window on a screen to the right,
  // ending at 3200 pixels, brings the window back whole on that screen.
  const std::pair<const char*, QPoint> edge[] = {
      {"46500\r\n6000\r\n", QPoint(2508, 400)},   // 100 of its 692 pixels across
      {"47985\r\n15345\r\n", QPoint(2508, 511)},  // its last pixel
      {"37620\r\n7665\r\n", QPoint(2508, 511)},   // exactly in the corner
  };
  for (const auto& [place, want] : edge) {
    Run r;
    r.NoPrompt(r.app);
    r.fake->otherScreens = {{1920 * 15, 0, 1280 * 15, 1024 * 15}};
    Write(r.app + "ZELVA.MNU", std::string(place) + "0\r\n1\r\n");
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(r.menu->pos(), want);
  }
  // The primary screen right of a screen that is gone: the place kept on
  // the gone screen lands on the primary one.
  Run gone;
  gone.NoPrompt(gone.app);
  gone.fake->screenLeftTwips = 1600 * 15;
  Write(gone.app + "ZELVA.MNU", "6000\r\n9000\r\n0\r\n1\r\n");
  QVERIFY(gone.menu->Form_Load());
  QCOMPARE(gone.menu->pos(), kCentred + QPoint(1600, 0));
  // A first start, without the file, opens at 0, 0 where a screen lies
  // there (firstStartOnTheProgramFolder), else centred on the primary one:
  // right of a screen that is gone, or below one.
  const std::pair<int, int> primaries[] = {{1600, 0}, {0, 900}};
  for (const auto& [left, top] : primaries) {
    Run first;
    first.NoPrompt(first.app);
    first.fake->screenLeftTwips = left * 15;
    first.fake->screenTopTwips = top * 15;
    QVERIFY(first.menu->Form_Load());
    QCOMPARE(first.menu->pos(), kCentred + QPoint(left, top));
  }
}

// A launcher kept at the bottom or the right edge of the screen is placed
// before the window system frames it: once framed, its frame, title bar and
// borders and all, lies whole on the screen, moved no further than it
// takes, and that place is what Cancel saves.
void LauncherWindowTest::savedPlaceAtTheScreensEdgeComesBackWhole() {
  const struct {
    const char* mnu;
    bool right, bottom;
  } cases[] = {
      {"6795\r\n16185\r\n0\r\n1\r\n", false, true},  // 453, 1079: its last row of pixels
      {"28785\r\n3000\r\n0\r\n1\r\n", true, false},  // 1919, 200
      {"28785\r\n16185\r\n0\r\n1\r\n", true, true},
  };
  for (const auto& c : cases) {
    Run r;
    r.NoPrompt(r.app);
    Write(r.app + "ZELVA.MNU", c.mnu);
    QVERIFY(r.menu->Form_Load());
    QVERIFY(QTest::qWaitForWindowExposed(r.menu.get()));
    const QSize frame = r.menu->frameGeometry().size();
    QVERIFY(frame.width() > r.menu->width() && frame.height() > r.menu->height());
    const QPoint want(c.right ? 1920 - frame.width() : 453, c.bottom ? 1080 - frame.height() : 200);
    QTRY_COMPARE(r.menu->frameGeometry().topLeft(), want);
    QTest::mouseClick(r.menu->BtnCancel, Qt::LeftButton);
    QCOMPARE(Read(r.app + "ZELVA.MNU"),
             std::to_string(want.x() * 15) + "\r\n" + std::to_string(want.y() * 15) + "\r\n0\r\n1\r\n");
  }
}

void LauncherWindowTest::cadIndexOutsideTheListSelectsNothing() {
  const std::pair<const char*, int> cases[] = {{"9", -1}, {"-3", -1}, {"1", 1}, {"4", 4}, {"5", -1}};
  for (auto [index, selection] : cases) {
    Run r;
    r.NoPrompt(r.app);
    Write(r.app + "CADDRAW.INI", std::string(index) + "\r\n\"Mine\",\"qyDRAW.EXE\"\r\n");
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(r.menu->ComboCAD->count(), 5);
    QCOMPARE(r.menu->ComboCAD->currentIndex(), selection);
    QCOMPARE(FirstLine(r.app + "CADDRAW.INI"), std::string(index));  // written back unchanged
    // A start with the choice untouched keeps the number, too.
    r.menu->BtnCmd[9]->click();
    QCOMPARE(FirstLine(r.app + "CADDRAW.INI"), std::string(index));
  }
}

// The list a user keeps: the start and a start button write it only when
// the launcher changes it (its CADs added, another choice), naming what
// CP932 cannot hold; a list that cannot be read is named by its line and
// never written, whatever is started.
void LauncherWindowTest::cadListWrittenOnlyWhereTheLauncherChangesIt() {
  const std::string utf8 = "\xEF\xBB\xBF" "1\n\"My CAD \xC2\xAE\",\"myDRAW.EXE\"\n";
  const std::string defaults = "\"CADPAC 2D\",cpDRAW.EXE\n\"IJCAD\",ijDRAW.EXE\n\"CADSUPER 20XX\",csDRAW.EXE\n";
  {
    Run r;
    r.NoPrompt(r.app);
    MakeProgram(r.app + "Zel8_Jiku");
    WriteBytes(r.app + "CADDRAW.INI", utf8 + defaults);
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(r.menu->ComboCAD->itemText(1), QString::fromUtf8("My CAD ®"));
    QCOMPARE(r.menu->ComboCAD->count(), 5);
    r.menu->BtnCmd[9]->click();
    QCOMPARE(r.fake->started.size(), size_t{1});
    QCOMPARE(ReadBytes(r.app + "CADDRAW.INI"), utf8 + defaults);
    QVERIFY(r.fake->messages.empty());
    r.menu->ComboCAD->setCurrentIndex(2);
    r.menu->BtnCmd[9]->click();
    QCOMPARE(Read(r.app + "CADDRAW.INI"), std::string("2\r\n\"My CAD ?\",\"myDRAW.EXE\"\r\n") + kDefaults);
    QCOMPARE(r.fake->messages.size(), size_t{1});
    QCOMPARE(r.fake->messages[0].prompt, std::string("次の名称には保存できない文字「®」があり，「?」として保存しました．\r\nMy CAD ®"));
  }
  {
    Run r;
    r.NoPrompt(r.app);
    WriteBytes(r.app + "CADDRAW.INI", utf8);
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(Read(r.app + "CADDRAW.INI"), std::string("1\r\n\"My CAD ?\",\"myDRAW.EXE\"\r\n") + kDefaults);
    QCOMPARE(r.fake->messages.size(), size_t{1});
    QCOMPARE(r.fake->messages[0].prompt, std::string("次の名称には保存できない文字「®」があり，「?」として保存しました．\r\nMy CAD ®"));
    QCOMPARE(r.fake->messages[0].title, std::string("CAD設定ファイルチェック"));
  }
  {
    Run r;
    r.NoPrompt(r.app);
    MakeProgram(r.app + "Zel8_Jiku");
    std::string refused = "1\r\n\"Mine\",\"qyDRAW.EXE\"\r\n\"My CAD\"\r\n";
    for (int i = 1; i <= 100; ++i) refused += "\"CAD" + std::to_string(i) + "\",\"p.exe\"\r\n";
    Write(r.app + "CADDRAW.INI", refused);
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(r.st.WorkPath, r.app);
    QCOMPARE(r.menu->ComboCAD->count(), 1);
    QCOMPARE(r.fake->messages.size(), size_t{1});
    QCOMPARE(r.fake->messages[0].prompt,
             std::string("CAD設定ファイル（CADDRAW.INI）の3行目が読み込めません．項目は2個です（1個あります）．"));
    r.menu->BtnCmd[9]->click();
    QCOMPARE(r.fake->started.size(), size_t{1});
    QCOMPARE(Read(r.app + "CADDRAW.INI"), refused);
  }
}

void LauncherWindowTest::updateOfferedByTheSchedule() {
  struct Case {
    const char* ini;
    bool offered;
  };
  const Case cases[] = {
      {"1\r\n0\r\n2024/02/28 23:59:00\r\n", true},
      {"1\r\n0\r\n2024/02/29 00:00:01\r\n", false},
      {"1\r\n5\r\n2024/01/31 00:00:00(note)\r\n", false},
      {"1\r\n5\r\n2024/01/30 23:00:00(note)\r\n", true},
      {"0\r\n0\r\n2000/01/01 00:00:00\r\n", false},
  };
  for (const Case& c : cases) {
    Run r;
    MakeProgram(r.app + "brisken_ud");
    Write(r.app + "UPDATE.INI", c.ini);
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(r.modals.size() == 2, c.offered);
    QCOMPARE(Read(r.app + "UPDATE.INI"), std::string(c.ini));  // Cancel changes nothing
  }
}

void LauncherWindowTest::updatePromptAtStartWithAndWithoutUpdater() {
  {
    // Missing updater: an update that is due, or a first start, asks nothing.
    for (const std::string ini : {"1\r\n0\r\n2024/01/01 00:00:00\r\n", ""}) {
      Run r;
      if (!ini.empty()) Write(r.app + "UPDATE.INI", ini);
      QVERIFY(r.menu->Form_Load());
      QCOMPARE(r.modals, (std::vector<std::string>{"ZelvaSplash"}));
      QVERIFY(r.fake->messages.empty());
      QCOMPARE(Read(r.app + "UPDATE.INI"), ini.empty() ? std::string("0\r\n0\r\n") + kNowText + "\r\n" : ini);
      QVERIFY(r.fake->started.empty());
      QVERIFY(!r.st.Ended);
    }
  }
  {
    // An updater that cannot be started: told, the prompt stays until
    // Cancel, nothing written.
    Run r;
    MakeProgram(r.app + "brisken_ud");
    r.fake->startSucceeds = false;
    const std::string ini = "1\r\n0\r\n2024/01/01 00:00:00\r\n";
    Write(r.app + "UPDATE.INI", ini);
    r.onPrompt = [](zel::update& p) {
      p.BtnUpDate_Click();
      QCOMPARE(p.result(), 0);
      p.BtnCancel_Click();
    };
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(r.modals, (std::vector<std::string>{"ZelvaSplash", "update"}));
    QCOMPARE(r.fake->messages.size(), size_t{1});
    QCOMPARE(r.fake->LastMessage().title, std::string("Telmoraソフトウェアのライブアップデート"));
    QCOMPARE(Read(r.app + "UPDATE.INI"), ini);
    QVERIFY(!r.st.Ended);
  }
  {
    // Present updater: started from the program folder, the launcher ends.
    Run r;
    Write(r.app + "UPDATE.INI", "1\r\n2\r\n2024/01/01 00:00:00\r\n");
    MakeProgram(r.app + "brisken_ud");
    r.onPrompt = [](zel::update& p) { p.BtnUpDate_Click(); };
    QVERIFY(!r.menu->Form_Load());
    QVERIFY(r.st.Ended);
    QCOMPARE(r.fake->started.size(), size_t{1});
    QCOMPARE(r.fake->started[0].program, r.app + "brisken_ud");
    QVERIFY(r.fake->started[0].args.empty());
    QCOMPARE(r.fake->started[0].workingDir, r.app);
    QCOMPARE(Read(r.app + "UPDATE.INI"), std::string("1\r\n2\r\n") + kNowText + "\r\n");
  }
}

void LauncherWindowTest::unwritableProgramFolderUsesThePerUserFolder() {
  Run r;
  r.st.env.programFolderWritable = false;
  Write(r.app + "CADDRAW.INI", "1\r\n\"Mine\",\"qyDRAW.EXE\"\r\n");
  Write(r.app + "ZELVA.MNU", "1500\r\n1500\r\n0\r\n1\r\n");
  MakeFolder(r.app + "Default/");
  Write(r.app + "Default/MAT_JIKU.CSV", "table");
  MakeProgram(r.app + "qyDraw");
  MakeFolder(r.app + "Sample/");
  Write(r.app + "Sample/s.Z8JK", "sample");
  const std::string work = r.StandardFolder();
  fs::create_directories(work);
  Write(work + "ZELVA.MNU", "-3000\r\n750\r\n1\r\n1\r\n");
  Write(work + "CADDRAW.INI", "2\r\n\"W1\",\"a.exe\"\r\n\"W2\",\"CSDRAW.exe\"\r\n");

  QVERIFY(r.menu->Form_Load());
  QCOMPARE(r.st.WorkPath, work);
  QCOMPARE(r.st.ProtectedInstall, -1);
  QVERIFY(r.fake->messages.empty());
  // The work folder's list, completed with the defaults it lacks.
  QCOMPARE(r.menu->ComboCAD->count(), 5);
  QCOMPARE(r.menu->ComboCAD->itemText(2), QString("W2"));
  QCOMPARE(r.menu->ComboCAD->currentIndex(), 2);
  QCOMPARE(Read(work + "CADDRAW.INI"), std::string("2\r\n\"W1\",\"a.exe\"\r\n\"W2\",\"CSDRAW.exe\"\r\n"
                                                    "\"CADPAC 2D\",\"cpDRAW.EXE\"\r\n\"IJCAD\",\"ijDRAW.EXE\"\r\n"));
  // The work folder's settings, the window moved the least onto the screen
  // it mostly lies on.
  QCOMPARE(r.menu->pos(), QPoint(0, 50));
  QVERIFY(r.menu->ChkEnd->isChecked());
  QCOMPARE(Read(work + "UPDATE.INI"), std::string("0\r\n0\r\n") + kNowText + "\r\n");
  QCOMPARE(Read(work + "MAT_JIKU.CSV"), std::string("table"));
  QVERIFY(FileExists(work + "qyDraw"));
  QCOMPARE(Read(work + "Sample/s.Z8JK"), std::string("sample"));
  QVERIFY(FolderExists(work + "Template/"));
  // Nothing written into the program folder.
  QVERIFY(!FileExists(r.app + "version.txt"));
  QVERIFY(!FileExists(r.app + "UPDATE.INI"));
  QCOMPARE(FirstLine(r.app + "CADDRAW.INI"), std::string("1"));
}

void LauncherWindowTest::writeFailureInTheProgramFolderUsesThePerUserFolder() {
  Run r;
  r.NoPrompt(r.app);
  MakeFolder(r.app + "version.txt");  // cannot be written
  QVERIFY(r.menu->Form_Load());
  QCOMPARE(r.st.WorkPath, r.StandardFolder());
  QCOMPARE(r.st.ProtectedInstall, 0);
  QCOMPARE(Read(r.StandardFolder() + "CADDRAW.INI"), std::string("0\r\n") + kDefaults);
}

void LauncherWindowTest::workPathDatCases() {
  {
    Run r;
    TempFolder named;
    r.st.env.programFolderWritable = false;
    Write(r.app + "WORKPATH.DAT", "unused\r\n" + named.path().substr(0, named.path().size() - 1) + "\r\n");
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(r.st.WorkPath, named.path());
    QVERIFY(FileExists(named.path() + "TEMP.DAT"));
    QVERIFY(FileExists(named.path() + "CADDRAW.INI"));
    QVERIFY(r.fake->messages.empty());
  }
  {
    Run r;
    r.st.env.programFolderWritable = false;
    Write(r.app + "WORKPATH.DAT", "unused\r\n" + r.home + "missing/deeper\r\n");
    QVERIFY(r.menu->Form_Load());
    QCOMPARE(r.st.WorkPath, r.StandardFolder());
    QCOMPARE(r.fake->messages.size(), size_t{1});
    QCOMPARE(r.fake->LastMessage().title, std::string("作業フォルダ設定"));
    QCOMPARE(r.fake->LastMessage().prompt,
             "WorkPath.datで設定されている作業フォルダ(" + r.home +
                 "missing/deeper)が見つからないか書き込みできません。\r\nユーザーフォルダ下の標準の作業フォルダを使用します。");
  }
}

void LauncherWindowTest::noUserFolderEndsTheProgram() {
  const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_DATA_HOME");
  qunsetenv("HOME");
  qunsetenv("XDG_DATA_HOME");
  Run r;
  r.st.env.programFolderWritable = false;
  r.st.env.dataHome.clear();
  const bool loaded = r.menu->Form_Load();
  qputenv("HOME", home);
  if (!xdg.isEmpty()) qputenv("XDG_DATA_HOME", xdg);
  QVERIFY(!loaded);
  QCOMPARE(r.fake->LastMessage().title, std::string("作業フォルダ設定"));
  QCOMPARE(r.fake->LastMessage().prompt, std::string("Windowsの一時ファイルのパスが見つかりません"));
  QCOMPARE(r.st.ExitStatus, kWorkFolderFailure);
}

void LauncherWindowTest::perUserCopyFailureEndsAndSavesSettings() {
  Run r;
  r.st.env.programFolderWritable = false;
  fs::create_directories(r.StandardFolder());
  Write(r.StandardFolder() + "Sample", "a file where the folder belongs");
  QVERIFY(!r.menu->Form_Load());
  QVERIFY(r.st.Ended);
  QCOMPARE(r.fake->LastMessage().title, std::string("制限ユーザー用作業フォルダ設定"));
  QCOMPARE(r.fake->LastMessage().prompt, "作業フォルダ（" + r.StandardFolder() + "）の設定に失敗しました");
  QCOMPARE(r.st.ExitStatus, kWorkFolderFailure);
  QCOMPARE(Read(r.StandardFolder() + "ZELVA.MNU"), std::string("0\r\n0\r\n0\r\n1\r\n"));
}

void LauncherWindowTest::startButtonsWriteSettingsAndStartThePrograms() {
  Run r;
  r.NoPrompt(r.app);
  MakeProgram(r.app + "Zel8_Jiku");
  QVERIFY(r.menu->Form_Load());
  r.menu->move(30, 45);
  r.menu->ComboCAD->setCurrentIndex(2);

  r.menu->BtnCmd[9]->click();
  QCOMPARE(r.fake->started.size(), size_t{1});
  QCOMPARE(r.fake->started[0].program, r.app + "Zel8_Jiku");
  QVERIFY(r.fake->started[0].args.empty());
  QCOMPARE(r.fake->started[0].workingDir, r.app);
  QCOMPARE(Read(r.app + "ZELVA.MNU"), std::string("450\r\n675\r\n0\r\n1\r\n"));
  QCOMPARE(Read(r.app + "CADDRAW.INI"), std::string("2\r\n") + kDefaults);
  QVERIFY(!r.st.Ended);

  // A calculator not built: a beep, after both files were written.
  r.menu->ComboCAD->setCurrentIndex(-1);
  r.menu->ChkEnd->setChecked(true);
  r.menu->BtnCmd_Click(1);
  QCOMPARE(r.fake->beeps, 1);
  QCOMPARE(r.fake->started.size(), size_t{1});
  QCOMPARE(FirstLine(r.app + "CADDRAW.INI"), std::string("-1"));
  QCOMPARE(Read(r.app + "ZELVA.MNU"), std::string("450\r\n675\r\n1\r\n1\r\n"));
  QVERIFY(!r.st.Ended);

  // A start that fails: a beep, the launcher stays.
  r.fake->startSucceeds = false;
  r.menu->BtnCmd_Click(9);
  QCOMPARE(r.fake->beeps, 2);
  QVERIFY(!r.st.Ended);

  // With ChkEnd the launcher ends after the start.
  r.fake->startSucceeds = true;
  r.menu->BtnCmd_Click(9);
  QCOMPARE(r.fake->started.size(), size_t{3});
  QVERIFY(r.st.Ended);
}

void LauncherWindowTest::tensionSpringButtonStartsItsCalculator() {
  Run r;
  r.NoPrompt(r.app);
  MakeProgram(r.app + "Zel8_Zevo2");
  QVERIFY(r.menu->Form_Load());
  r.menu->BtnCmd[2]->click();
  QCOMPARE(r.fake->started.size(), size_t{1});
  QCOMPARE(r.fake->started[0].program, r.app + "Zel8_Zevo2");
  QVERIFY(r.fake->started[0].args.empty());
}

void LauncherWindowTest::dataFileManagerMissingIsReported() {
  Run r;
  r.NoPrompt(r.app);
  QVERIFY(r.menu->Form_Load());
  r.menu->BtnCmd_Click(21);
  QVERIFY(r.fake->started.empty());
  QCOMPARE(r.fake->messages.size(), size_t{1});
  QCOMPARE(r.fake->LastMessage().title, std::string("Korvanaゼルヴァ８"));
  MakeProgram(r.app + "zel8_kanri");
  r.menu->BtnCmd_Click(21);
  QCOMPARE(r.fake->started.size(), size_t{1});
  QCOMPARE(r.fake->started[0].program, r.app + "zel8_kanri");
}

void LauncherWindowTest::closingAndCancel() {
  {
    Run r;
    r.NoPrompt(r.app);
    QVERIFY(r.menu->Form_Load());
    r.menu->move(-8, 20);  // -120 twips: as while minimised
    r.menu->Form_Unload();
    QVERIFY(r.st.Ended);
    QVERIFY(!FileExists(r.app + "ZELVA.MNU"));
  }
  {
    Run r;
    r.NoPrompt(r.app);
    QVERIFY(r.menu->Form_Load());
    r.menu->move(-6, 20);  // -90 twips is still saved
    r.menu->close();
    QVERIFY(r.st.Ended);
    QCOMPARE(Read(r.app + "ZELVA.MNU"), std::string("-90\r\n300\r\n0\r\n1\r\n"));
  }
  {
    Run r;
    r.NoPrompt(r.app);
    QVERIFY(r.menu->Form_Load());
    r.menu->move(-100, 20);
    r.menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(r.menu.get()));
    QTest::keyClick(r.menu.get(), Qt::Key_Escape);  // presses BtnCancel
    QVERIFY(r.st.Ended);
    QVERIFY(Val(FirstLine(r.app + "ZELVA.MNU")) < -100);  // written all the same
  }
  // A settings file that cannot be written is told of, by Cancel and by the
  // close box alike; the launcher ends all the same.
  for (bool cancel : {true, false}) {
    Run r;
    r.NoPrompt(r.app);
    QVERIFY(r.menu->Form_Load());
    MakeFolder(r.app + "ZELVA.MNU");
    if (cancel) {
      QTest::mouseClick(r.menu->BtnCancel, Qt::LeftButton);
    } else {
      r.menu->close();
    }
    QVERIFY(r.st.Ended);
    QCOMPARE(r.fake->messages.size(), size_t{1});
    QCOMPARE(r.fake->LastMessage().prompt, std::string("設定ファイル（ZELVA.MNU）に書き込めませんでした．"));
    QCOMPARE(r.fake->LastMessage().title, std::string("終了"));
    QCOMPARE(r.fake->LastMessage().style, int{vbExclamation});
  }
}

void LauncherWindowTest::informationPanel() {
  Run r;
  r.NoPrompt(r.app);
  Write(r.app + "infoindex.html", "<html><body><p>ローカルの案内</p></body></html>");
  QVERIFY(r.menu->Form_Load());
  ZelvaMenu& m = *r.menu;
  QVERIFY(m.WebBrowser1->toPlainText().contains(QString::fromUtf8("ローカルの案内")));
  {  // the page under another case of its name
    Run other;
    other.NoPrompt(other.app);
    Write(other.app + "InfoIndex.HTML", "<html><body><p>ローカルの案内</p></body></html>");
    QVERIFY(other.menu->Form_Load());
    QVERIFY(other.menu->WebBrowser1->toPlainText().contains(QString::fromUtf8("ローカルの案内")));
  }
  QVERIFY(m.Timer2.isActive());
  QCOMPARE(m.Timer2.interval(), 500);
  m.LblStatus->clear();  // pending
  m.Timer2_Timer();
  QVERIFY(m.Timer2.isActive());

  // An error page stops the poll; the local page stays in front.
  m.WebBrowser2_DocumentComplete("<body>ページが見つかりません</body>");
  m.Timer2_Timer();
  QVERIFY(!m.Timer2.isActive());
  QVERIFY(!m.WebBrowser1->isHidden());

  // The success mark brings the online page forward.
  m.Timer2.start();
  m.WebBrowser2_DocumentComplete("<body><p>上のチェックボックスをチェック</p></body>");
  m.Timer2_Timer();
  QVERIFY(!m.Timer2.isActive());
  QVERIFY(!m.WebBrowser2->isHidden());
  QVERIFY(m.WebBrowser1->isHidden());

  // Hiding and showing the panel.
  const int top = m.WebBrowser1->y();
  m.ChkInfo->setChecked(false);
  QCOMPARE(m.ClientHeightTwips(), 7695 - 1920);
  QCOMPARE(m.height(), TwipsToPixels(7695 - 1920));
  QVERIFY(m.WebBrowser1->isHidden() && m.WebBrowser2->isHidden());
  m.ChkInfo->setChecked(true);
  QCOMPARE(m.ClientHeightTwips(), 7695);
  QCOMPARE(m.WebBrowser1->y(), top);
  QVERIFY(!m.WebBrowser2->isHidden() && m.WebBrowser1->isHidden());
  m.LblStatus->clear();
  m.ChkInfo->setChecked(false);
  m.ChkInfo->setChecked(true);
  QVERIFY(m.WebBrowser2->isHidden() && !m.WebBrowser1->isHidden());

  // An online page arriving while the panel is hidden stays hidden.
  m.ChkInfo->setChecked(false);
  m.Timer2.start();
  m.WebBrowser2_DocumentComplete("<body>上のチェックボックスをチェック</body>");
  m.Timer2_Timer();
  QVERIFY(m.WebBrowser1->isHidden() && m.WebBrowser2->isHidden());
}

void LauncherWindowTest::onlinePageFailureWithoutNetwork() {
  struct Case {
    const char* notNetInfo;  // nullptr: no file
    bool requested;
    bool upperCaseName = false;  // the file found under another case of its name
  };
  // A value that is no whole number of 16 bits is named, and the page asked for.
  const Case cases[] = {{"x\r\n0\r\n", true},  {"1\r\n", false},      {nullptr, true},
                        {"", true},              {"5\r\n0\r\n", true}, {"x\r\n1E300\r\n", true},
                        {"x\r\n4294967296\r\n", true}, {"1\r\n", false, true}};
  for (const Case& c : cases) {
    Run r;
    r.NoPrompt(r.app);
    // A local address that refuses the connection.
    r.st.env.onlineUrl = "https://127.0.0.1:9/support/info/zel8/index.html";
    if (c.notNetInfo) Write(r.app + (c.upperCaseName ? "NOTNETINFO.DAT" : "NotNetInfo.dat"), c.notNetInfo);
    QVERIFY(r.menu->Form_Load());
    if (c.requested) {
      QTRY_VERIFY_WITH_TIMEOUT(!r.menu->LblStatus->text().isEmpty(), 5000);
      QCOMPARE(r.menu->LblStatus->text(), QString::fromUtf8("ページを表示できません"));
      QTRY_VERIFY_WITH_TIMEOUT(!r.menu->Timer2.isActive(), 2000);
      QVERIFY(!r.menu->WebBrowser1->isHidden());
    } else {
      QVERIFY(r.menu->WebBrowser2->isHidden());
      QVERIFY(!r.menu->WebBrowser1->isHidden());
      QTest::qWait(100);
      QVERIFY(r.menu->LblStatus->text().isEmpty());
    }
  }
}

void LauncherWindowTest::versionDialog() {
  Run r;
  r.NoPrompt(r.app);
  Write(r.app + "UPDATE.INI", "1\r\n5\r\n2024/02/20 10:00:00(x)\r\n");
  QVERIFY(r.menu->Form_Load());
  bool seen = false;
  r.onVersion = [&](Version& v) {
    seen = true;
    QCOMPARE(v.windowTitle(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報／ｱｯﾌﾟﾃﾞｰﾄ設定"));
    QCOMPARE(v.LblVersion->text(), QString::fromUtf8("Korvanaゼルヴァ ﾊﾞｰｼﾞｮﾝ 8.0.17"));
    QVERIFY(v.ChkAutoUpdate->isChecked());
    QCOMPARE(v.ComboDate->count(), 6);
    QCOMPARE(v.ComboDate->currentText(), QString(" 30"));
    QCOMPARE(v.ComboDate->itemText(0), QString("  1"));
    v.LblMailto_Click();
    v.LblURL_Click(0);
    v.ChkAutoUpdate->setChecked(false);
    v.ComboDate->setCurrentIndex(1);
    v.BtnOK_Click();
  };
  r.menu->BtnVersion_Click();
  QVERIFY(seen);
  QCOMPARE(r.fake->openedUrls,
           (std::vector<std::string>{"mailto:support@korvana.example?subject=ZELVA8.0.17<件名を入れてください>",
                                     "https://korvana.example/zelva8/"}));
  QCOMPARE(Read(r.app + "UPDATE.INI"), std::string("0\r\n1\r\n2024/02/20 10:00:00\r\n"));
  QVERIFY(!r.st.Ended);

  // An index outside the list shows its nearest entry.
  for (auto [index, text] : {std::pair{-2, "  1"}, std::pair{9, " 30"}}) {
    r.st.UpdateInterval = index;
    Version v(r.st);
    QCOMPARE(v.ComboDate->currentText(), QString(text));
  }
}

void LauncherWindowTest::updatePromptFromTheVersionDialog() {
  Run r;
  r.NoPrompt(r.app);
  const std::string ini = Read(r.app + "UPDATE.INI");
  QVERIFY(r.menu->Form_Load());
  // Without the updater the manual update is off.
  r.onVersion = [&](Version& v) {
    QVERIFY(!v.BtnUpDate->isEnabled());
    v.BtnUpDate_Click();
  };
  r.menu->BtnVersion_Click();
  QCOMPARE(r.modals.back(), std::string("Version"));

  MakeProgram(r.app + "brisken_ud");
  // Cancel returns to the dialog with the changed choices, nothing written.
  r.onVersion = [&](Version& v) {
    QVERIFY(v.BtnUpDate->isEnabled());
    v.ChkAutoUpdate->setChecked(true);
    v.ComboDate->setCurrentIndex(3);
    v.BtnUpDate_Click();
    QCOMPARE(v.result(), 0);
    QVERIFY(v.ChkAutoUpdate->isChecked());
    QCOMPARE(v.ComboDate->currentIndex(), 3);
  };
  r.menu->BtnVersion_Click();
  QCOMPARE(r.modals.back(), std::string("update"));
  QCOMPARE(Read(r.app + "UPDATE.INI"), ini);
  QVERIFY(!r.st.Ended);

  // A start of the updater that fails: told, the launcher stays, date kept.
  r.fake->startSucceeds = false;
  r.onPrompt = [](zel::update& p) { p.BtnUpDate_Click(); };
  r.onVersion = [](Version& v) { v.BtnUpDate_Click(); };
  r.menu->BtnVersion_Click();
  QCOMPARE(r.fake->messages.size(), size_t{1});
  QCOMPARE(r.fake->LastMessage().title, std::string("Telmoraソフトウェアのライブアップデート"));
  QCOMPARE(Read(r.app + "UPDATE.INI"), ini);
  QVERIFY(!r.st.Ended);

  // A started updater ends the launcher and records the update.
  r.fake->startSucceeds = true;
  r.onVersion = [](Version& v) {
    v.ChkAutoUpdate->setChecked(true);
    v.ComboDate->setCurrentIndex(2);
    v.BtnUpDate_Click();
    QCOMPARE(v.result(), 1);
  };
  r.menu->BtnVersion_Click();
  QVERIFY(r.st.Ended);
  QCOMPARE(Read(r.app + "UPDATE.INI"), std::string("1\r\n2\r\n") + kNowText + "\r\n");
}

void LauncherWindowTest::splashCloses() {
  {
    ZelvaSplash s;
    QCOMPARE(s.Timer1.interval(), 2000);
    QVERIFY(s.Timer1.isActive());
    QCOMPARE(s.size(), QSize(TwipsToPixels(6960), TwipsToPixels(3000)));
    s.show();
    s.Timer1_Timer();
    QVERIFY(!s.isVisible());
  }
  {
    ZelvaSplash s;
    s.show();
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!s.isVisible());
  }
  {
    ZelvaSplash s;
    s.show();
    QTest::keyClick(&s, Qt::Key_A);
    QVERIFY(!s.isVisible());
  }
}

void LauncherWindowTest::tutorialPage() {
  Run r;
  r.NoPrompt(r.app);
  QVERIFY(r.menu->Form_Load());
  r.menu->BtnTutori_Click();
  QVERIFY(r.fake->opened.empty());
  MakeFolder(r.app + "tut_html/");
  Write(r.app + "tut_html/tut_top.htm", "<html></html>");
  r.menu->BtnTutori_Click();
  QCOMPARE(r.fake->opened, (std::vector<std::string>{r.app + "tut_html/tut_top.htm"}));
  QVERIFY(r.fake->messages.empty());
}

// Where nothing opens the start page (no browser on the desktop), the
// button says where the page is, whether the desktop says so at once or
// after a while.
void LauncherWindowTest::tutorialPageThatNothingOpensIsShownByPlace() {
  for (const bool late : {false, true}) {
    Run r;
    r.NoPrompt(r.app);
    QVERIFY(r.menu->Form_Load());
    MakeFolder(r.app + "tut_html/");
    const std::string page = r.app + "tut_html/tut_top.htm";
    Write(page, "<html></html>");
    r.fake->openSucceeds = false;
    r.fake->openAnswersLate = late;
    QTest::mouseClick(r.menu->BtnTutori, Qt::LeftButton);
    QCOMPARE(r.fake->opened, std::vector<std::string>{page});
    if (late) {
      QVERIFY(r.fake->messages.empty());
      QCOMPARE(r.fake->openedLater.size(), size_t(1));
      r.fake->openedLater[0]();
    }
    QCOMPARE(r.fake->messages.size(), size_t(1));
    QCOMPARE(r.fake->messages[0].prompt, "チュートリアルは " + page +
                                             " にあります．\r\nこのファイルを開くプログラムが見つからないため、ファイルは開いていません．");
    QCOMPARE(r.fake->messages[0].title, std::string("チュートリアル"));
  }
}

}  // namespace zel

QTEST_MAIN(zel::LauncherWindowTest)
#include "launcher_window_test.moc"
