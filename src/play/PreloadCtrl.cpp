/*
 * Turns fixed lists of names, plus a few chosen from the player's state, into steps of addresses
 * for the scene-object pool to load. A request passes the started check, one builder fills a step
 * through a shared helper, and the step is kept here as well as given to the pool. The controller
 * must have its game controller before the loading set is asked for, because the deck pictures and
 * the choice of screens depend on it. The static address lists resolve names only and start no
 * loading.
 */
#include "play/PreloadCtrl.h"

#include <set>

#include <fmt/format.h>

#include "aquarium/logic/CharacterCtrl.h"
#include "assets/AAConst.h"
#include "data/config/CommonConst.h"
#include "data/config/ConfigRecords.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "framework/Components.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "play/GameCtrl.h"
#include "table/logic/CardDeckConfigMgr.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

// Preloading only warms the pools: a name the catalogue lacks (a feature this build does not ship) is passed over,
// and loading it later reports it where it is needed. A template is found as the pool finds it, so one that a table
// names by its path (the art table's hit effect) is warmed under the address it is later asked for by.
void Add(PreloadStep& step, std::string_view name, int count = 1,
         PreloadObjectType kind = PreloadObjectType::SceneObject) {
    PreloadInfo item;
    // Only scene objects use the pool's own template lookup; pictures and sounds are resolved by
    // their plain UI address, so the kind passed in must fit the name.
    item.address =
        kind == PreloadObjectType::SceneObject ? AASceneObjectPool::TemplateAddress(name) : AAConst::GetUIAddress(name);
    if (item.address.empty()) {
        Debugger::LogDWarning(fmt::format("nothing to preload for {}", name));
        return;
    }
    item.count = count;
    item.objectType = kind;
    step.preloadList.push_back(std::move(item));
}

// Shared by the home set and its address list, so a template added here reaches both.
constexpr const char* kHomeTemplates[] = {
    "DailyChallengeUI",           "DailyChallengeDayCell",     "CollectionCardFaceItem", "CollectionCardBackItem",
    "Base_PokerCardItemWithMask", "Effect_huangguan_xingxing", "BonusRewardFlyItem"};

std::shared_ptr<PreloadStep> NewStep(PreloadType type) {
    auto step = std::make_shared<PreloadStep>();
    step->type = type;
    return step;
}

} // namespace

std::shared_ptr<PreloadStep> PreloadCtrl::Preload(PreloadType type) {
    if (type != PreloadType::InLoading && type != PreloadType::InGame && type != PreloadType::Home) {
        return nullptr;
    }
    if (preloadFinishedDict.contains(type)) {
        return nullptr;
    }
    // Marked before building and not taken back, so a set whose names were partly passed over is
    // not built a second time.
    preloadFinishedDict[type] = true;
    std::shared_ptr<PreloadStep> step = type == PreloadType::InLoading ? BuildInLoading()
                                        : type == PreloadType::InGame  ? BuildInGame()
                                                                       : BuildHome();
    // The map's share keeps the step alive as long as this controller, so the plain pointer that
    // StartedStep returns stays valid after the pool lets go of its own.
    startedSteps[type] = step;
    AASceneObjectPool::PreloadSomething(step);
    return step;
}

std::shared_ptr<PreloadStep> PreloadCtrl::BuildInLoading() {
    std::shared_ptr<PreloadStep> step = NewStep(PreloadType::InLoading);
    // The callback captures nothing, so it may run even when this controller is already gone.
    step->callback = [] { OnFinishPreloadInLoading(); };
    Add(*step, "MainGameUI");
    Add(*step, "Playground");
    // Below main level 2, or without a game controller, seven card items are warmed in place of
    // the navigation and home screens: a maximum of 1 takes the cards, 2 takes the screens.
    if (gameCtrl == nullptr || gameCtrl->MainMaxLevel() < 2) {
        Add(*step, "GameCardItem", 7);
    } else {
        Add(*step, "NavigationUI");
        Add(*step, "HomeUI");
    }
    Add(*step, "au_game_Collect1", 1, PreloadObjectType::Audio);
    Add(*step, "AASoundItem", 6);
    Add(*step, SolitaireArtConfigMgr::GetValueByKey<std::string>(SolitaireArtConfigEnum::HitFinalAreaEffect));
    Add(*step, "MagicStick");
    Add(*step, "AddScoreEffect");
    Add(*step, "Effect_shouye_jinbi", 5);
    for (const char* name : {"Effect_W2_jinbi_01", "Effect_Ani_shouye_xingxingchuxian", "Effect_W2_shoujiwu_texiao",
                             "Effect_W2_Hit_CollectionBtn", "FlyCoinItem", "OneCoinItem", "FlyStarItem", "OneStarItem",
                             "OneFishSimpleItem", "FlyCardBackItem"}) {
        Add(*step, name);
    }
    // The deck pictures depend on the deck in use, so without the property controller they are
    // left out; without the settings controller the plain font is assumed.
    PlayerPropertyCtrl* store = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr;
    if (store != nullptr) {
        PlayerSettingCtrl* settings = gameCtrl->PlayerSetting();
        for (const std::string& name :
             DeckPictureNames(store->GetCurrentUseCardDeckId(), settings != nullptr && settings->IsCardBoldFaced())) {
            Add(*step, name, 1, PreloadObjectType::Sprite);
        }
    }
    return step;
}

