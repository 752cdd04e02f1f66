/*
 * Builds the cards of the tester screens out of themed surfaces, texts and symbols, entirely in
 * their constructors. Four of the cards start from a shared frame helper that supplies a rounded
 * surface and an inner layout, while the item card lays its parts straight on itself. Counts and
 * statuses are turned into colours, symbols and dots once, so showing new figures takes a new
 * card. Clicks leave a card only through the callbacks it was given, and those may be empty.
 */
#include "QATestingKit/Views/QATestingCards.h"

#include "QATestingKit/Views/QAProgressViews.h"
#include "QATestingKit/Views/QAThemedParts.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "PeloxDesignSystem/DesignTheme.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

namespace {

// The thin bar of a section card, in the card's progress colour.
class QASectionCardBar : public PeloxComponents::Themed<QWidget> {
public:
    // The clamp keeps the filled part inside the track whatever the caller's fraction is: 1.2 is
    // held at 1.0 and -0.1 at 0.0. Height is fixed at 6, so only the width grows with the card.
    QASectionCardBar(double fraction, ColorRole color, QWidget* parent)
        : Themed<QWidget>(parent), m_fraction(std::clamp(fraction, 0.0, 1.0)), m_color(color) {
        setFixedHeight(6);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // Colours are looked up on every paint instead of being stored, so a repaint after a theme
    // change uses the new ones.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor track = theme().color(ColorRole::tertiaryText);
        // Scales the theme's own alpha instead of replacing it, so a colour that is already
        // translucent gets fainter still: 0.6 becomes 0.09.
        track.setAlphaF(track.alphaF() * 0.15);
        painter.setBrush(track);
        painter.drawRoundedRect(QRectF(rect()), 3, 3);
        painter.setBrush(theme().color(m_color));
        // Drawn after the track so that it lies on top. At a width of 200 and a fraction of 0.5 it
        // covers the left 100 pixels, and at 0 it has no width and only the track shows.
        painter.drawRoundedRect(QRectF(0, 0, width() * m_fraction, height()), 3, 3);
    }

private:
    double m_fraction;
    ColorRole m_color;
};

// Makes a small capsule holding a symbol and, if the label is not empty, a text beside it. An
// empty label adds no text widget, so the capsule closes around the symbol alone.
QWidget* cardChip(const char* symbol, const QString& label, QWidget* parent) {
    auto* chip = new QASurface(roleColor(ColorRole::tertiaryText, 0.1), QACorner::small, parent);
    chip->setCapsule(true);
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(3);
    row->addWidget(new QASymbol(symbol, 10, roleColor(ColorRole::secondaryText), chip));
    if (!label.isEmpty()) {
        auto* text = new QAText(label, FontRole::caption2, roleColor(ColorRole::secondaryText), chip);
        text->setWordWrap(false);
        row->addWidget(text);
    }
    return chip;
}

QASymbol* cardChevron(QWidget* parent) {
    return new QASymbol("chevron.right"_symbol, 11, roleColor(ColorRole::tertiaryText), parent);
}

// Installs the card's one top-level layout, so call it once per card and add nothing else to the
// card directly. It hands back two things: the surface, through the reference, to be the parent of
// the card's parts and to take a border, and the padded layout inside that surface, as the return
// value, to receive the rows.
QVBoxLayout* cardFrame(QWidget* card, QASurface*& surface, QAColor fill, QACorner corner, int padding) {
    auto* outer = new QVBoxLayout(card);
    outer->setContentsMargins(0, 0, 0, 0);
    surface = new QASurface(std::move(fill), corner, card);
    outer->addWidget(surface);
    auto* inside = new QVBoxLayout(surface);
    inside->setContentsMargins(padding, padding, padding, padding);
    return inside;
}

} // namespace

