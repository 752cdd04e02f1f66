/*
 * Shows the account page as a stack of two pages: the form at index 0 and one reusable area page
 * at index 1. Free functions turn a ProfileAreaFacts snapshot into titles, lines and notes, and
 * the widget class only displays their results. refreshView() is the common path for changes: it
 * reads the header configuration and the profile state from the environment again and rewrites the
 * texts, the button and an open area. Picture downloads, photo hand-over and sign-out run as
 * coroutines, and their results come back through setProfileImage() or refreshView().
 */
#include "SettingsKit/ProfilePages/ProfileSettingsPage.h"

#include "SettingsKit/Pages/PageBuilding.h"
#include "SettingsKit/Parts/ImageFetch.h"
#include "SettingsKit/Parts/ProfileHeaderEnvironment.h"
#include "SettingsKit/Parts/ProfileInitials.h"
#include "SettingsKit/Parts/ProfileState.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/Parts/SidebarProfileHeader.h"

#include "SharedInterfaces/Environment.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QSysInfo>
#include <QVBoxLayout>

#include <cmath>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

// The position in this list is the area's identity: profileAreaDetail() switches on it, the
// constructor splits the sections by it and the rows are named after it. A reordering has to
// change those places too. The label is the row's text and the destination is the page's title, so
// the first row reads "Personal Information" but opens "Personal Info".
QList<ProfileSettingsArea> profileSettingsAreas() {
    return {
        {QObject::tr("Personal Information"), QString::fromLatin1("person.text.rectangle"_symbol),
         QObject::tr("Personal Info")},
        {QObject::tr("Sign-In & Security"), QString::fromLatin1("key"_symbol), QObject::tr("Sign-In & Security")},
        {QObject::tr("Subscription"), QString::fromLatin1("creditcard"_symbol), QObject::tr("Subscription")},
        {QObject::tr("Devices"), QString::fromLatin1("desktopcomputer"_symbol), QObject::tr("Devices")},
    };
}

// A configuration with an empty name gives an empty text; "User" stands only for a missing
// configuration.
QString profileSettingsName(const std::optional<ProfileHeaderConfiguration>& configuration) {
    return configuration ? configuration->name : QObject::tr("User");
}

QString profileSettingsInitials(const std::optional<ProfileHeaderConfiguration>& configuration) {
    return configuration ? profileInitials(configuration->name) : QStringLiteral("?");
}

QString signOutUnavailableMessage() {
    return QObject::tr("Sign-out unavailable: no profile provider is wired. See SettingsKit README for ProfileState "
                       "integration.");
}

QString signOutLocalReason() {
    return QObject::tr("You are working as this computer's local user: without a back end there is no sign-in, so "
                       "there is nothing to sign out of.");
}

QString signedOutReason() {
    return QObject::tr("You are signed out. Sign in again to see your account here.");
}

// No value means that signing out is possible, and refreshView() enables the button on that basis.
// The back end is tested first, so signedOut matters only when hasBackEnd is false.
std::optional<QString> signOutReason(const ProfileAreaFacts& facts) {
    if (facts.hasBackEnd) {
        return std::nullopt;
    }
    return facts.signedOut ? signedOutReason() : signOutLocalReason();
}

// Takes a snapshot that does not follow later changes, so callers make a new one for each refresh.
// A null state leaves both flags false, which the texts treat as the local user. The two flags are
// never true together here.
ProfileAreaFacts ProfileAreaFacts::of(const ProfileState* state) {
    ProfileAreaFacts facts;
    if (state) {
        facts.hasBackEnd = state->isSignedIn();
        facts.signedOut = !facts.hasBackEnd && state->hasSignedOut();
        facts.values = state->values();
        facts.memberSince = state->memberSinceText();
        facts.lastSignIn = state->lastSignInText();
    }
    // With USER unset or empty, the last part of the home folder's path stands in: /home/guest
    // gives "guest".
    const QString login = qEnvironmentVariable("USER");
    facts.localUserName = login.isEmpty() ? QDir::home().dirName() : login;
    facts.computerName = QSysInfo::machineHostName();
    facts.system = QSysInfo::prettyProductName();
    return facts;
}

