#pragma once

#include <functional>
#include <string>

namespace services {

// The device's game-services platform as the game talks to it: sign-in, achievement reports
// and the platform's own achievements screen. Answers come through callbacks on the main
// thread.
class GameServicesClient {
public:
    // What the client is set up with before it is activated.
    struct Configuration {
        bool savedGames = false;
        bool requestEmail = false;
    };

    // The player as the platform knows them.
    class LocalUser {
    public:
        virtual ~LocalUser() = default;
        virtual void Authenticate(std::function<void(bool success)> done) = 0;
        virtual bool Authenticated() const = 0;
    };

    virtual ~GameServicesClient() = default;

    static Configuration DefaultConfiguration() { return {}; }
    virtual void Initialize(const Configuration& configuration) = 0;
    virtual void SetDebugLogging(bool on) = 0;
    // Makes this the active platform; returns the instance to keep.
    virtual GameServicesClient& Activate() = 0;
    // Whether Activate has run: a client is set up once and then serves every later scene.
    virtual bool Activated() const = 0;
    virtual LocalUser& GetLocalUser() = 0;
    // `percent` of 100 or more completes the achievement.
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                std::function<void(bool success)> done) = 0;
    virtual void ShowAchievementsUI() = 0;
};

} // namespace services
