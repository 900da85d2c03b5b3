#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

struct ImGuiContext;

namespace Velmora {

class Texture;

/// An immediate-mode interface drawn by our renderer: each frame the layer feeds the pointer, wheel, keys and typed
/// text to its own Dear ImGui context, runs `build` to describe the interface, and turns the resulting draw lists
/// into meshes of the frame's DrawList, each clip rectangle a scissor mask. It covers the whole layout in its
/// canvas's order, and takes a press only where one of its windows lies, so the scene below stays playable.
///
/// Text is set in `font` (any name Font::Find knows); characters beyond Latin are baked into the atlas only once
/// they are named with AddGlyphs, which keeps the atlas small with CJK labels.
class ImGuiLayer : public Graphic {
public:
    ImGuiLayer();
    ~ImGuiLayer() override;

    std::function<void()> build;
    std::string font = "Noto Sans CJK JP Bold";
    float fontSize = 24;

    /// Makes sure the atlas holds every character of `text`.
    void AddGlyphs(std::string_view text);
    /// Whether the pointer is over one of the interface's windows.
    bool WantsPointer() const;
    /// The context, current while `build` runs; for tests that look inside.
    ImGuiContext* Context() const { return context; }

    void OnUpdate() override;
    void Draw(DrawContext& drawContext) override;
    /// Over one of the interface's windows as drawn last, or while one of its controls is held.
    bool HitTest(Vec2 local) const override;

private:
    void BuildAtlas();

    ImGuiContext* context = nullptr;
    std::shared_ptr<Texture> atlas;
    std::u32string glyphs;
    bool atlasDirty = true;
    bool framed = false;
};

} // namespace Velmora
