// A table of cell texts addressed like the classic flex grid: rows counted
// from 0 with an optional heading row 0 (shown as the column headings),
// a current cell, widths in twips, and a row count that can be set without
// moving the current cell by an event. A cell's text too wide for its column
// is shown from its first character (FitText), whole in its tooltip.
#pragma once

#include <QTableWidget>
#include <string>
#include <vector>

namespace zel {

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  // `headingRow`: row 0 is the heading row (the column headings).
  FlexGrid(int columns, bool headingRow, QWidget* parent = nullptr);

  // Rows including the heading row.
  int Rows() const;
  // Sets the number of rows. The current cell moves only silently (no
  // current-cell signal): onto the last row when it fell off the end, onto
  // the first cell when there was none.
  void SetRows(int rows);

  std::string TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);

  // Current cell (grid rows); -1 when there is none.
  int Row() const;
  int Col() const;
  // Each setter emits the current-cell signal when the cell changes.
  void SetRow(int row);
  void SetCol(int col);
  void SetTopRow(int row);
  // Scrolls the least that shows the cell whole, as a click on a cell shown
  // in part does; the scroll bars' signals tell of any move.
  void ShowCell(int row, int col);

  int ColWidthTwips(int col) const;
  void SetColWidthTwips(int col, int twips);
  // Alignment of a column's cells (and its heading).
  void SetColAlignment(int col, Qt::Alignment alignment);

  // Top of a row and left of a column in the coordinates of the grid's
  // parent; used to lay editors over the current row.
  int RowTopInParent(int row) const;
  int ColLeftInParent(int col) const;
  int RowHeightPixels() const;

 private:
  int GridRow(int row) const { return headingRow_ ? row - 1 : row; }
  bool headingRow_;
  std::vector<Qt::Alignment> alignments_;
};

}  // namespace zel
