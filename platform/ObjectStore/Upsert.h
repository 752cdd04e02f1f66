// Writing records by a unique key of their type without reading them first:
//
//     ObjectStore::upsert(context, std::move(rows),
//                         ObjectStore::UpsertDescriptor<OrderRow>()
//                             .on(&OrderRow::ownerUserID, &OrderRow::accountHash, &OrderRow::recordKey)
//                             .keeping(&OrderRow::id, &OrderRow::createdAt));
//     if (auto saved = context.save(); !saved) report(saved.error().description);
//
// The key is the fields of one unique index the record type declares (a
// unique field or a unique compound index). By the context's next save, a
// record whose key is stored changes that stored row in place: the row takes
// every field of the record except the key and the kept fields, which keep
// their stored values (the row keeps its identity). Any other record is
// inserted whole. Nothing is read back, so a batch costs one write per record
// however long the table is.
//
// Upserts join the context's other changes: they are written after its
// deletions, edits and insertions, in the order given (a key given twice ends
// with the later record's fields), in the same transaction; a failed save
// keeps them for another try and rollback() drops them. Observers hear the
// rows inserted and updated. Fetches of the context see them. The context hands out no handle for an
// upserted record; a handle it gave out earlier for the same row keeps the
// values it had until that row is fetched again. A conflict on another unique
// index of the type fails the save as an insert would.
#pragma once

#include "platform/ObjectStore/Predicate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ObjectStore {

class Context;

namespace detail {

// Records of one type waiting to be written by their key.
struct UpsertBatch {
    virtual ~UpsertBatch() = default;
    virtual std::size_t size() const = 0;
    virtual const void* record(std::size_t index) const = 0;

    const EntityDescription* entity = nullptr;
    std::vector<std::string> keyColumns;
    std::vector<std::string> keptColumns;
    std::string problem; // a member the record type does not store
};

template <typename T>
struct RecordUpsertBatch final : UpsertBatch {
    std::size_t size() const override { return records.size(); }
    const void* record(std::size_t index) const override { return &records[index]; }
    std::vector<T> records;
};

void queueUpsert(Context& context, std::unique_ptr<UpsertBatch> batch);

} // namespace detail

template <typename T>
class UpsertDescriptor {
public:
    // The fields of the unique index that decides whether a record is stored.
    template <typename... M>
    UpsertDescriptor& on(M T::*... members) {
        (m_keyColumns.push_back(column(members)), ...);
        return *this;
    }
    // Fields a stored row keeps when a record with its key is written.
    template <typename... M>
    UpsertDescriptor& keeping(M T::*... members) {
        (m_keptColumns.push_back(column(members)), ...);
        return *this;
    }

    const std::vector<std::string>& keyColumns() const { return m_keyColumns; }
    const std::vector<std::string>& keptColumns() const { return m_keptColumns; }
    const std::string& problem() const { return m_problem; }

private:
    template <typename M>
    std::string column(M T::*member) {
        std::string problem;
        std::string name = detail::columnForMember(member, problem);
        if (m_problem.empty()) {
            m_problem = std::move(problem);
        }
        return name;
    }

    std::vector<std::string> m_keyColumns;
    std::vector<std::string> m_keptColumns;
    std::string m_problem;
};

// Queues the records to be written by their key at the context's next save.
template <typename T>
void upsert(Context& context, std::vector<T> records, const UpsertDescriptor<T>& descriptor) {
    if (records.empty() && descriptor.problem().empty()) {
        return;
    }
    auto batch = std::make_unique<detail::RecordUpsertBatch<T>>();
    batch->entity = &T::storeEntity();
    batch->keyColumns = descriptor.keyColumns();
    batch->keptColumns = descriptor.keptColumns();
    batch->problem = descriptor.problem();
    batch->records = std::move(records);
    detail::queueUpsert(context, std::move(batch));
}

} // namespace ObjectStore
