// The kit's tab container: a bar with one tab per item, a sliding underline
// under the selected tab, optional count badges, a hairline separator, and
// the page the caller builds for the selected tab. The bar sits above or
// below the pages; it either shares its width equally among the tabs or
// scrolls sideways at the tabs' natural widths, keeping the selected tab
// centred.
//
// The selection is the caller's: setSelection() moves the view (a disabled
// tab set from outside shows as selected, in the disabled colour), and a
// click on an enabled tab, the arrow keys, Home and End on the focused bar,
// and Ctrl+PgDown / Ctrl+PgUp anywhere in the view select a tab and report
// it through selectionChanged (on a change) and tabActivated (every time,
// also for the tab already selected). A disabled tab is skipped.
//
// Pages are built by the caller's builder the first time their tab is shown
// and then kept, so a page keeps its state while another tab is shown.
// `enableSwipe` and `enableHaptics` are carried for hosts; the theme's
// background colour, bar height, underline height and glass flag are
// carried too: the bar's height comes from the configuration's size and the
// underline's thickness from the configuration.
#pragma once

#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QHash>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QScrollArea;
class QStackedWidget;
class QVariantAnimation;

namespace PeloxComponents::Kit {

enum class TabLayoutMode { equalWidth, contentFit, scrollable, auto_ };
enum class TabBarPosition { top, bottom };
enum class TabBarSize { compact, regular, large };
enum class TabDisplayMode { labelOnly, iconOnly, iconAboveLabel, iconBesideLabel };

// 36, 44 and 52 points.
double tabBarSizeHeight(TabBarSize size);

struct SwipeableTabItem {
    QString id;
    QString displayName;
    std::optional<QString> icon;
    std::optional<int> badgeCount;
    std::optional<ThemeColor> color;
    bool isDisabled = false;

    bool operator==(const SwipeableTabItem&) const = default;
};

struct SwipeableTabConfig {
    TabLayoutMode layoutMode = TabLayoutMode::equalWidth;
    TabBarPosition position = TabBarPosition::top;
    TabBarSize size = TabBarSize::regular;
    TabDisplayMode displayMode = TabDisplayMode::labelOnly;
    bool showUnderline = true;
    double underlineHeight = 2;
    bool showSeparator = true;
    bool enableSwipe = true;
    bool enableHaptics = true;
    bool animateTransitions = true;
    bool enableAccessibilityHints = true;

    static SwipeableTabConfig default_();
    static SwipeableTabConfig compact();
    static SwipeableTabConfig scrollable();
    static SwipeableTabConfig iconOnly();
    static SwipeableTabConfig bottomBar();
    bool operator==(const SwipeableTabConfig&) const = default;
};

struct SwipeableTabTheme {
    ThemeColor selectedColor;
    ThemeColor unselectedColor;
    ThemeColor backgroundColor;
    ThemeColor indicatorColor;
    ThemeColor separatorColor;
    ThemeColor disabledColor;
    ThemeColor badgeColor;
    ThemeColor badgeTextColor;
    ThemeFont font;
    FontWeight selectedFontWeight = FontWeight::semibold;
    FontWeight unselectedFontWeight = FontWeight::regular;
    double tabBarHeight = 44;
    double underlineHeight = 2;
    double horizontalPadding = 16;
    double tabSpacing = 0;
    double iconSize = 18;
    double iconLabelSpacing = 6;
    double badgeSize = 16;
    ThemeAnimation selectionAnimation = ThemeAnimation::spring(0.3, 0.7);
    ThemeAnimation underlineAnimation = ThemeAnimation::spring(0.25, 0.8);
    bool usesGlassEffect = false;

