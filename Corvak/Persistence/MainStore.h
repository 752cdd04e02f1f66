// Opening the main store "CorvakData": at its place from CorvakStorage, with
// the current schema (SchemaV6), the migration plan and one local
// configuration with saving allowed and no cloud database. A missing store is
// created at 5.0.0; a store at 2.0.0, 3.0.0 or 4.0.0 runs the plan's stages in
// order.
// Any failure comes back as a StoreLoadFailure and prints one line to
// standard output:
//   [ModelContainer] Opening <plain path> failed: <description>
// openStore deletes, moves and repairs nothing and does not retry; that is
// the persistence controller's business. It runs synchronously on the
// caller's thread, migration included.
#pragma once

#include "platform/ObjectStore/Container.h"

#include <QString>
#include <QUrl>

#include <variant>

namespace Corvak {

class CorvakStorage;

inline const QString mainStoreName = QStringLiteral("CorvakData");

struct StoreLoadFailure {
    // The file location of the store that failed to open.
    QUrl storeURL;
    // The full description of the error, as the recovery screen shows it.
    QString underlyingDescription;

    bool operator==(const StoreLoadFailure&) const = default;
};

// ready: the opened container; failed: why and where.
using StoreLoadResult = std::variant<ObjectStore::Container, StoreLoadFailure>;

StoreLoadResult openStore(const CorvakStorage& storage);

} // namespace Corvak
