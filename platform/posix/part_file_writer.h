#pragma once

#include <cstdint>
#include <string>

namespace zarvik3 {

// The random part of a temporary file's name, with this process's number in its upper half,
// so that a sweep can tell a file a live run may still be writing even where its lock does
// not reach (a FUSE volume that ignores case locks each spelling of a name apart).
std::uint64_t WriterRandom(std::uint64_t random);

// True when the temporary file, a name PartFileName made, may be written by a run of this
// program still alive on this machine; false for a file of a run that ended and any other.
bool WrittenByLiveRun(const std::string& partName);

}  // namespace zarvik3
