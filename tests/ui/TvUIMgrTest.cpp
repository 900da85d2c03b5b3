/*
 * Runs the window manager over a small pack written by the fixture and checks how windows load,
 * stack, sort, close and return from the pool, along with guides, banners, fly bars and the input
 * lock. An address table defined here maps window names to addresses, the catalogue maps those
 * addresses to templates, and a table of rows gives each window its layer and behaviour. The
 * fixture must write all of these before it mounts the pack, loads the configuration and builds
 * the manager. A second fixture checks window animations, parking and the lock without a manager.
 */
#include "ui/window/TvUIMgr.h"

#include <algorithm>
#include <fmt/format.h>

#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/ConfigManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFixture.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/FlyExpBar.h"
#include "home/views/GlobalRewardsTip.h"
#include "support/engine/TestPack.h"
#include "ui/anim/UIWindowBaseAnimation.h"
#include "ui/data/TvUIMgrConfig.h"
#include "ui/window/GlobalGraphicRaycasterMask.h"
#include "ui/window/IGuideUI.h"
#include "ui/window/MaskUICtrl.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

using testing::ElementsAre;
using testing::HasSubstr;
using Id = GameViewConfigEnum;

namespace {

// Gives each id its own address of 32 hexadecimal digits: an id with the value 5 ends in 1005. The
// fly names start at 0x2000, so the two ranges stay apart while the ids are below 0x1000.
std::string AddressOf(Id id) {
    return fmt::format("{:032x}", 0x1000 + static_cast<int>(id));
}

// The windows this program's pack names. RateUsUI has an address but no template; WaitDialogUI has a row but no
// address; ClaimUI has an address but no row.
constexpr Id kNamed[] = {Id::HomeUI,        Id::NavigationUI,     Id::ShopUI,   Id::SettingUI, Id::MessageUI,
                         Id::HelpContentUI, Id::DailyBonusDialog, Id::RateUsUI, Id::ClaimUI,   Id::GuideUI};

// The fly groups and icons that the fly tests pack, at addresses of their own.
constexpr const char* kFlyNames[] = {"FxFlyGold",  "FxFlyShell",   "FxFlyExp",        "FlyStarItem",     "OneStarItem",
                                     "FlyKeyItem", "FlyCrownItem", "FlyCardBackItem", "OneCardBackItem", "FlyAddItem"};

} // namespace

// The address table of this program, in place of the one the game is built with.
std::span<const AAConst::Entry> AAConst::Entries() {
    // The function returns a span, which owns nothing, so the lists behind it are static and are
    // built once, on the first call. This one comes first because the entries are made from it.
    static const std::vector<std::pair<std::string, std::string>> named = [] {
        std::vector<std::pair<std::string, std::string>> made;
        for (Id id : kNamed) {
            made.emplace_back(EnumName(id), AddressOf(id));
        }
        int index = 0;
        for (const char* name : kFlyNames) {
            // The index counts up with each name, so FxFlyGold gets an address ending in 2000 and
            // the tenth name, FlyAddItem, one ending in 2009.
            made.emplace_back(name, fmt::format("{:032x}", 0x2000 + index++));
        }
        // The two sprites of the small test pack, for the buttons that swap pictures.
        made.emplace_back("Shop/Coin", std::string(TestPack::kCoinAddress));
        made.emplace_back("Shop/Panel", "00000000000000000000000000000c02");
        // The configuration's assets, at their addresses in the shipped pack, which the windows' tests load.
        const std::optional<std::string> catalogue = Files::Read(Assets::DefaultPack() / "catalogue.json");
        // Without a shipped catalogue this becomes an empty object, so the loop is skipped and
        // only the names above remain.
        const Json parsed = catalogue ? Json::parse(*catalogue) : Json::object();
        if (parsed.contains("entries")) {
            for (const Json& entry : parsed.at("entries")) {
                const std::string name = entry.at("name");
                // Only the assets that the configuration manager lists for loading are taken over;
                // other shipped names stay out of this table.
                if (std::ranges::any_of(ConfigManager::LoadList(),
                                        [&](const auto& load) { return load.name == name; })) {
                    made.emplace_back(name, entry.at("address"));
                }
            }
        }
        return made;
    }();
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> made;
        for (const auto& [name, address] : named) {
            made.push_back({name, address});
        }
        return made;
    }();
    return entries;
}

namespace {

// The rows are chosen to differ where the tests look: ShopUI is not recycled after closing,
// SettingUI has a 2 under AndroidBack, and HomeUI has coin and experience bars. HomeUI comes a
// second time with another type on purpose, to show that the first row is kept and the repeat is
// reported.
constexpr const char* kTable =
    R"(UIId,UIType,UIPath,UIAnimType,IsBannerAdapt,WithBlackMask,IsShowLogo,IsShowLimitGift,HasFlyCoinBar,HasFlyExpBar,HasFlyDiamondBar,IsBannerVisible,AndroidBack,IsRecycleAfterClose,IsNavigationVisible
HomeUI,0,,1,0,0,0,0,1,1,0,2,0,1,0
NavigationUI,2,,1,0,0,0,0,0,0,0,0,0,1,0
ShopUI,3,,1,0,1,0,0,1,0,0,0,1,0,0
SettingUI,3,,1,0,1,2,0,0,0,0,0,2,1,0
MessageUI,5,,1,0,1,0,0,0,0,0,0,1,1,0
HelpContentUI,4,,1,0,1,0,0,0,0,0,0,1,1,0
DailyBonusDialog,4,,1,0,1,0,0,0,0,0,0,1,1,0
RateUsUI,5,,1,0,1,0,0,0,0,0,0,1,1,0
WaitDialogUI,5,,1,0,1,0,0,0,0,0,0,0,1,0
GuideUI,6,,1,0,0,0,0,0,0,0,0,0,1,0
HomeUI,3,,1,0,1,0,0,0,0,0,0,1,1,0
)";

} // namespace

