// An opened store: one schema, one configuration, one SQLite file (or memory).
// Opening creates the file at the schema's version when there is none, checks
// that an existing file is a sound store, and carries an older store forward
// through the migration plan (Migration.h). A file that is not a database, is
// truncated, belongs to something else or was written by a newer schema fails
// to open and is left exactly as it was. A store on disk is its user's alone:
// a new file is made rw------- before SQLite opens it, and an existing store
// (with its log files) loses any group and other access once it is known to
// be a sound store (PrivateFiles::OwnerOnly).
//
//     auto container = ObjectStore::Container::open(schema, {.name = "CorvakData", .url = path}, plan);
//     if (!container) show(container.error().description);
//
// A container is a shared handle: copies refer to the same store, which stays
// open while any copy, context or record handle needs it. It may be used from
// several threads; each thread works in contexts of its own (mainContext() is
// the one for the main thread). observe() follows every save made through
// any context of the store, on the thread that saved.
#pragma once

#include "platform/ObjectStore/ChangeSet.h"
#include "platform/ObjectStore/Configuration.h"
#include "platform/ObjectStore/Context.h"
#include "platform/ObjectStore/Migration.h"
#include "platform/ObjectStore/Schema.h"
#include "platform/ObjectStore/StoreError.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ObjectStore {

namespace detail {
struct ContainerState;
struct MainContextSlot;
} // namespace detail

class Container {
public:
    static tl::expected<Container, StoreError> open(const Schema& schema, const Configuration& configuration,
                                                    const std::optional<MigrationPlan>& plan = std::nullopt);

    const Schema& schema() const;
    const Configuration& configuration() const;
    // Tells containers apart in persistent identifiers.
    std::uint64_t identifier() const;

    // The context of the thread that owns the container (the main thread of an
    // application), made on first use and shared by every copy of the handle.
    Context& mainContext() const;

    // Calls `observer` after every save that changed the store.
    Observation observe(std::function<void(const ChangeSet&)> observer) const;

    const std::shared_ptr<detail::ContainerState>& state() const { return m_state; }

private:
    explicit Container(std::shared_ptr<detail::ContainerState> state);

    std::shared_ptr<detail::ContainerState> m_state;
    std::shared_ptr<detail::MainContextSlot> m_mainContext;
};

} // namespace ObjectStore
