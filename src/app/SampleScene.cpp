#include "app/SampleScene.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {
namespace {

struct Paint {
    Color top;
    Color bottom;
    Color edge = Color::Clear();
    float edgeWidth = 0;
};

/// A rounded rectangle drawn at twice its layout size, with a vertical gradient and an edge, as a sliced sprite.
SpriteRef RoundedSprite(Vec2 size, float radius, const Paint& paint) {
    constexpr int kDensity = 2;
    const Vec2Int pixels = Vec2Int(size) * kDensity;
    Image image(pixels.x, pixels.y);
    const float r = radius * kDensity;
    const Vec2 half = Vec2(pixels) / 2.0f;
    for (int y = 0; y < pixels.y; ++y) {
        const float down = (y + 0.5f) / pixels.y;
        const Color fill = Lerp(paint.top, paint.bottom, down);
        for (int x = 0; x < pixels.x; ++x) {
            // Distance to the rounded outline, negative inside.
            const Vec2 p = glm::abs(Vec2(x + 0.5f, y + 0.5f) - half) - (half - Vec2(r));
            const float outside = glm::length(glm::max(p, Vec2(0))) + std::min(std::max(p.x, p.y), 0.0f) - r;
            const float coverage = Clamp01(0.5f - outside);
            const float inEdge = Clamp01(outside + paint.edgeWidth * kDensity + 0.5f);
            const Color colour = Lerp(fill, paint.edge, paint.edgeWidth > 0 ? inEdge : 0);
            std::uint8_t* out = image.Pixel(x, y);
            out[0] = static_cast<std::uint8_t>(Clamp01(colour.r) * 255);
            out[1] = static_cast<std::uint8_t>(Clamp01(colour.g) * 255);
            out[2] = static_cast<std::uint8_t>(Clamp01(colour.b) * 255);
            out[3] = static_cast<std::uint8_t>(Clamp01(colour.a * coverage) * 255);
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::FromImage(std::move(image));
    sprite->uv = {{0, 0}, {1, 1}};
    sprite->size = size;
    const float border = std::min(radius + paint.edgeWidth + 2, std::min(size.x, size.y) / 2 - 1);
    sprite->border = Vec4(border);
    return sprite;
}

SpriteRef Gradient(std::initializer_list<Color> stops) {
    constexpr int kHeight = 256;
    Image image(1, kHeight);
    const std::vector<Color> colours(stops);
    for (int y = 0; y < kHeight; ++y) {
        const float at = y / float(kHeight - 1) * (colours.size() - 1);
        const size_t index = std::min(static_cast<size_t>(at), colours.size() - 2);
        const Color colour = Lerp(colours[index], colours[index + 1], at - index);
        std::uint8_t* out = image.Pixel(0, y);
        out[0] = static_cast<std::uint8_t>(colour.r * 255);
        out[1] = static_cast<std::uint8_t>(colour.g * 255);
        out[2] = static_cast<std::uint8_t>(colour.b * 255);
        out[3] = static_cast<std::uint8_t>(colour.a * 255);
    }
    return Sprite::Whole(Texture::FromImage(std::move(image)));
}

/// A soft round spot, for bubbles, light and fish bodies.
SpriteRef Spot(float softness) {
    constexpr int kSize = 64;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float distance = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(kSize / 2.0f)) / (kSize / 2.0f);
            const float alpha = Clamp01((1 - distance) / softness);
            std::uint8_t* out = image.Pixel(x, y);
            out[0] = out[1] = out[2] = 255;
            out[3] = static_cast<std::uint8_t>(alpha * 255);
        }
    }
    auto sprite = std::make_shared<Sprite>(*Sprite::Whole(Texture::FromImage(std::move(image))));
    sprite->size = {64, 64};
    return sprite;
}

Node* Place(const char* name, Node* parent, Vec2 position, Vec2 size) {
    Node* node = Node::Create(name, parent);
    node->SetAnchoredPosition(position);
    node->SetSizeDelta(size);
    return node;
}

SpriteImage* Picture(const char* name, Node* parent, Vec2 position, Vec2 size, SpriteRef sprite,
                     Color color = Color::White(), ImageType type = ImageType::Simple) {
    SpriteImage* image = Place(name, parent, position, size)->AddComponent<SpriteImage>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->type = type;
    return image;
}

Label* Text(const char* name, Node* parent, Vec2 position, Vec2 size, std::string text, float fontSize, Color color,
            Color outline = Color::Clear(), float outlineWidth = 0) {
    Label* label = Place(name, parent, position, size)->AddComponent<Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->outlineColor = outline;
    label->outlineWidth = outlineWidth;
    label->raycastTarget = false;
    label->shadowColor = outlineWidth > 0 ? Color{0, 0, 0, 0.25f} : Color::Clear();
    return label;
}

