#include <deque>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "services/platform/ServiceCards.h"

namespace Velmora {

namespace {

/// Above anything a window may ask for.
constexpr int kOverlayOrder = 30000;
/// How long a card that answers by itself stays up, so that it can be seen.
constexpr float kPresetSeconds = 1;

// The paths set in Fill must match the nodes of these templates.
const char* TemplateOf(CardKind kind) {
    switch (kind) {
    case CardKind::Ad: return "services/ad_card";
    case CardKind::Purchase: return "services/purchase_sheet";
    case CardKind::Consent: return "services/consent_card";
    case CardKind::Chat: return "services/chat_card";
    }
    return "";
}

/// What the back key means on each card.
const char* BackOutcome(CardKind kind) {
    switch (kind) {
    case CardKind::Ad: return "skip";
    case CardKind::Purchase: return "cancel";
    case CardKind::Consent: return "decline";
    case CardKind::Chat: return "close";
    }
    return "";
}

// Joins the lines from index `from` on with line breaks; a start past the end gives an empty text.
// The break is added only once there is text, so {"", "a"} gives "a", while {"a", "", "b"} keeps
// its empty line.
std::string Joined(const std::vector<std::string>& lines, size_t from = 0) {
    std::string text;
    for (size_t at = from; at < lines.size(); ++at) {
        text += (text.empty() ? "" : "\n") + lines[at];
    }
    return text;
}

class OverlayCards final : public ServiceCards, public Object {
public:
    OverlayCards() { Input::Back().Add(this, &OverlayCards::OnBack); }

    ~OverlayCards() override {
        // The overlay is marked to stay across scenes, so it is taken down here and not left to a
        // scene change.
        if (Node* node = overlay) {
            node->Destroy();
        }
    }

    void Show(const CardRequest& request, Action<CardResult> done) override {
        queue.emplace_back(request, std::move(done));
        if (!card) {
            ShowNext();
        }
    }

    bool IsShowing() const override { return card != nullptr; }

    bool Answer(const CardResult& result) override {
        if (!card) {
            return false;
        }
        // The caller's result is passed on as it is. The parameter hides the member of the same
        // name, so taps and chat lines gathered on the card are not added to it.
        Finish(result);
        return true;
    }

    // Makes the banner on first use and afterwards only changes its height, keeping the template's
    // width. It works apart from the card queue, so it can be set while a card is up.
    void SetBanner(float height) override {
        if (height <= 0) {
            if (Node* node = banner) {
                node->Destroy();
            }
            banner = nullptr;
            return;
        }
        if (!banner) {
            banner = Assets::Instantiate("services/banner", &Overlay());
            if (Node* node = banner) {
                // Cards come after it, so they cover it.
                node->SetSiblingIndex(0);
            }
        }
        if (Node* node = banner) {
            node->SetSizeDelta({node->SizeDelta().x, height});
        }
    }

private:
    Node& Overlay() {
        // Built when first needed, and again if the handle has become empty.
        if (!overlay) {
            Node* node = Node::Create("ServiceOverlay");
            node->keepAcrossScenes = true;
            auto* canvas = node->AddComponent<Canvas>();
            canvas->overrideSorting = true;
            canvas->sortingOrder = kOverlayOrder;
            overlay = node;
        }
        return *overlay;
    }

    void ShowNext() {
        if (queue.empty()) {
            return;
        }
        auto [request, done] = std::move(queue.front());
        queue.pop_front();
        Node* built = Assets::Instantiate(TemplateOf(request.kind), &Overlay());
        if (!built) {
            Log::Error(fmt::format("The card {} could not be built; it answers \"{}\"", TemplateOf(request.kind),
                                   BackOutcome(request.kind)));
            done(CardResult{BackOutcome(request.kind)});
            ShowNext();
            return;
        }
        // Set before Fill, which reaches the labels and buttons through `card`.
        card = built;
        current = std::move(request);
        pending = std::move(done);
        // Starts clean, so a tap or a chat line from the card before does not end up in this
        // card's answer.
        result = {};
        ++serial;
        Fill();
        const bool countsDown = current.kind == CardKind::Ad && current.seconds > 0;
        if (countsDown) {
            Routines::Start(*this, CountDown(serial, current.seconds));
        }
        if (current.preset != "ask") {
            // An ad that is to be completed runs its full countdown, while other presets answer
            // after the short moment. A 5 second ad with "complete" ends after 5 seconds and with
            // "skip" after 1; a purchase sheet with "buy" also takes 1.
            const bool waits = countsDown && current.preset == "complete";
            Routines::Start(*this, AnswerByItself(serial, waits ? current.seconds : kPresetSeconds, current.preset));
        }
    }

    void SetText(const char* path, const std::string& text) {
        // A label that the template lacks is passed over, and OnClick treats a missing button the
        // same way. Both need a card to be up.
        if (Label* label = card->Find<Label>(path)) {
            label->SetText(text);
        }
    }

    void OnClick(const char* path, std::function<void()> click) {
        if (Button* button = card->Find<Button>(path)) {
            button->SetListener({this, std::move(click)});
        }
    }

