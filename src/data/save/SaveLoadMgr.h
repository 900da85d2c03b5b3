#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/ISaveDelegate.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/SceneSingleton.h"

namespace Velmora {

/// The save-module manager. It keeps the registered modules in registration order, hands each its stored text when it
/// registers, and writes every dirty module to its own file in the data directory: at once on pause, focus loss and
/// quit, and otherwise at most every 500 ms while an important module is dirty. Each file is read, decoded and
/// written by itself, so one bad file or failed write touches no other module; the files of one write pass land on
/// the disk together, so a stop in the middle never keeps a spend without what it bought. It also builds and applies
/// the copy of the modules that the server client uploads and adopts.
class SaveLoadMgr : public Component, public SceneSingleton<SaveLoadMgr> {
public:
    /// Texts decoded from a server copy, by module key.
    using RemoteData = OrderedMap<std::string, std::string>;

    static constexpr double kSaveIntervalSeconds = 0.5;

    SaveLoadMgr();

    /// Before any module registers. Throws VelmoraException "SaveLoadMgr init error !!!" for a missing list.
    void Init(std::vector<std::string> imponentPoints, std::vector<std::string> allPoints);

    /// Registers the module under its key and restores it at once from its stored text ("" when there is none). A key
    /// registered again is replaced in place. A stored text the module cannot use is kept aside beside the saves.
    void RegisterAutoSave(ISaveDelegate* iSaveDelegate, bool isLoadNow);
    void UnregisterAutoSave(ISaveDelegate* iSaveDelegate);
    std::string GetSaveContent(std::string_view key);
    /// Whether this run found the module's file unreadable and kept it aside.
    bool WasKeptAside(std::string_view key) const { return keptAside.contains(std::string(key)); }
    std::string GetSaveData(std::string_view key, std::string_view defualtData);

    /// Start-up is done: the per-frame writes begin.
    void InitFinish();
    bool IsInitFinish() const { return initFinish; }

    /// The write pass over every dirty module. A module whose text or file could not be written stays dirty.
    void SaveAll();
    /// The server copy: an object with each registered module outside the server exceptions as its JSON text. A
    /// module that was dirty is written to its file as well, since taking its text marked it clean.
    JsonDocument Save();
    /// Decodes a server copy without applying it: all of it or nothing. A value that is no object, or any module text
    /// that does not decode, is logged and gives nothing. Known keys without a registered module are taken as they
    /// stand.
    std::optional<RemoteData> LoadRemote(const JsonDocument& user);
    /// Applies decoded texts to their modules; those of known, unregistered keys go to the cache and their files.
    void UseRemoteData(const RemoteData& data);
    /// Writes every registered module, dirty or not.
    void SaveLocal();

    static constexpr std::string_view kOneFileName = "save.dat";
    /// The write pass at once, whatever the time since the last one.
    void HighPrioritySave();
    /// More than 500 ms, either way, since the last write pass began.
    bool IsSaveIntervalPassed() const;
    /// Every registered module's text in one object by key, encoded as a save file, in "save.dat". False when a text
    /// or the file could not be written.
    bool SaveAllToOneFile();
    /// The texts of "save.dat" by key; empty when the file is missing or does not decode.
    RemoteData ReadOneFile() const;
    /// Gives each registered module its text from "save.dat", where it has one.
    void LoadFromOneFile();
    /// Every registered module's encoded text under its key in the key/value store.
    void SaveAllToKeyValueStore();
    /// The same in the preference store. Nothing reads these back.
    void SaveAllToPreferences();

    bool IsServerExcepted(std::string_view key) const;
    std::vector<ISaveDelegate*> Modules() const;

    /// The file form: the module's JSON under the save cipher, as Base64. Reads give nothing for a missing or empty
    /// file; a file that cannot be read or does not decode is logged and kept aside, and `isHeld` is set when it
    /// could not be moved either.
    static std::filesystem::path FilePath(std::string_view key);
    static bool WriteFile(std::string_view key, std::string_view text);
    /// Sets `isHeld` when the file could not be read nor set aside, and `keptAside` when it was set aside.
    static std::optional<std::string> ReadFile(std::string_view key, bool* isHeld = nullptr, bool* keptAside = nullptr);
    /// A module whose file could not be read nor set aside: nothing writes over that file in this run.
    bool IsHeld(std::string_view key) const;

protected:
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void FillCache();
    /// Hands each registered module's key and encoded text to the store; a module whose text fails stays dirty.
    void WriteEncodedTexts(const std::function<void(const std::string&, std::string)>& store);
    /// Takes the modules' texts and writes their files as one change on the disk. Answers those written; a module
    /// whose text or file failed is dirty again.
    std::vector<ISaveDelegate*> WriteModules(const std::vector<ISaveDelegate*>& modules);
    static std::optional<std::string> EncodeFile(std::string_view key, std::string_view text);
    void Hold(const std::string& key);

    std::vector<std::string> impontPoint;
    std::vector<std::string> allPoint;
    std::set<std::string, std::less<>> serverExcept;
    OrderedMap<std::string, ISaveDelegate*> allSaveInterfaces;
    OrderedMap<std::string, std::string> saveData;
    std::set<std::string> keptAside;
    std::set<std::string, std::less<>> heldFiles;
    bool cacheFilled = false;
    bool initFinish = false;
    DateTime lastSaveTime;
};

} // namespace Velmora
