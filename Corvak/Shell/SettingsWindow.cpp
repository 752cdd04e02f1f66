#include "Corvak/Shell/SettingsWindow.h"

#include "Corvak/Account/AccountSettingsPane.h"
#include "Corvak/Updates/FeedUpdater.h"

#include "platform/AppInfo/SecureAddress.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QVBoxLayout>

namespace Corvak {

SettingsWindow* SettingsWindow::open(QWidget* parent) {
    static QPointer<SettingsWindow> window;
    if (!window) {
        window = new SettingsWindow(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

SettingsWindow::SettingsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("settings"));
    setWindowTitle(QStringLiteral("Settings"));
    setMinimumSize(700, 500);
    auto* layout = new QVBoxLayout(this);
    // The account of the signed-in user, when the window it opens over has a back end.
    if (auto provider = SharedInterfaces::profileDataProvider(this)) {
        layout->addWidget(new AccountSettingsPane(std::move(provider), this));
    }
    auto* form = new QFormLayout;
    auto* feed = new QLineEdit(this);
    feed->setObjectName(QStringLiteral("updateFeed"));
    feed->setPlaceholderText(QStringLiteral("https://example.com/corvak/update.json"));
    feed->setText(QSettings().value(QString::fromLatin1(FeedUpdater::feedSettingKey)).toString());
    // A feed the updater will refuse says so here, where it is typed.
    auto* refusal = new QLabel(this);
    refusal->setObjectName(QStringLiteral("updateFeedRefusal"));
    refusal->setTextFormat(Qt::PlainText);
    refusal->setWordWrap(true);
    const auto showRefusal = [feed, refusal] {
        const auto problem = AppInfo::SecureAddress::refusal(QStringLiteral("The update feed address"),
                                                             QUrl(feed->text().trimmed(), QUrl::StrictMode));
        refusal->setText(problem.value_or(QString()));
        refusal->setVisible(problem.has_value());
    };
    showRefusal();
    connect(feed, &QLineEdit::editingFinished, this, [feed, showRefusal] {
        QSettings().setValue(QString::fromLatin1(FeedUpdater::feedSettingKey), feed->text().trimmed());
        showRefusal();
    });
    form->addRow(QStringLiteral("Update feed"), feed);
    form->addRow(QString(), refusal);
    layout->addLayout(form);
    auto* note = new QLabel(QStringLiteral("Corvak reports newer versions from this feed; install them with your "
                                           "system's package manager."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
}

} // namespace Corvak

#include "moc_SettingsWindow.cpp"
