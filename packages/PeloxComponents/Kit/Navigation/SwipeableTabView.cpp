/*
 * Lays out, measures and paints a tab bar and switches the pages that go with it. The free
 * functions turn theme, configuration and item into a look, a badge text and a row of frames; the
 * bar uses the same ones for size hints, hit testing and painting, so what is drawn and what is
 * clicked agree. The view owns the selection: mouse, keys and shortcuts end in its activate(),
 * which passes through setSelection() to the bar's underline slide and to showPage(). The bar
 * holds no copy of tabs, selection or theme but asks the view each time, so the view must change
 * its selection before it tells the bar.
 */
#include "PeloxComponents/Kit/Navigation/SwipeableTabView.h"

#include "PeloxComponents/Theme/ThemePalette.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// `text` where it reads on `ground`, else the nearest colour on the way to
// black or white (whichever reads better) that does, a little past 4.5 : 1 so
// the painted, rounded colour still reads.
QColor tabBadgeInk(const QColor& text, const QColor& ground) {
    // The text colour goes in both as the ink to keep and as the one to adjust, and the fill is
    // the only ground it has to read on.
    return PeloxComponents::readableOnGrounds(text, text, ground, {ground}, 4.6);
}

// Swipe, haptics, transitions and accessibility hints are not set here, so each preset keeps the
// defaults of the struct for them.
SwipeableTabConfig tabConfigPreset(TabLayoutMode layout, TabBarSize size, TabDisplayMode display, bool underline,
                                   bool separator, TabBarPosition position = TabBarPosition::top) {
    SwipeableTabConfig config;
    config.layoutMode = layout;
    config.position = position;
    config.size = size;
    config.displayMode = display;
    config.showUnderline = underline;
    config.underlineHeight = 2;
    config.showSeparator = separator;
    return config;
}

// The starting point of the four fixed themes: default_() returns it as it is, the others
// overwrite single fields. A value changed here therefore reaches each of them that doesn't set
// that field itself; a new tabSpacing, say, shows in all four.
SwipeableTabTheme tabThemePresetBase() {
    SwipeableTabTheme theme;
    theme.selectedColor = SystemColors::label();
    theme.unselectedColor = SystemColors::secondaryLabel();
    theme.backgroundColor = ThemeColor::clear();
    theme.indicatorColor = SystemColors::accent();
    theme.separatorColor = SystemColors::gray().opacity(0.3);
    theme.disabledColor = SystemColors::gray().opacity(0.4);
    theme.badgeColor = SystemColors::red();
    theme.badgeTextColor = ThemeColor::white();
    theme.font = ThemeFont::preferred(TextStyle::subheadline);
    theme.selectedFontWeight = FontWeight::semibold;
    theme.unselectedFontWeight = FontWeight::regular;
    theme.tabBarHeight = 44;
    theme.underlineHeight = 2;
    theme.horizontalPadding = 16;
    theme.tabSpacing = 0;
    theme.iconSize = 18;
    theme.iconLabelSpacing = 6;
    theme.badgeSize = 16;
    theme.selectionAnimation = ThemeAnimation::spring(0.3, 0.7);
    theme.underlineAnimation = ThemeAnimation::spring(0.25, 0.8);
    theme.usesGlassEffect = false;
    return theme;
}

// The badge's text face and inner padding.
const ThemeFont tabBadgeFont = ThemeFont::system(10, FontWeight::bold);
// Added on both sides of the badge's text, so a text 20 wide needs a badge 28 wide, while one 6
// wide stays at the theme's minimum of 16.
constexpr double tabBadgePadding = 4;
constexpr double tabBadgeOffsetX = 8;
constexpr double tabBadgeOffsetY = 4;

// Measuring and painting both get their font here; a different conversion in one of them would
// make text miss the box computed for it.
QFont tabQFont(const ThemeFont& font) { return font.toQFont(); }

