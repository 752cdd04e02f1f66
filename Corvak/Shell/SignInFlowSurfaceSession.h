// The preview session the "Sign-in Flows" page runs every flow over, and the
// page that owns one. Internal to the page's sources.
//
// A preview session is not the app's: its own configuration, a secret store
// in memory, its own network access, client and auth manager, and a back end
// on a closed port of this computer (signInPreviewBackendAddress()), so
// nothing pressed over it reaches a server or changes the user's session.
#pragma once

#include "PeloxAuth/AppConfig.h"

#include <QObject>
#include <QNetworkAccessManager>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Backend {
class BackendClient;
}
namespace OAuth {
class MemorySecretStore;
}
namespace PeloxAuth {
class SupabaseAuthManager;
}

namespace Corvak::SignInPreview {

class PreviewSession final : public QObject {
public:
    explicit PreviewSession(const QString& authStyle);
    ~PreviewSession() override;

    const PeloxAuth::AppConfig& config() const { return m_config; }
    PeloxAuth::SupabaseAuthManager* auth() const { return m_auth.get(); }
    Backend::BackendClient* client() const { return m_client.get(); }
    const std::shared_ptr<OAuth::MemorySecretStore>& secrets() const { return m_secrets; }
    QNetworkAccessManager& network() { return m_network; }
    const QString& error() const { return m_error; }

private:
    PeloxAuth::AppConfig m_config;
    std::shared_ptr<OAuth::MemorySecretStore> m_secrets;
    QNetworkAccessManager m_network;
    std::unique_ptr<Backend::BackendClient> m_client;
    std::unique_ptr<PeloxAuth::SupabaseAuthManager> m_auth;
    QString m_error;
};

// A page that owns a preview session and outlives nothing on it: the flows on
// the page hold the session's auth manager, so they go first, then the
// services the page keeps over the session (newest first), then the session.
class PreviewPage final : public QWidget {
public:
    PreviewPage(const QString& authStyle, QWidget* parent);
    ~PreviewPage() override;

    PreviewSession& session() const { return *m_session; }

    // Keeps `object` until the page's widgets are gone.
    template <typename T>
    T* keep(std::unique_ptr<T> object) {
        T* kept = object.get();
        m_kept.push_back(std::move(object));
        return kept;
    }

private:
    std::unique_ptr<PreviewSession> m_session;
    std::vector<std::unique_ptr<QObject>> m_kept;
};

// A page over a preview session it owns, named `objectName`; `build` makes
// its content, or the page says why the session could not be made.
QWidget* previewPage(const QString& authStyle, const QString& objectName, QWidget* parent,
                     const std::function<QWidget*(PreviewSession& session, PreviewPage* page)>& build);

} // namespace Corvak::SignInPreview
