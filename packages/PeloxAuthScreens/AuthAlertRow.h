// The error notice of the form screens: a title, the failure's text exactly
// as the back end worded it (plain text) and an "OK" button that dismisses it.
// It stays inside the form instead of a modal box, so the form behind it stays
// visible and the screen's state decides alone whether it is shown.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace PeloxAuth {

class AuthAlertRow : public QWidget {
    Q_OBJECT
public:
    AuthAlertRow(QString title, QWidget* parent = nullptr);

    // Shows the notice with this message; an empty message hides it.
    void setMessage(const QString& message);
    QString message() const;

signals:
    void dismissed();

private:
    QLabel* m_message;
};

} // namespace PeloxAuth
