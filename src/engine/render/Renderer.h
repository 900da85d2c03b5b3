#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace Velmora {

struct FrameStats {
    int drawCalls = 0;
    int vertices = 0;
    double collectMs = 0;
    double drawMs = 0;
};

/// Draws the scene with OpenGL ES 3 into the current context: each camera in order of depth, and on it the layers of
/// the one sort order that also governs hit testing (see DrawOrder). Made by the host once a context exists; without
/// one there is no renderer, and the game runs undrawn.
///
/// Colours are blended premultiplied. A shader is a fragment program by name. Its source follows a common header
/// that declares `vUv`, `vColor` (premultiplied), `_MainTex`, `_TintColor` and the output `fragColor`; it declares a
/// uniform for each material property it reads, by the property's name (colours arrive premultiplied).
/// "_TintColor" multiplies the colour in every built-in shader.
/// The graphics device as its driver names it.
struct GraphicsDeviceInfo {
    std::string vendor;
    std::string renderer;
    std::string version;
    std::string shadingLanguage;
    int maxDrawBuffers = 0;
};

class Renderer {
public:
    /// Null when there is no GL context.
    static Renderer* Get();
    /// Fails, with the reason in `error`, when the context lacks what is needed.
    static std::unique_ptr<Renderer> Create(std::string& error);
    virtual ~Renderer() = default;

    /// Collects the scene and draws it into the viewport of the default framebuffer.
    virtual void DrawFrame() = 0;
    /// Draws one list into the viewport, which shows the part `view` of the world, clearing it first unless `clear`
    /// is empty. DrawFrame does this for each camera; tools and tests may call it directly.
    virtual void Draw(const DrawList& list, const Rect& view, std::optional<Color> clear = Color::Black()) = 0;
    /// What the last frame drew, read back, as the whole window. After DrawFrame the scene is drawn again as it is
    /// now (its animations held still), since a frame that was shown cannot be read; after Draw the window is read
    /// as it is.
    virtual Image Screenshot() = 0;
    virtual const FrameStats& LastFrame() const = 0;
    virtual GraphicsDeviceInfo DeviceInfo() const = 0;

    /// Adds or replaces a shader; it is compiled when it is first drawn with. Built in are "UI/Default",
    /// "UI/Additive" and "UI/Grey".
    static void AddShader(std::string name, std::string fragmentSource);

protected:
    Renderer() = default;
};

} // namespace Velmora