// Width and height of a label's content (icon and text), without padding.
QSizeF tabContentSize(const TabLabelLook& look) {
    // Hidden text counts as zero wide and high, and the icon is taken as a square with its font's
    // point size as the side. The paint code splits the same box into icon and text, so a change
    // to the arithmetic here needs the same change there.
    const double textWidth = look.showsText ? QFontMetricsF(tabQFont(look.font)).horizontalAdvance(look.text) : 0;
    const double textHeight = look.showsText ? QFontMetricsF(tabQFont(look.font)).height() : 0;
    const double icon = look.icon ? look.iconFont.pointSize : 0;
    if (!look.icon) {
        return {textWidth, textHeight};
    }
    if (!look.showsText) {
        return {icon, icon};
    }
    if (look.stacked) {
        // Stacked, an 18 icon with spacing 6 over text 40 wide and 15 high gives 40 by 39; side by
        // side the same parts give 64 by 18.
        return {std::max(icon, textWidth), icon + look.spacing + textHeight};
    }
    return {icon + look.spacing + textWidth, std::max(icon, textHeight)};
}

} // namespace

double tabBarSizeHeight(TabBarSize size) {
    switch (size) {
    case TabBarSize::compact:
        return 36;
    case TabBarSize::regular:
        return 44;
    case TabBarSize::large:
        return 52;
    }
    // Reached only by a value outside the enum, which then gets the regular height.
    return 44;
}

SwipeableTabConfig SwipeableTabConfig::default_() {
    return preset<SwipeableTabConfig>([] {
        return tabConfigPreset(TabLayoutMode::equalWidth, TabBarSize::regular, TabDisplayMode::labelOnly, true, true);
    });
}

// Leaves out the separator but keeps the underline, which remains the only line drawn along this
// bar.
SwipeableTabConfig SwipeableTabConfig::compact() {
    return preset<SwipeableTabConfig>([] {
        return tabConfigPreset(TabLayoutMode::equalWidth, TabBarSize::compact, TabDisplayMode::iconBesideLabel, true,
                               false);
    });
}

// Differs from default_() in the layout mode alone.
SwipeableTabConfig SwipeableTabConfig::scrollable() {
    return preset<SwipeableTabConfig>([] {
        return tabConfigPreset(TabLayoutMode::scrollable, TabBarSize::regular, TabDisplayMode::labelOnly, true, true);
    });
}

SwipeableTabConfig SwipeableTabConfig::iconOnly() {
    return preset<SwipeableTabConfig>([] {
        return tabConfigPreset(TabLayoutMode::equalWidth, TabBarSize::compact, TabDisplayMode::iconOnly, true, true);
    });
}

// The tall bar makes room for the stack: with the base theme's icon of 18 and spacing of 6, 28 of
// the 52 points are left for the text. There is no underline, so the selected tab is marked by
// colour and weight.
SwipeableTabConfig SwipeableTabConfig::bottomBar() {
    return preset<SwipeableTabConfig>([] {
        return tabConfigPreset(TabLayoutMode::equalWidth, TabBarSize::large, TabDisplayMode::iconAboveLabel, false, true,
                               TabBarPosition::bottom);
    });
}

// Takes colours, font, paddings and animations from the application's theme, while bar height,
// icon size, badge size and font weights are the same constants as in the fixed presets. Those
// constants don't follow a theme change; the rest does, because the view derives its theme anew on
// each call of effective().
SwipeableTabTheme SwipeableTabTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto layout = theme.layout();
    const auto animations = theme.animations();
    SwipeableTabTheme derived;
    derived.selectedColor = colors->primaryText();
    derived.unselectedColor = colors->secondaryText();
    derived.backgroundColor = ThemeColor::clear();
    derived.indicatorColor = colors->brandPrimary();
    derived.separatorColor = colors->separator();
    derived.disabledColor = colors->tertiaryText();
    derived.badgeColor = colors->error();
    derived.badgeTextColor = ThemeColor::white();
    derived.font = theme.typography()->subheadline();
    derived.selectedFontWeight = FontWeight::semibold;
    derived.unselectedFontWeight = FontWeight::regular;
    derived.tabBarHeight = 44;
    derived.underlineHeight = 2;
    derived.horizontalPadding = layout->spacingMedium();
    derived.tabSpacing = 0;
    derived.iconSize = 18;
    derived.iconLabelSpacing = layout->spacingXS();
    derived.badgeSize = 16;
    derived.selectionAnimation = animations->spring();
    derived.underlineAnimation = animations->springSnappy();
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

