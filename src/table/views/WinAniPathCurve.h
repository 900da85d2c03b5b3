#pragma once

#include <vector>

#include "engine/anim/Path.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// One win animation's closed path, in world units about the table's centre.
struct WinAniPathEntry {
    int id = 0;
    Path path;
    VELMORA_FIELDS(id, path)
};

/// The library of win-animation paths, one closed path per win-animation id of the cosmetics table, with the scale
/// that turns its world units into the table's and the scale of a card travelling on it.
class WinAniPathCurve : public Component {
public:
    /// Null, with an error line, for an id without a path.
    const Path* GetWinAniPathCreator(int id) const;

    float pathScale = 0.8f;
    float cardScale = 0.4f;
    std::vector<WinAniPathEntry> paths;
    VELMORA_FIELDS(pathScale, cardScale, paths)

    void Validate(std::vector<std::string>& faults) override;
};

} // namespace Velmora
