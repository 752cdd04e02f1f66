// The account-side tabs of the "Sign-in Flows" page: the package's profile
// header with its cached avatar, the launch view, the Google account views
// and the answer of the post-sign-in check, all for the preview user.
#include "Corvak/Shell/SignInFlowSurfaceModel.h"
#include "Corvak/Shell/SignInFlowSurfacePages.h"
#include "Corvak/Shell/SignInFlowSurfaceSession.h"

#include "PeloxAuth/GoogleTokenManager.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuth/TokenRefreshService.h"
#include "PeloxAuth/UserLinkingService.h"
#include "PeloxAuthChrome/AvatarImageCache.h"
#include "PeloxAuthChrome/CachedAsyncImage.h"
#include "PeloxAuthChrome/ConnectGoogleAccountButton.h"
#include "PeloxAuthChrome/GoogleAccountConnection.h"
#include "PeloxAuthChrome/GoogleAccountSettingsRow.h"
#include "PeloxAuthChrome/GoogleAccountStatusCard.h"
#include "PeloxAuthChrome/GoogleAuthViewModel.h"
#include "PeloxAuthChrome/ImageCacheService.h"
#include "PeloxAuthChrome/LaunchView.h"
#include "PeloxAuthScreens/AuthControls.h"
#include "PeloxAuthScreens/ProfileHeaderBridge.h"
#include "PeloxComponents/Kit/Themed/Layout/PreviewPictureService.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/TaskOwner.h"
#include "platform/OAuth/GoogleSignIn.h"
#include "platform/OAuth/MemorySecretStore.h"

#include <QCoroTask>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace Corvak::SignInPreview {

namespace {

// Sizes are in points, not pixels, so the text scales with the display's resolution. The family is
// left to the application's default font.
QFont accountFont(int size, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPointSize(size);
    font.setWeight(weight);
    return font;
}

// The colour is a role rather than a fixed colour, so the label can follow the theme. Wrapping is
// switched on for each label, since translated texts and error descriptions can be longer than
// their column. The object name lets a label be found from outside; names need not be unique.
PeloxAuth::AuthLabel* label(const QString& text, int size, PeloxComponents::ColorRole color, const QString& name,
                            QWidget* parent, QFont::Weight weight = QFont::Normal) {
    auto* line = new PeloxAuth::AuthLabel(text, accountFont(size, weight), color, parent);
    line->setObjectName(name);
    line->setWordWrap(true);
    return line;
}

// ---- Profile header ---------------------------------------------------------

// The picture cache of the profile tab: its own folder, removed with the page,
// so preview pictures never land in the user's avatar cache.
class AvatarPreview final : public QObject {
public:
    // The avatar cache is built on the image cache. The picture widget loads through cache(),
    // while the page looks up and clears through avatars(), so the note describes the pictures the
    // widget really uses.
    AvatarPreview()
        : m_cache(m_folder.path(), m_network, Clock::SystemClock::shared()), m_avatars(m_cache) {}

