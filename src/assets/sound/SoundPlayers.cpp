/*
 * Turns sound names into playing AASoundItem players, with the subclass supplying players and
 * clips through MakePlayer, LoadClip and GiveBack. One-shot sounds share the list soundItems,
 * which a player joins once its clip has loaded; long sounds keep a player under their name in
 * soundItemForLongAudioDict. Since callbacks may run at once or frames later, a long sound's
 * request is noted in pendingLongAudio before its player is asked for. Players go back through
 * MyDestroy, which calls RecycleItem here.
 */
#include "assets/sound/SoundPlayers.h"

#include <algorithm>

#include "assets/sound/AASoundItem.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace Velmora {
namespace {

/// Carries the release timer, which ends with the root.
class AASoundRoot : public Component {};

} // namespace

void SoundPlayers::InitPath(std::string templatePathValue, std::string assetRootPathValue) {
    templatePath = std::move(templatePathValue);
    assetRootPath = std::move(assetRootPathValue);
}

// Does nothing while the root is alive, so GetSoundItem can call it for each new player without
// starting a second timer.
void SoundPlayers::Init() {
    if (soundRoot.Get()) {
        return;
    }
    Node* root = Node::Create("_SoundRoot");
    root->keepAcrossScenes = true;
    soundRoot = root;
    // The managers live as long as the run, as the root's timer does.
    root->AddComponent<AASoundRoot>()->Every(AUTO_RELEASE_TIME, AUTO_RELEASE_TIME, [this] { AutoReleaseSoundItem(); });
}

// Checked when a sound is requested, so muting does not stop what is already playing.
bool SoundPlayers::Refused(std::string_view soundName) const {
    return soundName.empty() || isMute || std::ranges::find(MuteAudio, soundName) != MuteAudio.end();
}

// Returns a copy without dead handles. Callers may destroy players while walking it, although
// RecycleItem erases from soundItems at the same time.
std::vector<AASoundItem*> SoundPlayers::SoundItems() const {
    std::vector<AASoundItem*> items;
    for (const Handle<AASoundItem>& item : soundItems) {
        if (item.Get()) {
            items.push_back(item.Get());
        }
    }
    return items;
}

// A name without an entry and an entry whose player is gone both give null.
AASoundItem* SoundPlayers::LongAudioItem(std::string_view soundName) const {
    const auto found = soundItemForLongAudioDict.find(soundName);
    return found == soundItemForLongAudioDict.end() ? nullptr : found->second.Get();
}

void SoundPlayers::PlayAudio(std::string_view soundName) {
    if (Refused(soundName)) {
        return;
    }
    const std::string name(soundName);
    const auto play = [this, name](AASoundItem* item) {
        LoadClip(item, name, {item, [this, item, name](bool loaded) {
                                  if (!loaded) {
                                      // Nothing to play: the player goes back, and is not lost.
                                      item->MyDestroy();
                                      return;
                                  }
                                  item->PlayWithAutoRelease(true);
                                  // Joining the list only now keeps a player that is still loading
                                  // from being picked as idle by another request. The history
                                  // likewise counts only sounds that really started.
                                  soundItems.push_back(item);
                                  AddAudioPlayHistory(name);
                              }});
    };
    // Dead handles go first, because the search below uses each handle's player without a null
    // check.
    std::erase_if(soundItems, [](const Handle<AASoundItem>& item) { return !item.Get(); });
    const auto idle =
        std::ranges::find_if(soundItems, [](const Handle<AASoundItem>& item) { return !item.Get()->IsPlaying(); });
    if (idle != soundItems.end()) {
        AASoundItem* item = idle->Get();
        item->Stop();
        // Taken off the list before loading, so the next request cannot choose the same player; it
        // rejoins when its sound starts.
        soundItems.erase(idle);
        play(item);
        return;
    }
    GetSoundItem(play);
}

void SoundPlayers::PlayAudio(std::string_view soundName, float intermission) {
    if (const auto found = audioPlayHistory.find(soundName); found != audioPlayHistory.end()) {
        lastPlayTime = found->second;
        // Times are in milliseconds: an intermission of 0.5 gives 500, so a sound started 300 ms
        // ago is skipped and one started exactly 500 ms ago plays. A name with no history always
        // goes on to the normal checks.
        if (Clock::UnixMilliseconds() - lastPlayTime < static_cast<std::int64_t>(intermission * 1000)) {
            return;
        }
    }
    PlayAudio(soundName);
}

void SoundPlayers::StartLong(AASoundItem* item, const std::string& name, bool loop) {
    if (item->IsPlaying()) {
        item->Stop();
    }
    LoadClip(item, name, {item, [item, loop](bool loaded) {
                              if (!loaded) {
                                  return;
                              }
                              // Loading resets the loop flag, so the wish is applied only now.
                              // Playing without auto release lets the player keep its clip after
                              // the sound ends.
                              item->SetVolume(1);
                              item->PlayWithAutoRelease(false);
                              item->LoopState(loop);
                          }});
}

