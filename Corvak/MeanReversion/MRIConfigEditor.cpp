/*
 * Shows and edits a configuration that lives behind a binding. A user's step or slider move reads
 * the bound configuration, changes a copy, writes it back and then calls refresh(), which fills
 * the steppers and sliders again from the binding; a preset replaces the whole configuration on
 * the same path. The widgets are therefore never the source of a setting. While refresh() moves
 * the sliders, m_updating keeps those moves from being taken for edits.
 */
#include "Corvak/MeanReversion/MRIConfigEditor.h"

#include "Corvak/MeanReversion/MeanReversionControls.h"
#include "Corvak/MeanReversion/MeanReversionDisplay.h"
#include "Corvak/Shell/FeatureSectionPicker.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QGridLayout>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Corvak {

using namespace Symbols::Literals;
using namespace MeanReversionDisplay;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

namespace {

// One zone boundary: the configuration field it shows, the key the move check knows it by, and the
// slider's range in ATR. The member pointer lets one loop serve all the rows.
struct ZoneRow {
    const char* name;
    ColorRole color;
    double MRIConfiguration::*field;
    ZoneBoundary boundary;
    double lower;
    double upper;
};

// The index here is also the index in m_zones and the row in the grid, so the three must stay in
// step. The ranges overlap (green reaches 3.0 while yellow starts at 1.0), so they can't keep the
// boundaries in order by themselves; moveBoundary has each move checked for that.
const std::array<ZoneRow, 3> zoneRows{{
    {"Green", ColorRole::success, &MRIConfiguration::greenZoneATR, ZoneBoundary::green, 0.5, 3.0},
    {"Yellow", ColorRole::warning, &MRIConfiguration::yellowZoneATR, ZoneBoundary::yellow, 1.0, 4.0},
    {"Red", ColorRole::error, &MRIConfiguration::redZoneATR, ZoneBoundary::red, 2.0, 6.0},
}};

} // namespace

MeanReversionCore::MeanReversionIndex::Configuration presetConfiguration(MRIPreset preset) {
    switch (preset) {
    case MRIPreset::defaultPreset: return MRIConfiguration::defaultPreset();
    case MRIPreset::sensitive: return MRIConfiguration::sensitivePreset();
    case MRIPreset::conservative: return MRIConfiguration::conservativePreset();
    }
    // Reached only by a value outside the enumerators, which the cast from a picker index could
    // produce.
    return MRIConfiguration::defaultPreset();
}

