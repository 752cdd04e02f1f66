#include "SettingsKit/SystemPages/LocalModelsSettingsPage.h"

#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/SystemPages/PageParts.h"
#include "SettingsKit/SystemPages/SystemServices.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxDesignSystem/FieldStyles.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace SettingsKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

ModelStatusLook modelStatusLook(const LocalModel& model) {
    if (!model.isDownloaded) {
        return {QStringLiteral("Not Downloaded"), ColorRole::error};
    }
    switch (model.status) {
    case ModelStatus::production: return {QStringLiteral("Production"), ColorRole::success};
    case ModelStatus::experimental: return {QStringLiteral("Available"), ColorRole::info};
    case ModelStatus::deprecated: return {QStringLiteral("Deprecated"), ColorRole::warning};
    }
    return {};
}

std::optional<QString> modelCountLine(std::size_t shown, std::size_t available) {
    if (shown == 0) {
        return std::nullopt;
    }
    return QObject::tr("Showing %1 of %2 models").arg(QLocale().toString(qulonglong(shown)), QLocale().toString(qulonglong(available)));
}

namespace {

struct RoleLook {
    const char* symbol;
    NamedColor color;
};
RoleLook roleLook(ModelRole role) {
    switch (role) {
    case ModelRole::chat: return {"message.circle"_symbol, NamedColor::blue};
    case ModelRole::code: return {"chevron.left.forwardslash.chevron.right"_symbol, NamedColor::green};
    case ModelRole::embedding: return {"cube.transparent"_symbol, NamedColor::purple};
    case ModelRole::reasoning: return {"brain"_symbol, NamedColor::orange};
    }
    return {"cpu"_symbol, NamedColor::gray};
}

QString pickerText(const LocalModel& model) {
    QString text = model.displayName;
    if (model.isRecommended) {
        text += QStringLiteral(" \u2605");
    }
    if (!model.isDownloaded) {
        text += QLatin1Char(' ') + QObject::tr("(Not Downloaded)");
    }
    return text;
}

void clearLayout(QVBoxLayout* layout) {
    while (auto* item = layout->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QPushButton* plainButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QWidget* leadingButtonRow(QPushButton* button, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(button);
    line->addStretch(1);
    return paddedRow(holder, parent);
}

} // namespace

LocalModelsSettingsPage::LocalModelsSettingsPage(QWidget* parent) : LocalModelsSettingsPage(Settings::shared(), parent) {}

LocalModelsSettingsPage::LocalModelsSettingsPage(Settings& store, QWidget* parent) : QWidget(parent), m_state(store) {
    setObjectName(QStringLiteral("localModelsSettingsPage"));
    auto* form = makeLaidOutPageForm(this);

    // Roles.
    auto* roles = new SettingsSection(std::nullopt, form);
    for (const auto role : allModelRoles()) {
        auto* row = new QWidget(roles);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 8, 16, 8);
        line->setSpacing(8);
        const auto look = roleLook(role);
        auto* symbol = new QLabel(row);
        symbol->setPixmap(Symbols::pixmap(QString::fromLatin1(look.symbol), 14, namedColor(look.color), devicePixelRatioF()));
        line->addWidget(symbol);
        line->addWidget(new SettingsText(roleLabel(role), FontRole::body, ColorRole::primaryText, row));
        auto* status = new QWidget(row);
        auto* statusLine = new QHBoxLayout(status);
        statusLine->setContentsMargins(0, 0, 0, 0);
        statusLine->setSpacing(4);
        auto* statusText = new SettingsText(QString(), FontRole::caption2, ColorRole::secondaryText, status);
        statusText->setObjectName(QStringLiteral("modelStatus.") + roleName(role));
        statusLine->addWidget(statusText);
        line->addWidget(status);
        line->addStretch(1);
        auto* picker = new QComboBox(row);
        picker->setObjectName(QStringLiteral("rolePicker.") + roleName(role));
        picker->setAccessibleName(roleName(role));
        picker->setFixedWidth(250);
        connect(picker, &QComboBox::activated, this, [this, role, picker](int index) {
            const QVariant id = picker->itemData(index);
            m_state.setSelectedModelID(role, id.isValid() && !id.toString().isEmpty() ? std::optional(id.toString()) : std::nullopt);
        });
        line->addWidget(picker);
        m_pickers.push_back(picker);
        m_statusRows.push_back(status);
        m_statusTexts.push_back(statusText);
        roles->addRow(row);
    }
    form->addRow(roles);

    // Discovery.
    auto* discovery = new SettingsSection(tr("Model Discovery"), form);
    auto* search = new QLineEdit(discovery);
    search->setObjectName(QStringLiteral("modelSearch"));
    search->setPlaceholderText(tr("Search models..."));
    search->addAction(Symbols::icon(QString::fromLatin1("magnifyingglass"_symbol), palette().color(QPalette::PlaceholderText)),
                      QLineEdit::LeadingPosition);
    connect(search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_state.filter.searchText = text;
        refresh();
    });
    discovery->addRow(paddedRow(search, discovery));
    auto* filters = new QWidget(discovery);
    auto* filterLine = new QHBoxLayout(filters);
    filterLine->setContentsMargins(0, 0, 0, 0);
    filterLine->addWidget(new SettingsText(tr("Type"), FontRole::body, ColorRole::primaryText, filters));
    auto* type = new QComboBox(filters);
    type->setObjectName(QStringLiteral("typeFilter"));
    type->setFixedWidth(200);
    type->addItem(tr("All Types"));
    type->insertSeparator(1);
    for (const auto& [text, value] : std::initializer_list<std::pair<QString, ModelType>>{
             {tr("Instruction"), ModelType::instruction},
             {tr("Code Generation"), ModelType::codeGeneration},
             {tr("Embedding"), ModelType::embedding},
             {tr("Reasoning"), ModelType::reasoning}}) {
        type->addItem(text, modelTypeRawValue(value));
    }
    connect(type, &QComboBox::currentIndexChanged, this, [this, type](int index) {
        m_state.filter.type = modelTypeFromRawValue(type->itemData(index).toString());
        refresh();
    });
    filterLine->addWidget(type);
    filterLine->addSpacing(16);
    auto* downloaded = new PeloxDesignSystem::BrandSwitch(QString(), filters);
    downloaded->setObjectName(QStringLiteral("switch.downloadedOnly"));
    downloaded->setCheckable(true);
    downloaded->setAccessibleName(tr("Downloaded Only"));
    connect(downloaded, &QAbstractButton::toggled, this, [this](bool on) {
        m_state.filter.onlyDownloaded = on;
        refresh();
    });
    filterLine->addWidget(new SettingsText(tr("Downloaded Only"), FontRole::body, ColorRole::primaryText, filters));
    filterLine->addWidget(downloaded);
    filterLine->addStretch(1);
    discovery->addRow(paddedRow(filters, discovery));
    m_scan = plainButton(tr("Scan for Models"), QStringLiteral("scanForModels"), discovery);
    connect(m_scan, &QPushButton::clicked, this, [this] { m_state.startScan(); });
    discovery->addRow(labelledRow(tr("Model Discovery"), m_scan, discovery));
    m_lastScanned = new SettingsText(QString(), FontRole::body, ColorRole::secondaryText, discovery);
    m_lastScanned->setObjectName(QStringLiteral("lastScanned"));
    m_lastScannedRow = labelledRow(tr("Last Scanned"), m_lastScanned, discovery);
    discovery->addRow(m_lastScannedRow);
    m_available = new SettingsText(QString(), FontRole::body, ColorRole::secondaryText, discovery);
    m_available->setObjectName(QStringLiteral("availableModels"));
    discovery->addRow(labelledRow(tr("Available Models"), m_available, discovery));
    m_showing = noteText(QString(), ColorRole::secondaryText, discovery);
    m_showing->setObjectName(QStringLiteral("showingModels"));
    discovery->addRow(paddedRow(m_showing, discovery));
    form->addRow(discovery);

