#pragma once
#include <functional>
#include <utility>
#include <vector>

// An event shared by every instance of a class: subscribers run in subscription order.
template <class... Args>
class ClassEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a subscriber and returns its id, which remove() takes.
    int add(Handler handler) {
        subscribers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    // Removes the subscriber with that id; an unknown id is ignored.
    void remove(int id) {
        std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; });
    }
    // Runs every subscriber present when raising began; does nothing without subscribers.
    void raise(Args... args) const {
        const auto current = subscribers_;
        for (const auto& s : current)
            if (s.handler) s.handler(args...);
    }
    int subscriberCount() const { return static_cast<int>(subscribers_.size()); }

private:
    struct Subscriber {
        int id;
        Handler handler;
    };
    std::vector<Subscriber> subscribers_;
    int lastId_ = 0;
};
