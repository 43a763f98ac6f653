#include "frame/ui/standard_menus.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcutEvent>

#include "common/files.h"
#include "common/open_written.h"
#include "platform/platform.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

using Items = StandardMenuItems;
using Targets = StandardMenuTargets;

enum class Place { File, FileOut, Config, Bar };
enum class Kind {
  Item,       // an item pressing a button or running a handler
  Separator,  // a separator line
  FileOut,    // the file-output submenu
  Own,        // the calculator's own settings items
};

struct Row {
  Kind kind;
  Place place;
  QAction* Items::*item = nullptr;
  const char* caption = "";
  QPushButton* Targets::*button = nullptr;
  std::function<void()> Targets::*handler = nullptr;
  bool startsEnabled = true;
};

constexpr bool kDisabled = false;

// The items in display order.
const Row kRows[] = {
    {Kind::Item, Place::File, &Items::MnuNew, "新規（現データの削除）(&N)", &Targets::BtnNew},
    {Kind::Item, Place::File, &Items::MnuRead, "既存データを開く(&O)", &Targets::BtnRead},
    {Kind::Item, Place::File, &Items::MnuSave, "現データを保存(&S)", &Targets::BtnSave},
    {Kind::Separator, Place::File},
    {Kind::Item, Place::File, &Items::MnuPrintOut, "印刷(&P)", &Targets::BtnPrintOut, nullptr, kDisabled},
    {Kind::FileOut, Place::File, nullptr, "ファイル出力(&F)", nullptr, nullptr, kDisabled},
    {Kind::Item, Place::FileOut, &Items::MnuPdfOut, "PDF形式(&P)", &Targets::BtnPdfOut},
    {Kind::Item, Place::FileOut, &Items::MnuDxfOut, "DXF形式(&D)", &Targets::BtnDxfOut},
    {Kind::Item, Place::FileOut, &Items::MnuBmpOut, "BMP形式(&B)", &Targets::BtnBmpOut},
    {Kind::Item, Place::FileOut, &Items::MnuCsvOut, "CSV形式(&V)", &Targets::BtnCsvOut},
    {Kind::Item, Place::FileOut, &Items::MnuHtmlOut, "HTML形式(&H)", &Targets::BtnHtmlOut},
    {Kind::Item, Place::File, &Items::MnuCadOut, "CAD作図(&C)", &Targets::BtnCadOut, nullptr, kDisabled},
    {Kind::Item, Place::File, &Items::MnuExcelOut, "エクセル貼り付け(&X)", &Targets::BtnExcelOut, nullptr, kDisabled},
    {Kind::Separator, Place::File},
    {Kind::Item, Place::File, &Items::MnuEnd, "終了(&X)", nullptr, &Targets::MnuEnd_Click},
    {Kind::Own, Place::Config},
    {Kind::Item, Place::Config, &Items::MnuPrintConfig, "印刷設定(&P)", &Targets::BtnPrintConfig},
    {Kind::Item, Place::Config, &Items::MnuTmpConfig, "出力テンプレート設定(&S)", nullptr,
     &Targets::MnuTmpConfig_Click},
    {Kind::Item, Place::Config, &Items::MnuLayerConfig, "CAD・DXF出力設定(&L)", nullptr,
     &Targets::MnuLayerConfig_Click},
    {Kind::Item, Place::Bar, &Items::MnuTutorial, "個別チュートリアル(&T)", nullptr, &Targets::MnuTutorial_Click},
    {Kind::Item, Place::Bar, &Items::MnuTutorialKyotu, "共通操作(&K)", nullptr, &Targets::MnuTutorialKyotu_Click},
};

// A window's menu titles keep their access keys: whatever else of the
// window underlines the same letter (a button's "PD&F" beside
// "ファイル(&F)", a frame's title, a tab's caption, a label's) keeps its
// caption but leaves Alt and that letter to the menu, which would otherwise
// take turns with it. Qt hands such a key to one of them at a time: the
// first time it reaches the other, that one's key is switched off (a new
// caption switches it on again, and it is caught again) and the menu opens.
class MenuKeysFirst : public QObject {
 public:
  explicit MenuKeysFirst(QMenuBar* bar) : QObject(bar), bar_(bar) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut || watched == bar_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != bar_->window()) return false;
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    for (QAction* title : bar_->actions()) {
      if (!title->isVisible() || !title->isEnabled()) continue;
      if (QKeySequence::mnemonic(title->text()) != shortcut->key()) continue;
      widget->setShortcutEnabled(shortcut->shortcutId(), false);
      if (title->menu()) {
        bar_->setActiveAction(title);
      } else {
        title->trigger();
      }
      return true;
    }
    return false;
  }

 private:
  QMenuBar* bar_;
};

}  // namespace

void BuildStandardMenus(QMenuBar* bar, StandardMenuItems& items, const StandardMenuTargets& targets,
                        const std::vector<OwnMenuItem>& ownSettings) {
  // A menu is made when its first item comes.
  const auto menuOf = [&](Place place) -> QMenu* {
    switch (place) {
      case Place::File:
        if (!items.MnuFile) items.MnuFile = bar->addMenu(Q("ファイル(&F)"));
        return items.MnuFile;
      case Place::FileOut:
        return items.MnuFileOut;
      case Place::Config:
        if (!items.MnuConfig) items.MnuConfig = bar->addMenu(Q("環境設定(&C)"));
        return items.MnuConfig;
      case Place::Bar:
        break;
    }
    return nullptr;
  };
  const auto add = [&](Place place, const std::string& caption) {
    QMenu* menu = menuOf(place);
    return menu ? menu->addAction(Q(caption)) : bar->addAction(Q(caption));
  };
  for (const Row& row : kRows) {
    switch (row.kind) {
      case Kind::Separator:
        menuOf(row.place)->addSeparator();
        break;
      case Kind::FileOut:
        items.MnuFileOut = menuOf(row.place)->addMenu(Q(row.caption));
        items.MnuFileOut->menuAction()->setEnabled(row.startsEnabled);
        break;
      case Kind::Own:
        for (const OwnMenuItem& own : ownSettings) {
          QAction* action = add(row.place, own.Caption);
          *own.Item = action;
          QObject::connect(action, &QAction::triggered, action, own.Run);
        }
        break;
      case Kind::Item: {
        QPushButton* button = row.button ? targets.*row.button : nullptr;
        const std::function<void()>* handler = row.handler ? &(targets.*row.handler) : nullptr;
        if (!button && !(handler && *handler)) break;
        QAction* action = add(row.place, row.caption);
        items.*row.item = action;
        action->setEnabled(row.startsEnabled);
        if (button) {
          QObject::connect(action, &QAction::triggered, button, [button] { button->click(); });
        } else {
          QObject::connect(action, &QAction::triggered, action, *handler);
        }
        break;
      }
    }
  }
  new MenuKeysFirst(bar);
}

void OpenTutorial(const std::string& appPath, const std::string& relative) {
  const std::string path = appPath + relative;
  if (FileExists(path)) OpenTutorialDocument(path);
}

}  // namespace zel
