#include "SettingsKit/SystemPages/DataDeletionPage.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QEvent>

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace SettingsKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

const std::vector<DataDeletionEntry>& dataDeletionEntries() {
    static const std::vector<DataDeletionEntry> entries{
        {QString::fromLatin1("person.crop.circle"_symbol), QStringLiteral("Profile Data"),
         QStringLiteral("Your display name, avatar, and account preferences")},
        {QString::fromLatin1("slider.horizontal.3"_symbol), QStringLiteral("App Preferences"),
         QStringLiteral("Theme, layout, and all customized settings")},
        {QString::fromLatin1("internaldrive"_symbol), QStringLiteral("Cached Data"),
         QStringLiteral("Temporary files, image caches, and network responses")},
    };
    return entries;
}

DataDeletionResult deleteLocalData(const SystemServices& services, Settings& store) {
    DataDeletionResult result;
    if (services.removeApplicationPreferences) {
        services.removeApplicationPreferences();
    }
    store.resetToDefaults();
    result.cache = clearFolderContents(services.cacheFolder, FolderOwner::user);
    result.temporary = clearFolderContents(services.temporaryFolder, FolderOwner::userAlone);
    return result;
}

QString dataDeletionConfirmationMessage(bool hasHandler) {
    return hasHandler ? QObject::tr("This will permanently remove all your data from this device and notify the server "
                                    "to delete your account data. This action cannot be undone.")
                      : QObject::tr("This will permanently remove all your data from this device. This action cannot "
                                    "be undone.");
}

QString dataDeletionCompletionText(const DataDeletionResult& result) {
    const int failed = result.failedRemovals();
    QStringList problems;
    for (const auto* sweep : {&result.cache, &result.temporary}) {
        if (!sweep->problem.isEmpty()) {
            problems << sweep->problem;
        }
    }
    QString text = failed > 0 ? QObject::tr("Local data has been removed, except %n item(s) that could not be deleted.",
                                            nullptr, failed)
                   : problems.isEmpty() ? QObject::tr("All local data has been removed.")
                                        : QObject::tr("Local data has been removed.");
    for (const auto& problem : problems) {
        text += QLatin1Char(' ') + problem;
    }
    if (result.handlerRan) {
        text += QLatin1Char(' ') + QObject::tr("Your server-side data has been queued for deletion.");
    }
    return text;
}

namespace {

QCoro::Task<> awaitHandler(SettingsConfiguration::DataDeletedHook hook) { co_await hook(); }

QWidget* entryRow(const DataDeletionEntry& entry, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(12);
    auto* symbol = new SettingsSymbol(entry.symbol, 18, ColorRole::error, row);
    symbol->setFixedWidth(28);
    layout->addWidget(symbol, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new SettingsText(entry.title, FontRole::body, ColorRole::primaryText, row));
    auto* description = new SettingsText(entry.description, FontRole::caption, ColorRole::secondaryText, row);
    description->setWordWrap(true);
    texts->addWidget(description);
    layout->addLayout(texts, 1);
    return row;
}

} // namespace

DataDeletionPage::DataDeletionPage(QWidget* parent) : DataDeletionPage(Settings::shared(), parent) {}

