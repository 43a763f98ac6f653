#include "docs/tutorials/tool/tutorial_scenes.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "docs/tutorials/tool/tutorial_pdf.h"
#include "docs/tutorials/tool/tutorial_windows.h"
#include "common/text_helpers.h"
#include "common/textio.h"
#include "platform/qt_text.h"
#include "cam/app/cam_window.h"
#include "cam_curve/app/cam_curve1.h"
#include "belt/app/belt1.h"
#include "chain/app/chain1.h"
#include "chain/core/chain_tension.h"
#include "common/ui/flex_grid.h"
#include "common/ui/layset_dialog.h"
#include "fits/app/hameai.h"
#include "gd2/app/gd2_window.h"
#include "screw_bearing/bearing/bearing_window.h"
#include "screw_bearing/bolt/bolt_window.h"
#include "gear/app/gear1.h"
#include "power/app/power1.h"
#include "launcher/zelva_menu.h"
#include "linkage/app/link.h"
#include "report/preview.h"
#include "report/printer.h"
#include "report/viewer.h"
#include "spring/compression/app/bane1.h"
#include "spring/tension/app/zevo2.h"
#include "spring/torsion/app/bane3.h"
#include "shaft/app/jiku.h"

namespace zel::tutorials {

void Album::Take(const std::string& name, QWidget& w) {
  if (!Settle(w)) Fail(name + ": the window did not paint");
  Keep(name, w.grab().toImage(), ShownTexts(w));
}

void Album::Keep(const std::string& name, const QImage& image, std::vector<ShownText> texts) {
  pictures_[name] = image;
  if (!folder_.empty()) {
    image.save(Q(folder_ + name));
    // Beside it, the texts that a source may quote from it, one a line:
    // a field's value marked "=", its captions on its left <…>, above it
    // ^<…> and beside it ~<…>, its neighbours' […].
    std::string lines;
    for (const ShownText& t : texts) {
      lines += (t.field ? "=" : "") + t.text;
      for (const std::string& c : t.left) lines += "\t<" + c + ">";
      for (const std::string& c : t.above) lines += "\t^<" + c + ">";
      for (const std::string& c : t.beside) lines += "\t~<" + c + ">";
      for (const std::string& c : t.neighbours) lines += "\t[" + c + "]";
      lines += "\n";
    }
    WriteFileAtomic(folder_ + name + ".txt", lines);
  }
  texts_[name] = std::move(texts);
}

const std::vector<ShownText>* Album::Texts(const std::string& name) const {
  auto it = texts_.find(name);
  return it == texts_.end() ? nullptr : &it->second;
}

namespace {

// A widget of a picture with its place in the picture's coordinates.
struct Placed {
  QWidget* widget;
  QRect rect;
};

// A caption names the field beside it: a label without a frame. (A result
// label has one; so does a picture box.)
bool IsCaption(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return label && label->frameShape() == QFrame::NoFrame && !label->text().trimmed().isEmpty();
}

// The value a field shows: a box, a list's choice, a result label, the
// chosen one of a set of options. Null for a widget that is no field.
std::optional<QString> FieldText(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    if (!IsCaption(w)) return label->text();
  } else if (const auto* option = qobject_cast<const QRadioButton*>(w)) {
    if (option->isChecked()) return option->text();
  } else if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
    return line->text();
  } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
    return combo->currentText();
  } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
    return spin->text();
  }
  return std::nullopt;
}

// The title of the group box that holds `w` (or is it), or "".
std::string GroupTitle(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) return S(group->title().trimmed());
  }
  return {};
}

// The captions and the fields that a picture shows, and what names a field.
class Layout {
 public:
  explicit Layout(const std::vector<Placed>& shown) {
    for (const Placed& p : shown) {
      if (IsCaption(p.widget)) captions_.push_back(p);
      if (FieldText(p.widget)) fields_.push_back(p);
    }
  }

