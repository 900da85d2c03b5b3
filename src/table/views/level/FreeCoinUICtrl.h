#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "solitaire/SolitaireTypes.h"
#include "ui/data/EconomyUIData.h"

namespace Velmora {

class Animator;
class BaseGameUI;
class BasePlayCtrl;
class Button;

/// The level's free-coins button: it looks for a ready video 2 s after checking starts and every 5 s from then on,
/// and shows itself, with its glow and tip, once the level allows the offer and a video is there. No level allows it
/// yet (`ShouldRvAdsInGameShow`), so it stays hidden; its tap only asks whether the level is over.
class FreeCoinUICtrl : public Component {
public:
    static constexpr float kFirstCheck = 2;
    static constexpr float kCheckInterval = 5;

    Handle<Button> rvButton;
    Handle<Node> rvEffect;
    Handle<Node> rvTip;
    Handle<Animator> animator;
    VELMORA_FIELDS(rvButton, rvEffect, rvTip, animator)

    void Init(KlondikeSolitaireSDK::SolitaireMode mode, BasePlayCtrl* playCtrl, BaseGameUI* gameUI);
    static bool ShouldRvAdsInGameShow() { return false; }
    void ShowWatRVForBtn(bool show);
    void ShowRvButton(bool show, bool withAnimation);
    bool IsRvButtonShow() const;
    void CheckAndShowVideoState();
    void StartCheck();
    void StopCheck();
    void OnClickRvAds();

    bool IsChecking() const { return checking; }
    const FreeCoinRewardData& Reward() const { return reward; }

protected:
    void OnCreate() override;

private:
    static bool IsVideoReady();

    KlondikeSolitaireSDK::SolitaireMode playMode = KlondikeSolitaireSDK::SolitaireMode::None;
    BasePlayCtrl* play = nullptr;
    BaseGameUI* level = nullptr;
    /// Whether this level offers the video; cleared by Init.
    bool enableInLevel = false;
    bool checking = false;
    RoutineHandle checkTimer;
    FreeCoinRewardData reward;
};

} // namespace Velmora
