// The backdrop behind every screen of the welcome-style flow: the
// application's picture "AuthBackground" filling the window (cropped to keep
// its aspect ratio) or, when the application ships none, a 3-by-3 mesh of the
// theme's two brand colours; over either, black at 35 % so white text stays
// readable. The picture is looked up each time the backdrop is built; the mesh
// is drawn at a fraction of the window's size and scaled smoothly, and cached
// per size and theme. Main thread.
#pragma once

#include "PeloxComponents/Background/GradientSpecs.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

namespace PeloxAuth {

// The fallback mesh: rows from the top, points in unit coordinates, the
// centre pulled up and to the right to (0.7, 0.4).
PeloxComponents::MeshGradientSpec authBackdropMesh(const QColor& brandPrimary, const QColor& brandSecondary);

class AuthBackdrop : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // The least shade over the backdrop; a pale one gets as much more as its
    // light captions need to read.
    static constexpr double shadeOpacity = 0.35;
    // How well white reads, at the least, on the backdrop's lightest part once
    // shaded: enough for a placeholder on a field's faint white fill to read.
    static constexpr double leastWhiteContrast = 10.0;
    static QString pictureName() { return QStringLiteral("AuthBackground"); }

    explicit AuthBackdrop(QWidget* parent = nullptr);

    // Whether the application's picture was found when the backdrop was built.
    bool showsPicture() const { return !m_picture.isNull(); }
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QImage m_mesh;
    QSize m_meshFor;
    std::uint64_t m_meshTheme = 0;
};

} // namespace PeloxAuth
