#pragma once

namespace Velmora {

class GameCtrl;

/// The app's parameters beside the app record (`AppServiceController`). It holds nothing and starts with nothing
/// to do; the logic root makes it under the loading bar and keeps it for the run like every other controller.
class AppParamsCtrl {
public:
    void Init(GameCtrl* /*gameController*/) {}
};

} // namespace Velmora
