/*
 * Exercises a pool of scene nodes against a tiny pack that the fixture writes to disk and mounts.
 * A request for an address with nothing parked is answered on a later frame, while a parked node
 * is handed over before the call returns, so the tests tell the two apart by checking the
 * callback's result before and after frames run. The pool also preloads batches and caches assets
 * by address; later tests cover both, and then the loader called directly. The pool is reached
 * through static calls, so parked nodes and cached assets are shared by whatever uses it.
 */
#include "assets/pool/AASceneObjectPool.h"

#include "assets/loader/AAResourcesManager.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestPack.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// Each test starts with a catalogue that holds one template, at kItem. Both files are written
// before Mount; a test that needs other assets rewrites catalogue.json in the same directory and
// mounts it again.
class AASceneObjectPoolTest : public EngineTest {
protected:
    AASceneObjectPoolTest() {
        pack.Write("templates/Item.json", R"({"name": "Item"})");
        pack.Write("catalogue.json", std::string(R"({"entries": [{"address": ")") + kItem +
                                         R"(", "name": "Item", "kind": "Template", "file": "templates/Item.json"}],
                                         "atlases": []})");
        EXPECT_TRUE(Assets::Mount(pack.Directory()));
    }

    /// A new instance, delivered on a later frame.
    Node* Make() {
        // The callback writes to this local by reference, so the method stays in RunUntil until
        // the answer has come. Call it only while nothing is parked at kItem: a parked node would
        // arrive inside the request and fail the null check.
        Node* made = nullptr;
        AASceneObjectPool::GetSceneObject(kItem, [&](Node* node) { made = node; });
        EXPECT_EQ(made, nullptr);
        EXPECT_TRUE(RunUntil([&] { return made != nullptr; }));
        return made;
    }

    static constexpr const char* kItem = "000000000000000000000000000000a1";
    TestPack pack;
};

// Recycle A then B: requests give B, then A, each before the call returns; a third answers later.
TEST_F(AASceneObjectPoolTest, ReusesTheLastParkedFirstAndParksFarAway) {
    Node* a = Make();
    Node* b = Make();
    AASceneObjectPool::RecycleSceneObject(a);
    AASceneObjectPool::RecycleSceneObject(b);
    Node* root = AASceneObjectPool::AAPoolRoot();
    EXPECT_EQ(root->Name(), "AAPoolRoot");
    EXPECT_EQ(root->WorldPosition(), Vec2(10000, 10000));
    EXPECT_EQ(a->Parent(), root);
    EXPECT_FALSE(a->IsActiveSelf());

    // The third callback runs on a later frame and still writes here, so the vector has to outlive
    // the wait below.
    std::vector<Node*> given;
    for (int i = 0; i < 3; ++i) {
        AASceneObjectPool::GetSceneObject(kItem, [&](Node* node) { given.push_back(node); });
    }
    // No frame has run since the loop, so exactly two requests were answered within their calls:
    // b, parked last, came first, then a. The third found nothing parked and is still under way.
    EXPECT_THAT(given, ElementsAre(b, a));
    EXPECT_TRUE(a->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return given.size() == 3; }));
    EXPECT_NE(given[2], a);
    EXPECT_NE(given[2], b);
}

TEST_F(AASceneObjectPoolTest, RefusesWhatIsNotItsOwnOrIsParkedAlready) {
    Node* a = Make();
    AASceneObjectPool::RecycleSceneObject(a);
    // The second recycling of a only warns. If it parked the node twice, two later requests would
    // both receive the same node.
    AASceneObjectPool::RecycleSceneObject(a);
    EXPECT_THAT(log.warnings, ElementsAre("[default]: not from this pool"));
    EXPECT_THAT(AASceneObjectPool::Parked(kItem), ElementsAre(a));

    // A node the pool did not make is switched off and logged as an error, but it is not moved
    // under the pool's root, so its parent stays null.
    Node* stranger = Node::Create("Stranger");
    AASceneObjectPool::RecycleSceneObject(stranger);
    EXPECT_FALSE(stranger->IsActiveSelf());
    EXPECT_EQ(stranger->Parent(), nullptr);
    EXPECT_EQ(log.errors.size(), 1u);

    // Without a failure callback, an unknown name shows only in the log, whose error count goes
    // from 1 to 2; the success callback must not run.
    AASceneObjectPool::GetSceneObjectByKey("NoSuchThing", [](Node*) { FAIL(); });
    EXPECT_EQ(log.errors.size(), 2u);
}

