// The design kit's thumbnail: initials on an accent disc, a glyph on a canvas
// disc (the placeholder), a picture in a rounded tile, a bare glyph, or a
// fanned stack of up to three picture tiles. Its diameter (48 points) and tile
// radius (12 points) grow with the text size; the density changes nothing.
// Glyphs are drawn as templates in the text colour. The initials are drawn at
// half strength unless the application's contrast setting is increased; the
// design system's preview override does not change them.
//
// It is always one accessible element named by its label.
#pragma once

#include "PeloxPatternKit/PatternGlyph.h"
#include "PeloxDesignSystem/DesignThemed.h"

#include <QList>
#include <QWidget>

namespace PeloxPatternKit {

class OvalynThumbnail : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    struct Content {
        enum class Kind { placeholder, initials, image, icon, group };
        Kind kind = Kind::placeholder;
        QString text;
        QImage picture;
        PatternGlyph glyph;
        QList<QImage> pictures;

        static Content placeholder(PatternGlyph glyph) { return {Kind::placeholder, {}, {}, std::move(glyph), {}}; }
        static Content initials(QString text) { return {Kind::initials, std::move(text), {}, {}, {}}; }
        static Content image(QImage picture) { return {Kind::image, {}, std::move(picture), {}, {}}; }
        static Content icon(PatternGlyph glyph) { return {Kind::icon, {}, {}, std::move(glyph), {}}; }
        static Content group(QList<QImage> pictures) { return {Kind::group, {}, {}, {}, std::move(pictures)}; }
    };

    OvalynThumbnail(Content content, QString label, QWidget* parent = nullptr);

    const Content& content() const { return m_content; }
    double diameter() const;
    double tileRadius() const;
    // 1.0 with the increased-contrast setting, else 0.5.
    double initialsOpacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString emptyGroupText() const;

    Content m_content;
};

} // namespace PeloxPatternKit
