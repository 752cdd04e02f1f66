#include "SettingsKit/Content/SettingsView.h"

#include "SettingsKit/Content/HighlightedText.h"
#include "SettingsKit/Content/SettingsPageRow.h"
#include "SettingsKit/Content/SidebarRowLabel.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxPatternKit/EmptyStateView.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace SettingsKit {

using namespace Symbols::Literals;

namespace {

void collectPages(const std::vector<SettingsNode>& nodes, QList<SettingsGroupConfiguration>& pages) {
    for (const auto& node : nodes) {
        if (!node.isGroup()) {
            continue;
        }
        if (node.presentation() == SettingsGroupPresentation::inline_) {
            collectPages(node.children(), pages);
        } else {
            pages.append(node.asGroupConfiguration());
        }
    }
}

QWidget* searchContent(const SettingsContentPointer& body, const std::vector<SettingsSearchResult>& results,
                       const SettingsContext& context, QWidget* parent) {
    if (context.searchText.isEmpty()) {
        return body->makeWidget(context, parent);
    }
    if (results.empty()) {
        auto* none = new PeloxPatternKit::EmptyStateView(noResultsTitle(context.searchText),
                                                         QString::fromLatin1("magnifyingglass"_symbol),
                                                         noResultsMessage(), nullptr, parent);
        none->setObjectName(QStringLiteral("settingsNoResults"));
        return none;
    }
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("settingsSearchResults"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& result : results) {
        if (QWidget* section = makeSearchResultSection(result, context, column)) {
            layout->addWidget(section);
        }
    }
    return column;
}

} // namespace

QList<SettingsGroupConfiguration> settingsPages(const std::vector<SettingsNode>& nodes) {
    QList<SettingsGroupConfiguration> pages;
    collectPages(nodes, pages);
    return pages;
}

std::vector<SettingsSearchResult> settingsSearchResults(const std::vector<SettingsNode>& nodes, const QString& text,
                                                        const SettingsSearch& search) {
    if (text.isEmpty()) {
        return {};
    }
    return search.search(nodes, text);
}

QString noResultsTitle(const QString& text) {
    return QWidget::tr("No Results for \"%1\"").arg(text);
}

QString noResultsMessage() {
    return QWidget::tr("Check the spelling or try a different search");
}

QWidget* makeSearchResultSection(const SettingsSearchResult& result, const SettingsContext& context,
                                 QWidget* parent) {
    if (!result.group.isGroup()) {
        return nullptr;
    }
    const SettingsGroupConfiguration configuration = result.group.asGroupConfiguration();
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("searchResultSection"));
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* groupLabel = new SidebarRowLabel(new HighlightedText(result.group.title(), context.searchText),
                                           result.group.icon(), result.group.baseColor(), context.sidebarChrome,
                                           context.sidebarBadgeColor);
    auto* groupRow = new SettingsPageRow(configuration, groupLabel, 0, section);
    groupRow->setObjectName(QStringLiteral("searchResultGroup"));
    layout->addWidget(groupRow);
    if (!result.isNavigation) {
        for (const auto& node : result.matchedItems) {
            auto* row = new SettingsPageRow(configuration, new HighlightedText(node.title(), context.searchText), 22,
                                            section);
            row->setObjectName(QStringLiteral("searchResultItem"));
            layout->addWidget(row);
        }
    }
    return section;
}

SettingsView::SettingsView(std::shared_ptr<const SettingsContainer> container, SettingsContext context,
                           QWidget* parent)
    : QWidget(parent), m_container(std::move(container)), m_context(std::move(context)) {
    setObjectName(QStringLiteral("settingsView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_containerWidget = m_context.style->makeContainer(containerConfiguration(), m_context, this);
    layout->addWidget(m_containerWidget);
    connect(&m_context.configurationInForce(), &SettingsConfiguration::changed, this, &SettingsView::scheduleRefresh);
    connect(&PeloxComponents::ThemeManager::shared(), &PeloxComponents::ThemeManager::changed, this,
            &SettingsView::scheduleRefresh);
}

void SettingsView::scheduleRefresh() {
    if (m_refreshPending) {
        return;
    }
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        refresh();
    });
}

void SettingsView::setSearchText(const QString& text) {
    if (text == m_searchText) {
        return;
    }
    m_searchText = text;
    refresh();
    emit searchTextChanged(m_searchText);
}

SettingsContainerConfiguration SettingsView::containerConfiguration() {
    SettingsContext context = m_context;
    context.searchText = m_searchText;
    const SettingsContentPointer body = m_container->settingsBody();
    const auto nodes = body->makeNodes(context);
    const auto results = settingsSearchResults(nodes, m_searchText, *context.search);

    SettingsContainerConfiguration configuration;
    configuration.title = tr("Settings");
    configuration.content = [body, results, searchText = m_searchText](const SettingsContext& context,
                                                                       QWidget* parent) {
        // The style's context (its chrome and badge colour) with the view's search text.
        SettingsContext inner = context;
        inner.searchText = searchText;
        return searchContent(body, results, inner, parent);
    };
    QPointer<SettingsView> self(this);
    configuration.searchText = SettingsBinding<QString>{
        [self] { return self ? self->m_searchText : QString(); },
        [self](const QString& text) {
            if (self) {
                self->setSearchText(text);
            }
        }};
    configuration.navigationPath = SettingsBinding<SettingsNavigationPath>{
        [self] { return self ? self->m_navigationPath : SettingsNavigationPath(); },
        [self](const SettingsNavigationPath& path) {
            if (self) {
                self->m_navigationPath = path;
            }
        }};
    configuration.pages = settingsPages(nodes);
    return configuration;
}

void SettingsView::refresh() {
    if (m_containerWidget) {
        m_containerWidget->setConfiguration(containerConfiguration(), m_context);
    }
}

} // namespace SettingsKit

#include "moc_SettingsView.cpp"
