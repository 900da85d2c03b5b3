#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "assets/AAConst.h"
#include "assets/AAConstNames.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/ConfigManager.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "framework/Components.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

/// "fish_icon_{40001..40003}" is three names, "a_{x,y}_{1..2}" four.
std::vector<std::string> Expand(const std::string& pattern) {
    static const std::regex brace(R"(\{([^{}]*)\})");
    static const std::regex range(R"((\d+)\.\.(\d+))");
    std::smatch found;
    if (!std::regex_search(pattern, found, brace)) {
        return {pattern};
    }
    std::vector<std::string> words;
    const std::string inner = found[1];
    if (std::smatch ends; std::regex_match(inner, ends, range)) {
        for (int number = std::stoi(ends[1]); number <= std::stoi(ends[2]); ++number) {
            words.push_back(std::to_string(number));
        }
    } else {
        for (size_t start = 0, comma; start <= inner.size(); start = comma + 1) {
            comma = std::min(inner.find(',', start), inner.size());
            words.push_back(inner.substr(start, comma - start));
        }
    }
    std::vector<std::string> names;
    for (const std::string& word : words) {
        for (std::string& name : Expand(found.prefix().str() + word + found.suffix().str())) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

struct Family {
    size_t count = 0;
    std::vector<std::string> names;
};

/// The families of the name list, in its order; a family's heading gives its count, the absent names have none.
std::vector<std::pair<std::string, Family>> ReadFamilies() {
    std::ifstream file(VELMORA_ASSET_NAMES);
    std::vector<std::pair<std::string, Family>> families;
    static const std::regex heading(R"(\[(.*?)(?: (\d+))?\])");
    for (std::string line; std::getline(file, line);) {
        if (std::smatch found; std::regex_match(line, found, heading)) {
            families.push_back({found[1], {found[2].matched ? std::stoul(found[2]) : 0, {}}});
        } else if (!line.empty() && line[0] != '#' && !families.empty()) {
            for (std::string& name : Expand(line)) {
                families.back().second.names.push_back(std::move(name));
            }
        }
    }
    return families;
}

/// What the address leads to, loaded as the game loads it; empty when that is nothing or nothing worth showing.
std::string Loads(const std::string& address, Node* parent) {
    for (const AssetKind kind : EnumValues<AssetKind>()) {
        const AssetEntry* entry = Assets::Find(address, kind);
        if (!entry || entry->address != address) {
            continue;
        }
        switch (kind) {
        case AssetKind::Sprite: {
            const SpriteRef sprite = Assets::Sprite(address);
            return sprite && sprite->size.x > 0 && sprite->size.y > 0 && !sprite->uv.IsEmpty() ? "sprite" : "";
        }
        case AssetKind::Audio: {
            const std::shared_ptr<AudioClip> clip = Assets::Audio(address);
            return clip && clip->Length() > 0.01f ? "clip" : "";
        }
        case AssetKind::Template: {
            if (entry->file == "templates/GameEntry.json") {
                // The game's root ends the game when it goes, so a second one is read, not built.
                const std::optional<std::string> json = Files::Read(Assets::FilePath(*entry));
                return json && json->find("\"components\"") != std::string::npos ? "template" : "";
            }
            Node* made = Assets::Instantiate(address, parent);
            const bool holds = made && (made->ChildCount() > 0 || !made->GetComponents<Component>().empty());
            if (made) {
                made->DestroyImmediately();
            }
            return holds ? "template" : "";
        }
        case AssetKind::Picture: {
            const std::shared_ptr<Texture> picture = Assets::Picture(address);
            return picture && picture->Width() > 0 && picture->Height() > 0 ? "picture" : "";
        }
        case AssetKind::Material: return Assets::Material(address) ? "material" : "";
        default: {
            const std::optional<std::string> bytes = Assets::Text(address);
            return bytes && bytes->find_first_not_of(" \r\n") != std::string::npos ? "text" : "";
        }
        }
    }
    return "";
}

class AssetAddressTest : public ShippedGameTest {
protected:
    AssetAddressTest() {
        Screen::SetWindow({750, 1334});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        parent = Node::Create("Loaded");
    }

    /// Every name of the families that `pick` takes has an address, and what it leads to loads and holds something.
    /// Answers how many names were asked.
    size_t CheckFamilies(const std::function<bool(const std::string&)>& pick) {
        size_t asked = 0;
        for (const auto& [family, list] : families) {
            if (family == "Absent" || !pick(family)) {
                continue;
            }
            EXPECT_EQ(list.names.size(), list.count) << family;
            asked += list.names.size();
            std::vector<std::string> missing, empty;
            for (const std::string& name : list.names) {
                const std::string address = AAConst::GetUIAddress(name);
                if (address.empty()) {
                    missing.push_back(name);
                    continue;
                }
                addresses.insert(address);
                if (Loads(address, parent).empty()) {
                    empty.push_back(name);
                }
            }
            EXPECT_THAT(missing, testing::IsEmpty()) << family << ": names without an address";
            EXPECT_THAT(empty, testing::IsEmpty()) << family << ": names that load nothing";
        }
        return asked;
    }

    const std::vector<std::pair<std::string, Family>> families = ReadFamilies();
    Node* parent = nullptr;
    /// Of the names asked so far.
    std::set<std::string> addresses;
};

constexpr std::string_view kWindows = "Window templates";

// Every asset name the game asks for has an address, and what it leads to loads and holds something; the names that
// the game must not find stay out of the table. The list itself is checked against the count of each family.
TEST_F(AssetAddressTest, EveryNameTheGameAsksForLoadsAndTheAbsentOnesStayAbsent) {
    ASSERT_FALSE(families.empty());
    const size_t asked = CheckFamilies([](const std::string& family) { return family != kWindows; });
    EXPECT_EQ(asked, 1817u - 89u);
    EXPECT_EQ(addresses.size(), asked) << "two names share an address";
    for (const auto& [family, list] : families) {
        if (family == "Absent") {
            for (const std::string& name : list.names) {
                EXPECT_EQ(AAConst::GetUIAddress(name), "") << name << " has an address";
            }
        }
    }
    // Code that always wants one asset takes the constant, and gets what the name gives.
    EXPECT_EQ(AAConst::GameMain, AAConst::GetUIAddress("GameMain"));
    EXPECT_EQ(AAConst::FeatureConfig, AAConst::GetUIAddress("FeatureConfig"));
    EXPECT_EQ(AAConst::GetUIAddress("gamemain"), "");
}

// Every window id with a template finds it by its name and it builds.
TEST_F(AssetAddressTest, EveryWindowWithATemplateOpensByItsName) {
    EXPECT_EQ(CheckFamilies([](const std::string& family) { return family == kWindows; }), 89u);
}

// The pictures that the shipped tables name are asked for through the table, so each has an address there; the
// templates they name are found as the pool finds them, by a name of the table or their path.
TEST_F(AssetAddressTest, EveryAssetTheTablesNameHasAnAddress) {
    std::vector<std::string> missing;
    const auto check = [&](std::string_view table, int id, std::initializer_list<std::string_view> sprites,
                           std::initializer_list<std::string_view> templates = {}) {
        for (const std::string_view name : sprites) {
            if (!name.empty() && AAConst::GetUIAddress(name).empty()) {
                missing.push_back(fmt::format("{} {}: {}", table, id, name));
            }
        }
        for (const std::string_view name : templates) {
            if (AASceneObjectPool::TemplateAddress(name).empty()) {
                missing.push_back(fmt::format("{} {}: {}", table, id, name));
            }
        }
    };
    for (const FishConfig& row : ConfigManager::GetFishConfig()) {
        check("FishConfig", row.ID, {row.FishImg}, {row.FishSkeleton});
    }
    for (const ItemConfig& row : ConfigManager::GetItemConfigData()) {
        check("ItemConfig", row.ID, {row.IconName, row.SingleIconName});
    }
    for (const DecoConfig& row : ConfigManager::GetDecoConfig()) {
        check("DecoConfig", row.ID, {row.Thumbnail});
    }
    for (const AquariumsConfig& row : ConfigManager::GetAquariumConfig()) {
        check("AquariumsConfig", row.ID, {row.BannerThumbnail, row.Thumbnail, row.FishTankImg, row.AquariumsBg},
              {row.SceneTemplateName});
    }
    for (const BackgroundSourceConfig& row : ConfigManager::GetBackgroundSourceConfigData()) {
        check("BackgroundSourceConfig", row.Id, {row.BgSmallName, row.BgBlurName}, {row.BgName});
    }
    for (const CardBackSourceConfig& row : ConfigManager::GetCardBackSourceConfigData()) {
        check("CardBackSourceConfig", row.Id, {row.CardBackName});
    }
    check("SolitaireArtConfig", 0, {},
          {SolitaireArtConfigMgr::GetValueByKey<std::string>(SolitaireArtConfigEnum::HitFinalAreaEffect)});
    EXPECT_THAT(missing, testing::IsEmpty());
}

// The materials that effects and buttons find by name, each with the shader they draw or write to.
TEST_F(AssetAddressTest, TheMaterialsFoundByNameAreInThePack) {
    for (const auto& [name, shader] :
         std::vector<std::pair<std::string, std::string>>{{"Shader/AlphaBlendNew", "AlphaBlendNew"},
                                                          {"effects/shiny", "Shiny"},
                                                          {"effects/flash_sweep", "FlashSweep"}}) {
        const MaterialRef material = Assets::Material(name);
        ASSERT_TRUE(material) << name;
        EXPECT_THAT(material->Shader(), testing::HasSubstr(shader)) << name;
    }
}

} // namespace
} // namespace Velmora
