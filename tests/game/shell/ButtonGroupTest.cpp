#include "game/shell/ButtonGroup.h"
#include "engine/core/SceneObject.h"

#include "SceneFixture.h"

namespace {

class ButtonGroupTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::SceneObject& root = scene->CreateObject("Group");
        group = &root.AddComponent<game::ButtonGroup>();
        for (int i = 0; i < 4; ++i)
            group->objectsToSwap.push_back(&scene->CreateObject("Page" + std::to_string(i), &root));
        scene->Load();
    }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (auto* object : group->objectsToSwap)
            active.push_back(object->ActiveSelf());
        return active;
    }
    game::ButtonGroup* group = nullptr;
};

TEST_F(ButtonGroupTest, ShowsOnlyThePressedNumber) {
    group->OnPressed(2);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, true, false}));
    group->OnPressed(0);
    EXPECT_EQ(Active(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(ButtonGroupTest, NumberOutsideTheListHidesAll) {
    for (int number : {4, -1}) {
        group->OnPressed(1);
        group->OnPressed(number);
        EXPECT_EQ(Active(), (std::vector<bool>(4, false))) << number;
    }
}

} // namespace
