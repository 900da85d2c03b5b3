/*
 * Builds the entries of a debug menu and gives each one closures that read, write or trigger live
 * game state. The constructor runs the Add methods group by group, and all of them append through
 * Add, which returns the new entry so its closures can be filled in. A stable sort then fixes the
 * final order. From then on control runs through the stored closures, which reach controllers
 * through gameCtrl, keep a few values in members of this object, or call optional on... callbacks.
 * Those closures hold raw pointers and references, so this object, the GameCtrl and the captured
 * controllers must outlive any use of the entries.
 */
#include "tools/logic/DebugOptions.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/AquariumFishingController.h"
#include "data/app/AppServiceController.h"
#include "data/config/ABTestController.h"
#include "data/config/BuildInfoMgr.h"
#include "data/config/CommonConst.h"
#include "data/config/FeatureConfigOtaMgr.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Time.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/logic/MiniGameRaceCtrl.h"
#include "events/logic/PassController.h"
#include "events/logic/StarRankCtrl.h"
#include "framework/Components.h"
#include "home/logic/BetProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/ForceRvCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/NotificationCtrl.h"
#include "tools/logic/BackDoorCtrl.h"
#include "utils/Debugger.h"

namespace Velmora {

// gameCtrl must be non-null with its BackDoorCtrl already in place, because the Add methods fetch
// and capture controllers while they run. The order of these calls also sets the order of the
// categories: core play comes first, and the star rank and Pass groups come last even though their
// sort numbers start at 0 and 1.
DebugOptions::DebugOptions(GameCtrl* gameCtrl) : gameCtrl(gameCtrl) {
    AddCorePlay();
    AddEconomy();
    AddAdsAndLogs();
    AddFishAndEvents();
    AddSystem();
    AddEventsOfHome();
    // Categories keep the order they first come in; entries follow their sort numbers within each.
    std::vector<std::string> order = Categories();
    // The category order was copied out beforehand because sorting moves the entries it is derived
    // from. An earlier position in that copy wins before the sort number is looked at, so
    // ForceSeed with 1001 still precedes StarRankStartRound with 0. Stability matters as well:
    // entries that share a number, such as the two with 1008 or the four with 90002, stay in the
    // order they were added.
    std::stable_sort(options.begin(), options.end(), [&](const DebugOption& a, const DebugOption& b) {
        const auto ia = std::find(order.begin(), order.end(), a.category);
        const auto ib = std::find(order.begin(), order.end(), b.category);
        return ia != ib ? ia < ib : a.sort < b.sort;
    });
}

// Collects each category once, in order of first appearance, by a linear search of the result so
// far. Called after construction it gives the same order as before the sort, since the sort keeps
// categories in that order.
std::vector<std::string> DebugOptions::Categories() const {
    std::vector<std::string> categories;
    for (const DebugOption& option : options) {
        if (std::find(categories.begin(), categories.end(), option.category) == categories.end()) {
            categories.push_back(option.category);
        }
    }
    return categories;
}

// Returns the first entry with exactly this name, or null if there is none. The pointer leads into
// the options container itself, so it must not be kept across a later Add or a reordering.
DebugOption* DebugOptions::Find(const std::string& name) {
    auto found = std::find_if(options.begin(), options.end(), [&](const DebugOption& o) { return o.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// Joins category and label of each entry with no separator, so a category's text is repeated once
// per entry in it. The result serves as a pool of characters rather than as readable text.
std::string DebugOptions::AllLabels() const {
    std::string all;
    for (const DebugOption& option : options) {
        all += option.category + option.label;
    }
    return all;
}

// The returned reference points into options and may dangle after the next Add, because growth can
// move the entries. Callers therefore finish setting up one entry before they add another.
DebugOption& DebugOptions::Add(std::string category, int sort, std::string name, std::string label,
                               DebugOptionKind kind) {
    DebugOption& option = options.emplace_back();
    option.category = std::move(category);
    option.sort = sort;
    option.name = std::move(name);
    option.label = std::move(label);
    option.kind = kind;
    // An OnOff entry gets an upper bound of 1 here, with min left at its default, so callers need
    // not set a range. A Switch entry gets no range, although its closures also exchange 0 and 1.
    if (kind == DebugOptionKind::OnOff) {
        option.hasRange = true;
        option.max = 1;
    }
    return option;
}

// A button carries only a run closure; its get and set stay empty, so code walking the entries has
// to go by kind before calling them.
DebugOption& DebugOptions::AddButton(std::string category, int sort, std::string name, std::string label,
                                     std::function<void()> run) {
    DebugOption& option = Add(std::move(category), sort, std::move(name), std::move(label), DebugOptionKind::Button);
    option.run = std::move(run);
    return option;
}

// Binds the entry straight to an int through a captured reference, so value must live as long as
// the entry. The callers pass members of this object, which means a copied DebugOptions would hold
// closures that still refer to the original's fields.
DebugOption& DebugOptions::AddInt(std::string category, int sort, std::string name, std::string label, int& value,
                                  double min, double max) {
    DebugOption& option = Add(std::move(category), sort, std::move(name), std::move(label), DebugOptionKind::Number);
    // Equal bounds mean no range: passing 0 and 0, as the screen size entries do, leaves hasRange
    // false. The bounds are only recorded for whoever shows the entry; the setter does not apply
    // them.
    option.hasRange = min < max;
    option.min = min;
    option.max = max;
    option.get = [&value] { return value; };
    // The cast drops the fraction toward zero, so 2.9 is stored as 2 and -2.9 as -2.
    option.set = [&value](double v) { value = static_cast<int>(v); };
    return option;
}

void DebugOptions::AddCorePlay() {
    // Fetched once and captured by the closures below, so they keep using this same BackDoorCtrl.
    // Most other controllers in this class are looked up again at each use instead.
    BackDoorCtrl* door = gameCtrl->BackDoor();
    const std::string core = "核心玩法调试";
    // The saved flags count any value but 0 as on; the run-time ones only 1.
    const auto flag = [&](int sort, const char* name, const char* label, bool strict, auto get, auto set) {
        // The two lambdas stored here outlive this method, so they capture door, get, set and
        // strict by value; a reference to a local would dangle. With strict, a written 2 becomes
        // false, while without it 2 becomes true.
        DebugOption& option = Add(core, sort, name, label, DebugOptionKind::OnOff);
        option.get = [door, get] { return get(*door) ? 1.0 : 0.0; };
        option.set = [door, set, strict](double v) { set(*door, strict ? v == 1 : v != 0); };
    };
    DebugOption& seed = Add(core, 1001, "ForceSeed", "强制使用种子", DebugOptionKind::Number);
    seed.get = [door] { return door->GetForceSeed(); };
    seed.set = [door](double v) { door->SetForceSeed(static_cast<int>(v)); };
    flag(
        1002, "RapidPass", "快速过关", false, [](BackDoorCtrl& d) { return d.GetIsRapidPass(); },
        [](BackDoorCtrl& d, bool v) { d.SetIsRapidPass(v); });
    flag(
        1003, "RapidStuck", "快速卡死", false, [](BackDoorCtrl& d) { return d.GetIsRapidStuck(); },
        [](BackDoorCtrl& d, bool v) { d.SetIsRapidStuck(v); });
    flag(
        1004, "RapidFinishCollectMission", "快速收集任务", true,
        [](BackDoorCtrl& d) { return d.GetIsRapidFinishCollectMission(); },
        [](BackDoorCtrl& d, bool v) { d.SetIsRapidFinishCollectMission(v); });
    flag(
        1005, "RapidPassDC", "每日挑战获得奖励(只加奖励不加其他数据)", false,
        [](BackDoorCtrl& d) { return d.GetIsDCRapidPass(); }, [](BackDoorCtrl& d, bool v) { d.SetIsDCRapidPass(v); });
    flag(
        1006, "ShowMagic", "显示/不显示魔法棒按钮", false,
        [](BackDoorCtrl& d) { return d.GetIsShowMagicStickInGame(); },
        [](BackDoorCtrl& d, bool v) { d.SetIsShowMagicStickInGame(v); });
    flag(
        1007, "ShowLevelSeedInfo", "关卡内显示/不显示牌局种子", false,
        [](BackDoorCtrl& d) { return d.GetIsShowLevelSeedInfo(); },
        [](BackDoorCtrl& d, bool v) { d.SetIsShowLevelSeedInfo(v); });
    flag(
        1008, "IsRapidRvInLevel", "快速出现关卡内Rv", true, [](BackDoorCtrl& d) { return d.IsRapidRvInLevel(); },
        [](BackDoorCtrl& d, bool v) { d.SetIsRapidRvInLevel(v); });
    // Shares number 1008 with the entry above and stays below it only because the sort is stable.
    flag(
        1008, "IsRapidPuzzleInLevel", "快速出现关卡内拼图Puzzle", true,
        [](BackDoorCtrl& d) { return d.IsRapidPuzzleInLevel(); },
        [](BackDoorCtrl& d, bool v) { d.SetIsRapidPuzzleInLevel(v); });
    // Reading and writing take different routes: the value shown is the highest finished main
    // level from GameCtrl, while a write asks BackDoorCtrl to end the main game at the given
    // level.
    DebugOption& level = Add(core, 1009, "MainLevelID", "主线跳关", DebugOptionKind::Number);
    level.hasRange = true;
    level.min = 1;
    level.max = 1000;
    level.get = [this] { return gameCtrl->MainMaxFinishedLevelId(); };
    level.set = [door](double v) { door->BD_EndMainGame(static_cast<int>(v)); };
    // The number is an amount to add, not a state, so get reports 0 each time and every write adds
    // again: writing 5 twice requests 5 more on two occasions.
    DebugOption& draw3 = Add(core, 1009, "MainLevelDraw3Count", "主线增加Draw3过关数", DebugOptionKind::Number);
    draw3.hasRange = true;
    draw3.max = 100;
    draw3.get = [] { return 0.0; };
    draw3.set = [door](double v) { door->BD_AddMainGameLevelDraw3Count(static_cast<int>(v)); };
    AddButton(core, 1010, "UnlockAllThemes", "解锁所有主题",
              [this] { gameCtrl->PlayerProperty()->BD_AddAllBackgrounds(); });
}

void DebugOptions::AddEconomy() {
    // Captured by copy in each button below, so it stays valid after this method returns. It looks
    // up the player property when pressed and marks the item source as backdoor.
    const auto grant = [this](int item, int count) {
        gameCtrl->PlayerProperty()->AddItem(item, count, ItemGotSourceType::backdoor, false);
    };
    AddButton("金币", 10001, "AddCoin1k", "增加1千金币", [grant] { grant(ItemConst::GoldID, 1000); });
    AddButton("金币", 10002, "AddShell1k", "增加1千贝壳", [grant] { grant(ItemConst::Diamond, 1000); });
    // An amount works in two steps: this entry stores the number in a member, and the button below
    // reads the member when pressed. Negative amounts are within the range and are passed on to
    // AddItem unchanged. The magic stick and bet ticket pairs follow the same pattern.
    AddInt("金币", 10004, "GoldToAdd", "设置要添加的金币数目：", goldToAdd, -1000000, 1000000);
    AddButton("金币", 10005, "AddCoinCustom", "增加以上金币数", [this, grant] { grant(ItemConst::GoldID, goldToAdd); });

    // Taken at construction and captured as a raw pointer without a null check, so PlayerInfo must
    // already exist here and remain alive.
    PlayerInfoCtrl* profile = gameCtrl->PlayerInfo();
    AddButton("经验", 20001, "AddExp_10", "增加10经验", [profile] { profile->AddExp(10, false); });
    DebugOption& level = Add("经验", 20002, "PlayerLevel", "直接设置等级", DebugOptionKind::Number);
    level.hasRange = true;
    level.min = 1;
    level.max = 1000;
    level.get = [profile] { return profile->GetPlayerLevel(); };
    level.set = [profile](double v) { profile->BD_SetPlayerLevel(static_cast<int>(v)); };
    BackDoorCtrl* door = gameCtrl->BackDoor();
    DebugOption& rapid = Add("经验", 20003, "IsRapidLevelUp", "快速升级, 每过一关都能升级", DebugOptionKind::OnOff);
    rapid.get = [door] { return door->GetIsRapidLevelUp() ? 1.0 : 0.0; };
    // Only exactly 1 switches this on; any other value switches it off.
    rapid.set = [door](double v) { door->SetIsRapidLevelUp(v == 1); };

    AddInt("魔法棒", 21001, "MagicStickToAdd", "设置要添加的魔法棒数目：", magicStickToAdd, -100, 100);
    AddButton("魔法棒", 21002, "AddMagicStick", "增加以上魔法棒",
              [this, grant] { grant(ItemConst::MagicStick, magicStickToAdd); });

    PlayerPropertyCtrl* property = gameCtrl->PlayerProperty();
    const std::string decks = "卡背卡面";
    AddButton(decks, 29999, "ShowCardBackOptions", "丢弃所有购买的卡面", [door] { door->ClearAllCardDeck(); });
    // The deck id is just remembered here; nothing is granted until the button below passes it to
    // AddCardDeck.
    AddInt(decks, 30000, "CardDeckToAdd", "设置卡面Id(12001~12010)：", cardDeckToAdd, 12001, 12010);
    AddButton(decks, 30001, "AddCardDeck", "点此增加", [this, property] { property->AddCardDeck(cardDeckToAdd); });
    // One switch for each card back from 11001 to 11010. The sort number follows the id, so 11003
    // gets 30003 + 11003 - 11001 = 30005. The closures capture id by value; with a reference they
    // would all share a loop variable that no longer exists.
    for (int id = 11001; id <= 11010; ++id) {
        DebugOption& back = Add(decks, 30003 + id - 11001, "OwnCardBack" + std::to_string(id),
                                "是否拥有卡背：" + std::to_string(id), DebugOptionKind::Switch);
        // Ownership is looked up afresh in the full card back list at each read, so changes made
        // elsewhere show up. An id missing from the list reads as not owned.
        back.get = [property, id] {
            for (const CardBackData& data : property->GetAllCardBackDatas()) {
                if (data.CardBackId == id) {
                    return data.IsOwn ? 1.0 : 0.0;
                }
            }
            return 0.0;
        };
        // The switch is a real grant and removal, not a flag: any non-zero value adds the card
        // back and 0 takes it away.
        back.set = [property, id](double v) {
            if (v != 0) {
                property->AddCardBack(id);
            } else {
                property->BD_RemoveCardBack(id);
            }
        };
    }

    AddInt("Bet活动", 31001, "BetTicketToAdd", "设置要添加的Bet入场券数目：", betTicketToAdd, -100, 100);
    AddButton("Bet活动", 31002, "AddBetTicket", "增加以上Bet入场",
              [this, grant] { grant(ItemConst::BetTicket, betTicketToAdd); });
    AddInt("Bet活动", 31003, "BetEventFinishedLevelCount", "设置想要已经完的活动关卡数：", betEventFinishedLevelCount,
           0, 20);
    AddButton("Bet活动", 31004, "SetBetEventFinishedLevelCount", "设置以上活动完成关卡数", [this] {
        // The bet controller may be absent, so it is fetched on each press and the press does
        // nothing without it. The stored count stays as it is and can be applied by a later press.
        if (BetProgressCtrl* bet = gameCtrl->BetProgress()) {
            bet->BD_SetFinishedLevelCount(betEventFinishedLevelCount);
        }
    });
}

void DebugOptions::AddAdsAndLogs() {
    BackDoorCtrl* door = gameCtrl->BackDoor();
    const std::string ads = "广告相关";
    // Added before the entry numbered 50002 but listed after it, since the constructor sorts by
    // number within a category. The order of statements inside a category matters only between
    // equal numbers.
    DebugOption& testDevice =
        Add(ads, 50003, "IsTreatAsTestDevice", "当作测试设备(仅当设备加入广告测试列表时生效)", DebugOptionKind::Switch);
    testDevice.get = [door] { return door->IsTreatAsTestDevice() ? 1.0 : 0.0; };
    testDevice.set = [door](double v) { door->SetIsTreatAsTestDevice(v != 0); };
    DebugOption& releaseKey =
        Add(ads, 50002, "IsUseReleaseAdsKeyInDebug", "测试包中使用正式广告Key", DebugOptionKind::Switch);
    releaseKey.get = [door] { return door->IsUseReleaseAdsKeyInDebug() ? 1.0 : 0.0; };
    releaseKey.set = [door](double v) { door->SetIsUseReleaseAdsKeyInDebug(v != 0); };
    DebugOption& skipRv = Add(ads, 50004, "SkipRewardVideo", "跳过激励视频", DebugOptionKind::Switch);
    skipRv.get = [door] { return door->SkipRvAd() ? 1.0 : 0.0; };
    skipRv.set = [door](double v) { door->SetSkipRvAd(v != 0); };
    DebugOption& skipInter = Add(ads, 50005, "SkipInterAds", "跳过插屏", DebugOptionKind::Switch);
    skipInter.get = [door] { return door->SkipInsertAd() ? 1.0 : 0.0; };
    skipInter.set = [door](double v) { door->SetSkipInsertAd(v != 0); };
    AddButton(ads, 50008, "OpenAdInspector", "启动广告检查器", [this] {
        Debugger::LogD("OpenAdInspector");
        // The callback is tested at press time, so it can be assigned after construction, and an
        // unset one is skipped instead of making std::function throw bad_function_call.
        if (onOpenAdInspector) {
            onOpenAdInspector();
        }
    });
    DebugOption& banner = Add(ads, 50006, "IsBannerForceHide", "是否强制隐藏Banner", DebugOptionKind::OnOff);
    banner.get = [door] { return door->GetIsBannerForceHide() ? 1.0 : 0.0; };
    banner.set = [door](double v) { door->SetIsBannerForceHide(v == 1); };
    // The multiplier is a whole number: a written 2.7 reaches the setter as 2.
    DebugOption& revenue = Add(ads, 50007, "AdsRevenueTimes", "广告变现收入数据翻倍", DebugOptionKind::Number);
    revenue.hasRange = true;
    revenue.min = 1;
    revenue.max = 10;
    revenue.get = [door] { return door->AdsRevenueTimes(); };
    revenue.set = [door](double v) { door->SetAdsRevenueTimes(static_cast<int>(v)); };
    // Checked while the menu is being built, not when the entry is used. Without the controller
    // the entry does not exist at all, Find returns null for its name, and a controller that
    // appears later does not bring it in.
    if (ForceRvCtrl* force = gameCtrl->ForceRvCtrl()) {
        DebugOption& noRv = Add(ads, 50010, "NoRvLevelTimes", "设置未看广告过关次数", DebugOptionKind::Number);
        noRv.hasRange = true;
        noRv.max = 16;
        noRv.get = [force] { return force->NoRvLevelCount(); };
        noRv.set = [force](double v) { force->BD_SetNoRvLevel(static_cast<int>(v)); };
    }

    const std::string logging = "日志相关";
    // Holds the comma-separated tag list that the enable and disable buttons work on. Editing the
    // text changes no log setting by itself.
    DebugOption& tags = Add(logging, 60001, "Logs", "输入要操作的log标签：", DebugOptionKind::Text);
    tags.getText = [this] { return logs; };
    tags.setText = [this](const std::string& text) { logs = text; };
    // Reads logs at the moment a button is pressed, so the latest text counts. Empty pieces are
    // dropped: \"Ads,,Net,\" yields Ads and Net, and an empty text yields an empty list. Each
    // piece is copied into its own string, so the result does not depend on logs staying
    // unchanged.
    const auto splitTags = [this] {
        std::vector<std::string> parts;
        for (std::string_view part : Split(logs, ',')) {
            if (!part.empty()) {
                parts.emplace_back(part);
            }
        }
        return parts;
    };
    AddButton(logging, 60007, "PrintOtaInfo", "打印OtaInfo", [] {
        const FeatureOtaStateData ota = FeatureConfigOtaMgr::Instance().GetCurrentOtaStateData();
        Debugger::LogWarning(Debugger::logTagDefault,
                             fmt::format("otaVersionCode:{}, available:{}", ota.otaVerCode, ota.isClientSupport));
    });
    AddButton(logging, 60002, "EnableLog", "开启以上类型log",
              [splitTags] { Debugger::SetLogEnable(splitTags(), true); });
    AddButton(logging, 60003, "DisableLog", "关闭以上类型log",
              [splitTags] { Debugger::SetLogEnable(splitTags(), false); });
    DebugOption& whiteList = Add(logging, 60004, "IgnoreWhiteList", "忽略设备白名单", DebugOptionKind::OnOff);
    whiteList.get = [door] { return door->IgnoreDeviceWhiteList() ? 1.0 : 0.0; };
    whiteList.set = [door](double v) { door->SetIgnoreDeviceWhiteList(v == 1); };
    // The state shown is this object's own showTweenLog, not one asked of the tween library. Each
    // write updates the member first and then passes it on, which keeps the two in step as long as
    // the setting is changed here.
    DebugOption& tweenLog = Add(logging, 60005, "ShowTweenLog", "开启动画库日志", DebugOptionKind::OnOff);
    tweenLog.get = [this] { return showTweenLog ? 1.0 : 0.0; };
    tweenLog.set = [this](double v) {
        showTweenLog = v == 1;
        Tweens::SetVerboseLog(showTweenLog);
    };
    AddButton(logging, 60006, "PrintBuildInfo", "打印BuildInfo", [] { BuildInfoMgr::PrintBuildInfo(); });
    // Collects three ids into one log entry. A missing app service leaves clientId and visitorId
    // empty, while the line is still printed.
    AddButton(logging, 60008, "PrintEventAnalyticsDeviceID", "打印数据统计设备ID", [this] {
        AppServiceController* app = gameCtrl ? gameCtrl->AppService() : nullptr;
        const std::string deviceId = gameCtrl ? gameCtrl->LogController().Sink().GetDeviceID() : std::string();
        Debugger::LogWarning(Debugger::logTagDefault,
                             fmt::format("clientId: {}\neventAnalyticsDeviceId: {}\nvisitorId: {}",
                                         app ? app->GetClientId() : std::string(), deviceId,
                                         app ? app->GetVisitorId() : std::string()));
    });
}

void DebugOptions::AddFishAndEvents() {
    // The id 40000 stands for all fish in the two buttons below. Its sort number 10004 is compared
    // only within this category, so it comes before 70005 and does not collide with the gold entry
    // of the same number.
    AddInt("鱼相关", 10004, "FishToBuy", "选择鱼的id：", fishToBuy, 40000, 40713);
    AddButton("鱼相关", 70005, "UnlockAFish", "解锁上面设定的鱼(40000代表所有鱼)", [this] {
        if (AquariumController* aquarium = gameCtrl->Aquarium()) {
            // A single id makes first and last equal, so 40007 runs the loop once. The value 40000
            // is widened to 40001 through 40100 and is not unlocked as an id itself.
            const int first = fishToBuy == 40000 ? 40001 : fishToBuy;
            const int last = fishToBuy == 40000 ? 40100 : fishToBuy;
            for (int id = first; id <= last; ++id) {
                aquarium->UnlockAFish(id);
            }
        }
        // Placed outside the aquarium check, so the home guide is given its chance on each press,
        // even when there is no aquarium controller.
        if (onTryHomeGuide) {
            onTryHomeGuide();
        }
    });
    AddButton("鱼相关", 70006, "BuyFish", "为当前水族馆购买上面设定的鱼(40000代表所有解锁鱼)", [this] {
        const int first = fishToBuy == 40000 ? 40001 : fishToBuy;
        const int last = fishToBuy == 40000 ? 40101 : fishToBuy;
        for (int id = first; id <= last; ++id) {
            // Goes through GameCtrl instead of the aquarium controller, so the choice between
            // aquarium and bag is left to that call. No check for unlocked fish is made at this
            // point.
            gameCtrl->GetNewFishToAquariumOrBag(id, ItemGotSourceType::backdoor);
        }
    });

    const std::string puzzle = "迷你游戏拼图";
    // Turns an action on the puzzle controller into a button closure that looks the controller up
    // on each press and does nothing if it is absent. The action is captured by value because the
    // wrapper is gone once this method returns. The bingo and race wrappers below work alike.
    const auto withPuzzle = [this](auto action) {
        return [this, action] {
            if (MiniGamePuzzleCtrl* ctrl = gameCtrl->MiniGamePuzzle()) {
                action(*ctrl);
            }
        };
    };
    AddButton(puzzle, 80001, "AddMiniGamePuzzleFragmentBy10", "增加10个碎片",
              withPuzzle([](MiniGamePuzzleCtrl& c) { c.BD_AddFragment(10, false); }));
    AddButton(puzzle, 80002, "AddMiniGamePuzzleFragmentBy1", "增加1个碎片",
              withPuzzle([](MiniGamePuzzleCtrl& c) { c.BD_AddFragment(1, false); }));
    // Differs from the button above only in the second argument: true sends the fragment to the
    // cache, as the label says.
    AddButton(puzzle, 80003, "AddMiniGamePuzzleFragmentCacheBy1", "增加1个碎片到缓存",
              withPuzzle([](MiniGamePuzzleCtrl& c) { c.BD_AddFragment(1, true); }));
    AddButton(puzzle, 80004, "EndPuzzle", "彻底结束当前Puzzle",
              withPuzzle([](MiniGamePuzzleCtrl& c) { c.BD_ToNextEvent(); }));

    // Daily missions have the ids 23001 to 23003. For i = 1 the loops below give mission 23002,
    // sort numbers 81002 and 81005, and the names AddMission2By1 and AddMission2ByAll.
    BackDoorCtrl* door = gameCtrl->BackDoor();
    const char* ordinals[] = {"一", "二", "三"};
    for (int i = 0; i < 3; ++i) {
        const int mission = 23001 + i;
        AddButton("每日任务", 81001 + i, "AddMission" + std::to_string(i + 1) + "By1",
                  std::string("第") + ordinals[i] + "个任务进度+1",
                  [door, mission] { door->AddMissionProgress(mission, 1); });
    }
    for (int i = 0; i < 3; ++i) {
        const int mission = 23001 + i;
        // Completing a mission is the same progress call as the +1 button, only with a step of
        // 1000000.
        AddButton("每日任务", 81004 + i, "AddMission" + std::to_string(i + 1) + "ByAll",
                  std::string("完成第") + ordinals[i] + "个任务",
                  [door, mission] { door->AddMissionProgress(mission, 1000000); });
    }
    AddButton("每日任务", 81007, "CompleteAll", "完成全部任务", [door] {
        for (int mission = 23001; mission <= 23003; ++mission) {
            door->AddMissionProgress(mission, 1000000);
        }
    });

    const std::string bingo = "迷你游戏Bingo";
    const auto withBingo = [this](auto action) {
        return [this, action] {
            if (MiniGameBingoCtrl* ctrl = gameCtrl->MiniGameBingo()) {
                action(*ctrl);
            }
        };
    };
    AddButton(bingo, 84001, "BD_AddBingoBall", "增加10个球", withBingo([](MiniGameBingoCtrl& c) { c.BD_AddBall(10); }));
    AddButton(bingo, 84002, "BD_ToBingoEndTime", "结束当前Bingo",
              withBingo([](MiniGameBingoCtrl& c) { c.BD_ToEndTime(); }));
    AddButton(bingo, 84003, "BD_ToBingoNextEvent", "彻底结束当前Bingo",
              withBingo([](MiniGameBingoCtrl& c) { c.BD_ToNextEvent(); }));

    // Like the ForceRvCtrl entry, this one exists only if the pig controller is present at
    // construction, and its closures keep that pointer.
    if (MiniGamePigCtrl* pig = gameCtrl->GetPigCtrl()) {
        DebugOption& coins = Add("小猪功能", 85001, "PigCount", "设置存钱数量", DebugOptionKind::Number);
        coins.hasRange = true;
        coins.min = 740;
        coins.max = 1480;
        coins.get = [pig] { return pig->GetCoinCount(false); };
        coins.set = [pig](double v) { pig->SetCoin(static_cast<int>(v)); };
    }

    const std::string raceCategory = "mini游戏竞赛功能";
    const auto withRace = [this](auto action) {
        return [this, action] {
            if (MiniGameRaceCtrl* ctrl = gameCtrl->GetRaceCtrl()) {
                action(*ctrl);
            }
        };
    };
    AddButton(raceCategory, 86001, "EndRace", "结束当前race",
              withRace([](MiniGameRaceCtrl& c) { c.FinishAndWaitForClaimState(); }));
    AddButton(raceCategory, 86002, "EndRaceDirectly", "彻底结束当前race",
              withRace([](MiniGameRaceCtrl& c) { c.FinishCurMiniGameCycle(); }));
    AddButton(raceCategory, 86003, "IncreaseProcess", "增加自己的进度",
              withRace([](MiniGameRaceCtrl& c) { c.IncreasePorcess(); }));
    // Shares 86003 with the button above, so the stable sort keeps it second.
    AddButton(raceCategory, 86003, "RankLast", "自己最后一名", withRace([](MiniGameRaceCtrl& c) { c.RankLast(); }));
    AddButton(raceCategory, 86004, "IncreaseIntervalProgress", "结束后增加进度",
              withRace([](MiniGameRaceCtrl& c) { c.IncreaseIntervalPorcess(); }));
    DebugOption& others = Add(raceCategory, 86005, "Race", "其他玩家", DebugOptionKind::Text);
    // With a race controller the text comes from its other players; without one, the text last
    // typed is shown. Writing changes only the stored text and leaves the race alone.
    others.getText = [this] {
        MiniGameRaceCtrl* ctrl = gameCtrl->GetRaceCtrl();
        return ctrl != nullptr ? ctrl->GetOtherPlayers() : race;
    };
    others.setText = [this](const std::string& text) { race = text; };
}

void DebugOptions::AddEventsOfHome() {
    AddButton("星星赛相关", 0, "StarRankStartRound", "星星赛立即开始一轮", [this] {
        if (StarRankCtrl* stars = gameCtrl->StarRank()) {
            stars->ActivityStart();
        }
    });
    AddButton("星星赛相关", 1, "AddStarRankStar", "星星赛加一颗星：",
              [this] { gameCtrl->BackDoor()->AddStarRankStar(1); });
    DebugOption& stars = Add("星星赛相关", 2, "StarRankStarNum", "直接设置星星赛星星的数量：", DebugOptionKind::Number);
    stars.hasRange = true;
    stars.min = 1;
    stars.max = 1000;
    // Without a star rank controller this reads 0, which lies below the entry's minimum of 1 and
    // so marks the absence. A write in that state has no effect.
    stars.get = [this] { return gameCtrl->StarRank() != nullptr ? gameCtrl->StarRank()->GetSelfStarNum() : 0; };
    stars.set = [this](double v) {
        if (StarRankCtrl* ctrl = gameCtrl->StarRank()) {
            ctrl->SetStarNumBD(static_cast<int>(v));
        }
    };

    // Every write tells the home screen to refresh its collection mark.
    const auto pass = [this](int sort, const char* name, const char* label, double min, double max, auto get,
                             auto set) {
        // The three Pass entries share this builder and differ in range and in the pair of
        // functions passed in. get and set are captured by value because the stored closures
        // outlive this method.
        DebugOption& option = Add("Pass相关", sort, name, label, DebugOptionKind::Number);
        option.hasRange = true;
        option.min = min;
        option.max = max;
        option.get = [this, get] { return gameCtrl->Pass() != nullptr ? get(*gameCtrl->Pass()) : 0; };
        option.set = [this, set](double v) {
            if (PassController* ctrl = gameCtrl->Pass()) {
                set(*ctrl, static_cast<int>(v));
            }
            // The broadcast does not depend on a pass controller being present. It comes after the
            // write, so a handler that reads the pass during the broadcast finds the new value.
            if (EventComponent* bus = GameMain::Event()) {
                bus->Broadcast("ui_home_flush_collection_red_poing");
            }
        };
    };
    pass(
        1, "PassLevelNum", "Pass直接设置等级：", 1, 100, [](PassController& p) { return p.CurLevel(); },
        [](PassController& p, int v) { p.BackDoorSetPassLevel(v); });
    pass(
        2, "PassExpNum", "Pass直接设置钥匙数量：", 0, 100, [](PassController& p) { return p.CurExp(); },
        [](PassController& p, int v) { p.BackDoorSetPassExp(v); });
    pass(
        3, "PassSeasonNum", "Pass直接设置赛季：", 1, 10, [](PassController& p) { return p.CurSeason(); },
        [](PassController& p, int v) { p.BackDoorSetPassSeason(v); });
}

void DebugOptions::AddSystem() {
    BackDoorCtrl* door = gameCtrl->BackDoor();
    const std::string misc = "零散功能";
    AddButton(misc, 90001, "TestPictureNotification", "测试图片推送", [this] {
        if (NotificationCtrl* notification = gameCtrl->NotifyCtrl()) {
            notification->TestSendPictureNotification();
        }
    });
    DebugOption& fps = Add(misc, 90002, "ShowFps", "是否显示Fps", DebugOptionKind::Switch);
    fps.get = [this] { return showFps ? 1.0 : 0.0; };
    // The member is updated before the callback and even when none is set, so get reports the last
    // requested state. The three switches after it follow the same pattern and share number 90002,
    // keeping the order written here.
    fps.set = [this](double v) {
        showFps = v != 0;
        if (onShowFps) {
            onShowFps(showFps);
        }
    };
    DebugOption& hotArea = Add(misc, 90002, "ShowHotArea", "显示点击区域", DebugOptionKind::Switch);
    hotArea.get = [this] { return showHotArea ? 1.0 : 0.0; };
    hotArea.set = [this](double v) {
        showHotArea = v != 0;
        if (onShowHotArea) {
            onShowHotArea(showHotArea);
        }
    };
    DebugOption& strip = Add(misc, 90002, "ShowTestStrip", "显示测试按钮", DebugOptionKind::Switch);
    strip.get = [this] { return showTestStrip ? 1.0 : 0.0; };
    strip.set = [this](double v) {
        showTestStrip = v != 0;
        if (onShowTestStrip) {
            onShowTestStrip(showTestStrip);
        }
    };
    DebugOption& waves = Add(misc, 90002, "ShowWaterWave", "是否计算并显示水波纹", DebugOptionKind::Switch);
    waves.get = [this] { return showWaterWave ? 1.0 : 0.0; };
    waves.set = [this](double v) {
        showWaterWave = v != 0;
        if (onShowWaterWave) {
            onShowWaterWave(showWaterWave);
        }
    };
    // The background root reads the flag; each background item shows its grey cover on the event.
    AddButton(misc, 90003, "SetGreenBg", "设置纯色背景", [door] {
        // Each press inverts the flag. The change has to precede the broadcast, or handlers would
        // still read the old value.
        door->SetIsGreenBgForVideoRecord(!door->GetIsGreenBgForVideoRecord());
        if (EventComponent* bus = GameMain::Event()) {
            bus->Broadcast(std::string(MessageEventName::BD_BG_GRAY_FOR_VIDEO_RECORD));
        }
    });
    AddButton(misc, 90004, "ClearAllMark", "清除所有事件发生标记", [door] { door->ClearAllMark(); });
    // The one Decimal entry, since a speed such as 0.2 would be lost in a cast to int. It reads
    // and writes the engine's time scale directly, so no copy is kept here.
    DebugOption& speed = Add(misc, 90005, "TimeSpeed", "游戏速度", DebugOptionKind::Decimal);
    speed.hasRange = true;
    speed.min = 0.2;
    speed.max = 5;
    speed.get = [] { return Time::Scale(); };
    speed.set = [](double v) { Time::SetScale(static_cast<float>(v)); };

    const std::string system = "系统相关";
    AddInt(system, 100001, "QualityLevel", "Quality质量控制", qualityLevel, 0, 0);
    AddButton(system, 100005, "SendLowMemory", "发出内存警告", [] {
        if (EventComponent* bus = GameMain::Event()) {
            bus->Broadcast("app_low_memory");
        }
    });
    // The label names eight languages, matching the values 0 to 7.
    DebugOption& language =
        Add(system, 100012, "LocalizationType", "设置语言(en fr de es pt it jp kr)", DebugOptionKind::Number);
    language.hasRange = true;
    language.max = 7;
    language.get = [this] {
        return gameCtrl->PlayerSetting() != nullptr
                   ? static_cast<double>(static_cast<int>(gameCtrl->PlayerSetting()->GetLocalizationType()))
                   : 0.0;
    };
    language.set = [this](double v) {
        PlayerSettingCtrl* settings = gameCtrl->PlayerSetting();
        // Clamped before the cast so that the enum gets no value outside 0 to 7: a written 9
        // becomes 7 and -1 becomes 0.
        const auto chosen = static_cast<LocalizationType>(std::clamp(static_cast<int>(v), 0, 7));
        // Choosing the current language ends here, which spares listeners a needless change event.
        // For a real change the setting is stored first, so listeners reading it during the
        // broadcast get the new language.
        if (settings == nullptr || settings->GetLocalizationType() == chosen) {
            return;
        }
        settings->SetLocalizationType(chosen);
        if (EventComponent* bus = GameMain::Event()) {
            bus->Broadcast(std::string(MessageEventName::LOCALIZATION_EXCHNAGE));
        }
    };
    // Width and height are only stored, without a range. They take effect together when
    // SetResolution hands both to the callback, so no half-changed size is applied in between.
    AddInt(system, 100002, "screenWidth", "设置分辨率宽", screenWidth, 0, 0);
    AddInt(system, 100003, "screenHeight", "设置分辨率高", screenHeight, 0, 0);
    AddButton(system, 100004, "SetResolution", "设置分辨率控制", [this] {
        if (onSetResolution) {
            onSetResolution(screenWidth, screenHeight);
        }
    });
    // The group is read from the A/B test controller but written through BackDoorCtrl. A read
    // gives 0, outside the range 1 to 4, when there is no A/B test controller.
    DebugOption& group = Add(system, 100020, "UserGroup", "输入设备分组(1,2,3,4)", DebugOptionKind::Number);
    group.hasRange = true;
    group.min = 1;
    group.max = 4;
    group.get = [this] { return gameCtrl->AbTestCtrl() != nullptr ? gameCtrl->AbTestCtrl()->GetDeviceGroupId() : 0; };
    group.set = [door](double v) { door->SetGroupId(static_cast<int>(v)); };
    // The exception leaves through run into whoever pressed the button; if nothing catches it, the
    // program ends in std::terminate.
    AddButton(system, 100007, "ThrowException", "抛个异常",
              [] { throw std::runtime_error("this is a test exception"); });
    // Raises the signal directly without touching bad memory, so it exercises the signal handling
    // and not a real faulty access.
    AddButton(system, 100008, "ForceCrashAccessViolation", "crash AccessViolation", [] { std::raise(SIGSEGV); });
    AddButton(system, 100009, "ForceCrashAccessAbort", "crash Abort", [] { std::abort(); });
    // Goes through the installed terminate handler, which by default calls abort, so this reaches
    // a handler that the plain abort button bypasses.
    AddButton(system, 100010, "ForceCrashFatalError", "crash FatalError", [] { std::terminate(); });
    // Sends SIGABRT without making a pure virtual call. Unlike std::abort, raise returns if a
    // handler for the signal returns.
    AddButton(system, 100011, "ForceCrashPureVirtualFunction", "crash PureVirtualFunction",
              [] { std::raise(SIGABRT); });

    const std::string fishing = "钓鱼相关";
    AddInt(fishing, 10000, "SlotsResult", "设置钓鱼下下次的结果：", slotsResult, 0, 0);
    DebugOption& spin = Add(fishing, 120001, "SetSpinResult", "下下次钓鱼结果是否生效", DebugOptionKind::Switch);
    spin.get = [this] {
        return gameCtrl->FishingController() != nullptr && gameCtrl->FishingController()->DebugOptions_SetSpin() ? 1.0
                                                                                                                 : 0.0;
    };
    spin.set = [this](double v) {
        if (AquariumFishingController* fishingCtrl = gameCtrl->FishingController()) {
            // The stored result is handed over before the spin flag is set, so the flag does not
            // take effect with an older number. A number typed afterwards stays in slotsResult
            // until this switch is written again, so enter it first.
            fishingCtrl->DebugOptions_SpinReslut(slotsResult);
            fishingCtrl->DebugOptions_SetSpin(v != 0);
        }
    };

    DebugOption& user = Add("用户信息", 130001, "UserID", "userID", DebugOptionKind::Text);
    // The app service's id takes precedence; the typed text is kept in userId and shown only while
    // there is no app service. Writing here does not change the service's id.
    user.getText = [this] { return gameCtrl->AppService() != nullptr ? gameCtrl->AppService()->UserID() : userId; };
    user.setText = [this](const std::string& text) { userId = text; };
}

} // namespace Velmora
