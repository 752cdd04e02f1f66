// Opening a 100-page PDF document to its first page. The document is written
// with QPdfWriter into a temporary folder before the runs.
//   - PdfOpen/loaderFirstPage: the document viewer's loader opens the file
//     (queued, through the event loop) and the first page is rendered at
//     800 points wide. Goal: under 200 ms.
//   - PdfOpen/viewerShown: a document viewer made for the file until it
//     shows the document, plus the same render of the first page.
//   - PdfOpen/plainDocument: Qt's document loaded and rendered directly, for
//     comparison.
// Each reports "ms_per_open" beside "goal_ms", and "budget_percent": the
// share of the goal one open takes.
#include "PeloxComponents/Kit/Navigation/PdfDocumentLoader.h"
#include "PeloxComponents/Kit/Navigation/PdfDocumentViewer.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace PeloxComponents::Kit;

constexpr double pdfOpenGoalMilliseconds = 200;
constexpr int pdfBenchPages = 100;

// Written once: 100 A4 pages of text lines.
const QString& hundredPagePdf() {
    static QTemporaryDir* const folder = new QTemporaryDir;
    static const QString path = [] {
        const QString file = folder->filePath(QStringLiteral("hundred.pdf"));
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int page = 0; page < pdfBenchPages; ++page) {
            if (page > 0) {
                writer.newPage();
            }
            for (int line = 0; line < 40; ++line) {
                painter.drawText(QPointF(48, 60 + line * 18),
                                 QStringLiteral("Page %1, line %2: the spread was closed before expiry.")
                                     .arg(page + 1)
                                     .arg(line + 1));
            }
        }
        painter.end();
        return file;
    }();
    return path;
}

QImage renderFirstPage(QPdfDocument& document) {
    const QSizeF points = document.pagePointSize(0);
    const QSize size(800, static_cast<int>(800 * points.height() / std::max(1.0, points.width())));
    return document.render(0, size);
}

void reportPdfBudget(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["ms_per_open"] = milliseconds;
    state.counters["goal_ms"] = pdfOpenGoalMilliseconds;
    state.counters["budget_percent"] = milliseconds / pdfOpenGoalMilliseconds * 100.0;
}

void waitForLoader(PdfDocumentLoader& loader) {
    while (loader.phase() == PdfDocumentLoader::Phase::loading) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void LoaderFirstPage(benchmark::State& state) {
    const QUrl url = QUrl::fromLocalFile(hundredPagePdf());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        PdfDocumentLoader loader;
        loader.load(url);
        waitForLoader(loader);
        if (!loader.document() || loader.document()->pageCount() != pdfBenchPages) {
            state.SkipWithError("the document did not open with 100 pages");
            return;
        }
        const QImage page = renderFirstPage(*loader.document());
        if (page.isNull()) {
            state.SkipWithError("the first page did not render");
            return;
        }
        benchmark::DoNotOptimize(page.constBits());
    }
    reportPdfBudget(state, start);
}

void ViewerShown(benchmark::State& state) {
    const QUrl url = QUrl::fromLocalFile(hundredPagePdf());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        PdfDocumentViewer viewer(url, {});
        viewer.resize(900, 700);
        viewer.show();
        waitForLoader(*viewer.loader());
        if (viewer.state().pane != PdfViewerPane::document || viewer.loader()->document()->pageCount() != pdfBenchPages) {
            state.SkipWithError("the viewer did not show the document");
            return;
        }
        const QImage page = renderFirstPage(*viewer.loader()->document());
        benchmark::DoNotOptimize(page.constBits());
    }
    reportPdfBudget(state, start);
}

void PlainDocument(benchmark::State& state) {
    const QString path = hundredPagePdf();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QPdfDocument document;
        if (document.load(path) != QPdfDocument::Error::None || document.pageCount() != pdfBenchPages) {
            state.SkipWithError("the document did not open with 100 pages");
            return;
        }
        const QImage page = renderFirstPage(document);
        benchmark::DoNotOptimize(page.constBits());
    }
    reportPdfBudget(state, start);
}

BENCHMARK(LoaderFirstPage)->Name("PdfOpen/loaderFirstPage")->Unit(benchmark::kMillisecond);
BENCHMARK(ViewerShown)->Name("PdfOpen/viewerShown")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainDocument)->Name("PdfOpen/plainDocument")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // Written before the runs, so no run pays for it.
    hundredPagePdf();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
