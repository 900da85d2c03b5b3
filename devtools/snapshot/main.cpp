// Builds templates of the pack on a canvas of their own, drawn without a display, and writes what it sees as PNG
// files, to look at while making a scene such as an aquarium. With --cards it lays white card shapes over the top
// half as the card table sits there, to judge whether cards stay readable.
//
//   velmora-snapshot [--pack DIR] [--size 750x1334] [--seconds 2] [--cards] TEMPLATE OUT.png [TEMPLATE OUT.png...]
//
// It needs SDL_VIDEODRIVER=offscreen where there is no display.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/host/HeadlessDisplay.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path pack = Assets::DefaultPack();
    Vec2Int size{750, 1334};
    float seconds = 2;
    bool cards = false;
    std::vector<std::pair<std::string, fs::path>> shots;
};

/// Seven columns of cards in the upper half of the layout, as the table lays them out.
void LayCards(Node* canvas) {
    Node* table = Node::Create("Cards", canvas);
    table->SetAnchors({0.5f, 1}, {0.5f, 1});
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row <= column % 4 + 1; ++row) {
            Node* card = Node::Create("Card", table);
            card->SetAnchoredPosition({-300.0f + column * 100, -260.0f - row * 60});
            card->SetSizeDelta({92, 130});
            card->AddComponent<SpriteImage>()->color =
                row == column % 4 + 1 ? Color::White() : Color::FromBytes(47, 130, 220);
        }
    }
}

int Run(const Options& options) {
    Engine engine(7);
    std::string error;
    std::unique_ptr<HeadlessDisplay> display = HeadlessDisplay::Open(options.size, error);
    if (!display) {
        std::fprintf(stderr, "no display: %s\n", error.c_str());
        return 1;
    }
    Screen::SetWindow(options.size);
    if (!Assets::Mount(options.pack)) {
        return 1;
    }
    Renderer& renderer = display->GetRenderer();
    int failed = 0;
    for (const auto& [name, file] : options.shots) {
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        if (!Assets::Instantiate(name, canvas)) {
            std::fprintf(stderr, "%s: no such template\n", name.c_str());
            ++failed;
        }
        if (options.cards) {
            LayCards(canvas);
        }
        for (int frame = 0; frame < options.seconds * 60; ++frame) {
            engine.Step(1.0f / 60);
        }
        renderer.DrawFrame();
        if (renderer.Screenshot().SavePng(file)) {
            std::printf("%s\n", file.string().c_str());
        } else {
            ++failed;
        }
        canvas->Destroy();
        engine.Step(0);
    }
    return failed ? 1 : 0;
}

} // namespace
} // namespace Velmora

int main(int argc, char** argv) {
    Velmora::Options options;
    std::vector<std::string> rest;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--cards") {
            options.cards = true;
        } else if (index + 1 < argc && argument == "--pack") {
            options.pack = argv[++index];
        } else if (index + 1 < argc && argument == "--seconds") {
            options.seconds = std::stof(argv[++index]);
        } else if (index + 1 < argc && argument == "--size") {
            std::sscanf(argv[++index], "%dx%d", &options.size.x, &options.size.y);
        } else {
            rest.push_back(argument);
        }
    }
    if (rest.empty() || rest.size() % 2 != 0) {
        std::fprintf(stderr,
                     "usage: velmora-snapshot [--pack DIR] [--size WxH] [--seconds S] [--cards] TEMPLATE OUT.png...\n");
        return 2;
    }
    for (size_t index = 0; index < rest.size(); index += 2) {
        options.shots.emplace_back(rest[index], rest[index + 1]);
    }
    return Velmora::Run(options);
}
