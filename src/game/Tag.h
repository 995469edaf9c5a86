#pragma once

#include "engine/core/TagName.h"

namespace game {

// The tags the game puts on its colliders. A touch or a drop is judged by the tag of what lies
// under it, so every use names one of these rather than retyping its text.
struct Tag {
    static constexpr engine::TagName ListItem{"ListItem"}; // a cell of the element or mineral list
    static constexpr engine::TagName WorkItem{"WorkItem"}; // a work object
    static constexpr engine::TagName WorkPlace{"WorkPlace"}; // the free work area
    // Panels, bars, the footer and backdrops: a drop there throws the item away.
    static constexpr engine::TagName UIPanelAndButtons{"UIPanelAndButtons"};
    static constexpr engine::TagName Notification{"Notification"}; // the dialog's own areas
    // The discovery panel's button, over the panel's backdrop.
    static constexpr engine::TagName NewMineralButton{"NewMineralButton"};
};

} // namespace game
