// One numbered step of a procedure: a round badge with the step number
// (white, or black where white would not read on the fill) beside the title, an optional subtitle, the instructions (wrapped over as
// many lines as they need), an optional remote picture 160 points high
// across the card's inner width (the same height while loading, loaded or
// failed, so the card never jumps), and optional label/value rows. Read
// only: no action, press or hover feedback. See KitBase.h.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QList>
#include <QPointer>
#include <QUrl>

#include <optional>

class QGridLayout;
class QHBoxLayout;
class QNetworkAccessManager;

namespace PeloxComponents::Kit {

class CardImageView;
class CardTextLabel;

struct StepCardModel {
    struct Detail {
        QString label;
        QString value;
        bool operator==(const Detail&) const = default;
    };

    int stepNumber = 1;
    QString title;
    QString instructions;
    std::optional<QString> subtitle;
    std::optional<QUrl> imageURL;
    QList<Detail> details;
    std::optional<QString> accessibilityIdentifier;
    bool operator==(const StepCardModel&) const = default;

    static StepCardModel make(int stepNumber, QString title, QString instructions);
    static StepCardModel withSubtitle(int stepNumber, QString title, QString subtitle, QString instructions);
    static StepCardModel withDetails(int stepNumber, QString title, QString instructions, QList<Detail> details);
    static StepCardModel withImage(int stepNumber, QString title, QString instructions, QUrl imageURL);
};

struct StepCardTheme {
    double cornerRadius = 16;
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 12;
    double stepCircleSize = 32;
    ThemeColor backgroundColor;
    ThemeColor primaryTextColor;
    ThemeColor secondaryTextColor;
    ThemeColor brandColor;
    ThemeFont headlineFont;
    ThemeFont subheadlineFont;
    ThemeFont captionFont;
    ThemeFont footnoteFont;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    bool usesGlassEffect = false;

    static StepCardTheme fromTheme(const Theme& theme);
    static StepCardTheme default_();
    static StepCardTheme compact();
};

class StepCardViewModel final : public KitViewModel {
public:
    explicit StepCardViewModel(StepCardModel model, QObject* parent = nullptr);

    const StepCardModel& model() const { return m_model; }

private:
    StepCardModel m_model;
};

// What the card shows apart from its surface.
struct StepCardContent {
    QString badgeText;
    // White, unless white would not read on the brand fill.
    ThemeColor badgeInk;
    double badgeSide = 32;
    bool showsSubtitle = false;
    bool showsPicture = false;
    double pictureHeight = 160;
    // The picture's corners: the card's radius less 4, never below 0.
    double pictureCornerRadius = 12;
    bool showsDetails = false;
    // Extra room above the detail rows, and between them.
    double detailsTopPadding = 4;
    double detailSpacing = 6;
    QString accessibleName;
    QString accessibilityIdentifier;
    bool operator==(const StepCardContent&) const = default;
};

KitCardLook stepCardLook(const StepCardTheme& theme, const StepCardViewModel& viewModel);
StepCardContent stepCardContent(const StepCardTheme& theme, const StepCardModel& model);

class StepCard final : public CardSurface {
    Q_OBJECT

public:
    StepCard(StepCardViewModel* viewModel, std::optional<StepCardTheme> theme = std::nullopt, QWidget* parent = nullptr,
             QNetworkAccessManager* network = nullptr);
    // A card over a view model of its own, made from the six values.
    static StepCard* create(int stepNumber, QString title, QString instructions, std::optional<QString> subtitle,
                            std::optional<QUrl> imageURL, QList<StepCardModel::Detail> details,
                            QWidget* parent = nullptr);

    StepCardViewModel* viewModel() const { return m_viewModel; }
    StepCardTheme effective() const;
    KitCardLook cardLook() const override;
    StepCardContent content() const;
    CardImageView* pictureView() const { return m_picture; }

protected:
    void styleContent() override;

private:
    QPointer<StepCardViewModel> m_viewModel;
    std::optional<StepCardTheme> m_explicitTheme;
    QWidget* m_badge;
    CardTextLabel* m_title;
    CardTextLabel* m_subtitle = nullptr;
    CardTextLabel* m_instructions;
    CardImageView* m_picture = nullptr;
    QWidget* m_details = nullptr;
    QGridLayout* m_detailRows = nullptr;
    QList<QPair<QLabel*, QLabel*>> m_detailLabels;
    QHBoxLayout* m_header;
};

} // namespace PeloxComponents::Kit
