#pragma once

namespace engine {

// A tag an object carries. Made only from the game's own list of tags (explicitly, from a
// constant), so that a misspelt or ad hoc tag does not compile instead of never matching.
struct TagName {
    constexpr explicit TagName(const char* name) : text(name) {}
    const char* text;
};

} // namespace engine