SwipeableTabTheme SwipeableTabTheme::default_() {
    return preset<SwipeableTabTheme>([] { return tabThemePresetBase(); });
}

SwipeableTabTheme SwipeableTabTheme::compact() {
    return preset<SwipeableTabTheme>([] {
        SwipeableTabTheme theme = tabThemePresetBase();
        theme.font = ThemeFont::preferred(TextStyle::caption1);
        theme.tabBarHeight = 36;
        theme.horizontalPadding = 12;
        theme.iconSize = 16;
        theme.iconLabelSpacing = 4;
        return theme;
    });
}

SwipeableTabTheme SwipeableTabTheme::large() {
    return preset<SwipeableTabTheme>([] {
        SwipeableTabTheme theme = tabThemePresetBase();
        theme.font = ThemeFont::preferred(TextStyle::headline);
        theme.selectedFontWeight = FontWeight::bold;
        theme.tabBarHeight = 52;
        theme.underlineHeight = 3;
        theme.iconSize = 20;
        return theme;
    });
}

// Only the strength of the colours and the underline height differ from the base; metrics and
// fonts are the same, so switching between the two leaves each tab's measured width as it was.
SwipeableTabTheme SwipeableTabTheme::subtle() {
    return preset<SwipeableTabTheme>([] {
        SwipeableTabTheme theme = tabThemePresetBase();
        theme.selectedColor = SystemColors::label().opacity(0.8);
        theme.unselectedColor = SystemColors::secondaryLabel().opacity(0.6);
        theme.indicatorColor = SystemColors::accent().opacity(0.7);
        theme.underlineHeight = 1.5;
        return theme;
    });
}

// `contentFit` counts as not scrolling, so its tabs share the width just as with `equalWidth`.
// With `auto_`, four tabs still share the bar and a fifth makes it scroll.
bool tabBarScrolls(TabLayoutMode mode, int tabCount) {
    return mode == TabLayoutMode::scrollable || (mode == TabLayoutMode::auto_ && tabCount > 4);
}

// An empty result is what keeps the badge from being painted, so a count of 0 or a negative one
// hides it just like a missing count. 99 is still written out; 100 is the first to become "99+".
std::optional<QString> tabBadgeText(std::optional<int> count) {
    if (!count || *count < 1) {
        return std::nullopt;
    }
    if (*count >= 100) {
        return QStringLiteral("99+");
    }
    return QLocale().toString(*count);
}

// Settles in one place how a tab looks in a given state; measuring and painting both call it. It
// does no drawing and leaves colours unresolved, so light or dark is decided by the painter.
TabLabelLook tabLabelLook(const SwipeableTabTheme& theme, const SwipeableTabConfig& config,
                          const SwipeableTabItem& item, bool selected) {
    TabLabelLook look;
    // Disabled is tested first, so a disabled tab that is selected from outside keeps the disabled
    // colour and its own colour is ignored. Its font weight still follows the selection.
    if (item.isDisabled) {
        look.color = theme.disabledColor;
    } else if (selected) {
        look.color = item.color.value_or(theme.selectedColor);
    } else {
        look.color = theme.unselectedColor;
    }
    look.text = item.displayName;
    look.font = theme.font;
    look.font.weight = selected ? theme.selectedFontWeight : theme.unselectedFontWeight;
    look.icon = item.icon;
    look.iconFont = ThemeFont::system(theme.iconSize, selected ? FontWeight::semibold : FontWeight::regular);
    switch (config.displayMode) {
    case TabDisplayMode::labelOnly:
        // Dropping the icon here is enough: size and painting both go by whether the look has one,
        // so no gap is left for it.
        look.icon.reset();
        break;
    case TabDisplayMode::iconOnly:
        look.showsText = false;
        break;
    case TabDisplayMode::iconAboveLabel:
        look.stacked = true;
        break;
    case TabDisplayMode::iconBesideLabel:
        break;
    }
    look.spacing = theme.iconLabelSpacing;
    // Without text a tab needs less air: a padding of 16 becomes 8 on each side.
    look.horizontalPadding =
        config.displayMode == TabDisplayMode::iconOnly ? theme.horizontalPadding / 2 : theme.horizontalPadding;
    look.opacity = item.isDisabled ? 0.5 : 1.0;
    look.badge = tabBadgeText(item.badgeCount);
    return look;
}

