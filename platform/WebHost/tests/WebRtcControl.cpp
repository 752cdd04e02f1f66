// A program with the web engine as it comes, without the web host's
// switches, proxy and scripts: the control of the WebRTC tests, which shows
// that what the host keeps out would otherwise arrive. It shows the page of
// the HTML file it is given, writes each line the page logs to its console to
// standard output, and ends once the page logs "done" (or after a minute).
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>

namespace {

class ConsolePage final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override {
        std::printf("%s\n", message.toUtf8().constData());
        std::fflush(stdout);
        if (message == QLatin1String("done")) {
            QGuiApplication::quit();
        }
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Tests run as root, where the engine's sandbox cannot start.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <page.html>\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    QWebEngineProfile profile;
    ConsolePage page(&profile);
    page.setHtml(QString::fromUtf8(file.readAll()), QUrl(QStringLiteral("qrc:/WebHostTests/control.html")));
    QTimer::singleShot(60'000, &application, [] { QGuiApplication::exit(1); });
    return application.exec();
}
