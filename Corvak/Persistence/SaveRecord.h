// Writes one new record into a store in a context of its own, at once; the
// text of what went wrong when the store refused it ("The run couldn't be
// saved: <reason>"), nothing on success.
#pragma once

#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Context.h"

#include <QString>

#include <optional>

namespace Corvak {

template <typename Record>
std::optional<QString> saveNewRun(const ObjectStore::Container& store, Record record) {
    ObjectStore::Context context(store);
    context.insert(std::move(record));
    if (auto saved = context.save(); !saved) {
        return QStringLiteral("The run couldn't be saved: %1").arg(QString::fromStdString(saved.error().description));
    }
    return std::nullopt;
}

} // namespace Corvak
