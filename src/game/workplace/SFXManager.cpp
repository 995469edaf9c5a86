#include "game/workplace/SFXManager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/EventLog.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace game {

void SFXManager::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("AudioSource on its object", Source());
}

engine::AudioSource* SFXManager::Source() const {
    return Object().GetComponent<engine::AudioSource>();
}

void SFXManager::Immediate(const engine::AudioClipRef& clip, std::string_view cue) {
    engine::AudioSource* source = Source();
    source->clip = clip;
    source->Play();
    loopClip = clip;
    GetScene().Events().Emit("sound", {{"cue", std::string(cue)}});
}

void SFXManager::Queued(const engine::AudioClipRef& clip, std::string_view cue) {
    engine::AudioSource* source = Source();
    if (!source->IsPlaying()) {

        loopClip = clip;
        source->clip = clip;
        source->Play();
        GetScene().Events().Emit("sound", {{"cue", std::string(cue)}});
        return;
    }
    // Waits one whole length of the clip started last, not just its remainder.
    const double delay = loopClip ? loopClip->Length() : 0.0;
    source->clip = clip;
    source->PlayDelayed(delay);
    loopClip = clip;
    GetScene().Events().Emit("sound", {{"cue", std::string(cue)}, {"delay", delay}});
}

void SFXManager::DragStartSound() { Queued(dragStartClip, "DragStartSound"); }
void SFXManager::DragEndSound() { Queued(dragEndClip, "DragEndSound"); }
void SFXManager::DragFailSound() { Queued(dragFailClip, "DragFailSound"); }
void SFXManager::MergeSuccessSound() { Immediate(mergeSuccessClip, "MergeSuccessSound"); }
void SFXManager::MergeFailSound() { Immediate(mergeFailClip, "MergeFailSound"); }
void SFXManager::MergeHasDoneBeforeSound() {
    Immediate(mergeHasDoneBeforeClip, "MergeHasDoneBeforeSound");
}
void SFXManager::ButtonSound() { Immediate(buttonClickClip, "ButtonSound"); }
void SFXManager::GiftButtonSound() { Immediate(giftClickClip, "GiftButtonSound"); }
void SFXManager::MainButtonSound() { Immediate(mainButtonClip, "MainButtonSound"); }
void SFXManager::ClearButtonSound() { Immediate(clearButtonClip, "ClearButtonSound"); }
void SFXManager::BackAndNoButtonSound() { Immediate(backAndNoButtonClip, "BackAndNoButtonSound"); }
void SFXManager::LockedSound() { Immediate(lockedClip, "LockedSound"); }

} // namespace game