MRIConfigEditor::MRIConfigEditor(ValueBinding<Configuration> config, QWidget* parent)
    : QWidget(parent), m_config(std::move(config)) {
    setObjectName(QStringLiteral("mriConfigEditor"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 8, 0, 0);
    stack->setSpacing(12);
    m_presets = new FeatureSectionPicker(
        QStringLiteral("MRI Preset"), {QStringLiteral("Default"), QStringLiteral("Sensitive"), QStringLiteral("Conservative")},
        this);
    m_presets->setObjectName(QStringLiteral("mriPresetPicker"));
    stack->addWidget(m_presets);
    // The picker reports only a change of segment, so picking the selected preset again writes nothing.
    connect(m_presets, &FeatureSectionPicker::selectionChanged, this, [this](int index) {
        // The segment index is cast straight to MRIPreset, so the picker's labels must stand in
        // the enum's order: index 1 is both "Sensitive" and MRIPreset::sensitive.
        m_config.set(presetConfiguration(static_cast<MRIPreset>(index)));
        refresh();
    });

    const auto addPeriod = [&](const QString& title, std::int64_t Configuration::*field, std::int64_t lower,
                               std::int64_t upper) {
        auto* row = new StepperRow(this);
        row->setObjectName(QString(title).remove(QLatin1Char(' ')) + QStringLiteral("Stepper"));
        stack->addWidget(row);
        const std::size_t index = m_periods.size();
        m_periods.push_back({row, title, field, lower, upper});
        // The handler keeps the index, not a reference to the entry: m_periods grows with later
        // addPeriod calls and may move its elements, which would leave a reference dangling.
        connect(row, &StepperRow::stepped, this, [this, index](int steps) {
            const auto& period = m_periods[index];
            Configuration edited = m_config.get();
            // The clamp holds the result within the row's limits even when the bound value started
            // outside them: a mean period of 250 stepped by -1 gives 249 and is written as 200.
            edited.*(period.field) = std::clamp<std::int64_t>(edited.*(period.field) + steps, period.lower, period.upper);
            apply(edited);
        });
    };
    addPeriod(QStringLiteral("Mean Period"), &Configuration::meanPeriod, 5, 200);
    addPeriod(QStringLiteral("ATR Period"), &Configuration::atrPeriod, 5, 50);

    auto* zoneBlock = new QVBoxLayout;
    zoneBlock->setSpacing(4);
    zoneBlock->addWidget(makeHeading(QStringLiteral("Zone Boundaries (ATR)"), FontRole::caption, this, ColorRole::secondaryText));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (std::size_t i = 0; i < zoneRows.size(); ++i) {
        const auto& row = zoneRows[i];
        const QString name = QString::fromLatin1(row.name);
        auto* label = new SymbolLabel(FontRole::body, this);
        label->set(name, "circle.fill"_symbol, row.color);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(name.toLower() + QStringLiteral("ZoneSlider"));
        // QSlider counts in whole numbers, so one position stands for 0.1 ATR: green runs from 0.5
        // to 3.0 and gets positions 0 to 25. Rounding matters because the quotient of such
        // decimals can fall just short of the whole number, and a plain cast would lose the last
        // position.
        slider->setRange(0, static_cast<int>(std::lround((row.upper - row.lower) / 0.1)));
        slider->setAccessibleName(name + QStringLiteral(" zone boundary"));
        auto* value = new ThemedText({}, FontRole::body, ColorRole::primaryText, this);
        grid->addWidget(label, static_cast<int>(i), 0);
        grid->addWidget(slider, static_cast<int>(i), 1);
        grid->addWidget(value, static_cast<int>(i), 2);
        m_zones[i] = {slider, value, row.lower};
        connect(slider, &QSlider::valueChanged, this, [this, i](int index) { moveBoundary(i, index); });
    }
    grid->setColumnStretch(1, 1);
    zoneBlock->addLayout(grid);
    m_message = new ThemedText({}, FontRole::caption, ColorRole::error, this);
    m_message->setObjectName(QStringLiteral("zoneOrderMessage"));
    m_message->setVisible(false);
    zoneBlock->addWidget(m_message);
    stack->addLayout(zoneBlock);

    addPeriod(QStringLiteral("RSI Period"), &Configuration::rsiPeriod, 5, 50);
    addPeriod(QStringLiteral("TSI Long"), &Configuration::tsiLongPeriod, 5, 50);
    addPeriod(QStringLiteral("TSI Short"), &Configuration::tsiShortPeriod, 3, 30);
    addPeriod(QStringLiteral("TSI Signal"), &Configuration::tsiSignalPeriod, 3, 20);
    // Until this call the rows have no text and the sliders rest at their lowest position; it must
    // come after all rows and the message exist.
    refresh();
}

// isVisibleTo asks whether the message would show if the editor did, so the answer is also right
// while the editor itself is hidden, say on another tab.
QString MRIConfigEditor::zoneMessage() const { return m_message->isVisibleTo(this) ? m_message->text() : QString(); }

void MRIConfigEditor::apply(const Configuration& config) {
    m_config.set(config);
    refresh();
}

void MRIConfigEditor::moveBoundary(std::size_t row, int index) {
    if (m_updating) {
        return;
    }
    // Position 7 on the yellow row gives 1.0 + 0.7 = 1.7. Going through tenths strips the residue
    // of the multiplication, so the stored value is the double nearest to the decimal shown.
    const double value = std::round((zoneRows[row].lower + index * 0.1) * 10) / 10;
    const auto edit = moveZoneBoundary(m_config.get(), zoneRows[row].boundary, value, QLocale());
    if (edit.config) {
        m_message->setVisible(false);
        apply(*edit.config);
    } else {
        m_message->setText(edit.problem);
        m_message->setVisible(true);
        // The binding was not written, so this puts the slider back where the bound value is.
        refresh();
    }
}

void MRIConfigEditor::refresh() {
    const Configuration config = m_config.get();
    // setValue below emits valueChanged when the position changes. Without the flag, moveBoundary
    // would write the slider's rounded position back, so merely showing a value of 1.24 would turn
    // it into 1.2.
    m_updating = true;
    for (const auto& period : m_periods) {
        const auto value = config.*(period.field);
        period.row->setText(QStringLiteral("%1: %2").arg(period.title).arg(value));
        // The comparisons include values beyond the limits, so a value set elsewhere above the
        // upper limit still disables the + button and leaves − usable.
        period.row->setLimits(value <= period.lower, value >= period.upper);
    }
    const QLocale locale;
    for (std::size_t i = 0; i < zoneRows.size(); ++i) {
        const double value = config.*(zoneRows[i].field);
        const QString text = numberText(value, 1, locale);
        // The inverse of moveBoundary's formula: a green boundary of 1.0 gives (1.0 - 0.5) / 0.1,
        // position 5. QSlider pins a position outside its range to the nearest end, while the text
        // beside it still shows the bound value.
        m_zones[i].slider->setValue(static_cast<int>(std::lround((value - zoneRows[i].lower) / 0.1)));
        m_zones[i].slider->setAccessibleDescription(text + QStringLiteral(" ATR"));
        m_zones[i].value->setText(text);
    }
    m_updating = false;
}

} // namespace Corvak

#include "moc_MRIConfigEditor.cpp"
