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
    // With no pages the clamp gives -1, as nothing can be shown.
    record.ShowIndex = std::min(std::max(pageIndex, 0), record.ContentCount - 1);
    return record;
}

} // namespace Velmora
