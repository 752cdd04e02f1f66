#include "Corvak/LiveSimulation/EventTapeView.h"

#include "Corvak/LiveSimulation/EventTapeModel.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "CardGridKit/Views/QtNumberLocale.h"
#include "LiveSimStudioKit/EventTapeRows.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace Corvak {

namespace {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

constexpr int margin = 8;
constexpr int spacing = 8;

QColor tintColor(LiveSimStudioKit::TapeTint tint, const PeloxComponents::ResolvedTheme& theme) {
    switch (tint) {
    case LiveSimStudioKit::TapeTint::info: return theme.color(ColorRole::info);
    case LiveSimStudioKit::TapeTint::success: return theme.color(ColorRole::success);
    case LiveSimStudioKit::TapeTint::warning: return theme.color(ColorRole::warning);
    case LiveSimStudioKit::TapeTint::error: return theme.color(ColorRole::error);
    case LiveSimStudioKit::TapeTint::secondaryText: return theme.color(ColorRole::secondaryText);
    }
    return theme.color(ColorRole::secondaryText);
}

LiveSimStudioKit::EventDetails detailsOf(const LiveSimKit::SimEvent& event) {
    LiveSimStudioKit::TapeTextContext context;
    context.locale = CardGridViews::numberLocale();
    context.timeText = [](Clock::Instant instant) { return EventTapeModel::timeText(instant).toStdString(); };
    return LiveSimStudioKit::eventDetails(event, context);
}

// Paints one row: the header line and, for the open row, its detail table
// below it as label and value columns.
class EventTapeDelegate final : public QStyledItemDelegate {
public:
    EventTapeDelegate(EventTapeModel* model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto& theme = PeloxComponents::resolvedTheme(option.widget);
        int height = headerHeight(theme);
        if (m_model->isExpanded(index.row())) {
            const auto details = detailsOf(m_model->event(index.row()));
            const int lines = details.note ? 1 : static_cast<int>(details.rows.size());
            height += lines * lineHeight(theme) + (lines > 0 ? margin : 0);
        }
        // No width of its own: the list gives every row the viewport's width,
        // so the sequence number at the trailing edge stays in view instead
        // of a row growing past the pane behind a horizontal scroll bar.
        return {0, height};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto& theme = PeloxComponents::resolvedTheme(option.widget);
        const auto& event = m_model->event(index.row());
        const bool open = m_model->isExpanded(index.row());
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (open) {
            QColor wash = theme.color(ColorRole::secondaryText);
            wash.setAlphaF(0.08f);
            painter->fillRect(option.rect, wash);
        }
        QPen rule(theme.color(ColorRole::separator));
        painter->setPen(rule);
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

        const QRect header(option.rect.left() + margin, option.rect.top(), option.rect.width() - 2 * margin,
                           headerHeight(theme));
        const QFont small = theme.font(FontRole::caption2);
        const QFontMetrics smallMetrics(small);
        int x = header.left();

        // Disclosure chevron.
        const int chevron = smallMetrics.height() - 2;
        painter->drawPixmap(QRect(x, header.center().y() - chevron / 2, chevron, chevron),
                            Symbols::pixmap(open ? "chevron.down"_symbol : "chevron.right"_symbol, chevron,
                                            theme.color(ColorRole::secondaryText), ratio));
        x += chevron + spacing;

        // Time.
        painter->setFont(small);
        painter->setPen(theme.color(ColorRole::secondaryText));
        const QString time = EventTapeModel::timeText(event.timestamp);
        const int timeWidth = smallMetrics.horizontalAdvance(time);
        painter->drawText(QRect(x, header.top(), timeWidth, header.height()), Qt::AlignVCenter, time);
        x += timeWidth + spacing;

        // Badge: the kind's text in its tint on a capsule of the tint at 15 %.
        const auto style = LiveSimStudioKit::eventKindStyle(event.kind);
        QFont badgeFont = small;
        badgeFont.setWeight(QFont::DemiBold);
        const QFontMetrics badgeMetrics(badgeFont);
        const QString badge = QString::fromUtf8(style.badge.data(), static_cast<qsizetype>(style.badge.size()));
        const QColor tint = tintColor(style.tint, theme);
        const QRect capsule(x, header.center().y() - badgeMetrics.height() / 2 - 2,
                            badgeMetrics.horizontalAdvance(badge) + 12, badgeMetrics.height() + 4);
        QColor fill = tint;
        fill.setAlphaF(0.15f);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(capsule, capsule.height() / 2.0, capsule.height() / 2.0);
        painter->setFont(badgeFont);
        painter->setPen(tint);
        painter->drawText(capsule, Qt::AlignCenter, badge);
        x = capsule.right() + spacing;

        // Sequence number at the trailing edge, then the symbol in what is left.
        const QString seq = QStringLiteral("#%1").arg(static_cast<qlonglong>(event.seq));
        const int seqWidth = smallMetrics.horizontalAdvance(seq);
        painter->setFont(small);
        painter->setPen(theme.color(ColorRole::tertiaryText));
        painter->drawText(QRect(header.right() - seqWidth, header.top(), seqWidth, header.height()), Qt::AlignVCenter,
                          seq);
        QFont symbolFont = theme.font(FontRole::caption);
        symbolFont.setWeight(QFont::Medium);
        painter->setFont(symbolFont);
        painter->setPen(theme.color(ColorRole::primaryText));
        const QRect symbolRect(x, header.top(), std::max(0, header.right() - seqWidth - 4 - x), header.height());
        painter->drawText(symbolRect, Qt::AlignVCenter,
                          QFontMetrics(symbolFont).elidedText(QString::fromStdString(event.symbol).trimmed().toUpper(),
                                                              Qt::ElideRight, symbolRect.width()));

        if (open) {
            paintDetails(painter, theme, event,
                         QRect(header.left() + chevron + spacing, header.bottom() + 1,
                               header.width() - chevron - spacing, option.rect.bottom() - header.bottom()));
        }
        painter->restore();
    }

private:
    static int headerHeight(const PeloxComponents::ResolvedTheme& theme) {
        return QFontMetrics(theme.font(FontRole::caption)).height() + 12;
    }
    static int lineHeight(const PeloxComponents::ResolvedTheme& theme) {
        return QFontMetrics(theme.font(FontRole::caption)).height() + 4;
    }