    PeloxAuthChrome::ImageCacheService& cache() { return m_cache; }
    PeloxAuthChrome::AvatarImageCache& avatars() { return m_avatars; }

private:
    // The order of these members matters. They are built from top to bottom, so the folder and
    // network exist before the cache that uses them, and they are destroyed in reverse, so the
    // folder is removed only after both caches are gone.
    QTemporaryDir m_folder;
    QNetworkAccessManager m_network;
    PeloxAuthChrome::ImageCacheService m_cache;
    PeloxAuthChrome::AvatarImageCache m_avatars;
};

// Lays out the header's texts itself and shows the picture with a note on where it stands. Changes
// of the picture's state lead to describe(), which writes the note; the reload button empties the
// cache and starts the picture again. Asynchronous work of both runs under m_check.
class ProfileHeaderPage final : public PeloxComponents::Themed<QWidget> {
public:
    explicit ProfileHeaderPage(QWidget* parent) : Themed<QWidget>(parent) {
        setObjectName(QStringLiteral("signInFlows.profileHeader"));
        // The picture service may give no address, and turning the address into a URL may fail as
        // well. In either case m_url stays empty, the profile has no picture and describe()
        // reports the phase none instead of waiting for a load.
        const auto address = PeloxComponents::Kit::previewPictureAddress(PeloxComponents::Kit::PreviewPictureKind::avatar,
                                                                        QStringLiteral("/192"));
        m_url = address ? PeloxAuthChrome::AvatarImageCache::url(*address) : std::nullopt;
        // The bridge's result is used as data only: headerLines() turns it into the texts, and
        // isVerified picks the seal's colour. The settings framework's own header widget is not
        // created here.
        const SettingsKit::ProfileHeaderConfiguration header =
            PeloxAuth::ProfileHeaderBridge::header(previewProfile(m_url), {}, {}, {}, false, false);
        const HeaderLines lines = headerLines(header);

        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(48, 40, 48, 40);
        outer->setSpacing(16);
        // The header keeps its own height; the page's room goes below it.
        auto* card = new QWidget(this);
        card->setObjectName(QStringLiteral("profileHeader.card"));
        card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(24);
        m_picture = new PeloxAuthChrome::CachedAsyncImage(m_preview.cache(), this);
        m_picture->setObjectName(QStringLiteral("profileHeader.picture"));
        m_picture->setFixedSize(112, 112);
        row->addWidget(m_picture, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        using PeloxComponents::ColorRole;
        texts->addWidget(label(lines.name, 22, ColorRole::primaryText, QStringLiteral("profileHeader.name"), this,
                               QFont::Bold));
        texts->addWidget(label(lines.handle, 14, ColorRole::secondaryText, QStringLiteral("profileHeader.handle"), this));
        texts->addWidget(label(lines.email, 14, ColorRole::secondaryText, QStringLiteral("profileHeader.email"), this));
        auto* verified = new QHBoxLayout;
        verified->setSpacing(6);
        // The seal is drawn for unverified users too, in the tertiary text colour; the label
        // beside it carries the wording.
        verified->addWidget(new PeloxAuth::AuthSymbol(QStringLiteral("checkmark.seal.fill"), 14,
                                                      header.isVerified ? ColorRole::success : ColorRole::tertiaryText,
                                                      this));
        verified->addWidget(label(lines.verified, 13, ColorRole::secondaryText, QStringLiteral("profileHeader.verified"),
                                  this));
        verified->addStretch();
        texts->addLayout(verified);
        row->addLayout(texts, 1);
        outer->addWidget(card);

        // Starts empty because the text depends on the load; the describe() call at the end of the
        // constructor fills it.
        m_note = label(QString(), 13, ColorRole::secondaryText, QStringLiteral("profileHeader.cacheNote"), this);
        outer->addWidget(m_note);
        auto* reload = new QPushButton(tr("Clear the Avatar Cache and Reload"), this);
        reload->setObjectName(QStringLiteral("profileHeader.reload"));
        outer->addWidget(reload, 0, Qt::AlignLeft);
        outer->addStretch();

        // Connected before the URL is set, so that a state change during setUrl() is not missed.
        // The describe() call after it covers the case in which setting the URL changes no state,
        // such as having no picture at all.
        connect(m_picture, &PeloxAuthChrome::CachedAsyncImage::stateChanged, this, [this] { describe(); });
        connect(reload, &QPushButton::clicked, this, [this] { reloadPicture(); });
        m_picture->setUrl(m_url);
        describe();
    }

    // C++ destroys the members before the QWidget base deletes its children. Left to that, the
    // picture would outlive m_preview and the cache it was given. Deleting a child by hand is fine
    // in Qt: it takes itself off its parent's list.
    ~ProfileHeaderPage() override {
        // The picture holds the cache; it goes first.
        delete m_picture;
    }

private:
    void describe() {
        using State = PeloxAuthChrome::CachedAsyncImage::State;
        const State state = m_picture->state();
        // A missing URL is tested first, since the widget's state says nothing useful then. With a
        // URL, loaded and failed map to their own phases, and any other state counts as loading.
        const AvatarPhase phase = !m_url                 ? AvatarPhase::none
                                  : state == State::loaded ? AvatarPhase::shown
                                  : state == State::failed ? AvatarPhase::failed
                                                           : AvatarPhase::loading;
        // These phases need no cache lookup, so the note is written at once. The false is the
        // "found in cache" argument, which only the shown phase sets from a real lookup.
        if (phase != AvatarPhase::shown) {
            m_note->setText(avatarNote(phase, false));
            return;
        }
        // The URL's text is copied into the lambda, so the lookup does not depend on m_url staying
        // the same while it waits.
        m_check.start([self = QPointer(this), text = m_url->toString()](Concurrency::CancellationToken token)
                          -> QCoro::Task<> {
            const auto cached = co_await self->m_preview.avatars().image(text);
            // Both checks are needed after the wait: the token tells that the task was cancelled,
            // the QPointer that the page is gone. Shown with an empty result is a valid pair,
            // meaning a picture on screen without a cache entry.
            if (!token.isCancelled() && self) {
                self->m_note->setText(avatarNote(AvatarPhase::shown, cached.has_value()));
            }
        });
    }

    void reloadPicture() {
        m_check.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
            // Clearing has to finish before the picture is asked for again; otherwise the reload
            // could be served from the old entry and prove nothing.
            co_await self->m_preview.avatars().clearAll();
            if (token.isCancelled() || !self) {
                co_return;
            }
            // The address is the same as before, so setting it alone would be no change. Going
            // through no URL first makes the second call a real change from empty to m_url.
            self->m_picture->setUrl(std::nullopt);
            self->m_picture->setUrl(self->m_url);
            self->describe();
        });
    }

