/*
 * Parses a small fish rig from JSON and checks it at three levels: the bare Skeleton posed by hand
 * or by Apply, the SkeletonGraphic that plays and draws it, and the loading of a rig from a
 * mounted pack. Expected numbers follow from the keys in kFish, so a change to that text moves
 * them. Bones and slots are reached by their index in the rig: bone 1 is the body and 2 the tail,
 * slot 0 the tail, 1 the body and 2 the eye. Time passes by engine frames, by one long Step or by
 * calling Advance directly, depending on how exactly a test must place the moment.
 */
#include "support/engine/EngineTest.h"
#include "support/engine/TestPack.h"

#include "engine/assets/Assets.h"

#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// A fish: a body with a tail that swings, and an eye that blinks.
constexpr std::string_view kFish = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 10, "length": 100},
    {"name": "tail", "parent": "body", "x": -50, "length": 40}
  ],
  "slots": [
    {"name": "tail", "bone": "tail", "attachment": "tail"},
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "eye", "bone": "body", "attachment": "open"}
  ],
  "skins": {
    "default": {
      "tail": {"tail": {"sprite": "Tail", "x": -20}},
      "body": {"body": {"sprite": "Body", "width": 100, "height": 60}},
      "eye": {"open": {"sprite": "Eye", "x": 30, "y": 10}, "shut": {"sprite": "EyeShut", "x": 30, "y": 10}}
    },
    "gold": {"body": {"body": {"sprite": "GoldBody", "width": 100, "height": 60}}}
  },
  "animations": {
    "swim": {
      "bones": {"tail": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 40, "curve": "InOutSine"},
                                      {"time": 2, "angle": 0}]}},
      "events": [{"time": 0.5, "name": "splash", "value": 3}]
    },
    "turn": {
      "bones": {"body": {"rotate": [{"time": 0, "angle": 90}],
                         "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 100, "y": 50}]}},
      "slots": {"eye": {"attachment": [{"time": 0, "name": "open"}, {"time": 0.5, "name": "shut"}],
                        "color": [{"time": 0, "color": "#ffffff"}, {"time": 1, "color": "#000000"}]}}
    },
    "dash": {
      "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.4, "x": 80}]}},
      "events": [{"time": 0, "name": "start"}, {"time": 0.4, "name": "end"}]
    }
  }
})";

// Compares each axis by itself within a thousandth, since rotations by sine and cosine leave small
// rounding errors.
void ExpectPoint(Vec2 actual, Vec2 expected) {
    EXPECT_THAT(actual.x, FloatNear(expected.x, 1e-3f));
    EXPECT_THAT(actual.y, FloatNear(expected.y, 1e-3f));
}

// Holds the parsed rig, shared by the fish of a test, and a canvas node under which they are made.
class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        data = SkeletonData::Parse(kFish, "fish.json");
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    /// A fish whose sprites are white squares, ten units a side, named for what they show.
    SkeletonGraphic* MakeFish(std::string_view startWith = {}) {
        Node* node = Node::Create("Fish", canvas);
        auto* fish = node->AddComponent<SkeletonGraphic>();
        // Stands in for the asset lookup, so these tests need no mounted pack. A sprite is made
        // for whatever name is asked, which means a wrong sprite name would not show as a missing
        // picture.
        fish->SetSpriteResolver([](std::string_view name) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = name;
            sprite->texture = Texture::White();
            sprite->uv = {{0, 0}, {1, 1}};
            sprite->size = {10, 10};
            return SpriteRef(sprite);
        });
        // Must be set before SetData, which starts the named animation and poses the skeleton at
        // once: the crossfade test reads the pose of "turn" straight after this returns.
        fish->animation = startWith;
        fish->SetData(data);
        return fish;
    }

    // Draws into a list of its own, so that vertices of an earlier draw never mix in, and returns
    // a copy because the list ends with the call.
    std::vector<Vertex> Drawn(SkeletonGraphic& fish) {
        DrawList list;
        DrawContext context{list, fish.GetNode().WorldTransform()};
        fish.Draw(context);
        return list.Vertices();
    }

    std::shared_ptr<const SkeletonData> data;
    Node* canvas;
};

