// A line or a few lines of text inside a widget card, drawn in a font of the
// design theme by typography role and in one of its colours. It wraps to at
// most `lineLimit` lines (0: as many as it needs), cutting the last with an
// ellipsis; before it cuts it may shrink down to `minimumScale` of its size.
// Text is always plain: callers pass broker and user text through it.
#pragma once

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

namespace PeloxPatternKit {

class WidgetLabel : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    using Color = QColor PeloxDesignSystem::DesignTheme::*;

    WidgetLabel(QString text, PeloxDesignSystem::DesignTypographyRole role, Color color, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(QString text);
    void setColor(Color color);
    void setRole(PeloxDesignSystem::DesignTypographyRole role);
    PeloxDesignSystem::DesignTypographyRole role() const { return m_role; }
    Color color() const { return m_color; }
    void setLineLimit(int lines);
    void setMinimumScale(double scale);
    // Letter spacing in points (−1 for the big figures).
    void setTracking(double points);
    void setAlignment(Qt::Alignment alignment);
    // The fill the label lies on (over the widget's background), when it is
    // not the widget's own: the colour moves as far as it must to read on it.
    void setGround(Color ground);

    // The font and lines drawn at a width.
    struct Lines {
        QFont font;
        QStringList lines;
        double lineHeight = 0;
    };
    Lines linesFor(double width) const;
    QFont naturalFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    PeloxDesignSystem::DesignTypographyRole m_role;
    Color m_color;
    int m_lineLimit = 1;
    double m_minimumScale = 1;
    double m_tracking = 0;
    Qt::Alignment m_alignment = Qt::AlignLeading;
    Color m_ground = nullptr;
};

} // namespace PeloxPatternKit
