#include "app/commands/DiscoveryCommands.h"

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "services/gameservices/OfflineGameServices.h"

#include <optional>
#include <string>

namespace app::commands {

void AddDiscoveryCommands(ScriptRunner& runner, GameSession& session) {
    runner.AddCommand("signin",
                      {[](const ScriptRunner::Line& line) {
                           if (line.args.size() == 1 &&
                               (line.args[0] == "fail" || line.args[0] == "ok"))
                               return std::string();
                           return std::string("expects fail or ok");
                       },
                       [&session](const ScriptRunner::Line& line) {
                           // The client serves the whole session, so the answer holds across
                           // restarts.
                           services::OfflineGameServices* client = session.OfflineGameServices();
                           if (!client)
                               return std::string("the game services are not the offline ones");
                           client->ScriptSignIn(line.args[0] == "fail" ? std::optional<bool>(false)
                                                                       : std::nullopt);
                           return std::string();
                       }});
}

} // namespace app::commands
