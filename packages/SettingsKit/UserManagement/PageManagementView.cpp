/*
 * Builds a settings screen as a header with a refresh button above a stack of loading, error and
 * list pages. Showing the view or pressing refresh starts loadDefinitions, and flipping a switch
 * starts updatePage; both coroutines wait for the service, store the result in m_definitions or
 * m_errorMessage, and end in render(). render() derives the visible page from those members and
 * m_isLoading, so a change to them shows only after it has run. The list is rebuilt from scratch
 * through groupedDefinitions instead of being patched in place.
 */
#include "SettingsKit/UserManagement/PageManagementView.h"

#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/UserManagement/UserManagementService.h"

#include "PeloxDesignSystem/FieldStyles.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

// Collects rows per section first, then walks the wanted names. Rows in sections "b", "a", "b"
// with no order given yield "a" with one row and "b" with two, in their incoming order. An order
// that is given but empty is still an order and yields no sections.
std::vector<PageSection> groupedDefinitions(const std::vector<PermissionDefinitionDTO>& definitions,
                                            const std::optional<QStringList>& sectionOrder) {
    // QMap keys sort by code point, which is the order without a given one.
    QMap<QString, std::vector<PermissionDefinitionDTO>> groups;
    for (const auto& definition : definitions) {
        groups[definition.section].push_back(definition);
    }
    const QStringList order = sectionOrder ? *sectionOrder : QStringList(groups.keyBegin(), groups.keyEnd());
    std::vector<PageSection> sections;
    for (const auto& name : order) {
        // constFind leaves the map as it is, whereas operator[] would insert an empty group for a
        // name that has no rows.
        const auto found = groups.constFind(name);
        if (found != groups.constEnd() && !found->empty()) {
            sections.push_back({name, *found});
        }
    }
    return sections;
}

PageManagementView::PageManagementView(UserManagementService& service, std::optional<QStringList> sectionOrder,
                                       QWidget* parent)
    : QWidget(parent), m_service(&service), m_sectionOrder(std::move(sectionOrder)) {
    setObjectName(QStringLiteral("pageManagementView"));
    setMinimumSize(600, 500);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* form = new SettingsForm(this);
    outer->addWidget(form);

    auto* header = new QWidget(form);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    auto* title = new SettingsText(tr("Page Management"), FontRole::title1, ColorRole::primaryText, header);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    titles->addWidget(title);
    titles->addWidget(new SettingsText(tr("Enable or disable pages globally for all users."), FontRole::subheadline,
                                       ColorRole::secondaryText, header));
    headerLayout->addLayout(titles);
    headerLayout->addStretch(1);
    auto* refresh = new QPushButton(Symbols::icon(QString::fromLatin1("arrow.clockwise"_symbol), QColor()), tr("Refresh"), header);
    refresh->setObjectName(QStringLiteral("pageManagementRefresh"));
    connect(refresh, &QPushButton::clicked, this, [this] { loadDefinitions(); });
    headerLayout->addWidget(refresh, 0, Qt::AlignVCenter);
    form->addRow(header);

    m_stack = new QStackedWidget(form);
    m_loadingPage = new QWidget(m_stack);
    m_loadingPage->setObjectName(QStringLiteral("pageManagementLoading"));
    auto* loadingLayout = new QVBoxLayout(m_loadingPage);
    loadingLayout->setContentsMargins(0, 32, 0, 32);
    auto* spinner = new QProgressBar(m_loadingPage);
    spinner->setRange(0, 0);
    spinner->setMaximumWidth(200);
    loadingLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    loadingLayout->addWidget(new SettingsText(tr("Loading pages..."), FontRole::body, ColorRole::secondaryText,
                                              m_loadingPage),
                             0, Qt::AlignHCenter);
    m_stack->addWidget(m_loadingPage);

    m_errorPage = new QWidget(m_stack);
    m_errorPage->setObjectName(QStringLiteral("pageManagementError"));
    // The parent widget takes ownership of this layout and installs it. render() fetches it again
    // through layout(), so it must exist before the first error is shown.
    new QVBoxLayout(m_errorPage);
    m_stack->addWidget(m_errorPage);

    m_listPage = new QWidget(m_stack);
    m_listPage->setObjectName(QStringLiteral("pageManagementList"));
    m_listLayout = new QVBoxLayout(m_listPage);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(12);
    m_stack->addWidget(m_listPage);
    form->addRow(m_stack);
    // Comes last because render() needs the stack and its pages. m_isLoading starts out true, so
    // this first call selects the loading page.
    render();
}

PageManagementView::~PageManagementView() = default;

// The returned task is dropped on purpose-neutral terms: QCoro starts the coroutine at once and
// lets it run on after its task object is gone.
void PageManagementView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loadDefinitions();
}

