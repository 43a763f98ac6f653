#include "window_rig/shipped_data.h"

namespace zel::testing_paths {

std::string SourceRoot() {
  std::string root = ZEL_SOURCE_DIR;
  root += '/';
  return root;
}

}  // namespace zel::testing_paths
