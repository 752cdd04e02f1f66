// The container settings pages lay out their rows in: a scrolling column on
// the theme's page background. Once the rows have scrolled more than 20 points
// a header band fades in at the top edge: the menu material (EffectView) over
// the form's top margin with a thin shadow line below it, so the rows seem to
// pass under the window's title; it fades out when the form scrolls back. The
// fade takes the theme's fast duration.
//
// The shadow is a gradient from the theme's primary text colour to clear: 15 %
// and 1 point in dark appearance; in light appearance 8 %, 2 points while the
// window is active and 1 point while it is not. Main thread.
#pragma once

#include "PeloxComponents/Theme/ColorScheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QScrollArea>

class QGraphicsOpacityEffect;
class QVariantAnimation;
class QVBoxLayout;

namespace SettingsKit {

class EffectView;

bool settingsFormIsScrolled(double offset);

struct SettingsFormShadow {
    double opacity;
    int height;
    bool operator==(const SettingsFormShadow&) const = default;
};
SettingsFormShadow settingsFormShadow(PeloxComponents::ColorScheme scheme, bool windowActive);

class SettingsForm : public PeloxComponents::Themed<QScrollArea> {
    Q_OBJECT

public:
    explicit SettingsForm(QWidget* parent = nullptr);

    // Adds a row or section below the others.
    void addRow(QWidget* row);
    QWidget* content() const { return m_content; }
    bool isScrolled() const { return m_isScrolled; }
    // How far the band shows now, 0 to 1.
    double bandLevel() const { return m_bandLevel; }
    // The band's material.
    EffectView* material() const { return m_material; }

    void themeDidChange() override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrolledTo(int offset);
    void placeBand();

    QWidget* m_content;
    QVBoxLayout* m_rows;
    EffectView* m_material;
    QGraphicsOpacityEffect* m_materialOpacity = nullptr;
    QWidget* m_band;
    QVariantAnimation* m_fade;
    bool m_isScrolled = false;
    double m_bandLevel = 0;
};

} // namespace SettingsKit