// A template asked for by its name is filed under its address, so that it is one pool whichever way it is asked
// for; a name with no address tells a caller that waits for it.
TEST_F(AASceneObjectPoolTest, ATemplateAskedForByNameIsPooledUnderItsAddress) {
    Node* byName = nullptr;
    AASceneObjectPool::GetSceneObjectByKey("Item", [&](Node* node) { byName = node; });
    ASSERT_TRUE(RunUntil([&] { return byName != nullptr; }));
    AASceneObjectPool::RecycleSceneObject(byName);
    EXPECT_THAT(AASceneObjectPool::Parked(kItem), ElementsAre(byName));
    Node* again = nullptr;
    // Asked for by address this time, the node that was requested by name comes back before the
    // call returns, so both routes share one list of parked nodes.
    AASceneObjectPool::GetSceneObject(kItem, [&](Node* node) { again = node; });
    EXPECT_EQ(again, byName);

    bool failed = false;
    AASceneObjectPool::GetSceneObjectByKey(
        "NoSuchThing", [](Node*) { FAIL(); }, [&] { failed = true; });
    EXPECT_TRUE(failed);
}

TEST_F(AASceneObjectPoolTest, PreloadingCopiesReusesTheParkedOneAndFinishes) {
    Node* a = Make();
    AASceneObjectPool::RecycleSceneObject(a);
    int itemsReady = 0;
    int stepsDone = 0;
    auto step = std::make_shared<PreloadStep>();
    step->type = PreloadType::InLoading;
    // The entry asks for 3 while one node is parked. With no frame run, the entry's callback and
    // the step's callback have each fired once, not once per copy, and the parked list still holds
    // only a.
    step->preloadList = {{.address = kItem, .count = 3, .callBack = [&] { ++itemsReady; }}};
    step->callback = [&] { ++stepsDone; };
    AASceneObjectPool::PreloadSomething(step);
    EXPECT_EQ(itemsReady, 1);
    EXPECT_EQ(stepsDone, 1);
    EXPECT_THAT(AASceneObjectPool::Parked(kItem), ElementsAre(a));
    EXPECT_FALSE(AASceneObjectPool::IsPreloading(PreloadType::InLoading));
}

// An empty address or a template that cannot be made is logged and counts as ready; an address listed by two steps,
// or twice in one, credits all of them without going past the count.
TEST_F(AASceneObjectPoolTest, EveryPreloadBatchFinishes) {
    auto loading = std::make_shared<PreloadStep>();
    loading->type = PreloadType::InLoading;
    // All four entries leave count at its default, so they weigh the same: one of them ready when
    // the call returns gives the progress of 0.25 checked below, and the rest need frames.
    loading->preloadList = {
        {.address = ""}, {.address = "000000000000000000000000000000ff"}, {.address = kItem}, {.address = kItem}};
    auto home = std::make_shared<PreloadStep>();
    home->type = PreloadType::Home;
    home->preloadList = {{.address = kItem}};
    int done = 0;
    loading->callback = [&] { ++done; };
    home->callback = [&] { ++done; };
    // Home goes first, so kItem is already wanted by one step when the loading step lists it twice
    // more. The readyCount check then shows that shared credit stops at each entry's own count.
    AASceneObjectPool::PreloadSomething(home);
    AASceneObjectPool::PreloadSomething(loading);
    EXPECT_FLOAT_EQ(loading->GetProgress(), 0.25f);
    ASSERT_TRUE(RunUntil([&] { return done == 2; }));
    for (const PreloadInfo& item : loading->preloadList) {
        EXPECT_EQ(item.readyCount, item.count);
    }
    EXPECT_TRUE(home->IsFinished());
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("error in PreloadSomthing. item.key is not exist.")));
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("not found")));
}

TEST_F(AASceneObjectPoolTest, AssetsAreCachedByAddressAndTypeChecked) {
    // This catalogue replaces the fixture's, so after the second Mount the pack lists the clip and
    // no longer the template at kItem.
    pack.Write("sounds/tap.wav", TestPack::Wav(0.1f));
    pack.Write("catalogue.json", std::string(R"({"entries": [{"address": "000000000000000000000000000000b1",
        "name": "tap", "kind": "Audio", "file": "sounds/tap.wav"}], "atlases": []})"));
    ASSERT_TRUE(Assets::Mount(pack.Directory()));
    const std::string tap = "000000000000000000000000000000b1";
    std::shared_ptr<AudioClip> clip;
    // With both trailing flags true the clip is there as soon as the call returns, and its address
    // then counts as preloaded.
    AASceneObjectPool::GetObjectByAddress<std::shared_ptr<AudioClip>>(
        tap, [&](std::shared_ptr<AudioClip> loaded, std::string) { clip = loaded; }, true, true);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(AASceneObjectPool::CheckObjectPreloadByAddress(tap));
    bool called = false;
    // The cached object at this address is a clip, so a request for a sprite gets null instead of
    // a wrongly typed object. The callback still runs, with the address, so that a waiting caller
    // is not left hanging.
    AASceneObjectPool::GetObjectByAddress<SpriteRef>(tap, [&](SpriteRef sprite, std::string at) {
        called = true;
        EXPECT_EQ(sprite, nullptr);
        EXPECT_EQ(at, tap);
    });
    EXPECT_TRUE(called);
}

