/*
 * Builds the row widget for one test item, and for a group the rows of its children as well. The
 * constructor takes one of two layouts, buildGroup or buildLine, and the widgets of the other stay
 * null, so code that both kinds can reach checks for that. A status click does not change the row
 * directly: it goes to the view model, whose change signals run refresh, which reads the result
 * back and updates the symbol and the marks. Feedback goes to the callback handed in by the
 * caller.
 */
#include "QATestingKit/Views/QATestItemRow.h"

#include "QATestingKit/Views/QAThemedParts.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "QATestingKit/services/QATestingViewModel.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

namespace {

constexpr int qaRowIndentStep = 20;

// Puts the item id into the object name, so that the row of a given item can be looked up among
// many.
QString itemRowObjectName(const char* prefix, const std::string& id) {
    return QString::fromLatin1(prefix) + QString::fromStdString(id);
}

} // namespace

// The item and the callback are kept as copies, but the view model is a plain pointer that the row
// does not own, so it has to outlive the row. A group neither connects to it nor refreshes, as it
// shows no result; its child rows connect for themselves.
QATestItemRow::QATestItemRow(const QATestItem& item, QATestingViewModel* viewModel, int indentLevel,
                             FeedbackRequest onFeedback, QWidget* parent)
    : QWidget(parent), m_item(item), m_viewModel(viewModel), m_onFeedback(std::move(onFeedback)) {
    setObjectName(itemRowObjectName("qaItemRow:", item.id));
    if (item.type == QATestItemType::group) {
        buildGroup(indentLevel);
    } else {
        buildLine(indentLevel);
        if (m_viewModel) {
            // The refresh slot takes no arguments, so each row reads its own result again
            // whichever item has changed.
            connect(m_viewModel, &QATestingViewModel::itemResultsChanged, this, &QATestItemRow::refresh);
            connect(m_viewModel, &QATestingViewModel::selectedPlanChanged, this, &QATestItemRow::refresh);
        }
        // Also runs without a view model, which gives the row its pending look and hides or shows
        // the marks for an empty result.
        refresh();
    }
}

void QATestItemRow::buildGroup(int indentLevel) {
    const auto& theme = PeloxComponents::resolvedTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(this);
    auto* line = new QHBoxLayout(header);
    // The margin is worked out from the level alone: level 0 gives 0 and level 2 gives 40. The
    // container of the children therefore has no margin of its own, which would count the indent
    // twice.
    line->setContentsMargins(indentLevel * qaRowIndentStep, int(theme.layout().spacingSmall()), 0,
                             int(theme.layout().spacingSmall()));
    line->setSpacing(int(theme.layout().spacingSmall()));
    m_chevron = new QASymbolButton("chevron.down"_symbol, 12, roleColor(ColorRole::secondaryText), header);
    m_chevron->setObjectName(QStringLiteral("qaGroupToggle"));
    m_chevron->setFixedWidth(16 + 8);
    m_chevron->setToolTip(tr("Show or hide the items of this group"));
    connect(m_chevron, &QToolButton::clicked, this, [this] { setExpanded(!m_expanded); });
    line->addWidget(m_chevron, 0, Qt::AlignTop);
    auto* text = new QAText(QString::fromStdString(m_item.description), FontRole::body, roleColor(ColorRole::primaryText), header);
    text->setMaximumLines(2);
    line->addWidget(text, 1);
    column->addWidget(header);

    m_children = new QWidget(this);
    m_children->setObjectName(QStringLiteral("qaGroupChildren"));
    auto* children = new QVBoxLayout(m_children);
    children->setContentsMargins(0, 0, 0, 0);
    children->setSpacing(0);
    // The list of children is optional; a group without one is a header above an empty container.
    if (m_item.items) {
        for (const auto& child : *m_item.items) {
            // Children get the same view model and callback, so each acts on its own item without
            // going through the group. The level grows by one with each nesting.
            children->addWidget(new QATestItemRow(child, m_viewModel, indentLevel + 1, m_onFeedback, m_children));
        }
    }
    column->addWidget(m_children);
}

