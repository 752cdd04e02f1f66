// The pattern kit's small square visual for a list row or card: initials in a
// disc, a picture in a rounded square, a glyph at half size, a fanned stack of
// up to three pictures, or the user glyph on a neutral disc. One side length
// drives every measure: 48 points scaled with the text size, times 2/3 in the
// compact density. Colours and the corner radius come from the design theme.
//
// It is one accessible element named by its label; without a label it has no
// accessible name (assistive technologies pass over it).
#pragma once

#include "PeloxPatternKit/PatternGlyph.h"
#include "PeloxDesignSystem/DesignThemed.h"

#include <QList>
#include <QWidget>

#include <optional>

namespace PeloxPatternKit {

class ContentThumbnail : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    struct Content {
        enum class Kind { avatar, image, icon, group, placeholder };
        Kind kind = Kind::placeholder;
        QString text;
        QImage picture;
        PatternGlyph glyph;
        QList<QImage> pictures;

        static Content avatar(QString name) { return {Kind::avatar, std::move(name), {}, {}, {}}; }
        static Content image(QImage picture) { return {Kind::image, {}, std::move(picture), {}, {}}; }
        static Content icon(PatternGlyph glyph) { return {Kind::icon, {}, {}, std::move(glyph), {}}; }
        static Content group(QList<QImage> pictures) { return {Kind::group, {}, {}, {}, std::move(pictures)}; }
        static Content placeholder() { return {}; }
    };

    ContentThumbnail(Content content, std::optional<QString> label = std::nullopt, QWidget* parent = nullptr);

    const Content& content() const { return m_content; }
    // The side every measure derives from, for the theme in force.
    double side() const;
    // The two characters an avatar shows.
    QString initials() const;
    bool isAccessible() const { return m_label.has_value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Content m_content;
    std::optional<QString> m_label;
};

} // namespace PeloxPatternKit
