// The window rig (window_rig/window_rig.h), with the file and path helpers
// the window tests use beside it.
#pragma once

#include "tests/support/file_bytes.h"
#include "tests/support/test_paths.h"
#include "window_rig/window_rig.h"
