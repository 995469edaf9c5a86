#include "game/lists/GameFixture.h"

#include "game/discovery/DiscoveryPanelController.h"
#include "services/gameservices/AchievementBanner.h"
#include "services/gameservices/OfflineGameServices.h"

#include <gtest/gtest.h>

namespace {

bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

// The banner in the real game, on the screens the game is laid out for.
class AchievementBannerLayoutTest : public fixtures::GameFixture {
protected:
    void StartOn(int width, int height) {
        session.reset();
        session = std::make_unique<app::GameSession>(
            app::GameSession::Config{dataDir, 1, width, height}, audio, clock, text);
        ASSERT_TRUE(session->Start());
        Frames(1);
    }
    services::AchievementBanner& Banner() const { return *World().discovery.banner; }
};

TEST_F(AchievementBannerLayoutTest, ItNeverCoversTheGrownDiscoveryPanel) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{720, 1680},
                                        std::pair{1080, 1920}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        StartOn(width, height);
        engine::SceneObject& panel = *World().discovery.discoveryPanel;
        World().discovery.discoveryPanelController->item = &Mineral("Quartz");
        panel.SetActive(true);
        Frames(60);
        ASSERT_NEAR(panel.LocalScale().x, 1, 1e-3);
        Banner().Announce("New Mineralogist");
        Frames(1);
        ASSERT_TRUE(Banner().Object().ActiveInHierarchy());
        EXPECT_FALSE(Overlap(Banner().Object().WorldRect(), panel.WorldRect()));
        const engine::Rect overlay = World().OverlayCanvas().WorldRect();
        const engine::Rect banner = Banner().Object().WorldRect();
        EXPECT_LE(banner.Top(), overlay.Top()) << "on the screen";
    }
}

} // namespace
