// The panel that stands where content is missing: a symbol, a title, a
// description and at most one button, centred. Texts are plain text.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace Corvak {

class AccountEmptyState final : public QWidget {
    Q_OBJECT
public:
    AccountEmptyState(const char* symbol, const QString& title, const QString& description = {},
                      const QString& buttonTitle = {}, QWidget* parent = nullptr);

    void setTexts(const char* symbol, const QString& title, const QString& description);
    QString title() const;
    QString description() const;
    QPushButton* button() const { return m_button; }

signals:
    void buttonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshIcon();

    QString m_symbol;
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_description;
    QPushButton* m_button = nullptr;
};

} // namespace Corvak
