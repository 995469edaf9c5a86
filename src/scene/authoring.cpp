#include "scene/authoring.h"

#include "content/art/Icons.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GrowToText.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"
#include "scene/GameWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace scene::authoring {

using engine::Vector2;

void GrowHitArea(engine::Scene& scene, engine::SceneObject& button, Vector2 drawn, Vector2 room) {
    const Vector2 grow{std::clamp(kMinTouchTarget - drawn.x, 0.0f, room.x),
                       std::clamp(kMinTouchTarget - drawn.y, 0.0f, room.y)};
    if (grow.x <= 0 && grow.y <= 0) return;
    engine::SceneObject& area = Anchored(scene, "HitArea", button, kStretch, {0, 0}, grow);
    area.AddComponent<engine::HitArea>();
}

engine::SceneObject& Anchored(engine::Scene& scene, const std::string& name,
                              engine::SceneObject& parent, Anchors anchors, Vector2 position,
                              Vector2 size) {
    engine::SceneObject& object = scene.CreateObject(name, &parent);
    engine::RectTransform& rect = object.EnsureRect();
    rect.anchorMin = anchors.min;
    rect.anchorMax = anchors.max;
    rect.pivot = anchors.pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

engine::SceneObject& Centred(engine::Scene& scene, const std::string& name,
                             engine::SceneObject* parent, Vector2 position, Vector2 size) {
    engine::SceneObject& object = scene.CreateObject(name, parent);
    engine::RectTransform& rect = object.EnsureRect();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

engine::SceneObject& Centred(engine::Scene& scene, const std::string& name,
                             engine::SceneObject& parent, Vector2 position, Vector2 size) {
    return Centred(scene, name, &parent, position, size);
}

engine::SceneObject& Placed(engine::Scene& scene, const std::string& name,
                            engine::SceneObject& parent, Vector2 anchor, Vector2 position,
                            Vector2 size, Vector2 pivot) {
    return Anchored(scene, name, parent, {anchor, anchor, pivot}, position, size);
}

engine::SceneObject& FromTop(engine::Scene& scene, const std::string& name,
                             engine::SceneObject& parent, float top, Vector2 size, float x) {
    return Anchored(scene, name, parent, kTop, {x, -top}, size);
}

engine::SceneObject& TopStrip(engine::Scene& scene, const std::string& name,
                              engine::SceneObject& parent, float top, float height, float margin) {
    return Anchored(scene, name, parent, kTopStretch, {0, -top}, {-2 * margin, height});
}

engine::SceneObject& Stretched(engine::Scene& scene, const std::string& name,
                               engine::SceneObject& parent) {
    engine::SceneObject& object = scene.CreateObject(name, &parent);
    object.EnsureRect().Stretch();
    return object;
}

engine::Image& Fill(engine::SceneObject& object, engine::Color color, float radius,
                    bool raycastTarget) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = radius;
    image.raycastTarget = raycastTarget;
    return image;
}

engine::Image& Picture(engine::SceneObject& object) {
    auto& image = object.AddComponent<engine::Image>();
    image.preserveAspect = true;
    return image;
}

engine::TextLabel& Label(engine::SceneObject& object, std::string text, float size,
                         engine::Color color, engine::HorizontalAlignment horizontal,
                         engine::VerticalAlignment vertical) {
    auto& label = object.AddComponent<engine::TextLabel>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.horizontalAlignment = horizontal;
    label.verticalAlignment = vertical;
    label.raycastTarget = false;
    return label;
}

engine::Button& Pressable(engine::SceneObject& object, engine::Image* target) {
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = target;
    button.pressedTint = style::kPressedTint;
    button.disabledTint = style::kDisabledTint;
    return button;
}

engine::Color TextOn(engine::Color face) {
    // Past this brightness white text falls under 3 : 1 against the face.
    constexpr float kLightFace = 0.55f;
    const float brightness = 0.2126f * face.r + 0.7152f * face.g + 0.0722f * face.b;
    return brightness > kLightFace ? style::kInk : style::kText;
}

engine::Button& CaptionButton(engine::Scene& scene, engine::SceneObject& object,
                              const std::string& caption, engine::Color face,
                              std::optional<engine::Color> text) {
    engine::Image& image = Fill(object, face, style::kCornerRadius);
    engine::Button& button = Pressable(object, &image);
    Label(Stretched(scene, "Label", object), caption, style::kBodySize, text.value_or(TextOn(face)),
          engine::HorizontalAlignment::Center)
        .bold = true;
    return button;
}

engine::Image& BarButtonFace(const GameWorld& world, engine::SceneObject& button,
                             const std::string& icon, const std::string& caption,
                             const std::string& part) {
    engine::Scene& scene = world.GetScene();
    Fill(Anchored(scene, "Shadow", button, kStretch, {0, -4}, {0, 0}), style::kShade,
         style::kCornerRadius)
        .raycastTarget = false;
    engine::Image& face =
        Fill(Stretched(scene, "Face", button), style::kPanelRaised, style::kCornerRadius);
    engine::SceneObject& iconObject = Centred(scene, "Icon", button, {0, 14}, {46, 46});
    engine::Image& iconImage = Picture(iconObject);
    iconImage.sprite = Icon(world, icon, part);
    iconImage.raycastTarget = false;
    // Hangs below the icon's centre, nearly the bar place wide so that large text still fits.
    engine::TextLabel& label =
        Label(Placed(scene, "Label", iconObject, {0.5f, 0}, {0, -20}, {178, 28}), caption,
              style::kCaptionSize, style::kText, engine::HorizontalAlignment::Center);
    label.bold = true;
    // Large text makes a long caption wider than the face: the face widens under it.
    auto& grow = button.AddComponent<engine::GrowToText>();
    grow.label = &label;
    grow.direction = engine::GrowToText::Direction::Wider;
    grow.margin = 4;
    grow.maxWidth = style::kBarButtonMaxWidth;
    return face;
}

std::string HexColor(engine::Color color) {
    auto channel = [](float value) { return static_cast<unsigned>(std::lround(value * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(color.r), channel(color.g),
                  channel(color.b));
    return text;
}

engine::SpriteRef Icon(const GameWorld& world, const std::string& name, const std::string& part) {
    engine::SpriteRef icon = content::LoadIcon(world.Assets(), name);
    if (!icon) world.GetScene().GetLog().Warning(part + ": the icon \"" + name + "\" is missing");
    return icon;
}

} // namespace scene::authoring
