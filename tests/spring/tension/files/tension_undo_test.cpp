#include <gtest/gtest.h>

#include "spring/tension/files/tension_undo.h"

namespace zel {
namespace {

TEST(TensionUndoConfig, EveryInputStepRedoesAMemoryReadCarriesSnapshots) {
  const UndoConfig c = TensionUndoConfig();
  EXPECT_EQ(c.WholeDataItemFrom, kItemMemoryRead);
  EXPECT_EQ(c.FieldItemLimit, kItemMemoryRead);
  EXPECT_EQ(c.KeepHighlightItems, std::vector<int>{kItemTab});
  EXPECT_EQ(c.SnapshotExt, ".qv$");
}

}  // namespace
}  // namespace zel
