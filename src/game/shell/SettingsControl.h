#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

#include <string_view>

namespace engine {
class AudioSource;
class SceneObject;
} // namespace engine

namespace game {

class SaveControl;
class ButtonsControl;
class UserInterface;
class MineralListControl;
class ElementListControl;
class EncyclopediaStorage;
class CollectionRecord;
class LeavingNote;
class Notification;
class Vibrator;

// The settings panel: the music, sound and vibration switches kept in the preference store,
// the music fade-in, the end of the tutorial, the credits and the progress reset.
class SettingsControl : public engine::Component {
public:
    // The credits shown in the dialog: twelve lines, blank ones included.
    static const std::string_view kCreditsText;

    SaveControl* saveControl = nullptr;
    // Kept name: the side panels' controller, the same object as buttonsControl; not a
    // ButtonGroup (docs/names.md).
    ButtonsControl* buttonGroup = nullptr;
    UserInterface* userInterface = nullptr;
    MineralListControl* mineralListControl = nullptr;
    ElementListControl* elementListControl = nullptr;
    ButtonsControl* buttonsControl = nullptr;
    EncyclopediaStorage* encyclopediaStorage = nullptr;
    engine::SceneObject* tutorialPanel = nullptr;
    bool isMusicMuted = true;
    engine::SpriteRef musicOnImage;
    engine::SpriteRef musicOffImage;
    engine::SceneObject* musicButton = nullptr;
    engine::AudioSource* musicSource = nullptr;
    bool isIncreaseMusic = false;
    float timeIncrease = 0.05f;
    float time = 0;
    bool isSfxMuted = true;
    engine::SpriteRef soundOnImage;
    engine::SpriteRef soundOffImage;
    engine::SceneObject* soundButton = nullptr;
    engine::AudioSource* sfxSource = nullptr;
    bool isVibrationOn = true;
    engine::SpriteRef vibrationOnImage;
    engine::SpriteRef vibrationOffImage;
    engine::SceneObject* vibrationButton = nullptr;
    Notification* notification = nullptr;
    // The device vibration that plays the sample when vibration is switched on.
    Vibrator* vibrator = nullptr;
    // The footer's note on items leaving the lists: a reset brings them all back.
    LeavingNote* leavingNote = nullptr;
    CollectionRecord* collectionRecord = nullptr; // may be null: a reset starts its figures again

    // Bound to the panel's controls.
    void MusicButton();
    void SoundButton();
    void VibrationButton();
    void ContactMeNotification();
    void ResetNotification();
    void TutorialFinish();
    // Attached to the dialog's yes button by ResetNotification.
    void ResetProgress();

    void Save();
    void Load();
    void UpdateMusicButtonIcon();
    void UpdateSoundButtonIcon();
    void UpdateVibrationButtonIcon();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;
    void OnFrame() override;

    void OnPause(bool pausing) override;

private:
    void StartFadeIn();
    static void SetIcon(engine::SceneObject* button, const engine::SpriteRef& sprite);

    engine::Subscription yesSubscription_; // the shared dialog's Yes, while it asks for us
};

} // namespace game
