#include "PeloxComponents/ComponentRegistry/ComponentRegistryPage.h"

#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"
#include "PeloxComponents/ComponentRegistry/TableCells.h"
#include "PeloxComponents/ComponentRegistry/TableRowConfiguration.h"
#include "PeloxComponents/PlatformDesign/AppleDesignSystem.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace PeloxComponents {

using namespace Symbols::Literals;

QList<ComponentMetadata> registryPageRecords(ComponentRegistry& registry, const RegistryPageFilter& filter) {
    QList<ComponentMetadata> records =
        filter.category ? registry.search(filter.query, *filter.category) : registry.search(filter.query);
    if (filter.platform) {
        records.removeIf([&](const ComponentMetadata& metadata) {
            return !metadata.platforms.platformSummary().contains(*filter.platform);
        });
    }
    return records;
}

QString registryRecordSummary(const ComponentMetadata& metadata) {
    QStringList parts{metadata.id, rawValue(metadata.category)};
    const auto add = [&](const char* name, const std::optional<QString>& version) {
        if (version) parts.append(QStringLiteral("%1 %2").arg(QLatin1String(name), *version));
    };
    add("iOS", metadata.platforms.iOS);
    add("macOS", metadata.platforms.macOS);
    add("visionOS", metadata.platforms.visionOS);
    add("watchOS", metadata.platforms.watchOS);
    add("tvOS", metadata.platforms.tvOS);
    if (parts.size() == 2) parts.append(QObject::tr("no platform"));
    return parts.join(QStringLiteral(" · "));
}

QString registryNoPreviewText(const QString& id) {
    return QObject::tr("No preview is available for “%1” yet.").arg(id);
}

QString registryCountText(qsizetype shown, qsizetype total) {
    return QObject::tr("%1 of %2 components").arg(QLocale().toString(shown), QLocale().toString(total));
}

QStringList registryPlatformNames() {
    return {QStringLiteral("iOS"), QStringLiteral("macOS"), QStringLiteral("visionOS"), QStringLiteral("watchOS"),
            QStringLiteral("tvOS")};
}

namespace {

ThemedText* registryText(const QString& objectName, FontRole font, ColorRole color, QWidget* parent) {
    auto* text = new ThemedText(QString(), font, color, parent);
    text->setObjectName(objectName);
    return text;
}

} // namespace

