#pragma once

namespace Velmora {

class GameCtrl;

/// The purchase-recovery service. The shop already books a paid purchase that reached no request (see `ShopCtrl`),
/// so this service has no state and saves nothing: the record key kept for it is never registered. The logic root
/// makes it under the loading bar, before the daily bonus, and keeps it for the run.
class RecoverServiceCtrl {
public:
    void Init(GameCtrl* /*gameController*/) {}
};

} // namespace Velmora
