// Looking into a finished report in tests: the drawing operations of one
// kind on all its pages, the text boxes that print a given text, and where
// a painted page has ink.
#pragma once

#include <QImage>
#include <QRect>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "report/report_engine.h"

namespace zel::report::testing_ops {

template <class Op>
std::vector<Op> OpsOf(const FinishedReport& doc) {
  std::vector<Op> out;
  for (const auto& page : doc.Pages) {
    for (const auto& op : page.Ops) {
      if (auto* o = std::get_if<Op>(&op)) out.push_back(*o);
    }
  }
  return out;
}

inline std::vector<TextOp> TextsWith(const FinishedReport& doc, const std::string& text) {
  std::vector<TextOp> out;
  for (const TextOp& t : OpsOf<TextOp>(doc)) {
    if (t.Text == text) out.push_back(t);
  }
  return out;
}

// The first box printing `text`; throws when there is none.
inline TextOp TextOf(const FinishedReport& doc, const std::string& text) {
  auto found = TextsWith(doc, text);
  if (found.empty()) throw std::runtime_error("no text " + text);
  return found.front();
}

// The bounds of the dark pixels of an image.
inline QRect Ink(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

}  // namespace zel::report::testing_ops
