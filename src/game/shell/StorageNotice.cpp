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

void StorageNotice::NoteWriteFailure() {
    const std::string& failure = saveControl->WriteFailure();
    if (failure.empty()) {
        writeFailureTold_ = false; // saved again: a later failure is news once more
        return;
    }
    if (writeFailureTold_) return;
    writeFailureTold_ = true;
    pendingNotSaving_ = true;
    pending_.push_back("Your progress could not be saved (" + failure +
                       "). Everything you make is kept while the game runs, and it tries "
                       "again at every save.");
}

void StorageNotice::OnFrame() {
    NoteWriteFailure();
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
