/*
 * Turns the fields a component reported as unset into records fit for the log, each naming the
 * component's class, the field and the object's path.
 */
#include "engine/core/RequiredLinks.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

std::string MissingLink::Describe() const {
    return component + " on " + object + ": the link '" + field +
           "' is not set, so the component stays off";
}

std::vector<MissingLink> RequiredLinks::Missing() const {
    std::vector<MissingLink> missing;
    for (const std::string& field : fields_)
        missing.push_back({ComponentName(component_), field, component_.Object().Path()});
    return missing;
}

std::string ComponentName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so free has to release it.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    // Cuts after the last "::", so "a::b::Door" gives "Door"; a failed demangling leaves the
    // mangled name.
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace engine
