// The three small styles that show values inside widgets, each painting from
// the design theme in force and animating value changes with the theme's
// value motion (none under reduce motion):
// - WidgetRingGauge: a ring with a gradient arc from twelve o'clock, a white
//   knob at the arc's end and a caption label over the value in the middle;
// - WidgetTrackProgress: a caption line (label, value) over a capsule track
//   with a filled part and a knob;
// - WidgetStatRow: a caption label over a headline value, one line each; the
//   value shrinks to three quarters of its size before it is cut short.
// The ring and the track are painted from pictures kept for their look
// (WidgetPicture.h), and every line of text from a layout kept between paints
// (WidgetTextLine.h).
#pragma once

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/WidgetTextLine.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace PeloxDesignSystem {

class MotionAware;

class WidgetRingGauge : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    WidgetRingGauge(QString label, QString valueText, double fraction, QWidget* parent = nullptr);

    void setLineWidth(std::optional<double> lineWidth);
    void setTint(std::optional<QColor> tint);
    void setShowsKnob(bool shows);
    // The figure in the middle drawn in a theme role (with letter spacing)
    // instead of the widget's font, shrinking to 60 % before it is cut, in the
    // tertiary text colour while it is a placeholder, with an optional caption
    // line under it. The dashboard cards draw their big figures this way.
    void setValueStyle(DesignTypographyRole role, double tracking, bool isPlaceholder,
                       std::optional<QString> caption);
    // The gauge's position in its range; drawn clamped to 0...1.
    void setValue(double value, double minimum, double maximum, QString valueText);
    double fraction() const { return m_fraction; }
    double drawnFraction() const { return m_drawn; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    QString m_valueText;
    double m_fraction;
    double m_drawn;
    std::optional<double> m_lineWidth;
    std::optional<QColor> m_tint;
    bool m_showsKnob = true;
    std::optional<DesignTypographyRole> m_valueRole;
    double m_valueTracking = 0;
    bool m_valuePlaceholder = false;
    std::optional<QString> m_valueCaption;
    MotionAware* m_motion = nullptr;
    // What the labels were last laid out for, and their layouts.
    struct Labels {
        QFont captionFont;
        QFont valueFont;
        QFont shownValueFont;
        QString value;
        double labelsWidth = -1;
        bool shrinks = false;
        double captionHeight = 0;
        double valueHeight = 0;
        WidgetTextLine label;
        WidgetTextLine valueLine;
        WidgetTextLine under;
    };
    Labels m_text;
};

class WidgetTrackProgress : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    WidgetTrackProgress(QString label, QString valueText, std::optional<double> fraction, QWidget* parent = nullptr);

    void setFraction(std::optional<double> fraction, QString valueText);
    void setTint(std::optional<QColor> tint);
    double fraction() const { return m_fraction; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    QString m_valueText;
    double m_fraction;
    double m_drawn;
    std::optional<QColor> m_tint;
    MotionAware* m_motion = nullptr;
    QFont m_captionFont;
    double m_captionHeight = 0;
    WidgetTextLine m_labelLine;
    WidgetTextLine m_valueLine;
};

class WidgetStatRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    WidgetStatRow(QString label, QString value, QWidget* parent = nullptr);

    void setValue(QString value);
    QString value() const { return m_value; }
    // The value font's size factor that fits `width` (1 down to 0.75).
    double valueScale() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double valueScale(const QFont& headline) const;

    QString m_label;
    QString m_value;
    // The value's natural width in the headline font, measured once per font and value.
    mutable QFont m_valueFont;
    mutable QString m_measuredValue;
    mutable double m_valueNatural = 0;
    QFont m_captionFont;
    double m_captionAscent = 0;
    double m_captionHeight = 0;
    QFont m_shownValueFont;
    double m_shownValueAscent = 0;
    WidgetTextLine m_labelLine;
    WidgetTextLine m_valueLine;
};

} // namespace PeloxDesignSystem
