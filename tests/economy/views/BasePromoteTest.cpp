#include "economy/views/BasePromote.h"
#include "engine/core/Clock.h"
#include "engine/ui/UiFixture.h"
#include "utils/TimeSpan.h"

namespace Velmora {
namespace {

class BasePromoteTest : public UiTest {
protected:
    BasePromoteTest() { Clock::SetVirtual(*DateTime::FromParts(2026, 3, 1, 10, 0, 0)); }
    ~BasePromoteTest() override { Clock::UseSystem(); }
};

// The entrance shows only while its owner allows it, a gift is there and its end lies ahead, once some entrance
// offered it; it counts down in the largest whole unit, and a later Init withdraws the offer from all.
TEST_F(BasePromoteTest, ShowsAGiftUntilItsEndAndCountsDownToIt) {
    auto* promote = Node::Create("Gift", canvas)->AddComponent<BasePromote>();
    promote->remindTimeTxt = Node::Create("Left", &promote->GetNode())->AddComponent<Label>();
    bool hasGift = true;
    DateTime end = Clock::LocalNow() + TimeSpan::FromParts(1, 2, 0, 0);
    auto record = std::make_shared<PromoteItemUIData>();
    record->HasGift = [&] { return hasGift; };
    record->GetTimeRemaining = [&] { return end; };
    promote->Init(record);

    promote->TryShow();
    EXPECT_FALSE(promote->CanShow()) << "the owner has not allowed it";
    promote->SetCanShowState(true);
    EXPECT_FALSE(promote->CanShow()) << "no entrance offered the gift yet";
    promote->TryShow();
    EXPECT_TRUE(promote->CanShow());
    RunFrames();
    EXPECT_EQ(promote->remindTimeTxt->text, "1 Day");

    end = Clock::LocalNow() + TimeSpan::FromParts(0, 0, 5, 30);
    RunFrames();
    EXPECT_EQ(promote->remindTimeTxt->text, "05 Min");

    end = Clock::LocalNow() - TimeSpan::FromParts(0, 0, 0, 1);
    EXPECT_FALSE(promote->CanShow()) << "the gift has ended";
    end = Clock::LocalNow() + TimeSpan::FromParts(0, 3, 0, 0);
    hasGift = false;
    EXPECT_FALSE(promote->CanShow());
    hasGift = true;
    promote->Init(record);
    EXPECT_FALSE(BasePromote::GiftEnabled());
}

} // namespace
} // namespace Velmora
