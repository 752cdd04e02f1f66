// The five controls the desktop sign-in forms are built from, so both desktop
// flows share one look:
// - MacTextField: a single-line entry field with a leading symbol;
// - MacSecureField: the same field for a password, with a button that shows
//   or hides the text;
// - MacPrimaryButton: the full-width filled button that submits a form;
// - MacSecondaryButton: a full-width neutral button with an optional symbol;
// - MacErrorBanner: an inline error message with a dismiss button.
//
// They hold no sign-in logic: the caller owns every value they show and every
// action they run. Texts handed to them are shown verbatim. Every spacing,
// radius, font, colour and the focus animation is read from the theme the
// widget finds at the moment it paints or lays out; the only fixed values are
// the 22-point symbol column and 16-point vertical padding of the fields, the
// 44-point button height and the white label of the primary button.
//
// Fields: the symbol and the outline turn to the brand colour and the outline
// thickens from 1 to 2 points while the entry has keyboard focus, animated
// with an ease-out curve over the theme's fast duration. Return submits
// nothing: a caller that wants it connects returnPressed() itself.
//
// Buttons: the action runs only while the button is neither loading nor
// switched off by its own enabled flag; a disabled widget (QWidget::setEnabled)
// ignores presses as well but keeps its look, so a caller can block a button
// without greying it. While loading, a spinner replaces the label.
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QToolButton;

namespace PeloxAuthDesktop {

// The field both entry controls draw: rounded input background, outline,
// leading symbol, the entry and, for the secure field, a trailing button.
class MacEntryField : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    QString text() const;
    void setText(const QString& text);
    QString placeholder() const;
    const QString& icon() const { return m_icon; }
    QLineEdit* lineEdit() const { return m_edit; }
    bool isFocused() const { return m_focused; }
    // The focus animation's position: 0 unfocused, 1 focused.
    double focusProgress() const { return m_focusProgress; }

    void themeDidChange() override;

signals:
    void textChanged(const QString& text);
    void returnPressed();

protected:
    MacEntryField(QString icon, const QString& placeholder, QWidget* parent);
    // Adds a control after the entry, inside the outline.
    void addTrailing(QWidget* widget);
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void restyle();

private:
    void setFocused(bool focused);

    QString m_icon;
    QLineEdit* m_edit;
    QHBoxLayout* m_row;
    bool m_focused = false;
    double m_focusProgress = 0;
    QVariantAnimation m_focusAnimation;
};

class MacTextField : public MacEntryField {
    Q_OBJECT
public:
    MacTextField(QString icon, const QString& placeholder, QWidget* parent = nullptr);
};

class MacSecureField : public MacEntryField {
    Q_OBJECT
    Q_PROPERTY(bool showPassword READ showPassword WRITE setShowPassword NOTIFY showPasswordChanged)
public:
    MacSecureField(QString icon, const QString& placeholder, QWidget* parent = nullptr);

    bool showPassword() const { return m_showPassword; }
    // Shows the text in the clear (true) or masked; the text stays as it is.
    void setShowPassword(bool shown);
    // "eye.fill" while the text shows, "eye.slash.fill" while it is masked.
    QString revealSymbol() const;
    QToolButton* revealButton() const { return m_reveal; }

signals:
    // Also when the reveal button flips it.
    void showPasswordChanged(bool shown);

protected:
    void restyle() override;

private:
    bool m_showPassword = false;
    QToolButton* m_reveal;
};

// What both buttons share: the loading state, the spinner and the guarded action.
class MacActionButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT
public:
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);
    void setAction(std::function<void()> action) { m_action = std::move(action); }
    // Whether a press now runs the action.
    virtual bool acceptsPresses() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    MacActionButton(const QString& title, std::function<void()> action, QWidget* parent);
    void paintSpinner(QPainter& painter, const QColor& colour) const;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // The label's width without padding, for the size hint.
    virtual int labelWidth() const = 0;

private:
    void updateSpinner();

    std::function<void()> m_action;
    bool m_loading = false;
    QVariantAnimation m_spin;
};

class MacPrimaryButton : public MacActionButton {
    Q_OBJECT
public:
    MacPrimaryButton(const QString& title, std::function<void()> action, QWidget* parent = nullptr);

    // The button's own flag: false greys the fill and ignores presses.
    bool isButtonEnabled() const { return m_buttonEnabled; }
    void setButtonEnabled(bool enabled);
    bool acceptsPresses() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    int labelWidth() const override;

private:
    bool m_buttonEnabled = true;
};

class MacSecondaryButton : public MacActionButton {
    Q_OBJECT
public:
    // `icon` is a symbol name shown before the title; empty shows none.
    MacSecondaryButton(const QString& title, QString icon, std::function<void()> action, QWidget* parent = nullptr);

    const QString& symbol() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;
    int labelWidth() const override;

private:
    QString m_icon;
};

class MacErrorBanner : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    MacErrorBanner(QString message, std::function<void()> onDismiss, QWidget* parent = nullptr);

    const QString& message() const { return m_message; }
    void setMessage(const QString& message);
    // The message as drawn at the banner's width: at most two lines.
    QStringList visibleLines() const;
    QToolButton* dismissButton() const { return m_dismiss; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int padding() const;
    int symbolSize() const;
    int textWidth(int width) const;
    void restyle();
    void placeDismissButton();

    QString m_message;
    QToolButton* m_dismiss;
};

} // namespace PeloxAuthDesktop
