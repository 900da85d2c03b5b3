/*
 * Keeps the process-wide item table and turns reward texts into reward lines. Init copies the
 * configured rows into one static map, which GetItemConfig then reads. Each parsed reward line
 * looks its row up as it is built, so the table must be loaded before ParseStringToRewardData
 * runs, or the lines carry blank rows.
 */
#include "economy/logic/ItemHelper.h"

#include <charconv>
#include <optional>

#include "assets/localization/TextMeshBind.h"
#include "data/config/ConfigManager.h"
#include "utils/ToolString.h"

namespace Velmora {

std::map<int, ItemConfig>& ItemConfigMgr::Dict() {
    static std::map<int, ItemConfig> dict;
    return dict;
}

void ItemConfigMgr::Init() {
    LoadDictData(false);
}

void ItemConfigMgr::LoadDictData(bool /*forceReload*/) {
    LoadConfig();
}

void ItemConfigMgr::LoadConfig() {
    // The new table is built aside and swapped in whole, so an exception while reading leaves the
    // old one in place. For a duplicate ID, emplace keeps the first row.
    std::map<int, ItemConfig> dict;
    for (const ItemConfig& row : ConfigManager::GetItemConfigData()) {
        dict.emplace(row.ID, row);
    }
    Dict() = std::move(dict);
}

ItemConfig ItemConfigMgr::GetItemConfig(int id) {
    const auto found = Dict().find(id);
    return found != Dict().end() ? found->second : ItemConfig{};
}

} // namespace Velmora

namespace Velmora::ItemHelper {
namespace {

// std::from_chars accepts neither leading blanks nor a plus sign, so both are stripped first: "
// +100 " gives 100. The end check rejects trailing text such as "12a", and a number too large for
// int also gives nullopt.
std::optional<int> ParseInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string GetItemCountWithX(int count) {
    return "x" + std::to_string(count);
}

std::string GetItemCountWithPlus(int count) {
    return "+" + std::to_string(count);
}

std::vector<CommonRewardItemData> ParseStringToRewardData(std::string_view content) {
    std::vector<CommonRewardItemData> rewards;
    for (const std::string& part : ToolString::SplitStringToStringList(content, "|")) {
        const std::vector<std::string> pieces = ToolString::SplitStringToStringList(part, "-");
        if (pieces.size() < 2) {
            continue;
        }
        const std::optional<int> id = ParseInt(pieces[0]);
        const std::optional<int> count = ParseInt(pieces[1]);
        // Both numbers must parse, so "20001-x|20004-5" yields just the line for 20004 with count
        // 5.
        if (id && count) {
            rewards.emplace_back(*id, *count);
        }
    }
    return rewards;
}

void SetTextMeshBindKey(TextMeshBind* bind, std::string key) {
    if (bind != nullptr) {
        bind->SetKey(std::move(key));
    }
}

} // namespace Velmora::ItemHelper
