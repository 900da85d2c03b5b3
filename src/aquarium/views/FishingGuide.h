#pragma once

#include "services/logic/GameLogController.h"
#include "tools/logic/GuideTypes.h"

namespace Velmora {

/// Ends the first-fishing tutorial's step of `event` when it is the current one: logs the newbie step, finishes the
/// step and closes the overlay with its result. The fishing windows call it from the taps the steps point at.
void FinishFishingGuideStep(GuideEventType event, NewbieStep step);

} // namespace Velmora
