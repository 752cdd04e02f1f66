// The checkout's files the back-end policy tests read: the schema, the
// prelude, the people and the page that quotes them.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace BackendPolicies {

inline std::filesystem::path sourcePath(const std::string& relative) {
    return std::filesystem::path(CORVAK_SOURCE_ROOT) / relative;
}

// The file's contents; empty when it cannot be read.
inline std::string readSourceFile(const std::string& relative) {
    std::ifstream file(sourcePath(relative));
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace BackendPolicies
