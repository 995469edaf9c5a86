#include "engine/core/EventLog.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace engine {

void EventLog::Emit(const std::string& type) { Emit(type, nlohmann::json::object()); }

void EventLog::Emit(const std::string& type, nlohmann::json fields) {
    listeners_.Raise(type, fields);
}

int EventLog::AddListener(Listener listener) { return listeners_.Subscribe(std::move(listener)); }

void EventLog::RemoveListener(int token) { listeners_.Unsubscribe(token); }

} // namespace engine
