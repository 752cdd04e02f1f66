// The conversation about one item result: a header ("Conversation" and the
// number of messages), then the messages as chat bubbles in the order given,
// or an empty state. The viewer's own messages (sender id as upper-case UUID
// text equal to the current user id) sit on the right in the brand colour
// with a read mark; everyone else's on the left on a neutral bubble, an
// administrator's with a shield by the name.
//
// The bubbles are painted by a delegate of one list view over a model of the
// messages, so a long thread builds no widget per message and lays out only
// what it shows. The input beside it is a text field that grows to five lines
// and a send button that is enabled while the trimmed text is not empty; it
// only asks its caller to send.
#pragma once

#include "QATestingKit/QATestRows.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <QWidget>

#include <vector>

class QListView;
class QPlainTextEdit;

namespace QATestingKit {

class QASymbolButton;
class QAText;

class QAMessageListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit QAMessageListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void setMessages(std::vector<QAMessage> messages, QString currentUserId);
    void append(const QAMessage& message);
    const QAMessage& message(int row) const { return m_messages[std::size_t(row)]; }
    bool isOwn(int row) const;
    const QString& currentUserId() const { return m_currentUserId; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<QAMessage> m_messages;
    QString m_currentUserId;
};

class QAMessageBubbleDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class QAMessageThread : public QWidget {
    Q_OBJECT
public:
    explicit QAMessageThread(QWidget* parent = nullptr);

    void setMessages(std::vector<QAMessage> messages, const QString& currentUserId);
    void append(const QAMessage& message);
    QAMessageListModel* model() const { return m_model; }
    QString countText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void fitHeight();

    QAMessageListModel* m_model;
    QListView* m_list;
    QWidget* m_empty;
    QAText* m_count;
};

class QAMessageInput : public QWidget {
    Q_OBJECT
public:
    QAMessageInput(const QString& placeholder, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    bool canSend() const;
    // What the send button does: asks for a send when the trimmed text is not empty.
    void send();

signals:
    void sendRequested();

private:
    void textChanged();

    QPlainTextEdit* m_field;
    QASymbolButton* m_send;
};

} // namespace QATestingKit
