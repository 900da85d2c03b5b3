/*
 * Plays a phone's store for the desktop build: products are registered, a start is simulated, and
 * purchases go through a test sheet into a record on disk before the game hears of them.
 * Initialize has to come first, since it stores the listener through which every later answer
 * goes, and FinishStart opens the store after a short delay. A purchase then runs through
 * Purchase, ShowSheet, Book and Deliver, and ends with the game's Confirm. The record's "pending"
 * list carries unconfirmed orders from one run to the next, and its "owned" list feeds Restore.
 */
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Routine.h"
#include "services/logic/Store.h"
#include "services/platform/DesktopContext.h"

namespace Velmora {

namespace {

// The wait between Initialize and FinishStart. Until it is over IsReady is false, Products is
// empty and a purchase fails as PurchasingUnavailable, so the game meets the same gap as with a
// store that connects slowly.
constexpr float kStartSeconds = 0.3f;
// Not "store.json": that name is the engine's key-value store in the same folder.
constexpr const char* kRecord = "store_purchases.json";

// These names go into the journal only. The return after the switch covers a value outside the
// enum.
const char* KindName(StoreProductKind kind) {
    switch (kind) {
    case StoreProductKind::Consumable: return "consumable";
    case StoreProductKind::NonConsumable: return "non_consumable";
    case StoreProductKind::Subscription: return "subscription";
    }
    return "";
}

/// The desktop store. A purchase is written to its record as unconfirmed before it is delivered, and stays there
/// until the game confirms it, so one that the game never took is delivered again at the next start. Owned
/// non-consumables and subscriptions are kept for restores. No money moves.
class DesktopStore final : public Store, public Object {
public:
    explicit DesktopStore(std::shared_ptr<DesktopContext> context) : context(std::move(context)) {}

    std::string PlatformName() const override {
        // Only the exact text "Apple" selects the Apple name; an empty or differently spelled
        // channel counts as Android.
        return context->options.channel == "Apple" ? "IPhonePlayer" : "Android";
    }

    void Initialize(const std::vector<StoreProduct>& registered, StoreListener storeListener) override {
        Json ids = Json::array();
        for (const auto& product : registered) {
            // An id registered twice keeps the kind given last and counts once in `products`,
            // while the journal line lists both entries.
            products[product.id] = product.kind;
            ids.push_back({{"id", product.id}, {"kind", KindName(product.kind)}});
        }
        listener = std::move(storeListener);
        Journal("initialize", {{"products", ids}});
        // The answer has to come after this call has returned, so the listener is not told of the
        // start while the game is still inside Initialize.
        Routines::After(*this, kStartSeconds, {this, &DesktopStore::FinishStart});
    }

    bool IsReady() const override { return ready; }

    std::vector<StoreProductInfo> Products() const override {
        std::vector<StoreProductInfo> infos;
        if (!ready) {
            return infos;
        }
        // The settings are fetched once for the whole list, so every product in one answer is
        // judged by the same steering.
        const Json settings = Settings();
        // The map is ordered by id, so the products come out in that order and not in the order of
        // registration.
        for (const auto& [id, kind] : products) {
            infos.push_back(InfoOf(id, settings));
        }
        return infos;
    }

    std::optional<StoreProductInfo> Find(const std::string& productId) const override {
        if (!ready || !products.contains(productId)) {
            return std::nullopt;
        }
        return InfoOf(productId, Settings());
    }

    // Each path ends later in the listener: Fail for a refusal, Deliver for a sale. Nothing is
    // returned to the caller, and a refusal is posted to the frame loop so that the game is not
    // called back from inside its own call.
    void Purchase(const std::string& productId) override {
        Journal("purchase", {{"product", productId}});
        // Find gives nothing both for an unknown product and while the store is not ready, so
        // `ready` is looked at again below to tell the two reasons apart.
        const auto info = Find(productId);
        if (!ready || !info || !info->availableToPurchase) {
            const auto reason =
                ready ? StorePurchaseFailure::ProductUnavailable : StorePurchaseFailure::PurchasingUnavailable;
            FrameLoop::Get().Post({this, [this, productId, reason] { Fail(productId, reason); }});
            return;
        }
        // One sheet at a time: a second purchase is refused instead of queued, even when it is for
        // the same product.
        if (sheetOpen) {
            FrameLoop::Get().Post(
                {this, [this, productId] { Fail(productId, StorePurchaseFailure::ExistingPurchasePending); }});
            return;
        }
        Routines::Start(*this, ShowSheet(*info));
    }

