#include "PeloxAuthDesktop/SplitAuthView.h"

#include "PeloxAuthChrome/AuthWindowConfigurator.h"
#include "PeloxAuthDesktop/DefaultSplitAuthLeftPanel.h"
#include "PeloxAuthDesktop/ThemedAuthComponents.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxAuth/AppConfig.h"
#include "PeloxAuthScreens/AuthScreenParts.h"
#include "platform/Desktop/DesktopOpener.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxAuthDesktop {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ResolvedTheme;
using PeloxComponents::ThemeLayout;
using namespace Symbols::Literals;

namespace detail {

constexpr int contentMaximumWidth = 380;
constexpr int minimumWindowWidth = 960;
constexpr int minimumWindowHeight = 640;

int px(double points) {
    return static_cast<int>(std::lround(points));
}

QFont weighted(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

QColor withOpacity(QColor colour, double opacity) {
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    return colour;
}

int symbolSizeFor(const QFont& font) {
    return std::max(8, px(QFontMetricsF(font).height() * 0.85));
}

// A line or paragraph of plain text in a theme font and colour. Back-end
// sentences and typed values are shown as plain text, never as markup.
class AuthLabel : public PeloxComponents::Themed<QLabel> {
public:
    AuthLabel(const QString& text, FontRole font, QFont::Weight weight, ColorRole colour, QWidget* parent,
              Qt::Alignment alignment = Qt::AlignHCenter, bool wrap = false)
        : Themed<QLabel>(parent), m_font(font), m_weight(weight), m_colour(colour) {
        setTextFormat(Qt::PlainText);
        setText(text);
        setAlignment(alignment | Qt::AlignVCenter);
        setWordWrap(wrap);
        restyle();
    }
    void setColourRole(ColorRole colour) {
        m_colour = colour;
        restyle();
    }
    void themeDidChange() override {
        restyle();
        Themed<QLabel>::themeDidChange();
    }

private:
    void restyle() {
        const ResolvedTheme& resolved = theme();
        setFont(weighted(resolved.font(m_font), m_weight));
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, resolved.color(m_colour));
        setPalette(palette);
    }

    FontRole m_font;
    QFont::Weight m_weight;
    ColorRole m_colour;
};

// A plain text button: an optional leading symbol and its title in one font
// and colour, underlined while hovered or focused.
class LinkButton : public PeloxComponents::Themed<QAbstractButton> {
public:
    LinkButton(const QString& text, const QString& name, FontRole font, QFont::Weight weight, ColorRole colour,
               QWidget* parent, QString symbol = {})
        : Themed<QAbstractButton>(parent), m_font(font), m_weight(weight), m_colour(colour),
          m_symbol(std::move(symbol)) {
        setText(text);
        setObjectName(name);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        int width = metrics.horizontalAdvance(text()) + 2;
        if (!m_symbol.isEmpty()) {
            width += symbolSize() + px(theme().layout().spacingXS());
        }
        return {width, metrics.height() + 4};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    QFont font() const { return weighted(theme().font(m_font), m_weight); }
    int symbolSize() const { return symbolSizeFor(weighted(theme().font(FontRole::caption2), QFont::Medium)); }
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& resolved = theme();
        QPainter painter(this);
        QColor colour = resolved.color(m_colour);
        if (isDown()) {
            colour = withOpacity(colour, 0.6);
        }
        int x = 1;
        if (!m_symbol.isEmpty()) {
            const int size = symbolSize();
            painter.drawPixmap(x, (height() - size) / 2, Symbols::pixmap(m_symbol, size, colour, devicePixelRatioF()));
            x += size + px(resolved.layout().spacingXS());
        }
        QFont textFont = font();
        textFont.setUnderline(underMouse() || hasFocus());
        painter.setFont(textFont);
        painter.setPen(colour);
        painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         text());
    }

private:
    FontRole m_font;
    QFont::Weight m_weight;
    ColorRole m_colour;
    QString m_symbol;
};

// A symbol on a circle of the brand colour at 10 %.
class SymbolBadge : public PeloxComponents::Themed<QWidget> {
public:
    SymbolBadge(QString symbol, int diameter, std::optional<FontRole> font, int symbolPoints, QWidget* parent)
        : Themed<QWidget>(parent), m_symbol(std::move(symbol)), m_font(font), m_symbolPoints(symbolPoints) {
        setFixedSize(diameter, diameter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QColor brand = theme().color(ColorRole::brandPrimary);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(brand, 0.1));
        painter.drawEllipse(rect());
        const int size = m_font ? symbolSizeFor(theme().font(*m_font)) : m_symbolPoints;
        painter.drawPixmap((width() - size) / 2, (height() - size) / 2,
                           Symbols::pixmap(m_symbol, size, brand, devicePixelRatioF()));
    }

private:
    QString m_symbol;
    std::optional<FontRole> m_font;
    int m_symbolPoints;
};