TEST_F(SkeletonTest, AChildBoneTurnsAndMovesWithItsParent) {
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    skeleton.Bones()[1].local.rotation = 90;
    skeleton.Bones()[1].local.scale = {2, 1};
    // The world transforms are worked out from the local ones here; without this call the changes
    // above would not show in the tail.
    skeleton.UpdateWorld();
    const Affine& tail = skeleton.FindBone("tail")->world;
    // (-50, 0) scaled by 2 along the body's x and turned a quarter: straight down from the body at (10, 0).
    ExpectPoint(tail.origin, {10, -100});
    // The point 40 along the tail is at -50 + 40 = -10 in the body's space, doubled to -20 and
    // turned downwards from (10, 0).
    ExpectPoint(tail.Point({40, 0}), {10, -20});
}

TEST_F(SkeletonTest, KeysBlendBetweenThemAndSteppedKeysHold) {
    Skeleton skeleton(data);
    // Half way between the keys 0 at time 0 and 40 at time 1, with no curve named: 20 degrees.
    skeleton.Apply(*data->FindAnimation("swim"), 0.5f);
    EXPECT_FLOAT_EQ(skeleton.Bones()[2].local.rotation, 20);
    // An eased key: half way in time, half way in angle, and a quarter of the way earlier.
    skeleton.Apply(*data->FindAnimation("swim"), 1.5f);
    EXPECT_FLOAT_EQ(skeleton.Bones()[2].local.rotation, 20);
    skeleton.Apply(*data->FindAnimation("swim"), 1.25f);
    // The curve on the key at time 1 shapes the stretch that follows it. A quarter of the way in,
    // InOutSine has covered about 0.146, so the angle is about 34.1 where a straight blend would
    // give 30.
    EXPECT_NEAR(skeleton.Bones()[2].local.rotation, 40 - 40 * (1 - std::cos(kPi / 4)) / 2, 1e-3f);

    skeleton.Apply(*data->FindAnimation("turn"), 0.5f);
    // Translate keys add to the setup pose: the body's x of 10 plus half of 100 is 60, and 0 plus
    // half of 50 is 25.
    ExpectPoint(skeleton.Bones()[1].local.position, {60, 25});
    // A track with a single key holds its value at later times too.
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].local.rotation, 90);
    // The tail is not in "turn", so it goes back to its setup pose.
    EXPECT_FLOAT_EQ(skeleton.Bones()[2].local.rotation, 0);
    // An attachment key takes effect at its exact time, here 0.5, and is not blended as the colour
    // is.
    EXPECT_EQ(skeleton.Slots()[2].attachmentName, "shut");
    EXPECT_FLOAT_EQ(skeleton.Slots()[2].color.r, 0.5f);

    skeleton.Apply(*data->FindAnimation("dash"), 0.3f);
    // The stepped key holds its 0 until 0.4, so just the setup 10 is left; a blend would give 10 +
    // 60 = 70.
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].local.position.x, 10);
    // The rig states no duration; it comes from the last key time.
    EXPECT_EQ(data->FindAnimation("dash")->duration, 0.4f);
}

