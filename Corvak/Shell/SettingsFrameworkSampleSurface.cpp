/*
 * Shows a sample settings window beside a column of controls that drive it, over a store, a
 * configuration and keys owned by the widget. The constructor builds the controls first, then the
 * sample view, which needs the store, the configuration with its flags applied and a layout to sit
 * in. A page switch goes through setFlags(), which updates the configuration and replaces the
 * whole view. The photo buttons act on the image state, whose change signal redraws the picture
 * column from that state. The role list stands apart: it reads a registry filled once from the
 * page catalogue.
 */
#include "Corvak/Shell/SettingsFrameworkSampleSurface.h"

#include "Corvak/UserAdmin/CorvakAccess.h"

#include "SettingsKit/Content/SampleSettingsContainer.h"
#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/Content/SettingsView.h"
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Pages/AboutSettingsPage.h"
#include "SettingsKit/Pages/AppearanceSettingsPage.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "SettingsKit/Pages/GeneralSettingsPage.h"
#include "SettingsKit/Parts/ProfileImageState.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Permissions/PageRegistry.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"
#include "SettingsKit/ProfilePages/HelpRateSharePages.h"
#include "SettingsKit/ProfilePages/ProfileEditorPage.h"
#include "SettingsKit/SystemPages/PrivacySettingsPage.h"

#include "SharedInterfaces/InMemorySecretStore.h"
#include "SharedInterfaces/ProfileDataProvider.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace Corvak {

using namespace Symbols::Literals;
using SettingsKit::SettingsPageName;

