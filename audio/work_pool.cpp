/*
 * Holds the program's one background thread pool, built on its first use.
 */
#include "work_pool.h"

namespace tollmere {

QThreadPool &WorkPool()
{
    // A function-local static, so it is built once, on the first call, even when several threads
    // call at once.
    static QThreadPool pool;
    return pool;
}

} // namespace tollmere
