#include "UiFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

class ButtonTest : public fixtures::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        image = &Picture("button", nullptr, {200, 80});
        button = &image->Object().AddComponent<engine::Button>();
        scene->Load();
    }
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, AListenerRunsWhileItsSubscriptionLivesAndTheAuthoredOnesAlways) {
    button->AddAuthoredListener([&] { calls.push_back("authored"); });
    const engine::Subscription first = button->AddListener([&] { calls.push_back("code 1"); });
    {
        const engine::Subscription dropped =
            button->AddListener([&] { calls.push_back("code 2"); });
    }
    const engine::Subscription third = button->AddListener([&] { calls.push_back("code 3"); });
    Tap({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "code 1", "code 3"}));

    calls.clear();
    button->RemoveAllListeners();
    const engine::Subscription replacement =
        button->AddListener([&] { calls.push_back("replacement"); });
    Tap({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "replacement"}));
    EXPECT_EQ(button->ListenerCount(), 2u);
}

TEST_F(ButtonTest, AListenerMayReplaceTheListenersWhileTheyRun) {
    engine::Subscription next;
    const engine::Subscription first = button->AddListener([&] {
        calls.push_back("first");
        button->RemoveAllListeners();
        next = button->AddListener([&] { calls.push_back("next time"); });
    });
    const engine::Subscription second = button->AddListener([&] { calls.push_back("second"); });
    button->Click();
    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "next time"}));
}

TEST_F(ButtonTest, OnlyAnInteractableEnabledButtonClicksAndItsImageShowsWhich) {
    const engine::Subscription clicking = button->AddListener([&] { calls.push_back("click"); });
    const engine::Color normal = image->DrawColor();

    button->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(image->DrawColor(), button->disabledTint);
    button->interactable = true;
    button->SetEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(image->DrawColor(), button->disabledTint) << "a disabled component looks disabled";
    EXPECT_TRUE(calls.empty());

    button->SetEnabled(true);
    Down({0, 0});
    EXPECT_EQ(image->DrawColor(), button->pressedTint);
    Up();
    EXPECT_EQ(image->DrawColor(), normal);
    EXPECT_EQ(calls, (std::vector<std::string>{"click"}));
}

TEST_F(ButtonTest, DeactivatingWhileHeldLetsGoOfThePress) {
    Down({0, 0});
    ASSERT_TRUE(button->IsHeldDown());
    image->Object().SetActive(false);
    image->Object().SetActive(true);
    EXPECT_FALSE(button->IsHeldDown());
}

} // namespace
