#include "PeloxComponents/ThemeScreens/AIThemeGeneratorView.h"

#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ScrollContentSize.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"
#include "PeloxComponents/ThemeScreens/ThemeApplying.h"
#include "PeloxComponents/ThemeScreens/ThemePreviewRenderer.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QEvent>
#include <QScrollArea>
#include <QSettings>
#include <QStandardItemModel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace PeloxComponents {

using namespace Symbols::Literals;

namespace {

enum GeneratorPage { inputPage = 0, progressPage = 1, errorPage = 2, resultPage = 3 };

// The page's scrolling column; it asks its host for the whole page, so the
// preview and the fields below it show wherever there is room for them.
class PageScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return scrollContentSizeHint(*this); }

protected:
    // The page changes with the generator's state; the height asked for follows it.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::event(event);
    }
};

// A ring with a turning arc while it is shown.
class GeneratorSpinner final : public Themed<QWidget> {
public:
    explicit GeneratorSpinner(QWidget* parent) : Themed<QWidget>(parent) {
        setFixedSize(60, 60);
        m_timer.setInterval(33);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 12) % 360;
            update();
        });
    }

protected:
    void showEvent(QShowEvent*) override { m_timer.start(); }
    void hideEvent(QHideEvent*) override { m_timer.stop(); }
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& resolved = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(resolved.color(ColorRole::separator), 2));
        painter.drawEllipse(ring);
        QPen arc(resolved.color(ColorRole::brandPrimary), 2);
        arc.setCapStyle(Qt::RoundCap);
        painter.setPen(arc);
        painter.drawArc(ring, -m_angle * 16, static_cast<int>(0.7 * 360 * 16));
    }

private:
    QTimer m_timer;
    int m_angle = 0;
};

QPushButton* generatorButton(const QString& text, const char* symbol, const QString& objectName, QWidget* parent,
                             const QColor& tint) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    if (symbol) {
        button->setIcon(Symbols::icon(QString::fromLatin1(symbol), tint));
    }
    button->setMinimumHeight(36);
    return button;
}

QWidget* generatorCard(QWidget* parent, ColorRole fill) {
    auto* card = new ThemedSurface(fill, parent);
    card->setCornerSize(2);
    return card;
}

} // namespace

bool offersKeySettings(const std::optional<ThemeGenerationError>& error, const ThemeGeneratorBackendOption& option) {
    return error && error->kind == ThemeGenerationError::Kind::missingKey && static_cast<bool>(option.openKeys);
}

const QStringList& ThemeGeneratorScreenState::quickSuggestions() {
    static const QStringList suggestions = {QStringLiteral("Christmas"),      QStringLiteral("Dark Corporate"),
                                            QStringLiteral("Ocean Calm"),     QStringLiteral("Neon Cyberpunk"),
                                            QStringLiteral("Minimalist"),     QStringLiteral("Warm Earth Tones")};
    return suggestions;
}

QString ThemeGeneratorScreenState::trimmedPrompt(const QString& prompt) {
    qsizetype begin = 0;
    qsizetype end = prompt.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(prompt.at(begin))) {
        ++begin;
    }
    while (end > begin && blank(prompt.at(end - 1))) {
        --end;
    }
    return prompt.mid(begin, end - begin);
}

void ThemeGeneratorScreenState::chooseSuggestion(const QString& suggestion) {
    userPrompt = suggestion;
    selectedSuggestion = suggestion;
}

bool ThemeGeneratorScreenState::recordSaved(const QString& id) {
    if (generatedThemes.contains(id)) {
        return false;
    }
    generatedThemes.append(id);
    return true;
}

void ThemeGeneratorScreenState::reset() {
    userPrompt.clear();
    selectedSuggestion.reset();
}

ThemeGeneratorServices ThemeGeneratorServices::shared() {
    return {&ThemeLibrary::shared(), &ThemeMarketplaceRegistry::shared(), &ThemePersistenceManager::shared(),
            &ThemeManager::shared(), nullptr};
}

