#include "SettingsKit/Pages/RichAppearancePage.h"

#include "SettingsKit/Pages/PageBuilding.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/GradientBuilderView.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/Parts/SettingsThemeBootstrap.h"

#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemeFont;
using PeloxComponents::ThemePointer;
using namespace Symbols::Literals;

QString richThemeDescription(const QString& themeId) {
    return richThemeDescription(themeId, PeloxComponents::ThemeLibrary::shared());
}

QString richThemeDescription(const QString& themeId, const PeloxComponents::ThemeLibrary& library) {
    if (themeId == QLatin1String("apple")) {
        return QObject::tr("The desktop's standard design language");
    }
    if (themeId == QLatin1String("tactical")) {
        return QObject::tr("High-contrast design with enhanced borders");
    }
    if (themeId == QLatin1String("ios26-liquid-glass")) {
        return QObject::tr("Rounded glass surfaces with soft depth");
    }
    if (themeId == QLatin1String("notion")) {
        return QObject::tr("Clean, minimal Notion-inspired design");
    }
    if (const auto entry = library.entry(themeId); entry && !entry->description.isEmpty()) {
        return entry->description;
    }
    return QObject::tr("Custom theme");
}

QString fontScalePercentText(double fontScale, const QLocale& locale) {
    // Truncated toward zero, but a product that misses a whole number only by
    // the binary rounding of the scale counts as that number: the slider's
    // 1.15 is 114.99999999999999 times 100 and reads "115%".
    const double exact = fontScale * 100;
    const double nearest = std::round(exact);
    const double percent = std::abs(exact - nearest) < 1e-6 ? nearest : std::trunc(exact);
    if (!std::isfinite(percent) || percent > std::numeric_limits<int>::max() ||
        percent < std::numeric_limits<int>::min()) {
        return QStringLiteral("–");
    }
    return QObject::tr("%1%").arg(locale.toString(static_cast<int>(percent)));
}

QString interfaceScaleTitle(InterfaceScale scale) {
    switch (scale) {
    case InterfaceScale::small: return QStringLiteral("Small");
    case InterfaceScale::medium: return QStringLiteral("Medium");
    case InterfaceScale::large: return QStringLiteral("Large");
    }
    return {};
}

double fontScaleAtSliderPosition(int position) {
    // A whole number of twentieths, so the ends are exactly 0.8 and 1.4.
    return position / 20.0;
}

int sliderPositionOfFontScale(double fontScale) {
    const double clamped = std::isfinite(fontScale) ? std::clamp(fontScale, minimumFontScale, maximumFontScale) : 1.0;
    return static_cast<int>(std::lround(clamped * 20));
}

BackgroundSectionParts backgroundSectionParts(const AppearanceSettings& appearance) {
    BackgroundSectionParts parts;
    parts.gradientEditor = appearance.backgroundMode == BackgroundMode::gradient;
    parts.imageChooser = appearance.backgroundMode == BackgroundMode::image;
    if (parts.imageChooser && appearance.backgroundImagePath) {
        const auto path = QString::fromStdString(*appearance.backgroundImagePath);
        parts.selectedLine = QObject::tr("Selected: ") + QFileInfo(path).fileName();
        parts.clearButton = true;
    }
    parts.extensionNote = appearance.useBackgroundExtensionEffect;
    return parts;
}

namespace {

// A theme row: activates its theme when clicked, or on Enter or Space.
class AppearanceThemeRow final : public QWidget {
public:
    AppearanceThemeRow(std::function<void()> activate, QWidget* parent)
        : QWidget(parent), m_activate(std::move(activate)) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            m_activate();
            return;
        }
        QWidget::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            m_activate();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_activate;
};

// A text in the system font at a size that follows the text scale, in a theme colour.
class ScaledPreviewText final : public PeloxComponents::Themed<QLabel> {
public:
    ScaledPreviewText(const QString& text, double pointSize, PeloxComponents::FontWeight weight, ColorRole color,
                      QWidget* parent)
        : Themed<QLabel>(text, parent), m_pointSize(pointSize), m_weight(weight), m_color(color) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        themeDidChange();
    }

    void setScale(double scale) {
        m_scale = scale;
        applyFont();
    }

    void themeDidChange() override {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, theme().color(m_color));
        setPalette(palette);
        applyFont();
        Themed<QLabel>::themeDidChange();
    }

