/*
 * Shows permissions by section, each row with its role default and a three-way choice that
 * overrides it. accessGridSections joins the catalogue, default keys, overrides and globally
 * disabled keys into plain rows, and render() turns those into widgets. A click travels through
 * choose() to the owner's handler and leaves the grid's own data alone. The new choice appears
 * when the owner calls setOverrides, which rebuilds the rows. The free functions convert between
 * the state, its label and the stored override text.
 */
#include "SettingsKit/UserManagement/PermissionAccessGrid.h"

#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

namespace {

// The order here is the order of the segments from left to right. A state left out would have no
// segment and could not be parsed by permissionOverrideState.
constexpr std::array allStates{PermissionOverrideState::roleDefault, PermissionOverrideState::granted,
                               PermissionOverrideState::revoked};

} // namespace

// These texts serve as segment labels, as part of the segments' object names and as the input
// permissionOverrideState accepts, so changing one affects all three uses.
QString rawValue(PermissionOverrideState state) {
    switch (state) {
    case PermissionOverrideState::roleDefault:
        return QStringLiteral("Default");
    case PermissionOverrideState::granted:
        return QStringLiteral("Grant");
    case PermissionOverrideState::revoked:
        return QStringLiteral("Revoke");
    }
    return QStringLiteral("Default");
}

// Parses by comparing with each label exactly, case included: "Grant" gives granted, while
// "GRANT", the stored form, gives no value.
std::optional<PermissionOverrideState> permissionOverrideState(const QString& text) {
    for (const auto state : allStates) {
        if (rawValue(state) == text) {
            return state;
        }
    }
    return std::nullopt;
}

// No value means that no override is to be stored. The two texts must stay the same as those
// overrideState compares with, or a stored choice would read back as the default.
std::optional<QString> overrideMode(PermissionOverrideState state) {
    switch (state) {
    case PermissionOverrideState::roleDefault:
        return std::nullopt;
    case PermissionOverrideState::granted:
        return QStringLiteral("GRANT");
    case PermissionOverrideState::revoked:
        return QStringLiteral("REVOKE");
    }
    return std::nullopt;
}

// The reading side of overrideMode. A key without an entry and an entry with any other text both
// count as the role default, so "Grant" in mixed case is not a grant here.
PermissionOverrideState overrideState(const QHash<QString, QString>& overrides, const QString& key) {
    const auto found = overrides.constFind(key);
    if (found == overrides.constEnd()) {
        return PermissionOverrideState::roleDefault;
    }
    if (*found == QLatin1String("GRANT")) {
        return PermissionOverrideState::granted;
    }
    if (*found == QLatin1String("REVOKE")) {
        return PermissionOverrideState::revoked;
    }
    return PermissionOverrideState::roleDefault;
}

// Keeps the order of first appearance: sections "B", "A", "B" give "B", "A". The set only answers
// whether a name was seen; the list carries the order.
QStringList defaultSectionOrder(const std::vector<AccessGridPermission>& catalogue) {
    QStringList order;
    QSet<QString> seen;
    for (const auto& permission : catalogue) {
        if (!seen.contains(permission.section)) {
            seen.insert(permission.section);
            order << permission.section;
        }
    }
    return order;
}

