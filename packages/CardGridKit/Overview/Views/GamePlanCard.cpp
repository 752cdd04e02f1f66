/*
 * Shows the day's plan, alone or as the top section of a combined card. GamePlanCard decides in
 * its constructor which parts exist, from the loading flag, the content and the optional callback,
 * and records its text labels in m_looks. Its themeDidChange then restyles those labels and looks
 * up the optional parts by object name, so those names tie the two methods together.
 * GamePlanFollowUpCard owns the padding and the divider, and places an embedded GamePlanCard above
 * an embedded follow-up list.
 */
#include "CardGridKit/Overview/Views/GamePlanCard.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "CardGridKit/Cards/FollowUpsCard.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

namespace CardGridOverview {

// The start time is optional and the attendee text is always appended. Taking zone and locale as
// arguments keeps the result independent of the machine's settings when the caller supplies both.
QString meetingDetailsText(const MeetingSummary& meeting, const QTimeZone& zone, const QLocale& locale) {
    QString details;
    if (meeting.startTime) {
        // The start time is in seconds and the clock helper takes milliseconds: 1,700,000,000
        // becomes 1,700,000,000,000.
        details = PeloxDesignSystem::DisplayFormat::time(Clock::fromEpochMilliseconds(*meeting.startTime * 1000), zone, locale) +
                  QStringLiteral("   ");
    }
    return details + QString::fromStdString(attendeeText(meeting.attendeeCount));
}

using namespace Symbols::Literals;

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

GamePlanCard::GamePlanCard(CardGridKit::CardSize, GamePlanData data, bool embedded, std::function<void()> onRefresh,
                           QWidget* parent)
    : CardGridSurface(parent), m_data(std::move(data)), m_embedded(embedded), m_onRefresh(std::move(onRefresh)) {
    setObjectName(QStringLiteral("gamePlanCard"));
    setTransparent(m_embedded);
    // Creates a label and records its roles as plain ints, which themeDidChange casts back to the
    // enums. A label made without this helper gets no font or colour there.
    const auto add = [this](const QString& text, FontRole font, ColorRole colour, QFont::Weight weight = QFont::Normal) {
        auto* label = new QLabel(text, this);
        m_looks.append({label, static_cast<int>(font), static_cast<int>(colour), static_cast<int>(weight)});
        return label;
    };
    m_layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    header->addWidget(add(tr("Game Plan").toUpper(), FontRole::caption, ColorRole::tertiaryText, QFont::Bold));
    header->addStretch(1);
    // Loading takes precedence over the refresh button, so a refresh cannot be started from this
    // card while one is shown as running. With neither loading nor a callback the header holds
    // just its title.
    if (m_data.isLoading) {
        auto* spinner = new QProgressBar(this);
        spinner->setObjectName(QStringLiteral("gamePlanSpinner"));
        // Equal minimum and maximum of 0 put a QProgressBar into its busy state, with no
        // percentage to report.
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(40, 6);
        header->addWidget(spinner);
    } else if (m_onRefresh) {
        auto* refresh = new QPushButton(this);
        refresh->setObjectName(QStringLiteral("gamePlanRefresh"));
        refresh->setFlat(true);
        refresh->setToolTip(tr("Refresh"));
        refresh->setAccessibleName(tr("Refresh"));
        connect(refresh, &QPushButton::clicked, this, [this] { m_onRefresh(); });
        header->addWidget(refresh);
    }
    m_layout->addLayout(header);
    // There are three outcomes: content is shown even while loading, no content and no loading
    // gives the hint to refresh, and loading without content leaves the body empty under the
    // spinner.
    if (m_data.hasContent()) {
        auto* stats = new QHBoxLayout;
        struct Stat {
            std::int64_t value;
            const char* label;
            ColorRole colour;
        };
        for (const Stat stat : {Stat{m_data.meetingCount, "Meetings", ColorRole::info},
                                Stat{m_data.taskCount, "Tasks", ColorRole::success},
                                Stat{m_data.followUpCount, "Follow-ups", ColorRole::warning}}) {
            auto* column = new QVBoxLayout;
            // The colour is settled here, once, from the value: a muted count takes the tertiary
            // text colour in place of its own. Later theme changes resolve the same role again and
            // do not look at the value.
            auto* value = add(QLocale().toString(static_cast<qlonglong>(stat.value)), FontRole::headline,
                              gamePlanStatIsMuted(stat.value) ? ColorRole::tertiaryText : stat.colour, QFont::DemiBold);
            // The untranslated label completes the object name, so the meetings value is called
            // "gamePlanStatMeetings". Changing a label changes that name too.
            value->setObjectName(QStringLiteral("gamePlanStat%1").arg(QString::fromLatin1(stat.label)));
            column->addWidget(value);
            column->addWidget(add(QString::fromLatin1(stat.label), FontRole::caption2, ColorRole::secondaryText));
            // Equal stretch gives the three columns the same share of the width, whatever the
            // length of their numbers.
            stats->addLayout(column, 1);
        }
        m_layout->addLayout(stats);
        if (m_data.nextMeeting) {
            auto* line = new QFrame(this);
            line->setObjectName(QStringLiteral("gamePlanDivider"));
            line->setFixedHeight(1);
            line->setAutoFillBackground(true);
            m_layout->addWidget(line);
            const MeetingSummary& meeting = *m_data.nextMeeting;
            auto* row = new QHBoxLayout;
            auto* texts = new QVBoxLayout;
            auto* title = add(QString::fromStdString(meeting.title), FontRole::subheadline, ColorRole::primaryText,
                              QFont::DemiBold);
            title->setObjectName(QStringLiteral("gamePlanMeetingTitle"));
            // Ignored drops the title's own width from the layout's calculation, so a long title
            // cannot force the card wider.
            title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            texts->addWidget(title);
            const QString second = meetingDetailsText(meeting, QTimeZone::systemTimeZone());
            auto* details = add(second, FontRole::caption2, ColorRole::secondaryText);
            details->setObjectName(QStringLiteral("gamePlanMeetingDetails"));
            texts->addWidget(details);
            row->addLayout(texts, 1);
            if (meeting.hasConferenceLink) {
                // The label stays empty until themeDidChange finds it by name and gives it a
                // pixmap in the theme's colour.
                auto* video = new QLabel(this);
                video->setObjectName(QStringLiteral("gamePlanVideo"));
                row->addWidget(video);
            }
            m_layout->addLayout(row);
        }
        // The badge stands outside the meeting block, so it depends on the count alone and can
        // appear without a next meeting.
        if (m_data.preMeetingActionCount >= 1) {
            auto* badge = add(QStringLiteral("⚠ ") + QString::fromStdString(preMeetingText(m_data.preMeetingActionCount)),
                              FontRole::caption, ColorRole::warning);
            badge->setObjectName(QStringLiteral("gamePlanPreMeeting"));
            m_layout->addWidget(badge);
        }
    } else if (!m_data.isLoading) {
        auto* empty = add(tr("Tap refresh to generate your daily briefing"), FontRole::caption, ColorRole::tertiaryText);
        empty->setObjectName(QStringLiteral("gamePlanEmpty"));
        empty->setWordWrap(true);
        m_layout->addWidget(empty);
    }
    m_layout->addStretch(1);
    // Called once all labels and optional parts exist. Anything added after this point would stay
    // unstyled until the next theme change.
    themeDidChange();
}

void GamePlanCard::themeDidChange() {
    const auto& current = theme();
    // An embedded card adds no margin because the card around it already pads; adding it here
    // would indent this section twice.
    const int padding = m_embedded ? 0 : static_cast<int>(CardGridViews::CardChromeMetrics::contentPadding());
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(static_cast<int>(m_embedded ? current.layout().spacingXS() : current.layout().spacingSmall()));
    for (const Look& look : m_looks) {
        QFont font = current.font(static_cast<FontRole>(look.font));
        // A recorded weight of Normal means the theme font's own weight is kept, not that it is
        // reset to normal.
        if (look.weight != QFont::Normal) font.setWeight(static_cast<QFont::Weight>(look.weight));
        look.label->setFont(font);
        QPalette palette = look.label->palette();
        palette.setColor(QPalette::WindowText, current.color(static_cast<ColorRole>(look.colour)));
        look.label->setPalette(palette);
    }
    // The divider, video icon and refresh button exist only for some data, so each is looked up by
    // name and skipped when absent. The names must match those set in the constructor.
    if (auto* divider = findChild<QFrame*>(QStringLiteral("gamePlanDivider"))) {
        QPalette palette = divider->palette();
        // The divider is a one-pixel frame that fills its own background, so its visible colour is
        // the Window role, not WindowText as for the labels.
        palette.setColor(QPalette::Window, current.color(ColorRole::separator));
        divider->setPalette(palette);
    }
    if (auto* video = findChild<QLabel*>(QStringLiteral("gamePlanVideo"))) {
        video->setPixmap(Symbols::pixmap(QString::fromLatin1("video.fill"_symbol), 14, current.color(ColorRole::success),
                                         devicePixelRatioF()));
    }
    if (auto* refresh = findChild<QPushButton*>(QStringLiteral("gamePlanRefresh"))) {
        refresh->setIcon(QIcon(Symbols::pixmap(QString::fromLatin1("arrow.clockwise"_symbol), 14,
                                               current.color(ColorRole::secondaryText), devicePixelRatioF())));
    }
    CardGridSurface::themeDidChange();
}

GamePlanFollowUpCard::GamePlanFollowUpCard(CardGridKit::CardSize size, GamePlanData gamePlan,
                                           std::vector<CardGridCards::FollowUpItem> followUps,
                                           std::function<void()> onRefresh, QWidget* parent)
    : CardGridSurface(parent) {
    setObjectName(QStringLiteral("gamePlanFollowUpCard"));
    m_layout = new QVBoxLayout(this);
    // The true marks the plan as embedded, which makes it transparent and free of margins. The
    // refresh callback is passed straight on, so this card handles no refresh itself.
    auto* plan = new GamePlanCard(size, std::move(gamePlan), true, std::move(onRefresh), this);
    m_layout->addWidget(plan);
    m_divider = new QFrame(this);
    m_divider->setObjectName(QStringLiteral("gamePlanFollowUpDivider"));
    m_divider->setFixedHeight(1);
    m_divider->setAutoFillBackground(true);
    m_layout->addWidget(m_divider);
    // The row limit comes from the card size. The two empty arguments leave out the list's
    // actions, so the rows here are for reading.
    auto* list = new CardGridCards::FollowUpsCard(size, std::move(followUps), gamePlanFollowUpLimit(size), true, {}, {},
                                                  this);
    m_layout->addWidget(list);
    m_layout->addStretch(1);
    themeDidChange();
}

// Styles just the outer margins, the spacing and the divider; the embedded plan styles its own
// labels.
void GamePlanFollowUpCard::themeDidChange() {
    const auto& current = theme();
    const int padding = static_cast<int>(CardGridViews::CardChromeMetrics::contentPadding());
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(static_cast<int>(current.layout().spacingMedium()));
    QPalette palette = m_divider->palette();
    palette.setColor(QPalette::Window, current.color(ColorRole::separator));
    m_divider->setPalette(palette);
    CardGridSurface::themeDidChange();
}

} // namespace CardGridOverview

#include "moc_GamePlanCard.cpp"
