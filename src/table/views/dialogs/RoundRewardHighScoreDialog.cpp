/*
 * Holds only the component macro; the window's behaviour is in its header.
 */
#include "table/views/dialogs/RoundRewardHighScoreDialog.h"

namespace Velmora {

VELMORA_COMPONENT(RoundRewardHighScoreDialog);

} // namespace Velmora
