#include "effects/FrostedBlur.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawCollector.h"

namespace Velmora::Effect {

namespace {

// Nine taps along the step, weighted as a Gaussian of about two steps' spread. STEP is the uv offset of one tap.
constexpr const char* kBlurBody = R"(
void main() {
    vec2 step = STEP;
    vec4 sum = texture(_MainTex, vUv) * 0.2270270;
    sum += texture(_MainTex, clamp(vUv + step * 1.3846154, 0.0, 1.0)) * 0.3162162;
    sum += texture(_MainTex, clamp(vUv - step * 1.3846154, 0.0, 1.0)) * 0.3162162;
    sum += texture(_MainTex, clamp(vUv + step * 3.2307692, 0.0, 1.0)) * 0.0702703;
    sum += texture(_MainTex, clamp(vUv - step * 3.2307692, 0.0, 1.0)) * 0.0702703;
    fragColor = sum * vColor;
}
)";

// Sixteen taps a source texel apart round the pixel's centre: drawn at half the source's size, each pixel averages a
// box four texels wide, and its neighbours' boxes overlap it by half, so every texel counts alike wherever the
// halving's pixels fall on the source's.
constexpr const char* kHalvingSource = R"(
void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec4 sum = vec4(0.0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            sum += texture(_MainTex, clamp(vUv + (vec2(x, y) - 1.5) * texel, 0.0, 1.0));
        }
    }
    fragColor = sum / 16.0 * vColor;
}
)";

std::string BlurSource(const std::string& uniform, const std::string& step) {
    std::string body = kBlurBody;
    body.replace(body.find("STEP"), 4, step);
    return "uniform vec4 " + uniform + ";\n" + body;
}

/// Makes the camera draw into a texture at the window's size.
void GiveTarget(Camera& camera) {
    const Vec2 pixels = Screen::Viewport().Size();
    const Vec2Int size{std::max(1, static_cast<int>(pixels.x)), std::max(1, static_cast<int>(pixels.y))};
    if (!camera.target || camera.target->Size() != Vec2(size)) {
        camera.target = Texture::Blank(size.x, size.y, {.mipmaps = false});
    }
}

/// The node's rectangle as fractions of the outermost canvas above it, which is the whole of a camera's picture.
Rect ShareOfScreen(const Node& node) {
    Rect screen{{0, 0}, Screen::LayoutSize()};
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above->GetComponent<Canvas>()) {
            screen = above->WorldRect();
        }
    }
    if (screen.IsEmpty()) {
        return {};
    }
    const Rect rect = node.WorldRect();
    return {(rect.min - screen.min) / screen.Size(), (rect.max - screen.min) / screen.Size()};
}

/// The part of a camera's picture under `share` (fractions of the screen, y up), as a quad's texture part, whose rows
/// run from the top.
Rect PictureUv(const Rect& share) {
    return {{share.min.x, 1 - share.max.y}, {share.max.x, 1 - share.min.y}};
}

MaterialRef Pass(const MaterialRef& material, std::string_view property, Vec4 value) {
    auto pass = material->Clone();
    pass->SetVector(property, value);
    return pass;
}

/// The picture scaled down by 2^`downSample` and blurred by `iteration` vertical and horizontal pass pairs of
/// `radius`; with no pairs, only the downscale, in one pass that steps nowhere.
std::shared_ptr<Texture> RecordBlur(PostChain& chain, DrawList& list, const std::shared_ptr<Texture>& image,
                                    const MaterialRef& material, int downSample, int iteration, float radius) {
    BlurShaders::Add();
    const Vec2Int size{std::max(image->Width() >> downSample, 1), std::max(image->Height() >> downSample, 1)};
    const int pairs = std::clamp(iteration, 0, PostChain::kMostPasses / 2);
    for (int i = 0; i < pairs; ++i) {
        chain.Add(Pass(material, "_offsets", {0, radius, 0, 0}));
        chain.Add(Pass(material, "_offsets", {radius, 0, 0, 0}));
    }
    if (pairs == 0) {
        chain.Add(Pass(material, "_offsets", Vec4(0)));
    }
    return chain.Record(list, image, size);
}

} // namespace