  // The names of a field at `field` (in the picture's coordinates) among
  // what is shown beside it in `parent`: its own, the nearest caption to its
  // left on its row and the nearest above it in its column (neither: the
  // title of the group box around it, as of a set of options); beside it,
  // the caption of the field before it on its row ("最大曲げﾓｰﾒﾝﾄ" for the X of
  // a value and its X side by side); its neighbours', on its row the first
  // caption and the value of the first field (a grid's row is named by its
  // first column), in its column the top caption, and the title of the group
  // box around it.
  void Name(ShownText& named, const QWidget* parent, const QRect& field, const QWidget* itself = nullptr) const {
    const auto sibling = [&](const Placed& c) { return c.widget != itself && c.widget->parentWidget() == parent; };
    // A field alone in its parent (a cell of a ruled table, each in a
    // holder of its own) is named by what its parent's parent holds.
    const QWidget* scope = parent && parent->parentWidget() && std::none_of(captions_.begin(), captions_.end(), sibling)
                               ? parent->parentWidget()
                               : nullptr;
    const auto near = [&](const Placed& c) {
      return scope ? c.widget != itself && scope->isAncestorOf(c.widget) : sibling(c);
    };
    // Of `placed`, the nearest to the left of `at` on its row and the first.
    const auto left = [&](const std::vector<Placed>& placed, const QRect& at) {
      std::pair<const Placed*, const Placed*> found{nullptr, nullptr};
      for (const Placed& p : placed) {
        const QRect& r = p.rect;
        if (!near(p) || std::abs(r.center().y() - at.center().y()) * 2 > std::max(r.height(), at.height()) ||
            r.center().x() >= at.left()) {
          continue;
        }
        if (!found.first || r.right() > found.first->rect.right()) found.first = &p;
        if (!found.second || r.left() < found.second->rect.left()) found.second = &p;
      }
      return found;
    };
    const auto [nearestLeft, firstLeft] = left(captions_, field);
    const auto [fieldBefore, firstField] = left(fields_, field);
    const Placed* beforeCaption = fieldBefore ? left(captions_, fieldBefore->rect).first : nullptr;
    const Placed* nearestAbove = nullptr;
    const Placed* topAbove = nullptr;
    for (const Placed& c : captions_) {
      const QRect& r = c.rect;
      if (!near(c) || r.center().y() >= field.top()) continue;
      if ((r.center().x() >= field.left() && r.center().x() <= field.right()) ||
          (field.center().x() >= r.left() && field.center().x() <= r.right())) {
        if (!nearestAbove || r.bottom() > nearestAbove->rect.bottom()) nearestAbove = &c;
        if (!topAbove || r.top() < topAbove->rect.top()) topAbove = &c;
      }
    }
    const auto caption = [](const Placed* c) { return c ? static_cast<const QLabel*>(c->widget)->text() : QString(); };
    AddName(named, named.left, caption(nearestLeft));
    AddName(named, named.above, caption(nearestAbove));
    AddName(named, named.beside, caption(beforeCaption));
    for (const Placed* c : {firstLeft, topAbove}) AddName(named, named.neighbours, caption(c));
    if (firstField) AddName(named, named.neighbours, *FieldText(firstField->widget));
    AddName(named, named.left.empty() && named.above.empty() ? named.left : named.neighbours, Q(GroupTitle(parent)));
  }

  // Adds a name to `names` of `named` unless it names it already.
  static void AddName(ShownText& named, std::vector<std::string>& names, const QString& text) {
    const std::string t = S(text.trimmed());
    const auto has = [&t](const std::vector<std::string>& v) { return std::find(v.begin(), v.end(), t) != v.end(); };
    if (!t.empty() && !has(named.left) && !has(named.above) && !has(named.beside) && !has(named.neighbours)) {
      names.push_back(t);
    }
  }

 private:
  std::vector<Placed> captions_;
  std::vector<Placed> fields_;
};

}  // namespace

