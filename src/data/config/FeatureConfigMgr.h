#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/config/FeatureConfigEnum.h"
#include "utils/ToolApplication.h"

namespace Velmora {

/// The game's switches and numbers, every value a text under a `FeatureConfigEnum` member's name. The packed table
/// fills it at start; the remote feature file and the server's login answer then replace values key by key, but can
/// never add a key. Readers parse the text on every read, so a reader that needs a value often keeps its own copy.
class FeatureConfigMgr {
public:
    using Rows = std::map<std::string, std::shared_ptr<const FeatureConfig>, std::less<>>;

    static void LoadDictData(bool forceReload) { LoadConfig(forceReload); }
    /// From ConfigManager's feature table: a key listed twice keeps its first row unless `forceReload`.
    static void LoadConfig(bool forceReload);
    static void LoadRows(const std::vector<FeatureConfig>& rows, bool forceReload);

    /// T is std::string, int, float or bool. A missing key or a value that does not parse logs and gives the default.
    template <class T>
    static T GetValueByKey(FeatureConfigEnum featureConfigName);
    /// Items split on ","; empty items dropped. A new list.
    template <class T>
    static std::vector<T> GetValueListByKey(FeatureConfigEnum featureConfigName);
    template <class T>
    static std::vector<std::vector<T>> GetListValueListByKey(FeatureConfigEnum featureConfigName,
                                                             std::string_view layer0SplitChar,
                                                             std::string_view layer1SplitChar);

    /// Replaces the rows of keys already present; the pair count is logged. Always true.
    static bool RewriteValueByOtaConfig(const Rows& otaFeatureConfigs);
    /// From a JSON object of key to value (texts, numbers or flags). A text that is not an object throws JsonError
    /// and changes nothing; a member that is an object or an array stops the walk, logged.
    static void RewriteValueByNetTinyConfig(std::string_view strContentNet);
    /// Installs from version 196 on see the shuffle offered for a video.
    static bool IsNewUserForFeature_ShuffleByRvAds() { return ToolApplication::IsNewerVersionByInstall(196); }
    /// Installs before version 197 may still switch the clue teaching.
    static bool IsAllowClueSwitchTeach() { return !ToolApplication::IsNewerVersionByInstall(197); }

    /// Lets the save, session and server code read values and hand in the login overrides, which are applied and
    /// then followed by `afterServerConfig` (the A/B tests are worked out again). Filling the store connects it.
    static void ConnectLink(std::function<void()> afterServerConfig = nullptr);

    /// Whether the store holds the key at all.
    static bool Contains(std::string_view key);
    static size_t Count();
    /// The stored text, or none.
    static const std::string* RawValue(std::string_view key);
    /// A JSON text of feature values as it may be logged: secret values are masked. Text that is no JSON object is
    /// shown only by its length.
    static std::string MaskedForLog(std::string_view json);

private:
    static Rows& featureDict();
};

} // namespace Velmora