    AvatarPreview m_preview;
    std::optional<QUrl> m_url;
    PeloxAuthChrome::CachedAsyncImage* m_picture = nullptr;
    PeloxAuth::AuthLabel* m_note = nullptr;
    Concurrency::TaskOwner m_check; // last member: destroyed (and cancelled) first
};

// ---- Launch -----------------------------------------------------------------

class LaunchPanel final : public QWidget {
public:
    // The completion callback writes to m_status, which is created further down, so it must not
    // run before the constructor is through. The config is handed on to the launch view and comes
    // from the session that the page keeps.
    LaunchPanel(const PeloxAuth::AppConfig& config, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("signInFlows.launchPanel"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 24, 24, 24);
        m_launch = new PeloxAuthChrome::LaunchView(
            config,
            [this] {
                // The count is raised before the text is made, so the first finished run shows 1.
                // It is never reset: after one run, Replay shows running with 1, and the end of
                // that run shows finished with 2.
                ++m_completions;
                m_status->setText(launchStatus(false, m_completions));
            },
            {}, this);
        m_launch->setObjectName(QStringLiteral("signInFlows.launchView"));
        // The panel watches the view's events from outside, because the view starts by itself when
        // shown and the status line has to go back to running at that moment.
        m_launch->installEventFilter(this);
        layout->addWidget(m_launch, 1);
        m_status = label(launchStatus(true, 0), 13, PeloxComponents::ColorRole::secondaryText,
                         QStringLiteral("signInFlows.launchStatus"), this);
        m_status->setAlignment(Qt::AlignHCenter);
        layout->addWidget(m_status);
        auto* replay = new QPushButton(tr("Replay"), this);
        replay->setObjectName(QStringLiteral("signInFlows.replayLaunch"));
        // A view that is already visible gets no new Show event, so the event filter does not
        // notice a replay. The button therefore restarts the view and sets the status itself.
        connect(replay, &QPushButton::clicked, this, [this] {
            m_launch->start();
            m_status->setText(launchStatus(true, m_completions));
        });
        layout->addWidget(replay, 0, Qt::AlignHCenter);
    }

    PeloxAuthChrome::LaunchView* launch() const { return m_launch; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The view starts over each time it comes on screen.
        if (watched == m_launch && event->type() == QEvent::Show) {
            m_status->setText(launchStatus(true, m_completions));
        }
        // The base class returns false here, so the event is only observed and still reaches the
        // launch view, which needs it to start.
        return QWidget::eventFilter(watched, event);
    }

private:
    PeloxAuthChrome::LaunchView* m_launch = nullptr;
    PeloxAuth::AuthLabel* m_status = nullptr;
    int m_completions = 0;
};

// ---- Google account -----------------------------------------------------------

