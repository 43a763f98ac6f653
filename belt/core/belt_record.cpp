#include "belt/core/belt_record.h"

#include <cmath>
#include <utility>

#include "belt/core/belt_format.h"
#include "belt/core/belt_kinds.h"
#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

namespace {

constexpr int kXItem = 22, kYItem = 42, kTeethItem = 62, kBackItem = 82, kFlatItem = 102;
constexpr int kThicknessItem = 122, kTargetItem = 123, kMoveNoItem = 124, kDirectionItem = 125,
              kRadiusItem = 126, kCentreXItem = 127, kCentreYItem = 128, kSavedXItem = 130, kSavedYItem = 131;

double ValueOf(const std::string& text) {
  const double v = Val(text);
  return std::isfinite(v) ? v : 0.0;
}

// A row text array and the record item that holds its first row.
struct RowBlock {
  int first;
  BeltArray<std::string>* texts;
};

std::array<RowBlock, 5> RowBlocks(BeltModel& m) {
  return {{{kXItem, &m.PulleyXText},
           {kYItem, &m.PulleyYText},
           {kTeethItem, &m.PulleyTeethText},
           {kBackItem, &m.BackPulleyODText},
           {kFlatItem, &m.FlatPulleyODText}}};
}

}  // namespace

BeltItemKind BeltItemHolds(size_t item) {
  if (item == 0) return BeltItemKind::KindIndex;
  if (item < static_cast<size_t>(kBeltRows)) return BeltItemKind::Direction;
  if (item == 21) return BeltItemKind::MoveTab;
  if (item == 20 || item == 129 || item == kSavedXItem || item == kSavedYItem) return BeltItemKind::Number;
  return BeltItemKind::BoxText;
}

BeltRecord PackBeltRecord(BeltModel& m, int moveTab) {
  BeltRecord rec;
  rec[0] = BeltNumberText(StoredKindIndex(m.KindIndex, m.BeltKindCount));
  for (int i = 1; i < kBeltRows; ++i) rec[static_cast<size_t>(i)] = BeltNumberText(m.PulleyRot[i]);
  rec[20] = "0";
  rec[21] = moveTab == 1 ? "1" : "0";
  for (const RowBlock& block : RowBlocks(m)) {
    for (int r = 0; r < kBeltRows; ++r) {
      std::string& t = (*block.texts)[r];
      if (!t.empty()) t = FormatFixedWidth(ValueOf(t), 4, 3);
      rec[static_cast<size_t>(block.first + r)] = t;
    }
  }
  rec[kThicknessItem] = m.BeltThicknessText;
  rec[kTargetItem] = m.TargetLengthText;
  rec[kMoveNoItem] = m.MovePulleyNoText;
  rec[kDirectionItem] = m.MoveDirectionText;
  rec[kRadiusItem] = m.MoveRadiusText;
  rec[kCentreXItem] = m.MoveCentreXText;
  rec[kCentreYItem] = m.MoveCentreYText;
  rec[129] = "0";
  rec[kSavedXItem] = BeltNumberText(m.SavedX);
  rec[kSavedYItem] = BeltNumberText(m.SavedY);
  return rec;
}

int UnpackBeltRecord(const BeltRecord& rec, BeltModel& m) {
  for (const RowBlock& block : RowBlocks(m))
    for (int r = 0; r < kBeltRows; ++r) (*block.texts)[r] = rec[static_cast<size_t>(block.first + r)];
  for (int r = 0; r < kBeltRows; ++r) {
    m.PulleyX[r] = ValueOf(m.PulleyXText[r]);
    m.PulleyY[r] = ValueOf(m.PulleyYText[r]);
    m.PulleyTeeth[r] = static_cast<std::int16_t>(HeldSmallInt(ValueOf(m.PulleyTeethText[r])));
    m.BackPulleyOD[r] = ValueOf(m.BackPulleyODText[r]);
    m.FlatPulleyOD[r] = ValueOf(m.FlatPulleyODText[r]);
  }
  m.BeltThicknessText = rec[kThicknessItem];
  m.BeltThickness = ValueOf(m.BeltThicknessText);
  m.TargetLengthText = rec[kTargetItem];
  m.TargetLength = ValueOf(m.TargetLengthText);
  m.MovePulleyNoText = rec[kMoveNoItem];
  m.MovePulleyNo = ValueOf(m.MovePulleyNoText);
  m.MoveDirectionText = rec[kDirectionItem];
  m.MoveDirection = ValueOf(m.MoveDirectionText);
  m.MoveRadiusText = rec[kRadiusItem];
  m.MoveRadius = ValueOf(m.MoveRadiusText);
  m.MoveCentreXText = rec[kCentreXItem];
  m.MoveCentreX = ValueOf(m.MoveCentreXText);
  m.MoveCentreYText = rec[kCentreYItem];
  m.MoveCentreY = ValueOf(m.MoveCentreYText);
  m.SavedX = ValueOf(rec[kSavedXItem]);
  m.SavedY = ValueOf(rec[kSavedYItem]);
  // A direction or centre of 0 shows so; one left blank is not entered and
  // stays blank, so that no move takes it as 0 and a save writes it blank.
  for (auto [text, value] : {std::pair{&m.MoveDirectionText, m.MoveDirection},
                             std::pair{&m.MoveCentreXText, m.MoveCentreX}, std::pair{&m.MoveCentreYText, m.MoveCentreY}}) {
    if (value == 0 && !TrimBlanks(*text).empty()) *text = "0.000";
  }
  // A toothed kind the table does not have leaves no kind chosen (a data
  // file naming one has said so in its read, TakeListedKind).
  m.KindIndex = ListKindIndex(HeldSmallInt(ValueOf(rec[0])), m.BeltKindCount).value_or(-1);
  for (int i = 1; i < kBeltRows; ++i) m.PulleyRot[i] = static_cast<std::int16_t>(HeldSmallInt(ValueOf(rec[static_cast<size_t>(i)])));
  return ValueOf(rec[21]) == 1 ? 1 : 0;
}

}  // namespace zel
