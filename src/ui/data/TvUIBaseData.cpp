/*
 * Turns GameViewConfig rows into window records and hands them out by id. The lookup that finds
 * the map empty runs through the table, lets Convent fill one record per usable row and keeps the
 * results; later lookups just read the map. Name and Address work from a finished record, so one
 * made outside the table needs its TemplateName set before Address is called.
 */
#include "ui/data/TvUIBaseData.h"

#include <map>

#include "assets/AAConst.h"
#include "data/config/ConfigManager.h"
#include "engine/core/PerRun.h"
#include "ui/data/TvUIMgrConfig.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

// No range check is made: a number without a matching enumerator stays in the field as it is.
template <class E>
E Copied(int value) {
    return static_cast<E>(value);
}

struct Library {
    std::map<GameViewConfigEnum, std::shared_ptr<TvUIBaseData>> records;
};

} // namespace

void TvUIBaseData::Convent(const GameViewConfig& row) {
    // The fields without a column here (NeedNotifationNotTop, CleanThemeBackground, TemplateName)
    // keep the values they had.
    ViewID = ParseEnum<GameViewConfigEnum>(row.UIId).value_or(GameViewConfigEnum::None);
    ViewType = Copied<Velmora::ViewType>(row.UIType);
    ViewPath = row.UIPath;
    ViewAnimationType = Copied<Velmora::ViewAnimationType>(row.UIAnimType);
    AdaptBanner = row.IsBannerAdapt == 1;
    OwnLogo = Copied<CellShowType>(row.IsShowLogo);
    OwnGift = Copied<CellShowType>(row.IsShowLimitGift);
    WithBlackMask = row.WithBlackMask == 1;
    HasFlyCoinBar = row.HasFlyCoinBar == 1;
    HasFlyDiamondBar = row.HasFlyDiamondBar == 1;
    HasFlyExpBar = row.HasFlyExpBar == 1;
    BannerDealState = Copied<Velmora::BannerDealState>(row.IsBannerVisible);
    NavigationVisible = Copied<IsNavigationVisible>(row.IsNavigationVisible);
    IsRecycleOnClose = row.IsRecycleAfterClose == 1;
    canResponseToAndroidBack = row.AndroidBack == 1;
}

std::string TvUIBaseData::Name() const {
    // With neither an id nor a template name, the result is the enum's own name for None.
    return ViewID == GameViewConfigEnum::None && !TemplateName.empty() ? TemplateName : std::string(EnumName(ViewID));
}

std::string TvUIBaseData::Address() const {
    const std::string name = Name();
    std::string address = AAConst::GetUIAddress(name);
    if (address.empty()) {
        Debugger::LogDError("Address is empty of ViewID: " + name);
    }
    return address;
}

std::shared_ptr<TvUIBaseData> TvUIMgrConfig::GetUIMgrData(GameViewConfigEnum viewID) {
    auto& library = PerRun<Library>().records;
    if (library.empty()) {
        for (const GameViewConfig& row : ConfigManager::GetGameViewData()) {
            // Parsed before the record is made, so a row with an unknown id is logged and skipped
            // rather than stored under None.
            const std::optional<GameViewConfigEnum> id = ParseEnum<GameViewConfigEnum>(row.UIId);
            if (!id) {
                Debugger::LogDError("view id unknown  " + row.UIId);
                continue;
            }
            // The first row of an id wins; a later one is logged and dropped.
            if (library.contains(*id)) {
                Debugger::LogDError("view id repeat  " + row.UIId);
                continue;
            }
            auto record = std::make_shared<TvUIBaseData>();
            record->Convent(row);
            library.emplace(*id, std::move(record));
        }
    }
    const auto found = library.find(viewID);
    // Callers share the stored record, so a write through one pointer is seen through the others.
    return found == library.end() ? nullptr : found->second;
}

} // namespace Velmora
