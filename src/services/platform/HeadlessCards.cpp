/*
 * Answers card requests without drawing anything, one at a time and in the order they were asked
 * for. Show queues a request, ShowNext makes it the current one, and Finish hands over the outcome
 * on a later frame and moves on. A request with the preset "ask" stays current until Answer
 * supplies the result.
 */
#include <deque>

#include "engine/core/Object.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Routine.h"
#include "services/platform/ServiceCards.h"

namespace Velmora {

namespace {

class HeadlessCards final : public ServiceCards, public Object {
public:
    void Show(const CardRequest& request, Action<CardResult> done) override {
        queue.emplace_back(request, std::move(done));
        if (!showing) {
            ShowNext();
        }
    }

    bool IsShowing() const override { return showing; }

    bool Answer(const CardResult& result) override {
        if (!showing) {
            return false;
        }
        // Takes the same way as a preset, with no countdown. The preset's own Finish may still be
        // waiting; whichever resumes first answers the card.
        Routines::Start(*this, Finish(current, 0, result));
        return true;
    }

    void SetBanner(float /*height*/) override {}

private:
    /// One card at a time: a card asked for while another is up waits its turn.
    void ShowNext() {
        if (queue.empty()) {
            return;
        }
        auto [request, done] = std::move(queue.front());
        queue.pop_front();
        pending = std::move(done);
        showing = true;
        ++current;
        if (request.preset != "ask") {
            Routines::Start(*this, Finish(current, request.seconds, CardResult{request.preset}));
        }
    }

    /// Answers the card `serial`, unless it has been answered already.
    Routine Finish(int serial, float seconds, CardResult result) {
        if (seconds > 0) {
            co_await RealSeconds(seconds);
        } else {
            co_await NextFrame();
        }
        // Drops a late answer. If card 1 has a 5 second preset but Answer ends it early, card 2
        // may be up when the 5 seconds are over; serial 1 no longer equals `current`, so card 2 is
        // left alone.
        if (!showing || serial != current) {
            co_return;
        }
        // The state is cleared before the callback, because the callback may call Show, which puts
        // a new card up at once and fills `pending` again. The check afterwards keeps that card
        // from being replaced by the next in the queue.
        showing = false;
        const auto done = std::exchange(pending, {});
        done(result);
        if (!showing) {
            ShowNext();
        }
    }

    std::deque<std::pair<CardRequest, Action<CardResult>>> queue;
    Action<CardResult> pending;
    bool showing = false;
    int current = 0;
};

} // namespace

std::shared_ptr<ServiceCards> MakeHeadlessCards() {
    return std::make_shared<HeadlessCards>();
}

} // namespace Velmora
