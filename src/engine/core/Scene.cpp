#include "engine/core/Scene.h"

#include "engine/core/RequiredLinks.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <cassert>

namespace engine {

Scene::Scene(Platform platform, uint64_t seed) : random(seed), platform_(std::move(platform)) {}

Scene::~Scene() {
    // Tear down without hooks: quitting is announced separately through Quit().
    tweens.Clear();
    roots_.clear();
    objects_.clear();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    objects_.emplace(&ref, std::move(object));
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&ref);
    return ref;
}

void Scene::RegisterTemplate(const std::string& name, Template factory) {
    templates_[name] = std::move(factory);
}

bool Scene::HasTemplate(const std::string& name) const { return templates_.contains(name); }

SceneObject& Scene::Instantiate(const std::string& templateName, SceneObject* parent) {
    const auto it = templates_.find(templateName);
    assert(it != templates_.end() && "unknown template");
    ++building_;
    SceneObject& made = it->second(*this, parent);
    --building_;
    if (building_ == 0 && InLiveTree(made) && made.ActiveInHierarchy()) ActivateTree(made);
    return made;
}

void Scene::Load() {
    assert(!loaded_ && "a scene loads once");
    loaded_ = true;
    const auto roots = roots_;
    for (SceneObject* root : roots)
        if (root->activeSelf_) ActivateTree(*root);
}

bool Scene::InLiveTree(const SceneObject& object) const {
    if (building_ > 0 || !loaded_) return false;
    return object.parent_ ? object.parent_->live_ : true;
}

void Scene::ActivateTree(SceneObject& object) {
    if (!object.activeSelf_) return;
    object.live_ = true;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (!object.ActiveInHierarchy()) return; // a hook deactivated the object again
        ActivateComponent(component);
    }
    const auto children = object.children_;
    for (SceneObject* child : children)
        if (child->parent_ == &object && object.ActiveInHierarchy()) ActivateTree(*child);
}

std::vector<MissingLink> Scene::MissingLinks() const {
    std::vector<MissingLink> missing;
    ForEachObject(
        [&](SceneObject& object) {
            for (const auto& c : object.components_) {
                RequiredLinks links(*c);
                c->RequireLinks(links);
                for (MissingLink& link : links.Missing())
                    missing.push_back(std::move(link));
            }
        },
        false);
    return missing;
}

bool Scene::HasItsLinks(Component& component) {
    if (!component.linksChecked_) {
        component.linksChecked_ = true;
        RequiredLinks links(component);
        component.RequireLinks(links);
        for (const MissingLink& link : links.Missing()) {
            GetLog().Error(link.Describe());
            component.linksMissing_ = true;
            component.enabled_ = false;
            Recheck(component);
        }
    }
    return !component.linksMissing_;
}

void Scene::ActivateComponent(Component& component) {
    if (!component.created_) {
        if (!HasItsLinks(component)) return;
        component.created_ = true;
        component.OnCreate();
    }
    if (component.enabled_ && !component.activated_ && component.object_->ActiveInHierarchy()) {
        component.activated_ = true;
        Recheck(component);
        component.OnActivate();
        if (!component.started_ && !component.startPending_) {
            component.startPending_ = true;
            pendingStarts_.emplace_back(&component);
        }
    }
}

void Scene::DeactivateTree(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        DeactivateComponent(component);
        scheduler.StopSequences(&component);
    }
    const auto children = object.children_;
    for (SceneObject* child : children)
        if (child->activeSelf_) DeactivateTree(*child);
}

void Scene::DeactivateComponent(Component& component) {
    if (!component.activated_) return;
    component.activated_ = false;
    Recheck(component);
    component.OnDeactivate();
}

void Scene::Destroy(SceneObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    pendingDestroys_.emplace_back(object);
}

void Scene::RunFrame(double frameTime) {
    time.frameTime = static_cast<float>(frameTime);
    time.sinceStart += frameTime;
    ++time.frameCount;
    scheduler.SetClock(time.sinceStart, time.frameCount);
    input.BeginFrame();
    touches.Step(input);
    // Offered first to what lies open over the game.
    if (touches.JustPressed() && overlays.BlocksGame())
        touches.Claim(TouchArbiter::Claimant::Overlays);
    ui.Step(*this);
    RunStarts();
    RunFrames();
    scheduler.Step();
    tweens.Step(time.frameTime);
    overlays.Refresh();
    FlushDestroys();
    RunLayout();
}

