#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora::Effect {

VELMORA_ENUM(ComponentType, Image = 0, Text = 1, ParticleSystem = 2, RawImage = 3);

/// One part of a template under a key; only the reference of its kind is read.
struct ComponentData {
    std::string Key;
    Effect::ComponentType ComponentType = Effect::ComponentType::Image;
    Handle<SpriteImage> Image;
    Handle<Label> Text;
    Handle<Velmora::RawImage> RawImage;
    Handle<Velmora::ParticleSystem> ParticleSystem;

    VELMORA_FIELDS(Key, ComponentType, Image, Text, RawImage, ParticleSystem)

    void ClearComponent();
};

/// Lets code reach the parts of an effect template by key instead of by path, so the template can be rearranged
/// freely. A lookup answers none for a missing key or a part of another kind.
class ComponentBindTool : public Component {
public:
    std::vector<ComponentData> ComponentsDic;

    VELMORA_FIELDS(ComponentsDic)

    /// The first entry with the key.
    ComponentData* GetMyComponent(std::string_view key);
    SpriteImage* GetImage(std::string_view key);
    Label* GetText(std::string_view key);
    Velmora::ParticleSystem* GetParticleSystem(std::string_view key);
    Velmora::RawImage* GetRawImage(std::string_view key);
};

/// Fills one of the two sets of parts of a daily box: the sale tag and its text, the light, the item's picture and
/// the background. Parts missing from the template are skipped.
class DailyBoxCtrl : public Component {
public:
    Handle<Node> SaleTag;
    Handle<Label> tagLabel;
    Handle<SpriteImage> BG;
    Handle<SpriteImage> Light;
    Handle<SpriteImage> Item;
    Handle<Node> SaleTag2;
    Handle<Label> tagLabel2;
    Handle<SpriteImage> BG2;
    Handle<SpriteImage> Light2;
    Handle<SpriteImage> Item2;

    VELMORA_FIELDS(SaleTag, tagLabel, BG, Light, Item, SaleTag2, tagLabel2, BG2, Light2, Item2)

    void Show(bool showTag, bool showLight, bool showBg, const std::string& tagInfo, const SpriteRef& ItemSprite);
    void Show2(bool showTag, bool showLight, bool showBg, const std::string& tagInfo, const SpriteRef& ItemSprite);
};

/// Holds the title of a success effect, for the window that shows it.
class UIEffectSuccess : public Component {
public:
    Handle<Label> TitleLabel;

    VELMORA_FIELDS(TitleLabel)

    void SetTitleInfo(const std::string& info);
    void SetFont(const std::string& font);
    Label* GetTitleLabel() const { return TitleLabel.Get(); }
};

/// Makes particle systems follow its own scale, so an effect grown by an animation grows its particles too.
class ScalePush : public Component {
public:
    std::vector<Handle<Velmora::ParticleSystem>> targetArray;

    VELMORA_FIELDS(targetArray)

protected:
    void OnUpdate() override;
};

/// Scales its object up on screens taller than the layout, every frame, so a full-screen effect still reaches the
/// top and bottom edges.
class ScreenAdaptObject : public Component {
protected:
    void OnStart() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit();
};

} // namespace Velmora::Effect