std::vector<ShownText> ShownTexts(QWidget& root, const QRect& part) {
  // What the picture shows of each widget: shown, inside the part, and not
  // scrolled out of its parent's view.
  std::vector<Placed> shown;
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* w : widgets) {
    if (w != &root && !w->isVisibleTo(&root)) continue;
    const QRect rect(w->mapTo(&root, QPoint(0, 0)), w->size());
    if (!part.isNull() && !rect.intersects(part)) continue;
    if (w != &root && w->visibleRegion().isEmpty()) continue;
    shown.push_back({w, rect});
  }
  const Layout layout(shown);

  std::vector<ShownText> texts;
  const auto add = [&texts](const QString& text) -> ShownText* {
    if (text.trimmed().isEmpty()) return nullptr;
    texts.push_back({S(text), {}, {}, {}, {}, false});
    return &texts.back();
  };
  if (root.isWindow()) add(root.windowTitle());
  for (const auto& [w, rect] : shown) {
    const auto named = [&, w = w, rect = rect](const QString& text, const QWidget* itself = nullptr) {
      if (ShownText* t = add(text)) layout.Name(*t, w->parentWidget(), rect, itself);
    };
    if (const std::optional<QString> value = FieldText(w)) {
      if (ShownText* t = add(*value)) {
        layout.Name(*t, w->parentWidget(), rect, w);
        t->field = true;
      }
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      // A caption is named as a field is: a number that labels a button
      // ("1000" beside the steps of the input assistant) is quoted by its
      // group.
      named(label->text(), label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      add(button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      add(group->title());
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < bar->count(); ++i) add(bar->tabText(i));
    } else if (auto* edit = qobject_cast<QTextEdit*>(w)) {
      named(edit->toPlainText());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
      named(plain->toPlainText());
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (list->visualItemRect(item).intersects(list->viewport()->rect())) named(item->text());
      }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
      // A cell is a field, named by its row's heading on its left and its
      // column's above it, and by its neighbours: the first cell of its row
      // and what names the table's place; only the cells in the table's view
      // show.
      const QHeaderView* columns = table->horizontalHeader();
      const QHeaderView* rows = table->verticalHeader();
      for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* heading = table->horizontalHeaderItem(c);
        if (heading && columns->isVisible() && !table->isColumnHidden(c)) add(heading->text());
        for (int r = 0; r < table->rowCount(); ++r) {
          const QTableWidgetItem* item = table->item(r, c);
          const QRect place = item ? table->visualItemRect(item) : QRect();
          if (!item || !place.intersects(table->viewport()->rect())) continue;
          ShownText cell{S(item->text()), {}, {}, {}, {}, true};
          const auto name = [&cell](std::vector<std::string>& names, const QTableWidgetItem* by) {
            if (by) Layout::AddName(cell, names, by->text());
          };
          if (rows->isVisible()) name(cell.left, table->verticalHeaderItem(r));
          if (columns->isVisible()) name(cell.above, heading);
          if (c > 0) name(cell.neighbours, table->item(r, 0));
          ShownText place_names;
          layout.Name(place_names, table->parentWidget(),
                      QRect(table->viewport()->mapTo(&root, place.topLeft()), place.size()));
          for (const auto* names :
               {&place_names.left, &place_names.above, &place_names.beside, &place_names.neighbours}) {
            for (const std::string& n : *names) Layout::AddName(cell, cell.neighbours, Q(n));
          }
          if (!item->text().trimmed().isEmpty()) texts.push_back(std::move(cell));
        }
      }
    }
  }
  return texts;
}

const QImage* Album::Find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

