// The donut widget: one headline figure in the hole of a ring cut into
// coloured slices, with a legend of the slices beside it. It shows how a
// total is made up. Slices may stand for people: their legend rows then carry
// the person's avatar ringed in the slice colour instead of a dot.
//
// The widget keeps no state: the caller makes a new one when its fields
// change. Without a value it shows the nothing-yet state. The narrowest card
// shows the ring alone; wider cards add a legend of up to 3, 4 or 6 rows
// whose overflow folds into one "+N more" row, with the caller's text for the
// folded sum (see DonutLayout). The card is one button while an open action is
// given, and one accessibility element with a spoken summary of every slice.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Widgets/WidgetAvatarItem.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace PeloxPatternKit {

struct WidgetDonutSlice {
    QString id;
    QString label;
    // Values of 0 or below count as 0.
    double value = 0;
    // The value as the caller wants it shown; the widget never formats `value`.
    QString valueText;
    QColor color;
    std::optional<WidgetAvatarItem> avatar;
};

class DonutWidget : public WidgetFrame {
    Q_OBJECT

public:
    struct Fields {
        std::optional<QString> value;
        QString unit;
        std::optional<QString> context;
        bool contextIsAlert = false;
        QList<WidgetDonutSlice> slices;
        // The text of the remainder row for the summed value of the folded slices.
        std::function<QString(double)> remainderText;
        QString emptyMessage;
        WidgetBrick brick = WidgetBrick::regular;
        std::function<void()> onOpen;
    };

    explicit DonutWidget(Fields fields, QWidget* parent = nullptr);

    const Fields& fields() const { return m_fields; }

private:
    Fields m_fields;
};

} // namespace PeloxPatternKit
