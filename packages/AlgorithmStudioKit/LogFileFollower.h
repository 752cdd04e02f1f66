// Follows one growing log file: each poll opens it, reads only the bytes
// after the kept offset, closes it again and hands out the complete lines,
// joined across polls by a carry-over buffer (LogLineAssembler). A file that
// does not exist yet, or cannot be read, gives nothing and keeps the offset.
#pragma once

#include "AlgorithmStudioKit/TextLines.h"

#include <cstdint>
#include <string>
#include <vector>

namespace AlgorithmStudioKit {

class LogFileFollower {
public:
    explicit LogFileFollower(std::string path) : path_(std::move(path)) {}

    // The lines completed since the last poll; with `last`, also the
    // unfinished rest, for the poll after the writer has gone.
    std::vector<std::string> poll(bool last = false);
    std::uint64_t offset() const { return offset_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::uint64_t offset_ = 0;
    LogLineAssembler assembler_;
};

} // namespace AlgorithmStudioKit
