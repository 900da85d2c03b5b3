// Shows the generated fish at work, drawn without a display, and writes what it sees as PNG files to look at beside
// the style picture: a lagoon with fish swimming by (and one that darts), a fish as large as a reward window shows it,
// and every fish's icon at album size.
//
//   velmora-fishtank [--pack DIR] [--out DIR]
//
// It needs SDL_VIDEODRIVER=offscreen where there is no display.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

constexpr Vec2Int kWindow{750, 1334};

// Paints a strip one pixel wide and 256 high, its stops evenly spaced from row 0 to the last, to
// be stretched over whatever shows it. It needs at least two stops, since each row blends a pair
// of neighbours.
SpriteRef Gradient(std::initializer_list<Color> stops) {
    constexpr int kHeight = 256;
    Image image(1, kHeight);
    const std::vector<Color> colours(stops);
    for (int y = 0; y < kHeight; ++y) {
        const float at = y / float(kHeight - 1) * (colours.size() - 1);
        // With four stops, row 128 lands at 1.51: stops 1 and 2, about half of each. The last row
        // lands at 3, so the index is held at 2 and the blend runs to the end of that pair.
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

/// A shaft of light from the surface, fading as it goes down.
SpriteRef Shaft() {
    constexpr int kWidth = 32, kHeight = 128;
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Close to 1 at the middle columns and to 0 at both sides; the half takes the pixel's
            // centre. Squared below, it softens the edges: in row 0, column 15 gets alpha 239 and
            // column 0 gets 0.
            const float across = 1 - std::abs((x + 0.5f) / kWidth * 2 - 1);
            std::uint8_t* out = image.Pixel(x, y);
            out[0] = out[1] = out[2] = 255;
            out[3] = static_cast<std::uint8_t>(across * across * (1 - y / float(kHeight)) * 255);
        }
    }
    return Sprite::Whole(Texture::FromImage(std::move(image)));
}

Node* Place(const std::string& name, Node* parent, Vec2 position, Vec2 size) {
    Node* node = Node::Create(name, parent);
    node->SetAnchoredPosition(position);
    node->SetSizeDelta(size);
    return node;
}

/// Crosses the lagoon and turns at its sides, bobbing, as the aquarium's fish will.
class Cruise : public Component {
public:
    float speed = 60;
    float range = 300;
    float phase = 0;
    float scale = 1;

protected:
    void OnUpdate() override {
        phase += Time::Delta();
        Node& node = GetNode();
        Vec2 position = node.AnchoredPosition();
        position.x += speed * Time::Delta();
        if (std::abs(position.x) > range) {
            speed = -speed;
            // Put back on the edge, so that the next step leads inside. Left beyond it, a fish
            // could turn again on the next frame and stay stuck there.
            position.x = std::clamp(position.x, -range, range);
        }
        // A negative x scale mirrors the fish when it swims the other way. This overwrites the
        // node's scale on every update, so `scale` must hold the fish's size.
        node.SetScale({speed > 0 ? scale : -scale, scale});
        // Adds to the height instead of setting it, so the fish bobs near where it was placed,
        // over some 9 units from top to bottom.
        position.y += std::sin(phase * 1.3f) * 6 * Time::Delta();
        node.SetAnchoredPosition(position);
    }
};
VELMORA_COMPONENT(Cruise);

// Hangs one looping, animated fish under `parent`. `id` is the bare name that FishIds gives; the
// folder is put back here. The random track time keeps several fish from moving in step.
SkeletonGraphic* Fish(const std::string& id, Node* parent, Vec2 position, float scale, const char* animation) {
    Node* node = Place("Fish " + id, parent, position, {10, 10});
    node->SetScale(scale);
    SkeletonGraphic* fish = node->AddComponent<SkeletonGraphic>();
    fish->SetSkeleton("skeletons/fish/" + id);
    fish->SetAnimation(0, animation, true);
    fish->SetRandomTrackTime();
    return fish;
}

// Builds a fresh background under its own canvas, for the caller to hang things on and destroy.
// The clear colour matches the gradient's last stop.
Node* Lagoon() {
    Camera::Main().clearColor = Color::FromBytes(14, 79, 150);
    Node* root = Node::Create("Lagoon");
    root->AddComponent<Canvas>();
    Node* sea = Place("Sea", root, {0, 0}, {0, 0});
    sea->SetAnchors({0, 0}, {1, 1});
    sea->AddComponent<SpriteImage>()->sprite =
        Gradient({Color::FromBytes(111, 227, 238), Color::FromBytes(39, 178, 220), Color::FromBytes(20, 120, 189),
                  Color::FromBytes(14, 79, 150)});
    const SpriteRef shaft = Shaft();
    for (int index = 0; index < 4; ++index) {
        Node* ray = Place("Ray", root, {-260.0f + index * 180, 250}, {70.0f + index % 2 * 50, 1100});
        ray->SetRotation(-8.0f + index * 5);
        SpriteImage* light = ray->AddComponent<SpriteImage>();
        light->sprite = shaft;
        light->color = Color{1, 1, 1, 0.22f};
    }
    return root;
}

