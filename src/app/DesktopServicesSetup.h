#pragma once

namespace Velmora {

/// Puts the desktop stand-ins in place of the outside services for this run, over the run's data directory. The
/// game's own program lets links reach the desktop's opener; the playtest driver keeps them in the journal. The store
/// stands in for the Google channel, the build's default.
void InstallDesktopServices(bool launchedFromNotification, bool useDesktopOpener);

} // namespace Velmora
