/*
 * Keeps two lists of raw pointers, one for liftable controls and one for panel spots, and finds
 * entries by item id with a linear search. The lists own nothing, so a marker must unregister
 * before it is destroyed.
 */
#include "tools/views/guide/GuideItemMgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/views/guide/GuidePanelPositionItem.h"
#include "tools/views/guide/GuideReorderItem.h"
#include "utils/Debugger.h"

namespace Velmora {

GuideItemMgr& GuideItemMgr::Instance() {
    static GuideItemMgr instance;
    return instance;
}

void GuideItemMgr::RegisterReOrderItem(GuideReorderItem* item) {
    // Duplicates are judged by pointer, not by id. Two markers may share an id; the earlier one is
    // found until it leaves, then the later one.
    if (std::ranges::find(reOrderItems, item) != reOrderItems.end()) {
        Debugger::LogDError("reOrderItem can be registered for only once");
        return;
    }
    reOrderItems.push_back(item);
}

void GuideItemMgr::UnregisterPanelPositionItem(GuideReorderItem* reorderItem) {
    const auto found = std::ranges::find(reOrderItems, reorderItem);
    if (found == reOrderItems.end()) {
        Debugger::LogD("reOrderItem has not been reigstered before it be unregistered");
        return;
    }
    // Erasing keeps the order of the rest, on which the choice between equal ids depends.
    reOrderItems.erase(found);
}

GuideReorderItem* GuideItemMgr::FindReOrderItem(int itemId) const {
    // The id is read from the marker at each search, so a marker re-labelled by
    // GuideReorderItem::Mark is found under its new id without registering again.
    const auto found = std::ranges::find_if(
        reOrderItems, [itemId](const GuideReorderItem* item) { return item->GetItemID() == itemId; });
    return found == reOrderItems.end() ? nullptr : *found;
}

GuideReorderItem* GuideItemMgr::GetReOrderItem(int itemId) const {
    GuideReorderItem* item = FindReOrderItem(itemId);
    if (!item) {
        Debugger::LogDError(fmt::format("error in GetReOrderItem. itemID:{}", itemId));
    }
    return item;
}

void GuideItemMgr::RegisterPanelPositionItem(IGuidePanelPosition* item) {
    if (std::ranges::find(panelPositionItems, item) != panelPositionItems.end()) {
        Debugger::LogDError("positionItem can be registered for only once");
        return;
    }
    panelPositionItems.push_back(item);
}

void GuideItemMgr::UnregisterPanelPositionItem(IGuidePanelPosition* item) {
    std::erase(panelPositionItems, item);
}

IGuidePanelPosition* GuideItemMgr::GetPanelPositionItem(int itemId) const {
    const auto found = std::ranges::find_if(
        panelPositionItems, [itemId](const IGuidePanelPosition* item) { return item->GetItemID() == itemId; });
    if (found == panelPositionItems.end()) {
        Debugger::LogDError(fmt::format("error in GetPanelPositionItem. 1 itemID:{}", itemId));
        return nullptr;
    }
    return *found;
}

Vec2 GuideItemMgr::GetPanelPosition(int itemId) const {
    const auto found = std::ranges::find_if(
        panelPositionItems, [itemId](const IGuidePanelPosition* item) { return item->GetItemID() == itemId; });
    if (found == panelPositionItems.end()) {
        Debugger::LogDError(fmt::format("error in GetPanelPositionItem. 2 itemID:{}", itemId));
        // Zero can also be a real position, so a caller that must tell a miss from a spot at the
        // origin should ask GetPanelPositionItem and check for null.
        return Vec2(0);
    }
    return (*found)->GetPanelPostion();
}

} // namespace Velmora
