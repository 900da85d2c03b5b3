#pragma once

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class NormalButtonTextController;

/// A window that explains one thing of the game and has one button, which closes it. Its buttons are locked
/// while it opens and freed once it is open.
class FishExplanationUI : public UIWindowBase {
public:
    Handle<NormalButtonTextController> closeBtn;
    VELMORA_FIELDS(closeBtn)

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterOpen() override;
};

/// How diamond fish differ (79): opened from the fish shop's diamond-fish help.
class DiamondFishDesUI : public FishExplanationUI {};

/// Where caught fish go (78): shown once, when the first fish has dropped into the aquarium. Its closing is
/// announced as "ui_view_close_fish_cycle_des".
class FishCycleDesUI : public FishExplanationUI {
public:
    void AfterClose() override;
};

} // namespace Velmora
