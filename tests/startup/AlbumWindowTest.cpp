#include <cmath>
#include <set>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AlbumDetailDialogUI.h"
#include "aquarium/views/AlbumFishItemUICtrl.h"
#include "aquarium/views/AlbumMainDialogUI.h"
#include "assets/pool/AASceneObjectPool.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/Components.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

/// The album window's template over the shipped tables, opened as the window manager opens it; with the address
/// table linked, so that its cards come from the pool.
class AlbumMainDialogTest : public ShippedGameTest, public IEventObserver {
protected:
    AlbumMainDialogTest() {
        Screen::SetWindow({750, 1334});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        GameMain::Event()->Bus().Subscribe(this);
        window = Assets::Instantiate("AlbumMainDialog", nullptr)->GetComponent<AlbumMainDialogUI>();
    }

    ~AlbumMainDialogTest() override {
        if (GameMain::Event()) {
            GameMain::Event()->Bus().Unsubscribe(this);
        }
        AASceneObjectPool::AAPoolRoot()->DestroyImmediately();
        RunFrames(1);
    }

    std::vector<std::string> ListEventInterests() override { return {"aquarium_restart"}; }
    void HandleEvent(EventData& event) override {
        if (const int* id = event.BodyAs<int>()) {
            restarts.push_back(*id);
        }
    }

    /// The detail window of a caught fish, opened as its card opens it; `changed` hears its close.
    AlbumDetailDialogUI* OpenDetail(int fishId, std::vector<bool>& changed) {
        auto* detail = Assets::Instantiate("AlbumDetailDialog", nullptr)->GetComponent<AlbumDetailDialogUI>();
        AlbumMainDialogData entry;
        entry.isFish = entry.isActive = true;
        entry.fishConfig = game->Aquarium()->GetFishConfig(fishId);
        entry.CloseAlbumDetailAction = {[&changed](bool moved) { changed.push_back(moved); }};
        detail->InitExternalData(entry);
        detail->UIInit();
        detail->BeforeOpen();
        detail->AfterOpen();
        return detail;
    }

    std::vector<int> restarts;

    void Open() {
        window->InitExternalData(std::any{});
        window->UIInit();
        window->BeforeOpen();
        window->AfterOpen();
    }

    AlbumMainDialogUI* window = nullptr;
};

TEST_F(AlbumMainDialogTest, ShowsACardPerEntryWithTheCountAndClearsTheNewMarksForTheNextOpening) {
    AquariumController* store = game->Aquarium();
    store->GetNewFish(40101, ItemGotSourceType::ball);
    int collected = 0;
    const auto entries = store->GetAlbumExclusiveList(store->CurrentAquariumID(), collected);
    ASSERT_GT(entries.size(), 1u);
    ASSERT_TRUE(store->Album_IsNewGetFish(40101));

    Open();
    EXPECT_TRUE(window->inputMask->IsActiveSelf());
    const int total = static_cast<int>(entries.size());
    ASSERT_TRUE(RunUntil([&] { return window->cellParent->ChildCount() == total; }));
    // The mask goes once the cards are made and the box check has found nothing to pay.
    EXPECT_TRUE(RunUntil([&] { return !window->inputMask->IsActiveSelf(); }, 1));
    EXPECT_EQ(window->countTxt->text, fmt::format("{}/{}", collected, total));
    EXPECT_FLOAT_EQ(window->progress->Value(), static_cast<float>(collected) / static_cast<float>(total));
    // Seen: the store forgets the mark, the card still shows it.
    EXPECT_FALSE(store->Album_IsNewGetFish(40101));
    int marked = 0, unknown = 0;
    for (int i = 0; i < total; ++i) {
        Node* card = window->cellParent->Child(i);
        marked += card->Find("New")->IsActiveSelf() ? 1 : 0;
        unknown += card->Find("Unknown")->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(unknown, total - collected);

    // Reopened, nothing is new any more.
    Open();
    ASSERT_TRUE(RunUntil([&] { return window->cellParent->ChildCount() == total; }));
    for (int i = 0; i < total; ++i) {
        EXPECT_FALSE(window->cellParent->Child(i)->Find("New")->IsActiveSelf());
    }
}

TEST_F(AlbumMainDialogTest, TheDetailShowsTheFishWithItsRarityAndDescription) {
    auto* detail = Assets::Instantiate("AlbumDetailDialog", nullptr)->GetComponent<AlbumDetailDialogUI>();
    // 40104 is epic: the fourth label by colour type. Opened by id, as the preview opens it.
    detail->InitExternalData(40104);
    EXPECT_EQ(detail->nameTxt->text, "Rose Veiltail");
    EXPECT_EQ(detail->descTxt->text, "Its fins unfold like petals.");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(detail->rarityObjs[i]->IsActiveSelf(), i == 3) << i;
    }
    ASSERT_TRUE(RunUntil([&] { return detail->fishObj->ChildCount() == 1; }));
}