void BlurShaders::Add() {
    static bool added = false;
    if (!added) {
        Renderer::AddShader(kBlur, BlurSource("offsets", "offsets.xy"));
        Renderer::AddShader(kGaussian, BlurSource("_offsets", "_offsets.xy / vec2(textureSize(_MainTex, 0))"));
        Renderer::AddShader(kHalving, kHalvingSource);
        added = true;
    }
}

MaterialRef PostEffectBase::GenerateMaterial(std::string_view shader) {
    return shader.empty() ? nullptr : std::make_shared<Material>(std::string(shader));
}

std::array<BlurLevel, 4> CommandBufferBlur::Levels(Vec2Int screen) {
    std::array<BlurLevel, 4> levels;
    for (int i = 0; i < 4; ++i) {
        const Vec2Int size{screen.x >> i, screen.y >> i};
        levels[i] = {size,
                     {2.0f / static_cast<float>(std::max(size.x, 1)), 0, 0, 0},
                     {0, 2.0f / static_cast<float>(std::max(size.y, 1)), 0, 0}};
    }
    return levels;
}

namespace {

struct PublishedBlurs {
    std::vector<CommandBufferBlur*> attached;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    // No collection has published yet.
    std::uint64_t lastCollection = ~std::uint64_t{0};
};

PublishedBlurs& Blurs() {
    return PerRun<PublishedBlurs>();
}

Vec2Int ScreenPixels() {
    const Vec2 pixels = Screen::Viewport().Size();
    return {std::max(1, static_cast<int>(pixels.x)), std::max(1, static_cast<int>(pixels.y))};
}

std::string LevelTexture(int level) {
    return CommandBufferBlur::kTexturePrefix + std::to_string(level);
}

} // namespace

void CommandBufferBlur::Initialize() {
    if (recorded) {
        return;
    }
    _Camera = GetComponent<Camera>();
    if (!_Camera) {
        // Said once: it tries again each frame, in case the camera is added later.
        if (!missingCameraLogged) {
            Log::Error(fmt::format("[Effect]: CommandBufferBlur on {} has no camera", GetNode().Name()));
            missingCameraLogged = true;
        }
        return;
    }
    BlurShaders::Add();
    if (!_Material) {
        _Material = std::make_shared<Material>(BlurShaders::kBlur);
    }
    const Vec2Int screen = ScreenPixels();
    GiveTarget(*_Camera);
    const std::array<BlurLevel, 4> sizes = Levels(screen);
    for (size_t i = 0; i < levels.size(); ++i) {
        levels[i].Clear();
        levelSizes[i] = glm::max(sizes[i].size, Vec2Int(1));
        levels[i].Add(Pass(_Material, "offsets", sizes[i].horizontal));
        levels[i].Add(Pass(_Material, "offsets", sizes[i].vertical));
    }
    Blurs().attached.push_back(this);
    _ScreenResolution = Vec2(screen);
    recorded = true;
}

void CommandBufferBlur::Cleanup() {
    if (!recorded) {
        return;
    }
    std::erase(Blurs().attached, this);
    for (size_t i = 0; i < levels.size(); ++i) {
        levels[i].Clear();
        Blurs().textures.erase(LevelTexture(static_cast<int>(i)));
    }
    _Material.reset();
    recorded = false;
}

void CommandBufferBlur::OnEnable() {
    Cleanup();
    Initialize();
}

void CommandBufferBlur::OnDisable() {
    Cleanup();
}

void CommandBufferBlur::OnLateUpdate() {
    // A turned or resized screen: the passes are recorded again at its size.
    const Vec2 change = Vec2(ScreenPixels()) - _ScreenResolution;
    if (recorded && glm::dot(change, change) >= 1e-10f) {
        Cleanup();
    }
    Initialize();
}

void CommandBufferBlur::Replay(DrawList& list) {
    if (!_Camera || !_Camera->target) {
        return;
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        Blurs().textures[LevelTexture(static_cast<int>(i))] = levels[i].Record(list, _Camera->target, levelSizes[i]);
    }
}

void CommandBufferBlur::Publish(DrawList& list) {
    PublishedBlurs& blurs = Blurs();
    if (blurs.lastCollection == DrawCollector::Collections()) {
        return;
    }
    blurs.lastCollection = DrawCollector::Collections();
    for (CommandBufferBlur* blur : std::vector(blurs.attached)) {
        blur->Replay(list);
    }
}

