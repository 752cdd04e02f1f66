/*
 * Shows a round profile picture above a name and an optional e-mail address, and lets the user
 * replace the picture. On first show the header takes the picture from the configuration, or else
 * downloads it; until one is there, ProfilePicture draws initials. A click on the picture leads
 * through choosePhoto() to handleImportResult(), which displays the chosen file and then tells the
 * application. Downloads and the application's callback run as coroutines, so the widget stays
 * responsive meanwhile.
 */
#include "SettingsKit/Parts/SidebarProfileHeader.h"

#include "SettingsKit/Parts/ImageFetch.h"
#include "SettingsKit/Parts/ProfileHeaderEnvironment.h"
#include "SettingsKit/Parts/ProfileInitials.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxDesignSystem/DesignTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFileDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

// A ready image wins over encoded bytes. A null image or bytes that do not decode count as absent,
// which lets loadProfileImage() go on to the URL.
std::optional<QImage> displayImage(const ProfileHeaderConfiguration& configuration) {
    if (configuration.profileImage && !configuration.profileImage->isNull()) {
        return configuration.profileImage;
    }
    if (configuration.profileImageData) {
        QImage decoded = QImage::fromData(*configuration.profileImageData);
        if (!decoded.isNull()) {
            return decoded;
        }
    }
    return std::nullopt;
}

ProfilePicture::ProfilePicture(QString initials, int size, QWidget* parent)
    : Themed<QWidget>(parent), m_initials(std::move(initials)), m_size(size), m_hoverAnimation(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("profilePicture"));
    setFixedSize(size, size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(tr("Click to change profile photo"));
    setAccessibleName(tr("Profile photo"));
    setAttribute(Qt::WA_Hover);
    // The animation only moves m_hoverLevel between 0 and 1; paintEvent() turns that level into
    // the opacity of the overlay.
    connect(m_hoverAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_hoverLevel = value.toDouble();
        update();
    });
}

void ProfilePicture::setImage(std::optional<QImage> image) {
    m_image = std::move(image);
    update();
}

void ProfilePicture::setInitials(QString initials) {
    m_initials = std::move(initials);
    update();
}

// Repeated calls with the same state return early, so they do not restart a running fade.
void ProfilePicture::setHovering(bool hovering) {
    if (hovering == m_hovering) {
        return;
    }
    m_hovering = hovering;
    m_hoverAnimation->stop();
    // Starts from the level reached so far, so reversing halfway does not jump: leaving at 0.6
    // fades from 0.6 to 0.
    m_hoverAnimation->setStartValue(m_hoverLevel);
    m_hoverAnimation->setEndValue(hovering ? 1.0 : 0.0);
    m_hoverAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    // The theme gives seconds and the animation wants milliseconds: 0.2 becomes 200.
    m_hoverAnimation->setDuration(static_cast<int>(std::lround(theme().animations().fastDuration() * 1000)));
    m_hoverAnimation->start();
}

