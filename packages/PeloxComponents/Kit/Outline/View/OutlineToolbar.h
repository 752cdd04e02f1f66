// The outline's toolbars and chips, all over one shared view model:
//
// - ThemedOutlineToolbarEnhanced: a search field (placeholder from the filter
//   configuration, "Search..." without one, with a clear button), the filter
//   menu (a toggle per filter, "Clear Filters" while any is on, "Match" All or
//   Any), the sort menu (an entry per option, checked when selected; choosing
//   it again flips the direction; "Sort Descending"/"Sort Ascending" and
//   "Clear Sort" while one is selected), the group menu (the grouping options
//   with the current one checked; "Expand All Sections" and "Collapse All
//   Sections" while grouped), Expand All and Collapse All, and the item count.
//   With Switches::basic() it is the basic toolbar: search, the two buttons
//   and the count.
// - ThemedOutlineToolbarCompact: a search field and the visible row count.
// - OutlineSectionHeaderView: one section's header; a click collapses it.
// - OutlineFilterChipsView: an "All" chip and one chip per filter, shown when
//   the filter configuration asks for chips.
//
// What they show is computed by the plain functions below; the widgets only
// wire their controls to the view model's operations.
#pragma once

#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace PeloxComponents::Outline {

class ThemedNativeOutlineViewModel;

struct OutlineMenuEntry {
    enum class Kind { action, toggle, separator };
    Kind kind = Kind::action;
    QString id;
    QString title;
    QString symbol;
    bool checked = false;
    bool operator==(const OutlineMenuEntry&) const = default;
};

struct OutlineChipLook {
    QString id;
    QString title;
    QString symbol;
    bool isSelected = false;
    std::optional<OutlineTint> tint;
    bool operator==(const OutlineChipLook&) const = default;
};

QString outlineSearchPlaceholder(const ThemedNativeOutlineViewModel& viewModel);
// "%1 items" with the count in the user's locale.
QString outlineItemCountLabel(int count);
std::vector<OutlineMenuEntry> outlineFilterMenu(const ThemedNativeOutlineViewModel& viewModel);
std::vector<OutlineMenuEntry> outlineSortMenu(const ThemedNativeOutlineViewModel& viewModel);
std::vector<OutlineMenuEntry> outlineGroupMenu(const ThemedNativeOutlineViewModel& viewModel);
// The sort button's second symbol: "arrow.up"/"arrow.down" while an option is selected.
std::optional<QString> outlineSortDirectionSymbol(const ThemedNativeOutlineViewModel& viewModel);
// Empty when there is no filter configuration or it shows no chips.
std::vector<OutlineChipLook> outlineFilterChips(const ThemedNativeOutlineViewModel& viewModel);

class ThemedOutlineToolbarEnhanced final : public Themed<QWidget> {
    Q_OBJECT

public:
    struct Switches {
        bool showGroupMenu = true;
        bool showSortMenu = true;
        bool showFilterMenu = true;
        bool showExpandButtons = true;
        bool showItemCount = true;
        // Off for the basic toolbar, whose field always reads "Search...".
        bool usesFilterPlaceholder = true;
        int searchMaximumWidth = 220;

        // The basic one-row toolbar: search, Expand All, Collapse All and the count.
        static Switches basic() { return {false, false, false, true, true, false, 200}; }
    };

    ThemedOutlineToolbarEnhanced(ThemedNativeOutlineViewModel* viewModel, Switches switches, QWidget* parent = nullptr);

    // Called with the grouping option the user picks from the group menu;
    // without it the menu only shows the current grouping.
    std::function<void(OutlineGroupOption)> onGroupOption;

    void rebuild();
    void themeDidChange() override;

private:
    void fillMenu(QMenu* menu, const std::vector<OutlineMenuEntry>& entries,
                  const std::function<void(const QString&)>& choose);

    QPointer<ThemedNativeOutlineViewModel> m_viewModel;
    Switches m_switches;
    QLineEdit* m_search;
    QToolButton* m_filter;
    QToolButton* m_sort;
    QToolButton* m_group;
    QToolButton* m_expand;
    QToolButton* m_collapse;
    QLabel* m_count;
};

// A slim toolbar: a small search field and the bare number of visible rows.
class ThemedOutlineToolbarCompact final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ThemedOutlineToolbarCompact(ThemedNativeOutlineViewModel* viewModel, QWidget* parent = nullptr);

    void rebuild();

private:
    QPointer<ThemedNativeOutlineViewModel> m_viewModel;
    QLineEdit* m_search;
    QLabel* m_count;
};

// What one section's header row shows: the chevron (right while the view
// model has the section collapsed), the section's symbol, title and count.
struct OutlineSectionHeaderLook {
    QString chevron;
    std::optional<QString> icon;
    OutlineTint iconColor = OutlineTint::label;
    QString title;
    QString countText;
    bool operator==(const OutlineSectionHeaderLook&) const = default;
};

OutlineSectionHeaderLook outlineSectionHeaderLook(const ThemedNativeOutlineViewModel& viewModel,
                                                  const OutlineSection& section);

// The header row of one grouped section; a click collapses or expands it.
class OutlineSectionHeaderView final : public Themed<QWidget> {
    Q_OBJECT

public:
    OutlineSectionHeaderView(ThemedNativeOutlineViewModel* viewModel, OutlineSection section, QWidget* parent = nullptr);

    OutlineSectionHeaderLook look() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<ThemedNativeOutlineViewModel> m_viewModel;
    OutlineSection m_section;
};

class OutlineFilterChipsView final : public Themed<QScrollArea> {
    Q_OBJECT

public:
    explicit OutlineFilterChipsView(ThemedNativeOutlineViewModel* viewModel, QWidget* parent = nullptr);

    void rebuild();

private:
    QPointer<ThemedNativeOutlineViewModel> m_viewModel;
    QWidget* m_row;
    QHBoxLayout* m_layout;
};

} // namespace PeloxComponents::Outline
