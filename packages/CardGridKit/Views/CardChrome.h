// The standard frame of a card: a small upper-case title above the card's
// content, both padded by the card content padding (the dense padding when
// asked), on the card's own surface (CardGridSurface) unless the chrome is
// transparent or the host owns the surface. The whole card is one
// accessibility element named by its title; the header itself is not
// announced again.
//
// The title shows verbatim, upper-cased, in the theme's caption font at bold
// weight with 0.8 points of letter spacing, on one line, cut off when too
// long, in the tint or else the theme's tertiary text colour. The symbol name
// is kept but not drawn. While the pointer is over a card-owned card,
// isHovered() is true (the slight hover lift is not drawn: Qt cannot scale a
// widget and its children).
#pragma once

#include "CardGridKit/Views/CardGridSurface.h"

#include <QColor>
#include <QString>

#include <optional>

class QVBoxLayout;

namespace CardGridViews {

class CardChromeHeader;

class CardChrome : public CardGridSurface {
    Q_OBJECT

public:
    CardChrome(QString title, QString icon, std::optional<QColor> tint, bool isTransparent, bool dense,
               QWidget* content, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    const QString& icon() const { return m_icon; }
    bool isDense() const { return m_dense; }
    bool isHovered() const { return m_hovered; }
    QWidget* content() const { return m_content; }
    CardChromeHeader* header() const { return m_header; }

    void themeDidChange() override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void applyMetrics();

    QString m_title;
    QString m_icon;
    bool m_dense;
    bool m_hovered = false;
    QWidget* m_content;
    CardChromeHeader* m_header;
    QVBoxLayout* m_layout;
};

// A card title line: upper case, letter-spaced, one line, elided.
class CardChromeHeader : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    CardChromeHeader(QString title, std::optional<QColor> tint, QWidget* parent = nullptr);

    QFont headerFont() const;
    // A card whose tint follows its theme sets it again on a theme change.
    void setTint(std::optional<QColor> tint);
    const std::optional<QColor>& tint() const { return m_tint; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    std::optional<QColor> m_tint;
};

} // namespace CardGridViews
