#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace Velmora {

class GameCtrl;
class ParticleSystem;
class UIWindowBase;

VELMORA_ENUM(FlyItemBarType, FlyCoin = 1, FlyExp = 2, FlyStar = 3, FlyCollectMissionItem = 4, FlyAddItem = 5);

/// The base of the bars that receive flying rewards: each names the node the icons fly to and sorts itself just above
/// the window that shows it. The window manager registers the bars of each opening window, hands them the logic root
/// and the window, and keeps the latest of each kind as the default target of flights.
class FlyItemBarBase : public Component {
public:
    Handle<Canvas> baseCanvas;
    VELMORA_FIELDS(baseCanvas)

    virtual FlyItemBarType flyItemBarType() const = 0;
    /// The node the icons fly to.
    virtual Node* TargetIconPoint() const = 0;
    /// Ten above the base canvas of its window, when it has one.
    virtual void SetCanvasOrder();

    void SetGameCtrl(GameCtrl* ctrl) { gameCtrl = ctrl; }
    GameCtrl* GetGameCtrl() const { return gameCtrl; }
    void SetWindowBase(UIWindowBase* window);
    UIWindowBase* GetWindowBase() const { return windowBase.Get(); }
    /// "null" without a window, else the name of its identifier.
    std::string GetWindowName() const;

protected:
    using HitEffects = std::vector<std::vector<Handle<ParticleSystem>>>;
    /// The particle systems under each hit effect, inactive ones included.
    static HitEffects CollectHitEffects(const std::vector<Handle<Node>>& effects);
    /// Restarts hit effect `index` and plays its particles; nothing for an index it does not have.
    static void BurstHitEffect(const std::vector<Handle<Node>>& effects, const HitEffects& systems, int index);
    static void HideHitEffects(const std::vector<Handle<Node>>& effects);

    GameCtrl* gameCtrl = nullptr;
    Handle<UIWindowBase> windowBase;
};

} // namespace Velmora
