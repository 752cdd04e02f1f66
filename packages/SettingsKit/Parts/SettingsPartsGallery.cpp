/*
 * Builds two sample widgets out of the settings parts, filled with fixed example data. The first
 * sets a scrolling form of grouped rows beside a column of larger pieces; the second embeds two
 * sheets next to each other. The caller owns the returned root, and the parts below it belong to
 * their Qt parents, so destroying the root frees them too. Callbacks the parts ask for are either
 * empty or work on data held in memory, and the clock is handed on to the API key rows.
 */
#include "SettingsKit/Parts/SettingsPartsGallery.h"

#include "SettingsKit/Parts/APIKeyRow.h"
#include "SettingsKit/Parts/GradientBuilderView.h"
#include "SettingsKit/Parts/SettingsDocumentPage.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsSheets.h"
#include "SettingsKit/Parts/SidebarProfileHeader.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace SettingsKit {

using namespace Symbols::Literals;

namespace {

// The gradient the gallery edits, kept with the gallery.
struct GalleryGradient {
    QStringList colors{QStringLiteral("#0A84FF"), QStringLiteral("#5E5CE6"), QStringLiteral("#FF375F")};
    double angle = 45;
};

// The form belongs to the given parent. Sections and rows are created without one and get theirs
// when they are added to a layout.
QWidget* rowsColumn(const Clock::TimeSource& clock, QWidget* parent) {
    auto* form = new SettingsForm(parent);

    auto* general = new SettingsSection(QStringLiteral("General"));
    // The switch starts on, and nothing here listens to its toggled signal, so flipping it changes
    // only the row itself.
    general->addRow(new SettingsToggleRow(QStringLiteral("Play sounds"), QStringLiteral("When an alert fires"),
                                          QString::fromLatin1("bell"_symbol), QColor(0xFF, 0x9F, 0x0A), true));
    // The empty lambda is a valid action: a click runs it and nothing happens.
    general->addRow(new SettingsActionRow(QStringLiteral("Export settings"),
                                          QStringLiteral("Saves every preference as a JSON file"),
                                          QString::fromLatin1("square.and.arrow.up"_symbol), QColor(0x0A, 0x84, 0xFF), [] {}));
    general->addRow(new SettingsInfoRow(QStringLiteral("Version"), QStringLiteral("0.1.0 (1)")));
    form->addRow(general);

    // No title is passed, so this section gets no header line at all. Its box adds no padding
    // either, which is why the label and caption sit in a holder with margins of its own.
    auto* labels = new SettingsSection();
    auto* labelHolder = new QWidget;
    auto* labelLayout = new QVBoxLayout(labelHolder);
    labelLayout->setContentsMargins(16, 12, 16, 12);
    labelLayout->addWidget(new SettingsLabel(QStringLiteral("Label with a subtitle"),
                                             QStringLiteral("Explains what the setting below changes")));
    labelLayout->addWidget(new SettingsCaption(
        QStringLiteral("Captions are notes under a group: they wrap and use the secondary text colour.")));
    labels->addRow(labelHolder);
    form->addRow(labels);

    auto* keys = new SettingsSection(QStringLiteral("API Keys"));
    // Fills the descriptor by position, so the order of the values must match its fields. The
    // first value is the name in lower case, "Polygon" giving "polygon"; the last is a check that
    // returns true for keys of 8 characters or more.
    const auto service = [](QString name, QString summary, QColor colour) {
        return APIKeyServiceDescriptor{name.toLower(), QString::fromLatin1("key.fill"_symbol), colour, name, summary,
                                       QStringLiteral("Paste your key"),
                                       [](const QString& key) { return key.size() >= 8; }};
    };
    // The three key rows differ in two arguments: this one has neither a stored key nor the flag
    // set, the next has a stored key, and the last has no stored key but sets the flag.
    keys->addRow(new APIKeyRow(service(QStringLiteral("Polygon"), QStringLiteral("Market data and aggregates"),
                                       QColor(0x5E, 0x5C, 0xE6)),
                               std::nullopt, false, {}, clock));
    // The stored time is counted back from the same clock the row receives, so it stays three
    // hours old by that clock whatever the real time is.
    keys->addRow(new APIKeyRow(service(QStringLiteral("Finnhub"), QStringLiteral("Company news and earnings"),
                                       QColor(0x30, 0xD1, 0x58)),
                               StoredAPIKey{QStringLiteral("fh_\u2022\u2022\u2022\u2022\u2022\u2022a91c"),
                                            clock.now() - std::chrono::hours(3)},
                               false, {}, clock));
    auto* editing = new APIKeyRow(service(QStringLiteral("OpenAI"), QStringLiteral("Research summaries"),
                                          QColor(0x10, 0xA3, 0x7F)),
                                  std::nullopt, true, {}, clock);
    // The sample text has 11 characters, so it passes the descriptor's check for at least 8.
    editing->setEditingKey(QStringLiteral("sk-test-key"));
    keys->addRow(editing);
    form->addRow(keys);
    return form;
}

QWidget* piecesColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    ProfileHeaderConfiguration profile;
    profile.name = QStringLiteral("Ada Lovelace");
    profile.email = QStringLiteral("ada@example.com");
    auto* header = new SidebarProfileHeader(profile, column);
    // Stands in for a file dialog and always answers with no file.
    header->setFileChooser([](QWidget*) { return std::optional<QString>(); });
    layout->addWidget(header);

