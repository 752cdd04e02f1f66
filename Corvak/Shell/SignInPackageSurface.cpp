#include "Corvak/Shell/SignInPackageSurface.h"

#include "Corvak/Shell/SignInPackageSurfaceModel.h"
#include "OnDeviceModel/FoundationModelsService.h"
#include "OnDeviceModel/SimpleExplanationGenerator.h"
#include "PeloxAuth/APIKeyManager.h"
#include "PeloxAuth/AppConfig.h"
#include "PeloxAuth/PlatformSettingsManager.h"
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/SupabaseHelper.h"
#include "PeloxAuthScreens/AuthControls.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "SettingsKit/Pages/DeveloperSurfaces.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/TaskOwner.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextOption>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace Corvak {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

namespace {

namespace Model = SignInPackage;

QFont pageFont(int size, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPointSize(size);
    font.setWeight(weight);
    return font;
}

PeloxAuth::AuthLabel* label(const QString& text, int size, ColorRole color, const QString& name, QWidget* parent,
                            QFont::Weight weight = QFont::Normal) {
    auto* line = new PeloxAuth::AuthLabel(text, pageFont(size, weight), color, parent);
    line->setObjectName(name);
    line->setWordWrap(true);
    return line;
}

// A symbol in a theme colour whose name and colour may change, as a verdict's does.
class VerdictSymbol final : public PeloxComponents::Themed<QWidget> {
public:
    VerdictSymbol(int size, QWidget* parent) : Themed<QWidget>(parent), m_size(size) { setFixedSize(size, size); }

    void display(const QString& name, ColorRole color) {
        m_name = name;
        m_color = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_name.isEmpty()) {
            return;
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, Symbols::pixmap(m_name, m_size, theme().color(m_color), devicePixelRatioF()));
    }

private:
    int m_size;
    QString m_name;
    ColorRole m_color = ColorRole::secondaryText;
};

QTableWidget* table(const QString& name, const QStringList& headers, QWidget* parent) {
    auto* view = new QTableWidget(0, int(headers.size()), parent);
    view->setObjectName(name);
    view->setHorizontalHeaderLabels(headers);
    view->verticalHeader()->setVisible(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setWordWrap(true);
    view->horizontalHeader()->setStretchLastSection(true);
    // Long values (ids, addresses) wrap onto more lines instead of being cut.
    view->setTextElideMode(Qt::ElideNone);
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, &QTableView::resizeRowsToContents);
    return view;
}

