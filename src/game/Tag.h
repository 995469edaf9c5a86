#pragma once

namespace game {

// The tags the game puts on its colliders. A touch or a drop is judged by the tag of what lies
// under it, so every use names one of these rather than retyping its text.
struct Tag {
    static constexpr const char* ListItem = "ListItem";   // a cell of the element or mineral list
    static constexpr const char* WorkItem = "WorkItem";   // a work object
    static constexpr const char* WorkPlace = "WorkPlace"; // the free work area
    // Panels, bars, the footer and backdrops: a drop there throws the item away.
    static constexpr const char* UIPanelAndButtons = "UIPanelAndButtons";
    static constexpr const char* Notification = "Notification"; // the dialog's own areas
};

} // namespace game