// A green confirmation: a check mark and a message on the success colour at
// 10 %, in a rounded rectangle that fills the width or in a capsule of its
// natural width.
class ConfirmationRow : public PeloxComponents::Themed<QWidget> {
public:
    ConfirmationRow(const QString& name, bool capsule, QWidget* parent)
        : Themed<QWidget>(parent), m_capsule(capsule) {
        setObjectName(name);
        auto* row = new QHBoxLayout(this);
        m_mark = new QLabel(this);
        row->addWidget(m_mark, 0, Qt::AlignVCenter);
        // A capsule keeps its natural width, so its line does not wrap.
        m_text = new AuthLabel({}, FontRole::caption, QFont::Normal, ColorRole::primaryText, this, Qt::AlignLeft,
                               !capsule);
        m_text->setObjectName(QStringLiteral("message"));
        row->addWidget(m_text, 1);
        setSizePolicy(capsule ? QSizePolicy::Maximum : QSizePolicy::Expanding, QSizePolicy::Preferred);
        restyle();
    }
    void setMessage(const QString& message) { m_text->setText(message); }
    QString message() const { return m_text->text(); }
    void themeDidChange() override {
        restyle();
        Themed<QWidget>::themeDidChange();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = m_capsule ? height() / 2.0 : theme().corners().medium();
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(path, withOpacity(theme().color(ColorRole::success), 0.1));
    }

private:
    void restyle() {
        const ResolvedTheme& resolved = theme();
        const int padding = px(resolved.layout().spacingSmall());
        const int sides = m_capsule ? padding + px(resolved.layout().spacingXS()) : padding;
        layout()->setContentsMargins(sides, padding, sides, padding);
        static_cast<QHBoxLayout*>(layout())->setSpacing(padding);
        const int size = symbolSizeFor(resolved.font(FontRole::caption));
        m_mark->setPixmap(Symbols::pixmap(QString::fromLatin1("checkmark.circle.fill"_symbol), size,
                                          resolved.color(ColorRole::success), devicePixelRatioF()));
    }

    bool m_capsule;
    QLabel* m_mark;
    AuthLabel* m_text;
};

// The sign-up photo: the picked picture in a circle, or a placeholder, with a
// small badge ("plus" before a pick, "pencil" after).
class AvatarPicker : public PeloxComponents::Themed<QAbstractButton> {
public:
    explicit AvatarPicker(QWidget* parent) : Themed<QAbstractButton>(parent) {
        setObjectName(QStringLiteral("split.avatar"));
        setFixedSize(64, 64);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setToolTip(SplitAuthView::tr("Add a profile photo"));
        setAccessibleName(toolTip());
    }
    void setData(const std::optional<QByteArray>& data) {
        m_hasData = data.has_value();
        m_image = data ? QImage::fromData(*data) : QImage();
        update();
    }
    bool showsPicture() const { return !m_image.isNull(); }
    bool hasData() const { return m_hasData; }

protected:
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& resolved = theme();
        const QColor brand = resolved.color(ColorRole::brandPrimary);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF circle(0, 0, 64, 64);
        if (!m_image.isNull()) {
            QPainterPath clip;
            clip.addEllipse(circle);
            painter.setClipPath(clip);
            const QSize filled = m_image.size().scaled(64, 64, Qt::KeepAspectRatioByExpanding);
            painter.drawImage(QRectF((64 - filled.width()) / 2.0, (64 - filled.height()) / 2.0, filled.width(),
                                     filled.height()),
                              m_image);
            painter.setClipping(false);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(brand, 0.1));
            painter.drawEllipse(circle);
            const int size = symbolSizeFor(resolved.font(FontRole::title1));
            painter.drawPixmap((64 - size) / 2, (64 - size) / 2,
                               Symbols::pixmap(QString::fromLatin1("person.crop.circle.badge.plus"_symbol), size, brand,
                                               devicePixelRatioF()));
        }
        // The badge, 22 points right of and below the centre.
        const QRectF badge(32 + 22 - 10, 32 + 22 - 10, 20, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(brand);
        painter.drawEllipse(badge);
        const QString symbol = QString::fromLatin1(m_hasData ? "pencil"_symbol : "plus"_symbol);
        painter.drawPixmap(badge.topLeft() + QPointF(5, 5), Symbols::pixmap(symbol, 10, Qt::white, devicePixelRatioF()));
        if (hasFocus()) {
            painter.setPen(QPen(resolved.resolve(resolved.states().focusRingColor()), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        }
    }

private:
    QImage m_image;
    bool m_hasData = false;
};

// The 4-point strength bar: the separator-coloured track and a fill as wide
// as the strength, in the strength's colour; the fill's width animates.
class StrengthBar : public PeloxComponents::Themed<QWidget> {
public:
    explicit StrengthBar(QWidget* parent) : Themed<QWidget>(parent) {
        setObjectName(QStringLiteral("split.strengthBar"));
        setFixedHeight(4);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_shown = value.toDouble();
            update();
        });
    }
    void setStrength(double strength, StrengthColor colour) {
        m_colour = colour;
        if (strength == m_target) {
            update();
            return;
        }
        m_target = strength;
        m_animation.stop();
        const auto animation = theme().animations().fast();
        if (!isVisible() || PeloxDesignSystem::effectiveReduceMotion(this) || animation.durationMilliseconds() <= 0) {
            m_shown = strength;
            update();
            return;
        }
        m_animation.setStartValue(m_shown);
        m_animation.setEndValue(strength);
        m_animation.setDuration(animation.durationMilliseconds());
        m_animation.setEasingCurve(animation.easingCurve());
        m_animation.start();
    }
    double strength() const { return m_target; }
    StrengthColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& resolved = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = resolved.corners().small() * 0.5;
        QPainterPath track;
        track.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(track, resolved.color(ColorRole::separator));
        QPainterPath fill;
        fill.addRoundedRect(QRectF(0, 0, width() * m_shown, height()), radius, radius);
        painter.fillPath(fill, withOpacity(resolved.color(m_colour.role), m_colour.opacity));
    }

private:
    double m_target = 0;
    double m_shown = 0;
    StrengthColor m_colour{ColorRole::error, 1};
    QVariantAnimation m_animation;
};

