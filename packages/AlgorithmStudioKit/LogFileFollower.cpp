/*
 * Turns what was appended to a log since the previous poll into lines, keeping the read offset and
 * any partial line between calls.
 */
#include "AlgorithmStudioKit/LogFileFollower.h"

#include <fstream>

namespace AlgorithmStudioKit {

std::vector<std::string> LogFileFollower::poll(bool last) {
    std::vector<std::string> lines;
    std::ifstream file(path_, std::ios::binary | std::ios::ate);
    if (file) {
        const auto end = file.tellg();
        if (end != std::streampos(-1) && static_cast<std::uint64_t>(end) > offset_) {
            const auto length = static_cast<std::uint64_t>(end) - offset_;
            std::string bytes(static_cast<std::size_t>(length), '\0');
            file.seekg(static_cast<std::streamoff>(offset_));
            file.read(bytes.data(), static_cast<std::streamsize>(length));
            bytes.resize(static_cast<std::size_t>(file.gcount()));
            // Advancing by the bytes actually read, not by the length asked for, leaves the
            // remainder of a short read for the next poll.
            offset_ += bytes.size();
            lines = assembler_.feed(bytes);
        }
    }
    if (last) {
        auto rest = assembler_.finish();
        lines.insert(lines.end(), rest.begin(), rest.end());
    }
    return lines;
}

} // namespace AlgorithmStudioKit
