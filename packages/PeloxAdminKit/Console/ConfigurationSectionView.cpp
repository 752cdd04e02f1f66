/*
 * Lays out the configuration page once and then refills its chips, flags, settings and keys from
 * the view model. The constructor creates the containers and connects the model's signals;
 * render() empties and rebuilds all four on every change of configuration, action error or
 * selected category. Edits travel one way: a switch or the refresh button calls the model, and the
 * page changes when the model signals back. Row widgets are therefore short-lived, and state kept
 * in them, such as a revealed key, is lost at the next rebuild.
 */
#include "PeloxAdminKit/Console/ConfigurationSectionView.h"

#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Console/AdminWidgets.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

namespace {

// Builds the card that stands in for an empty list. The caller adds it to the list's own layout,
// so the next clearing removes it like an ordinary row.
QWidget* configurationEmptyCard(const char* icon, const QString& title, const QString& description, QWidget* parent) {
    auto* card = new AdminTile(parent, AdminTile::Fill::control);
    card->setObjectName(QStringLiteral("emptyStateCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(8);
    column->addWidget(adminSymbol(icon, 32, card->palette().color(QPalette::PlaceholderText), card), 0, Qt::AlignHCenter);
    auto* heading = adminLabel(title, AdminText::headline, card);
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    auto* text = adminLabel(description, AdminText::caption, card, true);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    return card;
}

// Builds a key row whose key text starts hidden and is shown or hidden by the eye button. The
// choice lives in the label's visibility alone, so each rebuild of the list hides the key again.
QWidget* configurationKeyRow(const APIKey& apiKey, QWidget* parent) {
    auto* card = new AdminTile(parent, AdminTile::Fill::control, AdminColor::gray, 0, 8);
    card->setObjectName(QStringLiteral("apiKeyRow"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 10);
    auto* top = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    names->addWidget(adminLabel(apiKey.name, AdminText::headline, card));
    names->addWidget(adminLabel(apiKey.service, AdminText::caption, card, true));
    top->addLayout(names);
    top->addStretch();
    auto* eye = new QToolButton(card);
    eye->setObjectName(QStringLiteral("revealKey"));
    eye->setAccessibleName(QObject::tr("Show key"));
    eye->setIcon(Symbols::icon(QString::fromLatin1("eye"_symbol), card->palette().color(QPalette::PlaceholderText)));
    top->addWidget(eye);
    column->addLayout(top);
    auto* key = adminLabel(apiKey.key, AdminText::caption, card);
    key->setObjectName(QStringLiteral("keyText"));
    // Lets a revealed key be selected and copied with the mouse.
    key->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont mono = key->font();
    mono.setFamily(QStringLiteral("monospace"));
    key->setFont(mono);
    key->hide();
    column->addWidget(key);
    // Converts the stored time to local time before taking the date, so the day shown is the
    // user's, in the short format of their locale.
    const auto created = QLocale().toString(
        QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(apiKey.createdAt)).date(), QLocale::ShortFormat);
    column->addWidget(adminLabel(QObject::tr("Created: %1").arg(created), AdminText::caption, card, true));
    // The card is the connection's context object, so the handler goes away with the row and the
    // captured pointers, all to the card or its children, aren't used after that.
    QObject::connect(eye, &QToolButton::clicked, card, [eye, key, card] {
        key->setVisible(!key->isVisible());
        // Runs after the visibility has changed, so isVisible() gives the new state: a key just
        // shown gets the crossed-out eye, one just hidden the plain eye.
        eye->setIcon(Symbols::icon(QString::fromLatin1(key->isVisible() ? "eye.slash"_symbol : "eye"_symbol),
                                   card->palette().color(QPalette::PlaceholderText)));
    });
    return card;
}

} // namespace

ConfigurationSectionView::ConfigurationSectionView(AdminPanelViewModel& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel) {
    setObjectName(QStringLiteral("configurationSection"));
    auto* column = adminScrollPage(this);
    auto* header = new QHBoxLayout;
    header->addWidget(adminLabel(tr("Configuration"), AdminText::title, this));
    header->addStretch();
    auto* refresh = new QPushButton(Symbols::icon(QString::fromLatin1("arrow.clockwise"_symbol), palette().color(QPalette::ButtonText)),
                                    tr("Refresh"), this);
    refresh->setObjectName(QStringLiteral("refreshFlags"));
    header->addWidget(refresh);
    column->addLayout(header);
    // The four containers must exist before the first render(), which clears them without checking
    // for null. They have no parent until addLayout() attaches them to the column.
    m_chips = new QHBoxLayout;
    m_chips->setSpacing(8);
    column->addLayout(m_chips);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("configurationError"));
    m_error->setWordWrap(true);
    QPalette errorPalette = m_error->palette();
    errorPalette.setColor(QPalette::WindowText, adminColor(AdminColor::red));
    m_error->setPalette(errorPalette);
    column->addWidget(m_error);
    column->addWidget(adminLabel(tr("Feature Flags"), AdminText::headline, this));
    m_flags = new QVBoxLayout;
    m_flags->setSpacing(8);
    column->addLayout(m_flags);
    column->addWidget(adminLabel(tr("System Settings"), AdminText::headline, this));
    m_settings = new QVBoxLayout;
    column->addLayout(m_settings);
    column->addWidget(adminLabel(tr("API Keys"), AdminText::headline, this));
    m_keys = new QVBoxLayout;
    column->addLayout(m_keys);
    column->addStretch();

    // The handlers hold a guarded pointer because a click could come after the model is gone; the
    // pointer then reads null and the click does nothing.
    QPointer<AdminPanelViewModel> model(&viewModel);
    connect(refresh, &QPushButton::clicked, this, [model] {
        if (model) {
            model->loadFeatureFlags();
        }
    });
    // Both signals lead to the same full rebuild, so an action error alone also recreates the rows
    // and hides any key that was revealed.
    connect(&viewModel, &AdminPanelViewModel::configurationChanged, this, &ConfigurationSectionView::render);
    connect(&viewModel, &AdminPanelViewModel::actionErrorChanged, this, &ConfigurationSectionView::render);
    // Fills the page with what the model already holds, without waiting for a first signal.
    render();
}

// Stores the category as given, without checking that a chip for it exists, and rebuilds the page
// to apply it.
void ConfigurationSectionView::setSelectedCategory(const QString& category) {
    m_selectedCategory = category;
    render();
}

// Rebuilds the whole page from the model's current configuration. It compares nothing with what is
// on screen, so it can be called at any time after construction, at the cost of recreating every
// row.
void ConfigurationSectionView::render() {
    const auto& configuration = m_viewModel.configuration();
    clearAdminLayout(m_chips);
    for (const auto& category : flagCategories(configuration.featureFlags)) {
        auto* chip = new QPushButton(category, this);
        chip->setObjectName(QStringLiteral("categoryChip"));
        chip->setCheckable(true);
        // A click toggles a checkable button, so clicking the selected chip would uncheck it. The
        // rebuild that follows sets the state from m_selectedCategory again, which keeps that chip
        // checked.
        chip->setChecked(category == m_selectedCategory);
        QFont chipFont = chip->font();
        chipFont.setBold(chip->isChecked());
        chip->setFont(chipFont);
        // The clicked chip is among the widgets that the resulting render() clears. It survives
        // until its signal has returned because clearAdminLayout() defers the deletion. The
        // category is captured by value, as the loop variable is gone by then.
        connect(chip, &QPushButton::clicked, this, [this, category] { setSelectedCategory(category); });
        m_chips->addWidget(chip);
    }
    // Clearing removed the previous stretch along with the chips. Without a new one the chips
    // would spread over the full width.
    m_chips->addStretch();
    m_error->setText(m_viewModel.actionError().value_or(QString()));
    // The label is hidden when there is no error, so it takes no space above the flags.
    m_error->setVisible(m_viewModel.actionError().has_value());

    clearAdminLayout(m_flags);
    QPointer<AdminPanelViewModel> model(&m_viewModel);
    // The chips come from all flags, while the rows come only from those that pass the selected
    // category, so narrowing the list never removes the chips needed to widen it.
    for (const auto& flag : filteredFlags(configuration.featureFlags, m_selectedCategory)) {
        auto* card = new AdminTile(this, AdminTile::Fill::control, AdminColor::gray, 0, 8);
        card->setObjectName(QStringLiteral("featureFlagRow"));
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 10, 12, 10);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(adminLabel(flag.name, AdminText::headline, card));
        texts->addWidget(adminLabel(flag.description, AdminText::caption, card, true));
        auto* key = adminLabel(flag.key, AdminText::caption, card, true);
        QFont mono = key->font();
        mono.setFamily(QStringLiteral("monospace"));
        key->setFont(mono);
        texts->addWidget(key);
        row->addLayout(texts, 1);
        auto* toggle = new QCheckBox(card);
        toggle->setObjectName(QStringLiteral("flagSwitch"));
        // The switch has no text of its own, so the flag's name serves as its accessible name.
        toggle->setAccessibleName(flag.name);
        toggle->setChecked(flag.isEnabled);
        // The switch shows the stored value: the click asks the back end, and
        // the row is rebuilt from its answer.
        connect(toggle, &QCheckBox::clicked, card, [toggle, model, flag] {
            // The click has already flipped the box, so this puts it back: a flag that is on stays
            // checked until a rebuild says otherwise. Because clicked() is emitted for user clicks
            // and not for setChecked(), the handler doesn't call itself.
            toggle->setChecked(flag.isEnabled);
            if (model) {
                // Passes the flag as it was when the row was built. The copy in the lambda stays
                // valid even if the model replaces its list meanwhile.
                model->toggleFeatureFlag(flag);
            }
        });
        row->addWidget(toggle);
        m_flags->addWidget(card);
    }

