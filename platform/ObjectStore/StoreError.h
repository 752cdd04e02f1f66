// What went wrong in the object store, as a kind that callers can act on and
// a full English sentence that the user can be shown (the recovery screen
// shows it verbatim). SQLite's own result code travels along for diagnostics.
#pragma once

#include <string>
#include <string_view>

namespace ObjectStore {

struct StoreError {
    enum class Kind {
        cannotOpen,       // the file or its folder cannot be opened or created
        notADatabase,     // the file is not an SQLite database
        corrupt,          // the file is damaged or truncated
        incompatible,     // the file is a database, but not a store of this schema
        unknownVersion,   // the stored schema version has no way to the current one
        migrationFailed,  // a migration stage failed; nothing of it was kept
        syncUnavailable,  // a cloud-synced configuration was asked for
        readOnly,         // saving into a store opened without saving allowed
        constraint,       // a uniqueness or other constraint refused a change
        encoding,         // a field could not be written (a non-finite number in JSON, ...)
        decoding,         // a stored value could not be read into its field
        busy,             // another connection kept the store locked too long
        invalidRequest,   // the caller asked for something the schema does not have
        io,               // the disk refused a read or a write
    };

    Kind kind = Kind::io;
    std::string description;
    int sqliteCode = 0;
};

std::string_view kindName(StoreError::Kind kind);

} // namespace ObjectStore
