#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

const LifeToken& LifeTokenOf(const SceneObject* object) { return object->Life(); }
const LifeToken& LifeTokenOf(const Component* component) { return component->Object().Life(); }

namespace {
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
} // namespace

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    scene_.RecheckSubtree(*this);
    const bool isActive = ActiveInHierarchy();
    if (wasActive == isActive || !scene_.InLiveTree(*this)) return;
    if (isActive)
        scene_.ActivateTree(*this);
    else
        scene_.DeactivateTree(*this);
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (auto* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

SceneObject* SceneObject::FindPath(const std::string& path) const {
    const SceneObject* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) at = at->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(at);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_.roots_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_.roots_;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    scene_.RecheckSubtree(*this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    assert(parent != this && (!parent || !parent->IsDescendantOf(this)) &&
           "an object cannot become its own descendant");
    const Vector3 world = WorldPosition();
    const Vector3 worldScale = WorldScale();
    const float worldRotation = WorldRotation();
    const bool wasActive = ActiveInHierarchy();
    auto& oldSiblings = parent_ ? parent_->children_ : scene_.roots_;
    std::erase(oldSiblings, this);
    if (parent_) parent_->AddCanvasParts(-canvasParts_);
    parent_ = parent;
    if (parent_) parent_->AddCanvasParts(canvasParts_);
    MarkMoved();
    (parent_ ? parent_->children_ : scene_.roots_).push_back(this);
    scene_.RecheckSubtree(*this);
    if (keepWorldPosition) {
        const Vector3 parentScale = parent_ ? parent_->WorldScale() : Vector3{1, 1, 1};
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
        localRotation_ = worldRotation - (parent_ ? parent_->WorldRotation() : 0);
        SetWorldPosition(world);
    }
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive && scene_.InLiveTree(*this)) {
        if (isActive)
            scene_.ActivateTree(*this);
        else
            scene_.DeactivateTree(*this);
    }
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_)
        path = o->name_ + "/" + path;
    return path;
}

engine::Rect SceneObject::ParentLocalRect() const {
    return parent_ ? parent_->LocalRect() : engine::Rect{};
}

Vector3 SceneObject::LocalPosition() const {
    if (!rect_) return localPosition_;
    return Vector3(rect_->PivotIn(ParentLocalRect()), localPosition_.z);
}

void SceneObject::SetLocalPosition(Vector3 position) {
    MarkMoved();
    if (rect_) {
        const Vector2 reference = rect_->PivotIn(ParentLocalRect()) - rect_->anchoredPosition;
        rect_->anchoredPosition = position.XY() - reference;
    }
    localPosition_ = position;
}

void SceneObject::SetLocalScale(Vector3 scale) {
    MarkMoved();
    localScale_ = scale;
}

void SceneObject::SetLocalRotation(float degrees) {
    MarkMoved();
    localRotation_ = degrees;
}

void SceneObject::MarkMoved() {
    if (moved_) return;
    moved_ = true;
    ++moveCount_;
    for (const auto& c : components_)
        if (c->Is(Component::Role::Collider)) scene_.RecheckBoxOf(*c);
    for (SceneObject* child : children_)
        child->MarkMoved();
}

void SceneObject::AddCanvasParts(int count) {
    for (SceneObject* o = this; o; o = o->parent_)
        o->canvasParts_ += count;
}

void SceneObject::SettleMoves() const {
    for (const SceneObject* o = this; o && o->moved_; o = o->parent_)
        o->moved_ = false;
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    TransformPoints(&local, 1);
    return local;
}

