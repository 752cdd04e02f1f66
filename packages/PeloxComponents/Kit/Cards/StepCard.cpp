/*
 * Builds a step card's widgets from its model once, then styles them from a theme as often as
 * needed. The constructor creates a subtitle, picture or detail grid only when the model has one,
 * and a null pointer later marks the part as absent. Two free functions derive what is shown: one
 * gives the surface look, the other the texts, sizes and flags, without touching a widget. The
 * styling pass takes its values from the second and from the effective theme, and resolves text
 * and badge colors to concrete ones. The card does not own a view model passed to it, so later
 * reads check that it still exists.
 */
#include "PeloxComponents/Kit/Cards/StepCard.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Cards/CardImageView.h"
#include "PeloxComponents/Kit/Cards/CardTextLabel.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// The same for every theme; it reaches the picture through StepCardContent::pictureHeight.
constexpr double stepPictureHeight = 160;

// Holds what the presets share. They differ only in the three arguments: 16, 12, 32 for the
// default and 12, 8, 28 for the compact one.
StepCardTheme stepCardPreset(double padding, double spacing, double circle) {
    StepCardTheme theme;
    theme.cornerRadius = 16;
    theme.padding = EdgeInsets::all(padding);
    theme.spacing = spacing;
    theme.stepCircleSize = circle;
    theme.backgroundColor = SystemColors::gray().opacity(0.12);
    theme.primaryTextColor = SystemColors::label();
    theme.secondaryTextColor = SystemColors::secondaryLabel();
    theme.brandColor = SystemColors::blue();
    theme.headlineFont = ThemeFont::preferred(TextStyle::headline);
    theme.subheadlineFont = ThemeFont::preferred(TextStyle::subheadline);
    theme.captionFont = ThemeFont::preferred(TextStyle::caption1);
    theme.footnoteFont = ThemeFont::preferred(TextStyle::footnote);
    theme.shadowColor = ThemeColor::black().opacity(0.08);
    theme.shadowRadius = 4;
    theme.shadowOffset = QSizeF(0, 2);
    theme.usesGlassEffect = false;
    return theme;
}

