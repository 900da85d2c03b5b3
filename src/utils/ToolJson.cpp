#include "utils/ToolJson.h"

namespace Velmora::ToolJson {

std::string Convert2PrettyPrint(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    const JsonDocument document = JsonDocument::Parse(text);
    return document.Reader().IsNull() ? std::string(text) : document.ToText(4);
}

} // namespace Velmora::ToolJson
