// Screens of the onboarding and the account media: the onboarding card on its
// first and its last page and without pages, the Google connect button in a
// connected-accounts panel over the demo user's Google sign-in, and profile
// pictures loaded through the avatar cache from the demo back end's
// "avatars" bucket (one address the bucket does not hold shows the
// placeholder).
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Account/BackendSession.h"
#include "PeloxAuthChrome/CachedAsyncImage.h"
#include "PeloxAuthChrome/ConnectGoogleAccountButton.h"
#include "PeloxAuthChrome/GoogleAccountConnection.h"
#include "PeloxAuthChrome/ImageCacheService.h"
#include "PeloxAuthOnboarding/MacOnboardingView.h"
#include "PeloxAuthOnboarding/OnboardingContainerView.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/SocialAuthService.h"
#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuth/UserLinkingService.h"
#include "platform/AppInfo/PropertyList.h"
#include "testing/FakeBackend/DemoUser.h"
#include "testing/LoopbackHttpServer.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace Screens {

namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

// Without pages only the button text is set and the page list keeps its default. With pages, each
// row of the table becomes one page in table order, so reordering rows reorders the card.
PeloxAuth::OnboardingConfiguration corvakOnboarding(bool withPages) {
    PeloxAuth::OnboardingConfiguration config;
    config.finalButtonText = QStringLiteral("Get Started");
    if (!withPages) {
        return config;
    }
    // The rows are filled by position: title, subtitle, zoom, then anchor. A new field has to go
    // in the same place in each row.
    const struct {
        const char* title;
        const char* subtitle;
        double zoom;
        QPointF anchor;
    } pages[] = {
        {"Research the options", "Scored picks, live chains and level-one quotes from your broker, read only.", 1.0,
         {0.5, 0.5}},
        {"Rehearse first", "Run strategies live, over history or over recorded sessions against a virtual broker.",
         1.18, {0.25, 0.3}},
        {"Review round trips", "Pair the option trades of your history and export them for a closer look.", 1.1,
         {0.75, 0.65}},
    };
    // Ids count up from 0 in table order, so the three pages get 0, 1 and 2.
    qint64 id = 0;
    for (const auto& page : pages) {
        PeloxAuth::OnboardingPage made;
        made.id = id++;
        made.title = QString::fromUtf8(page.title);
        made.subtitle = QString::fromUtf8(page.subtitle);
        // Built from the id set above, so the id must be assigned first. The first page asks for
        // OnboardingPage0 and the third for OnboardingPage2, and moving a row changes which image
        // it gets.
        made.macImageName = QStringLiteral("OnboardingPage%1").arg(made.id);
        made.zoomScale = page.zoom;
        made.zoomAnchor = page.anchor;
        config.pages << made;
    }
    return config;
}

// The card on a backdrop, as its borderless window floats over the desktop.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> onboarding(bool withPages, int continuePresses) {
    // Both arguments are captured by value because the returned function runs later, when
    // onboarding() has already returned and its parameters are gone.
    return [withPages, continuePresses](ScreenFixture&) -> std::unique_ptr<QWidget> {
        auto window = std::make_unique<PeloxComponents::ThemedSurface>(ColorRole::secondaryBackground);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(40, 40, 40, 40);
        // The callback does nothing, so when the container calls it this screen stays as it is.
        // The window is the parent and owns the container.
        auto* container = new PeloxAuthOnboarding::OnboardingContainerView(corvakOnboarding(withPages), [] {},
                                                                            window.get());
        column->addWidget(container);
        // Moves through the card with real clicks on its own button. With three pages, 0 presses
        // stays on the first page and 2 presses reaches the third. The button is asked for again
        // on each pass, so no pointer to it is held across a click.
        for (int press = 0; press < continuePresses; ++press) {
            container->card().continueButton()->click();
        }
        // Comes after the last click, so a page change begun by the clicks is brought to its end
        // before the window is handed over.
        container->card().finishTransition();
        return window;
    };
}

