// The module's icon catalog and the view that draws one catalog icon.
//
// ovalynIconCatalog() loads the catalog resource of the module's bundle once
// per process and checks it against the icon enumeration; a missing, broken or
// mismatched catalog stops the program at that first use, since it is part of
// the module. ovalynIconImage() is an icon's image asset from the bundle.
//
// OvalynIconView draws an icon in a square of its size (16, 20 or 24 points),
// keeping the artwork's proportions; a template icon takes the tint, or the
// design theme's text colour without one, and an icon in its own colours
// ignores the tint. Without a label the icon is decoration and carries no
// accessible name; with one it is announced with exactly that text. With
// `mirrors` it is flipped horizontally in a right-to-left layout.
#pragma once

#include "PeloxDesignSystem/Icons/OvalynIconCatalog.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <optional>

namespace PeloxDesignSystem {

const OvalynIconCatalog& ovalynIconCatalog();
QIcon ovalynIconImage(OvalynIcon icon);

class OvalynIconView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    OvalynIconView(OvalynIcon icon, OvalynIconSize size = OvalynIconSize::regular, std::optional<QColor> tint = {},
                   std::optional<QString> label = {}, bool mirrors = false, QWidget* parent = nullptr);

    OvalynIcon icon() const { return m_icon; }
    // The colour the icon is drawn in: none for an icon in its own colours.
    std::optional<QColor> drawnColor() const;
    bool isDecorative() const { return !m_label.has_value(); }
    bool isMirrored() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OvalynIcon m_icon;
    OvalynIconSize m_size;
    std::optional<QColor> m_tint;
    std::optional<QString> m_label;
    bool m_mirrors;
};

} // namespace PeloxDesignSystem
