/*
 * Keeps one map, obtained from PerRun, from key to a shared immutable row; loads, overrides and
 * reads all go through it. LoadRows is the step that adds keys, while the two Rewrite methods only
 * swap the row of a key that exists, so the table has to be loaded before overrides are applied.
 * Typed getters look the text up by the enum member's name and parse it on each call. ConnectLink
 * offers the same reading and overriding to other code as callbacks in FeatureLink.
 */
#include "data/config/FeatureConfigMgr.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "data/FeatureLink.h"
#include "data/config/ConfigManager.h"
#include "data/network/LogMask.h"
#include "engine/core/PerRun.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

// The result is a view into the given text and must not outlive it. Blank text gives an empty
// view, which both number parsers refuse.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool ParseInt(std::string_view text, int& value) {
    text = Trimmed(text);
    // std::from_chars accepts a minus but not a plus, so one leading plus is dropped by hand.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12" passes, while "12px" fails even though value already
    // holds 12.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& value) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // from_chars ignores the locale, so "0.5" reads the same where the decimal sign is a comma.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

/// One item of a list or one typed read; false when the text does not parse.
template <class T>
bool ParseItem(std::string_view text, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        // A string keeps its surrounding spaces; only numbers and flags are trimmed.
        value = std::string(text);
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text, value);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        // A JSON flag from an override arrives as its text.
        const std::string_view trimmed = Trimmed(text);
        if (trimmed == "True" || trimmed == "true") {
            value = true;
            return true;
        }
        if (trimmed == "False" || trimmed == "false") {
            value = false;
            return true;
        }
        int number = 0;
        if (!ParseInt(text, number)) {
            return false;
        }
        // Any positive number is true: "1" and "3" give true, "0" and "-1" give false.
        value = number > 0;
        return true;
    }
    return false;
}

/// Appends the items of the text; bad items are logged and skipped. False when there were no items.
template <class T>
bool AppendItems(std::string_view text, std::string_view keyName, std::vector<T>& list) {
    const std::vector<std::string> items = ToolString::SplitStringToStringList(text, ",");
    for (const std::string& item : items) {
        T value{};
        if (ParseItem(item, value)) {
            list.push_back(std::move(value));
        } else {
            Debugger::LogDError("GetValueListByKey error item \"" + item + "\" of " + std::string(keyName) +
                                " does not parse");
        }
    }
    // Tells whether the split gave items, not whether they parsed: "x,y" read as int adds nothing
    // and still returns true.
    return !items.empty();
}

} // namespace

FeatureConfigMgr::Rows& FeatureConfigMgr::featureDict() {
    return PerRun<Rows>();
}

void FeatureConfigMgr::LoadConfig(bool forceReload) {
    LoadRows(ConfigManager::GetFeatureData(), forceReload);
    // An unset getInt means the link is not connected yet. Once it is, a reload leaves the
    // callbacks alone, and with them any afterServerConfig a caller has installed.
    if (!FeatureLink::Get().getInt) {
        ConnectLink();
    }
}

// Each call replaces both callbacks, so a later call without an argument drops an earlier
// afterServerConfig.
void FeatureConfigMgr::ConnectLink(std::function<void()> afterServerConfig) {
    FeatureLink& link = FeatureLink::Get();
    link.getInt = [](std::string_view key) -> std::optional<int> {
        int value = 0;
        const std::string* text = RawValue(key);
        // A missing key and a text that is not a whole integer both give nullopt without a log,
        // whereas GetValueByKey<int> logs and gives 0.
        if (!text || !ParseInt(*text, value)) {
            return std::nullopt;
        }
        return value;
    };
    link.applyServerConfig = [afterServerConfig](const std::string& jsonText) {
        try {
            RewriteValueByNetTinyConfig(jsonText);
        } catch (const JsonError& error) {
            Debugger::LogDError(std::string("parse tiny net abconfig failed , ") + error.what());
            return;
        }
        // Reached whenever the rewrite did not throw, which includes an empty text and a walk that
        // stopped at a nested member.
        if (afterServerConfig) {
            afterServerConfig();
        }
    };
}

