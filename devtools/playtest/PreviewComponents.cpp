/*
 * Fills windows and small widgets with sample values so that they can be looked at outside normal
 * play. For a window, the view id picks a preview component, which is put on the window's node,
 * given its values and filled; the removal function later takes it off again. For a widget, the
 * name must first be found in the fixed list, then its template is built and searched for
 * components that need sample data. Nothing is kept here between calls: the preview components
 * live on the nodes they were added to.
 */
#include "PreviewComponents.h"

#include <algorithm>

#include "data/config/ConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/views/CollectionBackgroundItem.h"
#include "economy/views/ProductUIItemCollect.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "tools/views/debug/WindowPreviews.h"
#include "ui/window/UIWindowBase.h"
#include "utils/TimeSpan.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

/// The window's preview component, made on first use and kept with the window.
template <class Preview>
Preview& PreviewOn(UIWindowBase& window) {
    return *window.GetNode().GetOrAddComponent<Preview>();
}

/// Two buttons under the title and message of those text keys, then the fill.
template <class Preview>
void SampleDialog(Preview& preview, std::string_view title, std::string_view content, std::string_view first,
                  std::string_view second) {
    // The four texts are set before Fill runs, so that the fill finds this call's values in the
    // fields.
    preview.title = Text(title);
    preview.content = Text(content);
    preview.buttonInfo_0 = Text(first);
    preview.buttonInfo_1 = Text(second);
    preview.Fill();
}

// Runs the lambda once for each listed type, in order, through a fold over the comma operator; a
// type the node doesn't carry is passed over.
template <class... Preview>
void RemoveEach(Node& node) {
    (
        [&node] {
            if (auto* preview = node.GetComponent<Preview>()) {
                preview->RemoveFromNode();
            }
        }(),
        ...);
}

} // namespace

bool FillWithPreviewComponent(UIWindowBase& window) {
    switch (window.GetViewId()) {
    case GameViewConfigEnum::UpdateNoticeUI:
        SampleDialog(PreviewOn<UpdateNoticeUITest>(window), "UpdateNotice_Title", "UpdateNotice_Content",
                     "UpdateNotice_Later_Button", "UpdateNotice_Update_Button");
        return true;
    case GameViewConfigEnum::MessageUI:
        SampleDialog(PreviewOn<MessageDialogUITest>(window), "Message_QuitGame_Title", "Message_QuitGame_Content",
                     "Message_Cancel_Button", "Message_QuitGame_Quit_Button");
        return true;
    case GameViewConfigEnum::TermsNotice: PreviewOn<TermsNoticeUITest>(window).Fill(); return true;
    case GameViewConfigEnum::SettingUI: PreviewOn<MainMenuUITest>(window).Fill(); return true;
    case GameViewConfigEnum::HelpMenuUI: PreviewOn<HelpUITest>(window).Fill(); return true;
    case GameViewConfigEnum::HomeUI: PreviewOn<HomeUIUnitTest>(window).Fill(); return true;
    case GameViewConfigEnum::WaitDialogUI: {
        auto& preview = PreviewOn<WaitDialogUIUnitTesting>(window);
        preview.Content = Text("RV_loading");
        preview.Fill();
        return true;
    }
    case GameViewConfigEnum::FreeCoinsUI: PreviewOn<FreeCoinsUITest>(window).Fill(); return true;
    default: return false;
    }
}

// Tries every type without looking at the view id, so a component added by a new case in
// FillWithPreviewComponent must be listed here too, or it stays on the window.
void RemovePreviewComponent(UIWindowBase& window) {
    RemoveEach<UpdateNoticeUITest, MessageDialogUITest, TermsNoticeUITest, MainMenuUITest, HelpUITest, HomeUIUnitTest,
               WaitDialogUIUnitTesting, FreeCoinsUITest>(window.GetNode());
}

// Each name is also the last part of a template path under tools/previews/, so an entry here needs
// a template of exactly that name.
std::vector<std::string> PreviewWidgets() {
    return {"PageTest",        "BasePromoteUnitTesting",      "BaseScoreUnitTesting",           "SideScoreUnitTesting",
            "DebuggerInfoTip", "ProductUIItemCollectPreview", "CollectionBackgroundItemPreview"};
}

Node* OpenWidgetPreview(const std::string& name, Node* parent) {
    const std::vector<std::string> names = PreviewWidgets();
    if (std::ranges::find(names, name) == names.end()) {
        return nullptr;
    }
    Node* made = Assets::Instantiate("tools/previews/" + name, parent);
    if (!made) {
        return nullptr;
    }
    // This search and those below are independent: the components in the built tree, not the name,
    // decide which samples are applied.
    if (auto* pages = made->GetComponentInChildren<PageTest>()) {
        pages->Fill();
    }
    // A gift that ends a day and three hours from the clock, so that it counts down in days.
    if (auto* promote = made->GetComponentInChildren<BasePromoteUnitTesting>()) {
        // The fields are read from the finished sum, so carries are already settled: 30 April
        // 22:15:00 gives 2 May 01:15:00.
        const DateTime end = Clock::LocalNow() + TimeSpan::FromParts(1, 3, 0, 0);
        promote->year = end.Year();
        promote->month = end.Month();
        promote->day = end.Day();
        promote->hour = end.Hour();
        promote->minute = end.Minute();
        promote->second = end.Second();
    }
    // A product of coins, diamonds, no-ads and magic sticks; the row has nothing to show for other items.
    if (auto* row = made->GetComponentInChildren<ProductUIItemCollect>()) {
        row->RefreshItems({{ItemConst::GoldID, 1200},
                           {ItemConst::Diamond, 30},
                           {ItemConst::NoAds, 1},
                           {ItemConst::MagicStick, 3},
                           {ItemConst::Hint, 5}},
                          0);
    }
    // The first background owned and in use, the second locked at its level.
    if (made->GetComponentInChildren<CollectionBackgroundItem>()) {
        const std::vector<BackgroundSourceConfig>& rows = ConfigManager::GetBackgroundSourceConfigData();
        // Stops at two rows or at the table's end, so a table with one row fills only the Owned
        // cell.
        for (size_t index = 0; index < rows.size() && index < 2; ++index) {
            Node* cell = made->FindDescendant(index == 0 ? "Owned" : "Locked");
            auto* item = cell ? cell->GetComponent<CollectionBackgroundItem>() : nullptr;
            if (!item) {
                continue;
            }
            // Both flags are true for index 0 and false for index 1.
            BackgroundData data{rows[index].Id, index == 0, index == 0, rows[index]};
            // The callback captures the data by value because the local ends with this pass of the
            // loop, and it answers the same record whatever id it is asked for.
            item->Init(rows[index].Id, [data](int) { return data; }, {}, {});
        }
    }
    return made;
}

} // namespace Velmora
