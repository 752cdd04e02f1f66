/*
 * Lists the theme library's entries and turns clicks into theme changes, file imports and
 * deletions. Entries flow one way: the library is copied into m_entries sorted by name, filtered
 * by m_searchText, and drawn by rebuild. Actions change the persistence manager, the library, the
 * theme manager or the stored selection first, and then call fillEntries or rebuild to bring the
 * rows up to date. The theme manager's changed signal also leads to rebuild, so one action can
 * reach it more than once; a signature of the rows shown makes the repeated calls cheap.
 */
#include "SettingsKit/ProfilePages/ThemeManagementPage.h"

#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/Parts/SettingsThemeBootstrap.h"
#include "SettingsKit/SystemPages/PageParts.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"

#include <QCollator>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemeLibrary;

namespace {

// Title of the alert raised by fail, which failed deletions use as well as failed imports.
const QString importFailed = QStringLiteral("Import Failed");

// Three preview dots: primary, accent, background.
class PreviewDots final : public QWidget {
public:
    // The width is three 12-pixel dots and two 4-pixel gaps, 44 pixels in all, so a list of more
    // than three colours would be cut off.
    PreviewDots(QList<QColor> colors, QWidget* parent) : QWidget(parent), m_colors(std::move(colors)) {
        setFixedSize(3 * 12 + 2 * 4, 12);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        int x = 0;
        for (const auto& color : m_colors) {
            // The outline takes its colour from the palette, so a dot close to the row's own
            // background can still be seen.
            painter.setPen(QPen(palette().color(QPalette::Mid), 0.5));
            painter.setBrush(color);
            // Half a pixel is left free on each side for the antialiased outline. With x at 0, 16
            // and 32 the last dot spans 32.5 to 43.5, inside the 44 pixels.
            painter.drawEllipse(QRectF(x + 0.5, 0.5, 11, 11));
            x += 16;
        }
    }

private:
    QList<QColor> m_colors;
};

// A row that activates its theme when clicked or on Enter/Space.
class ThemeRow final : public QWidget {
public:
    ThemeRow(std::function<void()> activate, QWidget* parent) : QWidget(parent), m_activate(std::move(activate)) {
        setCursor(Qt::PointingHandCursor);
        // A plain QWidget takes no keyboard focus by default; without this policy keyPressEvent
        // would not be reached by tabbing to the row.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Acts on release, and only when the pointer is still inside the row, so a press can be
    // cancelled by dragging away before letting go.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_activate();
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them
        // separately.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            m_activate();
            return;
        }
        // The base class ignores keys it does not use, which lets them travel on to the parent
        // widgets.
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_activate;
};

// The names are fixed, untranslated strings used as badge text. The switch has no default label,
// so a compiler that checks coverage can point out a newly added category; a value outside the
// enumeration gives an empty string.
QString categoryCaseName(ThemeLibrary::ThemeCategory category) {
    switch (category) {
    case ThemeLibrary::ThemeCategory::system: return QStringLiteral("system");
    case ThemeLibrary::ThemeCategory::brand: return QStringLiteral("brand");
    case ThemeLibrary::ThemeCategory::specialty: return QStringLiteral("specialty");
    case ThemeLibrary::ThemeCategory::accessibility: return QStringLiteral("accessibility");
    }
    return {};
}

// Default for m_alert. exec runs its own event loop and returns when the box is closed, so callers
// continue only after the user has answered.
void showAlert(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, title, message, QMessageBox::Ok, parent);
    box.exec();
}

