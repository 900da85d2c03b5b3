#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace Velmora {

class AASoundItem;
class Node;

/// Plays short sounds and a few long ones by sound name, on players kept under "_SoundRoot". Idle players are reused
/// before new ones are made, and every five seconds a crowd of 25 or more gives its idle ones back. Each long sound
/// has one player of its own, so a stop always reaches it, even while it loads. Where players and clips come from is
/// the subclass's: the game's manager takes them from the address pool on later frames, the framework's from the
/// template pool and the asset cache at once.
class SoundPlayers {
public:
    virtual ~SoundPlayers() = default;

    static constexpr float AUTO_RELEASE_TIME = 5;
    static constexpr size_t kReleaseCrowd = 25;

    void InitPath(std::string templatePath, std::string assetRootPath);
    const std::string& GetAssetRootPath() const { return assetRootPath; }
    void Init();

    bool IsMute() const { return isMute; }
    void SetMute(bool mute) { isMute = mute; }

    void PlayAudio(std::string_view soundName);
    /// Skipped when the name played less than `intermission` seconds ago.
    void PlayAudio(std::string_view soundName, float intermission);
    void PlayLongAudio(std::string_view soundName, bool loop);
    /// With fade, to silence over half a second; also cancels a start under way.
    void StopLongAudio(std::string_view soundName, bool withFade);
    void StopAllAudio();
    void PauseAllAudio();
    void UnPauseAllAudio();

    /// A new player under the sound root.
    void GetSoundItem(Action<AASoundItem*> loadedCallback);
    /// Forgets the player and hands it back as the subclass does.
    void RecycleItem(AASoundItem* soundItem);
    /// Loads a clip into a player; `done` gets whether one came. The player holds no clip when none did.
    virtual void LoadClip(AASoundItem* item, const std::string& soundName, Action<bool> done) = 0;
    void AddAudioPlayHistory(std::string_view soundName);
    std::int64_t GetAudioPlayLastTime(std::string_view soundName) const;
    /// How many times the sound has started playing in this run.
    int GetAudioPlayCount(std::string_view soundName) const;
    void AutoReleaseSoundItem();

    /// The one-shot players, playing or idle.
    std::vector<AASoundItem*> SoundItems() const;
    AASoundItem* LongAudioItem(std::string_view soundName) const;
    Node* SoundRoot() const { return soundRoot.Get(); }

    std::vector<std::string> MuteAudio;

protected:
    virtual void MakePlayer(Action<Node*> made) = 0;
    virtual void GiveBack(AASoundItem* item) = 0;
    virtual void PauseMusic(bool paused) = 0;

    std::string templatePath;
    std::string assetRootPath;

private:
    bool Refused(std::string_view soundName) const;
    void StartLong(AASoundItem* item, const std::string& name, bool loop);

    Handle<Node> soundRoot;
    bool isMute = false;
    std::vector<Handle<AASoundItem>> soundItems;
    std::map<std::string, Handle<AASoundItem>, std::less<>> soundItemForLongAudioDict;
    /// Long sounds whose player is still being made, with the loop wish; a stop removes the entry.
    std::map<std::string, bool, std::less<>> pendingLongAudio;
    std::int64_t lastPlayTime = 0;
    std::map<std::string, std::int64_t, std::less<>> audioPlayHistory;
    std::map<std::string, int, std::less<>> audioPlayCount;
};

} // namespace Velmora