/// Swims to and fro across the lagoon, bobbing.
class Swimmer : public Component {
public:
    float speed = 60;
    float range = 420;
    float phase = 0;

protected:
    void OnUpdate() override {
        phase += Time::Delta();
        Node& node = GetNode();
        Vec2 position = node.AnchoredPosition();
        position.x += speed * Time::Delta();
        if (std::abs(position.x) > range) {
            speed = -speed;
            position.x = std::clamp(position.x, -range, range);
            node.SetScale({speed > 0 ? 1.0f : -1.0f, 1});
        }
        position.y += std::sin(phase * 1.7f) * 8 * Time::Delta();
        node.SetAnchoredPosition(position);
    }
};

/// Rises and starts again at the bottom.
class Bubble : public Component {
public:
    float speed = 40;

protected:
    void OnUpdate() override {
        Node& node = GetNode();
        Vec2 position = node.AnchoredPosition() + Vec2(std::sin(Time::Now() * 2 + speed) * 10, speed) * Time::Delta();
        if (position.y > Screen::LayoutSize().y / 2 + 40) {
            position = {Random::Range(-340.0f, 340.0f), -Screen::LayoutSize().y / 2 - 40};
        }
        node.SetAnchoredPosition(position);
    }
};

/// Says where a click on its button landed, in window pixels and in layout units, and changes the button's tint.
class ClickReport : public Component {
public:
    void Clicked() {
        ++presses;
        const Vec2 layout = Input::PointerPosition();
        const Vec2 pixel = Screen::LayoutToPixel(layout);
        Log::Info(fmt::format("{} pressed ({}): window pixel ({:.0f}, {:.0f}), layout ({:.0f}, {:.0f})",
                              GetNode().Name(), presses, pixel.x, pixel.y, layout.x, layout.y));
        if (SpriteImage* face = GetComponent<SpriteImage>()) {
            face->color = presses % 2 ? Color{1, 0.85f, 0.6f, 1} : Color::White();
        }
    }

private:
    int presses = 0;
};

} // namespace

