/*
 * Draws the cameras' lists, or one given list, through OpenGL ES 3 into the window, and into
 * textures where a camera or a list asks for one. DrawScene collects a list for each camera,
 * leaves out what a later opaque picture hides, then binds and clears a surface for each camera
 * left and hands its list to Execute. Execute merges and uploads the list and walks its batches
 * with a stack of surfaces, setting the GL state before each draw call. Fields remember what is
 * bound, so code that binds something else has to reset them. Init has to succeed on the current
 * context before anything is drawn.
 */
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <unordered_map>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Cameras.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Time.h"
#include "engine/ui/DrawCollector.h"

namespace Velmora {
namespace {

// Set by the constructor, so it already points to a renderer whose Init has not run yet. It does
// not own the renderer.
Renderer* currentRenderer = nullptr;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The blend functions take the source colour times one, so alpha has to be multiplied in
// beforehand: white at alpha 0.5 becomes (0.5, 0.5, 0.5, 0.5).
Vec4 Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

/// Pixels of a framebuffer, from its bottom-left corner as GL counts them.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Where drawing goes: the viewport of a framebuffer, showing a part of the world.
struct Surface {
    GLuint framebuffer = 0;
    // Null for the window. A surface with a texture keeps the alpha of its clear colour and needs
    // FinishTarget once it is drawn.
    const Texture* texture = nullptr;
    PixelBox viewport;
    // Stretched over the whole viewport. Execute and SetScissor divide by its size, so neither
    // side may be zero.
    Rect view;
    /// Targets keep their first row at the top, as pictures do.
    bool flipped = false;
};

class GlRenderer final : public Renderer {
public:
    GlRenderer() { currentRenderer = this; }
    ~GlRenderer() override;

    bool Init(std::string& error);

    void DrawFrame() override;
    void Draw(const DrawList& list, const Rect& view, std::optional<Color> clear) override;
    Image Screenshot() override;
    const FrameStats& LastFrame() const override { return stats; }
    GraphicsDeviceInfo DeviceInfo() const override {
        const auto text = [](GLenum name) {
            // glGetString gives null on an error, and a std::string must not be made from null.
            const auto* value = reinterpret_cast<const char*>(glGetString(name));
            return value ? std::string(value) : std::string();
        };
        GLint drawBuffers = 0;
        glGetIntegerv(GL_MAX_DRAW_BUFFERS, &drawBuffers);
        return {text(GL_VENDOR), text(GL_RENDERER), text(GL_VERSION), text(GL_SHADING_LANGUAGE_VERSION), drawBuffers};
    }

private:
    // A compiled shader with its uniform locations. An id of 0 beside a version records that this
    // version failed, so it is not compiled again until the source changes.
    struct Program {
        GLuint id = 0;
        std::uint64_t version = 0;
        GLint view = -1;
        GLint tint = -1;
        std::unordered_map<std::string, GLint> uniforms;
    };

    /// A camera that draws into a target which another camera then shows over the whole screen and nothing else
    /// reads: it draws straight onto the screen instead, which saves filling the screen once more.
    struct Direct {
        // Both are positions in the list of cameras, with the source before the shower. The
        // batches of the source before sourceFirstSeen are hidden by its own opaque picture.
        size_t source = 0;
        size_t shower = 0;
        size_t sourceFirstSeen = 0;
    };

    void DrawScene(float deltaTime, FrameStats& frame);
    std::optional<Direct> DrawnDirect(const std::vector<Camera*>& cameras, const std::vector<Rect>& views,
                                      const std::vector<size_t>& firstSeen, const std::vector<bool>& drawn) const;
    Vec2Int SurfaceSize() const;
    PixelBox ViewportBox() const;
    void Execute(const DrawList& list, const Surface& screen, FrameStats& frame, size_t firstSeen = 0);
    void Bind(const Surface& surface);
    Surface TargetSurface(const Texture& target, const Rect& view);
    void Attach(Texture& texture);
    void FinishTarget(const Texture& texture);
    void PushTarget(const DrawList::Batch& batch, std::vector<Surface>& surfaces);
    void PopTarget(std::vector<Surface>& surfaces);
    void SetScissor(const Surface& surface, const std::optional<Rect>& clip);
    void SetStencil(const DrawList::Batch& batch);
    void SetBlend(BlendMode mode);
    Program* ProgramFor(std::string_view shader);
    Program* Compile(std::string_view name, const Shaders::Source& source);
    void ApplyMaterial(Program& program, const Material* material, const Texture* texture);
    GLint Uniform(Program& program, const std::string& name);
    GLuint StencilFor(int width, int height);

