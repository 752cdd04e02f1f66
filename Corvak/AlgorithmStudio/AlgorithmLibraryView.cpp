/*
 * Shows a catalog as a two-page stack: a filtered list on page 0 and the chosen entry on page 1.
 * The search text and the category are the list's whole state; their setters ignore an unchanged
 * value, otherwise store it and have rebuildList make the list anew. A click on a row calls push,
 * which records the route and replaces the widget on page 1, and goBack undoes both. Icons are
 * drawn in theme colours, so applyIcons runs again when the theme or the category changes.
 */
#include "Corvak/AlgorithmStudio/AlgorithmLibraryView.h"

#include "AlgorithmStudioKit/AlgorithmLibrary.h"
#include "AlgorithmStudioKit/AlgorithmLibraryListing.h"
#include "Corvak/AlgorithmStudio/AlgorithmDetailView.h"
#include "Corvak/AlgorithmStudio/StudioLabel.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "Corvak/AlgorithmStudio/StudioSymbol.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Corvak {

using namespace AlgorithmStudioKit;
using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// One entry of the list: the name over a short description of at most two
// lines, the whole row one button (and one accessibility element).
class AlgorithmRow : public QPushButton {
public:
    AlgorithmRow(const AlgorithmDefinition& algorithm, QWidget* parent) : QPushButton(parent) {
        setObjectName(QStringLiteral("algorithmRow-") + studioText(algorithm.id));
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        // The button has no text of its own, only child labels, so a screen reader needs the name
        // and description joined here.
        setAccessibleName(studioText(algorithm.name) + QStringLiteral(", ") + studioText(algorithm.shortDescription));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 6, 8, 6);
        layout->setSpacing(2);
        auto* name = studioLabel(studioText(algorithm.name), FontRole::headline, ColorRole::primaryText, this);
        auto* description =
            studioLabel(studioText(algorithm.shortDescription), FontRole::caption, ColorRole::secondaryText, this);
        // The catalog's short descriptions are single sentences: one line each,
        // so every row has the same height however wide the list is.
        for (auto* label : {name, description}) {
            label->setWordWrap(false);
            // Lets the mouse through to the button, so that a click on the text counts as a click
            // on the row.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            layout->addWidget(label);
        }
        // The label does not wrap, so a narrow list can cut the description off; the tooltip still
        // holds it in full.
        setToolTip(studioText(algorithm.shortDescription));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // A push button sizes itself by its own text and icon, which are empty here, so the hint has
    // to come from the layout. With the fixed vertical policy this is the row's exact height:
    // labels 18 and 14 pixels high give 6 + 18 + 2 + 14 + 6 = 46.
    QSize sizeHint() const override { return layout()->sizeHint(); }
};

QWidget* sectionHeader(AlgorithmCategory category, QWidget* parent) {
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("categorySection-") + studioText(categoryTitle(category)));
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(8, 12, 8, 2);
    layout->addWidget(new StudioSymbol(studioText(categorySymbol(category)), ColorRole::secondaryText, 14, header));
    layout->addWidget(
        studioLabel(studioText(categoryTitle(category)), FontRole::subheadline, ColorRole::secondaryText, header));
    layout->addStretch(1);
    return header;
}

} // namespace

