#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Label;
class SpriteImage;
struct AquariumsConfig;

/// The fishing window of the current aquarium: the angler in its boat above the sea, the coins, the price of a cast
/// and the row of this visit's catches. A cast pays through the fishing draw, lets the hook down, waits, reels the
/// fish up to the boat and shows it in the catch window, whence it flies into the row. Closing hands the catches
/// that went into the aquarium on as "fish_buy_new", and tells the player once when some went to the bag instead.
class FishingMainDialogUI : public UIWindowBase {
public:
    /// From opening until the buttons wake.
    static constexpr float kOpenLockSeconds = 1.433f;
    /// The cast's phases: the angler's throw, the hook at the bottom, the reel, the landing.
    static constexpr float kThrowSeconds = 1.567f;
    static constexpr float kStopSeconds = 1.0f;
    static constexpr float kMoveUpSeconds = 4.0f;
    static constexpr float kLandSeconds = 1.333f;
    static constexpr float kCloseSeconds = 0.6f;

    Handle<Button> closeBtn, fishingBtn, faqBtn;
    Handle<Label> coinNum, aquariumName, priceNum;
    /// The hook; its local y falls as it goes down, to `hookDepth` below where it starts.
    Handle<Node> hookNode;
    /// The line, whose height follows the hook.
    Handle<Node> line;
    /// The fish on the hook, shown from the bite.
    Handle<SpriteImage> hookFish;
    /// The row of catches; each lands there as a "fishing/FishingCatchItem".
    Handle<Node> fishList;
    /// The angler's speech bubble and its text.
    Handle<Node> tips;
    Handle<Label> tipsText;
    float hookDepth = 620;
    /// The line's length with the hook at the top: from the rod's tip to the water.
    float lineBase = 226;
    /// Interpolation factor a second of the hook's descent.
    float moveDownSpeed = 2;
    VELMORA_FIELDS(closeBtn, fishingBtn, faqBtn, coinNum, aquariumName, priceNum, hookNode, line, hookFish, fishList,
                   tips, tipsText, hookDepth, lineBase, moveDownSpeed)

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void CloseView() override;
    void OnRecycle() override;
    std::vector<std::string> ListEventInterests() override { return {"coin_count_changed"}; }
    void HandleEvent(EventData& event) override;

    /// Signed ids of this visit's catches, in order; negative ones went to the bag.
    const std::vector<int>& Catches() const { return cur_fishs; }
    bool IsCasting() const { return casting; }

private:
    void OnClickFishing();
    Routine Cast(int fishId);
    void GetFishItem(int fishId);
    void SetAllBtnInteractable(bool on);
    void UpdateCoinNum();
    void SetHookDepth(float depth);
    void ShowTips(const std::string& text);
    const AquariumsConfig* Aquarium() const;

    std::vector<int> cur_fishs;
    /// The catch of the next cast as the draw pre-rolled it; negative when it will go to the bag.
    int nextFishId = 0;
    int aquariumId = 0;
    bool bound = false;
    bool ready = false;
    bool casting = false;
    bool closing = false;
    Vec2 hookStart{0, 0};
    std::vector<Handle<Node>> items;
    RoutineHandle tipsHide;
};

} // namespace Velmora
