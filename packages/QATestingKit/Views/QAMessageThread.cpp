/*
 * Shows a conversation as painted chat bubbles in one list view, and provides a growing reply
 * field that signals when the user wants to send. Messages enter the list model together with the
 * viewer's id; the delegate reads them straight from the model, once to measure a row and again to
 * paint it, so both steps must add up the same heights. After setMessages or append, the thread
 * switches between list and empty state and fits the list's height. Changing the model directly
 * skips that step. The input knows nothing of the thread and leaves sending to whoever handles its
 * signal.
 */
#include "QATestingKit/Views/QAMessageThread.h"

#include "QATestingKit/Views/QAThemedParts.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

namespace {

// Width kept free beside the widest bubble, so that left and right alignment stay visible even for
// long texts.
constexpr int bubbleGutter = 40;
// The reply field uses the same two paddings for its margins, so a change here alters both.
constexpr int bubblePadX = 12;
constexpr int bubblePadY = 8;
constexpr int bubbleRadius = 16;
constexpr int threadMaximumHeight = 360;

// The fonts for the sender line, the message text, and the small lines below the bubble. Measuring
// and painting both take them from bubbleFonts; different fonts in one of them would make text
// overflow its row.
struct BubbleFonts {
    QFont name;
    QFont body;
    QFont small;
};

BubbleFonts bubbleFonts(const ResolvedTheme& theme) {
    BubbleFonts fonts{theme.font(FontRole::caption), theme.font(FontRole::body), theme.font(FontRole::caption2)};
    fonts.name.setWeight(QFont::Medium);
    return fonts;
}

// The widest a line of text may get before it wraps. A row of 400 gives 400 - 40 - 24 - 8 = 328; a
// row of 100 would give 28, so the floor of 80 applies.
int bubbleTextWidth(int rowWidth) { return std::max(80, rowWidth - bubbleGutter - 2 * bubblePadX - 8); }

QString senderName(const QAMessage& message) { return QString::fromStdString(message.senderDisplayName()); }

} // namespace

// Messages and user id change inside one reset, so a view never paints new messages with the old
// id's left and right sides.
void QAMessageListModel::setMessages(std::vector<QAMessage> messages, QString currentUserId) {
    beginResetModel();
    m_messages = std::move(messages);
    m_currentUserId = std::move(currentUserId);
    endResetModel();
}

// The row is announced before the vector grows, as Qt requires: with three messages stored, the
// new one is announced as row 3 and then pushed.
void QAMessageListModel::append(const QAMessage& message) {
    const int row = int(m_messages.size());
    beginInsertRows({}, row, row);
    m_messages.push_back(message);
    endInsertRows();
}

// The row must be in range, since message() indexes the vector without a check.
bool QAMessageListModel::isOwn(int row) const { return isOwnMessage(message(row), m_currentUserId); }

// A valid parent means a question about children of a message; a flat list has none.
int QAMessageListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_messages.size()); }

// The delegate does not paint from this. It gives the text form of a row, sender and message in
// one string, for accessibility and other readers of the display role.
QVariant QAMessageListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto& entry = message(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return senderName(entry) + QStringLiteral(": ") + QString::fromStdString(entry.message);
    }
    return {};
}

// The index must come straight from a QAMessageListModel: with a proxy model in between, the cast
// yields null.
QSize QAMessageBubbleDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const QAMessageListModel*>(index.model());
    const auto& theme = PeloxComponents::resolvedTheme(option.widget);
    const auto fonts = bubbleFonts(theme);
    // fitHeight passes an option with a widget but no rectangle, so the widget's width comes
    // first.
    const int width = option.widget ? option.widget->width() : option.rect.width();
    const auto& message = model->message(index.row());
    // The box is far taller than a usual message, so only its width shapes the result.
    const QRect text = QFontMetrics(fonts.body).boundingRect(QRect(0, 0, bubbleTextWidth(width), 100000),
                                                             Qt::TextWordWrap, QString::fromStdString(message.message));
    // Adds the same parts and gaps that paint steps through. With a name line of 16, text of 40
    // and small line of 14 this is 16 + 4 + 40 + 16 + 4 + 14 = 94; attachments add 4 + 14 for 112.
    // A line added to paint must be added here too.
    int height = QFontMetrics(fonts.name).height() + 4 + text.height() + 2 * bubblePadY + 4 +
                 QFontMetrics(fonts.small).height();
    if (message.hasAttachments()) {
        height += 4 + QFontMetrics(fonts.small).height();
    }
    // The extra spacing stays unpainted at the bottom of the row and separates it from the next
    // message.
    return {width, height + int(theme.layout().spacingSmall())};
}

