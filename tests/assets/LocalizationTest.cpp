/*
 * Covers text lookup by key and language, the components that bind labels to keys and styles, and
 * the wording of time left. The text manager asks a language source on each lookup, and the
 * fixture points that source at its own member, so a test changes language by assigning it. Labels
 * already filled do not notice the assignment: a mesh binding rewrites its label when the change
 * is broadcast, a plain one when it is next enabled. Tests of the shipped texts mount the default
 * pack, wait for the configuration to load and then initialise the text manager from it.
 */
#include "assets/localization/TextLocalizaionMgr.h"
#include "assets/localization/TextMeshBind.h"
#include "assets/localization/TextStyleBind.h"
#include "data/config/CommonConst.h"
#include "data/config/ConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "data/config/TimeTexts.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/text/Label.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Loads a small text table before each test. A language a row does not name stays empty, and the
// second Hello row is a deliberate duplicate: it logs an error and the first row keeps the key.
class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        TextLocalizaionMgr::Instance().LoadTextConfig({
            {.textKey = "Score", .en = "{0}/{1}", .fr = "{0} sur {1}"},
            {.textKey = "Hello", .en = "Hello\\nthere", .jp = "こんにちは"},
            {.textKey = "Hello", .en = "second"},
            {.textKey = "Braces", .en = "{0} and {2}"},
        });
        // The lambda captures the fixture, so the source is valid only as long as the fixture
        // lives.
        TextConfigManager::Instance().SetLanguageSource([this] { return language; });
    }

    LocalizationType language = LocalizationType::en;
};

TEST_F(LocalizationTest, LooksUpFormatsAndMarksWhatIsMissing) {
    EXPECT_THAT(log.errors, ElementsAre("[default]: Textconfig key duplicated: Hello"));
    const TextConfigManager& texts = TextConfigManager::Instance();
    // A key that is not in the table comes back between dashes, so it shows on screen; the empty
    // key gives the two dashes alone.
    EXPECT_EQ(texts.GetText("ABC"), "-ABC-");
    EXPECT_EQ(texts.GetText(""), "--");
    EXPECT_EQ(texts.GetText("Score", {"5", "10"}), "5/10");
    EXPECT_EQ(texts.GetText("Score", LocalizationType::fr, {"5", "10"}), "5 sur 10");
    // Without parameters the text is not formatted; with too few it is logged and given as it stands.
    EXPECT_EQ(texts.GetText("Score"), "{0}/{1}");
    // The duplicate key has already logged an error in the constructor, so the log is emptied
    // before the next errors are counted.
    log.Clear();
    // The placeholder {2} needs three parameters and only one is given, so even {0} is left
    // unfilled.
    EXPECT_EQ(texts.GetText("Braces", {"a"}), "{0} and {2}");
    EXPECT_EQ(log.errors.size(), 1u);
    // The table holds a backslash followed by the letter n, two characters, and the lookup turns
    // them into a real line break, \r\n.
    EXPECT_EQ(texts.GetText("Hello"), "Hello\r\nthere");
    // A known key with no text in the chosen language gives an empty string, not the dashes of an
    // unknown key.
    EXPECT_EQ(texts.GetText("Hello", LocalizationType::de), "");

    // Each digit becomes its own sprite tag, in order: "120" gives the tags for 1, 2 and 0.
    EXPECT_EQ(TextConfigManager::GetScoreSpriteText("120"),
              R"(<sprite name="score/score_1"><sprite name="score/score_2"><sprite name="score/score_0">)");
    EXPECT_EQ(TextConfigManager::GetSpriteTextByItemId(20004), R"(<sprite name="diamond">)");
    // An id without a sprite still yields a tag, with an empty name.
    EXPECT_EQ(TextConfigManager::GetSpriteTextByItemId(7), R"(<sprite name="">)");
    // Only the language part of the locale decides: pt_BR gives pt, ko maps to the enumerator kr,
    // and a language without texts, such as pl, falls back to English.
    EXPECT_EQ(TextConfigManager::GetDefaultLocalizationType("pl_PL.UTF-8"), LocalizationType::en);
    EXPECT_EQ(TextConfigManager::GetDefaultLocalizationType("pt_BR.UTF-8"), LocalizationType::pt);
    EXPECT_EQ(TextConfigManager::GetDefaultLocalizationType("ko_KR"), LocalizationType::kr);
}

