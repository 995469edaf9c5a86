#pragma once

#include "engine/core/Event.h"

#include <string>

namespace services {

class AdvertisingListener;

// The platform's advertising service: video placements that load after initialising and
// report their outcome to the listeners.
class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;

    // Starts loading the placements for the game registered as `gameId`; test mode serves
    // test adverts only. Later calls are ignored.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // The listener hears the outcomes for as long as the returned subscription lives.
    [[nodiscard]] virtual engine::Subscription AddListener(AdvertisingListener* listener) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // Shows the placement; the outcome arrives through the listeners.
    virtual void Show(const std::string& placementId) = 0;
};

} // namespace services
