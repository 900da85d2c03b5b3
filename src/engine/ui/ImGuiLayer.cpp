/*
 * Runs a private Dear ImGui context inside the engine's frame. OnUpdate rebuilds the font atlas
 * when it is stale, feeds in the input, runs `build` and renders to draw lists; Draw then turns
 * those lists into masked meshes, and HitTest reads the windows that frame left behind. ImGui
 * keeps its current context in a global, so OnUpdate, Draw and WantsPointer switch to this layer's
 * context and put the previous one back. Draw and HitTest do nothing until `framed` records a
 * first finished frame.
 */
#include "engine/ui/ImGuiLayer.h"

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace Velmora {

namespace {

/// The interface counts from the top left of the layout, downwards; the world from its centre, upwards.
Vec2 ToWorld(ImVec2 point, Vec2 layout) {
    // In an 800 by 600 layout, the interface's (0, 0) becomes (-400, 300) and its (400, 300)
    // becomes (0, 0).
    return {point.x - layout.x / 2, layout.y / 2 - point.y};
}

ImVec2 FromWorld(Vec2 point, Vec2 layout) {
    return {point.x + layout.x / 2, layout.y / 2 - point.y};
}

// The layer's alpha scales the vertex alpha first, and the result is multiplied into the channels:
// opaque white at a layer alpha of 0.5 gives 0.5 in all four.
Color Premultiplied(ImU32 packed, float alpha) {
    const float a = static_cast<float>((packed >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f * alpha;
    const auto channel = [&](int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255.0f * a; };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), a};
}

// The Key value itself indexes ImGui's KeysDown, so it must stay within that array. A key left out
// here reaches the interface only as typed text.
constexpr struct {
    Key key;
    ImGuiKey_ imguiKey;
} kKeys[] = {{Key::Tab, ImGuiKey_Tab},     {Key::Left, ImGuiKey_LeftArrow}, {Key::Right, ImGuiKey_RightArrow},
             {Key::Up, ImGuiKey_UpArrow},  {Key::Down, ImGuiKey_DownArrow}, {Key::Backspace, ImGuiKey_Backspace},
             {Key::Enter, ImGuiKey_Enter}, {Key::Escape, ImGuiKey_Escape}};

} // namespace

ImGuiLayer::ImGuiLayer() {
    // Read before CreateContext, which may make the new context current when there was none.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Without file names ImGui neither keeps window positions on disk nor has a default log file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    for (const auto& entry : kKeys) {
        io.KeyMap[entry.imguiKey] = static_cast<int>(entry.key);
    }
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(2);
    ImGui::SetCurrentContext(previous);
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::DestroyContext(context);
}

void ImGuiLayer::AddGlyphs(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const char32_t code = DecodeUtf8(text, at);
        // ASCII is already in the default ranges that BuildAtlas adds, and code points above
        // 0xFFFF do not fit a 16-bit ImWchar. The search keeps repeats from marking the atlas
        // dirty again.
        if (code >= 0x80 && code <= 0xFFFF && glyphs.find(code) == std::u32string::npos) {
            glyphs.push_back(code);
            atlasDirty = true;
        }
    }
}

// Works on the current context, so the caller must have made this layer's context current, and
// must call it before NewFrame.
void ImGuiLayer::BuildAtlas() {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    for (char32_t code : glyphs) {
        builder.AddChar(static_cast<ImWchar>(code));
    }
    // ImGui keeps only a pointer to these ranges and reads them when GetTexDataAsRGBA32 builds the
    // atlas, so they must live until then.
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    FontRef face = Font::Find(font);
    bool loaded = false;
    if (face) {
        ImFontConfig config;
        config.FontNo = face->FaceIndex();
        config.OversampleH = 1;
        loaded = io.Fonts->AddFontFromFileTTF(face->File().string().c_str(), fontSize, &config, ranges.Data) != nullptr;
    }
    if (!loaded) {
        Log::Warning("ImGuiLayer: no font \"" + font + "\"; the built-in one stands in");
        ImFontConfig config;
        config.SizePixels = fontSize;
        io.Fonts->AddFontDefault(&config);
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Image image(width, height);
    std::copy(pixels, pixels + static_cast<size_t>(width) * height * 4, image.pixels.begin());
    atlas = Texture::FromImage(std::move(image));
    // ImGui carries this bare pointer into its draw commands and Draw casts it back; `atlas` is
    // what keeps the texture alive.
    io.Fonts->SetTexID(static_cast<ImTextureID>(atlas.get()));
    atlasDirty = false;
}

void ImGuiLayer::OnUpdate() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    if (atlasDirty) {
        BuildAtlas();
    }
    const Vec2 layout = Screen::LayoutSize();
    io.DisplaySize = {layout.x, layout.y};
    // ImGui needs a time step above zero, which a paused or first frame may not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.MousePos = FromWorld(Input::PointerPosition(), layout);
    // A tap that goes down and up between two frames still counts as held for one frame, so the
    // interface sees the press.
    io.MouseDown[0] = Input::IsPointerHeld() || Input::PointerWentDownThisFrame();
    io.MouseWheel = Input::WheelThisFrame();
    for (const auto& entry : kKeys) {
        io.KeysDown[static_cast<int>(entry.key)] = Input::KeyWentDown(entry.key);
    }
    if (!Input::TypedText().empty()) {
        io.AddInputCharactersUTF8(Input::TypedText().c_str());
    }
    ImGui::NewFrame();
    if (build) {
        build();
    }
    ImGui::Render();
    framed = true;
    ImGui::SetCurrentContext(previous);
}

