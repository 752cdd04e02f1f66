// The controls of the welcome screen and the e-mail verification screen, drawn
// for the flow's dark, colourful backdrop rather than for a light card:
// - WelcomeTextField and WelcomeSecureField: an entry in a translucent white
//   capsule with a leading symbol; the secure one masks its text and has a
//   button that shows or hides it;
// - AppleLoginButton, GoogleLoginButton and EmailLoginButton: full-width
//   44-point capsule buttons, white (Apple, Google) or translucent (e-mail);
// - WelcomeCapsuleButton: the shared capsule button, which also serves as
//   the welcome forms' submit button (brand fill, dimmed while its form is
//   incomplete, a spinner while a request runs) and the translucent resend
//   button of the verification screen;
// - WelcomeLinkButton: white, underlined text buttons.
//
// They hold no sign-in logic: callers own the texts and run the actions.
// Spacing, text roles and the focus animation come from the theme the widget
// finds when it lays out or paints; the fixed sizes, fonts and white tones
// are the controls' own look. Under reduce motion the focus change and the
// spinner stand still. Main thread.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QBasicTimer>
#include <QColor>
#include <QWidget>

#include <memory>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace PeloxDesignSystem {
class MotionAware;
}

namespace PeloxAuth {

// The capsule field's tones (white at these opacities) while focused or not.
struct WelcomeFieldLook {
    double iconOpacity = 0.6;
    double fillOpacity = 0.12;
    double strokeOpacity = 0.2;

    // `focus` runs from 0 (unfocused) to 1 (focused) during the animation.
    static WelcomeFieldLook at(double focus);
    bool operator==(const WelcomeFieldLook&) const = default;
};

class WelcomeCapsuleField : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    QLineEdit* lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);
    const QString& symbol() const { return m_icon; }
    bool isFocused() const { return m_focused; }
    WelcomeFieldLook look() const { return WelcomeFieldLook::at(m_focus); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void themeDidChange() override;

signals:
    void textChanged(const QString& text);

protected:
    WelcomeCapsuleField(QString icon, const QString& placeholder, QWidget* parent);
    void addTrailing(QWidget* widget);
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void restyle();

private:
    QString m_icon;
    QLineEdit* m_edit;
    QLabel* m_symbol;
    QHBoxLayout* m_row;
    bool m_focused = false;
    double m_focus = 0;
    PeloxDesignSystem::MotionAware* m_focusMotion;
};

class WelcomeTextField : public WelcomeCapsuleField {
    Q_OBJECT
public:
    WelcomeTextField(const QString& placeholder, QString icon, QWidget* parent = nullptr);
};

class WelcomeSecureField : public WelcomeCapsuleField {
    Q_OBJECT
public:
    WelcomeSecureField(const QString& placeholder, QString icon, QWidget* parent = nullptr);

    bool showPassword() const { return m_showPassword; }
    void setShowPassword(bool shown);
    // "eye.fill" while the text shows, "eye.slash.fill" while it is masked.
    QString revealSymbol() const;
    QToolButton* revealButton() const { return m_reveal; }

protected:
    void restyle() override;

private:
    bool m_showPassword = false;
    QToolButton* m_reveal;
};

// How a capsule button looks.
struct WelcomeButtonStyle {
    // A symbol name drawn before the title; empty draws none.
    QString symbol;
    // The symbol's square size and the title's font (system font, 16 points).
    int symbolSize = 20;
    PeloxComponents::FontWeight titleWeight = PeloxComponents::FontWeight::medium;
    QColor label = Qt::white;
    QColor fill = Qt::white;
    // No outline when not valid.
    QColor outline;
    // The brand fill of a submit button comes from the theme: set, it wins over `fill`.
    bool brandFill = false;

    static WelcomeButtonStyle apple();
    static WelcomeButtonStyle google(QColor label = googleTextColor());
    static WelcomeButtonStyle email();
    static WelcomeButtonStyle submit();
    static WelcomeButtonStyle resend();
    // sRGB 0.18, 0.18, 0.22.
    static QColor googleTextColor();
};

// The fill of a submit button under its `label`: the brand colour, and while
// its form is not ready to send the brand two fifths of the way from the
// `window` colour (opaque, so the backdrop behind it cannot wash it out).
// Either is then moved only as far as it takes for the label to read at 4.5
// to 1: a dimmed button is still the screen's action and must read as one.
// Loading does not change it.
QColor welcomeSubmitFill(const QColor& brand, const QColor& window, const QColor& label, bool formValid);

class WelcomeCapsuleButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT
public:
    WelcomeCapsuleButton(const QString& title, WelcomeButtonStyle style, QWidget* parent = nullptr);

    const WelcomeButtonStyle& style() const { return m_style; }
    // Submit buttons: whether the form may be sent (dims the fill; presses do nothing while false).
    bool isFormValid() const { return m_formValid; }
    void setFormValid(bool valid);
    // A spinner replaces the symbol and title (submit) or the symbol (resend), and presses do nothing.
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);
    // The resend button keeps its title beside the spinner.
    void setKeepsTitleWhileLoading(bool keeps) { m_keepsTitle = keeps; }
    QColor currentFill() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void nextCheckState() override {}

private:
    void refreshEnabled();

    WelcomeButtonStyle m_style;
    bool m_formValid = true;
    bool m_loading = false;
    bool m_keepsTitle = false;
    QBasicTimer m_spin;
    int m_angle = 0;
};

class AppleLoginButton : public WelcomeCapsuleButton {
    Q_OBJECT
public:
    explicit AppleLoginButton(QWidget* parent = nullptr);
};

class GoogleLoginButton : public WelcomeCapsuleButton {
    Q_OBJECT
public:
    explicit GoogleLoginButton(QWidget* parent = nullptr, QColor googleTextColor = WelcomeButtonStyle::googleTextColor());
};

class EmailLoginButton : public WelcomeCapsuleButton {
    Q_OBJECT
public:
    explicit EmailLoginButton(QWidget* parent = nullptr);
};

// White text at `opacity`, underlined or not, in the theme's body (or given) role, medium weight.
class WelcomeLinkButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT
public:
    WelcomeLinkButton(const QString& title, QWidget* parent = nullptr,
                      PeloxComponents::FontRole role = PeloxComponents::FontRole::body, double opacity = 0.85,
                      bool underlined = true);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    PeloxComponents::FontRole m_role;
    double m_opacity;
    bool m_underlined;
};

// A label in white at an opacity, in one of the theme's text roles; wraps.
class WelcomeText : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    WelcomeText(const QString& text, PeloxComponents::FontRole role, PeloxComponents::FontWeight weight,
                QColor colour, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setColour(QColor colour);
    void setAlignment(Qt::Alignment alignment);
    void themeDidChange() override;

private:
    void restyle();

    QLabel* m_label;
    PeloxComponents::FontRole m_role;
    PeloxComponents::FontWeight m_weight;
    QColor m_colour;
};

// White at `opacity`.
QColor whiteAt(double opacity);
// A theme font role with another weight.
QFont roleFont(const PeloxComponents::ResolvedTheme& theme, PeloxComponents::FontRole role,
               PeloxComponents::FontWeight weight);

} // namespace PeloxAuth
