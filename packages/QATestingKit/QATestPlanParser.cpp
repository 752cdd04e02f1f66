/*
 * Takes plan JSON from text, a file or a folder to validated plan values. A folder load calls
 * parseFile for each candidate, which reads the text and hands it to parse, which decodes and then
 * validates. Failures come back as values with a kind and a detail, except in a folder load, which
 * drops them. The sample plan is built directly and does not pass through this path.
 */
#include "QATestingKit/QATestPlanParser.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Iso8601.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace QATestingKit {

namespace {

const Coding::DecoderOptions& planOptions() {
    // Built once on first use and then shared by reference; the language makes this initialisation
    // safe when several threads arrive together.
    static const Coding::DecoderOptions options = [] {
        Coding::DecoderOptions made;
        // The decoder calls this for each date of a plan. Once it reports a failure, parse returns
        // the decoder's message as the detail of an invalidJSON error.
        made.dateStrategy = Coding::DateDecodingStrategy::custom([](const Coding::Decoder& decoder, Clock::Instant& out) {
            const auto& json = decoder.json();
            if (!json.is_string()) {
                return decoder.failTypeMismatch("String");
            }
            const auto& text = json.get_ref<const std::string&>();
            if (auto date = QATestPlanParser::parseDate(text)) {
                out = *date;
                return true;
            }
            return decoder.failDataCorrupted("Cannot decode date string " + text);
        });
        return made;
    }();
    return options;
}

std::optional<std::string> readWhole(const std::filesystem::path& file, std::string& problem) {
    std::error_code code;
    // The error_code overload keeps a missing or inaccessible path from throwing; it answers
    // false, as it does for a folder whose name ends in ".json".
    if (!std::filesystem::is_regular_file(file, code)) {
        problem = "The file " + file.filename().string() + " could not be read: it does not exist or is not a file.";
        return std::nullopt;
    }
    // Binary mode hands the bytes on without newline translation.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        problem = "The file " + file.filename().string() + " could not be opened.";
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << stream.rdbuf();
    if (stream.bad()) {
        problem = "The file " + file.filename().string() + " could not be read.";
        return std::nullopt;
    }
    return buffer.str();
}

QATestItem item(std::string id, std::string description, QATestItemType type = QATestItemType::checkbox,
                std::optional<std::vector<QATestItem>> items = std::nullopt) {
    return QATestItem{std::move(id), std::move(description), type, std::move(items)};
}

} // namespace

std::string QATestPlanParserError::errorDescription() const {
    switch (kind) {
    case Kind::fileNotFound:
        return "Test plan file not found: " + detail;
    case Kind::invalidJSON:
        return "Invalid JSON format: " + detail;
    case Kind::validationFailed:
        return "Validation failed: " + detail;
    case Kind::networkError:
        return "Network error: " + detail;
    }
    // Reached only if kind holds a value outside its enumerators; the switch has no default, so
    // compilers can warn when a new kind is not handled.
    return detail;
}

std::optional<Clock::Instant> QATestPlanParser::parseDate(std::string_view text) {
    // The two attempts exclude each other: 2025-12-01T10:00:00.5Z can match only here, and
    // 2025-12-01T10:00:00Z only in the second call.
    if (auto date = Coding::parseIso8601(text, Coding::FractionalSeconds::required)) {
        return date;
    }
    return Coding::parseIso8601(text, Coding::FractionalSeconds::forbidden);
}

PlanResult<QATestPlan> QATestPlanParser::parse(std::string_view json) {
    auto plan = Coding::decode<QATestPlan>(json, planOptions());
    if (!plan) {
        return tl::unexpected(QATestPlanParserError::invalidJSON(plan.error().message()));
    }
    if (auto valid = validate(*plan); !valid) {
        return tl::unexpected(valid.error());
    }
    return std::move(*plan);
}

PlanResult<QATestPlan> QATestPlanParser::parseFile(const std::filesystem::path& file) {
    std::string problem;
    const auto text = readWhole(file, problem);
    if (!text) {
        // A file that cannot be read has the same kind as malformed JSON, so only the detail text
        // tells the two apart.
        return tl::unexpected(QATestPlanParserError::invalidJSON(problem));
    }
    return parse(*text);
}

