// The one registry of the kit's components: a header (RegistryMeta), the
// metadata of every registered component in registration order, and a
// preview builder per id. It fills itself once, on its first query, from its
// catalogue (the built-in one for shared(), ComponentRegistration.h); the
// header's time stamp is then that of the first registration.
//
// Queries: allComponents, componentsIn(category) and search(query[,
// category]) are sorted by name (stable, by code point of the canonically
// composed name: case-sensitive, "Zebra" before "apple", independent of the
// locale); componentsForPlatform and iOS26Components keep registration
// order. search keeps a record when its name, purpose or one of its tags
// contains the query, ignoring case (an empty query keeps all; the query is
// not trimmed, so " " is a query). exportJSON writes the export document
// (ComponentMetadata.h) with the components in registration order; a record
// that cannot be written fails the export with an error naming it.
//
// The first registration of an id wins: a later one with the same id changes
// nothing. A preview builder may come with the record or later
// (registerPreviewBuilder), the first one for an id staying; preview(id)
// builds a new view on every call and gives null for an id without one.
// Runs on the UI thread only; changed() follows every real change.
#pragma once

#include "PeloxComponents/ComponentRegistry/ComponentMetadata.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace PeloxComponents {

using ComponentMetadataBuilder = std::function<ComponentMetadata()>;
// Builds a new preview view under `parent`.
using ComponentPreviewBuilder = std::function<QWidget*(QWidget* parent)>;

// A component type that registers itself: static metadata() and a static
// preview(QWidget* parent).
template <typename T>
concept RegistrableComponent = requires(QWidget* parent) {
    { T::metadata() } -> std::convertible_to<ComponentMetadata>;
    { T::preview(parent) } -> std::convertible_to<QWidget*>;
};

class ComponentRegistry final : public QObject {
    Q_OBJECT

public:
    using Catalog = std::function<void(ComponentRegistry&)>;
    using Now = std::function<QDateTime()>;

    explicit ComponentRegistry(Catalog catalog = {}, Now now = {}, QObject* parent = nullptr);

    // The process's registry with the built-in catalogue, made on first use
    // (defined with the catalogue, library PeloxComponentCatalog).
    static ComponentRegistry& shared();

    // The header as first made: "Pelox Components Registry", "2025.1", ...
    static RegistryMeta initialMeta(const QDateTime& time);

    const RegistryMeta& meta() const { return m_meta; }
    const QList<ComponentMetadata>& components() const { return m_components; }
    bool hasRegistered() const { return m_hasRegistered; }
    bool hasPreviewBuilder(const QString& id) const { return m_previewProviders.contains(id); }

    // Runs the catalogue once; later calls change nothing.
    void registerIfNeeded();
    // Adds the record unless its id is registered; the builder (may be empty)
    // is kept for the id unless one is there already.
    void register_(const ComponentMetadataBuilder& metadata, ComponentPreviewBuilder preview = {});
    template <RegistrableComponent T>
    void register_() {
        register_([] { return ComponentMetadata(T::metadata()); }, [](QWidget* parent) -> QWidget* { return T::preview(parent); });
    }
    // Gives an id its preview builder; false (nothing changes) when the id
    // already has one or the builder is empty.
    bool registerPreviewBuilder(const QString& id, ComponentPreviewBuilder preview);

    QList<ComponentMetadata> allComponents();
    QList<ComponentMetadata> componentsIn(ComponentCategory category);
    QList<ComponentMetadata> search(const QString& query);
    QList<ComponentMetadata> search(const QString& query, ComponentCategory category);
    QList<ComponentMetadata> componentsForPlatform(const QString& platform);
    QList<ComponentMetadata> iOS26Components();
    QWidget* preview(const QString& id, QWidget* parent = nullptr);

    // The package root, then "/Sources/PeloxComponents/", then the record's
    // file name; empty when there is no root.
    QString sourcePath(const ComponentMetadata& metadata) const;

    tl::expected<QString, QString> exportJSON();
    tl::expected<QByteArray, QString> exportJSONData();

signals:
    void changed();

private:
    Catalog m_catalog;
    Now m_now;
    RegistryMeta m_meta;
    QList<ComponentMetadata> m_components;
    QHash<QString, ComponentPreviewBuilder> m_previewProviders;
    bool m_hasRegistered = false;
};

// Sorted by name as the registry sorts.
QList<ComponentMetadata> sortedByComponentName(QList<ComponentMetadata> records);
// Whether the record's name, purpose or a tag contains the query, ignoring case.
bool componentMatchesQuery(const ComponentMetadata& metadata, const QString& query);

// Where the kit's sources live: the text before "/DerivedData" in the
// application's path; else, when the working directory has a piece
// "Pelox-Foundation", the path up to and including it; else the resource
// folder, when there is one.
std::optional<QString> componentPackageRoot(const QString& applicationPath, const QString& workingDirectory,
                                            const std::optional<QString>& resourceFolder);

} // namespace PeloxComponents
