// Browser-like back and forward stacks; the most recent element is the last.
// The stacks have no size limit.
//
// record() appends to the back stack unless the element equals its top, and
// always empties the forward stack. back() and forward() move the current
// element onto the opposite stack with plain appends.
#pragma once

#include <QList>

#include <optional>

namespace Corvak {

template<typename Element>
struct NavigationHistory {
    QList<Element> backStack;
    QList<Element> forwardStack;

    void record(const Element& element) {
        if (backStack.isEmpty() || !(backStack.last() == element)) {
            backStack.append(element);
        }
        forwardStack.clear();
    }

    std::optional<Element> back(const Element& current) {
        if (backStack.isEmpty()) {
            return std::nullopt;
        }
        Element target = backStack.takeLast();
        forwardStack.append(current);
        return target;
    }

    std::optional<Element> forward(const Element& current) {
        if (forwardStack.isEmpty()) {
            return std::nullopt;
        }
        Element target = forwardStack.takeLast();
        backStack.append(current);
        return target;
    }

    friend bool operator==(const NavigationHistory& a, const NavigationHistory& b) {
        return a.backStack == b.backStack && a.forwardStack == b.forwardStack;
    }
};

} // namespace Corvak
