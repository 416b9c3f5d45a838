#pragma once

// The program's one pool for work in the background: jobs, conversions,
// probes, a window's small tasks. Work is handed to it with
// QtConcurrent::run(&WorkPool(), ...) and waited for through its QFuture.
// It is not Qt's global pool, which Qt's own painting uses and waits on:
// a window's analyses queued there would hold up its repainting.

#include <QThreadPool>

namespace tollmere {

// As many threads as the machine has cores.
QThreadPool &WorkPool();

} // namespace tollmere
