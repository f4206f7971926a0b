#include "platform/posix/part_file_writer.h"

#include <unistd.h>

#include <fstream>

#include "platform/part_file_name.h"

namespace zarvik3 {

std::uint64_t WriterRandom(std::uint64_t random) {
    return (static_cast<std::uint64_t>(getpid()) << 32) | (random & 0xffffffffu);
}

bool WrittenByLiveRun(const std::string& partName) {
    const auto writer = RandomOfPartFileName(partName) >> 32;
    if (writer == 0) return false;
    // The process's name, as the kernel keeps it (15 bytes at most): every program of this
    // one's begins so.
    std::ifstream name("/proc/" + std::to_string(writer) + "/comm");
    std::string command;
    return std::getline(name, command) && command.starts_with("zarvik3");
}

}  // namespace zarvik3
