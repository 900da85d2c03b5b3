#pragma once

#include <algorithm>
#include <initializer_list>

#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

/// Ends the running guide step when it belongs to one of `events`, closing the overlay with the step's result: the
/// fish shop's, the aquarium list's and the album's openers end the step that led the player to them.
inline void CloseGuideStepOf(std::initializer_list<GuideEventType> events) {
    GuideCtrl& guide = GuideCtrl::Instance();
    if (std::ranges::find(events, guide.CurrentEventType()) == events.end()) {
        return;
    }
    const GuideFinishResultType result = guide.FinishGuideStep();
    GameViewController::Instance().CloseGuide(result);
}

} // namespace Velmora
