// A file written in pieces and put in place whole: the text goes to a new
// hidden file beside the target (created exclusively, never through a link,
// owner-only), in buffered blocks, and commit() flushes it to disk and renames
// it over the target. A file that is dropped or fails before commit() is
// removed, so a reader sees either the whole new file or none.
#pragma once

#include "TradeForensicsKit/ExportFolders.h"

#include <tl/expected.hpp>

#include <string>
#include <string_view>

namespace TradeForensicsKit {

class AtomicTextFile {
public:
    static tl::expected<AtomicTextFile, ExportError> create(const FolderHandle& folder,
                                                            const std::filesystem::path& folderPath, std::string name);
    AtomicTextFile(AtomicTextFile&& other) noexcept;
    AtomicTextFile& operator=(AtomicTextFile&&) = delete;
    AtomicTextFile(const AtomicTextFile&) = delete;
    ~AtomicTextFile();

    // Appends; a write error is kept and reported by commit().
    void write(std::string_view text);
    tl::expected<void, ExportError> commit();

private:
    AtomicTextFile(int folder, int descriptor, std::filesystem::path folderPath, std::string name, std::string temporary);
    bool flush();
    ExportError failure(int error) const;

    int m_folder = -1;
    int m_descriptor = -1;
    std::filesystem::path m_folderPath;
    std::string m_name;
    std::string m_temporary;
    std::string m_buffer;
    int m_error = 0;
};

} // namespace TradeForensicsKit
