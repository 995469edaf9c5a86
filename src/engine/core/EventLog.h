#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The stream of notable moments (a cue sounded, a merge resolved, a file saved) that the
// program can print as JSON lines and that tests read. Each entry is a type and its fields.
class EventLog {
public:
    using Listener = std::function<void(const std::string& type, const nlohmann::json& fields)>;

    void Emit(const std::string& type); // with no fields
    void Emit(const std::string& type, nlohmann::json fields);
    int AddListener(Listener listener);
    void RemoveListener(int token);

private:
    // The engine's one listener list: in order, each raise over a copy, so a listener may
    // remove itself while being called.
    Event<EventLog, const std::string&, const nlohmann::json&> listeners_;
};

} // namespace engine