    clearAdminLayout(m_settings);
    // Settings are shown read-only and are not narrowed by the selected category.
    for (const auto& setting : configuration.systemSettings) {
        auto* card = new AdminTile(this, AdminTile::Fill::control, AdminColor::gray, 0, 8);
        card->setObjectName(QStringLiteral("systemSettingRow"));
        auto* row = new QHBoxLayout(card);
        auto* texts = new QVBoxLayout;
        texts->addWidget(adminLabel(setting.key, AdminText::body, card));
        texts->addWidget(adminLabel(setting.description, AdminText::caption, card, true));
        row->addLayout(texts, 1);
        auto* value = adminLabel(setting.value, AdminText::body, card, true);
        // Limits how much width a long value can take from the key and description beside it.
        value->setMaximumWidth(320);
        row->addWidget(value);
        m_settings->addWidget(card);
    }
    if (configuration.systemSettings.empty()) {
        m_settings->addWidget(configurationEmptyCard("gearshape"_symbol, tr("No System Settings"),
                                                     tr("System settings will appear here when configured"), this));
    }
    clearAdminLayout(m_keys);
    for (const auto& apiKey : configuration.apiKeys) {
        // Fresh rows start with their key text hidden, whatever the previous rows showed.
        m_keys->addWidget(configurationKeyRow(apiKey, this));
    }
    if (configuration.apiKeys.empty()) {
        m_keys->addWidget(configurationEmptyCard("key"_symbol, tr("No API Keys"),
                                                 tr("API keys will appear here when configured"), this));
    }
}

} // namespace PeloxAdminKit

#include "moc_ConfigurationSectionView.cpp"