// Default for m_chooseFile. The dialog returns an empty path when it is cancelled, which becomes
// nullopt here.
std::optional<QString> chooseTokenFile(QWidget* parent) {
    const auto path = QFileDialog::getOpenFileName(parent, QObject::tr("Import Theme JSON"), QString(),
                                                   QObject::tr("Design tokens (*.json)"));
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

ThemeEntries filterThemeEntries(const ThemeEntries& entries, const QString& search) {
    if (search.isEmpty()) {
        return entries;
    }
    // The search text is folded once, before the loop, and each name and id is folded the same
    // way, so both sides of the comparison have the same form. Matches keep the order of the
    // input.
    const auto needle = foldedForSearch(search);
    ThemeEntries kept;
    for (const auto& entry : entries) {
        if (foldedForSearch(entry.name).contains(needle) || foldedForSearch(entry.id).contains(needle)) {
            kept.append(entry);
        }
    }
    return kept;
}

// Takes the list by value and sorts that copy, leaving the caller's list as it was.
ThemeEntries sortedThemeEntries(ThemeEntries entries) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The stable sort is what keeps entries with equal names in their incoming order; std::sort
    // would not promise that.
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const auto& a, const auto& b) { return collator.compare(a.name, b.name) < 0; });
    return entries;
}

// Uses the shared application objects and the real registration of bundled and saved themes; the
// other constructor does all the building.
ThemeManagementPage::ThemeManagementPage(QWidget* parent)
    : ThemeManagementPage(Settings::shared(), ThemeLibrary::shared(), PeloxComponents::ThemeManager::shared(),
                          PeloxComponents::ThemePersistenceManager::shared(),
                          [] { SettingsThemeBootstrap::registerAllThemes(); }, parent) {}

// The library, manager and persistence manager are held by reference and have to outlive the page.
// The fixed parts are built once here, while the texts and rows that vary are left to rebuild.
// registerAllThemes is stored but not called: the first fill shows what the library already holds,
// and registration runs when the page is shown or Reload is pressed.
ThemeManagementPage::ThemeManagementPage(Settings& store, ThemeLibrary& library, PeloxComponents::ThemeManager& manager,
                                         const PeloxComponents::ThemePersistenceManager& persistence,
                                         std::function<void()> registerAllThemes, QWidget* parent)
    : QWidget(parent),
      m_selectedThemeId(store, [](SettingsData& d) -> std::string& { return d.appearance.selectedThemeId; }),
      m_library(library), m_manager(manager), m_persistence(persistence),
      m_registerAllThemes(std::move(registerAllThemes)), m_alert(showAlert), m_chooseFile(chooseTokenFile) {
    setObjectName(QStringLiteral("themeManagementPage"));
    auto* form = makeLaidOutPageForm(this);
    m_form = form;

    m_search = new QLineEdit(form);
    m_search->setObjectName(QStringLiteral("themeSearch"));
    m_search->setPlaceholderText(tr("Search themes"));
    m_search->setClearButtonEnabled(true);
    // Typing and calls from code both go through setSearchText, which keeps the field and
    // m_searchText equal.
    connect(m_search, &QLineEdit::textChanged, this, &ThemeManagementPage::setSearchText);
    form->addRow(paddedRow(m_search, form));

    auto* overview = new SettingsSection(tr("Overview"), form);
    m_activeName = new SettingsText(QString(), FontRole::body, ColorRole::secondaryText, overview);
    m_activeName->setObjectName(QStringLiteral("activeThemeName"));
    m_total = new SettingsText(QString(), FontRole::body, ColorRole::secondaryText, overview);
    m_total->setObjectName(QStringLiteral("totalThemes"));
    overview->addRow(labelledRow(tr("Active Theme"), m_activeName, overview));
    overview->addRow(labelledRow(tr("Total Themes"), m_total, overview));
    form->addRow(overview);

    // The heading is a row of its own instead of the section's title, because its count changes
    // with every search.
    m_listTitle = new SettingsText(QString(), FontRole::headline, ColorRole::primaryText, form);
    m_listTitle->setObjectName(QStringLiteral("availableThemesTitle"));
    m_listTitle->setContentsMargins(4, 8, 4, 0);
    form->addRow(m_listTitle);
    m_list = new SettingsSection(std::nullopt, form);
    m_list->setObjectName(QStringLiteral("themeList"));
    form->addRow(m_list);
    form->addRow(noteText(tr("Select a theme to activate it. Themes are loaded from bundled token packs and "
                             "user-saved themes."),
                          ColorRole::secondaryText, form));

    auto* actions = new SettingsSection(tr("Actions"), form);
    auto* reload = new QPushButton(tr("Reload Themes"), actions);
    reload->setObjectName(QStringLiteral("reloadThemes"));
    connect(reload, &QPushButton::clicked, this, &ThemeManagementPage::reloadEntries);
    auto* import = new QPushButton(tr("Import Theme JSON"), actions);
    import->setObjectName(QStringLiteral("importTheme"));
    connect(import, &QPushButton::clicked, this, &ThemeManagementPage::chooseImportFile);
    auto* buttons = new QWidget(actions);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->addWidget(reload);
    buttonLayout->addWidget(import);
    buttonLayout->addStretch();
    actions->addRow(paddedRow(buttons, actions));
    form->addRow(actions);

    // Connected after the widgets exist, since rebuild writes to the labels, the list and the
    // form. A theme or colour scheme changed elsewhere reaches the rows this way.
    connect(&m_manager, &PeloxComponents::ThemeManager::changed, this, &ThemeManagementPage::rebuild);
    fillEntries();
}

void ThemeManagementPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Those skip the reload; a show made by the program registers the themes again.
    if (!event->spontaneous()) {
        reloadEntries();
    }
}

void ThemeManagementPage::setSearchText(const QString& text) {
    // Also ends the recursion from setText below. For setSearchText("dark") called from code,
    // m_searchText is stored first, setText emits textChanged, the nested call finds equal texts
    // and returns, and rebuild runs once.
    if (m_searchText == text) {
        return;
    }
    m_searchText = text;
    if (m_search->text() != text) {
        m_search->setText(text);
    }
    rebuild();
}

// Asks for a saved file rather than looking at the category, because imports are given the brand
// category that other themes can have too.
bool ThemeManagementPage::isImported(const QString& id) const {
    return m_persistence.themeExists(id);
}

// Goes by the theme the manager is using now, not by the stored selection; false when there is no
// current theme.
bool ThemeManagementPage::isActive(const QString& id) const {
    const auto current = m_manager.currentTheme();
    return current && current->id() == id;
}

// Takes a fresh copy of the library. Changes made to the library stay invisible on the page until
// this runs again.
void ThemeManagementPage::fillEntries() {
    m_entries = sortedThemeEntries(m_library.entries());
    rebuild();
}

void ThemeManagementPage::reloadEntries() {
    // Registration comes before the fill so that newly found themes are in the copy. The check
    // matters because calling an empty std::function throws.
    if (m_registerAllThemes) {
        m_registerAllThemes();
    }
    fillEntries();
}

// Changes the stored selection and the running theme together, so the choice holds both now and at
// the next start.
void ThemeManagementPage::select(const QString& id) {
    m_selectedThemeId.set(id.toStdString());
    m_manager.setThemeById(id);
}

void ThemeManagementPage::activateTheme(const QString& id) {
    select(id);
    // Moves the check mark. If the manager's signal has already redrawn the rows, the signature
    // matches and this call ends early.
    rebuild();
}

void ThemeManagementPage::fail(const QString& message) {
    // The message is readable only while the alert is being shown; it is cleared as soon as the
    // alert returns.
    importErrorMessage = message;
    if (m_alert) {
        m_alert(this, importFailed, message);
    }
    importErrorMessage.reset();
}

void ThemeManagementPage::chooseImportFile() {
    // A missing chooser counts as a cancelled one.
    if (const auto path = m_chooseFile ? m_chooseFile(this) : std::nullopt) {
        importThemeFile(*path);
    }
}

