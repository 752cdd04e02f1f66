// The time that record types take for fields whose default is "the moment the
// record is made" (createdAt, runDate, ...). Record types read it in their
// default member initialisers, so it cannot be handed to each constructor;
// instead the process has one source, the wall clock unless a test or a replay
// installs another with RecordTimeSource for the lifetime of that object.
// Reading it is safe from any thread; installing is meant for set-up code.
#pragma once

#include "platform/Clock/Instant.h"

namespace Clock {
class TimeSource;
}

namespace ObjectStore {

// now() of the installed source.
Clock::Instant recordTime();

// Installs `source` as the source of recordTime() until destroyed, then puts
// back the one before. Nest them like scopes.
class RecordTimeSource {
public:
    explicit RecordTimeSource(const Clock::TimeSource& source);
    ~RecordTimeSource();

    RecordTimeSource(const RecordTimeSource&) = delete;
    RecordTimeSource& operator=(const RecordTimeSource&) = delete;

private:
    const Clock::TimeSource* m_previous;
};

} // namespace ObjectStore