ThemeColor tabUnderlineColor(const SwipeableTabTheme& theme, const SwipeableTabItem& item) {
    return item.color.value_or(theme.indicatorColor);
}

// Frames come back in the order of the widths, one for each, so an index into them is also an
// index into the tabs. An empty list gives no frames, which also keeps the division by the count
// away from zero.
std::vector<QRectF> tabBarFrames(const std::vector<double>& naturalWidths, double barWidth, bool scrolls,
                                 double spacing, double horizontalPadding, double height) {
    std::vector<QRectF> frames;
    const auto count = static_cast<double>(naturalWidths.size());
    if (naturalWidths.empty()) {
        return frames;
    }
    if (!scrolls) {
        // Three tabs in a bar 308 wide with spacing 4 get (308 - 8) / 3 = 100 each, at 0, 104 and
        // 208. The natural widths play no part beyond their number. A bar narrower than its gaps
        // gives zero width, never a negative one.
        const double share = std::max(0.0, (barWidth - spacing * (count - 1)) / count);
        for (std::size_t index = 0; index < naturalWidths.size(); ++index) {
            frames.emplace_back(static_cast<double>(index) * (share + spacing), 0, share, height);
        }
        return frames;
    }
    // Widths 60 and 80 with padding 16 and no spacing start at 16 and 76, and the row ends at 156.
    // The matching inset on the right comes from sizeHint(), which adds the padding twice.
    double x = horizontalPadding;
    for (double width : naturalWidths) {
        frames.emplace_back(x, 0, std::max(0.0, width), height);
        x += std::max(0.0, width) + spacing;
    }
    return frames;
}

