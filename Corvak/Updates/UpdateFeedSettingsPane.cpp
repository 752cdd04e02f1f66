#include "Corvak/Updates/UpdateFeedSettingsPane.h"

#include "Corvak/Updates/FeedUpdater.h"

#include "platform/AppInfo/SecureAddress.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

namespace Corvak {

UpdateFeedSettingsPane::UpdateFeedSettingsPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("updateFeedSettings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    m_feed = new QLineEdit(this);
    m_feed->setObjectName(QStringLiteral("updateFeed"));
    m_feed->setPlaceholderText(QStringLiteral("https://example.com/corvak/update.json"));
    m_feed->setText(QSettings().value(QString::fromLatin1(FeedUpdater::feedSettingKey)).toString());
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("updateFeedRefusal"));
    m_refusal->setTextFormat(Qt::PlainText);
    m_refusal->setWordWrap(true);
    showRefusal();
    connect(m_feed, &QLineEdit::editingFinished, this, [this] {
        QSettings().setValue(QString::fromLatin1(FeedUpdater::feedSettingKey), m_feed->text().trimmed());
        showRefusal();
    });
    form->addRow(tr("Update feed"), m_feed);
    form->addRow(QString(), m_refusal);
    layout->addLayout(form);
    auto* note = new QLabel(tr("Corvak reports newer versions from this feed; install them with your "
                               "system's package manager."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
}

void UpdateFeedSettingsPane::showRefusal() {
    const auto problem = AppInfo::SecureAddress::refusal(QStringLiteral("The update feed address"),
                                                         QUrl(m_feed->text().trimmed(), QUrl::StrictMode));
    m_refusal->setText(problem.value_or(QString()));
    m_refusal->setVisible(problem.has_value());
}

} // namespace Corvak

#include "moc_UpdateFeedSettingsPane.cpp"
