#include "SettingsKit/Pages/DeveloperSettingsPage.h"

#include "SettingsKit/Pages/DataDocuments.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "SettingsKit/Pages/PageBuilding.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

QString homeAbbreviated(const QString& path, const QString& home) {
    if (home.isEmpty() || home == QStringLiteral("/")) {
        return path;
    }
    if (path == home) {
        return QStringLiteral("~");
    }
    if (path.startsWith(home + QLatin1Char('/'))) {
        return QLatin1Char('~') + path.mid(home.size());
    }
    return path;
}

namespace {

struct DeveloperToggle {
    const char* label;
    const char* tooltip;
    bool DeveloperSettings::*field;
    const char* name;
};

const DeveloperToggle developerToggles[] = {
    {QT_TRANSLATE_NOOP("DeveloperSettingsPage", "Enable Debug Mode"),
     QT_TRANSLATE_NOOP("DeveloperSettingsPage", "Enables internal development debugging tools"),
     &DeveloperSettings::debugModeEnabled, "debugModeSwitch"},
    {QT_TRANSLATE_NOOP("DeveloperSettingsPage", "Verbose Logging"),
     QT_TRANSLATE_NOOP("DeveloperSettingsPage", "Outputs detailed debug logs to console"),
     &DeveloperSettings::verboseLogging, "verboseLoggingSwitch"},
    {QT_TRANSLATE_NOOP("DeveloperSettingsPage", "Show Performance Metrics"),
     QT_TRANSLATE_NOOP("DeveloperSettingsPage", "Display performance overlay with frame times and memory usage"),
     &DeveloperSettings::showPerformanceMetrics, "performanceMetricsSwitch"},
    {QT_TRANSLATE_NOOP("DeveloperSettingsPage", "Enable Experimental Features"),
     QT_TRANSLATE_NOOP("DeveloperSettingsPage", "Enables experimental and unstable features"),
     &DeveloperSettings::experimentalFeaturesEnabled, "experimentalFeaturesSwitch"},
};

// The labelled row with its "Open" button, and the path below it in the
// full width of the section, wrapping after its slashes when it is long.
void addPathRows(PageSection* section, const QString& label, const QString& path, const QString& objectName,
                 std::function<void()> open) {
    auto* button = new QPushButton(QObject::tr("Open"));
    button->setObjectName(objectName);
    button->setFlat(true);
    QObject::connect(button, &QPushButton::clicked, button, std::move(open));
    section->addRow(labeledRow(label, button));
    QString shown = path;
    shown.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    auto* text = new SettingsText(shown, FontRole::caption, ColorRole::secondaryText);
    text->setMonospaced(true);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setToolTip(path);
    section->addRow(paddedRow(text));
}

// One language server on the theme's tertiary background, in a rounded box.
class ServerRow final : public PeloxComponents::Themed<QWidget> {
public:
    using Themed<QWidget>::Themed;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), theme().corners().small(), theme().corners().small());
        painter.fillPath(path, theme().color(ColorRole::tertiaryBackground));
    }
};

} // namespace

DeveloperSettingsPage::DeveloperSettingsPage(QWidget* parent)
    : DeveloperSettingsPage(Settings::shared(), DeveloperPageServices{desktopFileChooser(), {}, LanguageServerStore(),
                                                                      applicationCacheFolders()},
                            parent) {}

