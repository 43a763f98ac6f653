#include "walk/walk_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <functional>

#include "common/ui/numeric_key_filter.h"
#include "frame/ui/memory_frame.h"
#include "frame/ui/standard_menus.h"
#include "frame/ui/zoom_frame.h"
#include "platform/qt_text.h"

namespace zel::walk {

namespace {

std::string Utf8(const QString& s) { return s.toStdString(); }

// The level of `w` in a path: its class and its place among the siblings of
// that class.
std::string Level(const QWidget* w) {
  const char* cls = w->metaObject()->className();
  int index = 0;
  if (const QObject* parent = w->parentWidget()) {
    for (const QObject* sibling : parent->children()) {
      if (sibling == w) break;
      if (sibling->isWidgetType() && std::string(sibling->metaObject()->className()) == cls) ++index;
    }
  }
  return std::string(cls) + "#" + std::to_string(index);
}

bool Matches(const std::string& pattern, const std::string& name, const std::string& path) {
  if (pattern.empty()) return false;
  if (pattern == name) return true;
  if (path.size() >= pattern.size() && path.compare(path.size() - pattern.size(), pattern.size(), pattern) == 0) {
    return true;
  }
  // A cell's table named alone.
  const size_t at = path.find('@');
  return at != std::string::npos && Matches(pattern, name.substr(0, name.find('@')), path.substr(0, at));
}

bool IsResult(const WalkProfile& profile, const std::string& name, const std::string& path) {
  return std::any_of(profile.results.begin(), profile.results.end(),
                     [&](const std::string& r) { return Matches(r, name, path); });
}

// The label beside `box` (to its left, level with it, nearest), or "".
std::string LabelBeside(const QWidget* box) {
  const QWidget* parent = box->parentWidget();
  if (!parent) return {};
  const QRect g = box->geometry();
  const QLabel* best = nullptr;
  int bestGap = 1 << 30;
  for (const QObject* o : parent->children()) {
    const auto* label = qobject_cast<const QLabel*>(o);
    if (!label || label->text().isEmpty()) continue;
    const QRect l = label->geometry();
    if (l.bottom() < g.top() || l.top() > g.bottom()) continue;
    const int gap = g.left() - l.right();
    if (gap < -2 || gap >= bestGap) continue;
    best = label;
    bestGap = gap;
  }
  return best ? Utf8(best->text().simplified()) : std::string();
}

std::string Greyed(const QWidget* w) { return w->isEnabled() ? "" : " (greyed)"; }

// A box or a list laid over a table beside it: the table's row editor.
bool OverTable(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  if (!parent) return false;
  for (const QObject* o : parent->children()) {
    const auto* table = qobject_cast<const QTableWidget*>(o);
    if (table && table != w && table->geometry().intersects(w->geometry())) return true;
  }
  return false;
}

// The row editors laid over `table` that show now.
std::vector<QWidget*> EditorsOver(const QTableWidget* table) {
  std::vector<QWidget*> editors;
  const QWidget* parent = table->parentWidget();
  if (!parent) return editors;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w == table || !w->isVisible() || !table->geometry().intersects(w->geometry())) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) editors.push_back(w);
  }
  return editors;
}

// The editor covering the middle of `item`'s cell, if any.
QWidget* EditorAt(const QTableWidget* table, const std::vector<QWidget*>& editors, const QTableWidgetItem& item) {
  const QRect cell = table->visualItemRect(&item);
  if (!cell.isValid() || !table->viewport()->rect().contains(cell.center())) return nullptr;
  const QPoint at = table->viewport()->mapTo(table->parentWidget(), cell.center());
  for (QWidget* editor : editors) {
    if (editor->geometry().contains(at)) return editor;
  }
  return nullptr;
}

QString EditorText(const QWidget* editor) {
  if (const auto* box = qobject_cast<const QLineEdit*>(editor)) return box->text();
  if (const auto* list = qobject_cast<const QComboBox*>(editor)) return list->currentText();
  return {};
}