    void Fill() {
        // The purchase and chat cards show the first line as the body and the rest as the note. A
        // sheet with {"$0.99", "No money is charged"} has the price in the body and the sentence
        // below it.
        const std::string first = current.lines.empty() ? "" : current.lines[0];
        switch (current.kind) {
        case CardKind::Ad:
            SetText("Body/Ribbon/Title", current.title);
            SetText("Body/Line", Joined(current.lines));
            // A tap on the ad is only remembered; the card stays up, and Choose adds the tap to
            // whatever outcome follows.
            OnClick("Body", [this] { result.clicked = true; });
            OnClick("Skip", [this] { Choose("skip"); });
            OnClick("Close", [this] { Choose("complete"); });
            // Without a countdown no routine would ever bring up the close button, so it is shown
            // at once.
            if (current.seconds <= 0) {
                ShowClose();
            }
            break;
        case CardKind::Purchase:
            SetText("Window/Panel/Content/Heading", current.title);
            SetText("Window/Panel/Content/Body", first);
            SetText("Window/Panel/Content/Note", Joined(current.lines, 1));
            OnClick("Window/Panel/Content/Confirm", [this] { Choose("buy"); });
            OnClick("Window/Panel/Content/Cancel", [this] { Choose("cancel"); });
            OnClick("Window/Panel/Content/Decline", [this] { Choose("decline"); });
            OnClick("Window/Panel/Content/Error", [this] { Choose("error"); });
            OnClick("Window/CloseButton", [this] { Choose("cancel"); });
            break;
        case CardKind::Consent:
            SetText("Window/Panel/Content/Heading", current.title);
            SetText("Window/Panel/Content/Body", Joined(current.lines));
            OnClick("Window/Panel/Content/Confirm", [this] { Choose("accept"); });
            OnClick("Window/Panel/Content/Decline", [this] { Choose("decline"); });
            OnClick("Window/CloseButton", [this] { Choose("decline"); });
            break;
        case CardKind::Chat:
            SetText("Window/Panel/Content/Heading", current.title);
            SetText("Window/Panel/Content/Body", first);
            SetText("Window/Panel/Content/Note", Joined(current.lines, 1));
            OnClick("Window/Panel/Content/Send", [this] { Send(); });
            OnClick("Window/Panel/Content/Confirm", [this] { Choose("close"); });
            OnClick("Window/CloseButton", [this] { Choose("close"); });
            break;
        }
    }

    // Ends the ad's countdown state: closing now means "complete", so the skip button goes away
    // together with the counter.
    void ShowClose() {
        if (Node* skip = card->Find("Skip")) {
            skip->SetActive(false);
        }
        if (Node* close = card->Find("Close")) {
            close->SetActive(true);
        }
        if (Node* pill = card->Find("CountdownPill")) {
            pill->SetActive(false);
        }
    }

    // Keeps the card open and adds the text to the result. The body is rebuilt from the first line
    // and everything sent so far, so "Hi" followed by "a" and "b" shows as three lines. An empty
    // field sends nothing.
    void Send() {
        auto* field = card->Find<InputField>("Window/Panel/Content/Field");
        if (!field || field->Text().empty()) {
            return;
        }
        result.sent.push_back(field->Text());
        field->SetText("");
        std::vector<std::string> shown = {current.lines.empty() ? "" : current.lines[0]};
        shown.insert(shown.end(), result.sent.begin(), result.sent.end());
        SetText("Window/Panel/Content/Body", Joined(shown));
    }

    void Choose(const std::string& outcome) {
        // Works on a copy of `result`, so the outcome carries along the tap and the sent lines.
        CardResult chosen = result;
        chosen.outcome = outcome;
        Finish(chosen);
    }

    void OnBack() {
        if (card) {
            Choose(BackOutcome(current.kind));
        }
    }

    Routine CountDown(int shown, float seconds) {
        // Counts whole seconds, with the odd fraction first. For 2.5 seconds it shows "3 s" for
        // 0.5 seconds, then "2 s" and "1 s" for one second each, 2.5 in total.
        for (auto left = static_cast<int>(std::ceil(seconds)); left > 0; --left) {
            // Checked after every wait, since the player may have skipped the ad and another card
            // may be up by then.
            if (shown != serial || !card) {
                co_return;
            }
            SetText("CountdownPill/Countdown", fmt::format("{} s", left));
            co_await RealSeconds(std::min(1.0f, seconds - static_cast<float>(left - 1)));
        }
        if (shown == serial && card) {
            ShowClose();
        }
    }

    Routine AnswerByItself(int shown, float seconds, std::string outcome) {
        co_await RealSeconds(seconds);
        if (shown == serial && card) {
            Choose(outcome);
        }
    }

    /// Takes the card down, and answers on the next frame.
    void Finish(CardResult answer) {
        if (Node* node = card) {
            node->Destroy();
        }
        card = nullptr;
        // Makes the timers of this card stale at once. A card shown as serial 1 leaves 2 behind
        // when it closes, and the next one gets 3.
        ++serial;
        // The callback travels with the routine and not in `pending`. No card is up until the next
        // frame, so a Show in between puts up a new card and overwrites `pending`.
        Routines::Start(*this, Deliver(std::exchange(pending, {}), std::move(answer)));
    }

    Routine Deliver(Action<CardResult> done, CardResult answer) {
        co_await NextFrame();
        done(answer);
        // A card may already be up, shown during the wait or by the callback itself; it then
        // stays, and the queue goes on when it closes.
        if (!card) {
            ShowNext();
        }
    }

    std::deque<std::pair<CardRequest, Action<CardResult>>> queue;
    Handle<Node> overlay;
    Handle<Node> card;
    Handle<Node> banner;
    CardRequest current;
    CardResult result;
    Action<CardResult> pending;
    int serial = 0;
};

} // namespace

std::shared_ptr<ServiceCards> MakeOverlayCards() {
    return std::make_shared<OverlayCards>();
}

} // namespace Velmora
