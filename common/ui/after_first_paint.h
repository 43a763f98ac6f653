// Work that a program's start needs but its first picture does not: run once
// the program has painted its first window, so that the window shows as
// soon as it can. Without a paint (no window shown) the work waits for one.
#pragma once

#include <functional>

class QObject;

namespace zel {

// Runs `work` from the event loop after the first paint of any window of the
// program from now on; nothing when `context` is gone by then.
void AfterFirstPaint(QObject* context, std::function<void()> work);

}  // namespace zel
