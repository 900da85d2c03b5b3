#pragma once

#include "framework/Procedures.h"

namespace Velmora {

/// The scene machine's first state: it waits until every table has loaded and the window manager is there, then
/// creates the logic root, hands it to the window controller, runs its first wave and shows the loading screen.
class LaunchScene : public SceneBase {
public:
    int SceneType() const override { return static_cast<int>(TvSceneType::LAUNCH); }
    bool AllConfigLoaded() const { return allConfigLoaded; }

protected:
    void OnUpdate(IFsm& fsm, float elapseSeconds, float realElapseSeconds) override;

private:
    void OnReadyEnter();
    void InitGameData();

    bool allConfigLoaded = false;
};

/// A valid target of the window controller's scene switch that the start-up road never enters.
class LoadingScene : public SceneBase {
public:
    int SceneType() const override { return static_cast<int>(TvSceneType::LOADING); }
};

/// The last state: it brings up the engine scene "Main" (the aquarium) and then lets the window controller open the
/// home screen or the first level.
class MainScene : public SceneBase {
public:
    int SceneType() const override { return static_cast<int>(TvSceneType::MAIN); }

protected:
    void OnEnter(IFsm& fsm) override;
};

/// The procedures carry no behaviour; the entry template names them so that the procedure machine runs.
class ProcedureLaunch : public ProcedureBase {};
class ProcedureLoading : public ProcedureBase {};
class ProcedureMain : public ProcedureBase {};

} // namespace Velmora
