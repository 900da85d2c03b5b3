#include "DebugCommands.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "Driver.h"
#include "aquarium/logic/AquariumController.h"
#include "assets/AAConst.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Faults.h"
#include "play/GameCtrl.h"
#include "play/PreloadCtrl.h"
#include "tools/logic/BackDoorCtrl.h"
#include "tools/logic/DebugOptions.h"
#include "tools/views/debug/DebugPanel.h"
#include "tools/views/debug/FpsTool.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

/// The back door as a tester sees it: the hidden taps counted, the code pad and what it asks, the options panel and
/// its frame-rate overlay.
Driver::Answer State() {
    const BackDoorCtrl* door = GameCtrl::Instance()->BackDoor();
    const DebugPanel* panel = DebugPanel::Current();
    const bool asking = panel != nullptr && panel->IsAskingCode();
    Driver::Answer state{{"taps", door->HiddenTapCount()},
                         {"askingCode", asking},
                         {"prompt", asking ? std::string(DebugPanel::kCodePrompt) : std::string()},
                         {"panel", door->IsDebugPanelInited()},
                         {"fps", panel != nullptr && panel->ShowsFps()}};
    // What the overlay reads out: the last second's frame rate and the memory sizes.
    if (const FpsTool* meter = panel != nullptr ? panel->FpsMeter() : nullptr) {
        state["meter"] = {{"fps", meter->GetFpsInfo()},
                          {"memory", meter->GetMemoryInfo()},
                          {"textureMemory", meter->GetTextureMemoryInfo()},
                          {"unusedMemory", meter->GetUnusedMemoryInfo()}};
    }
    return state;
}

/// Fish go as the game's own rewards hand them out: into the current aquarium while it has room, else into the bag;
/// one that went into the aquarium drops into the live view, as the window that hands a fish out announces it.
/// Answers the fish owned in all and how many of these went into the aquarium.
Driver::Answer GrantFish(Driver& driver, int fish, int count) {
    PlayerPropertyCtrl* store = GameCtrl::Instance()->PlayerProperty();
    AquariumController* aquarium = GameCtrl::Instance()->Aquarium();
    if (aquarium == nullptr) {
        throw std::runtime_error("the game has no aquarium");
    }
    int intoAquarium = 0;
    for (int i = 0; i < count; ++i) {
        const bool fits = aquarium->CanAddFishInAquarium(fish, -1);
        store->AddItem(fish, 1, ItemGotSourceType::none, false);
        if (fits) {
            UIUtil::Broadcast("fish_buy_new", fish);
            ++intoAquarium;
        }
    }
    driver.Frame();
    return Driver::Answer{
        {"item", fish}, {"count", aquarium->GetTotalFishCountByFishId(fish)}, {"intoAquarium", intoAquarium}};
}

} // namespace