AIThemeGeneratorView::AIThemeGeneratorView(QList<ThemeGeneratorBackendOption> backends, ThemeGeneratorServices services,
                                           QWidget* parent)
    : QWidget(parent), m_backends(std::move(backends)), m_services(services) {
    if (m_backends.isEmpty()) {
        m_backends.append({tr("Sample replies (offline)"), [] { return std::make_shared<MockBackend>(); }});
    }
    setObjectName(QStringLiteral("aiThemeGenerator"));
    makeGenerator();
    const ResolvedTheme& resolved = resolvedTheme(this);
    const QColor onBrand = resolved.color(ColorRole::primaryText);
    const QColor onDefault = resolved.color(ColorRole::onButtonPrimary);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new PageScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* centring = new QHBoxLayout(page);
    centring->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(page);
    content->setMaximumWidth(880);
    centring->addStretch();
    centring->addWidget(content, 1);
    centring->addStretch();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 20, 16, 20);
    column->setSpacing(20);

    QFont titleFont = resolved.font(FontRole::title1);
    titleFont.setBold(true);
    auto* title = new ThemedText(tr("Create Your Own Theme"), FontRole::title1, ColorRole::primaryText, content);
    title->setObjectName(QStringLiteral("generatorTitle"));
    column->addWidget(title);
    auto* subtitle = new QLabel(tr("Describe your perfect theme and let AI create it for you"), content);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);

    auto* backendRow = new QHBoxLayout;
    auto* backendLabel = new QLabel(tr("Model:"), content);
    backendRow->addWidget(backendLabel);
    m_backendChoice = new QComboBox(content);
    m_backendChoice->setObjectName(QStringLiteral("generatorBackend"));
    // A model that cannot be used here stays listed, greyed out, with its reason below.
    QStringList unavailable;
    for (const auto& option : m_backends) {
        m_backendChoice->addItem(option.name);
        if (option.unavailableReason.isEmpty()) continue;
        if (auto* items = qobject_cast<QStandardItemModel*>(m_backendChoice->model())) {
            if (QStandardItem* item = items->item(m_backendChoice->count() - 1)) {
                item->setEnabled(false);
                item->setToolTip(option.unavailableReason);
            }
        }
        unavailable.append(tr("%1 is unavailable: %2").arg(option.name, option.unavailableReason));
    }
    backendLabel->setBuddy(m_backendChoice);
    backendRow->addWidget(m_backendChoice);
    backendRow->addStretch();
    column->addLayout(backendRow);
    if (!unavailable.isEmpty()) {
        auto* note = new QLabel(unavailable.join(QLatin1Char('\n')), content);
        note->setObjectName(QStringLiteral("generatorBackendNote"));
        note->setWordWrap(true);
        note->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(note);
    }
    connect(m_backendChoice, &QComboBox::currentIndexChanged, this, [this] { resetGenerator(); });

    m_stack = new QStackedWidget(content);
    m_stack->setObjectName(QStringLiteral("generatorStack"));

    // Input.
    auto* input = new QWidget(m_stack);
    auto* inputColumn = new QVBoxLayout(input);
    inputColumn->setContentsMargins(0, 0, 0, 0);
    inputColumn->setSpacing(12);
    m_prompt = new QLineEdit(input);
    m_prompt->setObjectName(QStringLiteral("generatorPrompt"));
    m_prompt->setPlaceholderText(tr("Describe your theme..."));
    inputColumn->addWidget(m_prompt);
    m_generate = generatorButton(tr("Generate Theme"), "sparkles"_symbol, QStringLiteral("generatorGenerate"), input, onDefault);
    m_generate->setDefault(true);
    inputColumn->addWidget(m_generate);
    inputColumn->addSpacing(4);
    inputColumn->addWidget(new ThemedText(tr("Quick Suggestions"), FontRole::subheadline, ColorRole::primaryText, input));
    auto* chips = new QGridLayout;
    chips->setSpacing(8);
    int index = 0;
    for (const QString& suggestion : ThemeGeneratorScreenState::quickSuggestions()) {
        auto* chip = new QPushButton(suggestion, input);
        chip->setObjectName(QStringLiteral("generatorSuggestion-%1").arg(index));
        chip->setCheckable(true);
        connect(chip, &QPushButton::clicked, this, [this, suggestion] {
            m_state.chooseSuggestion(suggestion);
            m_prompt->setText(suggestion);
            showState();
        });
        chips->addWidget(chip, index / 3, index % 3);
        m_chips.append(chip);
        ++index;
    }
    inputColumn->addLayout(chips);
    inputColumn->addStretch();
    m_stack->addWidget(input);
    connect(m_prompt, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_state.userPrompt = text;
        m_generate->setEnabled(m_state.canGenerate());
    });
    connect(m_generate, &QPushButton::clicked, this, &AIThemeGeneratorView::startGeneration);
    connect(m_prompt, &QLineEdit::returnPressed, this, [this] {
        if (m_state.canGenerate()) {
            startGeneration();
        }
    });

    // Progress.
    auto* progress = generatorCard(m_stack, ColorRole::secondaryBackground);
    progress->setObjectName(QStringLiteral("generatorProgress"));
    auto* progressColumn = new QVBoxLayout(progress);
    progressColumn->setContentsMargins(32, 32, 32, 32);
    progressColumn->setSpacing(16);
    progressColumn->addStretch();
    progressColumn->addWidget(new GeneratorSpinner(progress), 0, Qt::AlignHCenter);
    progressColumn->addWidget(new ThemedText(tr("Creating your theme..."), FontRole::headline, ColorRole::primaryText, progress),
                              0, Qt::AlignHCenter);
    progressColumn->addWidget(new ThemedText(tr("This may take a moment"), FontRole::subheadline, ColorRole::secondaryText, progress),
                              0, Qt::AlignHCenter);
    auto* cancelRun = generatorButton(tr("Cancel"), nullptr, QStringLiteral("generatorCancelRun"), progress, onBrand);
    connect(cancelRun, &QPushButton::clicked, this, &AIThemeGeneratorView::cancelGeneration);
    progressColumn->addWidget(cancelRun, 0, Qt::AlignHCenter);
    progressColumn->addStretch();
    m_stack->addWidget(progress);

    // Error.
    auto* error = new QWidget(m_stack);
    auto* errorColumn = new QVBoxLayout(error);
    errorColumn->setContentsMargins(0, 0, 0, 0);
    errorColumn->setSpacing(16);
    auto* errorCard = generatorCard(error, ColorRole::secondaryBackground);
    auto* errorCardColumn = new QVBoxLayout(errorCard);
    errorCardColumn->setContentsMargins(24, 24, 24, 24);
    errorCardColumn->setSpacing(12);
    auto* errorIcon = new QLabel(errorCard);
    errorIcon->setPixmap(Symbols::pixmap(QString::fromLatin1("exclamationmark.circle"_symbol), 48,
                                         resolved.color(ColorRole::error), devicePixelRatioF()));
    errorCardColumn->addWidget(errorIcon, 0, Qt::AlignHCenter);
    errorCardColumn->addWidget(new ThemedText(tr("Theme Generation Failed"), FontRole::headline, ColorRole::primaryText, errorCard),
                               0, Qt::AlignHCenter);
    m_errorMessage = new QLabel(errorCard);
    m_errorMessage->setObjectName(QStringLiteral("generatorErrorMessage"));
    m_errorMessage->setWordWrap(true);
    m_errorMessage->setAlignment(Qt::AlignHCenter);
    m_errorMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorCardColumn->addWidget(m_errorMessage);
    m_openKeys = generatorButton(tr("Open API Keys"), "key"_symbol, QStringLiteral("generatorOpenKeys"), errorCard,
                                 onBrand);
    m_openKeys->setToolTip(tr("Add or change the key this model uses"));
    errorCardColumn->addWidget(m_openKeys, 0, Qt::AlignHCenter);
    connect(m_openKeys, &QPushButton::clicked, this, [this] {
        if (const auto& open = currentOption().openKeys) {
            open(this);
        }
    });
    errorColumn->addWidget(errorCard);
    auto* errorButtons = new QHBoxLayout;
    auto* cancel = generatorButton(tr("Cancel"), nullptr, QStringLiteral("generatorCancel"), error, onBrand);
    auto* tryAgain = generatorButton(tr("Try Again"), "arrow.clockwise"_symbol, QStringLiteral("generatorTryAgain"), error, onDefault);
    tryAgain->setDefault(true);
    errorButtons->addWidget(cancel);
    errorButtons->addWidget(tryAgain);
    errorColumn->addLayout(errorButtons);
    errorColumn->addStretch();
    m_stack->addWidget(error);
    connect(cancel, &QPushButton::clicked, this, &AIThemeGeneratorView::resetGenerator);
    connect(tryAgain, &QPushButton::clicked, this, &AIThemeGeneratorView::regenerate);

    // Result.
    auto* result = new QWidget(m_stack);
    auto* resultColumn = new QVBoxLayout(result);
    resultColumn->setContentsMargins(0, 0, 0, 0);
    resultColumn->setSpacing(12);
    resultColumn->addWidget(new ThemedText(tr("Your Generated Theme"), FontRole::subheadline, ColorRole::secondaryText, result));
    m_preview = new ThemePreviewRenderer(result);
    m_preview->setObjectName(QStringLiteral("generatorPreview"));
    resultColumn->addWidget(m_preview);
    auto* fields = new QGridLayout;
    m_name = new QLineEdit(result);
    m_name->setObjectName(QStringLiteral("generatorThemeName"));
    m_name->setReadOnly(true);
    m_name->setPlaceholderText(tr("Theme Name"));
    m_description = new QLineEdit(result);
    m_description->setObjectName(QStringLiteral("generatorThemeDescription"));
    m_description->setReadOnly(true);
    m_description->setPlaceholderText(tr("Description"));
    auto* nameLabel = new QLabel(tr("Name"), result);
    nameLabel->setBuddy(m_name);
    auto* descriptionLabel = new QLabel(tr("Description"), result);
    descriptionLabel->setBuddy(m_description);
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(descriptionLabel, 1, 0);
    fields->addWidget(m_description, 1, 1);
    resultColumn->addLayout(fields);
    auto* apply = generatorButton(tr("Apply Theme"), "checkmark.circle"_symbol, QStringLiteral("generatorApply"), result, onDefault);
    apply->setDefault(true);
    resultColumn->addWidget(apply);
    auto* resultButtons = new QHBoxLayout;
    auto* save = generatorButton(tr("Save"), "heart"_symbol, QStringLiteral("generatorSave"), result,
                                 resolved.color(ColorRole::brandPrimary));
    auto* again = generatorButton(tr("Regenerate"), "arrow.clockwise"_symbol, QStringLiteral("generatorRegenerate"), result, onBrand);
    resultButtons->addWidget(save);
    resultButtons->addWidget(again);
    resultColumn->addLayout(resultButtons);
    auto* another = generatorButton(tr("Create Another Theme"), nullptr, QStringLiteral("generatorCreateAnother"), result, onBrand);
    another->setFlat(true);
    resultColumn->addWidget(another);
    m_stack->addWidget(result);
    connect(apply, &QPushButton::clicked, this, &AIThemeGeneratorView::applyTheme);
    connect(save, &QPushButton::clicked, this, &AIThemeGeneratorView::saveTheme);
    connect(again, &QPushButton::clicked, this, &AIThemeGeneratorView::regenerate);
    connect(another, &QPushButton::clicked, this, &AIThemeGeneratorView::resetGenerator);

    column->addWidget(m_stack);
    m_status = new QLabel(content);
    m_status->setObjectName(QStringLiteral("generatorStatus"));
    m_status->setWordWrap(true);
    m_status->hide();
    column->addWidget(m_status);

    m_savedSection = new QWidget(content);
    m_savedSection->setObjectName(QStringLiteral("generatorSavedThemes"));
    auto* savedColumn = new QVBoxLayout(m_savedSection);
    savedColumn->setContentsMargins(0, 0, 0, 0);
    savedColumn->addWidget(new ThemedText(tr("My Generated Themes"), FontRole::headline, ColorRole::primaryText, m_savedSection));
    m_savedRow = new QHBoxLayout;
    m_savedRow->setSpacing(12);
    savedColumn->addLayout(m_savedRow);
    m_savedSection->hide();
    column->addWidget(m_savedSection);
    column->addStretch();
    scroll->setWidget(page);
    outer->addWidget(scroll);
    showState();
}

