/*
 * Holds the fixed numbers, colours, flags and names that the interface shares. The structs serve
 * as named scopes and have no instance data. Their three functions are the exceptions to plain
 * constants: one hands out the per-run combo list, and two turn a claim state or a reward count
 * into one of the animation names declared beside them. Several values are tied to one another
 * without the compiler checking it, so a change to one may need its partner changed too.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/logic/DailyChallengeCtrl.h"
#include "engine/core/Math.h"

namespace Velmora {

/// Timings, colours and design values that windows and the table view share.
struct CommonUIConst {
    static constexpr float MIN_ALPHA_VALUE_FOR_RAY_BLOCK = 0.1f;
    static constexpr float MOVE_CENTER_TIME_BOX = 0.6f;
    static constexpr float MOVE_CENTER_TIME_THEME = 0.48f;
    // At this ratio the 750 by 1334 design screen measures 7.5 by 13.34 units.
    static constexpr float PIXELS_PER_UNIT = 100.0f;
    static constexpr float TIME_DURATION_TINY = 0.015f;
    // The names do not rank the lengths: this "short" time is 1.0, longer than
    // TIME_DURATION_NORMAL at 0.26. Check the value before swapping one for another.
    static constexpr float TIME_DURATION_SHORT = 1.0f;
    static constexpr float TIMEDURATION_VERY_SHORT = 0.1f;
    static constexpr float FOCUS_TIME_MIN_INTERVAL = 3.0f;
    static constexpr float TIMEDURATION_LEVEL_COMPLETE_WAIT = 0.2f;
    static constexpr float TIME_DURATION_NORMAL = 0.26f;
    static constexpr float DURATION_ITEM_MOVE_OUT = 0.26f;
    // One past 255, the largest value of a byte. The float below repeats the number and must
    // change with it.
    static constexpr int MAX_ASCII_VALUE = 256;
    static constexpr float MAX_ASCII_VALUE_AS_FLOAT = 256.0f;
    static constexpr float DESIGN_SCREEN_WIDTH = 750.0f;
    static constexpr float DESIGN_SCREEN_HEIGHT = 1334.0f;
    static constexpr float MIN_VALUE_FOR_SCREEN_ASPECT = 0.005f;
    static constexpr int DEFAULT_FPS = 60;
    // A valid JSON object without members, which a parser accepts where it would reject an empty
    // text.
    static constexpr std::string_view EMPTY_JSON_CONTENT = "{}";
    static constexpr float TIME_DURATION_GUIDE_SHOW = 0.36f;
    static constexpr float TIME_DURATION_GUIDE_HIDE = 0.2f;
    static constexpr float TIME_DURATION_GUIDE_TIP = 3.0f;
    // Twice TIME_DURATION_PLAY_GROUND_OUTLINE; nothing derives one from the other, so keep the
    // ratio by hand if it matters.
    static constexpr float TIME_DURATION_PLAY_GROUND_OUTLINE_LONG = 0.52f;
    static constexpr float TIME_DURATION_PLAY_GROUND_OUTLINE = 0.26f;
    static constexpr float TIME_DURATION_CLUE = 0.2f;
    static constexpr float TIME_DELAY_SHOW_COMBO = 0.05f;
    // Four thirds, written to float precision; in seconds that is 80 frames at DEFAULT_FPS.
    static constexpr float TIME_DURATION_SHOW_COMBO = 1.3333334f;
    static constexpr float TIME_DELAY_TAIL_EFFECT_DESTROY = 1.0f;
    static constexpr float ALPHA_TRANSPARENT = 0.0f;
    static constexpr float ALPHA_UNTRANSPARENT = 1.0f;

    // The same opaque white as DARK_BACKGROUND_COLOR, so comparing colours cannot tell the two
    // apart.
    static constexpr Color HIDE_BACKGROUND_COLOR{1, 1, 1, 1};
    static constexpr Color DARK_BACKGROUND_COLOR{1, 1, 1, 1};
    // The last component is the alpha, from 0 to 1: 180 of 255 is about 0.71. The float literal
    // matters, as 180 / 255 in whole numbers would be 0.
    static constexpr Color TINT_BACKGROUND_COLOR{1, 1, 1, 180.0f / 255};
    static constexpr Color GUIDE_DARK_BACKGROUND_COLOR{1, 1, 1, 200.0f / 255};
    static constexpr Color GUIDE_TINT_BACKGROUND_COLOR{1, 1, 1, 140.0f / 255};
    static constexpr Color COLOR_TOTAL_TRANSPARENT{1, 1, 1, 0};
    static constexpr Color COLOR_HALF_TRANSPARENT{1, 1, 1, 0.5f};
};

/// The level screen's values and the asset names of its parts.
struct GamePlayConst {
    static constexpr int GAMEPLAY_OWN_ORDER = 200;
    static constexpr int MIN_NO_REPEAT_SEED_COUNT = 5;
    static constexpr int CARD_LETTER_SIZE = 42;
    static constexpr int CARD_INTERVAL_V = 95;
    static constexpr int CARD_INTERVAL_H = 194;
    // Leaves 40 of the 750 design width free. At MAX_PLAYGROUND_SCALE a full 710 becomes 781, so
    // the scale limit alone does not keep it within the screen.
    static constexpr float MAX_PLAYGROUND_WIDTH = 710.0f;
    static constexpr int CARD_LAYER_OFFSET_Y = 8;
    static constexpr float EXIT_FROM_GAME_ANI_DURATION = 0.4f;
    static constexpr float MIN_PLAYGROUND_SCALE = 0.4f;
    static constexpr float MAX_PLAYGROUND_SCALE = 1.1f;
    // Equal to CARD_SCALE_NORNAL, so going from one to the other changes no size until one of them
    // is edited.
    static constexpr float CARD_SCALE_SELECT = 1.0f;
    static constexpr float CARD_SCALE_NORNAL = 1.0f;
    static constexpr int BALL_COUNT_FOR_LEVEL_MAX = 20;
    static constexpr int BALL_COUNT_FOR_LEVEL_MIN = 4;
    // The same as BALL_COUNT_FOR_LEVEL_MIN but a separate constant; raising one leaves the other
    // behind.
    static constexpr int LESS_BALL_COUNT_IN_PLAYGROUND = 4;
    static constexpr int SORT_ORDER_PER_CARD = 2;
    static constexpr float DURATION_CARD_SHAKE = 0.2f;
    static constexpr float DURATION_CARD_SELECT_WITH_SCALE = 0.25f;
    static constexpr float DURATION_CARD_SELECT_WITHOUT_SCALE = 0.05f;
    static constexpr float DELAY_TURNOVER_ON_CORRECT_MANUAL = 0.2f;
    static constexpr float DELAY_TURNOVER_ON_CORRECT_LETTER_HINT = 0.4f;
    static constexpr float DURATION_CARDHINT_ITEM_FLY = 0.3f;
    static constexpr float INTERVAL_DROPDOWN_FROM_TOP = 0.02f;
    // Equal to the interval above, so the two cases are spaced alike until one of them is changed.
    static constexpr float INTERVAL_DROPDOWN_FROM_TOP_DIFF_LAYER = 0.02f;
    static constexpr float USE_ITEM_CD_SHUFFLE = 2.0f;
    static constexpr float USE_ITEM_CD_CARD_HINT = 0.5f;
    static constexpr float USE_ITEM_CD_LETTER_HINT = 0.2f;
    static constexpr float USE_ITEM_CD_UNDO = 0.2f;
    // Six times the plain letter hint's 0.2.
    static constexpr float USE_ITEM_CD_LETTER_HINT_FINISH_WORD = 1.2f;
    static constexpr float DURATION_CARD_TURN_OVER = 0.4f;
    // A combo count within this limit is no proof that ComboResPathList has an entry for it; check
    // the list's size before indexing.
    static constexpr int COMBO_MAX_COUNT = 8;
    static constexpr int MAX_ROW_COUNT_IN_ANSWER_AREA = 5;
    static constexpr bool HIDE_OTHERS_ON_SHOW_BONUS = true;
    static constexpr bool IS_MOVE_BOTTOM_BTN = true;
    static constexpr int SPLIT_LEVEL_COUNT_PER_FILE = 100;
    // Ids start at 1, so a position counted from 0 is the id less this value: level 1 is at 0.
    static constexpr int LEVEL_ID_FIRST_MAIN_LEVEL = 1;
    static constexpr int DEFAULT_HARD_LEVEL = 1;
    static constexpr int MAX_ITEM_COUNT_IN_VIEW = 99;
    // One below DailyPuzzlePlayConst::LEVEL_ID_DAILY_PUZZLE_TUTOR, so ids up to this limit do not
    // meet the daily puzzle ids declared there. Raising it would make the ranges overlap.
    static constexpr int LEVEL_ID_MAX = 99999;
    static constexpr int MAX_STAR_IN_LEVEL = 3;
    static constexpr float CREATE_CARDS_INTERVAL = 0.015f;
    static constexpr float FLY_COIN_TIME_INGAME_LEVEL = 1.5f;

    // These are plain text to the compiler: a name that no longer matches its template still
    // builds, so rename both together.
    static constexpr std::string_view TEMPLATE_HOME_UI = "HomeUI";
    static constexpr std::string_view TEMPLATE_MainGameUI = "MainGameUI";
    static constexpr std::string_view TEMPLATE_PLAY_GROUND = "Playground";
    static constexpr std::string_view TEMPLATE_HELP_CONTENT_UI = "HelpContentUI";
    static constexpr std::string_view TEMPLATE_SETTING_UI = "SettingUI";
    static constexpr std::string_view TEMPLATE_PAUSE_UI = "GamePauseUI";
    static constexpr std::string_view TEMPLATE_LEVEL_SUMMARY = "LevelSummaryUI";
    static constexpr std::string_view TEMPLATE_PLAY_GROUND_CARD_LAYER = "PlaygroundCardLayer";
    static constexpr std::string_view TEMPLATE_PLAY_GROUND_CARD_ROW = "PlaygroundCardRow";
    static constexpr std::string_view TEMPLATE_CARD = "GameCardItem";
    static constexpr std::string_view TEMPLATE_MOVE_HINT_CARD = "GameCardItemForMovingHint";
    static constexpr std::string_view TEMPLATE_IN_EFFECT_MAGIC_STICK = "MagicStick";
    static constexpr std::string_view TEMPLATE_IN_EFFECT_ADD_SCORE = "AddScoreEffect";

    /// The combo effects by combo count; nothing fills it, so its readers take it as possibly empty.
    static const std::vector<std::string>& ComboResPathList();
};

// Fixed switches and ids of the daily puzzle; its level ids lie above GamePlayConst::LEVEL_ID_MAX.
struct DailyPuzzlePlayConst {
    static constexpr bool PLAY_LIKE_MAIN_GAME = true;
    static constexpr bool IS_LOAD_DAILY_LEVEL_DATA = false;
    static constexpr bool IS_UPSIDE_DOWN = false;
    static constexpr int SUB_LEVEL_COUNT_PER_DAY = 3;
    static constexpr int LEVEL_ID_DAILY_PUZZLE_TUTOR = 100000;
    static constexpr int LEVEL_ID_DAILY_PUZZLE_TUTOR_OLD = 100010;
    static constexpr int LEVEL_ID_DAILY_PUZZLE_DEFAULT = 20190101;
    // 2019 is odd and 2020 even, as the names say; a replacement has to keep that parity.
    static constexpr int YEAR_ID_LEVEL_DATA_ODD = 2019;
    static constexpr int YEAR_ID_LEVEL_DATA_EVEN = 2020;
    // The {0} must be filled in before use: with 7 the path ends in "DPJson_7". The text carries
    // no file extension.
    static constexpr std::string_view LEVEL_DATA_FILE_FORMAT_DAILY = "Configs/DailyChallenge/DPJson_{0}";
};

// Layout and timing of the bonus window. Between its normal and centre positions the collect
// button moves by 175.
struct BonusUIConst {
    static constexpr float BONUS_REWARD_HEIGHT = 700.0f;
    static constexpr float COLLECT_BUTTON_NORMAL_POS_X = -175.0f;
    static constexpr float COLLECT_BUTTON_CENTER_POS_X = 0.0f;
    // Seven words at three to a line need three lines, the last one partly filled: 132 high at
    // WORDS_HEIGHT each, before any offset.
    static constexpr int WORDS_NUMBER_PER_LINE = 3;
    static constexpr int WORDS_HEIGHT = 44;
    static constexpr float ITEM_OFFSET_Y = -8.0f;
    // The same length as the scale time below, so a fade and a scaling started together also end
    // together.
    static constexpr float INFO_PANEL_ALPHA_ANIM_TIME = 0.26f;
    static constexpr float INFO_PANEL_SCALE_ANIM_TIME = 0.26f;
};

/// The animator state and end-event names used across the interface.
struct CommonAnimalName {
    // The value is what counts, not the constant's name: OnCover is "Cover" and FlipOpenQuick is
    // "FanPai". A constant ending in EndEventName belongs to the state it is named after; states
    // such as Show and Appear have none here.
    static constexpr std::string_view Show = "Show", Hide = "Hide", Disable = "Disable", Appear = "Appear",
                                      Disappear = "Disappear", Open = "Open",
                                      OpenEndEventName = "CallOnOpenAnimationEnd", Close = "Close",
                                      CloseEndEventName = "CallOnCloseAnimationEnd",
                                      ComplicatedOpen = "ComplicatedOpen", ComplicatedClose = "ComplicatedClose",
                                      Win = "Win", OnCover = "Cover", OnCoverEndEventName = "CallOnCoverAnimationEnd",
                                      OnReveal = "Reveal", OnRevealEndEventName = "CallOnRevealAnimationEnd",
                                      OnVisible = "Visible", OnVisibleEndEventName = "CallOnVisibleAnimationEnd",
                                      OnInvisible = "Invisible",
                                      OnInvisibleEndEventName = "CallOnInvisibleAnimationEnd", ChestLocked = "Locked",
                                      ChestUnlocked = "Unlocked", Rotate = "Rotate", HideTimer = "HideTimer",
                                      ChestOpening = "Opening", ChestClosing = "Closing", ChestOpened = "Opened",
                                      BtnZoomInOut = "ZoomInOut", BtnSelect = "Select", BtnUnSelect = "UnSelect",
                                      Init = "Init", Loop = "Loop", FlipOpen = "FlipOpen", FlipClose = "FlipClose",
                                      FlipOpenQuick = "FanPai", FlipCloseQuick = "BiPai", AppearLeft = "AppearLeft",
                                      AppearRight = "AppearRight", AppearRewardOne = "Appear_1",
                                      AppearRewardTwo = "Appear_2", AppearRewardThree = "Appear_3",
                                      AppearRewardFour = "Appear_4", Explode = "Explode", Shake = "Shake",
                                      Shake2 = "Shake_02", ScoreAdd = "ScoreAdd", ShowTimer = "ShowTimer";

    // Unlock gives "Unlocked", Claimed gives "Opened" and Opening gives "Opening"; any other state
    // gives "Locked". ChestClosing is never returned.
    static std::string GetRewardChestAniName(RewardClaimState claimState);
    /// "Appear_1" to "Appear_4"; empty, with an error, for any other count.
    static std::string GetRewardAppearAniNameByCount(int rewardCount);
};

} // namespace Velmora
