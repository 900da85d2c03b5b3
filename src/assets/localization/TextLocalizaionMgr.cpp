/*
 * Stores the text rows by key and turns a key and a language into the finished string.
 * LoadTextConfig has to come before GetText, which finds the row, lets GetLocalizationContent
 * choose the column and expand line breaks, and then fills in the parameters.
 * GetThemeNameAfterTransform does not use the rows but a replacement list that Init fills, so
 * before Init it returns names unchanged.
 */
#include "assets/localization/TextLocalizaionMgr.h"

#include "utils/Debugger.h"
#include "utils/TextFormat.h"

namespace Velmora {

void TextLocalizaionMgr::Init() {
    if (isInit) {
        return;
    }
    isInit = true;
    themeNameTransformDict = {{"\\~", ","}};
}

void TextLocalizaionMgr::LoadTextConfig(const std::vector<TextLocalizationInfo>& textInfos) {
    strDict.clear();
    for (const TextLocalizationInfo& info : textInfos) {
        if (!strDict.emplace(info.textKey, info).second) {
            Debugger::LogDError("Textconfig key duplicated: " + info.textKey);
        }
    }
}

std::string TextLocalizaionMgr::GetLocalizationContent(const TextLocalizationInfo& info, LocalizationType localType) {
    // A value outside the cases below leaves English selected; an empty column is returned empty,
    // not replaced by English.
    const std::string* text = &info.en;
    switch (localType) {
    case LocalizationType::en: text = &info.en; break;
    case LocalizationType::fr: text = &info.fr; break;
    case LocalizationType::de: text = &info.de; break;
    case LocalizationType::es: text = &info.es; break;
    case LocalizationType::pt: text = &info.pt; break;
    case LocalizationType::it: text = &info.it; break;
    case LocalizationType::jp: text = &info.jp; break;
    case LocalizationType::kr: text = &info.kr; break;
    case LocalizationType::zh_cn: text = &info.zh_cn; break;
    case LocalizationType::zh_tw: text = &info.zh_tw; break;
    }
    std::string content;
    content.reserve(text->size());
    for (size_t i = 0; i < text->size(); ++i) {
        // The two characters backslash and n become CR LF: the four characters A\nB give A, CR,
        // LF, B. A backslash at the end or before another character is copied as it is.
        if ((*text)[i] == '\\' && i + 1 < text->size() && (*text)[i + 1] == 'n') {
            content += "\r\n";
            ++i;
        } else {
            content += (*text)[i];
        }
    }
    return content;
}

std::string TextLocalizaionMgr::GetText(std::string_view strKey, LocalizationType localType,
                                        const std::vector<std::string>& param) const {
    // Only logged: the lookup goes on and answers with the marked key.
    if (strDict.empty()) {
        Debugger::LogDError("error in GetText. Have not init library yet");
    }
    const auto found = strDict.find(strKey);
    if (strKey.empty() || found == strDict.end()) {
        return "-" + std::string(strKey) + "-";
    }
    std::string content = GetLocalizationContent(found->second, localType);
    // Without parameters the text never reaches the formatter, so a "{0}" in it stays as written.
    if (param.empty()) {
        return content;
    }
    std::vector<FormatArg> args(param.begin(), param.end());
    try {
        return FormatText(content, std::span<const FormatArg>(args));
    } catch (const FormatError& error) {
        Debugger::LogDError("error in GetText format of " + std::string(strKey) + ": " + error.what());
        return content;
    }
}

std::string TextLocalizaionMgr::GetThemeNameAfterTransform(std::string_view strBeforeTrans) const {
    std::string text(strBeforeTrans);
    for (const auto& [from, to] : themeNameTransformDict) {
        if (text.find(from) == std::string::npos) {
            continue;
        }
        // The search resumes behind the inserted text, so a replacement is never searched again.
        // In a\~b\~c the first hit at 1 gives a,b\~c; the search from 2 hits at 3 and gives a,b,c.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        // Only the first pair found in the name is applied.
        break;
    }
    return text;
}

} // namespace Velmora
