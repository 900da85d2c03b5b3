#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/Singleton.h"

namespace Velmora {

class Label;

/// One named look of a text: font, material, colour, size, underline and alignment.
struct TextStyleInfo {
    int Id = 1;
    std::string Key = "TipTitle";
    std::string FontName = "LatoBoldBold";
    int FontSize = 60;
    Color FontColor{1, 1, 1, 1};
    float CharacterSpacing = 0;
    float LineSpacing = 0;
    std::string HorizontalAlign = "center";
    std::string VerticalAlign = "center";
    bool Underline = false;
    bool Shadow = false;
    Color ShadowColor{1, 1, 1, 1};
    float ShadowOffsetX = 0;
    float ShadowOffsetY = 0;
    float ShadowBlur = 0;
};

/// The table of named text styles that TextStyleBind applies. The game ships no styles, so the table stays empty
/// and bound texts keep the look their template gives them.
class TextStyleMgr : public Singleton<TextStyleMgr> {
public:
    static constexpr const char* kFontsFolder = "Fonts/";

    void Init();
    /// Empties the table.
    void ReadTextStyleConfig() { textStyleDict.clear(); }
    std::optional<TextStyleInfo> GetTextStyle(const std::string& keyInfo) const;
    void SetTextStyle(TextStyleInfo info) { textStyleDict[info.Key] = std::move(info); }

private:
    std::map<std::string, TextStyleInfo> textStyleDict;
    bool isInit = false;
};

/// Gives the label on its node the named style each time it is enabled. A node without a label is logged and the
/// binding removes itself.
class TextStyleBind : public Component {
public:
    std::string TextStyleKey;
    bool NeedRaycastTarget = false;
    /// Keeps the label's own alignment.
    bool CustumeStyleInfo = false;
    /// Keeps the label's own size.
    bool CustumeFontSize = false;
    VELMORA_FIELDS(TextStyleKey, NeedRaycastTarget, CustumeStyleInfo, CustumeFontSize)

    void SetTextStyle() { UpdateTextStyle(); }
    void SetTextStyle(const std::string& styleName);
    void UpdateTextStyle();

protected:
    void OnEnable() override;

private:
    Label* text = nullptr;
};

} // namespace Velmora
