/*
 * Builds the month card in one constructor pass: a left column takes the figure, headline, item
 * rows and alert, and the compact calendar goes to its right. The brick is first reduced to a
 * width class, which sets the item limit, while spacing and the calendar's widest size are read
 * from the brick itself. Item rows and calendar receive the same date callback, so a tap on either
 * ends in one place. The card declares no fields of its own, so what it shows is fixed by the
 * constructor's arguments.
 */
#include "PeloxPatternKit/Templates/MonthWidget.h"

#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Templates/WidgetTemplateParts.h"


namespace PeloxPatternKit {

using namespace TemplateLayout;
using PeloxDesignSystem::DesignTheme;

namespace {

// One upcoming item: a plain button over its whole row.
class ItemRow : public QAbstractButton {
public:
    // Without a callback the row still shows its item but is disabled, so it can't be clicked.
    ItemRow(const WidgetMonthItem& item, bool wide, const WidgetSelectDate& onSelectDate) {
        setObjectName(QStringLiteral("monthItem"));
        auto* layout = row(wide ? 10 : 8, this);
        const int pad = wide ? 5 : 3;
        layout->setContentsMargins(0, pad, 0, pad);
        layout->addWidget(new WidgetThemeDot(wide ? 8 : 6, item.isOverdue ? &DesignTheme::danger : &DesignTheme::accent), 0, Qt::AlignVCenter);
        layout->addWidget(textLine(QString::fromStdString(item.title), wide ? Role::body : Role::caption, &DesignTheme::text), 1);
        addFlexibleSpace(layout, 8);
        layout->addWidget(textLine(QString::fromStdString(item.detail), Role::caption, &DesignTheme::secondaryText));
        setAccessibleName(QString::fromStdString(WidgetMonthLayout::itemAccessibilityLabel(item)));
        setEnabled(static_cast<bool>(onSelectDate));
        if (onSelectDate) {
            // The date is captured by value because the click comes long after the constructor's
            // list of items has gone.
            connect(this, &QAbstractButton::clicked, this, [onSelectDate, date = item.date] { onSelectDate(date); });
        }
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    // Required because QAbstractButton leaves painting pure virtual; the dot and labels inside
    // draw themselves.
    void paintEvent(QPaintEvent*) override {}
};

// Puts a divider before each row except the first, so three items give two dividers. The result
// has no parent until the caller adds it to a layout.
QWidget* itemList(const std::vector<WidgetMonthItem>& upcoming, std::size_t limit, bool wide,
                  const WidgetSelectDate& onSelectDate) {
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("monthItems"));
    auto* stack = column(0, host);
    const auto count = std::min(limit, upcoming.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            stack->addWidget(new WidgetDivider);
        }
        stack->addWidget(new ItemRow(upcoming[i], wide, onSelectDate));
    }
    return host;
}

} // namespace

MonthWidget::MonthWidget(std::optional<QString> value, QString unit, std::optional<QString> headlineText,
                         std::optional<QString> alert, std::vector<WidgetMonthItem> upcoming,
                         WidgetMonthLayout::Weeks weeks, QString monthTitle, std::vector<std::string> letters,
                         WidgetBrick brick, WidgetSelectDate onSelectDate, WidgetPage onPage, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, {}, parent) {
    setObjectName(QStringLiteral("monthWidget"));
    using WidgetMonthLayout::TileWidth;
    // Regular and medium bricks share the standard class and so the same item limit; they differ
    // only in the spacing and calendar width chosen from `brick` below.
    const TileWidth width = brick == WidgetBrick::sixth     ? TileWidth::narrow
                            : brick == WidgetBrick::fullRow ? TileWidth::fullRow
                                                            : TileWidth::standard;
    const bool fullRow = width == TileWidth::fullRow;
    auto* layout = row(brick == WidgetBrick::sixth || brick == WidgetBrick::regular ? 16 : 24, body());

    auto* left = column(0);
    left->addWidget(headline(value, unit, WidgetMetric::Size::compact));
    if (headlineText) {
        // Without a measured value the headline fades to the secondary colour.
        auto* line = textLine(*headlineText, Role::body, value ? &DesignTheme::text : &DesignTheme::secondaryText);
        line->setObjectName(QStringLiteral("monthHeadline"));
        left->addWidget(line);
    }
    const auto limit = WidgetMonthLayout::itemLimit(width, alert.has_value());
    if (fullRow) {
        addFlexibleSpace(left, 12);
        if (!upcoming.empty()) {
            left->addWidget(itemList(upcoming, limit, true, onSelectDate));
        }
        left->addStretch(1);
    } else {
        // The limit is tested too, since a limit of zero would otherwise leave an empty host and
        // its 8 points of spacing under the headline.
        if (!upcoming.empty() && limit > 0) {
            left->addSpacing(8);
            left->addWidget(itemList(upcoming, limit, false, onSelectDate));
        }
        // Takes up the spare height, which pushes the alert to the bottom edge.
        left->addStretch(1);
        if (alert) {
            auto* line = textLine(*alert, Role::caption, &DesignTheme::danger);
            line->setObjectName(QStringLiteral("monthAlert"));
            left->addWidget(line);
        }
    }
    layout->addLayout(left, 1);

    // Made inside the card, so that it reads the calendar of the card's environment.
    auto* month = new WidgetCompactMonth(std::move(weeks), monthTitle, std::move(letters), onSelectDate, onPage, body());
    // Both columns have stretch 1, so they share the width until this cap is reached. With 976
    // points to share in a full row, each would get 488; the calendar stops at 420 and the left
    // column gets 556.
    month->setMaximumWidth(brick == WidgetBrick::fullRow ? 420 : brick == WidgetBrick::medium ? 320 : 196);
    layout->addWidget(month, 1);

    // Upcoming items are not part of this label, as each row carries its own accessible name.
    setSpokenLabel(QString::fromStdString(
        WidgetMonthLayout::tileAccessibilityLabel(toUtf8(value), unit.toStdString(), toUtf8(headlineText), toUtf8(alert))));
}

} // namespace PeloxPatternKit

#include "moc_MonthWidget.cpp"
