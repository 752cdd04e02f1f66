/*
 * Draws a card that brings an earlier idea back into view: a header, a panel with the details and
 * a row of chips, and an optional footer. IdeaSparkCard and SomedayCard only convert their data to
 * a common ResurfaceContent; ResurfacedCard builds, styles and handles the mouse for both. Its
 * constructor records labels with a look number, and themeDidChange turns those into fonts and
 * colours before shortening the nudge to fit. IdeaChipRow measures and paints its chips itself,
 * using the same metrics for both so that the reserved height matches what is drawn.
 */
#include "CardGridKit/Overview/Views/IdeaSparkCard.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "CardGridKit/Views/CardChromeMetrics.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

namespace CardGridOverview {

using namespace Symbols::Literals;

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// Each value selects one case in ResurfacedCard::themeDidChange, which decides the font and colour
// of the label recorded with it.
enum IdeaLook { ideaKicker, ideaNudge, ideaGreeting, ideaCount, ideaSource, ideaTitle, ideaBody, ideaNote, ideaPosition };

// Measuring and painting both take their font from here. If they used different fonts, the
// reserved space and the drawn chips would no longer agree. The scaling turns a 10-point caption
// into 8.5 points.
QFont ideaChipFont(const PeloxComponents::ResolvedTheme& theme) {
    QFont font = theme.font(FontRole::caption2);
    font.setWeight(QFont::DemiBold);
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

// The accent bar beside the details: brand, accent and warning from top to bottom.
// The someday card's bar is the plain accent colour.
class IdeaAccentBar : public PeloxComponents::Themed<QWidget> {
public:
    // The width is fixed and the height is left to the layout, so the bar grows with the details
    // beside it.
    IdeaAccentBar(QWidget* parent, bool plainAccent) : Themed<QWidget>(parent), m_plainAccent(plainAccent) {
        setFixedWidth(5);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(rect()), theme().corners().small(), theme().corners().small());
        if (m_plainAccent) {
            painter.fillPath(bar, theme().color(ColorRole::brandAccent));
            return;
        }
        // The gradient runs over the widget's current height, so its middle colour sits halfway
        // down however tall the details are.
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, theme().color(ColorRole::brandPrimary));
        fill.setColorAt(0.5, theme().color(ColorRole::brandAccent));
        fill.setColorAt(1, theme().color(ColorRole::warning));
        painter.fillPath(bar, fill);
    }

private:
    bool m_plainAccent;
};

} // namespace

