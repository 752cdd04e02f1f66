// A row of overlapping avatars: the first `limit` people, each overlapping the
// one before by a quarter of its side and ringed in the widget fill (2 points)
// so it parts from its neighbour. The side is the given size, else the stack
// avatar's (32, 24 compact). People past the limit are neither shown nor
// counted; a negative limit shows none. Hidden from assistive technologies.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetAvatarItem.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace PeloxPatternKit {

class WidgetAvatarStack : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    WidgetAvatarStack(std::vector<WidgetAvatarItem> items, std::optional<double> size, int limit,
                      QWidget* parent = nullptr);

    double side() const;
    std::size_t shownCount() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<WidgetAvatarItem> m_items;
    std::optional<double> m_size;
    int m_limit;
};

} // namespace PeloxPatternKit
