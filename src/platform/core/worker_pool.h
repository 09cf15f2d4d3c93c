#pragma once

#include <functional>
#include <future>
#include <memory>

/// Threads for work that touches nothing but what it is given, such as decoding a picture from its bytes, so that the
/// game's thread can build a scene meanwhile. The results do not depend on which thread did the work or when.
class WorkerPool {
public:
    /// Jobs run in the order given, but for those that are `First`, which the game's thread will soon wait for.
    enum class Order { Queued, First };

    /// Starts the job on a free worker; the future gives its result or rethrows what it threw.
    template <class Job>
    static auto Run(Job job, Order order = Order::Queued) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        std::future<decltype(job())> result = task->get_future();
        Submit([task] { (*task)(); }, order);
        return result;
    }

    /// The number of workers, which never changes.
    static int GetWorkerCount();

private:
    static void Submit(std::function<void()> job, Order order);
};
