#include <gtest/gtest.h>

#include "spring/tension/files/tension_undo.h"

namespace zel {
namespace {

TEST(TensionUndoTargets, EachItemShowsItsTabAndNamesItsControl) {
  using K = TensionUndoTarget::Kind;
  struct Case {
    int item;
    K kind;
    int tab;
    const char* control;
  };
  const Case cases[] = {
      {kItemTab, K::Tab, -1, "Tab1"},         {kItemMaterial, K::MaterialRow, 0, "GridZai"},
      {kItemLoad, K::Option, 1, "OptLoad"},   {kItemDia, K::Option, 1, "OptDia"},
      {kItemStress, K::Option, 1, "OptStress"}, {kItemBaneK, K::Option, 1, "OptBaneK"},
      {kItemHook, K::Option, 1, "OptHook"},   {kItemTxtDia, K::Box, 2, "TxtDia"},
      {kItemTxtStress, K::Box, 2, "TxtStress"}, {kItemTxtHook, K::Box, 2, "TxtHook"},
      {kItemYuko, K::Option, 2, "OptYuko"},   {kItemSenkei, K::Check, 2, "ChkSenkei"},
      {kItemComboSenkei, K::List, 2, "ComboSenkei"}, {kItemMemoryRead, K::WholeData, 2, ""},
      {2, K::None, 0, ""},
  };
  for (const Case& c : cases) {
    const TensionUndoTarget t = TensionUndoTargetOf(c.item);
    EXPECT_EQ(t.kind, c.kind) << c.item;
    EXPECT_EQ(t.Tab, c.tab) << c.item;
    EXPECT_STREQ(t.Control, c.control) << c.item;
  }
  EXPECT_EQ(TensionUndoTargetOf(kItemTxtDia).Box, 0);
  EXPECT_EQ(TensionUndoTargetOf(kItemTxtHook).Box, 6);
  EXPECT_TRUE(TensionUndoTargetOf(kItemTxtStress).FocusWhenVisible);
  EXPECT_FALSE(TensionUndoTargetOf(kItemTxtDia).FocusWhenVisible);
}

TEST(TensionUndoTargets, ValuesAndConfig) {
  EXPECT_EQ(UndoWholeValue(" 3 "), 3);
  EXPECT_EQ(UndoWholeValue("abc"), 0);
  const UndoConfig c = TensionUndoConfig();
  EXPECT_EQ(c.WholeDataItemFrom, 90);
  EXPECT_EQ(c.FieldItemLimit, 90);  // every input step can be redone
  EXPECT_EQ(c.KeepHighlightItems, std::vector<int>{kItemTab});
}

}  // namespace
}  // namespace zel
