// The beta-test part of the fake back end: the three QA tables with the
// database's defaults and the unique item result per run and item, and the
// media bucket "qa-testing" with its 10,000,000-byte limit. Changes of the
// tables reach realtime subscribers as every table write does.
#pragma once

#include "platform/Coding/Json.h"

#include <QString>

namespace Testing {

class FakeBackend;

inline constexpr qint64 qaTestingBucketLimit = 10'000'000;

void serveQATesting(FakeBackend& backend);

// What an administrator's answer to an item result writes (outside the
// tester's API), announced to realtime subscribers as an update.
void answerQAItemResult(FakeBackend& backend, const QString& itemResultId, const QString& response,
                        bool flagged = false, bool resolved = false);

} // namespace Testing
