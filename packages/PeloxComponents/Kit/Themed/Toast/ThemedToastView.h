// The themed toast: one ToastMessage drawn as a card in the current theme,
// and the container that stacks a toast centre's toasts over a view.
//
// ThemedToastView: a row, aligned to the top, of the icon (the message's
// symbol or its style's, in the style's accent colour), the title over the
// optional body (which wraps onto as many lines as it needs), the action
// button (only with both an action label and an action) and the dismiss
// button; a 3-point accent bar along the leading edge; the card drawn by
// paintToastSurface from ThemedToastTheme::fromTheme. The view never
// removes itself: its buttons call onDismiss and onAction. Read by
// assistive technologies as one element: "<Style>: <title>", with the body
// as its description.
//
// ThemedToastContainer: the stack of a centre's toasts, oldest on top, at
// most 460 points wide, centred along the host's bottom edge (or its top
// edge, by the centre's position), inset by the theme's medium spacing. It
// covers only its toasts, so the host takes every other click. Each toast's
// dismiss button dismisses it in the centre; toasts in a container show no
// action button. New toasts fade in unless motion is reduced.
#pragma once

#include "PeloxComponents/Kit/Themed/Toast/ToastCenter.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

namespace PeloxComponents::Kit {

class FormSymbolButton;
class ToastActionButton;

struct ThemedToastTheme {
    QColor backgroundColor;
    QColor borderColor;
    QColor shadowColor;
    double shadowRadius = 0;
    QSizeF shadowOffset;
    double cornerRadius = 0;
    QColor titleColor;
    QColor bodyColor;
    QColor actionColor;
    bool usesGlassEffect = false;

    static ThemedToastTheme fromTheme(const ResolvedTheme& theme);
    static QColor accentColor(ToastStyle style, const ResolvedTheme& theme);
    bool operator==(const ThemedToastTheme&) const = default;
};

// "<Style>: <title>".
QString toastAccessibleName(const ToastMessage& message);

class ThemedToastView final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedToastView(ToastMessage message, std::function<void()> onDismiss, std::function<void()> onAction = {},
                    QWidget* parent = nullptr);

    const ToastMessage& message() const { return m_message; }
    // The symbol drawn: the message's own, else its style's.
    QString iconName() const;
    bool showsActionButton() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Geometry;
    Geometry geometryFor(double width) const;
    void placeButtons();
    void styleButtons();

    ToastMessage m_message;
    std::function<void()> m_onDismiss;
    std::function<void()> m_onAction;
    ToastActionButton* m_action;
    FormSymbolButton* m_dismiss;
};

class ThemedToastContainer final : public Themed<QWidget> {
    Q_OBJECT

public:
    // Lays the centre's stack over `host`; the container is a child of the host.
    ThemedToastContainer(ToastCenter& center, QWidget* host);

    ToastCenter* center() const { return m_center; }
    // The toast views in stack order.
    QList<ThemedToastView*> toastViews() const;
    void themeDidChange() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void reposition();

    QPointer<ToastCenter> m_center;
    QPointer<QWidget> m_host;
    std::map<QUuid, ThemedToastView*> m_views;
    QList<ThemedToastView*> m_order;
};

// Lays the centre's toasts over `host`; returns the container.
ThemedToastContainer* themedToastContainer(ToastCenter& center, QWidget* host);

} // namespace PeloxComponents::Kit