    FrameStats stats;
    // Whether the cameras drew the last frame, which Screenshot can then draw again; a list passed
    // to Draw is not kept.
    bool lastWasScene = false;
    // One for each camera, kept between frames for their room.
    std::vector<DrawList> lists;
    // The list's batches after merging, kept between frames for their room.
    std::vector<DrawList::Batch> mergedBatches;
    // Used with the list's own vertices or with the trimmed ones, so both must keep the same order
    // and count.
    std::vector<std::uint32_t> mergedIndices;
    // The list's vertices with what lies hidden cut away, kept between frames for their room.
    std::vector<Vertex> trimmedVertices;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    // One framebuffer serves every target. Attach swaps its attachments, so going back to an outer
    // target means attaching that one again.
    GLuint targetFramebuffer = 0;
    // Keyed by size and shared by targets of the same size; kept until the renderer goes.
    std::unordered_map<std::uint64_t, GLuint> stencils;
    // Pointers to the values are kept in `program` and handed out by ProgramFor. They stay good
    // while other shaders are added, since an unordered_map does not move its elements.
    std::unordered_map<std::string, Program> programs;
    // The last shader that was missing or did not compile. It keeps a missing one from being
    // reported again in each frame, and gives Init the name for its error.
    std::string failedShader;
    // What is bound, so that unchanged state is not set again.
    Program* program = nullptr;
    // Compared by address together with the version, and not read through, so it may outlive the
    // material.
    const Material* appliedMaterial = nullptr;
    std::uint64_t appliedVersion = 0;
    bool materialApplied = false;
    const Texture* appliedTexture = nullptr;
    // Empty when the state of GL is not known, which makes the next SetBlend set it.
    std::optional<BlendMode> blend;
};

// Returns a shader the caller must delete, or 0 with the driver's log in `error`, cut to 1023
// characters.
GLuint CompileStage(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        error = text;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The context has to be current still. The delete calls ignore the name 0, which a program that
// failed to compile keeps.
GlRenderer::~GlRenderer() {
    for (const auto& [name, each] : programs) {
        glDeleteProgram(each.id);
    }
    for (const auto& [size, stencil] : stencils) {
        glDeleteRenderbuffers(1, &stencil);
    }
    glDeleteFramebuffers(1, &targetFramebuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    GlContext::Ended();
    // A newer renderer may have taken the place already, and then keeps it.
    if (currentRenderer == this) {
        currentRenderer = nullptr;
    }
}

bool GlRenderer::Init(std::string& error) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        error = "there is no OpenGL context";
        return false;
    }
    int major = 0;
    // "OpenGL ES 3.2" gives 3 and passes. A desktop context's version starts with its number,
    // matches nothing and is turned down.
    if (std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) {
        error = fmt::format("OpenGL ES 3 is needed, and the context is {}", version);
        return false;
    }
    GlContext::Began();
    glGenVertexArrays(1, &vertexArray);
    // The vertex array records the index buffer and the attribute layout set below, so Execute
    // gets both back by binding it. The GL_ARRAY_BUFFER binding is not part of it and is bound
    // again there before uploading.
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Each pointer call takes the buffer bound to GL_ARRAY_BUFFER at that moment, so the binding
    // above must come first. Compile gives the attributes no numbers, so the vertex shader has to
    // use 0 for position, 1 for uv and 2 for colour itself.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glGenFramebuffers(1, &targetFramebuffer);
    // Execute falls back to the default program without checking that it exists, so a renderer
    // without it must not start.
    if (!ProgramFor(Shaders::kDefault) || !ProgramFor(Shaders::kMaskShape)) {
        error = "the built-in shaders do not compile: " + failedShader;
        return false;
    }
    return true;
}

// In pixels of the drawable surface, which on a dense display can be more than the window's size.
// Without a current GL window it is the window size that Screen reports.
Vec2Int GlRenderer::SurfaceSize() const {
    Vec2Int size = Screen::WindowSize();
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    }
    return size;
}

PixelBox GlRenderer::ViewportBox() const {
    // The screen counts from the top left, GL from the bottom left of the drawable surface.
    const Rect viewport = Screen::Viewport();
    const int surfaceHeight = SurfaceSize().y;
    // The edges are rounded, not the size, so the box ends on the pixel nearest to each edge: 10.4
    // to 110.6 gives x 10 and width 101, where rounding the width of 100.2 would lose a column.
    const int x = static_cast<int>(std::lround(viewport.min.x));
    const int width = static_cast<int>(std::lround(viewport.max.x)) - x;
    const int top = static_cast<int>(std::lround(viewport.min.y));
    const int height = static_cast<int>(std::lround(viewport.max.y)) - top;
    // On a surface 1000 high, a viewport with its top at 100 and a height of 700 starts 200 above
    // the bottom.
    return {x, surfaceHeight - top - height, width, height};
}

void GlRenderer::DrawFrame() {
    stats = {};
    DrawScene(Time::UnscaledDelta(), stats);
    lastWasScene = true;
}

// Works in passes: collect each list, mark the targets that come out opaque, walk back from the
// last camera to drop what is hidden, then draw in order. The numbers go to `frame` and not
// straight to `stats`, so that Screenshot can draw the scene again without changing them.
void GlRenderer::DrawScene(float deltaTime, FrameStats& frame) {
    const auto started = std::chrono::steady_clock::now();
    const Vec2Int surfaceSize = SurfaceSize();
    // The letterbox: everything outside the viewport stays black.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor and the colour and stencil masks, so whatever the last frame left
    // of them would keep parts of the surface from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, surfaceSize.x, surfaceSize.y);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // Every camera's list first, so that an opaque picture over the whole screen spares what it hides: the
    // cameras before it that draw on the screen, and those drawing into targets that nothing still drawn reads.
    double collecting = 0;
    const std::vector<Camera*> cameras = Cameras::InDrawingOrder();
    // Only ever grown, so lists past the number of cameras may hold an older frame; the loops stop
    // at the number of cameras.
    if (lists.size() < cameras.size()) {
        lists.resize(cameras.size());
    }
    std::vector<Rect> views(cameras.size());
    std::vector<size_t> firstSeen(cameras.size(), 0);
    std::vector<bool> drawn(cameras.size(), true);
    for (size_t index = 0; index < cameras.size(); ++index) {
        const auto collectStarted = std::chrono::steady_clock::now();
        lists[index].Clear();
        DrawCollector::Collect(lists[index], *cameras[index], deltaTime);
        collecting += MillisecondsSince(collectStarted);
        views[index] = Cameras::View(*cameras[index]);
    }
    // A target cleared to an opaque colour, or that an opaque picture fills, is opaque in turn, and may hide the
    // screen when it is shown over it.
    for (size_t index = 0; index < cameras.size(); ++index) {
        const Camera& camera = *cameras[index];
        if (camera.target) {
            const bool clearedOpaque = camera.clear == CameraClear::Color && camera.clearColor.a >= 1;
            // Set in drawing order, before the hiding is worked out below, so that a camera
            // showing this target over the screen is judged by what the target holds in this
            // frame.
            camera.target->SetOpaque(clearedOpaque || lists[index].FirstSeen(views[index]).has_value());
        }
    }
    std::vector<const Texture*> used;
    bool screenHidden = false;
    // Backwards, since whether a camera is needed depends on those after it. Say A draws into a
    // target, B onto the screen, and C covers the screen with an opaque picture: C sets
    // screenHidden, B is dropped, and A stays only if C, from that picture on, reads its target.
    for (size_t index = cameras.size(); index-- > 0;) {
        const Camera& camera = *cameras[index];
        if (screenHidden && (!camera.target || std::ranges::find(used, camera.target.get()) == used.end())) {
            drawn[index] = false;
            continue;
        }
        // Only the screen's cameras get a first seen batch here; those with a target keep 0, and
        // so draw their whole list.
        if (!camera.target && !screenHidden) {
            if (const std::optional<size_t> seen = lists[index].FirstSeen(views[index])) {
                firstSeen[index] = *seen;
                screenHidden = true;
            }
        }
        // Counted from the first batch that shows, so a texture read only by hidden batches does
        // not keep its target's camera drawing.
        lists[index].AddTexturesUsed(firstSeen[index], lists[index].Batches().size(), used);
    }
    const std::optional<Direct> direct = DrawnDirect(cameras, views, firstSeen, drawn);
    for (size_t index = 0; index < cameras.size(); ++index) {
        if (!drawn[index]) {
            continue;
        }
        const Camera* camera = cameras[index];
        const bool ontoScreen = direct && direct->source == index;
        std::optional<Color> clear;
        // The shower must not clear the colour when the source has drawn straight onto the screen,
        // as that would wipe the source's picture.
        if (camera->clear == CameraClear::Color && !(direct && direct->shower == index)) {
            clear = camera->clearColor;
        }
        const Rect& view = views[index];
        Surface surface = camera->target && !ontoScreen ? TargetSurface(*camera->target, view)
                                                        : Surface{0, nullptr, ViewportBox(), view};
        Bind(surface);
        // A viewport does not limit glClear but a scissor does: without this the clear colour
        // would run into the letterbox.
        SetScissor(surface, std::nullopt);
        glStencilMask(0xFF);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (clear) {
            const Vec4 colour = Premultiplied(*clear);
            // The window gets alpha 1, while a target keeps the camera's alpha so that it can be
            // blended where it is shown.
            glClearColor(colour.r, colour.g, colour.b, surface.texture ? colour.a : 1);
        }
        // The stencil is cleared for each camera, even when the colour is kept, because SetStencil
        // counts mask depth up from 0.
        glClear(GL_STENCIL_BUFFER_BIT | (clear ? GL_COLOR_BUFFER_BIT : 0));
        // With direct drawing the shower skips the batch that shows the target, since that picture
        // is already on the screen, and goes on with what lies above it.
        const size_t first = direct && direct->shower == index ? firstSeen[index] + 1
                             : ontoScreen                      ? direct->sourceFirstSeen
                                                               : firstSeen[index];
        Execute(lists[index], surface, frame, first);
        if (surface.texture) {
            FinishTarget(*surface.texture);
        }
    }
    frame.collectMs = collecting;
    // Time spent on this side of GL, the search for hidden cameras included; the GPU may still be
    // at work when the clock stops.
    frame.drawMs = MillisecondsSince(started) - collecting;
}

// Returns nothing whenever a condition fails, and the target is then drawn and shown as usual. It
// relies on the lists and `firstSeen` of this frame, so it has to run after the backward walk.
std::optional<GlRenderer::Direct> GlRenderer::DrawnDirect(const std::vector<Camera*>& cameras,
                                                          const std::vector<Rect>& views,
                                                          const std::vector<size_t>& firstSeen,
                                                          const std::vector<bool>& drawn) const {
    // The screen's camera whose opaque picture hides what lies beneath it, when that picture is a target's.
    std::optional<size_t> shower;
    for (size_t index = cameras.size(); index-- > 0;) {
        // A first seen batch of 0 may also mean that none was found, so FirstSeen is asked again:
        // an empty answer does not equal 0.
        if (drawn[index] && !cameras[index]->target && firstSeen[index] < lists[index].Batches().size() &&
            lists[index].FirstSeen(views[index]) == firstSeen[index]) {
            shower = index;
            break;
        }
    }
    if (!shower) {
        return std::nullopt;
    }
    const DrawList& shown = lists[*shower];
    const Texture* picture = shown.Batches()[firstSeen[*shower]].texture;
    const PixelBox box = ViewportBox();
    std::optional<size_t> source;
    for (size_t index = 0; index < *shower; ++index) {
        if (drawn[index] && cameras[index]->target.get() == picture) {
            // No break, so the last camera before the shower that draws into the picture is taken.
            source = index;
        }
    }
    // The target must be the screen's size pixel for pixel, so that each of its pixels lands on one of the
    // screen's, and nothing else this frame may read it.
    if (!source || picture->Width() != box.width || picture->Height() != box.height || picture->Options().mipmaps ||
        !shown.ShowsWholeTexture(firstSeen[*shower], views[*shower])) {
        return std::nullopt;
    }
    std::vector<const Texture*> used;
    for (size_t index = 0; index < cameras.size(); ++index) {
        if (drawn[index] && index != *source) {
            // The batch that shows the picture is left out of the count, or the shower itself
            // would always rule direct drawing out.
            const size_t from = index == *shower ? firstSeen[index] + 1 : firstSeen[index];
            lists[index].AddTexturesUsed(from, lists[index].Batches().size(), used);
        }
    }
    if (std::ranges::find(used, picture) != used.end()) {
        return std::nullopt;
    }
    // When nothing in the source's list covers its view, it is drawn from its first batch.
    return Direct{*source, *shower, lists[*source].FirstSeen(views[*source]).value_or(0)};
}

// Draws one list onto the window's viewport without any camera. With no clear colour it goes over
// what is there; the letterbox is not touched either way.
void GlRenderer::Draw(const DrawList& drawList, const Rect& view, std::optional<Color> clear) {
    stats = {};
    lastWasScene = false;
    const auto started = std::chrono::steady_clock::now();
    Surface screen{0, nullptr, ViewportBox(), view};
    Bind(screen);
    SetScissor(screen, std::nullopt);
    glStencilMask(0xFF);
    glClearStencil(0);
    if (clear) {
        const Vec4 colour = Premultiplied(*clear);
        glClearColor(colour.r, colour.g, colour.b, 1);
    }
    glClear(GL_STENCIL_BUFFER_BIT | (clear ? GL_COLOR_BUFFER_BIT : 0));
    Execute(drawList, screen, stats);
    stats.drawMs = MillisecondsSince(started);
}

// Reads the back buffer, whose content is undefined after a swap, so a scene is drawn again first,
// with no time passing. After Draw it reads what the surface holds.
Image GlRenderer::Screenshot() {
    if (lastWasScene) {
        FrameStats ignored;
        DrawScene(0, ignored);
    }
    // The window may be smaller than the surface under it, whose top-left part it then is.
    const Vec2Int surface = SurfaceSize();
    const Vec2Int size = glm::min(Screen::WindowSize(), surface);
    Image image(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> rows(image.pixels.size());
    // GL counts rows from the bottom, so the top part starts at the difference in height: for a
    // window 900 high on a surface of 1000, at row 100.
    glReadPixels(0, surface.y - size.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    for (int row = 0; row < size.y; ++row) {
        // The rows come bottom first and the image wants the top first: with three rows, row 0 is
        // copied from row 2.
        std::copy_n(rows.data() + (size.y - 1 - row) * rowBytes, rowBytes, image.Pixel(0, row));
    }
    // The window is opaque, whatever alpha the blending left behind.
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
        image.pixels[alpha] = 255;
    }
    return image;
}

// For a target this binds the shared framebuffer, so Attach must already have put the right
// texture on it.
void GlRenderer::Bind(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(surface.viewport.x, surface.viewport.y, surface.viewport.width, surface.viewport.height);
}

// Draws a list onto a surface that is already bound and cleared. Batches before `firstSeen` are
// left to Merge to drop.
void GlRenderer::Execute(const DrawList& drawList, const Surface& screen, FrameStats& frame, size_t firstSeen) {
    if (drawList.Batches().empty()) {
        return;
    }
    drawList.Merge(mergedBatches, mergedIndices, firstSeen);
    const auto& batches = mergedBatches;
    const std::vector<Vertex>& shown =
        drawList.TrimHidden(screen.view, static_cast<float>(screen.viewport.height) / screen.view.Height(),
                            trimmedVertices)
            ? trimmedVertices
            : drawList.Vertices();
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shown.size() * sizeof(Vertex)), shown.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mergedIndices.size() * sizeof(std::uint32_t)),
                 mergedIndices.data(), GL_STREAM_DRAW);
    // Counts the vertices of the whole list, also those of batches left out by Merge.
    frame.vertices += static_cast<int>(drawList.Vertices().size());

    // Uploads and other GL code may have changed the bindings since the last list, so nothing
    // remembered is relied on here.
    program = nullptr;
    materialApplied = false;
    appliedTexture = nullptr;
    blend.reset();
    // The last entry is where drawing goes; the first is the caller's surface and stays to the
    // end.
    std::vector<Surface> surfaces{screen};
    for (const DrawList::Batch& batch : batches) {
        // This batch also holds the first triangles for the target, so it goes on to be drawn
        // after the push. One that pops has nothing to draw itself.
        if (batch.target) {
            PushTarget(batch, surfaces);
        }
        if (batch.popsTarget) {
            PopTarget(surfaces);
            continue;
        }
        if (batch.indexCount == 0) {
            continue;
        }
        const std::string_view shader =
            batch.writesMask ? Shaders::kMaskShape : (batch.material ? batch.material->Shader() : Shaders::kDefault);
        Program* chosen = ProgramFor(shader);
        if (!chosen) {
            // The material is still applied to the default program; properties it has no uniform
            // for are skipped.
            chosen = ProgramFor(Shaders::kDefault);
        }
        if (chosen != program) {
            program = chosen;
            // Uniform values belong to a program, so the material's have to be sent again after a
            // change.
            materialApplied = false;
            glUseProgram(program->id);
        }
        // Fetched for each batch, since a push can move the elements of the vector.
        const Surface& surface = surfaces.back();
        // Scale and offset take the view to GL's range of -1 to 1. A view from (0, 0) to (20, 10)
        // gives scale (0.1, 0.2) and offset (-1, -1), so x = 20 lands on 1. On a flipped surface y
        // = 10 lands on -1, the first row of the texture.
        const Vec2 scale = 2.0f / surface.view.Size();
        const Vec2 offset = -surface.view.Center() * scale;
        const float flip = surface.flipped ? -1.0f : 1.0f;
        glUniform4f(program->view, scale.x, scale.y * flip, offset.x, offset.y * flip);
        ApplyMaterial(*program, batch.writesMask ? nullptr : batch.material, batch.texture);
        SetBlend(batch.material && !batch.writesMask ? batch.material->Blend() : BlendMode::Alpha);
        SetStencil(batch);
        SetScissor(surface, batch.scissor);
        // With an index buffer bound, the last argument is an offset in bytes: firstIndex 6
        // becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++frame.drawCalls;
    }
    // Closes targets the list left open, so that their mipmaps are made and the caller's surface
    // is bound again.
    while (surfaces.size() > 1) {
        PopTarget(surfaces);
    }
    glDisable(GL_STENCIL_TEST);
    // A mask shape as the last batch leaves colour writing off, which would also stop the next
    // clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Attaches the texture at once, so the surface is good until another target is attached. The cast
