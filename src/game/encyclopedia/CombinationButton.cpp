#include "game/encyclopedia/CombinationButton.h"

#include "game/encyclopedia/DescriptionPanelControl.h"

namespace game {

void CombinationButton::CombinationPage() {
    if (!description || !item || !item->merge1 || !item->merge2) return;
    description->OpenFromPage(item);
}

} // namespace game
