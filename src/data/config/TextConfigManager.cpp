/*
 * Loads the text table into the shared text library and answers lookups from it, and also builds
 * sprite tags for scores and items. Init has to fill the library before texts are asked for. A
 * lookup without a language asks CurrentLanguage each time, so a changed choice counts from the
 * next call.
 */
#include "data/config/TextConfigManager.h"

#include "data/config/ConfigManager.h"
#include "utils/Debugger.h"

namespace Velmora {

void TextConfigManager::Init() {
    std::vector<TextLocalizationInfo> infos;
    for (const TextConfig& row : ConfigManager::GetTextData()) {
        // Filled by position: the languages must stay in the order of TextLocalizationInfo's
        // fields, or texts land under the wrong language.
        infos.push_back({row.TextKey, row.en, row.fr, row.de, row.es, row.pt, row.it, row.jp, row.kr, {}, {}});
    }
    TextLocalizaionMgr& library = TextLocalizaionMgr::Instance();
    library.Init();
    library.LoadTextConfig(infos);
}

std::string TextConfigManager::GetText(std::string_view strKey, const std::vector<std::string>& param) const {
    return GetText(strKey, CurrentLanguage(), param);
}

std::string TextConfigManager::GetText(std::string_view strKey, LocalizationType localType,
                                       const std::vector<std::string>& param) const {
    return TextLocalizaionMgr::Instance().GetText(strKey, localType, param);
}

std::string TextConfigManager::GetLocalizationName(int localizationType) const {
    static constexpr std::string_view names[] = {"Localization_en", "Localization_fr", "Localization_de",
                                                 "Localization_es", "Localization_pt", "Localization_it",
                                                 "Localization_jp", "Localization_kr"};
    // Indexes 1 to 7 pick their own name, 3 giving "Localization_es"; 0 and anything out of range
    // give the English one.
    const bool known = localizationType >= 1 && localizationType <= 7;
    return GetText(names[known ? localizationType : 0]);
}

LocalizationType TextConfigManager::GetDefaultLocalizationType(std::string_view systemLanguage) {
    // "pt_BR.UTF-8" becomes "pt". A shorter or empty text is taken as it is and ends at English.
    const std::string_view code = systemLanguage.substr(0, 2);
    if (code == "fr")
        return LocalizationType::fr;
    if (code == "de")
        return LocalizationType::de;
    if (code == "es")
        return LocalizationType::es;
    if (code == "pt")
        return LocalizationType::pt;
    if (code == "it")
        return LocalizationType::it;
    // The system codes for Japanese and Korean are "ja" and "ko", while the members are jp and kr.
    if (code == "ja")
        return LocalizationType::jp;
    if (code == "ko")
        return LocalizationType::kr;
    return LocalizationType::en;
}

std::string TextConfigManager::GetScoreSpriteText(std::string_view strContent) {
    std::string tags;
    // Works byte by byte: "120" gives three tags, score_1, score_2 and score_0.
    for (const char c : strContent) {
        tags += "<sprite name=\"score/score_";
        tags += c;
        tags += "\">";
    }
    return tags;
}

std::string TextConfigManager::GetSpriteTextByItemId(int itemId) {
    std::string name;
    switch (itemId) {
    case 20001: name = "coin"; break;
    case 20003: name = "star"; break;
    case 20004: name = "diamond"; break;
    case 24001: name = "24001"; break;
    case 24002: name = "24002"; break;
    // An unknown id is logged and still returns a tag, with an empty sprite name.
    default: Debugger::LogDError("error in GetSpriteTextByItemId"); break;
    }
    return "<sprite name=\"" + name + "\">";
}

} // namespace Velmora
