#pragma once

#include <map>
#include <vector>

#include "data/config/ConfigRecords.h"

namespace Velmora {

/// The robot names that dress the tournament's opponents, by id; filled once at the configuration load.
class NameLibraryMgr {
public:
    static void LoadDictData();
    static void LoadRows(const std::vector<RobotNameConfig>& rows);
    /// `count` rows drawn by id from 1 to the number of names, redrawing a repeat up to 101 times; an id without a
    /// row is left out.
    static std::vector<RobotNameConfig> GetNoRepeatNames(int count);
    static int Count() { return static_cast<int>(Names().size()); }

private:
    static std::map<int, RobotNameConfig>& Names();
};

/// The avatars, in display order and by gender; the profile editor lists them and the tournament picks from them.
/// Gender -1 and 1 select the avatars of that gender, anything else all of them.
class HeadLibraryMgr {
public:
    static void LoadDictData();
    static void LoadRows(const std::vector<PlayerHeadImgConfig>& rows);
    static const std::vector<PlayerHeadImgConfig>& GetAllConfigs() { return Sorted(); }
    /// `num` avatars (0: as many as the source holds) in the order drawn; without repeats never more than the source.
    static std::vector<PlayerHeadImgConfig> GetFilteredHeadConfig(int num, int gender, bool allowRepeat);

private:
    static std::vector<PlayerHeadImgConfig>& Sorted();
    static std::map<int, std::vector<PlayerHeadImgConfig>>& ByGender();
};

} // namespace Velmora
