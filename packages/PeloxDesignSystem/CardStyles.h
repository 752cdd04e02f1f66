// The design system's two card styles.
//
// BrandCardGroupBox: a group of content on the filled card surface (the
// theme's card background in the card radius, a border only under increased
// contrast), with an optional headline label over it. The label and any text
// the caller puts in take the theme's text colour; contentLayout() is where
// the content goes, and bodyLabel() makes text in the body font.
//
//     auto* box = new BrandCardGroupBox(tr("Positions"));
//     box->contentLayout()->addWidget(BrandCardGroupBox::bodyLabel(tr("No open positions.")));
//
// CardButton: a card that acts as a button. It leaves the card's look to the
// widget it holds (give it a surface of its own, a BrandCardGroupBox or a
// content card) and adds: the press and disabled dimming (0.78 while pressed,
// 0.45 disabled, pressed or not), the hit area of the rounded card shape
// (clicks outside the rounded corners miss), and while selected a 2-point
// accent border inside the edge, reported to assistive technologies as the
// checked state. Clicking never changes the selection: the owner decides it
// with setSelected().
//
//     auto* card = new CardButton(new BrandCardGroupBox(tr("Straddle")));
//     connect(card, &QAbstractButton::clicked, this, [=] { card->setSelected(true); });
#pragma once

#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxDesignSystem/DesignThemed.h"

#include <QAbstractButton>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVBoxLayout;

namespace PeloxDesignSystem {

class ThemedCardSurface;

class BrandCardGroupBox : public DesignThemed<QWidget> {
    Q_OBJECT

public:
    // An empty title draws no label row.
    explicit BrandCardGroupBox(const QString& title = {}, QWidget* parent = nullptr);

    QVBoxLayout* contentLayout() const { return m_content; }
    DesignLabel* titleLabel() const { return m_title; }
    // A text in the group box's body font and the theme's text colour.
    static DesignLabel* bodyLabel(const QString& text);

private:
    ThemedCardSurface* m_surface = nullptr;
    DesignLabel* m_title = nullptr;
    QVBoxLayout* m_content = nullptr;
};

class CardButton : public DesignThemed<QAbstractButton> {
    Q_OBJECT

public:
    explicit CardButton(QWidget* card, bool isSelected = false, QWidget* parent = nullptr);

    QWidget* card() const { return m_card; }
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);
    // The opacity the card is drawn at now.
    double cardOpacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void nextCheckState() override {}
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateOpacity();

    QWidget* m_card;
    QWidget* m_ring = nullptr;
    QGraphicsOpacityEffect* m_dimming = nullptr;
};

} // namespace PeloxDesignSystem
