/*
 * Builds a card of tasks in one pass through the constructor: a header, then either a message for
 * an empty day or a scroll area filled by listRow or tableRow. Both kinds of row share
 * completionControl, the status and priority colours and the overdue test against m_now. Clicks
 * travel out through two stored callbacks that receive the task's id, and the card doesn't change
 * its own data or rows in response. New data or a later time therefore shows only when a new card
 * is built.
 */
#include "CardGridKit/Cards/TaskOutlineCard.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChromeMetrics.h"

#include "platform/Symbols/SymbolLiteral.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Symbols::Literals;

namespace CardGridCards {

// There is no default case, so a compiler can warn when a status is added without a colour. The
// return after the switch covers a value outside the enum.
PeloxComponents::ColorRole statusColorRole(TaskRowStatus status) {
    switch (status) {
    case TaskRowStatus::todo:
        return ColorRole::secondaryText;
    case TaskRowStatus::inProgress:
    case TaskRowStatus::review:
        return ColorRole::warning;
    case TaskRowStatus::blocked:
        return ColorRole::error;
    case TaskRowStatus::done:
        return ColorRole::success;
    }
    return ColorRole::secondaryText;
}

// The none case leaves the switch and shares its colour with values outside the enum.
PeloxComponents::ColorRole priorityColorRole(TaskRowPriority priority) {
    switch (priority) {
    case TaskRowPriority::top:
        return ColorRole::error;
    case TaskRowPriority::high:
        return ColorRole::brandPrimary;
    case TaskRowPriority::medium:
        return ColorRole::success;
    case TaskRowPriority::low:
        return ColorRole::tertiaryText;
    case TaskRowPriority::none:
        break;
    }
    return ColorRole::secondaryText;
}

namespace {

// Passes the length along with the pointer, because a string_view need not end in a null
// character.
QString outlineText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Rounds to the nearest whole number, where a plain cast would cut: 4.5 becomes 5, not 4.
int outlinePoints(double value) {
    return static_cast<int>(std::lround(value));
}

// A chip: an optional dot or symbol and a label on a tinted capsule.
QWidget* outlineChip(QWidget* mark, const QString& label, ColorRole color) {
    const auto& layout = currentCardTheme().layout();
    // The capsule is filled with the label's own colour at 0.14, so one role sets the look of the
    // whole chip.
    auto* chip = new CardCapsule(CardTint(color, 0.14));
    auto* line = row(layout.spacingXS());
    line->setContentsMargins(outlinePoints(layout.spacingSmall()), outlinePoints(layout.spacingXS()),
                             outlinePoints(layout.spacingSmall()), outlinePoints(layout.spacingXS()));
    line->addWidget(mark, 0, Qt::AlignVCenter);
    line->addWidget(new CardText(label, {CardFont::chipLabel}, CardTint(color)));
    chip->setLayout(line);
    return chip;
}

} // namespace

// The arguments are moved into members before the body runs, so the body must read m_data and
// never data. The base is given no inset, which is why the header and rows set their own margins
// while the rules between them can run the full width.
TaskOutlineCard::TaskOutlineCard(CardGridKit::CardSize size, TaskOutlineData data, std::int64_t now,
                                 ItemAction onToggleDone, ItemAction onSelect, QWidget* parent)
    : CardBox(0, true, parent, Inset::none),
      m_size(size),
      m_data(std::move(data)),
      m_now(now),
      m_onToggleDone(std::move(onToggleDone)),
      m_onSelect(std::move(onSelect)) {
    setObjectName(QStringLiteral("taskOutlineCard"));
    const auto& theme = currentCardTheme();
    const auto& layout = theme.layout();
    const double stack = CardGridViews::CardChromeMetrics::stack();
    const double tight = CardGridViews::CardChromeMetrics::stackTight();
    const int inset = outlinePoints(CardGridViews::CardChromeMetrics::contentPadding());

    auto* header = row(tight);
    header->setContentsMargins(inset, outlinePoints(stack), inset, outlinePoints(stack));
    // The stretch of 1 goes to the title alone, which pushes the badges to the far end.
    header->addWidget(cardHeaderTitle(QCoreApplication::translate("CardGridCards", "Today\u2019s Tasks")), 1);
    CardPillStyle badge;
    badge.paddingX = stack;
    badge.paddingY = tight;
    if (m_data.overdueCount >= 1) {
        // Copies the shared padding first and then changes the colours, so the count badge below
        // keeps the default ones.
        CardPillStyle overdue = badge;
        overdue.fill = CardTint(ColorRole::error, 0.15);
        overdue.text = CardTint(ColorRole::error);
        auto* pill = new CardPill(QCoreApplication::translate("CardGridCards", "%1 overdue").arg(m_data.overdueCount),
                                  {FontRole::caption2, QFont::Medium}, overdue);
        pill->setObjectName(QStringLiteral("overdueBadge"));
        header->addWidget(pill);
    }
    // Counts all items, not just those shown: with 25 tasks the badge reads 25 even when fewer
    // rows follow.
    auto* count = new CardPill(QLocale().toString(static_cast<qlonglong>(m_data.items.size())),
                               {FontRole::caption2, QFont::Medium}, badge);
    count->setObjectName(QStringLiteral("taskCountBadge"));
    header->addWidget(count);
    body()->addLayout(header);
    body()->addWidget(new CardRule);

    const auto shown = TaskOutline::shownItems(m_data, m_size);
    // The empty layout is finished here and returns, so the code after the switch can count on
    // having a list or a table to build.
    switch (TaskOutline::layout(m_data, m_size)) {
    case TaskOutline::Layout::empty: {
        auto* empty = column(layout.spacingMedium());
        empty->setContentsMargins(0, outlinePoints(layout.spacingLarge()), 0, outlinePoints(layout.spacingLarge()));
        // This stretch and the equal one after the note share the spare height, which keeps the
        // message in the middle.
        empty->addStretch(1);
        empty->addWidget(new CardSymbol(QString::fromLatin1("checkmark.circle.fill"_symbol), {FontRole::largeTitle},
                                        CardTint(ColorRole::success)),
                         0, Qt::AlignHCenter);
        auto* title = new CardText(QCoreApplication::translate("CardGridCards", "All caught up!"),
                                   {FontRole::subheadline, QFont::Medium}, CardTint(ColorRole::primaryText));
        title->setObjectName(QStringLiteral("outlineEmpty"));
        title->setAlignment(Qt::AlignHCenter);
        empty->addWidget(title);
        auto* note = new CardText(QCoreApplication::translate("CardGridCards", "No tasks due today or overdue"),
                                  {FontRole::caption}, CardTint(ColorRole::secondaryText));
        note->setAlignment(Qt::AlignHCenter);
        empty->addWidget(note);
        empty->addStretch(1);
        body()->addLayout(empty, 1);
        return;
    }
    case TaskOutline::Layout::list:
    case TaskOutline::Layout::table:
        break;
    }
    const bool table = TaskOutline::layout(m_data, m_size) == TaskOutline::Layout::table;
    if (table) {
        auto* labels = new PeloxComponents::ThemedSurface(ColorRole::surfaceShade);
        // Spacing and margins have to equal those of the row in tableRow, or the labels drift away
        // from their columns. The labels sit outside the scroll area and so stay put while the
        // rows move.
        auto* line = row(layout.spacingSmall());
        line->setContentsMargins(outlinePoints(layout.spacingMedium()), outlinePoints(layout.spacingSmall()),
                                 outlinePoints(layout.spacingMedium()), outlinePoints(layout.spacingSmall()));
        // The widths are repeated in the cell calls of tableRow and must be changed in both
        // places. Width 0 marks the column that takes what is left: the fixed ones add up to 438,
        // so with a spacing of 8 the five gaps take 40, and 800 inside the margins leaves 322 for
        // the task.
        const std::pair<const char*, int> columns[] = {{"Task", 0},  {"Project", 120}, {"Priority", 86},
                                                       {"Status", 92}, {"Due", 66},     {"Created", 74}};
        for (const auto& [label, width] : columns) {
            auto* text = new CardText(QCoreApplication::translate("CardGridCards", label), {FontRole::caption, QFont::Medium},
                                      CardTint(ColorRole::tertiaryText));
            if (width > 0) {
                text->setFixedWidth(width);
                line->addWidget(text);
            } else {
                // Ignored drops the text's own width from the layout's sums, so this label takes
                // just the leftover space, as the task name does in the rows.
                text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
                line->addWidget(text, 1);
            }
        }
        labels->setLayout(line);
        body()->addWidget(labels);
        body()->addWidget(new CardRule(nullptr, CardTint(ColorRole::separator, 0.62)));
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(table ? QStringLiteral("outlineTable") : QStringLiteral("outlineList"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the rows follow the width of the viewport; with the horizontal bar switched off, wider
    // content would be cut with no bar to reach it.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A vertical bar can take width from the rows but not from the labels above them, which would
    // shift the table's columns. The table still scrolls by wheel without it.
    scroll->setVerticalScrollBarPolicy(table ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    auto* rows = new QWidget;
    auto* stackOfRows = column(0);
    for (const TaskOutlineItem& item : shown) {
        stackOfRows->addWidget(table ? tableRow(item) : listRow(item));
        // Leaves out the divider after the last row, so three tasks get two. The test compares
        // ids, not positions, and so needs ids that are unique among the shown items.
        if (item.id != shown.back().id) {
            auto* divider = row(0);
            divider->addSpacing(table ? 36 : 16);
            divider->addWidget(new CardRule(nullptr, CardTint(ColorRole::separator, table ? 0.62 : 1)));
            stackOfRows->addLayout(divider);
        }
    }
    // Takes up the spare height, so a few rows stay at the top instead of spreading out.
    stackOfRows->addStretch(1);
    rows->setLayout(stackOfRows);
    // setWidget switches on background filling for the widget it is given, so the call that
    // switches it off has to come after this one.
    scroll->setWidget(rows);
    // The rows lie on the card's surface.
    rows->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    body()->addWidget(scroll, 1);
}

// Makes the check button used by both row kinds. A click only reports the id; the symbol and its
// colour are set here from the status and don't flip by themselves.
QWidget* TaskOutlineCard::completionControl(const TaskOutlineItem& item) {
    const bool done = item.status == TaskRowStatus::done;
    auto* check = new CardSymbolButton(QString::fromLatin1(done ? "checkmark.circle.fill"_symbol : "circle"_symbol),
                                       {FontRole::body}, CardTint(done ? ColorRole::success : ColorRole::secondaryText));
    check->setObjectName(QStringLiteral("outlineCheck"));
    check->setAccessibleName(QString::fromStdString(TaskOutline::shownName(item)));
    // Copies the id because item is only a reference used while the rows are built, long before a
    // click. Passing this as context ends the connection when the card is destroyed.
    connect(check, &QAbstractButton::clicked, this, [this, id = item.id] {
        // Calling an empty std::function throws, so a card without this callback simply ignores
        // the click.
        if (m_onToggleDone) {
            m_onToggleDone(id);
        }
    });
    return check;
}

// Only the name has a stretch, so it gives way first when the row is narrow, while the chips and
// date keep their size.
QWidget* TaskOutlineCard::listRow(const TaskOutlineItem& item) {
    const auto& layout = currentCardTheme().layout();
    auto* press = new CardPressArea;
    press->setObjectName(QStringLiteral("outlineRow"));
    press->setMinimumHeight(rowMinHeight);
    auto* line = row(layout.spacingSmall());
    line->setContentsMargins(outlinePoints(layout.spacingMedium()), 0, outlinePoints(layout.spacingMedium()), 0);
    press->setRow(line);
    line->addWidget(completionControl(item), 0, Qt::AlignVCenter);
    auto* name = new CardText(QString::fromStdString(TaskOutline::shownName(item)), {CardFont::rowTitle},
                              CardTint(ColorRole::primaryText));
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    line->addWidget(name, 1, Qt::AlignVCenter);
    const ColorRole status = statusColorRole(item.status);
    line->addWidget(outlineChip(new CardDot(7, CardTint(status)), outlineText(title(item.status)), status), 0,
                    Qt::AlignVCenter);
    const ColorRole priority = priorityColorRole(item.priority);
    QWidget* priorityChip = outlineChip(
        new CardSymbol(outlineText(symbolName(item.priority)), {CardFont::chipSymbol}, CardTint(priority)),
        outlineText(shortLabel(item.priority)), priority);
    // The chip shows the short label, and the tooltip supplies the full title.
    priorityChip->setToolTip(outlineText(title(item.priority)));
    line->addWidget(priorityChip, 0, Qt::AlignVCenter);
    // Without a due date nothing is added and the name gets the room; tableRow has to fill the
    // cell instead.
    if (item.dueDate) {
        // Overdue is judged against m_now, fixed at construction, so a task that falls due while
        // the card is up keeps its colour.
        auto* due = new CardText(shortMonthDay(*item.dueDate, QLocale()), {CardFont::detailsText},
                                 CardTint(TaskOutline::isOverdue(item, m_now) ? ColorRole::error : ColorRole::secondaryText));
        due->setObjectName(QStringLiteral("outlineDue"));
        line->addWidget(due, 0, Qt::AlignVCenter);
    }
    connect(press, &QAbstractButton::clicked, this, [this, id = item.id] {
        if (m_onSelect) {
            m_onSelect(id);
        }
    });
    return press;
}

QWidget* TaskOutlineCard::tableRow(const TaskOutlineItem& item) {
    const auto& layout = currentCardTheme().layout();
    auto* press = new CardPressArea;
    press->setObjectName(QStringLiteral("outlineRow"));
    press->setMinimumHeight(rowMinHeight);
    auto* line = row(layout.spacingSmall());
    line->setContentsMargins(outlinePoints(layout.spacingMedium()), 0, outlinePoints(layout.spacingMedium()), 0);
    press->setRow(line);
    // The check and the name form one nested row, so that together they count as the single
    // flexible column under the first label.
    auto* task = row(layout.spacingSmall());
    task->addWidget(completionControl(item), 0, Qt::AlignVCenter);
    auto* name = new CardText(QString::fromStdString(TaskOutline::shownName(item)), {CardFont::rowTitle},
                              CardTint(ColorRole::primaryText));
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    task->addWidget(name, 1, Qt::AlignVCenter);
    line->addLayout(task, 1);
    // Appends a cell to the right of the earlier ones, so the order of the calls below must follow
    // the order of the column labels.
    const auto cell = [&](QWidget* content, int width) {
        content->setFixedWidth(width);
        line->addWidget(content, 0, Qt::AlignVCenter);
    };
    const auto text = [](const QString& value, ColorRole color) {
        return new CardText(value, {CardFont::detailsText}, CardTint(color));
    };
    cell(text(item.projectName ? QString::fromStdString(*item.projectName) : QStringLiteral("\u2014"),
              ColorRole::secondaryText),
         120);
    // Wraps dot and label in one widget, because cell can fix the width of a single widget only.
    // The dot carries the colour and the text stays neutral.
    const auto dotted = [&](double side, ColorRole color, const QString& label) {
        auto* box = new QWidget;
        auto* inner = row(layout.spacingXS());
        inner->addWidget(new CardDot(side, CardTint(color)), 0, Qt::AlignVCenter);
        inner->addWidget(text(label, ColorRole::secondaryText), 1);
        box->setLayout(inner);
        return box;
    };
    cell(dotted(6, priorityColorRole(item.priority), outlineText(title(item.priority))), 86);
    cell(dotted(7, statusColorRole(item.status), outlineText(title(item.status))), 92);
    if (item.dueDate) {
        auto* due = text(shortMonthDay(*item.dueDate, QLocale()),
                         TaskOutline::isOverdue(item, m_now) ? ColorRole::error : ColorRole::secondaryText);
        due->setObjectName(QStringLiteral("outlineDue"));
        cell(due, 66);
    } else {
        // The dash keeps the cell occupied; leaving it out would move the created date into the
        // due column.
        cell(text(QCoreApplication::translate("CardGridCards", "\u2014"), ColorRole::tertiaryText), 66);
    }
    cell(text(shortMonthDay(item.createdAt, QLocale()), ColorRole::secondaryText), 74);
    connect(press, &QAbstractButton::clicked, this, [this, id = item.id] {
        if (m_onSelect) {
            m_onSelect(id);
        }
    });
    return press;
}

} // namespace CardGridCards

#include "moc_TaskOutlineCard.cpp"
