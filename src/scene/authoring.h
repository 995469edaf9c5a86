#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextLabel.h"
#include "scene/Style.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace scene {
class GameWorld;
}

// The small building blocks every part of the scene authors its objects with, so that one
// screen's button or label is built exactly like another's.
namespace scene::authoring {

// Where an object's rectangle hangs in its parent's: anchors and pivot as fractions.
struct Anchors {
    engine::Vector2 min{0.5f, 0.5f};
    engine::Vector2 max{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
};
inline constexpr Anchors kCentre{};
inline constexpr Anchors kTop{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
inline constexpr Anchors kTopStretch{{0, 1}, {1, 1}, {0.5f, 1}};
inline constexpr Anchors kBottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
inline constexpr Anchors kBottomStretch{{0, 0}, {1, 0}, {0.5f, 0}};
inline constexpr Anchors kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}};
// Filling the parent but hanging from its top edge, to slide or grow downwards.
inline constexpr Anchors kStretchFromTop{{0, 0}, {1, 1}, {0.5f, 1}};

// The general placement the others are shorthands of.
engine::SceneObject& Anchored(engine::Scene& scene, const std::string& name,
                              engine::SceneObject& parent, Anchors anchors,
                              engine::Vector2 position, engine::Vector2 size);

// Offset from the parent's centre; a null parent makes a root (template instances).
engine::SceneObject& Centred(engine::Scene& scene, const std::string& name,
                             engine::SceneObject* parent, engine::Vector2 position,
                             engine::Vector2 size);
engine::SceneObject& Centred(engine::Scene& scene, const std::string& name,
                             engine::SceneObject& parent, engine::Vector2 position,
                             engine::Vector2 size);

// Pinned to one point of the parent (both anchors at `anchor`), so it keeps its size.
engine::SceneObject& Placed(engine::Scene& scene, const std::string& name,
                            engine::SceneObject& parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size,
                            engine::Vector2 pivot = {0.5f, 0.5f});

// Centred on the parent's top edge, `top` from it down to the object's top edge.
engine::SceneObject& FromTop(engine::Scene& scene, const std::string& name,
                             engine::SceneObject& parent, float top, engine::Vector2 size,
                             float x = 0);

// Across the parent's width less `margin` each side, `top` below its top edge.
engine::SceneObject& TopStrip(engine::Scene& scene, const std::string& name,
                              engine::SceneObject& parent, float top, float height,
                              float margin = 0);

// Filling the parent, to follow its size wherever the screen puts it.
engine::SceneObject& Stretched(engine::Scene& scene, const std::string& name,
                               engine::SceneObject& parent);

// A plain fill of `color`, rounded by `radius`; it catches presses on a panel unless
// `raycastTarget` is off (decoration over something pressable).
engine::Image& Fill(engine::SceneObject& object, engine::Color color, float radius = 0,
                    bool raycastTarget = true);

// An image for an item's picture, which must never be squashed by its slot.
engine::Image& Picture(engine::SceneObject& object);

// Text that never takes a press from what lies beneath it.
engine::TextLabel& Label(engine::SceneObject& object, std::string text,
                         float size = style::kBodySize, engine::Color color = style::kText,
                         engine::HorizontalAlignment horizontal = engine::HorizontalAlignment::Left,
                         engine::VerticalAlignment vertical = engine::VerticalAlignment::Middle);

// The least a finger should have to hit, each way: 48 dp on a phone 360 dp wide.
inline constexpr float kMinTouchTarget = 96;

// Grows what a finger can press on `button`, whose drawing is `drawn` big, to kMinTouchTarget
// each way, but by no more than `room` where a neighbour is near; the drawing stays as it is
// (an invisible child takes the presses). Call it once the button's own children are made.
void GrowHitArea(engine::Scene& scene, engine::SceneObject& button, engine::Vector2 drawn,
                 engine::Vector2 room = {kMinTouchTarget, kMinTouchTarget});

// A button with the game's pressed and disabled tints on `target` (by default the object's
// own image).
engine::Button& Pressable(engine::SceneObject& object, engine::Image* target = nullptr);

// The text colour that reads on `face`: the light text on dark faces, dark ink on light ones.
engine::Color TextOn(engine::Color face);

// A rounded button face with a bold centred caption on a child "Label", in `text` or else the
// colour that reads on the face.
engine::Button& CaptionButton(engine::Scene& scene, engine::SceneObject& object,
                              const std::string& caption, engine::Color face,
                              std::optional<engine::Color> text = std::nullopt);

// A palette colour as "#rrggbb", as the scene's vector pictures and rich text write it.
std::string HexColor(engine::Color color);

// Where the game bar's button in `place` (0 to 3, left to right) hangs: the middle of its
// quarter of the bar.
constexpr engine::Vector2 BarPlace(int place) {
    return {(static_cast<float>(place) + 0.5f) / 4, 0.5f};
}

// The face of a button of the game bar on `button`: a raised face (returned, for the press
// tint) over its shadow, the icon with its caption under it. `part` names the missing icon.
engine::Image& BarButtonFace(const GameWorld& world, engine::SceneObject& button,
                             const std::string& icon, const std::string& caption,
                             const std::string& part);

// The named icon; missing art is logged under `part` and leaves the image a plain fill, so a
// broken install still plays.
engine::SpriteRef Icon(const GameWorld& world, const std::string& name, const std::string& part);

} // namespace scene::authoring