/// A guide window that writes down what the manager asks of it.
class TestGuide : public Component, public IGuideUI {
public:
    // The cast throws unless the data holds exactly a std::string, so tests must pass
    // std::string("first") and not a bare literal.
    void InitGuideData(const std::any& data) override { calls.push_back("init " + std::any_cast<std::string>(data)); }
    void ShowGuide() override { calls.push_back("show"); }
    void ShowGuideOnlyBlockLayer() override { calls.push_back("block"); }
    void CloseGuide(GuideFinishResultType) override { calls.push_back("close"); }
    // The layer is stored without an entry in calls, so the lists that the tests compare hold only
    // the guide requests.
    void SetCanvasLayer(int sortingOrder) override { layer = sortingOrder; }
    int GetCanvasLayer() const override { return layer; }

    std::vector<std::string> calls;
    int layer = 0;
};
// The GuideUI template names this class as a string, so it has to be registered to be made from
// there.
VELMORA_COMPONENT(TestGuide);

namespace {

/// A window of the given class; with clips, it fades in over `open` seconds and out over `close`, and has a close
/// button of 200 x 200 at its centre.
std::string WindowTemplate(std::string_view name, std::string_view windowClass, float open = 0, float close = 0) {
    std::string components = fmt::format(R"({{"class": "{}"}})", windowClass);
    // The open time alone decides whether there are clips; a close time without it has no effect.
    // The doubled braces are fmt's way to print single ones in the JSON.
    if (open > 0) {
        components = fmt::format(
            R"({{"class": "CanvasGroup"}},
               {{"class": "Animator", "fields": {{"controller": {{
                   "clips": [{{"name": "Open", "curves": [{{"component": "CanvasGroup", "field": "alpha",
                                                          "curve": [[0, 0], [{}, 1]]}}]}},
                             {{"name": "Close", "curves": [{{"component": "CanvasGroup", "field": "alpha",
                                                           "curve": [[0, 1], [{}, 0]]}}]}}],
                   "states": [{{"name": "Open"}}, {{"name": "Close"}}]}}}}}},
               {{"class": "UIWindowBaseAnimation"}}, {})",
            open, close, components);
    }
    // The text ends with the bracket of the children list and the brace of the root. The fixture
    // relies on that when it searches for the last such pair to add more children.
    return fmt::format(R"({{"name": "{}", "rect": {{"anchors": "stretch"}}, "components": [{}],
                          "children": [{{"name": "CloseBtn", "rect": {{"size": [200, 200]}},
                                         "components": [{{"class": "HitArea"}}, {{"class": "Button"}}]}}]}})",
                       name, components);
}

constexpr const char* kManager = R"({"name": "TvUIManager", "rect": {"anchors": "stretch"},
    "components": [{"class": "Canvas"},
                   {"class": "TvUIMgr", "fields": {"windowRootPoint": "Window", "firstPopupViewRootPoint": "First",
                        "navigationRootPoint": "Navigation", "secondStandStillRootPoint": "StandStill",
                        "secondPopupRootPoint": "SecondPopup", "confirmRootPoint": "Confirm",
                        "confirmCanvas": "Confirm", "flyItemCanvas": "FlyItem", "guideRootPoint": "Guide", "guideCanvas": "Guide",
                        "commonTipCanvas": "Tips", "maskUICtrl": "Mask"}}],
    "children": [{"name": "Window", "rect": {"anchors": "stretch"}},
                 {"name": "First", "rect": {"anchors": "stretch"}},
                 {"name": "Navigation", "rect": {"anchors": "stretch"}},
                 {"name": "StandStill", "rect": {"anchors": "stretch"}},
                 {"name": "SecondPopup", "rect": {"anchors": "stretch"}},
                 {"name": "Confirm", "rect": {"anchors": "stretch"}, "components": [{"class": "Canvas"}]},
                 {"name": "FlyItem", "rect": {"anchors": "stretch"}, "components": [{"class": "Canvas"}]},
                 {"name": "Guide", "rect": {"anchors": "stretch"}, "components": [{"class": "Canvas"}]},
                 {"name": "Tips", "rect": {"anchors": "stretch"}, "components": [{"class": "Canvas"}],
                  "children": [{"name": "RewardTip", "components": [{"class": "Canvas", "fields": {"overrideSorting": true}},
                                                                    {"class": "GlobalRewardsTip", "fields": {"canvas": "."}}]}]},
                 {"name": "Mask", "rect": {"anchors": "stretch"},
                  "components": [{"class": "Canvas"}, {"class": "CanvasGroup", "fields": {"alpha": 0}},
                                 {"class": "HitArea"},
                                 {"class": "Animator", "fields": {"controller": {
                                     "clips": [{"name": "Open", "curves": [{"component": "CanvasGroup",
                                                   "field": "alpha", "curve": [[0, 0], [0.1, 1]]}]},
                                               {"name": "Close", "curves": [{"component": "CanvasGroup",
                                                   "field": "alpha", "curve": [[0, 1], [0.2, 0]]}]}],
                                     "states": [{"name": "Open"}, {"name": "Close"}]}}},
                                 {"class": "UIWindowBaseAnimation"},
                                 {"class": "MaskUICtrl", "fields": {"baseCanvas": ".", "animator": "."}}]}]})";

