/*
 * Plays the fishing window from opening to landed fish on simulated time and checks coins, events,
 * line depth, tutorial steps and the angler at chosen moments. The fixture starts a game over the
 * shipped tables, subscribes itself to the event bus and then opens the window; what it hears is
 * logged with its time for the tests to compare. Buttons are pressed directly through Click, while
 * RunSeconds and RunUntil move the clock, so the waits are tied to delays inside the window. Tests
 * that change the game after the opening call InitExternalData again, which stands for the next
 * visit.
 */
#include <cstdlib>
#include <map>
#include <set>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/AquariumFishingController.h"
#include "aquarium/logic/CharacterCtrl.h"
#include "aquarium/views/CharacterItemUI.h"
#include "aquarium/views/FishingMainDialogUI.h"
#include "aquarium/views/FishingPlayerDialogUI.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/ConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/host/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "framework/Components.h"
#include "support/logic/ShippedGameTest.h"
#include "tools/logic/GuideConfigMgr.h"
#include "tools/logic/GuideCtrl.h"
#include "utils/scene/AssetsPool.h"

namespace Velmora {
namespace {

constexpr int kCoins = 20001;
constexpr float kFrame = 1.0f / 60;

/// The fishing window's template over the shipped tables, driven through its steps as the window manager drives them.
class FishingMainDialogTest : public ShippedGameTest, public IEventObserver {
protected:
    // The order matters: the screen gets its size before Open copies the layout size to the
    // window's root, and the subscription comes before Open so that events sent while opening are
    // logged too.
    FishingMainDialogTest() {
        Screen::SetWindow({750, 1334});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        GameMain::Event()->Bus().Subscribe(this);
        Open();
        price = game->Aquarium()->GetCurrentAquariumConfig()->UnlockCoin;
    }

    // The bus was handed a plain pointer to this fixture, so it is taken back before the fixture
    // dies. The null checks let teardown pass when the event system or the pool root is already
    // gone.
    ~FishingMainDialogTest() override {
        if (GameMain::Event()) {
            GameMain::Event()->Bus().Unsubscribe(this);
        }
        // The window goes with the scene at the end of the run, as the window manager's windows do.
        if (Node* pool = AASceneObjectPool::AAPoolRoot()) {
            pool->DestroyImmediately();
        }
        RunFrames(1);
    }

    void Open() {
        window = Assets::Instantiate("FishingMainDialog", nullptr)->GetComponent<FishingMainDialogUI>();
        // Over the whole screen, as under the window manager's root.
        Node& root = window->GetNode();
        root.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        root.SetAnchoredPosition(Vec2(0));
        root.SetSizeDelta(Screen::LayoutSize());
        // The record is empty, and it is handed over before UIInit. Tests repeat this call alone
        // to refresh a window that is already built.
        window->InitExternalData({});
        window->UIInit();
        window->BeforeOpen();
        window->AfterOpen();
    }

    std::vector<std::string> ListEventInterests() override {
        // A name that HandleEvent or a test waits for has to be listed here as well.
        return {"fish_buy_new", "fishing_on_click", "fishing_on_get", "fishing_on_out"};
    }
    void HandleEvent(EventData& event) override {
        if (event.Name() == "fish_buy_new") {
            // An empty list of ids is still recorded, so a window closed without a catch leaves
            // one empty entry, while a window that has not closed leaves handedOn itself empty.
            if (const auto* ids = event.BodyAs<std::vector<int>>()) {
                handedOn.push_back(*ids);
            }
            return;
        }
        heard.push_back(event.Name());
        // The list keeps the order and any repeats; the map keeps the latest time for each name.
        heardAt[event.Name()] = Time::Now();
    }

    int Coins() const { return game->PlayerProperty()->GetItemCount(kCoins, true); }
    void GiveCoins() { game->PlayerProperty()->AddItem(kCoins, 1000, ItemGotSourceType::coin, false); }

