// Themed stacks: a row (ThemedHStack), a column (ThemedVStack) and layered
// children (ThemedZStack). The row and the column take the gap between their
// children as a spacing step of the current theme, resolved at every layout
// pass; the depth stack only aligns its layers. None keeps a component
// theme: the look comes from the model. The theme types carry the same
// choices as plain values with presets.
//
// The depth stack's corner view models (`ThemedZStackViewModel::topLeading()`
// ...) are shared by the whole process: a change of one realigns every stack
// built over it. `resetShared()` puts them back to their first models.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QGridLayout;

namespace PeloxComponents::Kit {

enum class VerticalAlignment { top, center, bottom };
enum class HorizontalAlignment { leading, center, trailing };
// The nine two-axis alignments.
enum class Alignment { topLeading, top, topTrailing, leading, center, trailing, bottomLeading, bottom, bottomTrailing };

Qt::Alignment qtAlignment(VerticalAlignment alignment);
Qt::Alignment qtAlignment(HorizontalAlignment alignment);
Qt::Alignment qtAlignment(Alignment alignment);

// The gap choice of a row or column; `custom` carries its value unchanged.
struct StackSpacing {
    enum class Kind { custom, none, compact, comfortable, spacious };
    Kind kind = Kind::comfortable;
    double value = 0;

    static StackSpacing custom(double value) { return {Kind::custom, value}; }
    static StackSpacing none() { return {Kind::none, 0}; }
    static StackSpacing compact() { return {Kind::compact, 0}; }
    static StackSpacing comfortable() { return {Kind::comfortable, 0}; }
    static StackSpacing spacious() { return {Kind::spacious, 0}; }
    // Same case and, for custom, equal numbers.
    bool operator==(const StackSpacing& other) const {
        return kind == other.kind && (kind != Kind::custom || value == other.value);
    }
};

// custom its value, none 0, compact/comfortable/spacious the theme's small,
// medium and large spacing.
double resolvedStackSpacing(const StackSpacing& spacing, const ResolvedTheme& theme);
// Absent stays absent: the layout's own default gap.
std::optional<double> resolvedStackSpacing(const std::optional<StackSpacing>& spacing, const ResolvedTheme& theme);

// The content of a stack: its children, built once when the stack is made.
using ThemedStackContent = std::function<QList<QWidget*>()>;

// ---- Row and column ----

struct ThemedHStackModel {
    using SpacingPreset = StackSpacing;
    VerticalAlignment alignment = VerticalAlignment::center;
    std::optional<SpacingPreset> spacing = SpacingPreset::comfortable();

    static const ThemedHStackModel& default_();
    static ThemedHStackModel compact(VerticalAlignment alignment = VerticalAlignment::center);
    static ThemedHStackModel spacious(VerticalAlignment alignment = VerticalAlignment::center);
    static ThemedHStackModel custom(double spacing, VerticalAlignment alignment = VerticalAlignment::center);
    bool operator==(const ThemedHStackModel&) const = default;
};

struct ThemedVStackModel {
    using SpacingPreset = StackSpacing;
    HorizontalAlignment alignment = HorizontalAlignment::center;
    std::optional<SpacingPreset> spacing = SpacingPreset::comfortable();

    static const ThemedVStackModel& default_();
    static ThemedVStackModel compact(HorizontalAlignment alignment = HorizontalAlignment::center);
    static ThemedVStackModel spacious(HorizontalAlignment alignment = HorizontalAlignment::center);
    static ThemedVStackModel custom(double spacing, HorizontalAlignment alignment = HorizontalAlignment::center);
    bool operator==(const ThemedVStackModel&) const = default;
};

struct ThemedHStackTheme {
    StackSpacing spacingPreset = StackSpacing::comfortable();
    VerticalAlignment alignment = VerticalAlignment::center;

    static const ThemedHStackTheme& default_();
    static const ThemedHStackTheme& compact();
    static const ThemedHStackTheme& comfortable();
    static const ThemedHStackTheme& spacious();
    static const ThemedHStackTheme& noSpacing();
    static const ThemedHStackTheme& topAligned();
    static const ThemedHStackTheme& bottomAligned();
};

struct ThemedVStackTheme {
    StackSpacing spacingPreset = StackSpacing::comfortable();
    HorizontalAlignment alignment = HorizontalAlignment::center;

