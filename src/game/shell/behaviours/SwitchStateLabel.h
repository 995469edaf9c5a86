#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <optional>

namespace engine {
class TextLabel;
} // namespace engine

namespace game {

// The word beside a settings switch's icon that says its state ("On" or "Off"), so the player
// need not read a slash through a glyph. It follows the switch whoever changes it (a press, a
// reset, a load).
class SwitchStateLabel : public engine::Component {
public:
    static constexpr const char* kOnText = "On";
    static constexpr const char* kOffText = "Off";

    engine::TextLabel* label = nullptr;
    std::function<bool()> isOn; // authored: reads the switch's state

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnLayout() override;

private:
    std::optional<bool> shown_;
};

} // namespace game
