/*
 * Builds the whole card in the constructor: it sets the spoken summary, picks either the columns
 * or the empty message, and then places that one widget beside the header or under it. Because the
 * choice is made before the layout, both arrangements handle the result alike.
 */
#include "PeloxPatternKit/Widgets/ColumnComparisonWidget.h"

#include "PeloxPatternKit/Data/InteractiveSummaries.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetLabeledColumns.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"
#include "PeloxPatternKit/Widgets/WrappingLabel.h"

#include <QBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

// The base is initialised first and reads `fields` before the move empties it; the body therefore
// works from m_fields.
ColumnComparisonWidget::ColumnComparisonWidget(Fields fields, QWidget* parent)
    : InteractiveWidgetFrame(fields, parent), m_fields(std::move(fields)) {
    setObjectName(QStringLiteral("columnComparisonWidget"));
    const Fields& f = m_fields;
    setSpokenLabel(fromUtf8(columnComparisonSpokenLabel(toUtf8(f.value), f.unit.toStdString(), toUtf8(f.caption),
                                                        f.emptyMessage.toStdString())));
    const bool wide = isWideBrick(f.brick);

    QWidget* columns = nullptr;
    // Both conditions count: a value without columns also gives the empty message, while the
    // header still receives the value.
    if (f.value && !f.columns.empty()) {
        columns = new WidgetLabeledColumns(f.columns, wide, selectedOrAll(f.isSelected), f.onSelect);
    } else {
        auto* empty = wrappingLabel(f.emptyMessage, DesignTypographyRole::body, &DesignTheme::secondaryText);
        empty->setObjectName(QStringLiteral("columnComparisonEmptyMessage"));
        columns = empty;
    }

    if (wide) {
        auto* layout = new QHBoxLayout(body());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(24);
        auto* headerColumn = new QVBoxLayout;
        headerColumn->setSpacing(0);
        headerColumn->addWidget(makeHeader(f.value, f.unit, f.caption));
        addFlexibleSpace(headerColumn, 8);
        if (f.footnote) {
            auto* footnote = new WidgetLabel(*f.footnote, DesignTypographyRole::caption, &DesignTheme::secondaryText);
            footnote->setObjectName(QStringLiteral("columnComparisonFootnote"));
            headerColumn->addWidget(footnote);
        }
        layout->addLayout(headerColumn, 1);
        // Equal stretch factors share the width evenly between header and columns.
        layout->addWidget(columns, 1, Qt::AlignTop);
    } else {
        // The caption is left out of the narrow header only; the spoken summary above has already
        // received it.
        stackUnderHeader(f.value, f.unit, std::nullopt)->addWidget(columns);
    }
}

} // namespace PeloxPatternKit

#include "moc_ColumnComparisonWidget.cpp"
