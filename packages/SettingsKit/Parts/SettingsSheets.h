// Two ready-made dialogs of the settings kit.
//
// ColorPickerSheet ("Choose Color", 400 by 500): a preview of the colour being
// chosen, a grid of the presenter's preset swatches (six to a row, the swatch
// equal to the working colour ringed), and "Custom Color" for the system
// colour dialog (no opacity). "Done" hands the working colour back
// (colorChosen) and closes; "Cancel" or closing the window hands nothing back.
//
// ExportDataSheet (600 by 500): a title, an optional subtitle and the text in a
// scrollable, selectable, monospaced area that wraps long lines; "Copy" puts
// the whole text on the clipboard as plain text and leaves the sheet open;
// "Done" and "Close" close it.
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

class QGridLayout;
class QPlainTextEdit;

namespace SettingsKit {

// The ring a swatch shows: 2 points when it is the working colour, else none.
int swatchRingWidth(const QColor& preset, const QColor& working);
// Row and column of a swatch in the six-column grid.
std::pair<int, int> swatchGridPosition(int index);

class ColorSwatch : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    ColorSwatch(QColor color, int size, QWidget* parent = nullptr);

    const QColor& color() const { return m_color; }
    void setColor(const QColor& color);
    void setRingWidth(int width);
    int ringWidth() const { return m_ringWidth; }
    QSize sizeHint() const override { return {m_size, m_size}; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_color;
    int m_size;
    int m_ringWidth = 0;
};

class ColorPickerSheet : public PeloxComponents::Themed<QDialog> {
    Q_OBJECT

public:
    // Opens the system colour dialog; nothing when the user cancels.
    using CustomColorChooser = std::function<std::optional<QColor>(const QColor& current, QWidget* parent)>;

    ColorPickerSheet(QColor selectedColor, QList<QColor> presets, QWidget* parent = nullptr);

    const QColor& workingColor() const { return m_working; }
    void setWorkingColor(const QColor& color);
    void setCustomColorChooser(CustomColorChooser chooser) { m_chooseCustom = std::move(chooser); }
    const QList<ColorSwatch*>& swatches() const { return m_swatches; }

    void chooseCustomColor();
    void done();

    void themeDidChange() override;

Q_SIGNALS:
    void colorChosen(const QColor& color);

private:
    QColor m_working;
    QList<ColorSwatch*> m_swatches;
    ColorSwatch* m_preview;
    CustomColorChooser m_chooseCustom;
};

class ExportDataSheet : public PeloxComponents::Themed<QDialog> {
    Q_OBJECT

public:
    ExportDataSheet(QString title, std::optional<QString> subtitle, QString data, QWidget* parent = nullptr);

    const QString& data() const { return m_data; }
    void copy();

    void themeDidChange() override;

private:
    QString m_data;
    QPlainTextEdit* m_text;
};

} // namespace SettingsKit
