// The decorative side panel of the split sign-in view: the application's
// background picture (filling the panel, cropped to keep its aspect) or,
// without one, a mesh gradient in the theme's brand colours; a light black
// veil; and, centred, the application's logo (when the picture exists), its
// name and its one-line description in white, the description wrapped and
// centred within 260 points. Pictures are looked up by name among the
// application's images each time the panel paints, so a missing one never
// fails; names and texts come from the configuration ("LOGO_IMAGE_NAME",
// "APP_NAME", "APP_DESCRIPTION").
//
// The mesh has nine points in three rows; its centre point sits off-centre,
// at (0.7, 0.4). It is rendered at a quarter of the panel's size and scaled up
// (the colours change slowly, so nothing is lost), and kept until the size or
// the theme changes. Main thread.
#pragma once

#include "PeloxComponents/Background/GradientSpecs.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QImage>
#include <QWidget>

namespace PeloxAuth {
class AppConfig;
}

namespace PeloxAuthDesktop {

class DefaultSplitAuthLeftPanel : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    DefaultSplitAuthLeftPanel(QString backgroundImageName, const PeloxAuth::AppConfig& config,
                              QWidget* parent = nullptr);

    const QString& backgroundImageName() const { return m_backgroundImageName; }
    // The mesh drawn without a background picture, in the theme's brand colours.
    static PeloxComponents::MeshGradientSpec brandMesh(const PeloxComponents::Theme& theme);
    // The mesh's colour at a unit point of the panel, with its vertices where
    // the brand mesh places them (not on a regular grid).
    static QColor meshColorAt(const PeloxComponents::MeshGradientSpec& mesh, QPointF unit,
                              PeloxComponents::ColorScheme scheme);
    // Whether the panel draws a picture now (false: the mesh).
    bool showsBackgroundPicture() const;
    QString title() const;
    QString subtitle() const;

    QSize sizeHint() const override { return {480, 640}; }
    QSize minimumSizeHint() const override { return {240, 240}; }
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage meshImage();

    QString m_backgroundImageName;
    const PeloxAuth::AppConfig& m_config;
    QImage m_mesh;
    QSize m_meshSize;
    std::uint64_t m_meshTheme = 0;
};

} // namespace PeloxAuthDesktop
