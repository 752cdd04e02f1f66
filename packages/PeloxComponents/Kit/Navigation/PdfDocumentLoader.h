// Opens the PDF document behind an address for the document viewer.
//
// Rules it keeps:
// - A local file (a file: address or a plain path) opens directly from
//   disk; the PDF library reads its pages on demand. The open is queued, so
//   the caller shows its loading state first.
// - A remote document is fetched only over https, or over http when the
//   host is this computer (a loopback host); any other address or scheme is
//   refused before anything is sent, and a redirect is followed only to an
//   address that passes the same rule. The answer must have a 2xx status;
//   at most `maxBytes` are read (a larger answer is dropped while it
//   arrives) and a transfer that stalls for `timeout` fails.
// - One loader holds one document at a time. A load started later always
//   wins: an older load that ends afterwards is dropped (its transfer is
//   aborted), and starting a load releases the previous document, so a
//   view showing it must let go of it first.
//
// Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class QBuffer;
class QNetworkAccessManager;
class QNetworkReply;
class QPdfDocument;

namespace PeloxComponents::Kit {

enum class PdfLoadError { refusedAddress, missingFile, unreadable, notAPdf, passwordProtected, network, timedOut,
                          httpStatus, tooLarge };

// One sentence for the user.
QString pdfLoadErrorText(PdfLoadError error);

struct PdfLoadLimits {
    qint64 maxBytes = 100 * 1024 * 1024;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

enum class PdfAddressKind { localFile, remote, refused };

// Where a document comes from: a local file, an allowed remote address
// (https anywhere, http only on a loopback host, with a host in both cases),
// or nowhere (every other address, the empty one included).
PdfAddressKind pdfAddressKind(const QUrl& url);

class PdfDocumentLoader final : public QObject {
    Q_OBJECT

public:
    enum class Phase { idle, loading, loaded, failed };

    explicit PdfDocumentLoader(QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);
    ~PdfDocumentLoader() override;

    const PdfLoadLimits& limits() const { return m_limits; }
    void setLimits(const PdfLoadLimits& limits) { m_limits = limits; }

    // Starts loading `url`, replacing any load under way and the document
    // held. The outcome arrives after the call returns, through `finished`.
    void load(const QUrl& url);
    // Aborts the load under way and releases the document; back to idle.
    void cancel();

    Phase phase() const { return m_phase; }
    const QUrl& url() const { return m_url; }
    // The loaded document, owned by the loader; none unless loaded.
    QPdfDocument* document() const { return m_document.get(); }
    const std::optional<PdfLoadError>& error() const { return m_error; }
    quint64 generation() const { return m_generation; }

signals:
    void phaseChanged();
    // One load ended (loaded or failed); older loads never signal.
    void finished(quint64 generation);

private:
    void openLocal(quint64 generation, const QString& path);
    void openBytes(quint64 generation, QByteArray bytes);
    void fetch(quint64 generation, const QUrl& url);
    void finish(quint64 generation, std::optional<PdfLoadError> error);
    void abortReply();
    void release();
    QNetworkAccessManager* network();

    QNetworkAccessManager* m_network;
    std::unique_ptr<QNetworkAccessManager> m_ownNetwork;
    PdfLoadLimits m_limits;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    Phase m_phase = Phase::idle;
    // The bytes of a fetched document live as long as the document reads them.
    std::unique_ptr<QBuffer> m_bytes;
    std::unique_ptr<QPdfDocument> m_document;
    std::optional<PdfLoadError> m_error;
    quint64 m_generation = 0;
};

} // namespace PeloxComponents::Kit