// A Google sign-in that can reach nothing: no client id (so no sign-in
// starts), a browser opener that opens nothing, and its token and revocation
// endpoints on the preview's closed loopback port.
OAuth::GoogleSignInConfiguration googlePreviewConfiguration(const std::shared_ptr<OAuth::SecretStore>& store) {
    // Called twice by GooglePreview: once to set up the sign-in, and once just to read the token
    // endpoint from which the revocation endpoint is worked out. It must give the same endpoints
    // on each call.
    OAuth::GoogleSignInConfiguration configuration;
    // The same address as signInPreviewBackendAddress() returns, written out again. If the closed
    // port ever moves, both places have to change together.
    const QString closedPort = QStringLiteral("https://127.0.0.1:1");
    configuration.client.authorizationEndpoint = QUrl(closedPort + QStringLiteral("/o/oauth2/v2/auth"));
    configuration.client.tokenEndpoint = QUrl(closedPort + QStringLiteral("/token"));
    configuration.store = store;
    // The sign-in state and the client secret get service names of their own, since the store is
    // shared: the token manager is given the same one.
    configuration.stateService = QStringLiteral("corvak.signInPreview.google");
    configuration.clientSecretService = QStringLiteral("corvak.signInPreview.googleClient");
    return configuration;
}

// The false tells the caller that no browser was opened, so a sign-in attempt is not left
// believing that a page is on screen. Both the Google sign-in and the social service receive it.
bool openNothing(const QUrl&) {
    return false;
}

// The Google services of the tab, over the preview session: kept by the page
// until its views are gone.
class GooglePreview final : public QObject {
public:
    // Borrows the session's client, auth manager, config, network and secrets without owning them,
    // so the session must outlive this object. The services refer to each other: the sign-in is
    // made first, and the token manager, social service, link model, connection and refresher are
    // then built around that one instance, so a change to its user is seen by all of them.
    explicit GooglePreview(PreviewSession& session)
        : m_clock(Clock::SystemClock::shared()),
          m_google(googlePreviewConfiguration(session.secrets()), session.network(), m_clock, &openNothing),
          m_tokens(m_google, session.secrets(), session.config(), m_clock, [] { return true; }),
          m_linking(session.config(), &m_clock),
          m_social(*session.client(), session.auth(), m_google, m_tokens, m_linking, session.config(), m_clock,
                   &openNothing, [] { return true; }),
          m_model(m_google, m_social.googleAccessScopes(), session.network(),
                  PeloxAuthChrome::GoogleAuthViewModel::revocationEndpointFor(
                      googlePreviewConfiguration(session.secrets()).client.tokenEndpoint),
                  [] { return true; }),
          m_connection(previewUser().id, m_social, m_tokens, m_linking, m_google),
          m_refresher(m_google, m_tokens, m_linking, m_clock) {
        // The linking service's constructor takes only the config and the clock; the client is
        // supplied here, before any view can start to link an account.
        m_linking.configure(session.client());
        // The refresher writes a fresh token to the preview user's row, which
        // the preview's closed port refuses; the refresh itself still counts.
        m_refresher.setCurrentUserIDProvider([]() -> QCoro::Task<std::optional<QUuid>> { co_return previewUser().id; });
    }

    // Runs while all the services still exist, so the refresher has stopped before the sign-in,
    // token manager and linking service it works with are destroyed.
    ~GooglePreview() override { m_refresher.stopMonitoring(); }

    // A Google account as a finished sign-in leaves it, for the preview user:
    // the sign-in's current user and the token holder's record of it.
    // `expired` gives it an access token that has run out.
    QCoro::Task<> connectPreviewAccount(bool expired) {
        OAuth::GoogleUser user;
        user.userId = QStringLiteral("104729000000000000001");
        user.email = QStringLiteral("ada.lovelace@gmail.example");
        user.accessToken = QStringLiteral("preview-access-token");
        user.refreshToken = QStringLiteral("preview-refresh-token");
        // Five minutes in the past or fifty-five ahead: at 12:00 an expired account gets 11:55 and
        // a connected one 12:55. The expiry comes from the same clock that the services are given,
        // so they agree on what has run out.
        user.accessTokenExpiry = m_clock.now() + (expired ? -std::chrono::minutes(5) : std::chrono::minutes(55));
        // Takes the part of the first requested scope before "/auth/", so "host/auth/name" gives
        // "host". Building the granted scopes from it keeps them in the form the service itself
        // uses. value(0) yields an empty string for an empty list instead of failing.
        const QString host = m_social.googleAccessScopes().value(0).section(QStringLiteral("/auth/"), 0, 0);
        // Mail and calendar are granted and contacts is not, so the account stands for one with
        // partial access.
        user.grantedScopes = QStringList{host + QStringLiteral("/auth/gmail.readonly"),
                                         host + QStringLiteral("/auth/calendar.events")};
        // The sign-in and the token manager each keep their own record of the account, so both are
        // filled from the same user. The expiry can be dereferenced because it was set above, and
        // the user lives in the coroutine's frame until storing is done.
        m_google.setCurrentUser(user);
        co_await m_tokens.storeTokens(user.accessToken, user.refreshToken, *user.accessTokenExpiry, user.email,
                                      user.userId, user.grantedScopes);
    }

