#pragma once

#include <vector>

#include "engine/anim/Path.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// One win animation's closed path, in world units about the table's centre.
struct WinAniPathInfo {
    int id = 0;
    Path path;
    VELMORA_FIELDS(id, path)
};

/// The library of win-animation paths, one closed path per win-animation id of the cosmetics table, with the scale
/// that turns its world units into the table's and the scale of a card travelling on it. Like the curve library it
/// is made from its template ("WinAniPathCurve") at launch and kept across scenes, so the table and the cosmetics
/// preview share one; until it has arrived `Instance` logs that it was asked too early and starts the load.
class WinAniPathCurve : public Component {
public:
    static constexpr const char* kTemplateName = "WinAniPathCurve";

    /// Null, with an error and a load started, before the template has arrived.
    static WinAniPathCurve* Instance();
    /// Null, quietly, before the template has arrived.
    static WinAniPathCurve* InstanceIfLoaded();
    static void CreateInstance();

    float GetPathScale() const { return pathScale; }
    float GetCardScale() const { return cardScale; }
    /// Null, with an error line, for an id without a path.
    const Path* GetWinAniPathCreator(int id) const;

    float pathScale = 0.8f;
    float cardScale = 0.4f;
    std::vector<WinAniPathInfo> paths;
    VELMORA_FIELDS(pathScale, cardScale, paths)

    void Validate(std::vector<std::string>& faults) override;

protected:
    void OnCreate() override;
};

} // namespace Velmora
