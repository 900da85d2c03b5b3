#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Velmora::Effect {

/// A child to start, by its path under the component's object, and its delay after enabling.
struct WaitCellData {
    std::string ItemName;
    float WaitTime = 0;
    VELMORA_FIELDS(ItemName, WaitTime)
};

/// A cell resolved to the child's animator and particle system.
struct PlayCellData {
    Handle<Animator> tempAnim;
    std::shared_ptr<AnimatorController> tempAnimCtrl;
    Handle<ParticleSystem> tempPartic;
    bool PlayFinish = false;
    float WaitTime = 0;
};

/// Starts named child animations and particle systems, each after its own delay, once every time it is enabled.
/// With `UseTime` off, nothing starts by itself and `PlayArray1` starts cells on demand.
class EffectWaitActive : public Component {
public:
    bool UseTime = true;
    std::vector<WaitCellData> AllCellInfo;

    VELMORA_FIELDS(UseTime, AllCellInfo)

    void PlayArray1(int i);
    void CleanPlayState();
    void SetData();
    const std::vector<PlayCellData>& Cells() const { return AllPlayCellInfo; }

protected:
    void OnStart() override { SetData(); }
    void OnEnable() override;
    void OnDisable() override { CleanPlayState(); }

private:
    Routine Run();
    static void Play(PlayCellData& cell);

    std::vector<PlayCellData> AllPlayCellInfo;
    RoutineHandle nowIEnumerator;
};

} // namespace Velmora::Effect
