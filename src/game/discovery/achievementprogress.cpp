#include "game/discovery/achievementprogress.h"

#include <algorithm>

namespace game {

AchievementGoal MilestoneGoal(size_t target) { return {"", {}, target}; }

AchievementGoal FamilyGoal(std::string name, std::vector<const Item*> members) {
    const size_t target = members.size();
    return {std::move(name), std::move(members), target};
}

std::string ProgressText(const AchievementGoal& goal, const std::vector<const Item*>& discovered) {
    size_t found = discovered.size();
    if (!goal.members.empty())
        found = static_cast<size_t>(
            std::count_if(goal.members.begin(), goal.members.end(), [&](const Item* member) {
                return std::find(discovered.begin(), discovered.end(), member) != discovered.end();
            }));
    found = std::min(found, goal.target);
    const std::string count = std::to_string(found) + " / " + std::to_string(goal.target);
    return goal.name.empty() ? count : goal.name + " " + count;
}

} // namespace game