// Goes through the whole catalogue once per name in sectionOrder, so rows keep catalogue order
// within a section. A permission whose section is not named is left out, a name given twice yields
// its section twice, and a section without rows is dropped.
std::vector<AccessGridSection> accessGridSections(const std::vector<AccessGridPermission>& catalogue,
                                                  const QSet<QString>& defaultKeys,
                                                  const QHash<QString, QString>& overrides,
                                                  const QSet<QString>& globallyDisabled,
                                                  const QStringList& sectionOrder) {
    std::vector<AccessGridSection> sections;
    for (const auto& name : sectionOrder) {
        AccessGridSection section{name, {}};
        for (const auto& permission : catalogue) {
            if (permission.section != name) {
                continue;
            }
            // The default and the override are kept side by side, not merged: a key in defaultKeys
            // with "REVOKE" stored gives hasByDefault true and state revoked.
            section.rows.push_back({permission.key, permission.displayName, defaultKeys.contains(permission.key),
                                    globallyDisabled.contains(permission.key), overrideState(overrides, permission.key)});
        }
        if (!section.rows.empty()) {
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

// The fallback order is computed from m_catalogue because the catalogue parameter has already been
// moved from. Members initialise in declaration order, so m_catalogue has to be declared ahead of
// m_sectionOrder. The section order is settled here and the setters do not recompute it.
PermissionAccessGrid::PermissionAccessGrid(std::vector<AccessGridPermission> catalogue, QSet<QString> defaultKeys,
                                           QHash<QString, QString> overrides, QSet<QString> globallyDisabled,
                                           std::optional<QStringList> sectionOrder, ToggleHandler onToggle,
                                           QWidget* parent)
    : QWidget(parent), m_catalogue(std::move(catalogue)), m_defaultKeys(std::move(defaultKeys)),
      m_overrides(std::move(overrides)), m_globallyDisabled(std::move(globallyDisabled)),
      m_sectionOrder(sectionOrder ? *sectionOrder : defaultSectionOrder(m_catalogue)),
      m_onToggle(std::move(onToggle)) {
    setObjectName(QStringLiteral("permissionAccessGrid"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(16);
    render();
}

// Replaces the whole map instead of merging into it: a key missing from the new map goes back to
// Default.
void PermissionAccessGrid::setOverrides(QHash<QString, QString> overrides) {
    m_overrides = std::move(overrides);
    render();
}

void PermissionAccessGrid::setGloballyDisabled(QSet<QString> keys) {
    m_globallyDisabled = std::move(keys);
    render();
}

void PermissionAccessGrid::setDefaultKeys(QSet<QString> keys) {
    m_defaultKeys = std::move(keys);
    render();
}

// Only reports the choice: Revoke arrives at the handler as "REVOKE", Default as no value. Without
// a handler the click has no effect.
void PermissionAccessGrid::choose(const QString& key, PermissionOverrideState state) {
    if (m_onToggle) {
        m_onToggle(key, overrideMode(state));
    }
}

void PermissionAccessGrid::render() {
    while (auto* item = m_layout->takeAt(0)) {
        if (auto* widget = item->widget()) {
            // The owner may call setOverrides from inside the toggle handler, so this can run
            // while a button in the old row is still emitting its click. Deferring the deletion
            // keeps that button and its handler alive until control is back in the event loop.
            // Until then the old blocks are still children of the grid, so a search by object name
            // can find them as well.
            widget->deleteLater();
        }
        delete item;
    }
    for (const auto& section : accessGridSections(m_catalogue, m_defaultKeys, m_overrides, m_globallyDisabled,
                                                  m_sectionOrder)) {
        auto* block = new QWidget(this);
        block->setObjectName(QStringLiteral("accessSection"));
        auto* blockLayout = new QVBoxLayout(block);
        blockLayout->setContentsMargins(0, 0, 0, 0);
        blockLayout->setSpacing(8);
        auto* name = new SettingsText(section.name, FontRole::subheadline, ColorRole::secondaryText, block);
        QFont semibold = name->font();
        semibold.setWeight(QFont::DemiBold);
        name->setFont(semibold);
        blockLayout->addWidget(name);
        for (const auto& row : section.rows) {
            auto* line = new QWidget(block);
            line->setObjectName(QStringLiteral("accessRow:") + row.key);
            auto* lineLayout = new QHBoxLayout(line);
            lineLayout->setContentsMargins(0, 2, 0, 2);
            // The mark reflects the role default alone and stays the same when an override grants
            // or revokes the permission.
            auto* mark = row.hasByDefault
                             ? new SettingsSymbol(QString::fromLatin1("checkmark.circle.fill"_symbol), 12,
                                                  ColorRole::success, line)
                             : new SettingsSymbol(QString::fromLatin1("xmark.circle"_symbol), 12,
                                                  ColorRole::tertiaryText, line);
            mark->setObjectName(row.hasByDefault ? QStringLiteral("defaultGranted") : QStringLiteral("defaultMissing"));
            lineLayout->addWidget(mark);
            lineLayout->addWidget(new SettingsText(row.displayName, FontRole::body,
                                                   row.isGloballyDisabled ? ColorRole::secondaryText
                                                                          : ColorRole::primaryText,
                                                   line));
            if (row.isGloballyDisabled) {
                auto* badge = new SettingsText(tr("Globally disabled"), FontRole::caption, ColorRole::warning, line);
                badge->setObjectName(QStringLiteral("globallyDisabledBadge"));
                badge->setContentsMargins(6, 2, 6, 2);
                lineLayout->addWidget(badge);
            }
            lineLayout->addStretch(1);
            auto* picker = new QWidget(line);
            picker->setObjectName(QStringLiteral("overridePicker"));
            picker->setFixedWidth(200);
            // A globally disabled row still shows its stored override, but the choice cannot be
            // changed.
            picker->setEnabled(!row.isGloballyDisabled);
            picker->setStyleSheet(QStringLiteral(
                "QToolButton:checked { background: palette(highlight); color: palette(highlighted-text); }"));
            auto* pickerLayout = new QHBoxLayout(picker);
            pickerLayout->setContentsMargins(0, 0, 0, 0);
            pickerLayout->setSpacing(0);
            auto* group = new QButtonGroup(picker);
            group->setExclusive(true);
            for (const auto state : allStates) {
                auto* segment = new QToolButton(picker);
                segment->setObjectName(QStringLiteral("segment") + rawValue(state));
                segment->setText(rawValue(state));
                segment->setCheckable(true);
                segment->setChecked(state == row.state);
                segment->setToolButtonStyle(Qt::ToolButtonTextOnly);
                segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
                // The enum value doubles as the button id, which lets the click handler cast the
                // id back to a state. No state may have the value -1, since QButtonGroup then
                // assigns an id of its own.
                group->addButton(segment, static_cast<int>(state));
                pickerLayout->addWidget(segment);
            }
            // The state this row was built with. It stays right for the life of the row because
            // new overrides build new rows.
            const auto shown = row.state;
            // idClicked comes from clicks and not from setChecked, so putting the old segment back
            // does not call this handler again. With Default shown, a click on Revoke checks
            // Revoke, the exclusive group unchecks it as Default is checked again, and choose()
            // then reports revoked.
            connect(group, &QButtonGroup::idClicked, this, [this, group, key = row.key, shown](int id) {
                // The choice shows only once the owner stores it and passes
                // the new overrides in.
                if (auto* current = group->button(static_cast<int>(shown))) {
                    current->setChecked(true);
                }
                const auto state = static_cast<PermissionOverrideState>(id);
                // A click on the segment already shown reports nothing. choose() comes last
                // because the owner may rebuild the grid during that call.
                if (state != shown) {
                    choose(key, state);
                }
            });
            lineLayout->addWidget(picker);
            blockLayout->addWidget(line);
        }
        m_layout->addWidget(block);
    }
    // Takes up the spare height so the sections stay at the top. The next render() removes it
    // together with the blocks.
    m_layout->addStretch(1);
}

} // namespace SettingsKit

#include "moc_PermissionAccessGrid.cpp"
