#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AlbumDetailDialogUI.h"
#include "aquarium/views/AlbumFishItemUICtrl.h"
#include "aquarium/views/AlbumMainDialogUI.h"
#include "assets/pool/AASceneObjectPool.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "framework/Components.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

/// The album window's template over the shipped tables, opened as the window manager opens it; with the address
/// table linked, so that its cards come from the pool.
class AlbumMainDialogTest : public ShippedGameTest {
protected:
    AlbumMainDialogTest() {
        Screen::SetWindow({750, 1334});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        window = Assets::Instantiate("AlbumMainDialog", nullptr)->GetComponent<AlbumMainDialogUI>();
    }

    ~AlbumMainDialogTest() override {
        AASceneObjectPool::AAPoolRoot()->DestroyImmediately();
        RunFrames(1);
    }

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
    // 40104 is epic: the fourth label by colour type.
    detail->InitExternalData(40104);
    EXPECT_EQ(detail->nameTxt->text, "Rose Veiltail");
    EXPECT_EQ(detail->descTxt->text, "Its fins unfold like petals.");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(detail->rarityObjs[i]->IsActiveSelf(), i == 3) << i;
    }
    ASSERT_TRUE(RunUntil([&] { return detail->fishObj->ChildCount() == 1; }));
}

TEST(AlbumMainDialogProgress, AnEmptyPageReadsZero) {
    EXPECT_FLOAT_EQ(AlbumMainDialogUI::Progress(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(AlbumMainDialogUI::Progress(3, 6), 0.5f);
}

} // namespace
} // namespace Velmora
