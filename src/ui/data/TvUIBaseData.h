#pragma once

#include <string>

#include "ui/data/GameViewConfigEnum.h"

namespace Velmora {

struct GameViewConfig;

/// The view configuration of one window: its layer, mask, fly bars, banner, back key and recycling. One record per
/// id is made from the GameViewConfig table and shared by every instance of that window for the whole run.
class TvUIBaseData {
public:
    GameViewConfigEnum ViewID = GameViewConfigEnum::None;
    Velmora::ViewType ViewType = Velmora::ViewType::Window;
    std::string ViewPath;
    Velmora::ViewAnimationType ViewAnimationType = Velmora::ViewAnimationType::Tip;
    bool AdaptBanner = false;
    CellShowType OwnLogo = CellShowType::Hide;
    CellShowType OwnGift = CellShowType::Hide;
    bool WithBlackMask = false;
    bool HasFlyCoinBar = false;
    bool HasFlyDiamondBar = false;
    bool HasFlyExpBar = false;
    Velmora::BannerDealState BannerDealState = Velmora::BannerDealState::NotDeal;
    bool NeedNotifationNotTop = true;
    CleanThemeState CleanThemeBackground = CleanThemeState::NotDeal;
    IsNavigationVisible NavigationVisible = IsNavigationVisible::NotDeal;
    bool IsRecycleOnClose = false;
    bool canResponseToAndroidBack = false;
    /// A window without an id (ViewID None) goes by the name of its template instead.
    std::string TemplateName;

    /// Copies one row; only the value 1 sets a flag, and the enumerated columns are copied as they are.
    void Convent(const GameViewConfig& row);
    /// The template's address, found by the id's name (or the template name); empty (and logged) when the pack has
    /// none.
    std::string Address() const;
    /// The id's name, or the template name of a window without an id.
    std::string Name() const;
};

} // namespace Velmora
