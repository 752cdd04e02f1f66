// The launcher widget: a grid of launch tiles, 2 per row (sixth, regular), 4
// (medium) or 6 (full row), the last row padded with empty cells so every
// tile has the same width. A tile shows its symbol and, except on a sixth,
// its title; it runs its item's action when pressed. The title (and detail)
// are its tooltip; it is spoken as its title, with the detail as its hint.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include "PeloxDesignSystem/ButtonStyles.h"

#include <optional>
#include <vector>

namespace PeloxPatternKit {

struct WidgetLaunchItem {
    QString id;
    QString title;
    QString symbol;
    std::optional<QString> detail;
    std::function<void()> action;
};

// One tile: a button in the widget tile treatment filling its cell.
class WidgetLaunchTile : public PeloxDesignSystem::BrandButton {
    Q_OBJECT

public:
    WidgetLaunchTile(const WidgetLaunchItem& item, bool showsTitle, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_symbol;
    bool m_showsTitle;
};

class LauncherWidget : public WidgetFrame {
    Q_OBJECT

public:
    LauncherWidget(std::vector<WidgetLaunchItem> items, WidgetBrick brick = WidgetBrick::regular,
                   QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
