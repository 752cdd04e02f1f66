/*
 * Turns the view model's filter, sort, grouping and section state into plain value structs, then
 * shows them as toolbars, a chip row and section headers. Control runs in a loop: a widget passes
 * user input to the view model, and the view model's signals make the widget read the state afresh
 * instead of patching what it shows. The id strings tie the two halves together, since the menu
 * functions write them and the handlers set up in rebuild() branch on them. The view model is
 * shared and not owned; it is held through a QPointer and tested before use, because it may be
 * destroyed before the widgets.
 */
#include "PeloxComponents/Kit/Outline/View/OutlineToolbar.h"

#include "PeloxComponents/Kit/Chips/SelectableChip.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QToolButton>

namespace PeloxComponents::Outline {

using namespace Symbols::Literals;

namespace {

// Reads the string as UTF-8. The handlers turn ids back with toStdString(), which also writes
// UTF-8, so an id that goes through a menu entry or chip comes back unchanged.
QString outlineText(const std::string& text) {
    return QString::fromStdString(text);
}

// A separator has an empty id and title, and fillMenu() tests its kind before it reads any other
// field.
OutlineMenuEntry outlineSeparator() {
    return {OutlineMenuEntry::Kind::separator, {}, {}, {}, false};
}

} // namespace

// The configuration's text is used whenever a configuration exists, even if that text is empty;
// the literal is just for the case without one.
QString outlineSearchPlaceholder(const ThemedNativeOutlineViewModel& viewModel) {
    return viewModel.filterConfig() ? outlineText(viewModel.filterConfig()->searchPlaceholder)
                                    : QStringLiteral("Search...");
}

// QLocale() is the application's default locale, so the digits are grouped its way: 1234 gives
// "1,234 items" under US English.
QString outlineItemCountLabel(int count) {
    return QObject::tr("%1 items").arg(QLocale().toString(count));
}

// Builds the entries in display order. With two filters and one of them active the result has
// seven entries: two toggles, a separator, the clear action, a separator and the two match
// toggles. With none active it has five. Without a configuration it is empty.
std::vector<OutlineMenuEntry> outlineFilterMenu(const ThemedNativeOutlineViewModel& viewModel) {
    std::vector<OutlineMenuEntry> entries;
    const auto& config = viewModel.filterConfig();
    if (!config) {
        return entries;
    }
    for (const OutlineFilterPredicate& filter : config->availableFilters) {
        // The filter's own id becomes the entry id, and the check mark is its membership in
        // activeFilters. A filter without a symbol gets the general filter symbol.
        entries.push_back({OutlineMenuEntry::Kind::toggle, outlineText(filter.id), outlineText(filter.displayName),
                           outlineText(filter.systemImage.value_or("line.3.horizontal.decrease")),
                           config->state.activeFilters.count(filter.id) != 0});
    }
    if (!config->state.activeFilters.empty()) {
        entries.push_back(outlineSeparator());
        entries.push_back({OutlineMenuEntry::Kind::action, QStringLiteral("clearFilters"),
                           QObject::tr("Clear Filters"), {}, false});
    }
    entries.push_back(outlineSeparator());
    // Both match entries are compared with the same logic value, so they can't both be checked.
    entries.push_back({OutlineMenuEntry::Kind::toggle, QStringLiteral("match:all"), QObject::tr("Match All"), {},
                       config->state.logic == OutlineFilterLogic::and_});
    entries.push_back({OutlineMenuEntry::Kind::toggle, QStringLiteral("match:any"), QObject::tr("Match Any"), {},
                       config->state.logic == OutlineFilterLogic::or_});
    return entries;
}

// Builds one toggle per option and, once an option is selected, the two actions that need a
// selection. The configuration may exist with nothing selected; then the options stand alone.
std::vector<OutlineMenuEntry> outlineSortMenu(const ThemedNativeOutlineViewModel& viewModel) {
    std::vector<OutlineMenuEntry> entries;
    const auto& config = viewModel.sortConfig();
    if (!config) {
        return entries;
    }
    for (const OutlineSortOption& option : config->availableOptions) {
        // selectedOptionID is optional, and an empty optional compares unequal to a string, so
        // nothing is checked without a selection. A missing symbol becomes an empty string, which
        // fillMenu() shows as no icon.
        entries.push_back({OutlineMenuEntry::Kind::toggle, outlineText(option.id), outlineText(option.displayName),
                           outlineText(option.systemImage.value_or(std::string())),
                           config->selectedOptionID == option.id});
    }
    if (config->selectedOptionID) {
        const bool ascending = config->direction == OutlineSortDirection::ascending;
        entries.push_back(outlineSeparator());
        // Title and arrow name the direction the click leads to, not the current one: while
        // ascending, the entry reads "Sort Descending" with a down arrow.
        // outlineSortDirectionSymbol() does the opposite and shows the current direction.
        entries.push_back({OutlineMenuEntry::Kind::action, QStringLiteral("toggleDirection"),
                           ascending ? QObject::tr("Sort Descending") : QObject::tr("Sort Ascending"),
                           ascending ? QStringLiteral("arrow.down") : QStringLiteral("arrow.up"), false});
        entries.push_back({OutlineMenuEntry::Kind::action, QStringLiteral("clearSort"), QObject::tr("Clear Sort"), {},
                           false});
    }
    return entries;
}

// The options come from the fixed list in OutlineGroupOptions, not from the configuration, which
// supplies just the current choice. The entry id is the option's raw value, which the handler in
// rebuild() parses back with fromRawValue().
std::vector<OutlineMenuEntry> outlineGroupMenu(const ThemedNativeOutlineViewModel& viewModel) {
    std::vector<OutlineMenuEntry> entries;
    const auto& config = viewModel.groupConfig();
    if (!config) {
        return entries;
    }
    for (OutlineGroupOption option : OutlineGroupOptions::allCases()) {
        entries.push_back({OutlineMenuEntry::Kind::toggle, outlineText(OutlineGroupOptions::rawValue(option)),
                           outlineText(OutlineGroupOptions::displayName(option)),
                           outlineText(OutlineGroupOptions::systemImage(option)), config->groupBy == option});
    }
    if (viewModel.isGrouped()) {
        entries.push_back(outlineSeparator());
        entries.push_back({OutlineMenuEntry::Kind::action, QStringLiteral("expandSections"),
                           QObject::tr("Expand All Sections"), {}, false});
        entries.push_back({OutlineMenuEntry::Kind::action, QStringLiteral("collapseSections"),
                           QObject::tr("Collapse All Sections"), {}, false});
    }
    return entries;
}

// Empty means that no order is in force, either because sorting isn't configured or because no
// option is selected; rebuild() then falls back to the neutral two-arrow symbol.
std::optional<QString> outlineSortDirectionSymbol(const ThemedNativeOutlineViewModel& viewModel) {
    const auto& config = viewModel.sortConfig();
    if (!config || !config->selectedOptionID) {
        return std::nullopt;
    }
    return config->direction == OutlineSortDirection::ascending ? QStringLiteral("arrow.up")
                                                                : QStringLiteral("arrow.down");
}

std::vector<OutlineChipLook> outlineFilterChips(const ThemedNativeOutlineViewModel& viewModel) {
    std::vector<OutlineChipLook> chips;
    const auto& config = viewModel.filterConfig();
    if (!config || !config->showFilterChips) {
        return chips;
    }
    // The "all" chip stands for the absence of filters, so it is selected exactly when
    // activeFilters is empty. It is added even if there are no filters to offer, so the result is
    // never empty once chips are switched on.
    chips.push_back({QStringLiteral("all"), QObject::tr("All"), QStringLiteral("tray.fill"),
                     config->state.activeFilters.empty(), std::nullopt});
    for (const OutlineFilterPredicate& filter : config->availableFilters) {
        chips.push_back({outlineText(filter.id), outlineText(filter.displayName),
                         outlineText(filter.systemImage.value_or("circle")),
                         config->state.activeFilters.count(filter.id) != 0, filter.color});
    }
    return chips;
}

// Builds the controls once with this widget as their parent. Their visibility, icons, menu
// contents and texts other than the tooltips are left to rebuild(), which the last line calls so
// that the toolbar is right before the first change signal.
ThemedOutlineToolbarEnhanced::ThemedOutlineToolbarEnhanced(ThemedNativeOutlineViewModel* viewModel, Switches switches,
                                                           QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_switches(switches), m_search(new QLineEdit(this)),
      m_filter(new QToolButton(this)), m_sort(new QToolButton(this)), m_group(new QToolButton(this)),
      m_expand(new QToolButton(this)), m_collapse(new QToolButton(this)), m_count(new QLabel(this)) {
    setObjectName(QStringLiteral("outlineToolbar"));
    m_search->setObjectName(QStringLiteral("outlineSearch"));
    m_filter->setObjectName(QStringLiteral("outlineFilterMenu"));
    m_sort->setObjectName(QStringLiteral("outlineSortMenu"));
    m_group->setObjectName(QStringLiteral("outlineGroupMenu"));
    m_expand->setObjectName(QStringLiteral("outlineExpandAll"));
    m_collapse->setObjectName(QStringLiteral("outlineCollapseAll"));
    m_count->setObjectName(QStringLiteral("outlineItemCount"));

    m_search->setClearButtonEnabled(true);
    m_search->setMaximumWidth(switches.searchMaximumWidth);
    m_search->setMinimumWidth(160);
    m_filter->setToolTip(tr("Filter items"));
    m_sort->setToolTip(tr("Sort items"));
    m_group->setToolTip(tr("Group items"));
    m_expand->setToolTip(tr("Expand All"));
    m_collapse->setToolTip(tr("Collapse All"));
    for (QToolButton* button : {m_filter, m_sort, m_group}) {
        button->setPopupMode(QToolButton::InstantPopup);
        // setMenu() doesn't take ownership, so the button is made the menu's parent. The menu
        // object lives as long as the button, and rebuild() just replaces its actions.
        button->setMenu(new QMenu(button));
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    m_expand->setAutoRaise(true);
    m_collapse->setAutoRaise(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    layout->addWidget(m_search);
    layout->addWidget(m_filter);
    layout->addWidget(m_sort);
    layout->addWidget(m_group);
    layout->addStretch(1);
    layout->addWidget(m_expand);
    layout->addWidget(m_collapse);
    layout->addWidget(m_count);

    // Typing goes straight to the view model. When rebuild() follows, the field already holds the
    // same text and is left alone, so the cursor stays where the user is typing.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_viewModel) {
            m_viewModel->setSearchText(text.toStdString());
        }
    });
    connect(m_expand, &QToolButton::clicked, this, [this] {
        if (m_viewModel) {
            m_viewModel->expandAll();
        }
    });
    connect(m_collapse, &QToolButton::clicked, this, [this] {
        if (m_viewModel) {
            m_viewModel->collapseAll();
        }
    });
    connect(viewModel, &ThemedNativeOutlineViewModel::changed, this, &ThemedOutlineToolbarEnhanced::rebuild);
    rebuild();
}

// Replaces the menu's contents with the given entries and routes a chosen entry's id to choose.
// Clearing deletes the actions the menu owns, and their connections go with them, so repeated
// calls don't pile up handlers.
void ThemedOutlineToolbarEnhanced::fillMenu(QMenu* menu, const std::vector<OutlineMenuEntry>& entries,
                                            const std::function<void(const QString&)>& choose) {
    menu->clear();
    const QColor ink = theme().color(ColorRole::primaryText);
    for (const OutlineMenuEntry& entry : entries) {
        if (entry.kind == OutlineMenuEntry::Kind::separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(entry.title);
        action->setObjectName(entry.id);
        // Symbols are looked up first, so an entry with an empty or unknown name is shown without
        // an icon.
        if (!entry.symbol.isEmpty() && Symbols::isKnown(entry.symbol)) {
            action->setIcon(Symbols::icon(entry.symbol, ink));
        }
        if (entry.kind == OutlineMenuEntry::Kind::toggle) {
            action->setCheckable(true);
            action->setChecked(entry.checked);
        }
        // The id and choose are copied into the connection because the entries are usually a
        // temporary vector that is gone by the time a queued call runs. The signal is triggered
        // and not toggled: setChecked() above doesn't emit triggered, so filling the menu never
        // counts as a choice.
        const QString id = entry.id;
        // Queued: the menu is rebuilt by the change the choice makes.
        connect(action, &QAction::triggered, this, [choose, id] { choose(id); }, Qt::QueuedConnection);
    }
}

// Brings the controls in line with the view model. It keeps no memory of the previous state, so it
// can be called repeatedly and after a change of any kind.
void ThemedOutlineToolbarEnhanced::rebuild() {
    if (!m_viewModel) {
        return;
    }
    ThemedNativeOutlineViewModel& viewModel = *m_viewModel;
    const QString text = QString::fromStdString(viewModel.searchText());
    // setText() moves the cursor to the end, so it is called just when the text differs. The
    // blocker keeps textChanged from sending the view model's own text back to it.
    if (m_search->text() != text) {
        const QSignalBlocker blocker(m_search);
        m_search->setText(text);
    }
    m_search->setPlaceholderText(m_switches.usesFilterPlaceholder ? outlineSearchPlaceholder(viewModel)
                                                                  : QStringLiteral("Search..."));
    const QColor ink = theme().color(ColorRole::secondaryText);

    // A configuration with an empty filter list counts as no filters, which hides the button; its
    // menu is filled all the same.
    const bool hasFilters = viewModel.filterConfig() && !viewModel.filterConfig()->availableFilters.empty();
    m_filter->setVisible(m_switches.showFilterMenu && hasFilters);
    m_filter->setIcon(Symbols::icon(QString::fromLatin1("line.3.horizontal.decrease.circle"_symbol), ink));
    // The number beside the icon is the count of active filters: three give "3", and zero gives an
    // empty string so that the icon stands alone.
    const int active = viewModel.filterConfig() ? static_cast<int>(viewModel.filterConfig()->state.activeFilters.size()) : 0;
    m_filter->setText(active > 0 ? QLocale().toString(active) : QString());
    fillMenu(m_filter->menu(), outlineFilterMenu(viewModel), [this](const QString& id) {
        // This runs from the event queue, so the view model may have been destroyed between the
        // click and the call.
        if (!m_viewModel) {
            return;
        }
        // The menu's own command ids are tested first; whatever is left is taken as a filter id
        // and toggled.
        if (id == QStringLiteral("clearFilters")) {
            m_viewModel->clearFilters();
        } else if (id == QStringLiteral("match:all")) {
            m_viewModel->setFilterLogic(OutlineFilterLogic::and_);
        } else if (id == QStringLiteral("match:any")) {
            m_viewModel->setFilterLogic(OutlineFilterLogic::or_);
        } else {
            m_viewModel->toggleFilter(id.toStdString());
        }
    });

    const bool hasSort = viewModel.sortConfig() && !viewModel.sortConfig()->availableOptions.empty();
    m_sort->setVisible(m_switches.showSortMenu && hasSort);
    const auto direction = outlineSortDirectionSymbol(viewModel);
    m_sort->setIcon(Symbols::icon(direction.value_or(QStringLiteral("arrow.up.arrow.down")), ink));
    fillMenu(m_sort->menu(), outlineSortMenu(viewModel), [this](const QString& id) {
        if (!m_viewModel) {
            return;
        }
        if (id == QStringLiteral("toggleDirection")) {
            m_viewModel->toggleSortDirection();
        } else if (id == QStringLiteral("clearSort")) {
            m_viewModel->clearSort();
        } else {
            m_viewModel->selectSortOption(id.toStdString());
        }
    });

    // Having a configuration is enough here, because the options come from a fixed list and need
    // no check for emptiness.
    m_group->setVisible(m_switches.showGroupMenu && viewModel.groupConfig().has_value());
    m_group->setIcon(Symbols::icon(QString::fromLatin1("square.stack.3d.up"_symbol), ink));
    fillMenu(m_group->menu(), outlineGroupMenu(viewModel), [this](const QString& id) {
        if (!m_viewModel) {
            return;
        }
        if (id == QStringLiteral("expandSections")) {
            m_viewModel->expandAllSections();
        } else if (id == QStringLiteral("collapseSections")) {
            m_viewModel->collapseAllSections();
        } else if (auto option = OutlineGroupOptions::fromRawValue(id.toStdString()); option && onGroupOption) {
            // The view model isn't told of the choice here. Applying the grouping is up to the
            // owner through this callback, and without a callback the pick has no effect.
            onGroupOption(*option);
        }
    });

    m_expand->setVisible(m_switches.showExpandButtons);
    m_collapse->setVisible(m_switches.showExpandButtons);
    m_expand->setIcon(Symbols::icon(QString::fromLatin1("arrow.down.right.and.arrow.up.left"_symbol), ink));
    m_collapse->setIcon(Symbols::icon(QString::fromLatin1("arrow.up.left.and.arrow.down.right"_symbol), ink));
    m_count->setVisible(m_switches.showItemCount);
    m_count->setText(outlineItemCountLabel(viewModel.visibleItemCount()));
    // The palette is copied, changed in one role and set again, which leaves the label's other
    // colours as they were.
    QPalette palette = m_count->palette();
    palette.setColor(QPalette::WindowText, ink);
    m_count->setPalette(palette);
}

// The icons are drawn in a fixed ink and don't follow the theme by themselves, so the whole
// toolbar is rebuilt to draw them in the new colours.
void ThemedOutlineToolbarEnhanced::themeDidChange() {
    Themed<QWidget>::themeDidChange();
    rebuild();
}

// Same loop as in the larger toolbar, with two controls. The search field takes the spare width
// and the count keeps its natural size.
ThemedOutlineToolbarCompact::ThemedOutlineToolbarCompact(ThemedNativeOutlineViewModel* viewModel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_search(new QLineEdit(this)), m_count(new QLabel(this)) {
    setObjectName(QStringLiteral("outlineCompactToolbar"));
    m_search->setObjectName(QStringLiteral("outlineCompactSearch"));
    m_count->setObjectName(QStringLiteral("outlineCompactCount"));
    m_search->setPlaceholderText(tr("Search"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(8);
    layout->addWidget(m_search, 1);
    layout->addWidget(m_count);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_viewModel) {
            m_viewModel->setSearchText(text.toStdString());
        }
    });
    connect(viewModel, &ThemedNativeOutlineViewModel::changed, this, &ThemedOutlineToolbarCompact::rebuild);
    rebuild();
}

void ThemedOutlineToolbarCompact::rebuild() {
    if (!m_viewModel) {
        return;
    }
    const QString text = QString::fromStdString(m_viewModel->searchText());
    // Guards against the same echo and cursor jump as in the larger toolbar: equal text is left
    // alone, and different text is set with signals blocked.
    if (m_search->text() != text) {
        const QSignalBlocker blocker(m_search);
        m_search->setText(text);
    }
    m_count->setText(QLocale().toString(m_viewModel->visibleItemCount()));
}

OutlineSectionHeaderLook outlineSectionHeaderLook(const ThemedNativeOutlineViewModel& viewModel,
                                                  const OutlineSection& section) {
    OutlineSectionHeaderLook look;
    look.chevron = viewModel.isSectionCollapsed(section.id) ? QStringLiteral("chevron.right")
                                                            : QStringLiteral("chevron.down");
    // Without a section icon the look's icon stays empty, and paintEvent() then moves the title
    // left instead of leaving a gap.
    if (section.icon) {
        look.icon = outlineText(*section.icon);
    }
    look.iconColor = section.iconColor;
    look.title = outlineText(section.title);
    look.countText = outlineText(section.itemCountText());
    return look;
}

// The section is kept as a value, so its title and count stay as they were at construction. The
// collapsed state isn't stored; look() asks the view model for it, and the signal below just has
// to request a repaint.
OutlineSectionHeaderView::OutlineSectionHeaderView(ThemedNativeOutlineViewModel* viewModel, OutlineSection section,
                                                   QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_section(std::move(section)) {
    setObjectName(QStringLiteral("outlineSectionHeader-") + outlineText(m_section.id));
    setCursor(Qt::PointingHandCursor);
    connect(viewModel, &ThemedNativeOutlineViewModel::collapsedSectionsChanged, this, [this] { update(); });
}

// Once the view model is gone this returns a default look with empty texts.
OutlineSectionHeaderLook OutlineSectionHeaderView::look() const {
    return m_viewModel ? outlineSectionHeaderLook(*m_viewModel, m_section) : OutlineSectionHeaderLook{};
}

// Just the title is measured; the fixed 160 is added for the rest of the row. A title 90 wide in a
// font 16 high gives 250 by 28.
QSize OutlineSectionHeaderView::sizeHint() const {
    const QFontMetrics metrics(theme().font(FontRole::headline));
    return {metrics.horizontalAdvance(look().title) + 160, metrics.height() + 12};
}

// Paints from left to right, with x as the running left edge. The chevron sits at 4 and moves x to
// 26; an icon there moves it to 48. A title 90 wide then puts the count badge at 146, or at 124
// without an icon.
void OutlineSectionHeaderView::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    const OutlineSectionHeaderLook shown = look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = 14;
    int x = 4;
    const int middle = height() / 2;
    const QColor secondary = current.color(ColorRole::secondaryText);
    painter.drawPixmap(x, middle - side / 2, Symbols::pixmap(shown.chevron, side, secondary, devicePixelRatioF()));
    x += side + 8;
    if (shown.icon) {
        // The secondary tint is the one kept apart; other tints are painted in the primary text
        // colour.
        const QColor tint = shown.iconColor == OutlineTint::secondaryLabel ? secondary
                                                                            : current.color(ColorRole::primaryText);
        painter.drawPixmap(x, middle - side / 2, Symbols::pixmap(*shown.icon, side, tint, devicePixelRatioF()));
        x += side + 8;
    }
    painter.setFont(current.font(FontRole::headline));
    painter.setPen(current.color(ColorRole::primaryText));
    // fontMetrics() follows the painter's current font, so each width has to be measured after the
    // matching setFont() call: headline for the title, caption for the badge.
    const int titleWidth = painter.fontMetrics().horizontalAdvance(shown.title);
    painter.drawText(QRect(x, 0, titleWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, shown.title);
    x += titleWidth + 8;
    painter.setFont(current.font(FontRole::caption));
    const int badgeWidth = painter.fontMetrics().horizontalAdvance(shown.countText) + 12;
    const int badgeHeight = painter.fontMetrics().height() + 4;
    const QRectF badge(x, middle - badgeHeight / 2.0, badgeWidth, badgeHeight);
    QPainterPath capsule;
    // A radius of half the height makes the ends round: a caption font 13 high gives a badge 17
    // high with a radius of 8.5.
    capsule.addRoundedRect(badge, badgeHeight / 2.0, badgeHeight / 2.0);
    painter.fillPath(capsule, current.color(ColorRole::tertiaryBackground));
    painter.setPen(secondary);
    painter.drawText(badge, Qt::AlignCenter, shown.countText);
}

void OutlineSectionHeaderView::mouseReleaseEvent(QMouseEvent* event) {
    // The release has to fall inside the header, so dragging off it before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_viewModel) {
        m_viewModel->toggleSectionCollapsed(m_section.id);
    }
    Themed<QWidget>::mouseReleaseEvent(event);
}

OutlineFilterChipsView::OutlineFilterChipsView(ThemedNativeOutlineViewModel* viewModel, QWidget* parent)
    : Themed<QScrollArea>(parent), m_viewModel(viewModel), m_row(new QWidget), m_layout(new QHBoxLayout(m_row)) {
    setObjectName(QStringLiteral("outlineFilterChips"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_layout->setContentsMargins(12, 4, 12, 4);
    m_layout->setSpacing(8);
    // The scroll area takes ownership of m_row, which was created without a parent. Its layout is
    // already in place at this point.
    setWidget(m_row);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(viewModel, &ThemedNativeOutlineViewModel::changed, this, &OutlineFilterChipsView::rebuild);
    rebuild();
}

void OutlineFilterChipsView::rebuild() {
    if (!m_viewModel) {
        return;
    }
    std::vector<OutlineChipLook> chips = outlineFilterChips(*m_viewModel);
    // takeAt() hands the layout item to the caller, so the item is deleted here; that doesn't
    // delete the chip it holds. Chips go through deleteLater() so that one still handling an event
    // survives until control returns to the event loop. The trailing stretch has no widget, hence
    // the test.
    while (QLayoutItem* entry = m_layout->takeAt(0)) {
        if (entry->widget()) {
            entry->widget()->deleteLater();
        }
        delete entry;
    }
    setVisible(!chips.empty());
    int height = 0;
    for (const OutlineChipLook& look : chips) {
        auto* chipModel = new Kit::SelectableChipViewModel({look.title, look.symbol}, look.isSelected, {}, m_row);
        auto* chip = new Kit::SelectableChip(chipModel, std::nullopt, m_row);
        chip->setObjectName(QStringLiteral("outlineChip-") + look.id);
        // The id and the guarded pointer are copied because the click is handled later, when the
        // chips vector is gone and the view model may be too.
        const QString id = look.id;
        QPointer<ThemedNativeOutlineViewModel> viewModel = m_viewModel;
        // The chip never keeps its own state: the view model decides, and the
        // row is built again from it.
        connect(chip, &QAbstractButton::clicked, this, [viewModel, id] {
            if (!viewModel) {
                return;
            }
            if (id == QStringLiteral("all")) {
                viewModel->clearFilters();
            } else {
                viewModel->toggleFilter(id.toStdString());
            }
        }, Qt::QueuedConnection);
        m_layout->addWidget(chip);
        height = std::max(height, chip->sizeHint().height());
    }
    // The loop above removed the old stretch along with the chips, so it is added anew to keep the
    // chips packed to the left.
    m_layout->addStretch(1);
    // The 8 covers the layout's top and bottom margins of 4 each: with the tallest chip at 28 the
    // row is 36 high.
    setFixedHeight(height + 8);
}

} // namespace PeloxComponents::Outline

#include "moc_OutlineToolbar.cpp"
