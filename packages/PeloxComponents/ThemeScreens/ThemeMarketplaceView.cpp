/*
 * Shows the marketplace entries as a two-column grid of cards filtered by category and search
 * text, and applies the one the user picks. The filters live in the browser object; a change to
 * them or to the registry goes through rebuild(), which makes the cards anew from the visible
 * entries. A card click opens a detail sheet in a dialog, and the sheet's request comes back to
 * applyEntry(). A successful apply keeps the cards and only updates their active marks.
 */
#include "PeloxComponents/ThemeScreens/ThemeMarketplaceView.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxComponents/ThemeScreens/MarketplaceParts.h"
#include "PeloxComponents/ThemeScreens/ThemeApplying.h"
#include "PeloxComponents/ThemeScreens/ThemeDetailSheet.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace PeloxComponents {

using namespace Symbols::Literals;

// Empty when the manager has no theme, in which case no card with a real id counts as active.
QString MarketplaceBrowser::activeThemeId() const {
    const auto current = m_manager.currentTheme();
    return current ? current->id() : QString();
}

// Returns the message to show on failure and nothing on success. The marketplace and the catalogue
// are separate, so an entry can be listed here without being in the catalogue; that case is tested
// first to give it its own message, although applyThemeId() would refuse it too.
std::optional<QString> MarketplaceBrowser::apply(const MarketplaceThemeEntry& entry) const {
    if (!m_manager.library().entry(entry.id)) {
        return QObject::tr("“%1” is not installed in this app's theme catalogue, so it cannot be applied.").arg(entry.name);
    }
    if (!applyThemeId(m_manager, entry.id)) {
        return QObject::tr("“%1” could not be applied; the app keeps its current theme.").arg(entry.name);
    }
    return std::nullopt;
}

