// The root view of the Trade Forensics section. It owns the section's
// TradeForensicsViewModel (leaving the section discards both), loads the saved
// account history when first shown, and shows one page:
//   "forensicsLoading"   until the first load has applied;
//   "forensicsEmpty"     when the saved history held no transaction, with "Refresh";
//   "forensicsOverview"  the summary tiles, the accounts and the export status;
//   "forensicsPositions" the most recent positions;
//   "forensicsReview"    the positions that need a look.
// An export started from another page (Positions, Needs Review, the empty
// page) shows its progress and result at the top of that page too
// (showsExportStatus).
// Its toolbar holds the workspace picker ("Trade Forensics View"), the
// "Export Option Trades" button (off while an export runs or before the first
// load) and "Refresh" (Ctrl+R, off while a load runs). A banner at the bottom
// names an account-history store that could not be opened.
//
// "Show in File Manager" reveals the last export's folder in the desktop's file
// manager (FileRevealer). Broker and account texts are shown as plain text.
// Main thread only.
#pragma once

#include "Corvak/TradeForensics/TradeForensicsViewModel.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace Corvak {

class FeatureSectionPicker;

class TradeForensicsWorkspaceView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    enum class Page { loading, empty, overview, positions, review };
    static Page pageFor(bool hasLoaded, int totalProjectedRows, TradeForensicsViewModel::Workspace workspace);
    static QString pageName(Page page);
    // Whether `page` shows the export status: Overview always, the empty
    // page, Positions and Needs Review when the last export was started there.
    static bool showsExportStatus(Page page, std::optional<Page> exportStartedOn);

    struct Options {
        // The process's stores and the signed-in user when empty.
        std::optional<TradeForensicsViewModel::Services> services;
        // The stores' open failure; AccountHistoryStore::shared()'s when empty.
        std::function<std::optional<QString>()> storeFailure;
        // Reveals a folder; FileRevealer when empty.
        std::function<void(const QString& folder)> reveal;
    };

    explicit TradeForensicsWorkspaceView(QWidget* parent = nullptr);
    TradeForensicsWorkspaceView(Options options, QWidget* parent = nullptr);

    TradeForensicsViewModel* viewModel() const { return m_model; }
    Page page() const { return m_page; }

    // The toolbar's symbols take the theme's text colour.
    void themeDidChange() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void rebuildPage();
    void rebuildExportStatus();
    void startExport();

    Options m_options;
    TradeForensicsViewModel* m_model;
    FeatureSectionPicker* m_picker = nullptr;
    QLabel* m_updated = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_refresh = nullptr;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_exportStatus = nullptr;
    QVBoxLayout* m_exportColumn = nullptr;
    QVBoxLayout* m_pageLayout = nullptr;
    Page m_page = Page::loading;
    std::optional<Page> m_exportStartedOn;
    std::optional<TradeForensicsViewModel::Dashboard> m_shownDashboard;
    bool m_startedLoading = false;
};

} // namespace Corvak