TEST_F(SkeletonTest, BadRigsAreRefusedWithTheirFaults) {
    // One rig with five faults. Checking goes on after the first, and the matcher below also fixes
    // their order: bones, slots, then animations.
    const std::vector<std::string> faults = SkeletonData::Check(R"({
      "bones": [{"name": "root"}, {"name": "fin", "parent": "tail"}],
      "slots": [{"name": "fin", "bone": "wing", "attachment": "fin"}],
      "animations": {"flap": {"bones": {"wing": {}}, "slots": {"fin": {"color": [{"time": 0, "curve": "wobbly"}]}}}}
    })",
                                                                "bad.json");
    EXPECT_THAT(faults, ElementsAre(testing::HasSubstr("parent \"tail\""), testing::HasSubstr("no bone \"wing\""),
                                    testing::HasSubstr("no skin has its attachment \"fin\""),
                                    testing::HasSubstr("bone \"wing\": no such bone"),
                                    testing::HasSubstr("no such curve \"wobbly\"")));
    // A misspelt field is reported as a fault, so a typing error in a rig cannot pass silently as
    // a default value.
    EXPECT_THAT(SkeletonData::Check(R"({"bones": [{"name": "root", "rotaton": 3}]})", "typo.json"),
                ElementsAre(testing::HasSubstr("rotaton")));
    // Text that is not JSON gives an empty pointer and a logged error.
    EXPECT_FALSE(SkeletonData::Parse("{", "broken.json"));
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(SkeletonTest, AnimationsPlayInScaledTimeAndEventsFireOncePerRound) {
    SkeletonGraphic* fish = MakeFish("swim");
    std::vector<std::string> heard;
    fish->events.Add([&](const SkeletonEvent& event) { heard.push_back(event.name + std::to_string(event.value)); });
    int rounds = 0;
    // Starts the same animation again, now with a callback that counts the completed rounds.
    ASSERT_TRUE(fish->SetAnimation(0, "swim", true, [&] { ++rounds; }));
    RunSeconds(0.5f);
    // Allows a degree, as the end of half a second need not fall exactly on a frame.
    EXPECT_NEAR(fish->GetSkeleton()->Bones()[2].local.rotation, 20, 1);
    RunSeconds(5.6f);
    // After 6.1 seconds of a two second loop, the splash at 0.5 has come at 0.5, 2.5 and 4.5, and
    // rounds have ended at 2, 4 and 6.
    EXPECT_THAT(heard, ElementsAre("splash3", "splash3", "splash3"));
    EXPECT_EQ(rounds, 3);

    // Idlers start at a time of their own.
    std::vector<float> starts;
    for (int index = 0; index < 3; ++index) {
        SkeletonGraphic* idler = MakeFish();
        idler->animation = "swim";
        idler->randomStart = true;
        // MakeFish has already set the data with no animation named; setting it again starts the
        // swim, this time with randomStart on.
        idler->SetData(data);
        starts.push_back(idler->TrackTime());
    }
    EXPECT_NE(starts[0], starts[1]);
    EXPECT_NE(starts[1], starts[2]);

    fish->timeScale = 0.5f;
    // About 6.1 seconds in, so the quarter second measured below does not cross the end of a
    // round.
    const float before = fish->TrackTime();
    RunSeconds(0.5f);
    EXPECT_NEAR(fish->TrackTime() - before, 0.25f, 0.02f);
    fish->freeze = true;
    // A frozen fish adds nothing, so the difference stays at the quarter second from before.
    RunSeconds(0.5f);
    EXPECT_NEAR(fish->TrackTime() - before, 0.25f, 0.02f);
}

TEST_F(SkeletonTest, APlayThatDoesNotLoopCompletesOnceAndAPlayCutShortNever) {
    SkeletonGraphic* fish = MakeFish();
    std::vector<std::string> heard;
    fish->events.Add([&](const SkeletonEvent& event) { heard.push_back(event.name); });
    int swims = 0;
    int dashes = 0;
    fish->SetAnimation(0, "swim", false, [&] { ++swims; });
    // Stops before the splash at 0.5, so the swim that is cut short gives neither its event nor
    // its completion.
    RunSeconds(0.2f);
    fish->SetAnimation(0, "dash", false, [&] { ++dashes; });
    // One long frame passes the whole dash, and both its events, the one at its very end too.
    engine->Step(1);
    // More time after the end shows that the events and the completion are not given again.
    RunSeconds(1);
    EXPECT_EQ(swims, 0);
    EXPECT_EQ(dashes, 1);
    EXPECT_THAT(heard, ElementsAre("start", "end"));
    // A play that does not loop rests on its duration rather than counting on.
    EXPECT_EQ(fish->TrackTime(), 0.4f);
    EXPECT_FALSE(fish->SetAnimation(0, "fly", true));
    // The animation exists, so it is the track number 1 that is refused.
    EXPECT_FALSE(fish->SetAnimation(1, "swim", true));
    // The two refused calls leave the current animation as it was.
    EXPECT_EQ(fish->CurrentAnimation(), "dash");
    EXPECT_TRUE(fish->HasAnimation("turn"));
    EXPECT_FALSE(fish->HasAnimation("fly"));
}

