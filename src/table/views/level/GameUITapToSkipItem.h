#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class BaseGameUI;
class Button;
class CanvasGroup;

/// The strip across the screen during the win animation: a tap on it asks to cut the animation short.
class GameUITapToSkipItem : public Component {
public:
    static constexpr float kFadeSeconds = 0.2f;

    void InitOnLevelStart(BaseGameUI* gameUI);
    void ShowTipItem(bool isShow, bool withAni);
    bool SkipWinAni() const { return skipWinAni; }
    bool SkipCollectMissionAni() const { return skipCollectMissionAni; }

    Handle<CanvasGroup> contentCG;
    Handle<Button> clickBtn;
    VELMORA_FIELDS(contentCG, clickBtn)

private:
    void OnClickSkip();

    Handle<BaseGameUI> gameUI;
    bool skipWinAni = false;
    bool skipCollectMissionAni = false;
    VELMORA_ACTIONS(OnClickSkip)
};

} // namespace Velmora