/// The window manager over a small pack: a full-screen home, a navigation bar, two stand-still windows (the shop,
/// destroyed on close, and settings, with no clips), a confirm message with clips, two second pop-ups with clips,
/// and the broken cases named above.
class TvUIMgrTest : public UiTest {
protected:
    TvUIMgrTest() {
        // The table is packed at the address that the lookup gives for its name, so loading the
        // configuration reads the small table above.
        std::string entries = fmt::format(R"({{"address": "{}", "name": "GameViewConfig", "kind": "Table",
                                               "file": "tables/GameViewConfig.csv"}})",
                                          AAConst::GetUIAddress("GameViewConfigDataList"));
        pack.Write("tables/GameViewConfig.csv", kTable);
        // Writes a window's template and appends its catalogue entry. The entry starts with a
        // comma because the table's entry is already in the list. RateUsUI is never passed in,
        // which leaves it with an address and a row but nothing to load.
        const auto add = [&](Id id, const std::string& json) {
            const std::string name = EnumName(id);
            pack.Write("templates/" + name + ".json", json);
            entries += fmt::format(R"(, {{"address": "{}", "name": "{}", "kind": "Template",
                                        "file": "templates/{}.json"}})",
                                   AddressOf(id), name, name);
        };
        // The home screen carries a coin bar and an experience bar, as its row says.
        std::string home = WindowTemplate("HomeUI", "UIWindowBase", 0.1f, 0.2f);
        // The last "]}" closes the root's children, so the new nodes land after the close button
        // as its siblings. A search from the front would find an inner list instead.
        home.insert(home.rfind("]}"), R"(, {"name": "Coins", "components": [{"class": "FlyCoinBar"}]},
                                          {"name": "Level", "components": [{"class": "FlyExpBar"}]})");
        add(Id::HomeUI, home);
        add(Id::NavigationUI, WindowTemplate("NavigationUI", "UIWindowBase"));
        add(Id::ShopUI, WindowTemplate("ShopUI", "UIDialogBase"));
        // Settings carries two backdrops marked as common masks; the window opens with only the first put away.
        std::string settings = WindowTemplate("SettingUI", "UIDialogBase");
        settings.insert(settings.rfind("]}"), R"(, {"name": "Backdrop", "components": [{"class": "CommonMask"}]},
                                                  {"name": "Dim", "components": [{"class": "CommonMask"}]})");
        add(Id::SettingUI, settings);
        add(Id::MessageUI, WindowTemplate("MessageUI", "UIDialogBase", 0.3f, 0.2f));
        add(Id::HelpContentUI, WindowTemplate("HelpContentUI", "UIDialogBase", 0.3f, 0.2f));
        add(Id::DailyBonusDialog, WindowTemplate("DailyBonusDialog", "UIDialogBase", 0.3f, 0.2f));
        add(Id::ClaimUI, WindowTemplate("ClaimUI", "UIDialogBase"));
        add(Id::GuideUI, R"({"name": "GuideUI", "components": [{"class": "TestGuide"}]})");
        // Written after the last add, when the list of entries is complete, and before the mount
        // that reads it.
        pack.Write("catalogue.json", R"({"entries": [)" + entries + R"(], "atlases": []})");
        EXPECT_TRUE(Assets::Mount(pack.Directory()));
        ConfigManager::LoadAllConfig();
        EXPECT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
        manager = Templates::Build(kManager, nullptr, "TvUIManager")->GetComponent<TvUIMgr>();
        log.Clear();
        // The first lookup reads the rows and reports the repeated one. Asking for None here moves
        // that message into tableErrors, and the clearing afterwards lets each test start with an
        // empty log.
        TvUIMgrConfig::GetUIMgrData(Id::None);
        tableErrors = log.errors;
        log.Clear();
    }

    /// Opens and runs until the window is open and takes taps.
    UIWindowBase* Open(Id id) {
        manager->ShowView(id);
        EXPECT_TRUE(RunUntil([&] { return IsOpen(id); }, 3)) << EnumName(id);
        return manager->GetTargetUICtrl(id);
    }
    void CloseAndWait(Id id) {
        manager->Close(id);
        // A closing window stops being the target before it leaves the layers, so the target alone
        // is not enough. Equal sizes mean that every window still in the layers is in its normal
        // state, with none on its way in or out.
        EXPECT_TRUE(RunUntil([&] { return !manager->GetTargetUICtrl(id) && Stack().size() == OpenNames().size(); }, 3));
    }
    bool IsOpen(Id id) const {
        const UIWindowBase* window = manager->GetTargetUICtrl(id);
        // The home screen and the navigation bar stay locked until they unlock themselves.
        const bool unlocks = id != Id::HomeUI && id != Id::NavigationUI;
        // A window can have reached its normal state while its buttons are still locked, so both
        // are asked for. Without the exception for the home screen and the navigation bar, Open
        // would wait for an unlock that does not come.
        return window && window->GetViewLifeState() == ViewLifeState::Normal &&
               !(unlocks && window->GetCurrentButtonLockState());
    }
    /// The names in the layers, bottom to top, whatever their state.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const UIWindowBase* window : manager->WindowsBottomToTop()) {
            names.push_back(EnumName(window->GetViewId()));
        }
        return names;
    }
    // Leaves out the windows that are still opening or closing, unlike Stack, which lists them
    // too.
    std::vector<std::string> OpenNames() const {
        std::vector<std::string> names;
        for (const UIWindowBase* window : manager->WindowsBottomToTop()) {
            if (window->GetViewLifeState() == ViewLifeState::Normal) {
                names.push_back(EnumName(window->GetViewId()));
            }
        }
        return names;
    }

    TestPack pack;
    Handle<TvUIMgr> manager;
    std::vector<std::string> tableErrors;
};

