/*
 * Works the service cards as a player would, finding labels and buttons by their path in the scene
 * and pressing them. The fixture's Show sends a request and keeps the result, and Card picks the
 * card on top. Cards appear and answer as frames run, so tests run a few frames after showing a
 * card and after the press that ends it.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "services/platform/ServiceCards.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The cards as the player sees them, built from the packed content.
class OverlayCardsTest : public EngineTest {
protected:
    OverlayCardsTest() {
        // The pack must be mounted before the cards are made from it. ASSERT cannot be used in a
        // constructor, so this is an EXPECT.
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        cards = MakeOverlayCards();
    }
    // Members are destroyed in reverse order, so the answer would go before the cards. Releasing
    // the cards here comes first, while the answer their callback writes to still exists.
    ~OverlayCardsTest() override { cards.reset(); }

    void Show(CardKind kind, std::string preset, float seconds = 0) {
        CardRequest request{kind, "Coins x 1000"};
        request.lines = {"$1.99", "No money is charged"};
        request.seconds = seconds;
        request.preset = std::move(preset);
        // Drops the previous result, so a test that shows several cards cannot mistake an old
        // answer for a new one.
        answer.reset();
        cards->Show(request, [this](const CardResult& result) { answer = result; });
    }

    // The last child is the card added last. Null means that the overlay does not exist or holds
    // no card.
    Node* Card() const {
        Node* overlay = Scene::Get().Find("ServiceOverlay");
        return overlay && overlay->ChildCount() > 0 ? overlay->Child(overlay->ChildCount() - 1) : nullptr;
    }

    // A card must be up, since the path is looked up below it. A missing button is reported with
    // its path and ends this helper, not the test.
    void Click(const char* path) {
        Button* button = Card()->Find<Button>(path);
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }

    std::shared_ptr<ServiceCards> cards;
    std::optional<CardResult> answer;
};

TEST_F(OverlayCardsTest, ThePurchaseSheetShowsAboveEverythingAndAnswersItsButtons) {
    for (const auto& [button, outcome] :
         std::vector<std::pair<const char*, const char*>>{{"Window/Panel/Content/Confirm", "buy"},
                                                          {"Window/Panel/Content/Cancel", "cancel"},
                                                          {"Window/Panel/Content/Decline", "decline"},
                                                          {"Window/Panel/Content/Error", "error"}}) {
        SCOPED_TRACE(outcome);
        Show(CardKind::Purchase, "ask");
        RunFrames(2);
        ASSERT_NE(Card(), nullptr);
        // Pins the sorting order that puts the cards over the game's own canvases.
        EXPECT_EQ(Scene::Get().Find("ServiceOverlay")->GetComponent<Canvas>()->sortingOrder, 30000);
        EXPECT_EQ(Card()->Find<Label>("Window/Panel/Content/Heading")->text, "Coins x 1000");
        EXPECT_EQ(Card()->Find<Label>("Window/Panel/Content/Body")->text, "$1.99");
        Click(button);
        // The press itself does not answer; the result arrives with the frames that follow, and
        // the card is gone by then.
        EXPECT_FALSE(answer);
        RunFrames(2);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->outcome, outcome);
        EXPECT_FALSE(cards->IsShowing());
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(OverlayCardsTest, TheAdCountsDownThenOffersCloseAndAnswersByItself) {
    Show(CardKind::Ad, "complete", 3);
    RunFrames(2);
    EXPECT_EQ(Card()->Find<Label>("CountdownPill/Countdown")->text, "3 s");
    EXPECT_TRUE(Card()->Find("Skip")->IsActiveInHierarchy());
    // Pressing the ad's body neither ends it nor changes the outcome. The press is remembered and
    // comes back as clicked.
    Click("Body");
    // Half a second before the end of the three-second countdown there is no answer. One more
    // second passes the end, and the preset outcome arrives without a button.
    RunSeconds(2.5f);
    EXPECT_FALSE(answer);
    RunSeconds(1);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, "complete");
    EXPECT_TRUE(answer->clicked);
}

TEST_F(OverlayCardsTest, SkippingTheAdAndTheBackKeyEndTheCardAtOnce) {
    Show(CardKind::Ad, "ask", 5);
    RunFrames(2);
    Click("Skip");
    RunFrames(2);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, "skip");

    Show(CardKind::Purchase, "ask");
    RunFrames(2);
    // Back returns the handler now in charge, and the second pair of parentheses runs it. On the
    // purchase sheet it counts as cancel.
    Input::Back()();
    RunFrames(2);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, "cancel");
}

TEST_F(OverlayCardsTest, TheChatKeepsWhatWasSent) {
    Show(CardKind::Chat, "ask");
    RunFrames(2);
    auto* field = Card()->Find<InputField>("Window/Panel/Content/Field");
    ASSERT_NE(field, nullptr);
    field->SetText("My coins are gone");
    Click("Window/Panel/Content/Send");
    // Sending empties the field for the next message and leaves the card open.
    EXPECT_EQ(field->Text(), "");
    Click("Window/Panel/Content/Confirm");
    RunFrames(2);
    ASSERT_TRUE(answer);
    // The button named Confirm gives the outcome of its card: "close" here, "buy" on the purchase
    // sheet and "accept" on the consent card.
    EXPECT_EQ(answer->outcome, "close");
    EXPECT_THAT(answer->sent, ElementsAre("My coins are gone"));
}

TEST_F(OverlayCardsTest, CardsWaitTheirTurn) {
    Show(CardKind::Consent, "ask");
    std::optional<CardResult> second;
    // Asked for while the first card is still unanswered, so it has to wait. It has its own
    // callback, which keeps the two answers apart.
    cards->Show({CardKind::Purchase, "Second", {}, {}, 0, "ask"}, [&](const CardResult& result) { second = result; });
    RunFrames(2);
    Click("Window/Panel/Content/Confirm");
    RunFrames(2);
    EXPECT_EQ(answer->outcome, "accept");
    // The overlay is still showing although the first card was answered, because the second has
    // taken its place.
    ASSERT_TRUE(cards->IsShowing());
    EXPECT_EQ(Card()->Find<Label>("Window/Panel/Content/Heading")->text, "Second");
}

} // namespace
} // namespace Velmora
