/*
 * Builds the screen for one section of the main window and puts it in a margin-free layout. The
 * constructor picks the content by section, passes two of the sections through a super admin gate,
 * then applies the widget theme where usesWidgetTheme says so. Section and access are read once
 * during construction, so showing another section or a changed access takes a new view. Sections
 * without a screen of their own get a placeholder with their title.
 */
#include "Corvak/Shell/SectionRootView.h"

#include "Corvak/Account/AccountDashboardRootView.h"
#include "Corvak/ExperimentLog/ExperimentLogView.h"
#include "Corvak/AlgorithmStudio/AlgorithmLibraryView.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioSection.h"
#include "Corvak/AutoResearch/AutoResearchRootView.h"
#include "Corvak/FeatureGuide/FeatureGuideView.h"
#include "Corvak/Glossary/TermLibraryView.h"
#include "Corvak/Glossary/TermNavigationStack.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioView.h"
#include "Corvak/MeanReversion/MeanReversionFeatureView.h"
#include "Corvak/Navigation/AppNavigationModel.h"
#include "Corvak/OptionsPicker/OptionsPickerRootView.h"
#include "Corvak/PriceAction/PriceActionFeatureView.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodRootView.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionPanel.h"
#include "Corvak/StraddleStrangle/StraddleFeatureView.h"
#include "Corvak/TradeForensics/TradeForensicsViewModel.h"
#include "Corvak/TradeForensics/TradeForensicsWorkspaceView.h"
#include "PeloxWidgetTheme/WidgetTheme.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <utility>