private:
    void applyFont() {
        setFont(ThemeFont::system(scaledPreviewPointSize(m_pointSize, m_scale), m_weight).toQFont());
    }

    double m_pointSize;
    PeloxComponents::FontWeight m_weight;
    ColorRole m_color;
    double m_scale = 1.0;
};

// A colour sample of the current theme with its caption under it.
class ColorSwatch final : public PeloxComponents::Themed<QWidget> {
public:
    static constexpr int sampleSize = 60;

    ColorSwatch(ColorRole color, const QString& label, QWidget* parent)
        : Themed<QWidget>(parent), m_color(color),
          m_label(new SettingsText(label, FontRole::caption, ColorRole::secondaryText, this)) {
        setObjectName(QStringLiteral("colorSwatch.") + PeloxComponents::colorRoleName(color));
        m_label->setAlignment(Qt::AlignHCenter);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addSpacing(sampleSize);
        layout->addWidget(m_label);
        setMinimumWidth(sampleSize);
        themeDidChange();
    }

    void themeDidChange() override {
        static_cast<QVBoxLayout*>(layout())->setSpacing(static_cast<int>(std::lround(theme().layout().spacingXS())));
        Themed<QWidget>::themeDidChange();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = theme().corners().small();
        QPainterPath path;
        path.addRoundedRect(QRectF((width() - sampleSize) / 2.0, 0, sampleSize, sampleSize), radius, radius);
        painter.fillPath(path, theme().color(m_color));
        // A hairline, so a sample of the page's own background stays visible.
        painter.setPen(QPen(theme().color(ColorRole::separator), 0.5));
        painter.drawPath(path);
    }

private:
    ColorRole m_color;
    SettingsText* m_label;
};

// The preview card: a rounded panel on the secondary background, inset by the
// theme's card padding.
class PreviewCard final : public PeloxComponents::Themed<QWidget> {
public:
    explicit PreviewCard(QWidget* parent) : Themed<QWidget>(parent) {
        setObjectName(QStringLiteral("previewCard"));
        // The texts take the card's width and centre their lines: a layout
        // alignment would give a wrapping text its hinted width instead and
        // cut off its last line.
        new QVBoxLayout(this);
    }

    void themeDidChange() override {
        const auto& metrics = theme().layout();
        const auto padding = metrics.cardPadding();
        layout()->setContentsMargins(static_cast<int>(std::lround(padding.leading)),
                                     static_cast<int>(std::lround(padding.top)),
                                     static_cast<int>(std::lround(padding.trailing)),
                                     static_cast<int>(std::lround(padding.bottom)));
        static_cast<QVBoxLayout*>(layout())->setSpacing(static_cast<int>(std::lround(metrics.spacingSmall())));
        Themed<QWidget>::themeDidChange();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = theme().corners().medium();
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(path, theme().color(ColorRole::secondaryBackground));
    }
};

QStringList libraryIds(const PeloxComponents::ThemeManager& manager) {
    QStringList ids;
    for (const auto& entry : manager.library().entries()) {
        ids << entry.id;
    }
    return ids;
}

QString imageFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    }
    return QObject::tr("Images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QWidget* horizontalRow(QWidget* parent, int spacing) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return row;
}

} // namespace

RichAppearancePage::RichAppearancePage(QWidget* parent)
    : RichAppearancePage(Settings::shared(), PeloxComponents::ThemeManager::shared(),
                         [] { SettingsThemeBootstrap::registerAllThemes(); }, desktopFileChooser(), parent) {}