    static void paintDetails(QPainter* painter, const PeloxComponents::ResolvedTheme& theme,
                             const LiveSimKit::SimEvent& event, const QRect& area) {
        const auto details = detailsOf(event);
        const QFont font = theme.font(FontRole::caption);
        const QFontMetrics metrics(font);
        painter->setFont(font);
        const int line = lineHeight(theme);
        if (details.note) {
            painter->setPen(theme.color(ColorRole::secondaryText));
            painter->drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignVCenter,
                              QString::fromStdString(*details.note));
            return;
        }
        int y = area.top();
        for (const auto& row : details.rows) {
            const QRect rowRect(area.left(), y, area.width(), line);
            painter->setPen(theme.color(ColorRole::secondaryText));
            painter->drawText(rowRect, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(row.label));
            const QString value = QString::fromStdString(row.value);
            const int labelWidth = metrics.horizontalAdvance(QString::fromStdString(row.label)) + spacing;
            const QString shown = metrics.elidedText(value, Qt::ElideMiddle, std::max(0, area.width() - labelWidth));
            QColor colour = theme.color(ColorRole::primaryText);
            int right = rowRect.right();
            if (row.tone) {
                colour = MarketToneLabel::color(*row.tone, theme);
                // The tone's arrow before the amount, as MarketToneLabel draws it.
                const int side = metrics.ascent();
                const int textWidth = metrics.horizontalAdvance(shown);
                painter->drawPixmap(
                    QRect(right - textWidth - 4 - side, y + (line - side) / 2, side, side),
                    Symbols::pixmap(QString::fromUtf8(LiveSimStudioKit::symbolName(*row.tone)), side, colour,
                                    painter->device()->devicePixelRatioF()));
            }
            painter->setPen(colour);
            painter->drawText(rowRect, Qt::AlignVCenter | Qt::AlignRight, shown);
            y += line;
        }
    }

