#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A class-wide event. Subscribing or unsubscribing replaces the handler list
// instead of editing it, so a raise in progress keeps the list it started with.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const void* owner, Handler handler) {
        auto next = std::make_shared<List>(handlers_ ? *handlers_ : List{});
        next->push_back({owner, std::move(handler)});
        handlers_ = std::move(next);
    }

    // Removes every handler the owner subscribed.
    void Unsubscribe(const void* owner) {
        if (!handlers_) return;
        auto next = std::make_shared<List>();
        for (const auto& entry : *handlers_)
            if (entry.owner != owner) next->push_back(entry);
        handlers_ = std::move(next);
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) return;
        for (const auto& entry : *snapshot) entry.handler(args...);
    }

    bool IsSubscribed(const void* owner) const {
        if (handlers_)
            for (const auto& entry : *handlers_)
                if (entry.owner == owner) return true;
        return false;
    }
    std::size_t HandlerCount() const { return handlers_ ? handlers_->size() : 0; }
    void Clear() { handlers_.reset(); }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> handlers_;
};

}  // namespace platform