std::shared_ptr<Texture> CommandBufferBlur::GlobalTexture(std::string_view name) {
    const auto found = Blurs().textures.find(name);
    return found == Blurs().textures.end() ? nullptr : found->second;
}

int CommandBufferBlur::AttachedTo(const Camera& camera) {
    return static_cast<int>(std::ranges::count_if(
        Blurs().attached, [&camera](const CommandBufferBlur* blur) { return blur->_Camera == &camera; }));
}

void FrostedGlassImage::Draw(DrawContext& context) {
    CommandBufferBlur::Publish(context.list);
    const std::shared_ptr<Texture> shown = CommandBufferBlur::GlobalTexture(LevelTexture(std::clamp(level, 0, 3)));
    if (!shown) {
        return;
    }
    // The panel shows the part of the picture that lies behind it, so it reads as glass.
    context.list.AddQuad(context.transform, GetNode().LocalRect(), PictureUv(ShareOfScreen(GetNode())),
                         color.WithAlpha(context.alpha), shown.get(), material.get());
}

std::shared_ptr<Texture> GaussianBlur::OnRenderImage(DrawList& list, const std::shared_ptr<Texture>& image) {
    chain.Clear();
    if (!_Material || !image) {
        return image;
    }
    return RecordBlur(chain, list, image, _Material, downSample, iteration, BlurRadius);
}

Vec4 BlurBoundsOffsets::Bounds(const Rect& panel, const Rect& background) {
    const Vec2 size = background.Size();
    if (size.x <= 0 || size.y <= 0) {
        return Vec4(0);
    }
    return {(panel.min.x - background.min.x) / size.x, panel.Size().x / size.x,
            (panel.min.y - background.min.y) / size.y, panel.Size().y / size.y};
}

void BlurBoundsOffsets::SetImageSize() {
    if (!_Material || !TargetBgImage || !TargetLittleRectTransform) {
        return;
    }
    // Materials are shared and fixed once made: the bounded one is a copy.
    _Material = Pass(_Material, "_Bounds", Bounds(TargetLittleRectTransform->WorldRect(), TargetBgImage->WorldRect()));
}

namespace {

TestBlurRender*& LastTestBlurRender() {
    static TestBlurRender* last = nullptr;
    return last;
}

} // namespace

TestBlurRender* TestBlurRender::Instance() {
    return LastTestBlurRender();
}

void TestBlurRender::OnCreate() {
    LastTestBlurRender() = this;
}

void TestBlurRender::OnDestroy() {
    if (LastTestBlurRender() == this) {
        LastTestBlurRender() = nullptr;
    }
}

void TestBlurRender::SetImageSize(const Node& little, const Node* /*big*/) {
    const Rect rect = little.WorldRect();
    const std::array<Vec2, 2> corners{rect.min, rect.max};
    const std::array<Vec2, 4> screen = WordPosToScreentPos(corners, true);
    const Vec2 size = Screen::Viewport().Size();
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    scaleInfo = (screen[1] - screen[0]) / size;
    offsetInfo = screen[0] / size;
}

std::array<Vec2, 4> TestBlurRender::WordPosToScreentPos(std::span<const Vec2> bounds, bool isMainCamera) const {
    std::array<Vec2, 4> screen{};
    const Camera* camera = isMainCamera ? &Camera::Main() : GetComponent<Camera>();
    if (!camera) {
        return screen;
    }
    // Window pixels run down from the viewport's top; screen points run up from its bottom.
    const Rect viewport = Screen::Viewport();
    for (size_t i = 0; i < std::min(bounds.size(), screen.size()); ++i) {
        const Vec2 pixel = camera->WorldToScreen(bounds[i]) - viewport.min;
        screen[i] = {pixel.x, viewport.Size().y - pixel.y};
    }
    return screen;
}

void TestBlurRender::OnLateUpdate() {
    // A locked blur is not run, so it lets its pictures go here.
    if (!HasWork()) {
        Release();
    }
}

void TestBlurRender::Release() {
    halvings.clear();
    rt1.reset();
    targetImage.reset();
}

