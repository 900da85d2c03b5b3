#include <string>
#include <vector>

#include "economy/views/CollectionUI.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

using CollectionWindowTest = MainSceneTest;

// When the table has finished changing to a background, every background cell stops its spinner and takes taps
// again; a cell's choice is the window's to announce at its close.
TEST_F(CollectionWindowTest, TheCollectionFreesItsBackgroundCellsWhenTheTableHasChanged) {
    StartToMainScene();
    Node* made = Assets::Instantiate("economy/CollectionUI", &TvUIMgr::Instance()->GetNode());
    ASSERT_NE(made, nullptr);
    auto* window = made->GetComponent<CollectionUI>();
    ASSERT_NE(window, nullptr);
    window->backgroundCellTemplate = "economy/CollectionBackgroundItem";
    window->InitExternalData(GameViewController::Instance().MakeCollectionUIData());
    const std::vector<Handle<CollectionBackgroundItem>> cells = window->BackgroundCells();
    ASSERT_FALSE(cells.empty());
    window->LockAllButton();
    for (const Handle<CollectionBackgroundItem>& cell : cells) {
        cell->StartLoading();
        EXPECT_FALSE(cell->chooseBtn->interactable);
    }

    EventData other("theme_bg_changed");
    window->HandleEvent(other);
    EXPECT_TRUE(cells.front()->IsLoading());
    EventData finished("theme_bg_changed_finished");
    window->HandleEvent(finished);
    for (const Handle<CollectionBackgroundItem>& cell : cells) {
        EXPECT_FALSE(cell->IsLoading());
        EXPECT_TRUE(cell->chooseBtn->interactable);
    }
    EXPECT_EQ(window->ListEventInterests(), std::vector<std::string>{"theme_bg_changed_finished"});
    made->Destroy();
}

} // namespace
} // namespace Velmora
