#include "game/shell/OpeningManager.h"

#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Image.h"

namespace game {

void OpeningManager::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("loadingList", !loadingList.empty())
        .Need("loadingImage", loadingImage)
        .Need("m_Animator", m_Animator);
}

void OpeningManager::OnStart() {
    GetScene().scheduler.Delay(this, "Delay", 1.5f, [this] { Delay(); });
}

void OpeningManager::Delay() { touchAble = true; }

void OpeningManager::OnFrame() {
    engine::Scene& scene = GetScene();

    time += scene.time.frameTime;
    if (time > timeCount) {
        closingTime += time;
        time = 0;
        loadingImage->sprite = loadingList[static_cast<size_t>(number)];
        ++number;
        if (number == static_cast<int32_t>(loadingList.size())) number = 0;
    }

    if (closingTime > 1.5f) {
        loadingImage->SetEnabled(false);
        m_Animator->SetTrigger("Start");
    }

    const engine::Input& input = scene.input;
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began &&
        touchAble) {
        if (engine::SceneObject* screen = Object().Parent()) screen->SetActive(false);
        scene.Events().Emit("openingDismissed");
    }
}

} // namespace game
