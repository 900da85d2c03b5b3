#pragma once

#include <string>

#include "tools/logic/GuideCtrl.h"

namespace Velmora {

class GameCtrl;

/// The guide's view of the game, answered from the logic root's controllers; the home window's tank entry is
/// reached through the window controller.
class GameGuideHost final : public IGuideHost {
public:
    explicit GameGuideHost(GameCtrl& game) : game(game) {}

    bool AquariumIsUnLock(int aquariumId) const override;
    bool BingoInActivity() const override;
    bool DiamondFishEnabled() const override;
    int UnlockedCoinFishCount() const override;
    long long CoinCount() const override;
    long long CheapestFishPrice() const override;
    bool FishOwned(int fishId) const override;
    void EnableHomeTankEntry() override;
    void ReportGuideStep(const std::string& step) override;
    void ReportGuideFinish(GuideEventType eventType) override;
    int HistoryMaxFishNum() const override;
    bool OneOffCheckTriggered(const std::string& name) const override;
    int AllFinishedLevelCount() const override;

private:
    GameCtrl& game;
};

} // namespace Velmora