namespace {

using Registry = SettingsKit::PageRegistry<CorvakPage, QString>;

// Corvak's page catalogue as navigation entries, ordered as declared.
const Registry& sampleRegistry() {
    // Filled on the first call and never deleted, so the returned reference stays valid until the
    // process ends, whatever the order of static destruction.
    static const Registry* const registry = [] {
        auto* filled = new Registry;
        int order = 0;
        for (const auto page : Coding::allCases<CorvakPage>()) {
            const QString id = SettingsKit::key(page);
            // The key is passed twice: first as the entry's own id, last as the permission a role
            // must hold to see it. `order++` numbers the entries 0, 1, 2 and so on across all
            // sections, not per section.
            filled->registerItem({id, displayName(page), QStringLiteral("square.grid.2x2"), section(page), order++, page, id});
        }
        return filled;
    }();
    return *registry;
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The sample's own configuration: the shared one's support address and legal
// documents (read, never written), nothing registered.
std::shared_ptr<SettingsKit::SettingsConfiguration> sampleConfiguration() {
    // The addresses are read once, when a sample is built. A later change to the shared
    // configuration does not reach a sample that is already open.
    const auto& shared = SettingsKit::SettingsConfiguration::shared();
    auto configuration = std::make_shared<SettingsKit::SettingsConfiguration>();
    configuration->setSupportEmail(shared.supportEmail());
    configuration->setUsesAppleStandardEULA(shared.usesAppleStandardEULA());
    configuration->setPrivacyPolicyURL(shared.privacyPolicyURL());
    configuration->setTermsOfServiceURL(shared.termsOfServiceURL());
    return configuration;
}

} // namespace

QList<SamplePageRow> samplePagesForRole(int roleIndex) {
    // `roleIndex` counts in the order of allRoles(), the same order makeRegistry() uses to fill
    // the role box. An index outside the list, such as the -1 of a combo box with nothing
    // selected, gives no rows.
    const auto roles = CorvakAccess::allRoles();
    if (roleIndex < 0 || roleIndex >= roles.size()) {
        return {};
    }
    const auto allowed = CorvakAccess::matrix().permissions(roles[roleIndex]);
    QList<SamplePageRow> rows;
    for (const auto& group : sampleRegistry().sections(allowed)) {
        SamplePageRow row{group.section, {}};
        for (const auto& item : group.items) {
            row.titles.append(item.title);
        }
        rows.append(row);
    }
    return rows;
}

QImage samplePhoto(const QString& initials, const QColor& from, const QColor& to, int size) {
    // A new QImage holds uninitialised pixels, so the gradient has to fill the whole square before
    // the initials are drawn on it.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size, size);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    QFont font;
    // The multiplication must come first: 256 * 2 / 5 gives 102 pixels in whole numbers, whereas 2
    // / 5 alone would be 0.
    font.setPixelSize(size * 2 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, initials);
    return image;
}

QImage editedPhoto(const QImage& picture, double scale, QPointF offset, int size) {
    QImage result(size, size, QImage::Format_ARGB32_Premultiplied);
    // Cleared before the null test, so a null picture yields a transparent square of the asked
    // size, and a picture moved by its offset leaves transparent edges instead of random pixels.
    // The test also keeps a width of 0 out of the division below.
    result.fill(Qt::transparent);
    if (picture.isNull()) {
        return result;
    }
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fill the square with the picture's shorter side, then zoom about the centre.
    const double fit = double(size) / std::min(picture.width(), picture.height());
    // A 400 x 200 picture for a 256 square has a fit of 256 / 200 = 1.28, so at scale 1 it is
    // drawn 512 x 256 and loses 128 on the left and on the right. At scale 1.5 the factor is 1.92.
    // The lower bound of 0.01 keeps the factor above zero for a zero or negative scale.
    const double factor = fit * std::max(scale, 0.01);
    // The move comes before the scaling, so the offset counts in output pixels: 10 shifts the
    // picture by 10 at any zoom. After both, the origin is the point where the picture's centre
    // belongs, which is why it is drawn from minus half its size.
    painter.translate(size / 2.0 + offset.x(), size / 2.0 + offset.y());
    painter.scale(factor, factor);
    painter.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
    return result;
}

// The members are set up in the order the header declares them. The temporary folder comes first
// and so is destroyed last, after the store that keeps its document in it.
SettingsFrameworkSample::SettingsFrameworkSample(QWidget* parent)
    : QWidget(parent), m_folder(std::make_unique<QTemporaryDir>()), m_configuration(sampleConfiguration()),
      m_keys(std::make_shared<SharedInterfaces::InMemorySecretStore>()), m_flags(SettingsKit::SettingsFeatureFlags::standard()),
      m_imageState(new SettingsKit::ProfileImageState(this)) {
    setObjectName(QStringLiteral("settingsFrameworkSample"));
    // Created in the body because it needs the path of the folder made above.
    m_store = std::make_unique<SettingsKit::Settings>(m_folder->path(), Clock::SystemClock::shared());
    // The sample's Profile page works locally: no provider reaches it from
    // the window it opens over.
    SharedInterfaces::setProfileDataProvider(this, nullptr);
    // The configuration must carry the flags before rebuildSample() hands it to the view; later
    // changes go through setFlags(), which keeps the same order.
    SettingsKit::applyFeatureFlags(*m_configuration, m_flags);

    auto* row = new QHBoxLayout(this);
    auto* sideScroll = new QScrollArea(this);
    sideScroll->setObjectName(QStringLiteral("sampleControls"));
    sideScroll->setWidgetResizable(true);
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setFixedWidth(330);
    auto* side = new QWidget;
    auto* column = new QVBoxLayout(side);
    column->addWidget(makePicture());
    column->addWidget(makeRegistry());
    column->addWidget(makeSwitches());
    column->addStretch();
    sideScroll->setWidget(side);
    row->addWidget(sideScroll);
    auto* sample = new QWidget(this);
    m_sampleLayout = new QVBoxLayout(sample);
    m_sampleLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the sample all spare width, while the control column stays at its
    // fixed 330.
    row->addWidget(sample, 1);
    // Needs the store, the configuration, the flags and `m_sampleLayout`, and the cleared profile
    // provider must be in place before a Profile page can be built.
    rebuildSample();
    setMinimumSize(1180, 720);
}

// Defined here because the header only forward-declares QTemporaryDir and Settings, and the unique
// pointers need the full types to delete them.
SettingsFrameworkSample::~SettingsFrameworkSample() = default;

void SettingsFrameworkSample::setFlags(const SettingsKit::SettingsFeatureFlags& flags) {
    // Equal flags leave the view alone; a rebuild would throw away the page the user has open and
    // anything typed into it.
    if (flags == m_flags) {
        return;
    }
    m_flags = flags;
    SettingsKit::applyFeatureFlags(*m_configuration, m_flags);
    rebuildSample();
}

// Replaces the sample view with a new one over the current flags. The store, the configuration and
// the keys are kept, so settings made in the old view are still there in the new one.
void SettingsFrameworkSample::rebuildSample() {
    if (m_view) {
        // Deleted from the event loop, not at once, so any handler of the old view that is still
        // running can finish. `m_view` points to the new view before that happens.
        m_view->deleteLater();
    }
    auto context = SettingsKit::SettingsContext::defaults();
    context.configuration = m_configuration;
    auto* store = m_store.get();
    // The configuration and the keys are captured as shared pointers and live as long as the
    // closures that hold them. The store is captured as a plain pointer and stays owned by
    // `m_store`.
    auto configuration = m_configuration;
    auto keys = m_keys;
    // Turns a page name into a factory for that page over the sample's own data. The page itself
    // is built only when the factory is called with a parent.
    context.builtInPageViews = [store, configuration, keys](SettingsPageName page) -> std::optional<SharedInterfaces::AnyView> {
        using SharedInterfaces::AnyView;
        // Takes the place of a callback that would apply the chosen appearance mode. It does
        // nothing, so a choice made in the sample does not switch the program's own look through
        // it.
        const auto keep = [](SettingsKit::AppearanceMode) {};
        switch (page) {
        case SettingsPageName::general:
            return AnyView([store, keep](QWidget* parent) { return new SettingsKit::GeneralSettingsPage(*store, keep, parent); });
        case SettingsPageName::appearance:
            return AnyView([store, keep](QWidget* parent) { return new SettingsKit::AppearanceSettingsPage(*store, keep, parent); });
        case SettingsPageName::profile:
            return AnyView([store](QWidget* parent) { return new SettingsKit::ProfileEditorPage(*store, parent); });
        case SettingsPageName::privacySecurity:
            return AnyView([store, keys](QWidget* parent) { return new SettingsKit::PrivacySettingsPage(*store, *keys, parent); });
        case SettingsPageName::about:
            return AnyView([configuration](QWidget* parent) {
                return new SettingsKit::AboutSettingsPage(*configuration, SettingsKit::currentAboutIdentity(), parent);
            });
        case SettingsPageName::helpSupport:
            return AnyView([configuration](QWidget* parent) { return new SettingsKit::HelpSupportPage(*configuration, parent); });
        // The legal documents show the addresses the sample copied; they store nothing.
        case SettingsPageName::privacyPolicy:
        case SettingsPageName::termsOfService:
            return SettingsKit::builtInSettingsPage(page);
        default:
            // Pages that are not named above get no view from this resolver. A page added here
            // must work on the sample's store, configuration or keys, never on the shared ones.
            return std::nullopt;
        }
    };
    m_view = new SettingsKit::SettingsView(std::make_shared<SettingsKit::SampleSettingsContainer>(m_flags), context);
    m_view->setObjectName(QStringLiteral("sampleSettingsView"));
    // The view is created without a parent; adding it to the layout makes it a child of the sample
    // widget, which then owns it.
    m_sampleLayout->addWidget(m_view);
}

// Builds one check box per framework switch. A switch without a page of its own is labelled
// "Chat".
QWidget* SettingsFrameworkSample::makeSwitches() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(heading(tr("Page Switches"), box));
    for (const auto& flag : SettingsKit::SettingsFeatureFlags::switches()) {
        const QString name = flag.page ? SettingsKit::title(*flag.page) : tr("Chat");
        // "&" would mark a keyboard shortcut ("Privacy & Security").
        auto* check = new QCheckBox(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")), box);
        // The key is passed with its length, so it need not end in a null character.
        check->setObjectName(QStringLiteral("sampleFlag:") + QString::fromLatin1(flag.primaryKey.data(), qsizetype(flag.primaryKey.size())));
        // The box is ticked before its signal is connected, so building the column does not go
        // through setFlags() while the sample's layout does not exist yet.
        check->setChecked(m_flags.*flag.member);
        const auto member = flag.member;
        connect(check, &QCheckBox::toggled, this, [this, member](bool on) {
            // Works on a copy with one field changed. Writing to `m_flags` directly would make
            // setFlags() find the flags equal and skip the rebuild.
            auto changed = m_flags;
            changed.*member = on;
            setFlags(changed);
        });
        layout->addWidget(check);
    }
    return box;
}

QWidget* SettingsFrameworkSample::makeRegistry() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(heading(tr("Pages by Role"), box));
    m_role = new QComboBox(box);
    m_role->setObjectName(QStringLiteral("sampleRole"));
    // The position in the box is later used as the index into allRoles(), so the items must stay
    // in this order, with none added, sorted or left out.
    for (const auto role : CorvakAccess::allRoles()) {
        m_role->addItem(displayName(role));
    }
    layout->addWidget(m_role);
    m_pages = new QTreeWidget(box);
    m_pages->setObjectName(QStringLiteral("sampleRolePages"));
    m_pages->setHeaderHidden(true);
    m_pages->setMinimumHeight(240);
    layout->addWidget(m_pages);
    connect(m_role, &QComboBox::currentIndexChanged, this, &SettingsFrameworkSample::showRole);
    m_role->setCurrentIndex(CorvakAccess::allRoles().indexOf(CorvakRole::user));
    // Called directly because the signal fires only when the index changes. The box already
    // selected its first item when it was filled, so if the user role is that first item the line
    // above emits nothing and the list would stay empty.
    showRole(m_role->currentIndex());
    return box;
}

