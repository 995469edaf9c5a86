#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The Back key: Escape on the desktop, the system Back on a phone (both reach the engine as the
// key "escape"). Each press closes the topmost thing that is open, as its own close would, in
// the order the steps are authored; with nothing open it does nothing, so Back never leaves the
// game. A text field being edited takes the key itself (it puts its text back), so the
// component must run its frame before the fields do: it lives on the game manager.
class BackKeyControl : public engine::Component {
public:
    static constexpr const char* kKey = "escape";

    struct Step {
        std::string name; // in the "back" event
        std::function<bool()> isOpen;
        // Closes it; may do nothing while the thing is on its way in or out, for the press
        // still belongs to it.
        std::function<void()> close;
    };
    std::vector<Step> steps; // topmost first
    // The platform's own Back for a press that finds nothing open (a phone's leaves the game);
    // none on the desktop.
    std::function<void()> nothingOpen;

    // Closes the topmost open thing; false when nothing was open.
    bool Back();

protected:
    void OnFrame() override;
};

} // namespace game
