// A themed safe-area inset: attaches a caller's bar (a row of buttons, a
// status line) to one edge of a view, so the view's content is inset by the
// bar. The model chooses the edge, the bar's place along that edge (only the
// alignment's component along the edge counts) and the gap to the content;
// the component theme chooses only the bar's background, from the theme's
// background colours. The modifier is a widget holding the view and the bar.
//
// The four edge view models (`ThemedSafeAreaInsetViewModel::top()` ...) are
// shared by the whole process; `resetShared()` gives them their first models.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedStacks.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

class QGridLayout;

namespace PeloxComponents::Kit {

enum class Edge { top, leading, bottom, trailing };

// The alignment along the top and bottom edges, and along the leading and
// trailing edges.
HorizontalAlignment horizontalProjection(Alignment alignment);
VerticalAlignment verticalProjection(Alignment alignment);

struct ThemedSafeAreaInsetModel {
    using SpacingValue = StackSpacing;
    Edge edge = Edge::bottom;
    Alignment alignment = Alignment::center;
    // Absent: the layout's default gap.
    std::optional<SpacingValue> spacing;

    static const ThemedSafeAreaInsetModel& default_();
    static const ThemedSafeAreaInsetModel& of(Edge edge);
    bool operator==(const ThemedSafeAreaInsetModel&) const = default;
};

struct ThemedSafeAreaInsetTheme {
    struct BackgroundStyle {
        enum class Kind { custom, clear, primary, secondary, tertiary };
        Kind kind = Kind::clear;
        QColor color;
        static BackgroundStyle custom(QColor color) { return {Kind::custom, std::move(color)}; }
        static BackgroundStyle of(Kind kind) { return {kind, {}}; }
        bool operator==(const BackgroundStyle& other) const {
            return kind == other.kind && (kind != Kind::custom || color == other.color);
        }
    };
    // Carried for callers: the bar's place comes from the view model's model.
    Edge edge = Edge::bottom;
    Alignment alignment = Alignment::center;
    std::optional<StackSpacing> spacing;
    BackgroundStyle backgroundColor;

    static const ThemedSafeAreaInsetTheme& default_();
    static const ThemedSafeAreaInsetTheme& top();
    static const ThemedSafeAreaInsetTheme& bottom();
    static const ThemedSafeAreaInsetTheme& leading();
    static const ThemedSafeAreaInsetTheme& trailing();
    static const ThemedSafeAreaInsetTheme& bottomBar();
    static const ThemedSafeAreaInsetTheme& topBar();
};

QColor safeAreaBarColor(const ThemedSafeAreaInsetTheme::BackgroundStyle& style, const ResolvedTheme& theme);

class ThemedSafeAreaInsetViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedSafeAreaInsetViewModel(ThemedSafeAreaInsetModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(model) {}
    ThemedSafeAreaInsetViewModel(Edge edge, Alignment alignment, QObject* parent = nullptr)
        : ThemedSafeAreaInsetViewModel(ThemedSafeAreaInsetModel{edge, alignment, std::nullopt}, parent) {}
    static ThemedSafeAreaInsetViewModel& shared(Edge edge);
    static ThemedSafeAreaInsetViewModel& top() { return shared(Edge::top); }
    static ThemedSafeAreaInsetViewModel& bottom() { return shared(Edge::bottom); }
    static ThemedSafeAreaInsetViewModel& leading() { return shared(Edge::leading); }
    static ThemedSafeAreaInsetViewModel& trailing() { return shared(Edge::trailing); }
    static void resetShared();

    const ThemedSafeAreaInsetModel& model() const { return m_model; }
    void setModel(ThemedSafeAreaInsetModel model) { assign(m_model, model); }
    std::optional<double> resolvedSpacing(const ResolvedTheme& theme) const {
        return resolvedStackSpacing(m_model.spacing, theme);
    }

private:
    ThemedSafeAreaInsetModel m_model;
};

class ThemedSafeAreaInsetModifier final : public Themed<QWidget> {
    Q_OBJECT

public:
    // Holds `view` with `bar` at the model's edge.
    ThemedSafeAreaInsetModifier(ThemedSafeAreaInsetViewModel* viewModel, ThemedSafeAreaInsetTheme insetTheme,
                                QWidget* bar, QWidget* view, QWidget* parent = nullptr);

    ThemedSafeAreaInsetViewModel* viewModel() const { return m_viewModel; }
    QWidget* bar() const { return m_bar; }
    QWidget* view() const { return m_view; }

    void themeDidChange() override;

private:
    void place();

    QPointer<ThemedSafeAreaInsetViewModel> m_viewModel;
    ThemedSafeAreaInsetTheme m_insetTheme;
    QWidget* m_barSurface;
    QPointer<QWidget> m_bar;
    QPointer<QWidget> m_view;
    QGridLayout* m_grid;
};

// `view` with `bar` at `edge`, over a new view model.
ThemedSafeAreaInsetModifier* themedSafeAreaInset(QWidget* view, Edge edge, Alignment alignment,
                                                 std::optional<StackSpacing> spacing,
                                                 const ThemedSafeAreaInsetTheme& theme, QWidget* bar,
                                                 QWidget* parent = nullptr);
// The bar at the bottom on the secondary background / at the top on the
// primary one.
ThemedSafeAreaInsetModifier* themedBottomBar(QWidget* view, QWidget* bar, QWidget* parent = nullptr);
ThemedSafeAreaInsetModifier* themedTopBar(QWidget* view, QWidget* bar, QWidget* parent = nullptr);

} // namespace PeloxComponents::Kit
