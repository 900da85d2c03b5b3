#include <cmath>
#include <set>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AlbumDetailDialogUI.h"
#include "aquarium/views/AlbumFishItemUI.h"
#include "aquarium/views/AlbumFishItemUICtrl.h"
#include "aquarium/views/AlbumMainDialogUI.h"
#include "aquarium/views/BlurAquariumBg.h"
#include "assets/pool/AASceneObjectPool.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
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
        // The manager's layers fill the screen, and the album stretches over its layer.
        Node* layer = Node::Create("Layer");
        layer->SetSizeDelta({750, 1334});
        window = Assets::Instantiate("AlbumMainDialog", layer)->GetComponent<AlbumMainDialogUI>();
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

    /// The rows of the shown tab that the list holds a row view for, top down, once it has laid them out.
    std::vector<AlbumFishItemUICtrl*> Rows() {
        RunFrames(1);
        std::vector<AlbumFishItemUICtrl*> rows;
        for (const RecyclingList::Row& shown : window->list->ShownRows()) {
            rows.push_back(shown.node->GetComponent<AlbumFishItemUICtrl>());
        }
        return rows;
    }

    /// The cards shown in those rows, in reading order.
    std::vector<AlbumFishItemUI*> Cards() {
        std::vector<AlbumFishItemUI*> cards;
        for (AlbumFishItemUICtrl* row : Rows()) {
            for (AlbumFishItemUI* card : row->Items()) {
                if (card->GetNode().IsActiveSelf()) {
                    cards.push_back(card);
                }
            }
        }
        return cards;
    }

    static int RowsFor(int entries, int perRow) { return (entries + perRow - 1) / perRow; }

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
    const int perRow = window->RowLayout().count;
    EXPECT_EQ(static_cast<int>(window->ShownRows().size()), RowsFor(total, perRow));
    // The mask goes once the cards are made and the box check has found nothing to pay.
    EXPECT_TRUE(RunUntil([&] { return !window->inputMask->IsActiveSelf(); }, 1));
    EXPECT_EQ(window->countTxt->text, fmt::format("{}/{}", collected, total));
    EXPECT_FLOAT_EQ(window->progress->Value(), static_cast<float>(collected) / static_cast<float>(total));
    // Seen: the store forgets the mark, the card still shows it. The caught fish comes first, the rest are unknown.
    EXPECT_FALSE(store->Album_IsNewGetFish(40101));
    const std::vector<AlbumFishItemUI*> cards = Cards();
    ASSERT_GT(cards.size(), 1u);
    EXPECT_EQ(cards[0]->Entry().fishConfig->ID, 40101);
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->newObj->IsActiveSelf(), i == 0) << i;
        EXPECT_EQ(cards[i]->unknownObj->IsActiveSelf(), i != 0) << i;
    }

    // Reopened, nothing is new any more.
    Open();
    for (AlbumFishItemUI* card : Cards()) {
        EXPECT_FALSE(card->newObj->IsActiveSelf());
    }
}

// The album stands over its aquarium's own softened picture, which overhangs the screen at the sides and the top, and
// the aquarium's banner stands on the panel's top edge behind the title, as wide as the window, its shape kept.
TEST_F(AlbumMainDialogTest, TheAlbumStandsOverItsAquariumWithItsBannerBehindTheTitle) {
    Open();
    const AquariumsConfig* aquarium = game->Aquarium()->GetCurrentAquariumConfig();
    auto* backdrop = window->GetNode().Find<BlurAquariumBg>("Aquarium");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_TRUE(RunUntil([backdrop] { return backdrop->image->sprite != nullptr; }, 1));
    EXPECT_EQ(backdrop->image->sprite->name, aquarium->AquariumsBg);
    EXPECT_EQ(backdrop->image->color, Color::White());
    const Rect screen = window->GetNode().WorldRect();
    const Rect shown = backdrop->GetNode().WorldRect();
    EXPECT_LT(shown.min.x, screen.min.x);
    EXPECT_GT(shown.max.x, screen.max.x);
    EXPECT_LE(shown.min.y, screen.min.y);
    EXPECT_GT(shown.max.y, screen.max.y);

    SpriteImage* banner = window->banner.Get();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(RunUntil([banner] { return banner->GetNode().IsActiveSelf(); }, 1));
    ASSERT_NE(banner->sprite, nullptr);
    EXPECT_EQ(banner->sprite->name, aquarium->BannerThumbnail);
    const Node& node = banner->GetNode();
    const Rect edge = node.Parent()->WorldRect();
    EXPECT_NEAR(node.WorldRect().min.y, edge.max.y, 0.5f);
    EXPECT_NEAR(node.Size().x, node.Parent()->Size().x, 0.5f);
    EXPECT_NEAR(node.Size().y / node.Size().x, banner->sprite->size.y / banner->sprite->size.x, 0.01f);
}

// The long koi is drawn smaller, inside its card's little sea, so that it stays clear of its name and the new pill.
TEST_F(AlbumMainDialogTest, ALongFishFitsInsideItsCardsSea) {
    game->Aquarium()->GetNewFish(40107, ItemGotSourceType::ball);
    Open();
    AlbumFishItemUI* koi = nullptr;
    for (AlbumFishItemUI* card : Cards()) {
        if (card->Entry().fishConfig && card->Entry().fishConfig->ID == 40107) {
            koi = card;
        }
    }
    ASSERT_NE(koi, nullptr);
    ASSERT_TRUE(RunUntil([&] { return koi->fishObj->ChildCount() == 1; }));
    const Node& sea = *koi->fishObj;
    const Node& fish = *sea.Children().front();
    const Vec2 drawn = fish.Size() * glm::abs(fish.Scale());
    EXPECT_LE(drawn.x, sea.Size().x + 0.5f);
    EXPECT_LE(drawn.y, sea.Size().y + 0.5f);
    EXPECT_GT(drawn.x, sea.Size().x / 2) << "it still fills its sea";
}

