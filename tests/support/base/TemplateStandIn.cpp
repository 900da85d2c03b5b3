// Until the template builder is linked in, this lets the test program link. The real definition takes the place of
// this weak one.

#include "engine/assets/Template.h"

namespace Velmora {

[[gnu::weak]] Node* Templates::Build(std::string_view, Node*, std::string_view) {
    return nullptr;
}

} // namespace Velmora
