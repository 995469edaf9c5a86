#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// An owner of events, as a component is: it alone raises them; anyone may listen.
class Door {
public:
    engine::Event<Door, int> opened;
    engine::Event<Door> closed;

    void Open(int width) { opened.Raise(width); }
    void Close() { closed.Raise(); }
    void ForgetListeners() { opened.Clear(); }
};

// Listening is open to all; raising or clearing is the owner's alone, through the event and
// through its sink alike.
template <class E>
concept RaisableOutside = requires(E& event) {
    event.Raise(1);
};
template <class E>
concept ClearableOutside = requires(E& event) {
    event.Clear();
};
template <class E>
concept Connectable = requires(E& event) {
    event.Connect([](int) {});
    event.Subscribe([](int) {});
};
static_assert(!RaisableOutside<engine::Event<Door, int>>,
              "Raise is not callable from outside the owner");
static_assert(!RaisableOutside<engine::Sink<int>>, "nor through the event's sink");
static_assert(!ClearableOutside<engine::Event<Door, int>>,
              "Clear is not callable from outside the owner");
static_assert(Connectable<engine::Event<Door, int>>, "anyone may connect");
static_assert(!std::is_copy_constructible_v<engine::Event<Door, int>>);

TEST(EventTest, AConnectionEndsWithItsSubscription) {
    Door door;
    std::vector<int> heard;
    std::optional<engine::Subscription> first =
        door.opened.Connect([&](int v) { heard.push_back(v); });
    engine::Subscription second = door.opened.Connect([&](int v) { heard.push_back(10 * v); });
    door.Open(1);
    first.reset(); // the listener goes: it must never be called again
    door.Open(2);
    engine::Subscription moved = std::move(second);
    EXPECT_FALSE(second.Active());
    door.Open(3);
    moved.Reset();
    door.Open(4);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 20, 30}));
    EXPECT_FALSE(door.opened.HasHandlers());
}

TEST(EventTest, ASubscriptionMayOutliveItsEvent) {
    engine::Subscription subscription;
    {
        Door door;
        subscription = door.closed.Connect([] {});
        EXPECT_EQ(door.closed.HandlerCount(), 1u);
    }
    subscription.Reset(); // nothing left to unsubscribe from, and no crash
    EXPECT_FALSE(subscription.Active());
}

TEST(EventTest, TheOwnerMayClearItsListeners) {
    Door door;
    int heard = 0;
    door.opened.Subscribe([&](int) { ++heard; });
    engine::Subscription kept = door.opened.Connect([&](int) { ++heard; });
    door.ForgetListeners();
    door.Open(1);
    EXPECT_EQ(heard, 0);
    kept.Reset(); // its handler has gone already: nothing to do
    EXPECT_FALSE(door.opened.HasHandlers());
}

} // namespace
