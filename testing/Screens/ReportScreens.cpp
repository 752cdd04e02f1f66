// Screens of the report charts and the vector report sections (the report
// gallery pages): the five report charts in the screen's theme, and a sample
// report's first three pages.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PDFLayoutEngine/Gallery/ReportGallery.h"

namespace Screens {

void registerReportScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("report-charts"), QSize(1240, 820),
                [](ScreenFixture& fixture) { return fixture.panel(&PDFLayoutEngine::makeReportChartsGallery); });
    screens.add(QStringLiteral("report-components"), QSize(1500, 720),
                [](ScreenFixture& fixture) { return fixture.panel(&PDFLayoutEngine::makeReportPagesGallery); });
}

} // namespace Screens
