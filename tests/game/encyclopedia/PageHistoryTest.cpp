#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/discovery/DiscoveryPanelController.h"
#include "game/encyclopedia/CombinationButton.h"
#include "game/encyclopedia/DescriptionPanelControl.h"
#include "game/lists/GameFixture.h"
#include "game/shell/BackKeyControl.h"
#include "game/shell/ButtonsControl.h"
#include "game/shell/TutorialControl.h"

#include <gtest/gtest.h>

// A mineral tapped on a mineral's page opens its page; Back walks back page by page, each as
// it was left, and only then to the list.
namespace {

class PageHistoryTest : public fixtures::GameFixture {
protected:
    game::DescriptionPanelControl& Page() { return *World().encyclopedia.descriptionPanelControl; }
    std::string Shown() {
        if (!World().encyclopedia.descriptionPanel->ActiveInHierarchy()) return "list";
        return Page().item->name;
    }
    // Presses the slot showing `id` among the page's "what it makes" rows.
    void PressProduct(const std::string& id) {
        for (engine::SceneObject* row : Page().whatMakesParent->Children()) {
            auto* slot = row->Child(0)->GetComponent<game::CombinationButton>();
            if (row->ActiveSelf() && slot->item && slot->item->name == id) {
                slot->CombinationPage();
                Frames(1);
                return;
            }
        }
        ADD_FAILURE() << id << " is not among the products";
    }
    void PressIngredient() {
        Page().merge1Display->Object().GetComponent<game::CombinationButton>()->CombinationPage();
        Frames(1);
    }
    engine::ScrollView& Scroll() { return *Page().Object().GetComponent<engine::ScrollView>(); }
};

TEST_F(PageHistoryTest, BackReturnsPageByPageThenToTheList) {
    for (const char* id : {"Quartz", "Hematite", "Magnetite"})
        Discover(Mineral(id));
    // Nothing else open for Back to close first: each discovery's panel is closed, and the
    // tutorial goes.
    World().settings.tutorialControl->End();
    World().sidePanels.buttonsControl->Encyclopedia();
    Frames(60);
    Page().item = &Mineral("Hematite"); // as its cell's press does
    World().encyclopedia.descriptionPanel->SetActive(true);
    Frames(2);
    ASSERT_EQ(Shown(), "Hematite");

    Scroll().SetVerticalNormalizedPosition(0.25f); // down at what it makes
    PressProduct("Magnetite");
    EXPECT_EQ(Shown(), "Magnetite");
    EXPECT_FLOAT_EQ(Scroll().VerticalNormalizedPosition(), 1) << "a new page starts at its top";
    PressIngredient(); // Magnetite is Hematite and Iron
    EXPECT_EQ(Shown(), "Hematite");
    ASSERT_EQ(Page().history.size(), 2u);

    World().encyclopedia.backButton->Click();
    Frames(1);
    EXPECT_EQ(Shown(), "Magnetite");
    World().sidePanels.backKeyControl->Back();
    Frames(1);
    EXPECT_EQ(Shown(), "Hematite");
    EXPECT_NEAR(Scroll().VerticalNormalizedPosition(), 0.25f, 0.01f) << "as it was left";
    World().sidePanels.backKeyControl->Back();
    Frames(1);
    EXPECT_EQ(Shown(), "list");

    // A page opened from the list again starts a history of its own.
    World().encyclopedia.descriptionPanel->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Page().history.empty());
    World().encyclopedia.backButton->Click();
    Frames(1);
    EXPECT_EQ(Shown(), "list");
}

} // namespace