std::vector<std::string> FishIds() {
    std::vector<std::string> ids;
    for (const AssetEntry* entry : Assets::All(AssetKind::Text)) {
        if (entry->name.starts_with("skeletons/fish/")) {
            ids.push_back(entry->name.substr(std::string("skeletons/fish/").size()));
        }
    }
    // Places, depths and file numbers in Run follow from the index, so a fixed order keeps the
    // pictures comparable from run to run.
    std::ranges::sort(ids);
    return ids;
}

void Save(Renderer& renderer, const fs::path& file) {
    renderer.DrawFrame();
    if (renderer.Screenshot().SavePng(file)) {
        std::printf("%s\n", file.string().c_str());
    }
}

int Run(const fs::path& pack, const fs::path& out) {
    Engine engine(7);
    std::string error;
    std::unique_ptr<HeadlessDisplay> display = HeadlessDisplay::Open(kWindow, error);
    if (!display) {
        std::fprintf(stderr, "no display: %s\n", error.c_str());
        return 1;
    }
    Screen::SetWindow(kWindow);
    if (!Assets::Mount(pack)) {
        return 1;
    }
    fs::create_directories(out);
    Renderer& renderer = display->GetRenderer();
    const std::vector<std::string> ids = FishIds();
    const auto step = [&](float seconds) {
        // A part of a frame counts as a whole one: 0.37 seconds come to 22.2 frames and run 23.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            engine.Step(1.0f / 60);
        }
    };

    // The lagoon: the fish at the sizes and depths an aquarium gives them, the small ones in a shoal.
    Node* lagoon = Lagoon();
    for (size_t index = 0; index < ids.size(); ++index) {
        const float row = static_cast<float>(index);
        const float depth = 0.75f + 0.1f * (index % 3);
        const float spacing = 1160.0f / static_cast<float>(ids.size());
        // Each fish is placed a step further along y than the one before, sharing out 1,160 units,
        // while the remainder scatters them sideways: index 4 gives 548 % 440 = 108 and so x -112.
        SkeletonGraphic* fish = Fish(ids[index], lagoon, {-220.0f + (index * 137) % 440, 560 - row * spacing}, depth,
                                     index == 2 ? "dart" : "swim");
        Cruise* cruise = fish->GetNode().AddComponent<Cruise>();
        cruise->speed = (index % 2 ? -1 : 1) * (40.0f + index * 7);
        cruise->phase = row;
        cruise->scale = depth;
    }
    step(1);
    Save(renderer, out / "lagoon.png");
    step(0.37f);
    Save(renderer, out / "lagoon-later.png");
    lagoon->Destroy();
    step(0);

    // As large as a reward window shows one, in every animation, three at a time.
    for (size_t first = 0; first < ids.size(); first += 3) {
        Node* hero = Lagoon();
        // Three places, at y 400, 0 and -400. Seven ids make three pictures, the last with one
        // fish.
        for (size_t index = first; index < std::min(first + 3, ids.size()); ++index) {
            Fish(ids[index], hero, {0, 400 - (index - first) * 400.0f}, 1.6f, "swim");
        }
        step(0.4f);
        Save(renderer, out / fmt::format("large-{}.png", first / 3));
        hero->Destroy();
        step(0);
    }

    // The icons at album size, 96 across, and one at the size of a reward window.
    Node* album = Lagoon();
    for (size_t index = 0; index < ids.size(); ++index) {
        // Five to a row, 135 apart: index 7 is the third in the second row, at x 0 and y 365.
        Node* icon = Place("Icon", album, {-270.0f + (index % 5) * 135, 500 - (index / 5) * 135.0f}, {96, 96});
        icon->AddComponent<SpriteImage>()->sprite = Assets::Sprite("fish_icon_" + ids[index]);
    }
    if (!ids.empty()) {
        Node* big = Place("Big", album, {0, -250}, {400, 400});
        // The fourth fish; with fewer than four, the remainder still picks one that exists, as two
        // ids give index 1. The check above keeps it from dividing by zero.
        big->AddComponent<SpriteImage>()->sprite = Assets::Sprite("fish_icon_" + ids[3 % ids.size()]);
    }
    step(0.1f);
    Save(renderer, out / "icons.png");
    return 0;
}

} // namespace
} // namespace Velmora

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path pack = Velmora::Assets::DefaultPack();
    fs::path out = "fishtank";
    // Options come in pairs of name and value; a last one without its value is passed over, as is
    // a pair whose name is not known.
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string option = argv[index];
        if (option == "--pack") {
            pack = argv[index + 1];
        } else if (option == "--out") {
            out = argv[index + 1];
        }
    }
    return Velmora::Run(pack, out);
}
