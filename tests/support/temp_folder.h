// The tests' temporary folder is the window rig's (window_rig/temp_folder.h).
#pragma once

#include "window_rig/temp_folder.h"