// An icon cut from a scene's atlas keeps the whole atlas loaded for as long as the cache holds it. Once nothing shows
// it, the cache forgets it and names the atlas, which can then go; a sprite still shown, and one of an atlas that was
// not picked, stay cached.
TEST_F(AASceneObjectPoolTest, ForgetsTheSpritesNothingShowsSoThatTheirAtlasesGo) {
    const std::string addresses[] = {"000000000000000000000000000000c1", "000000000000000000000000000000c2",
                                     "000000000000000000000000000000c3"};
    const std::string files[] = {"atlases/scene_wreck.png", "atlases/scene_lagoon.png", "atlases/icons.png"};
    std::string entries, atlases;
    // Builds three atlases of 8 by 8 pixels, each covered by a single sprite. A comma goes before
    // every item but the first, which keeps both JSON arrays valid.
    for (int index = 0; index < 3; ++index) {
        pack.Write(files[index], TestPack::Png(8, 8));
        const std::string name = "sprite" + std::to_string(index);
        entries += std::string(index ? "," : "") + R"({"address": ")" + addresses[index] + R"(", "name": ")" + name +
                   R"(", "kind": "Sprite", "file": ")" + files[index] + R"("})";
        atlases += std::string(index ? "," : "") + R"({"file": ")" + files[index] + R"(", "sprites": [{"name": ")" +
                   name + R"(", "x": 0, "y": 0, "w": 8, "h": 8}]})";
    }
    pack.Write("catalogue.json", R"({"entries": [)" + entries + R"(], "atlases": [)" + atlases + "]}");
    ASSERT_TRUE(Assets::Mount(pack.Directory()));
    std::vector<SpriteRef> loaded;
    for (const std::string& address : addresses) {
        AASceneObjectPool::GetObjectByAddress<SpriteRef>(
            address, [&](SpriteRef sprite, std::string) { loaded.push_back(sprite); }, true, true);
    }
    ASSERT_EQ(loaded.size(), 3u);
    ASSERT_TRUE(loaded[0] && loaded[1] && loaded[2]);
    // The lagoon's sprite is still shown; the others are not.
    const SpriteRef shown = loaded[1];
    // Drops the test's own references to the first and third sprites, while the copy in shown
    // keeps the second in use. Without this, all three would count as shown and nothing could be
    // forgotten.
    loaded.clear();

    const auto scenes = [](std::string_view file) { return file.starts_with("atlases/scene_"); };
    // The wreck's sprite is picked by the filter and unshown, so it goes; the lagoon's is picked
    // but shown; the icon is unshown but not picked. The set's std::less<> lets contains take a
    // string_view further down without building a string.
    const std::set<std::string, std::less<>> forgotten = AASceneObjectPool::ForgetUnshownSprites(scenes);
    EXPECT_THAT(forgotten, ElementsAre("atlases/scene_wreck.png"));
    EXPECT_FALSE(AASceneObjectPool::CheckObjectPreloadByAddress(addresses[0]));
    EXPECT_TRUE(AASceneObjectPool::CheckObjectPreloadByAddress(addresses[1]));
    EXPECT_TRUE(AASceneObjectPool::CheckObjectPreloadByAddress(addresses[2]));

    // Forgetting a sprite and unloading its atlas are two steps, in this order, because a cached
    // sprite keeps its atlas loaded. The result is the number of atlases released, here the
    // wreck's alone.
    EXPECT_EQ(Assets::ReleaseUnusedAtlases([&](std::string_view file) { return forgotten.contains(file); }), 1);
    EXPECT_THAT(Assets::LoadedAtlases(), ElementsAre("atlases/icons.png", "atlases/scene_lagoon.png"));
    EXPECT_EQ(Assets::AtlasFileOf(*shown), "atlases/scene_lagoon.png");
}

// The callback compares the address it receives, so called becomes true only for an answer about
// kItem. With the last argument true it has run when the call returns; by default it has not, and
// frames are needed.
TEST_F(AASceneObjectPoolTest, TheLoaderAnswersAtOnceOnlyWhenAskedTo) {
    bool called = false;
    AAResourcesManager::LoadAssetAsync<std::optional<std::string>>(
        kItem, [&](std::optional<std::string>, std::string at) { called = at == kItem; }, true);
    EXPECT_TRUE(called);
    called = false;
    AAResourcesManager::LoadAssetAsync<std::optional<std::string>>(
        kItem, [&](std::optional<std::string>, std::string at) { called = at == kItem; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(RunUntil([&] { return called; }));

    Node* layer = Node::Create("Layer");
    Node* made = nullptr;
    // The parameters place the new node under the given parent at a local position of (0, -2000),
    // and the node itself arrives on a later frame.
    AAResourcesManager::InstanciateAsync(
        kItem, [&](Node* node) { made = node; }, AAResourcesManager::FarAwayInstancetParamWithParent(layer));
    ASSERT_TRUE(RunUntil([&] { return made != nullptr; }));
    EXPECT_EQ(made->Parent(), layer);
    EXPECT_EQ(made->LocalPosition(), Vec2(0, -2000));
}

} // namespace
} // namespace Velmora
