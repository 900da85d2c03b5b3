#pragma once

#include <vector>

namespace Velmora {

class GuideReorderItem;

/// The controls that a guide step may lift above its mask, by the item id the guide table names. Each marker
/// registers itself the first time it is active and leaves when destroyed; the overlay looks the ids up here.
class GuideItemMgr {
public:
    static GuideItemMgr& Instance();

    void RegisterReOrderItem(GuideReorderItem* item);
    void UnregisterReOrderItem(GuideReorderItem* item);
    /// The first registered item with that id, in registration order; null (and a log line) when none has it.
    GuideReorderItem* GetReOrderItem(int itemId) const;
    /// The same without the log line, for checks that expect a miss.
    GuideReorderItem* FindReOrderItem(int itemId) const;

private:
    std::vector<GuideReorderItem*> reOrderItems;
};

} // namespace Velmora
