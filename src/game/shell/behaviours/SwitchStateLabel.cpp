#include "game/shell/behaviours/SwitchStateLabel.h"

#include "engine/core/RequiredLinks.h"
#include "engine/ui/TextLabel.h"

namespace game {

void SwitchStateLabel::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("label", label).Need("isOn", static_cast<bool>(isOn));
}

void SwitchStateLabel::OnLayout() {
    const bool on = isOn();
    if (shown_ == on) return;
    shown_ = on;
    label->text = on ? kOnText : kOffText;
}

} // namespace game