const std::string* Album::Value(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

namespace {

// A program opened on a shipped sample (or on nothing) in a fresh program
// folder; a load that fails or shows a message other than the read's
// completion is noted in the album.
struct Scene {
  // Opens `sample` from the command line; with `startUpPicture` it is
  // opened instead as a new user does, through the start-up dialog's
  // "既存データを読み込んでスタート", and the dialog is grabbed.
  Scene(Album& album, const std::string& program, const std::string& sample = "",
        const std::string& startUpPicture = "")
      : album(album), entry(*FindProgram(program)) {
    std::string argument = sample.empty() ? "" : folder.Sample(sample);
    if (!startUpPicture.empty()) {
      const int choice = sample.empty() ? 0 : 2;
      folder.modal.push_back([&album, startUpPicture, choice](QDialog& d) {
        album.Take(startUpPicture, d);
        testing_window::Choose(choice)(d);
      });
      if (!argument.empty()) folder.fake->fileAnswers.push_back(argument);
      argument.clear();
    }
    window = OpenWindow(entry, folder, argument);
    if (!window) album.Fail(program + ": the window did not open");
    for (const auto& m : folder.fake->messages) {
      if (m.prompt.find("完了しました") != std::string::npos) opened = m.prompt;
    }
    Check(program + (sample.empty() ? "" : " " + sample) + " opening");
  }

  // Presses the calculation; notes a message or results that are not offered.
  void Calculate() {
    if (!window) return;
    tutorials::Calculate(entry, *window);
    Check(entry.program + " calculation");
    if (!OutputsOffered(*window)) album.Fail(entry.program + ": the calculation gave no results");
  }

  void Check(const std::string& what) {
    for (const auto& m : folder.fake->messages) {
      if (m.prompt.find("完了しました") == std::string::npos) album.Fail(what + ": message \"" + m.prompt + "\"");
    }
    folder.fake->messages.clear();
  }

  // The message that the opening of the sample ended with, less the folder
  // the sample lay in here.
  std::string Opened() const {
    const std::string sampleFolder = folder.Sample("");
    return opened.rfind(sampleFolder, 0) == 0 ? opened.substr(sampleFolder.size()) : opened;
  }

  template <typename W>
  W& As() {
    return static_cast<W&>(*window);
  }

  void Take(const std::string& name) {
    if (window) album.Take(name, *window);
  }

  // The modal dialog that `open` shows, filled in by `prepare` (when given),
  // grabbed (or the part of it that `part` names) and closed.
  void TakeDialog(const std::string& name, const std::function<void()>& open,
                  const std::function<QRect(QDialog&)>& part = nullptr,
                  const std::function<void(QDialog&)>& prepare = nullptr) {
    if (!window) return;
    bool shown = false;
    folder.modal.push_back([this, name, &shown, part, prepare](QDialog& d) {
      if (prepare) prepare(d);
      if (part) {
        if (!Settle(d)) album.Fail(name + ": the dialog did not paint");
        const QRect shown = part(d);
        album.Keep(name, d.grab(shown).toImage(), ShownTexts(d, shown));
      } else {
        album.Take(name, d);
      }
      shown = true;
      d.reject();
    });
    open();
    if (!shown) album.Fail(entry.program + ": no dialog for " + name);
    Check(entry.program + " " + name);
  }

  Album& album;
  const ProgramEntry& entry;
  ProgramFolder folder;
  std::unique_ptr<QWidget> window;
  std::string opened;  // the message that the opening of the sample ended with
};

void ShaftScenes(Album& album) {
  Scene s(album, "Zel8_Jiku", "歯車軸_二点支持.Z8JK", "jiku_startup.png");
  if (!s.window) return;
  Jiku& w = s.As<Jiku>();
  album.Note("jiku.opened", s.Opened());
  album.Note("jiku.title", s.folder.st.Report.ReportSettings.Title);
  s.Take("jiku_nodes.png");
  w.TabMain->setCurrentIndex(1);
  s.Take("jiku_material.png");
  s.Calculate();
  w.TabMain->setCurrentIndex(2);
  s.Take("jiku_result.png");
  w.TabMain->setCurrentIndex(3);
  s.Take("jiku_torsion.png");
}

// The input and result tabs of a spring window; for the tension spring,
// which its tutorial works through first, also the material and design
// basis tabs and the comment dialog of its evaluation.
// The results a tutorial quotes, noted as "<prefix>.<key>" with the text
// their labels show.
using LabelNotes = std::vector<std::pair<const char*, QLabel*>>;
void NoteLabels(Album& album, const std::string& prefix, const LabelNotes& labels) {
  for (const auto& [key, label] : labels) album.Note(prefix + "." + key, S(label->text().trimmed()));
}

void SpringScenes(Album& album, const std::string& program, const std::string& sample, const std::string& prefix,
                  bool whole, const std::function<LabelNotes(QWidget&)>& quoted) {
  Scene s(album, program, sample);
  if (!s.window) return;
  auto& w = s.As<SpringWindow>();
  const char* tabs[] = {"_material.png", "_basis.png", "_input.png"};
  for (int t = whole ? 0 : 2; t < 3; ++t) {
    w.Tab1->setCurrentIndex(t);
    s.Take(prefix + tabs[t]);
  }
  s.Calculate();
  NoteLabels(album, prefix, quoted(*s.window));
  const char* verdicts[] = {"GOOD", "CAUTION", "NG"};
  album.Note(prefix + ".verdict", w.JudgementLevel >= 0 && w.JudgementLevel <= 2 ? verdicts[w.JudgementLevel] : "");
  s.Take(prefix + "_result.png");
  if (!whole) return;
  s.TakeDialog(prefix + "_comment.png", [&w] { w.BtnComment_Click(); });
  // The same spring under dynamic load, as its tutorial has the reader try:
  // its results as "<prefix>dyn.<key>" and the comments of its evaluation.
  s.As<Zevo2>().OptLoad[1]->setChecked(true);
  s.Calculate();
  NoteLabels(album, prefix + "dyn", quoted(*s.window));
  album.Note(prefix + "dyn.verdict",
             w.JudgementLevel >= 0 && w.JudgementLevel <= 2 ? verdicts[w.JudgementLevel] : "");
  s.TakeDialog(prefix + "_dynamic_comment.png", [&w] { w.BtnComment_Click(); });
}

// The translating-follower cam worked through; the swinging and link-type
// cams opened on their samples; the free cam curve editor on its sample.
void CamScenes(Album& album) {
  {
    Scene s(album, "Zel8_Cam01", "直動従節カム_例.Z8C1");
    if (!s.window) return;
    auto& w = s.As<cam::CamWindow>();
    s.Take("cam01_data.png");
    w.Tab1->setCurrentIndex(1);
    s.Take("cam01_segments.png");
    s.TakeDialog("cam_curves.png", [&w] { w.BtnCamHelp_Click(); });
    s.Calculate();
    s.Take("cam01_result.png");
    w.Tab1->setCurrentIndex(1);
    w.ChkCamCurve->setChecked(true);
    s.Take("cam01_chart.png");
    s.TakeDialog("cam_evaluation.png", [&w] { w.BtnHyoka_Click(); });
  }
  const std::pair<const char*, const char*> others[] = {{"Zel8_Cam02", "揺動従節カム_例.Z8C2"},
                                                        {"Zel8_Cam06", "リンク形揺動従節カム_例A.Z8C6"}};
  for (const auto& [program, sample] : others) {
    Scene s(album, program, sample);
    if (!s.window) continue;
    s.Calculate();
    s.As<cam::CamWindow>().Tab1->setCurrentIndex(0);
    s.Take(std::string(program == std::string("Zel8_Cam02") ? "cam02" : "cam06") + "_data.png");
  }
  Scene c(album, "Zel8_CamCurve", "標準カム曲線_例.Z8CC");
  if (!c.window) return;
  c.As<CamCurve1>().OptNo_Click(4);
  c.Take("camcurve.png");
}

// The four-bar imported from its drawing through the start-up dialog, then
// the saved linkage with its drive opened and run, tab by tab.
void LinkScenes(Album& album) {
  {
    Scene s(album, "Zel8_Link", "", "link_startup.png");
    if (!s.window) return;
    auto& w = s.As<linkage::Link>();
    s.folder.fake->fileAnswers.push_back(s.folder.Sample("四節リンク_例.dxf"));
    // The layer dialog confirmed without a pick: the slots keep their names.
    s.folder.modal.push_back(testing_window::PressButton("確定"));
    w.BtnDXFIN_Click();
    s.Check("Zel8_Link drawing import");
    w.Tab1->setCurrentIndex(0);
    s.Take("link_import.png");
  }
  Scene s(album, "Zel8_Link", "四節リンク_例.Z8LK");
  if (!s.window) return;
  auto& w = s.As<linkage::Link>();
  w.Tab1->setCurrentIndex(1);
  s.Take("link_nodes.png");
  w.Tab1->setCurrentIndex(2);
  s.Take("link_elements.png");
  w.Tab1->setCurrentIndex(3);
  s.Calculate();
  s.Take("link_run.png");
  w.Tab1->setCurrentIndex(4);
  w.chkDspTrace->setChecked(true);
  w.chkSokudo->setChecked(true);
  s.Take("link_display.png");
}

// The spur gear pair of the sample, tab by tab, and its tooth-number
// candidates; the pinion's material values that its table shows only when
// scrolled, noted as "gear.<key>".
void GearScenes(Album& album) {
  Scene s(album, "Zel8_Gear", "平歯車_例.Z8GR");
  if (!s.window) return;
  auto& w = s.As<Gear1>();
  const std::pair<const char*, const char*> material[] = {
      {"hardness", "歯面硬さ"}, {"sflim", "許容曲げ応力σFlim(MPa)"}, {"shlim", "許容ヘルツ応力σHlim(MPa)"}};
  for (const auto& [key, heading] : material) {
    for (int c = 0; c < w.GridMat->columnCount(); ++c) {
      if (w.GridMat->TextMatrix(0, c) == heading) {
        album.Note(std::string("gear.") + key, TrimBlanks(w.GridMat->TextMatrix(1, c)));
      }
    }
  }
  for (int t = 0; t < 3; ++t) {
    w.Tab1->setCurrentIndex(t);
    const char* names[] = {"gear_basic.png", "gear_detail.png", "gear_strength.png"};
    s.Take(names[t]);
  }
  w.Tab1->setCurrentIndex(0);
  s.TakeDialog("gear_candidates.png", [&w] { w.BtnSeleZ_Click(); });
}

// The chain drive of the sample, tensioned by its read: the selection tab,
// the driven side and tensioning tab, and the links drawn.
void ChainScenes(Album& album) {
  Scene s(album, "Zel8_Chain", "ローラーチェーン_例.Z8CH");
  if (!s.window) return;
  auto& w = s.As<Chain1>();
  s.Calculate();
  s.Take("chain_selection.png");
  w.Tab1->setCurrentIndex(1);
  s.Take("chain_tension.png");
  w.ChkDspKoma->setChecked(true);
  s.Take("chain_links.png");
  // The chain as saved, before the read tensioned it.
  w.BtnKaijo_Click();
  s.Check("Zel8_Chain release");
  NoteLabels(album, "chain.saved", {{"base", w.LblKomaBase}, {"total", w.LblSouKoma}, {"slack", w.LblYurumi}});
  album.Note("chain.saved.added", S(w.ComboKomaA->currentText().trimmed()));
  album.Note("chain.saved.x", S(w.TxtX2->text().trimmed()));
  // Tensioned again, as the read left it, for the user's own steps: chain
  // 60, one size below the recommendation, its speed, load and safety
  // factor, and the recommendation it leaves as it was.
  w.BtnTension_Click();
  s.Check("Zel8_Chain tension");
  w.Tab1->setCurrentIndex(0);
  const QString recommended = w.ComboYobi->currentText();
  w.ComboYobi->setCurrentIndex(w.ComboYobi->findText("60"));
  s.Check("Zel8_Chain chain 60");
  NoteLabels(album, "chain60", {{"v", w.LblV}, {"fc", w.LblFc}, {"sf", w.LblSf}, {"recommended", w.LblYobi}});
  // Back to the recommended chain: the change dropped the tension and left
  // the boxes as tensioned, with nothing for a release to give back.
  w.ComboYobi->setCurrentIndex(w.ComboYobi->findText(recommended));
  s.Check("Zel8_Chain chain back");
  album.Note("chain.kept.x", S(w.TxtX2->text().trimmed()));
  album.Note("chain.kept.added", S(w.ComboKomaA->currentText().trimmed()));
  w.BtnKaijo_Click();
  const auto& said = s.folder.fake->messages;
  if (said.size() != 1 || said.front().prompt != kNothingToRelease) {
    album.Fail("Zel8_Chain: the release after a change of chain did not say it had nothing to give back");
  }
  s.folder.fake->messages.clear();
}

// The crossed toothed belt, then the flat belt before and after moving its
// driven pulley to a longer belt.
void BeltScenes(Album& album) {
  {
    Scene s(album, "Zel8_Belt", "歯付きベルト_交差_例.Z8BL");
    if (!s.window) return;
    s.Take("belt_toothed.png");
    auto& w = s.As<Belt1>();
    s.TakeDialog("belt_help.png", [&w] { w.HlpBtn_Click(); });
  }
  Scene s(album, "Zel8_Belt", "平ベルト_例.Z8BL");
  if (!s.window) return;
  auto& w = s.As<Belt1>();
  s.Take("belt_flat.png");
  // The least belt length without the pulley to move, left of its box.
  album.Note("belt.flat.minimum", S(w.BLenLbl[1]->text().trimmed()));
  const char* move[] = {"2", "1950", "0"};
  for (int i = 0; i < 3; ++i) {
    w.Otxt[static_cast<size_t>(i)]->setText(QString::fromUtf8(move[i]));
    w.CommitMoveInput(i);
  }
  w.BtnMove_Click(0);
  s.Check("Zel8_Belt move");
  s.Take("belt_moved.png");
}

// The conveyor drum's parts and totals, and the part dialog of its shell.
void Gd2Scenes(Album& album) {
  Scene s(album, "Zel8_GD2", "GD2_コンベヤドラム_例.Z8GD");
  if (!s.window) return;
  auto& w = s.As<gd2::GD2>();
  // The total GD², which the shaft power's sample takes for its drum.
  album.Note("gd2.total", S(w.LblSouResult[0]->text().trimmed()));
  s.Take("gd2_parts.png");
  w.SSTab1->setCurrentIndex(1);
  s.Take("gd2_totals.png");
  s.TakeDialog("gd2_part.png", [&w] { w.BtnSelect_Click(0); });
}

// The conveyor's drive train: engineering units and control times as
// saved, then the moments of inertia in SI units; the captions of the
// control boxes once control by torque is chosen, noted as
// "power.torque.<start|stop|shift>".
void PowerScenes(Album& album) {
  Scene s(album, "Zel8_Power", "軸動力_コンベヤ_例.Z8PW");
  if (!s.window) return;
  s.Take("power_window.png");
  auto& w = s.As<power::Power1>();
  w.OptGD2[1]->click();
  s.Check("Zel8_Power unit switch");
  s.Take("power_si.png");
  w.OptSeigyo[0]->click();
  s.Check("Zel8_Power control by torque");
  NoteLabels(album, "power.torque", {{"start", w.LblSeigyo[0]}, {"stop", w.LblSeigyo[1]}, {"shift", w.LblSeigyo[2]}});
}

// Chooses the entry of `list` whose text, without blanks, is `text`.
void Choose(QComboBox* list, const char* text) {
  for (int i = 0; i < list->count(); ++i) {
    if (list->itemText(i).trimmed() == QString::fromUtf8(text)) {
      list->setCurrentIndex(i);
      return;
    }
  }
}

// The fit, screw and bearing calculators keep no data files: their
// tutorials type the inputs, as done here.
void FitScenes(Album& album) {
  Scene s(album, "Zel8_Hameai");
  if (!s.window) return;
  auto& w = s.As<Hameai>();
  s.Take("hameai_default.png");
  w.TxtKei->setText("40");
  Choose(w.ComboJiku, "k6");
  Choose(w.ComboAna, "H7");
  s.Check("Zel8_Hameai 40 H7/k6");
  s.Take("hameai_k6.png");
  Choose(w.ComboJiku, "p6");
  s.Check("Zel8_Hameai 40 H7/p6");
  s.Take("hameai_p6.png");
}

// A screw or bearing window: its boxes typed (null: left as they are) and
// grabbed, then its second calculation mode chosen with a value in its first
// box, and grabbed again.
void CalcWindowScenes(Album& album, const char* program, const std::function<void(CalcWindow&)>& prepare,
                      const std::array<const char*, 3>& boxes, const std::string& picture, const char* secondValue,
                      const std::string& secondPicture) {
  Scene s(album, program);
  if (!s.window) return;
  auto& w = s.As<CalcWindow>();
  if (prepare) prepare(w);
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i]) w.TxtData[i]->setText(QString::fromUtf8(boxes[i]));
  }
  s.Check(std::string(program) + " " + picture);
  s.Take(picture);
  w.OptClc[1]->click();
  w.TxtData[0]->setText(QString::fromUtf8(secondValue));
  s.Check(std::string(program) + " " + secondPicture);
  s.Take(secondPicture);
}