// Completion is settled in the initialiser list because both the border and the seal below depend
// on it. 4 of 4 is complete and 9 of 15 is not, and 0 of 0 is not either, since a plan without
// items has nothing to finish.
QATestPlanCard::QATestPlanCard(const QString& title, const QString& version, const QString& description, int completed,
                               int total, QWidget* parent)
    : QWidget(parent), m_complete(total > 0 && completed >= total) {
    setObjectName(QStringLiteral("qaPlanCard"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int medium = int(theme.layout().spacingMedium());
    QASurface* surface = nullptr;
    auto* inside = cardFrame(this, surface, roleColor(ColorRole::primaryBackground), QACorner::large, medium);
    surface->setBorder(m_complete ? roleColor(ColorRole::success, 0.3) : roleColor(ColorRole::tertiaryText, 0.1));
    auto* row = new QHBoxLayout;
    row->setSpacing(medium);
    row->addWidget(new QAProgressRing(completed, total, 64, 6, true, surface));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(int(theme.layout().spacingXS()));
    auto* titleRow = new QHBoxLayout;
    auto* name = new QAText(title, FontRole::headline, roleColor(ColorRole::primaryText), surface);
    // The stretch gives the title the free width and pushes the seal, when there is one, to the
    // right edge.
    titleRow->addWidget(name, 1);
    if (m_complete) {
        auto* seal = new QASymbol("checkmark.seal.fill"_symbol, 18, roleColor(ColorRole::success), surface);
        seal->setObjectName(QStringLiteral("qaPlanCardSeal"));
        titleRow->addWidget(seal);
    }
    texts->addLayout(titleRow);
    auto* pill = new QASurface(roleColor(ColorRole::brandPrimary, 0.1), QACorner::small, surface);
    pill->setCapsule(true);
    auto* pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(8, 3, 8, 3);
    auto* pillText = new QAText(tr("v%1").arg(version), FontRole::caption, roleColor(ColorRole::brandPrimary), pill);
    pillText->setWeight(QFont::Medium);
    pillText->setWordWrap(false);
    pillRow->addWidget(pillText);
    auto* pillLine = new QHBoxLayout;
    pillLine->addWidget(pill);
    // Takes up the rest of the line, so the pill stays as wide as its text instead of filling the
    // column.
    pillLine->addStretch(1);
    texts->addLayout(pillLine);
    auto* about = new QAText(description, FontRole::caption, roleColor(ColorRole::secondaryText), surface);
    // Caps the description at two lines, so a long one cannot make its card much taller than its
    // neighbours.
    about->setMaximumLines(2);
    texts->addWidget(about);
    row->addLayout(texts, 1);
    row->addWidget(cardChevron(surface));
    inside->addLayout(row);
}

// One mark, worked out from the two counts, supplies the colour of the bubble, its symbol and the
// bar, so the three agree. The card keeps no counts afterwards, only a pointer to the bubble's
// symbol.
QATestSectionCard::QATestSectionCard(const QString& title, int completed, int total, std::optional<QString> icon,
                                     QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("qaSectionCard"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int medium = int(theme.layout().spacingMedium());
    QASurface* surface = nullptr;
    auto* inside = cardFrame(this, surface, roleColor(ColorRole::secondaryBackground), QACorner::medium, medium);
    const auto mark = sectionCardMark(completed, total);
    auto* row = new QHBoxLayout;
    row->setSpacing(medium);
    auto* bubble = new QASurface(roleColor(mark.color, 0.15), QACorner::small, surface);
    // A square with capsule ends comes out as a circle. Changing only one side would turn it into
    // a pill.
    bubble->setFixedSize(44, 44);
    bubble->setCapsule(true);
    auto* bubbleLayout = new QHBoxLayout(bubble);
    bubbleLayout->setContentsMargins(0, 0, 0, 0);
    // The caller's symbol replaces the progress symbol; the colour still follows the progress.
    const QByteArray symbol = icon ? icon->toLatin1() : QByteArray(mark.symbol);
    // The character pointer reaches into the local byte array, which is a named variable so that
    // the bytes outlive this call. Building the array inside the argument of an earlier statement
    // would leave the pointer dangling.
    m_bubble = new QASymbol(symbol.constData(), 18, roleColor(mark.color), bubble);
    bubbleLayout->addWidget(m_bubble, 0, Qt::AlignCenter);
    row->addWidget(bubble);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* name = new QAText(title, FontRole::body, roleColor(ColorRole::primaryText), surface);
    name->setWeight(QFont::Medium);
    texts->addWidget(name);
    auto* progress = new QHBoxLayout;
    progress->setSpacing(8);
    // The bar takes the stretch and the count does not, so extra width goes to the bar.
    progress->addWidget(new QASectionCardBar(countFraction(completed, total), mark.color, surface), 1);
    auto* count = new QAText(tr("%1/%2").arg(completed).arg(total), FontRole::caption2, roleColor(ColorRole::secondaryText), surface);
    count->setObjectName(QStringLiteral("qaSectionCardCount"));
    count->setWeight(QFont::Medium);
    count->setWordWrap(false);
    // With a minimum width and right alignment, counts of different lengths, such as 2/4 and
    // 10/12, take the same room while they fit in 30 pixels, and the bars of stacked cards end at
    // the same place.
    count->setMinimumWidth(30);
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progress->addWidget(count);
    texts->addLayout(progress);
    row->addLayout(texts, 1);
    row->addWidget(cardChevron(surface));
    inside->addLayout(row);
}

// Asks the symbol widget itself, so the answer is the caller's icon if one was given and the
// progress symbol otherwise. The pointer needs no check because the constructor sets it on every
// path.
QString QATestSectionCard::bubbleSymbol() const { return m_bubble->symbol(); }

// The status is not stored as a member. The handlers below hold their own copies of it, so after a
// status change the owner has to build a fresh card, or the button keeps reporting the same next
// status.
QATestItemCard::QATestItemCard(const QString& description, QATestStatus status, bool hasNotes, bool hasScreenshots,
                               bool hasVoiceMemo, std::function<void(QATestStatus)> onStatusChange,
                               std::function<void()> onFeedback, QWidget* parent)
    : QWidget(parent), m_onStatusChange(std::move(onStatusChange)), m_onFeedback(std::move(onFeedback)) {
    setObjectName(QStringLiteral("qaItemCard"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int small = int(theme.layout().spacingSmall());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, small, 0, small);
    row->setSpacing(int(theme.layout().spacingMedium()));
    auto* button = new QASymbolButton(statusSymbol(status), 14, statusColorOf(status), this);
    button->setObjectName(QStringLiteral("qaItemCardStatus"));
    button->setFixedSize(32, 32);
    // Passed as a function of the theme so that the tint can be worked out again for another
    // theme. It captures the status by value because it is kept after this constructor has
    // returned.
    button->setBackground([status](const ResolvedTheme& current) {
        QColor fill = statusColor(current, status);
        fill.setAlphaF(0.15);
        return fill;
    },
                          true);
    // The tooltip and the click handler both ask for the next status in the same way, so the hint
    // names what a click will report. Change them together.
    button->setToolTip(tr("Mark as %1").arg(statusTitle(cardNextStatus(status))));
    connect(button, &QToolButton::clicked, this, [this, status] {
        // Calling an empty std::function throws std::bad_function_call, so a card built without a
        // callback must skip the call.
        if (m_onStatusChange) {
            m_onStatusChange(cardNextStatus(status));
        }
    });
    row->addWidget(button);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    // Only a passed item is greyed and struck through. Failed, skipped and blocked items keep the
    // primary text colour.
    const bool done = status == QATestStatus::passed;
    auto* text = new QAText(description, FontRole::body, roleColor(done ? ColorRole::secondaryText : ColorRole::primaryText), this);
    text->setObjectName(QStringLiteral("qaItemCardText"));
    if (done) {
        // Starts from the text's current font, so the size and weight set for the body role
        // survive and only the strike-out is added.
        QFont struck = text->font();
        struck.setStrikeOut(true);
        text->setFont(struck);
        // Records the struck look as a dynamic property, which can be read without inspecting the
        // font. Keep it in step with the font.
        text->setProperty("struckThrough", true);
    }
    texts->addWidget(text);
    // An item without notes, screenshots or a voice memo gets no chip row. Of the three chips only
    // the one for notes carries a label.
    if (hasNotes || hasScreenshots || hasVoiceMemo) {
        auto* chips = new QHBoxLayout;
        chips->setSpacing(8);
        if (hasNotes) {
            chips->addWidget(cardChip("note.text"_symbol, QStringLiteral("Notes"), this));
        }
        if (hasScreenshots) {
            chips->addWidget(cardChip("photo"_symbol, QString(), this));
        }
        if (hasVoiceMemo) {
            chips->addWidget(cardChip("waveform"_symbol, QString(), this));
        }
        chips->addStretch(1);
        texts->addLayout(chips);
    }
    row->addLayout(texts, 1);
    auto* feedback = new QASymbolButton("text.bubble"_symbol, 16, roleColor(ColorRole::tertiaryText), this);
    feedback->setObjectName(QStringLiteral("qaItemCardFeedback"));
    feedback->setToolTip(tr("Add Feedback"));
    // Follows the same rule as the status button: without a callback, a click does nothing.
    connect(feedback, &QToolButton::clicked, this, [this] {
        if (m_onFeedback) {
            m_onFeedback();
        }
    });
    row->addWidget(feedback);
}

// Shows progress twice, as the bubble's symbol and as the dots, both from the same two counts.
// With 4 steps and 1 completed it shows the bolt, one green dot and three faint ones.
QAQuickTestCard::QAQuickTestCard(const QString& title, const QString& description, int stepCount, int completedSteps,
                                 QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("qaQuickTestCard"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int medium = int(theme.layout().spacingMedium());
    QASurface* surface = nullptr;
    auto* inside = cardFrame(this, surface, roleColor(ColorRole::warning, 0.08), QACorner::medium, medium);
    surface->setBorder(roleColor(ColorRole::warning, 0.2));
    auto* row = new QHBoxLayout;
    row->setSpacing(medium);
    auto* bubble = new QASurface(roleColor(ColorRole::warning, 0.85), QACorner::small, surface);
    bubble->setFixedSize(48, 48);
    bubble->setCapsule(true);
    auto* bubbleLayout = new QHBoxLayout(bubble);
    bubbleLayout->setContentsMargins(0, 0, 0, 0);
    // The check mark appears once the completed steps reach the step count: 3 of 4 still shows the
    // bolt, 4 of 4 the check mark. The white is fixed and does not follow the theme.
    auto* mark = new QASymbol(completedSteps < stepCount ? "bolt.fill"_symbol : "checkmark.circle.fill"_symbol, 20,
                              fixedColor(Qt::white), bubble);
    mark->setObjectName(QStringLiteral("qaQuickTestCardMark"));
    bubbleLayout->addWidget(mark, 0, Qt::AlignCenter);
    row->addWidget(bubble);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(new QAText(title, FontRole::headline, roleColor(ColorRole::primaryText), surface));
    auto* about = new QAText(description, FontRole::caption, roleColor(ColorRole::secondaryText), surface);
    about->setMaximumLines(1);
    texts->addWidget(about);
    auto* dots = new QHBoxLayout;
    dots->setSpacing(4);
    // Dots with an index below the completed count are green, so with 4 steps and 2 completed,
    // indexes 0 and 1 are green and 2 and 3 faint. A completed count above the step count colours
    // every dot and adds none.
    for (int index = 0; index < std::max(0, stepCount); ++index) {
        auto* dot = new QASurface(index < completedSteps ? roleColor(ColorRole::success) : roleColor(ColorRole::tertiaryText, 0.3),
                                  QACorner::small, surface);
        dot->setObjectName(QStringLiteral("qaQuickTestDot"));
        dot->setCapsule(true);
        dot->setFixedSize(6, 6);
        dots->addWidget(dot);
    }
    dots->addSpacing(4);
    auto* steps = new QAText(tr("%1 steps").arg(stepCount), FontRole::caption2, roleColor(ColorRole::tertiaryText), surface);
    steps->setWordWrap(false);
    dots->addWidget(steps);
    dots->addStretch(1);
    texts->addLayout(dots);
    row->addLayout(texts, 1);
    row->addWidget(cardChevron(surface));
    inside->addLayout(row);
}

// The explanation is shown in any case, while the button depends on the callback alone. A link
// without a callback gives a tooltip and no button.
QAHowToAccessBanner::QAHowToAccessBanner(const QString& text, std::optional<QString> deepLink,
                                         std::function<void()> onNavigate, QWidget* parent)
    : QWidget(parent), m_onNavigate(std::move(onNavigate)) {
    setObjectName(QStringLiteral("qaHowToAccessBanner"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int medium = int(theme.layout().spacingMedium());
    QASurface* surface = nullptr;
    auto* inside = cardFrame(this, surface, roleColor(ColorRole::brandPrimary, 0.08), QACorner::medium, medium);
    surface->setBorder(roleColor(ColorRole::brandPrimary, 0.2));
    inside->setSpacing(int(theme.layout().spacingSmall()));
    auto* header = new QHBoxLayout;
    header->setSpacing(int(theme.layout().spacingXS()));
    header->addWidget(new QASymbol("mappin.circle.fill"_symbol, 14, roleColor(ColorRole::brandPrimary), surface));
    auto* label = new QAText(tr("How to access"), FontRole::caption, roleColor(ColorRole::secondaryText), surface);
    label->setWeight(QFont::DemiBold);
    header->addWidget(label, 1);
    inside->addLayout(header);
    inside->addWidget(new QAText(text, FontRole::body, roleColor(ColorRole::primaryText), surface));
    // The link is only displayed here, as the surface's tooltip. Clicking the button does not open
    // it but runs the callback, which has to know its own destination.
    if (deepLink) {
        surface->setToolTip(*deepLink);
    }
    // Tests the member and not the parameter, which was moved from in the initialiser list.
    if (m_onNavigate) {
        // White on the brand fill, unless the theme's brand colour is too light for it.
        const QAColor onBrand = [](const ResolvedTheme& current) {
            return PeloxDesignSystem::readableColor(Qt::white, current.color(ColorRole::brandPrimary));
        };
        auto* go = new QASymbolButton("arrow.right.circle.fill"_symbol, 16, onBrand, surface);
        go->setObjectName(QStringLiteral("qaBannerGoToFeature"));
        go->setText(tr("Go to Feature"));
        // A tool button shows only its icon by default, so the text needs this style to appear.
        go->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        go->setLabelFont(FontRole::body, QFont::Medium);
        go->setBackground(roleColor(ColorRole::brandPrimary), false);
        go->setMinimumSize(150, 36);
        // No check is needed inside, because the connection is made only for a non-empty callback
        // and the member is not reassigned afterwards.
        connect(go, &QToolButton::clicked, this, [this] { m_onNavigate(); });
        auto* line = new QHBoxLayout;
        line->addWidget(go);
        line->addStretch(1);
        inside->addLayout(line);
    }
}

} // namespace QATestingKit

#include "moc_QATestingCards.cpp"
