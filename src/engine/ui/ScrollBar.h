#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {

class ScrollView;
class SceneObject;

// A vertical strip beside a scroll view that works as a scroll bar: its grip stands where the
// view is in the content (top at the top), a drag on the strip moves the view the way the
// finger goes (down shows what lies further down), the grip keeping up with the finger, and a
// tap on the strip above or below the grip moves the view a page that way. The grip keeps its
// drawing and size; only its place changes.
class ScrollBar : public Component, public UiEventHandler {
public:
    ScrollView* scrollView = nullptr;
    SceneObject* grip = nullptr; // a child of the strip, anchored at its middle

    bool TakesPresses() const override { return true; }
    bool TakesDrags() const override { return true; }
    void OnClick(const UiPointerEvent& event) override;
    void OnDragStart(const UiPointerEvent& event) override;
    void OnDragMove(const UiPointerEvent& event) override;

protected:
    void RequireLinks(RequiredLinks& links) const override;
    void OnLayout() override;

private:
    // How far the grip's centre can travel along the strip, in the strip's units.
    float Travel() const;
    // The view's share of the content that lies hidden: what moving by one view changes.
    float PageShare() const;
    void MoveTo(float normalized);
};

} // namespace engine
