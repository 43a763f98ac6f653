// The linkage window driven through its handlers: the four start-up
// choices, the command line, a missing report template, the least width,
// the tab switch's undo step, the drawing-mode option, the step-time box,
// and data files that open, fail to open and save.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "common/report_look.h"
#include "common/ui/layset_dialog.h"
#include "common/ui/picture_box.h"
#include "common/ui/twips_layout.h"
#include "linkage/app/dxf_layset.h"
#include "linkage/app/link.h"
#include "linkage/files/linkage_data_file.h"
#include "linkage/files/linkage_settings.h"
#include "platform/qt_text.h"
#include "tests/support/cut_captions.h"
#include "tests/linkage/files/linkage_test_model.h"
#include "tests/support/click_and_type.h"
#include "tests/support/context_menu_paste.h"
#include "tests/support/window_rig.h"

using namespace zel;
using namespace zel::linkage;
using namespace zel::testing_window;

namespace {

class Rig : public WindowRig {
 public:
  explicit Rig(bool withTemplate = true)
      : WindowRig(withTemplate ? std::vector<ShippedFile>{{"Template/Default.ZSL", "Template/Default.ZSL"}}
                               : std::vector<ShippedFile>{}) {}

  bool Start(std::deque<ModalAnswer> answers = {}, const std::string& commandLine = "") {
    modal = std::move(answers);
    w = std::make_unique<Link>(st);
    w->StartEnv.appPath = app;
    return w->Form_Load(commandLine);
  }

  // The four-bar model saved as a data file in the program folder.
  std::string SaveFourBar(const std::string& name) {
    const LinkageModel m = testing::FourBarModel();
    WriteBytes(app + name, Utf8ToCp932(ComposeLinkageDataFile(m, ControlTextsOf(m, 4), "題", "注")));
    return app + name;
  }

  std::unique_ptr<Link> w;
};

// What a cancelled or refused command leaves as it was: every input as a
// save writes it (the drawing's name, the layer names, the nodes), the
// layer boxes, the current file and the dialogs' folder, the caption, the
// changed mark and the undo history.
struct Kept {
  std::string data;
  std::vector<std::string> layerBoxes;
  std::string fileName, fileDir, dataFolder;
  QString title;
  int changed = 0;
  int undoSteps = 0;
};

Kept KeptOf(const Link& w) {
  Kept k;
  k.data = ComposeLinkageDataFile(w.Model, w.CurrentControlTexts(), "", "");
  for (const QLineEdit* box : w.txtLayName) k.layerBoxes.push_back(S(box->text()));
  k.fileName = w.DataFileName;
  k.fileDir = w.DataFileDir;
  k.dataFolder = w.Settings.DataFolder;
  k.title = w.windowTitle();
  k.changed = w.DataChanged;
  k.undoSteps = w.Undo.UndoCount();
  return k;
}

void CompareKept(const Kept& after, const Kept& before) {
  QCOMPARE(after.data, before.data);
  QCOMPARE(after.layerBoxes, before.layerBoxes);
  QCOMPARE(after.fileName, before.fileName);
  QCOMPARE(after.fileDir, before.fileDir);
  QCOMPARE(after.dataFolder, before.dataFolder);
  QCOMPARE(after.title, before.title);
  QCOMPARE(after.changed, before.changed);
  QCOMPARE(after.undoSteps, before.undoSteps);
}

// The folder and name the next save dialog offers, and the folder of the
// next import's dialog (both cancelled).
struct Offers {
  std::string saveFolder, saveName, importFolder;
};

Offers NextOffers(Rig& rig, Link& w) {
  rig.fake->fileAnswers = {std::nullopt, std::nullopt};
  rig.fake->msgAnswers = {vbOK};  // the import's question over changed data
  const size_t dialogs = rig.fake->fileDialogs.size();
  w.BtnSave_Click();
  w.BtnDXFIN_Click();
  if (rig.fake->fileDialogs.size() != dialogs + 2) return {};
  const FileDialogRequest& save = rig.fake->fileDialogs[dialogs];
  return {save.initialDir, save.fileName, rig.fake->fileDialogs[dialogs + 1].initialDir};
}

// Three nodes, node 2 at (12.5, -7.25), shown in the rows of the first page.
void ShowThreeNodes(Link& w) {
  w.Model.Nodes = {{0, 0, 0}, {12.5, -7.25, 0}, {30, 4, 0}};
  w.NodePageStart = -19;
  w.btnNodePage_Click(1);
}

}  // namespace

class LinkWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void firstStartFromZero() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    QCOMPARE(rig.startUpShown, 1);
    QVERIFY(!rig.startUpEnabled[3]);  // no settings file: nothing to continue
    QCOMPARE(w.windowTitle(), QString("リンク機構の計算"));
    QCOMPARE(S(w.txtLayName[7]->text()), std::string("LINK07"));
    QCOMPARE(S(w.txtLayName[23]->text()), std::string("LINK_AC"));
    QCOMPARE(S(w.txtStepTime->text()), std::string("1"));
    QVERIFY(w.optJikko[1]->isChecked());
    QVERIFY(w.ChkDrv->isChecked());
    QCOMPARE(w.Tab1->count(), 5);
    QCOMPARE(w.Tab1->tabText(3), QString("駆動・実行条件"));
    QCOMPARE(w.Tab1->currentIndex(), 0);
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.UndoRecording(), -1);
    QVERIFY(PixelsToTwips(w.width()) >= kMinWidthTwips);
    QCOMPARE(rig.st.Report.ReportSections.ColWidth[2][6], 44);
    QCOMPARE(rig.st.Report.ReportSettings.ImgScale, 100);
  }

  // Every caption a designer reads is whole in the program's font.
  void captionsFitTheirLabels() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    const QStringList cut = testing_window::CutCaptions(rig.w.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" / "))));
  }

  // As the window shows at start, on its first tab, all five tabs stand
  // whole in the bar with their captions, without scroll arrows.
  void allTabsShowWholeAtStart() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    QApplication::processEvents();
    QCOMPARE(w.Tab1->currentIndex(), 0);
    QTabBar* bar = w.Tab1->tabBar();
    for (int i = 0; i < w.Tab1->count(); ++i) {
      const QRect r = bar->tabRect(i);
      QVERIFY2(bar->rect().contains(r), qPrintable(w.Tab1->tabText(i)));
      QVERIFY2(r.width() > bar->fontMetrics().horizontalAdvance(w.Tab1->tabText(i)), qPrintable(w.Tab1->tabText(i)));
    }
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>()) QVERIFY(!arrow->isVisible());
    // The picture stands beside the wider panel, as wide as the window leaves it.
    QVERIFY(w.Pic1->geometry().left() > w.Tab1->geometry().right());
    QVERIFY(w.Pic1->geometry().right() < w.Central->width());
  }

  // The five tabs are drawn by the style as in the other calculators, in the
  // window's font: each, chosen, stands whole in the bar with its caption.
  void tabsShowTheCurrentTabWhole() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    QTabBar* bar = w.Tab1->tabBar();
    QVERIFY(w.Tab1->styleSheet().isEmpty() && bar->styleSheet().isEmpty());
    QCOMPARE(bar->font(), w.font());
    for (int i = 0; i < w.Tab1->count(); ++i) {
      w.Tab1->setCurrentIndex(i);
      QApplication::processEvents();
      const QRect r = bar->tabRect(i);
      QVERIFY2(bar->rect().contains(r), qPrintable(w.Tab1->tabText(i)));
      QVERIFY(r.width() > bar->fontMetrics().horizontalAdvance(w.Tab1->tabText(i)));
    }
    // A click on a tab chooses it.
    w.Tab1->setCurrentIndex(0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(w.Tab1->currentIndex(), 1);
  }

  void closingTheStartUpEnds() {
    Rig rig;
    QVERIFY(!rig.Start({Choose(-1)}));
    QVERIFY(rig.w->Ended);
  }

  void missingTemplateEndsTheProgram() {
    Rig rig(false);
    QVERIFY(!rig.Start({Choose(0)}));
    QCOMPARE(rig.startUpShown, 0);
    QCOMPARE(rig.fake->messages.size(), size_t(1));
    QVERIFY(rig.fake->messages[0].prompt.find("が見つかりません") != std::string::npos);
    QCOMPARE(rig.fake->messages[0].title, std::string("印刷テンプレートファイルチェック"));
  }

  void importChoiceWithoutNodesAsksAgain() {
    Rig rig;
    QVERIFY(rig.Start({Choose(1), Choose(0)}));
    QCOMPARE(rig.startUpShown, 2);
  }

  void openChoiceRepeatsUntilAFileIsTaken() {
    Rig rig;
    const std::string path = rig.SaveFourBar("four.Z8LK");
    rig.fake->fileAnswers = {std::nullopt, path};
    QVERIFY(rig.Start({Choose(2), Choose(2)}));
    Link& w = *rig.w;
    QCOMPARE(rig.startUpShown, 2);
    QCOMPARE(w.DataFileName, std::string("four.Z8LK"));
    QCOMPARE(w.DataFileDir, rig.app);
    QCOMPARE(w.windowTitle(), QString("リンク機構の計算 - [four.Z8LK]"));
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QCOMPARE(w.Model.NodeCount(), 4);
    QCOMPARE(w.Elements.Count(), 4);
    QVERIFY(!w.lblElem[2]->isHidden());
    QVERIFY(w.lblElem[4]->isHidden());
    QCOMPARE(S(w.lblElem[0]->text()), std::string("1,4"));
    QCOMPARE(S(w.cmbLayK[2]->currentText()), std::string("3"));
    QCOMPARE(S(w.txtKaijo[1]->text()), std::string("2"));
    QCOMPARE(S(w.txtDrvTitle->text()), std::string("crank, one turn"));
    QCOMPARE(w.cmbDrvKind[0]->currentIndex(), 2);
    QCOMPARE(rig.st.Report.ReportSettings.Title, std::string("題"));
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.Undo.UndoCount(), 0);
    // The open leaves the settings file as it was: there is none.
    QVERIFY(!std::filesystem::exists(rig.app + kLinkSettingsFile));
  }

  void continueRestoresTheChosenBaseNodes() {
    Rig rig;
    LinkageSettings s;
    LinkageModel m = testing::FourBarModel();
    // Slot 3 lists nodes 2 and 3; the stored choice is 3, not entry 0.
    ProgramState st;
    report_look::SetStartLook(st.Report.ReportSettings);
    WriteBytes(rig.app + kLinkSettingsFile,
               Utf8ToCp932(ComposeLinkageSettings(s, m, ControlTextsOf(m, 4), st)));
    QVERIFY(rig.Start({Choose(3)}));
    Link& w = *rig.w;
    QVERIFY(rig.startUpEnabled[3]);
    QCOMPARE(w.cmbLayK[2]->count(), 2);
    QCOMPARE(S(w.cmbLayK[2]->currentText()), std::string("3"));
    QCOMPARE(w.Model.Layer(3).MoveBaseNode, 3);
    QCOMPARE(w.Model.Layer(2).MoveBaseNode, 1);
    QCOMPARE(w.Tab1->currentIndex(), 3);
    QCOMPARE(w.Elements.Count(), 4);
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.Undo.UndoCount(), 0);
  }

  // A stored base node that its layer's list lacks (a file edited by hand)
  // is named once and kept: the list shows it, a save writes it back, and an
  // undo of another choice brings it back.
  void aBaseNodeTheListLacksIsNamedAndKept() {
    Rig rig;
    LinkageModel m = testing::FourBarModel();
    m.Layer(2).MoveBaseNode = 4;  // slot 2 lists nodes 1 and 2
    WriteBytes(rig.app + "hand.Z8LK", Utf8ToCp932(ComposeLinkageDataFile(m, ControlTextsOf(m, 4), "題", "注")));
    QVERIFY(rig.Start({}, rig.app + "hand.Z8LK"));
    Link& w = *rig.w;
    const std::string said =
        "データの移動基準節点（節点 4）がレイヤー（" + m.Layer(2).Name + "）にありません．節点 4 を残しました．";
    QCOMPARE(rig.TimesShown(said), size_t(1));
    QVERIFY(rig.MessageShown(rig.app + "hand.Z8LKの読込が完了しました．"));
    QCOMPARE(w.cmbLayK[1]->count(), 3);
    QCOMPARE(S(w.cmbLayK[1]->currentText()), std::string("4"));
    QCOMPARE(w.Model.Layer(2).MoveBaseNode, 4);
    // The nodes the lists hold say nothing.
    QCOMPARE(S(w.cmbLayK[2]->currentText()), std::string("3"));

    rig.fake->fileAnswers = {rig.app + "again.Z8LK"};
    w.BtnSave_Click();
    QCOMPARE(ReadBytes(rig.app + "again.Z8LK"), ReadBytes(rig.app + "hand.Z8LK"));

    w.Tab1->setCurrentIndex(3);
    w.cmbLayK[1]->setFocus();
    QTest::keyClick(w.cmbLayK[1], Qt::Key_Home);
    QCOMPARE(w.Model.Layer(2).MoveBaseNode, 1);
    w.UndoRedo('U');
    QCOMPARE(S(w.cmbLayK[1]->currentText()), std::string("4"));
    QCOMPARE(w.Model.Layer(2).MoveBaseNode, 4);
    QCOMPARE(rig.TimesShown(said), size_t(1));
  }

  void endWritesTheSettingsTheNextStartContinuesFrom() {
    Rig rig;
    const std::string path = rig.SaveFourBar("four.Z8LK");
    QVERIFY(rig.Start({}, path));
    // Slot 3's list is 2, 3 with node 3 chosen: not its entry 0.
    QCOMPARE(S(rig.w->cmbLayK[2]->currentText()), std::string("3"));
    rig.w->chkSokudo->setChecked(true);
    rig.w->MnuEnd_Click();
    QVERIFY(std::filesystem::exists(rig.app + kLinkSettingsFile));

    ProgramState next;
    rig.st = next;
    QVERIFY(rig.Start({Choose(3)}));
    Link& w = *rig.w;
    QCOMPARE(w.Model.NodeCount(), 4);
    QCOMPARE(S(w.cmbLayK[2]->currentText()), std::string("3"));
    QVERIFY(w.chkSokudo->isChecked());
    QCOMPARE(S(w.txtLayName[2]->text()), std::string("arm, left"));
    QCOMPARE(S(w.txtKaijo[1]->text()), std::string("2"));
  }

  // Every box of the four-bar left blank or holding a point alone, as each
  // can be left (a box that shows its blank as a number shows it, one that
  // takes no point keeps the blank), and the per-step layer head so, then
  // 終了: the next start's continuation says nothing and shows each box
  // whose settings line is its text as it was left, each row box (a node,
  // a colour, a drive row) with the number its row kept, since a box left
  // without a number never changed its row.
  void endKeepsEveryBoxAsLeft() {
    for (const QString& left : {QString(), QStringLiteral(".")}) {
      Rig rig;
      QVERIFY(rig.Start({}, rig.SaveFourBar("four.Z8LK")));
      Link& w = *rig.w;
      QVERIFY(ActivateWindowOf(w.txtFontSize));
      using Of = std::function<QLineEdit*(const Link&)>;
      struct Box {
        int tab;
        Of of;        // the box in a window
        bool rowBox;  // its row keeps its number
        QString shown = {};  // as left
      };
      std::vector<Box> boxes = {
          {4, [](const Link& l) { return l.txtFontSize; }, false},
          {4, [](const Link& l) { return l.txtStepTime; }, false},
          {3, [](const Link& l) { return l.txtDeley; }, false},
          {3, [](const Link& l) { return l.txtClcStep; }, false},
          {3, [](const Link& l) { return l.txtDrvTitle; }, false},
          {1, [](const Link& l) { return l.txtNodeX[1]; }, true},
          {1, [](const Link& l) { return l.txtNodeY[2]; }, true},
          {0, [](const Link& l) { return l.txtLayR[2]; }, true},
          {3, [](const Link& l) { return l.txtDrvVL[1]; }, true},
          {3, [](const Link& l) { return l.txtDrvSS[0]; }, true},
      };
      for (size_t e = 0; e < static_cast<size_t>(w.Elements.Count()); ++e)
        boxes.push_back({2, [e](const Link& l) { return l.txtKaijo[e]; }, false});
      for (Box& b : boxes) {
        w.Tab1->setCurrentIndex(b.tab);
        QLineEdit* box = b.of(w);
        const QString before = box->text();
        ClickAndRetype(box, left);
        QTest::keyClick(box, Qt::Key_Tab);  // left for the next control
        b.shown = b.rowBox ? before : box->text();
      }
      rig.modal.push_back([&left](QDialog& d) {
        auto* lay = dynamic_cast<LaySet*>(&d);
        QVERIFY(lay);
        auto* head = lay->findChild<QLineEdit*>("TxtLayHead");
        head->setFocus();
        QTest::keyClick(head, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(head, Qt::Key_Backspace);
        QTest::keyClicks(head, left);
        lay->BtnOK_Click();
      });
      w.MnuLayerConfig_Click();
      QCOMPARE(QString::fromStdString(w.Settings.StepLayerHead), left);
      QCOMPARE(w.txtDeley->text(), left.isEmpty() ? QStringLiteral("0") : left);
      QCOMPARE(w.txtDrvTitle->text(), left);
      QCOMPARE(w.txtKaijo[1]->text(), QString());

      rig.fake->msgAnswers = {vbNo};  // the close question: end without saving
      w.MnuEnd_Click();
      rig.w.reset();
      rig.st = ProgramState{};
      rig.fake->messages.clear();
      QVERIFY(rig.Start({Choose(3)}));
      QVERIFY(rig.startUpEnabled[3]);
      for (const auto& m : rig.fake->messages) QVERIFY2(false, m.prompt.c_str());
      const Link& next = *rig.w;
      for (const Box& b : boxes) QCOMPARE(b.of(next)->text(), b.shown);
      QCOMPARE(QString::fromStdString(next.Settings.StepLayerHead), left);
    }
  }

  // A release typed with a leading zero names its node: the file saved so
  // opens again, and a session ended so continues, without a word.
  void aReleaseTypedWithALeadingZeroReadsBack() {
    Rig rig;
    QVERIFY(rig.Start({}, rig.SaveFourBar("four.Z8LK")));
    Link& w = *rig.w;
    w.Tab1->setCurrentIndex(2);
    QVERIFY(ActivateWindowOf(w.txtKaijo[1]));
    ClickAndRetype(w.txtKaijo[1], QStringLiteral("01"));
    QTest::keyClick(w.txtKaijo[1], Qt::Key_Tab);
    QCOMPARE(w.txtKaijo[1]->text(), QStringLiteral("01"));
    rig.fake->fileAnswers = {rig.app + "zero.Z8LK"};
    w.BtnSave_Click();
    rig.fake->messages.clear();
    rig.fake->fileAnswers = {rig.app + "zero.Z8LK"};
    w.BtnRead_Click();
    QCOMPARE(rig.fake->messages.size(), size_t(1));
    QCOMPARE(rig.fake->LastMessage().prompt, rig.app + "zero.Z8LKの読込が完了しました．");
    QCOMPARE(w.Model.ReleaseNode[1], 1);
    QCOMPARE(w.txtKaijo[1]->text(), QStringLiteral("1"));
    ClickAndRetype(w.txtKaijo[1], QStringLiteral("01"));
    w.MnuEnd_Click();
    rig.w.reset();
    rig.st = ProgramState{};
    rig.fake->messages.clear();
    QVERIFY(rig.Start({Choose(3)}));
    QVERIFY(rig.startUpEnabled[3]);
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(rig.w->Model.ReleaseNode[1], 1);
    QCOMPARE(rig.w->txtKaijo[1]->text(), QStringLiteral("1"));
  }

  // A window closed on a second screen comes back there while that screen
  // is connected, and centred on the first when it is not.
  void aPlaceOnASecondScreenIsKept() {
    Rig rig;
    rig.fake->otherScreens = {{1920 * 15, 0, 1920 * 15, 1080 * 15}};
    QVERIFY(rig.Start({Choose(0)}));
    rig.w->move(2100, 60);
    rig.w->MnuEnd_Click();
    for (const bool connected : {true, false}) {
      if (!connected) rig.fake->otherScreens.clear();
      ProgramState next;
      rig.st = next;
      QVERIFY(rig.Start({Choose(0)}));
      const QPoint centred((1920 - rig.w->width()) / 2, (1080 - rig.w->height()) / 2);
      if (connected) {
        QCOMPARE(rig.w->pos(), QPoint(2100, 60));
      } else {
        QVERIFY((rig.w->pos() - centred).manhattanLength() <= 2);
      }
    }
  }

  void commandLines() {
    {
      Rig rig;
      const std::string path = rig.SaveFourBar("lower.z8lk");
      QVERIFY(rig.Start({}, "\"" + path + "\""));
      QCOMPARE(rig.startUpShown, 0);
      QCOMPARE(rig.w->Model.NodeCount(), 4);
      QCOMPARE(rig.w->windowTitle(), QString("リンク機構の計算 - [lower.z8lk]"));
      QVERIFY(rig.MessageShown(rig.app + "lower.z8lkの読込が完了しました．"));
    }
    {
      Rig rig;
      // A previous version's file, saved so in its layout.
      const std::string path = rig.SaveFourBar("old.LK1");
      QVERIFY(rig.Start({}, path));
      QCOMPARE(rig.startUpShown, 0);
      QCOMPARE(rig.w->Model.NodeCount(), 4);
      QVERIFY(rig.MessageShown(rig.app + "old.LK1の読込が完了しました．"));
    }
    {
      Rig rig;
      QVERIFY(rig.Start({Choose(0)}, rig.app + "missing.Z8LK"));
      QCOMPARE(rig.startUpShown, 1);
    }
    {
      // A file of the kind that cannot be read whole: its message, then the
      // start-up choice, with nothing taken.
      Rig rig;
      const std::string path = rig.SaveFourBar("cut.Z8LK");
      std::string bytes = ReadBytes(path);
      WriteBytes(path, bytes.substr(0, bytes.size() / 2));
      QVERIFY(rig.Start({Choose(0)}, path));
      QVERIFY(rig.MessageStarting("データ読込に失敗しました．\r\nデータファイル（cut.Z8LK）の"));
      QCOMPARE(rig.startUpShown, 1);
      QCOMPARE(rig.w->Model.NodeCount(), 0);
    }
  }

  // An open of another calculator's file or of one not read whole, from
  // another folder, leaves the data, the current file and the folders and
  // names the next dialogs offer as they were.
  void failedOpenChangesNothing() {
    Rig rig;
    const std::string good = rig.SaveFourBar("four.Z8LK");
    rig.fake->fileAnswers = {good};
    QVERIFY(rig.Start({Choose(2)}));
    Link& w = *rig.w;
    w.DataChanged = 1;
    std::filesystem::create_directories(rig.app + "other/");
    const std::string cut = rig.SaveFourBar("other/cut.Z8LK");
    std::string bytes = ReadBytes(cut);
    WriteBytes(cut, bytes.substr(0, bytes.size() - 4000));
    const std::string foreign = rig.app + "other/shaft.Z8LK";
    std::string text = Cp932ToUtf8(ReadBytes(good));
    text.replace(text.find("リンク機構の計算"), std::string("リンク機構の計算").size(), "軸の強度計算");
    WriteBytes(foreign, Utf8ToCp932(text));
    w.Model.Nodes[0].X = 7;
    const Offers offered = NextOffers(rig, w);
    QCOMPARE(offered.saveFolder, rig.app);
    QCOMPARE(offered.saveName, std::string("four"));
    const struct {
      std::string path, message;
    } cases[] = {
        {cut, "データ読込に失敗しました．\r\nデータファイル（cut.Z8LK）の"},
        {foreign, "選択したファイルはリンク機構の計算のデータではありません。"},
    };
    for (const auto& k : cases) {
      const Kept before = KeptOf(w);
      rig.fake->messages.clear();
      rig.fake->msgAnswers = {vbOK};
      rig.fake->fileAnswers = {k.path};
      w.BtnRead_Click();
      QVERIFY2(rig.MessageStarting(k.message), k.path.c_str());
      QCOMPARE(w.Model.Nodes[0].X, 7.0);
      QCOMPARE(w.Model.NodeCount(), 4);
      QCOMPARE(w.windowTitle(), QString("リンク機構の計算 - [four.Z8LK]"));
      QCOMPARE(w.DataFileName, std::string("four.Z8LK"));
      CompareKept(KeptOf(w), before);
      const Offers after = NextOffers(rig, w);
      QCOMPARE(after.saveFolder, offered.saveFolder);
      QCOMPARE(after.saveName, offered.saveName);
      QCOMPARE(after.importFolder, offered.importFolder);
    }
  }

  void saveWritesTheFileAndTheSettings() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    w.DataChanged = 1;
    // The folder ends at the path's last separator, even where the file's
    // name also stands in the folder's.
    const std::string folder = rig.app + "saved.Z8LK.d/";
    std::filesystem::create_directories(folder);
    rig.fake->fileAnswers = {folder + "saved.Z8LK"};
    w.BtnSave_Click();
    QVERIFY(std::filesystem::exists(folder + "saved.Z8LK"));
    QVERIFY(std::filesystem::exists(rig.app + kLinkSettingsFile));
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.DataFileDir, folder);
    QCOMPARE(w.windowTitle(), QString("リンク機構の計算 - [saved.Z8LK]"));
    // A folder that cannot be written keeps the old state and says so.
    w.DataChanged = 1;
    rig.fake->fileAnswers = {rig.app + "missing/x.Z8LK"};
    w.BtnSave_Click();
    QVERIFY(rig.MessageShown("データ保存に失敗しました．"));
    QCOMPARE(w.DataChanged, 1);
  }

  // A layer name and a drive title typed with characters CP932 changes on
  // the way are kept as "?" in the data file, and the save names them as it
  // names the report title.
  void saveNamesTheTextsTheFileChanges() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    // A layer name as an import took it from its box, and a drawing's path.
    w.Model.Layers[2].Name = "R‾";
    w.Model.Layers[3].Name = "L〜";  // kept as CP932's "～", without a word
    w.Model.ShapeDxfFolder = rig.app;
    w.Model.ShapeDxfName = "部品®.dxf";
    w.Tab1->setCurrentIndex(2);
    QVERIFY(ActivateWindowOf(w.txtDrvTitle));
    ClickAndTypeText(w.txtDrvTitle, QString::fromUtf8("クランク¥"));
    rig.fake->messages.clear();
    rig.fake->fileAnswers = {rig.app + "named.Z8LK"};
    w.BtnSave_Click();
    const std::string saved = Cp932ToUtf8(ReadBytes(rig.app + "named.Z8LK"));
    for (const char* kept : {"\r\nR?\r\n", "\r\nL～\r\n", "\r\nクランク?\r\n", "\r\n部品?.dxf\r\n"})
      QVERIFY2(saved.find(kept) != std::string::npos, kept);
    QCOMPARE(rig.fake->messages.at(0).prompt,
             "次のパスには保存できない文字「®」があり，「?」として保存しました．\r\n" + rig.app +
                 "部品®.dxf\r\n\r\n次の名称には保存できない文字「‾」があり，「?」として保存しました．\r\nR‾\r\n\r\n"
                 "次のタイトルには保存できない文字「¥」があり，「?」として保存しました．\r\nクランク¥");
  }

  void tabSwitchRecordsUndoBelowTab4() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    w.Tab1->setCurrentIndex(2);
    QCOMPARE(w.Undo.UndoCount(), 1);
    w.Tab1->setCurrentIndex(3);
    QCOMPARE(w.Undo.UndoCount(), 2);
    QCOMPARE(w.Undo.UndoList(2).Item, std::string("1"));
    QCOMPARE(w.Undo.UndoList(2).Old, std::string("2"));
    QCOMPARE(w.Undo.UndoList(2).New, std::string("3"));
    w.Tab1->setCurrentIndex(4);
    QVERIFY(w.BtnUndoRedo[0]->isHidden());
    w.Tab1->setCurrentIndex(3);
    QCOMPARE(w.Undo.UndoCount(), 2);
    QVERIFY(!w.BtnUndoRedo[0]->isHidden());
    w.UndoRedo('U');
    QCOMPARE(w.Tab1->currentIndex(), 2);
  }

  void optDrawDoesNotRedraw() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    const int draws = w.DrawModelCount;
    w.optDraw[1]->setChecked(true);
    QCOMPARE(w.Model.Display.DrawMode, 1);
    QCOMPARE(w.DrawModelCount, draws);
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("23"));
    w.ChkDrv->setChecked(false);
    QCOMPARE(w.DrawModelCount, draws + 1);
  }

  // The step time is typed through "" and "0" without the box rewriting
  // itself; the run counts a time not above 0 as one second.
  void stepTimeKeepsWhatIsTyped() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    w.Tab1->setCurrentIndex(4);
    QTest::mouseClick(w.txtStepTime, Qt::LeftButton);
    QTest::keyClick(w.txtStepTime, Qt::Key_End);
    QTest::keyClick(w.txtStepTime, Qt::Key_Backspace);
    QCOMPARE(S(w.txtStepTime->text()), std::string("1"));  // a blank is a step of one second
    QTest::keyClick(w.txtStepTime, Qt::Key_0);
    QCOMPARE(S(w.txtStepTime->text()), std::string("0"));
    QTest::keyClicks(w.txtStepTime, ".05");
    QCOMPARE(S(w.txtStepTime->text()), std::string("0.05"));
    QCOMPARE(w.Model.Display.StepTime, std::string("0.05"));
    QTest::keyClicks(w.txtStepTime, "x-");  // refused by the key filter
    QCOMPARE(S(w.txtStepTime->text()), std::string("0.05"));
  }

  void importTheSampleDrawing() {
    Rig rig;
    rig.Ship({"Sample/四節リンク_例.dxf", "Sample/四節リンク_例.dxf"});
    rig.fake->fileAnswers = {rig.app + "Sample/四節リンク_例.dxf"};
    // The layer dialog is confirmed without picks: the slot names stay.
    QVERIFY(rig.Start({Choose(1), PressButton("確定")}));
    Link& w = *rig.w;
    QCOMPARE(rig.startUpShown, 1);
    QCOMPARE(w.Model.NodeCount(), 4);
    QCOMPARE(w.Elements.Count(), 4);
    QCOMPARE(w.Model.Points.size(), size_t(8));
    QCOMPARE(w.Model.ShapeDxfName, std::string("四節リンク_例.dxf"));
    QCOMPARE(w.Model.ShapeDxfFolder, rig.app + "Sample/");
    QCOMPARE(S(w.lblElem[2]->text()), std::string("3,4"));
    QCOMPARE(w.cmbLayK[1]->count(), 2);
    QCOMPARE(w.DataChanged, 0);
    QCOMPARE(w.Undo.UndoCount(), 0);
    QVERIFY(w.BtnDxfOut->isEnabled());
    QVERIFY(w.Extents.MaxX > 120 && w.Extents.MinY < 0);
    // The wheel zooms the view; "全表示" brings the whole model back.
    const double width = w.View_.Right - w.View_.Left;
    w.View.MouseOverPic = -1;
    w.vbWheelzoomup();
    QVERIFY(std::abs(w.View_.Right - w.View_.Left - width) > 1);
    w.BtnZMClr_Click();
    QCOMPARE(w.View_.Right - w.View_.Left, width);
    if (const char* dir = std::getenv("ZEL_LINK_SHOTS")) {
      w.resize(TwipsToPixels(20000), TwipsToPixels(12000));
      w.Tab1->setCurrentIndex(2);
      w.grab().save(QString::fromStdString(std::string(dir) + "/imported_sample.png"));
      w.Tab1->setCurrentIndex(1);
      w.grab().save(QString::fromStdString(std::string(dir) + "/imported_nodes.png"));
    }

    // A drawing without points changes nothing.
    rig.WriteText(rig.app + "empty.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nLINK00\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nENDSEC\n");
    w.ChkLaySet->setChecked(false);
    rig.fake->fileAnswers = {rig.app + "empty.dxf"};
    w.BtnDXFIN_Click();
    QVERIFY(rig.MessageShown("点データがありません．"));
    QCOMPARE(w.Model.NodeCount(), 4);
    QCOMPARE(w.Model.Lines.size(), size_t(11));
    QCOMPARE(w.Elements.Count(), 4);
  }

  // A layer dialog closed without 確定 (ｷｬﾝｾﾙ, Escape, the close box) ends
  // the import, and a drawing the import refuses (more lines than the model
  // keeps, on a layer picked in the dialog; no layers; no points) changes
  // nothing: the node typed and its undo step, the layer names in the boxes
  // and in the data, the drawing the data names and the folders and names
  // the next dialogs offer stay as they were.
  void anImportCancelledOrRefusedChangesNothing() {
    const std::string sample = "Sample/四節リンク_例.dxf";
    std::string big = "  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n  8\nBIG\n 10\n0\n 20\n0\n";
    for (int i = 0; i < 3001; ++i) {
      const std::string x = std::to_string(i);
      big += "  0\nLINE\n  8\nBIG\n 10\n" + x + "\n 20\n0\n 11\n" + x + "\n 21\n1\n";
    }
    big += "  0\nENDSEC\n  0\nEOF\n";
    // The dialog shown, answered as a user does.
    auto answered = [](std::function<void(DxfLaySet&)> act) -> ModalAnswer {
      return [act](QDialog& d) {
        auto* dialog = dynamic_cast<DxfLaySet*>(&d);
        QVERIFY(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        act(*dialog);
      };
    };
    const struct {
      const char* what;
      std::string file, text;  // text: the drawing written there, else the sample
      bool laySet;
      ModalAnswer dialog;
      std::string message;  // after the question over changed data
    } cases[] = {
        {"ｷｬﾝｾﾙ", sample, "", true, answered([](DxfLaySet& d) { Click(d.BtnCancel); }), ""},
        {"Escape", sample, "", true, answered([](DxfLaySet& d) { QTest::keyClick(&d, Qt::Key_Escape); }), ""},
        {"close box", sample, "", true, answered([](DxfLaySet& d) { d.close(); }), ""},
        {"too many lines", "big.dxf", big, true,
         answered([](DxfLaySet& d) {
           d.ComboLay[0]->setFocus();
           QTest::keyClick(d.ComboLay[0], Qt::Key_Down);
           QCOMPARE(S(d.ComboLay[0]->currentText()), std::string("BIG"));
           Click(d.BtnOK);
         }),
         "取込レイヤの LINE が 3001 あります．取り込めるのは 3000 までです．"},
        {"no layers", "none.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n", true, {},
         "取込レイヤ情報がありません．"},
        {"no points", "lines.dxf",
         "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nLINK00\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nENDSEC\n",
         false, {}, "点データがありません．"},
    };
    for (const auto& k : cases) {
      Rig rig;
      rig.Ship({sample, sample});
      if (!k.text.empty()) rig.WriteText(rig.app + k.file, k.text);
      QVERIFY(rig.Start({}, rig.SaveFourBar("four.Z8LK")));
      Link& w = *rig.w;
      // Node 4 typed from 40 to 25: a change of the data and its undo steps.
      w.Tab1->setCurrentIndex(1);
      QVERIFY(ActivateWindowOf(w.txtNodeX[3]));
      ClickAndRetype(w.txtNodeX[3], QStringLiteral("25"));
      QCOMPARE(w.Model.Nodes[3].X, 25.0);
      w.Tab1->setCurrentIndex(0);
      if (w.ChkLaySet->isChecked() != k.laySet) Click(w.ChkLaySet);
      QCOMPARE(w.ChkLaySet->isChecked(), k.laySet);
      const Kept before = KeptOf(w);
      QCOMPARE(before.changed, 1);
      QVERIFY(before.undoSteps > 0);
      const Offers offered = NextOffers(rig, w);
      QCOMPARE(offered.importFolder, std::string("/home/user/dxf/"));

      rig.fake->messages.clear();
      rig.fake->msgAnswers = {vbOK};
      rig.fake->fileAnswers = {rig.app + k.file};
      if (k.dialog) rig.modal.push_back(k.dialog);
      Click(w.BtnDXFIN);
      QVERIFY2(rig.modal.empty(), k.what);
      QCOMPARE(rig.fake->messages.size(), k.message.empty() ? size_t(1) : size_t(2));
      if (!k.message.empty()) QCOMPARE(rig.fake->LastMessage().prompt, k.message);
      QCOMPARE(w.Model.Nodes[3].X, 25.0);
      QCOMPARE(w.Model.ShapeDxfName, std::string("four bar.dxf"));
      QCOMPARE(S(w.txtLayName[0]->text()), std::string("LINK00"));
      CompareKept(KeptOf(w), before);
      const Offers after = NextOffers(rig, w);
      QCOMPARE(after.saveFolder, offered.saveFolder);
      QCOMPARE(after.saveName, offered.saveName);
      QCOMPARE(after.importFolder, offered.importFolder);
    }
  }

  void dxfLaySetPicksInSlotOrder() {
    std::vector<std::string> layers;
    for (int i = 0; i < 25; ++i) layers.push_back("L" + std::to_string(100 + i));
    DxfLaySet d(layers);
    QCOMPARE(d.ComboLay[0]->count(), 25);
    QVERIFY(!d.ComboLay[1]->isEnabled());
    d.ComboLay[0]->setCurrentIndex(3);
    d.ComboLay_Click(0);
    QCOMPARE(d.ComboLay[1]->count(), 24);
    QVERIFY(!d.ComboLay[0]->isEnabled());
    d.ComboLay[1]->setCurrentIndex(0);
    d.ComboLay_Click(1);
    d.BtnReNew_Click();
    QCOMPARE(d.ComboLay[0]->currentIndex(), -1);
    QCOMPARE(d.ComboLay[1]->count(), 0);
    d.ComboLay[0]->setCurrentIndex(1);
    d.ComboLay_Click(0);
    d.ComboLay[1]->setCurrentIndex(0);
    d.ComboLay_Click(1);
    d.BtnOK_Click();
    QCOMPARE(layers, (std::vector<std::string>{"L101", "L100"}));
    // "確定" without a pick leaves no name.
    std::vector<std::string> none = {"A", "B"};
    DxfLaySet e(none);
    e.BtnOK_Click();
    QVERIFY(none.empty());
  }

  void colourBoxTakesAtMost255() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    QLineEdit* box = w.txtLayR[0];
    const int before = w.Model.Layer(1).R;
    box->selectAll();
    for (char c : std::string("300")) {
      int k = c;
      w.txtLayColor_KeyPress(0, 0, k);
      if (k != 0) box->insert(QString(QChar(k)));
    }
    QCOMPARE(S(box->text()), std::string("255"));
    QCOMPARE(w.Model.Layer(1).R, 255);
    QCOMPARE(w.Undo.UndoCount(), 3);
    QCOMPARE(w.Undo.UndoList(1).New, std::string("3"));
    QCOMPARE(w.Undo.UndoList(2).New, std::string("30"));
    QCOMPARE(w.Undo.UndoList(3).Old, std::string("30"));
    QCOMPARE(w.Undo.UndoList(3).New, std::string("255"));
    QCOMPARE(w.Undo.UndoList(3).Item, std::string("4"));
    QCOMPARE(w.DataChanged, 0);  // a colour is no data change
    // An emptied box is no number: it stays empty and the layer has the
    // colour it had before the edit.
    box->setText("");
    QCOMPARE(S(box->text()), std::string());
    QCOMPARE(w.Model.Layer(1).R, before);
  }

  // A paste keeps each box's own key rule, whichever way it comes: a drive
  // row's start step takes digits up to the largest step, 32767, so a
  // number past it is refused whole as a decimal comma is; a colour box
  // takes digits.
  void aPasteIsTakenWholeOrNotAtAll() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    w.Tab1->setCurrentIndex(3);
    std::string failed =
        CheckPasteRule(w.txtDrvSS[1], Q("2"), {"1,5", "1e308", "40000", "12.5", "-12"}, "32767", *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    QCOMPARE(w.Model.Drives[1].StartStep, 32767);
    // A node number is 16-bit as the steps are: the row keeps the number
    // its box shows, never one held below it.
    for (QLineEdit* node : {w.txtDrvN1[1], w.txtDrvN2[1]}) {
      failed = CheckPasteRule(node, Q("2"), {"40000", "99999999", "12.5"}, "32767", *rig.fake);
      QVERIFY2(failed.empty(), failed.c_str());
      QVERIFY(ActivateWindowOf(node));
      const int beeps = rig.fake->beeps;
      testing_window::ClickAndRetype(node, QStringLiteral("999999"));
      QCOMPARE(node->text(), QStringLiteral("9999"));
      QCOMPARE(rig.fake->beeps - beeps, 2);
    }
    QCOMPARE(w.Model.Drives[1].N1, 9999);
    QCOMPARE(w.Model.Drives[1].N2, 9999);
    failed = CheckPasteRule(w.txtLayR[0], Q("30"), {"1,5", "1e308"}, "128", *rig.fake);
    QVERIFY2(failed.empty(), failed.c_str());
    QCOMPARE(w.Model.Layer(1).R, 128);
  }

  void nodePagesOfTwentyRows() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    auto page = [&](int nodes) {
      w.Model.Nodes.clear();
      for (int i = 1; i <= nodes; ++i) w.Model.Nodes.push_back({double(i), -double(i), 0});
      w.NodePageStart = -19;
      w.btnNodePage_Click(1);
    };
    page(45);
    QCOMPARE(S(w.lblNodeNo[0]->text()), std::string("1"));
    QVERIFY(!w.btnNodePage[0]->isEnabled());
    QVERIFY(w.btnNodePage[1]->isEnabled());
    w.btnNodePage_Click(1);
    QCOMPARE(S(w.lblNodeNo[19]->text()), std::string("40"));
    w.btnNodePage_Click(1);
    QCOMPARE(S(w.lblNodeNo[4]->text()), std::string("45"));
    QVERIFY(!w.txtNodeX[4]->isHidden());
    for (int r = 5; r < 20; ++r) QVERIFY(w.txtNodeX[static_cast<size_t>(r)]->isHidden());
    QVERIFY(!w.btnNodePage[1]->isEnabled());
    w.btnNodePage_Click(0);
    QCOMPARE(S(w.lblNodeNo[0]->text()), std::string("21"));
    QVERIFY(!w.txtNodeX[19]->isHidden());
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("9"));
    page(40);
    w.btnNodePage_Click(1);
    QVERIFY(!w.btnNodePage[1]->isEnabled());
    page(41);
    w.btnNodePage_Click(1);
    QVERIFY(w.btnNodePage[1]->isEnabled());
    // A coordinate edit is a data change and is recorded with its own box.
    w.DataChanged = 0;
    w.UndoOldText = "-21";
    w.txtNodeY[0]->setText("-2.5");
    QCOMPARE(w.Model.Nodes[20].Y, -2.5);
    QCOMPARE(w.DataChanged, 1);
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Item, std::string("11"));
    QCOMPARE(w.Undo.UndoList(w.Undo.UndoCount()).Old, std::string("-21"));
  }

  // Every number box of a node row and of a drive row, emptied with Ctrl+A
  // and BackSpace and left with a blank or a sign or a point alone for
  // another row: the row keeps its value, leaving the box names it, and a
  // save says so again and writes nothing while the box holds no number.
  void aBlankOrALoneSignKeepsTheRowsValue() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    ShowThreeNodes(w);
    w.Tab1->setCurrentIndex(3);
    QLineEdit* const rowTwo[] = {w.txtDrvSS[1], w.txtDrvES[1], w.txtDrvN1[1], w.txtDrvN2[1], w.txtDrvVL[1]};
    const char* const values[] = {"2", "8", "1", "3", "1.5"};
    for (size_t f = 0; f < 5; ++f) rowTwo[f]->setText(values[f]);
    const DriveRow drive = w.Model.Drives[1];
    QCOMPARE(drive.Amount, 1.5);

    struct Box {
      int tab;
      QLineEdit* box;
      QLineEdit* other;  // in another row
      std::function<double()> value;
      double kept;
      const char* caption;
    } boxes[] = {
        {1, w.txtNodeX[1], w.txtNodeX[2], [&] { return w.Model.Nodes[1].X; }, 12.5, "節点2 Ｘ座標"},
        {1, w.txtNodeY[1], w.txtNodeX[0], [&] { return w.Model.Nodes[1].Y; }, -7.25, "節点2 Ｙ座標"},
        {3, w.txtDrvSS[1], w.txtDrvSS[2], [&] { return double(w.Model.Drives[1].StartStep); }, 2, "No2 開始ｽﾃｯﾌﾟ"},
        {3, w.txtDrvES[1], w.txtDrvSS[0], [&] { return double(w.Model.Drives[1].EndStep); }, 8, "No2 終了ｽﾃｯﾌﾟ"},
        {3, w.txtDrvN1[1], w.txtDrvN1[2], [&] { return double(w.Model.Drives[1].N1); }, 1, "No2 節点1"},
        {3, w.txtDrvN2[1], w.txtDrvN2[0], [&] { return double(w.Model.Drives[1].N2); }, 3, "No2 節点2"},
        {3, w.txtDrvVL[1], w.txtDrvVL[2], [&] { return w.Model.Drives[1].Amount; }, 1.5, "No2 駆動量/ｽﾃｯﾌﾟ"},
    };
    // Typed after Ctrl+A and BackSpace; a key the box refuses leaves the blank.
    const char* const typed[] = {"", "-", ".", "-.", "+"};
    for (const Box& b : boxes) {
      w.Tab1->setCurrentIndex(b.tab);
      QVERIFY(ActivateWindowOf(b.box));
      for (const char* keys : typed) {
        const std::string where = std::string(b.caption) + " \"" + keys + '"';
        Click(b.box);
        QVERIFY2(b.box->hasFocus(), where.c_str());
        QTest::keyClick(b.box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(b.box, Qt::Key_Backspace);
        QTest::keyClicks(b.box, keys);
        QVERIFY2(b.value() == b.kept, where.c_str());
        const size_t shown = rig.fake->messages.size();
        Click(b.other);
        QVERIFY2(rig.fake->messages.size() == shown + 1, where.c_str());
        QCOMPARE(rig.fake->LastMessage().prompt, "「" + std::string(b.caption) + "」の値が数値ではありません．");
        QCOMPARE(rig.fake->LastMessage().title, std::string("データチェック"));
        QVERIFY2(b.value() == b.kept, where.c_str());
      }
      const std::string path = rig.app + "kept.Z8LK";
      rig.fake->fileAnswers = {path};
      w.BtnSave_Click();
      QCOMPARE(rig.fake->LastMessage().prompt, "「" + std::string(b.caption) + "」の値が数値ではありません．");
      QVERIFY(!std::filesystem::exists(path));
      Click(b.box);
      QTest::keyClick(b.box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(b.box, "1");
    }
  }

  // A digit typed into a node box, a layer colour or a drive row box and
  // erased again leaves the row where it stood before the edit (in the
  // model the picture draws), while the keys go and after the box is left;
  // a number typed and left is where the next edit begins, and so is a
  // number undo puts back.
  void anErasedDigitLeavesTheRowWhereItStood() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    ShowThreeNodes(w);
    const struct {
      int tab;
      QLineEdit* box;
      QLineEdit* other;
      std::function<double()> value;
    } boxes[] = {
        {1, w.txtNodeX[1], w.txtNodeX[2], [&] { return w.Model.Nodes[1].X; }},
        {1, w.txtNodeY[1], w.txtNodeX[0], [&] { return w.Model.Nodes[1].Y; }},
        {0, w.txtLayR[0], w.txtLayG[0], [&] { return double(w.Model.Layers[0].R); }},
        {0, w.txtLayB[1], w.txtLayR[1], [&] { return double(w.Model.Layers[1].B); }},
        {3, w.txtDrvSS[0], w.txtDrvES[0], [&] { return double(w.Model.Drives[0].StartStep); }},
        {3, w.txtDrvN2[1], w.txtDrvN1[1], [&] { return double(w.Model.Drives[1].N2); }},
        {3, w.txtDrvVL[0], w.txtDrvSS[0], [&] { return w.Model.Drives[0].Amount; }},
    };
    QCOMPARE(boxes[0].value(), 12.5);
    QCOMPARE(boxes[1].value(), -7.25);
    const char* const typedAfter[] = {"", "-", "."};
    for (const auto& b : boxes) {
      w.Tab1->setCurrentIndex(b.tab);
      QVERIFY(ActivateWindowOf(b.box));
      const double kept = b.value();
      for (const char* keys : typedAfter) {
        Click(b.box);
        QTest::keyClick(b.box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b.box, "7");
        QCOMPARE(b.value(), 7.0);
        QTest::keyClick(b.box, Qt::Key_Backspace);
        QTest::keyClicks(b.box, keys);
        QCOMPARE(b.value(), kept);
        Click(b.other);
        QCOMPARE(b.value(), kept);
      }
      Click(b.box);
      QTest::keyClick(b.box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(b.box, "5");
      Click(b.other);
      Click(b.box);
      QTest::keyClick(b.box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(b.box, Qt::Key_Backspace);
      Click(b.other);
      QCOMPARE(b.value(), 5.0);

      Click(b.box);
      QTest::keyClick(b.box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(b.box, "5");
      QTest::keyClick(b.box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(b.box, "75");
      Click(b.other);
      Click(b.box);
      Click(b.other);
      QTest::keyClick(b.other, Qt::Key_Z, Qt::ControlModifier);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b.box));
      QCOMPARE(b.box->text(), QString("5"));
      QTest::keyClick(b.box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(b.box, Qt::Key_Backspace);
      Click(b.other);
      QCOMPARE(b.value(), 5.0);
    }
  }

  void releaseNodeMustBeAMember() {
    Rig rig;
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    w.Elements.Members = {{3, 7, 9}};
    for (const char* text : {"7", "8", "07"}) {
      w.txtKaijo[0]->setText(text);
      w.txtKaijo_LostFocus(0);
      QCOMPARE(S(w.txtKaijo[0]->text()), std::string(text) == "8" ? std::string() : std::string(text));
    }
    QCOMPARE(w.DataChanged, 1);
  }

  void laySetKeepsTheStepLayerOption() {
    Rig rig;
    rig.WriteText(rig.app + "CADDRAW.INI", "7\r\n\"qyDRAW\",\"qyDraw.exe\"\r\n");
    QVERIFY(rig.Start({Choose(0)}));
    Link& w = *rig.w;
    // A stored choice beyond the records: OK with nothing chosen is "使用しない".
    rig.modal.push_back([](QDialog& d) {
      auto* lay = dynamic_cast<LaySet*>(&d);
      QVERIFY(lay);
      if (const char* dir = std::getenv("ZEL_LINK_SHOTS"))
        lay->grab().save(QString::fromStdString(std::string(dir) + "/layset.png"));
      QCOMPARE(S(lay->ComboCAD->itemText(0)), std::string("使用しない"));
      lay->findChild<QCheckBox*>("ChkOutLay")->setChecked(true);
      lay->findChild<QLineEdit*>("TxtLayHead")->setText("STEP");
      lay->ComboCAD->setCurrentIndex(-1);
      lay->BtnOK_Click();
    });
    w.MnuLayerConfig_Click();
    QCOMPARE(w.Settings.StepLayerMode, 1);
    QCOMPARE(w.Settings.StepLayerHead, std::string("STEP"));
    QCOMPARE(rig.st.StartUp.Cad.CadIndex, 0);
    QCOMPARE(rig.st.StartUp.CadName, std::string());
    // Cancel keeps the option.
    rig.modal.push_back(CancelDialog());
    w.MnuLayerConfig_Click();
    QCOMPARE(w.Settings.StepLayerMode, 1);
    QCOMPARE(rig.st.StartUp.DlgResult, -1);
  }

  // A release box holds a node number, so no more than a file reads as one:
  // a digit that would go beyond is refused at the key, and what a save
  // writes from the box as left (its focus not yet gone) opens again.
  void aReleaseBoxHoldsANodeNumberAFileReads() {
    const struct {
      const char* typed;
      const char* shown;
    } cases[] = {{"1650", "165"}, {"16.50", "165"}, {"250", "25"}, {"200", "200"}};
    for (const auto& k : cases) {
      Rig rig;
      QVERIFY(rig.Start({}, rig.SaveFourBar("four.Z8LK")));
      Link& w = *rig.w;
      w.Tab1->setCurrentIndex(2);
      QVERIFY(ActivateWindowOf(w.txtKaijo[1]));
      ClickAndRetype(w.txtKaijo[1], k.typed);
      QCOMPARE(w.txtKaijo[1]->text(), QString(k.shown));
      rig.fake->fileAnswers = {rig.app + "released.Z8LK"};
      w.MnuSave->trigger();
      rig.w.reset();
      rig.st = ProgramState{};
      rig.fake->messages.clear();
      QVERIFY(rig.Start({}, rig.app + "released.Z8LK"));
      QCOMPARE(rig.fake->messages.size(), size_t(1));
      QCOMPARE(rig.fake->LastMessage().prompt, rig.app + "released.Z8LKの読込が完了しました．");
      QCOMPARE(rig.w->txtKaijo[1]->text(), QString(k.shown));
    }
  }

  // A box whose number the run holds to a range, ended with what was typed
  // (a delay longer than the run waits, which the run and a save refuse by
  // name; more steps between pauses than 設定ｽﾃｯﾌﾟ takes, the last digit
  // refused): the next start continues the last run with it as left,
  // without a word.
  void aRangedBoxEndsWithWhatTheNextStartReads() {
    const struct {
      std::function<QLineEdit*(Link&)> box;
      const char* typed;
      const char* shown;
    } cases[] = {{[](Link& l) { return l.txtDeley; }, "5000000", "5000000"},
                 {[](Link& l) { return l.txtDeley; }, "2000000.5", "2000000.5"},
                 {[](Link& l) { return l.txtClcStep; }, "99999", "9999"}};
    for (const auto& k : cases) {
      Rig rig;
      QVERIFY(rig.Start({}, rig.SaveFourBar("four.Z8LK")));
      Link& w = *rig.w;
      w.Tab1->setCurrentIndex(3);
      QVERIFY(ActivateWindowOf(k.box(w)));
      ClickAndRetype(k.box(w), k.typed);
      QCOMPARE(k.box(w)->text(), QString(k.shown));
      QVERIFY(EndAndContinue(rig, 3));
      for (const auto& m : rig.fake->messages) QVERIFY2(false, m.prompt.c_str());
      QCOMPARE(k.box(*rig.w)->text(), QString(k.shown));
      QCOMPARE(rig.w->Model.NodeCount(), 4);
    }
  }

  // A layer name typed into its box is the layer's: saved, the file opens
  // with it and with the elements its points give; ended, the next start
  // continues with it; the undo of the typing gives the name back.
  void aTypedLayerNameIsSavedAndContinued() {
    Rig rig;
    QVERIFY(rig.Start({}, rig.SaveFourBar("four.Z8LK")));
    Link& w = *rig.w;
    w.Tab1->setCurrentIndex(0);
    QVERIFY(ActivateWindowOf(w.txtLayName[1]));
    ClickAndRetype(w.txtLayName[1], "crank");   // slot 2, with points on nodes 1 and 2
    ClickAndRetype(w.txtLayName[22], "VEL");    // the velocity layer of the outputs
    const auto names = [](const Link& l) { return std::make_pair(l.txtLayName[1]->text(), l.txtLayName[22]->text()); };
    const auto typed = std::make_pair(QStringLiteral("crank"), QStringLiteral("VEL"));
    QCOMPARE(names(w), typed);
    rig.fake->fileAnswers = {rig.app + "named.Z8LK"};
    Click(w.BtnSave);
    const std::string elements = S(w.lblElem[1]->text());

    rig.fake->messages.clear();
    rig.fake->fileAnswers = {rig.app + "named.Z8LK"};
    Click(w.BtnRead);
    QCOMPARE(rig.fake->messages.size(), size_t(1));
    QCOMPARE(names(w), typed);
    QCOMPARE(w.Elements.Count(), 4);
    QCOMPARE(S(w.lblElem[1]->text()), elements);
    ClickAndRetype(w.txtLayName[1], "crank2");
    QCOMPARE(w.Model.Layer(2).Name, std::string("crank2"));
    while (w.BtnUndoRedo[0]->isEnabled()) Click(w.BtnUndoRedo[0]);
    QCOMPARE(names(w), typed);
    QCOMPARE(w.Model.Layer(2).Name, std::string("crank"));

    QVERIFY(EndAndContinue(rig, 3));
    QVERIFY(rig.fake->messages.empty());
    QCOMPARE(names(*rig.w), typed);
    QCOMPARE(rig.w->Elements.Count(), 4);
  }

  // A model without a drawing (a start from zero, the four-bar made new)
  // has no link element and nothing to say of it: saved, it opens and saves
  // again to the same bytes, with no element of the model it replaced; ended,
  // the next start continues it without a word.
  void anEmptyModelSavesOpensAndContinuesQuietly() {
    for (const bool fourBarFirst : {false, true}) {
      Rig rig;
      const std::string four = rig.SaveFourBar("four.Z8LK");
      QVERIFY(fourBarFirst ? rig.Start({}, four) : rig.Start({Choose(0)}));
      Link& w = *rig.w;
      QVERIFY(ActivateWindowOf(w.BtnNew));
      if (fourBarFirst) {
        QCOMPARE(w.Elements.Count(), 4);
        rig.fake->msgAnswers = {vbOK};
        Click(w.BtnNew);
        QCOMPARE(w.Model.NodeCount(), 0);
      }
      rig.fake->messages.clear();
      rig.fake->fileAnswers = {rig.app + "empty.Z8LK"};
      Click(w.BtnSave);
      rig.fake->fileAnswers = {rig.app + "empty.Z8LK"};
      Click(w.BtnRead);
      rig.fake->fileAnswers = {rig.app + "again.Z8LK"};
      Click(w.BtnSave);
      QVERIFY(!rig.MessageShown(kNoElementMessage));
      QCOMPARE(ReadFileBytes(rig.app + "again.Z8LK"), ReadFileBytes(rig.app + "empty.Z8LK"));
      QCOMPARE(w.Elements.Count(), 0);

      QVERIFY(EndAndContinue(rig, 3));
      for (const auto& m : rig.fake->messages) QVERIFY2(false, m.prompt.c_str());
      QCOMPARE(rig.w->Model.NodeCount(), 0);
    }
  }

  void newKeepsLayersAndEmptiesTheModel() {
    Rig rig;
    const std::string path = rig.SaveFourBar("four.Z8LK");
    QVERIFY(rig.Start({}, path));
    Link& w = *rig.w;
    rig.fake->msgAnswers = {vbOK};
    w.BtnNew_Click();
    QCOMPARE(w.Model.NodeCount(), 0);
    QCOMPARE(w.Model.Layer(3).Name, std::string("arm, left"));
    QVERIFY(w.lblElem[0]->isHidden());
    QCOMPARE(w.cmbLayK[1]->count(), 0);
    QCOMPARE(w.Tab1->currentIndex(), 0);
  }
};

QTEST_MAIN(LinkWindowTest)
#include "link_window_test.moc"
