#pragma once

#include <string>
#include <vector>

namespace Velmora {

class Node;
class UIWindowBase;

/// Puts the window's preview component on it, with sample values in its fields, and runs its fill, as the window
/// arrives; false for a window that has no preview component.
bool FillWithPreviewComponent(UIWindowBase& window);
/// Takes the window's preview component off again, so that a later opening by the game is the game's own.
void RemovePreviewComponent(UIWindowBase& window);

/// The widgets that `preview` can show, each by the name of its preview component.
std::vector<std::string> PreviewWidgets();
/// Builds a widget's preview template under `parent`, with sample values; null for a name that is none of them.
Node* OpenWidgetPreview(const std::string& name, Node* parent);

} // namespace Velmora
