#include "UiFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiEventSystem.h"

#include <gtest/gtest.h>

namespace {

constexpr engine::LayerName kOverlay{"Overlay"};

using engine::SceneObject;
using engine::UiPointerEvent;
using engine::Vector2;

// Records what reaches it, under its object's name.
struct Recorder : engine::Component, engine::UiEventHandler {
    explicit Recorder(std::vector<std::string>& log, bool presses = true, bool drags = false,
                      bool selectable = false)
        : log_(log), presses_(presses), drags_(drags), selectable_(selectable) {}
    bool TakesPresses() const override { return presses_; }
    bool TakesDrags() const override { return drags_; }
    bool TakesWheel() const override { return drags_; }
    bool IsSelectable() const override { return selectable_; }
    void OnPress(const UiPointerEvent&) override { Note("press"); }
    void OnRelease(const UiPointerEvent&) override { Note("release"); }
    void OnClick(const UiPointerEvent&) override { Note("click"); }
    void OnDragStart(const UiPointerEvent&) override { Note("drag-start"); }
    void OnDragMove(const UiPointerEvent& e) override {
        Note("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnDragEnd(const UiPointerEvent&) override { Note("drag-end"); }
    void OnWheel(float notches) override {
        Note("wheel " + std::to_string(static_cast<int>(notches)));
    }
    void OnSelected(const UiPointerEvent* e) override {
        Note(e ? "selected by press" : "selected");
    }
    void OnDeselected(const UiPointerEvent*) override { Note("deselected"); }
    void Note(const std::string& what) { log_.push_back(Object().Name() + " " + what); }

    std::vector<std::string>& log_;
    bool presses_, drags_, selectable_;
};

class UiEventSystemTest : public fixtures::UiFixture {
protected:
    std::vector<std::string> log;
};

TEST_F(UiEventSystemTest, PressesGoToTheTopMostGraphicAndBubbleToTheNearestHandler) {
    SceneObject& panel = Box("panel", nullptr, {400, 400});
    panel.AddComponent<Recorder>(log);
    Picture("back", &panel, {400, 400});
    SceneObject& front = Box("front", &panel, {100, 100}, {50, 0});
    front.AddComponent<engine::Image>();
    SceneObject& icon = Box("icon", &front, {40, 40});
    icon.AddComponent<engine::Image>().raycastTarget = false;
    // An overlay canvas draws above the main one even though it comes first in the hierarchy.
    scene->sortingLayers =
        engine::SortingLayers({engine::LayerName{"Main"}, kOverlay}, engine::LayerName{"Main"});
    SceneObject& overlay = scene->CreateObject("overlay");
    overlay.EnsureRect();
    overlay.SetSiblingIndex(0);
    overlay.AddComponent<engine::Canvas>().sortingLayer = kOverlay;
    SceneObject& popup = Box("popup", &overlay, {50, 50}, {-150, 0});
    popup.AddComponent<engine::Image>();
    popup.AddComponent<Recorder>(log);
    scene->Load();

    EXPECT_EQ(engine::UiEventSystem::Raycast(*scene, Screen({50, 0}))->Object().Name(), "front")
        << "the icon is no raycast target";
    EXPECT_EQ(engine::UiEventSystem::Raycast(*scene, Screen({-100, 0}))->Object().Name(), "back");
    EXPECT_EQ(engine::UiEventSystem::Raycast(*scene, Screen({-150, 0}))->Object().Name(), "popup");
    EXPECT_EQ(engine::UiEventSystem::Raycast(*scene, Screen({300, 300})), nullptr);

    Tap({50, 0});
    Tap({-150, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"panel press", "panel release", "panel click",
                                             "popup press", "popup release", "popup click"}));
}

// The raycast passes over subtrees without graphics, so the count of them must follow every
// graphic added, moved and destroyed.
TEST_F(UiEventSystemTest, TheRaycastFindsAGraphicWhereverItIsAddedOrMoved) {
    SceneObject& left = Box("left", nullptr, {300, 300}, {-200, 0});
    SceneObject& holder = Box("holder", &left, {300, 300});
    SceneObject& right = Box("right", nullptr, {300, 300}, {200, 0});
    scene->Load();
    const auto hit = [this](Vector2 at) {
        engine::Graphic* g = engine::UiEventSystem::Raycast(*scene, Screen(at));
        return g ? g->Object().Name() : "none";
    };
    EXPECT_EQ(hit({-200, 0}), "none");

    SceneObject& late = Picture("late", &holder, {50, 50}).Object();
    EXPECT_EQ(hit({-200, 0}), "late") << "added after the scene loaded";
    late.SetParent(&right, false);
    EXPECT_EQ(hit({200, 0}), "late") << "moved under another object";
    EXPECT_EQ(left.CanvasPartsBelow(), 0);
    EXPECT_EQ(canvas->CanvasPartsBelow(), 2) << "its canvas and the moved picture";
    scene->Destroy(&right);
    Frames(1);
    EXPECT_EQ(hit({200, 0}), "none");
    EXPECT_EQ(canvas->CanvasPartsBelow(), 1);
}

TEST_F(UiEventSystemTest, AClickNeedsTheReleaseOverThePressedHandler) {
    Picture("a", nullptr, {100, 100}, {-100, 0}).Object().AddComponent<Recorder>(log);
    Picture("b", nullptr, {100, 100}, {100, 0}).Object().AddComponent<Recorder>(log);
    scene->Load();
    Down({-100, 0});
    MoveTo({100, 0}); // no drag handler: the press stays with a
    Up();
    Down({-100, 0});
    MoveTo({-80, 10});
    Up();
    EXPECT_EQ(
        log, (std::vector<std::string>{"a press", "a release", "a press", "a release", "a click"}));
}

TEST_F(UiEventSystemTest, ADragPastTheThresholdGoesToTheDragHandlerAndCancelsTheClick) {
    SceneObject& list = Box("list", nullptr, {300, 300});
    list.AddComponent<Recorder>(log, false, true);
    Picture("cell", &list, {100, 50}).Object().AddComponent<Recorder>(log);
    scene->Load();
    Down({0, 0});
    MoveTo({5, 0}); // within the threshold of 10: still a press
    MoveTo({25, 0});
    MoveTo({40, 0});
    Up();
    EXPECT_EQ(log, (std::vector<std::string>{"cell press", "cell release", "list drag-start",
                                             "list drag 20", "list drag 15", "list drag-end"}));
}

TEST_F(UiEventSystemTest, AHandlerDisabledAfterThePressGetsNoDrag) {
    SceneObject& list = Box("list", nullptr, {300, 300});
    auto& recorder = list.AddComponent<Recorder>(log, false, true);
    list.AddComponent<engine::Image>();
    scene->Load();
    Down({0, 0});
    recorder.SetEnabled(false); // as the workplace does to both lists on a press on a cell
    MoveTo({50, 0});
    recorder.SetEnabled(true);
    Up();
    EXPECT_TRUE(log.empty());
}

TEST_F(UiEventSystemTest, TheWheelGoesToTheHandlerUnderThePointer) {
    Picture("list", nullptr, {300, 300}).Object().AddComponent<Recorder>(log, false, true);
    scene->Load();
    scene->input.Feed({engine::PointerEvent::Kind::Move, 0, Screen({10, 10})});
    scene->input.FeedWheel(-2);
    Frames(1);
    scene->input.Feed({engine::PointerEvent::Kind::Move, 0, Screen({200, 10})});
    scene->input.FeedWheel(3);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"list wheel -2"}));
}

