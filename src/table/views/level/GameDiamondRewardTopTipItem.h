#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class Animator;
class IPlaygroundGameUI;

/// The tip at the top of the level screen that announces the deal's diamond reward. The screen plays it once the
/// deck has slid in, when the deal carries one.
class GameDiamondRewardTopTipItem : public Component {
public:
    void Init(IPlaygroundGameUI* pGameUI) { gameUI = pGameUI; }
    void PlayAppearAni();

    Handle<Animator> animator;
    VELMORA_FIELDS(animator)

private:
    IPlaygroundGameUI* gameUI = nullptr;
};

} // namespace Velmora