RichAppearancePage::RichAppearancePage(Settings& store, PeloxComponents::ThemeManager& manager,
                                       std::function<void()> registerAllThemes, FileChooser chooseFile,
                                       QWidget* parent)
    : Themed<QWidget>(parent), m_store(store), m_manager(manager),
      m_registerAllThemes(std::move(registerAllThemes)), m_chooseFile(std::move(chooseFile)) {
    setObjectName(QStringLiteral("richAppearancePage"));
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* form = makePageForm(this);
    pageLayout->addWidget(form);

    // Theme style.
    auto* themeSection = new PageSection(tr("Theme Style"), std::nullopt, QString());
    m_currentFooter = themeSection->footer();
    m_currentFooter->setObjectName(QStringLiteral("currentThemeFooter"));
    m_themeRows = new QWidget;
    m_themeRows->setObjectName(QStringLiteral("themeStyleRows"));
    auto* rowsLayout = new QVBoxLayout(m_themeRows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    themeSection->addRow(m_themeRows);
    form->addRow(themeSection);

    // Text and interface size.
    auto* sizeSection =
        new PageSection(tr("Text & Interface Size"), std::nullopt, tr("Adjust the size of text and interface elements"));
    auto* sizeColumn = new QWidget;
    auto* sizeLayout = new QVBoxLayout(sizeColumn);
    sizeLayout->setContentsMargins(16, 10, 16, 10);
    auto* percentRow = horizontalRow(sizeColumn, 8);
    percentRow->layout()->addWidget(new SettingsText(tr("Font Scale"), FontRole::body, ColorRole::primaryText, percentRow));
    static_cast<QHBoxLayout*>(percentRow->layout())->addStretch(1);
    m_percent = new SettingsText(QString(), FontRole::body, ColorRole::secondaryText, percentRow);
    m_percent->setObjectName(QStringLiteral("fontScalePercent"));
    m_percent->setMonospaced(true);
    percentRow->layout()->addWidget(m_percent);
    sizeLayout->addWidget(percentRow);
    auto* sliderRow = horizontalRow(sizeColumn, 12);
    sliderRow->layout()->addWidget(
        new SettingsSymbol(QString::fromLatin1("textformat.size.smaller"_symbol), 14, ColorRole::secondaryText, sliderRow));
    m_slider = new QSlider(Qt::Horizontal, sliderRow);
    m_slider->setObjectName(QStringLiteral("fontScaleSlider"));
    m_slider->setAccessibleName(tr("Font Scale"));
    m_slider->setRange(sliderPositionOfFontScale(minimumFontScale), sliderPositionOfFontScale(maximumFontScale));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(2);
    sliderRow->layout()->addWidget(m_slider);
    sliderRow->layout()->addWidget(
        new SettingsSymbol(QString::fromLatin1("textformat.size.larger"_symbol), 18, ColorRole::secondaryText, sliderRow));
    sizeLayout->addWidget(sliderRow);
    auto* sample = new ScaledPreviewText(tr("Preview: The quick brown fox jumps over the lazy dog"), previewSampleSize,
                                         PeloxComponents::FontWeight::regular, ColorRole::secondaryText, sizeColumn);
    sample->setObjectName(QStringLiteral("fontScaleSample"));
    m_sample = sample;
    sizeLayout->addWidget(sample);
    sizeSection->addRow(sizeColumn);
    auto* scalePicker = new PeloxDesignSystem::SegmentedTabBar;
    scalePicker->setObjectName(QStringLiteral("interfaceScale"));
    scalePicker->setAccessibleName(tr("Interface Scale"));
    for (const auto scale : allInterfaceScales) {
        scalePicker->addTab(interfaceScaleTitle(scale));
    }
    m_interfaceScale = scalePicker;
    sizeSection->addRow(labeledRow(tr("Interface Scale"), scalePicker));
    form->addRow(sizeSection);

    // Background.
    auto* backgroundSection =
        new PageSection(tr("Background"), std::nullopt, tr("Customize the app background appearance"));
    m_backgroundMode = new QComboBox;
    m_backgroundMode->setObjectName(QStringLiteral("backgroundMode"));
    m_backgroundMode->setAccessibleName(tr("Background Mode"));
    for (const auto mode : menuBackgroundModes) {
        const auto raw = Coding::toString(mode);
        m_backgroundMode->addItem(QString::fromUtf8(displayName(mode).data(), static_cast<qsizetype>(displayName(mode).size())),
                                  QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())));
    }
    backgroundSection->addRow(labeledRow(tr("Background Mode"), m_backgroundMode));
    m_gradient = new GradientBuilderView(m_store);
    m_gradient->setObjectName(QStringLiteral("gradientBuilder"));
    backgroundSection->addRow(paddedRow(m_gradient));
    m_imageColumn = new QWidget;
    m_imageColumn->setObjectName(QStringLiteral("backgroundImageColumn"));
    auto* imageLayout = new QVBoxLayout(m_imageColumn);
    imageLayout->setContentsMargins(16, 10, 16, 10);
    m_selectedImage = noteText(QString(), m_imageColumn);
    m_selectedImage->setObjectName(QStringLiteral("selectedBackgroundImage"));
    imageLayout->addWidget(m_selectedImage);
    auto* imageButtons = horizontalRow(m_imageColumn, 12);
    auto* choose = borderedButton(tr("Choose Image…"), QStringLiteral("chooseBackgroundImage"), imageButtons);
    imageButtons->layout()->addWidget(choose);
    auto* clear = destructiveButton(tr("Clear"), QStringLiteral("clearBackgroundImage"));
    clear->setFlat(true);
    clear->setParent(imageButtons);
    m_clearImage = clear;
    imageButtons->layout()->addWidget(clear);
    static_cast<QHBoxLayout*>(imageButtons->layout())->addStretch(1);
    imageLayout->addWidget(imageButtons);
    backgroundSection->addRow(m_imageColumn);
    backgroundSection->addRow(switchRow(tr("Use Background Extension Effect"), QStringLiteral("useBackgroundExtensionEffect"),
                                        true, &m_extension));
    auto* note = noteText(tr("Background extends under sidebars and inspectors with a blur effect"));
    note->setObjectName(QStringLiteral("backgroundExtensionNote"));
    m_extensionNote = paddedRow(note);
    backgroundSection->addRow(m_extensionNote);
    form->addRow(backgroundSection);

    // Visual effects.
    auto* effects = new PageSection(tr("Visual Effects"), std::nullopt,
                                    tr("Disable effects to improve performance on older devices"));
    effects->addRow(switchRow(tr("Blur Effects"), QStringLiteral("enableBlurEffects"), true, &m_blur));
    effects->addRow(switchRow(tr("Animations"), QStringLiteral("enableAnimations"), true, &m_animations));
    form->addRow(effects);

    // Preview.
    auto* preview = new PageSection(tr("Preview"));
    auto* previewColumn = new QWidget;
    previewColumn->setObjectName(QStringLiteral("appearancePreview"));
    auto* previewLayout = new QVBoxLayout(previewColumn);
    previewLayout->setContentsMargins(16, 12, 16, 12);
    previewLayout->setSpacing(12);
    for (const auto& swatchRow : {std::array<std::pair<ColorRole, const char*>, 3>{{{ColorRole::success, "Success"},
                                                                                   {ColorRole::error, "Error"},
                                                                                   {ColorRole::warning, "Warning"}}},
                                  std::array<std::pair<ColorRole, const char*>, 3>{{{ColorRole::primaryBackground, "Background"},
                                                                                   {ColorRole::primaryText, "Text"},
                                                                                   {ColorRole::brandAccent, "Accent"}}}}) {
        auto* row = horizontalRow(previewColumn, 8);
        static_cast<QHBoxLayout*>(row->layout())->addStretch(1);
        for (const auto& [role, label] : swatchRow) {
            row->layout()->addWidget(new ColorSwatch(role, QString::fromLatin1(label), row));
        }
        static_cast<QHBoxLayout*>(row->layout())->addStretch(1);
        previewLayout->addWidget(row);
    }
    auto* card = new PreviewCard(previewColumn);
    auto* title = new ScaledPreviewText(tr("Preview Card"), previewTitleSize, PeloxComponents::FontWeight::semibold,
                                        ColorRole::primaryText, card);
    title->setObjectName(QStringLiteral("previewCardTitle"));
    title->setAlignment(Qt::AlignHCenter);
    m_previewTitle = title;
    auto* body = new ScaledPreviewText(tr("This card demonstrates the current theme and font settings"), previewBodySize,
                                       PeloxComponents::FontWeight::regular, ColorRole::secondaryText, card);
    body->setObjectName(QStringLiteral("previewCardBody"));
    body->setAlignment(Qt::AlignHCenter);
    m_previewBody = body;
    card->layout()->addWidget(title);
    card->layout()->addWidget(body);
    card->themeDidChange();
    previewLayout->addWidget(card);
    preview->addRow(previewColumn);
    form->addRow(preview);

    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (!m_refreshing) {
            setFontScale(fontScaleAtSliderPosition(position));
        }
    });
    connect(m_interfaceScale, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_refreshing && index >= 0) {
            setInterfaceScale(allInterfaceScales[static_cast<std::size_t>(index)]);
        }
    });
    connect(m_backgroundMode, &QComboBox::activated, this,
            [this](int index) { setBackgroundMode(menuBackgroundModes[static_cast<std::size_t>(index)]); });
    connect(choose, &QPushButton::clicked, this, &RichAppearancePage::chooseBackgroundImage);
    connect(clear, &QPushButton::clicked, this, &RichAppearancePage::clearBackgroundImage);
    connect(m_extension, &QAbstractButton::toggled, this, [this](bool on) {
        if (!m_refreshing) {
            editAppearance([on](AppearanceSettings& a) { a.useBackgroundExtensionEffect = on; });
        }
    });
    connect(m_blur, &QAbstractButton::toggled, this, [this](bool on) {
        if (!m_refreshing) {
            editAppearance([on](AppearanceSettings& a) { a.enableBlurEffects = on; });
        }
    });
    connect(m_animations, &QAbstractButton::toggled, this, [this](bool on) {
        if (!m_refreshing) {
            editAppearance([on](AppearanceSettings& a) { a.enableAnimations = on; });
        }
    });
    settingsField(m_store, [](SettingsData& d) -> auto& { return d.appearance; })
        .onChanged(this, [this](const AppearanceSettings&) { refreshSettings(); });
    connect(&m_manager, &PeloxComponents::ThemeManager::changed, this, &RichAppearancePage::showCurrentTheme);

    // The list as the library holds it now; showing the page registers more.
    m_libraryIds = libraryIds(m_manager);
    m_themes = m_manager.themes();
    ++m_themeListBuilds;
    buildThemeRows();
    refreshSettings();
}

