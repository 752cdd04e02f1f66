// Reads test-plan JSON into validated plans, and carries the built-in sample
// plan shown when a host offers none.
//
// Rules it keeps:
// - Dates are ISO 8601 internet date-times, first with a fraction of a second,
//   then without; anything else fails the whole plan as invalid JSON with
//   "Cannot decode date string <text>".
// - Validation stops at the first failing rule, in this order: duplicate
//   section ids, duplicate item ids across the whole plan (group ids count),
//   a section without items.
// - A folder load takes the files whose extension is exactly ".json", skips
//   every file that cannot be read, decoded or validated, and answers the
//   plans newest first. A missing folder gives an empty list.
// Stateless; safe on any thread.
#pragma once

#include "QATestingKit/QATestPlan.h"

#include <tl/expected.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace QATestingKit {

struct QATestPlanParserError {
    enum class Kind { fileNotFound, invalidJSON, validationFailed, networkError };
    Kind kind = Kind::invalidJSON;
    // The resource name, the wrapped failure's description or the validation message.
    std::string detail;

    std::string errorDescription() const;
    bool operator==(const QATestPlanParserError&) const = default;

    static QATestPlanParserError fileNotFound(std::string name) { return {Kind::fileNotFound, std::move(name)}; }
    static QATestPlanParserError invalidJSON(std::string what) { return {Kind::invalidJSON, std::move(what)}; }
    static QATestPlanParserError validationFailed(std::string what) { return {Kind::validationFailed, std::move(what)}; }
    static QATestPlanParserError networkError(std::string what) { return {Kind::networkError, std::move(what)}; }
};

template <typename T>
using PlanResult = tl::expected<T, QATestPlanParserError>;

class QATestPlanParser {
public:
    static PlanResult<QATestPlan> parse(std::string_view json);
    static PlanResult<QATestPlan> parseFile(const std::filesystem::path& file);
    static PlanResult<void> validate(const QATestPlan& plan);
    // Every valid plan among the folder's ".json" files, newest first.
    static std::vector<QATestPlan> loadAllTestPlans(const std::filesystem::path& folder);
    // The built-in sample plan, made afresh (createdAt is the given moment).
    static QATestPlan sampleTestPlan(Clock::Instant createdAt);
    // The date rule of plan files.
    static std::optional<Clock::Instant> parseDate(std::string_view text);
};

} // namespace QATestingKit