QCoro::Task<> PageManagementView::loadDefinitions() {
    // The view may be destroyed while the fetch is pending. This guard lives in the coroutine
    // frame, so it can still be read afterwards, when touching a member would no longer be valid.
    QPointer self(this);
    if (!m_service) {
        co_return;
    }
    auto service = m_service;
    // The flag is set and the old error cleared before the wait, so the render() below shows the
    // loading page for the duration of the fetch.
    m_isLoading = true;
    m_errorMessage.reset();
    render();
    auto fetched = co_await service->fetchPermissionDefinitions();
    if (!self) {
        co_return;
    }
    // On failure m_definitions keeps the rows of the last successful load; only the error text
    // changes.
    if (fetched) {
        m_definitions = std::move(*fetched);
    } else {
        m_errorMessage = fetched.error().message;
    }
    m_isLoading = false;
    render();
}

// The key is taken by value because the coroutine frame must own it across the wait: the switch
// whose handler passed it in may be deleted by a render() in the meantime.
QCoro::Task<> PageManagementView::updatePage(QString key, bool isEnabled) {
    QPointer self(this);
    if (!m_service) {
        co_return;
    }
    auto service = m_service;
    auto outcome = co_await service->setPageEnabled(key, isEnabled);
    if (!self) {
        co_return;
    }
    if (outcome) {
        // The row is looked up by key only after the wait, since a load finishing in between may
        // have replaced the vector and invalidated any earlier iterator. If the key is no longer
        // there, nothing is changed.
        const auto row = std::find_if(m_definitions.begin(), m_definitions.end(),
                                      [&](const PermissionDefinitionDTO& definition) { return definition.key == key; });
        if (row != m_definitions.end()) {
            row->isEnabled = isEnabled;
        }
    } else {
        // m_definitions stays untouched here, so the next list built from it has the old value.
        // The message remains until loadDefinitions resets it.
        m_errorMessage = tr("Failed to update: ") + outcome.error().message;
    }
    render();
}

// Loading takes precedence over an error, and an error over the list. With m_isLoading true and an
// error set, the loading page is the one shown.
void PageManagementView::render() {
    if (m_isLoading) {
        m_stack->setCurrentWidget(m_loadingPage);
    } else if (m_errorMessage) {
        auto* layout = m_errorPage->layout();
        // takeAt hands over the layout item but not its widget, so both are deleted. It returns
        // null once the layout is empty, which ends the loop.
        while (auto* item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        auto* panel = new PeloxPatternKit::EmptyStateView(tr("Failed to Load"),
                                                          QString::fromLatin1("exclamationmark.triangle"_symbol), *m_errorMessage,
                                                          nullptr, m_errorPage);
        panel->setObjectName(QStringLiteral("pageManagementFailure"));
        layout->addWidget(panel);
        m_stack->setCurrentWidget(m_errorPage);
    } else {
        // The stretch added at the end of the previous pass is taken out here too; its widget() is
        // null, and deleting null does nothing.
        while (auto* item = m_listLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const auto& section : groupedDefinitions(m_definitions, m_sectionOrder)) {
            auto* block = new QWidget(m_listPage);
            block->setObjectName(QStringLiteral("pageSection"));
            auto* blockLayout = new QVBoxLayout(block);
            blockLayout->setContentsMargins(0, 0, 0, 12);
            blockLayout->setSpacing(8);
            auto* name = new SettingsText(section.name, FontRole::headline, ColorRole::primaryText, block);
            name->setObjectName(QStringLiteral("pageSectionName"));
            blockLayout->addWidget(name);
            for (const auto& definition : section.items) {
                auto* row = new QWidget(block);
                row->setObjectName(QStringLiteral("pageRow"));
                auto* rowLayout = new QHBoxLayout(row);
                rowLayout->setContentsMargins(0, 2, 0, 2);
                auto* texts = new QVBoxLayout;
                texts->setSpacing(0);
                texts->addWidget(new SettingsText(definition.displayName, FontRole::body, ColorRole::primaryText, row));
                texts->addWidget(new SettingsText(definition.key, FontRole::caption, ColorRole::tertiaryText, row));
                rowLayout->addLayout(texts);
                rowLayout->addStretch(1);
                auto* toggle = new PeloxDesignSystem::BrandSwitch(QString(), row);
                toggle->setObjectName(QStringLiteral("pageSwitch:") + definition.key);
                toggle->setCheckable(true);
                // The stored value is set before toggled is connected. The other way round,
                // building an enabled row would itself call updatePage and send a write to the
                // service.
                toggle->setChecked(definition.isEnabled);
                toggle->setAccessibleName(definition.displayName);
                // The key is copied into the handler because the grouped rows being iterated are
                // temporaries that end with the loop, while the switch lives on.
                connect(toggle, &QAbstractButton::toggled, this,
                        [this, key = definition.key](bool on) { updatePage(key, on); });
                rowLayout->addWidget(toggle, 0, Qt::AlignVCenter);
                blockLayout->addWidget(row);
            }
            m_listLayout->addWidget(block);
        }
        m_listLayout->addStretch(1);
        m_stack->setCurrentWidget(m_listPage);
    }
    // Emitted after the page has been chosen, so a listener that reads the accessors or looks up
    // widgets finds the new state.
    emit stateChanged();
}

} // namespace SettingsKit

#include "moc_PageManagementView.cpp"
