#pragma once

#include <any>
#include <memory>

#include "ui/data/DailyUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
class SpriteImage;

/// A fish won as a reward: the caller's title, the fish with its name, a "new" mark for a fish the player did not
/// have, and the claim button, which hands the fish to the record's claim and closes the window.
class DailyRewardFishUI : public UIWindowBase {
public:
    Handle<Label> titleText;
    Handle<SpriteImage> fishIcon;
    Handle<Label> fishName;
    Handle<Node> newTag;
    Handle<Button> claimBtn;
    VELMORA_FIELDS(titleText, fishIcon, fishName, newTag, claimBtn)

    void InitExternalData(const std::any& data) override;
    void ClickClaim();

private:
    std::shared_ptr<DailyRewardFishUIData> uiData;
    bool claimed = false;
};

} // namespace Velmora
