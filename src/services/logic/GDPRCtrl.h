#pragma once

#include <string>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace Velmora {

VELMORA_ENUM(GDPRPrivacyState, NotSet = 0, Accept = 1, Refuse = 2);

/// The saved record "GDPR"; it stays on this device.
struct GDPRSaveData {
    GDPRPrivacyState state = GDPRPrivacyState::NotSet;
    VELMORA_FIELDS(state)
};

/// The player's privacy consent as the terms notice asks for it. The ad network's own consent form is separate
/// (`AdsCtrl::LoadAndShowCmpFlow`). The logic root makes it with its usual `Create`, right after the property store.
class GDPRCtrl : public RecordSaveCtrl<GDPRSaveData> {
public:
    static constexpr const char* kRecordKey = "GDPR";

    std::string SaveContentKey() const override { return kRecordKey; }
    GDPRPrivacyState GetPrivacyState() const { return record.state; }
    void SetPrivacyState(GDPRPrivacyState state);

    /// Feature key `GDPR_IsEnable`.
    static bool IsOpenGdpr();
    static int GetGdprStartVersion() { return 0; }
    /// Feature key `GDPR_PrivacyUrl`.
    static std::string GetPrivateUrl();

    /// A record whose file could not be read is written again at once as a new one, so that every later start
    /// reads a consent state instead of finding no record at all.
    void Init(GameCtrl* gameController) override;
};

} // namespace Velmora
