#pragma once

namespace Velmora {

class Driver;

/// The commands that time and weigh the game, for the benchmark:
/// - `frames N [floor]` runs N frames, each drawn to completion, and answers the median `updateMs` and `frameMs`,
///   `worstMs` and the most `drawCalls` of one frame; with `floor`, a frame of the floor follows each, and the answer
///   adds the floor's median `floorMs` and the `ratio` of the two;
/// - `timed COMMAND` runs another command with every one of its frames drawn, and answers the same figures beside
///   the command's own answer (`answer`), so that the frames of a tap or of an opening window are counted too;
/// - `floor N` draws the floor of every screen, three pictures the size of the window blended over each other, N
///   times, and answers its median and worst `frameMs`;
/// - `memory` answers the process's resident memory now and at its peak, what the heap holds from the system
///   (`heapMiB`) and of that what is allocated (`heapInUseMiB`), in MiB, the atlases loaded and the glyph pages;
///   `memory ATLAS` adds the sprites of that atlas (`atlases/fish.png`) that something holds (`held`), which keep it
///   loaded;
/// - `holders SPRITE` answers the nodes, shown or parked, whose sprite image shows that sprite, and whether each is
///   active: a sprite held with none of them is kept by a cache or a record.
void AddMeasureCommands(Driver& driver);

} // namespace Velmora
