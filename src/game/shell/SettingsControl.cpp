#include "game/shell/SettingsControl.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/EventLog.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/SaveControl.h"
#include "game/discovery/CollectionRecord.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/lists/ElementListControl.h"
#include "game/lists/LeavingNote.h"
#include "game/lists/MineralListControl.h"
#include "game/shell/ButtonsControl.h"
#include "game/shell/Notification.h"
#include "game/workplace/UserInterface.h"
#include "game/workplace/Vibrator.h"

namespace game {

const std::string_view SettingsControl::kCreditsText = "<b>Druse</b>\n"
                                                       "A puzzle game about minerals\n"
                                                       "\n"
                                                       "Design and code: the Druse team\n"
                                                       "Crystal pictures: drawn by the game\n"
                                                       "Music and sounds: made by the game\n"
                                                       "Mineral facts: standard references\n"
                                                       "\n"
                                                       "Thank you for playing!\n"
                                                       "\n"
                                                       "Picture credits for each mineral\n"
                                                       "are on its encyclopedia page.";

namespace {
constexpr const char* kMusicKey = "MusicMuted";
constexpr const char* kSoundKey = "SoundMuted";
constexpr const char* kVibrationKey = "VibrationOn";
constexpr float kFadeStep = 0.005f;
constexpr float kFadeTarget = 0.3f;
constexpr int64_t kSampleVibration = 250;

void SetAnchoredY(engine::SceneObject& object, float y) {
    const engine::Vector2 at = object.AnchoredPosition();
    object.SetAnchoredPosition({at.x, y});
}
} // namespace

void SettingsControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("saveControl", saveControl)
        .Need("buttonsControl", buttonsControl)
        .Need("tutorialPanel", tutorialPanel)
        .Need("musicButton", musicButton)
        .Need("musicSource", musicSource)
        .Need("soundButton", soundButton)
        .Need("sfxSource", sfxSource)
        .Need("vibrationButton", vibrationButton)
        .Need("vibrator", vibrator)
        .Need("notification", notification)
        .Need("userInterface", userInterface)
        .Need("mineralListControl", mineralListControl)
        .Need("elementListControl", elementListControl)
        .Need("encyclopediaStorage", encyclopediaStorage)
        .Need("buttonGroup", buttonGroup)
        .Need("leavingNote", leavingNote);
}

void SettingsControl::OnStart() {
    engine::PreferenceStore& prefs = GetScene().Prefs();

    // Until it is finished, the tutorial holds the game under the shared panel collider.
    tutorialPanel->SetActive(!saveControl->isTutorialEnd);
    GetScene().overlays.Refresh();

    {
        engine::PreferenceStore::Batch oneWrite(prefs); // the defaults of a first start together
        if (!prefs.HasKey(kMusicKey)) prefs.SetInt(kMusicKey, 0);
        if (!prefs.HasKey(kSoundKey)) prefs.SetInt(kSoundKey, 0);
        if (!prefs.HasKey(kVibrationKey)) prefs.SetInt(kVibrationKey, 1);
    }
    Load();

    UpdateMusicButtonIcon();
    UpdateSoundButtonIcon();
    UpdateVibrationButtonIcon();

    if (isSfxMuted) sfxSource->SetMuted(true);
    if (isMusicMuted) musicSource->SetMuted(true);
    // The music source is authored to play from the start of the game, muted or not.
    if (!musicSource->IsPlaying()) musicSource->Play();
    StartFadeIn();
}

void SettingsControl::OnFrame() {
    if (!isIncreaseMusic) return;
    time += GetScene().time.frameTime;
    if (time > timeIncrease) {
        time = 0;
        musicSource->SetVolume(musicSource->Volume() + kFadeStep);
        if (musicSource->Volume() >= kFadeTarget) isIncreaseMusic = false;
    }
}

void SettingsControl::OnPause(bool pausing) {
    if (pausing) StartFadeIn();
}

void SettingsControl::StartFadeIn() {
    isIncreaseMusic = true;
    musicSource->SetVolume(0);
}

void SettingsControl::MusicButton() {
    if (isMusicMuted) {
        musicSource->Play();
        musicSource->SetMuted(false);
        isMusicMuted = false;
        StartFadeIn();
    } else {
        isMusicMuted = true;
        musicSource->SetMuted(true);
    }
    Save();
    UpdateMusicButtonIcon();
    GetScene().Events().Emit("setting", {{"name", "music"}, {"on", !isMusicMuted}});
}

