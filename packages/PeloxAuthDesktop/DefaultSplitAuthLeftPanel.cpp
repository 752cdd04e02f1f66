/*
 * Paints the brand side of a split sign-in window: a backdrop, a dark veil over it, then logo,
 * title and subtitle as one centred column. The backdrop is the named application picture if it
 * can be found, otherwise a colour mesh made from the theme's brand colours. Painting asks for the
 * mesh image, which is computed at reduced size and kept until the panel's size or the theme
 * changes. The veil is worked out from the backdrop on each paint, so the white text stays
 * readable on either kind.
 */
#include "PeloxAuthDesktop/DefaultSplitAuthLeftPanel.h"

#include "PeloxAuth/AppConfig.h"
#include "PeloxComponents/Background/ApplicationImages.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <optional>

namespace PeloxAuthDesktop {

using PeloxComponents::ColorRole;
using PeloxComponents::ColorScheme;
using PeloxComponents::FontRole;
using PeloxComponents::MeshGradientSpec;

namespace {

constexpr int logoSize = 80;
constexpr int subtitleWidth = 260;
constexpr double veilOpacity = 0.15;

// The veil over a backdrop: at least veilOpacity, and as dark as it takes for
// the white title and subtitle to read at 4.5 : 1 on the backdrop's lightest
// part (a pale brand in the dark theme, a bright photograph).
double veilOver(const QImage& backdrop) {
    QColor lightest(Qt::black);
    // Samples a grid instead of reading all pixels, with about 24 steps along the shorter side.
    // For 1000 by 600 the step is 25, which gives 40 by 24 samples. Small pictures use a step of
    // 1, since a step of 0 would never end the loops.
    const int step = std::max(1, std::min(backdrop.width(), backdrop.height()) / 24);
    for (int y = 0; y < backdrop.height(); y += step) {
        for (int x = 0; x < backdrop.width(); x += step) {
            const QColor pixel = backdrop.pixelColor(x, y);
            if (PeloxComponents::contrastRatio(pixel, Qt::black) > PeloxComponents::contrastRatio(lightest, Qt::black)) {
                lightest = pixel;
            }
        }
    }
    double veil = veilOpacity;
    const auto veiled = [&lightest](double opacity) {
        return QColor::fromRgbF(static_cast<float>(lightest.redF() * (1 - opacity)),
                                static_cast<float>(lightest.greenF() * (1 - opacity)),
                                static_cast<float>(lightest.blueF() * (1 - opacity)));
    };
    // Darkens in steps of 0.05 until white reaches the contrast, and stops at about 0.85 at the
    // latest, so some of the backdrop still shows through.
    while (veil < 0.85 && PeloxComponents::contrastRatio(Qt::white, veiled(veil)) < 4.5) {
        veil += 0.05;
    }
    return veil;
}
// The mesh is drawn at this fraction of the panel and scaled up.
constexpr int meshScale = 4;

} // namespace

DefaultSplitAuthLeftPanel::DefaultSplitAuthLeftPanel(QString backgroundImageName, const PeloxAuth::AppConfig& config,
                                                     QWidget* parent)
    : Themed<QWidget>(parent), m_backgroundImageName(std::move(backgroundImageName)), m_config(config) {
    setObjectName(QStringLiteral("split.sidePanel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The texts are painted and not held in labels, so assistive tools learn them from the name
    // and description set here.
    setAccessibleName(title());
    setAccessibleDescription(subtitle());
}

MeshGradientSpec DefaultSplitAuthLeftPanel::brandMesh(const PeloxComponents::Theme& theme) {
    const auto colors = theme.colors();
    const auto p = colors->brandPrimary();
    const auto s = colors->brandSecondary();
    MeshGradientSpec mesh;
    // Nine vertices, row by row from the top left, paired by index with the nine colours below.
    // The centre sits at (0.7, 0.4) instead of (0.5, 0.5), which pulls the full primary colour up
    // and to the right.
    mesh.points = {QPointF(0, 0),   QPointF(0.5, 0),   QPointF(1, 0),   QPointF(0, 0.5), QPointF(0.7, 0.4),
                   QPointF(1, 0.5), QPointF(0, 1),     QPointF(0.5, 1), QPointF(1, 1)};
    mesh.colors = {p.opacity(0.9), s.opacity(0.8), p.opacity(0.85), s.opacity(0.75), p,
                   s.opacity(0.9), p.opacity(0.8), s.opacity(0.85), p.opacity(0.9)};
    return mesh;
}

QColor DefaultSplitAuthLeftPanel::meshColorAt(const MeshGradientSpec& mesh, QPointF unit, ColorScheme scheme) {
    // The shared mesh places its moved vertices itself.
    return mesh.colorAt(unit, scheme);
}

bool DefaultSplitAuthLeftPanel::showsBackgroundPicture() const {
    return !PeloxComponents::ApplicationImages::image(m_backgroundImageName).isNull();
}

QString DefaultSplitAuthLeftPanel::title() const {
    return m_config.appName;
}

QString DefaultSplitAuthLeftPanel::subtitle() const {
    return m_config.appDescription;
}

void DefaultSplitAuthLeftPanel::themeDidChange() {
    // Dropping the image makes the next paint build the mesh again in the new colours.
    m_mesh = {};
    Themed<QWidget>::themeDidChange();
}

QImage DefaultSplitAuthLeftPanel::meshImage() {
    const auto& resolved = theme();
    // Rounds up, so a width of 401 gives 101 columns and not 100.
    const QSize size((width() + meshScale - 1) / meshScale, (height() + meshScale - 1) / meshScale);
    if (m_mesh.isNull() || m_meshSize != size || m_meshTheme != resolved.serial()) {
        const MeshGradientSpec mesh = brandMesh(resolved.theme());
        // At least 2 by 2 pixels, because the positions below are divided by width - 1 and height
        // - 1, which would be zero for a single row or column.
        QImage image(size.expandedTo(QSize(2, 2)), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const double w = image.width() - 1;
        const double h = image.height() - 1;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                line[x] = meshColorAt(mesh, {x / w, y / h}, resolved.colorScheme()).rgba();
            }
        }
        m_mesh = image;
        // Keeps the size asked for, not the enlarged one. For a tiny panel the two differ, and
        // storing the enlarged one would rebuild the mesh on each paint.
        m_meshSize = size;
        m_meshTheme = resolved.serial();
    }
    return m_mesh;
}

void DefaultSplitAuthLeftPanel::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QImage picture = PeloxComponents::ApplicationImages::image(m_backgroundImageName);
    const QImage backdrop = picture.isNull() ? meshImage() : picture;
    if (!picture.isNull()) {
        // Fill the panel, keeping the aspect, centred and cropped.
        const QSize scaled = picture.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        // A 1000 by 500 picture on a 400 by 400 panel is scaled to 800 by 400 and starts at x =
        // -200, so 200 pixels are cut off on either side.
        painter.drawImage(QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled),
                          picture);
    } else {
        painter.drawImage(rect(), backdrop);
    }
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, veilOver(backdrop)));

    // The content column, centred as a whole.
    const double spacing = resolved.layout().spacingSmall();
    const QImage logo = PeloxComponents::ApplicationImages::image(m_config.logoImageName);
    QFont titleFont = resolved.font(FontRole::largeTitle);
    titleFont.setBold(true);
    const QFont subtitleFont = resolved.font(FontRole::subheadline);
    // Leaves 16 pixels free on both sides of a narrow panel: a width of 200 gives 168, a width of
    // 400 the full 260. It never drops below 1.
    const int column = std::min(subtitleWidth, std::max(1, width() - 32));
    // Measures the wrapped subtitle before anything is placed, as the column's start depends on
    // its total height. The 10000 is just ample room. Font, width and word wrap must match the
    // drawing call at the end, or the height would be wrong.
    const QRect subtitleBounds = QFontMetrics(subtitleFont).boundingRect(
        QRect(0, 0, column, 10000), Qt::AlignHCenter | Qt::TextWordWrap, subtitle());
    const int titleHeight = QFontMetrics(titleFont).height();
    double total = titleHeight + spacing + subtitleBounds.height();
    if (!logo.isNull()) {
        total += logoSize + spacing;
    }
    double top = (height() - total) / 2;
    if (!logo.isNull()) {
        // A 160 by 40 logo becomes 80 by 20 and is moved down by 30 to sit in the middle of its 80
        // pixel square. The column moves on by the whole square, so the title's place does not
        // depend on the logo's shape.
        const QSize fitted = logo.size().scaled(logoSize, logoSize, Qt::KeepAspectRatio);
        painter.drawImage(QRectF((width() - fitted.width()) / 2.0, top + (logoSize - fitted.height()) / 2.0,
                                 fitted.width(), fitted.height()),
                          logo);
        top += logoSize + spacing;
    }
    painter.setPen(Qt::white);
    painter.setFont(titleFont);
    painter.drawText(QRectF(0, top, width(), titleHeight), Qt::AlignHCenter | Qt::AlignVCenter, title());
    top += titleHeight + spacing;
    painter.setPen(Qt::white);
    painter.setFont(subtitleFont);
    painter.drawText(QRectF((width() - column) / 2.0, top, column, subtitleBounds.height() + 2),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, subtitle());
}

} // namespace PeloxAuthDesktop

#include "moc_DefaultSplitAuthLeftPanel.cpp"
