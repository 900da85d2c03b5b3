#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ui/data/GameViewConfigEnum.h"

namespace Velmora {

class TvUIBaseData;

/// A record with sample data for a window, as `preview WINDOW` opens it; none for a window that takes none or that
/// its preview component fills (PreviewComponents.h).
std::any PreviewSample(GameViewConfigEnum viewID);

/// The windows that have no id, by their template names, each with the row it opens under. Nothing in play opens
/// them; `preview` does, after `PrepareIdlessSample` has laid out what the window reads for itself.
const std::vector<std::shared_ptr<TvUIBaseData>>& IdlessWindows();
/// The row of an id-less window by its template name; null for any other name.
std::shared_ptr<TvUIBaseData> IdlessWindow(const std::string& name);
std::any PrepareIdlessSample(const TvUIBaseData& window);

} // namespace Velmora