void FeatureConfigMgr::LoadRows(const std::vector<FeatureConfig>& rows, bool forceReload) {
    Rows& dict = featureDict();
    for (const FeatureConfig& row : rows) {
        auto shared = std::make_shared<const FeatureConfig>(row);
        // emplace leaves the row of an existing key in place. With forceReload the new row takes
        // over, so a forced reload also puts table values back over overrides applied earlier.
        const auto [at, added] = dict.emplace(row.Key, shared);
        if (!added && forceReload) {
            at->second = std::move(shared);
        }
    }
}

bool FeatureConfigMgr::Contains(std::string_view key) {
    // The map's std::less<> allows lookup by string_view without building a string.
    return featureDict().contains(key);
}

size_t FeatureConfigMgr::Count() {
    return featureDict().size();
}

// The pointer leads into the row held now. A rewrite or forced reload may release that row, so use
// or copy the text before either can happen.
const std::string* FeatureConfigMgr::RawValue(std::string_view key) {
    const Rows& dict = featureDict();
    const auto found = dict.find(key);
    return found == dict.end() || !found->second ? nullptr : &found->second->Value;
}

template <class T>
T FeatureConfigMgr::GetValueByKey(FeatureConfigEnum featureConfigName) {
    const std::string name = EnumName(featureConfigName);
    const Rows& dict = featureDict();
    const auto found = dict.find(name);
    if (found == dict.end()) {
        Debugger::LogDError("GetValueByKey error key is not exist :" + name);
        return T{};
    }
    // A key can be present with a null row, because RewriteValueByOtaConfig stores the pointers it
    // is given; it is treated as missing.
    if (!found->second) {
        Debugger::LogDError("GetValueByKey error key is not exist :" + name);
        return T{};
    }
    T value{};
    if (!ParseItem(found->second->Value, value)) {
        Debugger::LogDError("GetValueByKey error value \"" + found->second->Value + "\" of " + name +
                            " does not parse");
        // A failed parse may have left a partial number in value, so a fresh default is returned
        // instead.
        return T{};
    }
    return value;
}

template <class T>
std::vector<T> FeatureConfigMgr::GetValueListByKey(FeatureConfigEnum featureConfigName) {
    const std::string name = EnumName(featureConfigName);
    std::vector<T> list;
    if (const std::string* value = RawValue(name)) {
        AppendItems(*value, name, list);
    }
    // Covers a missing key, a text without items, and items that all failed to parse.
    if (list.empty()) {
        Debugger::LogDWarning("error in GetValueListByKey At least one must be supported name:" + name);
    }
    return list;
}

template <class T>
std::vector<std::vector<T>> FeatureConfigMgr::GetListValueListByKey(FeatureConfigEnum featureConfigName,
                                                                    std::string_view layer0SplitChar,
                                                                    std::string_view /*layer1SplitChar*/) {
    const std::string name = EnumName(featureConfigName);
    std::vector<std::vector<T>> outer;
    if (const std::string* value = RawValue(name)) {
        // With "|" as the outer separator, "1,2|3" gives {{1, 2}, {3}}. The inner list is added
        // before its items are parsed, so a part whose items all fail leaves an empty list and
        // later parts keep their positions.
        for (const std::string& part : ToolString::SplitStringToStringList(*value, layer0SplitChar)) {
            // The inner separator is always ",".
            AppendItems(part, name, outer.emplace_back());
        }
    }
    if (outer.empty()) {
        Debugger::LogDWarning("error in GetValueListByKey At least one must be supported name:" + name);
    }
    return outer;
}

// The template bodies are in this source file, so each type used elsewhere has to be instantiated
// here; leaving one out shows up as a link error.
template std::string FeatureConfigMgr::GetValueByKey<std::string>(FeatureConfigEnum);
template int FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum);
template float FeatureConfigMgr::GetValueByKey<float>(FeatureConfigEnum);
template bool FeatureConfigMgr::GetValueByKey<bool>(FeatureConfigEnum);
template std::vector<std::string> FeatureConfigMgr::GetValueListByKey<std::string>(FeatureConfigEnum);
template std::vector<int> FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum);
template std::vector<float> FeatureConfigMgr::GetValueListByKey<float>(FeatureConfigEnum);
template std::vector<std::vector<int>> FeatureConfigMgr::GetListValueListByKey<int>(FeatureConfigEnum, std::string_view,
                                                                                    std::string_view);
