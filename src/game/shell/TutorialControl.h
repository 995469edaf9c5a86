#pragma once

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class ButtonGroup;
class SettingsControl;

// Pages through the tutorial and ends it. At the first start the settings show it and its end
// records the tutorial as finished; shown again from the settings panel ("How to play"), it
// leaves the progress record alone and just goes, back to the panel it was opened from.
class TutorialControl : public engine::Component {
public:
    engine::SceneObject* tutorialPanel = nullptr;
    ButtonGroup* pages = nullptr;
    SettingsControl* settingsControl = nullptr;
    bool isShownAgain = false;

    // Bound to the settings panel's "How to play" button: the tutorial from its first page.
    void ShowAgain();
    void NextPage();
    void PreviousPage();
    // Bound to every page's Skip and to the last page's finishing button.
    void End();

    // The page shown, from 0; -1 when none is.
    int Page() const;
    int PageCount() const;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;

private:
    void ShowPage(int page);
};

} // namespace game
