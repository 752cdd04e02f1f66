/*
 * Keeps the registered records in a list and their preview builders in a hash keyed by id, and
 * fills both from the catalogue on the first query. Queries go through registerIfNeeded, then
 * filter the list and, for most of them, sort the copy by name. The plain accessors in the header
 * and the two registering methods do not trigger the catalogue. Records added before the first
 * query therefore come first in the list and win over catalogue records with the same id.
 */
#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace PeloxComponents {

namespace {

// Composing first makes "é" typed as one character or as "e" plus an accent give the same key.
// Full code points are compared because UTF-16 units would sort characters above U+FFFF before
// some lower ones.
QList<uint> registryNameSortKey(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toUcs4();
}

} // namespace

// m_now must stay declared before m_meta, since members are initialised in declaration order and
// the header is stamped by calling the clock. An empty clock is replaced by the system's UTC time.
ComponentRegistry::ComponentRegistry(Catalog catalog, Now now, QObject* parent)
    : QObject(parent),
      m_catalog(std::move(catalog)),
      m_now(now ? std::move(now) : Now([] { return QDateTime::currentDateTimeUtc(); })),
      m_meta(initialMeta(m_now())) {}

RegistryMeta ComponentRegistry::initialMeta(const QDateTime& time) {
    return {QStringLiteral("Pelox Components Registry"), QStringLiteral("2025.1"),
            time.toUTC().toString(Qt::ISODate), QStringLiteral("PeloxComponents/Components/"),
            QStringLiteral("2025 Modular Component Pattern - Theme-agnostic components with glass effect support")};
}

void ComponentRegistry::registerIfNeeded() {
    if (m_hasRegistered) return;
    // Set first, so queries the catalogue makes return at once.
    m_hasRegistered = true;
    // Listeners that query during this signal see the registry before the catalogue has run,
    // because the flag is already set.
    emit changed();
    if (m_catalog) m_catalog(*this);
    // Stamped again after the catalogue has run, replacing the time of construction.
    m_meta = initialMeta(m_now());
    emit changed();
}

// Calls the metadata function once to learn the id and again to store the record, so it must give
// the same id each time and have no side effects.
void ComponentRegistry::register_(const ComponentMetadataBuilder& metadata, ComponentPreviewBuilder preview) {
    const QString id = metadata().id;
    const bool known = std::any_of(m_components.cbegin(), m_components.cend(),
                                   [&](const ComponentMetadata& registered) { return registered.id == id; });
    if (known) return;
    m_components.append(metadata());
    // A builder given earlier through registerPreviewBuilder stays, even though the record is new.
    if (preview && !m_previewProviders.contains(id)) m_previewProviders.insert(id, std::move(preview));
    emit changed();
}

// Does not require a record with this id, so a preview may be supplied before its component.
bool ComponentRegistry::registerPreviewBuilder(const QString& id, ComponentPreviewBuilder preview) {
    if (!preview || m_previewProviders.contains(id)) return false;
    m_previewProviders.insert(id, std::move(preview));
    emit changed();
    return true;
}

// Sorts pairs of key and original index, so each key is computed once and not in every comparison.
QList<ComponentMetadata> sortedByComponentName(QList<ComponentMetadata> records) {
    QList<std::pair<QList<uint>, qsizetype>> keys;
    keys.reserve(records.size());
    for (qsizetype index = 0; index < records.size(); ++index) {
        keys.append({registryNameSortKey(records[index].name), index});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& left, const auto& right) { return left.first < right.first; });
    QList<ComponentMetadata> sorted;
    sorted.reserve(records.size());
    // Each index occurs once among the keys, so no record is read after being moved from.
    for (const auto& key : keys) sorted.append(std::move(records[key.second]));
    return sorted;
}

bool componentMatchesQuery(const ComponentMetadata& metadata, const QString& query) {
    if (metadata.name.contains(query, Qt::CaseInsensitive) || metadata.purpose.contains(query, Qt::CaseInsensitive)) {
        return true;
    }
    return std::any_of(metadata.tags.cbegin(), metadata.tags.cend(),
                       [&](const QString& tag) { return tag.contains(query, Qt::CaseInsensitive); });
}

QList<ComponentMetadata> ComponentRegistry::allComponents() {
    registerIfNeeded();
    return sortedByComponentName(m_components);
}