std::shared_ptr<Texture> TestBlurRender::OnRenderImage(DrawList& list, const std::shared_ptr<Texture>& image) {
    if (!HasWork() || !image) {
        Release();
        return image;
    }
    BlurShaders::Add();
    if (passesOf != _Material.get() || passesRadius != BlurRadius) {
        vertical = Pass(_Material, "_offsets", {0, BlurRadius, 0, 0});
        horizontal = Pass(_Material, "_offsets", {BlurRadius, 0, 0, 0});
        passesOf = _Material.get();
        passesRadius = BlurRadius;
    }
    const auto fit = [](std::shared_ptr<Texture>& kept, Vec2Int size) {
        if (!kept || kept->Width() != size.x || kept->Height() != size.y) {
            kept = Texture::Blank(size.x, size.y, {.mipmaps = false});
        }
    };
    // Each step draws a square of clip space, which covers its target whatever the target's size.
    const Rect area{{-1, -1}, {1, 1}};
    const auto copy = [&](const std::shared_ptr<Texture>& to, const Texture& from, const Rect& uv,
                          const Material* pass) {
        list.PushTarget(to, Color::Clear(), area);
        list.AddQuad({}, area, uv, Color::White(), &from, pass);
        list.PopTarget();
    };
    const Rect whole{{0, 0}, {1, 1}};
    // The rectangle is made smaller from its own pixels, by halves that average every texel, so that a thin blade or
    // a bright edge is blended in rather than caught by some samples and missed by the next, which a single large step
    // would leave as hard straight edges through the glass. Its sides shrink alike, so the blur spreads as far across
    // as down.
    if (!halving) {
        halving = std::make_shared<Material>(BlurShaders::kHalving);
    }
    const Vec2 pixels = glm::abs(scaleInfo) * Vec2(image->Width(), image->Height());
    Vec2Int size = glm::max(Vec2Int(glm::round(pixels)), Vec2Int(1));
    halvings.resize(static_cast<size_t>(std::max(downSample, 0)));
    const Texture* from = image.get();
    Rect uv = PictureUv({offsetInfo, offsetInfo + scaleInfo});
    for (std::shared_ptr<Texture>& half : halvings) {
        size = glm::max(size / 2, Vec2Int(1));
        fit(half, size);
        copy(half, *from, uv, halving.get());
        from = half.get();
        uv = whole;
    }
    fit(targetImage, size);
    fit(rt1, size);
    copy(rt1, *from, uv, nullptr);
    for (int i = 0; i < std::max(iteration, 0); ++i) {
        copy(targetImage, *rt1, whole, vertical.get());
        copy(rt1, *targetImage, whole, horizontal.get());
    }
    copy(targetImage, *rt1, whole, nullptr);
    return image;
}

TestBlurRender* BlurRenderImage::Render() const {
    return render ? render.Get() : TestBlurRender::Instance();
}

void BlurRenderImage::OnDisable() {
    if (TestBlurRender* blur = Render()) {
        blur->renderLock = true;
    }
}

void BlurRenderImage::OnLateUpdate() {
    if (TestBlurRender* blur = Render()) {
        // Unlocked while shown, from the first frame the blur exists, which may come after this image's.
        blur->renderLock = false;
        blur->SetImageSize(GetNode());
    }
}

void BlurRenderImage::Draw(DrawContext& context) {
    const TestBlurRender* blur = Render();
    const Texture* shown = blur ? blur->TargetImage().get() : nullptr;
    if (!shown) {
        return;
    }
    context.list.AddQuad(context.transform, GetNode().LocalRect(), Rect{{0, 0}, {1, 1}}, color.WithAlpha(context.alpha),
                         shown, material.get());
}

VELMORA_COMPONENT(CommandBufferBlur);
VELMORA_COMPONENT(FrostedGlassImage);
VELMORA_COMPONENT(GaussianBlur);
VELMORA_COMPONENT(BlurBoundsOffsets);
VELMORA_COMPONENT(TestBlurRender);
VELMORA_COMPONENT(BlurRenderImage);
VELMORA_COMPONENT(CreateFrostedGlass);

} // namespace Velmora::Effect
