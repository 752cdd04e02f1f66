/*
 * Shows how a total splits into segments, as a bar over a row of legend entries that can also
 * serve as filters. The constructor passes the segments in one order to the spoken summary, the
 * bar and the legend, gathers bar and legend in a data block, and then sets that block beside or
 * under the header. The caller holds the selection: it is tested while the legend is built, and
 * each entry keeps the result for its painting.
 */
#include "PeloxPatternKit/Widgets/FilterableDistributionWidget.h"

#include "PeloxPatternKit/Data/InteractiveSummaries.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetSegmentBar.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"
#include "PeloxPatternKit/Widgets/WrappingLabel.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

// These measures serve both the painting and the size hint of an entry and have to stay shared:
// the label starts 8 + 4 = 12 units in, and the hint reserves the same 12.
constexpr double dotSide = 8;
constexpr double dotGap = 4;
constexpr double labelToValue = 2;

// A legend entry in the stat look: a dot in the segment's colour and the
// label in the caption role over the display value in the headline role.
WidgetItemView* legendEntry(const WidgetSegment& segment, bool selected, const WidgetSelectAction& onSelect,
                            QWidget* parent) {
    // The paint function runs after this one has returned, so it captures these copies by value
    // and does not depend on `segment`.
    const QString label = segment.label;
    const QString value = segment.displayValue();
    const QColor color = segment.color;
    auto* entry = new WidgetItemView(
        segment.id, label + QStringLiteral(", ") + value, selected, onSelect,
        [=](QPainter& painter, const QRectF& rect, const DesignTheme& theme) {
            // Set before anything is drawn, so dot, label and value dim together.
            painter.setOpacity(selected ? 1.0 : dimmedOpacity);
            const QFont caption = theme.font(DesignTypographyRole::caption);
            const QFont headline = theme.font(DesignTypographyRole::headline);
            const QFontMetricsF captionMetrics(caption);
            const QFontMetricsF headlineMetrics(headline);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            // Centres the dot on the caption line: with a line height of 14 it starts 3 units
            // below the top.
            painter.drawEllipse(QRectF(rect.left(), rect.top() + (captionMetrics.height() - dotSide) / 2, dotSide, dotSide));
            painter.setFont(caption);
            painter.setPen(theme.secondaryText);
            const double labelLeft = dotSide + dotGap;
            // drawText with a point places the baseline there, hence the added ascent.
            painter.drawText(QPointF(rect.left() + labelLeft, rect.top() + captionMetrics.ascent()),
                             captionMetrics.elidedText(label, Qt::ElideRight, rect.width() - labelLeft));
            painter.setFont(headline);
            painter.setPen(theme.text);
            painter.drawText(QPointF(rect.left(), rect.top() + captionMetrics.height() + labelToValue + headlineMetrics.ascent()),
                             headlineMetrics.elidedText(value, Qt::ElideRight, rect.width()));
        },
        parent);
    entry->setObjectName(QStringLiteral("distributionLegendEntry"));
    const DesignTheme theme = PeloxDesignSystem::designTheme(parent);
    const QFontMetricsF caption(theme.font(DesignTypographyRole::caption));
    const QFontMetricsF headline(theme.font(DesignTypographyRole::headline));
    // The wider of the two lines decides: dot, gap and label on the first, the value alone on the
    // second.
    const double width = std::max(dotSide + dotGap + caption.horizontalAdvance(label), headline.horizontalAdvance(value));
    // Rounded up, because a width of 57.3 cut to 57 would make the painter elide the very text it
    // was measured for.
    entry->setSizeHint(QSize(static_cast<int>(std::ceil(width)),
                             static_cast<int>(std::ceil(caption.height() + labelToValue + headline.height()))));
    // The width may shrink in a crowded legend, where the painter elides the texts; the height
    // stays fixed because the two lines need all of it.
    entry->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return entry;
}

} // namespace

FilterableDistributionWidget::FilterableDistributionWidget(Fields fields, QWidget* parent)
    : InteractiveWidgetFrame(fields, parent), m_fields(std::move(fields)) {
    setObjectName(QStringLiteral("filterableDistributionWidget"));
    const Fields& f = m_fields;
    // The caller's test may be unset, so the wrapped one is used for every call below.
    const WidgetSelectedTest isSelected = selectedOrAll(f.isSelected);

    std::vector<SpokenSegment> spoken;
    for (const WidgetSegment& segment : f.segments) {
        spoken.push_back({segment.label.toStdString(), segment.displayValue().toStdString()});
    }
    setSpokenLabel(fromUtf8(distributionSpokenLabel(toUtf8(f.value), f.unit.toStdString(), toUtf8(f.context), spoken,
                                                    f.emptyMessage.toStdString())));

    // The data block: the bar over the legend, or the empty message.
    auto* data = new QVBoxLayout;
    data->setSpacing(0);
    // Only a missing value leads to the empty message; a value without segments still builds the
    // bar and a legend with no entries.
    if (f.value) {
        auto* bar = f.onSelect ? new WidgetSegmentBar(f.segments, isSelected, f.onSelect)
                               : new WidgetSegmentBar(f.segments);
        data->addWidget(bar);
        addFlexibleSpace(data, 8);
        auto* legend = new QHBoxLayout;
        legend->setSpacing(4);
        for (const WidgetSegment& segment : f.segments) {
            legend->addWidget(legendEntry(segment, isSelected(segment.id), f.onSelect, body()), 0, Qt::AlignTop);
        }
        // Takes up the spare width, so the entries stay together at the left.
        legend->addStretch(1);
        data->addLayout(legend);
    } else {
        auto* empty = wrappingLabel(f.emptyMessage, DesignTypographyRole::body, &DesignTheme::secondaryText);
        empty->setObjectName(QStringLiteral("distributionEmptyMessage"));
        data->addWidget(empty);
        addFlexibleSpace(data, 0);
    }

    const bool wide = isWideBrick(f.brick);
    if (wide) {
        auto* layout = new QHBoxLayout(body());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(24);
        auto* header = makeHeader(f.value, f.unit, f.context);
        header->setMaximumWidth(320);
        layout->addWidget(header, 1, Qt::AlignTop | Qt::AlignLeft);
        // Replaces the spacing of 0 set when the block was created; this works after the items are
        // added because a layout applies its spacing when it arranges them.
        data->setSpacing(8);
        layout->addLayout(data, 1);
        // Has to follow addLayout, since setAlignment only finds a layout that is already an item
        // of this one.
        layout->setAlignment(data, Qt::AlignVCenter);
    } else {
        // The narrow header goes without the context, which the spoken summary still carries.
        stackUnderHeader(f.value, f.unit, std::nullopt)->addLayout(data);
    }
}

} // namespace PeloxPatternKit

#include "moc_FilterableDistributionWidget.cpp"