// What the connect button needs, kept for as long as its screen.
class GoogleConnectionHolder : public QObject {
public:
    // The configuration starts from an empty property list, and the connection gets a fresh random
    // id on each build. The sign-in and token objects come from the session and go to both the
    // social service and the connection, so the two work on the same ones.
    GoogleConnectionHolder(Corvak::BackendSession& session, Clock::TimeSource& clock, QObject* parent)
        : QObject(parent), config(AppInfo::PropertyList({}, {}, {})),
          social(session.client(), nullptr, session.googleSignIn(), session.googleTokens(),
                 PeloxAuth::UserLinkingService::shared(), config, clock),
          connection(QUuid::createUuid(), social, session.googleTokens(), PeloxAuth::UserLinkingService::shared(),
                     session.googleSignIn()) {}

    // Members are constructed in the order declared here, whatever the initializer list says. The
    // social service is built from the configuration and the connection from the social service,
    // so moving one above what it is built from would hand it an object that does not exist yet.
    PeloxAuth::AppConfig config;
    PeloxAuth::SocialAuthService social;
    PeloxAuthChrome::GoogleAccountConnection connection;
};

std::unique_ptr<QWidget> connectGoogle(ScreenFixture& f) {
    auto window = std::make_unique<PeloxComponents::ThemedSurface>(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(window.get());
    column->setContentsMargins(28, 24, 28, 24);
    column->setSpacing(8);
    column->addWidget(new ThemedText(QStringLiteral("Connected accounts"), FontRole::title3, ColorRole::primaryText,
                                     window.get()));
    column->addWidget(new ThemedText(QStringLiteral("Link Google so the Gmail and Calendar features can use it."),
                                     FontRole::body, ColorRole::secondaryText, window.get()));
    column->addSpacing(8);
    // The holder needs the concrete session type. With another kind of session, or none, the cast
    // gives null and the panel shows its two texts without a button.
    if (auto* session = dynamic_cast<Corvak::BackendSession*>(f.app().backend()->session.get())) {
        auto* holder = new GoogleConnectionHolder(*session, f.clock(), window.get());
        column->addWidget(new PeloxAuthChrome::ConnectGoogleAccountButton(holder->connection, {}, window.get()));
    }
    column->addStretch(1);
    return window;
}

// The demo user's picture: the initials on a diagonal gradient.
QByteArray demoAvatar() {
    // A new QImage holds undefined pixels; the gradient fill below covers the whole square, so
    // none of them remain.
    QImage image(256, 256, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, 256, 256);
    wash.setColorAt(0, QColor(0x2f, 0x6f, 0xd6));
    wash.setColorAt(1, QColor(0x7a, 0x3c, 0xc8));
    painter.fillRect(image.rect(), wash);
    QFont font(QStringLiteral("Inter"));
    // A size in pixels keeps the letters in proportion to the 256-pixel image, whatever the
    // resolution in dots per inch.
    font.setPixelSize(104);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("DT"));
    // Painting has to be finished before the image is read by the writer below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a memory buffer has no file name to take it from.
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// The cache, its folder and its network, and the picture host standing in for
// the storage's public addresses, kept for as long as the screen.
class AvatarCacheHolder : public QObject {
public:
    // The cache is given a path inside the temporary folder and a reference to the network object,
    // so both must be constructed before it.
    AvatarCacheHolder(Clock::TimeSource& clock, QObject* parent)
        : QObject(parent), cache(folder.filePath(QStringLiteral("PeloxImageCache")), network, clock) {}

    // Declaration order matters at both ends. The cache is constructed last and destroyed first,
    // so it is gone before the network object and before the temporary folder deletes its
    // directory.
    Testing::LoopbackHttpServer host;
    QTemporaryDir folder;
    QNetworkAccessManager network;
    PeloxAuthChrome::ImageCacheService cache;
};

// The same bytes go into the back end's bucket and onto the holder's own host, under the same
// object path. The image widgets take their addresses from the host.
std::unique_ptr<QWidget> avatars(ScreenFixture& f) {
    const QString userFolder = f.peers().userId().toString(QUuid::WithoutBraces).toLower();
    const QString objectPath = userFolder + QStringLiteral("/avatar_1749816000.png");
    const QByteArray picture = demoAvatar();
    f.peers().backend().putObject(QStringLiteral("avatars"), objectPath, picture, "image/png");

    auto window = std::make_unique<PeloxComponents::ThemedSurface>(ColorRole::primaryBackground);
    auto* holder = new AvatarCacheHolder(f.clock(), window.get());
    // Set up before an image gets its address, so a request finds the route in place. Just this
    // one object path is routed here.
    holder->host.route("GET", QStringLiteral("/storage/v1/object/public/avatars/") + objectPath)
        .respond(Testing::HttpResponse::withStatus(200).withBody(picture, "image/png"));
    // The path part must match the route above, since each address is this root followed by an
    // object path.
    const QString publicRoot = holder->host.baseUrl().toString() + QStringLiteral("/storage/v1/object/public/avatars/");
    auto* column = new QVBoxLayout(window.get());
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(20);

    auto* header = new QHBoxLayout;
    header->setSpacing(16);
    auto* large = new PeloxAuthChrome::CachedAsyncImage(holder->cache, window.get());
    large->setFixedSize(88, 88);
    large->setUrl(QUrl(publicRoot + objectPath));
    header->addWidget(large);
    auto* identity = new QVBoxLayout;
    identity->setSpacing(2);
    identity->addStretch(1);
    identity->addWidget(
        new ThemedText(QString::fromLatin1(Testing::DemoUser::fullName), FontRole::title2, ColorRole::primaryText));
    identity->addWidget(
        new ThemedText(QString::fromLatin1(Testing::DemoUser::email), FontRole::body, ColorRole::secondaryText));
    identity->addStretch(1);
    header->addLayout(identity, 1);
    // The two labels were made without a parent; joining the window's layout makes them children
    // of the window, which then owns them.
    column->addLayout(header);

    column->addWidget(new ThemedText(QStringLiteral("Pictures elsewhere in the app"), FontRole::headline,
                                     ColorRole::primaryText));
    auto* row = new QHBoxLayout;
    row->setSpacing(24);
    // The first two entries repeat the large picture's address and differ in shape. The third
    // names a file with no route on the host, so its load has no picture to show.
    const struct {
        const char* caption;
        QString path;
        PeloxAuthChrome::CachedAsyncImage::Shape shape;
    } smalls[] = {
        {"Comment author", objectPath, PeloxAuthChrome::CachedAsyncImage::Shape::circle},
        {"Team card", objectPath, PeloxAuthChrome::CachedAsyncImage::Shape::roundedRectangle},
        {"No picture yet", userFolder + QStringLiteral("/missing.png"),
         PeloxAuthChrome::CachedAsyncImage::Shape::circle},
    };
    for (const auto& item : smalls) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(6);
        // Inside the loop this name hides the image bytes of the same name declared at the top of
        // the function.
        auto* picture = new PeloxAuthChrome::CachedAsyncImage(holder->cache, window.get());
        picture->setFixedSize(48, 48);
        picture->setShape(item.shape);
        picture->setUrl(QUrl(publicRoot + item.path));
        cell->addWidget(picture, 0, Qt::AlignHCenter);
        cell->addWidget(new ThemedText(QString::fromUtf8(item.caption), FontRole::caption, ColorRole::secondaryText),
                        0, Qt::AlignHCenter);
        row->addLayout(cell);
    }
    row->addStretch(1);
    // The captions get the window as their parent here, when the row with its cells joins the
    // window's layout.
    column->addLayout(row);
    column->addStretch(1);
    return window;
}

} // namespace

// The onboarding() calls run now but just return builders; their windows are made when those
// builders are called. The 2 presses for the last page are one less than the number of pages, so
// adding or removing a page means changing that number too.
void registerAuthMediaScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("onboarding-page1"), QSize(720, 680), onboarding(true, 0));
    screens.add(QStringLiteral("onboarding-last"), QSize(720, 680), onboarding(true, 2));
    screens.add(QStringLiteral("onboarding-empty"), QSize(720, 680), onboarding(false, 0));
    screens.add(QStringLiteral("connect-google-button"), QSize(520, 220), connectGoogle);
    screens.add(QStringLiteral("avatar-profile"), QSize(520, 300), avatars);
}

} // namespace Screens
