// The record of one run of periodic option-quote capture: when it started and
// ended, the interval and policy it sampled under, the application version and
// build that recorded it, and free notes. Times are milliseconds since 1970;
// an open session has no end time.
#pragma once

#include "options-data/CapturePolicy.h"
#include "options-data/Uuid.h"

#include "platform/Coding/Field.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace OptionsDataKit {

struct CaptureSession {
    Uuid id;
    std::int64_t startedTs = 0;
    std::optional<std::int64_t> endedTs;
    std::int64_t sampleIntervalMs = 0;
    CapturePolicy policy;
    std::string appVersion;
    std::string build;
    std::optional<std::string> notes;

    static constexpr std::string_view codingTypeName = "CaptureSession";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("id", &CaptureSession::id), Coding::field("startedTs", &CaptureSession::startedTs),
        Coding::field("endedTs", &CaptureSession::endedTs),
        Coding::field("sampleIntervalMs", &CaptureSession::sampleIntervalMs),
        Coding::field("policy", &CaptureSession::policy), Coding::field("appVersion", &CaptureSession::appVersion),
        Coding::field("build", &CaptureSession::build), Coding::field("notes", &CaptureSession::notes));
};

} // namespace OptionsDataKit