    // Set by Open and not owned here: the window's node belongs to the scene.
    FishingMainDialogUI* window = nullptr;
    // Cost of one cast in the aquarium that is current when the fixture is built.
    int price = 0;
    std::vector<std::vector<int>> handedOn;
    std::vector<std::string> heard;
    std::map<std::string, double> heardAt;
};

TEST_F(FishingMainDialogTest, ACastPaysOnceOnlyAfterTheButtonsWakeAndClosingWaitsForIt) {
    GiveCoins();
    const int coins = Coins();
    // With more than the price in hand, the refusal of the early click below cannot be put down to
    // missing coins.
    ASSERT_GT(coins, price);
    RunSeconds(1.3f);
    window->fishingBtn->Click();
    // At 1.3 s after the opening the click is ignored; 0.2 s later, at 1.5 s, the same click is
    // taken. Other tests wait 1.5 s for this reason.
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(window->Catches().empty());

    RunSeconds(0.2f);
    ASSERT_TRUE(window->Player()) << "the angler is on the boat by now";
    window->fishingBtn->Click();
    // No frame runs between the two clicks, so the first one has to block the second at once. If
    // both paid, the balance would fall by twice the price.
    window->fishingBtn->Click();
    EXPECT_EQ(Coins(), coins - price);
    ASSERT_EQ(window->Catches().size(), 1u);
    EXPECT_GT(window->Catches()[0], 0);
    EXPECT_TRUE(window->IsCasting());
    // Not while the line is out.
    window->CloseView();
    RunSeconds(1);
    EXPECT_TRUE(handedOn.empty());
}

// Follows one cast along its whole timeline: the throw ends about 1.567 s after the click, then
// come the descent, a second at the bottom and a rise of four seconds. The later times are
// measured from the logged events, so a small slip in the throw does not add up.
TEST_F(FishingMainDialogTest, ACastThrowsDescendsWaitsReelsUpWithABiteAndLandsTheFish) {
    GiveCoins();
    RunSeconds(1.5f);
    window->fishingBtn->Click();
    const double cast = Time::Now();
    ASSERT_TRUE(window->IsCasting());
    RunSeconds(1.4f);
    EXPECT_TRUE(heard.empty()) << "still throwing";
    EXPECT_FALSE(window->Fish_J_pivot->IsActiveSelf());
    // 1.4 + 0.3 = 1.7 s, just past the end of the throw at 1.567 s, so the two checks enclose the
    // moment the line goes in.
    RunSeconds(0.3f);
    ASSERT_EQ(heard, std::vector<std::string>{"fishing_on_click"});
    EXPECT_NEAR(heardAt["fishing_on_click"] - cast, 1.567, 2 * kFrame);
    EXPECT_TRUE(window->Fish_J_pivot->IsActiveSelf());

    // Down, a share of the way each frame, then a second at the bottom before the reel starts.
    RunUntil([this] { return window->Depth() >= FishingMainDialogUI::kDepth; }, 6);
    const double bottom = Time::Now();
    EXPECT_NEAR(bottom - heardAt["fishing_on_click"], FishingMainDialogUI::kDownTime, 0.1);
    // This stays inside the one second of rest, so the depth must still be exactly the full one.
    RunSeconds(0.9f);
    EXPECT_EQ(window->Depth(), FishingMainDialogUI::kDepth);

    RunUntil([this] { return heard.size() == 3; }, 6);
    // Comparing the whole list checks the order and also that no event came twice.
    ASSERT_EQ(heard, (std::vector<std::string>{"fishing_on_click", "fishing_on_get", "fishing_on_out"}));
    // The fish bites on the way up, and the line is out after the four seconds of the rise.
    EXPECT_GT(heardAt["fishing_on_get"], bottom + 1);
    EXPECT_LT(heardAt["fishing_on_get"], heardAt["fishing_on_out"]);
    // 3.74 s down, 1 s of rest and 4 s up make 8.74 s from the line going in to its coming out.
    EXPECT_NEAR(heardAt["fishing_on_out"] - heardAt["fishing_on_click"], 3.74 + 1 + 4, 0.15);
    // The line is back at the surface here, yet the cast is not over: IsCasting covers the landing
    // as well.
    EXPECT_EQ(window->Depth(), 0);
    EXPECT_FALSE(window->Fish_J_pivot->IsActiveSelf());
    EXPECT_TRUE(window->IsCasting()) << "landing";
}

// The picture of the fish already on the hook waits in the asset pool from the opening; the cast shows that one,
// and the picture of the next fish on the hook goes into the pool as it is rolled.
TEST_F(FishingMainDialogTest, TheHookedFishsPictureWaitsInThePoolBeforeTheCast) {
    // Walks the whole fish table and collects the pictures the pool holds at this moment. Being a
    // set, it counts a picture shared by several fish once.
    const auto cached = [] {
        std::set<std::string> pictures;
        for (const FishConfig& row : ConfigManager::GetFishConfig()) {
            if (AssetsPool::Instance().IsSpriteCached(row.FishImg)) {
                pictures.insert(row.FishImg);
            }
        }
        return pictures;
    };
    const std::set<std::string> before = cached();
    EXPECT_EQ(before.size(), 1u);
    GiveCoins();
    RunSeconds(1.5f);
    window->fishingBtn->Click();
    ASSERT_EQ(window->Catches().size(), 1u);
    // Catches may carry a sign beside the fish id, so the sign is dropped before the row is looked
    // up.
    const FishConfig* fish = game->Aquarium()->GetFishConfig(std::abs(window->Catches()[0]));
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(before.contains(fish->FishImg));
    ASSERT_NE(window->Fish_J_fish->sprite, nullptr);
    EXPECT_EQ(window->Fish_J_fish->sprite->name, fish->FishImg);

    // The second cast needs the first one finished, landing included, and then the same 1.5 s that
    // a fresh opening gets.
    ASSERT_TRUE(RunUntil([this] { return !window->IsCasting(); }, 20));
    RunSeconds(1.5f);
    // The snapshot is taken just before the click; taken after it, a picture loaded by the cast
    // itself would pass as well. The pool may hold more than one picture by now, so membership is
    // checked and not the size.
    const std::set<std::string> again = cached();
    window->fishingBtn->Click();
    ASSERT_EQ(window->Catches().size(), 2u);
    const FishConfig* next = game->Aquarium()->GetFishConfig(std::abs(window->Catches()[1]));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(again.contains(next->FishImg));
}

TEST_F(FishingMainDialogTest, WithTooFewCoinsNothingIsPaidOrCaughtAndTheButtonsStayAwake) {
    PlayerPropertyCtrl& property = *game->PlayerProperty();
    // Spends the whole balance, which leaves nothing for a cast.
    ASSERT_TRUE(property.UseItem(kCoins, Coins(), ItemUsedSourceType::coin, SpendCoinTargetType::None, true));
    // The buttons are awake after this wait, so the refusal that follows comes from the missing
    // coins.
    RunSeconds(1.5f);
    window->fishingBtn->Click();
    EXPECT_TRUE(window->Catches().empty());
    EXPECT_FALSE(window->IsCasting());
    EXPECT_TRUE(window->fishingBtn->interactable);

    // Closing hands on nothing, once however often it is asked.
    window->CloseView();
    window->CloseView();
    RunSeconds(1);
    // Two calls to CloseView give one event, and its list is empty because nothing was caught.
    ASSERT_EQ(handedOn.size(), 1u);
    EXPECT_TRUE(handedOn[0].empty());
}

TEST_F(FishingMainDialogTest, TheChosenAnglerTakesTheBoatAndStaysChosenAfterARestart) {
    CharacterCtrl& characters = *game->Character();
    const int first = characters.CurChar();
    RunSeconds(1.5f);
    ASSERT_TRUE(window->Player());
    EXPECT_EQ(window->Player()->Config().CharacterID, first);

    // The picker's entries follow the table; the second is owned from the start.
    window->OnChangeCharacterClicked();
    ASSERT_TRUE(window->IsPickerOpen());
    CharacterItemUI* other = nullptr;
    CharacterItemUI* locked = nullptr;
    // The list is walked to its end, so the last entry of each kind is kept. Each handle is tested
    // before use because it may be empty.
    for (const Handle<CharacterItemUI>& item : window->CharacterList) {
        if (item && item->CharacterID() != first && characters.HasCharacter(item->CharacterID())) {
            other = item.Get();
        }
        if (item && !characters.HasCharacter(item->CharacterID())) {
            locked = item.Get();
        }
    }
    ASSERT_TRUE(other && locked);

    // A tap on the panel leaves it open; one outside it, over the sea, closes it.
    const auto tap = [this](Vec2 pixel) {
        // Press and release are fed in separate frames, so that the interface sees a whole tap and
        // not both ends at once.
        Input::Feed({InputEvent::Kind::PointerDown, pixel});
        RunFrames(1);
        Input::Feed({InputEvent::Kind::PointerUp, pixel});
        RunFrames(2);
    };
    RunSeconds(0.8f);
    const Rect panel = window->CharacterUIBg->WorldRect();
    // World y runs upward from the middle of the screen and pixel y downward from its top. A panel
    // whose top edge is at world y 100 has that edge at pixel 667 - 100 = 567, and the extra 20
    // puts the tap at 587, inside the panel.
    tap({375, 1334 / 2.0f - panel.max.y + 20});
    EXPECT_TRUE(window->IsPickerOpen());
    // 300 pixels down from the top is above the panel, so this tap counts as outside.
    tap({375, 300});
    EXPECT_FALSE(window->IsPickerOpen());
    window->OnChangeCharacterClicked();

    // A locked one closes the picker and changes nothing.
    locked->btn->Click();
    EXPECT_FALSE(window->IsPickerOpen());
    EXPECT_EQ(characters.CurChar(), first);

    window->OnChangeCharacterClicked();
    const int chosen = other->CharacterID();
    other->btn->Click();
    EXPECT_EQ(characters.CurChar(), chosen);
    EXPECT_TRUE(Input::IsLocked()) << "until the new angler is on the boat";
    // Player() is tested first on each frame, since the boat may be empty while one angler gives
    // way to the other.
    ASSERT_TRUE(RunUntil([&] { return window->Player() && window->Player()->Config().CharacterID == chosen; }, 5));
    RunSeconds(1.3f);
    EXPECT_FALSE(Input::IsLocked());
    EXPECT_FALSE(window->IsPickerOpen());

    RestartGame();
    // The choice is read through game again and not through the reference taken before the
    // restart.
    EXPECT_EQ(game->Character()->CurChar(), chosen);
}

TEST_F(FishingMainDialogTest, ACastWithNoAnglerOnTheBoatIsIgnoredAndPaysNothing) {
    GiveCoins();
    // The chosen character has no row: no angler comes.
    game->Character()->SetCurChar(0);
    // The window was opened with a valid character, so it has to take its data again to meet the
    // changed one.
    window->InitExternalData({});
    // Coins are in hand and the buttons have had their time to wake, which leaves the empty boat
    // as the reason for the refusal.
    RunSeconds(1.5f);
    ASSERT_FALSE(window->Player());
    const int coins = Coins();
    window->fishingBtn->Click();
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(window->IsCasting());
    EXPECT_TRUE(window->Catches().empty());
}

TEST_F(FishingMainDialogTest, ANewOrEpicFishOnTheHookMakesTheCastSpecial) {
    GiveCoins();
    RunSeconds(1.5f);
    ASSERT_TRUE(window->Player() && window->Player()->skeleton);
    const int aquarium = game->Aquarium()->GetCurrentAquariumConfig()->ID;
    // Puts the new-fish key into the aquarium's own data before the click, so that the outcome
    // does not hang on a roll.
    game->FishingController()->GetFishingAquariumDatas(aquarium).curSpeekKey = AquariumFishingController::NEW_FISH_KEY;
    window->fishingBtn->Click();
    ASSERT_TRUE(window->IsCasting());
    EXPECT_EQ(window->Player()->skeleton->CurrentAnimation(), "Corv4_Start2");

    // Once it is landed and the catch window is done with, the angler idles again.
    RunUntil([this] { return window->Depth() >= FishingMainDialogUI::kDepth; }, 6);
    RunUntil([this] { return window->Depth() <= 0; }, 8);
    EXPECT_EQ(window->Player()->skeleton->CurrentAnimation(), "Corv4_Over");
}

TEST_F(FishingMainDialogTest, ACharacterWonButNotSeenOpensItsLockTheFirstTimeThePickerShowsIt) {
    CharacterCtrl& characters = *game->Character();
    CharacterItemUI* won = nullptr;
    // Takes the first entry whose character is not owned yet.
    for (const Handle<CharacterItemUI>& item : window->CharacterList) {
        if (item && !characters.HasCharacter(item->CharacterID())) {
            won = item.Get();
            break;
        }
    }
    ASSERT_TRUE(won);
    characters.UnlockCharacter(won->CharacterID());
    // The character was unlocked behind the open window's back; taking the data again brings the
    // entry up to date.
    window->InitExternalData({});
    RunSeconds(1.5f);
    ASSERT_TRUE(characters.IsNewCharacter(won->CharacterID()));
    EXPECT_TRUE(won->LockRoot->IsActiveSelf()) << "owned, but not seen yet";

    window->OnChangeCharacterClicked();
    // The character still counts as new 1.0 s after the picker is asked for and as seen at 1.4 s,
    // so the unlocking starts between these two moments.
    RunSeconds(1.0f);
    EXPECT_TRUE(characters.IsNewCharacter(won->CharacterID())) << "the lock waits for the picker to open";
    RunSeconds(0.4f);
    EXPECT_FALSE(characters.IsNewCharacter(won->CharacterID()));
    EXPECT_TRUE(won->LockRoot->IsActiveSelf()) << "opening";
    // The lock's node stays active while it opens and is off once kUnlockSeconds have passed; only
    // then is the entry's button checked.
    RunSeconds(CharacterItemUI::kUnlockSeconds);
    EXPECT_FALSE(won->LockRoot->IsActiveSelf());
    EXPECT_TRUE(won->btn->interactable);
}

/// Runs every step of `event` to its end, as the windows that own them would.
void FinishGuideEvent(GuideEventType event) {
    for (const int step : GuideConfigMgr::Instance().GetStepIDsByEventType(static_cast<int>(event))) {
        // FinishGuideStep takes no id and ends the step in progress, so each step has to be
        // started first.
        GuideCtrl::Instance().StartGuideStep(step);
        GuideCtrl::Instance().FinishGuideStep();
    }
}

TEST_F(FishingMainDialogTest, TheFirstVisitShowsTheTutorialsNextStepAndTheCastEndsIt) {
    GuideCtrl& guide = GuideCtrl::Instance();
    // The home entrance's tap has taken the first step.
    const std::vector<int> steps =
        GuideConfigMgr::Instance().GetStepIDsByEventType(static_cast<int>(GuideEventType::EnterFishing));
    // The test uses the first two steps: one is finished by hand, the other is expected from the
    // window.
    ASSERT_GE(steps.size(), 2u);
    guide.StartGuideStep(steps[0]);
    guide.FinishGuideStep();
    GiveCoins();
    RunSeconds(1.5f);
    EXPECT_EQ(guide.CurrentStepID(), steps[1]);
    EXPECT_EQ(guide.CurrentEventType(), GuideEventType::EnterFishing);

    window->fishingBtn->Click();
    EXPECT_TRUE(window->IsCasting());
    // The click on the fishing button itself finishes the event, with no time passing in between.
    EXPECT_TRUE(guide.CheckFinishedByEventType(GuideEventType::EnterFishing));
    EXPECT_EQ(guide.CurrentEventType(), GuideEventType::None) << "the catch window shows the next step";
    EXPECT_FALSE(guide.CheckFinishedByEventType(GuideEventType::ChangeCharacter));
}

TEST_F(FishingMainDialogTest, ALaterVisitPointsAtTheAnglerButtonAndThenAtThePicker) {
    GuideCtrl& guide = GuideCtrl::Instance();
    // With these three events done, the angler button is the next thing to be taught. Leaving one
    // out would let an earlier lesson stand in the way.
    for (const GuideEventType done :
         {GuideEventType::EnterFishing, GuideEventType::RewardFish, GuideEventType::CloseFishing}) {
        FinishGuideEvent(done);
    }
    RunSeconds(1.5f);
    ASSERT_EQ(guide.CurrentEventType(), GuideEventType::ChangeCharacter);

    window->OnChangeCharacterClicked();
    EXPECT_TRUE(guide.CheckFinishedByEventType(GuideEventType::ChangeCharacter));
    // The picker's step is absent at 0.5 s and present at 0.7 s after the button was pressed.
    RunSeconds(0.5f);
    EXPECT_EQ(guide.CurrentEventType(), GuideEventType::None) << "the picker's step waits for it to open";
    RunSeconds(0.2f);
    ASSERT_EQ(guide.CurrentEventType(), GuideEventType::ClickCharacter);

    // Closing the picker without choosing anyone is enough to finish its step.
    window->CloseCharacterUI();
    EXPECT_TRUE(guide.CheckFinishedByEventType(GuideEventType::ClickCharacter));
    EXPECT_FALSE(guide.IsGuidingNow());

    // The next visit has nothing left to teach.
    window->InitExternalData({});
    RunSeconds(1.5f);
    EXPECT_EQ(guide.CurrentEventType(), GuideEventType::None);
}

// The aquarium's light under the water rides under the boat's root, one copy however often the window opens; every
// aquarium's fishing row names a template that exists.
TEST_F(FishingMainDialogTest, TheAquariumsLightUnderTheWaterComesWithTheWindow) {
    const FishingConfig* row =
        game->FishingController()->GetFishingConfig(game->Aquarium()->GetCurrentAquariumConfig()->ID);
    ASSERT_NE(row, nullptr);
    // The second round takes the data again without destroying the window, so a light added on top
    // of the old one would make the count two.
    for (int opening = 0; opening < 2; ++opening) {
        if (opening > 0) {
            window->InitExternalData({});
        }
        RunFrames(3);
        ASSERT_TRUE(window->BGDH);
        const std::vector<Node*> shown = window->BGDH->Children();
        ASSERT_EQ(shown.size(), 1u) << "opening " << opening;
        EXPECT_EQ(shown[0]->Name(), row->UnderwaterEffect);
        EXPECT_TRUE(shown[0]->IsActiveInHierarchy());
    }
    for (const FishingConfig& each : ConfigManager::GetFishingConfig()) {
        // The table holds the bare name; the folder is put in front of it here, while the node
        // shown in the window carries the name alone.
        Node* made = Assets::Instantiate("fishing/" + each.UnderwaterEffect, nullptr);
        EXPECT_NE(made, nullptr) << each.ID << " " << each.UnderwaterEffect;
        if (made) {
            made->Destroy();
        }
    }
}

TEST_F(FishingMainDialogTest, EveryAnglerHasTheCastsAnimationsAndBothSkins) {
    for (const auto& [id, row] : game->Character()->AllConfigs()) {
        Node* made = Assets::Instantiate("fishing/" + row.SkeletonName, nullptr);
        ASSERT_TRUE(made) << row.SkeletonName;
        FishingPlayerDialogUI* angler = made->GetComponent<FishingPlayerDialogUI>();
        // A missing part stops the test here, because the checks below go through the skeleton.
        // Missing animations are only noted, so one run lists them all.
        ASSERT_TRUE(angler && angler->skeleton && angler->rodTip) << row.SkeletonName;
        for (const char* name :
             {"Corv4_Ruhua", "Corv4_Idle", "Corv4_Start", "Corv4_Start2", "Corv4_Over", "Corv4_Touch"}) {
            EXPECT_TRUE(angler->skeleton->HasAnimation(name)) << row.SkeletonName << " " << name;
        }
        // These are the two skin names that SkinFor returns in the test below.
        EXPECT_TRUE(angler->skeleton->SetSkin("yuanpi")) << row.SkeletonName;
        EXPECT_TRUE(angler->skeleton->SetSkin("Npc_festival")) << row.SkeletonName;
        made->Destroy();
    }
}

// An aquarium's own skin needs both an unlock type of 1 and a name that is not blank. Spaces
// around the name are cut, so "  Npc_festival " gives "Npc_festival" while three spaces count as
// no name. An aquarium without that type, or none at all, gives "yuanpi".
TEST_F(FishingMainDialogTest, TheSkinIsTheTimeLimitedAquariumsOwnElseTheEverydayOne) {
    AquariumsConfig limited;
    limited.UnLockType = 1;
    limited.NpcSkinName = "  Npc_festival ";
    EXPECT_EQ(FishingPlayerDialogUI::SkinFor(&limited), "Npc_festival");
    limited.NpcSkinName = "   ";
    EXPECT_EQ(FishingPlayerDialogUI::SkinFor(&limited), "yuanpi");
    AquariumsConfig lasting;
    lasting.NpcSkinName = "Npc_festival";
    EXPECT_EQ(FishingPlayerDialogUI::SkinFor(&lasting), "yuanpi");
    EXPECT_EQ(FishingPlayerDialogUI::SkinFor(nullptr), "yuanpi");
}

} // namespace
} // namespace Velmora