// The own tab opens; the unique tab shows the fish of no aquarium and clears their new marks in the store, the own
// tab comes back with its cards; the header keeps counting the aquarium's own entries throughout.
TEST_F(AlbumMainDialogTest, TheTabsShowTheAquariumsEntriesAndTheFishOfNoAquarium) {
    AquariumController* store = game->Aquarium();
    store->GetNewFish(40101, ItemGotSourceType::ball);
    store->GetNewFish(40109, ItemGotSourceType::ball);
    int collected = 0;
    const int own = static_cast<int>(store->GetAlbumExclusiveList(store->CurrentAquariumID(), collected).size());
    const int unique = static_cast<int>(store->GetAlbumUniqueList().size());
    ASSERT_NE(own, unique);
    ASSERT_TRUE(store->Album_IsNewGetFish(40109));

    Open();
    ASSERT_TRUE(RunUntil([&] { return window->cellParent->ChildCount() == own; }));
    EXPECT_TRUE(window->ShowsExclusive());
    EXPECT_TRUE(window->exclusiveTab->IsOn());
    EXPECT_TRUE(store->Album_IsNewGetFish(40109));
    const std::string header = window->countTxt->text;

    window->uniqueTab->SetIsOn(true);
    EXPECT_FALSE(window->exclusiveTab->IsOn());
    ASSERT_TRUE(RunUntil([&] { return window->cellParent->ChildCount() == unique; }));
    EXPECT_FALSE(window->ShowsExclusive());
    EXPECT_FALSE(store->Album_IsNewGetFish(40109));
    // Caught entries come first: the unique fish caught shows, with its new mark, the others are unknown.
    Node* first = window->cellParent->Child(0);
    EXPECT_FALSE(first->Find("Unknown")->IsActiveSelf());
    EXPECT_TRUE(first->Find("New")->IsActiveSelf());
    EXPECT_TRUE(window->cellParent->Child(1)->Find("Unknown")->IsActiveSelf());
    EXPECT_EQ(window->countTxt->text, header);
    // The cards handed back by the pool are laid out anew, each in its own place.
    RunFrames(2);
    std::set<std::pair<int, int>> places;
    for (int i = 0; i < unique; ++i) {
        const Vec2 at = window->cellParent->Child(i)->LocalPosition();
        places.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
    }
    EXPECT_EQ(static_cast<int>(places.size()), unique);

    window->exclusiveTab->SetIsOn(true);
    ASSERT_TRUE(RunUntil([&] { return window->cellParent->ChildCount() == own; }));
    EXPECT_TRUE(window->ShowsExclusive());
}

// One fish in the aquarium and none in the bag: only "to the bag" acts; moved, the counts follow the store, and the
// other button acts instead. Moving there and back is no change; a move that stands is, and the album restarts the
// live aquarium once on closing.
TEST_F(AlbumMainDialogTest, TheDetailMovesOneCopyBetweenBagAndAquariumAndTheAlbumRestartsTheAquariumOnlyAfterAChange) {
    AquariumController* store = game->Aquarium();
    const int aquariumId = store->CurrentAquariumID();
    store->GetNewFish(40101, ItemGotSourceType::ball);
    const int owned = store->GetOwnedFishCount(aquariumId);
    const int most = store->GetCurrentAquariumConfig()->MaxFishNum;
    std::vector<bool> changed;
    AlbumDetailDialogUI* detail = OpenDetail(40101, changed);
    const auto expect = [&](int bag, int inAquarium, bool canPlace, bool canStore) {
        EXPECT_EQ(detail->boxNumTxt->text, std::to_string(bag));
        EXPECT_EQ(detail->aquariumNumTxt->text, std::to_string(inAquarium));
        EXPECT_EQ(store->GetFishBagCount(40101), bag);
        EXPECT_EQ(store->GetFishAquariumCount(40101, aquariumId), inAquarium);
        const int all = owned - bag;
        EXPECT_EQ(detail->fishNumTxt->text, fmt::format("{}/{}", all, most));
        EXPECT_FLOAT_EQ(detail->fishNumBar->Value(), static_cast<float>(all) / static_cast<float>(most));
        EXPECT_EQ(detail->aquariumBtn->interactable, canPlace);
        EXPECT_EQ(detail->aquariumLabel->alpha, canPlace ? 1.0f : 0.0f);
        EXPECT_EQ(detail->storageBtn->interactable, canStore);
        EXPECT_EQ(detail->storageLabel->alpha, canStore ? 1.0f : 0.0f);
    };
    expect(0, 1, false, true);
    detail->ClickAquarium();
    expect(0, 1, false, true);
    detail->ClickStorage();
    expect(1, 0, true, false);
    detail->ClickStorage();
    expect(1, 0, true, false);
    detail->ClickAquarium();
    expect(0, 1, false, true);
    detail->closeBtn->Click();
    ASSERT_EQ(changed, std::vector<bool>{false});

    detail = OpenDetail(40101, changed);
    detail->ClickStorage();
    detail->closeBtn->Click();
    ASSERT_EQ(changed, (std::vector<bool>{false, true}));

    // The album: closed with no change it restarts nothing; after a detail reported a change, it restarts once.
    Open();
    window->BeforeClose();
    EXPECT_TRUE(restarts.empty());
    Open();
    int collected = 0;
    const auto entries = store->GetAlbumExclusiveList(aquariumId, collected);
    const auto at =
        std::ranges::find_if(entries, [](const AlbumMainDialogData& e) { return e.fishConfig->ID == 40101; });
    ASSERT_NE(at, entries.end());
    const int index = static_cast<int>(at - entries.begin());
    ASSERT_TRUE(RunUntil([&] { return window->cellParent->ChildCount() == static_cast<int>(entries.size()); }));
    auto* card = window->cellParent->Child(index)->GetComponent<AlbumFishItemUICtrl>();
    ASSERT_NE(card, nullptr);
    // The copy moved above waits in the bag.
    EXPECT_TRUE(card->bagObj->IsActiveSelf());
    card->RefreshFishBagIcon(true);
    window->BeforeClose();
    EXPECT_EQ(restarts, std::vector<int>{aquariumId});
}

TEST(AlbumMainDialogProgress, AnEmptyPageReadsZero) {
    EXPECT_FLOAT_EQ(AlbumMainDialogUI::Progress(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(AlbumMainDialogUI::Progress(3, 6), 0.5f);
}

} // namespace
} // namespace Velmora
