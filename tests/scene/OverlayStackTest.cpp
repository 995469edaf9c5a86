#include "engine/ui/OverlayStack.h"
#include "game/lists/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

class OverlayStackTest : public fixtures::GameFixture {
protected:
    Names Stack() const {
        Names names;
        for (const engine::OverlayStack::Overlay* overlay : session->GetScene().overlays.Stack())
            names.push_back(overlay->name);
        return names;
    }
};

// The stack takes its order from where each overlay draws (the overlay canvas over the main
// one, then the hierarchy), so a panel built in another place changes what Back closes first.
TEST_F(OverlayStackTest, EveryOverlayLiesWhereItDrawsTopFirst) {
    EXPECT_EQ(Stack(), (Names{"advert", "tutorial", "notification", "finale", "achievements",
                              "discovery", "description", "family", "encyclopedia", "settings",
                              "hints", "newElements", "mineralSearch", "elementSearch"}));
}

// Back closes the top open overlay, and the shared panel collider follows what is open.
TEST_F(OverlayStackTest, TheTopOpenOverlayClosesAndTheColliderFollows) {
    engine::Scene& scene = session->GetScene();
    Frames(100); // the opening screen's delay; the first start's tutorial shows
    Names open;
    for (const engine::OverlayStack::Overlay* overlay : scene.overlays.Open())
        open.push_back(overlay->name);
    EXPECT_EQ(open, Names{"tutorial"});
    EXPECT_TRUE(World().sidePanels.panelCollider->ActiveSelf());
    EXPECT_EQ(scene.overlays.CloseTop()->name, "tutorial");
    EXPECT_TRUE(scene.overlays.Open().empty());
    EXPECT_FALSE(World().sidePanels.panelCollider->ActiveSelf()) << "as the tutorial ends";
    EXPECT_EQ(scene.overlays.CloseTop(), nullptr);
}

} // namespace