// Draws either the image or the initials, then the hover overlay on top. The circular clip is set
// first because the image is drawn as a rectangle and would otherwise show its corners.
void ProfilePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(0, 0, m_size, m_size);
    QPainterPath circle;
    circle.addEllipse(frame);
    painter.setClipPath(circle);
    if (m_image) {
        // Scaled to fill the circle, centred.
        const QSizeF scaled = QSizeF(m_image->size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        // The longer side overhangs equally at both ends and is clipped. For a 400 by 200 image in
        // an 80-pixel circle, the scaled size is 160 by 80 and the left edge lies at (80 - 160) /
        // 2 = -40.
        const QRectF target((m_size - scaled.width()) / 2, (m_size - scaled.height()) / 2, scaled.width(),
                            scaled.height());
        painter.drawImage(target, *m_image);
    } else {
        const QColor brand = theme().color(ColorRole::brandPrimary);
        QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
        gradient.setColorAt(0, brand.lighter(115));
        gradient.setColorAt(1, brand);
        painter.fillPath(circle, gradient);
        QFont font = this->font();
        // The letters grow with the circle: a size of 80 gives 32-pixel text.
        font.setPixelSize(static_cast<int>(std::lround(m_size * 0.4)));
        font.setBold(true);
        painter.setFont(font);
        // White as a rule; dark where the brand colour is too light for white.
        painter.setPen(PeloxDesignSystem::readableColor(Qt::white, brand));
        painter.drawText(frame, Qt::AlignCenter, m_initials);
    }
    if (m_hoverLevel > 0) {
        // The opacity applies to both the dark layer and the camera symbol. At level 0.5 the
        // layer's alpha of 128 acts like 64.
        painter.setOpacity(m_hoverLevel);
        painter.fillPath(circle, QColor(0, 0, 0, 128));
        constexpr int cameraSize = 24;
        // The symbol is centred by its logical size, while the pixel ratio passed along lets it be
        // rendered for the screen's density.
        painter.drawPixmap(QPointF((m_size - cameraSize) / 2.0, (m_size - cameraSize) / 2.0),
                           Symbols::pixmap("camera.fill"_symbol, cameraSize, Qt::white, devicePixelRatioF()));
    }
}

void ProfilePicture::enterEvent(QEnterEvent* event) {
    setHovering(true);
    Themed<QWidget>::enterEvent(event);
}

void ProfilePicture::leaveEvent(QEvent* event) {
    setHovering(false);
    Themed<QWidget>::leaveEvent(event);
}

// The click counts only if the left button is released inside the widget's square, so dragging
// away cancels it. The corners outside the circle count as inside.
void ProfilePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
        return;
    }
    Themed<QWidget>::mouseReleaseEvent(event);
}

// Gives keyboard users the same way to the file dialog as a click. Handled keys are not passed on
// to the parent.
void ProfilePicture::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT clicked();
        return;
    }
    Themed<QWidget>::keyPressEvent(event);
}

namespace {

// The filter is built from the formats the installed Qt image plugins can read, which are the ones
// QImageReader can decode in handleImportResult(). With only bmp and png it would read "Images
// (*.bmp *.png)". An empty path means the user cancelled.
std::optional<QString> choosePictureFile(QWidget* parent) {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    }
    const QString path = QFileDialog::getOpenFileName(
        parent, QObject::tr("Choose Profile Photo"), QString(),
        QObject::tr("Images (%1)").arg(patterns.join(QLatin1Char(' '))));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

} // namespace

SidebarProfileHeader::SidebarProfileHeader(ProfileHeaderConfiguration configuration, QWidget* parent)
    : SidebarProfileHeader(std::move(configuration), sharedImageNetwork(), SharedInterfaces::standardOutputLines(),
                           parent) {}

