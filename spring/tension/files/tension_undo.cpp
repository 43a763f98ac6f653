#include "spring/tension/files/tension_undo.h"

#include "common/text_helpers.h"
#include "common/textio.h"

namespace zel {

TensionUndoTarget TensionUndoTargetOf(int item) {
  using K = TensionUndoTarget::Kind;
  TensionUndoTarget t;
  // The tab shown first: the material on tab 0, the design bases on tab 1,
  // the inputs (and a memory read) on tab 2; a tab step shows its own.
  if (item == 2 || item == kItemMaterial) t.Tab = 0;
  if (item >= kItemLoad && item <= kItemHook) t.Tab = 1;
  if (item >= kItemTxtDia) t.Tab = 2;
  switch (item) {
    case kItemTab: t.kind = K::Tab; t.Control = "Tab1"; break;
    case kItemMaterial: t.kind = K::MaterialRow; t.Control = "GridZai"; break;
    case kItemLoad: t.kind = K::Option; t.Control = "OptLoad"; break;
    case kItemDia: t.kind = K::Option; t.Control = "OptDia"; break;
    case kItemStress: t.kind = K::Option; t.Control = "OptStress"; break;
    case kItemBaneK: t.kind = K::Option; t.Control = "OptBaneK"; break;
    case kItemHook: t.kind = K::Option; t.Control = "OptHook"; break;
    case kItemTxtDia:
    case kItemTxtStress:
    case kItemTxtBaneK:
    case kItemTxtSetLen:
    case kItemTxtLoad:
    case kItemTxtLoadLen:
    case kItemTxtHook: {
      static const char* const boxes[] = {"TxtDia", "TxtStress", "TxtBaneK", "TxtSetLen",
                                          "TxtLoad", "TxtLoadLen", "TxtHook"};
      t.kind = K::Box;
      t.Box = item - kItemTxtDia;
      t.Control = boxes[t.Box];
      t.FocusWhenVisible = item == kItemTxtStress;
      break;
    }
    case kItemYuko: t.kind = K::Option; t.Control = "OptYuko"; break;
    case kItemSenkei: t.kind = K::Check; t.Control = "ChkSenkei"; break;
    case kItemComboSenkei: t.kind = K::List; t.Control = "ComboSenkei"; break;
    default:
      if (item >= kItemMemoryRead) t.kind = K::WholeData;
      break;
  }
  return t;
}

int UndoWholeValue(const std::string& value) { return HeldSmallInt(Val(value)); }

UndoConfig TensionUndoConfig() {
  UndoConfig c;
  c.FieldItemLimit = kItemMemoryRead;
  c.WholeDataItemFrom = kItemMemoryRead;
  c.KeepHighlightItems = {kItemTab};
  return c;
}

}  // namespace zel