void CaptureWidget(QWidget* w, const WalkProfile& profile, WindowState& state) {
  const std::string path = WidgetPath(w);
  if (auto* box = qobject_cast<QLineEdit*>(w)) {
    if (qobject_cast<QComboBox*>(box->parentWidget())) return;  // an editable list's own box
    const std::string name = WidgetName(box);
    const Part part = OverTable(box)                                     ? Part::Editor
                      : box->isReadOnly() || IsResult(profile, name, path) ? Part::Result
                                                                           : Part::Input;
    state[path] = {part, name, Utf8(box->text()) + Greyed(box), box->isVisible()};
  } else if (auto* list = qobject_cast<QComboBox*>(w)) {
    state[path] = {OverTable(list) ? Part::Editor : Part::Input, WidgetName(list),
                   Utf8(list->currentText()) + " [" + std::to_string(list->currentIndex()) + "/" +
                       std::to_string(list->count()) + "]" + Greyed(list),
                   list->isVisible()};
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (!button->isCheckable()) return;
    state[path] = {OverTable(button) ? Part::Editor : Part::Input, WidgetName(button),
                   std::string(button->isChecked() ? "on" : "off") + Greyed(button), button->isVisible()};
  } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
    const std::string name = WidgetName(table);
    const Part part = IsResult(profile, name, path) ? Part::Result : Part::Input;
    const std::vector<QWidget*> editors = EditorsOver(table);
    for (int r = 0; r < table->rowCount(); ++r) {
      for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* item = table->item(r, c);
        QString text = item ? item->text() : QString();
        // A cell under an open row editor shows the user the editor's text.
        QWidget* editor = item && table->isVisible() ? EditorAt(table, editors, *item) : nullptr;
        if (editor) text = EditorText(editor);
        // Blanks at a cell's ends only place its number; a number typed
        // into a row editor shows in the table's own form, rounded, once
        // the row is taken, and a read writes it in another (1.2e-05 for
        // 0.000012): an input table's numbers are compared as numbers, to
        // the digits a table shows.
        text = text.trimmed();
        bool number = false;
        const double value = text.toDouble(&number);
        if (number && part == Part::Input) text = QString::number(value, 'g', 5);
        // A text that is no number in a row editor is not the row's: what
        // the row holds after it is the window's own rule, not compared.
        const Part cellPart = editor && !number && !qobject_cast<QComboBox*>(editor) ? Part::Editor : part;
        if (text.isEmpty() && cellPart != Part::Editor) continue;
        const std::string at = "@" + std::to_string(r) + "," + std::to_string(c);
        state[path + at] = {cellPart, name + at, Utf8(text), table->isVisible()};
      }
    }
    state[path + "@rows"] = {part, name + "@rows", std::to_string(table->rowCount()), table->isVisible()};
  } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    state[path] = {Part::Page, WidgetName(tabs), std::to_string(tabs->currentIndex()), tabs->isVisible()};
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return;
    state[path] = {Part::Result, Utf8(label->text().simplified()).substr(0, 40), Utf8(label->text()),
                   label->isVisible()};
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
    const std::string name = WidgetName(text);
    state[path] = {text->isReadOnly() ? Part::Result : Part::Input, name, Utf8(text->toPlainText()),
                   text->isVisible()};
  } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
    const std::string name = WidgetName(text);
    state[path] = {text->isReadOnly() ? Part::Result : Part::Input, name, Utf8(text->toPlainText()),
                   text->isVisible()};
  }
}

void CaptureBelow(QWidget* parent, QWidget& window, const WalkProfile& profile, WindowState& state) {
  for (QObject* o : parent->children()) {
    if (!o->isWidgetType()) continue;
    auto* w = static_cast<QWidget*>(o);
    if (w->isWindow()) continue;  // a dialog or a popup of its own
    // The memory slots' and the zoom's buttons say how the window is used,
    // not what it holds.
    if (dynamic_cast<MemoryFrame*>(w) || dynamic_cast<ZoomFrame*>(w)) continue;
    CaptureWidget(w, profile, state);
    // A table's own editors and scroll bars say nothing more.
    if (qobject_cast<QTableWidget*>(w) || qobject_cast<QComboBox*>(w)) continue;
    CaptureBelow(w, window, profile, state);
  }
}

}  // namespace

