// One tool result inside a tool card: its headline account figures first,
// then exactly one presentation chosen by the result's shape: price bars when
// the result holds a bar series, else the record list when it holds a list of
// objects, else the value as a tree. Every value gets a presentation.
//
// RobinhoodValueTree shows any value: scalars as text (money in dollars,
// accounts masked), arrays up to 30 elements until "Show all", objects member
// by member in key order, and from depth 3 on containers only by their size.
// Under the facts it leaves out the members they came from, so no figure
// shows twice.
//
// Main thread; the views keep only their show-all flags.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "RobinhoodKit/RobinhoodValue.h"

#include <QWidget>

#include <set>
#include <string>
#include <vector>

class QVBoxLayout;

namespace Corvak {

class RobinhoodResultBody final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // `value` as received; the guidance envelope is removed here.
    RobinhoodResultBody(std::string toolName, const RobinhoodKit::RobinhoodValue& value, QWidget* parent = nullptr);

    void themeDidChange() override;

private:
    void rebuildFacts();

    RobinhoodKit::RobinhoodValue m_value;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_facts = nullptr;
};

class RobinhoodValueTree final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    static constexpr int elementLimit = 30;
    static constexpr int summaryDepth = 3;

    // `hidden` names members (by their path from the top, `path` being this
    // node's) that the tree leaves out: the figures already shown as facts.
    RobinhoodValueTree(RobinhoodKit::RobinhoodValue value, int depth, QWidget* parent = nullptr,
                       std::set<std::vector<std::string>> hidden = {}, std::vector<std::string> path = {});

    void showAll();
    void themeDidChange() override;

private:
    void rebuild();

    RobinhoodKit::RobinhoodValue m_value;
    int m_depth;
    std::set<std::vector<std::string>> m_hidden;
    std::vector<std::string> m_path;
    bool m_showsAll = false;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace Corvak
