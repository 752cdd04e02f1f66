// The coding path while a value is being decoded or encoded: a chain of nodes
// that live on the stack of the recursive coding functions, each pointing at
// its parent. Nothing is copied while the work succeeds; the chain becomes a
// vector of keys only when an error is reported. A null pointer is the root.
//
// A node refers to its key text without owning it, so the text must outlive
// the node: field names are static and object keys belong to the JSON value
// being read, both of which do.
#pragma once

#include "platform/Coding/CodingKey.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Coding {

class CodingPathNode {
public:
    constexpr CodingPathNode(const CodingPathNode* parent, std::string_view key) noexcept
        : parent_(parent), key_(key), index_(noIndex) {}
    constexpr CodingPathNode(const CodingPathNode* parent, std::size_t index) noexcept
        : parent_(parent), index_(index) {}

    constexpr const CodingPathNode* parent() const noexcept { return parent_; }
    constexpr bool isIndex() const noexcept { return index_ != noIndex; }
    constexpr std::string_view key() const noexcept { return key_; }
    constexpr std::size_t index() const noexcept { return index_; }

    CodingKey codingKey() const { return isIndex() ? CodingKey::index(index_) : CodingKey::key(key_); }

private:
    static constexpr std::size_t noIndex = static_cast<std::size_t>(-1);

    const CodingPathNode* parent_;
    std::string_view key_;
    std::size_t index_;
};

// The keys from the root down to (and including) the given node.
std::vector<CodingKey> materializeCodingPath(const CodingPathNode* leaf);

} // namespace Coding
