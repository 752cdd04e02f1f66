/*
 * Shows a label beside a colour well and lets the user pick a colour in a Qt dialog. A click on
 * the well opens a single window-modal dialog; the accepted colour is adjusted to the model's
 * opacity support and stored through setSelectedColor(), which reports it if the view model is
 * watched. The change signal then leads to refresh(), which rebuilds the label and the swatch.
 * Unlike a control that resolves its colours while painting, this one stores them in a palette and
 * an icon, so a theme change has to refresh too.
 */
#include "PeloxComponents/Kit/Themed/Controls/ThemedColorPicker.h"

#include "PeloxComponents/Kit/Base/KitBase.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace PeloxComponents::Kit {

namespace {

using ColorVariant = ThemedColorPickerTheme::Variant;

ThemedColorPickerTheme colorPreset(ColorVariant variant, ControlSize size) { return {variant, size}; }

// The well's swatch: the colour over a checkerboard, so opacity shows.
QIcon colorWellSwatch(const QColor& color, const QColor& border) {
    // Matches the icon size set on the well, so the swatch needs no scaling at a device pixel
    // ratio of 1.
    const int side = 20;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const int cell = 5;
    for (int y = 0; y < side; y += cell) {
        for (int x = 0; x < side; x += cell) {
            // Cells alternate by the parity of column plus row: (5, 0) gives 1 and is grey, (5, 5)
            // gives 2 and is white. The result is a board of four by four cells.
            painter.fillRect(x, y, cell, cell, ((x + y) / cell) % 2 == 0 ? QColor(255, 255, 255) : QColor(200, 200, 200));
        }
    }
    // Blended over the board: an opaque colour hides it completely, a translucent one lets it show
    // through.
    painter.fillRect(0, 0, side, side, color);
    painter.setPen(QPen(border, 1));
    // The half-pixel offset centres the one-pixel pen on whole pixels. The rectangle runs from 0.5
    // to 19.5, so the frame fills the outermost pixel on each side without being clipped.
    painter.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
    return QIcon(pixmap);
}

} // namespace

// The same variant and size as primary().
ThemedColorPickerTheme ThemedColorPickerTheme::defaultTheme() {
    return preset<ThemedColorPickerTheme>([] { return colorPreset(ColorVariant::primary, Size::medium); });
}
ThemedColorPickerTheme ThemedColorPickerTheme::primary() {
    return preset<ThemedColorPickerTheme>([] { return colorPreset(ColorVariant::primary, Size::medium); });
}
ThemedColorPickerTheme ThemedColorPickerTheme::secondary() {
    return preset<ThemedColorPickerTheme>([] { return colorPreset(ColorVariant::secondary, Size::medium); });
}
ThemedColorPickerTheme ThemedColorPickerTheme::accent() {
    return preset<ThemedColorPickerTheme>([] { return colorPreset(ColorVariant::accent, Size::medium); });
}
ThemedColorPickerTheme ThemedColorPickerTheme::small() {
    return preset<ThemedColorPickerTheme>([] { return colorPreset(ColorVariant::primary, Size::small); });
}
ThemedColorPickerTheme ThemedColorPickerTheme::large() {
    return preset<ThemedColorPickerTheme>([] { return colorPreset(ColorVariant::primary, Size::large); });
}
// Emphasis here comes from the accent variant as well as the large size; subtle() does the reverse
// with secondary and small.
ThemedColorPickerTheme ThemedColorPickerTheme::prominent() {
    return preset<ThemedColorPickerTheme>([] { return colorPreset(ColorVariant::accent, Size::large); });
}
ThemedColorPickerTheme ThemedColorPickerTheme::subtle() {
    return preset<ThemedColorPickerTheme>([] { return colorPreset(ColorVariant::secondary, Size::small); });
}

ColorRole colorPickerLabelRole(ThemedColorPickerTheme::Variant variant) {
    switch (variant) {
    case ColorVariant::primary:
        return ColorRole::primaryText;
    case ColorVariant::secondary:
        return ColorRole::secondaryText;
    case ColorVariant::accent:
        return ColorRole::brandPrimary;
    }
    // Reached only by a value outside the enumerators, which is treated as primary.
    return ColorRole::primaryText;
}

// Applied to colours from the dialog only; setSelectedColor() and updateColor() store what they
// are given. Without opacity support a half-transparent red, #80ff0000, becomes #ffff0000.
QColor colorPickerChoice(const ThemedColorPickerModel& model, const QColor& chosen) {
    QColor color = chosen;
    if (!model.supportsOpacity) {
        color.setAlpha(255);
    }
    return color;
}

ThemedColorPickerViewModel::ThemedColorPickerViewModel(ThemedColorPickerModel model, QColor selectedColor,
                                                       OnChange onChange, QObject* parent)
    : WatchedValueViewModel(parent), m_model(std::move(model)), m_selectedColor(selectedColor),
      m_onChange(std::move(onChange)) {}

ThemedColorPickerViewModel* ThemedColorPickerViewModel::withOpacity(QString label, QColor selectedColor,
                                                                    OnChange onChange, QObject* parent) {
    return new ThemedColorPickerViewModel(ThemedColorPickerModel::withOpacity(std::move(label)), selectedColor,
                                          std::move(onChange), parent);
}

