// A fixed sample screen drawn in whatever theme the widget finds (give it one
// with setTheme() to preview a theme that is not the app's): an app header,
// a page title with its subtitle, a card with two tag chips, a labelled text
// input, a primary and a secondary button and four status indicators. Every
// colour, font, spacing, inset and corner radius comes from the theme; the
// preview has no state and its buttons do nothing.
//
// previewLayout() places the parts for a width, so the layout rules (card
// gaps from the card's top inset, full-width buttons, chips at the leading
// edge) are testable without painting.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QRectF>
#include <QWidget>

namespace PeloxComponents {

class ResolvedTheme;

struct ThemePreviewLayout {
    QRectF header;
    QRectF title;
    QRectF subtitle;
    QRectF card;
    QRectF cardHeading;
    QRectF cardBody;
    QList<QRectF> tags;
    QRectF inputLabel;
    QRectF input;
    QRectF primaryButton;
    QRectF secondaryButton;
    QRectF statusLabel;
    QList<QRectF> statusDots;
    double height = 0;
};

ThemePreviewLayout previewLayout(const ResolvedTheme& theme, double width);

class ThemePreviewRenderer final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ThemePreviewRenderer(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace PeloxComponents
