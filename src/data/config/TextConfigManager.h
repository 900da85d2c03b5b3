#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/localization/TextLocalizaionMgr.h"
#include "framework/Singleton.h"

namespace Velmora {

/// The game's entry to its texts: fills the text library from the text table and answers a key in the player's
/// language. The player's choice lives with the settings, which hand it in as a source; until then texts are English.
class TextConfigManager : public Singleton<TextConfigManager> {
public:
    /// Fills the library from ConfigManager's text table.
    void Init();
    void SetLanguageSource(std::function<LocalizationType()> source) { languageSource = std::move(source); }
    LocalizationType CurrentLanguage() const { return languageSource ? languageSource() : LocalizationType::en; }

    std::string GetText(std::string_view strKey, const std::vector<std::string>& param = {}) const;
    std::string GetText(std::string_view strKey, LocalizationType localType,
                        const std::vector<std::string>& param = {}) const;
    std::string GetLocalizationName(int localizationType) const;
    /// From a system language such as "pt_BR.UTF-8" or "ja".
    static LocalizationType GetDefaultLocalizationType(std::string_view systemLanguage);
    static std::string GetScoreSpriteText(std::string_view strContent);
    static std::string GetSpriteTextByItemId(int itemId);

private:
    std::function<LocalizationType()> languageSource;
};

} // namespace Velmora
