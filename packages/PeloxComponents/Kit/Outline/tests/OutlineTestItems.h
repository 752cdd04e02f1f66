// Test items of the outline: a task with a title, an optional subtitle, a
// done flag, a date, a group text and children; and an item of another type.
#pragma once

#include "PeloxComponents/Kit/Outline/Model/OutlineItem.h"

#include <memory>
#include <string>
#include <vector>

namespace OutlineTests {

using namespace PeloxComponents::Outline;

// Builds outline items for the tests as shared, type-erased values. A factory fills a TestTask
// through its public fields and moves the pointer into an AnyOutlineItem, after which the item is
// read through the OutlineDisplayable overrides. The date, group and rank have no override here,
// so only code that knows the concrete type can read them. ids() turns a list back into plain
// strings that a test can compare.
class TestTask final : public OutlineDisplayable {
public:
    std::string taskId;
    std::string taskTitle;
    std::optional<std::string> taskSubtitle;
    bool done = false;
    std::optional<Clock::Instant> date;
    std::string group;
    std::optional<double> rank;
    OutlineItems kids;

    std::string id() const override { return taskId; }
    std::string title() const override { return taskTitle; }
    std::optional<std::string> subtitle() const override { return taskSubtitle; }
    std::vector<AnyOutlineItem> children() const override { return kids; }
    bool isCompleted() const override { return done; }
};

// Overrides only the id and title, so everything else falls back to the base class. The id "x"
// gives the title "Other x".
class OtherThing final : public OutlineDisplayable {
public:
    explicit OtherThing(std::string id) : m_id(std::move(id)) {}
    std::string id() const override { return m_id; }
    std::string title() const override { return "Other " + m_id; }

private:
    std::string m_id;
};

inline AnyOutlineItem task(std::string id, std::string title, bool done = false, OutlineItems kids = {},
                           std::optional<std::string> subtitle = std::nullopt) {
    auto value = std::make_shared<TestTask>();
    value->taskId = std::move(id);
    value->taskTitle = std::move(title);
    value->done = done;
    value->kids = std::move(kids);
    value->taskSubtitle = std::move(subtitle);
    return AnyOutlineItem(std::move(value));
}

inline AnyOutlineItem groupedTask(std::string id, std::string group) {
    auto value = std::make_shared<TestTask>();
    // Copied, not moved, because the next line still needs the id: "7" becomes "Task 7".
    value->taskId = id;
    value->taskTitle = "Task " + id;
    value->group = std::move(group);
    return AnyOutlineItem(std::move(value));
}

inline AnyOutlineItem rankedTask(std::string id, std::string title, std::optional<double> rank,
                                 std::optional<Clock::Instant> date = std::nullopt, bool done = false) {
    auto value = std::make_shared<TestTask>();
    value->taskId = std::move(id);
    value->taskTitle = std::move(title);
    value->rank = rank;
    value->date = date;
    value->done = done;
    return AnyOutlineItem(std::move(value));
}

// Lists the given level only, in order; children are not visited.
inline std::vector<std::string> ids(const OutlineItems& items) {
    std::vector<std::string> result;
    for (const AnyOutlineItem& item : items) {
        result.push_back(item.id());
    }
    return result;
}

} // namespace OutlineTests
