/*
 * Turns a tool's result into widgets: a block of money facts on top and one body beneath it,
 * either a bar chart, a record list or a tree. The body is chosen once, in the constructor, by
 * trying the most specific shape first. The facts block is rebuilt on a theme change, while the
 * body is a themed view that looks after itself. The tree is recursive: a node creates child nodes
 * for its containers, passing down a depth that ends the recursion and, near the top, the paths of
 * members already shown as facts.
 */
#include "Corvak/RobinhoodWorkspace/RobinhoodResultBody.h"

#include "Corvak/RobinhoodWorkspace/RobinhoodBarViews.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodRecordListView.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodShownText.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"

#include "PeloxDesignSystem/DisplayFormat.h"
#include "RobinhoodKit/RobinhoodBars.h"
#include "RobinhoodKit/RobinhoodRecordList.h"
#include "RobinhoodKit/RobinhoodRecords.h"
#include "RobinhoodKit/RobinhoodResultFacts.h"
#include "RobinhoodKit/RobinhoodToolCardRules.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

namespace Parts = RobinhoodViewParts;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using RobinhoodKit::RobinhoodValue;

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// `toolName` is taken by value so that it can be moved into the record list; the bar branch merely
// inspects it.
RobinhoodResultBody::RobinhoodResultBody(std::string toolName, const RobinhoodValue& value, QWidget* parent)
    : Themed<QWidget>(parent), m_value(value.unwrapEnvelope()) {
    setObjectName(QStringLiteral("robinhoodResultBody"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    // Runs while the column is still empty, which puts the facts above whatever body is added
    // next.
    rebuildFacts();
    // The order of the tests matters: a bar series may itself be a list of objects, so it has to
    // be looked for before the general record list.
    auto series = RobinhoodKit::RobinhoodBars::series(m_value);
    if (!series.empty()) {
        // An index's bars are points, every other tool's bars prices.
        m_column->addWidget(new RobinhoodBarSeriesView(std::move(series), this, toolName.find("index") == std::string::npos));
    } else if (auto records = RobinhoodKit::records(m_value)) {
        m_column->addWidget(new RobinhoodRecordListView(std::move(toolName), std::move(*records), this));
    } else {
        // The facts above already show their figures.
        m_column->addWidget(new RobinhoodValueTree(m_value, 0, this, RobinhoodKit::factSourcePaths(m_value)));
    }
}

// The body is left alone here, so an expanded list or tree isn't collapsed by this view when the
// theme changes.
void RobinhoodResultBody::themeDidChange() {
    rebuildFacts();
}

// Serves both the first build and later replacements, told apart by whether `m_facts` is set.
void RobinhoodResultBody::rebuildFacts() {
    const auto& theme = this->theme();
    auto* facts = new QWidget(this);
    facts->setObjectName(QStringLiteral("robinhoodResultFacts"));
    auto* rows = new QVBoxLayout(facts);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    // A fact's text is wrapped in a value so that the record list's own number parsing applies:
    // "1250.5" becomes a dollar amount, and text that doesn't parse is shown unchanged.
    for (const auto& fact : RobinhoodKit::resultFacts(m_value)) {
        // Every fact is an amount of money: shown in dollars when it reads as a number.
        const auto money = RobinhoodKit::RobinhoodRecordList::cellNumber(RobinhoodValue(fact.text));
        rows->addWidget(Parts::labelledRow(qt(fact.label),
                                           money ? PeloxDesignSystem::DisplayFormat::money(*money) : qt(fact.text), theme, facts));
    }
    // An empty block is hidden rather than left out, so the column always has a facts widget at
    // the top for the next rebuild to replace.
    facts->setVisible(rows->count() > 0);
    if (m_facts) {
        // The returned layout item belongs to the caller and is deleted here; the old widget
        // itself is deleted later from the event loop.
        delete m_column->replaceWidget(m_facts, facts);
        m_facts->deleteLater();
    } else {
        m_column->insertWidget(0, facts);
    }
    m_facts = facts;
}

// `depth` is 0 for the top value and grows by one per nested container. `hidden` and `path` matter
// for objects; their defaults hide nothing.
RobinhoodValueTree::RobinhoodValueTree(RobinhoodValue value, int depth, QWidget* parent,
                                       std::set<std::vector<std::string>> hidden, std::vector<std::string> path)
    : Themed<QWidget>(parent), m_value(std::move(value)), m_depth(depth), m_hidden(std::move(hidden)), m_path(std::move(path)) {
    setObjectName(QStringLiteral("robinhoodValueTree"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

// The flag belongs to this node alone. Rebuilding it creates its child nodes afresh, so arrays
// expanded further down return to their limit.
void RobinhoodValueTree::showAll() {
    m_showsAll = true;
    rebuild();
}

void RobinhoodValueTree::themeDidChange() {
    rebuild();
}

void RobinhoodValueTree::rebuild() {
    m_content = Parts::replaceContent(m_content, m_column, this, 4);
    auto* rows = static_cast<QVBoxLayout*>(m_content->layout());
    const auto& theme = this->theme();
    const auto addSecondary = [&](const QString& text) { rows->addWidget(Parts::secondary(text, theme, m_content, FontRole::body)); };

    // A null reads "Empty", while an array or object without members reads "None", which keeps the
    // two cases distinct for the reader.
    if (m_value.isNull()) {
        addSecondary(QStringLiteral("Empty"));
        return;
    }
    if (!m_value.isArray() && !m_value.isObject()) {
        const auto text = m_value.displayText();
        rows->addWidget(Parts::text(text ? qt(*text) : QStringLiteral("Empty"), theme, m_content));
        return;
    }
    if (const auto* array = m_value.asArray()) {
        if (array->empty()) {
            // Tested before the depth, so an empty array at the summary level says "None" and not
            // "0 items".
            addSecondary(QStringLiteral("None"));
        } else if (m_depth >= summaryDepth) {
            addSecondary(QStringLiteral("%1 items").arg(array->size()));
        } else {
            // With 75 elements the first 30 are built and the button offers "Show all 75 items";
            // with 30 or fewer there is no button.
            const auto shown = m_showsAll ? array->size() : std::min<std::size_t>(array->size(), elementLimit);
            for (std::size_t i = 0; i < shown; ++i) {
                // Elements get neither the hidden set nor a path, so nothing inside an array is
                // left out as a fact.
                rows->addWidget(new RobinhoodValueTree((*array)[i], m_depth + 1, m_content));
            }
            if (shown < array->size()) {
                auto* button = new QPushButton(QStringLiteral("Show all %1 items").arg(array->size()), m_content);
                button->setObjectName(QStringLiteral("robinhoodTreeShowAll"));
                button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
                connect(button, &QPushButton::clicked, this, &RobinhoodValueTree::showAll);
                rows->addWidget(button);
            }
        }
        return;
    }
    // Nulls, scalars and arrays have all returned by now, so the value is an object and the
    // pointer can be dereferenced.
    const auto& object = *m_value.asObject();
    if (object.empty()) {
        addSecondary(QStringLiteral("None"));
        return;
    }
    if (m_depth >= summaryDepth) {
        addSecondary(QStringLiteral("%1 fields").arg(object.size()));
        return;
    }
    for (const auto& [key, member] : object) {
        // Copied for each member, so that the key pushed here doesn't leak into the path of the
        // next one.
        auto memberPath = m_path;
        memberPath.push_back(key);
        if (m_hidden.count(memberPath)) {
            continue;
        }
        const auto label = qt(RobinhoodKit::RobinhoodToolCardRules::titleCased(key));
        // The hidden set is passed on from the top level and no further. If it holds {a, b}, the
        // top passes path {a} to a's node, which then skips its member b. Paths of more than two
        // keys therefore have no effect.
        if (member.isObject() && m_depth == 0) {
            // One level down the facts may have come from this object too.
            auto* block = new QWidget(m_content);
            auto* column = new QVBoxLayout(block);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(4);
            column->addWidget(Parts::secondary(label, theme, block));
            column->addWidget(new RobinhoodValueTree(member, m_depth + 1, block, m_hidden, memberPath));
            rows->addWidget(block);
        } else if (member.isArray() || member.isObject()) {
            auto* block = new QWidget(m_content);
            auto* column = new QVBoxLayout(block);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(4);
            column->addWidget(Parts::secondary(label, theme, block));
            column->addWidget(new RobinhoodValueTree(member, m_depth + 1, block));
            rows->addWidget(block);
        } else {
            // The key is needed as well as the value, because it decides whether the text is
            // masked or formatted as a time or money.
            const auto text = robinhoodShownText(key, member);
            rows->addWidget(Parts::labelledRow(label, text ? *text : QStringLiteral("None"), theme, m_content));
        }
    }
}

} // namespace Corvak

#include "moc_RobinhoodResultBody.cpp"
