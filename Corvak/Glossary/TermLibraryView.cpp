/*
 * Shows the glossary as a searchable list that can be narrowed to one category. A change to the
 * search text or the selected category ends in rebuild, which asks sections for the matching
 * groups and then replaces both the empty state and the whole list. The filter menu's items call
 * setSelectedCategory, so a choice from the menu and one made in code take the same path.
 * Activating a row pushes the term's id as a route onto the surrounding navigation stack.
 */
#include "Corvak/Glossary/TermLibraryView.h"

#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"
#include "Corvak/Glossary/GlossaryButton.h"
#include "Corvak/Glossary/GlossaryText.h"
#include "Corvak/Glossary/TermNavigationStack.h"
#include "Corvak/Glossary/TermRow.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Corvak {

using namespace GlossaryKit;
using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

TermLibraryView::TermLibraryView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("termLibrary"));
    setWindowTitle(QStringLiteral("Term Library"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 4, 12, 0);
    auto* bar = new QHBoxLayout;
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("termSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search terms"));
    m_search->setClearButtonEnabled(true);
    bar->addWidget(m_search, 1);
    m_filter = new GlossaryButton(QStringLiteral("Filter by Category"), filterSymbol(std::nullopt), FontRole::body,
                                  ColorRole::brandAccent, this);
    m_filter->setObjectName(QStringLiteral("categoryFilter"));
    m_filter->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_filter->setToolTip(m_filter->text());
    m_filter->setAccessibleName(m_filter->text());
    // Opens the menu on press, so the button needs no click handler.
    m_filter->setPopupMode(QToolButton::InstantPopup);
    // QToolButton does not take ownership of a menu, so filterMenu parents it to this view.
    m_filter->setMenu(filterMenu());
    bar->addWidget(m_filter);
    layout->addLayout(bar);

    m_content = new QStackedWidget(this);
    m_list = new QScrollArea(m_content);
    m_list->setObjectName(QStringLiteral("termList"));
    m_list->setWidgetResizable(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_content->addWidget(m_list);
    layout->addWidget(m_content, 1);
    connect(m_search, &QLineEdit::textChanged, this, &TermLibraryView::rebuild);
    // Runs last because rebuild uses m_filter, m_search, m_content and m_list. It fills the first
    // list, as no text change has fired yet.
    rebuild();
}

TermNavigationStack* TermLibraryView::section(QWidget* parent) {
    auto* stack = new TermNavigationStack(new TermLibraryView, parent);
    // The main window's bar names the section.
    stack->setShowsRootTitle(false);
    return stack;
}

QString TermLibraryView::searchText() const {
    return m_search->text();
}

void TermLibraryView::setSearchText(const QString& text) {
    // Rebuilds through textChanged, which QLineEdit emits only when the text differs, so setting
    // the same text again leaves the list alone.
    m_search->setText(text);
}

void TermLibraryView::setSelectedCategory(std::optional<TermCategory> category) {
    // Choosing the item that is already checked still triggers it; this return spares a needless
    // rebuild.
    if (category == m_selectedCategory) return;
    m_selectedCategory = category;
    // Keep the menu's check mark on the chosen item.
    const auto actions = m_filter->menu()->actions();
    // setChecked does not emit triggered, so the loop cannot call back into this method. The
    // menu's section heading is an action too, and is skipped because it is not checkable. With no
    // category, only the item without a raw value is checked; with one, only the item whose raw
    // value matches.
    for (auto* action : actions) {
        const auto raw = action->data().toString();
        if (action->isCheckable())
            action->setChecked(raw.isEmpty() ? !category : category && raw == glossaryText(rawValue(*category)));
    }
    rebuild();
}

// Works from the text and category as they stand at the call. Nothing is cached, so a result is
// out of date once either changes.
std::vector<CategorySection> TermLibraryView::sections() const {
    return termLibrarySections(m_search->text().toStdString(), m_selectedCategory);
}

QString TermLibraryView::filterSymbol(std::optional<TermCategory> category) {
    return category ? "line.3.horizontal.decrease.circle.fill"_symbol : "line.3.horizontal.decrease.circle"_symbol;
}