// is there because Upload changes the texture object.
Surface GlRenderer::TargetSurface(const Texture& target, const Rect& view) {
    auto& texture = const_cast<Texture&>(target);
    Surface surface;
    surface.framebuffer = targetFramebuffer;
    surface.texture = &texture;
    surface.viewport = {0, 0, texture.Width(), texture.Height()};
    surface.view = view;
    surface.flipped = true;
    Attach(texture);
    return surface;
}

void GlRenderer::Attach(Texture& texture) {
    const GLuint name = texture.Upload();
    // Uploading bound the target to the first unit.
    appliedTexture = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              StencilFor(texture.Width(), texture.Height()));
}

// Drawing fills only the largest level, so the smaller ones are made anew once the target is done.
// The texture is bound to the active unit, which the rest of the code keeps at the first.
void GlRenderer::FinishTarget(const Texture& texture) {
    if (texture.Options().mipmaps) {
        glBindTexture(GL_TEXTURE_2D, texture.GpuName());
        glGenerateMipmap(GL_TEXTURE_2D);
        appliedTexture = nullptr;
    }
}

void GlRenderer::PushTarget(const DrawList::Batch& batch, std::vector<Surface>& surfaces) {
    // Without an area of its own a nested target shows the view of the outermost surface, not that
    // of the target around it.
    surfaces.push_back(TargetSurface(*batch.target, batch.targetArea.value_or(surfaces.front().view)));
    const Surface& surface = surfaces.back();
    Bind(surface);
    // The clip of the batch before would otherwise cut the clear below.
    SetScissor(surface, std::nullopt);
    const Vec4 clear = Premultiplied(batch.clear);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::PopTarget(std::vector<Surface>& surfaces) {
    // A pop without a push is ignored, so the caller's surface stays on the stack.
    if (surfaces.size() < 2) {
        return;
    }
    FinishTarget(*surfaces.back().texture);
    surfaces.pop_back();
    const Surface& outer = surfaces.back();
    // The inner target took over the shared framebuffer, so the outer texture is attached again
    // before binding. It is not cleared, and its colours stay as they were.
    if (outer.texture) {
        Attach(const_cast<Texture&>(*outer.texture));
    }
    Bind(outer);
}

GLuint GlRenderer::StencilFor(int width, int height) {
    // Width in the upper half, height in the lower: 2 by 3 gives 0x0000000200000003.
    const std::uint64_t key = static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height);
    GLuint& stencil = stencils[key];
    // A new entry in the map starts as 0, which is no valid name. The storage it gets has
    // undefined content, so a target's stencil has to be cleared before masks are drawn.
    if (!stencil) {
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    }
    return stencil;
}

