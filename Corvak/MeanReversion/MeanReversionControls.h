// Small building blocks the mean-reversion views share: the title-over-value
// metric pill, a heading text, a stepper row whose label carries its value,
// and a slider row with its value text. The rows hold no value of their own
// beyond what they show: the owner sets the value and hears the user's steps.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QString>
#include <QWidget>

#include <functional>

class QSlider;
class QToolButton;

namespace Corvak {

// A line of themed text drawn at a chosen weight (bold figures, semibold
// section titles); the theme's font role gives family and size.
class WeightedText final : public PeloxComponents::ThemedText {
    Q_OBJECT
public:
    WeightedText(const QString& text, PeloxComponents::FontRole font, PeloxComponents::ColorRole color,
                 QFont::Weight weight, QWidget* parent = nullptr);
    void setWeight(QFont::Weight weight);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont weightedFont() const;
    QFont::Weight m_weight;
};

// A system symbol and a text, both in one theme colour; the symbol leads.
class SymbolLabel final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    SymbolLabel(PeloxComponents::FontRole font, QWidget* parent = nullptr);
    void set(const QString& text, const char* symbol, PeloxComponents::ColorRole color);
    const QString& text() const { return m_text; }
    const char* symbol() const { return m_symbol; }
    PeloxComponents::ColorRole colorRole() const { return m_color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PeloxComponents::FontRole m_font;
    QString m_text;
    const char* m_symbol = "minus";
    PeloxComponents::ColorRole m_color = PeloxComponents::ColorRole::secondaryText;
};

class MetricPill final : public QWidget {
    Q_OBJECT
public:
    MetricPill(const QString& title, const QString& value, QWidget* parent = nullptr);
    void setValue(const QString& value);
    QString value() const;

private:
    WeightedText* m_value;
};

// A heading: a section title read by assistive technology as a header.
WeightedText* makeHeading(const QString& text, PeloxComponents::FontRole font, QWidget* parent,
                          PeloxComponents::ColorRole color = PeloxComponents::ColorRole::primaryText,
                          QFont::Weight weight = QFont::Normal);

// "<label>" with − and + buttons; each press asks for one step down or up.
class StepperRow final : public QWidget {
    Q_OBJECT
public:
    explicit StepperRow(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;
    void setLimits(bool atLower, bool atUpper);

signals:
    void stepped(int steps);

private:
    PeloxComponents::ThemedText* m_label;
    QToolButton* m_down;
    QToolButton* m_up;
};

// A title with its value text on one line and a slider on the step grid
// lower, lower + step, … upper below it.
class SliderRow final : public QWidget {
    Q_OBJECT
public:
    SliderRow(const QString& title, double lower, double upper, double step, QWidget* parent = nullptr);
    void setValue(double value, const QString& text);
    QString valueText() const;
    QSlider* slider() const { return m_slider; }

signals:
    void moved(double value);

private:
    double m_lower;
    double m_step;
    bool m_updating = false;
    PeloxComponents::ThemedText* m_value;
    QSlider* m_slider;
};

} // namespace Corvak