// Refills the tree with a group for each section and its page titles below it. Index -1 leaves the
// tree empty, because samplePagesForRole() returns no rows for it.
void SettingsFrameworkSample::showRole(int index) {
    m_pages->clear();
    for (const auto& row : samplePagesForRole(index)) {
        // The tree owns the group and the group owns its title items, so clear() deletes them all
        // on the next call. A section without a name is shown as "Other".
        auto* group = new QTreeWidgetItem(m_pages, {row.section.isEmpty() ? tr("Other") : row.section});
        for (const auto& title : row.titles) {
            new QTreeWidgetItem(group, {title});
        }
    }
    m_pages->expandAll();
}

// Builds the picture, its buttons, the zoom row and the confirmation row, then connects them to
// the image state. Handlers change the state and leave the drawing to showPicture(), which also
// decides which rows are visible and which buttons are enabled.
QWidget* SettingsFrameworkSample::makePicture() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading(tr("Profile Picture"), box));
    auto* top = new QHBoxLayout;
    m_picture = new QLabel(box);
    m_picture->setObjectName(QStringLiteral("samplePicture"));
    m_picture->setFixedSize(96, 96);
    m_picture->setAlignment(Qt::AlignCenter);
    top->addWidget(m_picture);
    m_pictureStatus = new QLabel(box);
    m_pictureStatus->setObjectName(QStringLiteral("samplePictureStatus"));
    m_pictureStatus->setWordWrap(true);
    top->addWidget(m_pictureStatus, 1);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    auto* choose = new QPushButton(tr("Choose Photo…"), box);
    choose->setObjectName(QStringLiteral("sampleChoosePhoto"));
    m_edit = new QPushButton(tr("Edit"), box);
    m_edit->setObjectName(QStringLiteral("sampleEditPhoto"));
    m_remove = new QPushButton(tr("Remove…"), box);
    m_remove->setObjectName(QStringLiteral("sampleRemovePhoto"));
    buttons->addWidget(choose);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_remove);
    layout->addLayout(buttons);

    m_editorControls = new QWidget(box);
    m_editorControls->setObjectName(QStringLiteral("samplePhotoEditor"));
    auto* editor = new QHBoxLayout(m_editorControls);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(new QLabel(tr("Zoom"), m_editorControls));
    m_zoom = new QSlider(Qt::Horizontal, m_editorControls);
    m_zoom->setObjectName(QStringLiteral("samplePhotoZoom"));
    // Whole percent, as a slider holds only integers: 150 becomes a scale of 1.5 in the handler
    // below, and showPicture() converts it back.
    m_zoom->setRange(100, 300);
    editor->addWidget(m_zoom, 1);
    auto* apply = new QPushButton(tr("Apply"), m_editorControls);
    apply->setObjectName(QStringLiteral("sampleApplyPhoto"));
    auto* cancel = new QPushButton(tr("Cancel"), m_editorControls);
    cancel->setObjectName(QStringLiteral("sampleCancelPhoto"));
    editor->addWidget(apply);
    editor->addWidget(cancel);
    layout->addWidget(m_editorControls);

    m_confirmation = new QWidget(box);
    m_confirmation->setObjectName(QStringLiteral("sampleRemoveConfirmation"));
    auto* confirm = new QHBoxLayout(m_confirmation);
    confirm->setContentsMargins(0, 0, 0, 0);
    confirm->addWidget(new QLabel(tr("Remove the photo?"), m_confirmation), 1);
    auto* removeNow = new QPushButton(tr("Remove"), m_confirmation);
    removeNow->setObjectName(QStringLiteral("sampleConfirmRemove"));
    auto* keep = new QPushButton(tr("Keep"), m_confirmation);
    keep->setObjectName(QStringLiteral("sampleKeepPhoto"));
    confirm->addWidget(removeNow);
    confirm->addWidget(keep);
    layout->addWidget(m_confirmation);

    auto& state = *m_imageState;
    connect(&state, &SettingsKit::ProfileImageState::changed, this, &SettingsFrameworkSample::showPicture);
    connect(choose, &QPushButton::clicked, this, [this] {
        // The picker counts as open for as long as the file dialog blocks here, and is marked
        // closed whether or not a file was chosen.
        m_imageState->showPhotoPicker();
        const auto path = QFileDialog::getOpenFileName(this, tr("Choose a Profile Photo"), QString(),
                                                       tr("Images (*.png *.jpg *.jpeg *.gif *.webp)"));
        m_imageState->setPhotoPickerPresented(false);
        QImage picked;
        // An empty path means the dialog was cancelled, and nothing happens. A file that loads
        // opens the editor; one that does not load only leaves a message.
        if (!path.isEmpty() && picked.load(path)) {
            m_imageState->presentEditor(picked);
        } else if (!path.isEmpty()) {
            // Written straight to the label, after the picker was marked closed, because a redraw
            // sets this label again. The message therefore lasts until the next state change.
            m_pictureStatus->setText(tr("That file is not a picture Corvak can read."));
        }
    });
    connect(m_edit, &QPushButton::clicked, &state, &SettingsKit::ProfileImageState::editCurrentImage);
    connect(m_remove, &QPushButton::clicked, &state, &SettingsKit::ProfileImageState::showRemoveConfirmation);
    connect(m_zoom, &QSlider::valueChanged, this, [this](int value) { m_imageState->setEditorScale(value / 100.0); });
    connect(apply, &QPushButton::clicked, this, [this] {
        // Renders the selected picture with the same scale and offset as the preview, at the
        // default size of 256. Without a selected picture the button does nothing.
        if (const auto& selected = m_imageState->selectedImage()) {
            m_imageState->applyEditedImage(
                editedPhoto(*selected, m_imageState->editorScale(), m_imageState->editorOffset()));
        }
    });
    connect(cancel, &QPushButton::clicked, &state, &SettingsKit::ProfileImageState::cancelEditing);
    connect(removeNow, &QPushButton::clicked, this, [this] {
        m_imageState->setConfirmationDialogPresented(false);
        m_imageState->removeImage();
    });
    connect(keep, &QPushButton::clicked, this, [this] { m_imageState->setConfirmationDialogPresented(false); });
    // The sample starts with a photo of its own, so editing can begin at once.
    m_imageState->applyEditedImage(samplePhoto(QStringLiteral("CV"), QColor(0x00, 0x7a, 0xff), QColor(0xaf, 0x52, 0xde)));
    // Every widget that showPicture() touches exists by now. The direct call sets the first texts
    // and hides the rows that are not needed, whether or not the line above emitted a change.
    showPicture();
    return box;
}

