// Small pieces the auth components are built from:
// - PressFeedback: the shrink of a pressed button (to a given scale within
//   0.1 seconds on press, back within 0.15 seconds on release), skipped when
//   motion is reduced;
// - Entrance: a one-time appearance on first show, after a delay, moving a
//   progress from 0 to 1 on a spring (at once when motion is reduced);
// - AuthTextButton: a plain button that is only its text, in a given font and
//   theme colour, with a pointing-hand cursor;
// - AuthSpinner: the indeterminate spinner drawn inside the buttons;
// - authFont: the system font at a size in points and a weight, which the
//   auth components use instead of the theme's typography.
// Main thread.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <optional>

class QAbstractButton;
class QPainter;
class QVariantAnimation;

namespace PeloxAuth {

QFont authFont(double pointSize, PeloxComponents::FontWeight weight = PeloxComponents::FontWeight::regular);

class PressFeedback : public QObject {
    Q_OBJECT
public:
    // Repaints `button` on every step; `pressedScale` is the scale while held.
    PressFeedback(QAbstractButton* button, double pressedScale);

    double scale() const { return m_scale; }
    // Scales `painter` about the centre of `area` by the current scale.
    void apply(QPainter& painter, const QRectF& area) const;

private:
    void moveTo(double target, int milliseconds);

    QAbstractButton* m_button;
    double m_pressedScale;
    double m_scale = 1.0;
    QVariantAnimation* m_animation;
};

class Entrance : public QObject {
    Q_OBJECT
public:
    // Calls `apply` with the progress (0 at first, 1 when in place).
    Entrance(QWidget* view, PeloxComponents::ThemeAnimation spring, int delayMilliseconds,
             std::function<void(double)> apply);

    double progress() const { return m_progress; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();

    QPointer<QWidget> m_view;
    PeloxComponents::ThemeAnimation m_spring;
    int m_delay;
    std::function<void(double)> m_apply;
    double m_progress = 0;
    bool m_started = false;
    QVariantAnimation* m_animation = nullptr;
};

class AuthTextButton : public PeloxComponents::Themed<QPushButton> {
    Q_OBJECT
public:
    AuthTextButton(QString text, QFont font, PeloxComponents::ColorRole color, QWidget* parent = nullptr);

    void setFontRole(std::optional<PeloxComponents::FontRole> role) { m_fontRole = role; updateGeometry(); update(); }
    void setColorRole(PeloxComponents::ColorRole role) { m_color = role; update(); }
    PeloxComponents::ColorRole colorRole() const { return m_color; }
    // The text stretches over the whole width, centred.
    void setFillsWidth(bool fills);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont effectiveFont() const;

    QFont m_font;
    std::optional<PeloxComponents::FontRole> m_fontRole;
    PeloxComponents::ColorRole m_color;
};

// A plain-text label in a fixed font and a theme colour, wrapping when asked.
class AuthLabel : public PeloxComponents::Themed<QLabel> {
    Q_OBJECT
public:
    AuthLabel(QString text, QFont font, PeloxComponents::ColorRole color, QWidget* parent = nullptr);
    void setColorRole(PeloxComponents::ColorRole color);
    void themeDidChange() override;

private:
    QFont m_font;
    PeloxComponents::ColorRole m_color;
};

// A symbol at a fixed size in a theme colour.
class AuthSymbol : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    AuthSymbol(QString name, int size, PeloxComponents::ColorRole color, QWidget* parent = nullptr);
    const QString& name() const { return m_name; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    int m_size;
    PeloxComponents::ColorRole m_color;
};

// A rotating arc; runs while any of its hosts is visible and loading.
class AuthSpinner : public QObject {
    Q_OBJECT
public:
    explicit AuthSpinner(QWidget* host);
    void setRunning(bool running);
    bool isRunning() const;
    void paint(QPainter& painter, const QRectF& area, const QColor& color) const;

private:
    QWidget* m_host;
    QVariantAnimation* m_rotation;
};

} // namespace PeloxAuth
