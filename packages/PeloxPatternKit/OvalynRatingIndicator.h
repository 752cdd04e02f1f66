// A score from 0 to 5 as a row of five touching star squares, filled up to the
// score, 8 points of space above and below. The stars are the caller's two
// images; the square grows with the text size (24 points at the standard
// size). Accessible as one element "Rating" whose value reads "3 of 5 stars".
#pragma once

#include "PeloxDesignSystem/DesignThemed.h"

#include <QImage>
#include <QWidget>

namespace PeloxPatternKit {

class OvalynRatingIndicator : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    OvalynRatingIndicator(int value, QImage filledStar, QImage emptyStar, QWidget* parent = nullptr);

    int value() const { return m_value; }
    // Clamped to 0 to 5.
    void setValue(int value);
    double starSize() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = 0;
    QImage m_filled;
    QImage m_empty;
};

} // namespace PeloxPatternKit