RichAppearancePage::~RichAppearancePage() = default;

AppearanceSettings RichAppearancePage::appearance() const {
    return m_store.preferences().appearance;
}

template <typename Edit>
void RichAppearancePage::editAppearance(Edit&& edit) {
    // The whole section is written back in one change.
    m_store.update([&](SettingsData& document) { std::forward<Edit>(edit)(document.appearance); });
}

void RichAppearancePage::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    if (!event->spontaneous()) {
        refreshThemes();
        refreshSettings();
    }
}

void RichAppearancePage::refreshThemes() {
    if (m_registerAllThemes) {
        m_registerAllThemes();
    }
    auto ids = libraryIds(m_manager);
    if (ids == m_libraryIds) {
        return;
    }
    m_libraryIds = std::move(ids);
    m_themes = m_manager.themes();
    ++m_themeListBuilds;
    buildThemeRows();
}

void RichAppearancePage::buildThemeRows() {
    for (auto* child : m_themeRows->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->deleteLater();
    }
    m_checkmarks.clear();
    auto* rowsLayout = static_cast<QVBoxLayout*>(m_themeRows->layout());
    for (const auto& theme : m_themes) {
        auto* row = new AppearanceThemeRow([this, theme] { applyTheme(theme); }, m_themeRows);
        row->setObjectName(QStringLiteral("themeStyleRow.") + theme->id());
        row->setAccessibleName(theme->name());
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(16, 8, 16, 8);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* name = new SettingsText(theme->name(), FontRole::headline, ColorRole::primaryText, row);
        name->setObjectName(QStringLiteral("themeName"));
        name->setTextFormat(Qt::PlainText);
        auto* description = new SettingsText(themeDescription(theme->id()), FontRole::caption, ColorRole::secondaryText, row);
        description->setObjectName(QStringLiteral("themeDescription"));
        texts->addWidget(name);
        texts->addWidget(description);
        layout->addLayout(texts, 1);
        auto* check = new SettingsSymbol(QString::fromLatin1("checkmark.circle.fill"_symbol), 18, ColorRole::brandPrimary, row);
        check->setObjectName(QStringLiteral("currentThemeMark"));
        layout->addWidget(check);
        m_checkmarks.emplace_back(theme->id(), check);
        rowsLayout->addWidget(row);
        row->show();
    }
    showCurrentTheme();
}

