// What the control wrappers share beyond the themed-wrapper base: the font
// roles behind the base's control-size fonts (the kit label painter takes
// theme fonts, not QFonts), a theme colour from a resolved role, and the
// "watched value" rule of the toggle, stepper and colour picker.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QPainter;
class QVariantAnimation;
class QWidget;

namespace PeloxComponents::Kit {

// A two-way binding to a caller's value: its value when the wrapper is made,
// and how the wrapper writes a new one back.
template <typename Value>
struct ThemedBinding {
    Value value;
    std::function<void(Value)> write;

    void set(Value next) const {
        if (write) {
            write(std::move(next));
        }
    }
};

// The theme font of a role, as the label painter draws it.
inline ThemeFont roleFont(const ResolvedTheme& theme, FontRole role) { return theme.themeFont(role); }
inline ThemeFont roleFont(const ResolvedTheme& theme, FontRole role, FontWeight weight) {
    ThemeFont font = theme.themeFont(role);
    font.weight = weight;
    return font;
}
// A resolved role as a theme colour (the same on both sides: it is already
// resolved for the scheme in force).
inline ThemeColor roleColor(const ResolvedTheme& theme, ColorRole role) { return ThemeColor(theme.color(role)); }

// A closed range of values, both bounds included.
template <typename Value>
struct ClosedRange {
    Value lower{};
    Value upper{};

    bool operator==(const ClosedRange&) const = default;
};

// A label block beside a drawn control (checkbox, radio option, toggle): an
// optional symbol, then a label line and an optional subtitle line under it.
// With `iconBesideBlock` the symbol stands left of both lines (checkbox,
// toggle); otherwise it sits on the label's line (radio option).
struct ControlTextBlock {
    std::optional<QString> icon;
    QString label;
    std::optional<QString> subtitle;
    QFont labelFont;
    QFont subtitleFont;
    QColor iconColor;
    QColor labelColor;
    QColor subtitleColor;
    double iconGap = 8;
    // A fixed width for the symbol's column (the toggle's 28 points), or 0
    // for the symbol's own width.
    double iconColumn = 0;
    // The symbol's side in points, or 0 for the label font's height.
    double iconPointSize = 0;
    bool iconBesideBlock = true;

    QSizeF size() const;
    void paint(QPainter& painter, const QPointF& topLeft, double devicePixelRatio) const;
};

// A view model whose value a view watches (toggle, stepper, colour picker).
// One change reports to `onChange` once: while a view shows the view model,
// every real change of the value reports through the view's watch (whoever
// made it); the view model's own operations (toggle, increment, updateColor)
// report directly only while no view watches, or when they left the value
// as it was.
class WatchedValueViewModel : public ThemedViewModel {
public:
    using ThemedViewModel::ThemedViewModel;

    bool isWatched() const { return m_watchingViews > 0; }
    void addWatchingView() { ++m_watchingViews; }
    void removeWatchingView() {
        if (m_watchingViews > 0) {
            --m_watchingViews;
        }
    }

private:
    int m_watchingViews = 0;
};

// Registers a view as watching a view model for the view's lifetime.
template <typename ViewModel>
class WatchingView {
public:
    explicit WatchingView(ViewModel* viewModel) : m_viewModel(viewModel) {
        if (m_viewModel) {
            m_viewModel->addWatchingView();
        }
    }
    WatchingView(const WatchingView&) = delete;
    WatchingView& operator=(const WatchingView&) = delete;
    ~WatchingView() {
        if (m_viewModel) {
            m_viewModel->removeWatchingView();
        }
    }

private:
    QPointer<ViewModel> m_viewModel;
};

// The fade of a drawn control from its previous look to the current one
// (a checkbox's box, a radio option's circle): progress runs from 0 to 1
// with the theme's animation while the widget is on screen and motion is
// allowed; otherwise the change shows at once (progress 1).
class ControlLookFade {
public:
    explicit ControlLookFade(QWidget* widget);
    ControlLookFade(const ControlLookFade&) = delete;
    ControlLookFade& operator=(const ControlLookFade&) = delete;
    ~ControlLookFade();

    void start(const ThemeAnimation& animation);
    bool isRunning() const;
    double progress() const;

private:
    QWidget* m_widget;
    QVariantAnimation* m_animation;
};

// The disabled opacity a wrapper that draws its own control uses.
double controlDisabledOpacity(const ResolvedTheme& theme);

} // namespace PeloxComponents::Kit