PlanResult<void> QATestPlanParser::validate(const QATestPlan& plan) {
    std::set<std::string> sectionIds;
    for (const auto& section : plan.sections) {
        sectionIds.insert(section.id);
    }
    // A set drops repeats, so the ids a, b, a leave 2 entries for 3 sections and the plan fails.
    // The message does not say which id is repeated.
    if (sectionIds.size() < plan.sections.size()) {
        return tl::unexpected(QATestPlanParserError::validationFailed("Duplicate section IDs found"));
    }
    // The ids come from all sections and all nesting levels, so the same id in two different
    // sections is also a duplicate.
    const auto ids = plan.allItemIds();
    const std::set<std::string> distinct(ids.begin(), ids.end());
    if (distinct.size() < ids.size()) {
        return tl::unexpected(QATestPlanParserError::validationFailed("Duplicate item IDs found"));
    }
    // Only a section's own list is tested here. A group without nested items passes, and so does a
    // plan without any sections.
    for (const auto& section : plan.sections) {
        if (section.items.empty()) {
            return tl::unexpected(QATestPlanParserError::validationFailed("Section '" + section.title + "' has no items"));
        }
    }
    return {};
}

std::vector<QATestPlan> QATestPlanParser::loadAllTestPlans(const std::filesystem::path& folder) {
    std::vector<QATestPlan> plans;
    std::error_code code;
    // Passing an error_code turns a folder that cannot be opened into an empty result instead of
    // an exception. The iterator does not enter subfolders.
    std::filesystem::directory_iterator it(folder, code);
    if (code) {
        return plans;
    }
    for (const auto& entry : it) {
        // The comparison is case-sensitive, so plan.JSON is skipped.
        if (entry.path().extension() != ".json") {
            continue;
        }
        if (auto plan = parseFile(entry.path())) {
            plans.push_back(std::move(*plan));
        }
    }
    // Plans with equal createdAt keep the order in which the folder listed them, which the
    // standard library leaves unspecified.
    std::stable_sort(plans.begin(), plans.end(),
                     [](const QATestPlan& a, const QATestPlan& b) { return a.createdAt > b.createdAt; });
    return plans;
}

QATestPlan QATestPlanParser::sampleTestPlan(Clock::Instant createdAt) {
    QATestPlan plan;
    plan.id = "sample-v1.0.0-dec-2025";
    plan.appIdentifier = "com.sample.app";
    plan.version = "1.0.0";
    plan.title = "December 2025 Update";
    plan.description = "Sample test plan for development";
    plan.createdAt = createdAt;
    // This plan is not run through validate, so section and item ids must be kept distinct by
    // hand. As it stands it counts 8 items (2 plus 3 in the group, then 3) but lists 9 ids, since
    // the group's own id is included.
    plan.sections = {
        QATestSection{"onboarding", "Onboarding Flow", "onboarding", "Launch the app for the first time",
                      {item("welcome-screen", "Welcome screen appears"), item("signup-button", "Sign up button is visible"),
                       item("signup-form", "Sign up form contains:", QATestItemType::group,
                            std::vector<QATestItem>{item("email-field", "Email field"),
                                                    item("password-field", "Password field"),
                                                    item("confirm-password", "Confirm password field")})}},
        QATestSection{"main-features", "Main Features", "home", "Complete onboarding to access main screen",
                      {item("home-loads", "Home screen loads correctly"), item("navigation-works", "Navigation tabs function"),
                       item("data-displays", "User data displays correctly")}}};
    plan.quickTest = QAQuickTest{"5-Minute Smoke Test",
                                 "Quick verification that core features work",
                                 {{"qt-1", "Open app \u2192 Welcome screen appears"},
                                  {"qt-2", "Sign up \u2192 Account created"},
                                  {"qt-3", "Navigate \u2192 All tabs load"}}};
    return plan;
}

} // namespace QATestingKit
