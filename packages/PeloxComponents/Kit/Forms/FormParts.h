// The pieces the kit's form controls are made of:
//   - KitText: one text (with an optional leading symbol) in a theme font and
//     colour, on one line or wrapped, the caption, marker and error texts;
//   - FormBox: the rounded box behind an input, drawn by the theme core's
//     glass background from a KitBackground the control's look function
//     computes;
//   - FormLineEdit: a frameless, transparent QLineEdit for inside a box;
//   - formFieldStyle(): the boxed look of a plain form input (padding, the
//     input background, a 1-point border that turns to the error colour);
//   - PrimaryActionButton: the full-width 48-point call to action of a form,
//     with a loading state (spinner, quieter fill, disabled).
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QLineEdit>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

// The faint grey wash a grouped form section lays under its fields; a form's
// words read on it as on the bare background.
ThemeColor formSectionWash();
// `ink` moved, as little as it takes, until it reads on every ground a form's
// words lie on in `theme`: its backgrounds, bare, washed or under glass.
QColor formTextInk(const QColor& ink, const ResolvedTheme& theme);
// A field's placeholder ink: `placeholder` moved until it reads on the field's
// box (its fill, or the glass material where it has none) over the theme's
// backgrounds.
QColor fieldPlaceholderInk(const QColor& placeholder, const KitBackground& box, const ResolvedTheme& theme);

class KitText : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit KitText(QString text = {}, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    void setFont(const ThemeFont& font);
    void setColor(const ThemeColor& color);
    const ThemeColor& color() const { return m_color; }
    void setSymbol(const std::optional<QString>& symbol, double symbolSize = 12, double gap = 4);
    const std::optional<QString>& symbol() const { return m_symbol; }
    // The symbol's own ink; the text's colour when none is set.
    void setSymbolColor(const std::optional<ThemeColor>& color);
    // Wrapped texts keep their full height at the offered width; single-line
    // ones never wrap.
    void setWraps(bool wraps);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wraps; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double textLeft() const;

    QString m_text;
    ThemeFont m_font = ThemeFont::preferred(TextStyle::body);
    ThemeColor m_color;
    std::optional<QString> m_symbol;
    std::optional<ThemeColor> m_symbolColor;
    double m_symbolSize = 12;
    double m_gap = 4;
    bool m_wraps = false;
};

// A change of background fades from the old one to the new one with the
// box's animation, when it has one, is on screen and motion is allowed.
class FormBox : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit FormBox(QWidget* parent = nullptr);

    const KitBackground& background() const { return m_background; }
    void setBackground(const KitBackground& background);
    void setAnimation(const std::optional<ThemeAnimation>& animation) { m_animation = animation; }
    bool isFading() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KitBackground m_background;
    std::optional<KitBackground> m_fadingFrom;
    std::optional<ThemeAnimation> m_animation;
    QVariantAnimation* m_fade;
    double m_progress = 1;
};

class FormLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FormLineEdit(QWidget* parent = nullptr);
    // Font and ink of the typed text, and the placeholder's ink.
    void applyLook(const ThemeFont& font, const QColor& ink, const QColor& placeholder, const QColor& accent);

signals:
    void focusChanged(bool focused);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The boxed look of a form input for `theme`.
KitBackground formFieldStyle(const Theme& theme, bool hasError);
// Inset of the boxed look's content.
double formFieldPadding(const Theme& theme);

// The look of the form's call-to-action for `theme` and its state.
KitLabelLook primaryActionButtonLook(const Theme& theme, const QString& title, bool isLoading);

// A form's full-width call to action. The host switches the loading state
// with setLoading(); the button takes no taps while loading, and stays
// disabled inside a disabled container whatever the state.
class PrimaryActionButton final : public KitButton {
    Q_OBJECT

public:
    PrimaryActionButton(QString title, bool isLoading, std::function<void()> action, QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    void setLoading(bool loading);
    const QString& title() const { return m_title; }
    void setTitle(const QString& title);

    KitLabelLook look() const override;
    bool canAct() const override { return !m_isLoading; }

private:
    QString m_title;
    bool m_isLoading;
    std::function<void()> m_action;
};

} // namespace PeloxComponents::Kit
