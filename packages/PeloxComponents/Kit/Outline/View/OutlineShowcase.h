// The outline in use: research notes grouped by date in a data source, the
// enhanced toolbar, the filter chips and the outline with the inspector
// showing the selected note. The toolbar's filter, sort, search and group
// choices go to the data source, whose new model the view model then takes
// (selection, expansion and search survive). Settings → Developer shows it
// with the wall clock and the local time zone; the screens pass a fixed
// clock and zone.
#pragma once

#include "PeloxComponents/Kit/Outline/Model/OutlineModel.h"

#include <QWidget>

#include <memory>

namespace PeloxComponents::Outline {

class ThemedNativeOutlineView;
class ThemedNativeOutlineViewModel;
class ThemedOutlineInspectorState;
class ThemedOutlineToolbarEnhanced;

// A research note of the showcase: a dated, optionally pinned entry with a
// status, a desk (the section) and optional sub-notes.
class OutlineDemoNote final : public OutlineDisplayable {
public:
    std::string noteId;
    std::string noteTitle;
    std::string status;
    std::string desk;
    std::optional<Clock::Instant> date;
    bool pinned = false;
    bool done = false;
    OutlineItems subNotes;

    std::string id() const override { return noteId; }
    std::string title() const override { return noteTitle; }
    std::optional<std::string> subtitle() const override { return status + " · " + desk; }
    std::optional<std::string> icon() const override { return pinned ? "pin.fill" : "doc.text"; }
    OutlineTint iconColor() const override { return pinned ? OutlineTint::yellow : OutlineTint::secondaryLabel; }
    std::vector<AnyOutlineItem> children() const override { return subNotes; }
    bool isCompleted() const override { return done; }
};

// `count` notes spread over the two years before `now`, the same every run.
OutlineItems outlineDemoNotes(Clock::Instant now, int count);

// Ties a data source to a view model: the view model's filter, sort and
// grouping choices rebuild the data source, whose model the view model then takes.
class OutlineSourceBinding final : public QObject {
    Q_OBJECT

public:
    OutlineSourceBinding(OutlineDataSource* dataSource, ThemedNativeOutlineViewModel* viewModel,
                         QObject* parent = nullptr);

private:
    void push();

    OutlineDataSource* m_dataSource;
    ThemedNativeOutlineViewModel* m_viewModel;
    bool m_pushing = false;
};

class OutlineShowcase final : public QWidget {
    Q_OBJECT

public:
    OutlineShowcase(OutlineCalendar calendar, int noteCount, QWidget* parent = nullptr);
    ~OutlineShowcase() override;

    OutlineDataSource& dataSource() { return *m_dataSource; }
    ThemedNativeOutlineViewModel* viewModel() const { return m_viewModel; }
    ThemedNativeOutlineView* outlineView() const { return m_outline; }
    ThemedOutlineInspectorState* inspectorState() const { return m_inspectorState; }
    ThemedOutlineToolbarEnhanced* toolbar() const { return m_toolbar; }

    // The grouping the group menu offers: date, desk, status or none.
    void groupBy(OutlineGroupOption option);

private:
    OutlineCalendar m_calendar;
    std::unique_ptr<OutlineDataSource> m_dataSource;
    ThemedNativeOutlineViewModel* m_viewModel;
    ThemedNativeOutlineView* m_outline;
    ThemedOutlineInspectorState* m_inspectorState;
    ThemedOutlineToolbarEnhanced* m_toolbar;
};

// A search field over an outline bound to a data source of the demo notes:
// the data source filters, and the outline follows each change.
QWidget* makeOutlineDataSourcePage(const OutlineCalendar& calendar, int noteCount, QWidget* parent);
// A search field over an outline built from a query of the demo notes
// (OutlineQueryBinding), grouped by status: each search builds the query's
// model anew and hands it to the outline.
QWidget* makeOutlineQueryPage(const OutlineCalendar& calendar, int noteCount, QWidget* parent);
// The developer page: the grouped showcase and the two bound outlines, as tabs.
QWidget* makeOutlineShowcase(QWidget* parent);

} // namespace PeloxComponents::Outline