TEST_F(UiEventSystemTest, SelectionNotifiesAndAPressElsewhereClearsIt) {
    SceneObject& a = Picture("a", nullptr, {100, 100}, {-100, 0}).Object();
    a.AddComponent<Recorder>(log, true, false, true);
    SceneObject& b = Picture("b", nullptr, {100, 100}, {100, 0}).Object();
    b.AddComponent<Recorder>(log, true, false, true);
    scene->Load();
    engine::UiEventSystem& ui = scene->ui;
    ui.Select(&a);
    ui.Select(&a); // no change, no notice
    ui.Select(&b);
    EXPECT_EQ(ui.Selected(), &b);
    Down({100, 0}); // on the selected object: kept
    Up();
    Down({300, 300}); // on nothing: cleared
    Up();
    EXPECT_EQ(ui.Selected(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a selected", "a deselected", "b selected", "b press",
                                             "b release", "b click", "b deselected"}));
}

TEST_F(UiEventSystemTest, ButtonsPressedBecomeSelectedAndDestroyedTargetsAreForgotten) {
    engine::Image& image = Picture("ok", nullptr, {100, 100});
    auto& button = image.Object().AddComponent<engine::Button>();
    int clicks = 0;
    const engine::Subscription clicking = button.AddListener([&] { ++clicks; });
    scene->Load();
    Down({0, 0});
    EXPECT_EQ(scene->ui.Selected(), &image.Object());
    EXPECT_TRUE(button.IsHeldDown());
    scene->Destroy(&image.Object());
    Frames(1);
    Up(); // the pressed handler is gone: nothing to release or click
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scene->ui.Selected(), nullptr);
}

} // namespace
