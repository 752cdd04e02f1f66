// One item as a card: an optional small upper-case section title, a row of
// an optional remote picture beside the title (at most two lines) and an
// optional subtitle (one line), an optional row of tag chips, and an
// optional badge pinned 8 points in from the top trailing corner, over the
// content, its text in a colour that reads on its fill. With a tap action the whole card is a button (mouse, Space or
// Enter) that shrinks to 0.97 while pressed; every tap runs the action, a
// second tap while the first still runs included. See KitBase.h.
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <optional>

class QHBoxLayout;
class QNetworkAccessManager;

namespace PeloxComponents::Kit {

class CardImageView;
class CardTextLabel;
class KitPressTracker;
class TagChip;

struct DetailCardModel {
    std::optional<QString> sectionTitle;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QUrl> imageURL;
    QStringList tags;
    std::optional<QString> badge;
    bool operator==(const DetailCardModel&) const = default;

    static DetailCardModel titled(QString title);
    static DetailCardModel titled(QString title, QString subtitle);
    static DetailCardModel withTags(QString title, QStringList tags);
    static DetailCardModel withBadge(QString title, QString badge);
};

struct DetailCardTheme {
    ThemeColor backgroundColor;
    ThemeColor primaryTextColor;
    ThemeColor secondaryTextColor;
    // Tints the focus ring of a tappable card.
    ThemeColor brandColor;
    ThemeColor badgeBackgroundColor;
    ThemeColor badgeTextColor;
    ThemeColor imageBackgroundColor;
    ThemeColor imagePlaceholderColor;
    ThemeFont sectionTitleFont;
    ThemeFont titleFont;
    ThemeFont subtitleFont;
    ThemeFont captionFont;
    double cornerRadius = 16;
    double imageCornerRadius = 12;
    QSizeF imageSize{64, 64};
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 12;
    double sectionTitleKerning = 2.8;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    bool usesGlassEffect = false;

    static DetailCardTheme fromTheme(const Theme& theme);
    static DetailCardTheme default_();
    static DetailCardTheme compact();
};

class DetailCardViewModel final : public KitViewModel {
public:
    explicit DetailCardViewModel(DetailCardModel model, KitAction onTap = {}, QObject* parent = nullptr);
    static DetailCardViewModel* withTitle(QString title, QObject* parent = nullptr);
    static DetailCardViewModel* withTitle(QString title, QString subtitle, QObject* parent = nullptr);
    static DetailCardViewModel* withTags(QString title, QStringList tags, QObject* parent = nullptr);

    const DetailCardModel& model() const { return m_model; }
    // Every write notifies.
    void setOnTap(KitAction onTap);
    bool isTappable() const { return static_cast<bool>(m_onTap); }
    bool hasTags() const { return !m_model.tags.isEmpty(); }
    // Runs the action, when there is one; no guard against overlapping runs.
    QCoro::Task<> handleTap();

private:
    DetailCardModel m_model;
    KitAction m_onTap;
};

// What the card shows apart from its surface.
struct DetailCardContent {
    std::optional<QString> sectionTitle; // already in upper case
    bool showsImage = false;
    QSizeF imageSize;
    // The placeholder symbol's side (0.35 of the image width).
    double placeholderSide = 0;
    int titleLineLimit = 2;
    bool showsSubtitle = false;
    QStringList tags;
    std::optional<QString> badge;
    // The badge text's colour: the theme's, unless it would not read on the
    // badge fill (then the more readable of black and white).
    ThemeColor badgeInk;
    // The badge's distance from the card's top and trailing edges.
    double badgeInset = 8;
    // The scale while pressed (1 for a card that is no button).
    double pressScale = 1;
    bool operator==(const DetailCardContent&) const = default;
};

KitCardLook detailCardLook(const DetailCardTheme& theme, const DetailCardViewModel& viewModel);
DetailCardContent detailCardContent(const DetailCardTheme& theme, const DetailCardViewModel& viewModel);

class DetailCard final : public CardSurface {
    Q_OBJECT

public:
    DetailCard(DetailCardViewModel* viewModel, std::optional<DetailCardTheme> theme = std::nullopt,
               QWidget* parent = nullptr, QNetworkAccessManager* network = nullptr);

    DetailCardViewModel* viewModel() const { return m_viewModel; }
    DetailCardTheme effective() const;
    KitCardLook cardLook() const override;
    DetailCardContent content() const;
    CardImageView* imageView() const { return m_image; }
    KitPressTracker* pressTracker() const { return m_press; }
    // The scale the card draws at now (1 unless pressed).
    double shownScale() const;
    QList<TagChip*> tagChips() const { return m_chips; }
    // The badge capsule, when the model has a badge.
    QWidget* badge() const { return m_badge; }

protected:
    void styleContent() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tap();
    void placeBadge();
    void followPress();

    QPointer<DetailCardViewModel> m_viewModel;
    std::optional<DetailCardTheme> m_explicitTheme;
    KitPressTracker* m_press;
    CardTextLabel* m_sectionTitle = nullptr;
    CardImageView* m_image = nullptr;
    CardTextLabel* m_title;
    CardTextLabel* m_subtitle = nullptr;
    QList<TagChip*> m_chips;
    QWidget* m_badge = nullptr;
    QHBoxLayout* m_row;
    QHBoxLayout* m_tagRow = nullptr;
};

} // namespace PeloxComponents::Kit
