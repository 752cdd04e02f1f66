/*
 * Converts component records and the whole registry export to and from JSON, and holds the table
 * behind the category words and symbols. Writing goes from registryExportJson through
 * componentMetadataJson for each component to one escaped byte text; reading takes the reverse
 * path through registryExportFromJson and readComponentMetadata. All object reading rests on
 * MetadataReader, which remembers the first failure and lets later reads fall through with default
 * values, so callers read straight on and check for an error at the end. Results are all or
 * nothing: one bad member or component gives an error text instead of a partial record or
 * document.
 */
#include "PeloxComponents/ComponentRegistry/ComponentMetadata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace PeloxComponents {

namespace {

// One row of the category table: the enum value, the word used for display and storage, and the
// symbol name. Both texts are decoded as Latin-1, so they must stay within that range.
struct CategoryEntry {
    ComponentCategory category;
    const char* raw;
    const char* icon;
};

// Rows must stand in the enum's declaration order, because categoryEntry uses the enum value as
// the index: buttons has the value 1 and must be row 1. A new category needs its enumerator and
// its row at the same position, and the array size 19 in allComponentCategories raised to match.
constexpr CategoryEntry categoryEntries[] = {
    {ComponentCategory::animations, "Animations", "wand.and.rays"},
    {ComponentCategory::buttons, "Buttons", "button.programmable"},
    {ComponentCategory::charts, "Charts", "chart.bar"},
    {ComponentCategory::containers, "Containers", "square.stack"},
    {ComponentCategory::effects, "Effects", "sparkles"},
    {ComponentCategory::feedback, "Feedback", "exclamationmark.bubble"},
    {ComponentCategory::forms, "Forms", "doc.text"},
    {ComponentCategory::gestures, "Gestures", "hand.tap"},
    {ComponentCategory::icons, "Icons", "app.badge"},
    {ComponentCategory::images, "Images", "photo"},
    {ComponentCategory::layouts, "Layouts", "rectangle.split.3x3"},
    {ComponentCategory::lists, "Lists", "list.bullet"},
    {ComponentCategory::media, "Media", "play.rectangle"},
    {ComponentCategory::modals, "Modals", "rectangle.portrait.on.rectangle.portrait"},
    {ComponentCategory::navigation, "Navigation", "arrow.left.arrow.right"},
    {ComponentCategory::text, "Text", "textformat"},
    {ComponentCategory::views, "Views", "uiwindow.split.2x1"},
    {ComponentCategory::web, "Web", "globe"},
    {ComponentCategory::custom, "Custom", "star"},
};

// Expects one of the declared enumerators, since the value is used as an index without a range
// check.
const CategoryEntry& categoryEntry(ComponentCategory category) {
    return categoryEntries[static_cast<std::size_t>(category)];
}

// Keeps the order and any duplicates; an empty list gives [], which the texts reader accepts,
// whereas leaving the member out would fail the read.
QJsonArray metadataTextArray(const QStringList& list) {
    QJsonArray array;
    for (const QString& text : list) array.append(text);
    return array;
}

// Reading members, each failure naming its member.
class MetadataReader {
public:
    // The object is held by reference, so it must outlive the reader; callers keep it in a named
    // local. The path is the prefix for error texts and is empty at the top of a document.
    MetadataReader(const QJsonObject& object, QString path) : m_object(object), m_path(std::move(path)) {}

    // Holds the first failure, or nothing while all reads have succeeded.
    std::optional<QString> error() const { return m_error; }

