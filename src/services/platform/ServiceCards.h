#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace Velmora {

enum class CardKind { Ad, Purchase, Consent, Chat };

/// One full-screen card of a stand-in: the test ad, the purchase sheet, the consent form or the chat. It takes all
/// input while it is up. `preset` is the outcome it gives by itself ("ask" waits for the player).
struct CardRequest {
    CardKind kind = CardKind::Ad;
    std::string title;
    std::vector<std::string> lines;
    /// The outcomes the player can choose, in the order of the buttons.
    std::vector<std::string> buttons;
    /// The ad's countdown; 0 for none.
    float seconds = 0;
    std::string preset;
};

struct CardResult {
    std::string outcome;
    /// The ad's body was tapped.
    bool clicked = false;
    /// The lines the player sent from the chat.
    std::vector<std::string> sent;
};

/// Shows the stand-ins' cards above every canvas. The answer comes on a later frame, never inside Show.
class ServiceCards {
public:
    virtual ~ServiceCards() = default;

    virtual void Show(const CardRequest& request, Action<CardResult> done) = 0;
    virtual bool IsShowing() const = 0;
    /// The answer to a card that waits for the player; false when none does.
    virtual bool Answer(const CardResult& result) = 0;
    /// The banner strip at the bottom centre, of that height in layout units; 0 hides it.
    virtual void SetBanner(float height) = 0;
};

/// Cards that show nothing and give their preset outcome once the countdown has run (in real time, since the game
/// is frozen under them), or on the next frame. "ask" waits for Answer.
std::shared_ptr<ServiceCards> MakeHeadlessCards();

/// Cards built from the "services/" templates on an overlay above every canvas, which takes every tap and the back
/// key while a card is up. A card with a preset outcome gives it by itself once the countdown has run, or after a
/// moment in which it can be seen; "ask" waits for the player.
std::shared_ptr<ServiceCards> MakeOverlayCards();

} // namespace Velmora