void SceneObject::TransformPoints(Vector3* points, int count) const {
    // Each level's origin lies in its parent's rectangle, whose size needs the grandparent's,
    // and so on up: worked out once from the top down, not again for every level and point.
    constexpr int kDepth = 32;
    const SceneObject* chain[kDepth];
    int depth = 0;
    for (const SceneObject* o = this; o && depth < kDepth; o = o->parent_)
        chain[depth++] = o;
    const SceneObject* above = chain[depth - 1]->parent_; // rare: deeper than the chain holds
    Vector3 origins[kDepth];
    engine::Rect parent = chain[depth - 1]->ParentLocalRect();
    for (int i = depth - 1; i >= 0; --i) {
        const SceneObject& o = *chain[i];
        if (!o.rect_) {
            origins[i] = o.localPosition_;
            parent = {};
            continue;
        }
        origins[i] = Vector3(o.rect_->PivotIn(parent), o.localPosition_.z);
        parent = o.rect_->LocalRect(o.rect_->SizeIn({parent.width, parent.height}));
    }
    const auto apply = [&](const SceneObject& o, Vector3 origin) {
        for (int n = 0; n < count; ++n) {
            Vector3& p = points[n];
            const Vector2 scaled = {p.x * o.localScale_.x, p.y * o.localScale_.y};
            const Vector2 turned = Rotate(scaled, o.localRotation_);
            p = {turned.x + origin.x, turned.y + origin.y, p.z * o.localScale_.z + origin.z};
        }
    };
    for (int i = 0; i < depth; ++i)
        apply(*chain[i], origins[i]);
    for (const SceneObject* o = above; o; o = o->parent_)
        apply(*o, o->LocalPosition());
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = this; o; o = o->parent_)
        chain.push_back(o);
    Vector3 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const SceneObject* o = *it;
        const Vector3 origin = o->LocalPosition();
        const Vector2 turned = Rotate({p.x - origin.x, p.y - origin.y}, -o->localRotation_);
        p = {o->localScale_.x != 0 ? turned.x / o->localScale_.x : 0,
             o->localScale_.y != 0 ? turned.y / o->localScale_.y : 0,
             o->localScale_.z != 0 ? (p.z - origin.z) / o->localScale_.z : 0};
    }
    return p;
}

Vector3 SceneObject::WorldPosition() const { return TransformPoint({0, 0, 0}); }

void SceneObject::SetWorldPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Vector3 SceneObject::WorldScale() const {
    Vector3 s = localScale_;
    for (const SceneObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    return s;
}

float SceneObject::WorldRotation() const {
    float r = 0;
    for (const SceneObject* o = this; o; o = o->parent_)
        r += o->localRotation_;
    return r;
}

RectTransform& SceneObject::EnsureRect() {
    MarkMoved();
    if (!rect_) {
        const Vector3 local = localPosition_;
        rect_.emplace();
        SetLocalPosition(local);
    }
    return *rect_;
}

void SceneObject::SetRect(const RectTransform& rect) {
    if (rect_ && *rect_ == rect) return;
    EnsureRect() = rect;
}

Vector2 SceneObject::AnchoredPosition() const {
    return rect_ ? rect_->anchoredPosition : localPosition_.XY();
}

void SceneObject::SetAnchoredPosition(Vector2 position) {
    MarkMoved();
    if (rect_)
        rect_->anchoredPosition = position;
    else
        localPosition_ = {position.x, position.y, localPosition_.z};
}

Vector2 SceneObject::RectSize() const {
    if (!rect_) return {};
    const engine::Rect parent = ParentLocalRect();
    return rect_->SizeIn({parent.width, parent.height});
}

engine::Rect SceneObject::LocalRect() const {
    return rect_ ? rect_->LocalRect(RectSize()) : engine::Rect{};
}

engine::Rect SceneObject::WorldRect() const {
    const engine::Rect local = LocalRect();
    Vector3 corners[4] = {{local.x, local.y, 0},
                          {local.Right(), local.y, 0},
                          {local.x, local.Top(), 0},
                          {local.Right(), local.Top(), 0}};
    TransformPoints(corners, 4);
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    if (component->Is(Component::Role::Graphic) || component->Is(Component::Role::Canvas))
        AddCanvasParts(1);
    roles_ |= component->roles_;
    components_.push_back(std::move(component));
    scene_.Recheck(*components_.back());
    Component& added = *components_.back();
    if (live_ && scene_.building_ == 0 && ActiveInHierarchy()) scene_.ActivateComponent(added);
}

} // namespace engine
