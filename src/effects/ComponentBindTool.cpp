/*
 * Looks up the parts of effect templates by key and pushes text, pictures, visibility and scale
 * into them. The typed getters share one key search and then check the entry's kind, so a wrong
 * kind gives null just like a missing key. Both box methods pass their own set of handles to one
 * shared filler. The two scaling components write node scales: one copies its own to particle
 * systems, the other sets its own from the viewport.
 */
#include "effects/ComponentBindTool.h"

#include "effects/ScreenAdaptImage.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace Velmora::Effect {

// Empties the four references but leaves `Key` and `ComponentType`, so the entry is still found by
// key and its getter then gives null.
void ComponentData::ClearComponent() {
    Image = nullptr;
    Text = nullptr;
    RawImage = nullptr;
    ParticleSystem = nullptr;
}

// A linear scan, so of two entries with the same key the later one is never reached. The pointer
// goes into `ComponentsDic` itself and is invalid once that vector reallocates or is reassigned.
ComponentData* ComponentBindTool::GetMyComponent(std::string_view key) {
    for (ComponentData& entry : ComponentsDic) {
        if (entry.Key == key) {
            return &entry;
        }
    }
    return nullptr;
}

SpriteImage* ComponentBindTool::GetImage(std::string_view key) {
    const ComponentData* entry = GetMyComponent(key);
    return entry && entry->ComponentType == ComponentType::Image ? entry->Image.Get() : nullptr;
}

Label* ComponentBindTool::GetText(std::string_view key) {
    const ComponentData* entry = GetMyComponent(key);
    return entry && entry->ComponentType == ComponentType::Text ? entry->Text.Get() : nullptr;
}

Velmora::ParticleSystem* ComponentBindTool::GetParticleSystem(std::string_view key) {
    const ComponentData* entry = GetMyComponent(key);
    return entry && entry->ComponentType == ComponentType::ParticleSystem ? entry->ParticleSystem.Get() : nullptr;
}

Velmora::RawImage* ComponentBindTool::GetRawImage(std::string_view key) {
    const ComponentData* entry = GetMyComponent(key);
    return entry && entry->ComponentType == ComponentType::RawImage ? entry->RawImage.Get() : nullptr;
}

namespace {

void FillBox(Node* saleTag, Label* tagLabel, SpriteImage* light, SpriteImage* item, SpriteImage* bg, bool showTag,
             bool showLight, bool showBg, const std::string& tagInfo, const SpriteRef& itemSprite) {
    if (saleTag) {
        saleTag->SetActive(showTag);
    }
    if (tagLabel) {
        tagLabel->SetText(tagInfo);
    }
    if (light) {
        // The light goes on or off with its whole node, while the background below only has its
        // image component switched, so children of the background's node stay as they are.
        light->GetNode().SetActive(showLight);
    }
    if (item) {
        item->sprite = itemSprite;
        // Has to follow the sprite assignment, because the native size is taken from the sprite
        // now set.
        item->SetNativeSize();
    }
    if (bg) {
        bg->SetEnabled(showBg);
    }
}

} // namespace

void DailyBoxCtrl::Show(bool showTag, bool showLight, bool showBg, const std::string& tagInfo,
                        const SpriteRef& ItemSprite) {
    FillBox(SaleTag.Get(), tagLabel.Get(), Light.Get(), Item.Get(), BG.Get(), showTag, showLight, showBg, tagInfo,
            ItemSprite);
}

void DailyBoxCtrl::Show2(bool showTag, bool showLight, bool showBg, const std::string& tagInfo,
                         const SpriteRef& ItemSprite) {
    FillBox(SaleTag2.Get(), tagLabel2.Get(), Light2.Get(), Item2.Get(), BG2.Get(), showTag, showLight, showBg, tagInfo,
            ItemSprite);
}

void UIEffectSuccess::SetTitleInfo(const std::string& info) {
    if (TitleLabel) {
        TitleLabel->SetText(info);
    }
}

void UIEffectSuccess::SetFont(const std::string& font) {
    if (TitleLabel) {
        TitleLabel->font = font;
    }
}

void ScalePush::OnUpdate() {
    // The scale is copied, not multiplied in, so a scale set on a target by other code is
    // overwritten at the next update.
    const Vec2 scale = GetNode().Scale();
    for (const auto& target : targetArray) {
        if (target) {
            target->GetNode().SetScale(scale);
        }
    }
}

void ScreenAdaptObject::Fit() {
    GetNode().SetScale(ScreenFit::TallFactor({kDesignWidth, kDesignHeight}, Screen::Viewport().Size()));
}

VELMORA_COMPONENT(ComponentBindTool);
VELMORA_COMPONENT(DailyBoxCtrl);
VELMORA_COMPONENT(UIEffectSuccess);
VELMORA_COMPONENT(ScalePush);
VELMORA_COMPONENT(ScreenAdaptObject);

} // namespace Velmora::Effect
