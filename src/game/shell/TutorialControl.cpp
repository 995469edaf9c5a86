#include "game/shell/TutorialControl.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/SceneObject.h"
#include "game/shell/ButtonGroup.h"
#include "game/shell/SettingsControl.h"

namespace game {

void TutorialControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("tutorialPanel", tutorialPanel)
        .Need("pages", pages)
        .Need("settingsControl", settingsControl);
}

void TutorialControl::ShowAgain() {
    isShownAgain = true;
    ShowPage(0);
    tutorialPanel->SetActive(true);
}

void TutorialControl::NextPage() { ShowPage(Page() + 1); }

void TutorialControl::PreviousPage() { ShowPage(Page() - 1); }

void TutorialControl::End() {
    // Shown again, the panel it came from still holds the game below; only the first showing
    // finishes the tutorial and hands the game over.
    if (!isShownAgain) settingsControl->TutorialFinish();
    isShownAgain = false;
    tutorialPanel->SetActive(false);
}

int TutorialControl::Page() const {
    for (size_t i = 0; i < pages->objectsToSwap.size(); ++i)
        if (pages->objectsToSwap[i]->ActiveSelf()) return static_cast<int>(i);
    return -1;
}

int TutorialControl::PageCount() const { return static_cast<int>(pages->objectsToSwap.size()); }

void TutorialControl::ShowPage(int page) {
    if (page < 0 || page >= PageCount()) return;
    pages->OnPressed(page);
}

} // namespace game
