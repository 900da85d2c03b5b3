#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "framework/Singleton.h"

namespace Velmora {

VELMORA_ENUM(LocalizationType, en = 0, fr, de, es, pt, it, jp, kr, zh_cn, zh_tw);

/// One key in every language.
struct TextLocalizationInfo {
    std::string textKey, en, fr, de, es, pt, it, jp, kr, zh_cn, zh_tw;
};

/// The library of every text the player reads, by key, in eight languages. The text configuration fills it at
/// start-up; a lookup turns backslash-n into a line break and fills "{0}"-style parameters.
class TextLocalizaionMgr : public Singleton<TextLocalizaionMgr> {
public:
    void Init();
    /// Replaces the library; of a key given twice the first row stays, and the second is logged.
    void LoadTextConfig(const std::vector<TextLocalizationInfo>& textInfos);
    /// "-key-" for a missing or empty key. With parameters, a text that is no valid format for them is logged and
    /// given unformatted.
    std::string GetText(std::string_view strKey, LocalizationType localType,
                        const std::vector<std::string>& param = {}) const;
    static std::string GetLocalizationContent(const TextLocalizationInfo& info, LocalizationType localType);
    bool CheckKey(std::string_view strKey) const { return strDict.contains(strKey); }
    static std::string GetTempText(std::string_view strContent) { return std::string(strContent); }
    std::string GetThemeNameAfterTransform(std::string_view strBeforeTrans) const;

private:
    std::map<std::string, TextLocalizationInfo, std::less<>> strDict;
    std::vector<std::pair<std::string, std::string>> themeNameTransformDict;
    bool isInit = false;
};

} // namespace Velmora