    static SwipeableTabTheme fromTheme(const Theme& theme);
    static SwipeableTabTheme default_();
    static SwipeableTabTheme compact();
    static SwipeableTabTheme large();
    static SwipeableTabTheme subtle();
    bool operator==(const SwipeableTabTheme&) const = default;
};

// Whether the bar scrolls: `scrollable`, or `auto_` with five tabs or more.
bool tabBarScrolls(TabLayoutMode mode, int tabCount);
// The badge's text: none for no count or one below 1, the count up to 99,
// "99+" from 100 on. Shown text, so in the user's digits.
std::optional<QString> tabBadgeText(std::optional<int> count);

struct TabLabelLook {
    ThemeColor color;
    QString text;
    bool showsText = true;
    ThemeFont font;
    std::optional<QString> icon;
    ThemeFont iconFont;
    // Icon above the text (true) or beside it (false), when both show.
    bool stacked = false;
    double spacing = 0;
    double horizontalPadding = 0;
    double opacity = 1;
    std::optional<QString> badge;

    bool operator==(const TabLabelLook&) const = default;
};

TabLabelLook tabLabelLook(const SwipeableTabTheme& theme, const SwipeableTabConfig& config,
                          const SwipeableTabItem& item, bool selected);
// The underline's colour under the selected tab: its own colour, else the
// theme's indicator colour.
ThemeColor tabUnderlineColor(const SwipeableTabTheme& theme, const SwipeableTabItem& item);

// The tabs' frames in the bar. Fixed: the width shared equally (after the
// spacing between tabs); scrolling: each tab at its natural width, the row
// inset by `horizontalPadding` at both ends.
std::vector<QRectF> tabBarFrames(const std::vector<double>& naturalWidths, double barWidth, bool scrolls,
                                 double spacing, double horizontalPadding, double height);

class SwipeableTabBar;

class SwipeableTabView final : public Themed<QWidget> {
    Q_OBJECT

public:
    using PageBuilder = std::function<QWidget*(const QString& tabId, QWidget* parent)>;

    SwipeableTabView(std::vector<SwipeableTabItem> tabs, QString selection, SwipeableTabConfig config,
                     PageBuilder content, std::optional<SwipeableTabTheme> theme = std::nullopt,
                     QWidget* parent = nullptr);

    const std::vector<SwipeableTabItem>& tabs() const { return m_tabs; }
    const SwipeableTabConfig& config() const { return m_config; }
    const QString& selection() const { return m_selection; }
    void setSelection(const QString& tabId);
    SwipeableTabTheme effective() const;
    bool scrolls() const;

    // Selects the next or previous enabled tab; false when there is none.
    bool selectNext();
    bool selectPrevious();

    SwipeableTabBar* bar() const { return m_bar; }
    // The page shown now, and the page of a tab once it has been built.
    QWidget* currentPage() const;
    QWidget* page(const QString& tabId) const { return m_pages.value(tabId); }

    void themeDidChange() override;

signals:
    void selectionChanged(const QString& tabId);
    void tabActivated(const QString& tabId);

private:
    friend class SwipeableTabBar;
    void activate(int index);
    void showPage();
    int indexOf(const QString& tabId) const;

    std::vector<SwipeableTabItem> m_tabs;
    QString m_selection;
    SwipeableTabConfig m_config;
    PageBuilder m_content;
    std::optional<SwipeableTabTheme> m_explicitTheme;
    SwipeableTabBar* m_bar;
    QScrollArea* m_scroller = nullptr;
    QWidget* m_separator;
    QStackedWidget* m_stack;
    QHash<QString, QWidget*> m_pages;
};

// The painted bar of a tab view.
class SwipeableTabBar final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit SwipeableTabBar(SwipeableTabView* view);

    // The frames of the tabs in the bar's own coordinates.
    std::vector<QRectF> frames() const;
    // The underline's frame as drawn now (mid-slide while one runs); empty
    // when there is no underline.
    QRectF underlineFrame() const;
    int tabAt(const QPointF& point) const;
    void selectionMoved(int from, int to);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<double> naturalWidths() const;
    QRectF restingUnderline(int index) const;

    SwipeableTabView* m_view;
    QVariantAnimation* m_slide;
    QRectF m_slideFrom;
    double m_slideProgress = 1;
};

} // namespace PeloxComponents::Kit