// Redraws the whole picture column from the image state. It keeps nothing of its own, so it may be
// called at any time after makePicture() has created the widgets.
void SettingsFrameworkSample::showPicture() {
    const auto& state = *m_imageState;
    // While the editor is open the preview is rendered from the selected picture; otherwise the
    // stored photo is shown. The choice yields a temporary, which the const reference keeps alive
    // to the end of the method.
    const auto& shown = state.isEditorPresented() && state.selectedImage()
                            ? std::optional<QImage>(editedPhoto(*state.selectedImage(), state.editorScale(),
                                                                state.editorOffset()))
                            : state.profileImage();
    if (shown) {
        // A round picture, as the profile header shows it.
        QPixmap round(m_picture->size());
        // The corners outside the circle are never painted, so they must be cleared first.
        round.fill(Qt::transparent);
        QPainter painter(&round);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        circle.addEllipse(QRectF(round.rect()));
        painter.setClipPath(circle);
        painter.drawImage(QRectF(round.rect()), *shown);
        // The painter has to let go of the pixmap before the label takes it.
        painter.end();
        m_picture->setPixmap(round);
    } else {
        m_picture->setPixmap({});
        m_picture->setText(tr("No photo"));
    }
    QString status;
    // The order sets the priority: an open editor comes before a pending removal, and both come
    // before the plain "photo is set" text.
    if (state.isEditorPresented()) {
        status = tr("Editing at %1× zoom: Apply keeps it, Cancel leaves the photo as it was.")
                     .arg(QLocale().toString(state.editorScale(), 'f', 1));
    } else if (state.isConfirmationDialogPresented()) {
        status = tr("Waiting for the removal to be confirmed.");
    } else if (state.profileImage()) {
        status = tr("The photo is set. Edit zooms it; Remove asks first.");
    } else {
        status = tr("No photo is set. Choose one to start the editor.");
    }
    // An error from the image state takes the place of whatever status was chosen above.
    m_pictureStatus->setText(state.errorMessage().value_or(status));
    m_editorControls->setVisible(state.isEditorPresented());
    m_confirmation->setVisible(state.isConfirmationDialogPresented());
    m_edit->setEnabled(state.profileImage().has_value() && !state.isEditorPresented());
    m_remove->setEnabled(state.profileImage().has_value() && !state.isEditorPresented());
    // Without the blocker, setValue() would call the zoom handler and write the slider's rounded
    // and limited value back into the state: a scale of 1.234 would turn into 1.23.
    const QSignalBlocker quiet(m_zoom);
    // Rounded, not cut off: 1.15 * 100 is slightly below 115 in floating point and would become
    // 114 as a plain int.
    m_zoom->setValue(int(std::lround(state.editorScale() * 100)));
}

// Registers a factory only, so the temporary folder and the store come into being when the page is
// opened, with a fresh set for every instance.
void installSettingsFrameworkSampleSurface() {
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.settingsFrameworkSample"), QObject::tr("Settings Framework Sample"),
         QObject::tr("The framework's sample settings window over settings of its own, with its page switches, "
                     "pages by role and the profile picture editor"),
         QString::fromLatin1("gearshape"_symbol),
         [](QWidget* parent) -> QWidget* { return new SettingsFrameworkSample(parent); }});
}

} // namespace Corvak

#include "moc_SettingsFrameworkSampleSurface.cpp"