    // The m_error test covers both a member that is missing and any earlier failure. A JSON null
    // is present but not a string, so it fails with "is not a text".
    QString text(const char* key) {
        const QJsonValue value = member(key);
        if (m_error) return {};
        if (!value.isString()) return fail(key, QStringLiteral("is not a text")), QString();
        return value.toString();
    }
    // Looks the member up directly instead of through member(), because absence is no error here.
    // Missing and null both give nothing, while a value such as 17 still fails the read.
    std::optional<QString> optionalText(const char* key) {
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull()) return std::nullopt;
        if (!value.isString()) return fail(key, QStringLiteral("is not a text")), std::nullopt;
        return value.toString();
    }
    bool flag(const char* key) {
        const QJsonValue value = member(key);
        if (m_error) return false;
        if (!value.isBool()) return fail(key, QStringLiteral("is not a Boolean")), false;
        return value.toBool();
    }
    // JSON does not tell whole numbers from fractions, so 44 and 44.0 are both accepted.
    double number(const char* key) {
        const QJsonValue value = member(key);
        if (m_error) return 0;
        if (!value.isDouble()) return fail(key, QStringLiteral("is not a number")), 0;
        return value.toDouble();
    }
    // A single wrong element drops the whole list: ["a", 5] fails with "holds a value at 1 that is
    // not a text", counting from 0, and returns an empty list.
    QStringList texts(const char* key) {
        const QJsonValue value = member(key);
        if (m_error) return {};
        if (!value.isArray()) return fail(key, QStringLiteral("is not a list")), QStringList();
        QStringList list;
        const QJsonArray array = value.toArray();
        for (qsizetype index = 0; index < array.size(); ++index) {
            if (!array[index].isString()) {
                fail(key, QStringLiteral("holds a value at %1 that is not a text").arg(index));
                return {};
            }
            list.append(array[index].toString());
        }
        return list;
    }
    // Returns a copy, which the caller must store before handing it to a nested reader, as that
    // reader keeps a reference to it.
    QJsonObject object(const char* key) {
        const QJsonValue value = member(key);
        if (m_error) return {};
        if (!value.isObject()) return fail(key, QStringLiteral("is not an object")), QJsonObject();
        return value.toObject();
    }
    // Joins prefix and key with a dot: the prefix "components[2].platforms" and the key "iOS" give
    // "components[2].platforms.iOS". With an empty prefix the key stands alone.
    QString pathOf(const char* key) const { return m_path.isEmpty() ? QString::fromLatin1(key) : m_path + u'.' + QLatin1String(key); }
    // Later failures are ignored, so the message names the first problem met. Both arguments are
    // filled in by one arg call, so a "%1" inside a text quoted from the document is not mistaken
    // for a placeholder.
    void fail(const char* key, const QString& what) {
        if (!m_error) m_error = QStringLiteral("The member \"%1\" %2.").arg(pathOf(key), what);
    }
    // Takes over a nested reader's failure unchanged, since its message already holds the full
    // path.
    void adopt(const std::optional<QString>& error) {
        if (!m_error && error) m_error = error;
    }

private:
    // After a failure this returns null without a lookup, which keeps the first message. Only an
    // undefined value counts as missing; null is passed on for the caller's type check to reject.
    QJsonValue member(const char* key) {
        if (m_error) return {};
        const QJsonValue value = m_object.value(QLatin1String(key));
        if (value.isUndefined()) fail(key, QStringLiteral("is missing"));
        return value;
    }

    const QJsonObject& m_object;
    QString m_path;
    std::optional<QString> m_error;
};

