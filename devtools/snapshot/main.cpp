// Builds templates of the pack on a canvas of their own, drawn without a display, and writes what it sees as PNG
// files, to look at while making a scene such as an aquarium. With --cards it lays white card shapes over the top
// half as the card table sits there, to judge whether cards stay readable. With --fish N an aquarium template is shown
// as the game shows it, through the background root, holding N fish of the pack's fish in turn.
//
//   velmora-snapshot [--pack DIR] [--size 750x1334] [--seconds 2] [--cards] [--fish N]
//                    TEMPLATE OUT.png [TEMPLATE OUT.png...]
//
// It needs SDL_VIDEODRIVER=offscreen where there is no display.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/AquariumUIData.h"
#include "aquarium/views/CommonBgRoot.h"
#include "aquarium/views/FishBehaviour.h"
#include "data/config/FeatureConfigMgr.h"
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
    int fish = -1;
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

/// Every fish the pack has a template for, as rows that swim as the table's do.
std::vector<FishConfig> PackFish() {
    std::vector<FishConfig> rows;
    for (const AssetEntry* entry : Assets::All(AssetKind::Template)) {
        if (entry->name.starts_with("aquarium/fish/")) {
            FishConfig row =
                FishBehaviour::TemplateRecord(std::stoi(entry->name.substr(std::string("aquarium/fish/").size())));
            row.FishSkeleton = entry->name;
            row.TimeMin = 8;
            row.TimeMax = 14;
            rows.push_back(row);
        }
    }
    std::ranges::sort(rows, {}, &FishConfig::ID);
    return rows;
}

/// The background root showing the aquarium template with `count` fish.
void ShowTank(const std::string& name, int count, int id) {
    static const std::vector<FishConfig> rows = PackFish();
    FeatureConfigMgr::LoadRows({{"Fish_Init_Differ", "20"},
                                {"Fish_Init_Interval", "100,300"},
                                {"Fish_LayersWeight", "40,35,25"},
                                {"Fish_SwimHorizonal", "10"}},
                               true);
    CommonBgRoot::SetDataSource([count](int aquariumId) {
        auto data = std::make_shared<AquariumUIData>();
        data->aquariumID = aquariumId;
        data->getFishConfig = [](int fishId) -> const FishConfig* {
            const auto found = std::ranges::find(rows, fishId, &FishConfig::ID);
            return found == rows.end() ? nullptr : &*found;
        };
        data->getAllOwnedFishes = [count](int) {
            std::vector<int> ids;
            for (int index = 0; index < count && !rows.empty(); ++index) {
                ids.push_back(rows[index % rows.size()].ID);
            }
            return ids;
        };
        data->getIsDecoUnlocked = [](int, int) { return true; };
        data->getIsCahedDeco = data->getIsDecoUnlocked;
        return data;
    });
    if (!CommonBgRoot::Instance()) {
        CommonBgRoot::InitItem(Assets::Instantiate(CommonBgRoot::kTemplate, nullptr));
    }
    AquariumsConfig row;
    row.ID = id;
    row.SceneTemplateName = name;
    row.MaxScreenFishNum = 12;
    row.FishScale = "100,86,72,115";
    row.FishSpeedScale = "100,90,80,110";
    if (CommonBgRoot* root = CommonBgRoot::Instance()) {
        root->LoadFishScene(row);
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
    int tank = 0;
    for (const auto& [name, file] : options.shots) {
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        if (options.fish >= 0) {
            ShowTank(name, options.fish, ++tank);
        } else if (!Assets::Instantiate(name, canvas)) {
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
        if (options.fish >= 0) {
            std::printf("%s: %d draw calls\n", name.c_str(), renderer.LastFrame().drawCalls);
        }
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
        } else if (index + 1 < argc && argument == "--fish") {
            options.fish = std::stoi(argv[++index]);
        } else if (index + 1 < argc && argument == "--seconds") {
            options.seconds = std::stof(argv[++index]);
        } else if (index + 1 < argc && argument == "--size") {
            std::sscanf(argv[++index], "%dx%d", &options.size.x, &options.size.y);
        } else {
            rest.push_back(argument);
        }
    }
    if (rest.empty() || rest.size() % 2 != 0) {
        std::fprintf(stderr, "usage: velmora-snapshot [--pack DIR] [--size WxH] [--seconds S] [--cards] [--fish N] "
                             "TEMPLATE OUT.png...\n");
        return 2;
    }
    for (size_t index = 0; index < rest.size(); index += 2) {
        options.shots.emplace_back(rest[index], rest[index + 1]);
    }
    return Velmora::Run(options);
}