// Chooses the texts from three situations, tested in this order: signed in to a back end, signed
// out of it, and local user when both flags are false. The result depends only on the arguments
// and the translations, so it can be checked without a widget.
ProfileAreaDetail profileAreaDetail(int index, const ProfileAreaFacts& facts) {
    const auto areas = profileSettingsAreas();
    // showAreaDetail() passes -1 when no area is open; that ends here with an empty title, no
    // lines and no note.
    if (index < 0 || index >= areas.size()) {
        return {};
    }
    ProfileAreaDetail detail{areas[index].destination, {}, {}};
    const auto& values = facts.values;
    // Leaves out the whole line when its value is absent or empty, so a profile without a username
    // shows no bare "Username" label.
    const auto add = [&detail](const QString& label, const std::optional<QString>& value) {
        if (value && !value->isEmpty()) {
            detail.lines.append({label, *value});
        }
    };
    switch (index) {
    case 0:
        if (facts.hasBackEnd) {
            add(QObject::tr("Name"), values.displayName);
            add(QObject::tr("Username"), values.username);
            add(QObject::tr("E-mail"), values.email);
            add(QObject::tr("Member since"), facts.memberSince);
            detail.note = QObject::tr("Change your name and photo on the Profile page.");
        } else if (facts.signedOut) {
            detail.note = QObject::tr("You are signed out: sign in again to see your name and e-mail address.");
        } else {
            add(QObject::tr("Local user"), facts.localUserName);
            detail.note = QObject::tr("Without a back end there is no profile to keep: the app works for this "
                                      "computer's local user.");
        }
        break;
    case 1:
        if (facts.hasBackEnd) {
            // Falls back to the display name when the profile has no e-mail address, so the page
            // can still tell who is signed in.
            add(QObject::tr("Signed in as"), values.email ? values.email : std::optional<QString>(values.displayName));
            // The verified flag describes an address, so without one the line is left out instead
            // of reading "No".
            if (values.email) {
                add(QObject::tr("E-mail verified"), values.emailVerified ? QObject::tr("Yes") : QObject::tr("No"));
            }
            add(QObject::tr("Last sign-in"), facts.lastSignIn);
            detail.note = QObject::tr("Change your e-mail address or password on the Profile page.");
        } else if (facts.signedOut) {
            add(QObject::tr("Sign-in"), QObject::tr("Signed out"));
            detail.note = QObject::tr("Sign in again to use your account on this computer.");
        } else {
            add(QObject::tr("Sign-in"), QObject::tr("None (local user)"));
            detail.note = QObject::tr("Without a back end there is no sign-in: your data and keys stay on this "
                                      "computer.");
        }
        break;
    case 2:
        // A signed-out user still has a back end and therefore gets the same sentence as a
        // signed-in one; only the local user reads that a back end is missing.
        detail.note = facts.hasBackEnd || facts.signedOut
                          ? QObject::tr("Subscription details are not available in this app.")
                          : QObject::tr("Subscriptions are not available without a back end.");
        break;
    case 3:
        // Both lines describe the machine and not the account, so they appear in all three
        // situations; only the note differs.
        add(QObject::tr("This computer"), facts.computerName);
        add(QObject::tr("System"), facts.system);
        detail.note = facts.hasBackEnd   ? QObject::tr("Other devices signed in to this account are not listed here.")
                      : facts.signedOut ? QObject::tr("You are signed out: no account is in use on this computer.")
                                        : QObject::tr("Without a back end the app runs on this computer alone.");
        break;
    default: break;
    }
    return detail;
}

namespace {

// A row that opens an account area: its symbol, its label and a chevron.
class ProfileAreaRow final : public QWidget {
public:
    ProfileAreaRow(const ProfileSettingsArea& area, std::function<void()> open, QWidget* parent)
        : QWidget(parent), m_open(std::move(open)) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(area.label);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(16, 10, 16, 10);
        layout->setSpacing(10);
        layout->addWidget(new SettingsSymbol(area.symbol, 16, ColorRole::brandPrimary, this));
        auto* label = new SettingsText(area.label, FontRole::body, ColorRole::primaryText, this);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label, 1);
        layout->addWidget(new SettingsSymbol(QString::fromLatin1("chevron.right"_symbol), 12, ColorRole::tertiaryText, this));
    }