// A row of chips that falls back to one chip per line when it is too narrow. Its height therefore
// depends on its width, and it answers the layout's question through heightForWidth.
IdeaChipRow::IdeaChipRow(std::vector<IdeaChip> chips, QWidget* parent)
    : Themed<QWidget>(parent), m_chips(std::move(chips)) {
    setObjectName(QStringLiteral("ideaChips"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts consult heightForWidth only when the size policy carries this flag; without it the
    // stacked form would not get its extra height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The accent case breaks out to the return below the switch, which also gives a colour to a value
// outside the enum. With no default label, a compiler can warn when a new tint is not handled.
QColor IdeaChipRow::chipColor(IdeaChipRole role) const {
    switch (ideaChipTint(role)) {
    case IdeaChipTint::brandPrimary: return theme().color(ColorRole::brandPrimary);
    case IdeaChipTint::secondaryText: return theme().color(ColorRole::secondaryText);
    case IdeaChipTint::error: return theme().color(ColorRole::error);
    case IdeaChipTint::warning: return theme().color(ColorRole::warning);
    case IdeaChipTint::tertiaryText: return theme().color(ColorRole::tertiaryText);
    case IdeaChipTint::brandAccent: break;
    }
    return theme().color(ColorRole::brandAccent);
}

double IdeaChipRow::chipHeight() const {
    return QFontMetricsF(ideaChipFont(theme())).height() + 2 * theme().layout().spacingXS();
}

// Width of all chips on a single line. Each chip is 7 of padding on either side (14), a 10-wide
// icon, a small gap and its text; paintEvent uses the same sum, so the two must change together.
double IdeaChipRow::rowWidth() const {
    const QFontMetricsF metrics(ideaChipFont(theme()));
    double total = 0;
    for (const IdeaChip& chip : m_chips) {
        total += 14 + 10 + theme().layout().spacingXS() + metrics.horizontalAdvance(QString::fromStdString(chip.label));
    }
    // There is one gap fewer than there are chips: with a spacing of 8, three chips add 24 - 8 =
    // 16. The max makes an empty row come out as 8 - 8 = 0 rather than -8.
    return total + std::max<std::size_t>(1, m_chips.size()) * theme().layout().spacingSmall() -
           theme().layout().spacingSmall();
}

QSize IdeaChipRow::sizeHint() const { return {static_cast<int>(rowWidth()), static_cast<int>(chipHeight())}; }

// One line if the chips fit, otherwise a line for each chip. With a chip height of 18 and a gap of
// 4, three stacked chips need 3 * 22 = 66, which includes a gap below the last one. Rounding up
// keeps fractions from being cut off.
int IdeaChipRow::heightForWidth(int width) const {
    if (m_chips.empty()) return 0;
    if (rowWidth() <= width) return static_cast<int>(std::ceil(chipHeight()));
    return static_cast<int>(std::ceil(m_chips.size() * (chipHeight() + theme().layout().spacingXS())));
}

void IdeaChipRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    const QFont font = ideaChipFont(current);
    const QFontMetricsF metrics(font);
    // Uses the same comparison as heightForWidth, so the form that is painted is the one the
    // layout reserved room for.
    m_stacked = rowWidth() > width();
    const double h = chipHeight(), xs = current.layout().spacingXS();
    double x = 0, y = 0;
    for (const IdeaChip& chip : m_chips) {
        const QString label = QString::fromStdString(chip.label);
        const double w = 14 + 10 + xs + metrics.horizontalAdvance(label);
        const QRectF capsule(x, y, w, h);
        QColor colour = chipColor(chip.role);
        // The background wash is copied before the colour gets its own alpha, so the two
        // transparencies stay independent: 0.1 for the capsule, 0.92 for icon and text.
        QColor wash = colour;
        wash.setAlphaF(0.1f);
        QPainterPath shape;
        shape.addRoundedRect(capsule, h / 2, h / 2);
        painter.fillPath(shape, wash);
        colour.setAlphaF(0.92f);
        // Starts after 7 of padding and is centred vertically: in a capsule 18 high the 10-pixel
        // icon begins 4 below the top.
        painter.drawPixmap(QPointF(x + 7, y + (h - 10) / 2),
                           Symbols::pixmap(QString::fromStdString(chip.icon), 10, colour, devicePixelRatioF()));
        painter.setFont(font);
        painter.setPen(colour);
        // Begins where the icon and its gap end. The rectangle is one pixel wider than the
        // measured text, which leaves slack for rounding.
        painter.drawText(QRectF(x + 7 + 10 + xs, y, metrics.horizontalAdvance(label) + 1, h), Qt::AlignVCenter, label);
        // When stacked, x stays 0 and each chip moves down; otherwise y stays 0 and each chip
        // moves right by its own width plus the gap.
        if (m_stacked) {
            y += h + xs;
        } else {
            x += w + current.layout().spacingSmall();
        }
    }
}

// The overload of resurfaceContent for this data type does the conversion, and the base class does
// the rest. The data is needed only during construction, so it is taken by reference.
IdeaSparkCard::IdeaSparkCard(CardGridKit::CardSize, const IdeaSparkData& data, std::function<void()> onOpen,
                             std::function<void()> onShuffle, QWidget* parent)
    : ResurfacedCard(resurfaceContent(data), std::move(onOpen), std::move(onShuffle), parent) {
    setObjectName(QStringLiteral("ideaSparkCard"));
}

// Differs from the idea card in the content it passes to the base and in its object name;
// building, styling and clicks are shared.
SomedayCard::SomedayCard(CardGridKit::CardSize, const SomedayData& data, std::function<void()> onOpen,
                         std::function<void()> onShuffle, QWidget* parent)
    : ResurfacedCard(resurfaceContent(data), std::move(onOpen), std::move(onShuffle), parent) {
    setObjectName(QStringLiteral("somedayCard"));
}

// A single flag picks the colour for the badge, the count and the source pill, so these parts
// change together.
QColor ResurfacedCard::accentColor() const {
    return theme().color(m_data.accent ? ColorRole::brandAccent : ColorRole::brandPrimary);
}

// Builds the widgets once. Optional content decides which labels and buttons exist, and m_data is
// kept because the nudge is shortened from its full text again and again.
ResurfacedCard::ResurfacedCard(ResurfaceContent content, std::function<void()> onOpen, std::function<void()> onShuffle,
                               QWidget* parent)
    : CardGridSurface(parent), m_data(std::move(content)), m_onOpen(std::move(onOpen)),
      m_onShuffle(std::move(onShuffle)) {
    const auto add = [this](QLabel* label, int look) {
        m_looks.append({label, look});
        return label;
    };
    m_layout = new QVBoxLayout(this);
    // Header: badge, the card's label and the nudge, the greeting and the count.
    auto* header = new QHBoxLayout;
    // The badge shows a symbol, not text, so it is left out of m_looks and themeDidChange finds it
    // by name. Its 30-pixel size belongs with the 15-pixel corner radius set there.
    auto* badge = new QLabel(this);
    badge->setObjectName(QStringLiteral("ideaBadge"));
    badge->setFixedSize(30, 30);
    badge->setAlignment(Qt::AlignCenter);
    header->addWidget(badge, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(add(new QLabel(QString::fromStdString(m_data.kicker).toUpper(), this), ideaKicker));
    auto* nudge = add(new QLabel(QString::fromStdString(m_data.nudge), this), ideaNudge);
    nudge->setObjectName(QStringLiteral("ideaNudge"));
    // The nudge takes the room the header leaves and ends in an ellipsis when it does not fit.
    nudge->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nudge->setMinimumWidth(40);
    // Kept as a member because elideNudge must rewrite this label after each resize or theme
    // change.
    m_nudge = nudge;
    titles->addWidget(nudge);
    header->addLayout(titles, 1);
    auto* counter = new QVBoxLayout;
    counter->setSpacing(2);
    auto* greeting = add(new QLabel(QString::fromStdString(m_data.corner), this), ideaGreeting);
    greeting->setAlignment(Qt::AlignRight);
    counter->addWidget(greeting);
    if (m_data.count) {
        auto* count = add(new QLabel(QString::fromStdString(*m_data.count), this), ideaCount);
        count->setObjectName(QStringLiteral("ideaSparkCount"));
        count->setAlignment(Qt::AlignRight);
        counter->addWidget(count);
    }
    header->addLayout(counter);
    m_layout->addLayout(header);
    // The panel: accent bar and details, then the chips.
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("ideaPanel"));
    auto* panel = new QVBoxLayout(m_panel);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    // The same flag that drives accentColor makes the bar plain; without it the bar shows the
    // gradient.
    row->addWidget(new IdeaAccentBar(m_panel, m_data.accent));
    auto* details = new QVBoxLayout;
    auto* source = add(new QLabel(QString::fromStdString(m_data.pillText), m_panel), ideaSource);
    source->setObjectName(QStringLiteral("ideaSource"));
    details->addWidget(source, 0, Qt::AlignLeft);
    auto* title = add(new QLabel(QString::fromStdString(m_data.title), m_panel), ideaTitle);
    title->setObjectName(QStringLiteral("ideaTitle"));
    title->setWordWrap(true);
    details->addWidget(title);
    auto* body = add(new QLabel(QString::fromStdString(m_data.body), m_panel), ideaBody);
    body->setWordWrap(true);
    details->addWidget(body);
    if (m_data.note) {
        auto* note = add(new QLabel(QString::fromStdString(*m_data.note), m_panel), ideaNote);
        note->setObjectName(QStringLiteral("ideaNote"));
        note->setWordWrap(true);
        details->addWidget(note);
    }
    row->addLayout(details, 1);
    panel->addLayout(row);
    // Pushes the chips to the bottom of the panel, so spare height falls between the details and
    // the chips.
    panel->addStretch(1);
    panel->addWidget(new IdeaChipRow(m_data.chips, m_panel));
    // The panel is the only item with a stretch, so it absorbs the height that header and footer
    // do not use.
    m_layout->addWidget(m_panel, 1);
    // The pointing hand and the spoken name appear only when a click would do something;
    // mouseReleaseEvent tests the same callback.
    if (m_onOpen) {
        m_panel->setCursor(Qt::PointingHandCursor);
        m_panel->setAccessibleName(QString::fromStdString(m_data.accessibilityLabel));
    }
    // Both buttons live in the footer, so they need a position text as well as their callbacks.
    // Opening by a click on the panel does not depend on the footer.
    if (m_data.position) {
        auto* footer = new QHBoxLayout;
        auto* position = add(new QLabel(QString::fromStdString(*m_data.position), this), ideaPosition);
        position->setObjectName(QStringLiteral("ideaPosition"));
        footer->addWidget(position);
        footer->addStretch(1);
        if (m_onShuffle) {
            auto* shuffle = new QPushButton(this);
            shuffle->setObjectName(QStringLiteral("ideaShuffle"));
            shuffle->setToolTip(QString::fromStdString(m_data.shuffleTip));
            shuffle->setAccessibleName(QString::fromStdString(m_data.shuffleTip));
            shuffle->setFixedSize(28, 24);
            // Safe from an empty std::function because the button is created only when the
            // callback is set; the same holds for the open button below.
            connect(shuffle, &QPushButton::clicked, this, [this] { m_onShuffle(); });
            footer->addWidget(shuffle);
        }
        if (m_onOpen) {
            auto* open = new QPushButton(tr("Open"), this);
            open->setObjectName(QStringLiteral("ideaOpen"));
            open->setToolTip(QString::fromStdString(m_data.openTip));
            connect(open, &QPushButton::clicked, this, [this] { m_onOpen(); });
            footer->addWidget(open);
        }
        m_layout->addLayout(footer);
    }
    themeDidChange();
}

// A new card width changes the room left for the nudge, so its text has to be fitted again.
void ResurfacedCard::resizeEvent(QResizeEvent* event) {
    CardGridSurface::resizeEvent(event);
    elideNudge();
}

// Works from the full nudge in m_data, not from the label's current text; otherwise a nudge once
// cut would stay cut after the card grows. The full text moves to the tooltip only while it is
// shortened, and the tooltip is cleared when everything fits.
void ResurfacedCard::elideNudge() {
    if (m_nudge == nullptr) return;
    const QString full = QString::fromStdString(m_data.nudge);
    // Measures with the label's own font, so a new font must be set before this runs. The max
    // keeps the available width at 1 or more.
    m_nudge->setText(QFontMetrics(m_nudge->font()).elidedText(full, Qt::ElideRight, std::max(1, m_nudge->width())));
    m_nudge->setToolTip(m_nudge->text() == full ? QString() : full);
}

// The panel is a direct child of the card, so its geometry and the event position share the card's
// coordinates and can be compared without mapping. Other buttons, other places and a card without
// a callback go to the base class.
void ResurfacedCard::mouseReleaseEvent(QMouseEvent* event) {
    // The idea panel acts as a button when the host can open the idea.
    if (m_onOpen && event->button() == Qt::LeftButton && m_panel->geometry().contains(event->position().toPoint())) {
        m_onOpen();
        return;
    }
    CardGridSurface::mouseReleaseEvent(event);
}

// Restyles the existing widgets from the current theme. It can be called repeatedly, as each font,
// colour and style sheet is derived afresh.
void ResurfacedCard::themeDidChange() {
    const auto& current = theme();
    const int padding = static_cast<int>(CardGridViews::CardChromeMetrics::contentPadding());
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(static_cast<int>(current.layout().spacingMedium()));
    const QColor brand = accentColor();
    if (auto* badge = findChild<QLabel*>(QStringLiteral("ideaBadge"))) {
        QColor wash = brand;
        wash.setAlphaF(m_data.accent ? 0.15f : 0.14f);
        badge->setPixmap(Symbols::pixmap(QString::fromStdString(m_data.badgeIcon), 16, brand, devicePixelRatioF()));
        // A radius of 15 on the 30-pixel badge makes a full circle. The colour is written with its
        // alpha first, the form in which a Qt style sheet reads eight hex digits, so the wash
        // stays translucent. The selector names the badge so the rule applies to it alone.
        badge->setStyleSheet(QStringLiteral("QLabel#ideaBadge { background: %1; border-radius: 15px; }")
                                 .arg(wash.name(QColor::HexArgb)));
    }
    const auto font = [&](FontRole role, QFont::Weight weight = QFont::Normal) {
        QFont f = current.font(role);
        if (weight != QFont::Normal) f.setWeight(weight);
        return f;
    };
    // Primary text is the starting colour, and a case replaces it only where the look differs; the
    // nudge and the title keep it.
    for (const auto& [label, look] : m_looks) {
        QFont f;
        QColor colour = current.color(ColorRole::primaryText);
        switch (look) {
        case ideaKicker: f = font(FontRole::caption, QFont::DemiBold); colour = current.color(ColorRole::secondaryText); break;
        case ideaNudge: f = font(FontRole::title3); break;
        case ideaGreeting: f = font(FontRole::caption2); colour = current.color(ColorRole::tertiaryText); break;
        case ideaCount: f = font(FontRole::caption2, QFont::DemiBold); colour = brand; break;
        case ideaSource: {
            f = font(FontRole::caption2, QFont::Bold);
            colour = brand;
            QColor wash = brand;
            wash.setAlphaF(0.12f);
            // Only a style sheet gives the label its rounded background and padding, so the pill's
            // spacing is written here from the theme and has to be rebuilt with it. Font and text
            // colour still follow the common path below.
            label->setStyleSheet(QStringLiteral("QLabel#ideaSource { background: %1; border-radius: 8px; padding: %2px %3px; }")
                                     .arg(wash.name(QColor::HexArgb))
                                     .arg(current.layout().spacingXS())
                                     .arg(current.layout().spacingSmall()));
            break;
        }
        case ideaTitle: f = font(FontRole::title1); break;
        case ideaBody: f = font(FontRole::footnote); colour = current.color(ColorRole::secondaryText); break;
        case ideaNote: f = font(FontRole::caption); colour = current.color(ColorRole::tertiaryText); break;
        case ideaPosition: f = font(FontRole::caption2); colour = current.color(ColorRole::tertiaryText); break;
        }
        label->setFont(f);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    // The button is missing when there is no position or no shuffle callback, so it is looked up
    // rather than assumed.
    if (auto* shuffle = findChild<QPushButton*>(QStringLiteral("ideaShuffle"))) {
        shuffle->setIcon(QIcon(Symbols::pixmap(QString::fromLatin1("shuffle"_symbol), 14, current.color(ColorRole::secondaryText),
                                               devicePixelRatioF())));
    }
    CardGridSurface::themeDidChange();
    // Comes last because the loop above may have changed the nudge's font, and a text fitted to
    // the old font could be too long or cut too early.
    elideNudge();
}

} // namespace CardGridOverview

#include "moc_IdeaSparkCard.cpp"
