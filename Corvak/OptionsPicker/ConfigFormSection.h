// One section of the config tab's grouped form: an optional header, the
// section's rows, and an optional footer in the secondary text colour. The
// rows go into the returned layout.
#pragma once

#include "Corvak/MeanReversion/MeanReversionControls.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QFrame>
#include <QVBoxLayout>

#include <cmath>

namespace Corvak {

struct ConfigFormSection {
    QWidget* widget = nullptr;
    QVBoxLayout* rows = nullptr;
    PeloxComponents::ThemedText* footer = nullptr;
};

inline ConfigFormSection makeConfigFormSection(QWidget* parent, const QString& header, const QString& footer = {}) {
    ConfigFormSection section;
    section.widget = new QWidget(parent);
    auto* column = new QVBoxLayout(section.widget);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(6);
    if (!header.isEmpty())
        column->addWidget(makeHeading(header, PeloxComponents::FontRole::headline, section.widget));
    section.rows = new QVBoxLayout;
    section.rows->setSpacing(8);
    column->addLayout(section.rows);
    if (!footer.isEmpty()) {
        section.footer = new PeloxComponents::ThemedText(footer, PeloxComponents::FontRole::caption,
                                                         PeloxComponents::ColorRole::secondaryText, section.widget);
        column->addWidget(section.footer);
    }
    return section;
}

// Slider values land on the step grid as the decimal a person would type
// (0.45, not 0.45000000000000001), so weights moved back onto a preset's value
// match it exactly.
inline double onDecimalGrid(double value) {
    return std::round(value * 1e6) / 1e6;
}

} // namespace Corvak