namespace Corvak {

namespace {

// The size is relative to the label's own font, so it follows the application's font: 10 points
// become 16 at the standard scale and 13 at 1.3.
QLabel* titleLabel(const QString& text, QWidget* parent, double scale = 1.6) {
    auto* label = new QLabel(text, parent);
    auto font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The stretches above and below keep the title in the middle of the section's height.
QWidget* placeholder(AppSection section, QWidget* parent) {
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("sectionPlaceholder"));
    auto* layout = new QVBoxLayout(view);
    layout->addStretch();
    layout->addWidget(titleLabel(AppSections::title(section), view));
    layout->addStretch();
    return view;
}

// The Schwab connection's status (or the note that Schwab isn't set up) above
// the accounts, positions, orders, transactions and history.
QWidget* accountSection(QWidget* parent) {
    auto* view = new QWidget(parent);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new SchwabConnectionPanel(schwabConnection(parent), view);
    auto* root = new AccountDashboardRootView(schwabConnection(parent), view);
    // The status line says so when the accounts under it did not load.
    QObject::connect(root, &AccountDashboardRootView::loadFailureChanged, panel, &SchwabConnectionPanel::setLoadFailure);
    // The connection reports only later changes, so a failure that the dashboard already holds
    // after its construction has to be copied over once by hand.
    panel->setLoadFailure(root->loadFailure());
    layout->addWidget(panel);
    layout->addWidget(root, 1);
    return view;
}

// Takes over `content`: it is either returned for display or deleted, so the caller must use only
// the returned widget. The content is an argument and therefore already built when the access is
// tested, which means its constructor runs even for users who end up seeing the notice. Granted
// returns it unchanged, checking gives a progress bar, and any other access gives the notice.
QWidget* superAdminGate(AppSection section, AdminAccess access, QWidget* content, QWidget* parent) {
    if (access == AdminAccess::granted) {
        return content;
    }
    // Without this the refused content would remain a child of the section view, outside its
    // layout, until that view is destroyed.
    delete content;
    auto* view = new QWidget(parent);
    auto* layout = new QVBoxLayout(view);
    layout->addStretch();
    if (access == AdminAccess::checking) {
        view->setObjectName(QStringLiteral("superAdminChecking"));
        auto* progress = new QProgressBar(view);
        progress->setRange(0, 0); // indeterminate
        progress->setMaximumWidth(240);
        layout->addWidget(progress, 0, Qt::AlignCenter);
    } else {
        view->setObjectName(QStringLiteral("superAdminNotice"));
        auto* symbol = new QLabel(QStringLiteral("🔒"), view);
        symbol->setAlignment(Qt::AlignCenter);
        layout->addWidget(symbol);
        layout->addWidget(titleLabel(QStringLiteral("Super admins only"), view, 1.3));
        auto* description = new QLabel(SectionRootView::superAdminNoticeText(section), view);
        description->setObjectName(QStringLiteral("superAdminDescription"));
        description->setAlignment(Qt::AlignCenter);
        layout->addWidget(description);
    }
    layout->addStretch();
    return view;
}

} // namespace

SectionRootView::SectionRootView(AppSection section, AdminAccess access, QWidget* parent)
    : QWidget(parent), m_section(section) {
    setObjectName(QStringLiteral("sectionRoot-") + AppSections::rawValue(section));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* content = nullptr;
    switch (section) {
    case AppSection::features:
        // The gate covers this section and autoResearch only; for the others `access` has no
        // effect here.
        content = superAdminGate(section, access, new FeatureGuideView(this), this);
        break;
    case AppSection::autoResearch:
        content = superAdminGate(section, access, AutoResearchRootView::section(this), this);
        break;
    case AppSection::account:
        content = accountSection(this);
        break;
    case AppSection::liveSimulation:
        content = LiveSimulationStudioView::section(this);
        break;
    case AppSection::straddleStrangle:
        content = new StraddleFeatureView(this);
        break;
    case AppSection::priceAction:
        content = PriceActionFeatureView::section(this);
        break;
    case AppSection::meanReversion:
        content = MeanReversionFeatureView::section(this);
        break;
    case AppSection::experimentLog: {
        auto* log = new ExperimentLogView(this);
        // The notice's button switches this window to the Algorithm Studio section.
        connect(log, &ExperimentLogView::openAlgorithmStudioRequested, this, [this] {
            // Walks up from this view and looks only at the direct children of each ancestor, so
            // the nearest navigation model wins. A recursive search from a high ancestor could
            // find a model that belongs to another window. If no ancestor has one, the button does
            // nothing.
            for (QObject* ancestor = this; ancestor; ancestor = ancestor->parent()) {
                if (auto* navigation = ancestor->findChild<AppNavigationModel*>(QString(), Qt::FindDirectChildrenOnly)) {
                    // Changing the section replaces the detail stack, possibly with this view in
                    // it, so the walk must end here and not touch the view or its parents again.
                    navigation->setSelectedSection(AppSection::algorithmStudio);
                    return;
                }
            }
        });
        content = log;
        break;
    }
    case AppSection::optionsPicker:
        content = new OptionsPickerRootView(schwabConnection(parent), this);
        break;
    case AppSection::robinhood:
        content = new RobinhoodRootView(this);
        break;
    case AppSection::algorithmStudio:
        content = algorithmStudioSection(this);
        break;
    case AppSection::algorithmLibrary:
        content = new AlgorithmLibraryView(this);
        break;
    case AppSection::tradeForensics: {
        // The section runs on the app's clock, which the Schwab connection carries.
        auto* connection = schwabConnection(parent);
        TradeForensicsWorkspaceView::Options options;
        // Without a Schwab connection there is no clock to hand over, and the services are asked
        // for with a null one.
        options.services = TradeForensicsViewModel::standardServices(connection ? &connection->clock() : nullptr);
        content = new TradeForensicsWorkspaceView(std::move(options), this);
        break;
    }
    case AppSection::termLibrary:
        content = TermLibraryView::section(this);
        break;
    default:
        // A section added to the enum but not to this switch lands here and shows its title only.
        content = placeholder(section, this);
        break;
    }
    // Applied to what the gate returned, so for autoResearch the progress bar or the notice is
    // themed as well. The features section is gated but not listed, so it keeps the plain look in
    // every access state.
    if (usesWidgetTheme(section)) {
        PeloxWidgetTheme::applyWidgetTheme(content);
    }
    layout->addWidget(content);
}

// Works as a list of sections that opt in; a new section stays unthemed until it is added here.
bool SectionRootView::usesWidgetTheme(AppSection section) {
    switch (section) {
    case AppSection::liveSimulation:
    case AppSection::priceAction:
    case AppSection::straddleStrangle:
    case AppSection::optionsPicker:
    case AppSection::account:
    case AppSection::tradeForensics:
    case AppSection::algorithmStudio:
    case AppSection::autoResearch:
        return true;
    default:
        return false;
    }
}

QString SectionRootView::navigationTitle() const {
    return AppSections::title(m_section);
}

// The gate in this file builds its description from this text, so the section's title should read
// well as the start of a sentence.
QString SectionRootView::superAdminNoticeText(AppSection section) {
    return AppSections::title(section) + QStringLiteral(" is available to Corvak super admins.");
}

} // namespace Corvak

#include "moc_SectionRootView.cpp"
