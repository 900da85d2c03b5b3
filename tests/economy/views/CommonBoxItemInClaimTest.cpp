#include "economy/views/ClaimUI.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"
#include "engine/ui/UiFixture.h"

namespace Velmora {
namespace {

class CommonBoxItemInClaimTest : public UiTest {
protected:
    CommonBoxItemInClaimTest() {
        box = Node::Create("Box", canvas)->AddComponent<CommonBoxItemInClaim>();
        for (int i = 0; i < 4; ++i) {
            Node* slot = Node::Create("Slot", &box->GetNode());
            auto* item = slot->AddComponent<ClaimTinyItem>();
            Node* icon = Node::Create("Icon", slot);
            icon->SetSizeDelta({50, 50});
            item->icon = icon->AddComponent<SpriteImage>();
            Node* count = Node::Create("Count", slot);
            count->SetAnchoredPosition({0, -30});
            item->textCount = count->AddComponent<Label>();
            box->items.emplace_back(item);
        }
    }

    static SpriteRef Picture() {
        auto picture = std::make_shared<Sprite>();
        picture->size = {120, 90};
        return picture;
    }

    CommonBoxItemInClaim* box = nullptr;
};

// Each setter fills its own slot, at the sprite's size only when asked; the theme picture also tilts and drops the
// count below it, and leaves the other slots alone.
TEST_F(CommonBoxItemInClaimTest, FillsItsOwnSlotAndTheThemePictureTiltsAndDropsItsCount) {
    const SpriteRef picture = Picture();
    box->SetThirdBoxItemIcon(picture, false);
    EXPECT_EQ(box->items[2]->icon->sprite, picture);
    EXPECT_EQ(box->items[2]->icon->GetNode().SizeDelta(), Vec2(50, 50));
    EXPECT_EQ(box->items[1]->icon->sprite, nullptr);
    box->SetFourthBoxItemIcon(picture, true);
    EXPECT_EQ(box->items[3]->icon->GetNode().SizeDelta(), Vec2(120, 90));

    box->SetFirstBoxItemThemeIcon(picture, 3);
    EXPECT_EQ(box->items[0]->icon->sprite, picture);
    EXPECT_EQ(box->items[0]->icon->GetNode().Rotation(), -10.0f);
    EXPECT_EQ(box->items[0]->textCount->GetNode().AnchoredPosition(), Vec2(0, -110));
    EXPECT_EQ(box->items[1]->textCount->GetNode().AnchoredPosition(), Vec2(0, -30));

    box->PlayThirdAnim();
    EXPECT_EQ(box->PlayedCount(), 3);
    box->items.pop_back();
    box->SetFourthBoxItemIcon(picture, true); // a box with three slots ignores the fourth
}

} // namespace
} // namespace Velmora
