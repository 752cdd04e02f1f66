// Screens of the report charts and the vector report sections (the report
// gallery pages): the five report charts in the screen's theme, the sample
// report's first three pages, its last three with the page laid out in
// columns, and the export dialog part-way through writing the report.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PDFLayoutEngine/Gallery/ReportGallery.h"
#include "PDFLayoutEngine/Gallery/ReportPDFExportDialog.h"

namespace Screens {

void registerReportScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("report-charts"), QSize(1240, 820),
                [](ScreenFixture& fixture) { return fixture.panel(&PDFLayoutEngine::makeReportChartsGallery); });
    screens.add(QStringLiteral("report-components"), QSize(1500, 720),
                [](ScreenFixture& fixture) { return fixture.panel(&PDFLayoutEngine::makeReportPagesGallery); });
    screens.add(QStringLiteral("report-columns"), QSize(1280, 720),
                [](ScreenFixture& fixture) { return fixture.panel(&PDFLayoutEngine::makeReportColumnPagesGallery); });
    screens.add(QStringLiteral("report-export-dialog"), QSize(480, 210), [](ScreenFixture&) -> std::unique_ptr<QWidget> {
        // An export that is never started, shown at the step a real one reaches
        // a little under half way through the sample report.
        const QString destination = QStringLiteral("/home/demo/Documents/Run report.pdf");
        auto* report = new PDFLayoutEngine::ReportPDFExport(PDFLayoutEngine::sampleReportSections(),
                                                            PDFLayoutEngine::sampleReportConfig(), destination);
        auto dialog = std::make_unique<PDFLayoutEngine::ReportPDFExportDialog>(report);
        PDFLayoutEngine::ReportExportState state;
        state.destination = destination;
        state.progress = {0.42, QStringLiteral("Rendering Trades..."), QStringLiteral("trades")};
        dialog->showState(state);
        return dialog;
    });
}

} // namespace Screens
