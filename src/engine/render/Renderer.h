#pragma once

#include <memory>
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
class Renderer {
public:
    /// Null when there is no GL context.
    static Renderer* Get();
    /// Fails, with the reason in `error`, when the context lacks what is needed.
    static std::unique_ptr<Renderer> Create(std::string& error);
    virtual ~Renderer() = default;

    /// Collects the scene and draws it into the viewport of the default framebuffer.
    virtual void DrawFrame() = 0;
    /// What the last frame drew, read back.
    virtual Image Screenshot() = 0;
    virtual const FrameStats& LastFrame() const = 0;

protected:
    Renderer() = default;
};

} // namespace Velmora
