#pragma once

namespace Velmora {

class Driver;

/// `hidden-tap [N]` taps the settings window's hidden button N times (1 by default) and answers the taps counted and
/// whether the code pad or the options panel is up; `enter-code DIGITS` answers the pad as its OK button does.
void AddDebugCommands(Driver& driver);

} // namespace Velmora
