#include "game/discovery/Achievements.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/util/Log.h"
#include "services/gameservices/GameServicesClient.h"

namespace game {

void Achievements::OnStart() {
    if (!client) return;
    if (!client->Activated()) {
        client->Initialize(services::GameServicesClient::DefaultConfiguration());
        client->SetDebugLogging(true);
        platform = &client->Activate();
    } else {
        platform = client;
    }
    const engine::ObjectRef<Achievements> self(this);
    platform->GetLocalUser().Authenticate([self](bool success) {
        if (!self) return; // the answer outlived the scene
        engine::Log& log = self->GetScene().GetLog();
        if (success)
            log.Info("Logged in successfully");
        else
            log.Warning("Login Failed");
    });
}

void Achievements::UnlockAchievement(int number) {
    if (!platform || !platform->GetLocalUser().Authenticated()) return;
    if (number < 1 || static_cast<size_t>(number) > ID_Array.size()) return;
    const std::string& id = ID_Array[static_cast<size_t>(number) - 1];
    platform->ReportProgress(id, 100.0, [](bool) {});
    GetScene().Events().Emit("achievement", {{"number", number}, {"id", id}});
}

void Achievements::ShowAchievements() {
    if (!platform || !platform->GetLocalUser().Authenticated()) return;
    platform->ShowAchievementsUI();
}

} // namespace game
