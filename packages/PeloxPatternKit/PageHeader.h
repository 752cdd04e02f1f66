// The header of a page: its title (page-title role, heading level 1), an
// optional subtitle under it, and a caller's accessory. At standard text
// sizes the accessory sits at the trailing edge of one row; at the
// accessibility sizes the row becomes a column with the accessory under the
// title block. The layout changes direction in place, so the accessory keeps
// its identity and state when the text size crosses that threshold.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QWidget>

#include <optional>

class QBoxLayout;

namespace PeloxPatternKit {


class PageHeader : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // `accessory` (may be null) is owned by the header.
    PageHeader(const QString& title, const std::optional<QString>& subtitle, QWidget* accessory = nullptr,
               QWidget* parent = nullptr);

    QWidget* accessory() const { return m_accessory; }
    bool isStacked() const;

protected:
    bool event(QEvent* event) override;

private:
    void updateArrangement();

    QBoxLayout* m_row = nullptr;
    QWidget* m_accessory = nullptr;
};

} // namespace PeloxPatternKit