void ImGuiLayer::Draw(DrawContext& drawContext) {
    if (!framed) {
        return;
    }
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context);
    const ImDrawData* data = ImGui::GetDrawData();
    const Vec2 layout = Screen::LayoutSize();
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<int> remap;
    for (int n = 0; data != nullptr && n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        // One slot for each vertex of the list: its number in the current command's mesh, or -1
        // while it has none.
        remap.assign(static_cast<size_t>(list->VtxBuffer.Size), -1);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback != nullptr || command.ElemCount == 0) {
                continue;
            }
            // Only the corners this command uses, numbered afresh, go into its mesh.
            vertices.clear();
            indices.clear();
            for (unsigned int i = 0; i < command.ElemCount; ++i) {
                const unsigned int index = command.VtxOffset + list->IdxBuffer[command.IdxOffset + i];
                // Indices 40, 41, 42, 40, 42, 43 become 0, 1, 2, 0, 2, 3 over four vertices, which
                // keeps the numbers small enough for 16 bits.
                if (remap[index] < 0) {
                    remap[index] = static_cast<int>(vertices.size());
                    const ImDrawVert& corner = list->VtxBuffer[static_cast<int>(index)];
                    vertices.push_back({ToWorld(corner.pos, layout),
                                        {corner.uv.x, corner.uv.y},
                                        Premultiplied(corner.col, drawContext.alpha)});
                }
                indices.push_back(static_cast<std::uint16_t>(remap[index]));
            }
            // Clears only the slots this command used, so a list with many commands is not
            // refilled whole each time.
            for (unsigned int i = 0; i < command.ElemCount; ++i) {
                remap[command.VtxOffset + list->IdxBuffer[command.IdxOffset + i]] = -1;
            }
            const Vec2 topLeft = ToWorld({command.ClipRect.x, command.ClipRect.y}, layout);
            const Vec2 bottomRight = ToWorld({command.ClipRect.z, command.ClipRect.w}, layout);
            // ClipRect holds left, top, right, bottom with y downwards, so the flip makes its
            // bottom the lower y. In an 800 by 600 layout, (100, 50, 300, 200) becomes x from -300
            // to -100 and y from 100 to 250.
            const Rect clip{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
            drawContext.list.BeginMask();
            drawContext.list.AddQuad(Affine{}, clip, Rect{{0, 0}, {1, 1}}, Color::White(), Texture::White().get());
            drawContext.list.EndMaskShape();
            drawContext.list.AddMesh(vertices, indices, static_cast<const Texture*>(command.GetTexID()));
            drawContext.list.PopMask();
        }
    }
    ImGui::SetCurrentContext(previous);
}

// Answers as of the last NewFrame, from the pointer position OnUpdate gave it; HitTest judges a
// given point instead.
bool ImGuiLayer::WantsPointer() const {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context);
    const bool wants = ImGui::GetIO().WantCaptureMouse;
    ImGui::SetCurrentContext(previous);
    return wants;
}

bool ImGuiLayer::HitTest(Vec2 local) const {
    // By the point asked about, not by where the pointer was last: otherwise a tap anywhere right after one on a
    // window of the interface would still go to it.
    if (!framed) {
        return false;
    }
    // While a control is held, a drag that leaves its window still belongs to the interface.
    if (context->ActiveId != 0) {
        return true;
    }
    const ImVec2 point = FromWorld(local, Screen::LayoutSize());
    for (const ImGuiWindow* window : context->Windows) {
        // Windows not submitted in the last frame are inactive, and those flagged as taking no
        // input let the press through to what lies below.
        if (window->Active && !window->Hidden && (window->Flags & ImGuiWindowFlags_NoInputs) == 0 &&
            window->OuterRectClipped.Contains(point)) {
            return true;
        }
    }
    return false;
}

} // namespace Velmora
