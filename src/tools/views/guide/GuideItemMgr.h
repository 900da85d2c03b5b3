#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Velmora {

class GuideReorderItem;
class IGuidePanelPosition;

/// The controls that a guide step may lift above its mask, by the item id the guide table names. Each marker
/// registers itself the first time it is active and leaves when destroyed; the overlay looks the ids up here.
class GuideItemMgr {
public:
    static GuideItemMgr& Instance();

    void RegisterReOrderItem(GuideReorderItem* item);
    /// Takes a lifted control off the list; the same name as the spots' own, for the other kind of item.
    void UnregisterPanelPositionItem(GuideReorderItem* reorderItem);
    /// The first registered item with that id, in registration order; null (and a log line) when none has it.
    GuideReorderItem* GetReOrderItem(int itemId) const;
    /// The same without the log line, for checks that expect a miss.
    GuideReorderItem* FindReOrderItem(int itemId) const;

    void RegisterPanelPositionItem(IGuidePanelPosition* item);
    /// Silent when the item is not there.
    void UnregisterPanelPositionItem(IGuidePanelPosition* item);
    /// The first registered spot with that id; null (and a log line) when none has it.
    IGuidePanelPosition* GetPanelPositionItem(int itemId) const;
    /// That spot's world position; zero (and a log line) when none has the id.
    Vec2 GetPanelPosition(int itemId) const;

private:
    std::vector<GuideReorderItem*> reOrderItems;
    std::vector<IGuidePanelPosition*> panelPositionItems;
};

} // namespace Velmora
