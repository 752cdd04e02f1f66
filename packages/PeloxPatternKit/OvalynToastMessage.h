// The design kit's toast-message card: an icon in a column twice its width,
// then a title over a detail text, on the theme's surface in a card-radius
// rounded rectangle. A 1.5-point border in the text colour lines its inside
// edge when contrast is increased (the setting or the design system's
// override). Static content: no timer, no dismissal. The fonts are the
// action and body roles at the comfortable density, whatever the theme's
// density or font provider. Texts are shown as given (plain text).
#pragma once

#include "PeloxPatternKit/PatternGlyph.h"
#include "PeloxDesignSystem/DesignThemed.h"

#include <QWidget>

namespace PeloxPatternKit {

class OvalynToastMessage : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    OvalynToastMessage(QString title, QString detail, PatternGlyph icon, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    const QString& detail() const { return m_detail; }
    // 1.5 under increased contrast, else 0 (no border).
    double borderWidth() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Geometry;
    Geometry geometryFor(double width) const;

    QString m_title;
    QString m_detail;
    PatternGlyph m_icon;
};

} // namespace PeloxPatternKit
