#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "home/views/BaseButtonColtroller.h"

namespace Velmora {

/// What a timed gift entrance asks of its owner: when the gift ends (a local date-time), whether there is one, and
/// what a tap does.
struct PromoteItemUIData {
    Callback<DateTime()> GetTimeRemaining;
    Callback<bool()> HasGift;
    Action<> ClickGift;
    Callback<std::shared_ptr<PromoteItemUIData>()> GetGiftDataClick;
};

/// A timed gift entrance that slides in while its owner allows it, a gift is there and its end has not passed, and
/// counts down to that end in whole days, hours or minutes. One flag for all entrances says whether any gift was
/// offered since the last `Init`.
class BasePromote : public MoveBaseController {
public:
    Handle<Label> remindTimeTxt;
    Handle<Button> btn;
    VELMORA_FIELDS_AFTER(MoveBaseController, remindTimeTxt, btn)

    void Init(std::shared_ptr<PromoteItemUIData> record);
    void SetCanShowState(bool canShow) { isCanShow = canShow; }
    /// Offers the gift to every entrance when this one may show it.
    void TryShow();
    bool CanShow() const;
    static bool GiftEnabled() { return enalbeGift; }

protected:
    void OnUpdate() override;

private:
    bool MayShow() const;

    static inline bool enalbeGift = false;
    DateTime endTime = DateTime::Min();
    bool targetState = false;
    bool isCanShow = false;
    std::shared_ptr<PromoteItemUIData> promoteItemUIData;
};

} // namespace Velmora