// Choosing Japanese rewrites every open bound text at once, in the special font; English brings the first font back.
TEST_F(LocalizationTest, ALanguageChangeRewritesEveryBoundTextAtOnce) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    FontMaterialManager::CreateInstance();
    // The font manager is ready only after some frames, so the wait has to come before Instance()
    // is dereferenced.
    ASSERT_TRUE(RunUntil([] { return FontMaterialManager::HasInstance(); }));
    const FontMaterialManager& fonts = *FontMaterialManager::Instance();
    ASSERT_NE(fonts.specialFontMaterial_Origin, nullptr);
    EXPECT_THAT(fonts.specialFontMaterial_Origin->name, testing::HasSubstr(" "));
    EXPECT_THAT(fonts.specialFontMaterial_Trans->name, testing::Not(testing::HasSubstr(" ")));
    std::vector<Label*> labels;
    for (int i = 0; i < 3; ++i) {
        Node* node = Node::Create("Text");
        Label* label = node->AddComponent<Label>();
        // The font is set before the binding is added, and the material is left null; these are
        // the values that must return when the language goes back to English.
        label->font = "Quicksand Bold";
        node->AddComponent<TextMeshBind>()->SetKey("Hello");
        labels.push_back(label);
    }
    RunFrames();
    for (const Label* label : labels) {
        EXPECT_EQ(label->text, "Hello\r\nthere");
    }

    // Assign the language first, then broadcast: the bindings look their text up during the
    // broadcast. No frame runs before the checks, so the rewriting has to happen inside that call.
    language = LocalizationType::jp;
    TextMeshBind::Events().Broadcast(std::string(MessageEventName::LOCALIZATION_EXCHNAGE));
    for (const Label* label : labels) {
        EXPECT_EQ(label->text, "こんにちは");
        EXPECT_EQ(label->font, fonts.specialFontAsset);
        EXPECT_EQ(label->material, fonts.specialFontMaterial_Origin) << "a label without a material counts as plain";
    }

    language = LocalizationType::en;
    TextMeshBind::Events().Broadcast(std::string(MessageEventName::LOCALIZATION_EXCHNAGE));
    for (const Label* label : labels) {
        EXPECT_EQ(label->text, "Hello\r\nthere");
        EXPECT_EQ(label->font, "Quicksand Bold");
        EXPECT_EQ(label->material, nullptr);
    }
}

// A plain bound text waits for its next enable; a bound text without a label says so and goes.
TEST_F(LocalizationTest, OnlyTheMeshBindingFollowsAChangeWhileEnabled) {
    Node* node = Node::Create("Plain");
    Label* label = node->AddComponent<Label>();
    node->AddComponent<TextBind>()->Key = "Hello";
    // The key was set after the component was added, so switching the node off and on makes the
    // binding read it.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(label->text, "Hello\r\nthere");
    language = LocalizationType::jp;
    TextMeshBind::Events().Broadcast(std::string(MessageEventName::LOCALIZATION_EXCHNAGE));
    EXPECT_EQ(label->text, "Hello\r\nthere");
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(label->text, "こんにちは");

    Node* bare = Node::Create("Bare");
    bare->AddComponent<TextMeshBind>();
    // The binding without a label logs its node's name and removes itself, which takes frames to
    // show.
    RunFrames(2);
    EXPECT_EQ(bare->GetComponent<TextMeshBind>(), nullptr);
    EXPECT_TRUE(log.Contains("error in LoadTextConfig. Bare"));
}