// The window cuts its entries into rows by the width of its entry area, and each row stands its cards from the
// list's left edge to its right, evenly apart; the last row holds what is left, its other cards hidden.
TEST_F(AlbumMainDialogTest, EachRowSpreadsItsCardsAcrossTheList) {
    int collected = 0;
    const auto entries = game->Aquarium()->GetAlbumExclusiveList(game->Aquarium()->CurrentAquariumID(), collected);
    Open();
    const AlbumRowLayout& layout = window->RowLayout();
    EXPECT_EQ(layout.count, 3);
    const auto& rows = window->ShownRows();
    ASSERT_EQ(static_cast<int>(rows.size()), RowsFor(static_cast<int>(entries.size()), 3));
    std::vector<int> order;
    for (const auto& row : rows) {
        EXPECT_LE(row.size(), 3u);
        for (const AlbumMainDialogData& entry : row) {
            order.push_back(entry.isFish ? entry.fishConfig->ID : entry.decoConfig->ID);
        }
    }
    std::vector<int> expected;
    for (const AlbumMainDialogData& entry : entries) {
        expected.push_back(entry.isFish ? entry.fishConfig->ID : entry.decoConfig->ID);
    }
    EXPECT_EQ(order, expected);

    const std::vector<AlbumFishItemUICtrl*> shown = Rows();
    ASSERT_FALSE(shown.empty());
    const Rect area = window->list->GetNode().WorldRect();
    const std::vector<AlbumFishItemUI*>& first = shown.front()->Items();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NEAR(first.front()->GetNode().WorldRect().min.x, area.min.x, 0.5f);
    EXPECT_NEAR(first.back()->GetNode().WorldRect().max.x, area.max.x, 0.5f);
    EXPECT_NEAR(first[1]->GetNode().WorldRect().Center().x, area.Center().x, 0.5f);
}

TEST(AlbumRowLayoutTest, TheAreaGivesItsGapsAndOneCardMore) {
    struct Case {
        float width;
        int count;
        float padding;
    };
    // 1000 holds four gaps of 232 or more: five cards 28 apart. Too narrow an area still makes one gap.
    for (const Case& c :
         {Case{1000, 5, 28}, Case{474, 3, 15}, Case{463, 2, 241}, Case{100, 2, -122}, Case{0, 2, -222}}) {
        const AlbumRowLayout layout = AlbumRowLayout::For(c.width);
        EXPECT_EQ(layout.count, c.count) << c.width;
        EXPECT_FLOAT_EQ(layout.padding, c.padding) << c.width;
        EXPECT_FLOAT_EQ(layout.EntryX(0), -c.width / 2) << c.width;
        EXPECT_FLOAT_EQ(layout.EntryX(c.count - 1), c.width / 2) << c.width;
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
    const int perRow = window->RowLayout().count;
    EXPECT_EQ(static_cast<int>(window->ShownRows().size()), RowsFor(own, perRow));
    EXPECT_TRUE(window->ShowsExclusive());
    EXPECT_TRUE(window->exclusiveTab->IsOn());
    EXPECT_TRUE(store->Album_IsNewGetFish(40109));
    const std::string header = window->countTxt->text;

    window->uniqueTab->SetIsOn(true);
    EXPECT_FALSE(window->exclusiveTab->IsOn());
    EXPECT_FALSE(window->ShowsExclusive());
    EXPECT_EQ(static_cast<int>(window->ShownRows().size()), RowsFor(unique, perRow));
    EXPECT_FALSE(store->Album_IsNewGetFish(40109));
    // Caught entries come first: the unique fish caught shows, with its new mark, the others are unknown.
    const std::vector<AlbumFishItemUI*> cards = Cards();
    ASSERT_GT(cards.size(), 1u);
    EXPECT_EQ(cards[0]->Entry().fishConfig->ID, 40109);
    EXPECT_FALSE(cards[0]->unknownObj->IsActiveSelf());
    EXPECT_TRUE(cards[0]->newObj->IsActiveSelf());
    EXPECT_TRUE(cards[1]->unknownObj->IsActiveSelf());
    EXPECT_EQ(window->countTxt->text, header);

    window->exclusiveTab->SetIsOn(true);
    EXPECT_TRUE(window->ShowsExclusive());
    EXPECT_EQ(Cards()[0]->Entry().fishConfig->ID, 40101);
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
        // A button that cannot be used dims its label but keeps it readable.
        EXPECT_EQ(detail->aquariumLabel->alpha == 1.0f, canPlace);
        EXPECT_GT(detail->aquariumLabel->alpha, 0.5f);
        EXPECT_EQ(detail->storageBtn->interactable, canStore);
        EXPECT_EQ(detail->storageLabel->alpha == 1.0f, canStore);
        EXPECT_GT(detail->storageLabel->alpha, 0.5f);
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
    // Closed as the window manager closes it: the card hears once the close has played.
    detail->AfterClose();
    ASSERT_EQ(changed, std::vector<bool>{false});

    detail = OpenDetail(40101, changed);
    detail->ClickStorage();
    detail->AfterClose();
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
    // The only fish caught comes first; the copy moved above waits in the bag.
    ASSERT_EQ(at, entries.begin());
    AlbumFishItemUI* card = Cards().front();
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
