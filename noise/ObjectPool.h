#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace noise {

// A stack of reusable elements. `cap` only reserves room: the pool grows
// whenever every element is out, so it never refuses a Get.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    ObjectPool(std::function<T()> create, Action onGet, Action onRelease, Action onDestroy, int cap)
        : create_(std::move(create)),
          onGet_(std::move(onGet)),
          onRelease_(std::move(onRelease)),
          onDestroy_(std::move(onDestroy)) {
        if (!create_) throw std::invalid_argument("create");
        if (cap > 0) pool_.reserve(static_cast<std::size_t>(cap));
    }

    T Get() {
        T elem;
        if (pool_.empty()) {
            elem = create_();
            ++countAll_;
        } else {
            elem = std::move(pool_.back());
            pool_.pop_back();
        }
        if (onGet_) onGet_(elem);
        return elem;
    }

    void Release(T elem) {
        for (const T& free : pool_)
            if (free == elem) {
                platform::Log::Warning("元素已在池内!");
                return;
            }
        if (onRelease_) onRelease_(elem);
        pool_.push_back(std::move(elem));
    }

    // Forgets the free elements without touching them: they belonged to a
    // scene that is gone, so there is nothing left to destroy.
    void Forget() { pool_.clear(); }

    int CountAll() const { return countAll_; }
    int CountInactive() const { return static_cast<int>(pool_.size()); }

private:
    std::function<T()> create_;
    Action onGet_;
    Action onRelease_;
    Action onDestroy_;
    std::vector<T> pool_;
    int countAll_ = 0;
};

}  // namespace noise
