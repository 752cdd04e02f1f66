// The big figure at the head of a widget: the value (already formatted by the
// caller) with an optional unit beside it on the first baseline, 4 points
// apart, or under it when the two do not fit side by side, and an optional
// caption line below. The value is one line that shrinks to 60 % before it is
// cut, in the display role with tracking −1 (regular) or the title role
// (compact), and in the tertiary text colour when it is a placeholder. The
// block is read as one element combining its texts.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QFont>
#include <QWidget>

#include <optional>

namespace PeloxPatternKit {

class WidgetMetric : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    enum class Size { regular, compact };

    WidgetMetric(QString value, std::optional<QString> unit = std::nullopt, std::optional<QString> caption = std::nullopt,
                 bool isPlaceholder = false, Size size = Size::regular, QWidget* parent = nullptr);

    // Where the parts go at a width.
    struct Layout {
        bool unitBeside = true;
        QFont valueFont;
        QRectF value;
        QRectF unit;
        QRectF caption;
        double height = 0;
    };
    Layout layoutFor(double width) const;

    const QString& value() const { return m_value; }
    bool isPlaceholder() const { return m_isPlaceholder; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_value;
    std::optional<QString> m_unit;
    std::optional<QString> m_caption;
    bool m_isPlaceholder;
    Size m_size;
};

} // namespace PeloxPatternKit