DataDeletionPage::DataDeletionPage(Settings& store, QWidget* parent) : QWidget(parent), m_store(&store) {
    setObjectName(QStringLiteral("dataDeletionPage"));
    m_confirm = [this](const Confirmation& confirmation) { return confirm(this, confirmation); };
    auto* form = makeLaidOutPageForm(this);
    m_form = form;
    m_sections = new QWidget(form);
    auto* layout = new QVBoxLayout(m_sections);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* list = new SettingsSection(tr("What will be deleted"), m_sections);
    for (const auto& entry : dataDeletionEntries()) {
        list->addRow(entryRow(entry, list));
    }
    layout->addWidget(list);
    layout->addWidget(noteText(tr("All data listed above will be permanently removed from this device. If a backend "
                                  "cleanup handler is configured, your server-side data will also be queued for deletion."),
                               ColorRole::tertiaryText, m_sections));
    layout->addSpacing(14);
    auto* action = new SettingsSection(std::nullopt, m_sections);
    m_button = pageButton(tr("Delete All My Data"), QString::fromLatin1("trash"_symbol), action);
    m_button->setObjectName(QStringLiteral("deleteAllMyData"));
    m_button->setFlat(true);
    tintButton();
    connect(m_button, &QPushButton::clicked, this, [this] { requestDeletion(); });
    action->addRow(m_button);
    layout->addWidget(action);
    layout->addWidget(noteText(tr("This action is irreversible. You will need to set up the app again after deletion."),
                               ColorRole::tertiaryText, m_sections));
    form->addRow(m_sections);
}

void DataDeletionPage::tintButton() {
    // The title sits on the section's glass, between the page's two
    // backgrounds: it reads at 4.5 to 1 on either.
    const auto& theme = PeloxComponents::resolvedTheme(this);
    QColor error = theme.color(ColorRole::error);
    for (const auto role : {ColorRole::primaryBackground, ColorRole::secondaryBackground}) {
        QColor under = theme.color(role);
        under.setAlpha(255);
        error = PeloxComponents::readableText(error, under, 4.6);
    }
    m_button->setIcon(Symbols::icon(QString::fromLatin1("trash"_symbol), error));
    m_button->setStyleSheet(QStringLiteral("QPushButton { font-weight: 600; padding: 8px; color: %1; }").arg(error.name()));
}

void DataDeletionPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_button) {
        tintButton();
    }
}

void DataDeletionPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    tintButton();
}

void DataDeletionPage::requestDeletion() {
    if (m_isDeleting || m_complete) {
        return;
    }
    const bool hasHandler = static_cast<bool>(SettingsConfiguration::shared().onDataDeleted());
    if (!m_confirm({tr("Delete All My Data?"), dataDeletionConfirmationMessage(hasHandler), tr("Delete Everything")})) {
        return;
    }
    runDeletion();
}

void DataDeletionPage::setDeleting(bool deleting) {
    m_isDeleting = deleting;
    m_button->setEnabled(!deleting);
    m_button->setText(deleting ? tr("Deleting...") : tr("Delete All My Data"));
}

void DataDeletionPage::runDeletion() {
    setDeleting(true);
    auto result = deleteLocalData(SystemServices::shared(), *m_store);
    const auto hook = SettingsConfiguration::shared().onDataDeleted();
    if (!hook) {
        setDeleting(false);
        showCompletion(result);
        return;
    }
    result.handlerRan = true;
    QCoro::connect(awaitHandler(hook), this, [this, result] {
        setDeleting(false);
        showCompletion(result);
    });
}

void DataDeletionPage::showCompletion(const DataDeletionResult& result) {
    m_complete = true;
    m_sections->hide();
    auto* form = static_cast<SettingsForm*>(m_form);
    auto* done = new SettingsSection(std::nullopt, form);
    done->setObjectName(QStringLiteral("dataDeleted"));
    auto* body = new QWidget(done);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 32, 16, 32);
    layout->setSpacing(20);
    layout->addWidget(new SettingsSymbol(QString::fromLatin1("checkmark.circle.fill"_symbol), 48, ColorRole::success, body),
                      0, Qt::AlignHCenter);
    auto* title = new SettingsText(tr("Data Deleted"), FontRole::title2, ColorRole::primaryText, body);
    title->setWeight(QFont::DemiBold);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    auto* text = new SettingsText(dataDeletionCompletionText(result), FontRole::body, ColorRole::secondaryText, body);
    text->setObjectName(QStringLiteral("dataDeletedText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    layout->addWidget(text);
    done->addRow(body);
    form->addRow(done);
    Q_EMIT completed();
}

} // namespace SettingsKit

#include "moc_DataDeletionPage.cpp"
