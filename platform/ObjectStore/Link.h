// A to-one relationship: a field that refers to another record of the same
// store. It is kept as the target's row in an INTEGER column (NULL when
// unset), so the other side, the to-many relationship, is the records whose
// link points at a target:
//
//     struct CachedItemResult { ...; ObjectStore::Link<CachedTestResult> testResult; };
//     item.edit().testResult = ObjectStore::Link<CachedTestResult>(run);
//     context.fetch(FetchDescriptor<CachedItemResult>().where(key(&CachedItemResult::testResult) == link));
//
// The target's record type declares what deleting it does to the records
// that link to it (Entity::inverse): cascade deletes them with it, nullify
// (the default) clears their link. A link may point at a record inserted in
// the same save; the store writes the target first. Context::linked resolves
// a link to its record.
#pragma once

#include "platform/ObjectStore/Ref.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace ObjectStore {

enum class DeleteRule { nullify, cascade };

template <typename U>
class Link;

template <typename T>
struct IsLink : std::false_type {};
template <typename U>
struct IsLink<Link<U>> : std::true_type {};

template <typename U>
class Link {
public:
    Link() = default;
    explicit Link(const Ref<U>& target) : m_target(target.object()), m_row(target ? target.object()->rowid : 0) {}
    static Link toRow(std::int64_t row) {
        Link link;
        link.m_row = row;
        return link;
    }

    bool isSet() const { return m_row != 0 || !m_target.expired(); }
    // The target's row; 0 when unset or when the target is not saved yet.
    std::int64_t row() const {
        if (const auto target = m_target.lock(); target && target->rowid != 0) {
            return target->rowid;
        }
        return m_row;
    }
    // The target record object, when the link was made from one that is still alive.
    std::shared_ptr<detail::ManagedObject> targetObject() const { return m_target.lock(); }

    friend bool operator==(const Link& a, const Link& b) {
        const auto targetA = a.m_target.lock();
        if (targetA && targetA == b.m_target.lock()) {
            return true;
        }
        return a.row() == b.row();
    }

private:
    std::weak_ptr<detail::ManagedObject> m_target;
    std::int64_t m_row = 0;
};

} // namespace ObjectStore

#include "platform/ObjectStore/Column.h"

namespace ObjectStore {

namespace detail {
// The row a linked object has now: its stored row, or the one it was given in
// the transaction being written.
inline std::int64_t currentRow(const ManagedObject& object) {
    return object.rowid != 0 ? object.rowid : object.provisionalRowid;
}
} // namespace detail

template <typename U>
struct Column<Link<U>> {
    static constexpr ColumnType type = ColumnType::integer;
    static constexpr bool nullable = true;
    static bool write(ValueSink& sink, const Link<U>& link, std::string& error) {
        if (const auto target = link.targetObject()) {
            const std::int64_t row = detail::currentRow(*target);
            if (row == 0) {
                error = "it links to a record that is neither stored nor inserted in this context";
                return false;
            }
            sink.integer(row);
            return true;
        }
        if (link.row() != 0) {
            sink.integer(link.row());
        } else {
            sink.null();
        }
        return true;
    }
    static bool read(const Cell& cell, Link<U>& out, std::string&) {
        out = cell.isNull() ? Link<U>() : Link<U>::toRow(cell.integer());
        return true;
    }
};

} // namespace ObjectStore