TEST_F(TvUIMgrTest, TheTableGivesOneRecordAnIdAndTheFirstOfTwoRowsWins) {
    const auto home = TvUIMgrConfig::GetUIMgrData(Id::HomeUI);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->ViewType, ViewType::Window);
    EXPECT_TRUE(home->HasFlyCoinBar && home->HasFlyExpBar && home->IsRecycleOnClose);
    EXPECT_EQ(home->BannerDealState, BannerDealState::Hide);
    // Exactly one message: the repeated HomeUI row is reported once, and the type checked above is
    // still that of the first row.
    EXPECT_THAT(tableErrors, ElementsAre("[default]: view id repeat  HomeUI"));

    const auto settings = TvUIMgrConfig::GetUIMgrData(Id::SettingUI);
    // The row holds a 2 here, not a 0, so the field is not a plain flag where anything but zero
    // means yes.
    EXPECT_FALSE(settings->canResponseToAndroidBack);
    EXPECT_EQ(settings->OwnLogo, CellShowType::DontCare);
    EXPECT_TRUE(settings->NeedNotifationNotTop);
    EXPECT_EQ(settings->CleanThemeBackground, CleanThemeState::NotDeal);
    EXPECT_EQ(TvUIMgrConfig::GetUIMgrData(Id::ClaimUI), nullptr);

    log.Clear();
    EXPECT_EQ(home->Address(), AddressOf(Id::HomeUI));
    EXPECT_EQ(TvUIMgrConfig::GetUIMgrData(Id::WaitDialogUI)->Address(), "");
    // The list must match exactly, so the lookup of HomeUI's address logged nothing and the empty
    // one logged once.
    EXPECT_THAT(log.errors, ElementsAre("[default]: Address is empty of ViewID: WaitDialogUI"));
}

TEST_F(TvUIMgrTest, WindowsStackCoverAndRevealAndTheClosedOnesAreRecycledOrDestroyed) {
    UIWindowBase* home = Open(Id::HomeUI);
    // The home screen keeps its buttons locked until it is told otherwise, so the test unlocks it
    // by hand.
    home->UnLockAllButton();
    UIWindowBase* shop = Open(Id::ShopUI);
    EXPECT_FALSE(home->IsTop());
    UIWindowBase* message = Open(Id::MessageUI);
    EXPECT_THAT(Stack(), ElementsAre("HomeUI", "ShopUI", "MessageUI"));
    EXPECT_FALSE(shop->IsTop());
    EXPECT_TRUE(message->IsTop());

    // The handle notes which node this was, so the pool and the later openings can be compared
    // with it after the window has closed.
    Handle<Node> messageNode = &message->GetNode();
    CloseAndWait(Id::MessageUI);
    EXPECT_THAT(Stack(), ElementsAre("HomeUI", "ShopUI"));
    EXPECT_TRUE(shop->IsTop());
    EXPECT_THAT(AASceneObjectPool::Parked(AddressOf(Id::MessageUI)), ElementsAre(messageNode.Get()));

    // The shop's row destroys it.
    Handle<Node> shopNode = &shop->GetNode();
    CloseAndWait(Id::ShopUI);
    // One more frame is run before the handle is read, since the node may outlast the close itself
    // by a moment.
    RunFrames();
    // A handle turns false once its node is destroyed. The message window's handle stayed valid,
    // as its row has it recycled.
    EXPECT_FALSE(shopNode);
    EXPECT_TRUE(home->IsTop());

    // A recycled window comes back set up afresh, and closes and opens again.
    UIWindowBase* again = Open(Id::MessageUI);
    EXPECT_EQ(&again->GetNode(), messageNode.Get());
    EXPECT_EQ(again->GetNode().LocalPosition(), Vec2(0, 0));
    CloseAndWait(Id::MessageUI);
    EXPECT_EQ(&Open(Id::MessageUI)->GetNode(), messageNode.Get());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TvUIMgrTest, ASecondPopupClosesTheOneBelowBeforeItShows) {
    UIWindowBase* help = Open(Id::HelpContentUI);
    Handle<UIWindowBase> helpHandle = help;
    // ShowView is used here instead of Open, because Open would run past the moment in which both
    // pop-ups exist.
    manager->ShowView(Id::DailyBonusDialog);
    ASSERT_TRUE(RunUntil([&] { return manager->GetTargetUICtrl(Id::DailyBonusDialog) != nullptr; }));
    UIWindowBase* bonus = manager->GetTargetUICtrl(Id::DailyBonusDialog);
    EXPECT_TRUE(helpHandle->IsClosing());
    // The new pop-up is already made but waits out of sight: it is the target, yet it is parked
    // and has not begun its entrance while the help window plays its 0.2 second close.
    EXPECT_EQ(bonus->GetViewLifeState(), ViewLifeState::ReadyIn);
    EXPECT_TRUE(bonus->IsParked());
    ASSERT_TRUE(RunUntil([&] { return IsOpen(Id::DailyBonusDialog); }));
    EXPECT_THAT(Stack(), ElementsAre("DailyBonusDialog"));
}

