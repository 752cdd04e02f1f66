// A dashboard card of people waiting for one action: how many, their avatars
// (four at most), and the first person's row with a button that acts on that
// person. An empty queue shows the all-clear block. The card has no open
// action and the same layout at every size.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <QPixmap>

#include <functional>
#include <optional>
#include <vector>

namespace PeloxPatternKit {

struct WidgetQueuePerson {
    QString id;
    QString name;
    QString initials;
    QPixmap photo;  // null: no picture
    QString reason;
};

class QueueWidget : public WidgetFrame {
    Q_OBJECT

public:
    QueueWidget(std::vector<WidgetQueuePerson> people, QString unit, std::optional<QString> alert, QString actionTitle,
                QString allClearDetail, std::function<void(const WidgetQueuePerson&)> onAction,
                QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