AIThemeGeneratorView::~AIThemeGeneratorView() {
    m_cancel.cancel();
}

const ThemeGeneratorBackendOption& AIThemeGeneratorView::currentOption() const {
    const int index = m_backendChoice ? std::max(0, m_backendChoice->currentIndex()) : 0;
    return m_backends.at(index);
}

void AIThemeGeneratorView::makeGenerator() {
    m_generator = std::make_unique<AIThemeGenerator>(currentOption().make());
    connect(m_generator.get(), &AIThemeGenerator::stateChanged, this, [this] {
        m_shownOutcome.reset();
        showState();
    });
    m_shownOutcome.reset();
}

QString AIThemeGeneratorView::statusText() const {
    return m_status->isHidden() ? QString() : m_status->text();
}

void AIThemeGeneratorView::setPrompt(const QString& prompt) {
    m_prompt->setText(prompt);
}

void AIThemeGeneratorView::startGeneration() {
    const QString prompt = ThemeGeneratorScreenState::trimmedPrompt(m_state.userPrompt);
    if (!prompt.isEmpty()) {
        run(prompt);
    }
}

void AIThemeGeneratorView::regenerate() {
    run(m_state.userPrompt);
}

void AIThemeGeneratorView::cancelGeneration() {
    m_cancel.cancel();
}

