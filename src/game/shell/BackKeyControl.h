#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace game {

// The Back key: Escape on the desktop, the system Back on a phone (both reach the engine as the
// key "escape"). Each press closes the top open overlay of the scene's stack, as its own close
// would; with nothing open the platform's own Back has it (a phone's leaves the game; on the
// desktop nothing happens). A text field being edited takes the key itself (it puts its text
// back), so the component must run its frame before the fields do: it lives on the game
// manager.
class BackKeyControl : public engine::Component {
public:
    static constexpr const char* kKey = "escape";

    // The platform's own Back for a press that finds nothing open; none on the desktop.
    std::function<void()> nothingOpen;

    // Closes the top open overlay; false when nothing was open.
    bool Back();

protected:
    void OnFrame() override;
};

} // namespace game
