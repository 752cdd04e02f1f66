// The themed colour picker: a colour well beside a label whose colour
// follows the variant and whose font follows the size; a click opens the
// platform's colour dialog (with an opacity control only when the model
// allows it). The colour lives in the view model; each change reports to
// `onChange` once (WatchedValueViewModel).
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QColorDialog;
class QLabel;
class QToolButton;

namespace PeloxComponents::Kit {

struct ThemedColorPickerModel {
    QString label;
    bool supportsOpacity = true;
    bool isDisabled = false;

    static ThemedColorPickerModel withOpacity(QString label) { return {std::move(label), true}; }
    static ThemedColorPickerModel withoutOpacity(QString label) { return {std::move(label), false}; }
    bool operator==(const ThemedColorPickerModel&) const = default;
};

struct ThemedColorPickerTheme {
    enum class Variant { primary, secondary, accent };
    using Size = ControlSize;
    static constexpr std::array allVariants{Variant::primary, Variant::secondary, Variant::accent};
    static constexpr std::array allSizes{Size::small, Size::medium, Size::large};

    Variant variant = Variant::primary;
    Size size = Size::medium;

    static ThemedColorPickerTheme defaultTheme();
    static ThemedColorPickerTheme primary();
    static ThemedColorPickerTheme secondary();
    static ThemedColorPickerTheme accent();
    static ThemedColorPickerTheme small();
    static ThemedColorPickerTheme large();
    static ThemedColorPickerTheme prominent();
    static ThemedColorPickerTheme subtle();
};

// primaryText, secondaryText, brandPrimary; the font is text font A
// (footnote, body, headline), not the size-font rule.
ColorRole colorPickerLabelRole(ThemedColorPickerTheme::Variant variant);

// The colour a choice stores: opaque when the model offers no opacity.
QColor colorPickerChoice(const ThemedColorPickerModel& model, const QColor& chosen);

class ThemedColorPickerViewModel final : public WatchedValueViewModel {
    Q_OBJECT

public:
    using OnChange = std::function<void(QColor)>;

    ThemedColorPickerViewModel(ThemedColorPickerModel model, QColor selectedColor, OnChange onChange = {},
                               QObject* parent = nullptr);
    static ThemedColorPickerViewModel* withOpacity(QString label, QColor selectedColor, OnChange onChange = {},
                                                   QObject* parent = nullptr);
    static ThemedColorPickerViewModel* withoutOpacity(QString label, QColor selectedColor, OnChange onChange = {},
                                                      QObject* parent = nullptr);

    const ThemedColorPickerModel& model() const { return m_model; }
    void setModel(ThemedColorPickerModel model) { assign(m_model, std::move(model)); }
    const QColor& selectedColor() const { return m_selectedColor; }
    // A real change reports to onChange while a view watches.
    void setSelectedColor(QColor color);
    void setOnChange(OnChange onChange);

    // From code: stores the colour and reports it once, even when unchanged.
    void updateColor(QColor color);

private:
    void report() const;

    ThemedColorPickerModel m_model;
    QColor m_selectedColor;
    OnChange m_onChange;
};

class ThemedColorPicker final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedColorPicker(ThemedColorPickerViewModel* viewModel, ThemedColorPickerTheme pickerTheme,
                      QWidget* parent = nullptr);
    ThemedColorPicker(QString label, ThemedBinding<QColor> selection, bool supportsOpacity,
                      ThemedColorPickerTheme pickerTheme, QWidget* parent = nullptr);

    ThemedColorPickerViewModel* viewModel() const { return m_viewModel; }
    // The open colour dialog, if any.
    QColorDialog* colorDialog() const;
    void themeDidChange() override;

private:
    void refresh();
    void openDialog();

    QPointer<ThemedColorPickerViewModel> m_viewModel;
    std::unique_ptr<WatchingView<ThemedColorPickerViewModel>> m_watch;
    ThemedColorPickerTheme m_pickerTheme;
    QLabel* m_label;
    QToolButton* m_well;
    QPointer<QColorDialog> m_dialog;
};

} // namespace PeloxComponents::Kit