TEST_F(TvUIMgrTest, FullScreenNavigationAndConfirmSortAboveEachOtherWithTheMaskBelowTheDialog) {
    Open(Id::HomeUI);
    Open(Id::NavigationUI);
    UIWindowBase* message = Open(Id::MessageUI);
    const auto order = [&](Id id) { return manager->GetTargetUICtrl(id)->GetBaseCanvas(); };
    // The orders are exact, so a change to any step between layers shows here. The navigation bar
    // lies 22 above the home screen, and the message window at 253 stays below the order of 284
    // that its layer's canvas ends up with.
    EXPECT_EQ(order(Id::HomeUI), 1);
    EXPECT_EQ(order(Id::NavigationUI), 23);
    EXPECT_EQ(order(Id::MessageUI), 253);
    EXPECT_EQ(manager->confirmCanvas->sortingOrder, 284);
    // The canvases above follow from the confirm layer: 284 + 1 = 285 for flying items, 285 + 101
    // = 386 for the guide and 386 + 10 = 396 for tips.
    EXPECT_EQ(manager->flyItemCanvas->sortingOrder, 285);
    EXPECT_EQ(manager->guideCanvas->sortingOrder, 386);
    EXPECT_EQ(manager->commonTipCanvas->sortingOrder, 396);
    EXPECT_EQ(GlobalRewardsTip::Instance()->canvas->sortingOrder, 396);
    // The mask lies 5 below the dialog, 253 - 5 = 248, so it covers the navigation bar at 23 but
    // not the dialog.
    EXPECT_EQ(manager->maskUICtrl->baseCanvas->sortingOrder, 248);
    EXPECT_TRUE(manager->maskUICtrl->IsBlocking());

    // The mask fades out with the last dialog, and stops taps until it has.
    manager->Close(Id::MessageUI);
    EXPECT_EQ(message->GetViewLifeState(), ViewLifeState::PlayOutAnimation);
    // The mask type is cleared as soon as the close begins, but blocking ends only after the fade.
    // Code that needs to know whether taps get through has to ask IsBlocking.
    EXPECT_EQ(manager->maskUICtrl->CurMaskType(), MaskType::None);
    EXPECT_TRUE(manager->maskUICtrl->IsBlocking());
    ASSERT_TRUE(RunUntil([&] { return !manager->maskUICtrl->IsBlocking(); }));
}

TEST_F(TvUIMgrTest, TheTipsSortAboveAStandStillWindow) {
    Open(Id::HomeUI);
    // The topmost order in the window is compared, not just its base, since parts of a window can
    // sort above it.
    const int settings = Open(Id::SettingUI)->GetMostLayer();
    EXPECT_GT(manager->commonTipCanvas->sortingOrder, settings);
    ASSERT_NE(GlobalRewardsTip::Instance(), nullptr);
    EXPECT_GT(GlobalRewardsTip::Instance()->canvas->sortingOrder, settings);
}

TEST_F(TvUIMgrTest, ATemplateThatCannotBeMadeGivesTapsBackAndNamesTheWindow) {
    manager->ShowView(Id::RateUsUI);
    // Taps are locked from the request on, before anything has loaded. A failed load therefore has
    // to release the lock, or the game would take no more input.
    EXPECT_TRUE(Input::IsLocked());
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading(Id::RateUsUI); }));
    EXPECT_FALSE(Input::IsLocked());
    EXPECT_THAT(log.errors, testing::Contains(HasSubstr("cannot open ViewID: RateUsUI")));

    // No row, or no address: nothing opens and nothing is held.
    log.Clear();
    manager->ShowView(Id::ClaimUI);
    manager->ShowView(Id::WaitDialogUI);
    // Both requests fail within the call, before a load starts, so no frames need to run before
    // this check.
    EXPECT_FALSE(Input::IsLocked());
    EXPECT_THAT(log.errors, ElementsAre("[default]: no view configuration of ViewID: ClaimUI",
                                        "[default]: Address is empty of ViewID: WaitDialogUI"));
    // The failures above must leave the manager able to open the next window.
    EXPECT_TRUE(Open(Id::ShopUI));
}