void AddDebugCommands(Driver& driver) {
    driver.Add("hidden-tap", [&driver](std::string_view arguments) {
        if (GameCtrl::Instance() == nullptr || GameCtrl::Instance()->BackDoor() == nullptr) {
            throw std::runtime_error("the game has not started");
        }
        const int times = arguments.empty() ? 1 : std::stoi(std::string(arguments));
        for (int i = 0; i < times; ++i) {
            DebugPanel::OnHiddenButtonTap(GameCtrl::Instance());
            driver.Frame();
        }
        return State();
    });
    // An entry of the debug panel, as a tester would press or set it there: `option NAME` presses a button or reads
    // a value, `option NAME VALUE` sets a number or a switch.
    // One set of options for as long as the game runs, as the panel keeps them: a value set by one command (the
    // fish to buy) is there for the button that the next one presses.
    auto kept = std::make_shared<std::pair<GameCtrl*, std::unique_ptr<DebugOptions>>>();
    driver.Add("option", [&driver, kept](std::string_view arguments) {
        if (GameCtrl::Instance() == nullptr) {
            throw std::runtime_error("the game has not started");
        }
        if (kept->first != GameCtrl::Instance() || !kept->second) {
            *kept = {GameCtrl::Instance(), std::make_unique<DebugOptions>(GameCtrl::Instance())};
        }
        // The panel's own list when it is up, so that the switches that reach the views act as they do there.
        const DebugPanel* panel = DebugPanel::Current();
        DebugOptions& options = panel && panel->Options() ? *panel->Options() : *kept->second;
        const std::string line(arguments);
        const std::size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        DebugOption* option = options.Find(name);
        if (option == nullptr) {
            throw std::runtime_error("no debug option " + name);
        }
        if (space == std::string::npos) {
            // A value alone is read.
            if (!option->run && !option->get) {
                throw std::runtime_error(name + " is not a button");
            }
            if (option->run) {
                option->run();
            }
        } else {
            if (!option->set) {
                throw std::runtime_error(name + " takes no value");
            }
            option->set(std::stod(line.substr(space + 1)));
        }
        driver.Frame();
        return Driver::Answer{{"value", option->get ? option->get() : 0.0}};
    });
    // "grant ITEM [COUNT]": hands the player an item as a reward would, a deck or card back included.
    driver.Add("grant", [&driver](std::string_view arguments) {
        PlayerPropertyCtrl* store = GameCtrl::Instance() ? GameCtrl::Instance()->PlayerProperty() : nullptr;
        if (store == nullptr) {
            throw std::runtime_error("the game has not started");
        }
        const std::string text(arguments);
        const size_t space = text.find(' ');
        const int item = std::stoi(text.substr(0, space));
        const int count = space == std::string::npos ? 1 : std::stoi(text.substr(space + 1));
        // Win animations are paid by unlocking them, as the windows that hand them out do.
        if (ItemHelper::GetItemClass(item) == 50) {
            store->UnlockAni(item);
        } else if (ItemHelper::GetItemClass(item) == 40) {
            return GrantFish(driver, item, count);
        } else {
            store->AddItem(item, count, ItemGotSourceType::none, false);
        }
        driver.Frame();
        // The count with what is still flying in, and without: the bars show the second.
        return Driver::Answer{
            {"item", item}, {"count", store->GetItemCount(item, true)}, {"settled", store->GetItemCount(item, false)}};
    });
    // "faults [SPEC]": arms a fault from now on (see main.cpp), and answers how many reads, writes, flushes and
    // renames the data directory has seen.
    driver.Add("faults", [](std::string_view arguments) {
        std::string error;
        if (!arguments.empty() && !Faults::Parse(arguments, error)) {
            throw std::runtime_error(error);
        }
        return Driver::Answer{{"read", Faults::Count(Faults::FileOp::Read)},
                              {"write", Faults::Count(Faults::FileOp::Write)},
                              {"flush", Faults::Count(Faults::FileOp::Flush)},
                              {"rename", Faults::Count(Faults::FileOp::Rename)}};
    });
    // "preloads": each preload set the game has started, item by item: the name and address, the copies asked and
    // ready, and whether it is a template, a picture or a sound.
    driver.Add("preloads", [](std::string_view) {
        const PreloadCtrl* preload = GameCtrl::Instance() ? GameCtrl::Instance()->Preload() : nullptr;
        if (preload == nullptr) {
            throw std::runtime_error("the game has not started");
        }
        // An address is named by the shortest name it has: a template's own name rather than its path.
        std::map<std::string_view, std::string_view> names;
        for (const AAConst::Entry& entry : AAConst::Entries()) {
            auto [at, fresh] = names.try_emplace(entry.address, entry.name);
            if (!fresh && entry.name.size() < at->second.size()) {
                at->second = entry.name;
            }
        }
        Driver::Answer sets = Driver::Answer::object();
        for (const PreloadType type : {PreloadType::InLoading, PreloadType::InGame, PreloadType::Home}) {
            const PreloadStep* step = preload->StartedStep(type);
            if (step == nullptr) {
                continue;
            }
            Driver::Answer items = Driver::Answer::array();
            for (const PreloadInfo& item : step->preloadList) {
                constexpr const char* kKinds[] = {"template", "picture", "sound", "other"};
                const auto name = names.find(item.address);
                items.push_back({{"name", name != names.end() ? std::string(name->second) : std::string()},
                                 {"address", item.address},
                                 {"count", item.count},
                                 {"ready", item.readyCount},
                                 {"kind", kKinds[static_cast<int>(item.objectType)]}});
            }
            sets[std::string(EnumName(type))] = Driver::Answer{{"items", items}, {"finished", step->IsFinished()}};
        }
        return Driver::Answer{{"sets", sets}};
    });
    // "coins [N]": the balance, after setting it to exactly N when given, as the debug panel's custom coins would.
    driver.Add("coins", [&driver](std::string_view arguments) {
        PlayerPropertyCtrl* store = GameCtrl::Instance() ? GameCtrl::Instance()->PlayerProperty() : nullptr;
        if (store == nullptr) {
            throw std::runtime_error("the game has not started");
        }
        if (!arguments.empty()) {
            const int wanted = std::stoi(std::string(arguments));
            store->AddItem(ItemHelper::Coin, wanted - store->GetItemCount(ItemHelper::Coin, true),
                           ItemGotSourceType::backdoor, false);
            driver.Frame();
        }
        return Driver::Answer{{"coins", store->GetItemCount(ItemHelper::Coin, true)}};
    });
    // "feature KEY VALUE": overrides a value of the feature table for the rest of the run, as the server's override
    // does, or of the art table (the forced deal seed `Design_DebugForceSeed`, say), as a designer's edit would.
    driver.Add("feature", [&driver](std::string_view arguments) {
        const std::string line(arguments);
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        if (space == std::string::npos) {
            throw std::runtime_error("feature KEY VALUE");
        }
        const std::string value = line.substr(space + 1);
        if (FeatureConfigMgr::Contains(key)) {
            FeatureConfigMgr::RewriteValueByNetTinyConfig(Driver::Answer{{key, value}}.dump());
            driver.Frame();
            return Driver::Answer{{"value", *FeatureConfigMgr::RawValue(key)}};
        }
        if (!SolitaireArtConfigMgr::OverrideValue(key, value)) {
            throw std::runtime_error("no key " + key + " in the feature or art table");
        }
        driver.Frame();
        return Driver::Answer{{"value", value}};
    });
    driver.Add("enter-code", [&driver](std::string_view arguments) {
        DebugPanel* panel = DebugPanel::Show(GameCtrl::Instance());
        panel->SubmitCode(std::string(arguments));
        driver.Frame();
        return State();
    });
}

} // namespace Velmora