void AIThemeGeneratorView::run(QString prompt) {
    showStatus({}, false);
    m_cancel = Concurrency::CancellationSource();
    const auto token = m_cancel.token();
    AIThemeGenerator* generator = m_generator.get();
    const QPointer<AIThemeGeneratorView> self(this);
    // A task of its own: it keeps running on the generator it started with
    // (a reset makes a new one), and the screen follows the generator's state.
    [](QPointer<AIThemeGeneratorView> view, QPointer<AIThemeGenerator> target, QString text,
       Concurrency::CancellationToken cancel) -> QCoro::Task<> {
        if (!target) {
            co_return;
        }
        co_await target->generate(std::move(text), cancel);
        if (view) {
            emit view->generationFinished();
        }
    }(self, QPointer<AIThemeGenerator>(generator), std::move(prompt), token);
}

void AIThemeGeneratorView::showOutcome(const AIThemeGenerator::GenerationOutcome& outcome) {
    m_shownOutcome = outcome;
    showState();
}

std::optional<DesignTokenFile> AIThemeGeneratorView::currentFile() const {
    if (m_shownOutcome) {
        return m_shownOutcome->has_value() ? std::optional<DesignTokenFile>(**m_shownOutcome) : std::nullopt;
    }
    return m_generator->state().phase == AIThemeGenerator::Phase::success ? m_generator->state().file : std::nullopt;
}

