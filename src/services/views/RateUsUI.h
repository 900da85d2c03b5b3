#pragma once

#include <vector>

#include "home/views/BaseButtonColtroller.h"
#include "ui/data/PromptUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

/// One star of the rating row.
class RateUsStar : public Component {
public:
    Handle<Node> star;
    Handle<EventButtonController> button;
    int number = 0;
    VELMORA_FIELDS(star, button, number)
};

/// The row of rating stars. The rating goes to the store, so a star tap here changes nothing; the action handed
/// in is kept for a row that would report one.
class RateUsStars : public Component {
public:
    std::vector<Handle<RateUsStar>> starList;
    VELMORA_FIELDS(starList)

    void Init(Action<float> action);
    void OnStarClicked(RateUsStar* /*star*/) {}

private:
    Action<float> clickAction;
};

/// The star-rating form of the rate prompt: its rate button opens the channel's store address and closes the
/// window; every close tells the record how it closed (rated, or just closed). The game shows the message-dialog
/// form instead, so nothing opens this one with its record.
class RateUsUI : public UIWindowBase {
public:
    Handle<EventButtonController> CloseBtn;
    Handle<BaseButtonColtroller> rateusBtn;
    Handle<RateUsStars> stars;
    VELMORA_FIELDS(CloseBtn, rateusBtn, stars)

    void InitExternalData(const std::any& data) override;
    void CloseView() override;
    void OnRateUsClicked();
    RateUsCloseType CloseType() const { return closeType; }

private:
    RateUsUIData uiData;
    RateUsCloseType closeType = RateUsCloseType::close;
    bool reported = false;
};

} // namespace Velmora
