#pragma once

#include <string>
#include <vector>

namespace engine {

class Component;

// A link the scene's author left unset that a component cannot work without.
struct MissingLink {
    std::string component; // its class, without namespace
    std::string field;
    std::string object; // the path of the component's object
    std::string Describe() const;
};

// The authored links a component needs, named in its RequireLinks. The scene checks them once,
// before the component's first hook, in every build: a component missing one is logged and
// stays off, so its code may use its links without guards.
class RequiredLinks {
public:
    explicit RequiredLinks(const Component& component) : component_(component) {}

    // `present`: a pointer, or whether a named thing (a template) exists.
    RequiredLinks& Need(const char* field, bool present) {
        if (!present) fields_.push_back(field);
        return *this;
    }
    template <class T> RequiredLinks& NeedEach(const char* field, const std::vector<T*>& links) {
        for (T* link : links)
            if (!link) return Need(field, false);

        return *this;
    }

    std::vector<MissingLink> Missing() const;

private:
    const Component& component_;
    std::vector<std::string> fields_;
};

// The class name of a component, without its namespace ("MergeControl").
std::string ComponentName(const Component& component);

} // namespace engine