void AIThemeGeneratorView::showState() {
    AIThemeGenerator::Phase phase = m_generator->state().phase;
    QString errorText = m_generator->state().errorText;
    std::optional<ThemeGenerationError> error = m_generator->state().error;
    if (m_shownOutcome) {
        phase = m_shownOutcome->has_value() ? AIThemeGenerator::Phase::success : AIThemeGenerator::Phase::error;
        error = m_shownOutcome->has_value() ? std::nullopt : std::optional(m_shownOutcome->error());
        if (error) {
            errorText = QStringLiteral("Theme generation failed: ") + error->description();
        }
    }
    for (QPushButton* chip : m_chips) {
        chip->setChecked(m_state.selectedSuggestion && chip->text() == *m_state.selectedSuggestion);
    }
    m_generate->setEnabled(m_state.canGenerate());
    m_backendChoice->setEnabled(phase != AIThemeGenerator::Phase::generating);
    const auto showPage = [this](int index) {
        // Only the page shown takes room, so a short page leaves no gap.
        for (int i = 0; i < m_stack->count(); ++i) {
            m_stack->widget(i)->setSizePolicy(i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                              i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        }
        m_stack->setCurrentIndex(index);
        m_stack->updateGeometry();
    };
    switch (phase) {
    case AIThemeGenerator::Phase::idle:
        showPage(inputPage);
        break;
    case AIThemeGenerator::Phase::generating:
        showPage(progressPage);
        break;
    case AIThemeGenerator::Phase::error:
        m_errorMessage->setText(errorText);
        m_openKeys->setVisible(offersKeySettings(error, currentOption()));
        showPage(errorPage);
        break;
    case AIThemeGenerator::Phase::success:
        if (const auto file = currentFile()) {
            setTheme(m_preview, TokenBasedTheme::make(*file));
            m_name->setText(file->name);
            m_description->setText(file->description.value_or(QString()));
            m_description->setCursorPosition(0);
        }
            showPage(resultPage);
        break;
    }
}

void AIThemeGeneratorView::showStatus(const QString& text, bool isError) {
    QPalette palette = m_status->palette();
    palette.setColor(QPalette::WindowText, resolvedTheme(this).color(isError ? ColorRole::error : ColorRole::success));
    m_status->setPalette(palette);
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

bool AIThemeGeneratorView::applyTheme() {
    const auto file = currentFile();
    if (!file) {
        return false;
    }
    registerThemeFile(*file, *m_services.library, *m_services.marketplace, QStringLiteral("AI-generated theme"));
    if (!applyThemeId(*m_services.manager, file->id)) {
        showStatus(tr("“%1” could not be applied; the app keeps its current theme.").arg(file->name), true);
        return false;
    }
    showStatus(tr("“%1” is now the app's theme.").arg(file->name), false);
    return true;
}

bool AIThemeGeneratorView::saveTheme() {
    const auto file = currentFile();
    if (!file) {
        return false;
    }
    if (const auto error = m_services.persistence->save(*file)) {
        showStatus(tr("Failed to save theme: %1").arg(*error), true);
        return false;
    }
    registerThemeFile(*file, *m_services.library, *m_services.marketplace, QStringLiteral("AI-generated theme"));
    if (m_state.recordSaved(file->id)) {
        const QString joined = m_state.generatedThemes.join(u',');
        if (m_services.settings) {
            m_services.settings->setValue(ThemeGeneratorScreenState::settingsKey(), joined);
        } else {
            QSettings().setValue(ThemeGeneratorScreenState::settingsKey(), joined);
        }
        rebuildSavedThemes();
    }
    showStatus(tr("Saved “%1” to your themes.").arg(file->name), false);
    return true;
}

void AIThemeGeneratorView::resetGenerator() {
    m_cancel.cancel();
    m_state.reset();
    m_prompt->clear();
    showStatus({}, false);
    makeGenerator();
    showState();
}

void AIThemeGeneratorView::rebuildSavedThemes() {
    while (QLayoutItem* item = m_savedRow->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->deleteLater();
        }
        delete item;
    }
    for (const QString& id : m_state.generatedThemes) {
        auto* card = new QWidget(m_savedSection);
        card->setFixedWidth(140);
        auto* cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(0, 0, 0, 0);
        auto* idLabel = new QLabel(id, card);
        idLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        cardColumn->addWidget(idLabel);
        auto* preview = new QPushButton(tr("Preview"), card);
        preview->setObjectName(QStringLiteral("generatorSavedPreview-") + id);
        connect(preview, &QPushButton::clicked, this, [this, id] {
            const ThemePointer theme = m_services.library->theme(id);
            if (!theme) {
                return;
            }
            auto* dialog = new QDialog(this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setWindowTitle(theme->name());
            auto* layout = new QVBoxLayout(dialog);
            auto* renderer = new ThemePreviewRenderer(dialog);
            setTheme(renderer, theme);
            layout->addWidget(renderer);
            dialog->resize(420, 520);
            dialog->open();
        });
        cardColumn->addWidget(preview);
        m_savedRow->addWidget(card);
    }
    m_savedRow->addStretch();
    m_savedSection->setVisible(!m_state.generatedThemes.isEmpty());
}

} // namespace PeloxComponents

#include "moc_AIThemeGeneratorView.cpp"
