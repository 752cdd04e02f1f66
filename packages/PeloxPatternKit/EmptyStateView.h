// The placeholder a screen shows where there is nothing to show: a symbol, a
// headline, an explanation and, optionally, controls under it (the platform's
// content-unavailable look). Title and message are shown verbatim, never
// looked up as translation keys. It draws with the palette of its scope, not
// the design theme, so it looks like the platform's own placeholder.
//
// searchUnavailableState() is the standard placeholder for a search without
// results, for the search text as typed.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace PeloxPatternKit {

class EmptyStateView : public QWidget {
    Q_OBJECT

public:
    // `action` (may be null) is placed under the message and owned by the view.
    EmptyStateView(const QString& title, const QString& systemImage, const QString& message,
                   QWidget* action = nullptr, QWidget* parent = nullptr);

    QString title() const;
    QString systemImage() const { return m_systemImage; }
    QString message() const;
    QWidget* action() const { return m_action; }

private:
    QString m_systemImage;
    QLabel* m_title = nullptr;
    QLabel* m_message = nullptr;
    QWidget* m_action = nullptr;
};

EmptyStateView* searchUnavailableState(const QString& text, QWidget* parent = nullptr);

// The placeholder of a searchable screen with nothing to list: the
// search-unavailable view while the query, as typed (untrimmed), holds any
// character, so spaces alone still count as a search; otherwise "No items
// yet" with the screen's symbol.
EmptyStateView* noItemsState(const QString& query, const QString& systemImage, QWidget* parent = nullptr);

} // namespace PeloxPatternKit
