// A viewer for one PDF document that fills the space its container gives
// it: a fixed 50-point toolbar strip ("Done", the title "PDF View", a more
// button that does nothing yet) over the document's pages, scrolling
// vertically one page after the other, scaled to the viewer's width.
//
// The document comes through a PdfDocumentLoader (local files directly,
// remote ones over https only, with a time-out and a byte cap). While it
// loads the viewer says so; a document that cannot be opened shows the
// loader's sentence in place of the pages, and the toolbar keeps working.
// Giving the viewer another address loads that document in place of the
// first. "Done" only calls the owner's callback: the viewer closes nothing.
#pragma once

#include "PeloxComponents/Kit/Navigation/PdfDocumentLoader.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QNetworkAccessManager;
class QPdfView;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace PeloxComponents::Kit {

enum class PdfViewerPane { loading, document, message };

struct PdfViewerState {
    PdfViewerPane pane = PdfViewerPane::loading;
    // The sentence shown in the message pane.
    QString message;

    bool operator==(const PdfViewerState&) const = default;
};

// What the viewer shows for its loader's phase and error.
PdfViewerState pdfViewerState(PdfDocumentLoader::Phase phase, const std::optional<PdfLoadError>& error);

inline constexpr int pdfViewerToolbarHeight = 50;

class PdfDocumentViewer final : public Themed<QWidget> {
    Q_OBJECT

public:
    PdfDocumentViewer(QUrl pdfUrl, std::function<void()> onDismiss, QWidget* parent = nullptr,
                      QNetworkAccessManager* network = nullptr);

    const QUrl& pdfUrl() const { return m_url; }
    // Loads `url` in place of the document shown, unless it is the same.
    void setPdfUrl(const QUrl& url);
    PdfDocumentLoader* loader() const { return m_loader; }
    PdfViewerState state() const;
    QPdfView* pdfView() const { return m_view; }

    void themeDidChange() override;

private:
    void showState();

    QUrl m_url;
    std::function<void()> m_onDismiss;
    PdfDocumentLoader* m_loader;
    QWidget* m_toolbar;
    QPushButton* m_done;
    QLabel* m_title;
    QToolButton* m_more;
    QStackedWidget* m_panes;
    QLabel* m_loading;
    QLabel* m_message;
    QPdfView* m_view;
};

} // namespace PeloxComponents::Kit