// Without a clip the scissor is the whole viewport, not off, which keeps clears inside it too. A
// clip is turned into pixels and cut to the viewport.
void GlRenderer::SetScissor(const Surface& surface, const std::optional<Rect>& clip) {
    const PixelBox& box = surface.viewport;
    int left = box.x, bottom = box.y, right = box.x + box.width, top = box.y + box.height;
    if (clip) {
        const Rect& view = surface.view;
        const auto toX = [&](float x) { return box.x + (x - view.min.x) / view.Width() * box.width; };
        const auto toY = [&](float y) {
            const float fraction = (y - view.min.y) / view.Height();
            return box.y + (surface.flipped ? 1 - fraction : fraction) * box.height;
        };
        const float x0 = toX(clip->min.x), x1 = toX(clip->max.x);
        const float y0 = toY(clip->min.y), y1 = toY(clip->max.y);
        // Flipping swaps the two y edges, hence the min and max. In a box 100 high showing 0 to
        // 10, a clip from y 2 to 4 covers rows 20 to 40, or 60 to 80 when flipped.
        left = std::max(left, static_cast<int>(std::lround(std::min(x0, x1))));
        right = std::min(right, static_cast<int>(std::lround(std::max(x0, x1))));
        bottom = std::max(bottom, static_cast<int>(std::lround(std::min(y0, y1))));
        top = std::min(top, static_cast<int>(std::lround(std::max(y0, y1))));
    }
    glEnable(GL_SCISSOR_TEST);
    // A clip wholly outside the viewport gives a negative size, which GL rejects, keeping the old
    // scissor; at 0 nothing is drawn.
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

// The stencil holds, for each pixel, how many nested masks it lies in. At depth 2 a shape raises 1
// to 2, what is masked passes where it finds 2, and drawing the shape again brings it back to 1.
void GlRenderer::SetStencil(const DrawList::Batch& batch) {
    if (batch.writesMask) {
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(0xFF);
        if (batch.popsMask) {
            glStencilFunc(GL_EQUAL, batch.maskDepth, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        } else {
            // Only pixels inside the outer masks pass, and a raised pixel no longer matches, so
            // overlapping triangles of one shape count once. The same holds for lowering.
            glStencilFunc(GL_EQUAL, batch.maskDepth - 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        }
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (batch.maskDepth > 0) {
        glEnable(GL_STENCIL_TEST);
        // Masked drawing tests the stencil but must not change it. This also blocks clearing it,
        // which is why the clears set the mask to 0xFF first.
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, batch.maskDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

// The functions expect premultiplied colours. By default white at alpha 0.5 over 0.2 gives 0.5 +
// 0.2 * 0.5 = 0.6.
void GlRenderer::SetBlend(BlendMode mode) {
    if (blend == mode) {
        return;
    }
    blend = mode;
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
    case BlendMode::Additive: glBlendFunc(GL_ONE, GL_ONE); break;
    case BlendMode::Multiply:
        // Source times destination, plus the destination where the source is clear: 0.5 at alpha 1
        // over 0.8 gives 0.4, and a fully clear source leaves 0.8.
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    default: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

// Compiles on first use and again when the source's version changes. Null means the shader is
// unknown or its current version failed, and the caller picks another.
GlRenderer::Program* GlRenderer::ProgramFor(std::string_view shader) {
    const Shaders::Source* source = Shaders::Find(shader);
    if (!source) {
        if (failedShader != shader) {
            failedShader = shader;
            Log::Warning(fmt::format("there is no shader \"{}\"; drawing with the default", shader));
        }
        return nullptr;
    }
    const auto found = programs.find(std::string(shader));
    if (found != programs.end() && found->second.version == source->version) {
        return found->second.id ? &found->second : nullptr;
    }
    return Compile(shader, *source);
}

GlRenderer::Program* GlRenderer::Compile(std::string_view name, const Shaders::Source& source) {
    Program& compiled = programs[std::string(name)];
    if (compiled.id) {
        glDeleteProgram(compiled.id);
    }
    // Clears the cached uniform locations as well, which belonged to the deleted program. The
    // version is set before compiling, so a failure is remembered too.
    compiled = {};
    compiled.version = source.version;
    std::string error;
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, Shaders::kVertex, error);
    // Skipped when the vertex stage failed, so `error` keeps that stage's log.
    const GLuint fragment = vertex ? CompileStage(GL_FRAGMENT_SHADER, source.fragment.c_str(), error) : 0;
    GLint linked = 0;
    if (fragment) {
        compiled.id = glCreateProgram();
        glAttachShader(compiled.id, vertex);
        glAttachShader(compiled.id, fragment);
        glLinkProgram(compiled.id);
        glGetProgramiv(compiled.id, GL_LINK_STATUS, &linked);
        if (!linked) {
            char text[1024] = {};
            glGetProgramInfoLog(compiled.id, sizeof text, nullptr, text);
            error = text;
            glDeleteProgram(compiled.id);
            compiled.id = 0;
        }
    }
    // A shader attached to a program is only marked here and goes with the program; the name 0 is
    // ignored.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (!compiled.id) {
        failedShader = name;
        Log::Error(fmt::format("shader \"{}\" does not compile: {}", name, error));
        return nullptr;
    }
    compiled.view = glGetUniformLocation(compiled.id, "uView");
    compiled.tint = glGetUniformLocation(compiled.id, "_TintColor");
    glUseProgram(compiled.id);
    // The program keeps this value, so it is set once: the batch's texture is on unit 0.
    glUniform1i(glGetUniformLocation(compiled.id, "_MainTex"), 0);
    // Another program is now in use, and the remembered one may be this very entry with a new id,
    // so Execute has to call glUseProgram again.
    program = nullptr;
    return &compiled;
}

// A location of -1 is kept too, so a name the shader lacks is looked up once for each compiled
// program.
GLint GlRenderer::Uniform(Program& target, const std::string& name) {
    const auto found = target.uniforms.find(name);
    if (found != target.uniforms.end()) {
        return found->second;
    }
    const GLint location = glGetUniformLocation(target.id, name.c_str());
    target.uniforms.emplace(name, location);
    return location;
}

// Sends the batch's texture and the material's properties to `target`, which has to be the program
// in use, since glUniform calls act on that one.
void GlRenderer::ApplyMaterial(Program& target, const Material* material, const Texture* texture) {
    if (texture != appliedTexture) {
        appliedTexture = texture;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, const_cast<Texture*>(texture)->Upload());
    }
    // The version catches a material whose properties changed while its address stayed the same.
    if (materialApplied && material == appliedMaterial && (!material || material->Version() == appliedVersion)) {
        return;
    }
    materialApplied = true;
    appliedMaterial = material;
    appliedVersion = material ? material->Version() : 0;
    // The program keeps the tint of the material before, so it goes back to white first; a
    // material with its own tint sets it again below.
    glUniform4f(target.tint, 1, 1, 1, 1);
    if (!material) {
        return;
    }
    // Unit 0 holds the batch's texture, so the material's take 1 and up, one for each that the
    // shader uses.
    int unit = 1;
    for (const auto& [name, value] : material->Properties()) {
        const GLint location = Uniform(target, name);
        if (location < 0) {
            continue;
        }
        if (const float* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const Vec4* vector = std::get_if<Vec4>(&value)) {
            glUniform4f(location, vector->x, vector->y, vector->z, vector->w);
        } else if (const Color* colour = std::get_if<Color>(&value)) {
            // Colours are premultiplied like the vertices' colours; a Vec4 goes through as it is.
            const Vec4 premultiplied = Premultiplied(*colour);
            glUniform4f(location, premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
        } else if (const auto* picture = std::get_if<std::shared_ptr<Texture>>(&value); picture && *picture) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, (*picture)->Upload());
            glUniform1i(location, unit++);
            // Back to the first unit, because FinishTarget binds without choosing one.
            glActiveTexture(GL_TEXTURE0);
        }
    }
}

} // namespace

// Null before a renderer is made and after the current one is destroyed.
Renderer* Renderer::Get() {
    return currentRenderer;
}

// Needs a current GL context. On failure it returns null with the reason in `error`, and the
// half-made renderer is destroyed, which also takes it back from Get.
std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
    auto renderer = std::make_unique<GlRenderer>();
    if (!renderer->Init(error)) {
        return nullptr;
    }
    return renderer;
}

} // namespace Velmora
