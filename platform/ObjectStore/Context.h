// A unit of work on a container: records are inserted, fetched, changed and
// deleted in it, and save() writes all of its changes in one transaction, or
// none of them. rollback() drops the unsaved changes: inserted records leave
// the context, changed records get their stored values back, deleted records
// return.
//
//     ObjectStore::Context context(container);
//     auto run = context.insert(BacktestRun{.symbol = "SPY"});
//     auto newest = context.fetch(ObjectStore::FetchDescriptor<BacktestRun>()
//                                     .sortedBy(&BacktestRun::runDate, ObjectStore::SortOrder::reverse)
//                                     .limit(20));
//     if (auto saved = context.save(); !saved) report(saved.error().description);
//
// Fetches and counts see the context's own unsaved changes (a record inserted
// here and not saved is found; one deleted here is not) and the saved state of
// the store; other contexts' unsaved changes stay theirs. The store's write
// lock is held only while one call runs, never between calls, so any number
// of contexts can hold changes at once.
//
// After a save, the container tells its observers what changed (ChangeSet.h).
// A context, and every record handle it gave out, belongs to one thread at a
// time. Dropping a context drops its unsaved changes.
#pragma once

#include "platform/ObjectStore/Link.h"
#include "platform/ObjectStore/Predicate.h"
#include "platform/ObjectStore/Ref.h"
#include "platform/ObjectStore/StoreError.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ObjectStore {

class Container;

namespace detail {
struct ContextState;
struct ContextAccess;
} // namespace detail

class Context {
public:
    explicit Context(const Container& container);
    ~Context();
    Context(Context&& other) noexcept;
    Context& operator=(Context&& other) noexcept;
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Adds a record; it is stored by the next save.
    template <typename T>
    Ref<T> insert(T record) {
        auto object = std::make_shared<detail::ManagedRecord<T>>(&T::storeEntity(), std::move(record));
        insertObject(object);
        return Ref<T>(std::move(object));
    }

    // Deletes a record of this context by the next save; an inserted record
    // that was not saved simply leaves.
    template <typename T>
    void remove(const Ref<T>& record) {
        if (record) {
            removeObject(record.object());
        }
    }

    template <typename T>
    tl::expected<std::vector<Ref<T>>, StoreError> fetch(const FetchDescriptor<T>& descriptor = {}) {
        auto objects = fetchObjects(T::storeEntity(), descriptor.predicate.node(), descriptor.sortDescriptors,
                                    descriptor.fetchLimit, descriptor.fetchOffset);
        if (!objects) {
            return tl::unexpected(std::move(objects.error()));
        }
        std::vector<Ref<T>> records;
        records.reserve(objects->size());
        for (auto& object : *objects) {
            records.emplace_back(std::static_pointer_cast<detail::ManagedRecord<T>>(std::move(object)));
        }
        return records;
    }

    template <typename T>
    tl::expected<std::optional<Ref<T>>, StoreError> fetchFirst(FetchDescriptor<T> descriptor = {}) {
        descriptor.limit(1);
        auto records = fetch(descriptor);
        if (!records) {
            return tl::unexpected(std::move(records.error()));
        }
        if (records->empty()) {
            return std::optional<Ref<T>>();
        }
        return std::optional<Ref<T>>(std::move(records->front()));
    }

    template <typename T>
    tl::expected<std::int64_t, StoreError> count(const Predicate<T>& predicate = {}) {
        return countObjects(T::storeEntity(), predicate.node());
    }

    // Deletes every record the predicate takes, by the next save; returns how many.
    template <typename T>
    tl::expected<std::int64_t, StoreError> removeAll(const Predicate<T>& predicate = {}) {
        auto records = fetch(FetchDescriptor<T>().where(predicate));
        if (!records) {
            return tl::unexpected(std::move(records.error()));
        }
        for (const auto& record : *records) {
            remove(record);
        }
        return static_cast<std::int64_t>(records->size());
    }

    // The record stored under an identifier, or nothing when it is gone.
    template <typename T>
    tl::expected<std::optional<Ref<T>>, StoreError> record(const PersistentIdentifier& identifier) {
        auto object = fetchObject(T::storeEntity(), identifier);
        if (!object) {
            return tl::unexpected(std::move(object.error()));
        }
        if (!*object) {
            return std::optional<Ref<T>>();
        }
        return std::optional<Ref<T>>(Ref<T>(std::static_pointer_cast<detail::ManagedRecord<T>>(std::move(*object))));
    }

    // The record a link points at, or nothing when it is unset or the record is gone.
    template <typename U>
    tl::expected<std::optional<Ref<U>>, StoreError> linked(const Link<U>& link) {
        if (const auto target = link.targetObject(); target && target->state != detail::ObjectState::detached &&
                                                      target->state != detail::ObjectState::deleted) {
            return std::optional<Ref<U>>(Ref<U>(std::static_pointer_cast<detail::ManagedRecord<U>>(target)));
        }
        if (link.row() == 0) {
            return std::optional<Ref<U>>();
        }
        return record<U>(PersistentIdentifier{containerIdentifier(), &U::storeEntity(), link.row()});
    }

    // How SQLite would run a fetch ("SEARCH BacktestRun USING INDEX ..."), for
    // tests and diagnostics.
    template <typename T>
    tl::expected<std::string, StoreError> queryPlan(const FetchDescriptor<T>& descriptor) {
        return explainFetch(T::storeEntity(), descriptor.predicate.node(), descriptor.sortDescriptors,
                            descriptor.fetchLimit, descriptor.fetchOffset);
    }

    tl::expected<void, StoreError> save();
    void rollback();
    bool hasChanges() const;

private:
    friend struct detail::ContextAccess;
    std::uint64_t containerIdentifier() const;
    explicit Context(std::shared_ptr<detail::ContextState> state);

    void insertObject(const std::shared_ptr<detail::ManagedObject>& object);
    void removeObject(const std::shared_ptr<detail::ManagedObject>& object);
    tl::expected<std::vector<std::shared_ptr<detail::ManagedObject>>, StoreError>
    fetchObjects(const EntityDescription& entity, const std::shared_ptr<const detail::PredicateNode>& predicate,
                 const std::vector<SortDescriptor>& sort, std::optional<std::int64_t> limit, std::int64_t offset);
    tl::expected<std::shared_ptr<detail::ManagedObject>, StoreError> fetchObject(const EntityDescription& entity,
                                                                                 const PersistentIdentifier& identifier);
    tl::expected<std::int64_t, StoreError> countObjects(const EntityDescription& entity,
                                                        const std::shared_ptr<const detail::PredicateNode>& predicate);
    tl::expected<std::string, StoreError> explainFetch(const EntityDescription& entity,
                                                       const std::shared_ptr<const detail::PredicateNode>& predicate,
                                                       const std::vector<SortDescriptor>& sort,
                                                       std::optional<std::int64_t> limit, std::int64_t offset);

    std::shared_ptr<detail::ContextState> m_state;
};

} // namespace ObjectStore
