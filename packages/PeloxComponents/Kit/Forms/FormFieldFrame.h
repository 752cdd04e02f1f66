// The frame the kit's single-line inputs share: a caption row (label and
// required marker), a rounded box holding an optional leading symbol, the
// input and an optional show/hide button, and an error row with its symbol.
// Each input computes a FormFieldFrameLook from its effective theme and view
// model with a plain look function; the frame only applies it.
#pragma once

#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QWidget>

#include <optional>

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QVBoxLayout;

namespace PeloxComponents::Kit {

class FormBox;
class FormLineEdit;
class KitText;

struct FormFieldFrameLook {
    bool showsCaption = true;
    QString caption;
    std::optional<QString> marker;
    ThemeFont labelFont;
    ThemeColor labelColor;
    ThemeColor markerColor;
    double captionSpacing = 4;
    // Between caption row, box and error row.
    double spacing = 8;
    KitBackground box;
    EdgeInsets boxPadding;
    double boxSpacing = 6;
    // Opacity of the box alone (the secure field dims only its box).
    double boxOpacity = 1;
    QString placeholder;
    ThemeFont inputFont;
    ThemeColor inputColor;
    ThemeColor placeholderColor;
    ThemeColor accentColor;
    bool masksInput = false;
    bool inputEnabled = true;
    std::optional<QString> icon;
    ThemeColor iconColor;
    double iconSize = 17;
    double iconColumn = 22;
    // The show/hide button's symbol; none hides the button.
    std::optional<QString> toggleSymbol;
    ThemeColor toggleColor;
    double toggleSize = 16;
    double toggleOpacity = 1;
    bool toggleEnabled = true;
    std::optional<QString> error;
    ThemeFont errorFont;
    ThemeColor errorColor;
    double errorSpacing = 8;
    // Opacity of the whole field.
    double opacity = 1;
    // The fade of the box's colours on a change of state; none for at once.
    std::optional<ThemeAnimation> boxAnimation;

    bool operator==(const FormFieldFrameLook&) const = default;
};

// A symbol drawn as a flat button (the show/hide eye).
class FormSymbolButton final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    explicit FormSymbolButton(QWidget* parent = nullptr);
    void setSymbol(const QString& symbol, const ThemeColor& color, double size, double opacity);
    const QString& symbol() const { return m_symbol; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    ThemeColor m_color;
    double m_size = 16;
    double m_opacity = 1;
};

class FormFieldFrame final : public QWidget {
    Q_OBJECT

public:
    explicit FormFieldFrame(QWidget* parent = nullptr);

    void apply(const FormFieldFrameLook& look);
    const FormFieldFrameLook& shown() const { return m_look; }

    FormLineEdit* edit() const { return m_edit; }
    FormSymbolButton* toggle() const { return m_toggle; }
    FormBox* box() const { return m_box; }
    KitText* errorText() const { return m_error; }
    KitText* captionText() const { return m_caption; }

private:
    FormFieldFrameLook m_look;
    QVBoxLayout* m_column;
    QHBoxLayout* m_captionRow;
    KitText* m_caption;
    KitText* m_marker;
    FormBox* m_box;
    QHBoxLayout* m_boxRow;
    KitText* m_icon;
    FormLineEdit* m_edit;
    FormSymbolButton* m_toggle;
    KitText* m_error;
    QGraphicsOpacityEffect* m_wholeOpacity;
    QGraphicsOpacityEffect* m_boxOpacity;
};

} // namespace PeloxComponents::Kit