ThemedColorPickerViewModel* ThemedColorPickerViewModel::withoutOpacity(QString label, QColor selectedColor,
                                                                       OnChange onChange, QObject* parent) {
    return new ThemedColorPickerViewModel(ThemedColorPickerModel::withoutOpacity(std::move(label)), selectedColor,
                                          std::move(onChange), parent);
}

void ThemedColorPickerViewModel::setSelectedColor(QColor color) {
    // The order matters: assign() stores the colour whether or not anyone watches, and only then
    // is the watch tested. Setting the same colour again reports nothing.
    if (assign(m_selectedColor, color) && isWatched()) {
        report();
    }
}

void ThemedColorPickerViewModel::setOnChange(OnChange onChange) {
    changeInPlace([&] { m_onChange = std::move(onChange); });
}

void ThemedColorPickerViewModel::updateColor(QColor color) {
    // Stored without the watch's report: this operation reports itself, once,
    // whether or not a view watches and whether or not the colour changed.
    assign(m_selectedColor, color);
    // Comes after the store, so the callback receives the new colour and also finds it in the view
    // model.
    report();
}

void ThemedColorPickerViewModel::report() const {
    if (m_onChange) {
        m_onChange(m_selectedColor);
    }
}

ThemedColorPicker::ThemedColorPicker(ThemedColorPickerViewModel* viewModel, ThemedColorPickerTheme pickerTheme,
                                     QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel),
      m_watch(std::make_unique<WatchingView<ThemedColorPickerViewModel>>(viewModel)), m_pickerTheme(pickerTheme),
      m_label(new QLabel(this)), m_well(new QToolButton(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_label->setObjectName(QStringLiteral("color-picker-label"));
    // Keeps a label that happens to contain markup from being rendered as rich text.
    m_label->setTextFormat(Qt::PlainText);
    m_well->setObjectName(QStringLiteral("color-well"));
    m_well->setIconSize(QSize(20, 20));
    // The stretch gives all spare width to the label, which pushes the well to the trailing edge.
    row->addWidget(m_label, 1);
    row->addWidget(m_well);
    connect(m_well, &QToolButton::clicked, this, [this] { openDialog(); });
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    refresh();
}

ThemedColorPicker::ThemedColorPicker(QString label, ThemedBinding<QColor> selection, bool supportsOpacity,
                                     ThemedColorPickerTheme pickerTheme, QWidget* parent)
    : ThemedColorPicker(new ThemedColorPickerViewModel(ThemedColorPickerModel{std::move(label), supportsOpacity},
                                                       selection.value, selection.write),
                        pickerTheme, parent) {
    // The view model was created without a parent, as the picker did not exist yet; from here on
    // the picker owns it.
    m_viewModel->setParent(this);
}

QColorDialog* ThemedColorPicker::colorDialog() const { return m_dialog.data(); }

void ThemedColorPicker::openDialog() {
    if (!m_viewModel || m_viewModel->model().isDisabled) {
        return;
    }
    // A second click brings the open dialog to the front instead of stacking another on top.
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    auto* dialog = new QColorDialog(m_viewModel->selectedColor(), this);
    dialog->setObjectName(QStringLiteral("color-picker-dialog"));
    // A closed dialog deletes itself, so every opening builds a new one from the current colour,
    // label and opacity support. Changes to the model while a dialog is open do not reach its
    // title or options.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(m_viewModel->model().label);
    dialog->setOption(QColorDialog::ShowAlphaChannel, m_viewModel->model().supportsOpacity);
    m_dialog = dialog;
    // open() returns at once instead of waiting for the user, so connecting after it still comes
    // in time.
    dialog->open(this, nullptr);
    // Emitted when the user accepts a colour, not while they try colours out; cancelling leaves
    // the stored one as it was. The view model may have been destroyed while the dialog was open,
    // hence the check.
    connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor& color) {
        if (m_viewModel) {
            // The panel writes the view model's colour directly.
            m_viewModel->setSelectedColor(colorPickerChoice(m_viewModel->model(), color));
        }
    });
}

void ThemedColorPicker::themeDidChange() {
    // Label colour, font and swatch were computed from the previous theme and would otherwise stay
    // that way until the view model next changed.
    refresh();
    Themed<QWidget>::themeDidChange();
}

void ThemedColorPicker::refresh() {
    if (!m_viewModel) {
        return;
    }
    const ThemedColorPickerModel& model = m_viewModel->model();
    setEnabled(!model.isDisabled);
    m_label->setText(model.label);
    // Font and label colour are set on every refresh because both depend on the theme as well as
    // on the picker's own size and variant.
    m_label->setFont(controlTitleFont(m_pickerTheme.size, theme()));
    // The label keeps its variant colour when disabled.
    QPalette palette = m_label->palette();
    const QColor ink = theme().color(colorPickerLabelRole(m_pickerTheme.variant));
    palette.setColor(QPalette::WindowText, ink);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ink);
    m_label->setPalette(palette);
    // The swatch is a finished pixmap, so it is redrawn for a new colour and also for a new
    // separator colour.
    m_well->setIcon(colorWellSwatch(m_viewModel->selectedColor(), theme().color(ColorRole::separator)));
    m_well->setAccessibleName(model.label);
    // The tooltip puts alpha first, as #aarrggbb: red with an alpha of 128 reads #80ff0000.
    m_well->setToolTip(m_viewModel->selectedColor().name(QColor::HexArgb));
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedColorPicker.cpp"
