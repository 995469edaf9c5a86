#pragma once

#include <array>

// The element gifts' schedule, shared by the element list that hands them out and the progress
// record that checks a loaded file against it.
namespace game::gifts {

inline constexpr int kCount = 8;
inline constexpr int kElementsPerGift = 5;
// Per gift 1 to 8 (index 0 unused): the discovered count that makes it available, and the
// count the label and bar aim at once it is available and after it is taken.
inline constexpr std::array<int, 9> kThreshold = {0, 4, 9, 15, 22, 30, 38, 46, 54};
inline constexpr std::array<int, 9> kNextQuantity = {0, 9, 15, 22, 30, 38, 46, 54, 62};
// A fresh game's aim: the minerals that make the first gift available.
inline constexpr int kStartingQuantity = kThreshold[1];

// Gift g gives the element catalogue's positions kElementsPerGift * g and the four after it.
inline constexpr int GiftOfElement(int position) { return position / kElementsPerGift; }

} // namespace game::gifts