TEST_F(TvUIMgrTest, ClosingAWindowStillLoadingCallsItsOpenOff) {
    manager->ShowView(Id::MessageUI);
    bool finished = false;
    // The load is still running, so there is no window to close. The callback and the release of
    // the lock both happen within this call.
    manager->Close(Id::MessageUI, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_FALSE(Input::IsLocked());
    // The load is not cut short: its node still arrives and goes straight to the pool under its
    // address.
    ASSERT_TRUE(RunUntil([&] { return !AASceneObjectPool::Parked(AddressOf(Id::MessageUI)).empty(); }));
    // Gives a late opening time to show up before the stack is found empty.
    RunSeconds(0.5f);
    EXPECT_TRUE(Stack().empty());
}

// The next reward window asked for while the last one still plays its close (claims in turn) opens once that
// close has played, instead of being taken for the closing one.
TEST_F(TvUIMgrTest, AWindowAskedForWhileItsLastOneClosesOpensAfterThatClose) {
    UIWindowBase* first = Open(Id::MessageUI);
    Handle<UIWindowBase> closing = first;
    manager->Close(Id::MessageUI);
    ASSERT_TRUE(closing->IsClosing());
    // The old window is still in the layers, so this request must not be answered with it, nor be
    // dropped because a window of that id exists.
    manager->ShowView(Id::MessageUI);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(Id::MessageUI); }, 3));
    // One name only: the closing window has gone before the new one counts as open.
    EXPECT_THAT(Stack(), ElementsAre("MessageUI"));
    EXPECT_TRUE(manager->GetTargetUICtrl(Id::MessageUI)->IsTop());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TvUIMgrTest, AWindowTakesNoTapsUntilItsOpenClipEndsAndTheBackKeyClosesIt) {
    manager->ShowView(Id::MessageUI);
    ASSERT_TRUE(RunUntil([&] { return manager->GetTargetUICtrl(Id::MessageUI) != nullptr; }));
    UIWindowBase* message = manager->GetTargetUICtrl(Id::MessageUI);
    EXPECT_EQ(message->GetViewLifeState(), ViewLifeState::PlayInAnimation);
    // Its first frame on screen already has the clip's first pose.
    EXPECT_LT(message->GetNode().GetComponent<CanvasGroup>()->alpha, 0.2f);
    // The close button covers the centre of the window, so this tap would close it if taps were
    // let through. The next one, at the same place, does.
    Tap({0, 0});
    RunSeconds(0.1f);
    EXPECT_EQ(message->GetViewLifeState(), ViewLifeState::PlayInAnimation);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(Id::MessageUI); }));
    Tap({0, 0});
    EXPECT_TRUE(message->IsClosing());
    ASSERT_TRUE(RunUntil([&] { return Stack().empty(); }));

    Open(Id::MessageUI);
    PressKey(Key::Escape);
    RunFrames();
    // The 0.2 second close clip is not waited for: a window that has begun to close is no longer
    // returned as the target.
    EXPECT_TRUE(manager->GetTargetUICtrl(Id::MessageUI) == nullptr);
    // Settings' row does not let the back key close it.
    Open(Id::SettingUI);
    PressKey(Key::Escape);
    RunFrames();
    // The window is still the target and still takes taps, so the key neither closed it nor locked
    // it.
    EXPECT_TRUE(IsOpen(Id::SettingUI));
}

TEST_F(TvUIMgrTest, AWindowWithoutClipsOpensAndClosesWithinTheCall) {
    Node& settings = Open(Id::SettingUI)->GetNode();
    EXPECT_FALSE(settings.Find("Backdrop")->IsActiveSelf()) << "the first common mask is put away as it opens";
    EXPECT_TRUE(settings.Find("Dim")->IsActiveSelf());
    manager->Close(Id::SettingUI);
    // No frames have run since Close, so without clips the window leaves the layers inside the
    // call.
    EXPECT_TRUE(Stack().empty());
    // Now pooled, it comes back at once.
    manager->ShowView(Id::SettingUI);
    // The first opening had to wait for a load. The pooled node needs none, so this one is
    // complete when ShowView returns.
    EXPECT_TRUE(IsOpen(Id::SettingUI));
}

TEST_F(TvUIMgrTest, WindowsDealWithTheBannerAsTheirRowsSayOnlyWhenBannersAreOn) {
    struct Host : IBannerHost {
        // Counts the calls made to it, so the test can tell one request to hide from repeated
        // ones.
        bool IsBannerAdsEnable() const override { return enabled; }
        float GetBannerHeight() const override { return 100; }
        void ShowBannerAds() override { ++shown; }
        void HideBannerAds() override { ++hidden; }
        bool enabled = false;
        int shown = 0;
        int hidden = 0;
    } host;
    UIWindowBase::SetBannerHost(&host);
    Open(Id::HomeUI);
    RunFrames(2);
    // The home row asks for the banner to be hidden, but while banners are off the host is not
    // called at all.
    EXPECT_EQ(host.hidden, 0);
    host.enabled = true;
    // Switching the host on tells nobody, so the manager is asked to apply the rows again.
    manager->RefreshBannerState();
    RunFrames(2);
    EXPECT_EQ(host.hidden, 1);
    EXPECT_EQ(host.shown, 0);
    // The host is a local object and the pointer to it is static, so it has to be cleared before
    // the test ends.
    UIWindowBase::SetBannerHost(nullptr);
}

