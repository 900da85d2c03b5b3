#pragma once

#include <vector>

#include "ui/data/ClaimUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class CommonrewardItemUI;
class Label;

/// The claim window: up to four reward cells that its animator reveals ("Appear_1" .. "Appear_4"), a title, and a
/// claim button that runs the opener's callback. The window only shows and flies: as it closes, the coins of all its
/// rewards fly as one flight, the diamonds as another, and each card back or deck from its own cell; the opener
/// granted them, and the landings commit them. Its buttons stay locked for the entrance (and the chest, if any).
class ClaimUI : public UIWindowBase {
public:
    static constexpr float CHEST_OPEN_TIME = 1.67f;
    static constexpr float REWARD_EFFECT_TIME = 0.5f;

    Handle<Button> claimBtn;
    Handle<Label> titleText;
    std::vector<Handle<CommonrewardItemUI>> rewardItems;
    Handle<Animator> animator;
    Handle<Node> openChestLayer;
    VELMORA_FIELDS(claimBtn, titleText, rewardItems, animator, openChestLayer)

    void InitExternalData(const std::any& data) override;
    void AfterOpen() override;
    void BeforeClose() override;
    void AfterClose() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    const ClaimUIData& Data() const { return uiData; }
    /// The title key for a source: purchases have their own.
    static const char* TitleKey(ItemGotSourceType source);

private:
    void SetUIData();
    void SetRewards();
    void ShowRewards();
    void OnClickCollect();
    void FlyThings();
    void HideHolders();
    Node* IconOf(const CommonRewardItemData* reward) const;

    ClaimUIData uiData;
    bool hasData = false;
    Node* chest = nullptr;
    RoutineHandle entrance;
};

} // namespace Velmora
