// The pattern kit's general card: the caller's media view, a title with an
// optional subtitle, free content and a row of actions, stacked 16 points
// apart in the design system's card group box (the filled card). The media's corners follow the
// card's radius less its 16-point inset (square at 16 or less); the title is a
// headline that wraps, the subtitle body text in the secondary colour. Content
// that sets no font or colour of its own takes the body font and the text
// colour; the actions keep what they are given. Texts are plain text.
#pragma once

#include "PeloxDesignSystem/DesignThemed.h"

#include <QWidget>

#include <optional>

namespace PeloxDesignSystem {
class BrandCardGroupBox;
class DesignLabel;
}

namespace PeloxPatternKit {

class ContentCard : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    // Any of the three views may be null; the card takes ownership of the others.
    ContentCard(QString title, std::optional<QString> subtitle, QWidget* media, QWidget* content, QWidget* actions,
                QWidget* parent = nullptr);

    PeloxDesignSystem::DesignLabel* titleLabel() const { return m_title; }
    PeloxDesignSystem::DesignLabel* subtitleLabel() const { return m_subtitle; }
    QWidget* media() const { return m_media; }
    QWidget* content() const { return m_content; }
    QWidget* actions() const { return m_actions; }
    // The corner radius the media is clipped to.
    double mediaRadius() const;

    void designThemeDidChange() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clipMedia();

    PeloxDesignSystem::BrandCardGroupBox* m_box;
    PeloxDesignSystem::DesignLabel* m_title;
    PeloxDesignSystem::DesignLabel* m_subtitle = nullptr;
    QWidget* m_media;
    QWidget* m_content;
    QWidget* m_actions;
};

} // namespace PeloxPatternKit
