#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "framework/EventManager.h"

namespace Velmora {

class Label;
class EventBus;

/// The special font of Japanese and Korean, and its two materials (plain and outlined), which bound texts switch to
/// for those languages. Languages without an entry keep each label's own font.
class FontMaterialManager {
public:
    static FontMaterialManager& Instance();
    /// The font for a language, or "" for a label's own.
    std::string GetFontAssetByLocalizationType(int localizationType) const;
    MaterialRef GetFontMaterialByLocalizationType(int localizationType, bool isOriginalMaterial) const;

    std::string specialFontAsset = "Noto Sans CJK JP";
    MaterialRef specialFontMaterial_Trans;
    MaterialRef specialFontMaterial_Origin;
};

/// Binds a label to a text key. It writes the key's text in the current language when enabled and again at each
/// "localization_exchange" event, switching the font for Japanese and Korean and back to the label's first font.
class TextMeshBind : public Component, public IEventObserver {
public:
    bool IsBindContent = true;
    std::string Key;

    /// The bus that announces language changes; the game's own unless another is given.
    static void UseEventBus(EventBus* bus);
    static EventBus& Events();

    void SetKey(std::string key);
    void LoadTextConfig();
    void UpdateFontAndMaterial();

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    VELMORA_FIELDS(IsBindContent, Key)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Label* text = nullptr;
    std::string textAssetOriginal;
    MaterialRef textMaterialOriginal;
    bool originalKnown = false;
};

} // namespace Velmora