std::shared_ptr<PreloadStep> PreloadCtrl::BuildInGame() {
    std::shared_ptr<PreloadStep> step = NewStep(PreloadType::InGame);
    Add(*step, "LevelSummaryUI");
    Add(*step, "HomeUI");
    return step;
}

// Names without an address are dropped silently here, while BuildHome logs them. The current
// character's skeleton is left out because it differs from player to player.
std::vector<std::string> PreloadCtrl::HomeSetAddresses() {
    std::vector<std::string> addresses;
    for (const char* name : kHomeTemplates) {
        if (std::string address = AAConst::GetUIAddress(name); !address.empty()) {
            addresses.push_back(std::move(address));
        }
    }
    // The same id range stands in BuildHome; change both together or the decoded atlases and the
    // loaded pictures no longer match.
    for (int tank = 41001; tank <= 41004; ++tank) {
        if (std::string address = AAConst::GetUIAddress("fishtank_icon_" + std::to_string(tank)); !address.empty()) {
            addresses.push_back(std::move(address));
        }
    }
    return addresses;
}

std::vector<std::string> PreloadCtrl::DealStartAddresses() {
    std::vector<std::string> addresses;
    for (const char* name : {"LevelSummaryUI", "ui_card_back_1"}) {
        if (std::string address = AAConst::GetUIAddress(name); !address.empty()) {
            addresses.push_back(std::move(address));
        }
    }
    return addresses;
}

std::shared_ptr<PreloadStep> PreloadCtrl::BuildHome() {
    std::shared_ptr<PreloadStep> step = NewStep(PreloadType::Home);
    for (const char* name : kHomeTemplates) {
        Add(*step, name);
    }
    for (int tank = 41001; tank <= 41004; ++tank) {
        Add(*step, "fishtank_icon_" + std::to_string(tank), 1, PreloadObjectType::Sprite);
    }
    // Both the character controller and its current config may be null, and the skeleton name may
    // be empty; in each case the set simply goes without a character.
    CharacterCtrl* characters = gameCtrl != nullptr ? gameCtrl->Character() : nullptr;
    if (const CharacterConfig* current = characters != nullptr ? characters->CurConfig() : nullptr) {
        if (!current->SkeletonName.empty()) {
            Add(*step, current->SkeletonName);
        }
    }
    return step;
}

std::vector<std::string> PreloadCtrl::DeckPictureNames(int cardDeckId, bool isBoldFont) {
    using KlondikeSolitaireSDK::PokerSuit;
    CardDeckConfigMgr& decks = CardDeckConfigMgr::Instance();
    std::vector<std::string> names;
    std::set<std::string> seen;
    // Drops empty names and repeats; the set only remembers what was seen, while the vector keeps
    // the first-seen order.
    auto collect = [&](std::string name) {
        if (!name.empty() && seen.insert(name).second) {
            names.push_back(std::move(name));
        }
    };
    for (int cardId = 1; cardId <= 52; ++cardId) {
        // Ids run from 1, hence the subtraction: card 27 gives 26, so suit 2 and number 0, and
        // card 52 gives suit 3 and number 12. The cast relies on PokerSuit numbering its suits 0
        // to 3 in the order of the ids.
        const auto suit = static_cast<PokerSuit>((cardId - 1) / 13);
        const int number = (cardId - 1) % 13;
        const CardFaceSprites face = decks.GetFaceSprites(cardDeckId, cardId, isBoldFont, 0);
        collect(face.face);
        // Heart stands for the red numbers and Spade for the black ones, whatever the card's own
        // suit. Each number comes up four times over the deck, and collect keeps its pictures
        // once.
        collect(decks.GetNumRes(cardDeckId, PokerSuit::Heart, number, isBoldFont));
        collect(decks.GetNumRes(cardDeckId, PokerSuit::Spade, number, isBoldFont));
        collect(decks.GetSmallSuitRes(cardDeckId, suit));
        collect(face.centerSuit);
    }
    return names;
}

void PreloadCtrl::OnFinishPreloadInLoading() {
    // Without an event component the message is dropped and not sent later.
    if (EventComponent* bus = GameMain::Event()) {
        bus->Broadcast(std::string(MessageEventName::PRELOAD_FINISHED_IN_LOADING));
    }
}

} // namespace Velmora