namespace {

constexpr const char* kPathProperty = "zelWalkPath";

std::string Tagged(const QWidget* w) { return w->property(kPathProperty).toString().toStdString(); }

}  // namespace

// A widget keeps the path it had when the walk first saw it: a page raised
// or a box laid over a table moves among its siblings, and a path read anew
// would then name another widget. A widget first seen later takes the next
// place of its class that no sibling holds.
std::string WidgetPath(const QWidget* widget) {
  if (!widget || widget->isWindow()) return {};
  std::string path = Tagged(widget);
  if (!path.empty()) return path;
  const QWidget* parent = widget->parentWidget();
  const std::string above = WidgetPath(parent);
  const char* cls = widget->metaObject()->className();
  std::string level = Level(widget);
  const auto taken = [&](const std::string& candidate) {
    if (!parent) return false;
    for (const QObject* o : parent->children()) {
      if (o != widget && o->isWidgetType() && Tagged(static_cast<const QWidget*>(o)) == candidate) return true;
    }
    return false;
  };
  path = above.empty() ? level : above + "/" + level;
  for (int next = 0; taken(path); ++next) {
    level = std::string(cls) + "#" + std::to_string(next);
    path = above.empty() ? level : above + "/" + level;
  }
  const_cast<QWidget*>(widget)->setProperty(kPathProperty, QString::fromStdString(path));
  return path;
}

void TagWidgets(QWidget& window) {
  std::function<void(QWidget*)> tag = [&](QWidget* parent) {
    for (QObject* o : parent->children()) {
      if (!o->isWidgetType() || static_cast<QWidget*>(o)->isWindow()) continue;
      WidgetPath(static_cast<QWidget*>(o));
      tag(static_cast<QWidget*>(o));
    }
  };
  tag(&window);
}

QWidget* FindWidget(QWidget& window, const std::string& path) {
  TagWidgets(window);
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() == &window && Tagged(w) == path) return w;
  }
  return nullptr;
}

std::string WidgetName(const QWidget* widget) {
  if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
    const std::string caption = NumberBoxCaption(box);
    if (!caption.empty()) return caption;
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    if (!button->text().isEmpty()) return Utf8(button->text().simplified());
  }
  std::string beside = LabelBeside(widget);
  if (!beside.empty()) return beside + " (" + Level(widget) + ")";
  if (!widget->toolTip().isEmpty()) return Utf8(widget->toolTip().simplified());
  return Level(widget);
}

WindowState Capture(QWidget& window, const WalkProfile& profile) {
  WindowState state;
  CaptureBelow(&window, window, profile, state);
  state["(caption)"] = {Part::Title, "caption", Utf8(window.windowTitle())};
  if (auto* menus = dynamic_cast<StandardMenuItems*>(&window)) {
    const std::pair<const char*, QAction*> outputs[] = {
        {"印刷", menus->MnuPrintOut}, {"PDF", menus->MnuPdfOut}, {"DXF", menus->MnuDxfOut},
        {"BMP", menus->MnuBmpOut},    {"CSV", menus->MnuCsvOut}, {"HTML", menus->MnuHtmlOut},
        {"CAD", menus->MnuCadOut},    {"Excel", menus->MnuExcelOut}};
    for (const auto& [name, action] : outputs) {
      if (!action) continue;
      state[std::string("(output ") + name + ")"] = {Part::Output, std::string("output ") + name,
                                                     action->isEnabled() ? "offered" : "not offered"};
    }
  }
  if (profile.undoCounts) {
    const auto [undo, redo] = profile.undoCounts(window);
    state["(undo)"] = {Part::Undo, "undo history",
                       std::to_string(undo) + " to undo, " + std::to_string(redo) + " to redo"};
  }
  return state;
}

std::vector<Part> InputParts() { return {Part::Input}; }

