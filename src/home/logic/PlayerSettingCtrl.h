#pragma once

#include <functional>
#include <string>

#include "assets/localization/TextLocalizaionMgr.h"
#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The saved record "PlayerSettingSave". `Version` 0 marks a record that has not yet been through the conversion.
struct PlayerSettingSaveData {
    int Version = 0;
    bool SoundState = true;
    bool MusicState = false;
    bool VibrationState = false;
    bool GravityState = false;
    bool IsDraw3 = false;
    bool IsCardBoldFaced = true;
    bool IsRightHanded = true;
    bool IsShowTimer = true;
    bool NeedWinAnimation = true;
    bool IsBottomToolbarStayInGame = true;
    bool IsAutoHintEnable = true;
    bool IsQuickPlayForCollect = true;
    LocalizationType localizationType = LocalizationType::en;

    // Saved as "LocalizationType", which in C++ would hide the type of the same name.
    template <class FieldListType>
    void ListFields(FieldListType& fieldList) {
        fieldList.AddAll("Version, SoundState, MusicState, VibrationState, GravityState, IsDraw3, IsCardBoldFaced, "
                         "IsRightHanded, IsShowTimer, NeedWinAnimation, IsBottomToolbarStayInGame, IsAutoHintEnable, "
                         "IsQuickPlayForCollect, LocalizationType",
                         Version, SoundState, MusicState, VibrationState, GravityState, IsDraw3, IsCardBoldFaced,
                         IsRightHanded, IsShowTimer, NeedWinAnimation, IsBottomToolbarStayInGame, IsAutoHintEnable,
                         IsQuickPlayForCollect, localizationType);
    }
};

/// The player's settings: sound and music, draw mode, card face, hand, timer, win animation, bottom bar, automatic
/// hints, quick play and language. The settings window and the language choice change them; the level screens, the
/// text lookups and the sound players read them. The sound switch mutes the effects and the music players.
class PlayerSettingCtrl : public RecordSaveCtrl<PlayerSettingSaveData> {
public:
    static constexpr int CURRENT_VERSION = 12;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;

    /// The system's language as the host reports it, such as "de_DE.UTF-8"; tests set their own.
    static void SetSystemLanguageSource(std::function<std::string()> source);
    static LocalizationType SystemLanguage();
    /// The player's group of the quick-play test, asked once per install at the end of loading.
    void SetQuickPlayGroupSource(std::function<int()> source) { quickPlayGroup = std::move(source); }

    /// Also starts the support chat with the player's record, once a run, so the settings window's chat row can
    /// open it.
    void UpdateOnFinishedLoading();
    void StopMusic();
    void InitMusic();
    void SetMusic(int musicType);

    bool SoundState() const { return record.SoundState; }
    bool MusicState() const { return record.MusicState; }
    bool VibrationState() const { return record.VibrationState; }
    bool GravityState() const { return record.GravityState; }
    void SetSoundState(bool on);
    void SetMusicState(bool on);
    void SetVibrationState(bool on);
    void SetGravityState(bool on);

    bool IsDraw3() const { return record.IsDraw3; }
    void SetIsDraw3(bool value) { Set(record.IsDraw3, value); }
    bool IsCardBoldFaced() const { return record.IsCardBoldFaced; }
    void SetIsCardBoldFaced(bool value) { Set(record.IsCardBoldFaced, value); }
    bool IsRightHanded() const { return record.IsRightHanded; }
    void SetIsRightHanded(bool value) { Set(record.IsRightHanded, value); }
    bool IsShowTimer() const { return record.IsShowTimer; }
    void SetIsShowTimer(bool value) { Set(record.IsShowTimer, value); }
    bool NeedWinAnimation() const { return record.NeedWinAnimation; }
    void SetNeedWinAnimation(bool value) { Set(record.NeedWinAnimation, value); }
    bool IsBottomToolBarStayInGame() const { return record.IsBottomToolbarStayInGame; }
    void SetIsBottomToolBarStayInGame(bool value) { Set(record.IsBottomToolbarStayInGame, value); }
    bool IsAutoHintEnable() const { return record.IsAutoHintEnable; }
    void SetIsAutoHintEnable(bool value) { Set(record.IsAutoHintEnable, value); }
    bool IsQuickPlayForCollect() const { return record.IsQuickPlayForCollect; }
    void SetIsQuickPlayForCollect(bool value) { Set(record.IsQuickPlayForCollect, value); }
    LocalizationType GetLocalizationType() const { return record.localizationType; }
    void SetLocalizationType(LocalizationType value);

protected:
    void OnRecordLoaded() override;

private:
    void InitSupport();
    void Set(bool& field, bool value) {
        field = value;
        SetIsNeedSave(true);
    }
    /// Mutes the effects and the music exactly when the sound is off.
    void ApplySoundState();

    std::function<int()> quickPlayGroup;
    bool supportStarted = false;
};

} // namespace Velmora
