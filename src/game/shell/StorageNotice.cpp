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

#include <algorithm>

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
    FitDialogToText();
}

// Two paragraphs (a damaged file told while a save fails) are taller than the dialog's body:
// the body grows downwards to the text, the dialog rises by as much to stay where it was
// centred, and it moves down only as far as the screen's top needs. A text too long for the
// whole screen is set smaller until it fits. Hiding the dialog puts all of it back.
void StorageNotice::FitDialogToText() {
    Notification& dialog = *notification;
    engine::SceneObject& box = dialog.Object();
    engine::SceneObject& body = *dialog.downPanel;
    engine::TextLabel& text = *dialog.description;
    const float width = text.Object().RectSize().x;
    const float bodyHeight = body.RectSize().y;
    const float dialogHeight = box.RectSize().y;
    const engine::SceneObject* screen = box.Parent();
    const float screenTop = (screen ? screen->RectSize().y : dialogHeight) / 2 - kScreenMargin;
    const float dialogTop = box.AnchoredPosition().y + dialogHeight / 2;

    float grow = 0;
    for (;; text.fontSize -= 1) {
        grow = std::max(0.f,
                        -kDescriptionY + text.PreferredHeight(width) + kBottomMargin - bodyHeight);
        const float top = std::min(dialogTop + grow / 2, screenTop);
        if (top - (dialogHeight + grow) >= -screenTop || text.fontSize <= kSmallestFontSize) break;
    }
    if (grow == 0) return;
    const float top = std::min(dialogTop + grow / 2, screenTop);
    const float lowered = dialogTop + grow / 2 - top;
    box.SetAnchoredPosition(
        {box.AnchoredPosition().x, box.AnchoredPosition().y + grow / 2 - lowered});
    body.SetAnchoredPosition({body.AnchoredPosition().x, body.AnchoredPosition().y - grow / 2});
    body.Rect().sizeDelta.y += grow;
    // The text's own rectangle reaches the body's new bottom, for what draws or clips by it.
    text.Object().Rect().sizeDelta.y =
        std::max(text.Object().Rect().sizeDelta.y, text.PreferredHeight(width));
    dialog.SetBoxCollider(*dialog.topPanel);
    dialog.SetBoxCollider(body);
}

} // namespace game
