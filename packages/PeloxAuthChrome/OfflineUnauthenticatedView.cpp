/*
 * Two private painted widgets, a pulsing badge and a text block, are stacked with a spinner and an
 * optional button in one column by the view's constructor. Both painted widgets ask the theme for
 * colours and fonts inside their paint and size code, so nothing themed is cached. Showing the
 * badge starts an animation whose ticks request repaints, and hiding it stops them. The view
 * itself paints only a translucent background and passes button presses to the caller's function.
 */
#include "PeloxAuthChrome/OfflineUnauthenticatedView.h"

#include "PeloxPatternKit/Widgets/WidgetSpinner.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace PeloxAuthChrome {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

namespace detail {

// The 96-point circle in the brand colour at 8 % with the symbol on top; the
// symbol pulses (fades down and back) for as long as the badge is shown,
// standing still under reduced motion.
class OfflineBadge : public PeloxComponents::Themed<QWidget> {
public:
    explicit OfflineBadge(QWidget* parent) : Themed<QWidget>(parent) {
        setObjectName(QStringLiteral("offlineBadge"));
        setFixedSize(96, 96);
        m_pulse.setStartValue(1.0);
        // One loop fades from 1.0 to 0.35 at 800 ms and back to 1.0 at 1600 ms; equal ends let the
        // endless loop restart without a jump.
        m_pulse.setKeyValueAt(0.5, 0.35);
        m_pulse.setEndValue(1.0);
        m_pulse.setDuration(1600);
        m_pulse.setLoopCount(-1);
        // paintEvent() reads the current value itself, so a tick only has to schedule a repaint.
        connect(&m_pulse, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

protected:
    void showEvent(QShowEvent*) override {
        // Read at each show, so a change of the setting while the badge is visible counts from the
        // next show on.
        if (!PeloxDesignSystem::effectiveReduceMotion(this)) {
            m_pulse.start();
        }
    }
    // An endless animation would otherwise go on ticking for a hidden widget.
    void hideEvent(QHideEvent*) override { m_pulse.stop(); }

    void paintEvent(QPaintEvent*) override {
        const QColor brand = theme().color(ColorRole::brandPrimary);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor circle = brand;
        circle.setAlphaF(0.08F);
        painter.setPen(Qt::NoPen);
        painter.setBrush(circle);
        painter.drawEllipse(rect());
        constexpr int symbol = 40;
        // Set after the circle is drawn, so only the symbol fades. The state is tested because a
        // stopped animation can still hold a half-faded value.
        painter.setOpacity(m_pulse.state() == QAbstractAnimation::Running ? m_pulse.currentValue().toDouble() : 1.0);
        painter.drawPixmap((width() - symbol) / 2, (height() - symbol) / 2,
                           Symbols::pixmap("wifi.slash"_symbol, symbol, brand, devicePixelRatioF()));
    }

private:
    QVariantAnimation m_pulse;
};

// The title and the explanation, centred, the explanation wrapped in a column
// of at most 420 points.
class OfflineMessage : public PeloxComponents::Themed<QWidget> {
public:
    OfflineMessage(QString title, QString body, QWidget* parent)
        : Themed<QWidget>(parent), m_title(std::move(title)), m_body(std::move(body)) {
        setObjectName(QStringLiteral("offlineMessage"));
        // The text is painted rather than held in child labels, so this name is what assistive
        // technology can read.
        setAccessibleName(m_title + QLatin1Char('\n') + m_body);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const QFontMetrics title(titleFont());
        // A title 28 high over a body wrapped to 40 gives 28 + 8 + 40 = 76.
        return {maximumBodyWidth, title.height() + textSpacing + bodyRect(maximumBodyWidth).height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto& resolved = theme();
        QPainter painter(this);
        const QFont title = titleFont();
        painter.setFont(title);
        painter.setPen(resolved.color(ColorRole::primaryText));
        const int titleHeight = QFontMetrics(title).height();
        painter.drawText(QRect(0, 0, width(), titleHeight), Qt::AlignHCenter | Qt::AlignTop, m_title);
        painter.setFont(resolved.font(FontRole::callout));
        painter.setPen(resolved.color(ColorRole::secondaryText));
        // A width of 500 gives a column of 420 starting at x = 40; a width of 300 gives one of 300
        // starting at 0.
        const int column = std::min(width(), maximumBodyWidth);
        painter.drawText(QRect((width() - column) / 2, titleHeight + textSpacing, column, height()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_body);
    }

private:
    static constexpr int maximumBodyWidth = 420;
    static constexpr int textSpacing = 8;

    // Shared by sizeHint() and paintEvent(), so the measured title height matches the drawn one.
    QFont titleFont() const {
        QFont font = theme().font(FontRole::title2);
        font.setBold(true);
        return font;
    }
    // Wraps with the same font and word-wrap flag as paintEvent(); the height of 10000 is only
    // room for the text to grow into.
    QRect bodyRect(int width) const {
        return QFontMetrics(theme().font(FontRole::callout))
            .boundingRect(QRect(0, 0, width, 10000), Qt::AlignHCenter | Qt::TextWordWrap, m_body);
    }

    QString m_title;
    QString m_body;
};

} // namespace detail

OfflineUnauthenticatedView::OfflineUnauthenticatedView(std::function<void()> onRetry, QWidget* parent)
    : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("offlineUnauthenticatedView"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(24);
    column->setContentsMargins(20, 20, 20, 20);
    column->addStretch(1);
    column->addWidget(new detail::OfflineBadge(this), 0, Qt::AlignHCenter);
    column->addWidget(new detail::OfflineMessage(
                          tr("You're offline"),
                          tr("Sign-in needs an internet connection. We'll bring you in the moment we're back online."),
                          this),
                      0, Qt::AlignHCenter);
    auto* spinner = new PeloxPatternKit::WidgetSpinner(tr("Waiting for the network"), this);
    spinner->setObjectName(QStringLiteral("offlineSpinner"));
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    // Calling an empty std::function throws, so the button exists only when there is something to
    // call.
    if (onRetry) {
        auto* retry = new QPushButton(tr("Check Connection"), this);
        retry->setObjectName(QStringLiteral("checkConnectionButton"));
        retry->setDefault(true);
        // The large control size: taller, with room on both sides of the title.
        retry->setMinimumSize(retry->sizeHint() + QSize(32, 8));
        connect(retry, &QPushButton::clicked, this, [onRetry = std::move(onRetry)] { onRetry(); });
        column->addWidget(retry, 0, Qt::AlignHCenter);
    }
    // With the stretch above, 300 spare pixels split into about 100 above and 200 below.
    column->addStretch(1);
    column->addStretch(1);
}

void OfflineUnauthenticatedView::paintEvent(QPaintEvent*) {
    QColor background = theme().color(ColorRole::primaryBackground);
    background.setAlphaF(0.4F);
    QPainter(this).fillRect(rect(), background);
}

} // namespace PeloxAuthChrome

#include "moc_OfflineUnauthenticatedView.cpp"
