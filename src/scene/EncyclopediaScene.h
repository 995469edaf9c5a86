#pragma once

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
struct EncyclopediaScene {
    // Creates the objects and components (in hierarchy order) and keeps the handles below.
    void Build(GameWorld& world);
    // Sets the references to other parts of the scene, once every part is built.
    void Link(GameWorld& world);
    // Adds this part's fields to a state dump.
    void Dump(const GameWorld& world, nlohmann::json& dump) const;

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