// What every calculator shares, shown on the launcher, a spring and the
// shaft: the start-up dialog, the memory slots, an input assistant, the
// report's print settings and PDF settings, and the CAD and DXF layers.
void CommonScenes(Album& album) {
  {
    ProgramFolder folder;
    std::unique_ptr<ZelvaMenu> menu = OpenLauncher(folder);
    if (!menu) {
      album.Fail("Zel8_Menu: the launcher did not open");
    } else {
      album.Take("common_launcher.png", *menu);
    }
  }
  {
    Scene s(album, "Zel8_Zevo2", "引張ばね_例.Z8S2", "common_startup.png");
    if (s.window) {
      auto& w = s.As<Zevo2>();
      // The springs' own caption of the memory's store button.
      album.Note("common.springstore", S(w.FrmMemory->OptClcMemoMode[1]->text()));
      w.Tab1->setCurrentIndex(2);
      s.TakeDialog("common_assist.png", [&w] { w.BtnGetSunpou_Click(0); });
    }
  }
  Scene s(album, "Zel8_Jiku", "歯車軸_二点支持.Z8JK");
  if (!s.window) return;
  album.Note("common.openedfile", s.Opened());
  Jiku& w = s.As<Jiku>();
  const std::string scratch = s.folder.app + "printer.pdf";
  w.ReportPath.NewPrinter = [scratch] { return report::QtPrinterObject::ForPdf(scratch); };
  s.Calculate();
  album.Take("common_memory.png", *w.FrmMemory);
  // The settings beside the report's pages, down to the lowest control.
  const auto settings = [](QDialog& d) {
    const auto& preview = static_cast<report::PreView&>(d);
    const int right = preview.arv1->x();
    int bottom = 0;
    for (QWidget* c : d.findChildren<QWidget*>()) {
      if (!c->isVisible() || c == preview.arv1 || preview.arv1->isAncestorOf(c)) continue;
      const QRect r(c->mapTo(&d, QPoint(0, 0)), c->size());
      if (r.left() < right) bottom = std::max(bottom, r.bottom());
    }
    return QRect(0, 0, right, bottom + 8);
  };
  s.TakeDialog("common_printconfig.png", [&w] { w.BtnPrintConfig_Click(); }, settings);
  s.TakeDialog("common_pdf.png", [&w] { w.BtnPdfOut_Click(); }, settings);
  // An example typed in before the grab (the dialog is cancelled): the
  // suite's drawing adapter, and a layer and colour for each kind of line.
  s.TakeDialog("common_layset.png", [&w] { w.MnuLayerConfig_Click(); }, nullptr, [](QDialog& d) {
    auto* lay = dynamic_cast<LaySet*>(&d);
    if (!lay) return;
    lay->ComboCAD->setCurrentIndex(1);
    const char* example[][2] = {{"軸外形", "7"}, {"軸内径", "3"}};
    for (size_t i = 0; i < lay->TxtLayer.size() && i < std::size(example); ++i) {
      lay->TxtLayer[i]->setText(QString::fromUtf8(example[i][0]));
      lay->TxtCol[i]->setText(QString::fromUtf8(example[i][1]));
    }
  });
}

}  // namespace

