// The themed lazy stacks: a vertical or horizontal run of views in a
// scrolling area, the gap between them a step the theme's layout tokens
// resolve (or a custom length, unchanged), aligned across the axis, with
// sections whose headers and footers can stay pinned at the visible area's
// start and end while their section scrolls past.
//
// Qt lays widgets out eagerly: the caller adds its views once; a long,
// uniform collection belongs in a ThemedList, whose item view draws only the
// rows in sight.
#pragma once

#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

class QBoxLayout;

namespace PeloxComponents::Kit {

// The gap choice of the lazy stacks and grids: the spacing steps, or a
// length of the caller's.
struct ThemedLazySpacing {
    enum class Kind { custom, none, compact, comfortable, spacious };

    Kind kind = Kind::comfortable;
    double value = 0;

    static ThemedLazySpacing custom(double value) { return {Kind::custom, value}; }
    static ThemedLazySpacing none() { return {Kind::none, 0}; }
    static ThemedLazySpacing compact() { return {Kind::compact, 0}; }
    static ThemedLazySpacing comfortable() { return {Kind::comfortable, 0}; }
    static ThemedLazySpacing spacious() { return {Kind::spacious, 0}; }
    bool operator==(const ThemedLazySpacing&) const = default;
};

// custom: the value, unclamped; none 0; the three steps the theme's small,
// medium and large spacing.
double themedLazySpacingValue(const ThemedLazySpacing& spacing, const ResolvedTheme& theme);

// Where a pinned header starts along the axis: at the visible start, but
// never before its section's start nor past the point where it would leave
// its section. A footer likewise ends at the visible end, kept within its
// section. All lengths in the scrolled content's coordinates.
double pinnedHeaderOffset(double sectionStart, double sectionEnd, double headerLength, double visibleStart);
double pinnedFooterOffset(double sectionStart, double sectionEnd, double footerLength, double visibleEnd);

struct ThemedLazyVStackModel {};
struct ThemedLazyHStackModel {};

struct ThemedLazyVStackTheme {
    using Spacing = ThemedLazySpacing;
    // Across the axis: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    Qt::Alignment alignment = Qt::AlignHCenter;
    Spacing spacing = Spacing::comfortable();
    bool pinHeaders = false;
    bool pinFooters = false;

    static ThemedLazyVStackTheme default_();
    static ThemedLazyVStackTheme leadingAligned();
    static ThemedLazyVStackTheme trailingAligned();
    static ThemedLazyVStackTheme compact();
    static ThemedLazyVStackTheme spacious();
    static ThemedLazyVStackTheme pinnedHeaders();
};

struct ThemedLazyHStackTheme {
    using Spacing = ThemedLazySpacing;
    // Across the axis: Qt::AlignTop, Qt::AlignVCenter or Qt::AlignBottom.
    Qt::Alignment alignment = Qt::AlignVCenter;
    Spacing spacing = Spacing::comfortable();
    bool pinHeaders = false;
    bool pinFooters = false;

    static ThemedLazyHStackTheme default_();
    static ThemedLazyHStackTheme topAligned();
    static ThemedLazyHStackTheme bottomAligned();
    static ThemedLazyHStackTheme compact();
    static ThemedLazyHStackTheme spacious();
    static ThemedLazyHStackTheme pinnedHeaders();
};

using ThemedLazyVStackViewModel = ThemedModelViewModel<ThemedLazyVStackModel>;
using ThemedLazyHStackViewModel = ThemedModelViewModel<ThemedLazyHStackModel>;

// The scrolling stack both wrappers are.
class ThemedLazyStack : public Themed<QScrollArea> {
    Q_OBJECT

public:
    struct Choices {
        Qt::Orientation orientation;
        Qt::Alignment alignment;
        ThemedLazySpacing spacing;
        bool pinHeaders;
        bool pinFooters;
    };

    ThemedLazyStack(ThemedViewModel* viewModel, Choices choices, QWidget* parent);

    // A view of the run, aligned across the axis.
    void addView(QWidget* view);
    // A section: an optional header, its views and an optional footer.
    void addSection(QWidget* header, const QList<QWidget*>& views, QWidget* footer);

    // The gap now in use (resolved at the last theme change).
    double resolvedSpacing() const;
    const Choices& choices() const { return m_choices; }
    void themeDidChange() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Makes the stack own a view model it built itself.
    void adoptViewModel() {
        if (m_viewModel) {
            m_viewModel->setParent(this);
        }
    }

private:
    struct Section {
        QPointer<QWidget> box;
        QPointer<QWidget> header;
        QPointer<QWidget> footer;
    };

    void applyTheme();
    void repin();

    QPointer<ThemedViewModel> m_viewModel;
    Choices m_choices;
    QWidget* m_content;
    QBoxLayout* m_run;
    QList<Section> m_sections;
    QList<QBoxLayout*> m_sectionLayouts;
    bool m_repinning = false;
};

class ThemedLazyVStack final : public ThemedLazyStack {
    Q_OBJECT

public:
    ThemedLazyVStack(ThemedLazyVStackViewModel* viewModel, ThemedLazyVStackTheme stackTheme, QWidget* parent = nullptr);
    explicit ThemedLazyVStack(ThemedLazyVStackTheme stackTheme = ThemedLazyVStackTheme::default_(),
                              QWidget* parent = nullptr);
};

class ThemedLazyHStack final : public ThemedLazyStack {
    Q_OBJECT

public:
    ThemedLazyHStack(ThemedLazyHStackViewModel* viewModel, ThemedLazyHStackTheme stackTheme, QWidget* parent = nullptr);
    explicit ThemedLazyHStack(ThemedLazyHStackTheme stackTheme = ThemedLazyHStackTheme::default_(),
                              QWidget* parent = nullptr);
};

} // namespace PeloxComponents::Kit
