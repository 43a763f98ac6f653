// A spring window's state in its settings record: the window's place and
// size and its five folders, put into the record before it is written and
// taken from it after it was read.
#pragma once

#include "common/ui/twips_layout.h"
#include "frame/ui/window_glue.h"
#include "spring/common/ui/spring_window.h"

namespace zel {

// The data, bitmap, CSV, HTML and DXF folders from `from` into `to`.
template <typename From, typename To>
void CopySpringFolders(const From& from, To& to) {
  to.DataFolder = from.DataFolder;
  to.BmpFolder = from.BmpFolder;
  to.CsvFolder = from.CsvFolder;
  to.HtmlFolder = from.HtmlFolder;
  to.DxfFolder = from.DxfFolder;
}

// The window's client place and size (twips) and its folders into a
// settings record, before it is written.
template <typename Settings>
void PutWindowState(const SpringWindow& w, Settings& s) {
  StoreWindowPlace(s, ClientPlaceTwips(&w));
  CopySpringFolders(w, s);
}

// Reads a settings record with `read`: what the file does not hold keeps the
// start's folders; the saved size (the resize rule raises it to the least
// size), then the saved place, else the centred one the start chose; the
// frame round it comes back whole on a screen (SetClientPlaceTwips).
template <typename Settings, typename Read>
bool TakeWindowState(SpringWindow& w, Settings& s, Read read) {
  CopySpringFolders(w, s);
  if (!read()) return false;
  CopySpringFolders(s, w);
  const ReportRect now = ClientPlaceTwips(&w);
  SetClientPlaceTwips(&w, s.Left.value_or(now.Left), s.Top.value_or(now.Top), s.Width, s.Height);
  return true;
}

}  // namespace zel