void addRow(QTableWidget* view, const QStringList& cells) {
    const int row = view->rowCount();
    view->insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        view->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

QWidget* pageWithMargins(const QString& name, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}

// ---- Package ----------------------------------------------------------------

QWidget* packagePage(QWidget* parent) {
    auto* page = pageWithMargins(QStringLiteral("signInPackage.package"), parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(32, 28, 32, 28);
    layout->setSpacing(12);
    layout->addWidget(label(Model::packageVersionLine(), 22, ColorRole::primaryText, QStringLiteral("signInPackage.version"),
                            page, QFont::DemiBold));
    layout->addWidget(label(QObject::tr("The sign-in providers the package knows, and whether this product offers each "
                                        "(read from the app's configuration)."),
                            13, ColorRole::secondaryText, QStringLiteral("signInPackage.providersNote"), page));
    auto* providers = new QWidget(page);
    providers->setObjectName(QStringLiteral("signInPackage.providers"));
    auto* grid = new QGridLayout(providers);
    grid->setContentsMargins(0, 8, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    const QStringList headers{QObject::tr("Provider"), QObject::tr("Symbol"), QObject::tr("In this product"),
                              QObject::tr("Why")};
    for (int column = 0; column < headers.size(); ++column) {
        grid->addWidget(label(headers[column], 12, ColorRole::secondaryText, QStringLiteral("providers.header"), providers,
                              QFont::DemiBold),
                        0, column + 1);
    }
    int line = 1;
    for (const auto& row : Model::providerRows(PeloxAuth::AppConfig::shared())) {
        grid->addWidget(new PeloxAuth::AuthSymbol(row.symbol, 20, ColorRole::primaryText, providers), line, 0);
        grid->addWidget(label(row.name, 14, ColorRole::primaryText, QStringLiteral("providers.name"), providers), line, 1);
        grid->addWidget(label(row.symbol, 12, ColorRole::secondaryText, QStringLiteral("providers.symbol"), providers),
                        line, 2);
        grid->addWidget(label(row.switchedOn ? QObject::tr("On") : QObject::tr("Off"), 14,
                              row.switchedOn ? ColorRole::success : ColorRole::secondaryText,
                              QStringLiteral("providers.state"), providers),
                        line, 3);
        grid->addWidget(label(row.reason, 12, ColorRole::secondaryText, QStringLiteral("providers.reason"), providers),
                        line, 4);
        ++line;
    }
    grid->setColumnStretch(4, 1);
    layout->addWidget(providers);
    layout->addSpacing(12);
    layout->addWidget(label(QObject::tr("Authentication states"), 15, ColorRole::primaryText,
                            QStringLiteral("signInPackage.statesTitle"), page, QFont::DemiBold));
    auto* states = new QWidget(page);
    states->setObjectName(QStringLiteral("signInPackage.states"));
    auto* stateGrid = new QGridLayout(states);
    stateGrid->setContentsMargins(0, 4, 0, 0);
    stateGrid->setHorizontalSpacing(24);
    stateGrid->setVerticalSpacing(8);
    int stateLine = 0;
    for (const auto& row : Model::authStateRows()) {
        stateGrid->addWidget(label(row.state, 14, ColorRole::primaryText, QStringLiteral("states.name"), states),
                             stateLine, 0);
        stateGrid->addWidget(label(row.isAuthenticated ? QObject::tr("counts as signed in")
                                                       : QObject::tr("does not count as signed in"),
                                   12, row.isAuthenticated ? ColorRole::success : ColorRole::secondaryText,
                                   QStringLiteral("states.authenticated"), states),
                             stateLine, 1);
        ++stateLine;
    }
    stateGrid->setColumnStretch(1, 1);
    layout->addWidget(states);
    layout->addStretch(1);
    return page;
}

// ---- API keys ---------------------------------------------------------------

// One key field per service over the page's own key manager and secret store.
class APIKeysPage final : public QWidget {
public:
    explicit APIKeysPage(QWidget* parent)
        : QWidget(parent), m_store(std::make_shared<OAuth::MemorySecretStore>()),
          m_manager(new PeloxAuth::APIKeyManager(m_store, Clock::SystemClock::shared(), this)) {
        setObjectName(QStringLiteral("signInPackage.apiKeys"));
        auto* columns = new QHBoxLayout(this);
        columns->setContentsMargins(32, 28, 32, 28);
        columns->setSpacing(28);
        auto* layout = new QVBoxLayout;
        layout->setSpacing(10);
        columns->addLayout(layout, 3);
        layout->addWidget(label(tr("Each key is checked as you type, saved through the key manager into a secret "
                                   "store this page holds in memory, and shown masked only."),
                                13, ColorRole::secondaryText, QStringLiteral("apiKeys.note"), this));
        for (auto service : PeloxAuth::APIKeyServices::allCases()) {
            layout->addWidget(serviceRow(service));
        }
        m_error = label(QString(), 13, ColorRole::error, QStringLiteral("apiKeys.lastError"), this);
        layout->addWidget(m_error);
        layout->addStretch(1);
        auto* side = new QVBoxLayout;
        columns->addLayout(side, 2);
        side->addWidget(label(tr("The manager's export (no key texts)"), 14, ColorRole::primaryText,
                              QStringLiteral("apiKeys.exportTitle"), this, QFont::DemiBold));
        m_export = new QPlainTextEdit(this);
        m_export->setObjectName(QStringLiteral("apiKeys.export"));
        m_export->setReadOnly(true);
        side->addWidget(m_export, 1);
        connect(m_manager, &PeloxAuth::APIKeyManager::apiKeysChanged, this, &APIKeysPage::refresh);
        connect(m_manager, &PeloxAuth::APIKeyManager::lastErrorChanged, this, &APIKeysPage::refresh);
        connect(m_manager, &PeloxAuth::APIKeyManager::loaded, this, &APIKeysPage::refresh);
        refresh();
    }

private:
    struct Row {
        PeloxAuth::APIKeyService service;
        QLineEdit* field;
        VerdictSymbol* symbol;
        PeloxAuth::AuthLabel* verdict;
        QPushButton* save;
        PeloxAuth::AuthLabel* stored;
        QPushButton* remove;
    };

    QWidget* serviceRow(PeloxAuth::APIKeyService service) {
        const QString raw = PeloxAuth::APIKeyServices::rawValue(service);
        const auto name = [&](const char* part) { return QStringLiteral("apiKey.%1.%2").arg(raw, QLatin1String(part)); };
        auto* box = new QGroupBox(PeloxAuth::APIKeyServices::displayName(service), this);
        box->setObjectName(name("box"));
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(1, 1);
        auto* icon = new PeloxAuth::AuthSymbol(PeloxAuth::APIKeyServices::iconName(service), 20, ColorRole::brandPrimary, box);
        grid->addWidget(icon, 0, 0, Qt::AlignTop);
        grid->addWidget(label(PeloxAuth::APIKeyServices::summary(service), 12, ColorRole::secondaryText, name("summary"), box),
                        0, 1, 1, 3);
        Row row{service, new QLineEdit(box), new VerdictSymbol(16, box), nullptr, new QPushButton(tr("Save"), box),
                nullptr, new QPushButton(tr("Delete"), box)};
        // A key is a secret: the field never shows what is typed.
        row.field->setEchoMode(QLineEdit::Password);
        row.field->setPlaceholderText(PeloxAuth::APIKeyServices::placeholderText(service));
        row.field->setObjectName(name("field"));
        row.save->setObjectName(name("save"));
        row.remove->setObjectName(name("delete"));
        row.verdict = label(QString(), 12, ColorRole::secondaryText, name("verdict"), box);
        row.stored = label(QString(), 12, ColorRole::primaryText, name("stored"), box);
        grid->addWidget(row.field, 1, 1);
        grid->addWidget(row.save, 1, 2);
        grid->addWidget(row.symbol, 2, 0, Qt::AlignTop | Qt::AlignHCenter);
        grid->addWidget(row.verdict, 2, 1, 1, 2);
        grid->addWidget(row.stored, 3, 1);
        grid->addWidget(row.remove, 3, 2);
        const int index = int(m_rows.size());
        m_rows.push_back(row);
        connect(row.field, &QLineEdit::textChanged, this, [this, index] { showVerdict(m_rows[index]); });
        connect(row.save, &QPushButton::clicked, this, [this, index] { save(index); });
        connect(row.field, &QLineEdit::returnPressed, this, [this, index] {
            if (m_rows[index].save->isEnabled()) save(index);
        });
        connect(row.remove, &QPushButton::clicked, this, [this, index] { remove(index); });
        showVerdict(row);
        return box;
    }

    void showVerdict(const Row& row) {
        const Model::KeyVerdict verdict = Model::keyVerdict(row.field->text(), row.service);
        const ColorRole color = verdict.tone == Model::KeyVerdict::Tone::valid     ? ColorRole::success
                                : verdict.tone == Model::KeyVerdict::Tone::warning ? ColorRole::warning
                                : verdict.tone == Model::KeyVerdict::Tone::invalid ? ColorRole::error
                                                                                   : ColorRole::secondaryText;
        row.verdict->setText(verdict.text);
        row.verdict->setColorRole(color);
        row.symbol->display(verdict.symbol, color);
        row.save->setEnabled(verdict.canSave);
    }

    void save(int index) {
        const Row& row = m_rows[index];
        QString key = row.field->text();
        const auto service = row.service;
        m_task.start([self = QPointer(this), manager = QPointer(m_manager), key = std::move(key), service,
                      index](Concurrency::CancellationToken token) -> QCoro::Task<> {
            if (!manager) co_return;
            const bool saved = co_await manager->saveAPIKey(key, service);
            if (token.isCancelled() || !self) co_return;
            // The key stays only in the page's store, not in the field.
            if (saved) self->m_rows[index].field->clear();
            self->refresh();
        });
    }

    void remove(int index) {
        const auto service = m_rows[index].service;
        m_task.start([self = QPointer(this), manager = QPointer(m_manager),
                      service](Concurrency::CancellationToken token) -> QCoro::Task<> {
            if (!manager) co_return;
            co_await manager->removeAPIKey(service);
            if (token.isCancelled() || !self) co_return;
            self->refresh();
        });
    }

    void refresh() {
        for (const Row& row : m_rows) {
            const auto stored = m_manager->apiKey(row.service);
            row.stored->setText(Model::storedKeyLine(stored));
            row.remove->setEnabled(stored.has_value());
        }
        m_error->setText(m_manager->lastError().value_or(QString()));
        m_error->setVisible(m_manager->lastError().has_value());
        m_export->setPlainText(m_manager->exportKeyInfo());
    }

    std::shared_ptr<OAuth::MemorySecretStore> m_store;
    PeloxAuth::APIKeyManager* m_manager;
    std::vector<Row> m_rows;
    PeloxAuth::AuthLabel* m_error = nullptr;
    QPlainTextEdit* m_export = nullptr;
    Concurrency::TaskOwner m_task; // last: cancelled first
};

// ---- Preferences ------------------------------------------------------------

// The page's preferences for the rest of the run: a settings file in a
// temporary folder and the preferences model over it. It lives with the
// application, so the form shows the same values each time the page opens.
class PreferencesStore final : public QObject {
public:
    explicit PreferencesStore(QObject* parent)
        : QObject(parent), m_settings(m_folder.filePath(QStringLiteral("platform-settings.ini")), QSettings::IniFormat),
          m_manager(m_settings) {}

    static PreferencesStore& shared() {
        static QPointer<PreferencesStore> store;
        if (!store) {
            store = new PreferencesStore(QCoreApplication::instance());
        }
        return *store;
    }

    PeloxAuth::PlatformSettingsManager& manager() { return m_manager; }

    void save() {
        m_manager.saveSettings();
        m_settings.sync();
    }

    // What the file on disk holds, read back through a reader of its own.
    QStringList fileLines() const {
        const QSettings file(m_settings.fileName(), QSettings::IniFormat);
        return Model::storedPreferenceLines(file);
    }

private:
    QTemporaryDir m_folder;
    QSettings m_settings;
    PeloxAuth::PlatformSettingsManager m_manager;
};

using Manager = PeloxAuth::PlatformSettingsManager;

struct BoolProperty {
    const char* name;
    bool (Manager::*get)() const;
    void (Manager::*set)(bool);
};

const BoolProperty boolProperties[] = {
    {"autoSyncEnabled", &Manager::autoSyncEnabled, &Manager::setAutoSyncEnabled},
    {"autoSaveEnabled", &Manager::autoSaveEnabled, &Manager::setAutoSaveEnabled},
    {"hapticFeedbackEnabled", &Manager::hapticFeedbackEnabled, &Manager::setHapticFeedbackEnabled},
    {"showUnitsInMetric", &Manager::showUnitsInMetric, &Manager::setShowUnitsInMetric},
    {"launchAtStartup", &Manager::launchAtStartup, &Manager::setLaunchAtStartup},
    {"biometricAuthEnabled", &Manager::biometricAuthEnabled, &Manager::setBiometricAuthEnabled},
    {"twoFactorEnabled", &Manager::twoFactorEnabled, &Manager::setTwoFactorEnabled},
    {"showSidebarOnLaunch", &Manager::showSidebarOnLaunch, &Manager::setShowSidebarOnLaunch},
    {"pushNotificationsEnabled", &Manager::pushNotificationsEnabled, &Manager::setPushNotificationsEnabled},
    {"emailNotificationsEnabled", &Manager::emailNotificationsEnabled, &Manager::setEmailNotificationsEnabled},
    {"soundNotificationsEnabled", &Manager::soundNotificationsEnabled, &Manager::setSoundNotificationsEnabled},
    {"quietHoursEnabled", &Manager::quietHoursEnabled, &Manager::setQuietHoursEnabled},
    {"analyticsEnabled", &Manager::analyticsEnabled, &Manager::setAnalyticsEnabled},
    {"crashReportingEnabled", &Manager::crashReportingEnabled, &Manager::setCrashReportingEnabled},
    {"dataVisibilityPublic", &Manager::dataVisibilityPublic, &Manager::setDataVisibilityPublic},
    {"shareUsageData", &Manager::shareUsageData, &Manager::setShareUsageData},
    {"offlineModeEnabled", &Manager::offlineModeEnabled, &Manager::setOfflineModeEnabled},
    {"backgroundSyncEnabled", &Manager::backgroundSyncEnabled, &Manager::setBackgroundSyncEnabled},
    {"dataCompressionEnabled", &Manager::dataCompressionEnabled, &Manager::setDataCompressionEnabled},
    {"developerModeEnabled", &Manager::developerModeEnabled, &Manager::setDeveloperModeEnabled},
    {"debugLoggingEnabled", &Manager::debugLoggingEnabled, &Manager::setDebugLoggingEnabled},
    {"betaFeaturesEnabled", &Manager::betaFeaturesEnabled, &Manager::setBetaFeaturesEnabled},
};

struct TextProperty {
    const char* name;
    QString (Manager::*get)() const;
    void (Manager::*set)(QString);
};

const TextProperty textProperties[] = {
    {"displayName", &Manager::displayName, &Manager::setDisplayName},
    {"email", &Manager::email, &Manager::setEmail},
    {"avatarURL", &Manager::avatarURL, &Manager::setAvatarURL},
    {"selectedAppIcon", &Manager::selectedAppIcon, &Manager::setSelectedAppIcon},
};

// The raw value the manager holds for a picker, and how a picked one is applied.
QString choiceValue(const Manager& manager, const QString& property) {
    if (property == QLatin1String("selectedLanguage")) return PeloxAuth::LanguageOptions::rawValue(manager.selectedLanguage());
    if (property == QLatin1String("selectedTheme")) return PeloxAuth::ThemeOptions::rawValue(manager.selectedTheme());
    if (property == QLatin1String("selectedFontSize")) return PeloxAuth::FontSizeOptions::rawValue(manager.selectedFontSize());
    return PeloxAuth::NotificationSounds::rawValue(manager.selectedNotificationSound());
}

void applyChoice(Manager& manager, const QString& property, const QString& raw) {
    if (property == QLatin1String("selectedLanguage")) {
        if (auto value = PeloxAuth::LanguageOptions::fromRawValue(raw)) manager.setSelectedLanguage(*value);
    } else if (property == QLatin1String("selectedTheme")) {
        if (auto value = PeloxAuth::ThemeOptions::fromRawValue(raw)) manager.setSelectedTheme(*value);
    } else if (property == QLatin1String("selectedFontSize")) {
        if (auto value = PeloxAuth::FontSizeOptions::fromRawValue(raw)) manager.setSelectedFontSize(*value);
    } else if (auto value = PeloxAuth::NotificationSounds::fromRawValue(raw)) {
        manager.setSelectedNotificationSound(*value);
    }
}

class PreferencesPage final : public QWidget {
public:
    explicit PreferencesPage(QWidget* parent) : QWidget(parent), m_store(PreferencesStore::shared()) {
        setObjectName(QStringLiteral("signInPackage.preferences"));
        auto* columns = new QHBoxLayout(this);
        columns->setContentsMargins(24, 20, 24, 20);
        columns->setSpacing(20);
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("preferences.form"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* form = new QWidget(scroll);
        auto* grid = new QGridLayout(form);
        grid->setSpacing(14);
        const auto sections = Model::preferenceSections();
        for (int index = 0; index < sections.size(); ++index) {
            grid->addWidget(sectionBox(sections[index], form), index / 3, index % 3, Qt::AlignTop);
        }
        grid->setRowStretch(int(sections.size() + 2) / 3, 1);
        scroll->setWidget(form);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        columns->addWidget(scroll, 1);
        auto* sidePanel = new QWidget(this);
        sidePanel->setFixedWidth(300);
        auto* side = new QVBoxLayout(sidePanel);
        side->setContentsMargins(0, 0, 0, 0);
        columns->addWidget(sidePanel);
        side->addWidget(label(tr("The page's settings file"), 14, ColorRole::primaryText,
                              QStringLiteral("preferences.fileTitle"), this, QFont::DemiBold));
        side->addWidget(label(tr("Five values are kept in the file; the others live in memory for this run."), 12,
                              ColorRole::secondaryText, QStringLiteral("preferences.fileNote"), this));
        m_file = label(QString(), 12, ColorRole::primaryText, QStringLiteral("preferences.file"), this);
        side->addWidget(m_file);
        side->addWidget(label(tr("Export"), 14, ColorRole::primaryText, QStringLiteral("preferences.exportTitle"), this,
                              QFont::DemiBold));
        // The document is one line without spaces, so it wraps anywhere.
        m_export = new QPlainTextEdit(this);
        m_export->setObjectName(QStringLiteral("preferences.export"));
        m_export->setReadOnly(true);
        m_export->setWordWrapMode(QTextOption::WrapAnywhere);
        m_export->setFixedHeight(90);
        side->addWidget(m_export);
        auto* reset = new QPushButton(tr("Reset to Defaults"), this);
        reset->setObjectName(QStringLiteral("preferences.reset"));
        connect(reset, &QPushButton::clicked, this, [this] {
            m_store.manager().resetToDefaults();
            changed();
            for (const auto& load : m_loaders) load();
        });
        side->addWidget(reset, 0, Qt::AlignLeft);
        side->addStretch(1);
        showFile();
    }

private:
    QGroupBox* sectionBox(const Model::PreferenceSection& section, QWidget* parent) {
        // A group box title takes "&" as a shortcut mark; the categories' own ampersands are text.
        auto* box = new QGroupBox(QString(section.title).replace(u'&', QStringLiteral("&&")), parent);
        box->setToolTip(section.summary);
        auto* layout = new QFormLayout(box);
        for (const auto& field : section.fields) {
            QWidget* editor = fieldEditor(field, box);
            editor->setObjectName(QStringLiteral("preferences.") + field.property);
            layout->addRow(field.persisted ? tr("%1 (saved)").arg(field.label) : field.label, editor);
        }
        return box;
    }

    QWidget* fieldEditor(const Model::PreferenceField& field, QWidget* parent) {
        Manager& manager = m_store.manager();
        using Kind = Model::PreferenceField::Kind;
        switch (field.kind) {
        case Kind::toggle: {
            auto* box = new QCheckBox(parent);
            for (const auto& property : boolProperties) {
                if (field.property == QLatin1String(property.name)) {
                    m_loaders << [box, &manager, property] {
                        const QSignalBlocker block(box);
                        box->setChecked((manager.*property.get)());
                    };
                    connect(box, &QCheckBox::toggled, this, [this, &manager, property](bool on) {
                        (manager.*property.set)(on);
                        changed();
                    });
                }
            }
            m_loaders.back()();
            return box;
        }
        case Kind::text: {
            auto* line = new QLineEdit(parent);
            for (const auto& property : textProperties) {
                if (field.property == QLatin1String(property.name)) {
                    m_loaders << [line, &manager, property] {
                        const QSignalBlocker block(line);
                        line->setText((manager.*property.get)());
                    };
                    connect(line, &QLineEdit::editingFinished, this, [this, line, &manager, property] {
                        (manager.*property.set)(line->text());
                        changed();
                    });
                }
            }
            m_loaders.back()();
            return line;
        }
        case Kind::choice: {
            auto* picker = new QComboBox(parent);
            picker->addItems(field.choices);
            const QString property = field.property;
            m_loaders << [picker, &manager, property] {
                const QSignalBlocker block(picker);
                picker->setCurrentText(choiceValue(manager, property));
            };
            connect(picker, &QComboBox::currentTextChanged, this, [this, &manager, property](const QString& raw) {
                applyChoice(manager, property, raw);
                changed();
            });
            m_loaders.back()();
            return picker;
        }
        case Kind::number: {
            auto* spin = new QDoubleSpinBox(parent);
            spin->setRange(0, 100000);
            spin->setDecimals(0);
            spin->setSuffix(tr(" MB"));
            m_loaders << [spin, &manager] {
                const QSignalBlocker block(spin);
                spin->setValue(manager.cacheSize());
            };
            connect(spin, &QDoubleSpinBox::valueChanged, this, [this, &manager](double value) {
                manager.setCacheSize(value);
                changed();
            });
            m_loaders.back()();
            return spin;
        }
        case Kind::time: {
            auto* time = new QTimeEdit(parent);
            time->setDisplayFormat(PeloxDesignSystem::DisplayFormat::timePattern());
            const bool start = field.property == QLatin1String("quietHoursStart");
            m_loaders << [time, &manager, start] {
                const QSignalBlocker block(time);
                time->setTime((start ? manager.quietHoursStart() : manager.quietHoursEnd()).time());
            };
            connect(time, &QTimeEdit::timeChanged, this, [this, &manager, start](QTime value) {
                // Only the time of day means anything; the date is kept as it was.
                QDateTime moment = start ? manager.quietHoursStart() : manager.quietHoursEnd();
                moment.setTime(value);
                start ? manager.setQuietHoursStart(moment) : manager.setQuietHoursEnd(moment);
                changed();
            });
            m_loaders.back()();
            return time;
        }
        }
        return new QWidget(parent);
    }

    void changed() {
        m_store.save();
        showFile();
    }

    void showFile() {
        m_file->setText(m_store.fileLines().join(u'\n'));
        const auto exported = m_store.manager().exportSettings();
        m_export->setPlainText(exported ? QString::fromUtf8(*exported) : tr("The export could not be written."));
    }

    PreferencesStore& m_store;
    QList<std::function<void()>> m_loaders;
    PeloxAuth::AuthLabel* m_file = nullptr;
    QPlainTextEdit* m_export = nullptr;
};

// ---- Profile adapter and back-end helper -------------------------------------

// The client the helper builds for the page's loopback address, and the
// profile service over it whose column mapping the adapter reads with. The
// service's profile cache goes to a settings file in the page's own folder.
class ProfilePage final : public QWidget {
public:
    // The adapter's reading of the sample row, or the helper's client.
    enum class Part { adapter, client };

    ProfilePage(Part part, QWidget* parent)
        : QWidget(parent), m_config(Model::pageConfig()),
          m_settings(m_folder.filePath(QStringLiteral("profile-cache.ini")), QSettings::IniFormat) {
        const bool adapter = part == Part::adapter;
        setObjectName(adapter ? QStringLiteral("signInPackage.profile") : QStringLiteral("signInPackage.client"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(28, 24, 28, 24);
        layout->setSpacing(10);
        layout->addWidget(label(adapter ? tr("How the profile adapter reads a sample row")
                                        : tr("The client the helper builds for %1").arg(m_config.supabaseURL),
                                15, ColorRole::primaryText, QStringLiteral("profile.title"), this, QFont::DemiBold));
        auto client = PeloxAuth::SupabaseHelper::createClient(m_config);
        if (!client) {
            layout->addWidget(label(tr("The helper built no client: %1").arg(client.error().description()), 13,
                                    ColorRole::error, QStringLiteral("profile.error"), this));
            layout->addStretch(1);
            return;
        }
        m_client = std::move(*client);
        if (adapter) {
            showAdapter(layout);
        } else {
            showClient(layout);
        }
    }

    ~ProfilePage() override {
        // The service holds the client; it goes first.
        m_profiles.reset();
        m_client.reset();
    }

private:
    void showAdapter(QVBoxLayout* layout) {
        m_profiles = std::make_unique<PeloxAuth::ProfileService>(*m_client, m_config, m_config.profileTableName,
                                                                 m_config.profileSchema.selectFields(),
                                                                 Clock::SystemClock::shared(), &m_settings);
        const PeloxAuth::PeloxProfileColumnMapping mapping = m_profiles->columnMapping();
        layout->addWidget(label(tr("Table “%1”, as the profile service maps it for this configuration.").arg(mapping.tableName),
                                12, ColorRole::secondaryText, QStringLiteral("profile.note"), this));
        const Model::ProfileReading reading = Model::readProfileRow(Model::sampleProfileRow(), mapping);
        auto* rows = table(QStringLiteral("profile.columns"),
                           {tr("Column"), tr("Value in the row"), tr("Snapshot field"), tr("Read as")}, this);
        for (const auto& row : reading.columns) addRow(rows, {row.column, row.value, row.field, row.read});
        rows->resizeColumnsToContents();
        rows->resizeRowsToContents();
        layout->addWidget(rows, 1);
        layout->addWidget(label(reading.summary, 13, ColorRole::primaryText, QStringLiteral("profile.summary"), this));
        layout->addWidget(label(tr("A patch that renames the user to “countess” and clears the avatar writes:"), 12,
                                ColorRole::secondaryText, QStringLiteral("profile.patchNote"), this));
        layout->addWidget(label(Model::samplePatchPayload(mapping), 12, ColorRole::primaryText,
                                QStringLiteral("profile.patch"), this));
    }

    void showClient(QVBoxLayout* layout) {
        layout->addWidget(label(tr("Nothing listens at this address, so the client reaches no server. The key is "
                                   "the page's own; only whether one is set is shown."),
                                12, ColorRole::secondaryText, QStringLiteral("client.note"), this));
        auto* config = table(QStringLiteral("client.config"), {tr("Setting"), tr("Value")}, this);
        for (const auto& row : Model::clientConfigRows(m_client->options())) addRow(config, {row.setting, row.value});
        config->resizeColumnsToContents();
        config->setColumnWidth(0, config->columnWidth(0) + 24);
        config->resizeRowsToContents();
        config->setMaximumWidth(760);
        layout->addWidget(config, 1);
    }

    PeloxAuth::AppConfig m_config;
    QTemporaryDir m_folder;
    QSettings m_settings;
    std::unique_ptr<Backend::BackendClient> m_client;
    std::unique_ptr<PeloxAuth::ProfileService> m_profiles;
};

// ---- Plain-language explanations ---------------------------------------------

class ExplanationsPage final : public QWidget {
public:
    explicit ExplanationsPage(QWidget* parent) : QWidget(parent), m_subjects(Model::explanationSubjects()) {
        setObjectName(QStringLiteral("signInPackage.explanations"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(28, 24, 28, 24);
        layout->setSpacing(10);
        auto* pickRow = new QHBoxLayout;
        pickRow->addWidget(label(tr("Explain"), 14, ColorRole::primaryText, QStringLiteral("explanations.pickTitle"), this,
                                 QFont::DemiBold));
        m_picker = new QComboBox(this);
        m_picker->setObjectName(QStringLiteral("explanations.subject"));
        bool terms = false;
        for (int index = 0; index < m_subjects.size(); ++index) {
            const auto& subject = m_subjects[index];
            const bool term = subject.kind == Model::ExplanationSubject::Kind::term;
            if (term && !terms) {
                m_picker->insertSeparator(m_picker->count());
                terms = true;
            }
            m_picker->addItem(term ? tr("Glossary term: %1").arg(subject.title) : tr("Algorithm: %1").arg(subject.title),
                              index);
        }
        pickRow->addWidget(m_picker, 1);
        layout->addLayout(pickRow);
        // Asked once: whether the service can be made here, and if not why.
        auto service = OnDeviceModel::FoundationModelsService::make();
        const std::optional<QString> reason =
            service ? std::nullopt : std::optional<QString>(service.error().description());
        layout->addWidget(label(Model::explanationSourceNote(reason), 13,
                                reason ? ColorRole::warning : ColorRole::secondaryText, QStringLiteral("explanations.note"),
                                this));
        auto* panes = new QHBoxLayout;
        layout->addLayout(panes, 1);
        auto* promptColumn = new QVBoxLayout;
        auto* answerColumn = new QVBoxLayout;
        panes->addLayout(promptColumn, 1);
        panes->addLayout(answerColumn, 1);
        promptColumn->addWidget(label(tr("The prompt the generator writes"), 14, ColorRole::primaryText,
                                      QStringLiteral("explanations.promptTitle"), this, QFont::DemiBold));
        m_prompt = new QPlainTextEdit(this);
        m_prompt->setObjectName(QStringLiteral("explanations.prompt"));
        m_prompt->setReadOnly(true);
        promptColumn->addWidget(m_prompt, 1);
        answerColumn->addWidget(label(tr("Its answer"), 14, ColorRole::primaryText, QStringLiteral("explanations.answerTitle"),
                                      this, QFont::DemiBold));
        m_answer = new QPlainTextEdit(this);
        m_answer->setObjectName(QStringLiteral("explanations.answer"));
        m_answer->setReadOnly(true);
        answerColumn->addWidget(m_answer, 1);
        connect(m_picker, &QComboBox::currentIndexChanged, this, &ExplanationsPage::explain);
        explain();
    }

private:
    void explain() {
        const QVariant data = m_picker->currentData();
        if (!data.isValid()) {
            return;
        }
        const Model::ExplanationSubject subject = m_subjects.value(data.toInt());
        m_prompt->setPlainText(Model::explanationPrompt(subject));
        m_answer->clear();
        m_task.start([self = QPointer(this), subject](Concurrency::CancellationToken token) -> QCoro::Task<> {
            using Generator = OnDeviceModel::SimpleExplanationGenerator;
            QString answer;
            if (subject.kind == Model::ExplanationSubject::Kind::algorithm) {
                answer = co_await Generator::explainAlgorithm(subject.title, subject.description, subject.fallback,
                                                              subject.settings);
            } else {
                answer = co_await Generator::explainTerm(subject.title, subject.description, subject.fallback);
            }
            if (token.isCancelled() || !self) co_return;
            self->m_answer->setPlainText(answer);
        });
    }

    QList<Model::ExplanationSubject> m_subjects;
    QComboBox* m_picker = nullptr;
    QPlainTextEdit* m_prompt = nullptr;
    QPlainTextEdit* m_answer = nullptr;
    Concurrency::TaskOwner m_task; // last: cancelled first
};

} // namespace

void installSignInPackageSurface() {
    SettingsKit::addDeveloperSurface(
        {QStringLiteral("corvak.signInPackage"), QObject::tr("Sign-in Package"),
         QObject::tr("Version, API keys, preferences, profile adapter, back-end client and explanations, on stores "
                     "of its own"),
         QString::fromLatin1("shippingbox"_symbol), [](QWidget* parent) {
             auto* tabs = new QTabWidget(parent);
             tabs->setObjectName(QStringLiteral("signInPackageGallery"));
             tabs->addTab(packagePage(tabs), QObject::tr("Package"));
             tabs->addTab(new APIKeysPage(tabs), QObject::tr("API Keys"));
             tabs->addTab(new PreferencesPage(tabs), QObject::tr("Preferences"));
             tabs->addTab(new ProfilePage(ProfilePage::Part::adapter, tabs), QObject::tr("Profile Adapter"));
             tabs->addTab(new ProfilePage(ProfilePage::Part::client, tabs), QObject::tr("Back-end Helper"));
             tabs->addTab(new ExplanationsPage(tabs), QObject::tr("Plain-Language Explanations"));
             tabs->setMinimumSize(1100, 720);
             PeloxComponents::withThemeManager(tabs, PeloxComponents::ThemeManager::shared());
             return tabs;
         }});
}

} // namespace Corvak
