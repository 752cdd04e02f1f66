// One media item as a horizontal card: an image area (a remote picture, a
// picture among the application's resources, or a placeholder), a title
// and an optional subtitle, and a chevron while the card is tappable. It is
// tappable (mouse, Space or Enter) while its view model has a tap action and
// is not disabled; a disabled card is dimmed (0.6). See KitBase.h.
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QPointer>
#include <QUrl>

#include <optional>

class QHBoxLayout;

namespace PeloxComponents::Kit {

class CardImageView;

struct MediaCardModel {
    QString title;
    std::optional<QString> subtitle;
    // Wins over imageName when set.
    std::optional<QUrl> imageURL;
    // A picture among the application's resources (":/<name>").
    std::optional<QString> imageName;
    bool operator==(const MediaCardModel&) const = default;
};

struct MediaCardTheme {
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor subtitleColor;
    ThemeColor imageBackgroundColor;
    ThemeColor imagePlaceholderColor;
    ThemeFont titleFont;
    ThemeFont subtitleFont;
    double cornerRadius = 16;
    double imageCornerRadius = 12;
    QSizeF imageSize{80, 80};
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 12;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    bool usesGlassEffect = false;
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.2);

    static MediaCardTheme fromTheme(const Theme& theme);
    static MediaCardTheme default_();
    static MediaCardTheme compact();
    static MediaCardTheme large();
};

class MediaCardViewModel final : public KitViewModel {
public:
    MediaCardViewModel(MediaCardModel model, bool isDisabled = false, KitAction onTap = {}, QObject* parent = nullptr);

    const MediaCardModel& model() const { return m_model; }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }
    bool hasTapAction() const { return static_cast<bool>(m_onTap); }
    // Every write notifies.
    void setOnTap(KitAction onTap);
    bool isTappable() const { return m_onTap && !m_isDisabled; }
    // Runs the action unless there is none or the card is disabled (read
    // when it runs, not when it was tapped).
    QCoro::Task<> handleTap();

private:
    MediaCardModel m_model;
    bool m_isDisabled = false;
    KitAction m_onTap;
};

KitCardLook mediaCardLook(const MediaCardTheme& theme, const MediaCardViewModel& viewModel);

class MediaCard final : public CardSurface {
    Q_OBJECT

public:
    MediaCard(MediaCardViewModel* viewModel, std::optional<MediaCardTheme> theme = std::nullopt,
              QWidget* parent = nullptr);

    MediaCardViewModel* viewModel() const { return m_viewModel; }
    MediaCardTheme effective() const;
    KitCardLook cardLook() const override;
    CardImageView* imageView() const { return m_image; }
    bool showsChevron() const;

protected:
    void styleContent() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tap();

    QPointer<MediaCardViewModel> m_viewModel;
    std::optional<MediaCardTheme> m_explicitTheme;
    CardImageView* m_image;
    QLabel* m_title;
    QLabel* m_subtitle = nullptr;
    QLabel* m_chevron;
    QHBoxLayout* m_row;
};

} // namespace PeloxComponents::Kit