QString TermLibraryView::filterAccessibilityValue(std::optional<TermCategory> category) {
    return category ? glossaryText(rawValue(*category)) : QStringLiteral("All Categories");
}

// One inline "Category" choice: "All Categories", then each category with its symbol.
QMenu* TermLibraryView::filterMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("categoryFilterMenu"));
    menu->addSection(QStringLiteral("Category"));
    // An action group is exclusive by default, so checking one item unchecks the previous one.
    auto* group = new QActionGroup(menu);
    const auto addChoice = [&](const QString& title, const QString& symbol, std::optional<TermCategory> category) {
        auto* action = menu->addAction(title);
        action->setCheckable(true);
        action->setChecked(category == m_selectedCategory);
        // setSelectedCategory compares this raw value to find the item to check; "All Categories"
        // carries none.
        action->setData(category ? glossaryText(rawValue(*category)) : QString());
        if (!symbol.isEmpty()) action->setIcon(Symbols::icon(symbol, palette().color(QPalette::WindowText)));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, category] { setSelectedCategory(category); });
    };
    addChoice(QStringLiteral("All Categories"), {}, std::nullopt);
    for (const auto category : allTermCategories)
        addChoice(glossaryText(rawValue(category)), glossaryText(icon(category)), category);
    return menu;
}

void TermLibraryView::rebuild() {
    m_filter->setSymbol(filterSymbol(m_selectedCategory));
    m_filter->setAccessibleDescription(filterAccessibilityValue(m_selectedCategory));
    const auto groups = sections();
    // deleteLater keeps the old state alive until the event loop runs, so it leaves the stack
    // first. The pointer must be cleared as well: the none case below assigns nothing, and a stale
    // pointer would be added and shown again.
    if (m_emptyState) {
        m_content->removeWidget(m_emptyState);
        m_emptyState->deleteLater();
        m_emptyState = nullptr;
    }
    switch (termLibraryEmptyState(m_search->text().toStdString(), groups)) {
    case TermLibraryEmptyState::none: break;
    case TermLibraryEmptyState::searchUnavailable:
        // The text as typed, surrounding spaces included.
        m_emptyState = PeloxPatternKit::searchUnavailableState(m_search->text(), m_content);
        break;
    case TermLibraryEmptyState::noTerms:
        m_emptyState = new PeloxPatternKit::EmptyStateView(QStringLiteral("No Terms"), "text.book.closed"_symbol,
                                                            QStringLiteral("There are no terms in this category."),
                                                            nullptr, m_content);
        break;
    }
    if (m_emptyState) {
        m_emptyState->setObjectName(QStringLiteral("termLibraryEmpty"));
        m_content->addWidget(m_emptyState);
        m_content->setCurrentWidget(m_emptyState);
    } else {
        m_content->setCurrentWidget(m_list);
    }

    // Built even while an empty state is showing, so no outdated rows remain behind it. The list
    // has no parent until setWidget takes it.
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 4, 0, 12);
    rows->setSpacing(2);
    for (const auto& group : groups) {
        const auto name = glossaryText(rawValue(group.category));
        auto* header = new QHBoxLayout;
        header->setContentsMargins(8, 12, 8, 2);
        header->addWidget(new StudioSymbol(glossaryText(icon(group.category)), ColorRole::secondaryText, 14, list));
        auto* title = studioLabel(name, FontRole::footnote, ColorRole::secondaryText, list);
        title->setObjectName(QStringLiteral("sectionHeader-") + name);
        header->addWidget(title, 1);
        rows->addLayout(header);
        for (const auto& term : group.terms) {
            auto* row = new TermRow(term, list);
            const TermLibraryRoute route{glossaryText(term.id)};
            // Captures the route by value, since the loop's own copy ends with each iteration.
            connect(row, &TermRow::activated, this, [self = QPointer<TermLibraryView>(this), route] {
                if (!self) return;
                if (auto* stack = TermNavigationStack::of(self)) stack->push(route);
            });
            rows->addWidget(row);
        }
    }
    // Keeps a few rows at the top instead of spreading them over the height.
    rows->addStretch(1);
    m_list->setWidget(list); // deletes the previous list
}

} // namespace Corvak

#include "moc_TermLibraryView.cpp"
