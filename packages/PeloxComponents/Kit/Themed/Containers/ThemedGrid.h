// The themed grid: an eager grid of rows the caller writes, whose cell
// alignment and per-axis gaps come from the model, so one shared view model
// can realign and respace several grids at once. Where the model gives no
// gap for an axis, the component theme's spacing preset decides; its
// `custom` preset leaves that axis to the layout's own default gap.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class QGridLayout;

namespace PeloxComponents::Kit {

struct ThemedGridModel {
    struct SpacingSize {
        enum class Kind { custom, extraSmall, small, medium, large };
        Kind kind = Kind::medium;
        double value = 0;

        static SpacingSize custom(double value) { return {Kind::custom, value}; }
        static SpacingSize extraSmall() { return {Kind::extraSmall, 0}; }
        static SpacingSize small() { return {Kind::small, 0}; }
        static SpacingSize medium() { return {Kind::medium, 0}; }
        static SpacingSize large() { return {Kind::large, 0}; }
        // Same case, and for custom equal numbers.
        bool operator==(const SpacingSize& other) const {
            return kind == other.kind && (kind != Kind::custom || value == other.value);
        }
    };

    // Each cell's content within its cell (both axes).
    Qt::Alignment alignment = Qt::AlignCenter;
    std::optional<SpacingSize> horizontalSpacing;
    std::optional<SpacingSize> verticalSpacing;

    static ThemedGridModel default_() { return {Qt::AlignCenter, std::nullopt, std::nullopt}; }
    static ThemedGridModel compact() { return {Qt::AlignCenter, SpacingSize::small(), SpacingSize::small()}; }
    static ThemedGridModel spacious() { return {Qt::AlignCenter, SpacingSize::large(), SpacingSize::large()}; }
    bool operator==(const ThemedGridModel&) const = default;
};

struct ThemedGridTheme {
    // Carried by the presets; the grid's look does not depend on it.
    enum class GridStyle { standard, card, compact, spacious };
    enum class SpacingPreset { tight, regular, comfortable, custom };

    GridStyle style = GridStyle::standard;
    SpacingPreset spacing = SpacingPreset::regular;

    static ThemedGridTheme default_();
    static ThemedGridTheme standard();
    static ThemedGridTheme card();
    static ThemedGridTheme compact();
    static ThemedGridTheme spacious();
    static ThemedGridTheme tight();
    static ThemedGridTheme comfortable();
    static ThemedGridTheme cardComfortable();
    static ThemedGridTheme compactTight();
    bool operator==(const ThemedGridTheme&) const = default;
};

// One axis's gap: the model's step when it gives one, else the theme
// preset's; absent means the layout's own default gap.
std::optional<double> themedGridAxisSpacing(const std::optional<ThemedGridModel::SpacingSize>& modelSpacing,
                                            ThemedGridTheme::SpacingPreset fallback, const ResolvedTheme& theme);

class ThemedGridViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedGridViewModel(ThemedGridModel model = ThemedGridModel::default_(), QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(model) {}
    static ThemedGridViewModel* withAlignment(Qt::Alignment alignment, QObject* parent = nullptr);
    static ThemedGridViewModel* compact(QObject* parent = nullptr);
    static ThemedGridViewModel* spacious(QObject* parent = nullptr);

    const ThemedGridModel& model() const { return m_model; }
    void setModel(const ThemedGridModel& model) { assign(m_model, model); }

private:
    ThemedGridModel m_model;
};

class ThemedGrid final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedGrid(ThemedGridViewModel* viewModel, ThemedGridTheme gridTheme, QWidget* parent = nullptr);
    explicit ThemedGrid(ThemedGridTheme gridTheme = ThemedGridTheme::default_(), QWidget* parent = nullptr);
    ThemedGrid(Qt::Alignment alignment, ThemedGridTheme gridTheme, QWidget* parent = nullptr);
    static ThemedGrid* compact(ThemedGridTheme gridTheme, QWidget* parent = nullptr);
    static ThemedGrid* spacious(ThemedGridTheme gridTheme, QWidget* parent = nullptr);

    // A row of cells, left to right.
    void addRow(const QList<QWidget*>& cells);

    ThemedGridViewModel* viewModel() const { return m_viewModel; }
    QGridLayout* gridLayout() const { return m_grid; }
    void themeDidChange() override;

private:
    void apply();

    QPointer<ThemedGridViewModel> m_viewModel;
    ThemedGridTheme m_gridTheme;
    QGridLayout* m_grid;
};

} // namespace PeloxComponents::Kit
