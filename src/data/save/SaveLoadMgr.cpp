/*
 * Moves module texts between the registered modules, a memory cache and one encoded file per key.
 * `Init` comes first, since its key lists decide what the first lookup reads, and a registering
 * module is restored from the cache at once. After `InitFinish`, frame updates save when an
 * important module is dirty and the interval has passed; losing focus, pausing and quitting save
 * directly. Failed writes leave modules dirty for the next pass. For the server, `Save` builds the
 * copy, `LoadRemote` decodes one without applying it, and `UseRemoteData` applies it.
 */
#include "data/save/SaveLoadMgr.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/network/GameLogicServerController.h"
#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Preferences.h"
#include "framework/VelmoraException.h"
#include "utils/Debugger.h"
#include "utils/EncryptUtility.h"

namespace Velmora {

SaveLoadMgr::SaveLoadMgr() : lastSaveTime(Clock::LocalNow()) {}

void SaveLoadMgr::Init(std::vector<std::string> imponentPoints, std::vector<std::string> allPoints) {
    // Both lists are required: without keys nothing would be read from disk, and without important
    // keys no frame update would start a save.
    if (imponentPoints.empty() || allPoints.empty()) {
        throw VelmoraException("SaveLoadMgr init error !!!");
    }
    impontPoint = std::move(imponentPoints);
    allPoint = std::move(allPoints);
    const std::vector<std::string> except = SaveModleName::GetServerExcept();
    serverExcept = {except.begin(), except.end()};
}

std::filesystem::path SaveLoadMgr::FilePath(std::string_view key) {
    return Files::DataDirectory() / std::string(key);
}

std::optional<std::string> SaveLoadMgr::EncodeFile(std::string_view key, std::string_view text) {
    try {
        // An encoding failure becomes an empty result, so one bad module cannot break off a pass
        // over the others.
        return EncryptUtility::EncryptWithStringResult(text);
    } catch (const std::exception& error) {
        Debugger::LogDErrorFormat("Save module {0} could not be encoded: {1}", key, error.what());
        return std::nullopt;
    }
}

bool SaveLoadMgr::WriteFile(std::string_view key, std::string_view text) {
    const std::optional<std::string> encoded = EncodeFile(key, text);
    // A text that could not be encoded never reaches the file, which keeps its former content.
    return encoded && Files::TryReplace(FilePath(key), *encoded);
}

// Gives a text only when the file decodes to something. A missing or blank file gives nothing and
// touches neither flag, so the caller must set both to false beforehand.
std::optional<std::string> SaveLoadMgr::ReadFile(std::string_view key, bool* isHeld, bool* keptAside) {
    const std::filesystem::path path = FilePath(key);
    // A file that was read but not understood, or a folder in its place, is set aside before anything can write over
    // it. A file that could not be read, or not be moved, is held: nothing writes to its path in this run, and the
    // next start reads it again.
    const auto hold = [&] {
        if (isHeld) {
            *isHeld = true;
        }
    };
    const auto keepAside = [&] {
        if (!Files::KeepAside(path)) {
            hold();
        } else if (keptAside) {
            *keptAside = true;
        }
    };
    std::optional<std::string> encoded;
    try {
        encoded = Files::Read(path);
    } catch (const std::exception& error) {
        Debugger::LogDErrorFormat("{0}\n读取  存档失败", error.what());
        std::error_code kind;
        // The overload with an error code does not throw, which matters inside this handler.
        if (std::filesystem::is_directory(path, kind)) {
            keepAside();
        } else {
            hold();
        }
        return std::nullopt;
    }
    if (!encoded || SaveRecord::IsBlank(*encoded)) {
        return std::nullopt;
    }
    std::string text;
    try {
        // A decoding exception leaves `text` empty, so it takes the same path below as a file that
        // decodes to nothing.
        text = EncryptUtility::DecryptWithStringContent(*encoded);
    } catch (const std::exception& error) {
        Debugger::LogDErrorFormat("{0}\n读取  存档失败", error.what());
    }
    if (text.empty()) {
        // A file with content that gives no text was cut short or spoilt; keep it for a look rather than overwrite it.
        Debugger::LogDErrorFormat("The save file {0} does not decode", key);
        keepAside();
        return std::nullopt;
    }
    return text;
}

void SaveLoadMgr::Hold(const std::string& key) {
    // The insertion succeeds once per key, so the error is logged the first time and not on
    // repeated holds.
    if (heldFiles.insert(key).second) {
        Debugger::LogDErrorFormat("The save file {0} cannot be read nor moved: module {0} is not saved in this run",
                                  key);
    }
}

bool SaveLoadMgr::IsHeld(std::string_view key) const {
    return heldFiles.contains(key);
}

void SaveLoadMgr::FillCache() {
    // Set before the loop, so the files are read a single time. `Init` must have supplied the keys
    // by then: with an empty list the first lookup would cache nothing, and this flag would
    // prevent another try.
    cacheFilled = true;
    for (const std::string& key : allPoint) {
        bool isHeld = false;
        bool aside = false;
        std::optional<std::string> text = ReadFile(key, &isHeld, &aside);
        if (isHeld) {
            Hold(key);
        }
        if (aside) {
            keptAside.insert(key);
        }
        if (!text) {
            // Earlier versions kept the same encoded text in the key/value store.
            if (const std::optional<std::string> entry = KeyValueStore::Default().Find(key);
                entry && !SaveRecord::IsBlank(*entry)) {
                // A store entry that does not decode is logged and leaves the module without a
                // text, which means a new record at registration.
                try {
                    text = EncryptUtility::DecryptWithStringContent(*entry);
                } catch (const std::exception& error) {
                    Debugger::LogDErrorFormat("{0}\n读取  存档失败", error.what());
                }
            }
        }
        // Empty texts are not cached, so a lookup falls back to the caller's default.
        if (text && !text->empty()) {
            saveData[key] = std::move(*text);
        }
    }
}

std::string SaveLoadMgr::GetSaveData(std::string_view key, std::string_view defualtData) {
    if (!cacheFilled) {
        FillCache();
    }
    const auto entry = saveData.find(std::string(key));
    return entry != saveData.end() ? entry->second : std::string(defualtData);
}

std::string SaveLoadMgr::GetSaveContent(std::string_view key) {
    return key.empty() ? std::string() : GetSaveData(key, "");
}

void SaveLoadMgr::RegisterAutoSave(ISaveDelegate* iSaveDelegate, bool /*isLoadNow*/) {
    if (!iSaveDelegate) {
        return;
    }
    const std::string key = iSaveDelegate->SaveContentKey();
    if (!key.empty()) {
        // A second module with the same key takes the place of the first.
        allSaveInterfaces[key] = iSaveDelegate;
    }
    const std::string text = GetSaveContent(key);
    // A refused blank text has nothing worth keeping, so the file is set aside only when real
    // content was refused.
    if (!iSaveDelegate->RecoverSaveData(text) && !SaveRecord::IsBlank(text)) {
        // The module has started anew; its next write must not destroy the only copy of what could not be read.
        std::error_code error;
        // The refused text may have come from the key/value store, in which case there is no file
        // to move.
        if (std::filesystem::exists(FilePath(key), error)) {
            if (Files::KeepAside(FilePath(key))) {
                keptAside.insert(key);
            } else {
                Hold(key);
            }
        }
        // Drops the refused text, so a later registration under this key starts from a new record
        // instead of failing on it again.
        saveData.erase(key);
    }
}

void SaveLoadMgr::UnregisterAutoSave(ISaveDelegate* iSaveDelegate) {
    // Searches by pointer instead of asking for the key: the base destructor calls this when the
    // derived part that supplies the key is already gone. It also keeps a replaced module from
    // removing its successor.
    for (auto entry = allSaveInterfaces.begin(); entry != allSaveInterfaces.end(); ++entry) {
        if (entry->second == iSaveDelegate) {
            allSaveInterfaces.erase(entry);
            return;
        }
    }
}

// Returns a separate list, so a module that registers or leaves during a pass does not invalidate
// the loop. The pointers are not owned.
std::vector<ISaveDelegate*> SaveLoadMgr::Modules() const {
    std::vector<ISaveDelegate*> modules;
    for (const auto& [key, module] : allSaveInterfaces) {
        modules.push_back(module);
    }
    return modules;
}

bool SaveLoadMgr::IsServerExcepted(std::string_view key) const {
    return serverExcept.contains(key);
}

void SaveLoadMgr::InitFinish() {
    GetNode().keepAcrossScenes = true;
    // Until this is set, `OnUpdate` does nothing, so frame updates cannot start a save while
    // modules are still being registered.
    initFinish = true;
}

// Writes the given modules whether dirty or not and returns those whose files were replaced.
// Taking a text marks the module clean, so each failure on the way has to mark it dirty again.
std::vector<ISaveDelegate*> SaveLoadMgr::WriteModules(const std::vector<ISaveDelegate*>& modules) {
    std::vector<ISaveDelegate*> batch;
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (ISaveDelegate* module : modules) {
        const std::string key = module->SaveContentKey();
        const std::optional<std::string> text = module->SaveContent();
        if (!text) {
            module->SetIsNeedSave(true);
            continue;
        }
        // The cache takes the new text before the disk does, so a module that registers again in
        // this run gets its latest state even if the write fails.
        saveData[key] = *text;
        // A held key ends here with its text in memory: it is neither marked dirty again nor
        // reported as written.
        if (IsHeld(key)) {
            continue;
        }
        std::optional<std::string> encoded = EncodeFile(key, *text);
        if (!encoded) {
            module->SetIsNeedSave(true);
            continue;
        }
        // `batch` and `files` grow together, because the results below are matched to modules by
        // index.
        batch.push_back(module);
        files.emplace_back(FilePath(key), std::move(*encoded));
    }
    // One change on the disk: a coin spent and what it bought land in the same pass, or neither does.
    const std::vector<bool> done = Files::TryReplaceTogether(files);
    std::vector<ISaveDelegate*> written;
    for (size_t i = 0; i < batch.size(); ++i) {
        if (done[i]) {
            written.push_back(batch[i]);
        } else {
            batch[i]->SetIsNeedSave(true);
        }
    }
    return written;
}

void SaveLoadMgr::SaveAll() {
    // The interval restarts even when nothing is dirty or a write fails, so failed modules are
    // retried by frame updates after a full interval and not on the next frame.
    lastSaveTime = Clock::LocalNow();
    std::vector<ISaveDelegate*> dirty;
    for (ISaveDelegate* module : Modules()) {
        if (module->IsNeedSave()) {
            dirty.push_back(module);
        }
    }
    const std::vector<ISaveDelegate*> written = WriteModules(dirty);
    // A pass that wrote only modules kept from the server does not count towards the upload; one
    // with several synced modules counts once.
    if (std::ranges::any_of(written,
                            [this](ISaveDelegate* module) { return !IsServerExcepted(module->SaveContentKey()); })) {
        GameLogicServerController::SetDataDirty();
    }
}

// Collects the current texts of the synced modules for the upload, clean ones included. Taking a
// text clears the dirty flag, so modules that were dirty must also be written to disk here, or
// their changes would be missed by the next save pass.
JsonDocument SaveLoadMgr::Save() {
    std::vector<ISaveDelegate*> dirty;
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    JsonDocument copy;
    Json& object = copy.Writer().Value();
    object = Json::object();
    for (ISaveDelegate* module : Modules()) {
        const std::string key = module->SaveContentKey();
        if (IsServerExcepted(key)) {
            continue;
        }
        // Read before `SaveContent`, which clears the flag.
        const bool wasDirty = module->IsNeedSave();
        const std::optional<std::string> text = module->SaveContent();
        if (!text) {
            // A module that gives no text is left out of the copy; the others still go.
            continue;
        }
        object[key] = *text;
        if (wasDirty) {
            saveData[key] = *text;
            if (!IsHeld(key)) {
                if (std::optional<std::string> encoded = EncodeFile(key, *text)) {
                    dirty.push_back(module);
                    files.emplace_back(FilePath(key), std::move(*encoded));
                } else {
                    module->SetIsNeedSave(true);
                }
            }
        }
    }
    const std::vector<bool> done = Files::TryReplaceTogether(files);
    for (size_t i = 0; i < dirty.size(); ++i) {
        // The copy still carries this module's text; the flag makes the next pass repeat the local
        // write.
        if (!done[i]) {
            dirty[i]->SetIsNeedSave(true);
        }
    }
    return copy;
}

// Decodes the whole copy first and changes no module, so the caller can still decide against it.
// Nothing is returned if the copy is unusable; an object without known keys gives an empty result
// instead.
std::optional<SaveLoadMgr::RemoteData> SaveLoadMgr::LoadRemote(const JsonDocument& user) {
    RemoteData data;
    const Json& object = user.Reader().Value();
    if (!object.is_object()) {
        Debugger::LogDErrorFormat("The server copy of the saves is not an object: {0}", object.dump().substr(0, 200));
        return std::nullopt;
    }
    for (const auto& [key, value] : object.items()) {
        if (IsServerExcepted(key)) {
            continue;
        }
        // Accepts a module stored as JSON text, the form `Save` produces, as well as one nested
        // directly as a value.
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        if (const auto module = allSaveInterfaces.find(key); module != allSaveInterfaces.end()) {
            std::optional<std::string> decoded = module->second->Load(text);
            if (!decoded) {
                // Half a copy mixes the server's state with this device's: the whole copy is left out.
                Debugger::LogDErrorFormat("The server copy of {0} does not decode; the copy is not used", key);
                return std::nullopt;
            }
            data[key] = std::move(*decoded);
        } else if (std::find(allPoint.begin(), allPoint.end(), key) != allPoint.end() && !SaveRecord::IsBlank(text)) {
            data[key] = text;
        }
    }
    return data;
}

void SaveLoadMgr::UseRemoteData(const RemoteData& data) {
    for (const auto& [key, text] : data) {
        if (IsServerExcepted(key)) {
            continue;
        }
        if (const auto module = allSaveInterfaces.find(key); module != allSaveInterfaces.end()) {
            // This restores the module in memory and writes no file. A module built on
            // `BaseSaveCtrl` is normally clean afterwards, so `SaveAll` would pass it by;
            // `SaveLocal` writes it.
            module->second->RecoverSaveData(text);
        } else if (std::find(allPoint.begin(), allPoint.end(), key) != allPoint.end()) {
            // A module that registers on first use finds its adopted record waiting.
            saveData[key] = text;
            if (!IsHeld(key)) {
                WriteFile(key, text);
            }
        }
    }
}

void SaveLoadMgr::SaveLocal() {
    // Writes clean modules too, and neither restarts the save interval nor counts towards the
    // upload.
    WriteModules(Modules());
}

void SaveLoadMgr::HighPrioritySave() {
    SaveAll();
}

bool SaveLoadMgr::IsSaveIntervalPassed() const {
    // The size of the difference counts, so a clock set back by an hour gives -3600 and is taken
    // as 3600 seconds passed. Without `abs`, saving would stall until the clock caught up.
    return std::abs(Clock::LocalNow().SecondsSince(lastSaveTime)) > kSaveIntervalSeconds;
}

bool SaveLoadMgr::SaveAllToOneFile() {
    Json object = Json::object();
    for (ISaveDelegate* module : Modules()) {
        const std::optional<std::string> text = module->SaveContent();
        if (!text) {
            module->SetIsNeedSave(true);
            // One module without a text ends the attempt before the file is touched, so an earlier
            // complete file is not replaced by a partial one.
            return false;
        }
        object[module->SaveContentKey()] = *text;
    }
    return WriteFile(kOneFileName, object.dump());
}

SaveLoadMgr::RemoteData SaveLoadMgr::ReadOneFile() const {
    RemoteData data;
    const std::optional<std::string> text = ReadFile(kOneFileName);
    if (!text) {
        return data;
    }
    // Parsing without exceptions yields a discarded value for broken text, which fails the object
    // test below like any other wrong type.
    const Json object = Json::parse(*text, nullptr, false);
    if (!object.is_object()) {
        Debugger::LogDErrorFormat("{0} is not an object of module texts", kOneFileName);
        return data;
    }
    for (const auto& [key, value] : object.items()) {
        // `SaveAllToOneFile` stores module texts as strings, so members of another type are
        // skipped.
        if (value.is_string()) {
            data[key] = value.get<std::string>();
        }
    }
    return data;
}

void SaveLoadMgr::LoadFromOneFile() {
    const RemoteData data = ReadOneFile();
    for (const auto& [key, text] : data) {
        // Keys without a registered module are ignored here, unlike in `UseRemoteData`, which
        // caches known ones for later.
        if (const auto module = allSaveInterfaces.find(key); module != allSaveInterfaces.end()) {
            module->second->RecoverSaveData(text);
        }
    }
}

void SaveLoadMgr::WriteEncodedTexts(const std::function<void(const std::string&, std::string)>& store) {
    for (ISaveDelegate* module : Modules()) {
        const std::string key = module->SaveContentKey();
        const std::optional<std::string> text = module->SaveContent();
        if (!text) {
            module->SetIsNeedSave(true);
            continue;
        }
        try {
            // The store call is inside the try as well, so a destination that throws a standard
            // exception leaves that module dirty and the loop goes on.
            store(key, EncryptUtility::EncryptWithStringResult(*text));
        } catch (const std::exception& error) {
            module->SetIsNeedSave(true);
            Debugger::LogDErrorFormat("Save module {0} could not be encoded: {1}", key, error.what());
        }
    }
}

void SaveLoadMgr::SaveAllToKeyValueStore() {
    WriteEncodedTexts(
        [](const std::string& key, std::string text) { KeyValueStore::Default().Set(key, std::move(text)); });
}

void SaveLoadMgr::SaveAllToPreferences() {
    WriteEncodedTexts([](const std::string& key, std::string text) { Preferences::SetString(key, std::move(text)); });
}

void SaveLoadMgr::OnUpdate() {
    if (!initFinish) {
        return;
    }
    // Only important modules start a save from here, but the save then takes all dirty ones. A
    // change in a less important module waits for such a pass or for one of the events below.
    const bool importantDirty = std::any_of(allSaveInterfaces.begin(), allSaveInterfaces.end(), [&](const auto& entry) {
        return entry.second->IsNeedSave() &&
               std::find(impontPoint.begin(), impontPoint.end(), entry.first) != impontPoint.end();
    });
    if (importantDirty && IsSaveIntervalPassed()) {
        SaveAll();
    }
}

void SaveLoadMgr::OnFocus(bool focused) {
    // Losing focus skips both the interval and the `initFinish` check, as do pausing and quitting:
    // the system may end a game in the background without another call.
    if (!focused) {
        SaveAll();
    }
}

void SaveLoadMgr::OnPause(bool paused) {
    if (paused) {
        SaveAll();
    }
}

void SaveLoadMgr::OnQuit() {
    SaveAll();
}

} // namespace Velmora
