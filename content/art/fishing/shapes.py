"""The shapes and colours that the fishing art shares with the aquariums' art: one drawing style for both."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "aquarium"))

from drawing import Svg, blade, blob, darker, lighter, mix, num, path, star  # noqa: E402,F401
