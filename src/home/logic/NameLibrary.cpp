/*
 * Holds two tables, robot names and avatars, in function-local statics, and draws random rows from
 * them. LoadDictData hands the configuration rows to LoadRows, which replaces the former content;
 * the draws return copies and leave the tables unchanged. Loading has to come first, as a draw
 * from an empty table gives an empty list.
 */
#include "home/logic/NameLibrary.h"

#include <algorithm>
#include <set>

#include "data/config/ConfigManager.h"
#include "engine/core/Random.h"

namespace Velmora {

std::map<int, RobotNameConfig>& NameLibraryMgr::Names() {
    static std::map<int, RobotNameConfig> names;
    return names;
}

void NameLibraryMgr::LoadDictData() {
    LoadRows(ConfigManager::GetRobotNameConfigData());
}

void NameLibraryMgr::LoadRows(const std::vector<RobotNameConfig>& rows) {
    Names().clear();
    for (const RobotNameConfig& row : rows) {
        // A later row with the same id replaces the earlier one, so Count() counts distinct ids.
        Names()[row.ID] = row;
    }
}

// Ids are expected to run from 1 without gaps, since the draw covers 1 to the row count.
std::vector<RobotNameConfig> NameLibraryMgr::GetNoRepeatNames(int count) {
    std::vector<RobotNameConfig> result;
    const int total = Count();
    if (total <= 0) {
        return result;
    }
    std::set<int> drawn;
    for (int place = 0; place < count; ++place) {
        int id = Random::Range(1, total + 1);
        // The retry limit lets the loop end when more names are asked for than exist: with 3 names
        // and a count of 5, the last two places accept repeats.
        for (int retry = 0; retry < 101 && drawn.contains(id); ++retry) {
            id = Random::Range(1, total + 1);
        }
        drawn.insert(id);
        if (auto row = Names().find(id); row != Names().end()) {
            result.push_back(row->second);
        }
    }
    return result;
}

std::vector<PlayerHeadImgConfig>& HeadLibraryMgr::Sorted() {
    static std::vector<PlayerHeadImgConfig> rows;
    return rows;
}

std::map<int, std::vector<PlayerHeadImgConfig>>& HeadLibraryMgr::ByGender() {
    static std::map<int, std::vector<PlayerHeadImgConfig>> rows;
    return rows;
}

void HeadLibraryMgr::LoadDictData() {
    LoadRows(ConfigManager::GetHeadPictureConfigData());
}

void HeadLibraryMgr::LoadRows(const std::vector<PlayerHeadImgConfig>& rows) {
    Sorted() = rows;
    ByGender().clear();
    for (const PlayerHeadImgConfig& row : rows) {
        // The groups keep the order of the incoming rows; only the full list is sorted by SortId.
        ByGender()[row.Gender].push_back(row);
    }
    std::stable_sort(Sorted().begin(), Sorted().end(),
                     [](const auto& a, const auto& b) { return a.SortId < b.SortId; });
}

std::vector<PlayerHeadImgConfig> HeadLibraryMgr::GetFilteredHeadConfig(int num, int gender, bool allowRepeat) {
    if (gender < -1 || gender > 1) {
        gender = 0;
    }
    // An empty list with static lifetime gives the reference below something to bind to when a
    // gender has no avatars.
    static const std::vector<PlayerHeadImgConfig> none;
    const auto group = ByGender().find(gender);
    const std::vector<PlayerHeadImgConfig>& source =
        gender == 0 ? Sorted() : (group != ByGender().end() ? group->second : none);
    if (num == 0) {
        num = static_cast<int>(source.size());
    }
    std::vector<PlayerHeadImgConfig> result;
    if (source.empty()) {
        return result;
    }
    if (allowRepeat) {
        for (int i = 0; i < num; ++i) {
            result.push_back(source[Random::Range(0, static_cast<int>(source.size()))]);
        }
        return result;
    }
    // Drawing from a copy lets each pick be erased without touching the shared table. With num 0
    // the result is the whole source in random order.
    std::vector<PlayerHeadImgConfig> pool = source;
    for (int i = 0; i < num && !pool.empty(); ++i) {
        const int index = Random::Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[index]);
        pool.erase(pool.begin() + index);
    }
    return result;
}

} // namespace Velmora
