#pragma once

#include <string>
#include <string_view>

// Faults made on purpose at the engine's own seams, so that tests and the playtest program can show that the game
// survives them: the Nth read, write, flush or rename of a file in the data directory fails, the disk runs full, or
// an asset is missing from the pack. Nothing is armed unless a caller arms it; the seams then only count.
namespace Velmora::Faults {

enum class FileOp { Read, Write, Flush, Rename };

// The Nth call of the operation from now on (1 is the next) fails with the error number; given a file name, the Nth
// call on that file. A lasting fault fails that call and every later one, as a full disk or a read-only folder does.
void Arm(FileOp op, int nth, int error, bool lasting = false, std::string_view file = {});
// The pack answers as if it had no asset of this name, whether asked by its name or its address.
void DropAsset(std::string_view key);
// Disarms everything and sets the counts to zero.
void Clear();
// Calls of the operation on files of the data directory since the last Clear.
int Count(FileOp op);
// "read 3 write 12 flush 12 rename 12"
std::string Counts();

// Reads one fault from its text: "write:5" (EIO), "write:5:ENOSPC", "rename:4:KILL" (the process dies with SIGKILL
// as the fourth rename is asked for, before it is done), "full-disk:3" (every write from the third on fails with
// ENOSPC), "read-only" (every write and rename fails with EROFS), "asset:KEY". False, with the reason,
// for a text it cannot read.
bool Parse(std::string_view spec, std::string& error);

// The seams ask, with the name of the file: 0 to go on, otherwise the error number to fail with. Each call counts.
int Check(FileOp op, std::string_view file);
bool IsAssetDropped(std::string_view key);

} // namespace Velmora::Faults
