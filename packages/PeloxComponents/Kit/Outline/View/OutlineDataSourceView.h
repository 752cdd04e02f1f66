// A reusable outline bound to its data source: it makes the data source from
// the caller's items, columns and optional grouping, sort and filter
// configurations, a view model over the data source's model (with no
// configurations of its own, so it adds nothing to what the data source
// built, and with its top-level parents expanded), and shows them in the
// themed native outline.
//
// The caller changes the content through dataSource() (new items, search
// text, filters, the sort option, a new configuration). After each content
// change the view model takes the data source's new model (sync), keeping
// its selection, expansion and search, so the outline reloads exactly once
// per change. The data source's change callback belongs to this view while
// it lives. Main thread only.
#pragma once

#include "PeloxComponents/Kit/Outline/Model/OutlineModel.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace PeloxComponents::Outline {

class ThemedNativeOutlineView;

class OutlineDataSourceView final : public QWidget {
    Q_OBJECT

public:
    OutlineDataSourceView(OutlineItems items, std::vector<OutlineColumnConfiguration> columns,
                          ThemedNativeOutlineTheme outlineTheme = ThemedNativeOutlineTheme::standard(),
                          std::optional<OutlineGroupConfiguration> groupConfig = std::nullopt,
                          std::optional<OutlineSortConfiguration> sortConfig = std::nullopt,
                          std::optional<OutlineFilterConfiguration> filterConfig = std::nullopt,
                          OutlineActions actions = {}, QWidget* parent = nullptr);
    ~OutlineDataSourceView() override;

    OutlineDataSource& dataSource() { return *m_dataSource; }
    ThemedNativeOutlineViewModel* viewModel() const { return m_viewModel; }
    ThemedNativeOutlineView* outlineView() const { return m_outline; }

private:
    std::unique_ptr<OutlineDataSource> m_dataSource;
    ThemedNativeOutlineViewModel* m_viewModel;
    ThemedNativeOutlineView* m_outline;
};

} // namespace PeloxComponents::Outline
