#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace services {
class GameServicesClient;
}

namespace game {

// Reports achievements to the game-services platform: signs the player in when it starts and
// maps an achievement number (1 to 13) to the platform's identifier.
class Achievements : public engine::Component {
public:
    // Entry n - 1 is the identifier of achievement n.
    std::vector<std::string> ID_Array;
    // The device's game-services client, lent by the platform; set up at its first start.
    services::GameServicesClient* client = nullptr;
    // The activated client the reports go to; set at start.
    services::GameServicesClient* platform = nullptr;

    void UnlockAchievement(int number);
    void ShowAchievements();

protected:
    void OnStart() override;
};

} // namespace game
