// Where the order-history export keeps the pages it has read until the run
// ends: one private file per data file, in a private folder inside the
// bundle, written page by page as they come, so the export's memory stays
// flat however long the history is and a run that dies midway leaves what it
// had read on disk.
//
// Rules it keeps:
// - The folder ".pages" is made owner-only (rwx------) inside the bundle,
//   opened without following a link; each spool file ("<name>.partial") is
//   created exclusively and owner-only (rw-------), never through a link.
// - A spool file holds its data file's text as far as it goes: "[\n", then
//   the page entries, one a line, separated by ",\n". The pages are the
//   broker's text unmasked, which is why nobody but the user may read them.
// - write() puts the data file in place whole, masked: each entry is read
//   back and masked on its own, which masks exactly as masking the whole
//   file would, since a mask never spans two entries. The spool file goes
//   once the data file is in place; drop() removes it without writing.
// - finish() removes the folder once every spool file is gone; a spool kept
//   by a failed write stays, so nothing read is lost.
//
// POSIX; synchronous on the caller's thread (the main thread).
#pragma once

#include "RobinhoodKit/RobinhoodAccountIdentifiers.h"
#include "TradeForensicsKit/ExportFolders.h"

#include <tl/expected.hpp>

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvak {

class RobinhoodPageSpool {
public:
    static constexpr const char* folderName = ".pages";

    RobinhoodPageSpool(const TradeForensicsKit::FolderHandle& bundle, std::filesystem::path bundlePath);
    ~RobinhoodPageSpool();
    RobinhoodPageSpool(const RobinhoodPageSpool&) = delete;
    RobinhoodPageSpool& operator=(const RobinhoodPageSpool&) = delete;

    // Appends one page entry to the data file's spool, made on first use.
    tl::expected<void, std::string> append(const std::string& file, std::string_view entry);
    bool holds(const std::string& file) const { return m_files.count(file) != 0; }
    int entryCount(const std::string& file) const;

    // The data file in the bundle, masked with `masks`, then the spool file goes.
    tl::expected<void, std::string> write(const std::string& file,
                                          const std::vector<RobinhoodKit::RobinhoodAccountMask>& masks);
    void drop(const std::string& file);
    // Removes the folder when no spool file is left in it.
    void finish();

    std::filesystem::path folderPath() const { return m_bundlePath / folderName; }

private:
    struct Entry {
        off_t offset = 0;
        std::size_t size = 0;
    };
    struct File {
        int descriptor = -1;
        off_t end = 0;
        std::vector<Entry> entries;
    };

    tl::expected<void, std::string> openFolder();
    std::string failure(const std::string& what, int error) const;
    void close(File& file);

    const TradeForensicsKit::FolderHandle& m_bundle;
    std::filesystem::path m_bundlePath;
    std::optional<TradeForensicsKit::FolderHandle> m_folder;
    std::map<std::string, File> m_files;
};

} // namespace Corvak
