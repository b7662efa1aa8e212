#include "platform/core/BackgroundThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/Concurrency.h"
#include "platform/core/internal/MallocPolicy.h"

namespace platform {

namespace {

class Worker {
public:
    Worker() : thread_([this] { Loop(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Add(std::function<void()> work, bool first) {
        {
            std::lock_guard lock(mutex_);
            if (first)
                waiting_.push_front(std::move(work));
            else
                waiting_.push_back(std::move(work));
        }
        wake_.notify_one();
    }

private:
    void Loop() {
        for (;;) {
            std::function<void()> work;
            bool last = false;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
                if (stopping_) return;
                work = std::move(waiting_.front());
                waiting_.pop_front();
                last = waiting_.empty();
            }
            work();
            work = nullptr;
            // What a piece made and freed stays in this thread's own malloc arena, so a whole queue of
            // sounds would leave it holding many megabytes nothing uses.
            if (last) GiveBackFreedMemory();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

bool Hand(std::function<void()> work, bool first) {
    if (!WorkRunsSideBySide()) return false;
    static Worker worker;
    worker.Add(std::move(work), first);
    return true;
}

}  // namespace

bool BackgroundThread::Run(std::function<void()> work) { return Hand(std::move(work), false); }
bool BackgroundThread::RunFirst(std::function<void()> work) { return Hand(std::move(work), true); }

}  // namespace platform
