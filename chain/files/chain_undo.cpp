#include "chain/files/chain_undo.h"

namespace zel {

int ChainUndoTab(int item) {
  if (item >= kChainItemKikai && item <= kChainItemYobi) return 0;
  if (item >= kChainItemT2 && item <= 16) return 1;
  return -1;
}

UndoConfig ChainUndoConfig() {
  UndoConfig c;
  c.FieldItemLimit = kChainItemMemoryRead;
  c.WholeDataItemFrom = kChainItemMemoryRead;
  c.KeepHighlightItems = {kChainItemTab};
  return c;
}

}  // namespace zel
