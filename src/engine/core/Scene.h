#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArbiter.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/OverlayStack.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/util/Random.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioDevice;
class BoxCollider2D;
class Component;
class EventLog;
class Log;
class PreferenceStore;
class TextMeasurer;
class WallClock;
struct MissingLink;

// What the platform lends a scene: the log, storage, audio, the wall clock, text measuring.
struct Platform {
    Log& log;
    PreferenceStore& prefs;
    AudioDevice& audio;
    WallClock& clock;
    EventLog& events;
    TextMeasurer& text;
    std::string dataDir; // without a trailing separator
};

// The one scene: owns every object, runs the lifecycle hooks and the frame.
//
// Lifecycle. Load() runs, depth-first in authored order, OnCreate then OnActivate for every
// component on an active object. OnStart runs once, in the frame step before the component's
// first OnFrame. Activating an object runs OnCreate (first time only) and OnActivate on it
// and its active children; deactivating runs OnDeactivate. Objects made from a template
// during a frame start in the next frame. Before a component's first hook its required links
// are checked (see RequiredLinks): one missing is logged and the component stays off.

//
// Frame order: input (the touch's owner, then the UI), pending starts, OnFrame, due scheduled work,
// tweens, the overlays' hold on the game, deferred destroys, layout. Drawing follows, by the
// backend.
class Scene {
public:
    using Template = std::function<SceneObject&(Scene&, SceneObject* parent)>;

    explicit Scene(Platform platform, uint64_t seed = 0);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Authoring. Objects created before Load() get their hooks at Load().
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    void RegisterTemplate(const std::string& name, Template factory);
    bool HasTemplate(const std::string& name) const;
    // Builds a fresh copy of a template under `parent` and runs its creation hooks.
    SceneObject& Instantiate(const std::string& templateName, SceneObject* parent);
    void Load();
    bool IsLoaded() const { return loaded_; }

    // Marks the object and its subtree for destruction at the end of the frame.
    void Destroy(SceneObject* object);

    // Runs one frame of `frameTime` seconds (input must already be fed).
    void RunFrame(double frameTime);
    void Pause(bool pausing);
    void Focus(bool focused);
    void Quit();

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    // A slash-separated path of names from the root, e.g. "Canvas/WorkArea".
    SceneObject* Find(const std::string& path) const;
    // Visits objects depth-first in hierarchy order; `onlyActive` skips inactive subtrees.
    template <class Visit> void ForEachObject(Visit&& visit, bool onlyActive = true) const {
        for (SceneObject* root : roots_)
            Walk(*root, visit, onlyActive);
    }
    size_t ObjectCount() const { return objects_.size(); }
    // The required links left unset in the whole scene, inactive objects included (the
    // lifecycle checks a component only when it first activates).
    std::vector<MissingLink> MissingLinks() const;

    // An enabled collider on an active object, and its world box.
    struct PlacedCollider {
        BoxCollider2D* collider;
        Rect box;
    };
    // Every such collider, in hierarchy order. Kept between frames and changed only where the
    // hierarchy, an activation or an enabled flag changed, and a box only where its collider
    // or an object above it moved, so a point query reads a short list of boxes instead of
    // walking every object.
    const std::vector<PlacedCollider>& ActiveColliders() const;
    // The collider's box may have changed: its entry is worked out again when next read.
    void RecheckBox(BoxCollider2D& collider);

    Log& GetLog() const { return platform_.log; }
    PreferenceStore& Prefs() const { return platform_.prefs; }
    AudioDevice& Audio() const { return platform_.audio; }
    WallClock& Clock() const { return platform_.clock; }
    EventLog& Events() const { return platform_.events; }
    TextMeasurer& Text() const { return platform_.text; }
    const std::string& DataDir() const { return platform_.dataDir; }
    // Makes sure the data folder is there before a save writes into it: the platform may make
    // it again when it went away while the game ran. False, with the reason in `error`, when
    // it cannot; true without a keeper.
    using DataFolderKeeper = std::function<bool(std::string* error)>;
    void SetDataFolderKeeper(DataFolderKeeper keeper) { dataFolderKeeper_ = std::move(keeper); }
    bool KeepDataFolder(std::string* error) const {
        return !dataFolderKeeper_ || dataFolderKeeper_(error);
    }
    // Raised once the keeper has made the data folder again: each file the scene keeps
    // writes its whole record there at once, so nothing made before the folder went is lost.
    Event<Scene> dataFolderMadeAgain;
    // The keeper's word that it has made the data folder again.
    void DataFolderMadeAgain() { dataFolderMadeAgain.Raise(); }

