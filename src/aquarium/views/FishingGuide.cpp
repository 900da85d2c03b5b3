/*
 * Does nothing unless the guide's current event is the given one, so callers need no check of
 * their own.
 */
#include "aquarium/views/FishingGuide.h"

#include "play/GameCtrl.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

void FinishFishingGuideStep(GuideEventType event, NewbieStep step) {
    GuideCtrl& guide = GuideCtrl::Instance();
    if (guide.CurrentEventType() != event) {
        return;
    }
    // Without a game only the logging is skipped; the step still finishes.
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->LogController().LogNewbieStep(step);
    }
    GameViewController::Instance().CloseGuide(guide.FinishGuideStep());
}

} // namespace Velmora