    static const ThemedVStackTheme& default_();
    static const ThemedVStackTheme& compact();
    static const ThemedVStackTheme& comfortable();
    static const ThemedVStackTheme& spacious();
    static const ThemedVStackTheme& noSpacing();
    static const ThemedVStackTheme& leadingAligned();
    static const ThemedVStackTheme& trailingAligned();
};

class ThemedHStackViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedHStackViewModel(ThemedHStackModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    static ThemedHStackViewModel* compact(VerticalAlignment alignment = VerticalAlignment::center, QObject* parent = nullptr);
    static ThemedHStackViewModel* comfortable(VerticalAlignment alignment = VerticalAlignment::center, QObject* parent = nullptr);
    static ThemedHStackViewModel* spacious(VerticalAlignment alignment = VerticalAlignment::center, QObject* parent = nullptr);

    const ThemedHStackModel& model() const { return m_model; }
    void setModel(ThemedHStackModel model) { assign(m_model, std::move(model)); }
    std::optional<double> resolvedSpacing(const ResolvedTheme& theme) const {
        return resolvedStackSpacing(m_model.spacing, theme);
    }

private:
    ThemedHStackModel m_model;
};

class ThemedVStackViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedVStackViewModel(ThemedVStackModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    static ThemedVStackViewModel* compact(HorizontalAlignment alignment = HorizontalAlignment::center, QObject* parent = nullptr);
    static ThemedVStackViewModel* comfortable(HorizontalAlignment alignment = HorizontalAlignment::center, QObject* parent = nullptr);
    static ThemedVStackViewModel* spacious(HorizontalAlignment alignment = HorizontalAlignment::center, QObject* parent = nullptr);

    const ThemedVStackModel& model() const { return m_model; }
    void setModel(ThemedVStackModel model) { assign(m_model, std::move(model)); }
    std::optional<double> resolvedSpacing(const ResolvedTheme& theme) const {
        return resolvedStackSpacing(m_model.spacing, theme);
    }

private:
    ThemedVStackModel m_model;
};

// A row or column of the children its content built; the gap and the
// cross-axis alignment follow the view model and the current theme.
class ThemedBoxStack : public Themed<QWidget> {
    Q_OBJECT

public:
    void themeDidChange() override;
    QBoxLayout* boxLayout() const { return m_box; }
    // The gap the layout uses now (-1: the layout's default).
    int appliedSpacing() const;

protected:
    ThemedBoxStack(bool horizontal, const ThemedStackContent& content, QWidget* parent);
    virtual void applyModel() = 0;
    void apply(std::optional<double> spacing, Qt::Alignment alignment);

private:
    QBoxLayout* m_box;
};

class ThemedHStack final : public ThemedBoxStack {
    Q_OBJECT

public:
    ThemedHStack(ThemedHStackViewModel* viewModel, const ThemedStackContent& content, QWidget* parent = nullptr);
    ThemedHStack(ThemedHStackModel model, const ThemedStackContent& content, QWidget* parent = nullptr);
    static ThemedHStack* compact(VerticalAlignment alignment, const ThemedStackContent& content, QWidget* parent = nullptr);
    static ThemedHStack* spacious(VerticalAlignment alignment, const ThemedStackContent& content, QWidget* parent = nullptr);

    ThemedHStackViewModel* viewModel() const { return m_viewModel; }

protected:
    void applyModel() override;

private:
    QPointer<ThemedHStackViewModel> m_viewModel;
};

class ThemedVStack final : public ThemedBoxStack {
    Q_OBJECT

public:
    ThemedVStack(ThemedVStackViewModel* viewModel, const ThemedStackContent& content, QWidget* parent = nullptr);
    ThemedVStack(ThemedVStackModel model, const ThemedStackContent& content, QWidget* parent = nullptr);
    static ThemedVStack* compact(HorizontalAlignment alignment, const ThemedStackContent& content, QWidget* parent = nullptr);
    static ThemedVStack* spacious(HorizontalAlignment alignment, const ThemedStackContent& content, QWidget* parent = nullptr);

    ThemedVStackViewModel* viewModel() const { return m_viewModel; }

protected:
    void applyModel() override;

private:
    QPointer<ThemedVStackViewModel> m_viewModel;
};

// ---- Depth stack ----

struct ThemedZStackModel {
    Alignment alignment = Alignment::center;

    static const ThemedZStackModel& default_();
    static const ThemedZStackModel& of(Alignment alignment);
    bool operator==(const ThemedZStackModel&) const = default;
};

struct ThemedZStackTheme {
    Alignment alignment = Alignment::center;

    static const ThemedZStackTheme& default_();
    static const ThemedZStackTheme& of(Alignment alignment);
};

class ThemedZStackViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedZStackViewModel(ThemedZStackModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(model) {}

    // The shared instance of one of the nine alignments, made on first use
    // from the model of the same alignment and kept for the process.
    static ThemedZStackViewModel& shared(Alignment alignment);
    static ThemedZStackViewModel& topLeading() { return shared(Alignment::topLeading); }
    static ThemedZStackViewModel& topTrailing() { return shared(Alignment::topTrailing); }
    static ThemedZStackViewModel& bottomLeading() { return shared(Alignment::bottomLeading); }
    static ThemedZStackViewModel& bottomTrailing() { return shared(Alignment::bottomTrailing); }
    // Gives every shared instance made so far its first model again.
    static void resetShared();

    const ThemedZStackModel& model() const { return m_model; }
    void setModel(ThemedZStackModel model) { assign(m_model, model); }

private:
    ThemedZStackModel m_model;
};

class ThemedZStack final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedZStack(ThemedZStackViewModel* viewModel, const ThemedStackContent& content, QWidget* parent = nullptr);
    ThemedZStack(ThemedZStackModel model, const ThemedStackContent& content, QWidget* parent = nullptr);
    // Stacks over the shared corner view models (not new ones).
    static ThemedZStack* topLeading(const ThemedStackContent& content, QWidget* parent = nullptr);
    static ThemedZStack* topTrailing(const ThemedStackContent& content, QWidget* parent = nullptr);
    static ThemedZStack* bottomLeading(const ThemedStackContent& content, QWidget* parent = nullptr);
    static ThemedZStack* bottomTrailing(const ThemedStackContent& content, QWidget* parent = nullptr);

    ThemedZStackViewModel* viewModel() const { return m_viewModel; }
    // The alignment the layers have now.
    Qt::Alignment appliedAlignment() const;

private:
    void applyModel();

    QPointer<ThemedZStackViewModel> m_viewModel;
    QGridLayout* m_grid;
    QList<QPointer<QWidget>> m_layers;
};

} // namespace PeloxComponents::Kit
