// The spotlight widget: one item in view, its title, a detail text (hidden on
// a sixth, 2 lines, 6 on a full row), up to 2 (regular) or 4 (wider) tag chips,
// a context remark and optional shuffle and open buttons at the foot. Without
// a title it shows the all-clear state ("Nothing to surface", with the context
// or an invitation to add ideas).
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <QStringList>

#include <optional>

namespace PeloxPatternKit {

class SpotlightWidget : public WidgetFrame {
    Q_OBJECT

public:
    SpotlightWidget(std::optional<QString> title, std::optional<QString> detail = std::nullopt,
                    QStringList tags = {}, std::optional<QString> context = std::nullopt,
                    WidgetBrick brick = WidgetBrick::regular, std::function<void()> onShuffle = nullptr,
                    std::function<void()> onOpen = nullptr, QWidget* parent = nullptr);
};

// A tag chip: the text in the caption role on a capsule of the fill colour.
class WidgetTagChip : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit WidgetTagChip(QString text, QWidget* parent = nullptr);
    const QString& text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace PeloxPatternKit