// The bar reads tabs, configuration and theme through its view pointer, so these members are set
// in the initialiser list before the bar is created in the body.
SwipeableTabView::SwipeableTabView(std::vector<SwipeableTabItem> tabs, QString selection, SwipeableTabConfig config,
                                   PageBuilder content, std::optional<SwipeableTabTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_tabs(std::move(tabs)), m_selection(std::move(selection)), m_config(config),
      m_content(std::move(content)), m_explicitTheme(std::move(theme)) {
    setObjectName(QStringLiteral("swipeableTabView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_bar = new SwipeableTabBar(this);
    m_bar->setObjectName(QStringLiteral("swipeableTabView.bar"));
    QWidget* barHolder = m_bar;
    // The scroll area is made here or not at all, and other methods test m_scroller to tell the
    // two kinds of bar apart.
    if (scrolls()) {
        m_scroller = new QScrollArea(this);
        m_scroller->setObjectName(QStringLiteral("swipeableTabView.scroller"));
        m_scroller->setFrameShape(QFrame::NoFrame);
        // The bars are hidden but still work: showPage() moves the row through the horizontal one.
        m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The bar keeps its own width inside the scroll area instead of being fitted to the
        // viewport. That is why themeDidChange() has to resize it by hand.
        m_scroller->setWidgetResizable(false);
        m_scroller->setWidget(m_bar);
        m_scroller->viewport()->setAutoFillBackground(false);
        m_scroller->setFixedHeight(static_cast<int>(tabBarSizeHeight(m_config.size)));
        // Keeps the keyboard focus for the bar itself, which handles the arrow keys; the scroll
        // area would otherwise be a stop of its own.
        m_scroller->setFocusPolicy(Qt::NoFocus);
        barHolder = m_scroller;
    }
    m_separator = new QWidget(this);
    m_separator->setObjectName(QStringLiteral("swipeableTabView.separator"));
    m_separator->setFixedHeight(1);
    // The separator has no paint code; it shows because its background is filled with the palette
    // colour that themeDidChange() sets.
    m_separator->setAutoFillBackground(true);
    m_separator->setVisible(m_config.showSeparator);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("swipeableTabView.pages"));
    if (m_config.position == TabBarPosition::top) {
        column->addWidget(barHolder);
        column->addWidget(m_separator);
        column->addWidget(m_stack, 1);
    } else {
        column->addWidget(m_stack, 1);
        column->addWidget(m_separator);
        column->addWidget(barHolder);
    }
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    // The shortcut works while the focus is on the view or inside one of its pages, and leaves the
    // keys free for the rest of the window.
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { selectNext(); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    previous->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previous, &QShortcut::activated, this, [this] { selectPrevious(); });
    if (m_config.enableAccessibilityHints) {
        m_bar->setAccessibleDescription(tr("Double tap to select"));
    }
    // Must come before showPage(): it gives a scrolling bar its full size, which the scroll
    // position worked out there depends on. It also needs the bar and the separator to exist.
    themeDidChange();
    showPage();
}

bool SwipeableTabView::scrolls() const { return tabBarScrolls(m_config.layoutMode, static_cast<int>(m_tabs.size())); }

SwipeableTabTheme SwipeableTabView::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// Gives -1 for an unknown id, which callers use as "no such tab". If two tabs share an id, the
// first one is found.
int SwipeableTabView::indexOf(const QString& tabId) const {
    const auto found = std::find_if(m_tabs.begin(), m_tabs.end(),
                                    [&tabId](const SwipeableTabItem& item) { return item.id == tabId; });
    return found == m_tabs.end() ? -1 : static_cast<int>(found - m_tabs.begin());
}

// Accepts disabled tabs and ids that no tab has; an unknown id leaves no tab marked and no
// underline. Setting the current id again does nothing and sends no signal.
void SwipeableTabView::setSelection(const QString& tabId) {
    if (tabId == m_selection) {
        return;
    }
    // The old index has to be looked up before the member is overwritten, and the member
    // overwritten before the bar is told, since the bar reads the underline's target from the
    // selection. The signal comes last, so a slot already finds the new page in currentPage().
    const int from = indexOf(m_selection);
    m_selection = tabId;
    m_bar->selectionMoved(from, indexOf(tabId));
    showPage();
    emit selectionChanged(m_selection);
}

// The common way in for user input, and the place where disabled tabs and bad indexes, such as the
// -1 of a click beside the tabs, are turned away. A click on the selected tab passes through
// setSelection() without effect and still sends tabActivated.
void SwipeableTabView::activate(int index) {
    if (index < 0 || index >= static_cast<int>(m_tabs.size()) || m_tabs[static_cast<std::size_t>(index)].isDisabled) {
        return;
    }
    setSelection(m_tabs[static_cast<std::size_t>(index)].id);
    emit tabActivated(m_selection);
}

bool SwipeableTabView::selectNext() {
    const int count = static_cast<int>(m_tabs.size());
    // With an unknown selection indexOf() gives -1, so the search starts at the first tab. It
    // stops at the end without wrapping round.
    for (int index = indexOf(m_selection) + 1; index < count; ++index) {
        if (!m_tabs[static_cast<std::size_t>(index)].isDisabled) {
            activate(index);
            return true;
        }
    }
    return false;
}

bool SwipeableTabView::selectPrevious() {
    int start = indexOf(m_selection);
    if (start < 0) {
        // An unknown selection counts as standing after the last tab, so the search begins with
        // the last one. Without this it would start below zero and find nothing.
        start = static_cast<int>(m_tabs.size());
    }
    for (int index = start - 1; index >= 0; --index) {
        if (!m_tabs[static_cast<std::size_t>(index)].isDisabled) {
            activate(index);
            return true;
        }
    }
    return false;
}

QWidget* SwipeableTabView::currentPage() const { return m_pages.value(m_selection); }

// Pages are kept by tab id. A builder that returns null leaves no entry, so it is asked again the
// next time the tab is shown, and the stack stays on the page it had.
void SwipeableTabView::showPage() {
    QWidget* shown = m_pages.value(m_selection);
    if (!shown && m_content) {
        shown = m_content(m_selection, m_stack);
        if (shown) {
            m_pages.insert(m_selection, shown);
            m_stack->addWidget(shown);
        }
    }
    if (shown) {
        m_stack->setCurrentWidget(shown);
    }
    const int index = indexOf(m_selection);
    m_bar->setAccessibleName(index >= 0 ? m_tabs[static_cast<std::size_t>(index)].displayName : QString());
    if (m_scroller && index >= 0) {
        // Keep the selected tab centred in a scrolling bar.
        const QRectF frame = m_bar->frames()[static_cast<std::size_t>(index)];
        // A tab centred at 300 in a viewport 200 wide gives 200. Near the start the result can be
        // negative, for example 46 - 160 = -114; the scroll bar clamps it to its range, so the
        // first tabs rest at the left edge.
        const int target = static_cast<int>(std::lround(frame.center().x() - m_scroller->viewport()->width() / 2.0));
        m_scroller->horizontalScrollBar()->setValue(target);
    }
}

void SwipeableTabView::themeDidChange() {
    const SwipeableTabTheme current = effective();
    QPalette palette = m_separator->palette();
    palette.setColor(QPalette::Window, current.separatorColor.resolved(theme().colorScheme()));
    m_separator->setPalette(palette);
    // A new theme can bring another font or padding and so other natural widths. The layout is
    // told that the hint changed, but inside the scroll area no layout sizes the bar, hence the
    // explicit resize.
    m_bar->updateGeometry();
    if (m_scroller) {
        m_bar->resize(m_bar->sizeHint());
    }
    m_bar->update();
    Themed<QWidget>::themeDidChange();
}

SwipeableTabBar::SwipeableTabBar(SwipeableTabView* view)
    : Themed<QWidget>(view), m_view(view), m_slide(new QVariantAnimation(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    // The animation only runs a number from 0 to 1; underlineFrame() works out the position from
    // it at each repaint.
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_slideProgress = value.toDouble();
        update();
    });
}

std::vector<double> SwipeableTabBar::naturalWidths() const {
    const SwipeableTabTheme current = m_view->effective();
    std::vector<double> widths;
    for (const SwipeableTabItem& item : m_view->tabs()) {
        // Measured as selected, the wider weight, so a tab keeps its width.
        const TabLabelLook look = tabLabelLook(current, m_view->config(), item, true);
        // Rounded up so that a fraction lost never cuts the text: 51.3 wide with padding 16 on
        // both sides becomes 84.
        widths.push_back(std::ceil(tabContentSize(look).width() + 2 * look.horizontalPadding));
    }
    return widths;
}

std::vector<QRectF> SwipeableTabBar::frames() const {
    const SwipeableTabTheme current = m_view->effective();
    return tabBarFrames(naturalWidths(), width(), m_view->scrolls(), current.tabSpacing, current.horizontalPadding,
                        tabBarSizeHeight(m_view->config().size));
}

QSize SwipeableTabBar::sizeHint() const {
    const SwipeableTabTheme current = m_view->effective();
    const int height = static_cast<int>(tabBarSizeHeight(m_view->config().size));
    const std::vector<double> widths = naturalWidths();
    double total = 0;
    for (double width : widths) {
        total += width;
    }
    // There is one gap fewer than tabs; the lower limit keeps an empty list from counting a gap of
    // -1.
    total += current.tabSpacing * std::max<double>(0, static_cast<double>(widths.size()) - 1);
    if (m_view->scrolls()) {
        total += 2 * current.horizontalPadding;
    }
    return {static_cast<int>(std::ceil(total)), height};
}

QSize SwipeableTabBar::minimumSizeHint() const {
    // A scrolling bar must not be squeezed below its row of tabs. A shared one may shrink to any
    // width, as its tabs get narrower with it.
    if (m_view->scrolls()) {
        return sizeHint();
    }
    return {0, static_cast<int>(tabBarSizeHeight(m_view->config().size))};
}

// The underline's place once it is at rest: a strip along the bottom edge of the tab, from 42 to
// 44 in a bar 44 high with a thickness of 2. An index without a tab gives a null rectangle, which
// the slide reads as "nowhere to start from or go to".
QRectF SwipeableTabBar::restingUnderline(int index) const {
    const std::vector<QRectF> all = frames();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        return {};
    }
    const QRectF& frame = all[static_cast<std::size_t>(index)];
    const double thickness = m_view->config().underlineHeight;
    return {frame.left(), frame.bottom() - thickness, std::max(0.0, frame.width()), thickness};
}