void RichAppearancePage::showCurrentTheme() {
    const auto current = m_manager.currentTheme();
    const QString currentId = current ? current->id() : QString();
    for (const auto& [id, mark] : m_checkmarks) {
        // Kept in the layout while hidden, so rows do not shift.
        auto policy = mark->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        mark->setSizePolicy(policy);
        mark->setVisible(id == currentId);
    }
    m_currentFooter->setText(tr("Current: ") + (current ? current->name() : QString()));
}

void RichAppearancePage::applyTheme(const ThemePointer& theme) {
    if (!theme) {
        return;
    }
    m_manager.setTheme(theme);
    const auto id = theme->id().toStdString();
    editAppearance([&id](AppearanceSettings& a) { a.selectedThemeId = id; });
}

void RichAppearancePage::chooseBackgroundImage() {
    if (!m_chooseFile) {
        return;
    }
    FileRequest request;
    request.mode = FileRequest::Mode::open;
    request.message = tr("Choose a background image");
    request.filters = {imageFilter()};
    m_chooseFile(this, request, [self = QPointer(this)](std::optional<QString> path) {
        if (!self || !path || path->isEmpty()) {
            return;
        }
        const auto stored = path->toStdString();
        self->editAppearance([&stored](AppearanceSettings& a) { a.backgroundImagePath = stored; });
    });
}