DeveloperSettingsPage::DeveloperSettingsPage(Settings& store, DeveloperPageServices services, QWidget* parent)
    : QWidget(parent), m_store(store), m_services(std::move(services)) {
    setObjectName(QStringLiteral("developerSettingsPage"));
    if (!m_services.openURL) {
        m_services.openURL = [this](const QUrl& url) { return Desktop::openOrOffer(url, this); };
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = makePageForm(this);
    layout->addWidget(form);

    auto* tools = new PageSection(tr("Development Tools"));
    const auto& developer = m_store.preferences().developer;
    for (const auto& toggle : developerToggles) {
        QAbstractButton* control = nullptr;
        auto* row = switchRow(tr(toggle.label), QLatin1String(toggle.name), developer.*(toggle.field), &control);
        row->setToolTip(tr(toggle.tooltip));
        control->setToolTip(tr(toggle.tooltip));
        const auto field = toggle.field;
        connect(control, &QAbstractButton::toggled, this,
                [this, field](bool on) { m_store.update([&](SettingsData& d) { d.developer.*field = on; }); });
        connect(&m_store, &Settings::preferencesChanged, control, [this, control, field] {
            const bool on = m_store.preferences().developer.*field;
            if (control->isChecked() != on) {
                const QSignalBlocker blocker(control);
                control->setChecked(on);
            }
        });
        tools->addRow(row);
    }
    tools->addRow(paddedRow(noteText(tr("Development tools for debugging and testing"))));
    form->addRow(tools);

    auto* cache = new PageSection(tr("Cache & Performance"));
    auto* cacheSize = new QLineEdit(QStringLiteral("256"));
    cacheSize->setObjectName(QStringLiteral("cacheSizeField"));
    cacheSize->setAccessibleName(tr("Cache Size"));
    cacheSize->setFixedWidth(100);
    cacheSize->setToolTip(tr("Maximum cache size in megabytes"));
    cache->addRow(labeledRow(tr("Cache Size (MB)"), cacheSize));
    auto* clearHolder = new QWidget;
    auto* clearRow = new QHBoxLayout(clearHolder);
    clearRow->setContentsMargins(0, 0, 0, 0);
    m_cacheStatus = noteText(QString(), clearHolder);
    m_cacheStatus->setObjectName(QStringLiteral("clearCachesStatus"));
    m_cacheStatus->setWordWrap(false);
    clearRow->addWidget(m_cacheStatus);
    auto* clear = borderedButton(tr("Clear All Caches"), QStringLiteral("clearAllCaches"), clearHolder);
    clearRow->addWidget(clear);
    connect(clear, &QPushButton::clicked, this, &DeveloperSettingsPage::clearCaches);
    cache->addRow(labeledRow(QString(), clearHolder));
    cache->addRow(paddedRow(noteText(tr("Manage application cache and performance settings"))));
    form->addRow(cache);

    auto* servers = new PageSection(tr("Language Server Protocol"));
    servers->addRow(paddedRow(noteText(tr("Configure language servers for code intelligence"))));
    auto* list = new QWidget;
    m_serverRows = new QVBoxLayout(list);
    m_serverRows->setContentsMargins(16, 0, 16, 0);
    m_serverRows->setSpacing(6);
    servers->addRow(list);
    auto* addButton = borderedButton(tr("Add Language Server..."), QStringLiteral("addLanguageServer"));
    connect(addButton, &QPushButton::clicked, this, &DeveloperSettingsPage::showAddServer);
    servers->addRow(labeledRow(QString(), addButton));
    form->addRow(servers);

    auto* advanced = new PageSection(tr("Advanced"));
    // The settings document this page writes; the application keeps no log
    // folder of its own (the debug console holds the log), so none is listed.
    addPathRows(advanced, tr("Configuration File"), homeAbbreviated(m_store.filePath(), QDir::homePath()),
                QStringLiteral("openConfigurationFile"), [this] { openConfigurationFile(); });
    advanced->addRow(paddedRow(noteText(tr("Advanced developer settings and configuration"))));
    form->addRow(advanced);

    if (!developerSurfaces().empty()) {
        auto* surfaces = new PageSection(tr("Galleries and Consoles"));
        for (const auto& surface : developerSurfaces()) {
            const QString id = surface.id;
            auto* row = new SettingsActionRow(surface.title, surface.summary, surface.symbol,
                                              PeloxComponents::ThemeManager::shared().resolvedTheme().color(ColorRole::brandPrimary),
                                              [this, id] { openSurface(id); });
            row->setObjectName(QStringLiteral("developerSurface-") + id);
            surfaces->addRow(row);
        }
        form->addRow(surfaces);
    }

    // The add sheet.
    m_sheet = new QDialog(this);
    m_sheet->setObjectName(QStringLiteral("addLanguageServerSheet"));
    m_sheet->setWindowTitle(tr("Add Language Server"));
    m_sheet->setFixedWidth(400);
    auto* sheet = new QVBoxLayout(m_sheet);
    sheet->setContentsMargins(24, 24, 24, 24);
    sheet->setSpacing(20);
    auto* title = new SettingsText(tr("Add Language Server"), FontRole::title2, ColorRole::primaryText, m_sheet);
    title->setWeight(QFont::DemiBold);
    sheet->addWidget(title, 0, Qt::AlignHCenter);
    auto* languageColumn = new QVBoxLayout;
    languageColumn->setSpacing(8);
    languageColumn->addWidget(noteText(tr("Language"), m_sheet));
    m_language = new QLineEdit(m_sheet);
    m_language->setObjectName(QStringLiteral("newLanguage"));
    m_language->setPlaceholderText(tr("e.g., Swift"));
    languageColumn->addWidget(m_language);
    sheet->addLayout(languageColumn);
    auto* pathColumn = new QVBoxLayout;
    pathColumn->setSpacing(8);
    pathColumn->addWidget(noteText(tr("Server Path"), m_sheet));
    auto* pathRowLayout = new QHBoxLayout;
    m_path = new QLineEdit(m_sheet);
    m_path->setObjectName(QStringLiteral("newServerPath"));
    m_path->setPlaceholderText(QStringLiteral("/path/to/language-server"));
    pathRowLayout->addWidget(m_path, 1);
    auto* browse = borderedButton(tr("Browse..."), QStringLiteral("browseServerBinary"), m_sheet);
    pathRowLayout->addWidget(browse);
    pathColumn->addLayout(pathRowLayout);
    sheet->addLayout(pathColumn);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    auto* cancel = borderedButton(tr("Cancel"), QStringLiteral("cancelAddServer"), m_sheet);
    m_add = borderedButton(tr("Add"), QStringLiteral("confirmAddServer"), m_sheet);
    m_add->setDefault(false);
    m_add->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    buttons->addWidget(m_add);
    buttons->addStretch(1);
    sheet->addLayout(buttons);
    connect(m_language, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_servers.newLanguage = text;
        refreshSheet();
    });
    connect(m_path, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_servers.newServerPath = text;
        refreshSheet();
    });
    connect(browse, &QPushButton::clicked, this, &DeveloperSettingsPage::selectServerBinary);
    connect(cancel, &QPushButton::clicked, this, &DeveloperSettingsPage::cancelAddServer);
    connect(m_add, &QPushButton::clicked, this, &DeveloperSettingsPage::addServer);
    connect(m_sheet, &QDialog::rejected, this, [this] {
        if (m_servers.showingAddServer) {
            cancelAddServer();
        }
    });
    refreshServers();
    refreshSheet();
}

void DeveloperSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loadLanguageServers();
}

void DeveloperSettingsPage::loadLanguageServers() {
    if (auto entries = m_services.languageServers.load()) {
        m_servers.entries = std::move(*entries);
    }
    refreshServers();
}

void DeveloperSettingsPage::refreshServers() {
    while (auto* item = m_serverRows->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->deleteLater();
        }
        delete item;
    }
    if (m_servers.entries.empty()) {
        auto* empty = noteText(tr("No language servers configured"));
        empty->setObjectName(QStringLiteral("noLanguageServers"));
        QFont italic = empty->font();
        italic.setItalic(true);
        empty->setFont(italic);
        m_serverRows->addWidget(empty);
        return;
    }
    for (const auto& entry : m_servers.entries) {
        auto* row = new ServerRow;
        row->setObjectName(QStringLiteral("languageServerRow"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(8, 8, 8, 8);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto* language = new SettingsText(entry.language, FontRole::subheadline, ColorRole::primaryText, row);
        language->setWeight(QFont::Medium);
        language->setTextFormat(Qt::PlainText);
        texts->addWidget(language);
        auto* path = new SettingsText(entry.path, FontRole::caption, ColorRole::secondaryText, row);
        path->setMonospaced(true);
        path->setTextFormat(Qt::PlainText);
        texts->addWidget(path);
        layout->addLayout(texts, 1);
        auto* remove = destructiveButton(tr("Remove"), QStringLiteral("removeLanguageServer"));
        remove->setFlat(true);
        const QUuid id = entry.id;
        connect(remove, &QPushButton::clicked, this, [this, id] { removeServer(id); });
        layout->addWidget(remove);
        m_serverRows->addWidget(row);
    }
}

void DeveloperSettingsPage::refreshSheet() {
    if (m_language->text() != m_servers.newLanguage) {
        m_language->setText(m_servers.newLanguage);
    }
    if (m_path->text() != m_servers.newServerPath) {
        m_path->setText(m_servers.newServerPath);
    }
    m_add->setEnabled(m_servers.canAdd());
}

void DeveloperSettingsPage::showAddServer() {
    m_servers.showingAddServer = true;
    refreshSheet();
    m_sheet->open();
}

void DeveloperSettingsPage::addServer() {
    if (!m_servers.canAdd()) {
        return;
    }
    m_servers.addServer(m_services.newID());
    m_services.languageServers.save(m_servers.entries);
    refreshSheet();
    m_sheet->accept();
    refreshServers();
}

void DeveloperSettingsPage::cancelAddServer() {
    m_servers.cancelAddServer();
    refreshSheet();
    m_sheet->reject();
}

void DeveloperSettingsPage::removeServer(const QUuid& id) {
    m_servers.removeServer(id);
    m_services.languageServers.save(m_servers.entries);
    refreshServers();
}

void DeveloperSettingsPage::selectServerBinary() {
    FileRequest request;
    request.mode = FileRequest::Mode::open;
    request.message = tr("Choose the language server binary");
    request.acceptTitle = tr("Select Binary");
    QPointer<DeveloperSettingsPage> self(this);
    m_services.chooseFile(m_sheet, request, [self](std::optional<QString> path) {
        if (!self || !path) {
            return;
        }
        self->m_servers.newServerPath = *path;
        self->refreshSheet();
    });
}

void DeveloperSettingsPage::clearCaches() {
    if (auto cleared = clearFolders(m_services.cacheFolders); !cleared) {
        m_cacheStatus->setText(tr("Clear cache failed: %1").arg(cleared.error()));
        m_cacheStatus->setColorRole(ColorRole::error);
        return;
    }
    m_cacheStatus->setText(tr("Caches cleared"));
    m_cacheStatus->setColorRole(ColorRole::secondaryText);
}

void DeveloperSettingsPage::openConfigurationFile() {
    m_services.openURL(QUrl::fromLocalFile(m_store.filePath()));
}

QWidget* DeveloperSettingsPage::openSurface(const QString& id) {
    for (const auto& surface : developerSurfaces()) {
        if (surface.id != id || !surface.make) {
            continue;
        }
        auto* window = new QDialog(this);
        window->setObjectName(QStringLiteral("developerSurfaceWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(surface.title);
        window->setSizeGripEnabled(true);
        // Escape closes a dialog already; the platform's Close keys (Ctrl+W)
        // close this one too, as every other window of the application.
        auto* close = new QAction(tr("Close"), window);
        close->setShortcuts(QKeySequence::Close);
        close->setShortcutContext(Qt::WindowShortcut);
        connect(close, &QAction::triggered, window, &QWidget::close);
        window->addAction(close);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(surface.make(window));
        if (surface.opened) {
            surface.opened(window);
        }
        window->show();
        return window;
    }
    return nullptr;
}

} // namespace SettingsKit

#include "moc_DeveloperSettingsPage.cpp"