// One password rule: a check mark (or an empty circle) and its label, green when met.
class RuleChip : public PeloxComponents::Themed<QWidget> {
public:
    RuleChip(QString label, const QString& name, QWidget* parent) : Themed<QWidget>(parent), m_label(std::move(label)) {
        setObjectName(name);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setAccessibleName(m_label);
    }
    void setMet(bool met) {
        m_met = met;
        setAccessibleDescription(met ? SplitAuthView::tr("met") : SplitAuthView::tr("not met"));
        update();
    }
    bool isMet() const { return m_met; }
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {symbolSize() + px(theme().layout().spacingXS()) + metrics.horizontalAdvance(m_label) + 1,
                metrics.height()};
    }

protected:
    QFont font() const { return weighted(theme().font(FontRole::caption2), QFont::Medium); }
    int symbolSize() const { return symbolSizeFor(theme().font(FontRole::caption2)); }
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& resolved = theme();
        const QColor colour = resolved.color(m_met ? ColorRole::success : ColorRole::tertiaryText);
        QPainter painter(this);
        const int size = symbolSize();
        const QString symbol = QString::fromLatin1(m_met ? "checkmark.circle.fill"_symbol : "circle"_symbol);
        painter.drawPixmap(0, (height() - size) / 2, Symbols::pixmap(symbol, size, colour, devicePixelRatioF()));
        painter.setFont(font());
        painter.setPen(colour);
        const int x = size + px(resolved.layout().spacingXS());
        painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, m_label);
    }

private:
    QString m_label;
    bool m_met = false;
};

enum class Provider { apple, google };

// "Continue with Apple" / "Continue with Google": the provider's logo and
// label on a light wash of the appearance's contrast colour, outlined.
class SocialButton : public PeloxComponents::Themed<QAbstractButton> {
public:
    SocialButton(Provider provider, QWidget* parent) : Themed<QAbstractButton>(parent), m_provider(provider) {
        setObjectName(provider == Provider::apple ? QStringLiteral("split.social.apple")
                                                  : QStringLiteral("split.social.google"));
        setText(provider == Provider::apple ? SplitAuthView::tr("Continue with Apple")
                                            : SplitAuthView::tr("Continue with Google"));
        setFixedHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
    // The label's colour in this appearance.
    QColor labelColour() const {
        if (m_provider == Provider::google) {
            return theme().color(ColorRole::primaryText);
        }
        return dark() ? QColor(Qt::white) : QColor(Qt::black);
    }
    QColor washColour() const {
        return dark() ? QColor::fromRgbF(1, 1, 1, 0.1F) : QColor::fromRgbF(0, 0, 0, 0.05F);
    }
    QSize sizeHint() const override { return {QFontMetrics(labelFont()).horizontalAdvance(text()) + 60, 44}; }

protected:
    bool dark() const { return theme().colorScheme() == PeloxComponents::ColorScheme::dark; }
    QFont labelFont() const {
        QFont font = theme().font(FontRole::body);
        font.setPixelSize(16);
        font.setWeight(m_provider == Provider::apple ? QFont::DemiBold : QFont::Medium);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
        return font;
    }
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& resolved = theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = resolved.corners().medium();
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.fillPath(shape, isDown() ? withOpacity(washColour(), 2) : washColour());
        QPen outline(hasFocus() ? resolved.resolve(resolved.states().focusRingColor())
                                : resolved.color(ColorRole::inputBorder),
                     hasFocus() ? 2 : 1);
        outline.setJoinStyle(Qt::MiterJoin);
        outline.setCapStyle(Qt::FlatCap);
        painter.setPen(outline);
        painter.drawPath(shape);

        const QFont font = labelFont();
        const int textWidth = QFontMetrics(font).horizontalAdvance(text());
        constexpr int logo = 20;
        constexpr int gap = 10;
        const int left = (width() - (logo + gap + textWidth)) / 2;
        const QColor colour = labelColour();
        const QString symbol =
            QString::fromLatin1(m_provider == Provider::apple ? "apple.logo"_symbol : "g.circle.fill"_symbol);
        painter.drawPixmap(left, (height() - logo) / 2, Symbols::pixmap(symbol, logo, colour, devicePixelRatioF()));
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(left + logo + gap, 0, textWidth + 4, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
    }

private:
    Provider m_provider;
};

// Two separator lines with "or" between them.
class OrDivider : public PeloxComponents::Themed<QWidget> {
public:
    explicit OrDivider(QWidget* parent) : Themed<QWidget>(parent) {
        setObjectName(QStringLiteral("split.orDivider"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {200, QFontMetrics(font()).height()}; }

protected:
    QFont font() const { return weighted(theme().font(FontRole::caption), QFont::Medium); }
    void paintEvent(QPaintEvent*) override {
        const ResolvedTheme& resolved = theme();
        QPainter painter(this);
        const QString label = SplitAuthView::tr("or");
        const int textWidth = QFontMetrics(font()).horizontalAdvance(label);
        const int gap = px(resolved.layout().spacingMedium());
        const int lineWidth = std::max(0, (width() - textWidth - 2 * gap) / 2);
        const int middle = height() / 2;
        painter.fillRect(QRect(0, middle, lineWidth, 1), resolved.color(ColorRole::separator));
        painter.fillRect(QRect(width() - lineWidth, middle, lineWidth, 1), resolved.color(ColorRole::separator));
        painter.setFont(font());
        painter.setPen(resolved.color(ColorRole::tertiaryText));
        painter.drawText(rect(), Qt::AlignCenter, label);
    }
};

// Layout spacings named by theme role, re-read when the theme changes.
using SpacingRole = double (ThemeLayout::*)() const;

} // namespace detail

using namespace detail;

namespace {

// A vertical stack of the given theme spacing, centred.
QVBoxLayout* stack(QWidget* owner, SpacingRole spacing, const ResolvedTheme& theme) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px((theme.layout().*spacing)()));
    return layout;
}

QWidget* stackWidget(QWidget* parent, SpacingRole spacing, const ResolvedTheme& theme, QVBoxLayout*& layout) {
    auto* widget = new QWidget(parent);
    layout = stack(widget, spacing, theme);
    return widget;
}

} // namespace

