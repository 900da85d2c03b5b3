/*
 * Gives each save module a fixed text key as a compile-time view and declares the lists that group
 * those keys. The views point at string literals, so they stay valid for the whole run, and inline
 * lets many source files include the header without duplicate definitions. The texts are all
 * distinct and must stay so, since two modules sharing one would share a file and replace each
 * other on registration. Changing a text makes the manager look for a different file, and the
 * module then starts as if nothing had been saved.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The key of every save module, which is also the name of its file. The spellings are part of the save format.
namespace Velmora::SaveModleName {

inline constexpr std::string_view AppService = "AppService";
inline constexpr std::string_view THEME = "ThemeModleSave";
// The text is not spelled like the constant, so go by the literal when looking for the file on
// disk.
inline constexpr std::string_view BONUS = "BounsModleSave";
inline constexpr std::string_view COMBO = "ComboModelSave";
inline constexpr std::string_view SCORE_SYS = "ScoreSysModleSave";
inline constexpr std::string_view LEVEL_PROGRESS_MAIN = "LevelProgressMainSave";
// This key and DAILY_CHALLENGE_PLAY belong to separate records with separate files; both are in
// the important list.
inline constexpr std::string_view LEVEL_PROGRESS_DAILY_CHALLENGE = "LevelProgressDailyChallenge";
inline constexpr std::string_view LEVEL_PROGRESS_BET = "LevelProgressBet";
inline constexpr std::string_view MAIN_PLAY = "MainPlay";
inline constexpr std::string_view DAILY_CHALLENGE_PLAY = "DailyChallengePlay";
inline constexpr std::string_view RECOVER_SERVICE = "RecoverServiceModleSave";
inline constexpr std::string_view PLAYER_PROFILE = "PlayerProfileSave";
inline constexpr std::string_view PROPERTY = "PropertySave";
inline constexpr std::string_view PLAYER_SETTING = "PlayerSettingSave";
inline constexpr std::string_view GUIDE = "Guide";
inline constexpr std::string_view IAP = "IAPSave";
inline constexpr std::string_view REWARD = "RewardSave";
inline constexpr std::string_view ADS = "ADSSave";
inline constexpr std::string_view AdsRevenue = "AdsRevenueSave";
inline constexpr std::string_view ONE_OFF = "OneOffSave";
inline constexpr std::string_view NOTIFICATION = "NotificationData";
inline constexpr std::string_view GAME_LOG_3RD_EVENT = "GameLogThirdSDKSave";
inline constexpr std::string_view INIT_DATA = "InitDataModleSave";
// CacheRewardCtrl stores its record under this key.
inline constexpr std::string_view CACHE_REWARD = "CacheModleSave";
inline constexpr std::string_view USER_SYSTEM_SETTINGS = "UserSystemSettingsSave";
inline constexpr std::string_view AB_TEST_DATA = "ABTestSave";
inline constexpr std::string_view GDPR_MODEL = "GDPR";
// This text and the next are easy to swap: STAR_CHEST holds StarRankProfileKey, while STAR_RANK
// holds the one starting with Real. Exchanging them would hand each module the other's stored
// text.
inline constexpr std::string_view STAR_CHEST = "StarRankProfileKey";
inline constexpr std::string_view STAR_RANK = "RealStarRankProfileKey";
inline constexpr std::string_view DAILY_MISSION = "DailyMission";
inline constexpr std::string_view COLLECT_MISSION = "CollectMission";
inline constexpr std::string_view DAILY_BONUS = "DailyBonus";
inline constexpr std::string_view BACK_DOOR = "BackDoor";
inline constexpr std::string_view AQUARIUM = "Aquarium";
inline constexpr std::string_view WHEEL = "Wheel";
inline constexpr std::string_view MULTI_REWARD_RV_IN_LEVEL = "MultiRewardRvInLevel";
inline constexpr std::string_view FEATRURE_CONFIG_FROM_NET = "FeautreConfigFromNet";
inline constexpr std::string_view BALL = "Ball";
inline constexpr std::string_view PASS = "Pass";
inline constexpr std::string_view MINI_GAME_ONE_BY_ONE = "MiniGameOneByOne";
inline constexpr std::string_view MINI_GAME_PUZZLE = "MiniGamePuzzle";
inline constexpr std::string_view Fishing = "Fishing";
inline constexpr std::string_view CHARACTER = "Character";
inline constexpr std::string_view MINI_GAME_BINGO = "MiniGameBingo";
inline constexpr std::string_view MINI_GAME_PIG = "MiniGamePig";
inline constexpr std::string_view FORCE_RV = "ForceRv";
inline constexpr std::string_view MINI_GAME_Race = "MiniGameRace";

// Every known key.
std::vector<std::string> GetAllPoint();
// The keys whose change starts a write pass at once.
std::vector<std::string> GetImpontPoint();
// The keys that never go to the server and are never taken from it.
std::vector<std::string> GetServerExcept();

} // namespace Velmora::SaveModleName