    // Adapters.
    auto* adapters = new SettingsSection(tr("LoRA Adapters"), form);
    adapters->addRow(paddedRow(noteText(tr("Manage LoRA adapters for fine-tuned models"), ColorRole::secondaryText, adapters), adapters));
    auto* none = noteText(tr("No adapters available"), ColorRole::secondaryText, adapters);
    QFont italic = none->font();
    italic.setItalic(true);
    none->setFont(italic);
    adapters->addRow(paddedRow(none, adapters));
    auto* scanAdapters = plainButton(tr("Scan for Adapters"), QStringLiteral("scanForAdapters"), adapters);
    connect(scanAdapters, &QPushButton::clicked, this, [this] { m_state.scanForAdapters(); });
    adapters->addRow(leadingButtonRow(scanAdapters, adapters));
    form->addRow(adapters);

    // Folder lists.
    for (const bool isAdapter : {false, true}) {
        auto* section = new SettingsSection(isAdapter ? tr("Custom Adapter Paths") : tr("Custom Model Paths"), form);
        section->addRow(paddedRow(noteText(isAdapter ? tr("Add custom directories to search for LoRA adapters")
                                                     : tr("Add custom directories to search for language models"),
                                           ColorRole::secondaryText, section),
                                  section));
        auto* rows = new QWidget(section);
        auto* rowsLayout = new QVBoxLayout(rows);
        rowsLayout->setContentsMargins(0, 0, 0, 0);
        rowsLayout->setSpacing(0);
        (isAdapter ? m_adapterPaths : m_modelPaths) = rowsLayout;
        section->addRow(rows);
        auto* add = plainButton(isAdapter ? tr("Add Adapter Path...") : tr("Add Model Path..."),
                                isAdapter ? QStringLiteral("addAdapterPath") : QStringLiteral("addModelPath"), section);
        connect(add, &QPushButton::clicked, this, [this, isAdapter] { selectFolder(isAdapter); });
        section->addRow(leadingButtonRow(add, section));
        form->addRow(section);
    }

