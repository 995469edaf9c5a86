#include "engine/core/EventLog.h"
#include "engine/input/Input.h"
#include "game/lists/GameFixture.h"

#include "engine/ui/Button.h"
#include "game/shell/BackKeyControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Back on each panel that closes with an animation: the panel goes the way its own close
// takes it, and gives the game back (its controls, the touches the panel held).
class BackKeyTest : public fixtures::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Into play: the opening screen touched away, the tutorial skipped.
        Frames(100);
        engine::Input& input = session->GetScene().input;
        input.Feed({engine::PointerEvent::Kind::Down, 0, {360, 640}});
        Frames(1);
        input.Feed({engine::PointerEvent::Kind::Up, 0, {360, 640}});
        Frames(30);
        engine::SceneObject* skip =
            session->GetScene().Find("OverlayCanvas/Tutorial/Card/Page1/Skip");
        ASSERT_TRUE(skip);
        skip->GetComponent<engine::Button>()->Click();
        Frames(30);
        session->GetScene().Events().AddListener(
            [this](const std::string& type, const nlohmann::json& fields) {
                if (type == "back") closed.push_back(fields["closed"]);
            });
    }
    void Back() {
        session->GetScene().input.FeedKey(game::BackKeyControl::kKey);
        Frames(1);
    }
    std::vector<std::string> closed;
};

TEST_F(BackKeyTest, BackClosesAnAnimatedPanelAsItsOwnCloseDoes) {
    const struct Case {
        const char* step;
        std::function<void()> open;
        std::function<engine::SceneObject*()> panel;
        std::function<engine::SceneObject*()> backdrop; // the collider that holds touches
    } cases[] = {
        {"discovery",
         [&] {
             // A merge's end opens it, the player's controls held while it shows.
             Merge(*NotFound(1).front());
         },
         [&] { return World().discovery.discoveryPanel; },
         [&] { return World().sidePanels.panelCollider; }},
        {"newElements",
         [&] {
             while (!GiftShown())
                 DiscoverMore(1);
             Elements().AddGiftElementButton();
         },
         [&] { return World().lists.newElementsPanel; },
         [&] { return World().lists.newElementsBackdrop; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        c.open();
        Frames(120); // grown, and the discovery's sequence done
        ASSERT_TRUE(c.panel()->ActiveInHierarchy());
        closed.clear();
        Back();
        Frames(120);
        EXPECT_EQ(closed, std::vector<std::string>{c.step});
        EXPECT_FALSE(c.panel()->ActiveInHierarchy());
        EXPECT_FALSE(c.backdrop()->ActiveSelf()) << "touches reach the game";
        EXPECT_TRUE(World().workplace.userInterface->playerControls);
        Back();
        EXPECT_EQ(closed.size(), 1u) << "nothing else was open";
    }
}

} // namespace