TEST_F(TvUIMgrTest, GuideRequestsWaitForTheOneGuideWindowAndRunInOrder) {
    manager->ShowView(Id::GuideUI, std::string("first"));
    // Two requests now wait for the same load. Closing the guide drops both, which is why neither
    // "first" nor "block" appears among the calls below.
    manager->ShowGuideOnlyBlockLayer();
    EXPECT_TRUE(Input::IsLocked());
    // Called off while it loads: the load goes on, so the next request loads no second window.
    manager->CloseGuide(GuideFinishResultType::JustOneStep);
    EXPECT_TRUE(manager->IsLoadingGuide());
    manager->ShowGuide(std::string("second"));
    ASSERT_TRUE(RunUntil([&] { return manager->GuideUI() != nullptr; }));
    EXPECT_FALSE(Input::IsLocked());
    auto* guide = dynamic_cast<TestGuide*>(manager->GuideUI());
    // The data is handed over before the guide is shown, and the window gets only the request made
    // after the close.
    EXPECT_THAT(guide->calls, ElementsAre("init second", "show"));
    EXPECT_EQ(guide->layer, manager->guideCanvas->sortingOrder);
    RunFrames(5);
    // The extra frames would let a second load finish, so a count of one shows that the second
    // request joined the load already running.
    EXPECT_EQ(manager->GetNode().GetComponentsInChildren<TestGuide>().size(), 1u);

    manager->ShowGuideOnlyBlockLayer();
    // With the window in place the request reaches it within the call, and nothing is loaded or
    // initialised again.
    EXPECT_THAT(guide->calls, ElementsAre("init second", "show", "block"));
}

TEST_F(TvUIMgrTest, AGuideWindowThatCannotBeMadeGivesTapsBackAndIsTriedAgain) {
    // Spoils the template after the fixture has mounted the pack; the guide has not been loaded
    // yet, so the load meets the broken text.
    pack.Write("templates/GuideUI.json", "not a template");
    manager->ShowGuide(std::string("first"));
    ASSERT_TRUE(RunUntil([&] { return !manager->IsLoadingGuide(); }));
    EXPECT_FALSE(Input::IsLocked());
    EXPECT_THAT(log.errors, testing::Contains("[default]: cannot open ViewID: GuideUI"));
    manager->ShowGuide(std::string("second"));
    // A failed load leaves no trace that would keep the next request from loading again.
    EXPECT_TRUE(manager->IsLoadingGuide());
}

// These tests build their nodes directly, so they need neither the small pack nor the manager.
class UIWindowBaseAnimationTest : public EngineTest {};

TEST_F(UIWindowBaseAnimationTest, AParkedWindowStaysActiveAsideAndOnlyTheCleanThemeFadesItBackIn) {
    Node* node = Node::Create("Shop");
    auto* group = node->AddComponent<CanvasGroup>();
    auto* particles = Node::Create("Bubbles", node)->AddComponent<ParticleSystem>();
    particles->Play();
    auto* window = node->AddComponent<UIWindowBase>();

    window->SetSceneobjectActive(true);
    window->SetSceneobjectActive(false);
    // Parking moves the window aside and leaves its node active, so code that wants to know
    // whether it is on screen should ask IsParked instead of the active flag. Its particles are
    // paused meanwhile and go on when it returns.
    EXPECT_TRUE(node->IsActiveSelf());
    EXPECT_EQ(node->LocalPosition(), TvUIMgrConfig::NOT_ACTIVE_POSITION);
    EXPECT_TRUE(particles->IsPaused());
    window->SetSceneobjectActive(true);
    EXPECT_EQ(node->LocalPosition(), Vec2(0, 0));
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_FLOAT_EQ(group->alpha, 1);

    window->SetCleanThemeState(CleanThemeState::CleanTheme);
    EXPECT_TRUE(window->IsParked());
    window->SetCleanThemeState(CleanThemeState::NotCleanTheme);
    // Coming back from the clean theme starts at alpha 0 and fades in over the next frames, while
    // the plain return above left alpha at 1 at once.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_THAT(log.warnings, ElementsAre("[default]: FadeInFromCleanTheme fade in view : Shop"));
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(UIWindowBaseAnimationTest, TheCountedInputLockNeverGoesBelowNothing) {
    GlobalGraphicRaycasterMask& mask = GlobalGraphicRaycasterMask::Instance();
    mask.AddLockToView();
    mask.AddLockToView();
    // Two locks less one leaves one, so input stays locked until the second owner lets go.
    mask.RemoveLockFromView();
    EXPECT_TRUE(Input::IsLocked());
    mask.RemoveLockFromView();
    // One removal too many. A count that went to -1 would be brought only to 0 by the next lock,
    // and that lock would then not hold.
    mask.RemoveLockFromView();
    EXPECT_EQ(mask.GetLockRefCount(), 0);
    EXPECT_FALSE(Input::IsLocked());
    mask.AddLockToView();
    EXPECT_TRUE(Input::IsLocked());
    // Drops the remaining lock without a matching removal.
    mask.Reset();
    EXPECT_FALSE(Input::IsLocked());
}

TEST_F(UIWindowBaseAnimationTest, FinishesOnceAtTheEndOrAtOnceWithNothingToPlay) {
    Node* node = Node::Create("Window");
    auto* animator = node->AddComponent<Animator>();
    animator->controller = std::make_shared<AnimatorController>();
    for (const char* name : {"Open", "window_close_fx"}) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = 0.2f;
        animator->controller->clips.push_back(clip);
    }
    // Only the open clip gets a state. The close clip is found by its name but has no state to
    // play it, which is the case checked further down.
    animator->controller->states.push_back({.name = "Open", .clip = "Open"});
    auto* animation = node->AddComponent<UIWindowBaseAnimation>();

    int opened = 0;
    animation->PlayOpenAnimation([&] { ++opened; });
    // The clip lasts 0.2 seconds, so the callback must not come from within the call.
    EXPECT_EQ(opened, 0);
    RunSeconds(1);
    EXPECT_EQ(opened, 1);

    // A close clip without a "Close" state, and a kind without a clip, finish within the call.
    int closed = 0;
    animation->PlayCloseAnimation([&] { ++closed; });
    animation->PlayOnCoverAnimation([&] { ++closed; });
    EXPECT_EQ(closed, 2);
    // The kind is found inside the clip's name, not only when the whole name matches: "Discover"
    // ends in "cover" and counts as a cover clip.
    EXPECT_EQ(UIWindowBaseAnimation::KindOfClip("Discover"), WindowClip::Cover);
    EXPECT_EQ(UIWindowBaseAnimation::KindOfClip("FadeInvisible"), WindowClip::Invisible);
}

