#pragma once

// The assistant card: a message typed out one character (grapheme) every
// 30 ms behind a cursor that blinks every half second, and a row of quick
// action chips, in the card chrome. Showing the card again, or a new
// message, types it again from the start; the blinking keeps its phase.

#include <vector>

#include <QElapsedTimer>
#include <QFont>
#include <QString>
#include <QWidget>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/AssistantModel.h"
#include "PeloxComponents/Theme/Themed.h"

namespace CardGridCards {
class CardText;
}
class QTimer;

namespace CardGridOverview {

class AssistantBody : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    AssistantBody(QString message, std::vector<AssistantQuickAction> actions, QWidget* parent = nullptr);
    void setMessage(QString message);
    // One step of the typewriter: the next whole character; false when done.
    bool typeNext();
    void toggleCursor();
    // Off: the whole message shows at once when the card comes on screen (for still pictures).
    void setTypesOut(bool typesOut) { m_typesOut = typesOut; }
    const QString& displayedText() const { return m_displayed; }
    bool cursorVisible() const { return m_cursorVisible; }
    QString shownText() const;
    void themeDidChange() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void restartTyping();
    void refreshLine();

    QString m_message;
    QString m_displayed;
    qsizetype m_position = 0;
    bool m_cursorVisible = true;
    bool m_typesOut = true;
    CardGridCards::CardText* m_line = nullptr;
    QTimer* m_typing = nullptr;
    QTimer* m_blink = nullptr;
};

// A chip's label as it fits `width` on one line: whole, or cut at the end.
QString assistantChipLabel(const QString& label, const QFont& font, int width);

QWidget* makeAssistantCard(CardGridKit::CardSize size, QString message, std::vector<AssistantQuickAction> actions);

} // namespace CardGridOverview
