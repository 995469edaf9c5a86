#include "scene/GameWorld.h"

#include "content/catalogue/Catalogue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/OverlayStack.h"
#include "game/Layer.h"
#include "game/catalogue/SaveControl.h"
#include "game/hints/AdsTimeControl.h"
#include "game/workplace/BoardStore.h"
#include "scene/ProgressRecord.h"

#include <cassert>

namespace scene {

namespace {
engine::SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name,
                                engine::LayerName layer, int order) {
    engine::SceneObject& object = scene.CreateObject(name);
    object.EnsureRect();
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingLayer = layer;
    canvas.sortingOrder = order;
    return object;
}
} // namespace

GameWorld::GameWorld(engine::Scene& scene, content::Catalogue& catalogue, Devices devices)
    : scene_(scene), catalogue_(catalogue), devices_(std::move(devices)) {
    assert(devices_.assets && "the scene reads its icons and settings from the assets");
    scene.sortingLayers = game::Layer::Order();
    // The game manager is the first root: the element list on it restores progress before any
    // other component is created.
    BuildProgress();
    mainCanvas_ = &MakeCanvas(scene, "Canvas", game::Layer::Background, 0);
    overlayCanvas_ = &MakeCanvas(scene, "OverlayCanvas", game::Layer::Overlay, 0);

    for (ScenePart* part : parts_)
        part->Build(*this);
    for (ScenePart* part : parts_)
        part->Link(*this);
}

void GameWorld::BuildProgress() {
    const ProgressRecord record{unlockedElementList_, catalogue_.elementDataBase,
                                unlockedMineralList_, catalogue_.mineralDataBase};
    record.AuthorStartingElements();
    gameManager_ = &scene_.CreateObject("GameManager");
    saveControl_ = &record.Build(*gameManager_);
    // The record is loaded by the element list when it is created (ListsScene).
}

void GameWorld::Dump(nlohmann::json& dump) const {
    auto names = [](const game::UnlockedItemList& list) {
        nlohmann::json ids = nlohmann::json::array();
        for (const game::Item* item : list.listSO)
            ids.push_back(item->name);
        return ids;
    };
    dump["unlockedElements"] = names(unlockedElementList_);
    dump["unlockedMinerals"] = names(unlockedMineralList_);
    dump["savePath"] = saveControl_->FilePath();

    for (const ScenePart* part : parts_)
        part->Dump(*this, dump);

    nlohmann::json overlays = nlohmann::json::array();
    for (const engine::OverlayStack::Overlay* overlay : scene_.overlays.Open())
        overlays.push_back(overlay->name);
    dump["overlays"] = overlays;
}

void GameWorld::KeepProgress() {
    saveControl_->Save();
    workplace.boardStore->Store();
    // Off (the hints panel closed), the component holds no allowance of its own: the stored
    // pair is already what the next start must find.
    if (hints.adsTimeControl->IsActiveAndEnabled()) hints.adsTimeControl->Store();
}

} // namespace scene
