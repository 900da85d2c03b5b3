/*
 * Registers a panel spot when it is first enabled and removes it on destruction. Disabling it does
 * not unregister it, and its position is read from the node at each call, so a moved marker gives
 * its new place.
 */
#include "tools/views/guide/GuidePanelPositionItem.h"

#include "engine/scene/Node.h"
#include "tools/views/guide/GuideItemMgr.h"

namespace Velmora {

Vec2 GuidePanelPositionItem::GetPanelPostion() const {
    return GetNode().WorldPosition();
}

void GuidePanelPositionItem::OnEnable() {
    if (!registered) {
        registered = true;
        GuideItemMgr::Instance().RegisterPanelPositionItem(this);
    }
}

void GuidePanelPositionItem::OnDestroy() {
    if (registered) {
        registered = false;
        GuideItemMgr::Instance().UnregisterPanelPositionItem(this);
    }
}

VELMORA_COMPONENT(GuidePanelPositionItem);

} // namespace Velmora
