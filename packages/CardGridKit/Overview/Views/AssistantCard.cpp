/*
 * Types a message out cluster by cluster on one timer, blinks a cursor on a second, and keeps a
 * row of chips under the text. Both timers and setMessage end in refreshLine, which rebuilds the
 * shown line from the text typed so far and the cursor flag. Showing the widget restarts the
 * typing and the blinking, and hiding it stops both timers. Fonts, colours and spacing are set in
 * themeDidChange, and each chip cuts its own label again when its width or font changes.
 */
#include "CardGridKit/Overview/Views/AssistantCard.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QVBoxLayout>

#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChrome.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "platform/Symbols/Symbols.h"

namespace CardGridOverview {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// A quick-action chip: its label on one line, cut at the end when the chip's
// share of the row is narrower than the label, so the chips always share the
// row evenly.
class AssistantChip : public QPushButton {
public:
    AssistantChip(QString label, QWidget* parent) : QPushButton(label, parent), m_label(std::move(label)) {}
    const QString& label() const { return m_label; }
    // A zero width lets the layout squeeze a chip below its label; the button's own hint would
    // hold a long label's chip wider than its share.
    QSize minimumSizeHint() const override { return {0, QPushButton::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        shortenLabel();
    }
    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::FontChange) shortenLabel();
    }

private:
    // Works out the room left for text: a chip 100 wide with a 16 wide icon and an average
    // character of 6 leaves 100 − 16 − 24 = 60.
    void shortenLabel() {
        // The room beside the icon, inside the padding the style sheet gives.
        const int room = width() - iconSize().width() - 4 * fontMetrics().averageCharWidth();
        // Cuts from the full m_label, not from text(), so a chip that grows again gets its lost
        // characters back.
        const QString shown = assistantChipLabel(m_label, font(), room);
        if (text() != shown) setText(shown);
    }

    QString m_label;
};

} // namespace

// A negative width, which a chip narrower than its icon and padding passes in, counts as zero.
QString assistantChipLabel(const QString& label, const QFont& font, int width) {
    return QFontMetrics(font).elidedText(label, Qt::ElideRight, std::max(0, width));
}

