#include "engine/render/SvgText.h"

namespace engine {

SvgText SvgText::Late(std::function<std::string()> make) {
    SvgText text;
    text.late_ = std::make_shared<Maker>();
    text.late_->make = std::move(make);
    return text;
}

const std::string& SvgText::Text() const {
    if (!late_) return text_;
    std::call_once(late_->once, [this] {
        late_->text = late_->make();
        late_->make = nullptr; // what it captured is no longer needed
        late_->made = true;
    });
    return late_->text;
}

bool SvgText::Made() const { return !late_ || late_->made; }

} // namespace engine
