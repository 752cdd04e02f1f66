// The coloured rounded-square badge with a glyph that stands in front of a
// settings row title: corner radius a quarter of the edge, the glyph at 60 %
// of the edge, centred. Without a fill colour the badge is the system gray;
// without a symbol or image it is a plain rounded square. Hidden from
// accessibility (the row's title names it).
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

namespace SettingsKit {

struct FeatureIconGeometry {
    qreal cornerRadius;
    qreal glyphSize;
};
FeatureIconGeometry featureIconGeometry(qreal size);

class FeatureIcon : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    FeatureIcon(std::optional<QString> symbol, std::optional<QColor> color, QColor glyphColor, int size,
                QWidget* parent = nullptr);
    // A badge with a ready image as its glyph.
    static FeatureIcon* withImage(QPixmap image, std::optional<QColor> color, QColor glyphColor, int size,
                                  QWidget* parent = nullptr);

    const std::optional<QString>& symbol() const { return m_symbol; }
    const std::optional<QColor>& color() const { return m_color; }
    const QColor& glyphColor() const { return m_glyphColor; }
    // The fill drawn: the colour, or the system gray.
    QColor fill() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> m_symbol;
    std::optional<QPixmap> m_image;
    std::optional<QColor> m_color;
    QColor m_glyphColor;
    int m_size;
};

} // namespace SettingsKit
