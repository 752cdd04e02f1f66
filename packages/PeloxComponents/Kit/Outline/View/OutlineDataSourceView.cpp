/*
 * Wires a data source, a view model and an outline widget into one widget. They are built in
 * member order, since the view model is made from the data source and the outline from the view
 * model. Later changes travel the same way, from the data source's callback through sync() to the
 * view model.
 */
#include "PeloxComponents/Kit/Outline/View/OutlineDataSourceView.h"

#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineView.h"

#include <QVBoxLayout>

namespace PeloxComponents::Outline {

OutlineDataSourceView::OutlineDataSourceView(OutlineItems items, std::vector<OutlineColumnConfiguration> columns,
                                             ThemedNativeOutlineTheme outlineTheme,
                                             std::optional<OutlineGroupConfiguration> groupConfig,
                                             std::optional<OutlineSortConfiguration> sortConfig,
                                             std::optional<OutlineFilterConfiguration> filterConfig,
                                             OutlineActions actions, QWidget* parent)
    : QWidget(parent),
      m_dataSource(std::make_unique<OutlineDataSource>(std::move(items), std::move(columns), std::move(groupConfig),
                                                       std::move(sortConfig), std::move(filterConfig))),
      m_viewModel(new ThemedNativeOutlineViewModel(*m_dataSource, outlineTheme, std::move(actions), this)),
      m_outline(new ThemedNativeOutlineView(m_viewModel, this)) {
    setObjectName(QStringLiteral("outlineDataSourceView"));
    // Installed once the view model exists, because the callback uses it. The lambda captures
    // this, so it must not outlive the widget.
    m_dataSource->onChange = [this] { m_viewModel->sync(*m_dataSource); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_outline);
}

OutlineDataSourceView::~OutlineDataSourceView() {
    // The view model and the outline go with this widget's children; the
    // data source must not call into them on its way out.
    m_dataSource->onChange = nullptr;
}

} // namespace PeloxComponents::Outline

#include "moc_OutlineDataSourceView.cpp"