// The order of the reads decides which error is reported when several members are wrong. The path
// is the prefix for messages, such as "components[2]".
tl::expected<ComponentMetadata, QString> readComponentMetadata(const QJsonObject& object, const QString& path) {
    MetadataReader reader(object, path);
    ComponentMetadata metadata;
    metadata.id = reader.text("id");
    metadata.name = reader.text("name");
    const QString category = reader.text("category");
    // After a failure the category text is just an empty default, so it is not looked up. The
    // match is exact: "buttons" fails where "Buttons" is accepted.
    if (!reader.error()) {
        if (const auto parsed = componentCategoryFromRawValue(category)) {
            metadata.category = *parsed;
        } else {
            reader.fail("category", QStringLiteral("holds \"%1\", which is no component category").arg(category));
        }
    }
    metadata.purpose = reader.text("purpose");
    const QJsonObject platforms = reader.object("platforms");
    if (!reader.error()) {
        // The platforms object itself is required, but each version in it is optional, so {} reads
        // as no supported platform.
        MetadataReader platformReader(platforms, reader.pathOf("platforms"));
        metadata.platforms.iOS = platformReader.optionalText("iOS");
        metadata.platforms.macOS = platformReader.optionalText("macOS");
        metadata.platforms.visionOS = platformReader.optionalText("visionOS");
        metadata.platforms.watchOS = platformReader.optionalText("watchOS");
        metadata.platforms.tvOS = platformReader.optionalText("tvOS");
        // The nested reader keeps its own error, so without this step a wrong type inside the
        // object would go unnoticed. The same holds for the two nested readers below.
        reader.adopt(platformReader.error());
    }
    metadata.placements = reader.texts("placements");
    const QJsonObject accessibility = reader.object("accessibility");
    if (!reader.error()) {
        MetadataReader accessReader(accessibility, reader.pathOf("accessibility"));
        metadata.accessibility.minHitSizePts = accessReader.number("minHitSizePts");
        metadata.accessibility.providesLabels = accessReader.flag("providesLabels");
        metadata.accessibility.supportsVoiceOver = accessReader.flag("supportsVoiceOver");
        metadata.accessibility.supportsDynamicType = accessReader.flag("supportsDynamicType");
        metadata.accessibility.supportsReduceMotion = accessReader.flag("supportsReduceMotion");
        reader.adopt(accessReader.error());
    }
    const QJsonObject swiftUI = reader.object("swiftUI");
    if (!reader.error()) {
        MetadataReader swiftReader(swiftUI, reader.pathOf("swiftUI"));
        metadata.swiftUI.views = swiftReader.texts("views");
        metadata.swiftUI.modifiers = swiftReader.texts("modifiers");
        reader.adopt(swiftReader.error());
    }
    metadata.bestPractices = reader.texts("bestPractices");
    metadata.tags = reader.texts("tags");
    metadata.fileName = reader.text("fileName");
    // The single check for all reads above; until here the record may hold defaults left by a
    // failed read.
    if (const auto error = reader.error()) return tl::unexpected(*error);
    return metadata;
}

} // namespace

const std::array<ComponentCategory, 19>& allComponentCategories() {
    // Built once on first use from the table, so the list follows the table's order. The size 19
    // must equal the number of rows, because the loop runs over the array's size and not the
    // table's.
    static const std::array<ComponentCategory, 19> categories = [] {
        std::array<ComponentCategory, 19> list{};
        for (std::size_t index = 0; index < list.size(); ++index) list[index] = categoryEntries[index].category;
        return list;
    }();
    return categories;
}

QString rawValue(ComponentCategory category) { return QString::fromLatin1(categoryEntry(category).raw); }

// Searches the table from the top, so the words must be unique for rawValue and this to be each
// other's inverse.
std::optional<ComponentCategory> componentCategoryFromRawValue(const QString& text) {
    for (const auto& entry : categoryEntries) {
        if (text == QLatin1String(entry.raw)) return entry.category;
    }
    return std::nullopt;
}

QString icon(ComponentCategory category) { return QString::fromLatin1(categoryEntry(category).icon); }

const PlatformSupport& PlatformSupport::modern() {
    // Values are given by position, so they depend on the order in which PlatformSupport declares
    // its fields; the two empty ones are watchOS and tvOS. The same applies to standard().
    static const PlatformSupport support{QStringLiteral("26.0"), QStringLiteral("26.0"), QStringLiteral("2.0"),
                                         std::nullopt, std::nullopt};
    return support;
}

const PlatformSupport& PlatformSupport::standard() {
    static const PlatformSupport support{QStringLiteral("16.0"), QStringLiteral("13.0"), QStringLiteral("1.0"),
                                         std::nullopt, std::nullopt};
    return support;
}

// Tests presence, not content, so a platform with an empty version text is still named. No
// platform at all gives an empty text.
QString PlatformSupport::platformSummary() const {
    QStringList names;
    if (iOS) names.append(QStringLiteral("iOS"));
    if (macOS) names.append(QStringLiteral("macOS"));
    if (visionOS) names.append(QStringLiteral("visionOS"));
    if (watchOS) names.append(QStringLiteral("watchOS"));
    if (tvOS) names.append(QStringLiteral("tvOS"));
    return names.join(u'|');
}

