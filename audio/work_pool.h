#pragma once

// The program's one pool for work in the background: jobs, conversions,
// probes, a window's small tasks. Work is handed to it with
// QtConcurrent::run(&WorkPool(), ...) and waited for through its QFuture,
// or, beside the caller's own, with RunBeside and TryRunBeside.
// It is not Qt's global pool, which Qt's own painting uses and waits on:
// a window's analyses queued there would hold up its repainting.

#include <QRunnable>
#include <QThreadPool>

#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace tollmere {

// As many threads as the machine has cores.
QThreadPool &WorkPool();

// Work running beside the caller, and its result. Work beside is never
// queued: it starts at once on a thread of the pool that is free, so no one
// waits for a thread that is itself waiting. The work may hold references to
// the caller's things: dropped, the handle waits for the work to end (ask it
// to stop first).
template <typename Result> class Beside {
public:
    Beside() = default;
    Beside(Beside &&) noexcept = default;
    Beside &operator=(Beside &&other) noexcept
    {
        wait();
        m_result = std::move(other.m_result);
        return *this;
    }
    Beside(const Beside &) = delete;
    Beside &operator=(const Beside &) = delete;
    ~Beside() { wait(); }

    // Whether there is work: false when TryRunBeside found no free thread.
    bool started() const { return m_result.valid(); }
    // Waits for the work to end.
    void wait() const
    {
        if (m_result.valid())
            m_result.wait();
    }
    // Waits for the work and takes its result (once).
    Result take() { return m_result.get(); }

private:
    template <typename Work> friend auto TryRunBeside(Work work);
    template <typename Work> friend auto RunBeside(Work work);

    explicit Beside(std::future<Result> result) : m_result(std::move(result)) { }

    template <typename Work> static void fulfil(std::promise<Result> &promise, Work &work)
    {
        if constexpr (std::is_void_v<Result>) {
            work();
            promise.set_value();
        } else {
            promise.set_value(work());
        }
    }

    std::future<Result> m_result;
};

// Runs work on a thread of the pool that is free now; when none is, nothing
// is run (started() is false) and the caller does without it.
template <typename Work> auto TryRunBeside(Work work)
{
    using Result = std::invoke_result_t<Work &>;
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> result = promise->get_future();
    QRunnable *task = QRunnable::create(
        [promise, work = std::move(work)]() mutable { Beside<Result>::fulfil(*promise, work); });
    if (!WorkPool().tryStart(task)) {
        delete task;
        return Beside<Result>();
    }
    return Beside<Result>(std::move(result));
}

// Runs work on a thread of the pool that is free now, or, when none is,
// here on the caller's thread before returning.
template <typename Work> auto RunBeside(Work work)
{
    using Result = std::invoke_result_t<Work &>;
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> result = promise->get_future();
    QRunnable *task
        = QRunnable::create([promise, work]() mutable { Beside<Result>::fulfil(*promise, work); });
    if (!WorkPool().tryStart(task)) {
        delete task;
        Beside<Result>::fulfil(*promise, work);
    }
    return Beside<Result>(std::move(result));
}

} // namespace tollmere
