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

// The demonstration's beta tester: `testerId`'s runs of Corvak's two shipped
// plans ("corvak-0.1.0-research" under way, with a failed item that carries
// notes, a screenshot, an administrator's flag and answer and a short
// thread; "corvak-0.1.0-settings" done), written at `now`.
void seedQATestingDemo(FakeBackend& backend, const QString& testerId, const QString& now);

} // namespace Testing
