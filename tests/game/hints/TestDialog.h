#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Layer.h"
#include "game/Tag.h"
#include "game/shell/Notification.h"

namespace fixtures {

// A small notification dialog on its own canvas, centred on the screen: a 400 x 100 top area
// over a 400 x 180 down area with the two buttons, both areas tagged "Notification".
struct TestDialog {
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialog = nullptr;
    game::Notification* notification = nullptr;

    explicit TestDialog(engine::Scene& scene) {
        scene.sortingLayers = game::Layer::Order();
        canvas = &scene.CreateObject("Canvas");
        canvas->EnsureRect();
        canvas->AddComponent<engine::Canvas>().sortingLayer = game::Layer::Overlay;
        dialog = &Rect(scene, "Notification", canvas, {0, 0}, {400, 300});
        notification = &dialog->AddComponent<game::Notification>();
        engine::SceneObject& top = Area(scene, "TopPanel", {0, 100}, {400, 100});
        engine::SceneObject& down = Area(scene, "DownPanel", {0, -50}, {400, 180});
        notification->topPanel = &top;
        notification->downPanel = &down;
        notification->title =
            &Rect(scene, "Title", &top, {0, 0}, {380, 60}).AddComponent<engine::TextLabel>();
        notification->description = &Rect(scene, "Description", &down, {0, 20}, {380, 100})
                                         .AddComponent<engine::TextLabel>();
        notification->yesButton = &Button(scene, "YesButton", &down, {-100, -60});
        notification->noButton = &Button(scene, "NoButton", &down, {100, -60});
        notification->yesButtonText =
            notification->yesButton->Object().Child(0)->GetComponent<engine::TextLabel>();
        notification->noButtonText =
            notification->noButton->Object().Child(0)->GetComponent<engine::TextLabel>();
        dialog->SetActive(false);
    }

    static engine::SceneObject& Rect(engine::Scene& scene, const std::string& name,
                                     engine::SceneObject* parent, engine::Vector2 position,
                                     engine::Vector2 size) {
        engine::SceneObject& object = scene.CreateObject(name, parent);
        object.EnsureRect().sizeDelta = size;
        object.SetAnchoredPosition(position);
        return object;
    }
    engine::SceneObject& Area(engine::Scene& scene, const std::string& name,
                              engine::Vector2 position, engine::Vector2 size) {
        engine::SceneObject& area = Rect(scene, name, dialog, position, size);
        area.AddComponent<engine::Image>();
        area.AddComponent<engine::BoxCollider2D>().SetSize(size);
        area.SetTag(game::Tag::Notification);
        return area;
    }
    static engine::Button& Button(engine::Scene& scene, const std::string& name,
                                  engine::SceneObject* parent, engine::Vector2 position) {
        engine::SceneObject& object = Rect(scene, name, parent, position, {160, 50});
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<engine::Button>();
        Rect(scene, "Text", &object, {0, 0}, {160, 50}).AddComponent<engine::TextLabel>();
        return button;
    }
};

} // namespace fixtures
