/*
 * Checks how two components size a picture to its parent, here 750 by 1334 units: one overhangs
 * the parent by fixed margins, the other keeps the picture's proportions. Sizes are read straight
 * after the component is added or switched on, with no frame run in between.
 */
#include "aquarium/views/BlurAquariumBg.h"
#include "aquarium/views/TopImgAdapter.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

class ScreenFittingPicturesTest : public EngineTest {
protected:
    ScreenFittingPicturesTest() {
        parent = Node::Create("Parent");
        parent->SetSizeDelta({750, 1334});
    }

    static SpriteRef Picture(Vec2 size) {
        auto sprite = std::make_shared<Sprite>();
        sprite->size = size;
        return sprite;
    }

    Node* parent = nullptr;
};

TEST_F(ScreenFittingPicturesTest, TheAquariumPictureOverhangsItsParentAtTheSidesAndTheTop) {
    Node* node = Node::Create("Bg", parent);
    node->AddComponent<BlurAquariumBg>();
    EXPECT_FLOAT_EQ(node->Size().x, 750 + 2 * BlurAquariumBg::kSideOverhang);
    EXPECT_FLOAT_EQ(node->Size().y, 1334 + BlurAquariumBg::kTopOverhang);
    // The bottom edges coincide, so all of the extra height goes above the parent.
    EXPECT_FLOAT_EQ(node->WorldRect().min.y, parent->WorldRect().min.y);
}

TEST_F(ScreenFittingPicturesTest, TheTopPictureKeepsItsShapeAndGrowsForTheNotch) {
    struct Case {
        Vec2 picture;
        Vec2 fitted;
    };
    // 200 + 2 x 200 - 300 = 300 is no more than the height at the parent's width; a flatter picture needs more.
    for (const Case& fit :
         {Case{{750, 300}, {750, 300}}, Case{{750, 200}, {1500, 400}}, Case{{375, 300}, {750, 600}}}) {
        // For 750 x 200 the needed height is 200 + 400 - 200 = 400, so the width doubles to 1500.
        // For 375 x 300 the parent's width already gives a height of 600, which is more than
        // needed.
        Node* node = Node::Create("Top", parent);
        // The node is off while it is put together, so the adapter wakes with its image and sprite
        // in place.
        node->SetActive(false);
        auto* image = node->AddComponent<SpriteImage>();
        image->sprite = Picture(fit.picture);
        node->AddComponent<TopImgAdapter>()->image = image;
        node->SetActive(true);
        EXPECT_FLOAT_EQ(node->Size().x, fit.fitted.x) << fit.picture.x << "x" << fit.picture.y;
        EXPECT_FLOAT_EQ(node->Size().y, fit.fitted.y) << fit.picture.x << "x" << fit.picture.y;
    }
}

} // namespace
} // namespace Velmora
