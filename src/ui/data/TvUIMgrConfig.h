#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "ui/data/TvUIBaseData.h"

namespace Velmora {

/// The window layer's constants and its table of view configurations by id, built from the GameViewConfig table on
/// the first lookup that finds it loaded, and kept for the rest of the run.
namespace TvUIMgrConfig {

inline constexpr std::string_view UIMANAGER_TEMPLATE_NAME = "TvUIManager";
inline constexpr std::string_view UI_TEMPLATE_PATH = "Templates/UITemplates/";
inline constexpr std::string_view COMMON_BG_NAME = "CommonBgRoot";
inline constexpr int UI_DEFAULT_OWN_LAYER = 19;
inline constexpr int UI_START_CANVAS = 1;
inline constexpr int TOP_TIP_CANVAS = 200;
inline constexpr int FLY_COIN_CANVAS = 100;
inline constexpr int FLY_ITEM_BAR_CANVAS = 10;
inline constexpr int GUIDE_UI_CANVAS = 10;
inline constexpr int COMMON_TOP_TIP_CANVAS = 10;
inline constexpr int INTER_LAYER_CANVAS = 10;
/// Where a hidden window is parked: it stays active, out of sight.
inline constexpr Vec2 NOT_ACTIVE_POSITION{1500, 0};

/// Null when the id has no row, or while the table is not loaded (a later lookup then tries again).
std::shared_ptr<TvUIBaseData> GetUIMgrData(GameViewConfigEnum viewID);

} // namespace TvUIMgrConfig

} // namespace Velmora
