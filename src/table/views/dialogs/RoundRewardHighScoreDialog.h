#pragma once

#include "ui/window/UIWindowBase.h"

namespace Velmora {

/// A result window for a new best score, kept as a window class of its own beside RoundRewardDialog, which shows the
/// record title itself. It takes no record and opens as any window does.
class RoundRewardHighScoreDialog : public UIWindowBase {
public:
    /// Ignores the record: the window shows nothing of the deal.
    void InitExternalData(const std::any& /*data*/) override {}
};

} // namespace Velmora
