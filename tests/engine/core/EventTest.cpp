/*
 * Shows that a handler is called for as long as its Subscription lives and has not been reset, and
 * that moving the subscription carries the connection along. An event may also go first, leaving
 * its subscriptions harmless to reset.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

TEST(EventTest, AConnectionEndsWithItsSubscription) {
    engine::Event<int> event;
    std::vector<int> heard;
    std::optional<engine::Subscription> first = event.Connect([&](int v) { heard.push_back(v); });
    engine::Subscription second = event.Connect([&](int v) { heard.push_back(10 * v); });
    event.Raise(1);
    first.reset(); // the listener goes: it must never be called again
    event.Raise(2);
    // The connection follows the move, so 3 is still heard, as 30, and ends when moved is reset.
    engine::Subscription moved = std::move(second);
    EXPECT_FALSE(second.Active());
    event.Raise(3);
    moved.Reset();
    event.Raise(4);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 20, 30}));
    EXPECT_FALSE(event.HasHandlers());
}

TEST(EventTest, ASubscriptionMayOutliveItsEvent) {
    engine::Subscription subscription;
    {
        engine::Event<> event;
        subscription = event.Connect([] {});
        EXPECT_EQ(event.HandlerCount(), 1u);
    }
    subscription.Reset(); // nothing left to unsubscribe from, and no crash
    EXPECT_FALSE(subscription.Active());
}

} // namespace