QRectF SwipeableTabBar::underlineFrame() const {
    if (!m_view->config().showUnderline) {
        return {};
    }
    const QRectF target = restingUnderline(m_view->indexOf(m_view->selection()));
    if (m_slideProgress >= 1 || m_slideFrom.isNull() || target.isNull()) {
        return target;
    }
    const double t = m_slideProgress;
    // Left edge and width move together: from left 0, width 80 to left 160, width 100, the halfway
    // frame has left 80 and width 90. Top and height are taken from the target at once.
    return {m_slideFrom.left() + (target.left() - m_slideFrom.left()) * t, target.top(),
            m_slideFrom.width() + (target.width() - m_slideFrom.width()) * t, target.height()};
}

// Expects the view's selection to be the new one already. The running slide is stopped first so
// that it can't write its progress over the new one; the next slide then starts from the old tab's
// resting place, even if the underline was still on its way there.
void SwipeableTabBar::selectionMoved(int from, int to) {
    const SwipeableTabTheme current = m_view->effective();
    m_slide->stop();
    m_slideFrom = restingUnderline(from);
    const ThemeAnimation& motion = current.underlineAnimation;
    // Slides only between two known tabs, on a visible bar, with a real duration and when motion
    // isn't reduced. Otherwise the progress goes straight to 1, which underlineFrame() takes as
    // arrived.
    if (from >= 0 && to >= 0 && motion.durationMilliseconds() > 0 && isVisible() && !reducesMotion(this)) {
        m_slideProgress = 0;
        m_slide->setDuration(motion.durationMilliseconds());
        m_slide->setEasingCurve(motion.easingCurve());
        m_slide->start();
    } else {
        m_slideProgress = 1;
    }
    update();
}

