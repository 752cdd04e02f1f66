#include "PeloxAuthWelcome/AuthBackdrop.h"

#include "PeloxComponents/Background/ApplicationImages.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QPainter>

#include <algorithm>

namespace PeloxAuth {

namespace {

// The shade over the backdrop: at least the designed one, and as dark as it
// takes for white to read at `leastWhiteContrast` on the backdrop's lightest
// part, so the forms' light captions (white at a little under full strength)
// and the fields' placeholders read at 4.5 : 1 over a pale brand or a bright
// photograph.
double shadeOver(const QImage& backdrop, double least) {
    return PeloxComponents::whiteReadingShade(backdrop, AuthBackdrop::leastWhiteContrast, least, 0.85);
}

} // namespace

using PeloxComponents::ColorRole;
using PeloxComponents::ThemeColor;

PeloxComponents::MeshGradientSpec authBackdropMesh(const QColor& brandPrimary, const QColor& brandSecondary) {
    const ThemeColor p(brandPrimary);
    const ThemeColor s(brandSecondary);
    PeloxComponents::MeshGradientSpec mesh;
    mesh.points = {QPointF(0, 0),     QPointF(0.5, 0), QPointF(1, 0),   QPointF(0, 0.5), QPointF(0.7, 0.4),
                   QPointF(1, 0.5),   QPointF(0, 1),   QPointF(0.5, 1), QPointF(1, 1)};
    mesh.colors = {p.opacity(0.9), s.opacity(0.8), p.opacity(0.85), s.opacity(0.75), p,
                   s.opacity(0.9), p.opacity(0.8), s.opacity(0.85), p.opacity(0.9)};
    return mesh;
}

AuthBackdrop::AuthBackdrop(QWidget* parent)
    : Themed<QWidget>(parent), m_picture(PeloxComponents::ApplicationImages::image(pictureName())) {
    setObjectName(QStringLiteral("auth.backdrop"));
    setAttribute(Qt::WA_OpaquePaintEvent, m_picture.isNull() ? false : true);
}

void AuthBackdrop::themeDidChange() {
    m_mesh = QImage();
    Themed<QWidget>::themeDidChange();
}

void AuthBackdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull()) {
        // Fill: scale to cover the window and crop the overflow evenly.
        const QSizeF scaled = QSizeF(m_picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
        const QRectF target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                            scaled.height());
        painter.drawImage(target, m_picture);
        painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, shadeOver(m_picture, shadeOpacity)));
        return;
    } else {
        const auto& current = theme();
        const QSize meshSize = (size() / 4).expandedTo(QSize(8, 8));
        if (m_mesh.isNull() || m_meshFor != meshSize || m_meshTheme != current.serial()) {
            m_mesh = authBackdropMesh(current.color(ColorRole::brandPrimary), current.color(ColorRole::brandSecondary))
                         .render(meshSize, current.colorScheme());
            m_meshFor = meshSize;
            m_meshTheme = current.serial();
        }
        // The mesh's translucent corners sit on the window's own background.
        QImage backdrop(m_mesh.size(), QImage::Format_RGB32);
        backdrop.fill(current.color(ColorRole::primaryBackground));
        {
            QPainter under(&backdrop);
            under.drawImage(0, 0, m_mesh);
        }
        painter.drawImage(QRectF(rect()), backdrop);
        painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, shadeOver(backdrop, shadeOpacity)));
    }
}

} // namespace PeloxAuth

#include "moc_AuthBackdrop.cpp"
