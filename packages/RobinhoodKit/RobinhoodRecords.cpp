/*
 * Reduces a result of unknown shape to a flat list of records and answers small questions about
 * one record. records() walks the value depth first, collects pointers to its lists of objects,
 * and copies only the longest one through flattenRecord(). The pointers refer into the caller's
 * value, so they hold only while that value stays unchanged.
 */
#include "RobinhoodKit/RobinhoodRecords.h"

#include <algorithm>

namespace RobinhoodKit {

namespace {

void gatherCandidates(const RobinhoodValue& value, int level, std::vector<const RobinhoodValue::Array*>& candidates) {
    // The value itself is level 0, so a list sitting at level 4 still counts, while its elements,
    // at level 5, are not entered.
    if (level > 4) {
        return;
    }
    if (const auto* object = value.asObject()) {
        for (const auto& [key, member] : *object) {
            gatherCandidates(member, level + 1, candidates);
        }
        return;
    }
    if (const auto* array = value.asArray()) {
        // all_of() is true for an empty array, hence the separate test. Together they let
        // records() take front() and dereference asObject() on each element unchecked.
        if (!array->empty() && std::all_of(array->begin(), array->end(), [](const auto& e) { return e.isObject(); })) {
            candidates.push_back(array);
        }
        for (const auto& element : *array) {
            gatherCandidates(element, level + 1, candidates);
        }
    }
}

} // namespace

std::optional<std::vector<RobinhoodRecord>> records(const RobinhoodValue& value) {
    std::vector<const RobinhoodValue::Array*> candidates;
    gatherCandidates(value, 0, candidates);
    if (candidates.empty()) {
        return std::nullopt;
    }
    const RobinhoodValue::Array* longest = candidates.front();
    for (const auto* candidate : candidates) {
        if (candidate->size() > longest->size()) {
            longest = candidate;
        }
    }
    std::vector<RobinhoodRecord> result;
    result.reserve(longest->size());
    for (const auto& element : *longest) {
        result.push_back(flattenRecord(*element.asObject()));
    }
    return result;
}

RobinhoodRecord flattenRecord(const RobinhoodRecord& record) {
    RobinhoodRecord copy = record;
    for (const auto& [key, member] : record) {
        const auto* inner = member.asObject();
        if (!inner) {
            continue;
        }
        for (const auto& [innerKey, innerValue] : *inner) {
            // Testing the copy rather than the record makes the record's own key win, and after
            // that the earliest nested object. Inserting into the copy also leaves the loop over
            // the record undisturbed.
            if (copy.count(innerKey) == 0 && innerValue.displayText()) {
                copy.emplace(innerKey, innerValue);
            }
        }
    }
    return copy;
}

bool isClosedPosition(const RobinhoodRecord& record) {
    for (const auto& [key, value] : record) {
        // The first key that spells "quantity" in any case decides alone; a value that is neither
        // number nor text counts as open.
        if (lowercased(key) != "quantity") {
            continue;
        }
        if (const auto* number = value.asNumber()) {
            return *number == 0;
        }
        if (const auto* text = value.asString()) {
            const auto parsed = parseDecimalWithoutCommas(*text);
            return parsed && *parsed == 0;
        }
        return false;
    }
    return false;
}

std::optional<std::string> firstScalarText(const std::vector<std::string_view>& keys, const RobinhoodRecord& record) {
    for (const auto key : keys) {
        const auto found = record.find(std::string(key));
        if (found == record.end()) {
            continue;
        }
        // A key that is present but has no display text does not end the search; the next key gets
        // its turn.
        if (auto text = found->second.displayText()) {
            return text;
        }
    }
    return std::nullopt;
}

} // namespace RobinhoodKit
