#pragma once

#include <any>
#include <vector>

#include "aquarium/views/FishExplanationUI.h"
#include "ui/data/StarRewardCycleUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
class Slider;
class StarRewardCycleChestItem;

/// The day's star chests (51): each chest of the chain with the stars it needs and the coins it holds, open once
/// passed, glowing when its stars are in, closed while still ahead; and the bar of the chest being filled. Each
/// chest node holds a "Coins" label; chests beyond the chain are hidden. Its buttons close it.
class StarRewardCycleUI : public UIWindowBase {
public:
    std::vector<Handle<StarRewardCycleChestItem>> chests;
    Handle<Slider> progress;
    Handle<Label> progressTxt;
    Handle<Button> closeBtn;
    Handle<Button> okBtn;
    VELMORA_FIELDS(chests, progress, progressTxt, closeBtn, okBtn)

    void UIInit() override;
    void InitExternalData(const std::any& data) override;
    const StarRewardCycleUIData& Data() const { return uiData; }

private:
    StarRewardCycleUIData uiData;
};

/// How the collection mission works (74): items that some cards of a deal carry, collected as those cards are
/// played, and the steps that pay for them; one button closes it.
class CollectMissionDesUI : public FishExplanationUI {};

} // namespace Velmora
