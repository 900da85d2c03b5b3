/*
 * Gives the game one place for compile-time switches, shared numbers and the texts that name
 * events. Nearly everything is an inline constexpr value, so there is no state and no order of
 * calls, and a changed value takes effect only once the files that include it are compiled again.
 * The exception is the configuration key, a function that fetches its text at run time. The event
 * names say nothing about the data sent with them, so sender and receiver have to agree on that
 * themselves.
 */
#pragma once

#include <string>
#include <string_view>

// Values shared across the game: switches and numbers fixed when the game is built, the member that holds the
// analytics white list, and the names of the events sent over the event bus, spelled as the senders and receivers
// both use them.
namespace Velmora {

namespace CommonConst {
// These switches are constants, so code may test them in an if constexpr or a static_assert, and
// nothing can flip them while the game runs. In a plain if, the branch that is switched off must
// still compile.
inline constexpr bool ALL_CONFIG_DATA_IS_ENCRYPT = true;
// The two white list switches are separate values, and nothing here keeps both from being true, so
// the code that reads them settles which one comes first.
inline constexpr bool DEBUG_IGNORE_WHITE_LIST = false;
inline constexpr bool DEBUG_FORCE_IN_WHITE_LIST = false;
inline constexpr bool DEBUG_SKIP_TERMS_NOTICE_UI = false;
inline constexpr int VERSION_CODE_MIN = 0;
inline constexpr int VERSION_CODE_MAX = 999;
// Neither score switch is worked out from the other: turning this one off leaves
// SCORE_ENABLE_IN_GAMEPLAY as it is, so code that depends on both has to test both.
inline constexpr bool SCORE_ENABLE = true;
inline constexpr bool SCORE_ENABLE_IN_GAMEPLAY = false;
inline constexpr bool GOOGLE_REVIEW = false;
inline constexpr bool JUMP_TO_FIRST_LEVEL = true;
inline constexpr bool GUIDE_ENABLE = true;
inline constexpr bool Theme_ENABLE = false;
inline constexpr bool DAILY_PUZZLE_ENABLE = true;
inline constexpr bool ADS_ENABLE = true;
inline constexpr bool DAILY_REWARD_ENABLE = true;
inline constexpr bool VERSION_UPDATE_ENABLE = false;
inline constexpr bool GDPR_ENABLE = true;
inline constexpr bool SOUND_ENABLE = true;
inline constexpr bool SPEED_UP_ENABLE = false;
inline constexpr bool MAIN_COMPLETE_GOLD_REWARD_ENABLE = true;
inline constexpr bool VIBRATE_ENABLE = false;
inline constexpr bool STAR_RANK_ENABLE = true;
// Turnover and drop have a constant each although both are 2, so one can be tuned without moving
// the other.
inline constexpr int SOUND_INTERVAL_FOR_CARD_TURNOVER = 2;
inline constexpr int SOUND_INTERVAL_FOR_CARD_DROP = 2;
inline constexpr int SOUND_COUNT_IGNORE_INTERVAL = 3;
// An int, so integer code has to multiply before it divides: 3 * 100 / 4 gives 75, but 3 / 4 * 100
// gives 0.
inline constexpr int PERCENTAGE_FULL = 100;
// Lies below 0, so 0 stays free as a real count or index. It needs a signed type: converted to an
// unsigned 32-bit integer it becomes 4294967295 and a test for less than 0 no longer finds it.
inline constexpr int EMPTY_VALUE = -1;
// A bound to compare with, not a number to count up from: floats of this size lie 64 apart, so
// adding 1 gives the same value back. It is also not the largest float, which is about 3.4e38.
inline constexpr float MAX_VALUE = 1000000000.0f;
// Small but positive, so zero and negative numbers lie below it. A search for a maximum that
// starts here would pass over them.
inline constexpr float MIN_VALUE = 0.000001f;
inline constexpr int MIN_WIN_COUNT_FOR_WINNING_STREAK = 2;
// The two kinds are plain ints, not an enum, so the compiler accepts other numbers in their place.
// Neither is 0, so a zero-initialised field matches neither kind.
inline constexpr int COIN_FISH = 1;
inline constexpr int DIAMOND_FISH = 2;
/// The configuration key, from the settings: 32 lower-case letters and digits, the AES-256 key of the encrypted
/// configuration texts and of the remote feature file.
std::string PRIVATE_LEVEL_DATA_KEY_ENCRYPT();
} // namespace CommonConst

namespace ConfigPath {
// The text, not the constant's name, is what has to match the data, capital letters included.
inline constexpr std::string_view WHITELIST_GAMELOGWHITELIST_KEY = "GameLogWhiteList";
} // namespace ConfigPath

namespace MessageEventName {
// Comparing string views goes by length and characters, case included, so use the constants
// instead of typing the texts again. Each view points to a literal that lives for the whole run,
// so a receiver may keep it without copying.
inline constexpr std::string_view PROGRESS_CHANGED = "progress_changed";
inline constexpr std::string_view PROGRESS_LOADING = "progress_loading";
inline constexpr std::string_view PRELOAD_FINISHED_IN_LOADING = "preload_finished_in_loading";
inline constexpr std::string_view UI_VIEW_REFRESH = "ui_viewrefresh";
inline constexpr std::string_view UI_VIEW_ENTER = "ui_view_enter";
// The text ends in "poing", unlike the constant's name. Code or data that spells the event out has
// to use the text exactly as it stands here.
inline constexpr std::string_view UI_HOME_FLUSH_COLLECTION_RED_POINT = "ui_home_flush_collection_red_poing";
inline constexpr std::string_view UI_NEW_ENTER_VIEW_HOME = "ui_new_enter_view_home";
// The text speaks of the main menu while the constant speaks of settings, so a search for one does
// not find the other.
inline constexpr std::string_view UI_SETTING_REFRESH = "ui_mainmenu_refreshuidata";
inline constexpr std::string_view UI_GAME_PLAY_REFRESH_SHOW_TIMER = "ui_gameplay_refresh_showtimer";
inline constexpr std::string_view UI_GAME_PLAY_REFRESH_HAND_DIRECTION = "ui_gameplay_refresh_handdirection";
inline constexpr std::string_view UI_GAME_PLAY_REFRESH_CARD_FONT = "ui_gameplay_refresh_cardfont";
inline constexpr std::string_view UI_GAME_PLAY_REFRESH_BOTTOM_TOOLBAR_STAY_IN_GAME =
    "ui_gameplay_refresh_bottom_toolbar_stay_in_game";
inline constexpr std::string_view UI_GAME_PLAY_AUTO_HINT_ENABLE_IN_GAME = "ui_gameplay_auto_hint_enable_in_game";
inline constexpr std::string_view UI_USE_HINT_ITEM_AUTO_TIP_SHOW = "ui_gameplay_use_hint_auto_tip_show";
inline constexpr std::string_view UI_USE_HINT_ITEM_AUTO_TIP_HIDE = "ui_gameplay_use_hint_auto_tip_hide";
inline constexpr std::string_view UI_GAME_PLAY_QUICK_PLAY_ENABLE_IN_GAME = "ui_gameplay_quick_play_enable_in_game";
// The text ends in "tiop"; the constant hides that from code that uses it.
inline constexpr std::string_view UI_HOME_REFRESH_MAINLEVEL_TIP = "ui_home_refresh_mainlevel_tiop";
// The three level start texts carry no "ui_", though their constants begin with UI_.
inline constexpr std::string_view UI_LEVEL_START_MAIN = "level_start_main";
inline constexpr std::string_view UI_LEVEL_START_DAILY_CHALLENGE = "level_start_daily_challenge";
inline constexpr std::string_view UI_LEVEL_START_BET_MODE = "level_start_bet_mode";
inline constexpr std::string_view UI_GAME_PLAY_REFRESH_CARD_FACE = "ui_gameplay_refresh_cardface";
inline constexpr std::string_view GAME_PLAY_ENTER_STATE_AUTOCOMPLETE = "gameplay_enter_state_autocomplete";
inline constexpr std::string_view UI_PAUSE_BACK_HOME = "ui_pause_home";
inline constexpr std::string_view UI_PAUSE_NEW_DEAL = "ui_pause_new_deal";
inline constexpr std::string_view UI_PAUSE_REPLAY = "ui_pause_replay";
inline constexpr std::string_view UI_GAME_STUCK_NEW_DEAL = "ui_game_stuck_new_deal";
inline constexpr std::string_view UI_GAME_STUCK_REPLAY = "ui_game_stuck_replay";
inline constexpr std::string_view UI_GAME_STUCK_GIVEUP = "ui_game_stuck_give_up";
inline constexpr std::string_view UI_QUIT_FROM_BET_BACK_HOME = "ui_quit_from_bet_home";
inline constexpr std::string_view UI_GAME_DRAW_MODE_CONFIRM_NEW_DEAL = "ui_game_draw_mode_confirm_new_deal";
inline constexpr std::string_view GUIDE_START = "guide_start";
inline constexpr std::string_view GUIDE_FINISH = "guide_finish";
inline constexpr std::string_view GUIDE_INNER_CLOSE_IN_VIEW = "guide_inner_close_in_view";
inline constexpr std::string_view BD_RAPID_PASS = "bd_rapid_pass";
inline constexpr std::string_view BD_RAPID_GAME_STUCK = "bd_rapid_game_stuck";
// This text and the next one lack the "bd_" that the other BD_ names nearby carry, so a filter on
// that prefix would miss them.
inline constexpr std::string_view BD_SHOW_MAGIC_STICK = "show_magic_stick";
inline constexpr std::string_view BD_SHOW_LEVEL_SEED_INFO = "show_level_seed_info";
inline constexpr std::string_view BD_DAILYCHALLENGE_DATACHANGED = "bd_dailychallenge_datachanged";
inline constexpr std::string_view UI_GAME_PLAY_REFRESH_CARD_BACK = "ui_gameplay_refresh_cardback";
inline constexpr std::string_view UI_HOME_APPEAR_FROM_GAME = "ui_home_appear_from_game";
inline constexpr std::string_view UI_HOME_DISAPPEAR_TO_GAME = "ui_home_disappear_to_game";
inline constexpr std::string_view UI_COIN_COUNT_CHANGED = "ui_coin_count_changed";
inline constexpr std::string_view UI_DIAMOND_COUNT_CHANGED = "ui_diamond_count_changed";
inline constexpr std::string_view UI_BACKGROUNDUNLOCK_FLYBACKGROUND_FINISH = "ui_backgroundunlock_flybackground_finish";
inline constexpr std::string_view UI_SHOW_QUIT_CONFIRM_BET = "ui_show_quit_confirm_bet";
// The text has CLOSE in capitals, so a lower-case spelling would be a different event.
inline constexpr std::string_view UI_CLOSE_QUIT_CONFIRM_BET = "ui_CLOSE_quit_confirm_bet";
inline constexpr std::string_view APP_LOW_MEMORY = "app_low_memory";
inline constexpr std::string_view NEW_SUPPORT_MESSAGE = "new_support_msg";
inline constexpr std::string_view ALL_SUPPORT_MSG_READ = "all_support_msg_read";
inline constexpr std::string_view WILL_PURCHASED_PRODUCT = "will_purchase_product";
// This text is also the beginning of the next one, so a receiver has to compare whole names;
// matching by prefix would take the finished event for this one.
inline constexpr std::string_view THEME_BG_CHANGE = "theme_bg_changed";
inline constexpr std::string_view THEME_BG_CHANGE_FINISHED = "theme_bg_changed_finished";
// Not the same event as UI_COIN_COUNT_CHANGED: the texts differ by "ui_", so a receiver of one is
// not thereby a receiver of the other. The diamond pair is split in the same way.
inline constexpr std::string_view COIN_COUNT_CHANGED = "coin_count_changed";
inline constexpr std::string_view DIAMOND_COUNT_CHANGED = "diamond_count_changed";
inline constexpr std::string_view DRAWCARD_SUCCESS = "drawcard_success";
inline constexpr std::string_view CARDDECK_UNLOCK = "carddeck_unlock";
inline constexpr std::string_view DAILYCHALLENGE_PASSLEVEL = "dailychallenge_passlevel";
inline constexpr std::string_view UI_WHEEL_FLUSH_RETAIN_TIMES = "ui_wheel_flush_retain_times";
inline constexpr std::string_view UI_STAR_BOX_REFRESH = "ui_star_box_refresh";
inline constexpr std::string_view UI_DAILY_REWARD_FLY_COIN = "ui_daily_reward_fly_coin";
inline constexpr std::string_view UI_DAILY_REWARD_FLY_DIAMOND = "ui_daily_reward_fly_diamond";
inline constexpr std::string_view UI_DAILY_REWARD_SHOW_TIP = "ui_daily_reward_show_tip";
inline constexpr std::string_view UI_DAILY_CHALLENGE_TIP_VISIBLE = "ui_daily_challenge_tip_visible";
inline constexpr std::string_view UI_THEME_CHANGE_ANI = "ui_theme_change_ani";
inline constexpr std::string_view UI_THEME_CANCEL_ANI = "ui_theme_cancel_ani";
inline constexpr std::string_view AQUARIUM_SPECIAL_UNLOCK = "aquarium_special_unlock";
inline constexpr std::string_view AQUARIUM_SCENE_STATE_CHANGED = "aquarium_scene_state_changed";
inline constexpr std::string_view DAILY_REWARD_BEFORE_CLOSE = "daily_reward_before_close";
inline constexpr std::string_view USER_INFO_REFRESH = "user_info_refresh";
inline constexpr std::string_view UI_BALL_ENTER_NEW_DAY = "ui_ball_enter_new_day";
inline constexpr std::string_view FISH_UNLOCK = "fish_unlock";
inline constexpr std::string_view DECO_UNLOCK = "deco_unlock";
inline constexpr std::string_view AQUA_UNLOCK = "aqua_unlock";
inline constexpr std::string_view FISH_GOT = "fish_got";
inline constexpr std::string_view UI_VIEW_CLOSE_FISH_CYCLE_DES = "ui_view_close_fish_cycle_des";
inline constexpr std::string_view FISH_SCENE_SCALED = "fish_scene_scaled";
// The text says "buy" where the constant says GOT, and it is a separate event from "fish_got".
inline constexpr std::string_view FISH_GOT_NEW = "fish_buy_new";
inline constexpr std::string_view FISH_DROP_OVER = "fish_drop_over";
inline constexpr std::string_view FISH_RESET_OWNED = "fish_reset_owned";
inline constexpr std::string_view FISH_DECO_APPEAR = "fish_deco_appear";
inline constexpr std::string_view FISH_AFTER_DECO_APPEAR = "fish_after_deco_appear";
inline constexpr std::string_view FISH_PLACE_FISH = "fish_place_fish";
inline constexpr std::string_view FISH_MOVE_TO_BAG_OVER = "fish_move_to_bag_over";
inline constexpr std::string_view AQUARIUM_RESTART = "aquarium_restart";
inline constexpr std::string_view FISHING_ON_CLICK = "fishing_on_click";
inline constexpr std::string_view FISHING_ON_GET = "fishing_on_get";
inline constexpr std::string_view FISHING_ON_OUT = "fishing_on_out";
inline constexpr std::string_view FISHING_ON_SHOW = "fishing_on_show";
inline constexpr std::string_view APP_PAUSE = "app_pause";
inline constexpr std::string_view APP_RESUME = "app_resume";
inline constexpr std::string_view APP_FAKE_REBOOT = "app_fake_reboot";
inline constexpr std::string_view KEYBOARD_KEY_DOWN = "keyboard_down";
inline constexpr std::string_view KEYBOARD_KEY_UP = "keyboard_up";
// From here on some texts are written in joined capitalised words instead of with underscores.
// Bringing them into one style would change the event names.
inline constexpr std::string_view ANI_EVENT_CARD_FLIP_OPEN_OVER = "FlipOpenEnd";
inline constexpr std::string_view ANI_EVENT_CARD_FLIP_CLOSE_OVER = "FlipCloseEnd";
inline constexpr std::string_view CLICK_FISH_SCENE = "ClickFishScene";
inline constexpr std::string_view ANI_EVENT_LEVEL_SUMMARY_REWARDS = "RewardAppear";
inline constexpr std::string_view ANI_EVENT_LEVEL_SUMMARY_NEW_RECORD = "NewRecordAni";
inline constexpr std::string_view FISH_SCENE_SWITCH_READY = "FishSceneSwitchReady";
inline constexpr std::string_view FISH_SCENE_SWITCH_START = "FishSceneSwitchStart";
inline constexpr std::string_view FISH_SCENE_SWITCH_OVER = "FishSceneSwitchOver";
inline constexpr std::string_view BD_BG_GRAY_FOR_VIDEO_RECORD = "backdoor_gray_bg_for_video_record";
inline constexpr std::string_view ADS_RV_READY_CHANGED = "ads_rv_ready_changed";
inline constexpr std::string_view ADS_IV_READY_CHANGED = "ads_iv_ready_changed";
// The constant and its text are spelled differently, so renaming the constant would leave the
// event itself as it is.
inline constexpr std::string_view LOCALIZATION_EXCHNAGE = "localization_exchange";
} // namespace MessageEventName

} // namespace Velmora
