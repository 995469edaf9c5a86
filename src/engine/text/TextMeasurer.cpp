#include "engine/text/TextMeasurer.h"

#include "engine/text/utf8.h"

namespace engine {

float FixedTextMeasurer::Width(std::string_view text, float size, bool bold, bool) const {
    return static_cast<float>(CodePointCount(text)) * size * (bold ? 0.6f : 0.55f);
}

} // namespace engine
