#pragma once

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Shows a work object created hidden after a delay: at start, a disabled sprite renderer is
// switched on openingTime seconds later; an enabled one is left alone.
class FixCode : public engine::Component {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr; // taken at start
    float openingTime = 0.7f;

    void OpenSpriteRenderer();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;
};

} // namespace game