template std::vector<std::vector<std::string>>
    FeatureConfigMgr::GetListValueListByKey<std::string>(FeatureConfigEnum, std::string_view, std::string_view);

bool FeatureConfigMgr::RewriteValueByOtaConfig(const Rows& otaFeatureConfigs) {
    Rows& dict = featureDict();
    for (const auto& [key, row] : otaFeatureConfigs) {
        if (const auto found = dict.find(key); found != dict.end()) {
            // The row is shared with the caller's map, not copied. Keys the store lacks are passed
            // over but still counted in the log line below.
            found->second = row;
        }
    }
    Debugger::Log(Debugger::logTagDefault,
                  "success in RewriteValueByOtaConfig count: " + std::to_string(otaFeatureConfigs.size()));
    return true;
}

void FeatureConfigMgr::RewriteValueByNetTinyConfig(std::string_view strContentNet) {
    // An empty text means no overrides and returns quietly; any other text that is not JSON
    // throws.
    if (strContentNet.empty()) {
        return;
    }
    Debugger::LogDWarning("rewriteValueByNetTinyConfig: " + MaskedForLog(strContentNet));
    // ordered_json keeps the members in the order of the text, which decides what has been applied
    // if the walk below stops early.
    const nlohmann::ordered_json object = [&] {
        try {
            return nlohmann::ordered_json::parse(strContentNet);
        } catch (const nlohmann::json::exception& error) {
            // Rethrown as JsonError because that is the type the callback in ConnectLink catches.
            throw JsonError(error.what());
        }
    }();
    if (!object.is_object()) {
        throw JsonError("the override text is not a JSON object");
    }
    Rows& dict = featureDict();
    for (const auto& [name, value] : object.items()) {
        const auto found = dict.find(name);
        if (found == dict.end()) {
            continue;
        }
        // Tested after the key lookup, so a nested value under an unknown key is skipped and does
        // not end the walk. Values replaced before the stop stay replaced.
        if (value.is_object() || value.is_array()) {
            Debugger::LogDError("parse tiny net abconfig failed , strJson: " + MaskedForLog(strContentNet));
            return;
        }
        // Values are stored as the text that readers will parse: true becomes "True", 5 becomes
        // "5", and null becomes an empty text, which the number and flag readers refuse.
        std::string text;
        if (value.is_string()) {
            text = value.get<std::string>();
        } else if (value.is_boolean()) {
            text = value.get<bool>() ? "True" : "False";
        } else if (!value.is_null()) {
            text = value.dump();
        }
        // A new row is built because held rows are const and may be shared with the set
        // FeatureConfigOtaMgr holds, which keeps its own value this way.
        found->second = std::make_shared<const FeatureConfig>(FeatureConfig{name, std::move(text)});
    }
}

std::string FeatureConfigMgr::MaskedForLog(std::string_view json) {
    // With the last argument false, bad JSON gives a discarded value instead of an exception, so
    // the log shows a length.
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        return "(" + std::to_string(json.size()) + " characters)";
    }
    // Rows name their key in a member of their own; objects of keys are masked by member name.
    const auto maskRow = [](Json& row) {
        if (row.is_object() && row.contains("Key") && row["Key"].is_string() && row.contains("Value") &&
            LogMask::IsSecretName(row["Key"].get<std::string>())) {
            row["Value"] = std::string(LogMask::kMasked);
        }
    };
    // The array form is what FeatureConfigOtaMgr parses; the login overrides are an object and go
    // straight to MaskedText.
    if (parsed.is_array()) {
        for (Json& row : parsed) {
            maskRow(row);
        }
    }
    return LogMask::MaskedText(parsed);
}

} // namespace Velmora