    EventTapeModel* m_model;
};

} // namespace

EventTapeView::EventTapeView(QWidget* parent) : Themed<QWidget>(parent), m_model(new EventTapeModel(this)) {
    setObjectName(QStringLiteral("eventTape"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(margin, 0, margin, 0);
    auto* title = new QLabel(tr("Event Log"), this);
    QFont titleFont;
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("eventTapeCount"));
    m_count->setWordWrap(true);
    m_showAllButton = new QToolButton(this);
    m_showAllButton->setObjectName(QStringLiteral("eventTapeShowAll"));
    m_showAllButton->setText(tr("Show All"));
    m_showAllButton->setCheckable(true);
    m_showAllButton->setToolTip(tr("List every tick and metrics update, not only the trading events"));
    connect(m_showAllButton, &QToolButton::toggled, this, &EventTapeView::setShowsAllEvents);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(m_showAllButton);
    column->addLayout(header);
    // The count says what the rows are of; it takes a line of its own so a
    // narrow inspector does not break it over three.
    auto* countRow = new QHBoxLayout;
    countRow->setContentsMargins(margin, 0, margin, 0);
    countRow->addWidget(m_count, 1);
    column->addLayout(countRow);

    m_pages = new QStackedWidget(this);
    auto* empty = new QWidget(m_pages);
    empty->setObjectName(QStringLiteral("eventTapeEmpty"));
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch(1);
    m_emptyIcon = new QLabel(empty);
    m_emptyIcon->setAlignment(Qt::AlignCenter);
    auto* emptyTitle = new QLabel(tr("No Events Yet"), empty);
    m_emptyTitle = emptyTitle;
    emptyTitle->setAlignment(Qt::AlignCenter);
    QFont emptyFont;
    emptyFont.setWeight(QFont::DemiBold);
    emptyTitle->setFont(emptyFont);
    auto* emptyText = new PeloxComponents::ThemedText(tr("Events will appear here as the simulation runs."),
                                                      FontRole::caption, ColorRole::secondaryText, empty);
    m_emptyText = emptyText;
    emptyColumn->addWidget(m_emptyIcon);
    emptyColumn->addWidget(emptyTitle);
    emptyColumn->addWidget(emptyText, 0, Qt::AlignHCenter);
    emptyColumn->addStretch(2);

    m_list = new QListView(m_pages);
    m_list->setObjectName(QStringLiteral("eventTapeList"));
    m_list->setModel(m_model);
    auto* delegate = new EventTapeDelegate(m_model, m_list);
    m_list->setItemDelegate(delegate);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setUniformItemSizes(false);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMouseTracking(false);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { toggle(index.row()); });
    m_list->installEventFilter(this);
    // A row that opens or closes changes its height.
    connect(m_model, &EventTapeModel::dataChanged, delegate,
            [delegate](const QModelIndex& first) { emit delegate->sizeHintChanged(first); });
    connect(m_model, &EventTapeModel::rowsInserted, this, &EventTapeView::updateHeader);
    connect(m_model, &EventTapeModel::rowsRemoved, this, &EventTapeView::updateHeader);
    connect(m_model, &EventTapeModel::modelReset, this, &EventTapeView::updateHeader);

    m_pages->addWidget(empty);
    m_pages->addWidget(m_list);
    column->addWidget(m_pages, 1);
    themeDidChange();
    updateHeader();
}

void EventTapeView::bind(LiveSimulationStudioViewModel* studio) {
    m_studio = studio;
    const auto follow = [this, studio] {
        const auto& events = studio->events();
        m_model->sync(m_showAll ? events.tapeEvents() : events.tradingEvents());
        m_model->setSelectedEventID(events.selectedEventID());
        updateHeader();
    };
    connect(studio, &LiveSimulationStudioViewModel::tapeChanged, this, follow);
    connect(studio, &LiveSimulationStudioViewModel::selectedEventChanged, this, follow);
    connect(this, &EventTapeView::eventSelected, studio, [studio](const SignalKit::Uuid& id) { studio->selectEvent(id); });
    connect(this, &EventTapeView::selectionCleared, studio, [studio] { studio->selectEvent(std::nullopt); });
    follow();
}

