#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A subscription that ends itself: destroying (or resetting) it unsubscribes its handler. A
// component that listens to another object's event keeps one as a member, so a destroyed
// listener is never called. It may outlive its event; ending it then does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (end_) std::exchange(end_, nullptr)();
    }
    bool Active() const { return static_cast<bool>(end_); }

private:
    std::function<void()> end_;
};

// The listening side of a multicast event: anyone may subscribe to it, none but the event's
// owner may raise it (see Event). Handlers run in subscription order; raising with no handler
// does nothing. A handler may subscribe or unsubscribe handlers while the event is being
// raised; the change takes effect from the next raise.
template <class... Args> class Sink {
public:
    using Handler = std::function<void(Args...)>;

    // Subscriptions hold on to the event's own handler list, so an event is never copied.
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    // For a handler that lives as long as the event (an object listening to its own event, or
    // a link authored for the scene's life); anything else takes a Connect.
    int Subscribe(Handler handler) {
        state_->handlers.push_back({state_->nextToken, std::move(handler)});
        return state_->nextToken++;
    }
    void Unsubscribe(int token) {
        std::erase_if(state_->handlers, [token](const Entry& e) { return e.token == token; });
    }
    // Subscribes for as long as the returned subscription lives.
    [[nodiscard]] Subscription Connect(Handler handler) {
        const int token = Subscribe(std::move(handler));
        return Subscription([state = std::weak_ptr<State>(state_), token] {
            if (const auto alive = state.lock())
                std::erase_if(alive->handlers,
                              [token](const Entry& e) { return e.token == token; });
        });
    }
    bool HasHandlers() const { return !state_->handlers.empty(); }
    size_t HandlerCount() const { return state_->handlers.size(); }

protected:
    Sink() = default;
    ~Sink() = default;

    void Raise(Args... args) const {
        const auto snapshot = state_->handlers;
        for (const auto& entry : snapshot)
            entry.handler(args...);
    }
    void Clear() { state_->handlers.clear(); }

private:
    struct Entry {
        int token;
        Handler handler;
    };
    // Shared with the subscriptions, which may outlive the event.
    struct State {
        std::vector<Entry> handlers;
        int nextToken = 1;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// An event that `Owner` declares: everyone connects through its Sink, and only the owner's own
// code raises or clears it, so nothing else can pretend that what the event tells happened.
template <class Owner, class... Args> class Event : public Sink<Args...> {
    friend Owner;
    using Sink<Args...>::Raise;
    using Sink<Args...>::Clear;

public:
    Event() = default;
};

} // namespace engine