protected:
    // Opens on release, and only while the pointer is still inside the row, so a press can be
    // abandoned by dragging away before letting go.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_open();
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }
    // Gives the keyboard the same action as a click; the strong focus policy set in the
    // constructor lets Tab reach the row. Other keys go to the base class, which ignores them so
    // that a parent widget may use them.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            m_open();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_open;
};

std::optional<QString> chooseProfilePictureFile(QWidget* parent) {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    }
    const QString path = QFileDialog::getOpenFileName(parent, QObject::tr("Choose Profile Photo"), QString(),
                                                      QObject::tr("Images (%1)").arg(patterns.join(QLatin1Char(' '))));
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

ProfileSettingsPage::ProfileSettingsPage(QWidget* parent) : ProfileSettingsPage(sharedImageNetwork(), parent) {}

// Creates all lasting widgets once; later changes only rewrite their contents, except for the area
// lines, which are rebuilt. The network manager is kept by reference and must outlive the page.
ProfileSettingsPage::ProfileSettingsPage(QNetworkAccessManager& network, QWidget* parent)
    : Themed<QWidget>(parent), m_network(network), m_chooseFile(chooseProfilePictureFile) {
    setObjectName(QStringLiteral("profileSettingsPage"));
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    pageLayout->addWidget(m_stack);

    auto* formPage = new QWidget(m_stack);
    auto* formLayout = new QVBoxLayout(formPage);
    formLayout->setContentsMargins(0, 0, 0, 0);
    auto* form = makePageForm(formPage);
    formLayout->addWidget(form);
    formLayout->addStretch(1);

    // Header: the avatar, the name and the e-mail address, centred.
    const auto& metrics = theme().layout();
    // Layout margins are whole pixels, so the theme's measures are rounded and not cut off: 15.6
    // would give 16.
    const auto medium = static_cast<int>(std::lround(metrics.spacingMedium()));
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("profileSettingsHeader"));
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(medium, static_cast<int>(std::lround(metrics.spacingLarge())), medium, medium);
    headerLayout->setSpacing(medium);
    m_picture = new ProfilePicture(QStringLiteral("?"), imageSize, header);
    m_picture->setToolTip(tr("Click to change profile photo"));
    connect(m_picture, &ProfilePicture::clicked, this, &ProfileSettingsPage::choosePhoto);
    headerLayout->addWidget(m_picture, 0, Qt::AlignHCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(static_cast<int>(std::lround(metrics.spacingXS())));
    m_name = new SettingsText(QString(), FontRole::title1, ColorRole::primaryText, header);
    m_name->setObjectName(QStringLiteral("profileSettingsName"));
    // The name comes from the profile and is shown exactly as written; with automatic format
    // detection, one that contains HTML tags could be drawn as markup. The e-mail address and the
    // area values are treated alike.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWeight(QFont::Bold);
    m_name->setAlignment(Qt::AlignHCenter);
    m_email = new SettingsText(QString(), FontRole::body, ColorRole::secondaryText, header);
    m_email->setObjectName(QStringLiteral("profileSettingsEmail"));
    m_email->setTextFormat(Qt::PlainText);
    m_email->setAlignment(Qt::AlignHCenter);
    texts->addWidget(m_name);
    texts->addWidget(m_email);
    headerLayout->addLayout(texts);
    auto* headerSection = new PageSection(std::nullopt);
    headerSection->addRow(header);
    form->addRow(headerSection);

    // The four account areas, in two sections.
    const auto areas = profileSettingsAreas();
    auto* personal = new PageSection(tr("Personal Information"));
    auto* more = new PageSection(std::nullopt);
    // Areas 0 and 1 go under "Personal Information", 2 and 3 into the untitled section. Each row
    // captures its own copy of the index, so its click opens that area after the loop has ended.
    for (int index = 0; index < areas.size(); ++index) {
        auto* row = new ProfileAreaRow(areas[index], [this, index] { openArea(index); }, nullptr);
        row->setObjectName(QStringLiteral("profileArea.%1").arg(index));
        (index < 2 ? personal : more)->addRow(row);
    }
    form->addRow(personal);
    form->addRow(more);

    // Sign Out, and what went wrong the last time.
    auto* signOutSection = new PageSection(std::nullopt);
    auto* signOutRow = new QWidget;
    auto* signOutLayout = new QVBoxLayout(signOutRow);
    signOutLayout->setContentsMargins(16, 10, 16, 10);
    m_signOut = destructiveButton(tr("Sign Out"), QStringLiteral("signOut"));
    m_signOut->setParent(signOutRow);
    signOutLayout->addWidget(m_signOut, 0, Qt::AlignRight);
    m_signOutError = new SettingsText(QString(), FontRole::caption, ColorRole::error, signOutRow);
    m_signOutError->setObjectName(QStringLiteral("signOutError"));
    m_signOutError->setTextFormat(Qt::PlainText);
    m_signOutError->setWordWrap(true);
    signOutLayout->addWidget(m_signOutError);
    // This text is only a start value: refreshView() at the end of the constructor replaces or
    // hides it.
    m_signOutReason = noteText(signOutLocalReason(), signOutRow);
    m_signOutReason->setObjectName(QStringLiteral("signOutReason"));
    signOutLayout->addWidget(m_signOutReason);
    signOutSection->addRow(signOutRow);
    form->addRow(signOutSection);
    connect(m_signOut, &QPushButton::clicked, this, &ProfileSettingsPage::signOut);
    // Added first and therefore index 0, which closeArea() returns to; the area page added below
    // becomes index 1, which openArea() selects.
    m_stack->addWidget(formPage);

    // An area's page: Back, its title, what the app knows of it and a note.
    auto* areaPage = new QWidget(m_stack);
    areaPage->setObjectName(QStringLiteral("profileAreaPage"));
    auto* areaLayout = new QVBoxLayout(areaPage);
    auto* back = new QPushButton(tr("Back"), areaPage);
    back->setObjectName(QStringLiteral("profileAreaBack"));
    back->setFlat(true);
    connect(back, &QPushButton::clicked, this, &ProfileSettingsPage::closeArea);
    areaLayout->addWidget(back, 0, Qt::AlignLeft);
    m_areaText = new SettingsText(QString(), FontRole::title2, ColorRole::primaryText, areaPage);
    m_areaText->setObjectName(QStringLiteral("profileAreaText"));
    m_areaText->setTextFormat(Qt::PlainText);
    m_areaText->setWeight(QFont::Bold);
    areaLayout->addWidget(m_areaText);
    m_areaLines = new QWidget(areaPage);
    m_areaLines->setObjectName(QStringLiteral("profileAreaLines"));
    // The layout starts empty but has to exist, since showAreaDetail() takes it from the widget
    // and uses it without a null check.
    new QVBoxLayout(m_areaLines);
    m_areaLines->layout()->setContentsMargins(0, 0, 0, 0);
    areaLayout->addWidget(m_areaLines);
    m_areaNote = noteText(QString(), areaPage);
    m_areaNote->setObjectName(QStringLiteral("profileAreaNote"));
    areaLayout->addWidget(m_areaNote);
    areaLayout->addStretch(1);
    m_stack->addWidget(areaPage);

    // Must stay last: it writes to the labels, picture and button created above.
    refreshView();
}

