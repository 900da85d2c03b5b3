// Until the template builder and the host's input are linked in, these let the test program link. The real
// definitions take the place of these weak ones.

#include "engine/assets/Template.h"
#include "engine/host/Input.h"

namespace Velmora {

[[gnu::weak]] Node* Templates::Build(std::string_view, Node*, std::string_view) {
    return nullptr;
}

[[gnu::weak]] bool Input::PointerWentDownThisFrame() {
    return false;
}

} // namespace Velmora