ComponentRegistryPage::ComponentRegistryPage(ComponentRegistry& registry, QWidget* parent)
    : Themed<QWidget>(parent), m_registry(registry) {
    setObjectName(QStringLiteral("componentRegistryPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);

    auto* titleRow = new QHBoxLayout;
    auto* title = new ThemedText(tr("Component Registry"), FontRole::title2, ColorRole::primaryText, this);
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    m_count = registryText(QStringLiteral("registryCount"), FontRole::caption, ColorRole::secondaryText, this);
    titleRow->addWidget(m_count);
    column->addLayout(titleRow);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(8);
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    m_query = new QLineEdit(this);
    m_query->setObjectName(QStringLiteral("registryQuery"));
    m_query->setPlaceholderText(tr("Name, purpose or tag"));
    m_query->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_query);
    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("registryCategory"));
    m_category->addItem(tr("All categories"));
    for (const ComponentCategory category : allComponentCategories()) {
        m_category->addItem(rawValue(category), static_cast<int>(category));
    }
    m_platform = new QComboBox(this);
    m_platform->setObjectName(QStringLiteral("registryPlatform"));
    m_platform->addItem(tr("All platforms"));
    for (const QString& name : registryPlatformNames()) m_platform->addItem(name, name);
    m_export = new QPushButton(tr("&Export JSON"), this);
    m_export->setObjectName(QStringLiteral("registryExport"));
    filters->addWidget(searchLabel);
    filters->addWidget(m_query, 1);
    filters->addWidget(m_category);
    filters->addWidget(m_platform);
    filters->addWidget(m_export);
    column->addLayout(filters);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("registrySplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_list = new QListWidget(m_splitter);
    m_list->setObjectName(QStringLiteral("registryList"));
    m_list->setMinimumWidth(200);

    auto* detailSplitter = new QSplitter(Qt::Vertical, m_splitter);
    detailSplitter->setObjectName(QStringLiteral("registryDetailSplitter"));
    detailSplitter->setChildrenCollapsible(false);
    auto* details = new ThemedSurface(ColorRole::secondaryBackground, detailSplitter);
    details->setCornerSize(1);
    auto* detailColumn = new QVBoxLayout(details);
    detailColumn->setContentsMargins(16, 12, 16, 12);
    detailColumn->setSpacing(6);
    m_name = registryText(QStringLiteral("registryName"), FontRole::headline, ColorRole::primaryText, details);
    m_purpose = registryText(QStringLiteral("registryPurpose"), FontRole::body, ColorRole::primaryText, details);
    m_summary = registryText(QStringLiteral("registrySummary"), FontRole::caption, ColorRole::secondaryText, details);
    m_tags = registryText(QStringLiteral("registryTags"), FontRole::caption, ColorRole::secondaryText, details);
    detailColumn->addWidget(m_name);
    detailColumn->addWidget(m_purpose);
    detailColumn->addWidget(m_summary);
    detailColumn->addWidget(m_tags);
    m_previewArea = new QScrollArea(details);
    m_previewArea->setObjectName(QStringLiteral("registryPreviewArea"));
    m_previewArea->setFrameShape(QFrame::NoFrame);
    m_previewArea->setWidgetResizable(true);
    m_previewArea->viewport()->setAutoFillBackground(false);
    detailColumn->addWidget(m_previewArea, 1);
    m_document = new QPlainTextEdit(detailSplitter);
    m_document->setObjectName(QStringLiteral("registryExportText"));
    m_document->setReadOnly(true);
    m_document->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_document->setFont(AppleDesignSystem::Typography::caption());
    m_document->setFont(QFont(QStringLiteral("monospace")));
    m_document->hide();
    detailSplitter->setStretchFactor(0, 3);
    detailSplitter->setStretchFactor(1, 2);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 3);
    column->addWidget(m_splitter, 1);

    connect(m_query, &QLineEdit::textChanged, this, [this] { refreshList(); });
    connect(m_category, &QComboBox::currentIndexChanged, this, [this] { refreshList(); });
    connect(m_platform, &QComboBox::currentIndexChanged, this, [this] { refreshList(); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { showSelected(); });
    connect(m_export, &QPushButton::clicked, this, [this] { exportDocument(); });
    connect(&m_registry, &ComponentRegistry::changed, this, [this] { refreshList(); });
    refreshList();
}

RegistryPageFilter ComponentRegistryPage::filter() const {
    RegistryPageFilter filter{m_query->text(), std::nullopt, std::nullopt};
    if (m_category->currentIndex() > 0) {
        filter.category = static_cast<ComponentCategory>(m_category->currentData().toInt());
    }
    if (m_platform->currentIndex() > 0) filter.platform = m_platform->currentData().toString();
    return filter;
}

void ComponentRegistryPage::setFilter(const RegistryPageFilter& filter) {
    m_query->setText(filter.query);
    m_category->setCurrentIndex(filter.category ? m_category->findData(static_cast<int>(*filter.category)) : 0);
    m_platform->setCurrentIndex(filter.platform ? std::max(0, m_platform->findData(*filter.platform)) : 0);
}

QStringList ComponentRegistryPage::listedIds() const {
    QStringList ids;
    for (int row = 0; row < m_list->count(); ++row) ids.append(m_list->item(row)->data(Qt::UserRole).toString());
    return ids;
}

std::optional<QString> ComponentRegistryPage::selectedId() const {
    if (const QListWidgetItem* item = m_list->currentItem()) return item->data(Qt::UserRole).toString();
    return std::nullopt;
}

void ComponentRegistryPage::selectId(const QString& id) {
    const qsizetype row = listedIds().indexOf(id);
    if (row >= 0) m_list->setCurrentRow(static_cast<int>(row));
}

void ComponentRegistryPage::refreshList() {
    const std::optional<QString> keep = selectedId();
    const QList<ComponentMetadata> records = registryPageRecords(m_registry, filter());
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const ComponentMetadata& record : records) {
        auto* item = new QListWidgetItem(record.name, m_list);
        item->setData(Qt::UserRole, record.id);
        item->setToolTip(record.purpose);
    }
    m_count->setText(registryCountText(records.size(), m_registry.components().size()));
    const qsizetype row = keep ? listedIds().indexOf(*keep) : -1;
    m_list->setCurrentRow(row >= 0 ? static_cast<int>(row) : (records.isEmpty() ? -1 : 0));
    showSelected();
}

