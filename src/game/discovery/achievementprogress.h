#pragma once

#include "game/catalogue/Item.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// How far the player is towards each achievement, as the achievements screen shows it under a
// locked one: "131 / 138", "Silicates 12 / 40".
namespace game {

// The numbers of discoveries that complete achievements 1 to 4.
inline constexpr std::array<size_t, 4> kDiscoveryMilestones = {5, 25, 50, 138};

// One achievement's goal: `target` discoveries of any mineral when `members` is empty, or else
// every mineral of `members`, a family that `name` names.
struct AchievementGoal {
    std::string name;
    std::vector<const Item*> members;
    size_t target = 0;
};

// A discovery milestone's goal.
AchievementGoal MilestoneGoal(size_t target);
// A family's goal: every one of `members`.
AchievementGoal FamilyGoal(std::string name, std::vector<const Item*> members);

// "131 / 138" or "Silicates 12 / 40", counting what `discovered` holds, never past the target.
std::string ProgressText(const AchievementGoal& goal, const std::vector<const Item*>& discovered);

} // namespace game