// A null manager selects the shared one. The registry and the manager have to outlive the view,
// which goes on using both after construction.
ThemeMarketplaceView::ThemeMarketplaceView(ThemeMarketplaceRegistry& registry, ThemeManager* manager, QWidget* parent)
    : QWidget(parent), m_browser(registry, manager ? *manager : ThemeManager::shared()) {
    setObjectName(QStringLiteral("themeMarketplace"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(16, 16, 16, 4);
    titleRow->addWidget(new ThemedText(tr("Theme Marketplace"), FontRole::title2, ColorRole::primaryText, this));
    titleRow->addStretch();
    outer->addLayout(titleRow);

    auto* pillScroll = new QScrollArea(this);
    pillScroll->setFrameShape(QFrame::NoFrame);
    pillScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pillScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pillScroll->setWidgetResizable(true);
    auto* pillRow = new QWidget(pillScroll);
    auto* pills = new QHBoxLayout(pillRow);
    pills->setContentsMargins(16, 12, 16, 12);
    pills->setSpacing(8);
    m_pills = new QButtonGroup(this);
    m_pills->setExclusive(true);
    for (const auto category : allMarketplaceCategories()) {
        auto* pill = new CategoryPill(category, pillRow);
        pill->setChecked(category == m_browser.category);
        // The category's number serves as the button id, which lets idClicked be cast straight
        // back to a category and setCategory() find the pill to check.
        m_pills->addButton(pill, static_cast<int>(category));
        pills->addWidget(pill);
    }
    pills->addStretch();
    pillScroll->setWidget(pillRow);
    // The height is taken from the filled row, so this has to come after the pills are added; the
    // 4 is slack on top of the hint.
    pillScroll->setFixedHeight(pillRow->sizeHint().height() + 4);
    outer->addWidget(pillScroll);
    connect(m_pills, &QButtonGroup::idClicked, this,
            [this](int id) { setCategory(static_cast<ThemeMarketplaceCategory>(id)); });

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("marketplaceSearch"));
    m_search->setPlaceholderText(tr("Search themes..."));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(Symbols::icon(QString::fromLatin1("magnifyingglass"_symbol),
                                      resolvedTheme(this).color(ColorRole::secondaryText)),
                        QLineEdit::LeadingPosition);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 4, 16, 12);
    searchRow->addWidget(m_search);
    outer->addLayout(searchRow);
    // Every change of the text, typed or set by code, lands here, so the field and the browser's
    // query stay in step.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_browser.query = text;
        rebuild();
    });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("marketplaceStatus"));
    m_status->setWordWrap(true);
    m_status->setContentsMargins(16, 0, 16, 8);
    m_status->hide();
    outer->addWidget(m_status);

    m_stack = new QStackedWidget(this);
    auto* scroll = new QScrollArea(m_stack);
    scroll->setObjectName(QStringLiteral("marketplaceGrid"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_grid = new QWidget(scroll);
    m_gridLayout = new QGridLayout(m_grid);
    m_gridLayout->setContentsMargins(16, 4, 16, 16);
    m_gridLayout->setHorizontalSpacing(16);
    m_gridLayout->setVerticalSpacing(16);
    scroll->setWidget(m_grid);
    // The order of the two pages matters: rebuild() picks them by number, 0 for the grid and 1 for
    // the empty message.
    m_stack->addWidget(scroll);

    auto* empty = new QWidget(m_stack);
    empty->setObjectName(QStringLiteral("marketplaceEmpty"));
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch();
    auto* glass = new QLabel(empty);
    glass->setPixmap(Symbols::pixmap(QString::fromLatin1("magnifyingglass"_symbol), 48,
                                     resolvedTheme(this).color(ColorRole::tertiaryText), devicePixelRatioF()));
    glass->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(glass);
    auto* none = new ThemedText(tr("No themes found"), FontRole::headline, ColorRole::primaryText, empty);
    emptyColumn->addWidget(none, 0, Qt::AlignHCenter);
    emptyColumn->addWidget(new ThemedText(tr("Try adjusting your filters or search query"), FontRole::subheadline,
                                          ColorRole::secondaryText, empty),
                           0, Qt::AlignHCenter);
    emptyColumn->addStretch();
    m_stack->addWidget(empty);
    outer->addWidget(m_stack, 1);

    // Swatches are cached by entry id, so they are dropped before rebuilding; an entry that kept
    // its id but got a new token file would otherwise show its old colours.
    connect(&registry, &ThemeMarketplaceRegistry::changed, this, [this] {
        m_swatches.clear();
        rebuild();
    });
    // The first fill comes last because it needs the grid layout and both pages of the stack.
    rebuild();
}

ThemeMarketplaceView::~ThemeMarketplaceView() {
    if (m_dialog) {
        m_dialog->deleteLater();
    }
}

ThemeDetailSheet* ThemeMarketplaceView::detailSheet() const {
    return m_sheet.data();
}

// Serves both pill clicks and calls from code. Checking the pill does not emit idClicked, so this
// does not call itself again, and the exclusive group unchecks the previous pill.
void ThemeMarketplaceView::setCategory(ThemeMarketplaceCategory category) {
    m_browser.category = category;
    if (auto* pill = m_pills->button(static_cast<int>(category))) {
        pill->setChecked(true);
    }
    rebuild();
}

// Goes through the search field, whose textChanged handler stores the query and rebuilds. Setting
// the text it already has emits nothing and so rebuilds nothing.
void ThemeMarketplaceView::setQuery(const QString& query) {
    m_search->setText(query);
}

// Builds an entry's swatches on first use and keeps them, so typing in the search field does not
// rebuild a theme for each card. The reference points into the cache and should be used before the
// cache changes; the card takes its own copy.
const QList<ThemeColor>& ThemeMarketplaceView::swatchesFor(const MarketplaceThemeEntry& entry) {
    auto it = m_swatches.find(entry.id);
    if (it == m_swatches.end()) {
        it = m_swatches.insert(entry.id, themeSwatches(entry));
    }
    return *it;
}

void ThemeMarketplaceView::rebuild() {
    for (ThemeCardView* card : m_cards) {
        m_gridLayout->removeWidget(card);
        // Deletion waits for the event loop, so a rebuild set off while a card is still handling
        // an event does not destroy it midway. m_cards is emptied at once, so the old cards are
        // not touched again.
        card->deleteLater();
    }
    m_cards.clear();
    const auto entries = m_browser.visibleEntries();
    const QString active = m_browser.activeThemeId();
    int index = 0;
    for (const auto& entry : entries) {
        auto* card = new ThemeCardView(entry, swatchesFor(entry), entry.id == active, m_grid);
        // The entry is captured by value because the list it comes from ends with this function,
        // while the card can be clicked much later.
        connect(card, &ThemeCardView::clicked, this, [this, entry] { openDetails(entry); });
        // Fills row by row: index 2 goes to row 1, column 0, and index 3 to row 1, column 1. Top
        // alignment keeps a card at its own height beside a taller neighbour.
        m_gridLayout->addWidget(card, index / 2, index % 2, Qt::AlignTop);
        m_cards.append(card);
        ++index;
    }
    m_gridLayout->setRowStretch(m_gridLayout->rowCount(), 1);
    m_stack->setCurrentIndex(entries.isEmpty() ? 1 : 0);
}

// Replaces a sheet that is still open, so m_dialog and m_sheet refer to the latest one. Whether
// the entry is active is decided now, from the manager's current theme.
void ThemeMarketplaceView::openDetails(const MarketplaceThemeEntry& entry) {
    if (m_dialog) {
        m_dialog->close();
        m_dialog->deleteLater();
    }
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("themeDetailDialog"));
    dialog->setWindowTitle(tr("Theme Details"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* sheet = new ThemeDetailSheet(entry, entry.id == m_browser.activeThemeId(), dialog);
    layout->addWidget(sheet);
    connect(sheet, &ThemeDetailSheet::doneRequested, dialog, &QDialog::close);
    // The request goes to the view rather than the dialog, because closing depends on whether
    // applying succeeds.
    connect(sheet, &ThemeDetailSheet::applyRequested, this, [this](const MarketplaceThemeEntry& chosen) { applyEntry(chosen); });
    dialog->resize(560, 720);
    m_dialog = dialog;
    m_sheet = sheet;
    dialog->open();
}

// On failure the dialog stays open and the message appears both in the sheet and in the view,
// where it remains after the sheet is closed. The entry may be a reference to the sheet's own
// member; closing the dialog only schedules its deletion, so the reference holds until this
// returns.
bool ThemeMarketplaceView::applyEntry(const MarketplaceThemeEntry& entry) {
    const auto failure = m_browser.apply(entry);
    if (failure) {
        if (m_sheet) {
            m_sheet->showStatus(*failure, true);
        }
        m_status->setText(*failure);
        m_status->show();
        return false;
    }
    m_status->hide();
    if (m_dialog) {
        m_dialog->close();
    }
    // The id is read back from the manager instead of taken from the entry, and every card is
    // updated, so the previously active one loses its mark.
    const QString active = m_browser.activeThemeId();
    for (ThemeCardView* card : m_cards) {
        card->setActive(card->entry().id == active);
    }
    return true;
}

} // namespace PeloxComponents

#include "moc_ThemeMarketplaceView.cpp"
