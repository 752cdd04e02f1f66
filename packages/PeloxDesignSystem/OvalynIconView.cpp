/*
 * Loads the icon catalog and paints a catalog icon as a small square widget. The catalog is read
 * on first use and then shared; the view looks its record up there for the asset file and the
 * template flag. Painting renders the SVG into a transparent image, recolours it there if
 * drawnColor gives a colour, and copies the result to the widget.
 */
#include "PeloxDesignSystem/OvalynIconView.h"

#include "PeloxDesignSystem/DesignSystemBundle.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <mutex>

namespace PeloxDesignSystem {

const OvalynIconCatalog& ovalynIconCatalog() {
    static std::optional<OvalynIconCatalog> catalog;
    static std::once_flag once;
    // Threads that arrive during the first load wait for it. Both failures end in qFatal, which
    // stops the program, so the dereference below always finds a value.
    std::call_once(once, [] {
        QFile file(DesignSystemBundle::resourcePath(QStringLiteral("ovalyn-icons.json")));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("The icon catalog resource ovalyn-icons.json cannot be read.");
        }
        const QByteArray bytes = file.readAll();
        auto made = OvalynIconCatalog::make(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!made) {
            qFatal("%s", made.error().message.c_str());
        }
        catalog = std::move(*made);
    });
    return *catalog;
}

QIcon ovalynIconImage(OvalynIcon icon) {
    const auto& record = ovalynIconCatalog().record(icon);
    return QIcon(DesignSystemBundle::resourcePath(
        QStringLiteral("icons/%1.svg").arg(QString::fromStdString(record.assetName))));
}

OvalynIconView::OvalynIconView(OvalynIcon icon, OvalynIconSize size, std::optional<QColor> tint,
                               std::optional<QString> label, bool mirrors, QWidget* parent)
    : Themed<QWidget>(parent), m_icon(icon), m_size(size), m_tint(tint), m_label(std::move(label)), m_mirrors(mirrors) {
    setObjectName(QStringLiteral("ovalynIconView"));
    const int side = pointSize(m_size);
    setFixedSize(side, side);
    const auto& record = ovalynIconCatalog().record(m_icon);
    setAccessibleName(m_label.value_or(QString::fromStdString(record.displayName())));
    setAccessibleDescription(QString());
    if (!m_label) {
        // Decoration: no name for assistive technologies to read.
        setAccessibleName(QString());
    }
}

std::optional<QColor> OvalynIconView::drawnColor() const {
    if (!ovalynIconCatalog().record(m_icon).isTemplate) {
        return std::nullopt;
    }
    return m_tint ? *m_tint : designTheme(this).text;
}

bool OvalynIconView::isMirrored() const {
    return m_mirrors && layoutDirection() == Qt::RightToLeft;
}

QSize OvalynIconView::sizeHint() const {
    const int side = pointSize(m_size);
    return {side, side};
}

void OvalynIconView::paintEvent(QPaintEvent*) {
    const auto& record = ovalynIconCatalog().record(m_icon);
    QSvgRenderer renderer(DesignSystemBundle::resourcePath(
        QStringLiteral("icons/%1.svg").arg(QString::fromStdString(record.assetName))));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels: 16 points at a ratio of 2 give 32 by 32, while drawing
    // stays in points.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // This painter must finish before the image is drawn to the widget, hence the inner block.
        QPainter artwork(&image);
        artwork.setRenderHint(QPainter::Antialiasing);
        if (isMirrored()) {
            // Scaling alone would flip the icon out of view to the left; with the shift, x becomes
            // width - x, so 0 and 16 change places.
            artwork.translate(width(), 0);
            artwork.scale(-1, 1);
        }
        renderer.render(&artwork, QRectF(rect()));
        if (const auto color = drawnColor()) {
            artwork.resetTransform();
            // SourceIn keeps the artwork's alpha and replaces its colour. Done on the widget
            // itself, it would also act on what is already painted there.
            artwork.setCompositionMode(QPainter::CompositionMode_SourceIn);
            artwork.fillRect(QRectF(rect()), *color);
        }
    }
    QPainter(this).drawImage(QPointF(0, 0), image);
}

} // namespace PeloxDesignSystem

#include "moc_OvalynIconView.cpp"
