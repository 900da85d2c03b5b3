#include <memory>

#include "engine/ui/Button.h"
#include "services/views/NoNetworkUI.h"
#include "startup/MainSceneTest.h"
#include "ui/data/TvUIBaseData.h"

namespace Velmora {
namespace {

/// The no-connection notice opened in the main scene under a row of its own, as it has no id.
class NoNetworkUITest : public MainSceneTest {
protected:
    NoNetworkUI* Open() {
        row = std::make_shared<TvUIBaseData>();
        row->TemplateName = "NoNetworkUI";
        row->ViewType = ViewType::SecondPopupView;
        TvUIMgr::Instance()->ShowView(row);
        EXPECT_TRUE(RunUntil([this] { return Notice() && Notice()->GetViewLifeState() == ViewLifeState::Normal; }, 5));
        return Notice();
    }

    NoNetworkUI* Notice() const {
        for (UIWindowBase* window : TvUIMgr::Instance()->WindowsBottomToTop()) {
            if (window->TvUiMgrData() == row && window->IsActive()) {
                return dynamic_cast<NoNetworkUI*>(window);
            }
        }
        return nullptr;
    }

    std::shared_ptr<TvUIBaseData> row;
};

// OK and the close button each close it, opened afresh each time.
TEST_F(NoNetworkUITest, EitherButtonClosesIt) {
    StartToMainScene();
    for (const bool ok : {true, false}) {
        NoNetworkUI* notice = Open();
        ASSERT_NE(notice, nullptr);
        Button* button = ok ? notice->okBtn.Get() : notice->closeBtn.Get();
        ASSERT_NE(button, nullptr);
        button->Click();
        EXPECT_TRUE(RunUntil([this] { return Notice() == nullptr; }, 5)) << (ok ? "OK" : "close");
    }
}

} // namespace
} // namespace Velmora
