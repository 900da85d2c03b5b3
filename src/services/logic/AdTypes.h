#pragma once

#include "engine/core/Enum.h"

namespace Velmora {

/// Where an interstitial is asked for. The analytics report 0 to 2 as "inv_levelpass", 3 as "inv_wheel" and 4 as
/// "inv_levelpause".
VELMORA_ENUM(InterstitialAdsSourceType, DailyChallengeComplete = 0, BetLevelComplete = 1, MainLevelComplete = 2,
             DailyWheelComplete = 3, MainLevelPause = 4);

/// Where a rewarded video is asked for; the analytics report "rv_" followed by the member name.
VELMORA_ENUM(RVAdsSourceType, none = 0, rv_ingame = 1, game_stuck_main = 2, game_stuck_daily_challenge = 3,
             game_stuck_bet = 4, main_level_pass_summary = 5, daily_challenge_level_pass_summary = 6,
             bet_level_pass_summary = 7, home_free_coin = 8, daily_wheel = 9, star_box = 10, pass = 11, submarine = 12,
             fishing = 13, daily_bonus = 14);

/// What an interstitial request ends with.
VELMORA_ENUM(InterstitialStatus, Close = 0, Failed = 1, NotReady = 2, Other = 3);

/// What a rewarded video tells its caller. A video that pays gives `Successful` and then `Close`, a skipped one only
/// `Close`; callers grant on `Successful` alone.
VELMORA_ENUM(RewardVideoStatus, Successful = 0, Failed = 1, NotReady = 2, Cancel = 3, Close = 4, Other = 5);

/// Rewarded-video spots outside the placement list, reported with what the player did there.
VELMORA_ENUM(RvAdsSpecialPos, lucky_wheel = 0, daily_rewards = 1, multitimes_rv_inlevel_diamond = 2,
             multitimes_rv_inlevel_collectmission = 3);
VELMORA_ENUM(RvAdsAction, show = 0, open = 1, watch = 2, reward = 3);

/// Raises an event of the ads' own (the ready changes, pause, resume, soft restart) on the bus, without a body.
void BroadcastAdsEvent(const char* name);

} // namespace Velmora
