/*
 * Ends both roots in a slash, which ShippedData needs before appending "data/".
 */
#include "window_rig/shipped_data.h"

namespace zel::testing_paths {

std::string SourceRoot() {
  std::string root = ZEL_SOURCE_DIR;
  root += '/';
  return root;
}

std::string BuildRoot() {
  std::string root = ZEL_BINARY_DIR;
  root += '/';
  return root;
}

}  // namespace zel::testing_paths