    // Cache.
    auto* cache = new SettingsSection(tr("Cache Management"), form);
    auto* cacheContent = new QWidget(cache);
    auto* cacheColumn = new QVBoxLayout(cacheContent);
    cacheColumn->setContentsMargins(0, 0, 0, 0);
    cacheColumn->setSpacing(4);
    cacheColumn->addWidget(noteText(tr("Clears validation and adapter cache"), ColorRole::secondaryText, cacheContent), 0, Qt::AlignRight);
    auto* clear = plainButton(tr("Clear Cache"), QStringLiteral("clearModelCache"), cacheContent);
    connect(clear, &QPushButton::clicked, this, [this] { m_state.clearModelCache(); });
    cacheColumn->addWidget(clear, 0, Qt::AlignRight);
    cache->addRow(labelledRow(tr("Model Cache"), cacheContent, cache));
    form->addRow(cache);

    // Environment variables.
    auto* environment = new SettingsSection(tr("Environment Variables"), form);
    environment->addRow(paddedRow(noteText(tr("Environment variables for model and adapter paths"), ColorRole::secondaryText, environment), environment));
    auto* variables = new QWidget(environment);
    m_variables = new QVBoxLayout(variables);
    m_variables->setContentsMargins(0, 0, 0, 0);
    m_variables->setSpacing(0);
    environment->addRow(variables);
    auto* addVariable = plainButton(tr("Add Variable..."), QStringLiteral("addVariable"), environment);
    connect(addVariable, &QPushButton::clicked, this, [this] { m_state.addEnvironmentVariable(); });
    environment->addRow(leadingButtonRow(addVariable, environment));
    form->addRow(environment);

    connect(&m_state, &LocalModelsState::changed, this, [this] {
        refresh();
        rebuildLists();
    });
    connect(&store, &Settings::preferencesChanged, this, [this] { rebuildLists(); });
    refresh();
    rebuildLists();
}

void LocalModelsSettingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_state.load();
}