ProfileSettingsPage::~ProfileSettingsPage() = default;

std::optional<ProfileHeaderConfiguration> ProfileSettingsPage::profileConfiguration() const {
    return SharedInterfaces::environment<ProfileHeaderConfigurationKey>(this);
}

// The environment holds a QPointer, so a state that has been destroyed reads as null here. Callers
// test the result before using it.
ProfileState* ProfileSettingsPage::profileState() const {
    return SharedInterfaces::environment<ProfileStateKey>(this).data();
}

// Moves the change connection to the state now in the environment. refreshView() calls this every
// time, so the early return is what prevents a second connection to the same state and repeated
// refreshes for one change. The old state is disconnected first, or it would go on refreshing this
// page.
void ProfileSettingsPage::watchProfileState() {
    auto* state = profileState();
    if (state == m_watchedState) {
        return;
    }
    if (m_watchedState) {
        disconnect(m_watchedState, nullptr, this, nullptr);
    }
    m_watchedState = state;
    if (state) {
        connect(state, &ProfileState::changed, this, &ProfileSettingsPage::refreshView);
    }
}

// May be called at any time and repeatedly. It starts with watchProfileState(), so a replaced
// state is followed from the first refresh that sees it. The avatar is redrawn from the stored
// picture, not resolved again; that is left to loadProfileImage().
void ProfileSettingsPage::refreshView() {
    watchProfileState();
    const auto configuration = profileConfiguration();
    m_name->setText(profileSettingsName(configuration));
    m_email->setText(configuration && configuration->email ? *configuration->email : QString());
    m_email->setVisible(configuration && configuration->email.has_value());
    m_picture->setInitials(profileSettingsInitials(configuration));
    m_picture->setImage(m_profileImage);
    const auto* state = profileState();
    // Without a state there is no reason either, so the test of the state itself keeps the button
    // off below. With a state, the button needs both a signed-in user and no operation in
    // progress.
    const auto reason = state ? signOutReason(ProfileAreaFacts::of(state)) : std::nullopt;
    m_signOut->setEnabled(state && !reason && !state->isLoading());
    m_signOutReason->setText(reason.value_or(QString()));
    m_signOutReason->setVisible(reason.has_value());
    m_signOutError->setText(m_signOutErrorMessage.value_or(QString()));
    m_signOutError->setVisible(m_signOutErrorMessage.has_value());
    // Keeps an open area current as well, for instance when the user's session ends while its page
    // is showing.
    if (m_openedArea) {
        showAreaDetail();
    }
}

