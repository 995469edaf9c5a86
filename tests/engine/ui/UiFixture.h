#pragma once

#include "SceneFixture.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"

#include <string>

namespace fixtures {

// A scene with one root canvas (720 x 1280 units, one pixel a unit, the origin at the screen's
// centre) and a finger driven through the real input.
class UiFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        canvas = &scene->CreateObject("Canvas");
        canvas->EnsureRect();
        canvas->AddComponent<engine::Canvas>();
    }

    // A rectangle of `size` whose centre sits `at` from its parent's centre.
    engine::SceneObject& Box(const std::string& name, engine::SceneObject* parent,
                             engine::Vector2 size, engine::Vector2 at = {}) {
        engine::SceneObject& o = scene->CreateObject(name, parent ? parent : canvas);
        engine::RectTransform& rect = o.EnsureRect();
        rect.sizeDelta = size;
        rect.anchoredPosition = at;
        return o;
    }
    engine::Image& Picture(const std::string& name, engine::SceneObject* parent,
                           engine::Vector2 size, engine::Vector2 at = {}) {
        return Box(name, parent, size, at).AddComponent<engine::Image>();
    }

    // Screen pixels of a canvas point.
    static engine::Vector2 Screen(engine::Vector2 world) { return {360 + world.x, 640 - world.y}; }

    void Down(engine::Vector2 world) {
        pointer = Screen(world);
        scene->input.Feed({engine::PointerEvent::Kind::Down, 0, pointer});
        Frames(1);
    }
    void MoveTo(engine::Vector2 world) {
        pointer = Screen(world);
        scene->input.Feed({engine::PointerEvent::Kind::Move, 0, pointer});
        Frames(1);
    }
    void Up() {
        scene->input.Feed({engine::PointerEvent::Kind::Up, 0, pointer});
        Frames(1);
    }
    void Tap(engine::Vector2 world) {
        Down(world);
        Up();
    }

    engine::SceneObject* canvas = nullptr;
    engine::Vector2 pointer;
};

} // namespace fixtures