// Each step that can fail comes before the first change to the library, the manager or the
// selection, so an early return leaves all three as they were. The order after that is register,
// activate, store the selection, refill the list, and report.
void ThemeManagementPage::importThemeFile(const QString& path) {
    const QString prefix = tr("Couldn't import that file. ");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(prefix + file.errorString());
        return;
    }
    const auto loaded = PeloxComponents::DesignTokenLoader::loadValidated(file.readAll());
    if (!loaded) {
        fail(prefix + loaded.error().description());
        return;
    }
    const auto& tokens = *loaded;
    // The store refuses an id that is not a plain file name, before writing.
    if (const auto error = m_persistence.save(tokens)) {
        fail(prefix + *error);
        return;
    }
    auto entry = PeloxComponents::DesignTokenLoader::themeEntry(tokens);
    // A token file may lack a description; the row then shows this text instead of an empty line.
    entry.description = tokens.description.value_or(tr("Imported theme"));
    entry.category = ThemeLibrary::ThemeCategory::brand;
    // The imported file replaces a registered theme of the same id, so the
    // theme made active below is the one just imported.
    m_library.unregister(entry.id);
    m_library.registerEntry(entry);
    m_manager.setThemeById(entry.id);
    m_selectedThemeId.set(entry.id.toStdString());
    importedThemeName = entry.name;
    fillEntries();
    // The list has been refilled by now, so the new row is already there behind the message.
    // importedThemeName holds its value until the alert returns.
    if (m_alert) {
        m_alert(this, tr("Theme Imported"),
                tr("%1 was imported and activated. It will remain available across app launches.").arg(entry.name));
    }
    importedThemeName.reset();
}

void ThemeManagementPage::deleteImportedTheme(const QString& id) {
    // The saved file goes first: if that fails, the theme stays registered and active.
    if (const auto error = m_persistence.deleteTheme(id)) {
        fail(tr("Couldn't delete that theme. ") + *error);
        return;
    }
    m_library.unregister(id);
    // The manager is asked after the entry has left the library, as it holds its current theme
    // itself. When another theme is active, the selection is not touched.
    if (isActive(id)) {
        const auto remaining = m_library.entries();
        // First means the library's own order, which can differ from the name order seen on the
        // page.
        const auto other = std::find_if(remaining.begin(), remaining.end(), [&](const auto& e) { return e.id != id; });
        if (other != remaining.end()) {
            select(other->id);
        } else {
            // With no entry left there is no id to look up, so the theme object itself is handed
            // to the manager.
            const auto baseline = PeloxComponents::DesignTokenLoader::loadAppleBaselineTheme();
            m_selectedThemeId.set(baseline->id().toStdString());
            m_manager.setTheme(baseline);
        }
    }
    fillEntries();
}

