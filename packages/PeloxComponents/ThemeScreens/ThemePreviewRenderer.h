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
//
// ThemePreviewCard is the same page in miniature, always 250 points high,
// for places where many themes sit side by side: a mini header, a title and
// subtitle, a mini card, an "Action" button and three status dots. Colours,
// insets and radii come from the theme; the texts use fixed small system
// font sizes. Its filled, rounded stack covers only its own height and sits
// centred in the 250 points. ThemePreviewCardGallery shows one card per
// marketplace entry, each in the entry's own theme, with the entry's name.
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

struct ThemePreviewCardLayout {
    // The filled, rounded stack inside the 250-point frame.
    QRectF stack;
    QRectF header;
    QRectF title;
    QRectF subtitle;
    QRectF miniCard;
    QRectF cardHeading;
    QRectF cardBody;
    QRectF action;
    QList<QRectF> statusDots;
};

inline constexpr double themePreviewCardHeight = 250;

ThemePreviewCardLayout previewCardLayout(const ResolvedTheme& theme, double width);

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

class ThemePreviewCard final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ThemePreviewCard(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {220, static_cast<int>(themePreviewCardHeight)}; }
    QSize minimumSizeHint() const override { return {160, static_cast<int>(themePreviewCardHeight)}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ThemeMarketplaceRegistry;

class ThemePreviewCardGallery final : public QWidget {
    Q_OBJECT

public:
    explicit ThemePreviewCardGallery(const ThemeMarketplaceRegistry& registry, QWidget* parent = nullptr);
};

} // namespace PeloxComponents