    Time time;
    Scheduler scheduler;
    TweenManager tweens;
    // The smallest size any label draws at (large text raises it); 0 for none.
    float minTextSize = 0;
    Input input;
    TouchArbiter touches; // who owns the first touch's gesture: overlays, the UI, the work area
    UiEventSystem ui;     // routes the first touch and the wheel to the UI in the input step
    OverlayStack overlays{*this}; // what lies over the game, registered by the scene's authors
    Camera camera;
    SortingLayers sortingLayers; // the game's layer names, given at set-up
    Random random;

private:
    friend class SceneObject;
    friend class Component;

    void ActivateTree(SceneObject& object);   // creation/activation hooks on the subtree
    void DeactivateTree(SceneObject& object); // deactivation hooks on the subtree
    void ActivateComponent(Component& component);
    // Checks the component's required links once, logging each missing one and keeping the
    // component off; false while it is off.
    bool HasItsLinks(Component& component);
    void DeactivateComponent(Component& component);
    bool InLiveTree(const SceneObject& object) const;
    void RunStarts();
    void RunFrames();
    void RunLayout();
    void FlushDestroys();
    void DestroyNow(SceneObject& object);
    void Broadcast(const std::function<void(Component&)>& call);
    std::vector<Component*> ActiveComponents() const;
    // Something that decides whether a component takes part in the lists changed (its flags,
    // its object's activity or its place in the hierarchy): it is looked at again when the
    // lists are next read, and put back in its place in hierarchy order.
    void Recheck(Component& component);
    void RecheckSubtree(SceneObject& object);
    void RefreshMembership() const;
    static PlacedCollider Placed(BoxCollider2D* collider); // with its box worked out
    void RecheckBoxOf(Component& collider);                // a component that counts as a collider
    void RebuildMembership() const;                        // from a walk of the whole tree
    bool MembershipMatchesWalk() const;
    // Whether `a` comes before `b` in hierarchy order: objects depth-first, then the
    // components of one object in the order they were added.
    static bool HierarchyBefore(const Component* a, const Component* b);
    template <class Visit> static void Walk(SceneObject& object, Visit& visit, bool onlyActive) {
        if (onlyActive && !object.activeSelf_) return;
        visit(object);
        for (SceneObject* child : object.children_)
            Walk(*child, visit, onlyActive);
    }

    Platform platform_;
    DataFolderKeeper dataFolderKeeper_;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::map<std::string, Template> templates_;
    std::vector<ObjectRef<Component>> pendingStarts_;
    std::vector<ObjectRef<SceneObject>> pendingDestroys_;
    int building_ = 0; // inside a template factory: hooks wait until it returns
    bool loaded_ = false;

    // The per-frame lists, in hierarchy order. Components whose frame or layout hook is the
    // base's empty one leave those lists after their first call (see Component). Changes are
    // applied to the lists one component at a time; past `kMostRechecks` of them at once (a
    // large panel shown) one walk of the tree is cheaper.
    static constexpr size_t kMostRechecks = 256;
    mutable bool rebuildAll_ = true;
    mutable std::vector<Component*> rechecks_;
    mutable std::vector<BoxCollider2D*> boxRechecks_;
    mutable std::vector<Component*> frameHooks_;
    mutable std::vector<Component*> layoutHooks_;
    mutable std::vector<PlacedCollider> colliders_;
    std::vector<Component*> running_; // the frame hooks being run, safe from rebuilds
};

} // namespace engine
