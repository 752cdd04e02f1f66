// The sign-in screens' own controls, apart from the component kit's:
// - ModernAuthTextField: an input on a rounded grey fill, with an optional
//   leading symbol, an outline in the brand colour while it has focus, and for
//   secure input an eye button that shows or hides the value;
// - ModernPrimaryButton: a full-width brand-coloured button 56 points high
//   whose title gives way to a white spinner while loading (it then ignores
//   clicks);
// - ModernSecondaryButton: its neutral grey twin with an optional symbol;
// - AuthDivider: a line, "or", a line;
// - AuthFooter: the "Privacy" and "Terms" links.
//
// They own no data: callers give texts and actions; the controls keep only
// presentation state (pressed, focused, password shown). Colours come from the
// theme or are fixed greys by colour scheme (AuthComponentLook); fonts are
// fixed system fonts. Titles and placeholders are shown verbatim. Main thread.
#pragma once

#include "PeloxAuthScreens/AuthControls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;

namespace PeloxDesignSystem {
class MotionAware;
}

namespace PeloxComponents {
class ThemedText;
}

namespace PeloxAuth {

// What the value of a text field is, for the platform's input hints.
enum class AuthTextContentType { username, password, newPassword, emailAddress, name, url };

// How a field treats autocorrection: the plain field turns it off for e-mail
// addresses and allows it explicitly otherwise; the secure field sets nothing.
enum class AutocorrectionSetting { unset, disabled, allowed };

class ModernAuthTextField : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    struct Options {
        QString placeholder;
        std::optional<QString> icon;
        bool isSecure = false;
        bool isEmail = false;
        bool autocapitalization = false;
        std::optional<AuthTextContentType> contentType;
        // Set as the object name of the input itself.
        std::optional<QString> accessibilityIdentifier;
    };

    explicit ModernAuthTextField(Options options, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* input() const { return m_input; }
    // The eye button, only for secure input.
    QToolButton* passwordToggle() const { return m_toggle; }
    const Options& options() const { return m_options; }

    bool isPasswordShown() const { return m_showPassword; }
    void setPasswordShown(bool shown);
    bool inputHasFocus() const { return m_focused; }
    // The input is masked now.
    bool isMasked() const;
    AutocorrectionSetting autocorrection() const;

signals:
    void textChanged(const QString& text);
    void returnPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void themeDidChange() override;

private:
    void applyInputLook();

    Options m_options;
    QLineEdit* m_input;
    QWidget* m_icon = nullptr;
    QToolButton* m_toggle = nullptr;
    bool m_showPassword = false;
    bool m_focused = false;
    double m_focusProgress = 0;
    PeloxDesignSystem::MotionAware* m_focusMotion;
};

class ModernPrimaryButton : public PeloxComponents::Themed<QPushButton> {
    Q_OBJECT
public:
    ModernPrimaryButton(QString title, QWidget* parent = nullptr);

    bool isLoading() const { return m_isLoading; }
    // Loading shows the spinner, disables the button and ignores clicks.
    void setLoading(bool loading);
    // Whether the caller allows the action now (the loading state is added).
    void setActionEnabled(bool enabled);
    // Dimmed, the face fades to 60 % towards the page (opaque) and the title
    // still reads on it at 4.5 to 1.
    bool isDimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);
    double pressScale() const { return m_press->scale(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyEnabled();

    bool m_isLoading = false;
    bool m_actionEnabled = true;
    bool m_dimmed = false;
    PressFeedback* m_press;
    AuthSpinner* m_spinner;
};

class ModernSecondaryButton : public PeloxComponents::Themed<QPushButton> {
    Q_OBJECT
public:
    ModernSecondaryButton(QString title, std::optional<QString> icon, QWidget* parent = nullptr);

    const std::optional<QString>& icon() const { return m_icon; }
    double pressScale() const { return m_press->scale(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> m_icon;
    PressFeedback* m_press;
};

class AuthDivider : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit AuthDivider(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The contrast of a text colour of the theme, laid over its page background
// (translucent text colours are blended first).
double authFooterContrast(const PeloxComponents::ResolvedTheme& theme, PeloxComponents::ColorRole role);
// The colour of the footer's links and dot: the theme's tertiary text where it
// reads on the page background (a contrast of at least 4.5, as 13-point text
// needs), else the secondary text where that reads, else the primary text.
PeloxComponents::ColorRole authFooterColorRole(const PeloxComponents::ResolvedTheme& theme);

class AuthFooter : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    AuthFooter(std::function<void()> onPrivacy, std::function<void()> onTerms, QWidget* parent = nullptr);

    void themeDidChange() override;

private:
    AuthTextButton* m_privacy = nullptr;
    PeloxComponents::ThemedText* m_dot = nullptr;
    AuthTextButton* m_terms = nullptr;
};

} // namespace PeloxAuth