// Updates the texts on every call, then replaces the rows if their signature differs. It reads
// m_entries and the manager but does not read the library again; callers that changed the library
// use fillEntries.
void ThemeManagementPage::rebuild() {
    const auto current = m_manager.currentTheme();
    m_activeName->setText(current ? current->name() : QString());
    // Counts all entries, while the heading below counts those matching the search.
    m_total->setText(QLocale().toString(m_entries.size()));
    const auto shown = filteredEntries();
    m_listTitle->setText(tr("Available Themes (%1)").arg(QLocale().toString(shown.size())));

    // The rows are made again only when what they show changed.
    QStringList signature{current ? current->id() : QString(),
                          m_manager.colorScheme() == PeloxComponents::ColorScheme::dark ? QStringLiteral("dark")
                                                                                         : QStringLiteral("light")};
    // Adds four strings per entry after the active id and the scheme, so two rows give 2 + 2 * 4 =
    // 10. The empty string for a theme that is not imported keeps the groups of four aligned.
    for (const auto& entry : shown) {
        signature << entry.id << entry.name << entry.description
                  << (isImported(entry.id) ? QStringLiteral("imported") : QString());
    }
    // The stored signature starts out empty and a new one has at least two strings, so the first
    // call builds the list even when there are no entries.
    if (signature == m_shownSignature) {
        return;
    }
    m_shownSignature = signature;
    auto* section = static_cast<SettingsSection*>(m_list);
    auto* box = section->box();
    // The call may come from a click on one of these very rows, whose handler and captured id are
    // still in use. deleteLater keeps them alive until control is back in the event loop, and hide
    // takes them out of the layout at once. Direct children suffice, since a row deletes its own
    // contents.
    for (auto* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }
    const auto scheme = m_manager.colorScheme();
    for (const auto& entry : shown) {
        // Copied for the lambdas below, because entry refers into a local list that is gone by the
        // time a row is clicked.
        const auto id = entry.id;
        auto* row = new ThemeRow([this, id] { activateTheme(id); }, box);
        row->setObjectName(QStringLiteral("themeRow.") + entry.id);
        row->setAccessibleName(entry.name);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(16, 8, 16, 8);
        layout->setSpacing(12);
        // The colours are fixed for the current scheme when the dots are made, which is why the
        // scheme is part of the signature.
        layout->addWidget(new PreviewDots({entry.preview.primary.resolved(scheme), entry.preview.accent.resolved(scheme),
                                           entry.preview.background.resolved(scheme)},
                                          row));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* name = new SettingsText(entry.name, FontRole::headline, ColorRole::primaryText, row);
        // Names and descriptions can come from an imported file. Plain text shows any markup in
        // them literally, where QLabel would otherwise detect and render it.
        name->setTextFormat(Qt::PlainText);
        auto* description = new SettingsText(entry.description, FontRole::caption, ColorRole::tertiaryText, row);
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        texts->addWidget(name);
        texts->addWidget(description);
        // The stretch gives the spare width to the texts and pushes the badge, mark and button to
        // the right edge.
        layout->addLayout(texts, 1);
        const bool imported = isImported(entry.id);
        auto* badge = new SettingsText(imported ? tr("Imported") : categoryCaseName(entry.category), FontRole::caption,
                                       imported ? ColorRole::brandPrimary : ColorRole::primaryText, row);
        badge->setObjectName(QStringLiteral("badge"));
        badge->setContentsMargins(8, 2, 8, 2);
        layout->addWidget(badge);
        if (isActive(entry.id)) {
            auto* check = new SettingsSymbol(QStringLiteral("checkmark.circle.fill"), 16, ColorRole::success, row);
            check->setObjectName(QStringLiteral("activeMark"));
            layout->addWidget(check);
        }
        if (imported) {
            auto* remove = new QPushButton(row);
            remove->setObjectName(QStringLiteral("deleteTheme"));
            remove->setText(tr("Delete"));
            remove->setToolTip(tr("Delete imported theme"));
            remove->setFlat(true);
            // The button accepts its own mouse clicks, so deleting a theme does not also activate
            // it through the row.
            connect(remove, &QPushButton::clicked, this, [this, id] { deleteImportedTheme(id); });
            layout->addWidget(remove);
        }
        section->addRow(row);
        // Shown now (not when the layout gets to it), so the form's new
        // height counts it.
        row->show();
    }
    // Reached for a search without matches and also for an empty library. The placeholder is a
    // child of box like the rows, so the next rebuild removes it the same way.
    if (shown.isEmpty()) {
        auto* empty = new QWidget(box);
        empty->setObjectName(QStringLiteral("noThemesFound"));
        auto* layout = new QVBoxLayout(empty);
        layout->setContentsMargins(16, 16, 16, 16);
        auto* title = new SettingsText(tr("No Themes Found"), FontRole::headline, ColorRole::primaryText, empty);
        title->setAlignment(Qt::AlignCenter);
        auto* text = new SettingsText(tr("No themes match your search."), FontRole::caption, ColorRole::secondaryText,
                                      empty);
        text->setAlignment(Qt::AlignCenter);
        layout->addWidget(title);
        layout->addWidget(text);
        section->addRow(empty);
        empty->show();
    }
    // The form is as tall as its rows: every layout up to the scrolling
    // column that holds the page learns the new height.
    for (QWidget* widget = m_form->content(); widget; widget = widget->parentWidget()) {
        // Invalidating drops the layout's cached size hints, and updateGeometry tells the parent
        // to ask again.
        if (widget->layout()) {
            widget->layout()->invalidate();
        }
        widget->updateGeometry();
        // The form itself does not end the walk, even if it is a scroll area. Without an outer
        // scroll area the walk runs up to the top-level window.
        if (qobject_cast<QScrollArea*>(widget) && widget != m_form) {
            break;
        }
    }
}

} // namespace SettingsKit

#include "moc_ThemeManagementPage.cpp"