void ChooseSamePages(QWidget& window, const WindowState& like) {
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    if (tabs->window() != &window) continue;
    auto it = like.find(WidgetPath(tabs));
    if (it == like.end() || it->second.part != Part::Page) continue;
    const int page = std::atoi(it->second.value.c_str());
    QTabBar* bar = tabs->tabBar();
    if (page == tabs->currentIndex() || page < 0 || page >= bar->count()) continue;
    if (bar->isVisible() && bar->isEnabled() && bar->isTabEnabled(page)) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Whether the widget of `path` is shown in `state`: its own entry, or for a
// cell left empty, its table's.
bool ShownIn(const WindowState& state, const std::string& path) {
  auto it = state.find(path);
  if (it != state.end()) return it->second.visible;
  const size_t at = path.find('@');
  if (at == std::string::npos) return false;
  it = state.find(path.substr(0, at) + "@rows");
  return it != state.end() && it->second.visible;
}

std::vector<Difference> Compare(const WindowState& before, const WindowState& after, const std::vector<Part>& parts,
                                char promise, const WalkProfile& profile, bool shownOnly) {
  std::vector<Difference> out;
  const auto wanted = [&](const Shown& s) { return std::find(parts.begin(), parts.end(), s.part) != parts.end(); };
  const auto byDesign = [&](const std::string& name, const std::string& path) {
    for (const ByDesign& d : profile.byDesign) {
      if (d.promises.find(promise) != std::string::npos && Matches(d.widget, name, path)) return true;
    }
    return false;
  };
  // Whether a control is greyed may differ by design (kGreyedByDesign).
  bool greyedByDesign = false;
  for (const ByDesign& d : profile.byDesign) {
    if (d.promises.find(promise) != std::string::npos && d.widget == kGreyedByDesign) greyedByDesign = true;
  }
  const auto same = [&](std::string x, std::string y) {
    // The mark first: an empty greyed box is 「 (greyed)」, which the trim
    // below would leave without its blank.
    if (greyedByDesign) {
      for (std::string* v : {&x, &y}) {
        const std::string g = " (greyed)";
        if (v->size() >= g.size() && v->compare(v->size() - g.size(), g.size(), g) == 0) v->resize(v->size() - g.size());
      }
    }
    // The undo history holds no change of blanks at a text's ends.
    if (promise == 'c') {
      for (std::string* v : {&x, &y}) {
        const size_t first = v->find_first_not_of(' ');
        *v = first == std::string::npos ? std::string() : v->substr(first, v->find_last_not_of(' ') - first + 1);
      }
    }
    return x == y;
  };
  auto a = before.begin();
  auto b = after.begin();
  const Shown none{};
  while (a != before.end() || b != after.end()) {
    const bool takeA = b == after.end() || (a != before.end() && a->first < b->first);
    const bool takeB = a == before.end() || (b != after.end() && b->first < a->first);
    const std::string path = takeA ? a->first : b->first;
    const Shown& sa = takeB ? none : a->second;
    const Shown& sb = takeA ? none : b->second;
    const Shown& any = takeB ? sb : sa;
    bool relevant = (!takeB && wanted(sa)) || (!takeA && wanted(sb));
    if (shownOnly && !(ShownIn(before, path) && ShownIn(after, path))) relevant = false;
    // A cell under a row editor holding no number on either side.
    if (!takeA && !takeB && (sa.part == Part::Editor || sb.part == Part::Editor)) relevant = false;
    if (relevant && (takeA || takeB || !same(sa.value, sb.value)) && !byDesign(any.name, path)) {
      out.push_back({any.name, path, takeB ? "(none)" : sa.value, takeA ? "(none)" : sb.value});
    }
    if (!takeB) ++a;
    if (!takeA) ++b;
  }
  return out;
}

std::string DifferenceLines(const std::vector<Difference>& differences, const std::string& beforeCaption,
                            const std::string& afterCaption) {
  std::string out;
  size_t shown = 0;
  for (const Difference& d : differences) {
    if (++shown > 40) {
      out += "  … " + std::to_string(differences.size() - 40) + " more\n";
      break;
    }
    out += "  " + d.name + "  [" + d.path + "]\n";
    out += "    " + beforeCaption + ": 「" + d.before + "」\n";
    out += "    " + afterCaption + ": 「" + d.after + "」\n";
  }
  return out;
}

}  // namespace zel::walk
