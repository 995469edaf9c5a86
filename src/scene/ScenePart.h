#pragma once

#include <nlohmann/json.hpp>

#include <vector>

namespace scene {

class GameWorld;

// One part of the authored scene: a panel, a screen or a piece of the game with everything it
// needs. GameWorld keeps its parts in one list, in the order they are made, and goes through
// it three times: it builds every part, then links every part, and a state dump asks every
// part for its fields.
class ScenePart {
public:
    // Joins `parts`, the world's list, at its end.
    explicit ScenePart(std::vector<ScenePart*>& parts) { parts.push_back(this); }
    // The list holds the part's address.
    ScenePart(const ScenePart&) = delete;
    ScenePart& operator=(const ScenePart&) = delete;
    virtual ~ScenePart() = default;

    // Creates the part's objects and components (in hierarchy order) and keeps the handles;
    // the parts before it are built.
    virtual void Build(GameWorld& world) = 0;
    // Sets the references of the part's own components to the rest of the scene, once every
    // part is built; it sets nothing on another part's components.
    virtual void Link(GameWorld& world) = 0;
    // Adds the part's fields to a state dump.
    virtual void Dump(const GameWorld& world, nlohmann::json& dump) const = 0;
};

} // namespace scene
