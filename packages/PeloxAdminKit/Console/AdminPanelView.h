// The admin panel: a search over its nine sections, the "System Overview"
// block of six statistic cards, a grid of section cards, and Refresh and
// Export Data. Activating a card opens that section's screen over the
// panel's view model, with a Back button to the grid. The users section
// shows the screen the host supplies, or the view model's user list. Each
// showing of the panel loads all data once. Main thread.
#pragma once

#include "PeloxAdminKit/Console/AdminRecords.h"

#include <QWidget>

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QBoxLayout;

namespace Clock {
class TimeSource;
}

namespace PeloxAdminKit {

class AdminPanelViewModel;

class AdminPanelView : public QWidget {
    Q_OBJECT
public:
    using ScreenFactory = std::function<QWidget*(AdminPanelViewModel& viewModel, QWidget* parent)>;

    AdminPanelView(AdminPanelViewModel& viewModel, const Clock::TimeSource& clock, ScreenFactory usersScreen = {},
                   QWidget* parent = nullptr);

    void setSearchText(const QString& text);
    std::vector<AdminSection> visibleSections() const;
    // Opens the section's screen; showRoot() goes back to the grid.
    void openSection(AdminSection section);
    void showRoot();
    // The open section's screen, or null on the grid.
    QWidget* currentScreen() const { return m_screen; }
    void openExport();

signals:
    // A section's screen opened (from a card or openSection).
    void sectionOpened(PeloxAdminKit::AdminSection section);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void renderStats();
    void renderSections();
    QWidget* makeScreen(AdminSection section, QWidget* parent);

    AdminPanelViewModel& m_viewModel;
    const Clock::TimeSource& m_clock;
    ScreenFactory m_usersScreen;
    QStackedWidget* m_stack;
    QLineEdit* m_search;
    QGridLayout* m_stats;
    QGridLayout* m_sections;
    QWidget* m_detail;
    QBoxLayout* m_detailBody;
    QWidget* m_screen = nullptr;
    bool m_loadedOnce = false;
};

} // namespace PeloxAdminKit
