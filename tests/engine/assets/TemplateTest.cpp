/*
 * Drives template JSON through building, cloning and checking, with one probe component that
 * records what it saw. Build turns the text into nodes, fills component fields and binds path
 * strings to handles; Clone repeats a live tree with its inner handles moved to the copy; Check
 * returns a list of faults instead of a tree. The build, clone and check tests share kDialog, so a
 * change to that text alters what all three expect. Sizes in it resolve against a 750 by 1334
 * parent.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Assets.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Puts a handle inside a struct inside a vector, so binding and cloning have to reach nested
// values and not just a component's direct fields.
struct Reward {
    int coins = 0;
    Handle<Node> spot;
    VELMORA_FIELDS(coins, spot)
};

// Carries one field of each kind a template must fill: text, number, vector, handle to a node,
// handle to a component, and a list of structs. The two kinds of handle matter because a path to a
// component must lead to a node that also has that component.
class TemplatePanel : public Component {
public:
    std::string title;
    // kDialog never sets this, so the build test can read 0.25 back as proof that an omitted field
    // keeps its initializer.
    float pause = 0.25f;
    Vec2 offset{0};
    Handle<Node> body;
    Handle<TemplatePanel> parentPanel;
    Handle<TemplatePanel> self;
    std::vector<Reward> rewards;
    /// What the fields held when the first hook ran.
    std::string seenAtCreate;

    // The text lookup exists only while a check is running and only if the caller supplied one,
    // hence both guards before the call. An empty title is not reported.
    void Validate(std::vector<std::string>& faults) override {
        const Templates::CheckNames* names = Templates::Checking();
        if (names && names->textKey && !title.empty() && !names->textKey(title)) {
            faults.push_back("no text is keyed \"" + title + "\"");
        }
    }

private:
    // Dereferences the handles at the earliest moment a component can act. Had binding come later,
    // body would still be unset and the record would read "Hello -" instead of "Hello Body Close".
    void OnCreate() override {
        seenAtCreate = title + (body ? " " + body->Name() : std::string(" -"));
        if (!rewards.empty() && rewards[0].spot) {
            seenAtCreate += " " + rewards[0].spot->Name();
        }
    }

    // seenAtCreate is kept out of this list because it is the probe's own record, written by the
    // hook and not by template data.
    VELMORA_FIELDS(title, pause, offset, body, parentPanel, self, rewards)
};
VELMORA_COMPONENT(TemplatePanel);

using TemplateTest = EngineTest;

constexpr std::string_view kDialog = R"({
  "name": "Dialog", "tag": "window",
  "rect": {"anchors": "stretch", "offsetMin": [10, 20], "offsetMax": [-10, -20]},
  "components": [{"class": "TemplatePanel", "fields": {
      "title": "Hello", "offset": [1, 2], "body": "Body", "self": ".",
      "rewards": [{"coins": 5, "spot": "Body/Close"}]}}],
  "children": [
    {"name": "Body", "rect": {"anchors": [0.5, 0, 0.5, 1], "pivot": [0.5, 1], "sizeDelta": [300, -40]},
     "scale": 2, "rotation": 90,
     "children": [
       {"name": "Close", "active": false, "rect": {"anchors": "topRight", "position": [-8, -8], "size": [64, 64]},
        "components": [{"class": "TemplatePanel", "fields": {"parentPanel": "/", "body": "../.."}}]}
     ]}
  ]})";

TEST_F(TemplateTest, BuildsNodesSetsFieldsAndBindsPathsBeforeAnyHook) {
    Node* screen = Node::Create("Screen");
    screen->SetSize({750, 1334});
    Node* dialog = Templates::Build(kDialog, screen, "windows/Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_EQ(dialog->Parent(), screen);
    EXPECT_EQ(dialog->tag, "window");
    // The stretched rectangle is the parent's size less its insets: 750 - 10 - 10 = 730 wide and
    // 1334 - 20 - 20 = 1294 high.
    EXPECT_EQ(dialog->Size(), Vec2(730, 1294));

    Node* body = dialog->Find("Body");
    Node* close = dialog->Find("Body/Close");
    ASSERT_TRUE(body && close);
    EXPECT_EQ(body->Pivot(), Vec2(0.5f, 1));
    // The anchors meet horizontally, so the width is sizeDelta's 300 itself; vertically they span
    // the dialog, so the height is 1294 - 40 = 1254.
    EXPECT_EQ(body->Size(), Vec2(300, 1254));
    EXPECT_EQ(body->Scale(), Vec2(2));
    EXPECT_EQ(body->Rotation(), 90);
    EXPECT_FALSE(close->IsActiveSelf());
    EXPECT_EQ(close->AnchorMin(), Vec2(1, 1));
    EXPECT_EQ(close->AnchoredPosition(), Vec2(-8, -8));

    auto* panel = dialog->GetComponent<TemplatePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title, "Hello");
    EXPECT_EQ(panel->pause, 0.25f);
    EXPECT_EQ(panel->offset, Vec2(1, 2));
    EXPECT_EQ(panel->body.Get(), body);
    EXPECT_EQ(panel->self.Get(), panel);
    // This one string covers the whole order: title set, body bound and the nested spot bound, all
    // before OnCreate ran.
    EXPECT_EQ(panel->seenAtCreate, "Hello Body Close");

    auto* inner = close->GetComponent<TemplatePanel>();
    EXPECT_EQ(inner->parentPanel.Get(), panel);
    // Paths start at the component's own node, so "../.." climbs from Close to Body and then to
    // the dialog, while "/" above means the root of the template.
    EXPECT_EQ(inner->body.Get(), dialog);
    EXPECT_EQ(inner->seenAtCreate, "");
}

TEST_F(TemplateTest, AClonePointsInsideItselfAndKeepsPosesAndFields) {
    Node* screen = Node::Create("Screen");
    screen->SetSize({750, 1334});
    Node* dialog = Templates::Build(kDialog, screen, "windows/Dialog");
    ASSERT_NE(dialog, nullptr);
    Node* outside = Node::Create("Outside");
    // The original is altered after building so that the copy can be told apart from a second
    // build: "Changed" and the 45 degree rotation exist only in the live tree, not in kDialog.
    dialog->GetComponent<TemplatePanel>()->title = "Changed";
    dialog->GetComponent<TemplatePanel>()->parentPanel = nullptr;
    dialog->Find("Body")->SetRotation(45);
    dialog->Find("Body")->SetLocalPositionZ(-3);
    dialog->Find("Body")->SetRotationY(180);
    dialog->Find("Body")->SetScaleZ(2);
    // Points a handle at a node that is not under the dialog, the one case where Clone has no
    // counterpart to redirect to.
    dialog->Find("Body/Close")->GetComponent<TemplatePanel>()->body = outside;

    Node* copy = Templates::Clone(*dialog, screen);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, dialog);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_EQ(copy->tag, "window");
    EXPECT_EQ(copy->Size(), dialog->Size());
    EXPECT_EQ(copy->Find("Body")->Rotation(), 45);
    EXPECT_EQ(copy->Find("Body")->LocalPositionZ(), -3);
    EXPECT_EQ(copy->Find("Body")->RotationX(), 0);
    EXPECT_EQ(copy->Find("Body")->RotationY(), 180);
    EXPECT_EQ(copy->Find("Body")->ScaleZ(), 2);
    EXPECT_EQ(copy->ScaleZ(), 1);
    EXPECT_EQ(copy->Find("Body")->Size(), dialog->Find("Body")->Size());
    EXPECT_FALSE(copy->Find("Body/Close")->IsActiveSelf());

    auto* panel = copy->GetComponent<TemplatePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title, "Changed");
    EXPECT_EQ(panel->body.Get(), copy->Find("Body"));
    EXPECT_EQ(panel->self.Get(), panel);
    ASSERT_EQ(panel->rewards.size(), 1u);
    // The spot must name the copy's own Close. A plain copy of the vector would leave it on the
    // original's node.
    EXPECT_EQ(panel->rewards[0].spot.Get(), copy->Find("Body/Close"));
    auto* inner = copy->Find("Body/Close")->GetComponent<TemplatePanel>();
    EXPECT_EQ(inner->parentPanel.Get(), panel);
    // What lay outside the tree is not the copy's to hold.
    EXPECT_EQ(inner->body.Get(), nullptr);
}

TEST_F(TemplateTest, BuildLeavesOutWhatDoesNotFitAndRefusesWhatIsNoTemplate) {
    // Two separate faults, an unknown class and a text where a number belongs, cost one error
    // each. Neither stops the build, and the panel with the bad field is still added.
    Node* built = Templates::Build(
        R"({"name": "Shop", "components": [{"class": "Nope"}, {"class": "TemplatePanel", "fields": {"pause": "x"}}]})",
        nullptr, "windows/Shop");
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->GetComponent<TemplatePanel>(), nullptr);
    EXPECT_EQ(log.errors.size(), 2u);

    // These have no object to build from, being empty, an array and a cut-off object, so the
    // result is null rather than a partial tree.
    for (const std::string_view text : {"", "[1]", "{\"name\": "}) {
        EXPECT_EQ(Templates::Build(text, nullptr, "windows/Broken"), nullptr) << text;
    }
    EXPECT_TRUE(log.Contains("windows/Broken"));
}

TEST(TemplateCheck, NamesTheTemplateAndThePlaceOfEveryFault) {
    const std::string_view broken = R"({
      "name": "Shop", "at": "templates/windows/Shop.yaml:1", "colour": 3,
      "components": [
        {"class": "TemplatePanell", "at": "templates/windows/Shop.yaml:4"},
        {"class": "SpriteImage", "at": "templates/windows/Shop.yaml:4", "fields": {"sprite": "ui/missing"}},
        {"class": "TemplatePanel", "at": "templates/windows/Shop.yaml:5",
         "fieldsAt": {"pause": "templates/shared/button.yaml:9"},
         "fields": {"titel": "x", "body": "Nowhere", "self": "Body", "pause": [1, 2], "title": "Shop.Title"}}],
      "children": [{"name": "Body", "at": "templates/windows/Shop.yaml:12", "rect": {"anchor": [0, 0]}}]
    })";
    Templates::CheckNames names;
    // Only "ui/ok" and "Hello" are known names here, which makes "ui/missing" and "Shop.Title"
    // faults and lets kDialog's title pass.
    names.asset = [](AssetKind kind, std::string_view name) { return kind == AssetKind::Sprite && name == "ui/ok"; };
    names.textKey = [](std::string_view key) { return key == "Hello"; };
    const std::vector<std::string> faults = Templates::Check(broken, "windows/Shop", names);
    // The colon after the place is part of the match, so "Shop.yaml:1" cannot be satisfied by a
    // fault reported at "Shop.yaml:12".
    const auto at = [](std::string_view place, std::string_view text) {
        return AllOf(HasSubstr(std::string(place) + ": windows/Shop > "), HasSubstr(std::string(text)));
    };
    // ElementsAre also fixes the order: faults of keys, classes and rectangles come first for the
    // whole tree, child included, then the field faults, then what Validate adds. The pause fault
    // carries the place from fieldsAt, while the other fields fall back to their component's own
    // place. "self" fails although Body exists, because Body has no TemplatePanel.
    EXPECT_THAT(faults, ElementsAre(at("Shop.yaml:1", "no \"colour\""), at("Shop.yaml:4", "\"TemplatePanell\""),
                                    at("Shop.yaml:12", "Body: rect: anchor: a rectangle has no \"anchor\""),
                                    at("Shop.yaml:4", "SpriteImage.sprite: no Sprite is called \"ui/missing\""),
                                    at("Shop.yaml:5", "has no field \"titel\""),
                                    at("Shop.yaml:5", "TemplatePanel.body: expected the path"),
                                    at("Shop.yaml:5", "TemplatePanel.self: expected the path"),
                                    at("button.yaml:9", "TemplatePanel.pause: expected"),
                                    at("Shop.yaml:5", "no text is keyed \"Shop.Title\"")));
    // The names are reachable only during the check; a pointer left behind would refer to this
    // test's local variable.
    EXPECT_EQ(Templates::Checking(), nullptr);

    EXPECT_THAT(Templates::Check(kDialog, "windows/Dialog", names), IsEmpty());
    EXPECT_THAT(Templates::Check("{]", "windows/Bad"), ElementsAre(HasSubstr("windows/Bad: not JSON")));
}

} // namespace
} // namespace Velmora