TEST_F(SkeletonTest, ANewAnimationCrossfadesOverTheMixOfThePair) {
    SkeletonGraphic* fish = MakeFish("turn");
    // The reference is read again after every change below, so SetAnimation must keep the same
    // Skeleton and not make a new one.
    Skeleton& pose = *fish->GetSkeleton();
    EXPECT_FLOAT_EQ(pose.Bones()[1].local.rotation, 90);
    fish->SetMix("turn", "swim", 0.5f);
    fish->SetAnimation(0, "swim", true);
    // The change of animation does not jump: at the start of the mix the old pose still counts in
    // full.
    EXPECT_FLOAT_EQ(pose.Bones()[1].local.rotation, 90);
    fish->Advance(0.25f);
    // "swim" has no keys for the body, so the mix heads for its setup rotation 0: half of 0.5
    // seconds gives half of 90.
    EXPECT_NEAR(pose.Bones()[1].local.rotation, 45, 0.01f);
    fish->Advance(0.25f);
    EXPECT_NEAR(pose.Bones()[1].local.rotation, 0, 0.01f);

    // The default mix is a short one.
    fish->SetAnimation(0, "turn", true);
    // The mix was set from "turn" to "swim"; this is the other direction and takes the default.
    // Half way at 0.025 seconds means a default of about 0.05.
    fish->Advance(0.025f);
    EXPECT_NEAR(pose.Bones()[1].local.rotation, 45, 0.5f);
    fish->Advance(0.05f);
    EXPECT_FLOAT_EQ(pose.Bones()[1].local.rotation, 90);
}

TEST_F(SkeletonTest, AMirroredNodeMirrorsTheMeshAndColourAndSkinsShowInIt) {
    SkeletonGraphic* fish = MakeFish();
    const std::vector<Vertex> upright = Drawn(*fish);
    // Three slots with one sprite each, four corners a sprite.
    ASSERT_EQ(upright.size(), 12u);
    fish->GetNode().SetScale({-1, 1});
    const std::vector<Vertex> mirrored = Drawn(*fish);
    ASSERT_EQ(mirrored.size(), upright.size());
    for (size_t index = 0; index < upright.size(); ++index) {
        // The fish stands at x 0, so mirroring only changes the sign of x; the corners also keep
        // their order in the list.
        ExpectPoint(mirrored[index].position, {-upright[index].position.x, upright[index].position.y});
    }
    // The tail's sprite is centred 20 behind the tail bone, 40 behind the root.
    EXPECT_FLOAT_EQ((upright[0].position.x + upright[2].position.x) / 2, -60);

    // The context's alpha holds the colour's own and that of the groups above: half of a half.
    fish->color = Color{1, 1, 1, 0.5f};
    DrawList list;
    DrawContext context{list, fish->GetNode().WorldTransform(), 0.25f};
    fish->Draw(context);
    // Multiplying by the colour's alpha once more would give 0.125.
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.25f);

    const std::shared_ptr<Texture> recoloured = Texture::Blank(4, 4);
    fish->SetTexture(recoloured);
    DrawList swapped;
    DrawContext swappedContext{swapped, fish->GetNode().WorldTransform()};
    fish->Draw(swappedContext);
    // One texture now serves the three sprites, so they join in a single batch.
    ASSERT_EQ(swapped.Batches().size(), 1u);
    EXPECT_EQ(swapped.Batches()[0].texture, recoloured.get());

    EXPECT_FALSE(fish->SetSkin("silver"));
    EXPECT_TRUE(fish->SetSkin("gold"));
    EXPECT_EQ(fish->GetSkeleton()->Slots()[1].attachment->sprite, "GoldBody");
    // The gold skin has only a body; the eye still comes from the default skin.
    EXPECT_EQ(fish->GetSkeleton()->Slots()[2].attachment->sprite, "Eye");
}

TEST_F(SkeletonTest, AFollowerStaysOnItsBone) {
    SkeletonGraphic* fish = MakeFish("turn");
    fish->GetNode().SetLocalPosition({100, 0});
    Node* bubble = Node::Create("Bubble", canvas);
    auto* follower = bubble->AddComponent<BoneFollower>();
    follower->skeleton = fish;
    follower->bone = "tail";
    // The follower is placed during the frame. It has to read the bone after the animation has
    // moved it, or it would trail by one frame's slide of the body.
    RunFrames();
    // The body has turned upright, so the tail hangs 50 below it.
    ExpectPoint(bubble->WorldPosition(), fish->BoneToWorld("tail")->origin);
    // The node's 100 plus the body's own x, which "turn" moves on from 10. The tail's offset
    // points straight down and adds nothing to x.
    EXPECT_NEAR(bubble->WorldPosition().x, 110 + fish->GetSkeleton()->Bones()[1].local.position.x - 10, 0.01f);
}

