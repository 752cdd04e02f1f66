// The Updates page of the Settings window: the address of the update feed
// Corvak reports newer versions from. A feed the updater would refuse says so
// under the field as soon as it is typed; the address is saved when editing
// ends.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace Corvak {

class UpdateFeedSettingsPane : public QWidget {
    Q_OBJECT
public:
    explicit UpdateFeedSettingsPane(QWidget* parent = nullptr);

private:
    void showRefusal();

    QLineEdit* m_feed;
    QLabel* m_refusal;
};

} // namespace Corvak
