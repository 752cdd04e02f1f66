// The kit's small status label: a short text on a rounded rectangle tinted
// by one of five styles. A solid fill puts contrasting text on the full
// colour; a soft fill puts the colour's own text on a pale tint of it, with a
// thin ring of the tint inside the outline. The neutral style always uses
// its own text colour.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace PeloxComponents::Kit {

struct StatusBadgeModel {
    enum class Style { success, warning, error, info, neutral };
    enum class Fill { solid, soft };

    QString text;
    Style style = Style::neutral;
    Fill fill = Fill::solid;

    static StatusBadgeModel success(QString text, Fill fill) { return {std::move(text), Style::success, fill}; }
    static StatusBadgeModel warning(QString text, Fill fill) { return {std::move(text), Style::warning, fill}; }
    static StatusBadgeModel error(QString text, Fill fill) { return {std::move(text), Style::error, fill}; }
    static StatusBadgeModel info(QString text, Fill fill) { return {std::move(text), Style::info, fill}; }
    static StatusBadgeModel neutral(QString text, Fill fill) { return {std::move(text), Style::neutral, fill}; }
    bool operator==(const StatusBadgeModel&) const = default;
};

struct StatusBadgeTheme {
    ThemeColor successColor;
    ThemeColor warningColor;
    ThemeColor errorColor;
    ThemeColor infoColor;
    ThemeColor neutralColor;
    ThemeColor textColor;
    ThemeColor neutralTextColor;
    ThemeFont font;
    double cornerRadius = 6;
    double horizontalPadding = 8;
    double verticalPadding = 4;
    bool usesGlassEffect = false;
    double softFillOpacity = 0.2;
    double ringWidth = 1;

    static StatusBadgeTheme fromTheme(const Theme& theme);
    static StatusBadgeTheme default_();

    ThemeColor color(StatusBadgeModel::Style style) const;
    ThemeColor foregroundColor(StatusBadgeModel::Style style, StatusBadgeModel::Fill fill) const;
    ThemeColor backgroundColor(StatusBadgeModel::Style style, StatusBadgeModel::Fill fill) const;
    // Clear for a solid fill.
    ThemeColor ringColor(StatusBadgeModel::Style style, StatusBadgeModel::Fill fill) const;
    bool operator==(const StatusBadgeTheme&) const = default;
};

class StatusBadgeViewModel final : public KitViewModel {
public:
    explicit StatusBadgeViewModel(StatusBadgeModel model = {}, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)) {}
    // Solid badges of each style.
    static StatusBadgeViewModel* success(const QString& text, QObject* parent = nullptr);
    static StatusBadgeViewModel* warning(const QString& text, QObject* parent = nullptr);
    static StatusBadgeViewModel* error(const QString& text, QObject* parent = nullptr);
    static StatusBadgeViewModel* info(const QString& text, QObject* parent = nullptr);
    static StatusBadgeViewModel* neutral(const QString& text, QObject* parent = nullptr);

    const StatusBadgeModel& model() const { return m_model; }
    void setModel(StatusBadgeModel model) { assign(m_model, std::move(model)); }

private:
    StatusBadgeModel m_model;
};

class StatusBadge final : public Themed<QWidget> {
    Q_OBJECT

public:
    StatusBadge(StatusBadgeViewModel* viewModel, std::optional<StatusBadgeTheme> theme = std::nullopt,
                QWidget* parent = nullptr);
    // A badge over its own view model.
    static StatusBadge* create(StatusBadgeModel model, std::optional<StatusBadgeTheme> theme = std::nullopt,
                               QWidget* parent = nullptr);

    StatusBadgeViewModel* viewModel() const { return m_viewModel; }
    StatusBadgeTheme effective() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<StatusBadgeViewModel> m_viewModel;
    std::optional<StatusBadgeTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
