#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace Velmora {

VELMORA_ENUM(HelpContentType, None = 0, HowToPlay = 1, DailyChallenge = 2, StartRank = 3);
VELMORA_ENUM(ShowHelpContentType, Normal = 0, InToutorialLevel = 1);

/// The help window's record: which pages, how many, and whether it is the tutorial level's form with a play button.
struct HelpContentUIData {
    std::string Title;
    int ContentCount = 0;
    int ShowIndex = 0;
    ShowHelpContentType showType = ShowHelpContentType::Normal;
    HelpContentType infoType = HelpContentType::None;

    /// The record of a content type: its title key's text, its page count and the clamped page index.
    static HelpContentUIData Make(HelpContentType type, int pageIndex, ShowHelpContentType showType);
};

/// The help menu's record: a topic's row opens its pages.
struct HelpUIData {
    Action<HelpContentType, ShowHelpContentType> OnClickShowHelpContent;
};

} // namespace Velmora
