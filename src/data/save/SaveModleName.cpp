/*
 * Builds three lists of save keys, each call returning a fresh vector of owned strings. The full
 * list names the keys declared in the header, in the same order, and the other two are subsets of
 * it. Those two share no key, so a module whose change is important here is also eligible for the
 * server copy.
 */
#include "data/save/SaveModleName.h"

namespace Velmora::SaveModleName {
namespace {

// The range constructor builds each string explicitly from its view; std::string has no implicit
// conversion from string_view, so a braced return of the constants would not compile.
std::vector<std::string> Keys(std::initializer_list<std::string_view> keys) {
    return std::vector<std::string>(keys.begin(), keys.end());
}

} // namespace

// A new constant in the header must be added here by hand; nothing ties the two together.
std::vector<std::string> GetAllPoint() {
    return Keys({AppService,
                 THEME,
                 BONUS,
                 COMBO,
                 SCORE_SYS,
                 LEVEL_PROGRESS_MAIN,
                 LEVEL_PROGRESS_DAILY_CHALLENGE,
                 LEVEL_PROGRESS_BET,
                 MAIN_PLAY,
                 DAILY_CHALLENGE_PLAY,
                 RECOVER_SERVICE,
                 PLAYER_PROFILE,
                 PROPERTY,
                 PLAYER_SETTING,
                 GUIDE,
                 IAP,
                 REWARD,
                 ADS,
                 AdsRevenue,
                 ONE_OFF,
                 NOTIFICATION,
                 GAME_LOG_3RD_EVENT,
                 INIT_DATA,
                 CACHE_REWARD,
                 USER_SYSTEM_SETTINGS,
                 AB_TEST_DATA,
                 GDPR_MODEL,
                 STAR_CHEST,
                 STAR_RANK,
                 DAILY_MISSION,
                 COLLECT_MISSION,
                 DAILY_BONUS,
                 BACK_DOOR,
                 AQUARIUM,
                 WHEEL,
                 MULTI_REWARD_RV_IN_LEVEL,
                 FEATRURE_CONFIG_FROM_NET,
                 BALL,
                 PASS,
                 MINI_GAME_ONE_BY_ONE,
                 MINI_GAME_PUZZLE,
                 Fishing,
                 CHARACTER,
                 MINI_GAME_BINGO,
                 MINI_GAME_PIG,
                 FORCE_RV,
                 MINI_GAME_Race});
}

std::vector<std::string> GetImpontPoint() {
    return Keys({LEVEL_PROGRESS_MAIN, MAIN_PLAY, DAILY_CHALLENGE_PLAY, LEVEL_PROGRESS_DAILY_CHALLENGE,
                 LEVEL_PROGRESS_BET, PLAYER_PROFILE, PROPERTY});
}

// CACHE_REWARD being listed here agrees with CacheRewardCtrl::Load, which logs an error and
// decodes nothing.
std::vector<std::string> GetServerExcept() {
    return Keys({THEME, BONUS, RECOVER_SERVICE, REWARD, AdsRevenue, NOTIFICATION, GAME_LOG_3RD_EVENT, INIT_DATA,
                 CACHE_REWARD, USER_SYSTEM_SETTINGS, GDPR_MODEL, BACK_DOOR, FEATRURE_CONFIG_FROM_NET});
}

} // namespace Velmora::SaveModleName
