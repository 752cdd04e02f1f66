/*
 * Builds the nodes that describe settings content, computes their ids and keeps the table that
 * links an id to a widget builder. An id is a keyed hash of identifying fields, so the same
 * content described twice in one run lands on the same table entry. A group node holds no widget:
 * asGroupConfiguration() looks its builder up by id, which means the content must have registered
 * itself first. The key and the table are both function-local statics shared by the whole process.
 */
#include "SettingsKit/Content/SettingsNode.h"

#include "SettingsKit/Content/SettingsNodeViewRegistry.h"
#include "SettingsKit/Content/SettingsStyle.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <array>

namespace SettingsKit {

namespace {

Q_LOGGING_CATEGORY(settingsContent, "corvak.settings.content")

// The key of every content id in this run: random, chosen once.
std::uint64_t processKey() {
    static const std::uint64_t key = QRandomGenerator::system()->generate64();
    return key;
}

// Has the signature of a widget factory, so it can take the place of a builder that was never
// registered.
QWidget* contentNotAvailable(const SettingsContext&, QWidget* parent) {
    auto* label = new QLabel(QLabel::tr("Content not available"), parent);
    label->setObjectName(QStringLiteral("settingsContentNotAvailable"));
    label->setAlignment(Qt::AlignCenter);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

SettingsNode SettingsNode::group(QUuid id, QString title, std::optional<QString> icon,
                                 std::optional<QColor> baseColor, QStringList tags,
                                 SettingsGroupPresentation presentation, std::vector<SettingsNode> children) {
    // The private default constructor starts every node as an unsearchable item; the two factories
    // then set the fields that belong to their kind.
    SettingsNode node;
    node.m_kind = Kind::group;
    node.m_id = id;
    node.m_title = std::move(title);
    node.m_icon = std::move(icon);
    node.m_baseColor = std::move(baseColor);
    node.m_tags = std::move(tags);
    node.m_presentation = presentation;
    node.m_children = std::move(children);
    return node;
}

SettingsNode SettingsNode::item(QUuid id, QString title, std::optional<QString> icon, QStringList tags,
                                bool searchable) {
    SettingsNode node;
    node.m_kind = Kind::item;
    node.m_id = id;
    node.m_title = std::move(title);
    node.m_icon = std::move(icon);
    node.m_tags = std::move(tags);
    node.m_searchable = searchable;
    return node;
}

std::optional<QColor> SettingsNode::baseColor() const {
    return isGroup() ? m_baseColor : std::nullopt;
}

std::optional<SettingsGroupPresentation> SettingsNode::presentation() const {
    // An item's m_presentation still holds its default, navigation, so the kind has to be checked
    // before that value is given out.
    if (!isGroup()) {
        return std::nullopt;
    }
    return m_presentation;
}

bool SettingsNode::isSearchable() const {
    // For groups m_searchable is ignored and stays false; an inline group is therefore not
    // searchable itself, though its children may be.
    return isGroup() ? m_presentation == SettingsGroupPresentation::navigation : m_searchable;
}

SettingsGroupConfiguration SettingsNode::asGroupConfiguration() const {
    SettingsGroupConfiguration configuration;
    if (!isGroup()) {
        // Callers pass group nodes only; an item here is a fault in the caller,
        // which gets an empty section rather than a crashed window.
        qCCritical(settingsContent) << "asGroupConfiguration() can only be called on group nodes";
        configuration.title = m_title;
        configuration.presentation = SettingsGroupPresentation::inline_;
        configuration.content = [](const SettingsContext&, QWidget*) -> QWidget* { return nullptr; };
        return configuration;
    }
    configuration.title = m_title;
    configuration.icon = m_icon;
    configuration.baseColor = m_baseColor;
    configuration.presentation = m_presentation;
    configuration.children = m_children;
    // The lookup happens now, so a builder registered later under this id does not reach a
    // configuration already returned.
    configuration.content = SettingsNodeViewRegistry::shared().view(m_id).value_or(&contentNotAvailable);
    return configuration;
}

size_t qHash(const SettingsNode& node, size_t seed) {
    // Hashing the id alone matches operator==: equal nodes must have equal hashes to work as keys
    // in a QHash or QSet.
    return ::qHash(node.id(), seed);
}

SettingsContentIdentity::SettingsContentIdentity() : m_hasher(processKey()) {}

SettingsContentIdentity& SettingsContentIdentity::text(const QString& value) {
    // The byte array needs a name here because the string view passed on only points into it.
    const QByteArray utf8 = value.toUtf8();
    m_hasher.combineText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return *this;
}

SettingsContentIdentity& SettingsContentIdentity::optionalText(const std::optional<QString>& value) {
    // The marker keeps an absent value apart from an empty one: absent feeds 0 and stops, empty
    // feeds 1 and then a text of no characters.
    m_hasher.combineUInt8(value ? 1 : 0);
    if (value) {
        text(*value);
    }
    return *this;
}

SettingsContentIdentity& SettingsContentIdentity::caseIndex(std::uint64_t index) {
    m_hasher.combineUInt64(index);
    return *this;
}

QUuid SettingsContentIdentity::id() const {
    return idFromHash(m_hasher.finalize());
}

QUuid SettingsContentIdentity::idFromHash(std::uint64_t hash) {
    std::array<char, 16> bytes{};
    for (int i = 0; i < 8; ++i) {
        // For the hash 0x0102030405060708, i = 0 shifts by 56 and stores 01, and i = 7 shifts by 0
        // and stores 08. The id reads 01020304-0506-0708-0000-000000000000.
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((hash >> (56 - 8 * i)) & 0xff);
    }
    return QUuid::fromRfc4122(QByteArrayView(bytes.data(), 16));
}

SettingsNodeViewRegistry& SettingsNodeViewRegistry::shared() {
    static SettingsNodeViewRegistry registry;
    return registry;
}

void SettingsNodeViewRegistry::registerView(SettingsWidgetFactory builder, const QUuid& id) {
    m_viewBuilders.insert(id, std::move(builder));
}

std::optional<SettingsWidgetFactory> SettingsNodeViewRegistry::view(const QUuid& id) const {
    const auto found = m_viewBuilders.constFind(id);
    if (found == m_viewBuilders.constEnd()) {
        return std::nullopt;
    }
    // The caller gets a copy of the builder, which stays valid when the entry is replaced or the
    // table grows.
    return *found;
}

} // namespace SettingsKit
