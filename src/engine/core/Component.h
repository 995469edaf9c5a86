#pragma once

namespace engine {

class SceneObject;
class Scene;
class RequiredLinks;

// The base of every behaviour attached to a scene object. The scene calls the hooks at fixed
// moments (see Scene); a component never calls its own hooks.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object_; }
    Scene& GetScene() const;

    // A disabled component gets no frame calls and counts as inactive for queries and drawing.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // What an engine component is, for finding it without a cast (see CountAs).
    enum class Role : unsigned char { Collider = 1, Graphic = 2, Canvas = 4, SpriteRenderer = 8 };
    bool Is(Role role) const { return (roles_ & static_cast<unsigned char>(role)) != 0; }

    // Components that are due to start in the same frame start by this number (then in the
    // order they were activated). Lets the scene create a component first yet start it after
    // the components it listens to.
    int startOrder = 0;

protected:
    friend class Scene;
    friend class SceneObject;

    // The authored links this component cannot work without. They are checked before its
    // first hook (OnCreate), so set them before the scene loads or, for a component added to
    // a live object, inside a template; a component missing one is logged and stays off.
    virtual void RequireLinks(RequiredLinks& /*links*/) const {}

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnStart() {}
    // The base frame and layout hooks do nothing but note that no subclass replaced them, so
    // the scene stops calling them: an object without per-frame work costs no frame time.
    // An override never calls these.
    virtual void OnFrame();
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*pausing*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    // Runs in the layout step of every frame, parents before children.
    virtual void OnLayout();

    // Said by the engine's own kinds of component in their constructors (CountAs), so the scene
    // can find them without a cast of every component: colliders for its list of them,
    // graphics and canvases for the subtrees a UI raycast must search (see SceneObject),
    // canvases and sprite renderers for the layer an object draws on.
    void CountAs(Role role) { roles_ |= static_cast<unsigned char>(role); }

private:
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool linksChecked_ = false;
    bool linksMissing_ = false; // kept off: never created, activated, started or called
    bool activated_ = false;    // OnActivate ran and OnDeactivate has not yet
    bool started_ = false;
    bool startPending_ = false;
    bool hasFrameHook_ = true;
    bool hasLayoutHook_ = true;
    unsigned char roles_ = 0;
};

} // namespace engine