// Lets the base class handle the event first, then refreshes only for the two environment keys
// this page reads. The base class's result is returned unchanged, so the refresh does not affect
// how the event is passed on.
bool ProfileSettingsPage::event(QEvent* event) {
    const bool handled = Themed<QWidget>::event(event);
    if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType()) {
        const auto* change = static_cast<SharedInterfaces::EnvironmentChangeEvent*>(event);
        if (change->concerns<ProfileStateKey>() || change->concerns<ProfileHeaderConfigurationKey>()) {
            refreshView();
        }
    }
    return handled;
}

// Spontaneous show events come from the window system, such as when a minimised window is
// restored. Skipping them avoids resolving, and perhaps downloading, the picture again although
// the page was never left.
void ProfileSettingsPage::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    if (!event->spontaneous()) {
        refreshView();
        loadProfileImage();
    }
}

// Stores the picture as well as showing it, because refreshView() draws from the stored one and
// would otherwise bring back the previous avatar.
void ProfileSettingsPage::setProfileImage(std::optional<QImage> image) {
    m_profileImage = std::move(image);
    m_picture->setImage(m_profileImage);
}

void ProfileSettingsPage::loadProfileImage() {
    const auto configuration = profileConfiguration();
    if (!configuration) {
        return;
    }
    // A picture obtained from the configuration itself ends the search, so no download starts even
    // when an address is set too.
    if (auto image = displayImage(*configuration)) {
        setProfileImage(std::move(image));
        return;
    }
    if (!configuration->profileImageURL) {
        return;
    }
    // The task outlives this call, so it takes its own copy of the address and a guarded pointer
    // to the page. After the wait, cancellation and the pointer are both checked before the page
    // is touched, since it may have been closed in the meantime.
    m_download.start([self = QPointer(this), url = *configuration->profileImageURL](
                         Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto fetched = co_await fetchImage(self->m_network, url, {}, token);
        if (token.isCancelled() || !self) {
            co_return;
        }
        // A failed or undecodable download leaves the avatar as it was.
        if (fetched) {
            self->setProfileImage(*fetched);
        }
    });
}