// Builds both pages, then calls applyIcons and rebuildList, which need the filter button, the back
// button and the list's layout to exist. The list page must be added to the stack before the
// destination page, since push and goBack address them by the indexes 1 and 0.
AlgorithmLibraryView::AlgorithmLibraryView(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("algorithmLibrary"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    auto* listPage = new QWidget(m_pages);
    listPage->setObjectName(QStringLiteral("libraryList"));
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(12, 8, 12, 8);
    toolbar->addWidget(studioLabel(QStringLiteral("Algorithm Library"), FontRole::title2, ColorRole::primaryText, listPage));
    toolbar->addStretch(1);
    m_search = new QLineEdit(listPage);
    m_search->setObjectName(QStringLiteral("librarySearch"));
    m_search->setPlaceholderText(QStringLiteral("Search algorithms"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(220);
    toolbar->addWidget(m_search);
    m_filter = new QToolButton(listPage);
    m_filter->setObjectName(QStringLiteral("categoryFilter"));
    m_filter->setText(QStringLiteral("Filter by Category"));
    m_filter->setToolTip(QStringLiteral("Filter by Category"));
    m_filter->setAccessibleName(QStringLiteral("Filter by Category"));
    m_filter->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_filter);
    menu->setObjectName(QStringLiteral("categoryMenu"));
    menu->addSection(QStringLiteral("Category"));
    // An action group is exclusive by default, so checking one category unchecks the one before
    // it.
    auto* choices = new QActionGroup(menu);
    // Adds one checkable entry, with an empty category standing for no filter. The object name is
    // the key by which setSelectedCategory finds the entry again, so both must build it from the
    // same title. The handler copies the category because it runs long after this constructor has
    // returned, and it listens to triggered, which setChecked does not emit.
    const auto addChoice = [&](const QString& title, std::optional<AlgorithmCategory> category) {
        auto* action = menu->addAction(title);
        action->setCheckable(true);
        action->setChecked(category == m_category);
        action->setObjectName(QStringLiteral("category-") + title);
        choices->addAction(action);
        connect(action, &QAction::triggered, this, [this, category] { setSelectedCategory(category); });
    };
    addChoice(QStringLiteral("All Categories"), std::nullopt);
    for (auto category : allCategories()) addChoice(studioText(categoryTitle(category)), category);
    m_filter->setMenu(menu);
    toolbar->addWidget(m_filter);
    listLayout->addLayout(toolbar);

    auto* scroll = new QScrollArea(listPage);
    scroll->setObjectName(QStringLiteral("libraryScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* listBody = new QWidget(scroll);
    m_listHolder = new QVBoxLayout(listBody);
    m_listHolder->setContentsMargins(12, 0, 12, 12);
    scroll->setWidget(listBody);
    listLayout->addWidget(scroll, 1);
    m_pages->addWidget(listPage);

    auto* destinationPage = new QWidget(m_pages);
    destinationPage->setObjectName(QStringLiteral("libraryDestination"));
    // The back row stays at the top of this layout for the view's life; push adds the current
    // destination below it and goBack takes only that away.
    m_destinationHolder = new QVBoxLayout(destinationPage);
    m_destinationHolder->setContentsMargins(0, 0, 0, 0);
    auto* back = new QPushButton(QStringLiteral("Algorithm Library"), destinationPage);
    back->setObjectName(QStringLiteral("libraryBack"));
    back->setFlat(true);
    back->setAccessibleName(QStringLiteral("Back"));
    connect(back, &QPushButton::clicked, this, &AlgorithmLibraryView::goBack);
    auto* backRow = new QHBoxLayout;
    backRow->setContentsMargins(8, 6, 8, 0);
    backRow->addWidget(back);
    m_destinationTitle = studioLabel({}, FontRole::headline, ColorRole::primaryText, destinationPage);
    m_destinationTitle->setObjectName(QStringLiteral("destinationTitle"));
    m_destinationTitle->setWordWrap(false);
    backRow->addSpacing(8);
    backRow->addWidget(m_destinationTitle);
    backRow->addStretch(1);
    m_destinationHolder->addLayout(backRow);
    m_pages->addWidget(destinationPage);

    connect(m_search, &QLineEdit::textChanged, this, &AlgorithmLibraryView::setSearchText);
    applyIcons();
    rebuildList();
}

QString AlgorithmLibraryView::searchText() const { return m_searchText; }

// Serves both typing, where the field already holds the text, and callers, where the field has to
// catch up. The text is stored before the field is set because setText emits textChanged and comes
// back in here: after a call with "ema" the inner call finds "ema" already stored and returns, so
// the list is built once, not twice.
void AlgorithmLibraryView::setSearchText(const QString& text) {
    if (text == m_searchText) return;
    m_searchText = text;
    if (m_search->text() != text) m_search->setText(text);
    rebuildList();
}

// Called from the menu and from code. In the second case the matching entry is not yet checked, so
// it is looked up by name and checked here. The search text stays in force, and the list is
// narrowed by both.
void AlgorithmLibraryView::setSelectedCategory(std::optional<AlgorithmCategory> category) {
    if (category == m_category) return;
    m_category = category;
    const auto title = category ? studioText(categoryTitle(*category)) : QStringLiteral("All Categories");
    if (auto* action = m_filter->menu()->findChild<QAction*>(QStringLiteral("category-") + title))
        action->setChecked(true);
    applyIcons();
    rebuildList();
}

// Shows one destination at a time: a second push replaces the first instead of stacking on it, so
// a single goBack returns to the list. The route is kept even when its id matches no entry, and
// the page then holds the empty state. Both branches must set m_destination, as the old widget has
// just been deleted.
void AlgorithmLibraryView::push(const AlgorithmLibraryRoute& route) {
    m_route = route;
    delete m_destination;
    auto* page = m_pages->widget(1);
    if (auto algorithm = AlgorithmLibrary::algorithm(route.algorithmID)) {
        auto* scroll = new QScrollArea(page);
        scroll->setObjectName(QStringLiteral("libraryDetailScroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        m_destinationTitle->setText(studioText(algorithm->name));
        // Moves the entry out, so the title above has to be read first.
        scroll->setWidget(new AlgorithmDetailView(std::move(*algorithm)));
        m_destination = scroll;
    } else {
        m_destinationTitle->clear();
        m_destination = studioEmptyState(QStringLiteral("Algorithm Unavailable"), "questionmark.circle"_symbol,
                                         QStringLiteral("This algorithm is no longer in the library."), page);
        m_destination->setObjectName(QStringLiteral("algorithmUnavailable"));
    }
    m_destinationHolder->addWidget(m_destination, 1);
    m_pages->setCurrentIndex(1);
}

// The clicked back button belongs to the page and not to m_destination, so deleting the
// destination during its click is fine. The pointer is cleared because the next push deletes
// whatever it holds, and deleting null does nothing.
void AlgorithmLibraryView::goBack() {
    m_route.reset();
    m_pages->setCurrentIndex(0);
    delete m_destination;
    m_destination = nullptr;
}

void AlgorithmLibraryView::themeDidChange() {
    applyIcons();
    Themed<QWidget>::themeDidChange();
}

void AlgorithmLibraryView::applyIcons() {
    // The back button has no member, so it is found by its object name; renaming it in the
    // constructor alone would leave it without an icon.
    if (auto* back = findChild<QPushButton*>(QStringLiteral("libraryBack")))
        back->setIcon(Symbols::icon("chevron.left"_symbol, theme().color(ColorRole::link)));
    const auto value = studioText(categoryFilterValue(m_category));
    m_filter->setIcon(Symbols::icon(studioText(categoryFilterSymbol(m_category)), theme().color(ColorRole::brandAccent)));
    // The button shows only an icon and its accessible name stays fixed, so the current choice is
    // given to assistive tools separately.
    m_filter->setAccessibleDescription(value);
    m_filter->setProperty("accessibilityValue", value);
    m_filter->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// Throws away the old content with its rows and builds a new one, which joins the page's layout at
// the end. It must not run inside a row's click handler, as it would delete the button that is
// still sending the signal; the rows therefore only call push, which leaves the list alone.
void AlgorithmLibraryView::rebuildList() {
    delete m_listContent;
    m_listContent = new QWidget;
    m_listContent->setObjectName(QStringLiteral("libraryListContent"));
    auto* column = new QVBoxLayout(m_listContent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // One converted string goes to both calls below, so the filtering and the choice of empty
    // state judge the same search.
    const auto search = m_searchText.toStdString();
    const auto sections = librarySections(AlgorithmLibrary::allAlgorithms(), search, m_category);
    switch (libraryEmptyState(sections, search)) {
    case LibraryEmptyState::none:
        for (const auto& section : sections) {
            column->addWidget(sectionHeader(section.category, m_listContent));
            for (const auto& algorithm : section.algorithms) {
                auto* row = new AlgorithmRow(algorithm, m_listContent);
                // The id is copied into the handler because the sections are local and gone by the
                // time of a click.
                connect(row, &QPushButton::clicked, this,
                        [this, id = algorithm.id] { push(AlgorithmLibraryRoute{id}); });
                column->addWidget(row);
            }
        }
        // Takes up the spare height, so a short list stays at the top instead of spreading out;
        // the empty states below take that height themselves.
        column->addStretch(1);
        break;
    case LibraryEmptyState::noSearchResults:
        column->addWidget(PeloxPatternKit::searchUnavailableState(m_searchText, m_listContent), 1);
        break;
    case LibraryEmptyState::noAlgorithms: {
        auto* empty = studioEmptyState(QStringLiteral("No Algorithms"), "function"_symbol,
                                       QStringLiteral("There are no algorithms in this category."), m_listContent);
        empty->setObjectName(QStringLiteral("noAlgorithms"));
        column->addWidget(empty, 1);
        break;
    }
    }
    m_listHolder->addWidget(m_listContent, 1);
}

} // namespace Corvak

#include "moc_AlgorithmLibraryView.cpp"
