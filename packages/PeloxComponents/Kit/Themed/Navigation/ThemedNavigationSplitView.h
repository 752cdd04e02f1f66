// A themed two-column split view: a sidebar and a detail column, each under
// its title, side by side in a resizable splitter. Which columns show lives in
// the view model as two-way state: the Hide Sidebar / Show Sidebar button
// writes it and a caller that assigns it shows or hides the sidebar. The
// component theme chooses the style (an emphasised detail column) and the
// sidebar's starting width.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;
class QSplitter;

namespace PeloxComponents::Kit {


struct ThemedNavigationSplitViewModel {
    enum class ColumnVisibility { automatic, detailOnly, all };
    enum class PreferredColumn { sidebar, detail };
    ColumnVisibility columnVisibility = ColumnVisibility::automatic;
    std::optional<QString> sidebarTitle;
    std::optional<QString> detailTitle;
    // Carried in the model; the split view does not read it.
    PreferredColumn preferredCompactColumn = PreferredColumn::detail;

    static ThemedNavigationSplitViewModel standard(std::optional<QString> sidebarTitle, std::optional<QString> detailTitle);
    static ThemedNavigationSplitViewModel sidebarFirst(std::optional<QString> sidebarTitle,
                                                       std::optional<QString> detailTitle);
    static ThemedNavigationSplitViewModel detailOnly(std::optional<QString> detailTitle);
    bool operator==(const ThemedNavigationSplitViewModel&) const = default;
};

// The split view's own visibility state.
enum class SplitViewVisibility { automatic, all, doubleColumn, detailOnly };

SplitViewVisibility splitViewVisibility(ThemedNavigationSplitViewModel::ColumnVisibility visibility);
// Whether the sidebar shows under `visibility`.
bool splitViewShowsSidebar(SplitViewVisibility visibility);

struct ThemedNavigationSplitViewTheme {
    enum class Style { standard, emphasized, minimal };
    struct SidebarWidth {
        enum class Kind { fixed, flexible, automatic };
        Kind kind = Kind::automatic;
        double min = 0;
        double ideal = 0;
        double max = 0;

        static SidebarWidth fixed(double width) { return {Kind::fixed, width, width, width}; }
        static SidebarWidth flexible(double min, double ideal, double max) { return {Kind::flexible, min, ideal, max}; }
        static SidebarWidth automatic() { return {}; }
        static const SidebarWidth& narrow();
        static const SidebarWidth& regular();
        static const SidebarWidth& wide();
        // The one width the split view asks for: fixed its width, flexible
        // its ideal one, automatic none.
        std::optional<double> requestedWidth() const;
    };
    Style style = Style::standard;
    SidebarWidth sidebarWidth;

    static const ThemedNavigationSplitViewTheme& standard();
    static const ThemedNavigationSplitViewTheme& emphasized();
    static const ThemedNavigationSplitViewTheme& minimal();
    static const ThemedNavigationSplitViewTheme& narrowSidebar();
    static const ThemedNavigationSplitViewTheme& wideSidebar();
};

// Whether the style gives the detail column its prominent surface.
bool splitViewEmphasizesDetail(ThemedNavigationSplitViewTheme::Style style);

class ThemedNavigationSplitViewViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedNavigationSplitViewViewModel(ThemedNavigationSplitViewModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)), m_columnVisibility(splitViewVisibility(m_model.columnVisibility)) {}
    static ThemedNavigationSplitViewViewModel* standard(std::optional<QString> sidebarTitle,
                                                        std::optional<QString> detailTitle, QObject* parent = nullptr);
    static ThemedNavigationSplitViewViewModel* sidebarFirst(std::optional<QString> sidebarTitle,
                                                            std::optional<QString> detailTitle, QObject* parent = nullptr);

    const ThemedNavigationSplitViewModel& model() const { return m_model; }
    // A new model leaves the shown columns as they are.
    void setModel(ThemedNavigationSplitViewModel model) { assign(m_model, std::move(model)); }
    SplitViewVisibility columnVisibility() const { return m_columnVisibility; }
    void setColumnVisibility(SplitViewVisibility visibility) { assign(m_columnVisibility, visibility); }

private:
    ThemedNavigationSplitViewModel m_model;
    SplitViewVisibility m_columnVisibility;
};

class ThemedNavigationSplitView final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedNavigationSplitView(ThemedNavigationSplitViewViewModel* viewModel, ThemedNavigationSplitViewTheme navigationTheme,
                              QWidget* sidebar, QWidget* detail, QWidget* parent = nullptr);
    ThemedNavigationSplitView(std::optional<QString> sidebarTitle, std::optional<QString> detailTitle,
                              ThemedNavigationSplitViewTheme navigationTheme, QWidget* sidebar, QWidget* detail,
                              QWidget* parent = nullptr);

    ThemedNavigationSplitViewViewModel* viewModel() const { return m_viewModel; }
    QSplitter* splitter() const { return m_splitter; }
    bool isSidebarShown() const;

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void sync();
    void tint();

    QPointer<ThemedNavigationSplitViewViewModel> m_viewModel;
    ThemedNavigationSplitViewTheme m_navigationTheme;
    QSplitter* m_splitter;
    QWidget* m_sidebarColumn;
    QWidget* m_detailColumn;
    QWidget* m_sidebarTitle;
    QWidget* m_detailTitle;
    QToolButton* m_toggle;
};

} // namespace PeloxComponents::Kit