    // Signs the account out here and forgets the token holder's record.
    QCoro::Task<> forgetAccount(bool revoke) {
        // The two ways differ only in what the link model is asked to do. It was not given the
        // token manager, so that record is cleared separately in both cases; without this the
        // tokens would remain after the account is gone.
        if (revoke) {
            m_model.disconnect();
        } else {
            m_model.signOut();
        }
        co_await m_tokens.clearTokens();
    }

    const Clock::TimeSource& clock() const { return m_clock; }
    PeloxAuthChrome::GoogleAuthViewModel& model() { return m_model; }
    PeloxAuthChrome::GoogleAccountConnection& connection() { return m_connection; }
    PeloxAuth::TokenRefreshService& refresher() { return m_refresher; }

private:
    // Declaration order is construction order, and each service takes references to ones above it.
    // Moving a member up past something it uses would hand it an object not yet built; on the way
    // down, the users are destroyed before what they use. The clock is only a reference to one
    // owned elsewhere.
    const Clock::TimeSource& m_clock;
    OAuth::GoogleSignIn m_google;
    PeloxAuth::GoogleTokenManager m_tokens;
    PeloxAuth::UserLinkingService m_linking;
    PeloxAuth::SocialAuthService m_social;
    PeloxAuthChrome::GoogleAuthViewModel m_model;
    PeloxAuthChrome::GoogleAccountConnection m_connection;
    PeloxAuth::TokenRefreshService m_refresher;
};

