#include "ui/data/HelpContentUIData.h"

#include <algorithm>

#include "data/config/TextConfigManager.h"

namespace Velmora {

HelpContentUIData HelpContentUIData::Make(HelpContentType type, int pageIndex, ShowHelpContentType showType) {
    HelpContentUIData record;
    record.infoType = type;
    record.showType = showType;
    switch (type) {
    case HelpContentType::HowToPlay:
        record.Title = TextConfigManager::Instance().GetText("HowToPlay_Title");
        record.ContentCount = 6;
        break;
    case HelpContentType::DailyChallenge:
        record.Title = TextConfigManager::Instance().GetText("HelpContent_DailyChallenge_Title");
        record.ContentCount = 2;
        break;
    default: break;
    }
    // A topic without pages still opens on page 0, never on -1, which no page list can index.
    record.ShowIndex = std::max(0, std::min(pageIndex, record.ContentCount - 1));
    return record;
}

} // namespace Velmora
