#include "assets/localization/TextMeshBind.h"

#include "data/config/CommonConst.h"
#include "data/config/TextConfigManager.h"
#include "engine/core/PerRun.h"
#include "engine/text/Label.h"

namespace Velmora {
namespace {

struct BoundTexts {
    EventBus* bus = nullptr;
    EventBus own;
};

} // namespace

FontMaterialManager& FontMaterialManager::Instance() {
    return PerRun<FontMaterialManager>();
}

std::string FontMaterialManager::GetFontAssetByLocalizationType(int localizationType) const {
    const auto type = static_cast<LocalizationType>(localizationType);
    return type == LocalizationType::jp || type == LocalizationType::kr ? specialFontAsset : std::string();
}

MaterialRef FontMaterialManager::GetFontMaterialByLocalizationType(int localizationType,
                                                                   bool isOriginalMaterial) const {
    const auto type = static_cast<LocalizationType>(localizationType);
    if (type != LocalizationType::jp && type != LocalizationType::kr) {
        return nullptr;
    }
    return isOriginalMaterial ? specialFontMaterial_Origin : specialFontMaterial_Trans;
}

void TextMeshBind::UseEventBus(EventBus* bus) {
    PerRun<BoundTexts>().bus = bus;
}

EventBus& TextMeshBind::Events() {
    BoundTexts& texts = PerRun<BoundTexts>();
    return texts.bus ? *texts.bus : texts.own;
}

void TextMeshBind::OnEnable() {
    Events().Subscribe(this);
    LoadTextConfig();
    UpdateFontAndMaterial();
}

void TextMeshBind::OnDisable() {
    if (BoundTexts* texts = PerRunIfMade<BoundTexts>()) {
        (texts->bus ? *texts->bus : texts->own).Unsubscribe(this);
    }
}

void TextMeshBind::SetKey(std::string key) {
    Key = std::move(key);
    LoadTextConfig();
}

void TextMeshBind::LoadTextConfig() {
    if (!text) {
        text = GetComponent<Label>();
    }
    if (text && IsBindContent && !Key.empty()) {
        text->SetText(TextConfigManager::Instance().GetText(Key));
    }
}

void TextMeshBind::UpdateFontAndMaterial() {
    if (!text) {
        text = GetComponent<Label>();
    }
    if (!text) {
        return;
    }
    if (!originalKnown) {
        textAssetOriginal = text->font;
        textMaterialOriginal = text->material;
        originalKnown = true;
    }
    const int language = static_cast<int>(TextConfigManager::Instance().CurrentLanguage());
    const FontMaterialManager& fonts = FontMaterialManager::Instance();
    const std::string special = fonts.GetFontAssetByLocalizationType(language);
    if (special.empty()) {
        text->SetFont(textAssetOriginal, textMaterialOriginal);
    } else {
        // A plain material has a space in its name, an outlined one none.
        const bool isOriginalMaterial =
            !textMaterialOriginal || textMaterialOriginal->name.find(' ') != std::string::npos;
        text->SetFont(special, fonts.GetFontMaterialByLocalizationType(language, isOriginalMaterial));
    }
}

std::vector<std::string> TextMeshBind::ListEventInterests() {
    return {std::string(MessageEventName::LOCALIZATION_EXCHNAGE)};
}

void TextMeshBind::HandleEvent(EventData& /*e*/) {
    UpdateFontAndMaterial();
    LoadTextConfig();
}

VELMORA_COMPONENT(TextMeshBind);

} // namespace Velmora