// Drives the preview account with buttons on the left and shows the package's account views on the
// right. A button starts a task on m_task, the task changes the services, stores its result in
// m_error or m_tokenNote and calls refreshSummary(), which redraws from the model and those two
// texts. The GooglePreview is borrowed and must outlive the panel.
class GoogleAccountPanel final : public QWidget {
public:
    GoogleAccountPanel(GooglePreview& google, QWidget* parent) : QWidget(parent), m_google(google) {
        setObjectName(QStringLiteral("signInFlows.googlePanel"));
        auto* outer = new QHBoxLayout(this);
        outer->setContentsMargins(32, 28, 32, 28);
        outer->setSpacing(32);

        using PeloxComponents::ColorRole;
        auto* left = new QVBoxLayout;
        left->setSpacing(10);
        left->addWidget(label(tr("Google sign-in is switched off in Corvak. These views run over the preview "
                                 "session's own Google sign-in, which has no client and reaches no host but a closed "
                                 "port on this computer."),
                              13, ColorRole::secondaryText, QStringLiteral("google.note"), this));
        left->addWidget(label(tr("Link model"), 15, ColorRole::primaryText, QStringLiteral("google.modelTitle"), this,
                              QFont::DemiBold));
        // These three are created empty and kept as members, because refreshSummary() rewrites
        // them whenever the state changes.
        m_status = label(QString(), 14, ColorRole::primaryText, QStringLiteral("google.status"), this);
        m_access = label(QString(), 13, ColorRole::secondaryText, QStringLiteral("google.access"), this);
        m_detail = label(QString(), 13, ColorRole::secondaryText, QStringLiteral("google.detail"), this);
        left->addWidget(m_status);
        left->addWidget(m_access);
        left->addWidget(m_detail);
        auto* states = new QGridLayout;
        states->setHorizontalSpacing(8);
        states->setVerticalSpacing(8);
        const auto button = [this](const QString& text, const QString& name) {
            auto* pressed = new QPushButton(text, this);
            pressed->setObjectName(name);
            return pressed;
        };
        auto* connected = button(tr("Connected"), QStringLiteral("google.stateConnected"));
        auto* notConnected = button(tr("Not Connected"), QStringLiteral("google.stateSignedOut"));
        auto* expired = button(tr("Expired Token"), QStringLiteral("google.stateExpired"));
        auto* refresh = button(tr("Refresh Token Now"), QStringLiteral("google.refreshNow"));
        auto* disconnect = button(tr("Revoke and Disconnect"), QStringLiteral("google.disconnect"));
        states->addWidget(connected, 0, 0);
        states->addWidget(notConnected, 0, 1);
        states->addWidget(expired, 0, 2);
        // Spans two columns: the second row has two buttons under the three of the first, with
        // this one below Connected and Not Connected, and the disconnect button in the third
        // column.
        states->addWidget(refresh, 1, 0, 1, 2);
        states->addWidget(disconnect, 1, 2);
        left->addLayout(states);
        left->addStretch();
        outer->addLayout(left, 1);

        auto* right = new QVBoxLayout;
        right->setSpacing(16);
        right->addWidget(label(tr("Account views"), 15, ColorRole::primaryText, QStringLiteral("google.viewsTitle"),
                               this, QFont::DemiBold));
        // The signed-out start is only a placeholder; refreshSummary() gives the card the model's
        // actual state before the constructor ends.
        m_card = new PeloxAuthChrome::GoogleAccountStatusCard(
            false, std::nullopt, [this] { m_google.connection().connectAccount(); },
            [this] { m_google.model().disconnect(); }, this);
        m_card->setObjectName(QStringLiteral("google.statusCard"));
        right->addWidget(m_card);
        // The row and the connect button below share one connection object, so they act on the
        // same account rather than each keeping its own idea of it.
        auto* row = new PeloxAuthChrome::GoogleAccountSettingsRow(m_google.connection(), this);
        row->setObjectName(QStringLiteral("google.settingsRow"));
        right->addWidget(row);
        // The result carries the linked account's text or an error. Each case fills one string and
        // empties the other, so an old error never stays beside a new success.
        auto* connect = new PeloxAuthChrome::ConnectGoogleAccountButton(
            m_google.connection(),
            [this](const PeloxAuth::Outcome<QString>& outcome) {
                m_error = outcome ? QString() : outcome.error().description();
                m_tokenNote = outcome ? tr("Linked %1.").arg(*outcome) : QString();
                refreshSummary();
            },
            this);
        connect->setObjectName(QStringLiteral("google.connectButton"));
        right->addWidget(connect);
        right->addStretch();
        outer->addLayout(right, 1);

        // The class name in front of connect is needed: the local variables connect and disconnect
        // hide the member functions of those names in this constructor. Listening to the model
        // also brings in changes made through the card or the row, which do not pass through the
        // panel's own tasks.
        QObject::connect(&m_google.model(), &PeloxAuthChrome::GoogleAuthViewModel::stateChanged, this,
                         [this] { refreshSummary(); });
        QObject::connect(connected, &QPushButton::clicked, this, [this] { connectAndCheck(false); });
        QObject::connect(expired, &QPushButton::clicked, this, [this] { connectAndCheck(true); });
        // Both buttons share one path. False signs out locally, true has the model disconnect the
        // account; the tokens are cleared either way.
        QObject::connect(notConnected, &QPushButton::clicked, this, [this] { forget(false); });
        QObject::connect(disconnect, &QPushButton::clicked, this, [this] { forget(true); });
        QObject::connect(refresh, &QPushButton::clicked, this, [this] { refreshNow(); });
        refreshSummary();
    }

    // Connects the preview account, then asks the link model for a valid
    // access token: fresh enough, or renewed at the (closed) token endpoint.
    void connectAndCheck(bool expired) {
        m_task.start([self = QPointer(this), expired](Concurrency::CancellationToken token) -> QCoro::Task<> {
            co_await self->m_google.connectPreviewAccount(expired);
            // The page may have been closed during the wait, so this is repeated after each
            // co_await before anything of the panel is touched. Without it the next line could use
            // a deleted panel.
            if (token.isCancelled() || !self) {
                co_return;
            }
            // This is where the two buttons part. A token with 55 minutes left can be used as it
            // is. One that ran out five minutes ago needs renewing, for which there is only the
            // closed port, so the error branch below is taken.
            auto valid = co_await self->m_google.model().validAccessToken();
            if (token.isCancelled() || !self) {
                co_return;
            }
            self->m_error = valid ? QString() : valid.error().description();
            self->m_tokenNote = valid ? self->expiryNote() : QString();
            self->refreshSummary();
        });
    }

