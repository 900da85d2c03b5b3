#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "engine/core/Enum.h"

namespace Velmora {

class TextMeshBind;

/// Why an item was granted: passed with every grant, reported to analytics and used for a claim window's title.
VELMORA_ENUM(ItemGotSourceType, none = 0, init, iap, coin, restore, daily_reward, daily_reward_rv, bonus_word,
             main_level_pass_reward, daily_challenge_level_pass_reward, bet_level_pass_reward, bet_chest,
             rv_main_level_pass, rv_daily_challenge_level_pass, rv_bet_level_pass, backdoor, teach,
             daily_challenge_reward, exitshop_rv, game_rv, rv_home, relogin, itemtocoin, not_enough_coins, star_chest,
             daily_mission, collect_mission, star_rank, wheel, fish_sell, wheel_reward_video, unlock_fish,
             player_levelup, AlbumRewardBox, ball, minigame_puzzle, starBox, pass, passRv, submarine, fishingRV,
             from_bingo_box, from_bingo_card, from_minigame_bingo, piggy, rv_daily_bonus, race, activity);

/// How a spend was paid for; callers pass one with each spend and the store does not act on it.
VELMORA_ENUM(ItemUsedSourceType, unknown = 0, inventory = 1, coin = 2, ad = 3, free = 4);

/// What a spend paid for, as analytics reports it.
VELMORA_ENUM(SpendCoinTargetType, None = 0, Shuffle = 1, Hint = 2, MagicStick = 3, Theme = 10, CardDeck = 11,
             CardBack = 12, Bet = 13, ClearOnActivityFinish = 14, Music = 20, Fish = 21, WinAni = 22);

/// The classes of item ids: an id's class is its thousands, so a grant is routed without a table look-up.
VELMORA_ENUM(ItemClass, eNone = 0, eBackGroud = 10, eCardBack = 11, eCardDeck = 12, eCurrency = 20, eProps = 21,
             eProduct = 22, eDailyMission = 23, eCollectMission = 24, eHeadIcon = 31, eFish = 40, eAquarium = 41,
             eDecoration = 42, eWinAni = 50, eCharacter = 60);

/// The item ids that code names.
namespace ItemConst {
inline constexpr int None = 0;
inline constexpr int GoldID = 20001;
inline constexpr int Exp = 20002;
inline constexpr int Star = 20003;
inline constexpr int Diamond = 20004;
inline constexpr int NoAds = 20005;
inline constexpr int BetTicket = 20006;
inline constexpr int MiniGamePuzzleFragment = 20021;
inline constexpr int MiniGameBingoBall = 20060;
inline constexpr int Hint = 21001;
inline constexpr int Undo = 21002;
inline constexpr int MagicStick = 21003;
inline constexpr int Shuffle = 21004;
inline constexpr int ShopItem = 22000;
inline constexpr int TaskItem = 23000;
inline constexpr int CollectMissionId_Default = 24001;
inline constexpr int CollectMissionId_Max = 24099;
inline constexpr int DefaultAquariumId = 41001;
} // namespace ItemConst

/// The item table by id, filled once at start-up from the configuration tables and shared by the process. A
/// missing id reads as a blank row, so a reward for it shows an empty icon rather than failing.
class ItemConfigMgr {
public:
    static void Init();
    static void LoadDictData(bool forceReload);
    static void LoadConfig();
    static ItemConfig GetItemConfig(int id);

private:
    static std::map<int, ItemConfig>& Dict();
};

/// One line of a reward: an item id, its amount and the item's table row, looked up when the line is made.
struct CommonRewardItemData {
    int ID = 0;
    int Count = 0;
    ItemConfig config;

    CommonRewardItemData() = default;
    CommonRewardItemData(int id, int count) : ID(id), Count(count), config(ItemConfigMgr::GetItemConfig(id)) {}
    bool IsNull() const { return ID <= 0; }
    bool operator==(const CommonRewardItemData& other) const { return ID == other.ID && Count == other.Count; }
};

/// A reward line with a multiplier; the count is left 0 for the caller to set.
struct CommonRewardItemDataWithTimes {
    int ID = 0;
    int Count = 0;
    int Times = 1;
    ItemConfig config;

    explicit CommonRewardItemDataWithTimes(int id, int times = 1)
        : ID(id), Times(times), config(ItemConfigMgr::GetItemConfig(id)) {}
    bool IsNull() const { return ID <= 0; }
};

/// One line of a purchase's rewards as the store's records write it: the item id as decimal text and its count.
struct GameItem {
    std::string item;
    int count = 0;
    VELMORA_FIELDS(item, count)
};

/// What a mail would carry: an item grant or a restored level.
VELMORA_ENUM(MailType, ITEM_NOADS = 0, ITEM_GOLD = 1, ITEM_HINT = 2, ITEM_DISCARD = 3, ITEM_SUPERHINT = 4,
             RESTORE_LEVEL = 5, ITEM_SHUFFLE = 6, RESTORE_DailyPuzzle_LEVEL = 7, RESTORE_DailyPuzzle = 8);

/// One mail: its id, what it carries by kind, and its title and message. The game has no mailbox yet.
struct MailInfo {
    int ID = 0;
    std::map<MailType, std::vector<int>> MailRewardDic;
    std::string Message;
    std::string Title;
};

/// The mailbox's controller; it holds nothing and does nothing while the game has no mailbox.
class MailCtrl {};

/// Helpers over item ids and reward texts.
namespace ItemHelper {

inline constexpr int Coin = ItemConst::GoldID;
inline constexpr int Experience = ItemConst::Exp;
inline constexpr int Diamond = ItemConst::Diamond;
inline constexpr int BetTicket = ItemConst::BetTicket;
inline constexpr int Hint = ItemConst::Hint;
inline constexpr int MagicStick = ItemConst::MagicStick;
inline constexpr int Shuffle = ItemConst::Shuffle;

constexpr int GetItemClass(int itemId) {
    return itemId / 1000;
}

/// "x3" and "+120": the count labels of reward cells.
std::string GetItemCountWithX(int count);
std::string GetItemCountWithPlus(int count);

/// Coins, diamonds and bet tickets: the balances that analytics reports as currencies.
constexpr bool IsCurrency(int itemId) {
    return itemId == Coin || itemId == Diamond || itemId == BetTicket;
}

/// Reads a reward text such as "20001-100|20004-5", in order and without merging ids. A part that is not two
/// integers joined by "-" is skipped; anything after a second "-" is ignored.
std::vector<CommonRewardItemData> ParseStringToRewardData(std::string_view content);

/// Points a text binding at another text key and shows that text; nothing for a missing binding.
void SetTextMeshBindKey(TextMeshBind* bind, std::string key);

} // namespace ItemHelper

} // namespace Velmora