int SwipeableTabBar::tabAt(const QPointF& point) const {
    const std::vector<QRectF> all = frames();
    for (std::size_t index = 0; index < all.size(); ++index) {
        // A point on the edge shared by two tabs lies in both frames, and the lower index wins.
        // Gaps and the padding at the ends give -1.
        if (all[index].contains(point)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void SwipeableTabBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Selects on the press, not on the release. The press counts as handled even where there
        // is no tab.
        m_view->activate(tabAt(event->position()));
        event->accept();
        return;
    }
    Themed<QWidget>::mousePressEvent(event);
}

void SwipeableTabBar::keyPressEvent(QKeyEvent* event) {
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Right:
        rightToLeft ? m_view->selectPrevious() : m_view->selectNext();
        return;
    case Qt::Key_Left:
        rightToLeft ? m_view->selectNext() : m_view->selectPrevious();
        return;
    // Home and End look for the first enabled tab from their end and go through activate(), so
    // tabActivated is sent even when that tab is already selected.
    case Qt::Key_Home: {
        const auto& tabs = m_view->tabs();
        for (std::size_t index = 0; index < tabs.size(); ++index) {
            if (!tabs[index].isDisabled) {
                m_view->activate(static_cast<int>(index));
                break;
            }
        }
        return;
    }
    case Qt::Key_End: {
        const auto& tabs = m_view->tabs();
        // The index runs one ahead of the tab it tests, because an unsigned counter could not go
        // below zero to end the loop.
        for (std::size_t index = tabs.size(); index > 0; --index) {
            if (!tabs[index - 1].isDisabled) {
                m_view->activate(static_cast<int>(index - 1));
                break;
            }
        }
        return;
    }
    default:
        // Other keys must reach the base class, or they would be swallowed here and not passed on
        // to the parent.
        Themed<QWidget>::keyPressEvent(event);
    }
}

void SwipeableTabBar::resizeEvent(QResizeEvent* event) {
    // The slide's starting frame was measured at the old width and would be wrong in the new one,
    // so the underline jumps to its target.
    m_slide->stop();
    m_slideProgress = 1;
    Themed<QWidget>::resizeEvent(event);
}

void SwipeableTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SwipeableTabTheme current = m_view->effective();
    const ColorScheme scheme = theme().colorScheme();
    const std::vector<QRectF> all = frames();
    const auto& tabs = m_view->tabs();
    const int selected = m_view->indexOf(m_view->selection());
    // Each tab is painted in the order icon and text, focus frame, badge; the underline follows
    // once after the loop, on top of the labels.
    for (std::size_t index = 0; index < tabs.size() && index < all.size(); ++index) {
        const SwipeableTabItem& item = tabs[index];
        const TabLabelLook look = tabLabelLook(current, m_view->config(), item, static_cast<int>(index) == selected);
        const QSizeF content = tabContentSize(look);
        const QRectF& frame = all[index];
        // The label's padded area, centred in the tab's share.
        const double labelWidth = content.width() + 2 * look.horizontalPadding;
        const QRectF label(frame.center().x() - labelWidth / 2, frame.top(), labelWidth, frame.height());
        const QRectF box(label.center().x() - content.width() / 2, label.center().y() - content.height() / 2,
                         content.width(), content.height());
        // Holds for icon, text and focus frame, and has to be set for each tab because the
        // previous one may have left another value.
        painter.setOpacity(look.opacity);
        // A tab's own colour (an item's accent) reads on the bar's ground.
        const QColor ink = readableOnTint(look.color.resolved(scheme), Qt::transparent, theme());
        QRectF textArea = box;
        if (look.icon) {
            // The pixmap needs a whole number of pixels and at least one, so the rounded size is
            // used for placing as well as for drawing.
            const int side = std::max(1, static_cast<int>(std::lround(look.iconFont.pointSize)));
            QPointF iconAt = box.topLeft();
            if (look.showsText && look.stacked) {
                iconAt = {box.center().x() - side / 2.0, box.top()};
                textArea = box.adjusted(0, side + look.spacing, 0, 0);
            } else if (look.showsText) {
                iconAt = {box.left(), box.center().y() - side / 2.0};
                textArea = box.adjusted(side + look.spacing, 0, 0, 0);
            }
            painter.drawPixmap(iconAt, Symbols::pixmap(*look.icon, side, ink, devicePixelRatioF()));
        }
        if (look.showsText) {
            painter.setFont(tabQFont(look.font));
            painter.setPen(ink);
            painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, look.text);
        }
        // The focus belongs to the bar as a whole, and the arrow keys move the selection, so the
        // frame goes round the selected tab. With no tab selected none is drawn.
        if (focusPolicy() != Qt::NoFocus && hasFocus() && static_cast<int>(index) == selected) {
            QPen focusPen(SystemColors::keyboardFocusIndicator().resolved(scheme), 1, Qt::DotLine);
            painter.setPen(focusPen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(label.adjusted(2, 4, -2, -4), 4, 4);
        }
        if (look.badge) {
            const QFont badgeFont = tabQFont(tabBadgeFont);
            const QFontMetricsF metrics(badgeFont);
            const double side = current.badgeSize;
            const double width = std::max(side, metrics.horizontalAdvance(*look.badge) + 2 * tabBadgePadding);
            const double height = std::max(side, metrics.height());
            // Top-trailing corner of the label, moved right and down.
            // Top-trailing corner of the label, moved right and down, but
            // never over the label's own text or icon.
            const double left = std::max(label.right() - width + tabBadgeOffsetX, box.right() + 2);
            // With padding 16, a badge 16 wide starts 8 before the label's right edge. One 28 wide
            // would start 20 before it and cover the text, so it is pushed to 14 before the edge,
            // 2 past the content.
            const QRectF badge(left, label.top() + tabBadgeOffsetY, width, height);
            // The badge keeps its full strength on a disabled tab, whose label is drawn at half
            // opacity.
            painter.setOpacity(1);
            painter.setPen(Qt::NoPen);
            const QColor badgeFill = current.badgeColor.resolved(scheme);
            painter.setBrush(badgeFill);
            // Half the height as radius gives round ends, and a full circle when the badge is as
            // wide as it is high.
            painter.drawRoundedRect(badge, height / 2, height / 2);
            painter.setFont(badgeFont);
            painter.setPen(tabBadgeInk(current.badgeTextColor.resolved(scheme), badgeFill));
            painter.drawText(badge, Qt::AlignCenter, *look.badge);
        }
    }
    // The last tab may have been a disabled one without a badge, which would leave the underline
    // half transparent.
    painter.setOpacity(1);
    const QRectF underline = underlineFrame();
    // The test on the index protects the access to the tab below. The colour is that of the newly
    // selected tab from the first frame of a slide on, while only the position moves.
    if (!underline.isEmpty() && selected >= 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(tabUnderlineColor(current, tabs[static_cast<std::size_t>(selected)]).resolved(scheme));
        const double radius = m_view->config().underlineHeight / 2;
        painter.drawRoundedRect(underline, radius, radius);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_SwipeableTabView.cpp"