    // Old messages are dropped first, since they speak of an account that is about to go.
    void forget(bool revoke) {
        m_error.clear();
        m_tokenNote.clear();
        m_task.start([self = QPointer(this), revoke](Concurrency::CancellationToken token) -> QCoro::Task<> {
            co_await self->m_google.forgetAccount(revoke);
            if (!token.isCancelled() && self) {
                self->refreshSummary();
            }
        });
        // Redraws without waiting for the task, so the cleared messages vanish at once. The task
        // draws again when the token record is gone.
        refreshSummary();
    }

    // Goes through the refresh service instead of the link model, and so tries a renewal even if
    // the current token has not run out. A failure shows its description and removes the earlier
    // note.
    void refreshNow() {
        m_task.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
            auto refreshed = co_await self->m_google.refresher().refreshNow();
            if (token.isCancelled() || !self) {
                co_return;
            }
            self->m_error = refreshed ? QString() : refreshed.error().description();
            self->m_tokenNote = refreshed ? tr("Refreshed. %1").arg(self->expiryNote()) : QString();
            self->refreshSummary();
        });
    }

private:
    QString expiryNote() const {
        const auto& user = m_google.model().currentUser();
        // Covers both a missing user and a user without an expiry, so the dereference below is
        // always valid. The time is read from the link model when the note is made, and shown in
        // the computer's own time zone.
        if (!user || !user->accessTokenExpiry) {
            return tr("The access token has no known expiry.");
        }
        return tr("The access token is valid until %1.")
            .arg(PeloxDesignSystem::DisplayFormat::time(*user->accessTokenExpiry,
                                                        PeloxDesignSystem::DisplayFormat::localZone()));
    }

    // The one place that writes the status texts and the card. It takes all facts from the model
    // afresh, so it can be called at any time and as often as needed; googleSummary() decides the
    // wording, and the widgets hold no state that could drift from the model.
    void refreshSummary() {
        auto& model = m_google.model();
        GoogleFacts facts;
        facts.signedIn = model.isSignedIn();
        facts.email = model.userEmail();
        facts.grantedScopes = model.grantedScopes();
        facts.gmail = model.hasGmailAccess();
        facts.calendar = model.hasCalendarAccess();
        facts.contacts = model.hasContactsAccess();
        facts.error = m_error;
        facts.tokenNote = m_tokenNote;
        const GoogleSummary summary = googleSummary(facts);
        m_status->setText(summary.status);
        m_access->setText(summary.access);
        m_detail->setText(summary.detail);
        // The role is set on every pass, not just for errors, because the label is reused:
        // otherwise it would keep the error colour after the next success.
        m_detail->setColorRole(summary.isError ? PeloxComponents::ColorRole::error
                                               : PeloxComponents::ColorRole::secondaryText);
        // The card was built without the model or the connection, so it learns of a change only
        // through this call.
        m_card->setStatus(facts.signedIn, facts.email);
    }

    GooglePreview& m_google;
    // The model does not keep these two texts. They hold the result of the last action and survive
    // redraws caused by the model's own signals, until the next action replaces or clears them.
    QString m_error;
    QString m_tokenNote;
    PeloxAuth::AuthLabel* m_status = nullptr;
    PeloxAuth::AuthLabel* m_access = nullptr;
    PeloxAuth::AuthLabel* m_detail = nullptr;
    PeloxAuthChrome::GoogleAccountStatusCard* m_card = nullptr;
    Concurrency::TaskOwner m_task; // last member: destroyed (and cancelled) first
};

} // namespace

// Needs no preview session, as its profile comes from previewProfile() and its cache from the page
// itself, so it is built directly and given the shared theme manager here.
QWidget* profileHeaderPage(QWidget* parent) {
    auto* page = new ProfileHeaderPage(parent);
    PeloxComponents::withThemeManager(page, PeloxComponents::ThemeManager::shared());
    return page;
}