// A cancelled dialog and an empty chooser function both give no value, and the avatar then stays
// as it is.
void ProfileSettingsPage::choosePhoto() {
    if (const auto path = m_chooseFile ? m_chooseFile(this) : std::nullopt) {
        handlePhotoImport(*path);
    }
}

void ProfileSettingsPage::handlePhotoImport(const QString& path) {
    QImageReader reader(path);
    // Applies the orientation stored in the file; without it, a portrait photo from a phone could
    // appear on its side.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // Tested before anything is changed, so an unreadable file leaves the avatar alone and never
    // reaches the host.
    if (image.isNull()) {
        return;
    }
    setProfileImage(image);
    // With no configuration or no handler the photo is shown on this page and goes no further.
    const auto configuration = profileConfiguration();
    if (!configuration || !configuration->onImageSelected) {
        return;
    }
    // Not awaited: the host learns of the photo; its outcome is its own.
    m_selection.start([action = configuration->onImageSelected, image](Concurrency::CancellationToken) -> QCoro::Task<> {
        co_await action(image);
    });
}

// Can be called without the button, so it handles a missing state itself by showing a message.
// Otherwise the previous error is cleared and the view refreshed before the attempt starts, so an
// old failure does not stand beside a new try.
void ProfileSettingsPage::signOut() {
    auto* state = profileState();
    if (!state) {
        m_signOutErrorMessage = signOutUnavailableMessage();
        refreshView();
        return;
    }
    m_signOutErrorMessage.reset();
    refreshView();
    // Passing the page as context means the callback is dropped if the page is destroyed before
    // the sign-out finishes, which keeps the captured pointer valid whenever it runs.
    QCoro::connect(state->signOut(), this, [this](const ProfileState::Outcome<void>& outcome) {
        if (!outcome) {
            m_signOutErrorMessage = outcome.error().errorDescription();
        }
        refreshView();
    });
}

// Ignores an unknown index, so m_openedArea holds either a valid area or nothing. The page is
// filled before the stack switches to it; the other order could briefly show the area opened
// before.
void ProfileSettingsPage::openArea(int index) {
    const auto areas = profileSettingsAreas();
    if (index < 0 || index >= areas.size()) {
        return;
    }
    m_openedArea = index;
    showAreaDetail();
    m_stack->setCurrentIndex(1);
}

// Rebuilds the lines from nothing on each call, since their number changes with the situation:
// Personal Info can have four lines when signed in, at most one for the local user and none when
// signed out.
void ProfileSettingsPage::showAreaDetail() {
    const auto detail = profileAreaDetail(m_openedArea.value_or(-1), ProfileAreaFacts::of(profileState()));
    m_areaText->setText(detail.title);
    auto* lines = m_areaLines->layout();
    // takeAt() only removes the item from the layout. The widget is still a child of m_areaLines
    // and would stay visible, so widget and item are deleted separately.
    while (auto* item = lines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // An area without lines, such as Subscription, gets no section, because an empty one would
    // still take up space above the note.
    if (!detail.lines.isEmpty()) {
        auto* section = new PageSection(std::nullopt);
        for (const auto& line : detail.lines) {
            auto* value = valueText(line.value);
            value->setTextFormat(Qt::PlainText);
            // Lets the user mark and copy a value, such as the computer's name.
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            section->addRow(labeledRow(line.label, value));
        }
        lines->addWidget(section);
    }
    m_areaLines->setVisible(!detail.lines.isEmpty());
    m_areaNote->setText(detail.note);
}

// Clearing the index stops refreshView() from rebuilding a page that is no longer shown. The old
// lines stay in the hidden page until the next openArea() replaces them.
void ProfileSettingsPage::closeArea() {
    m_openedArea.reset();
    m_stack->setCurrentIndex(0);
}

} // namespace SettingsKit

#include "moc_ProfileSettingsPage.cpp"
