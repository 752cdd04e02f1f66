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

ColumnComparisonWidget::ColumnComparisonWidget(Fields fields, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, nullptr, parent), m_fields(std::move(fields)) {
    setObjectName(QStringLiteral("columnComparisonWidget"));
    const Fields& f = m_fields;
    setSpokenLabel(fromUtf8(columnComparisonSpokenLabel(toUtf8(f.value), f.unit.toStdString(), toUtf8(f.caption),
                                                        f.emptyMessage.toStdString())));
    const bool wide = isWideBrick(f.brick);

    QWidget* columns = nullptr;
    if (f.value && !f.columns.empty()) {
        const WidgetSelectedTest isSelected =
            f.isSelected ? f.isSelected : WidgetSelectedTest([](const QString&) { return true; });
        columns = new WidgetLabeledColumns(f.columns, wide, isSelected, f.onSelect);
    } else {
        auto* empty = wrappingLabel(f.emptyMessage, DesignTypographyRole::body, &DesignTheme::secondaryText);
        empty->setObjectName(QStringLiteral("columnComparisonEmptyMessage"));
        columns = empty;
    }

    m_header = new WidgetInteractiveHeader(f.value, f.unit, wide ? f.caption : std::nullopt, f.filters, f.action);
    if (wide) {
        auto* layout = new QHBoxLayout(body());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(24);
        auto* headerColumn = new QVBoxLayout;
        headerColumn->setSpacing(0);
        headerColumn->addWidget(m_header);
        addFlexibleSpace(headerColumn, 8);
        if (f.footnote) {
            auto* footnote = new WidgetLabel(*f.footnote, DesignTypographyRole::caption, &DesignTheme::secondaryText);
            footnote->setObjectName(QStringLiteral("columnComparisonFootnote"));
            headerColumn->addWidget(footnote);
        }
        layout->addLayout(headerColumn, 1);
        layout->addWidget(columns, 1, Qt::AlignTop);
    } else {
        auto* layout = new QVBoxLayout(body());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(m_header);
        addFlexibleSpace(layout, 8);
        layout->addWidget(columns);
    }
}

} // namespace PeloxPatternKit
