#pragma once

#include "scene/ScenePart.h"

#include <nlohmann/json.hpp>

#include <string_view>

#include <vector>

namespace engine {
class Button;
class RecyclingList;
class Scene;
class SceneObject;
class ScrollView;
class TextLabel;
} // namespace engine

namespace game {
class ElementListControl;
class ElementPanelController;
class ElementScrollRect;
class LeavingNote;
class MineralListControl;
class MineralScrollRect;
} // namespace game

namespace scene {

class GameWorld;

// Authors the element and mineral lists with their views, the gift button, progress bar,
// remaining label, end banner, the note on items leaving the lists and the new elements panel.
struct ListsScene : ScenePart {
    using ScenePart::ScenePart;

    // The list cell template: tag "ListItem", collider and ItemInfo.
    static constexpr const char* kCellTemplate = "ListCell";
    // What the mineral list says before the first discovery.
    static constexpr std::string_view kMineralListEmptyText =
        "No minerals yet.\nDrop one element on another in the middle to make one.";

    // Registers the cell template with the scene.
    static void RegisterCellTemplate(engine::Scene& scene);

    // Puts the element list on the GameManager right after the progress record, so that it
    // restores progress before any other component is created; the workplace's Build calls it
    // before it adds merge resolution there.
    void BuildOnGameManager(GameWorld& world);
    // Puts the mineral list on the GameManager, after merge resolution.
    void BuildMineralListOnGameManager(GameWorld& world);
    void Build(GameWorld& world) override;
    void Link(GameWorld& world) override;
    void Dump(const GameWorld& world, nlohmann::json& dump) const override;

    game::ElementListControl* elementListControl = nullptr; // on the GameManager
    game::MineralListControl* mineralListControl = nullptr; // on the GameManager
    game::ElementScrollRect* elementScrollRect = nullptr;
    game::MineralScrollRect* mineralScrollRect = nullptr;
    engine::RecyclingList* elementList = nullptr; // the element list's recycling list
    engine::RecyclingList* mineralList = nullptr;
    engine::ScrollView* elementScrollView = nullptr; // the scroll views under those lists
    engine::ScrollView* mineralScrollView = nullptr;
    // The strips beside the cells: a drag on one scrolls its list without taking an item.
    engine::SceneObject* elementStrip = nullptr;
    engine::SceneObject* mineralStrip = nullptr;
    engine::SceneObject* elementColumn = nullptr; // "Canvas/ElementColumn"
    engine::SceneObject* mineralColumn = nullptr; // "Canvas/MineralColumn"
    // Where each column's search box goes: the header strip above the list, holding the
    // search button on its right.
    engine::SceneObject* elementHeader = nullptr;
    engine::SceneObject* mineralHeader = nullptr;
    engine::SceneObject* giftButton = nullptr;
    engine::TextLabel* remainingText = nullptr;
    std::vector<engine::SceneObject*> progressSegments;
    engine::SceneObject* endBanner = nullptr;
    engine::TextLabel* endBannerText = nullptr;
    game::LeavingNote* leavingNote = nullptr; // over the footer, shown a few seconds
    game::ElementPanelController* elementPanelController = nullptr;
    engine::SceneObject* newElementsPanel = nullptr;    // on the overlay
    engine::SceneObject* newElementsBackdrop = nullptr; // the panel's collider, behind it

private:
    // The element cells' badges: `on`, `counts` (each listed element's count) and `cells` (the
    // text of each cell's badge on the screen, or null when hidden).
    nlohmann::json RecipeBadgesDump() const;
    void BuildFooter(GameWorld& world);
    void BuildNewElementsPanel(GameWorld& world);
};

} // namespace scene
