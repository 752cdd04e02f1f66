// The card of an alert or confirmation dialog, and the button shape both
// share. The card is the platform's own look (its window colour and push
// buttons), the same under every theme: a title, an optional message
// (shown verbatim; an empty one keeps its line), and the buttons in the
// given order, in a row (alert) or a column (dialog). A destructive button
// reads in the system red; Return presses the first button that is not a
// cancel button; Escape presses the cancel button, or closes when there is
// none.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QBoxLayout;

namespace PeloxComponents::Kit {

enum class ThemedPresentationButtonRole { cancel, destructive };

// Compared by title and role, never by action.
struct ThemedPresentationButton {
    QString title;
    std::optional<ThemedPresentationButtonRole> role;
    std::function<void()> action;

    bool operator==(const ThemedPresentationButton& other) const {
        return title == other.title && role == other.role;
    }
};

class ThemedChoiceCard final : public Themed<QWidget> {
    Q_OBJECT

public:
    enum class Arrangement { row, column };

    ThemedChoiceCard(QString objectNamePrefix, Arrangement arrangement, QWidget* parent = nullptr);

    // Shows the texts and one push button per entry; a press reports its index.
    void present(const QString& title, const std::optional<QString>& message,
              const std::vector<ThemedPresentationButton>& buttons);
    QLabel* titleLabel() const { return m_title; }
    QLabel* messageLabel() const { return m_message; }
    const QList<QPushButton*>& buttons() const { return m_buttons; }
    // The index of the cancel button; none without one.
    std::optional<int> cancelIndex() const { return m_cancel; }
    QSize sizeHint() const override;

signals:
    void buttonPressed(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_prefix;
    Arrangement m_arrangement;
    QLabel* m_title;
    QLabel* m_message;
    QBoxLayout* m_buttonBox;
    QList<QPushButton*> m_buttons;
    std::optional<int> m_cancel;
};

} // namespace PeloxComponents::Kit
