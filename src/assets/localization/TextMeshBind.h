#pragma once

#include <map>
#include <string>

#include "assets/localization/TextLocalizaionMgr.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "framework/EventManager.h"

namespace Velmora {

class Label;
class EventBus;

/// The special font of Japanese and Korean, and its two materials (plain and outlined), which bound texts switch to
/// for those languages; the template "FontMaterialItem" sets them. Languages without an entry keep each label's own
/// font.
class FontMaterialManager : public Component {
public:
    /// Asks the pool for the template once; the instance exists from its arrival on.
    static void CreateInstance();
    /// None, logged, until the template has arrived.
    static FontMaterialManager* Instance();
    static bool HasInstance();

    void Init();
    /// The font for a language, or "" for a label's own.
    /// The player's language, as the text tables read it.
    static LocalizationType GetCurLocalizationType();
    /// Whether the player's language is written in the special font: Japanese and Korean are.
    static bool CheckUseSpecialFont();
    std::string GetFontAssetByLocalizationType(int localizationType) const;
    MaterialRef GetFontMaterialByLocalizationType(int localizationType, bool isOriginalMaterial) const;

    std::string specialFontAsset;
    MaterialRef specialFontMaterial_Trans;
    MaterialRef specialFontMaterial_Origin;
    VELMORA_FIELDS(specialFontAsset, specialFontMaterial_Trans, specialFontMaterial_Origin)

private:
    std::map<int, std::string> textAssetDict;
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
    /// Writes the text of `Key` while the binder binds the content.
    void SetTextContent();
    void UpdateFontAndMaterial();

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;
    /// A key that names no text is a fault of the content.
    void Validate(std::vector<std::string>& faults) override;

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

VELMORA_ENUM(FontType, Lato = 0, Questrial = 1);

/// Binds a label to a text key once each time it is enabled; unlike TextMeshBind it does not follow a change of
/// language while it stays enabled.
class TextBind : public Component {
public:
    std::string Key;
    /// The font and size the binder was made for; the label's own font and size are what show.
    Velmora::FontType FontType = Velmora::FontType::Lato;
    int FontSize = 0;
    bool IsBindContent = true;
    VELMORA_FIELDS(Key, FontType, FontSize, IsBindContent)

    void Validate(std::vector<std::string>& faults) override;

protected:
    void OnEnable() override;
};

} // namespace Velmora
