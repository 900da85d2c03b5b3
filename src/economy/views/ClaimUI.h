#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "ui/data/ClaimUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class CommonrewardItemUI;
class Label;
class SpriteImage;

/// One tiny reward slot of a reward box: its picture, the effect behind it and its count.
class ClaimTinyItem : public Component {
public:
    Handle<SpriteImage> icon;
    Handle<Node> effectObject;
    Handle<Label> textCount;
    VELMORA_FIELDS(icon, effectObject, textCount)
};

/// A reward box with four tiny reward slots and the animator that opens it; a box template binds these to its own
/// steps. The count of the last state played is kept.
class CommonBoxItemInClaim : public Component {
public:
    static constexpr float THEME_ICON_ROTATION = -10.0f;
    static constexpr float THEME_COUNT_DROP = 80.0f;

    std::vector<Handle<ClaimTinyItem>> items;
    Handle<Animator> animator;
    VELMORA_FIELDS(items, animator)

    void SetFirstBoxItemIcon(const SpriteRef& sprite, bool nativeSize) { SetBoxItemIcon(0, sprite, nativeSize); }
    void SetSecondBoxItemIcon(const SpriteRef& sprite, bool nativeSize) { SetBoxItemIcon(1, sprite, nativeSize); }
    void SetThirdBoxItemIcon(const SpriteRef& sprite, bool nativeSize) { SetBoxItemIcon(2, sprite, nativeSize); }
    void SetFourthBoxItemIcon(const SpriteRef& sprite, bool nativeSize) { SetBoxItemIcon(3, sprite, nativeSize); }
    /// A theme's picture in the first slot: at its own size, tilted, with the count moved below it.
    void SetFirstBoxItemThemeIcon(const SpriteRef& sprite, int theme);
    void PlayFirstAnim() { PlayBoxAnim(1); }
    void PlaySecondAnim() { PlayBoxAnim(2); }
    void PlayThirdAnim() { PlayBoxAnim(3); }
    void PlayFourthAnim() { PlayBoxAnim(4); }
    void PlayFadeOutAni() {}
    int PlayedCount() const { return playedCount; }

private:
    ClaimTinyItem* Slot(int index) const;
    void SetBoxItemIcon(int index, const SpriteRef& sprite, bool nativeSize);
    void PlayBoxAnim(int count);

    int playedCount = 0;
};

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
    void HideAllItemsOnInit();
    Node* IconOf(const CommonRewardItemData* reward) const;

    ClaimUIData uiData;
    bool hasData = false;
    Node* chest = nullptr;
    RoutineHandle entrance;
};

} // namespace Velmora