void TakePictures(Album& album) {
  CommonScenes(album);
  ShaftScenes(album);
  SpringScenes(album, "Zel8_Zevo2", "引張ばね_例.Z8S2", "bane2", true, [](QWidget& widget) {
    auto& w = static_cast<Zevo2&>(widget);
    return LabelNotes{{"wire", w.LbldSen},         {"allow", w.LblLimitStress}, {"turns", w.LblNSou},
                      {"rate", w.LblK},            {"setload", w.LblSetLoad},   {"useratio", w.LblUseLimit},
                      {"initload", w.LblInitLoad}, {"initrange", w.LblInitRange}, {"index", w.LblC},
                      {"wahl", w.LblCapper}};
  });
  SpringScenes(album, "Zel8_Bane1", "圧縮ばね_例.Z8S1", "bane1", false, [](QWidget& widget) {
    auto& w = static_cast<Bane1&>(widget);
    return LabelNotes{{"wire", w.LbldSen},       {"active", w.LblNyuko},         {"total", w.LblNSou},
                      {"rate", w.LblK},          {"free", w.LblFreeLen},         {"mean", w.LblDAve},
                      {"solid", w.LblStickLen},  {"maxratio", w.LblMaxLimit},    {"solidratio", w.LblStickLimit}};
  });
  SpringScenes(album, "Zel8_Bane3", "ねじりばね_例.Z8S3", "bane3", false, [](QWidget& widget) {
    auto& w = static_cast<Bane3&>(widget);
    return LabelNotes{{"wire", w.LbldSen},    {"active", w.LblNyuko},   {"torque", w.LblMaxTorque},
                      {"stress", w.LblMaxStress}, {"ratio", w.LblMaxLimit}, {"life", w.LblJumyo}};
  });
  CamScenes(album);
  LinkScenes(album);
  GearScenes(album);
  ChainScenes(album);
  BeltScenes(album);
  Gd2Scenes(album);
  PowerScenes(album);
  FitScenes(album);
  CalcWindowScenes(
      album, "Zel8_Bolt", [](CalcWindow& w) { Choose(static_cast<Bolt1&>(w).ComboNeji, "M10"); },
      {nullptr, "60", "30"}, "bolt_designation.png", "8000", "bolt_load.png");
  CalcWindowScenes(album, "Zel8_Bearing", nullptr, {"19500", "2000", "1450"}, "bearing_rating.png", "20000",
                   "bearing_life.png");
}

}  // namespace zel::tutorials
