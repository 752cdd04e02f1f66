// One item of a selection block (a column, a ranked row, an action row). The
// block decides how it looks through `paint`; the item supplies the rules
// every selectable item shares:
// - with a selection action it is a plain button over its whole rectangle
//   (transparent gaps included) that calls the action with its id, and reads
//   as selected (checked) while the block's answer says so;
// - without one it ignores clicks and reads as one static element;
// - either way it is spoken as its label.
#pragma once

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

namespace PeloxPatternKit {

using WidgetSelectAction = std::function<void(const QString& id)>;
using WidgetSelectedTest = std::function<bool(const QString& id)>;

class WidgetItemView : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter& painter, const QRectF& rect, const PeloxDesignSystem::DesignTheme& theme)>;

    WidgetItemView(QString id, QString spokenLabel, bool selected, WidgetSelectAction onSelect, Paint paint,
                   QWidget* parent = nullptr);

    // An item drawn at full strength while `isSelected` answers true for its
    // id (or without an answer), else dimmed; `objectName` is the prefix
    // followed by the id, for tests to find it.
    static WidgetItemView* dimmable(const QString& id, const QString& spokenLabel, const WidgetSelectedTest& isSelected,
                                    WidgetSelectAction onSelect, const QString& namePrefix, Paint paint,
                                    QWidget* parent);

    const QString& id() const { return m_id; }
    bool isInteractive() const { return static_cast<bool>(m_onSelect); }
    bool isSelected() const { return m_selected; }

    void setSizeHint(QSize size) { m_sizeHint = size; updateGeometry(); }
    QSize sizeHint() const override { return m_sizeHint; }

protected:
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_id;
    bool m_selected;
    WidgetSelectAction m_onSelect;
    Paint m_paint;
    QSize m_sizeHint{40, 20};
};

// The opacity of an item the block's answer does not select.
inline constexpr double dimmedOpacity = 0.3;

// An item's spoken label: the caller's own, else the title, ", " and the value.
QString itemSpokenLabel(const std::optional<QString>& accessibilityLabel, const QString& title, const QString& value);

} // namespace PeloxPatternKit
