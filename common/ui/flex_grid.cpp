#include "common/ui/flex_grid.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "common/ui/fitted_text.h"
#include "platform/qt_text.h"

namespace zel {

namespace {

// Draws a cell's text through FitText, so that a number too wide for its
// column is shown from its first digit, and gives the whole text as the
// tooltip of a cell that does not show it whole.
class FittingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() == QEvent::ToolTip) {
      QStyleOptionViewItem fitted = option;
      initStyleOption(&fitted, index);
      const QString text = index.data(Qt::DisplayRole).toString();
      if (fitted.text != text) {
        QToolTip::showText(event->globalPos(), text, view);
        return true;
      }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!option->features.testFlag(QStyleOptionViewItem::HasDisplay)) return;
    // The style keeps this margin on either side of a cell's text.
    const QWidget* view = option->widget;
    const int margin = (view ? view->style() : QApplication::style())
                           ->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const FittedText fitted = FitText(option->text, option->font, option->rect.width() - 2 * margin);
    if (fitted.AsIs) return;
    option->font = fitted.Font;
    option->fontMetrics = QFontMetrics(fitted.Font);
    option->text = fitted.Text;
  }
};

}  // namespace

FlexGrid::FlexGrid(int columns, bool headingRow, QWidget* parent)
    : QTableWidget(0, columns, parent), headingRow_(headingRow),
      alignments_(static_cast<size_t>(columns), Qt::AlignLeft | Qt::AlignVCenter) {
  verticalHeader()->hide();
  if (!headingRow_) horizontalHeader()->hide();
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  setItemDelegate(new FittingDelegate(this));
  verticalHeader()->setDefaultSectionSize(TwipsToPixels(300));
  verticalHeader()->setMinimumSectionSize(TwipsToPixels(270));
  for (int c = 0; c < columns; ++c) setHorizontalHeaderItem(c, new QTableWidgetItem());
}

int FlexGrid::Rows() const { return rowCount() + (headingRow_ ? 1 : 0); }

void FlexGrid::SetRows(int rows) {
  const int n = std::max(0, headingRow_ ? rows - 1 : rows);
  const QSignalBlocker block(this);
  const int oldCol = currentColumn();
  setRowCount(n);
  if (n > 0 && (currentRow() < 0 || currentRow() >= n)) {
    setCurrentCell(currentRow() < 0 ? 0 : n - 1, oldCol < 0 ? 0 : oldCol,
                   QItemSelectionModel::NoUpdate);
  }
}

std::string FlexGrid::TextMatrix(int row, int col) const {
  if (headingRow_ && row == 0) {
    const QTableWidgetItem* h = horizontalHeaderItem(col);
    return h ? S(h->text()) : std::string();
  }
  const QTableWidgetItem* it = item(GridRow(row), col);
  return it ? S(it->text()) : std::string();
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
  if (headingRow_ && row == 0) {
    QTableWidgetItem* h = horizontalHeaderItem(col);
    if (!h) setHorizontalHeaderItem(col, h = new QTableWidgetItem());
    h->setText(Q(text));
    h->setTextAlignment(alignments_[static_cast<size_t>(col)]);
    return;
  }
  const int r = GridRow(row);
  if (r < 0 || r >= rowCount() || col < 0 || col >= columnCount()) return;
  QTableWidgetItem* it = item(r, col);
  if (!it) {
    it = new QTableWidgetItem();
    it->setTextAlignment(alignments_[static_cast<size_t>(col)]);
    setItem(r, col, it);
  }
  it->setText(Q(text));
}

int FlexGrid::Row() const {
  const int r = currentRow();
  return r < 0 ? -1 : (headingRow_ ? r + 1 : r);
}

int FlexGrid::Col() const { return currentColumn(); }

void FlexGrid::SetRow(int row) {
  const int r = GridRow(row);
  if (r < 0 || r >= rowCount()) return;
  setCurrentCell(r, std::max(0, currentColumn()));
}

void FlexGrid::SetCol(int col) {
  if (col < 0 || col >= columnCount() || rowCount() == 0) return;
  setCurrentCell(std::max(0, currentRow()), col);
}

void FlexGrid::SetTopRow(int row) {
  const int r = GridRow(row);
  if (r < 0 || r >= rowCount()) return;
  verticalScrollBar()->setValue(r);
}

void FlexGrid::ShowCell(int row, int col) {
  const int r = GridRow(row);
  if (r < 0 || r >= rowCount()) return;
  scrollTo(model()->index(r, std::clamp(col, 0, columnCount() - 1)), QAbstractItemView::EnsureVisible);
}

int FlexGrid::ColWidthTwips(int col) const {
  return static_cast<int>(PixelsToTwips(columnWidth(col)));
}

void FlexGrid::SetColWidthTwips(int col, int twips) { setColumnWidth(col, TwipsToPixels(twips)); }

void FlexGrid::SetColAlignment(int col, Qt::Alignment alignment) {
  alignments_[static_cast<size_t>(col)] = alignment;
  if (QTableWidgetItem* h = horizontalHeaderItem(col)) h->setTextAlignment(alignment);
  for (int r = 0; r < rowCount(); ++r) {
    if (QTableWidgetItem* it = item(r, col)) it->setTextAlignment(alignment);
  }
}

int FlexGrid::RowTopInParent(int row) const {
  const int r = GridRow(row);
  const QRect cell = visualRect(model()->index(std::max(0, r), 0));
  return viewport()->mapTo(parentWidget(), cell.topLeft()).y();
}

int FlexGrid::ColLeftInParent(int col) const {
  return viewport()->mapTo(parentWidget(), QPoint(columnViewportPosition(col), 0)).x();
}

int FlexGrid::RowHeightPixels() const { return verticalHeader()->defaultSectionSize(); }

}  // namespace zel