void RichAppearancePage::clearBackgroundImage() {
    editAppearance([](AppearanceSettings& a) { a.backgroundImagePath.reset(); });
}

void RichAppearancePage::setFontScale(double scale) {
    editAppearance([scale](AppearanceSettings& a) { a.fontScale = scale; });
}

void RichAppearancePage::setInterfaceScale(InterfaceScale scale) {
    editAppearance([scale](AppearanceSettings& a) { a.interfaceScale = scale; });
}

void RichAppearancePage::setBackgroundMode(BackgroundMode mode) {
    editAppearance([mode](AppearanceSettings& a) { a.backgroundMode = mode; });
}

void RichAppearancePage::refreshSettings() {
    const auto stored = appearance();
    m_refreshing = true;
    m_percent->setText(fontScalePercentText(stored.fontScale));
    {
        // A stored value outside the range keeps its value: the slider only shows it.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(sliderPositionOfFontScale(stored.fontScale));
    }
    static_cast<ScaledPreviewText*>(m_sample)->setScale(stored.fontScale);
    static_cast<ScaledPreviewText*>(m_previewTitle)->setScale(stored.fontScale);
    static_cast<ScaledPreviewText*>(m_previewBody)->setScale(stored.fontScale);
    for (std::size_t index = 0; index < allInterfaceScales.size(); ++index) {
        if (allInterfaceScales[index] == stored.interfaceScale) {
            m_interfaceScale->setCurrentIndex(static_cast<int>(index));
        }
    }
    int modeIndex = -1;
    for (std::size_t index = 0; index < menuBackgroundModes.size(); ++index) {
        if (menuBackgroundModes[index] == stored.backgroundMode) {
            modeIndex = static_cast<int>(index);
        }
    }
    m_backgroundMode->setCurrentIndex(modeIndex);
    const auto parts = backgroundSectionParts(stored);
    m_gradient->parentWidget()->setVisible(parts.gradientEditor);
    m_imageColumn->setVisible(parts.imageChooser);
    m_selectedImage->setText(parts.selectedLine.value_or(QString()));
    m_selectedImage->setVisible(parts.selectedLine.has_value());
    m_clearImage->setVisible(parts.clearButton);
    m_extension->setChecked(stored.useBackgroundExtensionEffect);
    m_extensionNote->setVisible(parts.extensionNote);
    m_blur->setChecked(stored.enableBlurEffects);
    m_animations->setChecked(stored.enableAnimations);
    m_refreshing = false;
}

} // namespace SettingsKit

#include "moc_RichAppearancePage.cpp"