void EventTapeView::setEvents(const std::deque<LiveSimKit::SimEvent>& events) {
    m_events = events;
    refill();
}

void EventTapeView::setShowsAllEvents(bool all) {
    if (all == m_showAll) {
        return;
    }
    m_showAll = all;
    m_showAllButton->setChecked(all);
    // The other list is no continuation of this one: it starts over.
    m_model->clear();
    refill();
}

void EventTapeView::refill() {
    if (m_studio) {
        const auto& events = m_studio->events();
        m_model->sync(m_showAll ? events.tapeEvents() : events.tradingEvents());
        m_model->setSelectedEventID(events.selectedEventID());
    } else if (m_showAll) {
        m_model->sync(m_events);
    } else {
        std::deque<LiveSimKit::SimEvent> trading;
        std::copy_if(m_events.begin(), m_events.end(), std::back_inserter(trading),
                     [](const LiveSimKit::SimEvent& event) { return LiveSimStudioKit::isTradingEvent(event.kind); });
        m_model->sync(trading);
    }
    updateHeader();
}

void EventTapeView::setSelectedEventID(std::optional<SignalKit::Uuid> id) { m_model->setSelectedEventID(id); }

void EventTapeView::toggle(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        return;
    }
    const auto id = m_model->event(row).id;
    if (m_model->isExpanded(row)) {
        m_model->setSelectedEventID(std::nullopt);
        emit selectionCleared();
        return;
    }
    m_model->setSelectedEventID(id);
    emit eventSelected(id);
}

bool EventTapeView::eventFilter(QObject* watched, QEvent* event) {
    // Return, Enter and Space open or close the current row, as a click does.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && m_list->currentIndex().isValid()) {
            toggle(m_list->currentIndex().row());
            return true;
        }
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

void EventTapeView::updateHeader() {
    const auto shown = static_cast<std::size_t>(m_model->rowCount());
    std::int64_t total = 0;
    std::int64_t trading = 0;
    if (m_studio) {
        total = m_studio->events().runEventCount();
        trading = m_studio->events().runTradingEventCount();
    } else {
        total = static_cast<std::int64_t>(m_events.size());
        trading = std::count_if(m_events.begin(), m_events.end(), [](const LiveSimKit::SimEvent& event) {
            return LiveSimStudioKit::isTradingEvent(event.kind);
        });
    }
    const auto filter = m_showAll ? LiveSimStudioKit::TapeFilter::all : LiveSimStudioKit::TapeFilter::trading;
    m_count->setText(QString::fromStdString(LiveSimStudioKit::tapeCountText(
        filter, shown, m_showAll ? total : trading, total, CardGridViews::numberLocale())));
    m_pages->setCurrentIndex(shown == 0 ? 0 : 1);
    // Ticks and metrics without a trade yet: the empty page says where they are.
    const bool hidden = shown == 0 && total > 0;
    m_emptyTitle->setText(hidden ? tr("No Trading Events Yet") : tr("No Events Yet"));
    m_emptyText->setText(hidden ? tr("Show All lists every tick and metrics update.")
                                : tr("Events will appear here as the simulation runs."));
}

void EventTapeView::themeDidChange() {
    if (!m_emptyIcon) {
        Themed<QWidget>::themeDidChange();
        return;
    }
    const auto& colours = theme();
    m_emptyIcon->setPixmap(Symbols::pixmap("text.line.first.and.arrowtriangle.forward"_symbol, 32,
                                           colours.color(ColorRole::secondaryText), devicePixelRatioF()));
    Themed<QWidget>::themeDidChange();
    if (m_list) {
        m_list->viewport()->update();
    }
}

} // namespace Corvak

#include "moc_EventTapeView.cpp"
