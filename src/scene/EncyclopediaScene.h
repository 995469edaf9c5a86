#pragma once

#include "scene/ScenePart.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace engine {
class Button;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {
class DescriptionPanelControl;
class EncyclopediaButton;
class EncyclopediaListControl;
class FamilyFilter;
class EncyclopediaScrollRect;
class EncyclopediaStorage;
} // namespace game

namespace scene {

class GameWorld;

// Authors the encyclopedia list, its counter, and the mineral description panel.
struct EncyclopediaScene : ScenePart {
    using ScenePart::ScenePart;

    void Build(GameWorld& world) override;
    void Link(GameWorld& world) override;
    void Dump(const GameWorld& world, nlohmann::json& dump) const override;

    game::EncyclopediaStorage* encyclopediaStorage = nullptr;
    game::EncyclopediaScrollRect* encyclopediaScrollRect = nullptr;
    game::EncyclopediaListControl* encyclopediaListControl = nullptr;
    game::FamilyFilter* familyFilter = nullptr; // the family chips under the showcase
    game::DescriptionPanelControl* descriptionPanelControl = nullptr;
    engine::SceneObject* descriptionPanel = nullptr;
    engine::TextLabel* discoveredText = nullptr;
    // Where the encyclopedia's search field goes: a strip across the top of the list body,
    // stretched, 72 units tall.
    engine::SceneObject* searchSlot = nullptr;
    // The shelf of famous stones above the list, each opening its page once discovered.
    std::vector<game::EncyclopediaButton*> showcase;
    engine::Button* backButton = nullptr; // the page's way back to the list

private:
    void BuildDescription(GameWorld& world);
};

} // namespace scene
