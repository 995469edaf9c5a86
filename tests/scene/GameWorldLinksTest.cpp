/*
 * Builds the game scene through the fixture and checks that its list of missing component links is
 * empty, then breaks one link to see it reported.
 */
#include "game/lists/GameFixture.h"

#include <gtest/gtest.h>

namespace {

class GameWorldLinksTest : public fixtures::GameFixture {
protected:
    std::vector<std::string> Missing() const {
        std::vector<std::string> lines;
        for (const engine::MissingLink& link : session->GetScene().MissingLinks())
            lines.push_back(link.Describe());
        return lines;
    }
};

TEST_F(GameWorldLinksTest, TheBuiltSceneLeavesNoRequiredLinkUnset) {
    EXPECT_EQ(Missing(), std::vector<std::string>{}) << "inactive panels included";

    // Without this deliberately cut link, a check that never finds anything would pass too.
    World().workplace.mergeControl->discoveryPanel = nullptr;
    EXPECT_EQ(Missing(), std::vector<std::string>{"MergeControl on GameManager: the link "
                                                  "'discoveryPanel' is not set, so the component "
                                                  "stays off"});
}

} // namespace
