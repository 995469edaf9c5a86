#include "game/shell/StorageNotice.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/SaveControl.h"
#include "game/discovery/CollectionRecord.h"
#include "game/shell/Notification.h"
#include "game/workplace/BoardStore.h"
#include "services/gameservices/OfflineGameServices.h"

namespace game {

void StorageNotice::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("notification", notification).Need("saveControl", saveControl);
}

void StorageNotice::OnStart() {
    auto add = [this](const std::string& problem, bool saving) {
        if (problem.empty()) return;
        pending_.push_back(problem);
        pendingNotSaving_ = pendingNotSaving_ || !saving;
    };
    add(saveControl->Problem(), saveControl->SavingOn());
    add(GetScene().Prefs().Problem(), GetScene().Prefs().WritingOn());
    if (gameServices) add(gameServices->ProfileProblem(), gameServices->ProfileWritable());
    if (board) add(board->Problem(), board->SavingOn());
    if (collectionRecord) add(collectionRecord->Problem(), collectionRecord->SavingOn());
}

void StorageNotice::NoteWriteFailures() {
    NoteWriteFailure(kProgress, saveControl->WriteFailure());
    NoteWriteFailure(kSettings, GetScene().Prefs().WriteFailure());
    if (gameServices) NoteWriteFailure(kAchievements, gameServices->ProfileWriteFailure());
    if (board) NoteWriteFailure(kBoard, board->WriteFailure());
    if (collectionRecord) NoteWriteFailure(kCollection, collectionRecord->WriteFailure());
}

void StorageNotice::NoteWriteFailure(SavedFile file, const std::string& failure) {
    bool& told = writeFailureTold_[file];
    if (failure.empty()) {
        told = false; // saved again: a later failure is news once more
        return;
    }
    if (told) return;
    told = true;
    pendingNotSaving_ = true;
    // What could not be saved, then how it is kept and when the game tries again.
    static constexpr const char* kTold[kSavedFileCount][2] = {
        {"Your progress could not be saved (",
         "). Everything you make is kept while the game runs, and it tries again at every save."},
        {"Your settings could not be saved (",
         "). They are kept while the game runs, and it tries again at every change."},
        {"Your achievements could not be saved (",
         "). They are kept while the game runs, and it tries again at the next one."},
        {"The work area could not be saved (",
         "). It is kept while the game runs, and the game tries again at every change."},
        {"Your time played and hints used could not be saved (",
         "). They are kept while the game runs, and it tries again every minute."},
    };
    pending_.push_back(kTold[file][0] + failure + kTold[file][1]);
}

void StorageNotice::OnFrame() {
    NoteWriteFailures();
    if (pending_.empty()) return;
    for (const engine::SceneObject* screen : coveringScreens)
        if (screen && screen->ActiveInHierarchy()) return;
    Notification& dialog = *notification;
    // Another message is up (the tutorial's or the player's own): wait for it to close.
    if (dialog.Object().ActiveInHierarchy()) return;

    std::string text;
    for (const std::string& problem : pending_)
        text += (text.empty() ? "" : "\n\n") + problem;
    pending_.clear();
    dialog.title->text = pendingNotSaving_ ? kTitle : kRepairedTitle;
    pendingNotSaving_ = false;
    dialog.description->text = text;
    engine::SceneObject& description = dialog.description->Object();
    description.SetAnchoredPosition({description.AnchoredPosition().x, kDescriptionY});
    dialog.yesButton->Object().SetActive(false);
    dialog.noButton->Object().SetActive(false);
    dialog.Show();
}

} // namespace game
