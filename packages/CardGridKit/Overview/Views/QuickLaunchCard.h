#pragma once

// The quick launch card: shortcut tiles (a tinted symbol, a title and an
// optional subtitle) in as many columns of at least 150 points as the card's
// width allows, in the card chrome; a click anywhere on a tile runs its action.

#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QColor>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/QuickLaunchModel.h"
#include "PeloxComponents/Theme/Themed.h"

namespace CardGridOverview {

class QuickLaunchTile : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT

public:
    QuickLaunchTile(const QuickLaunchAction& action, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_subtitle;
    QString m_icon;
};

class QuickLaunchGrid : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    QuickLaunchGrid(std::vector<QuickLaunchAction> actions, QWidget* parent = nullptr);
    int columnCount() const;
    const std::vector<QuickLaunchTile*>& tiles() const { return m_tiles; }
    QSize sizeHint() const override { return {340, 140}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeTiles();

    std::vector<QuickLaunchAction> m_actions;
    std::vector<QuickLaunchTile*> m_tiles;
};

QWidget* makeQuickLaunchCard(CardGridKit::CardSize size, const QString& title, const QString& icon,
                             std::optional<QColor> tint, std::vector<QuickLaunchAction> actions);

} // namespace CardGridOverview