ComponentMetadata ComponentMetadata::make(QString id, QString name, ComponentCategory category, QString purpose,
                                          QString fileName, const QString& minimumOS, QStringList tags) {
    ComponentMetadata metadata;
    metadata.id = std::move(id);
    metadata.name = std::move(name);
    metadata.category = category;
    metadata.purpose = std::move(purpose);
    // The text only picks a preset: "17.0" gives the standard platforms, with iOS "16.0".
    metadata.platforms = minimumOS.contains(QStringLiteral("26")) ? PlatformSupport::modern() : PlatformSupport::standard();
    metadata.accessibility = AccessibilityRequirements::standard();
    metadata.tags = std::move(tags);
    metadata.fileName = std::move(fileName);
    return metadata;
}

// Compares field by field because operator== on records looks at the id alone. A field added to
// ComponentMetadata must be added here too, or differences in it go unseen. A hit size that is NaN
// makes a record differ even from itself.
bool sameFields(const ComponentMetadata& left, const ComponentMetadata& right) {
    return left.id == right.id && left.name == right.name && left.category == right.category &&
           left.purpose == right.purpose && left.platforms == right.platforms && left.placements == right.placements &&
           left.accessibility == right.accessibility && left.swiftUI == right.swiftUI &&
           left.bestPractices == right.bestPractices && left.tags == right.tags && left.fileName == right.fileName;
}

tl::expected<QJsonObject, QString> componentMetadataJson(const ComponentMetadata& metadata) {
    // JSON has no NaN or infinity, and Qt would write null in its place, which the reader rejects
    // as not a number. Failing here keeps such a document from being written.
    if (!std::isfinite(metadata.accessibility.minHitSizePts)) {
        return tl::unexpected(QStringLiteral("The component \"%1\" cannot be written: its minimum hit size is not a "
                                             "finite number.")
                                  .arg(metadata.id));
    }
    QJsonObject platforms;
    // Leaves an absent platform out instead of writing null; reading treats both the same.
    const auto put = [&](const char* key, const std::optional<QString>& version) {
        if (version) platforms.insert(QLatin1String(key), *version);
    };
    put("iOS", metadata.platforms.iOS);
    put("macOS", metadata.platforms.macOS);
    put("visionOS", metadata.platforms.visionOS);
    put("watchOS", metadata.platforms.watchOS);
    put("tvOS", metadata.platforms.tvOS);
    const QJsonObject accessibility{
        {QStringLiteral("minHitSizePts"), metadata.accessibility.minHitSizePts},
        {QStringLiteral("providesLabels"), metadata.accessibility.providesLabels},
        {QStringLiteral("supportsVoiceOver"), metadata.accessibility.supportsVoiceOver},
        {QStringLiteral("supportsDynamicType"), metadata.accessibility.supportsDynamicType},
        {QStringLiteral("supportsReduceMotion"), metadata.accessibility.supportsReduceMotion},
    };
    const QJsonObject swiftUI{
        {QStringLiteral("views"), metadataTextArray(metadata.swiftUI.views)},
        {QStringLiteral("modifiers"), metadataTextArray(metadata.swiftUI.modifiers)},
    };
    // The keys must match those in readComponentMetadata letter for letter. All of them are
    // written even when the value is empty, because reading fails on a missing one.
    return QJsonObject{
        {QStringLiteral("id"), metadata.id},
        {QStringLiteral("name"), metadata.name},
        {QStringLiteral("category"), rawValue(metadata.category)},
        {QStringLiteral("purpose"), metadata.purpose},
        {QStringLiteral("platforms"), platforms},
        {QStringLiteral("placements"), metadataTextArray(metadata.placements)},
        {QStringLiteral("accessibility"), accessibility},
        {QStringLiteral("swiftUI"), swiftUI},
        {QStringLiteral("bestPractices"), metadataTextArray(metadata.bestPractices)},
        {QStringLiteral("tags"), metadataTextArray(metadata.tags)},
        {QStringLiteral("fileName"), metadata.fileName},
    };
}

// The empty path makes messages start at the component itself, as in "platforms.iOS".
tl::expected<ComponentMetadata, QString> componentMetadataFromJson(const QJsonObject& object) {
    return readComponentMetadata(object, QString());
}

