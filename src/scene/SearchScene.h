#pragma once

#include "scene/ScenePart.h"

#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
}

namespace services {
class NativeTextInput;
}

namespace game {
class SableInputField;
class SearchElementInput;
class SearchMineralInput;
class SearchEncyclopediaInput;
} // namespace game

namespace scene {

class GameWorld;

// Authors the search boxes of the element list, the mineral list and the encyclopedia.
struct SearchScene : ScenePart {
    using ScenePart::ScenePart;

    void Build(GameWorld& world) override;
    void Link(GameWorld& world) override;
    void Dump(const GameWorld& world, nlohmann::json& dump) const override;

    services::NativeTextInput* nativeTextInput = nullptr;
    engine::SceneObject* elementSearchButton = nullptr; // the search button over the element list
    engine::SceneObject* mineralSearchButton = nullptr;
    game::SableInputField* elementField = nullptr;
    game::SableInputField* mineralField = nullptr;
    // The encyclopedia's search field, inside the encyclopedia's body; the encyclopedia list
    // clears it each time it is shown.
    game::SableInputField* encyclopediaField = nullptr;
    game::SearchElementInput* searchElementInput = nullptr;
    game::SearchMineralInput* searchMineralInput = nullptr;
    game::SearchEncyclopediaInput* searchEncyclopediaInput = nullptr;
};

} // namespace scene
