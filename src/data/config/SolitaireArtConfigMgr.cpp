/*
 * Holds the art settings as rows of key and text in one map obtained from PerRun, and parses the
 * text again on each typed read. Rows enter through LoadRows, either from the packaged table or
 * from a JSON text, and OverrideValue can then change the text of a key already present. Loading
 * has to come before overrides and reads, since a lookup never fills the map.
 */
#include "data/config/SolitaireArtConfigMgr.h"

#include <charconv>

#include "data/config/ConfigManager.h"
#include "engine/core/Fields.h"
#include "engine/core/PerRun.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    // std::from_chars takes neither leading spaces nor a plus, so both are removed first. Tabs and
    // line breaks are left in and make the parse fail.
    while (!text.empty() && (text.front() == ' ' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: read as an int, "0.5" stops at the point and is refused.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::map<std::string, SolitaireArtConfig, std::less<>>& SolitaireArtConfigMgr::featureDict() {
    return PerRun<std::map<std::string, SolitaireArtConfig, std::less<>>>();
}

void SolitaireArtConfigMgr::LoadDictData(bool forceReload) {
    LoadRows(ConfigManager::GetSolitaireArtConfigData(), forceReload);
}

bool SolitaireArtConfigMgr::LoadConfigByContent(std::string_view content, bool forceReload) {
    std::vector<SolitaireArtConfig> rows;
    try {
        // The text is parsed in full before LoadRows runs, so a failure leaves the map as it was.
        rows = FromJsonText<std::vector<SolitaireArtConfig>>(content);
    } catch (const JsonError& error) {
        Debugger::LogDError(std::string("exception in SolitaireArtConfigMgr LoadConfigByContent ") + error.what());
        return false;
    }
    LoadRows(rows, forceReload);
    return true;
}

void SolitaireArtConfigMgr::LoadRows(const std::vector<SolitaireArtConfig>& rows, bool forceReload) {
    auto& dict = featureDict();
    for (const SolitaireArtConfig& row : rows) {
        // An existing key keeps its row unless forceReload is set; then the last of several equal
        // keys wins, and a text set by OverrideValue is replaced too.
        const auto [at, added] = dict.emplace(row.Key, row);
        if (!added && forceReload) {
            at->second = row;
        }
    }
}

template <class T>
T SolitaireArtConfigMgr::GetValueByKey(SolitaireArtConfigEnum key) {
    const std::string name = EnumName(key);
    const auto& dict = featureDict();
    const auto found = dict.find(name);
    if (found == dict.end()) {
        Debugger::LogDError("SolitaireArtConfigMgr GetValueByKey error key is not exist :" + name);
        return T{};
    }
    const std::string& text = found->second.Value;
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        using Number = std::conditional_t<std::is_same_v<T, float>, float, int>;
        // A bool is read through an int: "2" gives true, "0" and "-1" give false, and the words
        // "true" and "false" do not parse.
        Number number{};
        if (!ParseNumber(text, number)) {
            Debugger::LogDError("SolitaireArtConfigMgr value \"" + text + "\" of " + name + " does not parse");
            return T{};
        }
        if constexpr (std::is_same_v<T, bool>) {
            return number > 0;
        } else {
            return number;
        }
    }
}

// Each type callers use needs its instantiation here, as the template bodies are not in the
// header.
template bool SolitaireArtConfigMgr::GetValueByKey<bool>(SolitaireArtConfigEnum);
template int SolitaireArtConfigMgr::GetValueByKey<int>(SolitaireArtConfigEnum);
template float SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum);
template std::string SolitaireArtConfigMgr::GetValueByKey<std::string>(SolitaireArtConfigEnum);

template <class T>
std::vector<T> SolitaireArtConfigMgr::GetValueListByKey(SolitaireArtConfigEnum key) {
    std::vector<T> list;
    const auto& dict = featureDict();
    // A missing key gives an empty list without a log entry, unlike GetValueByKey.
    if (const auto found = dict.find(EnumName(key)); found != dict.end()) {
        ToolString::SetValueListDataByString(found->second.Value, list, ",");
    }
    return list;
}

template std::vector<int> SolitaireArtConfigMgr::GetValueListByKey<int>(SolitaireArtConfigEnum);
template std::vector<float> SolitaireArtConfigMgr::GetValueListByKey<float>(SolitaireArtConfigEnum);
template std::vector<std::string> SolitaireArtConfigMgr::GetValueListByKey<std::string>(SolitaireArtConfigEnum);

// The new text is stored without being parsed, so one that does not fit its type is noticed only
// when a typed read fails. An unknown key changes nothing and returns false.
bool SolitaireArtConfigMgr::OverrideValue(std::string_view key, std::string value) {
    auto& dict = featureDict();
    const auto found = dict.find(key);
    if (found == dict.end()) {
        return false;
    }
    found->second.Value = std::move(value);
    return true;
}

} // namespace Velmora