void LocalModelsSettingsPage::refresh() {
    const auto& models = m_state.availableModels();
    const auto& roles = allModelRoles();
    for (std::size_t i = 0; i < roles.size(); ++i) {
        auto* picker = m_pickers[i];
        const QSignalBlocker quiet(picker);
        picker->clear();
        picker->addItem(tr("None"), QString());
        const auto offered = modelsForRole(models, roles[i]);
        if (!offered.empty()) {
            picker->insertSeparator(1);
        }
        for (const auto& model : offered) {
            picker->addItem(pickerText(model), model.id);
        }
        const auto selected = m_state.selectedModelID(roles[i]);
        picker->setCurrentIndex(selected ? picker->findData(*selected) : 0);
        const auto model = m_state.selectedModel(roles[i]);
        m_statusRows[i]->setVisible(model.has_value());
        if (model) {
            const auto look = modelStatusLook(*model);
            m_statusTexts[i]->setText(QStringLiteral("\u25CF ") + look.label);
            m_statusTexts[i]->setColorRole(look.color);
        }
    }
    m_scan->setEnabled(!m_state.isScanning());
    m_scan->setText(m_state.isScanning() ? tr("Scanning...") : tr("Scan for Models"));
    const auto scanned = m_state.lastScanDate();
    m_lastScannedRow->setVisible(scanned.has_value());
    if (scanned) {
        m_lastScanned->setText(QLocale().toString(scanned->date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                               QLocale().toString(scanned->time(), QLocale::ShortFormat));
    }
    m_available->setText(tr("%1 models").arg(QLocale().toString(qulonglong(models.size()))));
    const auto line = modelCountLine(m_state.filteredModels().size(), models.size());
    m_showing->parentWidget()->setVisible(line.has_value());
    m_showing->setText(line.value_or(QString()));
}

void LocalModelsSettingsPage::rebuildLists() {
    for (const bool isAdapter : {false, true}) {
        auto* layout = isAdapter ? m_adapterPaths : m_modelPaths;
        clearLayout(layout);
        auto* owner = layout->parentWidget();
        for (const auto& path : m_state.customPaths(isAdapter)) {
            auto* row = new QWidget(owner);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(16, 6, 16, 6);
            line->setSpacing(8);
            line->addWidget(new SettingsSymbol(isAdapter ? QString::fromLatin1("wand.and.rays"_symbol)
                                                         : QString::fromLatin1("folder"_symbol),
                                               14, ColorRole::secondaryText, row));
            auto* shown = new SettingsText(path, FontRole::caption, ColorRole::primaryText, row);
            shown->setMonospaced(true);
            shown->setObjectName(QStringLiteral("path"));
            line->addWidget(shown, 1);
            auto* open = new QPushButton(tr("Open"), row);
            open->setFlat(true);
            open->setObjectName(QStringLiteral("openPath"));
            connect(open, &QPushButton::clicked, this, [this, path] { m_state.openPath(path); });
            auto* remove = new QPushButton(tr("Remove"), row);
            remove->setFlat(true);
            remove->setObjectName(QStringLiteral("removePath"));
            remove->setStyleSheet(QStringLiteral("color: %1;").arg(
                PeloxComponents::resolvedTheme(this).color(ColorRole::error).name()));
            connect(remove, &QPushButton::clicked, this, [this, path, isAdapter] { m_state.removeCustomPath(path, isAdapter); });
            line->addWidget(open);
            line->addWidget(remove);
            row->setObjectName(isAdapter ? QStringLiteral("adapterPathRow") : QStringLiteral("modelPathRow"));
            layout->addWidget(row);
        }
    }
    clearLayout(m_variables);
    const auto variables = m_state.environmentVariables();
    for (const auto& name : sortedEnvironmentKeys(variables)) {
        auto* row = new QWidget(m_variables->parentWidget());
        row->setObjectName(QStringLiteral("variable.") + QString::fromStdString(name));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 6, 16, 6);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* key = new SettingsText(QString::fromStdString(name), FontRole::caption, ColorRole::primaryText, row);
        key->setMonospaced(true);
        key->setWeight(QFont::Medium);
        auto* value = new SettingsText(QString::fromStdString(variables.at(name)), FontRole::caption, ColorRole::secondaryText, row);
        value->setMonospaced(true);
        texts->addWidget(key);
        texts->addWidget(value);
        line->addLayout(texts, 1);
        auto* remove = pageButton(tr("Remove"), QString::fromLatin1("trash"_symbol), row);
        remove->setFlat(true);
        remove->setObjectName(QStringLiteral("removeVariable"));
        connect(remove, &QPushButton::clicked, this, [this, name] { m_state.removeEnvironmentVariable(name); });
        line->addWidget(remove);
        m_variables->addWidget(row);
    }
}

void LocalModelsSettingsPage::selectFolder(bool isAdapter) {
    const auto& choose = SystemServices::shared().chooseFolder;
    if (!choose) {
        return;
    }
    const auto folder = choose(this, isAdapter ? tr("Choose a directory to search for LoRA adapters")
                                               : tr("Choose a directory to search for language models"));
    if (folder) {
        m_state.addCustomPath(*folder, isAdapter);
    }
}

} // namespace SettingsKit

#include "moc_LocalModelsSettingsPage.cpp"