    // Rebuilds the pending list without this order. An order that is not pending leaves the list
    // as it was, so confirming twice does no harm. The "owned" list is not touched, which is why a
    // confirmed non-consumable can still be restored.
    void Confirm(const std::string& transactionId) override {
        Journal("confirm", {{"order", transactionId}});
        Json record = context->ReadRecord(kRecord);
        Json kept = Json::array();
        for (const auto& entry : record.value("pending", Json::array())) {
            if (entry.value("order", "") != transactionId) {
                kept.push_back(entry);
            }
        }
        record["pending"] = kept;
        context->WriteRecord(kRecord, record);
    }

    // Hands out the owned purchases under their original order ids, through the same listener as
    // new ones. `done` comes after the last delivery and gets true even when nothing is owned.
    // Restored purchases are not put back on the pending list.
    void Restore(Action<bool> done) override {
        Journal("restore", Json::object());
        FrameLoop::Get().Post({this, [this, done] {
                                   const Json record = context->ReadRecord(kRecord);
                                   for (const auto& entry : record.value("owned", Json::array())) {
                                       Deliver({entry.value("product", ""), entry.value("order", "")}, "restored");
                                   }
                                   Journal("restore_done", {{"ran", true}});
                                   done(true);
                               }});
    }

private:
    Json Settings() const { return context->steering.Section("store"); }

    void Journal(const std::string& op, const Json& args) { context->journal.Write("store", op, args); }

    StoreProductInfo InfoOf(const std::string& id, const Json& settings) const {
        // The table is asked on each call and the answer is not kept, so a product whose table
        // loads late gets its real price and title from then on.
        const std::optional<DesktopProduct> known =
            context->options.product ? context->options.product(id) : std::nullopt;
        const int price = known ? known->priceCents : 99;
        StoreProductInfo info;
        info.id = id;
        info.availableToPurchase = !SteeredListHas(settings, "unavailable", id);
        // The sheet says once that this is a test store; the price reads as a real store's would.
        info.priceText = fmt::format("${}.{:02}", price / 100, price % 100);
        info.title = known && !known->title.empty() ? known->title : id;
        info.description = "A product of the desktop test store";
        info.currencyCode = "USD";
        info.price = price / 100.0;
        return info;
    }

    // Decides the start by the steering's "init". A missing value or "ok" succeeds. An integer is
    // the failure reason, held to 0 through 2, so 7 becomes 2; anything else, such as another
    // text, fails with reason 0. After a failure `ready` stays false and nothing is replenished,
    // so pending orders wait in the record for a later start.
    void FinishStart() {
        const Json settings = Settings();
        const auto init = settings.find("init");
        if (init != settings.end() && !(init->is_string() && init->get<std::string>() == "ok")) {
            const int reason = init->is_number_integer() ? std::clamp(init->get<int>(), 0, 2) : 0;
            Journal("initialize_failed", {{"reason", reason}});
            listener.initializeFailed(static_cast<StoreInitFailure>(reason));
            return;
        }
        // Set before the listener is told, so that the game can call Products or Purchase from
        // inside `initialized`. Replenish follows that call, so deliveries reach a game that
        // already knows the store is open.
        ready = true;
        Journal("initialized", {{"products", static_cast<int>(products.size())}});
        listener.initialized();
        Replenish(settings);
    }

    /// Hands over again what was paid and never confirmed, then what the steering file asks to arrive at this start.
    void Replenish(const Json& settings) {
        Json record = context->ReadRecord(kRecord);
        // A copy taken before Book adds to the record's own list. Reading it later would put the
        // newly booked orders among the arrivals twice.
        const Json pending = record.value("pending", Json::array());
        Json steered = record.value("steered", Json::array());
        std::vector<StorePurchase> arrivals;
        for (const auto& entry : pending) {
            arrivals.push_back({entry.value("product", ""), entry.value("order", "")});
        }
        for (const auto& id : settings.value("deliverNextStart", Json::array())) {
            // The record remembers which ids the steering has already delivered, so an id left in
            // the file arrives at one start only. An id listed twice is also booked once, since
            // the first pass adds it to `steered`.
            if (id.is_string() && std::find(steered.begin(), steered.end(), id) == steered.end()) {
                steered.push_back(id);
                arrivals.push_back(Book(record, id.get<std::string>()));
            }
        }
        record["steered"] = steered;
        // The write has to come before the deliveries. A Confirm made from inside the listener
        // reads and rewrites the record, and writing this older copy afterwards would bring the
        // confirmed order back.
        context->WriteRecord(kRecord, record);
        for (const auto& purchase : arrivals) {
            Deliver(purchase, "replenished");
        }
    }

