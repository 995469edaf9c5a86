#include "game/catalogue/ItemDisplay.h"
#include "engine/core/SceneObject.h"

#include "SceneFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace {

class ItemDisplayTest : public fixtures::SceneFixture {};

TEST_F(ItemDisplayTest, AWorkObjectTakesItsItemsPictureOnItsFirstFrame) {
    game::Item quartz;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->key = "minerals:quartz";
    quartz.displayUI = sprite;
    engine::SceneObject& object = scene->CreateObject("Quartz");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<game::ItemDisplay>().item = &quartz;
    scene->Load();
    EXPECT_EQ(renderer.sprite, nullptr) << "the picture is set when the object starts";
    Frames(1);
    EXPECT_EQ(renderer.sprite, quartz.displayUI);
}

} // namespace
