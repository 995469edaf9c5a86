#pragma once

#include "content/art/RgbColor.h"
#include "engine/render/Sprite.h"

namespace content {

// The gestures and ideas the tutorial teaches, one picture each.
enum class TutorialTopic { DragOut, Merge, Duplicate, Hold, ThrowAway, Scroll, Gifts, Hints };

// The screen's colours, so that the pictures look like the game they explain.
struct TutorialPalette {
    RgbColor workArea;  // the work area's ground
    RgbColor panel;     // the list columns
    RgbColor cell;      // a list cell
    RgbColor accent;    // actions: arrows, the finger's ring
    RgbColor highlight; // rewards: sparkles, the gift
    RgbColor text;      // the finger, symbols
    RgbColor mutedText; // faint guides
    RgbColor danger;    // throwing away
    RgbColor success;   // a filled gift bar
};

// The picture of one topic: a little scene of the work area with a finger showing the gesture.
// kTutorialPictureWidth x kTutorialPictureHeight canvas units.
inline constexpr float kTutorialPictureWidth = 440;
inline constexpr float kTutorialPictureHeight = 240;
engine::SpriteRef TutorialPicture(TutorialTopic topic, const TutorialPalette& palette);

} // namespace content