// The initials are computed from m_configuration because the parameter has already been moved
// from. That requires m_configuration to stay declared before m_picture, since members are
// initialised in declaration order.
SidebarProfileHeader::SidebarProfileHeader(ProfileHeaderConfiguration configuration, QNetworkAccessManager& network,
                                           SharedInterfaces::ConsoleLines console, QWidget* parent)
    : Themed<QWidget>(parent), m_configuration(std::move(configuration)), m_network(network),
      m_console(std::move(console)), m_chooseFile(choosePictureFile),
      m_picture(new ProfilePicture(profileInitials(m_configuration.name), ProfilePicture::defaultSize, this)) {
    setObjectName(QStringLiteral("sidebarProfileHeader"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    auto* texts = new QVBoxLayout;
    auto* name = new SettingsText(m_configuration.name, FontRole::headline, ColorRole::primaryText, this);
    name->setObjectName(QStringLiteral("profileHeaderName"));
    name->setWeight(QFont::DemiBold);
    name->setAlignment(Qt::AlignHCenter);
    texts->addWidget(name);
    if (m_configuration.email) {
        auto* email = new SettingsText(*m_configuration.email, FontRole::caption, ColorRole::secondaryText, this);
        email->setObjectName(QStringLiteral("profileHeaderEmail"));
        email->setAlignment(Qt::AlignHCenter);
        // Keeps the address at least one text line high when the sidebar is short of space.
        email->setMinimumHeight(email->fontMetrics().height());
        texts->addWidget(email);
    }
    // The texts must remain the second item of the outer layout, because themeDidChange() fetches
    // them by index 1.
    layout->addLayout(texts);
    connect(m_picture, &ProfilePicture::clicked, this, &SidebarProfileHeader::choosePhoto);
    themeDidChange();
}

SidebarProfileHeader::~SidebarProfileHeader() = default;

// Relies on the layout built in the constructor: both casts are unchecked, so the outer layout
// must be a QVBoxLayout and its item 1 the nested one.
void SidebarProfileHeader::themeDidChange() {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    const auto& metrics = theme().layout();
    const int medium = static_cast<int>(std::lround(metrics.spacingMedium()));
    const int large = static_cast<int>(std::lround(metrics.spacingLarge()));
    layout->setSpacing(medium);
    layout->setContentsMargins(medium, large, medium, large);
    if (auto* texts = static_cast<QVBoxLayout*>(layout->itemAt(1)->layout())) {
        texts->setSpacing(static_cast<int>(std::lround(metrics.spacingXS())));
    }
    Themed<QWidget>::themeDidChange();
}

// Loading waits for the first show, so a header that is never shown fetches nothing. Later shows
// do not load again and so leave a photo picked in the meantime in place.
void SidebarProfileHeader::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    if (!m_resolved) {
        m_resolved = true;
        loadProfileImage();
    }
}

void SidebarProfileHeader::loadProfileImage() {
    // Set here too, so that a direct call before the first show is not repeated by showEvent().
    m_resolved = true;
    // Local sources are tried first and need no network. With neither an image nor a URL, the
    // initials stay.
    if (auto image = displayImage(m_configuration)) {
        m_picture->setImage(std::move(image));
        return;
    }
    if (!m_configuration.profileImageURL) {
        return;
    }
    m_download.start([self = QPointer(this), url = *m_configuration.profileImageURL](
                         Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto fetched = co_await fetchImage(self->m_network, url, {}, token);
        // The header may have been destroyed or the download cancelled during the wait, so both
        // are checked before self is used again.
        if (token.isCancelled() || !self) {
            co_return;
        }
        if (fetched) {
            self->m_picture->setImage(*fetched);
        } else if (fetched.error() != ImageFetchError::notAnImage) {
            self->m_console(QStringLiteral("Failed to load profile image: ") + description(fetched.error()));
        }
    });
}

// An empty chooser function is treated like a cancelled dialog: nothing changes.
void SidebarProfileHeader::choosePhoto() {
    if (const auto path = m_chooseFile ? m_chooseFile(this) : std::nullopt) {
        handleImportResult(*path);
    }
}

// A file that cannot be read leaves the current picture as it is and does not notify the
// application.
void SidebarProfileHeader::handleImportResult(const QString& path) {
    QImageReader reader(path);
    // Applies the orientation stored in the file, so photos taken with a turned camera appear
    // upright, both here and in the image handed to the application.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        // Only a missing or unreadable file is reported. Content that is no valid image is ignored
        // silently, in line with how loadProfileImage() treats such downloads.
        if (reader.error() == QImageReader::FileNotFoundError || reader.error() == QImageReader::DeviceError) {
            m_console(QStringLiteral("File import failed: ") + reader.errorString());
        }
        return;
    }
    // The new picture appears before the application is told, and also when no callback is set.
    m_picture->setImage(image);
    if (!m_configuration.onImageSelected) {
        return;
    }
    // Not awaited: the application learns of the photo; its outcome is its own.
    m_selection.start([action = m_configuration.onImageSelected, image](Concurrency::CancellationToken) -> QCoro::Task<> {
        co_await action(image);
    });
}

} // namespace SettingsKit

#include "moc_SidebarProfileHeader.cpp"
