/*
 * Builds one background cell from bare nodes and checks what its set-up shows, whom its choose
 * button reports and how its spinner starts and stops. The fixture wires the parts before a test
 * body runs, because the cell's calls work on them. Each test then sets the cell up through the
 * fixture's own Init, and reads the outcome from which nodes are active and from the pointer the
 * choose callback stores.
 */
#include "economy/views/CollectionBackgroundItem.h"

#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "engine/ui/UiFixture.h"

namespace Velmora {
namespace {

class CollectionBackgroundItemTest : public UiTest {
protected:
    CollectionBackgroundItemTest() {
        cell = Node::Create("Cell", canvas)->AddComponent<CollectionBackgroundItem>();
        Node* root = &cell->GetNode();
        cell->pictureGroup = Node::Create("Picture", root);
        cell->picture = Node::Create("Image", cell->pictureGroup.Get())->AddComponent<SpriteImage>();
        cell->titleText = Node::Create("Title", cell->pictureGroup.Get())->AddComponent<Label>();
        cell->lockGroup = Node::Create("Lock", root);
        cell->blurPicture = Node::Create("Image", cell->lockGroup.Get())->AddComponent<SpriteImage>();
        cell->unlockLevelText = Node::Create("Level", cell->lockGroup.Get())->AddComponent<Label>();
        cell->chooseBtn = Node::Create("Choose", root)->AddComponent<Button>();
        cell->inUseNode = Node::Create("InUse", root);
        cell->loadingGroup = Node::Create("Loading", root);
        cell->loadingImage = Node::Create("Spinner", cell->loadingGroup.Get());
    }

    void Init(bool owned, bool using_) {
        BackgroundSourceConfig row;
        row.Id = 10002;
        row.UnlockLv = 7;
        const BackgroundData data{row.Id, owned, using_, row};
        // Forgets the last click, so that a null after the next one proves the callback did not
        // run. Without this the locked case would still see the cell chosen while it was owned.
        used = nullptr;
        // The getter holds its own copy of the data, a local here, so it stays valid if the cell
        // calls it after this returns.
        cell->Init(
            row.Id, [data](int) { return data; }, [this](CollectionBackgroundItem* chosen) { used = chosen; }, {});
    }

    static bool Shown(const Handle<Node>& node) { return node->IsActiveSelf(); }

    CollectionBackgroundItem* cell = nullptr;
    CollectionBackgroundItem* used = nullptr;
};

// An owned background shows its picture and a choose button that hands the cell over; a locked one shows its lock
// and level, and cannot be chosen.
TEST_F(CollectionBackgroundItemTest, OnlyAnOwnedBackgroundCanBeChosen) {
    Init(true, true);
    EXPECT_TRUE(Shown(cell->pictureGroup));
    EXPECT_FALSE(Shown(cell->lockGroup));
    EXPECT_TRUE(Shown(cell->inUseNode));
    cell->chooseBtn->Click();
    EXPECT_EQ(used, cell);

    Init(false, false);
    EXPECT_FALSE(Shown(cell->pictureGroup));
    EXPECT_TRUE(Shown(cell->lockGroup));
    EXPECT_FALSE(Shown(cell->inUseNode));
    cell->chooseBtn->Click();
    EXPECT_EQ(used, nullptr);
}

// The spinner turns once however often it is started, and stopping it, or a fresh set-up, hides it.
TEST_F(CollectionBackgroundItemTest, TheSpinnerStartsOnceAndStops) {
    Init(true, false);
    cell->StartLoading();
    cell->StartLoading();
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown(cell->loadingGroup));
    EXPECT_TRUE(cell->IsLoading());
    EXPECT_NE(cell->loadingImage->Rotation(), 0.0f);
    cell->StopLoading();
    EXPECT_FALSE(Shown(cell->loadingGroup));
    EXPECT_FALSE(cell->IsLoading());
    cell->StartLoading();
    // Set up again with the spinner still running and no StopLoading between, so hiding it is the
    // doing of Init alone.
    Init(true, false);
    EXPECT_FALSE(Shown(cell->loadingGroup));
}

} // namespace
} // namespace Velmora
