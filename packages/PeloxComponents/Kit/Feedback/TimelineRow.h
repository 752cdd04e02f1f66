// One entry of a vertical timeline: a tinted circle with a symbol and an
// optional connector line below it on the left; a title, a subtitle (at most
// two lines) and a timestamp on the right. A click toggles a highlight that
// enlarges the circle to 1.1. The derived theme's timestamp colour is a text
// colour that reads on the window background (readable ink).
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QVariantAnimation;

namespace PeloxComponents::Kit {

// Plain value describing what a row shows. The highlight is not part of it, so it belongs to
// neither comparison nor hash.
struct TimelineRowModel {
    QString icon;
    ThemeColor color;
    QString title;
    QString subtitle;
    QString timestamp;
    // Of the factories, only withoutConnector turns this off; completed, pending and failed go
    // through withConnector.
    bool showConnector = true;

    static TimelineRowModel withConnector(QString icon, ThemeColor color, QString title, QString subtitle,
                                          QString timestamp);
    static TimelineRowModel withoutConnector(QString icon, ThemeColor color, QString title, QString subtitle,
                                             QString timestamp);
    static TimelineRowModel completed(QString title, QString subtitle, QString timestamp);
    static TimelineRowModel pending(QString title, QString subtitle, QString timestamp);
    static TimelineRowModel failed(QString title, QString subtitle, QString timestamp);
    bool operator==(const TimelineRowModel&) const = default;
};

size_t qHash(const TimelineRowModel& model, size_t seed = 0);

// Sizes, fonts and colours of a row. The defaults below also serve fromTheme, which sets no sizes,
// so changing one alters derived themes but not the presets, which pass their own numbers.
struct TimelineRowTheme {
    // Diameter of the circle before highlighting. It also sets where the text starts and the row's
    // minimum height.
    double iconContainerSize = 40;
    double iconSize = 18;
    double connectorWidth = 2;
    double spacing = 12;
    // Space above the circle and below the connector, also used as the labels' top and bottom
    // margin.
    double verticalPadding = 4;
    ThemeFont titleFont;
    // Replaces whatever weight titleFont carries when the row applies its theme.
    FontWeight titleFontWeight = FontWeight::semibold;
    ThemeFont subtitleFont;
    ThemeFont timestampFont;
    ThemeColor titleColor;
    ThemeColor subtitleColor;
    ThemeColor timestampColor;
    // Factor on the tint's own alpha, not a replacement for it.
    double connectorOpacity = 0.2;
    ThemeAnimation highlightAnimation = ThemeAnimation::easeInOut(0.2);

    static TimelineRowTheme fromTheme(const Theme& theme);
    static TimelineRowTheme default_();
    static TimelineRowTheme compact();
    static TimelineRowTheme large();
    bool operator==(const TimelineRowTheme&) const = default;
};

// Holds the content and the highlight separately, so setModel leaves the highlight as it was.
class TimelineRowViewModel final : public KitViewModel {
public:
    explicit TimelineRowViewModel(TimelineRowModel model, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)) {}
    // With a null parent the caller has to delete the result, because a row given this object only
    // watches it.
    static TimelineRowViewModel* completed(QString title, QString subtitle, QString timestamp, QObject* parent = nullptr);
    static TimelineRowViewModel* pending(QString title, QString subtitle, QString timestamp, QObject* parent = nullptr);
    static TimelineRowViewModel* failed(QString title, QString subtitle, QString timestamp, QObject* parent = nullptr);

    const TimelineRowModel& model() const { return m_model; }
    void setModel(TimelineRowModel model) { assign(m_model, std::move(model)); }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted) { assign(m_highlighted, highlighted); }
    void toggleHighlight() { assign(m_highlighted, !m_highlighted); }

private:
    TimelineRowModel m_model;
    bool m_highlighted = false;
};

// The circle's scale for the highlight.
inline double timelineCircleScale(bool highlighted) { return highlighted ? 1.1 : 1.0; }

class TimelineRow final : public Themed<QWidget> {
    Q_OBJECT

public:
    TimelineRow(TimelineRowViewModel* viewModel, std::optional<TimelineRowTheme> theme = std::nullopt,
                QWidget* parent = nullptr);

    // Null once the view model has been destroyed, even while the row lives on.
    TimelineRowViewModel* viewModel() const { return m_viewModel; }
    TimelineRowTheme effective() const;
    // The scale being painted now. During an animation this is the latest tick's value, not the
    // target.
    double circleScale() const { return m_scale; }

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Brings labels, margins and scale in line with the model and theme. Model changes pass true;
    // construction and theme changes pass false.
    void apply(bool animate);

    // Watched, not owned: it clears itself when the view model goes, and the row checks it before
    // use.
    QPointer<TimelineRowViewModel> m_viewModel;
    // Set at construction only, as the class has no setter for it.
    std::optional<TimelineRowTheme> m_explicitTheme;
    // The labels and the animation are children of the row and are deleted with it.
    QLabel* m_title;
    QLabel* m_subtitle;
    QLabel* m_timestamp;
    QVariantAnimation* m_highlight;
    double m_scale = 1.0;
};

} // namespace PeloxComponents::Kit
