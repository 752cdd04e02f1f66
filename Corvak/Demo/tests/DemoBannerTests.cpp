// The demonstration banner's text reads on whatever warning colour the theme
// gives its strip: black on a light fill, white on a dark one.
#include "Corvak/Demo/DemoBanner.h"

#include "PeloxDesignSystem/DesignTheme.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

double contrast(const QColor& a, const QColor& b) {
    const double first = PeloxDesignSystem::relativeLuminance(a);
    const double second = PeloxDesignSystem::relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST(DemoBanner, TextIsBlackOnALightFillAndWhiteOnADarkOne) {
    struct Case {
        const char* fill;
        Qt::GlobalColor text;
    };
    const Case cases[] = {
        {"#A3E635", Qt::black}, // a lime, as an autumn variant of a theme makes its warning colour
        {"#CCFF00", Qt::black},
        {"#FF9500", Qt::black}, // the usual warning orange
        {"#FFFFFF", Qt::black},
        {"#C2410C", Qt::white},
        {"#1E3A8A", Qt::white},
        {"#000000", Qt::white},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.fill);
        const QColor fill(QString::fromLatin1(sample.fill));
        const QColor text = Corvak::DemoBanner::textColor(fill);
        EXPECT_EQ(text, QColor(sample.text));
        EXPECT_GE(contrast(text, fill), 4.5);
    }
}

} // namespace
