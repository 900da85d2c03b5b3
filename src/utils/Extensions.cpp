#include "utils/Extensions.h"

namespace Velmora {

void InvokeSeq::IteratorInvoke(std::shared_ptr<const Steps> steps, std::function<void()> callBack, size_t index) {
    while (steps && index < steps->size() && !(*steps)[index]) {
        ++index;
    }
    if (!steps || index >= steps->size()) {
        if (callBack) {
            callBack();
        }
        return;
    }
    const Step& step = (*steps)[index];
    step([steps, callBack, index] { IteratorInvoke(steps, callBack, index + 1); });
}

} // namespace Velmora