void SoundPlayers::PlayLongAudio(std::string_view soundName, bool loop) {
    if (Refused(soundName)) {
        return;
    }
    const std::string name(soundName);
    if (AASoundItem* item = LongAudioItem(name)) {
        StartLong(item, name, loop);
        return;
    }
    // One player per name: a second request while the first is being made only updates the wish.
    const bool making = pendingLongAudio.contains(name);
    // Noted before GetSoundItem, because a manager that makes players at once runs the callback
    // within that call and looks for this entry. Two requests for one name, first looping and then
    // not, ask for one player, which starts without looping.
    pendingLongAudio[name] = loop;
    if (making) {
        return;
    }
    GetSoundItem([this, name](AASoundItem* item) {
        // Stored before the wish is checked, so a player that arrives after a stop is kept under
        // its name for the next request.
        soundItemForLongAudioDict[name] = item;
        const auto pending = pendingLongAudio.find(name);
        if (pending == pendingLongAudio.end()) {
            // Stopped before its player came.
            return;
        }
        const bool wantedLoop = pending->second;
        pendingLongAudio.erase(pending);
        StartLong(item, name, wantedLoop);
    });
}

// The player stays in the dictionary after a stop, so playing the name again reuses it.
void SoundPlayers::StopLongAudio(std::string_view soundName, bool withFade) {
    if (soundName.empty()) {
        return;
    }
    if (const auto pending = pendingLongAudio.find(soundName); pending != pendingLongAudio.end()) {
        pendingLongAudio.erase(pending);
    }
    AASoundItem* item = LongAudioItem(soundName);
    if (!item) {
        return;
    }
    if (withFade) {
        item->StartFade(0, 0.5f);
    } else {
        item->Stop();
    }
}

// Hands back the listed one-shot players and the long ones. Both loops walk copies, so recycling
// cannot disturb them. Clearing pendingLongAudio makes a long sound's player that arrives later
// stay silent.
void SoundPlayers::StopAllAudio() {
    for (AASoundItem* item : SoundItems()) {
        item->MyDestroy();
    }
    soundItems.clear();
    for (const auto& [name, item] : std::map(soundItemForLongAudioDict)) {
        if (item.Get()) {
            item.Get()->MyDestroy();
        }
    }
    soundItemForLongAudioDict.clear();
    pendingLongAudio.clear();
}

void SoundPlayers::PauseAllAudio() {
    for (AASoundItem* item : SoundItems()) {
        item->Pause();
    }
    for (const auto& [name, item] : soundItemForLongAudioDict) {
        if (item.Get()) {
            item.Get()->Pause();
        }
    }
    // Music is not in either collection, so the subclass passes the pause on to its own music
    // player.
    PauseMusic(true);
}

void SoundPlayers::UnPauseAllAudio() {
    for (AASoundItem* item : SoundItems()) {
        item->UnPause();
    }
    for (const auto& [name, item] : soundItemForLongAudioDict) {
        if (item.Get()) {
            item.Get()->UnPause();
        }
    }
    PauseMusic(false);
}

// Prepares a new player before handing it over: the root must exist to become its parent, and
// owner must be set because MyDestroy uses it to return the player. If no node or no AASoundItem
// comes, loadedCallback is not called.
void SoundPlayers::GetSoundItem(Action<AASoundItem*> loadedCallback) {
    MakePlayer([this, loadedCallback](Node* node) {
        AASoundItem* item = node ? node->GetComponent<AASoundItem>() : nullptr;
        if (!item) {
            return;
        }
        Init();
        node->SetParent(SoundRoot());
        item->owner = this;
        loadedCallback(item);
    });
}

void SoundPlayers::RecycleItem(AASoundItem* soundItem) {
    if (!soundItem) {
        return;
    }
    // The list lets go of the player before GiveBack pools or destroys it, so it cannot be picked
    // for another sound. Long sounds' entries are left alone; StopAllAudio clears those itself.
    std::erase_if(soundItems, [soundItem](const Handle<AASoundItem>& item) { return item.Get() == soundItem; });
    GiveBack(soundItem);
}

void SoundPlayers::AddAudioPlayHistory(std::string_view soundName) {
    audioPlayHistory[std::string(soundName)] = Clock::UnixMilliseconds();
    ++audioPlayCount[std::string(soundName)];
}

int SoundPlayers::GetAudioPlayCount(std::string_view soundName) const {
    const auto found = audioPlayCount.find(soundName);
    return found == audioPlayCount.end() ? 0 : found->second;
}

// Gives the start time in milliseconds, or 0 for a name that has not played.
std::int64_t SoundPlayers::GetAudioPlayLastTime(std::string_view soundName) const {
    const auto found = audioPlayHistory.find(soundName);
    return found == audioPlayHistory.end() ? 0 : found->second;
}

// With 24 players listed nothing happens; with 30, of which 22 are idle, those 22 go back and 8
// remain. Below the limit idle players are kept for reuse.
void SoundPlayers::AutoReleaseSoundItem() {
    if (soundItems.size() < kReleaseCrowd) {
        return;
    }
    for (AASoundItem* item : SoundItems()) {
        if (!item->IsPlaying()) {
            item->MyDestroy();
        }
    }
}

} // namespace Velmora