void SampleScene::Build() {
    Camera::Main().clearColor = Color::FromBytes(20, 90, 140);
    Node* root = Node::Create("Sample");
    root->AddComponent<Canvas>();
    const Vec2 layout = Screen::LayoutSize();

    Node* sea = Place("Sea", root, {0, 0}, layout);
    sea->SetAnchors({0, 0}, {1, 1});
    sea->SetSizeDelta({0, 0});
    sea->AddComponent<SpriteImage>()->sprite = Gradient({Color::FromBytes(96, 214, 236), Color::FromBytes(38, 150, 204),
                                                         Color::FromBytes(20, 92, 150), Color::FromBytes(14, 60, 110)});

    const SpriteRef spot = Spot(0.06f);
    const SpriteRef softSpot = Spot(1);
    for (int ray = 0; ray < 4; ++ray) {
        SpriteImage* light =
            Picture("Ray", root, {-250.0f + ray * 170, 420}, {90, 900}, softSpot, Color{0.85f, 1, 1, 0.10f});
        light->GetNode().SetRotation(-14.0f + ray * 6);
    }

    Node* sand = Place("Sand", root, {0, 90}, {layout.x + 200, 260});
    sand->SetAnchors({0.5f, 0}, {0.5f, 0});
    SpriteImage* sandFace = sand->AddComponent<SpriteImage>();
    sandFace->sprite =
        RoundedSprite({400, 240}, 110, {Color::FromBytes(246, 222, 170), Color::FromBytes(218, 182, 122)});
    sandFace->type = ImageType::Sliced;

    const Color fishColours[] = {Color::FromBytes(255, 140, 60), Color::FromBytes(250, 90, 150),
                                 Color::FromBytes(255, 214, 64), Color::FromBytes(90, 140, 255)};
    for (int index = 0; index < 4; ++index) {
        Node* fish = Place("Fish", root, {-300.0f + index * 150, -220.0f + index * 140}, {110, 64});
        Swimmer* swimmer = fish->AddComponent<Swimmer>();
        swimmer->speed = 50.0f + index * 18;
        swimmer->phase = index * 1.3f;
        Picture("Tail", fish, {-52, 0}, {50, 50}, spot, fishColours[index])->GetNode().SetScale({0.6f, 1});
        Picture("Body", fish, {0, 0}, {110, 64}, spot, fishColours[index]);
        Picture("Eye", fish, {30, 8}, {16, 16}, spot, Color::White());
        Picture("Pupil", fish, {33, 8}, {8, 8}, spot, Color::FromBytes(20, 30, 50));
    }

    for (int index = 0; index < 24; ++index) {
        const float size = 10.0f + index % 4 * 6;
        Node* bubble = Place("Bubble", root, {Random::Range(-340.0f, 340.0f), Random::Range(-layout.y, layout.y) / 2},
                             {size, size});
        bubble->AddComponent<Bubble>()->speed = 30.0f + index % 5 * 12;
        SpriteImage* face = bubble->AddComponent<SpriteImage>();
        face->sprite = softSpot;
        face->color = Color{0.9f, 1, 1, 0.35f};
    }

    // The panel: a blue frame round a cream card, a ribbon on top, a button with a lip and a gloss.
    Node* panel = Place("Panel", root, {0, 40}, {560, 560});
    Picture("Shadow", panel, {0, -14}, {580, 580},
            RoundedSprite({200, 200}, 60, {Color{0, 0.1f, 0.3f, 0.35f}, Color{0, 0.1f, 0.3f, 0.35f}}), Color::White(),
            ImageType::Sliced);
    Picture("Frame", panel, {0, 0}, {560, 560},
            RoundedSprite({200, 200}, 56, {Color::FromBytes(70, 170, 245), Color::FromBytes(30, 110, 210)}),
            Color::White(), ImageType::Sliced);
    Picture("Card", panel, {0, -6}, {510, 500},
            RoundedSprite({200, 200}, 40, {Color::FromBytes(255, 250, 232), Color::FromBytes(250, 236, 205)}),
            Color::White(), ImageType::Sliced);
    Picture("Ribbon", panel, {0, 270}, {400, 96},
            RoundedSprite(
                {200, 96}, 40,
                {Color::FromBytes(255, 120, 130), Color::FromBytes(224, 60, 80), Color::FromBytes(190, 40, 60), 4}),
            Color::White(), ImageType::Sliced);

    Text("Title", panel->Find("Ribbon"), {0, 4}, {380, 80}, "New Fish!", 46, Color::White(),
         Color::FromBytes(160, 30, 50), 4);
    Text("Name", panel, {0, -60}, {480, 50}, "Rose Veiltail", 40, Color::FromBytes(30, 60, 100));

    // A round window onto the lagoon, masked to a disc, with a fish passing through it.
    SpriteImage* porthole = Picture("Porthole", panel, {0, 85}, {200, 200}, spot, Color::FromBytes(60, 170, 230));
    porthole->GetNode().AddComponent<Mask>();
    Picture("Glow", &porthole->GetNode(), {0, 60}, {300, 200}, softSpot, Color{1, 1, 0.8f, 0.5f});
    Node* visitor = Place("Visitor", &porthole->GetNode(), {0, -20}, {150, 86});
    visitor->AddComponent<Swimmer>()->range = 150;
    Picture("Body", visitor, {0, 0}, {150, 86}, spot, Color::FromBytes(240, 90, 180));
    Picture("Eye", visitor, {42, 10}, {20, 20}, spot, Color::White());

    // A bar that fills, and a radial timer.
    SpriteImage* track =
        Picture("Track", panel, {0, -125}, {380, 36},
                RoundedSprite({80, 36}, 18, {Color::FromBytes(200, 190, 170), Color::FromBytes(220, 210, 190)}),
                Color::White(), ImageType::Sliced);
    SpriteImage* fill =
        Picture("Fill", &track->GetNode(), {0, 0}, {372, 28},
                RoundedSprite({372, 28}, 14, {Color::FromBytes(130, 230, 110), Color::FromBytes(60, 180, 60)}),
                Color::White(), ImageType::Filled);
    fill->fillAmount = 0.65f;
    SpriteImage* timer =
        Picture("Timer", panel, {210, 210}, {70, 70}, spot, Color::FromBytes(255, 210, 80), ImageType::Filled);
    timer->fillMethod = FillMethod::Radial360;
    timer->fillOrigin = 2;
    timer->fillAmount = 0.7f;

    Node* button = Place("Collect", panel, {0, -210}, {300, 110});
    ClickReport* report = button->AddComponent<ClickReport>();
    button->AddComponent<Button>()->AddListener({report, &ClickReport::Clicked});
    SpriteImage* face = button->AddComponent<SpriteImage>();
    face->sprite = RoundedSprite(
        {300, 110}, 50,
        {Color::FromBytes(140, 230, 90), Color::FromBytes(60, 170, 40), Color::FromBytes(40, 130, 30), 6});
    face->type = ImageType::Sliced;
    Picture("Gloss", button, {0, 24}, {250, 36},
            RoundedSprite({120, 36}, 18, {Color{1, 1, 1, 0.55f}, Color{1, 1, 1, 0.1f}}), Color::White(),
            ImageType::Sliced);
    Text("Label", button, {0, 4}, {280, 90}, "Collect", 48, Color::White(), Color::FromBytes(40, 120, 30), 4);
}

} // namespace Velmora
