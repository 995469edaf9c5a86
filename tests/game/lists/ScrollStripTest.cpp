#include "GameFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::Vector2;

// The strip beside each list works as a scroll bar.
class ScrollStripTest : public fixtures::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (int g = 0; g < 5; ++g) { // a list several pages long
            while (!World().lists.giftButton->ActiveSelf())
                DiscoverMore(1);
            Elements().AddGiftElementButton();
        }
        Frames(100); // the opening screen may be touched away after 1.5 s
        Touch(Down, {600, 600});
        Touch(Up, {600, 600});
        Frames(30);
        if (engine::SceneObject* skip =
                session->GetScene().Find("OverlayCanvas/Tutorial/Card/Page1/Skip")) {
            const Vector2 at = Screen(skip->WorldRect().Center());
            Touch(Down, at);
            Touch(Up, at);
        }
        Frames(30);
        Scroll().SetVerticalNormalizedPosition(0.5f);
        Frames(2);
    }

    static constexpr auto Down = engine::PointerEvent::Kind::Down;
    static constexpr auto Move = engine::PointerEvent::Kind::Move;
    static constexpr auto Up = engine::PointerEvent::Kind::Up;
    void Touch(engine::PointerEvent::Kind kind, Vector2 screen) {
        session->GetScene().input.Feed({kind, 0, screen});
        Frames(1);
    }
    Vector2 Screen(Vector2 world) const { return session->GetScene().camera.WorldToScreen(world); }
    engine::ScrollView& Scroll() const { return *World().lists.elementScrollView; }
    float Position() const { return Scroll().VerticalNormalizedPosition(); }
    engine::SceneObject& Grip() const { return *World().lists.elementStrip->Child(0); }
    Vector2 GripOnScreen() const { return Screen(Grip().WorldRect().Center()); }
};

TEST_F(ScrollStripTest, DraggingTheGripDownMovesTheViewDownAndTheGripWithTheFinger) {
    for (float way : {1.0f, -1.0f}) {
        SCOPED_TRACE(way > 0 ? "down" : "up");
        const float before = Position();
        const Vector2 from = GripOnScreen();
        Touch(Down, from);
        for (int i = 1; i <= 10; ++i)
            Touch(Move, from + Vector2{0, way * 6.0f * static_cast<float>(i)});
        Touch(Up, from + Vector2{0, way * 60});
        Frames(30);
        // Down the screen shows what lies further down: a lower normalised position.
        EXPECT_LT(way * (Position() - before), -0.01f);
        EXPECT_NEAR(GripOnScreen().y, from.y + way * 60, 2) << "the grip stays under the finger";
    }
}

TEST_F(ScrollStripTest, ATapAboveOrBelowTheGripPagesThatWay) {
    const engine::Rect strip = World().lists.elementStrip->WorldRect();
    for (float way : {1.0f, -1.0f}) {
        SCOPED_TRACE(way > 0 ? "below" : "above");
        Scroll().SetVerticalNormalizedPosition(0.5f);
        Frames(2);
        const float before = Position();
        const float view = Scroll().ViewBounds().height;
        const float hidden = Scroll().ContentBounds().height - view;
        // Halfway between the grip and that end of the strip.
        const Vector2 grip = GripOnScreen();
        const float end = Screen({0, way > 0 ? strip.y : strip.Top()}).y;
        const Vector2 at{grip.x, (grip.y + end) / 2};
        Touch(Down, at);
        Touch(Up, at);
        Frames(30);
        EXPECT_NEAR(Position(), before - way * view / hidden, 0.01f);
    }
}

} // namespace