// The step number on a filled circle.
class StepCardBadge final : public QWidget {
public:
    explicit StepCardBadge(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("stepBadge"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Takes everything the badge paints in one call, so number, size and colors change together in
    // a single repaint.
    void setLook(QString text, double side, const QFont& font, const QColor& fill, const QColor& ink) {
        m_text = std::move(text);
        m_fill = fill;
        m_ink = ink;
        setFont(font);
        // Widget sizes are whole pixels: a side of 31.6 becomes 32, and a side of 0 or less
        // becomes 1.
        const int pixels = std::max(1, static_cast<int>(std::round(side)));
        setFixedSize(pixels, pixels);
        // Needed even when the size stays the same, because a change of text or color alone does
        // not trigger a repaint.
        update();
    }
    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Without a pen the circle has no outline. The ink pen is set only afterwards, for the
        // number drawn on top.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        painter.drawEllipse(QRectF(rect()));
        painter.setPen(m_ink);
        painter.drawText(QRectF(rect()), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QColor m_fill;
    QColor m_ink;
};

} // namespace

// Leaves the subtitle, picture, details and identifier unset. The other factories start from this
// model and add one part each.
StepCardModel StepCardModel::make(int stepNumber, QString title, QString instructions) {
    StepCardModel model;
    model.stepNumber = stepNumber;
    model.title = std::move(title);
    model.instructions = std::move(instructions);
    return model;
}

StepCardModel StepCardModel::withSubtitle(int stepNumber, QString title, QString subtitle, QString instructions) {
    StepCardModel model = make(stepNumber, std::move(title), std::move(instructions));
    model.subtitle = std::move(subtitle);
    return model;
}

StepCardModel StepCardModel::withDetails(int stepNumber, QString title, QString instructions, QList<Detail> details) {
    StepCardModel model = make(stepNumber, std::move(title), std::move(instructions));
    model.details = std::move(details);
    return model;
}

StepCardModel StepCardModel::withImage(int stepNumber, QString title, QString instructions, QUrl imageURL) {
    StepCardModel model = make(stepNumber, std::move(title), std::move(instructions));
    model.imageURL = std::move(imageURL);
    return model;
}

// Takes colors, fonts, spacing and shadow from the app theme; the circle size is the exception,
// fixed at 32 whatever the theme.
StepCardTheme StepCardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto typography = theme.typography();
    const ThemeShadow shadow = theme.shadows()->small();
    StepCardTheme derived;
    derived.cornerRadius = theme.corners()->large();
    derived.padding = theme.layout()->cardPadding();
    derived.spacing = theme.layout()->spacingSmall();
    derived.stepCircleSize = 32;
    derived.backgroundColor = colors->secondaryBackground();
    derived.primaryTextColor = colors->primaryText();
    derived.secondaryTextColor = colors->secondaryText();
    derived.brandColor = colors->brandPrimary();
    derived.headlineFont = typography->headline();
    derived.subheadlineFont = typography->subheadline();
    derived.captionFont = typography->caption();
    derived.footnoteFont = typography->footnote();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    // The theme gives the shadow offset as x and y, while the card theme stores it as a width and
    // height.
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

StepCardTheme StepCardTheme::default_() {
    return preset<StepCardTheme>([] { return stepCardPreset(16, 12, 32); });
}

StepCardTheme StepCardTheme::compact() {
    return preset<StepCardTheme>([] { return stepCardPreset(12, 8, 28); });
}

StepCardViewModel::StepCardViewModel(StepCardModel model, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)) {}

// The look depends on the theme alone; the view model parameter is unnamed because nothing is read
// from it.
KitCardLook stepCardLook(const StepCardTheme& theme, const StepCardViewModel&) {
    KitCardLook look;
    // These values are positional, so their order must follow the fields of the background type.
    look.background = {theme.usesGlassEffect, false,        GlassShape::rect(theme.cornerRadius), theme.backgroundColor,
                       std::nullopt,          theme.shadowColor, theme.shadowRadius,           theme.shadowOffset};
    look.padding = theme.padding;
    look.spacing = theme.spacing;
    return look;
}

// Pure derivation from theme and model, so it can be called before the card is styled; the
// constructor uses it that way for the name and identifier.
StepCardContent stepCardContent(const StepCardTheme& theme, const StepCardModel& model) {
    StepCardContent content;
    // Shown text: the number in the user's locale.
    const QString number = QLocale().toString(model.stepNumber);
    content.badgeText = number;
    // The ink is chosen against the brand color, which fills the circle, so it has to be derived
    // again whenever the theme changes.
    content.badgeInk = readableInk(ThemeColor::white(), theme.brandColor);
    content.badgeSide = theme.stepCircleSize;
    content.showsSubtitle = model.subtitle.has_value();
    content.showsPicture = model.imageURL.has_value();
    content.pictureHeight = stepPictureHeight;
    // A card radius of 16 gives 12 for the picture; a radius of 3 would give -1 and is held at 0.
    content.pictureCornerRadius = std::max(0.0, theme.cornerRadius - 4);
    content.showsDetails = !model.details.isEmpty();
    // Both arguments are filled in by a single call, so a title that itself contains "%1" is shown
    // literally.
    content.accessibleName = QCoreApplication::translate("StepCard", "Step %1: %2").arg(number, model.title);
    // An identifier for automation: decimal digits whatever the locale.
    content.accessibilityIdentifier =
        model.accessibilityIdentifier.value_or(QStringLiteral("StepCard-") + QString::number(model.stepNumber));
    return content;
}

// The view model must not be null, as its model is read at once. Parts are decided here for good:
// no later code adds or removes a widget. The title and instructions must exist before
// styleContent first runs, because it uses them without a check.
StepCard::StepCard(StepCardViewModel* viewModel, std::optional<StepCardTheme> theme, QWidget* parent,
                   QNetworkAccessManager* network)
    : CardSurface(parent),
      m_viewModel(viewModel),
      m_explicitTheme(std::move(theme)),
      m_badge(new StepCardBadge(this)),
      m_header(new QHBoxLayout) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const StepCardModel& model = viewModel->model();
    m_title = new CardTextLabel(QStringLiteral("stepTitle"), 0, this);
    m_title->setText(model.title);
    m_header->addWidget(m_badge, 0, Qt::AlignVCenter);
    // The stretch of 1 gives the title all the width the badge leaves.
    m_header->addWidget(m_title, 1, Qt::AlignVCenter);
    // The column takes ownership of the header layout, which was created without a parent.
    column()->addLayout(m_header);
    if (model.subtitle) {
        m_subtitle = new CardTextLabel(QStringLiteral("stepSubtitle"), 0, this);
        m_subtitle->setText(*model.subtitle);
        column()->addWidget(m_subtitle);
    }
    m_instructions = new CardTextLabel(QStringLiteral("stepInstructions"), 0, this);
    m_instructions->setText(model.instructions);
    column()->addWidget(m_instructions);
    if (model.imageURL) {
        m_picture = new CardImageView(this, network);
        m_picture->setObjectName(QStringLiteral("stepPicture"));
        column()->addWidget(m_picture);
    }
    if (!model.details.isEmpty()) {
        m_details = new QWidget(this);
        m_details->setObjectName(QStringLiteral("stepDetails"));
        m_detailRows = new QGridLayout(m_details);
        m_detailRows->setContentsMargins(0, 4, 0, 0);
        m_detailRows->setVerticalSpacing(6);
        // Column 1 stays empty and takes the spare width, which keeps labels in column 0 at the
        // leading edge and values in column 2 at the trailing edge.
        m_detailRows->setColumnStretch(1, 1);
        for (int row = 0; row < model.details.size(); ++row) {
            QLabel* label = makeCardLabel(QStringLiteral("stepDetailLabel"), false, m_details);
            label->setText(model.details[row].label);
            QLabel* value = makeCardLabel(QStringLiteral("stepDetailValue"), false, m_details);
            value->setText(model.details[row].value);
            m_detailRows->addWidget(label, row, 0, Qt::AlignLeading | Qt::AlignVCenter);
            m_detailRows->addWidget(value, row, 2, Qt::AlignTrailing | Qt::AlignVCenter);
            // Kept so that styleContent can restyle each row; the labels themselves belong to the
            // details widget.
            m_detailLabels.append(qMakePair(label, value));
        }
        column()->addWidget(m_details);
    }
    const StepCardContent initial = stepCardContent(effective(), model);
    setObjectName(initial.accessibilityIdentifier);
    setAccessibleName(initial.accessibleName);
    refreshSurface();
    if (model.imageURL) {
        // The picture exists here because the same condition created it above.
        m_picture->load(*model.imageURL);
    }
}