// Paints from top to bottom, with y as the top edge of the next part: sender, bubble, attachment
// count if there is one, then time. The painter is shared with the view's other rows, so its state
// is saved first and restored at the end.
void QAMessageBubbleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const QAMessageListModel*>(index.model());
    const auto& message = model->message(index.row());
    const bool own = model->isOwn(index.row());
    const auto& theme = PeloxComponents::resolvedTheme(option.widget);
    const auto fonts = bubbleFonts(theme);
    const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    const QString body = QString::fromStdString(message.message);
    // Measured again with the flags and width rule of sizeHint, because the bubble shrinks to its
    // text instead of filling the row.
    const QRect measured = QFontMetrics(fonts.body).boundingRect(QRect(0, 0, bubbleTextWidth(row.width()), 100000),
                                                                 Qt::TextWordWrap, body);
    const int bubbleWidth = measured.width() + 2 * bubblePadX;
    // Gives the left edge for content of a given width. In a row from 0 to 399, own content 120
    // wide starts at 279 and anyone else's at 0. Each line is aligned by its own width, so the
    // lines share an outer edge.
    const auto align = [&](int contentWidth) { return own ? row.right() - contentWidth : row.left(); };
    int y = row.top();

    // The sender line.
    const QFontMetrics nameMetrics(fonts.name);
    const QString name = senderName(message);
    const bool fromAdmin = message.isFromAdmin();
    // Shield size plus a gap of 4, or 0 without a shield; the icon itself is therefore drawn at
    // shield - 4.
    const int shield = fromAdmin ? QFontMetrics(fonts.small).ascent() + 4 : 0;
    const int nameWidth = shield + nameMetrics.horizontalAdvance(name);
    int x = align(nameWidth);
    if (fromAdmin) {
        painter->drawPixmap(QPointF(x, y + (nameMetrics.height() - (shield - 4)) / 2.0),
                            Symbols::pixmap(QString::fromLatin1("shield.checkered"_symbol), shield - 4,
                                            theme.color(ColorRole::brandPrimary), ratio));
    }
    painter->setFont(fonts.name);
    painter->setPen(theme.color(fromAdmin ? ColorRole::brandPrimary : ColorRole::secondaryText));
    painter->drawText(QRect(x + shield, y, nameWidth - shield + 2, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    y += nameMetrics.height() + 4;

    // The bubble.
    const QRect bubble(align(bubbleWidth), y, bubbleWidth, measured.height() + 2 * bubblePadY);
    painter->setPen(Qt::NoPen);
    painter->setBrush(theme.color(own ? ColorRole::brandPrimary : ColorRole::secondaryBackground));
    painter->drawRoundedRect(bubble, bubbleRadius, bubbleRadius);
    painter->setFont(fonts.body);
    // White on the brand fill, unless the theme's brand colour is too light for it.
    painter->setPen(own ? PeloxDesignSystem::readableColor(Qt::white, theme.color(ColorRole::brandPrimary))
                        : theme.color(ColorRole::primaryText));
    // The right edge gets one pixel more than was measured, so rounding does not wrap a line that
    // fitted during measuring.
    painter->drawText(bubble.adjusted(bubblePadX, bubblePadY, -bubblePadX + 1, -bubblePadY), Qt::TextWordWrap, body);
    // QRect::bottom() is the last row inside the rectangle, so 1 leads past it and 4 is the gap
    // counted in sizeHint.
    y = bubble.bottom() + 1 + 4;

    const QFontMetrics smallMetrics(fonts.small);
    painter->setFont(fonts.small);
    const int glyph = smallMetrics.ascent();
    if (message.hasAttachments()) {
        const QString text = attachmentCountText(int(message.attachments.size()));
        const int width = glyph + 4 + smallMetrics.horizontalAdvance(text);
        const int left = align(width);
        painter->drawPixmap(QPointF(left, y + (smallMetrics.height() - glyph) / 2.0),
                            Symbols::pixmap(QString::fromLatin1("paperclip"_symbol), glyph, theme.color(ColorRole::secondaryText), ratio));
        painter->setPen(theme.color(ColorRole::secondaryText));
        painter->drawText(QRect(left + glyph + 4, y, width, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += smallMetrics.height() + 4;
    }

    // The time and, on the viewer's own messages, the read mark.
    const QString time = PeloxDesignSystem::DisplayFormat::time(message.createdAt, PeloxDesignSystem::DisplayFormat::localZone());
    const int timeWidth = smallMetrics.horizontalAdvance(time);
    // The read mark's width belongs to the line before it is aligned, otherwise the mark would run
    // past the right edge on own messages.
    const int width = timeWidth + (own ? 4 + glyph : 0);
    const int left = align(width);
    painter->setPen(theme.color(ColorRole::tertiaryText));
    painter->drawText(QRect(left, y, timeWidth + 2, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, time);
    if (own) {
        const bool read = message.isRead();
        const QColor tone = read ? theme.resolve(PeloxComponents::SystemColors::green()) : theme.color(ColorRole::tertiaryText);
        painter->drawPixmap(QPointF(left + timeWidth + 4, y + (smallMetrics.height() - glyph) / 2.0),
                            Symbols::pixmap(QString::fromLatin1(read ? "checkmark.circle.fill"_symbol : "checkmark.circle"_symbol),
                                            glyph, tone, ratio));
    }
    painter->restore();
}

// Builds both the list and the empty state once; refresh later only shows one and hides the other.
// It runs last here because it touches the model, the count, the list and the empty state, which
// must all exist by then.
QAMessageThread::QAMessageThread(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("qaMessageThread"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(theme.layout().spacingSmall()));
    auto* header = new QHBoxLayout;
    header->addWidget(new QASymbol("bubble.left.and.bubble.right.fill"_symbol, 16, roleColor(ColorRole::primaryText), this));
    header->addWidget(new QAText(tr("Conversation"), FontRole::headline, roleColor(ColorRole::primaryText), this));
    header->addStretch(1);
    m_count = new QAText(QString(), FontRole::caption, roleColor(ColorRole::tertiaryText), this);
    m_count->setObjectName(QStringLiteral("qaMessageCount"));
    m_count->setWordWrap(false);
    header->addWidget(m_count);
    column->addLayout(header);

    m_model = new QAMessageListModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("qaMessageList"));
    m_list->setModel(m_model);
    // The view does not take ownership of a delegate, so the list is made its parent to have it
    // deleted along with the list.
    m_list->setItemDelegate(new QAMessageBubbleDelegate(m_list));
    // The bubbles wrap their texts; the view says so to whoever reads it.
    m_list->setWordWrap(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows are laid out again when the view is resized, which wrapped texts need since their
    // height depends on the width.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setLayoutMode(QListView::Batched);
    // Batched layout handles 40 rows at a time and returns to the event loop in between, so a long
    // conversation does not block the window.
    m_list->setBatchSize(40);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAttribute(Qt::WA_TranslucentBackground);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    m_list->installEventFilter(this);
    column->addWidget(m_list);

    auto* empty = new QASurface(roleColor(ColorRole::secondaryBackground), QACorner::medium, this);
    empty->setObjectName(QStringLiteral("qaMessagesEmpty"));
    m_empty = empty;
    auto* inside = new QVBoxLayout(empty);
    const int large = int(theme.layout().spacingLarge());
    inside->setContentsMargins(0, large, 0, large);
    inside->setSpacing(8);
    inside->addWidget(new QASymbol("bubble.left.and.bubble.right"_symbol, 28, roleColor(ColorRole::tertiaryText), empty), 0,
                      Qt::AlignHCenter);
    auto* none = new QAText(tr("No messages yet"), FontRole::caption, roleColor(ColorRole::tertiaryText), empty);
    none->setAlignment(Qt::AlignHCenter);
    inside->addWidget(none);
    column->addWidget(empty);
    refresh();
}

// Only observes: the event goes on to the base class, and the list still handles its own resize.
bool QAMessageThread::eventFilter(QObject* watched, QEvent* event) {
    // Bubble heights follow the width, so the thread's height is measured again when it changes.
    if (watched == m_list && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // fitHeight itself resizes the list, but only in height. Without this check each fit would
        // queue another one.
        if (resize->size().width() != resize->oldSize().width()) {
            // Queued so that measuring starts after the current resize has been dealt with, not in
            // the middle of it.
            QMetaObject::invokeMethod(this, &QAMessageThread::fitHeight, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QAMessageThread::setMessages(std::vector<QAMessage> messages, const QString& currentUserId) {
    m_model->setMessages(std::move(messages), currentUserId);
    refresh();
}

void QAMessageThread::append(const QAMessage& message) {
    m_model->append(message);
    refresh();
}

// Asks isHidden, not isVisible, so the text is also returned while the window around the thread
// has not been shown yet.
QString QAMessageThread::countText() const { return m_count->isHidden() ? QString() : m_count->text(); }

// Must follow each change to the messages, since the thread does not listen to the model's
// signals.
void QAMessageThread::refresh() {
    const int count = m_model->rowCount();
    m_count->setVisible(count > 0);
    m_count->setText(messageCountText(count));
    m_list->setVisible(count > 0);
    m_empty->setVisible(count == 0);
    if (count == 0) {
        return;
    }
    fitHeight();
}

// Measures rows through the delegate, from the newest upwards, and stops once the maximum is
// reached, so a long thread costs only a few measurements. Two rows of 90 give 180 + 4 = 184; with
// rows of 100 the loop stops at 400 and the height is held at 360.
void QAMessageThread::fitHeight() {
    const int count = m_model->rowCount();
    if (count == 0) {
        return;
    }
    // A short thread takes the height it needs; a long one scrolls inside a fixed height.
    QStyleOptionViewItem option;
    // sizeHint takes both the width and the theme from this widget.
    option.widget = m_list;
    int height = 0;
    const int last = count - 1;
    for (int row = last; row >= 0 && height < threadMaximumHeight; --row) {
        height += m_list->itemDelegate()->sizeHint(option, m_model->index(row)).height();
    }
    m_list->setFixedHeight(std::min(height + 4, threadMaximumHeight));
    // Shows the last message after each fit, so a width change also moves a reader who had
    // scrolled up back to the end.
    m_list->scrollToBottom();
}

// The send button and the field's changes are wired up here; what happens to the text after
// sendRequested is up to the receiver, as the field is not cleared.
QAMessageInput::QAMessageInput(const QString& placeholder, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("qaMessageInput"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* frame = new QASurface(roleColor(ColorRole::secondaryBackground), QACorner::medium, this);
    frame->setRadius(20);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(bubblePadX, bubblePadY, bubblePadX, bubblePadY);
    m_field = new QPlainTextEdit(frame);
    m_field->setObjectName(QStringLiteral("qaReplyField"));
    m_field->setPlaceholderText(placeholder);
    m_field->setFrameShape(QFrame::NoFrame);
    // Tab moves the focus on instead of typing a tab character into the reply.
    m_field->setTabChangesFocus(true);
    m_field->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_field->setFont(PeloxComponents::resolvedTheme(this).font(FontRole::body));
    inside->addWidget(m_field);
    row->addWidget(frame, 1);
    m_send = new QASymbolButton("arrow.up.circle.fill"_symbol, 24, roleColor(ColorRole::tertiaryText), this);
    m_send->setObjectName(QStringLiteral("qaReplySend"));
    m_send->setToolTip(tr("Send"));
    connect(m_send, &QToolButton::clicked, this, &QAMessageInput::send);
    row->addWidget(m_send, 0, Qt::AlignVCenter);
    connect(m_field, &QPlainTextEdit::textChanged, this, &QAMessageInput::textChanged);
    // An empty field has sent no change signal yet, so this first call disables the button and
    // sets the one-line height.
    textChanged();
}

// Returns the text as typed, with blanks at either end; only canSend trims, and only for its
// check.
QString QAMessageInput::text() const { return m_field->toPlainText(); }

// Setting the text fires the field's change signal, so the button and height follow without
// further calls.
void QAMessageInput::setText(const QString& text) { m_field->setPlainText(text); }

bool QAMessageInput::canSend() const { return !text().trimmed().isEmpty(); }

// Checks again because it is public and can be called without the button, which is disabled for
// blank text.
void QAMessageInput::send() {
    if (canSend()) {
        emit sendRequested();
    }
}

void QAMessageInput::textChanged() {
    const bool enabled = canSend();
    m_send->setEnabled(enabled);
    m_send->setSymbol("arrow.up.circle.fill"_symbol, roleColor(enabled ? ColorRole::brandPrimary : ColorRole::tertiaryText));
    // One to five lines: the field grows downwards with its text.
    const QFontMetrics metrics(m_field->font());
    // A plain text edit's document reports its height in lines, not pixels, so it can be clamped
    // as a line count.
    const int lines = std::clamp(int(m_field->document()->size().height()), 1, 5);
    // With a line spacing of 18 and a document margin of 4, two lines give 36 + 8 + 2 = 46. Seven
    // lines count as five, giving 90 + 8 + 2 = 100, and the rest is reached by scrolling.
    m_field->setFixedHeight(lines * metrics.lineSpacing() + 2 * int(m_field->document()->documentMargin()) + 2);
}

} // namespace QATestingKit

#include "moc_QAMessageThread.cpp"
