// What an administrator did with an item's result, for the tester: the
// written response (verbatim, in a tinted box across the whole width) with
// "Resolved" when the matter is closed and the time of the answer relative to
// now; and the red banner of an item flagged for review, with the reason when
// one was given (an empty reason counts as none). The banner keeps its red
// under every theme.
#pragma once

#include "platform/Clock/Instant.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace QATestingKit {

class QAAdminResponseSection : public QWidget {
    Q_OBJECT
public:
    QAAdminResponseSection(const QString& response, std::optional<Clock::Instant> respondedAt, bool isResolved,
                           Clock::Instant now, QWidget* parent = nullptr);
};

class QAFlaggedBadge : public QWidget {
    Q_OBJECT
public:
    explicit QAFlaggedBadge(const std::optional<QString>& reason, QWidget* parent = nullptr);
};

} // namespace QATestingKit