SplitAuthView::SplitAuthView(PeloxAuth::SupabaseAuthManager& auth, PeloxAuth::ProfileService* profile,
                             PanelOrder panelOrder, const LeftPanelBuilder& leftPanel, SplitAuthOptions options,
                             QWidget* parent)
    : Themed<QWidget>(parent), m_options(std::move(options)), m_panelOrder(panelOrder) {
    const auto& config = m_options.config ? *m_options.config : PeloxAuth::AppConfig::shared();
    m_options.config = &config;
    if (!m_options.services.openUrl) {
        // A legal page no browser takes is offered to copy, not dropped.
        m_options.services.openUrl = [this](const QUrl& url) {
            Desktop::openOrOffer(url, Desktop::pageNotOpened(url.toString()), this);
        };
    }
    m_state = new SplitAuthState(auth, profile, config, m_options.services, this);
    build(leftPanel ? leftPanel(this) : nullptr);
}

SplitAuthView::SplitAuthView(PeloxAuth::SupabaseAuthManager& auth, PeloxAuth::ProfileService* profile,
                             PanelOrder panelOrder, const QString& backgroundImageName, SplitAuthOptions options,
                             QWidget* parent)
    : SplitAuthView(
          auth, profile, panelOrder,
          [&](QWidget* owner) -> QWidget* {
              const auto* config = options.config ? options.config : &PeloxAuth::AppConfig::shared();
              return new DefaultSplitAuthLeftPanel(backgroundImageName, *config, owner);
          },
          options, parent) {}

SplitAuthView::~SplitAuthView() = default;