// Every clip of a kind ends with its kind's event, once: a clip with some other event gets it too, a clip shared by
// two windows gets it only once, and a clip of no kind gets none. The event's handler calls back, well before the
// clip's own end.
TEST_F(UIWindowBaseAnimationTest, EachClipEndsWithItsKindsEventOnceAndTheEventCallsBack) {
    auto controller = std::make_shared<AnimatorController>();
    // Returns the shared clip as well as adding it, so the events that the animation adds later
    // can be read from here.
    const auto addClip = [&](const char* name, float length, std::vector<AnimationEvent> events) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = length;
        clip->events = std::move(events);
        controller->clips.push_back(clip);
        return clip;
    };
    const auto open = addClip("Shop_Open", 0.4f, {{0.1f, "PlaySound", "3"}});
    const auto close = addClip("Shop_Close", 0.2f, {{0.2f, "CallOnCloseAnimationEnd", ""}});
    const auto idle = addClip("Idle", 1, {});
    controller->states.push_back({.name = "Open", .clip = "Shop_Open"});
    controller->states.push_back({.name = "Close", .clip = "Shop_Close"});
    // Both nodes use the same controller and so the same clips, which is how one clip comes to be
    // prepared twice.
    const auto window = [&](const char* name) {
        Node* node = Node::Create(name);
        node->AddComponent<Animator>()->controller = controller;
        return node->AddComponent<UIWindowBaseAnimation>();
    };
    UIWindowBaseAnimation* shop = window("Shop");
    UIWindowBaseAnimation* again = window("ShopAgain");

    int opened = 0;
    shop->PlayOpenAnimation([&] { ++opened; });
    again->PlayCloseAnimation(nullptr);
    const auto handlers = [](const AnimationClip& clip) {
        std::vector<std::string> named;
        for (const AnimationEvent& event : clip.events) {
            named.push_back(fmt::format("{}@{}", event.function, event.time));
        }
        return named;
    };
    // The open clip had only a sound event, so its kind's event is added at the clip's length of
    // 0.4. The close clip already ended with its own event and gets no second one, even though two
    // windows use it.
    EXPECT_THAT(handlers(*open), ElementsAre("PlaySound@0.1", "CallOnOpenAnimationEnd@0.4"));
    EXPECT_THAT(handlers(*close), ElementsAre("CallOnCloseAnimationEnd@0.2"));
    EXPECT_TRUE(idle->events.empty());

    EXPECT_EQ(opened, 0);
    // Sends the event by hand. The open clip still has most of its 0.4 seconds to go, so a
    // callback within the next two frames can come only from the event's handler.
    EXPECT_TRUE(shop->GetNode().SendAction("CallOnOpenAnimationEnd"));
    RunFrames(2);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(shop->IsPending(WindowClip::Open));
    EXPECT_EQ(UIWindowBaseAnimation::EndHandlerName(WindowClip::Invisible), "CallOnInvisibleAnimationEnd");
}

} // namespace
TEST_F(TvUIMgrTest, AWindowsFlyBarsAreTheLatestUntilItsCloseBeginsAndSortAboveIt) {
    UIWindowBase* home = Open(Id::HomeUI);
    ASSERT_NE(home, nullptr);
    FlyCoinBar* coins = manager->GetLatestFlyCoinBar();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetWindowBase(), home);
    // The bar's canvas lies 10 above its window: 1 + 10 = 11 for the home screen.
    EXPECT_EQ(coins->baseCanvas->sortingOrder, home->GetBaseCanvas() + 10);
    EXPECT_NE(manager->GetLatestFlyExpBar(), nullptr);
    EXPECT_EQ(manager->GetLatestFlyStarBar(), nullptr);
    // The bars leave the registry as the close begins, while the window still plays its way out.
    manager->Close(Id::HomeUI);
    // The window is looked up in the layers because it must still be there: the bars being gone
    // should not come from the whole window being gone.
    const std::vector<UIWindowBase*> windows = manager->WindowsBottomToTop();
    ASSERT_TRUE(std::ranges::any_of(windows, [home](const UIWindowBase* each) {
        return each == home && each->IsClosing();
    })) << "still closing";
    EXPECT_EQ(manager->GetLatestFlyCoinBar(), nullptr);
    EXPECT_EQ(manager->GetLatestFlyExpBar(), nullptr);
    EXPECT_EQ(manager->GetLatestFlyDiamondBar(), nullptr);
    // Closes a window that is already closing and lets it finish its way out before the test ends.
    CloseAndWait(Id::HomeUI);
}

} // namespace Velmora