// The content check names a template's text key that no text has, for both bindings; an empty key is the code's to set.
TEST_F(LocalizationTest, TheContentCheckNamesABoundKeyThatNoTextHas) {
    // Stands in for the text table and accepts Hello alone, so "Helo" is reported while an empty
    // key passes.
    const Templates::CheckNames names{.textKey = [](std::string_view key) { return key == "Hello"; }};
    const auto bound = [&names](const std::string& component, const std::string& key) {
        return Templates::Check(R"({"name": "T", "components": [{"class": "Label"}, {"class": ")" + component +
                                    R"(", "fields": {"Key": ")" + key + R"("}}]})",
                                "t", names);
    };
    for (const std::string component : {"TextMeshBind", "TextBind"}) {
        EXPECT_THAT(bound(component, "Hello"), IsEmpty()) << component;
        EXPECT_THAT(bound(component, ""), IsEmpty()) << component;
        EXPECT_THAT(bound(component, "Helo"), ElementsAre(HasSubstr(component + ": no text is keyed \"Helo\"")))
            << component;
    }
}

// The same label and binding serve every case, so each pass first resets the label to size 20,
// centre and middle. A value that still stands afterwards was left alone by the style.
TEST_F(LocalizationTest, AStyleAppliesOnlyWhenTheTableHoldsItAndKeepsWhatTheBindingReserves) {
    Node* node = Node::Create("Styled");
    Label* label = node->AddComponent<Label>();
    label->fontSize = 20;
    auto* bind = node->AddComponent<TextStyleBind>();
    bind->SetTextStyle("TipTitle");
    EXPECT_EQ(label->fontSize, 20); // the shipped table is empty

    // The expected size of 60 is the style's own default, since the test never sets one. A custom
    // size keeps the label's 20; custom alignment keeps both centre and middle although the style
    // says left and top. Words are matched exactly: "sideways" and "Left" change nothing.
    struct Case {
        bool customSize;
        bool customAlign;
        std::string horizontal;
        float size;
        TextAlign align;
        // The style's default vertical word, "center", names no vertical alignment and leaves it.
        std::string vertical = "top";
        TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
        bool underline = false;
    };
    for (const Case& c :
         {Case{false, false, "left", 60, TextAlign::Left}, Case{true, false, "right", 20, TextAlign::Right},
          Case{false, true, "left", 60, TextAlign::Center, "top", TextVerticalAlign::Middle},
          Case{false, false, "sideways", 60, TextAlign::Center, "top", TextVerticalAlign::Top, true},
          Case{false, false, "Left", 60, TextAlign::Center},
          Case{false, false, "left", 60, TextAlign::Left, "center", TextVerticalAlign::Middle},
          Case{false, false, "center", 60, TextAlign::Center, "bottom", TextVerticalAlign::Bottom}}) {
        label->fontSize = 20;
        label->align = TextAlign::Center;
        label->verticalAlign = TextVerticalAlign::Middle;
        TextStyleInfo style;
        style.HorizontalAlign = c.horizontal;
        style.VerticalAlign = c.vertical;
        style.FontColor = Color(1, 0, 0, 1);
        style.Underline = c.underline;
        // Each style is stored under the same default name, so it replaces the one from the case
        // before; the binding then looks it up without being given a name.
        TextStyleMgr::Instance().SetTextStyle(style);
        bind->CustumeFontSize = c.customSize;
        bind->CustumeStyleInfo = c.customAlign;
        bind->NeedRaycastTarget = false;
        bind->SetTextStyle();
        SCOPED_TRACE(c.horizontal);
        EXPECT_EQ(label->fontSize, c.size);
        EXPECT_EQ(label->align, c.align);
        EXPECT_EQ(label->verticalAlign, c.verticalAlign);
        // Colour and underline are applied in every case, as the two custom flags reserve only
        // size and alignment.
        EXPECT_EQ(label->color, Color(1, 0, 0, 1));
        EXPECT_EQ(label->underline, c.underline);
        EXPECT_FALSE(label->raycastTarget);
    }
    EXPECT_TRUE(log.Contains("Fonts/LatoBoldBoldTipTitle   "));

    Node* bare = Node::Create("Unstyled");
    bare->AddComponent<TextStyleBind>();
    RunFrames(2);
    EXPECT_EQ(bare->GetComponent<TextStyleBind>(), nullptr);
    EXPECT_TRUE(log.Contains("Unstyled"));
}

