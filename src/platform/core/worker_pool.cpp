#include "platform/core/worker_pool.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

/// The game's own thread keeps working too, and the figures that matter are for a machine of eight cores.
constexpr unsigned mostWorkers = 7;
constexpr int largeBlock = 512 * 1024;

#if defined(__GLIBC__)
/// The allocator gives a thread that finds the others' arenas busy one of its own, and each arena keeps what was freed
/// in it: with the driver's thread, the renderer's and the pool's each on its own, a new player's map held megabytes
/// more. Two arenas that all share are set before main, ahead of every thread; a choice in the environment stands.
constexpr int sharedArenas = 2;
[[maybe_unused]] const bool areArenasShared =
    std::getenv("MALLOC_ARENA_MAX") == nullptr && mallopt(M_ARENA_MAX, sharedArenas) == 1;
/// The allocator keeps what was freed at the top of an arena unless that grows past a threshold, which it raises to
/// the largest block freed so far. Decoding a large picture would then leave tens of megabytes behind, and a sound
/// device opened again would take its mixer's table from the arena rather than a mapping of its own. Large blocks are
/// mapped and returned instead, from before main.
[[maybe_unused]] const bool areLargeBlocksMapped = mallopt(M_MMAP_THRESHOLD, largeBlock) == 1;
#endif

class Pool {
public:
    Pool() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, mostWorkers + 1) - 1;
        for (unsigned i = 0; i < count; ++i) workers.emplace_back([this] { Work(); });
    }

    // Jobs that have not begun by the end of the process are dropped: nobody is left to wait for them.
    ~Pool() {
        {
            const std::scoped_lock lock(mutex);
            isStopping = true;
        }
        wake.notify_all();
        for (std::thread& worker : workers) worker.join();
    }

    void Submit(std::function<void()> job, WorkerPool::Order order) {
        {
            const std::scoped_lock lock(mutex);
            if (order == WorkerPool::Order::First) {
                jobs.push_front(std::move(job));
            } else {
                jobs.push_back(std::move(job));
            }
        }
        wake.notify_one();
    }

    int GetCount() const { return static_cast<int>(workers.size()); }

private:
    void Work() {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return isStopping || !jobs.empty(); });
                if (isStopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool isStopping = false;
    std::vector<std::thread> workers;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

int WorkerPool::GetWorkerCount() { return ThePool().GetCount(); }

void WorkerPool::Submit(std::function<void()> job, Order order) { ThePool().Submit(std::move(job), order); }
