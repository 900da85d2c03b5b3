#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/config/ConfigRecords.h"
#include "engine/core/Enum.h"
#include "framework/Singleton.h"

namespace Velmora {

/// Every sound of the game; a member's name is the name of its clip in the pack. Members without a clip are silent.
VELMORA_ENUM(SoundConfigEnum, au_none = 0, au_game_startGame, au_game_initDeal, au_game_flip, au_game_wrong,
             au_game_Collect1, au_game_Collect2, au_game_Collect3, au_game_Collect4, au_game_Collect5, au_game_Collect6,
             au_game_Collect7, au_game_Collect8, au_game_Collect9, au_game_Collect10, au_game_Collect11,
             au_game_Collect12, au_game_Collect13, au_game_Collect14, au_game_Collect15, au_game_link, au_game_hint,
             au_game_undo, au_game_autoCollect, au_game_pass, au_starChest_starDrop, au_common_coinCollect,
             au_game_magicAppear, au_game_magicHit, au_game_event, au_common_UIClose, au_common_UIOpen,
             au_common_boxOpen, au_common_ProgressBar, au_common_click, au_loading, au_game_HeartAppear,
             au_game_CollectHearts, au_OceanTour_ProgressBar_full, au_OceanTour_number_StatusChange,
             au_DailyChallenge_MedalGot, au_DailyChallenge_MedalLight, au_GetaFish, au_common_bubble,
             au_ChangeTheme_bubble, au_StarBox_pop, au_TapFish, au_GameEndAnimation, au_PlaceDecoration,
             au_common_check, au_common_unlock, au_LuckyWheel_big, au_openShop, au_StarRank_up, au_StarRank_down,
             bgm_minimerge, au_minimerge_drag, au_minimerge_fly, au_minimerge_merge_success, au_minimerge_open_jar,
             au_game_getSeashells, au_common_instructions_step, au_sea_collection_NextGoalAppear,
             au_sea_collection_NextGoalFall, au_game_multiply_icon_show, au_game_multiply_icon_swing,
             au_game_multiply_icon_reward, au_jigsawPiece_show, au_jigsawPiece_place, au_jigsawPiece_complete,
             au_DailyWheelLeveUp, au_DailyWheelResult, au_DailyWheelRun, au_dailybonus_got_fish, au_levelup_popup,
             au_ball_roll, au_ball_reward, au_ball_fish_fly, au_AlbumBoxGetReward, au_pass_levelup, au_pass_linemove,
             au_puzzle_getpiece, au_fishing_enter, au_fishing_long, au_fishing_short, au_fishing_enter_water,
             au_fishing_get_fish, au_fishing_click_player, au_fishing_click_player_2, au_fishing_click_player_3,
             au_fishing_click_player_4, au_bingo_hit, au_bingo_coin_hit, au_bingo_shell_hit, au_bingo_complete,
             au_bingo_reward, au_pig_save, au_pig_savefull, au_pig_break, au_pig_result, au_pig_pop);

/// The sounds that the build ships, from the sound table, played by member or by name. A member without a row is
/// played under the empty name, which plays nothing.
class SoundConfigManager : public Singleton<SoundConfigManager> {
public:
    /// Once; of a name given twice the first row stays.
    void Init();
    const SoundConfig* GetSoundConfig(SoundConfigEnum soundType) const;
    std::string GetSoundName(SoundConfigEnum soundType) const;
    void PlayAudio(SoundConfigEnum soundType) const;
    /// Through the sound manager; an empty name plays nothing.
    static void PlayAudio(std::string_view soundName);
    void PlayLongAudio(SoundConfigEnum soundType, bool loop) const;
    /// The background music by its sound name; nothing in the game plays music, so nothing calls this.
    void PlayBgm(SoundConfigEnum bgmType, bool withAni) const;
    static void StopBgm(bool withAni);
    void StopLongAudio(SoundConfigEnum soundType, bool withFade) const;

private:
    std::map<SoundConfigEnum, SoundConfig> library;
};

} // namespace Velmora