TEST_F(SkeletonTest, DestroyingTheFishInItsOwnEventOrCompletionIsClean) {
    const Handle<SkeletonGraphic> splashing = MakeFish();
    const Handle<SkeletonGraphic> dashing = MakeFish();
    int calls = 0;
    // Destroys the node in the middle of giving out its events: the rounds still left in the long
    // step must be dropped, and the completion must not follow.
    splashing->events.Add([&](const SkeletonEvent&) {
        ++calls;
        splashing->GetNode().DestroyImmediately();
    });
    splashing->SetAnimation(0, "swim", true, [&] { ++calls; });
    dashing->SetAnimation(0, "dash", true, [&] {
        ++calls;
        dashing->GetNode().Destroy();
        // The node is marked for destruction but still there, so a new animation is started on a
        // fish that goes away with the next frame.
        dashing->SetAnimation(0, "swim", true);
    });
    // A long frame that would pass several rounds of both.
    engine->Step(0.3f);
    engine->Step(5);
    RunFrames();
    EXPECT_FALSE(splashing);
    EXPECT_FALSE(dashing);
    // One splash and one completed dash, although the step spans several rounds.
    EXPECT_EQ(calls, 2);
}

TEST_F(SkeletonTest, ARigAndItsSpritesComeFromThePackAndAMissingOneShowsNothing) {
    TestPack pack;
    pack.Write("catalogue.json", R"({
        "entries": [
            {"address": "000000000000000000000000000000f1", "name": "Fish/Rig", "kind": "Text", "file": "rig.json"},
            {"address": "000000000000000000000000000000f2", "name": "Body", "kind": "Sprite", "file": "atlas0.png"}
        ],
        "atlases": [{"file": "atlas0.png", "sprites": [{"name": "Body", "x": 0, "y": 0, "w": 32, "h": 16}]}]
    })");
    pack.Write("rig.json",
               R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": {"default": {"body": {"body": {"sprite": "Body"}}}},
        "animations": {"idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}}})");
    ASSERT_TRUE(Assets::Mount(pack.Directory()));

    const auto make = [&](std::string_view rig) {
        Node* node = Node::Create("Fish", canvas);
        // Keeps the component's hooks waiting until the rig and the animation are named; on an
        // active node they would run inside AddComponent, with both fields still unset.
        node->SetActive(false);
        auto* fish = node->AddComponent<SkeletonGraphic>();
        fish->skeleton = rig;
        fish->animation = "idle";
        node->SetActive(true);
        return fish;
    };
    SkeletonGraphic* fish = make("Fish/Rig");
    ASSERT_TRUE(fish->GetSkeleton());
    EXPECT_EQ(fish->CurrentAnimation(), "idle");
    DrawList list;
    DrawContext context{list, fish->GetNode().WorldTransform()};
    fish->Draw(context);
    ASSERT_EQ(list.Batches().size(), 1u);
    // The same texture object that the asset lookup gives, so drawing uses the pack's sprite
    // without a copy.
    EXPECT_EQ(list.Batches()[0].texture, Assets::Sprite("Body")->texture.get());
    // The rig is read once and shared.
    EXPECT_EQ(&make("Fish/Rig")->GetSkeleton()->Data(), &fish->GetSkeleton()->Data());

    // Empties the log, so the error found below can only come from the missing rig.
    log.Clear();
    SkeletonGraphic* lost = make("Fish/Lost");
    EXPECT_FALSE(lost->GetSkeleton());
    EXPECT_FALSE(lost->SetAnimation(0, "idle", true));
    DrawList nothing;
    DrawContext nothingContext{nothing, lost->GetNode().WorldTransform()};
    lost->Draw(nothingContext);
    // A graphic without a skeleton must also get through a frame, not just a direct draw.
    RunFrames();
    EXPECT_TRUE(nothing.Vertices().empty());
    EXPECT_FALSE(log.errors.empty());

    std::vector<std::string> faults;
    lost->Validate(faults);
    // Only the field changes and the current play is untouched: Validate judges what is written in
    // the fields.
    fish->animation = "dance";
    fish->Validate(faults);
    // Validate adds to the list it is given, so the two faults stand in the order of the calls.
    // The lost fish reports its rig alone and not its animation too.
    EXPECT_THAT(faults, ElementsAre("no skeleton \"Fish/Lost\"", "skeleton \"Fish/Rig\" has no animation \"dance\""));
}

} // namespace
} // namespace Velmora