    /// Writes a paid purchase to the record, unconfirmed, before anyone hears of it.
    StorePurchase Book(Json& record, const std::string& productId) {
        // The milliseconds alone could repeat when several purchases are booked in one loop; the
        // UUID keeps their order ids apart.
        StorePurchase purchase{productId, fmt::format("DESKTOP.{}.{}", Clock::UnixMilliseconds(), NewUuid())};
        // Changes only the record in memory; the caller must write it before calling Deliver. The
        // list is created here if the record has none yet.
        record["pending"].push_back({{"product", productId}, {"order", purchase.transactionId}, {"confirmed", false}});
        const auto kind = products.find(productId);
        // A product that is not registered has no known kind, so it becomes pending but is not
        // kept as owned.
        if (kind != products.end() && kind->second != StoreProductKind::Consumable) {
            record["owned"].push_back({{"product", productId}, {"order", purchase.transactionId}});
        }
        return purchase;
    }

    void Deliver(const StorePurchase& purchase, const std::string& how) {
        // Journalled before the listener runs, so that a Confirm made inside it appears after the
        // delivery it answers.
        Journal("delivered", {{"product", purchase.productId}, {"order", purchase.transactionId}, {"how", how}});
        listener.delivered(purchase);
    }

    void Fail(const std::string& productId, StorePurchaseFailure reason) {
        Journal("failed", {{"product", productId}, {"reason", static_cast<int>(reason)}});
        listener.failed(productId, reason);
    }

    // The product is taken by value because the routine goes on over later frames, when the
    // caller's copy is gone.
    Routine ShowSheet(StoreProductInfo info) {
        sheetOpen = true;
        // The sheet covers the game on the next frame, as a phone's store sheet does after the call.
        co_await NextFrame();
        Engine::Get().ReportFocus(false);
        Engine::Get().ReportPause(true);
        CardRequest card{CardKind::Purchase, info.title};
        card.lines = {info.priceText, "No money is charged"};
        card.buttons = {"buy", "cancel", "decline", "error"};
        card.preset = SteeredText(Settings(), "outcome", "buy");
        CardResult result;
        Latch closed;
        const auto open = closed.Opener();
        // The callback writes into `result` by reference. That holds because the routine stays
        // suspended on `closed`, with its locals alive, until the callback opens the latch.
        context->cards->Show(card, {this, [&result, open](const CardResult& answer) {
                                        result = answer;
                                        open();
                                    }});
        co_await closed;
        // Cleared before the outcome is reported, so that the listener may start another purchase
        // at once. Pause and focus are given back in the reverse order of how they were taken.
        sheetOpen = false;
        Engine::Get().ReportPause(false);
        Engine::Get().ReportFocus(true);

        // Only these three outcomes fail; every other one goes on to be booked as a sale.
        static const std::map<std::string, StorePurchaseFailure> kFailures = {
            {"cancel", StorePurchaseFailure::UserCancelled},
            {"decline", StorePurchaseFailure::PaymentDeclined},
            {"error", StorePurchaseFailure::Unknown}};
        const auto failure = kFailures.find(result.outcome);
        if (failure != kFailures.end()) {
            Fail(info.id, failure->second);
            co_return;
        }
        // Read after the sheet has closed and not before, so that a Confirm made while it was up
        // is not overwritten.
        Json record = context->ReadRecord(kRecord);
        const StorePurchase purchase = Book(record, info.id);
        context->WriteRecord(kRecord, record);
        Deliver(purchase, "bought");
    }

    std::shared_ptr<DesktopContext> context;
    std::map<std::string, StoreProductKind> products;
    StoreListener listener;
    // Turned on by a successful FinishStart and not turned off again.
    bool ready = false;
    bool sheetOpen = false;
};

} // namespace

std::unique_ptr<Store> MakeDesktopStore(std::shared_ptr<DesktopContext> context) {
    return std::make_unique<DesktopStore>(std::move(context));
}

} // namespace Velmora