// The shipped texts fill every language, so no cell of the text table is empty.
TEST_F(LocalizationTest, TheShippedTextsHaveEveryLanguage) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    ConfigManager::LoadAllConfig();
    ASSERT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    // Init comes after the wait because it takes its texts from the configuration, which loads
    // over several frames.
    TextConfigManager::Instance().Init();
    const std::vector<TextConfig>& rows = ConfigManager::GetTextData();
    ASSERT_FALSE(rows.empty());
    for (const TextConfig& row : rows) {
        for (const std::string* text : {&row.en, &row.de, &row.kr, &row.fr, &row.es, &row.pt, &row.it, &row.jp}) {
            EXPECT_FALSE(text->empty()) << row.TextKey;
        }
    }
    for (const LocalizationType type : EnumValues<LocalizationType>()) {
        // Enumerators from 8 upwards are skipped. The dashes would mean that the key itself is
        // missing; empty cells are caught by the loop above.
        if (static_cast<int>(type) < 8) {
            EXPECT_NE(TextConfigManager::Instance().GetText("Common.Ok", type), "-Common.Ok-");
        }
    }
}

// Time left reads in the player's language: the shipped texts' units, not English letters.
TEST_F(LocalizationTest, TimeLeftReadsInThePlayersLanguage) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    ConfigManager::LoadAllConfig();
    ASSERT_TRUE(RunUntil([] { return ConfigManager::IsLoadOver(); }));
    TextConfigManager::Instance().Init();
    // The three spans are 2 days 5 hours 1 minute, 1 day 30 seconds, and 5 hours 12 minutes. Parts
    // too small for a format are dropped: the extra minute vanishes from "2d 5h", and with zero
    // hours "1d" has no hour part. Below a day the clock form takes over, padded to 05:12:00.
    const TimeSpan twoDaysFive = TimeSpan::FromSeconds(2 * 86400 + 5 * 3600 + 60);
    const TimeSpan oneDay = TimeSpan::FromSeconds(86400 + 30);
    const TimeSpan underADay = TimeSpan::FromSeconds(5 * 3600 + 12 * 60);
    EXPECT_EQ(TimeTexts::DaysHoursOrClock(twoDaysFive), "2d 5h");
    EXPECT_EQ(TimeTexts::DaysHoursOrClock(oneDay), "1d");
    EXPECT_EQ(TimeTexts::DaysHoursOrClock(underADay), "05:12:00");
    EXPECT_EQ(TimeTexts::DaysOrClock(oneDay), "1 Day");
    EXPECT_EQ(TimeTexts::HoursMinutes(underADay), "5h 12m");
    // No broadcast is needed here, since the time texts look up the language on every call.
    language = LocalizationType::jp;
    EXPECT_EQ(TimeTexts::DaysHoursOrClock(twoDaysFive), "2日5時間");
    EXPECT_EQ(TimeTexts::DaysOrClock(twoDaysFive), "2日");
    EXPECT_EQ(TimeTexts::HoursMinutes(underADay), "5時間12分");
    EXPECT_EQ(TextConfigManager::Instance().GetText("Race_Me"), "自分");
    EXPECT_EQ(TextConfigManager::Instance().GetText("Homescreen_ExpBar", {"12"}), "レベル12");
    language = LocalizationType::de;
    EXPECT_EQ(TimeTexts::DaysOrClock(twoDaysFive), "2 Tage");
}

} // namespace
} // namespace Velmora