// Two keys differ in form from their fields: generatedAt is written as "generated_at" and
// sourceRoot as "source_root". registryMetaFromJson must use the same spelling.
QJsonObject registryMetaJson(const RegistryMeta& meta) {
    return QJsonObject{
        {QStringLiteral("name"), meta.name},
        {QStringLiteral("version"), meta.version},
        {QStringLiteral("notes"), meta.notes},
        {QStringLiteral("generated_at"), meta.generatedAt},
        {QStringLiteral("source_root"), meta.sourceRoot},
    };
}

// The prefix is fixed, so a missing version is reported as "meta.version" even when the object is
// read on its own.
tl::expected<RegistryMeta, QString> registryMetaFromJson(const QJsonObject& object) {
    MetadataReader reader(object, QStringLiteral("meta"));
    RegistryMeta meta;
    meta.name = reader.text("name");
    meta.version = reader.text("version");
    meta.notes = reader.text("notes");
    meta.generatedAt = reader.text("generated_at");
    meta.sourceRoot = reader.text("source_root");
    if (const auto error = reader.error()) return tl::unexpected(*error);
    return meta;
}

// Stops at the first component that cannot be written and returns its error, with no partial text.
// Components keep their list order, and an empty list is written as [].
tl::expected<QByteArray, QString> registryExportJson(const RegistryExport& document) {
    QJsonArray components;
    for (const ComponentMetadata& metadata : document.components) {
        auto object = componentMetadataJson(metadata);
        if (!object) return tl::unexpected(object.error());
        components.append(*object);
    }
    // QJsonObject keeps its keys sorted, so every object is written in
    // ascending key order.
    const QJsonObject root{{QStringLiteral("meta"), registryMetaJson(document.meta)},
                           {QStringLiteral("components"), components}};
    // Escaping must follow serialising: a backslash put into the strings beforehand would itself
    // be escaped by the writer. Working on bytes is sound because in UTF-8 the slash byte never
    // occurs inside a longer character, so "a/b" becomes "a\/b", which a JSON parser reads back as
    // "a/b".
    QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // Outside strings JSON has no slash, so every slash is inside a string and
    // is written escaped, as the document's readers expect.
    text.replace('/', QByteArrayLiteral("\\/"));
    return text;
}

tl::expected<RegistryExport, QString> registryExportFromJson(const QByteArray& text) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return tl::unexpected(QStringLiteral("The document is not JSON: %1 at offset %2.")
                                  .arg(parseError.errorString())
                                  .arg(parseError.offset));
    }
    // Text can be valid JSON and still have a list at the top, which ends here.
    if (!document.isObject()) return tl::unexpected(QStringLiteral("The document is not a JSON object."));
    // Kept in a local because the reader below refers to it.
    const QJsonObject root = document.object();
    MetadataReader reader(root, QString());
    const QJsonObject metaObject = reader.object("meta");
    // The header is settled before the components, so when both are wrong the header's error is
    // the one returned.
    if (const auto error = reader.error()) return tl::unexpected(*error);
    auto meta = registryMetaFromJson(metaObject);
    if (!meta) return tl::unexpected(meta.error());
    // Checked by hand because MetadataReader reads lists of texts but not lists of objects; the
    // messages keep the reader's wording.
    const QJsonValue componentsValue = root.value(QStringLiteral("components"));
    if (componentsValue.isUndefined()) return tl::unexpected(QStringLiteral("The member \"components\" is missing."));
    if (!componentsValue.isArray()) return tl::unexpected(QStringLiteral("The member \"components\" is not a list."));
    RegistryExport result{*meta, {}};
    const QJsonArray components = componentsValue.toArray();
    for (qsizetype index = 0; index < components.size(); ++index) {
        // The index counts from 0, so a number in place of a version in the third component gives:
        // The member "components[2].platforms.iOS" is not a text.
        const QString path = QStringLiteral("components[%1]").arg(index);
        if (!components[index].isObject()) {
            return tl::unexpected(QStringLiteral("The member \"%1\" is not an object.").arg(path));
        }
        auto metadata = readComponentMetadata(components[index].toObject(), path);
        if (!metadata) return tl::unexpected(metadata.error());
        // Appends in document order without comparing ids, so components with equal ids are all
        // kept.
        result.components.append(std::move(*metadata));
    }
    return result;
}

} // namespace PeloxComponents
