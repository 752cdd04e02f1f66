// An uninterpreted run of bytes, the type of a record's data fields (JSON
// documents a record carries without reading, images, archives). It is kept
// apart from text so that the store writes it as a BLOB and a reader never
// mistakes one for the other. Equality compares the bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace ObjectStore {

class Bytes {
public:
    Bytes() = default;
    explicit Bytes(std::string bytes) : m_bytes(std::move(bytes)) {}
    explicit Bytes(std::string_view bytes) : m_bytes(bytes) {}

    std::string_view view() const { return m_bytes; }
    const std::string& string() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }

    bool operator==(const Bytes&) const = default;

private:
    std::string m_bytes;
};

} // namespace ObjectStore