void Scene::RunStarts() {
    auto pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        const int orderA = a ? a->startOrder : 0, orderB = b ? b->startOrder : 0;
        return orderA < orderB;
    });
    for (auto& ref : pending) {
        Component* component = ref.Get();
        if (!component) continue;
        if (component->started_) continue;
        if (!component->IsActiveAndEnabled()) {
            pendingStarts_.push_back(ref); // starts once it is active again
            continue;
        }
        component->startPending_ = false;
        component->started_ = true;
        component->OnStart();
    }
}

std::vector<Component*> Scene::ActiveComponents() const {
    std::vector<Component*> list;
    ForEachObject([&](SceneObject& object) {
        for (const auto& c : object.components_)
            if (c->enabled_ && c->activated_) list.push_back(c.get());
    });
    return list;
}

void Scene::Recheck(Component& component) {
    if (rebuildAll_) return;
    if (rechecks_.size() >= kMostRechecks) {
        rebuildAll_ = true;
        rechecks_.clear();
        return;
    }
    rechecks_.push_back(&component);
}

void Scene::RecheckSubtree(SceneObject& object) {
    if (rebuildAll_) return;
    auto recheck = [this](SceneObject& o) {
        for (const auto& c : o.components_)
            Recheck(*c);
    };
    Walk(object, recheck, false);
}

namespace {
int DepthOf(const SceneObject* object) {
    int depth = 0;
    for (const SceneObject* o = object->Parent(); o; o = o->Parent())
        ++depth;
    return depth;
}
} // namespace

bool Scene::HierarchyBefore(const Component* a, const Component* b) {
    const SceneObject* x = a->object_;
    const SceneObject* y = b->object_;
    if (x == y) {
        for (const auto& c : x->components_) {
            if (c.get() == a) return a != b;
            if (c.get() == b) return false;
        }
        return false;
    }
    // Up to the same depth (an object comes before everything below it), then up to the
    // children of one parent, whose order decides.
    int depthX = DepthOf(x), depthY = DepthOf(y);
    for (; depthX > depthY; --depthX)
        if ((x = x->parent_) == y) return false;
    for (; depthY > depthX; --depthY)
        if ((y = y->parent_) == x) return true;
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    for (const SceneObject* sibling : x->parent_ ? x->parent_->children_ : x->scene_.roots_) {
        if (sibling == x) return true;
        if (sibling == y) return false;
    }
    return false;
}

void Scene::RefreshMembership() const {
    if (rebuildAll_) {
        RebuildMembership();
        return;
    }
    if (rechecks_.empty()) return;
    auto changed = std::move(rechecks_);
    rechecks_.clear();
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    const auto isChanged = [&changed](const Component* c) {
        return std::binary_search(changed.begin(), changed.end(), c);
    };
    std::erase_if(frameHooks_, isChanged);
    std::erase_if(layoutHooks_, isChanged);
    // The collider list is the long one (a collider on every work object): looked through
    // only when a collider changed.
    const auto isCollider = [](const Component* c) { return c->Is(Component::Role::Collider); };
    if (std::any_of(changed.begin(), changed.end(), isCollider))
        std::erase_if(colliders_, [&](const PlacedCollider& p) { return isChanged(p.collider); });
    // Each goes back in at its place in hierarchy order.
    const auto insert = [](auto& list, Component* c, auto entry, auto componentOf) {
        const auto at = std::lower_bound(list.begin(), list.end(), c, [&](const auto& e, auto* x) {
            return HierarchyBefore(componentOf(e), x);
        });
        list.insert(at, entry);
    };
    const auto self = [](Component* c) { return c; };
    const auto colliderOf = [](const PlacedCollider& p) -> Component* { return p.collider; };
    for (Component* c : changed) {
        if (!c->enabled_ || !c->object_->ActiveInHierarchy()) continue;
        if (c->activated_ && c->hasFrameHook_) insert(frameHooks_, c, c, self);
        if (c->activated_ && c->hasLayoutHook_) insert(layoutHooks_, c, c, self);
        if (c->Is(Component::Role::Collider))
            insert(colliders_, c, Placed(static_cast<BoxCollider2D*>(c)), colliderOf);
    }
    assert(MembershipMatchesWalk());
}

void Scene::RebuildMembership() const {
    rebuildAll_ = false;
    rechecks_.clear();
    frameHooks_.clear();
    layoutHooks_.clear();
    colliders_.clear();
    ForEachObject([&](SceneObject& object) {
        for (const auto& c : object.components_) {
            if (c->enabled_ && c->activated_) {
                if (c->hasFrameHook_) frameHooks_.push_back(c.get());
                if (c->hasLayoutHook_) layoutHooks_.push_back(c.get());
            }
            if (c->Is(Component::Role::Collider) && c->enabled_)
                colliders_.push_back(Placed(static_cast<BoxCollider2D*>(c.get())));
        }
    });
}