    // The four closures below outlive this function, so each holds a share of the gradient. It is
    // freed when the last copy of them goes; capturing a local by reference would leave them
    // dangling.
    auto gradient = std::make_shared<GalleryGradient>();
    // The getters read the same object the setters write, so an edit made through the builder is
    // what it reads back next. The last callback has nothing to do, as the values are not saved
    // anywhere.
    GradientSettingsBinding binding{[gradient] { return gradient->colors; },
                                    [gradient](const QStringList& colors) { gradient->colors = colors; },
                                    [gradient] { return gradient->angle; },
                                    [gradient](double angle) { gradient->angle = angle; }, [] {}};
    auto* builder = new GradientBuilderView(binding, column);
    // Answers with no colour whichever colour is passed in, so no picker is opened from here.
    builder->setColorChooser([](const QColor&, QWidget*) { return std::optional<QColor>(); });
    layout->addWidget(builder);

    // Leaving out both optional values brings up the page's empty state, with the title and
    // message given here.
    auto* document = new SettingsDocumentPage(std::nullopt, std::nullopt, QStringLiteral("No Privacy Policy"),
                                              QStringLiteral("This app has not published a privacy policy yet."),
                                              column);
    document->setMinimumHeight(200);
    // The stretch of 1 gives this page the height left over by the header and the builder; the
    // minimum of 200 keeps it readable when there is little.
    layout->addWidget(document, 1);
    return column;
}

} // namespace

std::unique_ptr<QWidget> makeSettingsPartsGallery(const Clock::TimeSource& clock) {
    auto gallery = std::make_unique<QWidget>();
    gallery->setObjectName(QStringLiteral("settingsPartsGallery"));
    auto* layout = new QHBoxLayout(gallery.get());
    layout->setContentsMargins(0, 0, 16, 0);
    // The stretch factors 3 and 2 aim at three fifths of the width for the form and two fifths for
    // the pieces, as far as their size limits allow.
    layout->addWidget(rowsColumn(clock, gallery.get()), 3);
    layout->addWidget(piecesColumn(gallery.get()), 2);
    return gallery;
}

std::unique_ptr<QWidget> makeSettingsSheetsGallery() {
    auto gallery = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(gallery.get());
    layout->setContentsMargins(10, 10, 10, 10);
    const QList<QColor> presets{QColor(0xFF, 0x45, 0x3A), QColor(0xFF, 0x9F, 0x0A), QColor(0xFF, 0xD6, 0x0A),
                                QColor(0x30, 0xD1, 0x58), QColor(0x64, 0xD2, 0xFF), QColor(0x0A, 0x84, 0xFF),
                                QColor(0x5E, 0x5C, 0xE6), QColor(0xBF, 0x5A, 0xF2), QColor(0x8E, 0x8E, 0x93)};
    // The starting colour is also the sixth preset, so the sheet opens on a colour that is in its
    // own list.
    auto* picker = new ColorPickerSheet(QColor(0x0A, 0x84, 0xFF), presets, gallery.get());
    // Plain widget flags make the sheet an ordinary child that the layout can place, not a window
    // of its own. This is done before anything is shown, because changing the flags hides a
    // visible widget.
    picker->setWindowFlags(Qt::Widget);
    layout->addWidget(picker, 0, Qt::AlignTop);
    // The text is a fixed sample, not an export of real settings.
    auto* exported = new ExportDataSheet(
        QStringLiteral("Exported Settings"), QStringLiteral("Copy this text into a file to keep it."),
        QStringLiteral("{\n  \"appearance\" : {\n    \"backgroundMode\" : \"gradient\",\n    \"gradientAngle\" : 45\n  },\n"
                       "  \"general\" : {\n    \"launchAtLogin\" : false\n  }\n}"),
        gallery.get());
    exported->setWindowFlags(Qt::Widget);
    layout->addWidget(exported, 0, Qt::AlignTop);
    // Takes the spare width, so the two sheets stay together at the leading edge.
    layout->addStretch(1);
    return gallery;
}

} // namespace SettingsKit