// Creates the widgets with placeholder values, a pending circle and empty texts. It has to run
// before refresh, which uses them without null checks.
void QATestItemRow::buildLine(int indentLevel) {
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int small = int(theme.layout().spacingSmall());
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(indentLevel * qaRowIndentStep, small, 4, small);
    line->setSpacing(small);
    m_status = new QASymbolButton("circle"_symbol, 20, statusColorOf(QATestStatus::pending), this);
    m_status->setObjectName(QStringLiteral("qaItemStatus"));
    m_status->setFixedSize(32, 32);
    m_status->setToolTip(tr("Move the status one step"));
    // The signal goes out first, so listeners know which item is being worked on before the view
    // model reports a change. It is sent even when there is no view model to move the status.
    connect(m_status, &QToolButton::clicked, this, [this] {
        emit touched(m_item);
        if (m_viewModel) {
            m_viewModel->cycleItemStatus(m_item.id);
        }
    });
    line->addWidget(m_status);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* description = new QAText(QString::fromStdString(m_item.description), FontRole::body,
                                   roleColor(ColorRole::primaryText), this);
    description->setObjectName(QStringLiteral("qaItemText"));
    description->setMaximumLines(3);
    texts->addWidget(description);

    m_indicators = new QWidget(this);
    m_indicators->setObjectName(QStringLiteral("qaItemIndicators"));
    auto* marks = new QHBoxLayout(m_indicators);
    marks->setContentsMargins(0, 0, 0, 0);
    marks->setSpacing(int(theme.layout().spacingXS()));
    m_indicatorStatus = new QAText(QString(), FontRole::caption, statusColorOf(QATestStatus::pending), m_indicators);
    m_indicatorStatus->setWordWrap(false);
    marks->addWidget(m_indicatorStatus);
    // The paperclip and its count share a container so that one call hides or shows both.
    m_screenshotPart = new QWidget(m_indicators);
    auto* shots = new QHBoxLayout(m_screenshotPart);
    shots->setContentsMargins(0, 0, 0, 0);
    shots->setSpacing(2);
    shots->addWidget(new QASymbol("paperclip"_symbol, 11, roleColor(ColorRole::secondaryText), m_screenshotPart));
    m_screenshotCount = new QAText(QString(), FontRole::caption, roleColor(ColorRole::secondaryText), m_screenshotPart);
    m_screenshotCount->setObjectName(QStringLiteral("qaItemScreenshotCount"));
    m_screenshotCount->setWordWrap(false);
    shots->addWidget(m_screenshotCount);
    marks->addWidget(m_screenshotPart);
    m_voiceMark = new QASymbol("mic.fill"_symbol, 11, roleColor(ColorRole::secondaryText), m_indicators);
    marks->addWidget(m_voiceMark);
    m_notesMark = new QASymbol("note.text"_symbol, 11, roleColor(ColorRole::secondaryText), m_indicators);
    m_notesMark->setObjectName(QStringLiteral("qaItemNotesMark"));
    marks->addWidget(m_notesMark);
    // Takes up the spare width, so the marks that are visible stay together at the left when
    // others are hidden.
    marks->addStretch(1);
    texts->addWidget(m_indicators);
    line->addLayout(texts, 1);
    line->addSpacing(8);

    auto* feedback = new QASymbolButton("text.bubble"_symbol, 16, roleColor(ColorRole::brandPrimary), this);
    feedback->setObjectName(QStringLiteral("qaItemFeedback"));
    feedback->setFixedSize(36, 36);
    feedback->setBackground(roleColor(ColorRole::brandPrimary, 0.1), true);
    feedback->setToolTip(tr("Add Feedback"));
    connect(feedback, &QToolButton::clicked, this, &QATestItemRow::requestFeedback);
    line->addWidget(feedback);
}

// Asks the view model each time and stores nothing, so the row has no copy that could go stale.
std::optional<QATestItemResult> QATestItemRow::result() const {
    return m_viewModel ? m_viewModel->itemResult(m_item.id) : std::nullopt;
}

