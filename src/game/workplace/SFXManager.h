#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <string_view>

namespace engine {
class AudioSource;
}

namespace game {

// Every short sound of the game, through the one sound-effects source on this object. The
// drag cues queue behind whatever sounds; the merge and button cues cut it off.
class SFXManager : public engine::Component {
public:
    engine::AudioClipRef dragStartClip;
    engine::AudioClipRef dragEndClip;
    engine::AudioClipRef dragFailClip;
    engine::AudioClipRef mergeSuccessClip;
    engine::AudioClipRef mergeFailClip;
    engine::AudioClipRef mergeHasDoneBeforeClip;
    engine::AudioClipRef buttonClickClip;
    engine::AudioClipRef giftClickClip;
    engine::AudioClipRef mainButtonClip;
    engine::AudioClipRef clearButtonClip;
    engine::AudioClipRef backAndNoButtonClip;
    engine::AudioClipRef lockedClip;
    engine::AudioClipRef loopClip; // the clip last given to the source
    // The drag-start cue of the current touch has sounded; kept by the touch input.
    bool isSoundPlayedOnce = false;

    // Queued cues.
    void DragStartSound();
    void DragEndSound();
    void DragFailSound();
    // Immediate cues.
    void MergeSuccessSound();
    void MergeFailSound();
    void MergeHasDoneBeforeSound();
    void ButtonSound();
    void GiftButtonSound();
    void MainButtonSound();
    void ClearButtonSound();
    void BackAndNoButtonSound();
    // A press on something still locked: quiet, so it answers without scolding.
    void LockedSound();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;

private:
    void Immediate(const engine::AudioClipRef& clip, std::string_view cue);
    void Queued(const engine::AudioClipRef& clip, std::string_view cue);
    engine::AudioSource* Source() const;
};

} // namespace game
