#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace engine {
class AnimationStates;
class Image;
class SceneObject;
} // namespace engine

namespace game {

// The opening screen: cycles the loading frames, starts the screen's own animation after 1.5 s
// of completed frame intervals, and hides the whole screen at the first new touch once 1.5 s
// have passed since start. The screen's root is the parent of this component's object.
class OpeningManager : public engine::Component {
public:
    std::vector<engine::SpriteRef> loadingList; // at least one frame
    engine::SceneObject* imagesParent = nullptr;
    engine::Image* loadingImage = nullptr;
    bool touchAble = false;
    float timeCount = 0.1f;
    float time = 0;
    float closingTime = 0;
    int32_t number = 0;
    engine::AnimationStates* m_Animator = nullptr;

    void Delay();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;
    void OnFrame() override;
};

} // namespace game
