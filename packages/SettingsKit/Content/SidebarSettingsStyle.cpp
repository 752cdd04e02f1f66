/*
 * Builds the two-column settings screen: a sidebar with search field and row list, and a detail
 * column for the chosen page. A new configuration replaces the list's rows, while splitter, search
 * field and scroll area live as long as the container. Clicks, page requests and changed pages all
 * end in one selection step, which rebuilds the detail page only if the selected group really
 * differs. The rules for picking a group sit in a function without widgets, so they can be
 * followed on plain values.
 */
#include "SettingsKit/Content/SidebarSettingsStyle.h"

#include "SettingsKit/Content/SidebarRowLabel.h"

#include "SettingsKit/Parts/SidebarProfileHeader.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/FieldStyles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace SettingsKit {

using PeloxComponents::ColorRole;

namespace {

// A list surface: the theme's secondary background for the brand chrome, the
// palette's base for the native one.
class ListSurface final : public PeloxComponents::Themed<QWidget> {
public:
    ListSurface(SidebarChrome chrome, QWidget* parent) : Themed<QWidget>(parent), m_chrome(chrome) {
        setObjectName(QStringLiteral("settingsSidebarSurface"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The colour is looked up at each paint and not stored, so a repaint is enough to pick up
        // a new theme or palette.
        painter.fillRect(rect(), m_chrome == SidebarChrome::pelox ? theme().color(ColorRole::secondaryBackground)
                                                                  : palette().color(QPalette::Base));
    }

private:
    SidebarChrome m_chrome;
};

// An inline group as part of the list itself: an upper-case header with the group's content below
// it. A group without content, or whose content function returns null, shows just the header.
class SidebarInlineSection final : public QWidget {
public:
    SidebarInlineSection(const SettingsGroupConfiguration& configuration, const SettingsContext& context,
                         QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("sidebarInlineSection"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 10, 0, 4);
        layout->setSpacing(2);
        auto* header = new QLabel(configuration.title.toUpper(), this);
        header->setObjectName(QStringLiteral("sidebarSectionHeader"));
        header->setTextFormat(Qt::PlainText);
        header->setContentsMargins(10, 0, 8, 2);
        QFont font;
        // Scaled from the application's default font: at 12 points the header gets 10.2.
        font.setPointSizeF(QFont().pointSizeF() * 0.85);
        font.setWeight(QFont::DemiBold);
        header->setFont(font);
        header->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(header);
        if (QWidget* content = configuration.content ? configuration.content(context, this) : nullptr) {
            layout->addWidget(content);
        }
    }
};

// Fills the detail column while no group is selected, which happens when there are no pages.
QWidget* selectPrompt(QWidget* parent) {
    auto* surface = new PeloxComponents::ThemedSurface(ColorRole::primaryBackground, parent);
    surface->setObjectName(QStringLiteral("settingsSelectPrompt"));
    auto* layout = new QVBoxLayout(surface);
    auto* text = new PeloxComponents::ThemedText(QWidget::tr("Select a setting"), PeloxComponents::FontRole::body,
                                                 ColorRole::secondaryText, surface);
    layout->addWidget(text, 0, Qt::AlignCenter);
    return surface;
}

} // namespace

// One instance, made at the first call and shared by all callers.
AnySettingsStyle defaultSettingsStyle() {
    static const AnySettingsStyle style =
        std::make_shared<SidebarSettingsStyle>(SidebarChrome::pelox, SidebarBadgeColor::brand, true);
    return style;
}

// The container is configured before it is returned, so the caller gets a screen that already has
// its rows and a detail page or prompt.
SettingsContainerWidget* SidebarSettingsStyle::makeContainer(const SettingsContainerConfiguration& configuration,
                                                             const SettingsContext& context, QWidget* parent) const {
    auto* container = new SidebarContainer(m_chrome, m_badgeColor, m_removesSidebarToggle, parent);
    container->setConfiguration(configuration, context);
    return container;
}

// An inline group puts its content straight into the list. Any other group becomes a row that
// carries its configuration, and the content of that page is made later, when SettingsDetailPage
// is built for it.
QWidget* SidebarSettingsStyle::makeGroup(const SettingsGroupConfiguration& configuration,
                                         const SettingsContext& context, QWidget* parent) const {
    if (configuration.presentation == SettingsGroupPresentation::inline_) {
        return new SidebarInlineSection(configuration, context, parent);
    }
    // Chrome and badge colour come from the context, where SidebarContainer::setConfiguration has
    // put its own values, so the rows match the container around them.
    auto* label = new SidebarRowLabel(sidebarTitle(configuration.title), configuration.icon,
                                      configuration.baseColor, context.sidebarChrome, context.sidebarBadgeColor);
    auto* row = new SettingsPageRow(configuration, label, 0, parent);
    row->setObjectName(QStringLiteral("sidebarNavigationLink"));
    return row;
}

QWidget* SidebarSettingsStyle::makeItem(const SettingsItemConfiguration& configuration,
                                        const SettingsContext& context, QWidget* parent) const {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("settingsItemRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 4, 10, 4);
    auto* title = new QLabel(configuration.title, row);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    // The stretch pushes the control to the far end of the row; without a control the title stands
    // alone.
    layout->addStretch(1);
    if (QWidget* control = configuration.content ? configuration.content(context, row) : nullptr) {
        layout->addWidget(control);
    }
    return row;
}

// Picks the group to show in three steps: the page a pending request names, else the page equal to
// the current selection, else the first page. With pages A, B and C, B selected and pending
// request 7 for C, the result is C with 7 recorded as applied. If no page is titled C, B stays and
// 7 is not recorded, so a later update with new pages can still fulfil it. Without pages the
// selection becomes empty.
SidebarSelection updatedSidebarSelection(const QList<SettingsGroupConfiguration>& pages,
                                         const SidebarSelection& current,
                                         const std::optional<SettingsPageRequest>& request) {
    SidebarSelection next = current;
    const auto pending = pendingRequest(request, current.appliedRequestID);
    std::optional<SettingsGroupConfiguration> candidate;
    if (pending) {
        for (const auto& page : pages) {
            // Requests match by title, and the first of several pages with the same title wins.
            if (page.title == pending->title) {
                candidate = page;
                break;
            }
        }
    }
    if (!candidate && current.selectedGroup) {
        for (const auto& page : pages) {
            if (page == *current.selectedGroup) {
                candidate = page;
                break;
            }
        }
    }
    if (!candidate && !pages.isEmpty()) {
        candidate = pages.first();
    }
    // The candidate may come from one of the fallbacks, so the title is compared again before the
    // request counts as applied.
    if (pending && candidate && candidate->title == pending->title) {
        next.appliedRequestID = pending->id;
    }
    // The second part runs only when both sides agree on having a value, so with a candidate
    // present the current group can be dereferenced.
    const bool differs = candidate.has_value() != current.selectedGroup.has_value() ||
                         (candidate && !(*candidate == *current.selectedGroup));
    if (differs) {
        next.selectedGroup = candidate;
    }
    return next;
}

// Builds the lasting frame of the screen. The list and the detail column stay empty until
// setConfiguration fills them.
SidebarContainer::SidebarContainer(SidebarChrome chrome, SidebarBadgeColor badgeColor, bool removesSidebarToggle,
                                   QWidget* parent)
    : SettingsContainerWidget(parent), m_chrome(chrome), m_badgeColor(badgeColor) {
    setObjectName(QStringLiteral("sidebarContainer"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("settingsSplitter"));
    // With the flag set, the user cannot drag either column down to nothing.
    m_splitter->setChildrenCollapsible(!removesSidebarToggle);
    layout->addWidget(m_splitter);

    auto* sidebar = new ListSurface(chrome, m_splitter);
    sidebar->setObjectName(QStringLiteral("settingsSidebar"));
    sidebar->setMinimumWidth(180);
    m_sidebarLayout = new QVBoxLayout(sidebar);
    m_sidebarLayout->setContentsMargins(0, 8, 0, 0);
    m_sidebarLayout->setSpacing(0);
    auto* search = new PeloxDesignSystem::BrandSearchField(sidebar);
    search->setClearsText(true);
    m_searchField = search;
    m_searchField->setObjectName(QStringLiteral("settingsSearchField"));
    m_searchField->setPlaceholderText(tr("Search settings"));
    auto* searchRow = new QWidget(sidebar);
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(8, 0, 8, 6);
    searchLayout->addWidget(m_searchField);
    m_sidebarLayout->addWidget(searchRow);
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Text equal to the bound value is not written back, which keeps an unchanged value from
        // setting off another round of configuration.
        if (m_configuration.searchText && text != m_configuration.searchText->get()) {
            m_configuration.searchText->set(text);
        }
    });
    m_list = new QScrollArea(sidebar);
    m_list->setObjectName(QStringLiteral("settingsSidebarList"));
    m_list->setWidgetResizable(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->viewport()->setAutoFillBackground(false);
    m_sidebarLayout->addWidget(m_list, 1);

    m_detailColumn = new QWidget(m_splitter);
    m_detailColumn->setObjectName(QStringLiteral("settingsDetailColumn"));
    auto* detailLayout = new QVBoxLayout(m_detailColumn);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    // The order counts: the sidebar is index 0 and the detail column index 1 in the stretch
    // factors and sizes below. With stretch 0 and 1, extra width goes to the detail column.
    m_splitter->addWidget(sidebar);
    m_splitter->addWidget(m_detailColumn);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({SidebarSettingsStyle::sidebarWidth(chrome), 600});
}

// Takes over a new configuration: header on the first call, then search field, list rows,
// selection and marks. The rows are always made anew, but the open detail page is left alone while
// the pages are equal, so its state outlasts a refresh.
void SidebarContainer::setConfiguration(const SettingsContainerConfiguration& configuration,
                                        const SettingsContext& context) {
    // Compared before the next line overwrites the old pages. The first call counts as changed
    // even with no pages, so that the prompt gets made.
    const bool pagesChanged = !m_configured || configuration.pages != m_configuration.pages;
    m_configuration = configuration;
    m_context = context;
    // The container's own look replaces whatever the context carried, since rows and sections are
    // made from this context.
    m_context.sidebarChrome = m_chrome;
    m_context.sidebarBadgeColor = m_badgeColor;
    if (!m_configured) {
        placeProfileHeader();
    }

    m_searchField->parentWidget()->setVisible(m_configuration.searchText.has_value());
    if (m_configuration.searchText) {
        const QString text = m_configuration.searchText->get();
        // An equal text is not set again, because setText would move the cursor to the end while
        // the user types in the middle. The blocker keeps a text that came from the binding from
        // being reported back to it.
        if (m_searchField->text() != text) {
            const QSignalBlocker block(m_searchField);
            m_searchField->setText(text);
        }
    }

    // The old rows may be inside the call that led here (a click that changed
    // the settings configuration), so they go once control returns to the loop.
    if (QWidget* old = m_list->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    // The surface joins the window before the content is made, so the content
    // finds what the window's environment holds.
    auto* surface = new QWidget;
    surface->setObjectName(QStringLiteral("settingsSidebarContent"));
    auto* column = new QVBoxLayout(surface);
    column->setContentsMargins(6, 0, 6, 8);
    column->setSpacing(0);
    m_list->setWidget(surface);
    // The list shows the sidebar's own background (setWidget turns filling on).
    surface->setAutoFillBackground(false);
    if (QWidget* content = m_configuration.content ? m_configuration.content(m_context, surface) : nullptr) {
        column->addWidget(content);
    }
    column->addStretch(1);
    surface->show();
    m_listContent = surface;

    if (pagesChanged) {
        runSelectionUpdate();
    }
    m_configured = true;
    // Runs even if the selection stayed the same, because the rows above are new.
    refreshSelectionMarks();
}

void SidebarContainer::placeProfileHeader() {
    // Only the native look shows the signed-in user above the list.
    if (m_chrome != SidebarChrome::native || !m_context.profileHeaderConfiguration || m_context.hidesSidebarProfile) {
        return;
    }
    auto* header = new QWidget(m_sidebarLayout->parentWidget());
    header->setObjectName(QStringLiteral("settingsProfileHeader"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 4, 0, 8);
    column->addWidget(new SidebarProfileHeader(*m_context.profileHeaderConfiguration, header));
    auto* divider = new QFrame(header);
    divider->setObjectName(QStringLiteral("settingsProfileDivider"));
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);
    // The search row is already in the layout, so index 0 places the header above it.
    m_sidebarLayout->insertWidget(0, header);
    m_header = header;
}

// An equal request is ignored. One that arrives before the first configuration finds no pages, so
// the prompt shows and the request is not recorded as applied; the first setConfiguration then
// tries it again.
void SidebarContainer::setPageRequest(std::optional<SettingsPageRequest> request) {
    if (request == m_pageRequest) {
        return;
    }
    m_pageRequest = std::move(request);
    runSelectionUpdate();
    refreshSelectionMarks();
}

void SidebarContainer::runSelectionUpdate() {
    const auto next = updatedSidebarSelection(m_configuration.pages, m_selection, m_pageRequest);
    // Only the request id is copied here. The group goes through select(), which compares it with
    // the old one; storing it first would make each change look like no change and leave the old
    // page standing.
    m_selection.appliedRequestID = next.appliedRequestID;
    select(next.selectedGroup);
}

// Leaves the applied request id as it is, so a request already fulfilled does not pull the user
// back from the row chosen here.
void SidebarContainer::activateRow(const SettingsGroupConfiguration& tag) {
    select(tag);
    refreshSelectionMarks();
}

void SidebarContainer::select(const std::optional<SettingsGroupConfiguration>& group) {
    const bool same = group.has_value() == m_selection.selectedGroup.has_value() &&
                      (!group || *group == *m_selection.selectedGroup);
    // Two absent groups also count as the same, so the check for an existing detail widget is what
    // lets the very first call build the prompt.
    if (same && m_detail != nullptr) {
        return;
    }
    m_selection.selectedGroup = group;
    showDetail();
}

void SidebarContainer::showDetail() {
    if (m_detail != nullptr) {
        // A page's own control may have caused this; it goes once its event is done.
        m_detail->hide();
        // Losing its parent also takes the old page out of the column's layout, so it holds no
        // space beside its successor until it is deleted.
        m_detail->setParent(nullptr);
        m_detail->deleteLater();
    }
    m_detail = m_selection.selectedGroup ? new SettingsDetailPage(*m_selection.selectedGroup, m_context, m_detailColumn)
                                         : selectPrompt(m_detailColumn);
    m_detailColumn->layout()->addWidget(m_detail);
    m_detail->show();
}

// Installed on the application, so it sees key presses meant for other widgets and windows too.
// F12 is consumed here and other events pass on to the base class.
bool SidebarContainer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F12) {
            // Holding the key down toggles once; the repeats are swallowed without effect.
            if (!key->isAutoRepeat()) {
                SettingsConfiguration::shared().toggleDeveloperSettings();
            }
            return true;
        }
    }
    return SettingsContainerWidget::eventFilter(watched, event);
}

// The filter is active only while the container is shown. The flag pairs installing with removing,
// so a further show event does not install it again.
void SidebarContainer::showEvent(QShowEvent* event) {
    if (!m_monitorInstalled) {
        qApp->installEventFilter(this);
        m_monitorInstalled = true;
    }
    SettingsContainerWidget::showEvent(event);
}

void SidebarContainer::hideEvent(QHideEvent* event) {
    if (m_monitorInstalled) {
        qApp->removeEventFilter(this);
        m_monitorInstalled = false;
    }
    SettingsContainerWidget::hideEvent(event);
}

// The title stands above the scroll area and stays in place while the content scrolls. The page's
// bottom margin is 0 and the holder has 16 instead, so content runs to the window's edge but its
// end scrolls clear of it.
SettingsDetailPage::SettingsDetailPage(const SettingsGroupConfiguration& configuration,
                                       const SettingsContext& context, QWidget* parent)
    : Themed<QWidget>(parent), m_title(configuration.title) {
    setObjectName(QStringLiteral("settingsDetailPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 0);
    layout->setSpacing(12);
    auto* title = new PeloxComponents::ThemedText(configuration.title, PeloxComponents::FontRole::title2,
                                                  ColorRole::primaryText, this);
    title->setObjectName(QStringLiteral("settingsDetailTitle"));
    layout->addWidget(title);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("settingsDetailScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    auto* holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 16);
    // The holder joins the page before the content is made, so the content can reach the window's
    // environment through its parents.
    scroll->setWidget(holder);
    // Needed again after setWidget, so that the background painted by the page shows through.
    holder->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);
    QWidget* content = configuration.content ? configuration.content(context, holder) : nullptr;
    if (content) {
        column->addWidget(content);
    }
    // A page that fills what it is given (a document in a web view, a list)
    // takes the page's whole height; a page of rows keeps its own height
    // and the space below it stays empty. A web view's own height hint is
    // a few lines, so the stretch below would leave it almost none.
    if (content && (column->itemAt(0)->expandingDirections() & Qt::Vertical)) {
        column->setStretch(0, 1);
    } else {
        column->addStretch(1);
    }
}

void SettingsDetailPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), theme().color(ColorRole::primaryBackground));
}

} // namespace SettingsKit

#include "moc_SidebarSettingsStyle.cpp"
