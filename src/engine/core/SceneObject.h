#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TagName.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// A node of the scene: name, tag, active flag, parent and ordered children, a transform and
// an optional UI rectangle, and its components. The Scene owns every object.
//
// Objects with a UI rectangle keep their anchored position as the truth; their local
// position follows from it and the parent's rectangle, so a resized parent moves them as
// their anchors say.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& GetScene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(TagName tag) { tag_ = tag.text; }
    bool CompareTag(TagName tag) const { return tag_ == tag.text; }

    // Activation runs the hooks of the subtree's components (see Scene).
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyPending() const { return destroyPending_; }

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    // The first direct child with this name, or null.
    SceneObject* FindChild(const std::string& name) const;
    // A slash-separated path of names below this object.
    SceneObject* FindPath(const std::string& path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Moves the object under `parent` (null: to the root), keeping its world position when
    // asked; it goes last among its new siblings.
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    bool IsDescendantOf(const SceneObject* ancestor) const;
    std::string Path() const;

    // Transform. Rotation is in degrees about the z axis.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 position);
    Vector3 WorldScale() const;
    float WorldRotation() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // UI rectangle. Rect() and EnsureRect() hand the rectangle out to be changed, so they count
    // as a move (see HasMoved); SetRect counts as one only when the rectangle differs, for the
    // layout that sets the same rectangles again every frame.
    bool HasRect() const { return rect_.has_value(); }
    RectTransform& Rect() { return EnsureRect(); }
    const RectTransform* RectOrNull() const { return rect_ ? &*rect_ : nullptr; }
    RectTransform& EnsureRect();
    void SetRect(const RectTransform& rect);
    // The anchored position; objects without a rectangle answer with their local position.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The rectangle's size and its extent in the object's own space (zero without a rect).
    Vector2 RectSize() const;
    engine::Rect LocalRect() const;
    // The rectangle's corners in world space, as an axis-aligned box (rotation ignored).
    engine::Rect WorldRect() const;

    // For caches of where an object lies in the world (a collider's box). Every change of the
    // object's transform, rectangle or parent, or of one above it, marks the object as moved
    // and counts one more move; SettleMoves() clears the marks of the object and those above
    // it once a cache has been worked out again. A cache holds while the object is unmarked
    // and its move count is the one the cache was worked out at.
    bool HasMoved() const { return moved_; }
    unsigned MoveCount() const { return moveCount_; }
    void SettleMoves() const;

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T> T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // How many graphics and canvases the subtree holds, this object's own included: a UI
    // raycast passes over a subtree without any.
    int CanvasPartsBelow() const { return canvasParts_; }
    // Whether one of its components has the role: false spares a search by cast.
    bool Holds(Component::Role role) const {
        return (roles_ & static_cast<unsigned char>(role)) != 0;
    }

    const LifeToken& Life() const { return life_; }

private:
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    // Marks the subtree as moved. An object already marked has its whole subtree marked (the
    // marks are cleared only from an object upwards), so the walk stops there.
    void MarkMoved();
    // Adds `count` to the canvas parts of this object and every one above it.
    void AddCanvasParts(int count);
    engine::Rect ParentLocalRect() const; // the parent's rectangle in the parent's space
    // Takes `count` points of this object's space into world space, all in one walk up.
    void TransformPoints(Vector3* points, int count) const;

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool live_ = false; // its creation pass has run; components added later are created at once
    bool destroyPending_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vector3 localPosition_{};
    Vector3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    std::optional<RectTransform> rect_;
    mutable bool moved_ = true;
    unsigned moveCount_ = 0;
    int canvasParts_ = 0;
    unsigned char roles_ = 0; // of all its components
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_ = std::make_shared<const bool>(true);
};

} // namespace engine
