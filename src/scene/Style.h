#pragma once

#include "engine/core/Math.h"

// One look for every screen: a calm mineral palette, type sizes readable on a phone held at
// arm's length (the canvas is 720 units wide), and shared spacing.
namespace scene::style {

inline const engine::Color kBackground = engine::Color::FromHex(0x16202b);
inline const engine::Color kWorkArea = engine::Color::FromHex(0x1d2a36);
inline const engine::Color kPanel = engine::Color::FromHex(0x22303f);
inline const engine::Color kPanelRaised = engine::Color::FromHex(0x2d3e50);
inline const engine::Color kCell = engine::Color::FromHex(0x283949);
inline const engine::Color kAccent = engine::Color::FromHex(0x3fc1c9);       // teal: actions
inline const engine::Color kHighlight = engine::Color::FromHex(0xf5a623);    // amber: rewards
inline const engine::Color kHighlightRim = engine::Color::FromHex(0xffd27a); // paler amber
inline const engine::Color kText = engine::Color::FromHex(0xf4f1ea);
inline const engine::Color kMutedText = engine::Color::FromHex(0x9fb1c1);
// Dark text for the light faces (teal, amber), where white would not read.
inline const engine::Color kInk = engine::Color::FromHex(0x16202b);
inline const engine::Color kDanger = engine::Color::FromHex(0xe0605e);
inline const engine::Color kSuccess = engine::Color::FromHex(0x6cc18a);
inline const engine::Color kShade = engine::Color::FromHex(0x000000, 0.55f); // behind dialogs
inline const engine::Color kPressedTint = engine::Color::FromHex(0xc8d2dc);
inline const engine::Color kDisabledTint = engine::Color::FromHex(0x808890, 0.6f);
// No tint: a picture drawn in its own colours.
inline const engine::Color kUntinted{1, 1, 1, 1};

inline constexpr float kTitleSize = 40;
inline constexpr float kHeadingSize = 32;
inline constexpr float kBodySize = 24;
inline constexpr float kSmallSize = 20;
inline constexpr float kCaptionSize = 16;

inline constexpr float kCornerRadius = 18;
inline constexpr float kCellCornerRadius = 14; // list cells and rows, smaller than panels
inline constexpr float kSpacing = 16;
inline constexpr float kButtonHeight = 88;
inline constexpr float kAccentLine = 4; // the teal line along a heading bar

// The game button bar along the top and the gift footer under the work area, which both
// frame the free work area between the lists.
inline constexpr float kBarHeight = 110;
// Its buttons, in four places across it, 9 clear of its top and bottom.
inline constexpr engine::Vector2 kBarButtonSize{158, kBarHeight - 18};
// As wide as a button grows for a caption in large text: its place, less a gap to the next.
inline constexpr float kBarButtonMaxWidth = 176;
inline constexpr float kFooterHeight = 260;
// The free work area's column, which the footer shares.
inline constexpr float kWorkAreaWidth = 260;

// Lengths past the edges of every screen the canvas fits (9:21 is 1680 tall): a column's
// collider, and the shades and colliders that cover the whole screen from anywhere on it.
inline constexpr float kPastScreenHeight = 2000;
inline constexpr float kPastAnyScreen = 4000;

} // namespace scene::style