AssistantBody::AssistantBody(QString message, std::vector<AssistantQuickAction> actions, QWidget* parent)
    : Themed<QWidget>(parent), m_message(std::move(message)) {
    setObjectName(QStringLiteral("assistantBody"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The whole message at its full height, four points between its lines.
    m_line = new CardGridCards::CardText({}, {FontRole::body}, CardGridCards::CardTint(ColorRole::secondaryText), 0, this);
    m_line->setObjectName(QStringLiteral("assistantMessage"));
    m_line->setLineSpacing(4);
    layout->addWidget(m_line);
    layout->addStretch(1);
    auto* chips = new QHBoxLayout;
    for (const AssistantQuickAction& action : actions) {
        auto* chip = new AssistantChip(QString::fromStdString(action.label), this);
        chip->setObjectName(QStringLiteral("assistantChip-%1").arg(QString::fromStdString(action.label)));
        // Kept on the chip so that themeDidChange can draw the icon again in the theme's colour.
        chip->setProperty("symbol", QString::fromStdString(action.icon));
        chip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Equal shares of the row, whatever the labels' lengths.
        chips->addWidget(chip, 1);
    }
    layout->addLayout(chips);
    m_typing = new QTimer(this);
    m_typing->setInterval(30);
    connect(m_typing, &QTimer::timeout, this, [this] {
        if (!typeNext()) m_typing->stop();
    });
    m_blink = new QTimer(this);
    m_blink->setInterval(500);
    connect(m_blink, &QTimer::timeout, this, &AssistantBody::toggleCursor);
    // Comes last because it sets the layout's spacing and styles the chips it finds among the
    // children. No typing starts here; that waits for the show event.
    themeDidChange();
}

void AssistantBody::setMessage(QString message) {
    m_message = std::move(message);
    restartTyping();
}

// Goes back to an empty line. With m_typesOut off, the loop runs through the whole message at
// once. Otherwise the timer starts only on a visible widget; a message set while hidden is typed
// when showEvent calls this again. Starting a timer that already runs just begins a new interval,
// so a message can be replaced halfway.
void AssistantBody::restartTyping() {
    m_displayed.clear();
    m_position = 0;
    if (!m_typesOut) {
        while (typeNext()) {
        }
    }
    refreshLine();
    if (isVisible() && m_typesOut) m_typing->start();
}

// m_position counts UTF-16 units, not characters, and marks where the text in m_displayed ends
// within m_message.
bool AssistantBody::typeNext() {
    if (m_position >= m_message.size()) return false;
    // One extended grapheme cluster at a time, never part of one.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_message);
    graphemes.setPosition(m_position);
    qsizetype next = graphemes.toNextBoundary();
    // The finder gives −1 when there is no further boundary; taking the rest of the message keeps
    // the position moving.
    if (next < 0) next = m_message.size();
    // A flag is a pair of regional indicators; keep the pair together where
    // the boundary finder splits it.
    const auto regionalIndicatorAt = [this](qsizetype at) {
        // The bounds test goes first because the index may be the end of the message.
        if (at + 1 >= m_message.size() || !m_message.at(at).isHighSurrogate()) return false;
        const char32_t code = QChar::surrogateToUcs4(m_message.at(at), m_message.at(at + 1));
        return code >= 0x1F1E6 && code <= 0x1F1FF;
    };
    // One indicator takes two UTF-16 units. If the finder splits a flag at position 0, next is 2;
    // with indicators at 0 and at 2 it moves to 4, so both halves appear in one step.
    if (next == m_position + 2 && regionalIndicatorAt(m_position) && regionalIndicatorAt(next)) next += 2;
    m_displayed += m_message.mid(m_position, next - m_position);
    m_position = next;
    refreshLine();
    // Already false on the step that shows the last cluster: for "Hi" the first call gives true
    // and the second false, and the timer stops there.
    return m_position < m_message.size();
}

void AssistantBody::toggleCursor() {
    m_cursorVisible = !m_cursorVisible;
    refreshLine();
}

QString AssistantBody::shownText() const {
    return QString::fromStdString(assistantShownText(m_displayed.toStdString(), m_cursorVisible));
}

void AssistantBody::refreshLine() { m_line->setText(shownText()); }

void AssistantBody::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    restartTyping();
    m_blink->start();
}

void AssistantBody::hideEvent(QHideEvent* event) {
    Themed<QWidget>::hideEvent(event);
    m_typing->stop();
    m_blink->stop();
}

void AssistantBody::themeDidChange() {
    const auto& current = theme();
    layout()->setSpacing(static_cast<int>(current.layout().spacingMedium()));
    const QColor info = current.color(ColorRole::info);
    QColor outline = info;
    outline.setAlphaF(0.3f);
    for (auto* chip : findChildren<QPushButton*>()) {
        chip->setFont(current.font(FontRole::caption2));
        chip->setIcon(QIcon(Symbols::pixmap(chip->property("symbol").toString(), 12, info, devicePixelRatioF())));
        // The two-string arg fills %1 and %2 together; each later arg takes the lowest number
        // left, so their order must stay radius, vertical padding, horizontal padding. HexArgb
        // keeps the outline's 30 % opacity, which the plain name would drop.
        chip->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: %3px;"
                                           " padding: %4px %5px; background: transparent; }")
                                .arg(info.name(), outline.name(QColor::HexArgb))
                                .arg(current.corners().small())
                                .arg(current.layout().spacingXS())
                                .arg(current.layout().spacingSmall()));
    }
    Themed<QWidget>::themeDidChange();
}

// The size has no effect on the card. The accent colour is read once, here, from the theme
// resolved for the body before the chrome receives it.
QWidget* makeAssistantCard(CardGridKit::CardSize, QString message, std::vector<AssistantQuickAction> actions) {
    auto* body = new AssistantBody(std::move(message), std::move(actions));
    return new CardGridViews::CardChrome(QStringLiteral("Assistant"), QStringLiteral("bubble.left.fill"),
                                         PeloxComponents::resolvedTheme(body).color(ColorRole::info), false, false, body);
}

} // namespace CardGridOverview

#include "moc_AssistantCard.cpp"