QWidget* launchPage(QWidget* parent) {
    return previewPage(QStringLiteral("gradient"), QStringLiteral("signInFlows.launch"), parent,
                       [](PreviewSession& session, QWidget* page) -> QWidget* {
                           return new LaunchPanel(session.config(), page);
                       });
}

QWidget* googleAccountPage(QWidget* parent) {
    // The builder takes the page as a PreviewPage rather than a plain QWidget, because it needs
    // keep() to store something besides the view.
    return previewPage(QStringLiteral("gradient"), QStringLiteral("signInFlows.google"), parent,
                       [](PreviewSession& session, PreviewPage* page) -> QWidget* {
                           // keep() takes over the services and gives back a plain pointer. The
                           // panel stores only a reference to them, so they belong to the page and
                           // not to this lambda, whose locals end when it returns.
                           auto* google = page->keep(std::make_unique<GooglePreview>(session));
                           return new GoogleAccountPanel(*google, page);
                       });
}

// Evaluates the requirements once, while the panel is built, and lays out the answer as fixed
// rows. Nothing is connected, so a later change to the preview user would need a new panel.
QWidget* onboardingAnswerPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("signInFlows.onboardingAnswer"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const PeloxAuth::DefaultPeloxOnboardingEvaluator evaluator(previewRequirements());
    PeloxAuth::PeloxOnboardingEvaluationContext context;
    context.user = previewUser();
    const auto avatar = PeloxComponents::Kit::previewPictureAddress(PeloxComponents::Kit::PreviewPictureKind::avatar,
                                                                   QStringLiteral("/192"));
    // Without an address the profile simply has no picture, and the evaluation goes on with that.
    context.profile = previewProfile(avatar ? std::optional<QUrl>(QUrl(*avatar)) : std::nullopt);
    // Noon UTC falls on the same calendar day in zones from twelve hours behind to just under
    // twelve ahead, so the birthday does not slip by a day there. The constructor argument is in
    // seconds since the epoch.
    context.dateOfBirth = Clock::Instant(std::chrono::seconds(QDateTime(QDate(1990, 12, 10), QTime(12, 0), Qt::UTC)
                                                                  .toSecsSinceEpoch()));
    // None of the custom requirements is marked as done, so the answer can show open ones as well.
    context.completedCustomRequirements = {};
    // The real current time, so anything worked out from the birth date moves on with the
    // calendar.
    context.currentDate = Clock::SystemClock::shared().now();
    // The profile is optional in the context but was set above, which makes the dereference valid.
    const OnboardingAnswer answer =
        onboardingAnswer(evaluator.evaluate(context), context.profile->resolvedDisplayName());

    using PeloxComponents::ColorRole;
    layout->addWidget(label(QObject::tr("After sign-in"), 15, ColorRole::primaryText,
                            QStringLiteral("onboardingAnswer.title"), panel, QFont::DemiBold));
    layout->addWidget(label(answer.headline, 13, ColorRole::secondaryText, QStringLiteral("onboardingAnswer.headline"),
                            panel));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    int row = 0;
    // One grid row per requirement: symbol, title, status. An open one has a dashed circle and the
    // warning colour on symbol and status, while its title looks the same as for a met one.
    for (const auto& line : answer.lines) {
        grid->addWidget(new PeloxAuth::AuthSymbol(line.met ? QStringLiteral("checkmark.circle.fill")
                                                           : QStringLiteral("circle.dashed"),
                                                  14, line.met ? ColorRole::success : ColorRole::warning, panel),
                        row, 0);
        // The rows use the same object names, so a search by name finds a list of labels in which
        // the position tells the requirement.
        grid->addWidget(label(line.title, 12, ColorRole::primaryText, QStringLiteral("onboardingAnswer.requirement"),
                              panel),
                        row, 1);
        grid->addWidget(label(line.status, 12, line.met ? ColorRole::secondaryText : ColorRole::warning,
                              QStringLiteral("onboardingAnswer.status"), panel),
                        row, 2);
        ++row;
    }
    // Gives spare width to the titles, so the symbols stay at the left edge and the status texts
    // line up on the right.
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch();
    // The panel sets its own theme manager, since the onboarding page that holds it does not go
    // through previewPage().
    PeloxComponents::withThemeManager(panel, PeloxComponents::ThemeManager::shared());
    return panel;
}

} // namespace Corvak::SignInPreview
