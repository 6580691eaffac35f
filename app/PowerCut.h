// The simulated loss of power, for the kill test. While the game runs with a power log
// (Storage::StartPowerLog), every step of every write is noted there: the file made, the text
// meant for it, the flush of the file, the rename, the flush of the folder. A kill -9 keeps the
// operating system's cache, so the folder it leaves is what the system had accepted, not what
// was on the disk. Cut() puts the folder back to what a power cut at that moment could have
// left instead:
//   - a file's text that was never flushed is dropped, torn (only its start, or only its end
//     with nothing before it) or kept whole, at random;
//   - renames and removals the folder's flush did not yet cover are each kept or dropped, in
//     any order;
//   - everything flushed stays.
// A save that was acknowledged came after the flushes, so it must survive every outcome.
#pragma once

#include <cstdint>
#include <string>

namespace PowerCut {

// Rewrites `dataFolder` as one power cut chosen by `seed` could leave it, from the power log in
// `logFolder`. Says what it dropped and tore in `report`; false when the log cannot be read.
bool Cut(const std::string& dataFolder, const std::string& logFolder, uint32_t seed,
         std::string* report);

}  // namespace PowerCut
