/*
 * Turns outside strings into pieces of a back-end request that cannot change its structure. Filter
 * values go through splitting and quoting, while storage paths are assembled from the outside in:
 * mediaObjectPath builds on mediaFolder, which encodes and checks the item id through
 * pathComponent. A refused part travels back up unchanged as the error text, so no partly built
 * path is returned.
 */
#include "QATestingKit/QARequestText.h"

#include <algorithm>

namespace QATestingKit {

std::vector<std::vector<std::string>> chunked(const std::vector<std::string>& ids, std::size_t size) {
    std::vector<std::vector<std::string>> chunks;
    // A step of 0 would leave start where it is and the loop below would never end, so 0 means the
    // default size.
    if (size == 0) {
        size = maxIdsPerRequest;
    }
    for (std::size_t start = 0; start < ids.size(); start += size) {
        // The last run is cut at the end of the list: 250 ids at size 100 give runs of 100, 100
        // and 50. An empty list gives no runs at all.
        const auto end = std::min(ids.size(), start + size);
        chunks.emplace_back(ids.begin() + static_cast<std::ptrdiff_t>(start), ids.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return chunks;
}

std::string quotedInList(const std::vector<std::string>& values) {
    std::string text = "(";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += '"';
        for (const char c : values[i]) {
            // Escaping goes character by character, so a"b is written as "a\"b". An empty list
            // yields ().
            if (c == '"' || c == '\\') {
                text += '\\';
            }
            text += c;
        }
        text += '"';
    }
    text += ')';
    return text;
}

std::string percentEncodedComponent(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed, and a negative value would index outside the hex table below.
        // As an unsigned byte, the UTF-8 bytes C3 A9 become %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

namespace {

tl::expected<std::string, std::string> checkedPart(std::string part) {
    if (part.empty()) {
        return tl::unexpected(std::string("A storage path part is empty."));
    }
    // Dots are unreserved, so encoding leaves these two names intact and only this test stops
    // them.
    if (part == "." || part == "..") {
        return tl::unexpected("The storage path part \"" + part + "\" names a folder, not an object.");
    }
    if (part.find('/') != std::string::npos) {
        return tl::unexpected("The storage path part \"" + part + "\" holds a \"/\".");
    }
    return part;
}

} // namespace

tl::expected<std::string, std::string> pathComponent(std::string_view text) {
    return checkedPart(percentEncodedComponent(text));
}

tl::expected<std::string, std::string> mediaObjectPath(const ObjectStore::Uuid& userId, const ObjectStore::Uuid& runId,
                                                       std::string_view itemId, std::string_view fileName) {
    auto folder = mediaFolder(userId, runId, std::string(itemId));
    if (!folder) {
        return folder;
    }
    // The file name is checked but not encoded: a "/" in it is refused here, whereas in an item id
    // it becomes %2F.
    auto file = checkedPart(std::string(fileName));
    if (!file) {
        return file;
    }
    return *folder + *file;
}

tl::expected<std::string, std::string> mediaFolder(const ObjectStore::Uuid& userId, const ObjectStore::Uuid& runId,
                                                   const std::optional<std::string>& itemId) {
    std::string folder = userId.toString() + "/" + runId.toString() + "/";
    // Without an item id the run's folder is the result; an item id that is present but empty is
    // an error, not the run's folder.
    if (itemId) {
        auto item = pathComponent(*itemId);
        if (!item) {
            return item;
        }
        folder += *item + "/";
    }
    return folder;
}

} // namespace QATestingKit