void ComponentRegistryPage::showSelected() {
    const std::optional<QString> id = selectedId();
    std::optional<ComponentMetadata> record;
    if (id) {
        for (const auto& candidate : m_registry.components()) {
            if (candidate.id == *id) record = candidate;
        }
    }
    QWidget* old = m_previewArea->takeWidget();
    if (old) old->deleteLater();
    if (!record) {
        m_name->setText(tr("No component matches the search."));
        m_purpose->setText(QString());
        m_summary->setText(QString());
        m_tags->setText(QString());
        m_preview = nullptr;
        return;
    }
    m_name->setText(record->name);
    m_purpose->setText(record->purpose);
    m_summary->setText(registryRecordSummary(*record));
    m_tags->setText(tr("Tags: %1").arg(record->tags.join(QStringLiteral(", "))));
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("registryPreviewHolder"));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 8, 0, 0);
    m_preview = m_registry.preview(record->id, holder);
    if (m_preview) {
        layout->addWidget(m_preview, 0, Qt::AlignLeft | Qt::AlignTop);
    } else {
        auto* note = new ThemedText(registryNoPreviewText(record->id), FontRole::callout, ColorRole::secondaryText, holder);
        note->setObjectName(QStringLiteral("registryNoPreview"));
        layout->addWidget(note, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    layout->addStretch(1);
    m_previewArea->setWidget(holder);
}

void ComponentRegistryPage::exportDocument() {
    const auto document = m_registry.exportJSON();
    m_document->setPlainText(document ? *document : tr("The registry could not be exported: %1").arg(document.error()));
    m_document->show();
}

QString ComponentRegistryPage::exportedText() const { return m_document->isVisible() || !m_document->toPlainText().isEmpty() ? m_document->toPlainText() : QString(); }

namespace {

struct DemoTask {
    QString id;
    QString title;
    QString status;
    ThemeColor statusColor;
    std::optional<QString> statusIcon;
    std::optional<QDateTime> due;
    bool overdue;
    std::optional<double> budget;
    QString icon;
    ThemeColor iconColor;
};

QList<DemoTask> demoTasks(const QDateTime& now) {
    namespace Palette = AppleDesignSystem::SystemPalette;
    return {
        {QStringLiteral("t1"), QObject::tr("Review the March option chain captures"), QObject::tr("Active"),
         Palette::green(), std::nullopt, now.addSecs(3 * 86400 + 3600), false, 1250.5,
         QString::fromLatin1("chart.bar"_symbol), Palette::blue()},
        {QStringLiteral("t2"), QObject::tr("Reconcile closed positions with the broker statement"), QObject::tr("Blocked"),
         Palette::red(), QString::fromLatin1("exclamationmark.triangle.fill"_symbol), now.addSecs(-2 * 86400 - 7200),
         true, 980, QString::fromLatin1("doc.text"_symbol), Palette::orange()},
        {QStringLiteral("t3"), QObject::tr("Rehearse the straddle exit rules"), QObject::tr("Today"), Palette::orange(),
         std::nullopt, now.addSecs(5 * 3600), false, 0, QString::fromLatin1("wand.and.rays"_symbol), Palette::purple()},
        {QStringLiteral("t4"), QObject::tr("Write up the mean-reversion walk-forward"), QObject::tr("Draft"),
         Palette::blue(), QString::fromLatin1("doc.text"_symbol), std::nullopt, false, std::nullopt,
         QString::fromLatin1("list.bullet"_symbol), Palette::teal()},
        {QStringLiteral("t5"), QObject::tr("Archive last quarter's research runs"), QObject::tr("Done"), Palette::brown(),
         QString::fromLatin1("checkmark.circle.fill"_symbol), now.addSecs(-26 * 3600), false, 42000,
         QString::fromLatin1("square.stack"_symbol), Palette::brown()},
    };
}

} // namespace

GenericTableDemoPage::GenericTableDemoPage(QDateTime now, QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("genericTableDemoPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    column->addWidget(new ThemedText(tr("Generic Table"), FontRole::title2, ColorRole::primaryText, this));
    column->addWidget(new ThemedText(tr("One column of each cell kind: icon, text, status badge, date with its due "
                                        "text, and currency. Right-click a row for its menu."),
                                     FontRole::callout, ColorRole::secondaryText, this));
    using Column = TableColumnDefinition<DemoTask>;
    const ThemeFont bodyFont = ThemeFont::preferred(TextStyle::body);
    const ThemeColor label = AppleDesignSystem::SystemColors::label();
    TableConfiguration<DemoTask> configuration{
        {
            Column(QStringLiteral("icon"), QString(), 40, Qt::AlignCenter,
                   [](const DemoTask& task, QWidget* parent) -> QWidget* {
                       return new IconCell(task.icon, task.iconColor, 16, parent);
                   }),
            Column(QStringLiteral("title"), tr("Task"), 360, Qt::AlignLeft | Qt::AlignVCenter,
                   [bodyFont, label](const DemoTask& task, QWidget* parent) -> QWidget* {
                       auto* cell = new TextCell(task.title, bodyFont, label, 1, parent);
                       cell->setFixedWidth(360);
                       return cell;
                   }),
            Column(QStringLiteral("status"), tr("Status"), 130, Qt::AlignLeft | Qt::AlignVCenter,
                   [](const DemoTask& task, QWidget* parent) -> QWidget* {
                       return new StatusBadgeCell(task.status, task.statusColor, task.statusIcon, parent);
                   }),
            Column(QStringLiteral("due"), tr("Due"), 140, Qt::AlignLeft | Qt::AlignVCenter,
                   [now](const DemoTask& task, QWidget* parent) -> QWidget* {
                       return new DateCell(task.due, true, task.overdue, now, parent);
                   }),
            Column(QStringLiteral("budget"), tr("Budget"), 140, Qt::AlignRight | Qt::AlignVCenter,
                   [label](const DemoTask& task, QWidget* parent) -> QWidget* {
                       return new CurrencyCell(task.budget, label, parent);
                   }),
        },
        52, 16, 8, true};
    m_selection = new ThemedText(tr("Click a row to select it."), FontRole::callout, ColorRole::secondaryText, this);
    m_selection->setObjectName(QStringLiteral("genericTableSelection"));
    auto* table = new GenericTableView<DemoTask>(
        demoTasks(now), std::move(configuration),
        [this](const DemoTask& task) { m_selection->setText(tr("Selected: %1").arg(task.title)); },
        [](QMenu& menu, const DemoTask& task) {
            const QString title = task.title;
            menu.addAction(tr("Copy Title"), [title] { QApplication::clipboard()->setText(title); });
        },
        this);
    column->addWidget(table, 1);
    column->addWidget(m_selection);
}

QString GenericTableDemoPage::selectionText() const { return m_selection->text(); }

} // namespace PeloxComponents

#include "moc_ComponentRegistryPage.cpp"
