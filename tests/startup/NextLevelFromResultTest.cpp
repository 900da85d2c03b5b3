#include <algorithm>
#include <memory>
#include <string>

#include "startup/MainSceneTest.h"
#include "support/engine/LogCapture.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BaseCompleteData.h"

namespace Velmora {
namespace {

using KlondikeSolitaireSDK::SolitaireMode;

class NextLevelFromResultTest : public MainSceneTest {
protected:
    std::shared_ptr<MainCompleteUIData> Record(bool needShowInsertAds) {
        auto record = std::make_shared<MainCompleteUIData>();
        GameViewController::Instance().FillBaseCompleteData(*record, SolitaireMode::Main);
        record->NeedShowInsertAds = needShowInsertAds;
        record->CurLevelId = 1;
        record->NextLevelId = 2;
        return record;
    }
};

// The result's next-level action is bound and starts the next main level, with or without the interstitial in
// front (none is loaded here, so its gate ends at once); the pending marker is empty again afterwards, so the
// next result asks for the interstitial anew.
TEST_F(NextLevelFromResultTest, NextLevelStartsTheNextMainLevelWithOrWithoutTheInterstitialFirst) {
    StartToMainScene();
    GameViewController& views = GameViewController::Instance();
    for (const bool withAds : {false, true}) {
        LogCapture log;
        const auto record = Record(withAds);
        ASSERT_TRUE(record->OnClickNextLevelInMain) << withAds;
        ASSERT_TRUE(record->OnClickNextLevelInDaily) << withAds;
        record->OnClickNextLevelInMain(record.get(), true);
        EXPECT_TRUE(views.CheckLevelCompleteIsFirstTryShowInsertAds()) << withAds;
        RunSeconds(3);
        const auto deals = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
            return line.find("main deal:") != std::string::npos;
        });
        EXPECT_EQ(deals, 1) << withAds;
        EXPECT_NE(Window(Id::MainGameUI), nullptr) << withAds;
    }
}

} // namespace
} // namespace Velmora