void SettingsControl::SoundButton() {
    isSfxMuted = !isSfxMuted;
    sfxSource->SetMuted(isSfxMuted);
    Save();
    UpdateSoundButtonIcon();
    GetScene().Events().Emit("setting", {{"name", "sound"}, {"on", !isSfxMuted}});
}

void SettingsControl::VibrationButton() {
    isVibrationOn = !isVibrationOn;
    if (isVibrationOn) vibrator->Vibrate(kSampleVibration);
    Save();
    UpdateVibrationButtonIcon();
    GetScene().Events().Emit("setting", {{"name", "vibration"}, {"on", isVibrationOn}});
}

void SettingsControl::Save() {
    engine::PreferenceStore& prefs = GetScene().Prefs();
    prefs.SetInt(kMusicKey, isMusicMuted ? 1 : 0);
    prefs.SetInt(kSoundKey, isSfxMuted ? 1 : 0);
    prefs.SetInt(kVibrationKey, isVibrationOn ? 1 : 0);
}

void SettingsControl::Load() {
    const engine::PreferenceStore& prefs = GetScene().Prefs();
    isMusicMuted = prefs.GetInt(kMusicKey) == 1;
    isSfxMuted = prefs.GetInt(kSoundKey) == 1;
    isVibrationOn = prefs.GetInt(kVibrationKey) == 1;
}

void SettingsControl::SetIcon(engine::SceneObject* button, const engine::SpriteRef& sprite) {
    if (!button->Child(0)) return;
    if (auto* image = button->Child(0)->GetComponent<engine::Image>()) image->sprite = sprite;
}

void SettingsControl::UpdateMusicButtonIcon() {
    SetIcon(musicButton, isMusicMuted ? musicOffImage : musicOnImage);
}

void SettingsControl::UpdateSoundButtonIcon() {
    SetIcon(soundButton, isSfxMuted ? soundOffImage : soundOnImage);
}

void SettingsControl::UpdateVibrationButtonIcon() {
    SetIcon(vibrationButton, isVibrationOn ? vibrationOnImage : vibrationOffImage);
}

void SettingsControl::TutorialFinish() {
    // The finished tutorial no longer holds the game: the shared panel collider goes.
    saveControl->isTutorialEnd = true;
    GetScene().overlays.Refresh();
    saveControl->Save();
    GetScene().Events().Emit("tutorialFinished");
}

void SettingsControl::ResetNotification() {
    Notification& dialog = *notification;
    dialog.yesButton->RemoveAllListeners();
    dialog.title->text = "RESET PROGRESS";
    dialog.description->text = "Are you sure?";
    SetAnchoredY(dialog.description->Object(), -27);
    dialog.yesButtonText->text = "Yes";
    dialog.noButtonText->text = "No";
    dialog.yesButton->Object().SetActive(true);
    dialog.noButton->Object().SetActive(true);
    dialog.Show();
    yesSubscription_ = dialog.yesButton->AddListener([this] { ResetProgress(); });
    dialog.SetBoxCollider(*dialog.topPanel);
    dialog.SetBoxCollider(*dialog.downPanel);
}

void SettingsControl::ContactMeNotification() {
    Notification& dialog = *notification;
    dialog.title->text = "CREDITS";
    dialog.description->text = std::string(kCreditsText);
    SetAnchoredY(dialog.description->Object(), -70);
    dialog.yesButton->Object().SetActive(false);
    dialog.noButton->Object().SetActive(false);
    dialog.Show();
    SetAnchoredY(dialog.Object(), 150);
    SetAnchoredY(*dialog.downPanel, -165);
    engine::RectTransform& down = dialog.downPanel->Rect();
    down.sizeDelta.y = 128;
    dialog.SetBoxCollider(*dialog.topPanel);
    dialog.SetBoxCollider(*dialog.downPanel);
}

void SettingsControl::ResetProgress() {
    userInterface->orderCount = 0;
    saveControl->Restart();
    mineralListControl->AfterResetGame();
    elementListControl->AfterResetGame();
    leavingNote->Object().SetActive(false);
    if (collectionRecord) collectionRecord->Reset();
    encyclopediaStorage->ShortsMineralsInEncyclopedia(encyclopediaStorage->contentList);
    buttonsControl->CleanUp();
    notification->Object().SetActive(false);
    buttonGroup->CloseSettingForReset();
    GetScene().Events().Emit("progressReset");
}

} // namespace game
