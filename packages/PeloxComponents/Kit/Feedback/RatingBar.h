// One score against its maximum as a labelled bar: the label on the leading
// side (at least 60 points wide, so a column of bars lines up), a track with
// a filled part proportional to the score, and the score as "3/5" on the
// trailing side in monospaced digits. Read-only. The fill fraction is the
// score over the maximum, capped at 1; a maximum of 0 or less and a negative
// score fill nothing.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace PeloxComponents::Kit {

struct RatingBarModel {
    QString label;
    int value = 0;
    int maxValue = 5;

    // 0 to 1.
    double fraction() const;
    bool operator==(const RatingBarModel&) const = default;
};

double ratingBarFraction(int value, int maxValue);
// The score text, "3/5".
QString ratingBarScoreText(int value, int maxValue);

struct RatingBarTheme {
    ThemeColor fillColor;
    ThemeColor trackColor;
    ThemeColor labelColor;
    ThemeColor valueColor;
    ThemeFont labelFont;
    ThemeFont valueFont;
    double barHeight = 8;
    double cornerRadius = 4;
    bool usesGlassEffect = false;

    static RatingBarTheme fromTheme(const Theme& theme);
    static RatingBarTheme default_();
    bool operator==(const RatingBarTheme&) const = default;
};

class RatingBarViewModel final : public KitViewModel {
public:
    explicit RatingBarViewModel(RatingBarModel model = {}, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)) {}
    const RatingBarModel& model() const { return m_model; }

private:
    RatingBarModel m_model;
};

class RatingBar final : public Themed<QWidget> {
    Q_OBJECT

public:
    RatingBar(RatingBarViewModel* viewModel, std::optional<RatingBarTheme> theme = std::nullopt,
              QWidget* parent = nullptr);
    static RatingBar* create(const QString& label, int value, int maxValue,
                             std::optional<RatingBarTheme> theme = std::nullopt, QWidget* parent = nullptr);

    RatingBarTheme effective() const;
    // The track and the fill in widget coordinates, as painted.
    QRectF trackRect() const;
    QRectF fillRect() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<RatingBarViewModel> m_viewModel;
    std::optional<RatingBarTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
