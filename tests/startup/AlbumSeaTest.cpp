#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AlbumFishItemUI.h"
#include "aquarium/views/AlbumFishItemUICtrl.h"
#include "aquarium/views/AlbumMainDialogUI.h"
#include "effects/UnMask.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

class AlbumSeaTest : public MainSceneTest {};

// Opened from home, the album shows a caught fish idling in its card's little sea, which cuts out what it holds
// inside the list's own clip: a point of the card outside the sea hides the fish but not the card's name.
TEST_F(AlbumSeaTest, ACaughtFishIsCutToItsCardsSeaInsideTheScrollingList) {
    StartToMainScene();
    GameCtrl::Instance()->Aquarium()->GetNewFish(40107, ItemGotSourceType::ball);
    GameViewController::Instance().ShowAlbumMainDialog();
    ASSERT_TRUE(RunUntil([] { return Ready(Id::AlbumMainDialog); }, 10));
    auto* album = dynamic_cast<AlbumMainDialogUI*>(Window(Id::AlbumMainDialog));
    ASSERT_NE(album, nullptr);

    AlbumFishItemUI* koi = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (const RecyclingList::Row& shown : album->list->ShownRows()) {
            for (AlbumFishItemUI* card : shown.node->GetComponent<AlbumFishItemUICtrl>()->Items()) {
                if (card->Entry().fishConfig && card->Entry().fishConfig->ID == 40107 &&
                    card->fishObj->ChildCount() == 1) {
                    koi = card;
                }
            }
        }
        return koi != nullptr;
    }));
    const Node& fish = *koi->fishObj->Children().front();
    const auto* sea = koi->fishObj->Parent()->GetComponent<Effect::UnMask>();
    ASSERT_NE(sea, nullptr);
    EXPECT_TRUE(sea->MaskEnabled());
    EXPECT_FALSE(sea->showMaskGraphic);
    EXPECT_EQ(sea->StencilDepth(), 1) << "inside the list's mask";

    const Node& name = koi->nameTxt->GetNode();
    const Vec2 middle = sea->GetNode().WorldPosition();
    const Vec2 belowTheSea = name.WorldPosition();
    EXPECT_FALSE(Mask::IsClippedAt(fish, middle));
    EXPECT_TRUE(Mask::IsClippedAt(fish, belowTheSea));
    EXPECT_FALSE(Mask::IsClippedAt(name, belowTheSea));
}

} // namespace
} // namespace Velmora
