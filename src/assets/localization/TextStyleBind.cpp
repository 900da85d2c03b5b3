#include "assets/localization/TextStyleBind.h"

#include "engine/core/Enum.h"
#include "engine/render/AssetLookup.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

// The style's words are the lower-case names of the alignment members ("left", "middle").
template <class E>
std::optional<E> AlignOf(const std::string& word) {
    if (word.empty() || word[0] < 'a' || word[0] > 'z') {
        return std::nullopt;
    }
    std::string name = word;
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return ParseEnum<E>(name);
}

} // namespace

void TextStyleMgr::Init() {
    if (isInit) {
        return;
    }
    isInit = true;
    ReadTextStyleConfig();
}

std::optional<TextStyleInfo> TextStyleMgr::GetTextStyle(const std::string& keyInfo) const {
    const auto found = textStyleDict.find(keyInfo);
    if (found == textStyleDict.end()) {
        return std::nullopt;
    }
    return found->second;
}

void TextStyleBind::OnEnable() {
    text = GetComponent<Label>();
    if (!text) {
        Debugger::LogDWarning("TextStyleBind without a text: " + GetNode().Name());
        RemoveFromNode();
        return;
    }
    UpdateTextStyle();
}

void TextStyleBind::SetTextStyle(const std::string& styleName) {
    if (!text) {
        Debugger::LogDError("TextStyleBind without a text: " + GetNode().Name());
        RemoveFromNode();
        return;
    }
    if (styleName != TextStyleKey) {
        TextStyleKey = styleName;
        UpdateTextStyle();
    }
}

void TextStyleBind::UpdateTextStyle() {
    if (!text) {
        Debugger::LogDError("TextStyleBind without a text: " + GetNode().Name());
        RemoveFromNode();
        return;
    }
    const std::optional<TextStyleInfo> style = TextStyleMgr::Instance().GetTextStyle(TextStyleKey);
    if (!style) {
        return;
    }
    // Fonts are found by name; a missing one leaves the label on the default face.
    text->font = Font::Find(style->FontName) ? style->FontName : std::string();
    const std::string materialPath = std::string(TextStyleMgr::kFontsFolder) + style->FontName + style->Key;
    if (MaterialRef material = AssetLookup::FindMaterial(style->FontName + style->Key)) {
        text->material = std::move(material);
    } else {
        Debugger::LogDError(materialPath + "   no such material");
    }
    text->color = style->FontColor;
    if (!CustumeFontSize) {
        text->fontSize = static_cast<float>(style->FontSize);
    }
    text->lineSpacing = style->LineSpacing;
    if (text->overflow == TextOverflow::Shrink) {
        // While shrinking, the set size is the greatest the text may take.
        text->fontSize = static_cast<float>(style->FontSize);
    }
    text->underline = style->Underline;
    if (!CustumeStyleInfo) {
        // Each word sets its own direction; a word that names no alignment leaves that direction as it was.
        if (const auto horizontal = AlignOf<TextAlign>(style->HorizontalAlign)) {
            text->align = *horizontal;
        }
        if (const auto vertical = AlignOf<TextVerticalAlign>(style->VerticalAlign)) {
            text->verticalAlign = *vertical;
        }
    }
    text->raycastTarget = NeedRaycastTarget;
}

VELMORA_COMPONENT(TextStyleBind);

} // namespace Velmora