QList<ComponentMetadata> ComponentRegistry::componentsIn(ComponentCategory category) {
    registerIfNeeded();
    QList<ComponentMetadata> matching;
    for (const auto& metadata : m_components) {
        if (metadata.category == category) matching.append(metadata);
    }
    return sortedByComponentName(std::move(matching));
}

QList<ComponentMetadata> ComponentRegistry::search(const QString& query) {
    registerIfNeeded();
    if (query.isEmpty()) return allComponents();
    QList<ComponentMetadata> matching;
    for (const auto& metadata : m_components) {
        if (componentMatchesQuery(metadata, query)) matching.append(metadata);
    }
    return sortedByComponentName(std::move(matching));
}

// The category list is already sorted, and removing records keeps that order.
QList<ComponentMetadata> ComponentRegistry::search(const QString& query, ComponentCategory category) {
    QList<ComponentMetadata> inCategory = componentsIn(category);
    if (query.isEmpty()) return inCategory;
    inCategory.removeIf([&](const ComponentMetadata& metadata) { return !componentMatchesQuery(metadata, query); });
    return inCategory;
}

QList<ComponentMetadata> ComponentRegistry::componentsForPlatform(const QString& platform) {
    registerIfNeeded();
    QList<ComponentMetadata> matching;
    for (const auto& metadata : m_components) {
        // Matches part of the summary text, with case. An empty platform matches every record.
        if (metadata.platforms.platformSummary().contains(platform, Qt::CaseSensitive)) matching.append(metadata);
    }
    return matching;
}

QList<ComponentMetadata> ComponentRegistry::iOS26Components() {
    registerIfNeeded();
    QList<ComponentMetadata> matching;
    for (const auto& metadata : m_components) {
        // Compares the exact text, so "26" or "26.1" would not count.
        if (metadata.platforms.iOS == QStringLiteral("26.0")) matching.append(metadata);
    }
    return matching;
}

QWidget* ComponentRegistry::preview(const QString& id, QWidget* parent) {
    registerIfNeeded();
    const auto found = m_previewProviders.constFind(id);
    if (found == m_previewProviders.cend()) return nullptr;
    // A copy: the builder may register further components.
    const ComponentPreviewBuilder builder = *found;
    return builder(parent);
}

// Tries three sources in turn. "/work/DerivedData/App" gives "/work"; "/src/Pelox-Foundation/app"
// splits into "", "src", "Pelox-Foundation", "app", and the first three joined give
// "/src/Pelox-Foundation".
std::optional<QString> componentPackageRoot(const QString& applicationPath, const QString& workingDirectory,
                                            const std::optional<QString>& resourceFolder) {
    const QString derivedData = QStringLiteral("/DerivedData");
    if (const qsizetype at = applicationPath.indexOf(derivedData); at >= 0) {
        return applicationPath.left(at);
    }
    const QString project = QStringLiteral("Pelox-Foundation");
    if (workingDirectory.contains(project)) {
        const QStringList pieces = workingDirectory.split(u'/');
        const qsizetype at = pieces.indexOf(project);
        // Needs a whole piece: "/src/Pelox-Foundation-old" passes the text test above but is not
        // found here, and falls through to the resource folder.
        if (at >= 0) return pieces.mid(0, at + 1).join(u'/');
    }
    return resourceFolder;
}

// With a running application its folder is the last resort, so the result is empty only without
// one. The path is not checked for existence.
QString ComponentRegistry::sourcePath(const ComponentMetadata& metadata) const {
    const QString application = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    std::optional<QString> resources;
    if (QCoreApplication::instance()) resources = QCoreApplication::applicationDirPath();
    const auto root = componentPackageRoot(application, QDir::currentPath(), resources);
    if (!root) return {};
    return *root + QStringLiteral("/Sources/PeloxComponents/") + metadata.fileName;
}

tl::expected<QByteArray, QString> ComponentRegistry::exportJSONData() {
    registerIfNeeded();
    return registryExportJson(RegistryExport{m_meta, m_components});
}

// An export error passes through map unchanged.
tl::expected<QString, QString> ComponentRegistry::exportJSON() {
    return exportJSONData().map([](const QByteArray& bytes) { return QString::fromUtf8(bytes); });
}

} // namespace PeloxComponents

#include "moc_ComponentRegistry.cpp"