// No identifier is set, so the card is named from its number, such as "StepCard-3".
StepCard* StepCard::create(int stepNumber, QString title, QString instructions, std::optional<QString> subtitle,
                           std::optional<QUrl> imageURL, QList<StepCardModel::Detail> details, QWidget* parent) {
    StepCardModel model = StepCardModel::make(stepNumber, std::move(title), std::move(instructions));
    model.subtitle = std::move(subtitle);
    model.imageURL = std::move(imageURL);
    model.details = std::move(details);
    auto* viewModel = new StepCardViewModel(std::move(model));
    auto* card = new StepCard(viewModel, std::nullopt, parent);
    // The card can only become the parent once it exists, and its constructor already needs the
    // view model. From here on the view model is deleted with the card.
    viewModel->setParent(card);
    return card;
}

StepCardTheme StepCard::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// Gives a default look once the view model has been destroyed, since the QPointer is then null.
KitCardLook StepCard::cardLook() const {
    return m_viewModel ? stepCardLook(effective(), *m_viewModel) : KitCardLook{};
}

StepCardContent StepCard::content() const {
    return m_viewModel ? stepCardContent(effective(), m_viewModel->model()) : StepCardContent{};
}

// Restyles the existing widgets and can run any number of times. Of the texts it sets only the
// badge number; the others were set in the constructor. With the view model gone it returns early
// and the last styling stays.
void StepCard::styleContent() {
    if (!m_viewModel) {
        return;
    }
    const StepCardTheme current = effective();
    const StepCardContent shown = stepCardContent(current, m_viewModel->model());
    const ResolvedTheme& resolved = theme();
    const QColor primary = resolved.resolve(current.primaryTextColor);
    const QColor secondary = resolved.resolve(current.secondaryTextColor);
    m_header->setSpacing(static_cast<int>(std::round(current.spacing)));
    // Works on a copy, so the bold weight does not spread to the detail labels, which use the same
    // caption font.
    ThemeFont badgeFont = current.captionFont;
    badgeFont.weight = FontWeight::bold;
    // The member is a plain QWidget pointer because the badge class is local to this source file.
    // The cast holds because the constructor assigns nothing but a StepCardBadge.
    static_cast<StepCardBadge*>(m_badge)->setLook(shown.badgeText, shown.badgeSide, badgeFont.toQFont(),
                                                  resolved.resolve(current.brandColor), resolved.resolve(shown.badgeInk));
    m_title->setStyle(current.headlineFont.toQFont(), primary);
    if (m_subtitle) {
        m_subtitle->setStyle(current.subheadlineFont.toQFont(), secondary);
    }
    m_instructions->setStyle(current.footnoteFont.toQFont(), secondary);
    if (m_picture) {
        CardImageSlotStyle slot;
        slot.size = QSizeF(320, shown.pictureHeight);
        slot.stretchesWidth = true;
        slot.cornerRadius = shown.pictureCornerRadius;
        // Slot colors are passed on as theme colors, unlike the text colors above, which are
        // resolved first.
        slot.backgroundColor = SystemColors::gray().opacity(0.1);
        slot.loadingBackgroundColor = SystemColors::gray().opacity(0.1);
        slot.failedBackgroundColor = SystemColors::gray().opacity(0.15);
        slot.placeholderColor = current.secondaryTextColor;
        slot.placeholderSymbol = QStringLiteral("photo");
        slot.placeholderSide = ThemeFont::preferred(TextStyle::title2).pointSize;
        m_picture->setStyle(slot);
    }
    // Labels and values share the caption font; a value stands out by its medium weight and the
    // primary text color.
    ThemeFont valueFont = current.captionFont;
    valueFont.weight = FontWeight::medium;
    for (const auto& [label, value] : m_detailLabels) {
        styleCardLabel(label, current.captionFont.toQFont(), secondary);
        styleCardLabel(value, valueFont.toQFont(), primary);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_StepCard.cpp"