QString QATestItemRow::shownStatusSymbol() const { return m_status ? m_status->symbol() : QString(); }

QString QATestItemRow::indicatorText() const {
    // Uses isHidden because isVisible would also be false while a parent is hidden or the window
    // has not been shown yet. The text is left out when hidden because refresh does not clear it.
    return m_indicators && !m_indicators->isHidden() ? m_indicatorStatus->text() : QString();
}

void QATestItemRow::refresh() {
    const auto current = result();
    // An item without a result is drawn as pending, with the same symbol and colour as one whose
    // stored status is pending.
    const auto status = current ? current->status : QATestStatus::pending;
    m_status->setSymbol(statusSymbol(status), statusColorOf(status));
    m_status->setAccessibleName(statusTitle(status));
    const auto marks = itemIndicators(current);
    m_indicators->setVisible(marks.shown);
    // Leaves the old texts and marks in the hidden line; they are set again before it is next
    // seen, because the visible path below updates each of them.
    if (!marks.shown) {
        return;
    }
    m_indicatorStatus->setText(statusTitle(status));
    m_indicatorStatus->setColor(statusColorOf(status));
    // With 2 screenshots the clip shows beside "2"; with 0 the whole part is hidden, so the "0"
    // written next is not seen.
    m_screenshotPart->setVisible(marks.screenshots > 0);
    m_screenshotCount->setText(QString::number(marks.screenshots));
    m_voiceMark->setVisible(marks.voiceMemo);
    m_notesMark->setVisible(marks.notes);
}

void QATestItemRow::setExpanded(bool expanded) {
    // Only a group has children, so on a line row this does nothing and isExpanded stays true. The
    // chevron is made together with the container, so this one check covers both.
    if (!m_children) {
        return;
    }
    m_expanded = expanded;
    m_children->setVisible(expanded);
    m_chevron->setSymbol(expanded ? "chevron.down"_symbol : "chevron.right"_symbol, roleColor(ColorRole::secondaryText));
}

// Does nothing at all for a group or without a view model: unlike a press on the status symbol, it
// then does not emit touched either.
void QATestItemRow::chooseStatus(QATestStatus status) {
    if (m_viewModel && m_item.type != QATestItemType::group) {
        emit touched(m_item);
        m_viewModel->updateItemStatus(m_item.id, status);
    }
}

// Announces the item before the callback runs, so that whatever the callback opens can already
// rely on it. The callback may be empty, and calling an empty std::function would throw.
void QATestItemRow::requestFeedback() {
    emit touched(m_item);
    if (m_onFeedback) {
        m_onFeedback(m_item);
    }
}

void QATestItemRow::contextMenuEvent(QContextMenuEvent* event) {
    if (m_item.type == QATestItemType::group) {
        // An ignored context menu event is passed on to the parent widget, so a group leaves it to
        // whatever surrounds it.
        event->ignore();
        return;
    }
    // The menu lives on the stack, which works because exec below blocks until it closes. Building
    // it for each request also gives its icons the colours of the current theme.
    QMenu menu(this);
    const auto& theme = PeloxComponents::resolvedTheme(this);
    for (const auto status : allTestStatuses) {
        auto* action = menu.addAction(Symbols::icon(QString::fromLatin1(statusSymbol(status)), statusColor(theme, status)),
                                      statusTitle(status));
        // The status is captured by value, so each action keeps its own one after the loop has
        // moved on.
        connect(action, &QAction::triggered, this, [this, status] { chooseStatus(status); });
    }
    menu.addSeparator();
    auto* feedback = menu.addAction(Symbols::icon(QString::fromLatin1("text.bubble"_symbol), theme.color(ColorRole::brandPrimary)),
                                    tr("Add Feedback"));
    connect(feedback, &QAction::triggered, this, &QATestItemRow::requestFeedback);
    menu.exec(event->globalPos());
}

} // namespace QATestingKit

#include "moc_QATestItemRow.cpp"