void SplitAuthView::build(QWidget* leftPanel) {
    setObjectName(QStringLiteral("splitAuthView"));
    setMinimumSize(minimumWindowWidth, minimumWindowHeight);
    const ResolvedTheme& resolved = theme();
    const auto& spacing = resolved.layout();

    m_leftPanel = leftPanel ? leftPanel : new QWidget(this);
    m_leftPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    // The form column: the background colour under a scrolling column that is
    // at least as tall as the window, so a short panel sits centred above the
    // footer and a tall one scrolls with it.
    auto* column = new PeloxComponents::ThemedSurface(ColorRole::primaryBackground, this);
    column->setObjectName(QStringLiteral("split.formColumn"));
    column->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_formColumn = column;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(column);
    scroll->setObjectName(QStringLiteral("split.scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    columnLayout->addWidget(scroll);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addSpacing(px(spacing.spacingLarge()));
    contentLayout->addStretch(1);
    auto* centring = new QHBoxLayout;
    centring->setContentsMargins(px(spacing.spacingXL()), 0, px(spacing.spacingXL()), 0);
    m_modeContent = new QWidget(content);
    m_modeContent->setObjectName(QStringLiteral("split.modeContent"));
    m_modeContent->setMaximumWidth(contentMaximumWidth);
    m_modeContent->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* modeLayout = new QVBoxLayout(m_modeContent);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    centring->addStretch(1);
    centring->addWidget(m_modeContent, 100);
    centring->addStretch(1);
    contentLayout->addLayout(centring);
    contentLayout->addSpacing(px(spacing.spacingLarge()));
    contentLayout->addStretch(1);
    contentLayout->addWidget(buildLegalFooter(), 0, Qt::AlignHCenter);
    contentLayout->addSpacing(px(spacing.spacingLarge()));
    scroll->setWidget(content);

    m_panels[0] = buildSignInPanel();
    m_panels[1] = buildSignUpPanel();
    m_panels[2] = buildResetPanel();
    m_panels[3] = buildVerificationPanel();
    for (auto* panel : m_panels) {
        modeLayout->addWidget(panel);
        panel->hide();
    }

    auto* split = new QHBoxLayout(this);
    split->setSpacing(0);
    if (m_panelOrder == PanelOrder::formRight) {
        split->addWidget(m_leftPanel, 1);
        split->addWidget(column, 1);
    } else {
        split->addWidget(column, 1);
        split->addWidget(m_leftPanel, 1);
    }
    PeloxAuthChrome::flushAuthWindow(this);

    connect(m_state, &SplitAuthState::changed, this, &SplitAuthView::refresh);
    connect(m_state, &SplitAuthState::modeChanged, this,
            [this](AuthMode mode, ModeAnimation animation) { showMode(mode, animation); });
    showMode(m_state->mode(), std::nullopt);
    refresh();
}

QWidget* SplitAuthView::buildSignInPanel() {
    const ResolvedTheme& resolved = theme();
    QVBoxLayout* layout = nullptr;
    auto* panel = stackWidget(m_modeContent, &ThemeLayout::spacingLarge, resolved, layout);
    panel->setObjectName(QStringLiteral("split.signInPanel"));

    QVBoxLayout* header = nullptr;
    auto* headerWidget = stackWidget(panel, &ThemeLayout::spacingSmall, resolved, header);
    header->addWidget(new AuthLabel(tr("Welcome Back"), FontRole::largeTitle, QFont::Bold, ColorRole::primaryText,
                                    headerWidget));
    header->addWidget(new AuthLabel(tr("Sign in to your account"), FontRole::subheadline, QFont::Normal,
                                    ColorRole::secondaryText, headerWidget));
    layout->addWidget(headerWidget);

    if (m_state->showsSocialSection()) {
        QVBoxLayout* social = nullptr;
        auto* socialWidget = stackWidget(panel, &ThemeLayout::spacingSmall, resolved, social);
        socialWidget->setObjectName(QStringLiteral("split.socialSection"));
        if (m_state->showsAppleButton()) {
            auto* apple = new SocialButton(Provider::apple, socialWidget);
            connect(apple, &QAbstractButton::clicked, m_state, &SplitAuthState::startAppleSignIn);
            social->addWidget(apple);
        }
        if (m_state->showsGoogleButton()) {
            auto* google = new SocialButton(Provider::google, socialWidget);
            connect(google, &QAbstractButton::clicked, m_state, &SplitAuthState::startGoogleSignIn);
            social->addWidget(google);
        }
        social->addWidget(new OrDivider(socialWidget));
        layout->addWidget(socialWidget);
    }

    QVBoxLayout* fields = nullptr;
    auto* fieldsWidget = stackWidget(panel, &ThemeLayout::spacingMedium, resolved, fields);
    m_signInEmail = new MacTextField(QString::fromLatin1("envelope.fill"_symbol), tr("Email"), fieldsWidget);
    m_signInEmail->setObjectName(QStringLiteral("split.signIn.email"));
    m_signInEmail->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText |
                                                   Qt::ImhNoAutoUppercase);
    fields->addWidget(m_signInEmail);
    m_signInPassword = new MacSecureField(QString::fromLatin1("lock.fill"_symbol), tr("Password"), fieldsWidget);
    m_signInPassword->setObjectName(QStringLiteral("split.signIn.password"));
    fields->addWidget(m_signInPassword);
    auto* forgot = new LinkButton(tr("Forgot password?"), QStringLiteral("split.forgotPassword"), FontRole::caption,
                                  QFont::Medium, ColorRole::brandPrimary, fieldsWidget);
    connect(forgot, &QAbstractButton::clicked, m_state, &SplitAuthState::switchToForgotPassword);
    fields->addWidget(forgot, 0, Qt::AlignRight);
    layout->addWidget(fieldsWidget);

    m_signInError = new MacErrorBanner({}, [this] { m_state->dismissSignInError(); }, panel);
    m_signInError->setObjectName(QStringLiteral("split.signIn.error"));
    layout->addWidget(m_signInError);

    m_signInSubmit = new MacPrimaryButton(tr("Sign In"), [this] { m_state->submitSignIn(); }, panel);
    m_signInSubmit->setObjectName(QStringLiteral("split.signIn.submit"));
    layout->addWidget(m_signInSubmit);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(px(resolved.layout().spacingXS()));
    footer->addStretch(1);
    footer->addWidget(new AuthLabel(tr("Don't have an account?"), FontRole::body, QFont::Normal,
                                    ColorRole::secondaryText, panel));
    auto* signUp = new LinkButton(tr("Sign up"), QStringLiteral("split.switchToSignUp"), FontRole::body,
                                  QFont::DemiBold, ColorRole::brandPrimary, panel);
    connect(signUp, &QAbstractButton::clicked, m_state, &SplitAuthState::switchToSignUp);
    footer->addWidget(signUp);
    footer->addStretch(1);
    layout->addLayout(footer);

    connect(m_signInEmail, &MacTextField::textChanged, m_state, &SplitAuthState::setEmail);
    connect(m_signInPassword, &MacSecureField::textChanged, m_state, &SplitAuthState::setPassword);
    connect(m_signInPassword, &MacSecureField::showPasswordChanged, m_state, &SplitAuthState::setShowPassword);
    return panel;
}

QWidget* SplitAuthView::buildSignUpPanel() {
    const ResolvedTheme& resolved = theme();
    QVBoxLayout* layout = nullptr;
    auto* panel = stackWidget(m_modeContent, &ThemeLayout::spacingLarge, resolved, layout);
    panel->setObjectName(QStringLiteral("split.signUpPanel"));

    QVBoxLayout* header = nullptr;
    auto* headerWidget = stackWidget(panel, &ThemeLayout::spacingSmall, resolved, header);
    auto* avatar = new AvatarPicker(headerWidget);
    connect(avatar, &QAbstractButton::clicked, this, &SplitAuthView::pickPhoto);
    m_avatar = avatar;
    header->addWidget(avatar, 0, Qt::AlignHCenter);
    header->addWidget(new AuthLabel(tr("Create Account"), FontRole::largeTitle, QFont::Bold, ColorRole::primaryText,
                                    headerWidget));
    header->addWidget(new AuthLabel(tr("Start your journey"), FontRole::subheadline, QFont::Normal,
                                    ColorRole::secondaryText, headerWidget));
    layout->addWidget(headerWidget);

    QVBoxLayout* fields = nullptr;
    auto* fieldsWidget = stackWidget(panel, &ThemeLayout::spacingMedium, resolved, fields);
    m_firstName = new MacTextField(QString::fromLatin1("person.fill"_symbol), tr("First Name"), fieldsWidget);
    m_firstName->setObjectName(QStringLiteral("split.signUp.firstName"));
    m_lastName = new MacTextField(QString::fromLatin1("person.fill"_symbol), tr("Last Name"), fieldsWidget);
    m_lastName->setObjectName(QStringLiteral("split.signUp.lastName"));
    m_signUpEmail = new MacTextField(QString::fromLatin1("envelope.fill"_symbol), tr("Email"), fieldsWidget);
    m_signUpEmail->setObjectName(QStringLiteral("split.signUp.email"));
    m_signUpEmail->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText |
                                                   Qt::ImhNoAutoUppercase);
    m_signUpPassword = new MacSecureField(QString::fromLatin1("lock.fill"_symbol), tr("Password"), fieldsWidget);
    m_signUpPassword->setObjectName(QStringLiteral("split.signUp.password"));
    m_confirmPassword =
        new MacSecureField(QString::fromLatin1("lock.shield.fill"_symbol), tr("Confirm Password"), fieldsWidget);
    m_confirmPassword->setObjectName(QStringLiteral("split.signUp.confirmPassword"));
    for (QWidget* field : {static_cast<QWidget*>(m_firstName), static_cast<QWidget*>(m_lastName),
                           static_cast<QWidget*>(m_signUpEmail), static_cast<QWidget*>(m_signUpPassword),
                           static_cast<QWidget*>(m_confirmPassword)}) {
        fields->addWidget(field);
    }

    QVBoxLayout* rules = nullptr;
    m_passwordRules = stackWidget(fieldsWidget, &ThemeLayout::spacingSmall, resolved, rules);
    m_passwordRules->setObjectName(QStringLiteral("split.passwordRules"));
    m_strengthBar = new StrengthBar(m_passwordRules);
    rules->addWidget(m_strengthBar);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(px(resolved.layout().spacingSmall()));
    chips->addStretch(1);
    // The rule labels are shown as written.
    const std::pair<const char*, const char*> labels[] = {{"8+ chars", "split.rule.length"},
                                                          {"Uppercase", "split.rule.uppercase"},
                                                          {"Number", "split.rule.number"},
                                                          {"Match", "split.rule.match"}};
    for (const auto& [label, name] : labels) {
        auto* chip = new RuleChip(QString::fromLatin1(label), QString::fromLatin1(name), m_passwordRules);
        m_ruleChips.append(chip);
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    rules->addLayout(chips);
    fields->addWidget(m_passwordRules);
    layout->addWidget(fieldsWidget);

    m_signUpError = new MacErrorBanner({}, [this] { m_state->dismissSignUpError(); }, panel);
    m_signUpError->setObjectName(QStringLiteral("split.signUp.error"));
    layout->addWidget(m_signUpError);
    m_signUpNotice = new ConfirmationRow(QStringLiteral("split.signUp.notice"), false, panel);
    layout->addWidget(m_signUpNotice);

    m_signUpSubmit = new MacPrimaryButton(tr("Create Account"), [this] { m_state->submitSignUp(); }, panel);
    m_signUpSubmit->setObjectName(QStringLiteral("split.signUp.submit"));
    layout->addWidget(m_signUpSubmit);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(px(resolved.layout().spacingXS()));
    footer->addStretch(1);
    footer->addWidget(new AuthLabel(tr("Already have an account?"), FontRole::body, QFont::Normal,
                                    ColorRole::secondaryText, panel));
    auto* signIn = new LinkButton(tr("Sign in"), QStringLiteral("split.switchToSignIn"), FontRole::body,
                                  QFont::DemiBold, ColorRole::brandPrimary, panel);
    connect(signIn, &QAbstractButton::clicked, m_state, &SplitAuthState::switchToSignInFromSignUp);
    footer->addWidget(signIn);
    footer->addStretch(1);
    layout->addLayout(footer);

    connect(m_firstName, &MacTextField::textChanged, m_state, &SplitAuthState::setFirstName);
    connect(m_lastName, &MacTextField::textChanged, m_state, &SplitAuthState::setLastName);
    connect(m_signUpEmail, &MacTextField::textChanged, m_state, &SplitAuthState::setEmail);
    connect(m_signUpPassword, &MacSecureField::textChanged, m_state, &SplitAuthState::setPassword);
    connect(m_confirmPassword, &MacSecureField::textChanged, m_state, &SplitAuthState::setConfirmPassword);
    connect(m_signUpPassword, &MacSecureField::showPasswordChanged, m_state, &SplitAuthState::setShowPassword);
    connect(m_confirmPassword, &MacSecureField::showPasswordChanged, m_state,
            &SplitAuthState::setShowConfirmPassword);
    return panel;
}

QWidget* SplitAuthView::buildResetPanel() {
    const ResolvedTheme& resolved = theme();
    QVBoxLayout* layout = nullptr;
    auto* panel = stackWidget(m_modeContent, &ThemeLayout::spacingLarge, resolved, layout);
    panel->setObjectName(QStringLiteral("split.resetPanel"));

    QVBoxLayout* header = nullptr;
    auto* headerWidget = stackWidget(panel, &ThemeLayout::spacingSmall, resolved, header);
    header->addWidget(new SymbolBadge(QString::fromLatin1("envelope.badge"_symbol), 64, FontRole::title1, 0,
                                      headerWidget),
                      0, Qt::AlignHCenter);
    header->addWidget(new AuthLabel(tr("Reset Password"), FontRole::largeTitle, QFont::Bold, ColorRole::primaryText,
                                    headerWidget));
    header->addWidget(new AuthLabel(tr("We'll send you a reset link"), FontRole::subheadline, QFont::Normal,
                                    ColorRole::secondaryText, headerWidget));
    layout->addWidget(headerWidget);

    QVBoxLayout* form = nullptr;
    auto* formWidget = stackWidget(panel, &ThemeLayout::spacingMedium, resolved, form);
    m_resetEmail = new MacTextField(QString::fromLatin1("envelope.fill"_symbol), tr("Email"), formWidget);
    m_resetEmail->setObjectName(QStringLiteral("split.reset.email"));
    form->addWidget(m_resetEmail);
    m_resetSuccess = new ConfirmationRow(QStringLiteral("split.reset.success"), false, formWidget);
    form->addWidget(m_resetSuccess);
    m_resetError = new MacErrorBanner({}, [this] { m_state->dismissResetError(); }, formWidget);
    m_resetError->setObjectName(QStringLiteral("split.reset.error"));
    form->addWidget(m_resetError);
    m_resetSubmit = new MacPrimaryButton(tr("Send Reset Link"), [this] { m_state->submitPasswordReset(); }, formWidget);
    m_resetSubmit->setObjectName(QStringLiteral("split.reset.submit"));
    form->addWidget(m_resetSubmit);
    auto* back = new LinkButton(tr("Back to Sign In"), QStringLiteral("split.reset.back"), FontRole::caption,
                                QFont::Medium, ColorRole::brandPrimary, formWidget,
                                QString::fromLatin1("chevron.left"_symbol));
    connect(back, &QAbstractButton::clicked, m_state, &SplitAuthState::backFromReset);
    form->addWidget(back, 0, Qt::AlignHCenter);
    layout->addWidget(formWidget);

    connect(m_resetEmail, &MacTextField::textChanged, m_state, &SplitAuthState::setEmail);
    return panel;
}

QWidget* SplitAuthView::buildVerificationPanel() {
    const ResolvedTheme& resolved = theme();
    QVBoxLayout* layout = nullptr;
    auto* panel = stackWidget(m_modeContent, &ThemeLayout::spacingLarge, resolved, layout);
    panel->setObjectName(QStringLiteral("split.verificationPanel"));

    layout->addWidget(new SymbolBadge(QString::fromLatin1("envelope.open.fill"_symbol), 72, std::nullopt, 32, panel),
                      0, Qt::AlignHCenter);
    layout->addWidget(new AuthLabel(tr("Check Your Email"), FontRole::largeTitle, QFont::Bold, ColorRole::primaryText,
                                    panel));
    QVBoxLayout* lines = nullptr;
    auto* linesWidget = stackWidget(panel, &ThemeLayout::spacingXS, resolved, lines);
    lines->addWidget(new AuthLabel(tr("We've sent a verification link to"), FontRole::subheadline, QFont::Normal,
                                   ColorRole::secondaryText, linesWidget, Qt::AlignHCenter, true));
    auto* address = new AuthLabel({}, FontRole::subheadline, QFont::DemiBold, ColorRole::primaryText, linesWidget,
                                  Qt::AlignHCenter, true);
    address->setObjectName(QStringLiteral("split.verify.email"));
    m_verifyAddress = address;
    lines->addWidget(address);
    layout->addWidget(linesWidget);

    m_resendSuccess = new ConfirmationRow(QStringLiteral("split.verify.success"), true, panel);
    layout->addWidget(m_resendSuccess, 0, Qt::AlignHCenter);
    m_resendError = new MacErrorBanner({}, [this] { m_state->dismissResendError(); }, panel);
    m_resendError->setObjectName(QStringLiteral("split.verify.error"));
    layout->addWidget(m_resendError);
    m_resend = new MacSecondaryButton(tr("Resend Email"), QString::fromLatin1("arrow.clockwise"_symbol),
                                      [this] { m_state->resendVerification(); }, panel);
    m_resend->setObjectName(QStringLiteral("split.verify.resend"));
    layout->addWidget(m_resend);
    auto* back = new LinkButton(tr("Back to Sign In"), QStringLiteral("split.verify.back"), FontRole::caption,
                                QFont::Medium, ColorRole::secondaryText, panel);
    connect(back, &QAbstractButton::clicked, m_state, &SplitAuthState::backFromVerification);
    layout->addWidget(back, 0, Qt::AlignHCenter);
    return panel;
}

QWidget* SplitAuthView::buildLegalFooter() {
    const ResolvedTheme& resolved = theme();
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("split.legalFooter"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(resolved.layout().spacingXS() + 2));
    auto* privacy = new LinkButton(tr("Privacy Policy"), QStringLiteral("split.legal.privacy"), FontRole::caption,
                                   QFont::Medium, ColorRole::tertiaryText, footer);
    connect(privacy, &QAbstractButton::clicked, this,
            [this] { m_state->openLegalURL(m_state->config().privacyPolicyURL); });
    auto* terms = new LinkButton(tr("Terms of Service"), QStringLiteral("split.legal.terms"), FontRole::caption,
                                 QFont::Medium, ColorRole::tertiaryText, footer);
    connect(terms, &QAbstractButton::clicked, this,
            [this] { m_state->openLegalURL(m_state->config().termsOfServiceURL); });
    row->addWidget(privacy);
    row->addWidget(new AuthLabel(QStringLiteral("\u00b7"), FontRole::caption, QFont::Medium, ColorRole::tertiaryText,
                                 footer));
    row->addWidget(terms);
    return footer;
}

QWidget* SplitAuthView::currentPanel() const {
    return m_panels[static_cast<int>(m_state->mode())];
}

bool SplitAuthView::isTransitioning() const {
    return m_transition && m_transition->state() == QAbstractAnimation::Running;
}

void SplitAuthView::showMode(AuthMode mode, std::optional<ModeAnimation> animation) {
    if (m_transition) {
        m_transition->stop();
        m_transition->deleteLater();
    }
    QWidget* incoming = m_panels[static_cast<int>(mode)];
    for (auto* panel : m_panels) {
        if (panel != incoming) {
            panel->hide();
            panel->setGraphicsEffect(nullptr);
        }
    }
    incoming->show();
    if (!animation || !isVisible() || PeloxDesignSystem::effectiveReduceMotion(this)) {
        incoming->setGraphicsEffect(nullptr);
        return;
    }
    const auto& animations = theme().animations();
    const auto curve = *animation == ModeAnimation::spring   ? animations.spring()
                       : *animation == ModeAnimation::medium ? animations.medium()
                                                             : animations.fast();
    if (curve.durationMilliseconds() <= 0) {
        return;
    }
    // Where the panel comes in from: the trailing edge for the credential
    // panels, below for the reset panel; the verification panel grows in
    // from its centre, drawn here as a rise from a little below.
    const int distance = 48;
    const QPoint from = mode == AuthMode::signIn || mode == AuthMode::signUp
                            ? QPoint(layoutDirection() == Qt::RightToLeft ? -distance : distance, 0)
                        : mode == AuthMode::forgotPassword ? QPoint(0, distance)
                                                           : QPoint(0, distance / 3);
    m_modeContent->layout()->activate();
    const QPoint home = incoming->pos();
    auto* fade = new QGraphicsOpacityEffect(incoming);
    fade->setOpacity(0);
    incoming->setGraphicsEffect(fade);
    auto* transition = new QVariantAnimation(this);
    transition->setStartValue(0.0);
    transition->setEndValue(1.0);
    transition->setDuration(curve.durationMilliseconds());
    transition->setEasingCurve(curve.easingCurve());
    connect(transition, &QVariantAnimation::valueChanged, incoming,
            [incoming, fade, home, from](const QVariant& value) {
                const double progress = value.toDouble();
                fade->setOpacity(std::clamp(progress, 0.0, 1.0));
                incoming->move(home + from * (1 - progress));
            });
    connect(transition, &QVariantAnimation::finished, incoming, [this, incoming] {
        incoming->setGraphicsEffect(nullptr);
        m_modeContent->layout()->invalidate();
    });
    m_transition = transition;
    transition->start(QAbstractAnimation::DeleteWhenStopped);
}

void SplitAuthView::pickPhoto() {
    // A file that cannot be read, or an empty one, leaves the current photo, silently.
    auto data = PeloxAuth::AuthScreenParts::pickProfilePhoto(m_options.pickPhotoFile, this);
    if (!data || data->isEmpty()) {
        return;
    }
    m_state->setAvatarData(std::move(*data));
}

void SplitAuthView::refresh() {
    const SplitAuthState& s = *m_state;
    // Sign-in.
    m_signInEmail->setText(s.email());
    m_signInPassword->setText(s.password());
    m_signInPassword->setShowPassword(s.showPassword());
    m_signInError->setMessage(s.signInError().value_or(QString()));
    m_signInError->setVisible(s.signInError().has_value());
    m_signInSubmit->setLoading(s.signInLoading());
    // The button keeps the brand fill while empty fields block it.
    m_signInSubmit->setEnabled(s.canSubmitSignIn());

    // Sign-up.
    m_firstName->setText(s.firstName());
    m_lastName->setText(s.lastName());
    m_signUpEmail->setText(s.email());
    m_signUpPassword->setText(s.password());
    m_signUpPassword->setShowPassword(s.showPassword());
    m_confirmPassword->setText(s.confirmPassword());
    m_confirmPassword->setShowPassword(s.showConfirmPassword());
    static_cast<AvatarPicker*>(m_avatar)->setData(s.avatarData());
    const auto check = s.passwordCheck();
    m_passwordRules->setVisible(!s.password().isEmpty());
    static_cast<StrengthBar*>(m_strengthBar)->setStrength(check.strength(), strengthColor(check.band()));
    const bool met[] = {check.length, check.uppercase, check.digit, check.match};
    for (int i = 0; i < m_ruleChips.size(); ++i) {
        static_cast<RuleChip*>(m_ruleChips[i])->setMet(met[i]);
    }
    m_signUpError->setMessage(s.signUpError().value_or(QString()));
    m_signUpError->setVisible(s.signUpError().has_value());
    static_cast<ConfirmationRow*>(m_signUpNotice)->setMessage(s.signUpNotice().value_or(QString()));
    m_signUpNotice->setVisible(s.signUpNotice().has_value());
    m_signUpSubmit->setLoading(s.signUpLoading());
    m_signUpSubmit->setButtonEnabled(s.isSignUpFormValid());

    // Reset.
    m_resetEmail->setText(s.email());
    static_cast<ConfirmationRow*>(m_resetSuccess)->setMessage(s.resetSuccess().value_or(QString()));
    m_resetSuccess->setVisible(s.resetSuccess().has_value());
    m_resetError->setMessage(s.resetError().value_or(QString()));
    m_resetError->setVisible(s.resetError().has_value());
    m_resetSubmit->setLoading(s.resetLoading());
    m_resetSubmit->setEnabled(s.canSubmitReset());

    // Verification.
    static_cast<QLabel*>(m_verifyAddress)->setText(s.email());
    static_cast<ConfirmationRow*>(m_resendSuccess)->setMessage(s.resendSuccess().value_or(QString()));
    m_resendSuccess->setVisible(s.resendSuccess().has_value());
    m_resendError->setMessage(s.resendError().value_or(QString()));
    m_resendError->setVisible(s.resendError().has_value());
    m_resend->setLoading(s.isResending());
}

} // namespace PeloxAuthDesktop

#include "moc_SplitAuthView.cpp"
