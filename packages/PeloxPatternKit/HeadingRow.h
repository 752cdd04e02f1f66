// The title row shared by page headers and page sections: a title block (the
// title and, when given, a subtitle under it; no empty line without one) that
// takes all free width, then a caller's accessory. At standard text sizes
// they share one row with the accessory at the trailing edge; at the
// accessibility text sizes the row becomes a column with the accessory under
// the title block. The layout changes direction in place, so the accessory
// keeps its identity and state when the text size crosses that threshold.
#pragma once

#include "PeloxDesignSystem/Tokens/DesignTokens.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QWidget>

#include <optional>

class QBoxLayout;

namespace PeloxPatternKit {

struct HeadingRowLook {
    PeloxDesignSystem::DesignTypographyRole titleRole;
    PeloxDesignSystem::DesignTypographyRole subtitleRole;
    int titleSpacing = 0;
    int rowSpacing = 0;
    int stackedSpacing = 0;
    Qt::Alignment accessoryAlignment;
    // Spoken with the title: "heading level 1", "heading level 2".
    QString headingLevel;
    // The object names of the labels: <prefix>Title, <prefix>Subtitle.
    QString namePrefix;
};

class HeadingRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // `accessory` (may be null) is owned by the row.
    HeadingRow(const QString& title, const std::optional<QString>& subtitle, QWidget* accessory, HeadingRowLook look,
               QWidget* parent = nullptr);

    QWidget* accessory() const { return m_accessory; }
    bool isStacked() const;

    void themeDidChange() override;

protected:
    bool event(QEvent* event) override;

private:
    void updateArrangement();

    HeadingRowLook m_look;
    QBoxLayout* m_row = nullptr;
    QWidget* m_accessory = nullptr;
};

} // namespace PeloxPatternKit
