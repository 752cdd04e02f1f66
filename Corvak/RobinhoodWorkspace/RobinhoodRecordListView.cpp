/*
 * Draws a record list as rows of labelled cells, with buttons to widen what is listed. The list
 * object holds both the records and the two display flags; the view changes a flag and then
 * rebuilds its whole content from the list. Because the flags live outside the widgets, a theme
 * change redraws the same selection of rows. Each cell takes its text from the shared formatting
 * and its colour from the kind of column.
 */
#include "Corvak/RobinhoodWorkspace/RobinhoodRecordListView.h"

#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodShownText.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"

#include "RobinhoodKit/RobinhoodToolCardRules.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

namespace Parts = RobinhoodViewParts;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using RobinhoodKit::RobinhoodRecordList;

RobinhoodRecordListView::RobinhoodRecordListView(std::string toolName, std::vector<RobinhoodKit::RobinhoodRecord> records,
                                                 QWidget* parent)
    : Themed<QWidget>(parent), m_list(std::move(toolName), std::move(records)) {
    setObjectName(QStringLiteral("robinhoodRecordList"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

// One way: nothing here sets the flag back, so the list stays fully expanded for the life of this
// view.
void RobinhoodRecordListView::showAll() {
    m_list.showsAll = true;
    rebuild();
}

void RobinhoodRecordListView::toggleClosed() {
    m_list.showsClosed = !m_list.showsClosed;
    rebuild();
}

void RobinhoodRecordListView::themeDidChange() {
    rebuild();
}

void RobinhoodRecordListView::rebuild() {
    m_content = Parts::replaceContent(m_content, m_column, this, 8);
    auto* rows = static_cast<QVBoxLayout*>(m_content->layout());
    const auto& theme = this->theme();
    // `visible` is what remains after the closed positions are filtered, and `shown` is the part
    // of it within the row limit. The difference in their sizes decides whether the "Show all"
    // button is needed.
    const auto visible = m_list.visibleRecords();
    const auto shown = m_list.shownRecords();
    const auto closed = m_list.closedCount();
    const auto columns = m_list.columns();

    // Covers a list whose positions are all closed and hidden, which would otherwise be blank
    // above the toggle. A list without any records gets no such note.
    if (visible.empty() && closed > 0) {
        rows->addWidget(Parts::secondary(QStringLiteral("No open positions."), theme, m_content, FontRole::body));
    }
    for (const auto& record : shown) {
        auto* row = new QWidget(m_content);
        row->setObjectName(QStringLiteral("robinhoodRecordRow"));
        auto* cells = new QVBoxLayout(row);
        cells->setContentsMargins(0, 2, 0, 2);
        cells->setSpacing(2);
        for (const auto& column : columns) {
            // Records may lack some of the columns. A missing or textless value is skipped, so
            // rows of the same list can have different numbers of cells.
            const auto found = record.find(column);
            if (found == record.end()) continue;
            const auto text = found->second.displayText();
            if (!text) continue;
            const auto label = QString::fromStdString(RobinhoodKit::RobinhoodToolCardRules::titleCased(column));
            // Money in dollars, accounts masked; anything else as it came.
            const auto shownText = robinhoodShownText(column, found->second).value_or(QString::fromStdString(*text));
            // The number is read from the raw value, not from the formatted text, and is empty
            // when the value isn't numeric.
            const auto number = RobinhoodRecordList::cellNumber(found->second);
            // Both conditions are needed: a signed column holding text such as "N/A" has no sign
            // to colour and goes on to the branches below.
            if (RobinhoodRecordList::isSignedAmountKey(column) && number) {
                cells->addWidget(Parts::labelledRow(label, new MarketToneLabel(shownText, LiveSimStudioKit::toneOfAmount(*number)), theme, row));
            } else if (RobinhoodRecordList::isSideKey(column)) {
                // Created without a parent because it is handed to the labelled row below.
                auto* side = Parts::text(shownText, theme, nullptr);
                QPalette palette = side->palette();
                // The tone comes from the text as received, so a change in how sides are displayed
                // can't alter their colour.
                palette.setColor(QPalette::WindowText, MarketToneLabel::color(RobinhoodRecordList::sideTone(*text), theme));
                side->setPalette(palette);
                cells->addWidget(Parts::labelledRow(label, side, theme, row));
            } else {
                cells->addWidget(Parts::labelledRow(label, shownText, theme, row));
            }
        }
        rows->addWidget(row);
    }
    // `slot` is generic because the buttons pass pointers to member functions of this class.
    const auto addButton = [&](const QString& title, const QString& name, auto slot) {
        auto* button = new QPushButton(title, m_content);
        button->setObjectName(name);
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, slot);
        rows->addWidget(button);
    };
    // With 55 visible rows and 40 shown, the button reads "Show all 55 rows". After the click both
    // sizes are equal and the button is not built again.
    if (shown.size() < visible.size()) {
        addButton(QStringLiteral("Show all %1 rows").arg(visible.size()), QStringLiteral("robinhoodRecordsShowAll"),
                  &RobinhoodRecordListView::showAll);
    }
    // Kept in both states so that the toggle can be undone; the label follows the flag, for
    // example "Show 3 closed positions" and then "Hide 3 closed positions".
    if (closed > 0) {
        addButton((m_list.showsClosed ? QStringLiteral("Hide %1 closed positions") : QStringLiteral("Show %1 closed positions")).arg(closed),
                  QStringLiteral("robinhoodRecordsClosed"), &RobinhoodRecordListView::toggleClosed);
    }
}

} // namespace Corvak

#include "moc_RobinhoodRecordListView.cpp"
