#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

namespace Velmora {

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

/// One line of a reward: an item id and its amount.
struct CommonRewardItemData {
    int ID = 0;
    int Count = 0;
    bool IsNull() const { return ID <= 0; }
    bool operator==(const CommonRewardItemData&) const = default;
};

/// The item ids that code names, and the class scheme: an id's class is its thousands.
namespace ItemHelper {

inline constexpr int Coin = 20001;
inline constexpr int Experience = 20002;
inline constexpr int Diamond = 20004;
inline constexpr int BetTicket = 20006;
inline constexpr int Hint = 21001;
inline constexpr int MagicStick = 21003;
inline constexpr int Shuffle = 21004;

constexpr int GetItemClass(int itemId) {
    return itemId / 1000;
}

/// Coins, diamonds and bet tickets: the balances that analytics reports as currencies.
constexpr bool IsCurrency(int itemId) {
    return itemId == Coin || itemId == Diamond || itemId == BetTicket;
}

/// Reads a reward text such as "20001-100|20004-5", in order and without merging ids. A part that is not two
/// integers joined by "-" is skipped; anything after a second "-" is ignored.
std::vector<CommonRewardItemData> ParseStringToRewardData(std::string_view content);

} // namespace ItemHelper

} // namespace Velmora
