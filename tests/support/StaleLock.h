// A copy of the program that a case killed leaves its lock file behind.
// Windows lets go of a killed program's files a moment after it reports the
// program ended, and Wine at times only seconds later, so a case that takes
// the lock first waits for it to come free. One that never does fails saying
// StaleLock: the Windows proof runs a suite again for that failure alone.
#pragma once

#include <QTest>

#include "app/Startup.h"

inline constexpr char StaleLock[] = "a killed copy's lock is still held";

inline bool lockComesFree(SingleInstance& instance)
{
    return QTest::qWaitFor([&instance] { return instance.tryLock(); }, 10000);
}

inline bool lockComesFree()
{
    SingleInstance instance;
    return lockComesFree(instance);
}
