#include "spring/tension/files/tension_undo.h"

namespace zel {

UndoConfig TensionUndoConfig() {
  UndoConfig c;
  c.FieldItemLimit = kItemMemoryRead;
  c.WholeDataItemFrom = kItemMemoryRead;
  c.KeepHighlightItems = {kItemTab};
  return c;
}

}  // namespace zel