bool Scene::MembershipMatchesWalk() const {
    const auto frames = frameHooks_;
    const auto layouts = layoutHooks_;
    const auto colliders = colliders_;
    RebuildMembership();
    const auto sameColliders = [](const PlacedCollider& x, const PlacedCollider& y) {
        return x.collider == y.collider;
    };
    return frames == frameHooks_ && layouts == layoutHooks_ &&
           std::equal(colliders.begin(), colliders.end(), colliders_.begin(), colliders_.end(),
                      sameColliders);
}

Scene::PlacedCollider Scene::Placed(BoxCollider2D* collider) {
    return {collider, collider->WorldBox()};
}

void Scene::RecheckBoxOf(Component& collider) { RecheckBox(static_cast<BoxCollider2D&>(collider)); }

void Scene::RecheckBox(BoxCollider2D& collider) {
    if (collider.queued_) return;
    collider.queued_ = true;
    boxRechecks_.push_back(&collider);
}

const std::vector<Scene::PlacedCollider>& Scene::ActiveColliders() const {
    RefreshMembership();
    if (boxRechecks_.empty()) return colliders_;
    // One pass over the list whatever the number waiting (a scrolled list moves all its cells).
    std::sort(boxRechecks_.begin(), boxRechecks_.end());
    for (PlacedCollider& placed : colliders_)
        if (std::binary_search(boxRechecks_.begin(), boxRechecks_.end(), placed.collider))
            placed.box = placed.collider->WorldBox();
    for (BoxCollider2D* collider : boxRechecks_)
        collider->queued_ = false;
    boxRechecks_.clear();
    return colliders_;
}

void Scene::RunFrames() {
    // A hook may change the hierarchy, and a query inside it rebuild the lists: run a copy.
    // Destroying waits for the end of the frame, so every component in it stays alive.
    RefreshMembership();
    running_ = frameHooks_;
    for (Component* component : running_)
        if (component->started_ && component->activated_ && component->enabled_ &&
            component->object_->ActiveInHierarchy())
            component->OnFrame();
}

void Scene::RunLayout() {
    RefreshMembership();
    running_ = layoutHooks_;
    for (Component* c : running_)
        c->OnLayout();
}

void Scene::FlushDestroys() {
    // A destroy hook may ask for more destroys; those happen in this same step.
    while (!pendingDestroys_.empty()) {
        auto pending = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (auto& ref : pending)
            if (SceneObject* object = ref.Get()) DestroyNow(*object);
    }
}

void Scene::DestroyNow(SceneObject& object) {
    // Hooks first, for the whole subtree, then the objects go.
    std::vector<SceneObject*> subtree;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        subtree.push_back(&o);
        for (SceneObject* child : o.children_)
            collect(*child);
    };
    collect(object);
    for (SceneObject* o : subtree)
        for (const auto& c : o->components_) {
            DeactivateComponent(*c);
            if (c->created_) c->OnDestroy();
            scheduler.CancelAll(c.get());
            scheduler.StopSequences(c.get());
        }
    tweens.KillObjects(subtree);
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    std::erase(siblings, &object);
    if (object.parent_) object.parent_->AddCanvasParts(-object.canvasParts_);
    std::vector<const Component*> gone;
    for (SceneObject* o : subtree)
        for (const auto& c : o->components_)
            gone.push_back(c.get());
    std::sort(gone.begin(), gone.end());
    const auto isGone = [&gone](const Component* c) {
        return std::binary_search(gone.begin(), gone.end(), c);
    };
    std::erase_if(rechecks_, isGone);
    std::erase_if(boxRechecks_, isGone);
    std::erase_if(frameHooks_, isGone);
    std::erase_if(layoutHooks_, isGone);
    if (std::any_of(gone.begin(), gone.end(),
                    [](const Component* c) { return c->Is(Component::Role::Collider); }))
        std::erase_if(colliders_, [&](const PlacedCollider& p) { return isGone(p.collider); });
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        objects_.erase(*it);
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    std::vector<ObjectRef<Component>> list;
    for (Component* c : ActiveComponents())
        list.emplace_back(c);
    for (auto& ref : list)
        if (Component* c = ref.Get()) call(*c);
}

void Scene::Pause(bool pausing) {
    Broadcast([pausing](Component& c) { c.OnPause(pausing); });
}

void Scene::Focus(bool focused) {
    Broadcast([focused](Component& c) { c.OnFocus(focused); });
}

void Scene::Quit() {
    Broadcast([](Component& c) { c.OnQuit(); });
}

SceneObject* Scene::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (SceneObject* root : roots_)
        if (root->name_ == first)
            return slash == std::string::npos ? root : root->FindPath(path.substr(slash + 1));
    return nullptr;
}

} // namespace engine
