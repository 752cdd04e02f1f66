/*
 * Lays out the figure and the optional controls once, at construction; nothing here updates them
 * later, so a new value needs a new header or a call on metric(). Controls that were not asked for
 * are not created, and their accessors then return null.
 */
#include "PeloxPatternKit/Widgets/WidgetInteractiveHeader.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"
#include "PeloxPatternKit/Widgets/WidgetFilterMenu.h"
#include "PeloxPatternKit/Widgets/WidgetMetric.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QBoxLayout>

namespace PeloxPatternKit {

using namespace Symbols::Literals;

WidgetInteractiveHeader::WidgetInteractiveHeader(std::optional<QString> value, QString unit,
                                                 std::optional<QString> caption,
                                                 const std::optional<WidgetFilters>& filters,
                                                 const std::optional<WidgetHeaderAction>& action, QWidget* parent)
    : QWidget(parent) {
    setObjectName("widgetInteractiveHeader");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const bool placeholder = !value.has_value();
    m_metric = new WidgetMetric(value.value_or(fromUtf8(widgetPlaceholder)), std::move(unit), std::move(caption),
                                placeholder, WidgetMetric::Size::regular, this);
    // The stretch of 1 gives the figure the spare width, which pushes the controls to the trailing
    // edge.
    layout->addWidget(m_metric, 1, Qt::AlignTop);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(4);
    if (filters) {
        // Filters without a callback still get their button, with an empty menu.
        m_filterMenu = new WidgetFilterMenu(filters->title, QString::fromLatin1("line.3.horizontal.decrease"_symbol),
                                            filters->content ? filters->content : [](QMenu*) {}, this);
        m_filterMenu->setObjectName("widgetFilterMenu");
        controls->addWidget(m_filterMenu, 0, Qt::AlignVCenter);
    }
    if (action) {
        // The symbol comes first here but second in WidgetFilterMenu; both are QStrings, so
        // swapped arguments would still compile.
        m_actionButton = new WidgetIconButton(action->symbol, action->title, this);
        m_actionButton->setObjectName("widgetHeaderAction");
        m_actionButton->setEnabled(static_cast<bool>(action->onAction));
        if (action->onAction) {
            // The action is captured by copy, since the reference passed in may not outlive the
            // constructor.
            connect(m_actionButton, &QAbstractButton::clicked, this, [run = action->onAction] { run(); });
        }
        controls->addWidget(m_actionButton, 0, Qt::AlignVCenter);
    }
    layout->addLayout(controls);
    layout->setAlignment(controls, Qt::AlignTop);
}

QString WidgetInteractiveHeader::filterTitle(const std::optional<WidgetFilters>& filters) {
    return filters ? filters->title : QStringLiteral("Filter");
}

} // namespace PeloxPatternKit

#include "moc_WidgetInteractiveHeader.cpp"
