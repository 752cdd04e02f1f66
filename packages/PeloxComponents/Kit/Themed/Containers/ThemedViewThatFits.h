// The themed view that fits: of the caller's candidate views, in the order
// given, it shows the first whose size fits the space offered along the
// chosen axes (the last when none fits; any along an empty axis set). The
// layout priority decides how the whole claims space among its siblings. A
// debug readout of the measured size and the axes can lie over it. Its look
// is fixed: it reads no token of the theme.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <vector>

class QLabel;

namespace PeloxComponents::Kit {

struct ThemedViewThatFitsModel {
    struct LayoutPriority {
        enum class Kind { custom, default_, low, high };
        Kind kind = Kind::default_;
        double value = 0;

        static LayoutPriority custom(double value) { return {Kind::custom, value}; }
        static LayoutPriority default_() { return {Kind::default_, 0}; }
        static LayoutPriority low() { return {Kind::low, 0}; }
        static LayoutPriority high() { return {Kind::high, 0}; }
        bool operator==(const LayoutPriority& other) const {
            return kind == other.kind && (kind != Kind::custom || value == other.value);
        }
    };

    Qt::Orientations axes = Qt::Horizontal | Qt::Vertical;
    LayoutPriority priority;

    static ThemedViewThatFitsModel both() { return {Qt::Horizontal | Qt::Vertical, LayoutPriority::default_()}; }
    static ThemedViewThatFitsModel horizontal() { return {Qt::Horizontal, LayoutPriority::default_()}; }
    static ThemedViewThatFitsModel vertical() { return {Qt::Vertical, LayoutPriority::default_()}; }
    static ThemedViewThatFitsModel highPriority(Qt::Orientations axes) { return {axes, LayoutPriority::high()}; }
    bool operator==(const ThemedViewThatFitsModel&) const = default;
};

// custom: the value; default 0; low -1; high 1.
double themedLayoutPriorityValue(const ThemedViewThatFitsModel::LayoutPriority& priority);
// "Both", "Horizontal", "Vertical" or "None".
QString themedAxesName(Qt::Orientations axes);
// The candidate to show: the first whose size fits `available` along every
// axis of `axes`, else the last; -1 without candidates.
int themedViewThatFitsChoice(const std::vector<QSize>& candidates, QSize available, Qt::Orientations axes);
// The readout's two lines for a measured size: whole numbers, truncated.
QStringList themedFitReadout(QSizeF size, Qt::Orientations axes);

struct ThemedViewThatFitsTheme {
    // Carried by the presets; only the debug flag changes what is drawn.
    enum class FitStyle { automatic, compact, regular, expanded };

    FitStyle style = FitStyle::automatic;
    bool debugMode = false;

    static ThemedViewThatFitsTheme default_();
    static ThemedViewThatFitsTheme automatic();
    static ThemedViewThatFitsTheme compact();
    static ThemedViewThatFitsTheme regular();
    static ThemedViewThatFitsTheme expanded();
    static ThemedViewThatFitsTheme debug();
    bool operator==(const ThemedViewThatFitsTheme&) const = default;
};

class ThemedViewThatFitsViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedViewThatFitsViewModel(ThemedViewThatFitsModel model = ThemedViewThatFitsModel::both(),
                                         QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(model) {}

    const ThemedViewThatFitsModel& model() const { return m_model; }
    void setModel(const ThemedViewThatFitsModel& model) { assign(m_model, model); }

private:
    ThemedViewThatFitsModel m_model;
};

class ThemedViewThatFits final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedViewThatFits(ThemedViewThatFitsViewModel* viewModel, ThemedViewThatFitsTheme fitTheme,
                       const QList<QWidget*>& candidates, QWidget* parent = nullptr);
    ThemedViewThatFits(ThemedViewThatFitsModel model, ThemedViewThatFitsTheme fitTheme, const QList<QWidget*>& candidates,
                       QWidget* parent = nullptr);

    ThemedViewThatFitsViewModel* viewModel() const { return m_viewModel; }
    // The index of the candidate shown now.
    int chosen() const { return m_chosen; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply();
    void choose();

    QPointer<ThemedViewThatFitsViewModel> m_viewModel;
    ThemedViewThatFitsTheme m_fitTheme;
    QList<QWidget*> m_candidates;
    QLabel* m_readout;
    int m_chosen = -1;
};

} // namespace PeloxComponents::Kit
