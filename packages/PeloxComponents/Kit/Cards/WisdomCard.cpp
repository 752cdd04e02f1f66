#include "PeloxComponents/Kit/Cards/WisdomCard.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/Symbols.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

WisdomCardTheme wisdomPreset(ThemeColor fill, ThemeColor border, ThemeColor accent, ThemeColor shadow, double radius) {
    WisdomCardTheme theme;
    theme.backgroundColor = std::move(fill);
    theme.foregroundColor = SystemColors::label();
    theme.borderColor = std::move(border);
    theme.accentColor = std::move(accent);
    theme.quoteFont = ThemeFont::preferred(TextStyle::body);
    theme.authorFont = ThemeFont::preferred(TextStyle::caption1);
    theme.shadowColor = std::move(shadow);
    theme.shadowRadius = radius;
    return theme;
}

} // namespace

WisdomCardTheme WisdomCardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const ThemeShadow shadow = theme.shadows()->small();
    WisdomCardTheme derived;
    derived.cornerRadius = theme.corners()->medium();
    derived.padding = EdgeInsets::all(theme.layout()->spacingMedium());
    derived.spacing = theme.layout()->spacingSmall();
    derived.iconSize = 24;
    derived.backgroundColor = colors->secondaryBackground();
    derived.foregroundColor = colors->primaryText();
    derived.borderColor = colors->primaryText().opacity(0.2);
    derived.accentColor = colors->buttonPrimary();
    derived.quoteFont = theme.typography()->body();
    derived.authorFont = theme.typography()->caption();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.animation = theme.animations()->fast();
    derived.scaleEffect = 0.95;
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

WisdomCardTheme WisdomCardTheme::default_() {
    return preset<WisdomCardTheme>([] {
        return wisdomPreset(SystemColors::purple().opacity(0.05), SystemColors::purple().opacity(0.2),
                            SystemColors::purple(), ThemeColor::black().opacity(0.08), 4);
    });
}
WisdomCardTheme WisdomCardTheme::orange() {
    return preset<WisdomCardTheme>([] {
        return wisdomPreset(SystemColors::orange().opacity(0.05), SystemColors::orange().opacity(0.2),
                            SystemColors::orange(), ThemeColor::black().opacity(0.08), 4);
    });
}
WisdomCardTheme WisdomCardTheme::blue() {
    return preset<WisdomCardTheme>([] {
        return wisdomPreset(SystemColors::blue().opacity(0.05), SystemColors::blue().opacity(0.2), SystemColors::blue(),
                            ThemeColor::black().opacity(0.08), 4);
    });
}
WisdomCardTheme WisdomCardTheme::minimal() {
    return preset<WisdomCardTheme>([] {
        return wisdomPreset(ThemeColor::clear(), ThemeColor::clear(), SystemColors::purple(),
                            ThemeColor::black().opacity(0.04), 2);
    });
}

KitCardLook wisdomCardLook(const WisdomCardTheme& theme, const WisdomCardViewModel& viewModel) {
    KitCardLook look;
    look.background = {theme.usesGlassEffect, false,        GlassShape::rect(theme.cornerRadius), theme.backgroundColor,
                       theme.borderColor,     theme.shadowColor, theme.shadowRadius,           theme.shadowOffset};
    look.padding = theme.padding;
    look.spacing = theme.spacing;
    look.opacity = viewModel.isVisible() ? 1.0 : 0.0;
    return look;
}

WisdomCard::WisdomCard(WisdomCardViewModel* viewModel, std::optional<WisdomCardTheme> theme, QWidget* parent)
    : CardSurface(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    const WisdomCardModel& model = viewModel->model();
    setObjectName(model.accessibilityIdentifier.value_or(QStringLiteral("WisdomCard")));
    setAccessibleName(cardAccessibleName({model.quote, wisdomAuthorLine(model).value_or(QString())}));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_symbol = new QLabel(this);
    m_symbol->setObjectName(QStringLiteral("wisdomSymbol"));
    column()->addWidget(m_symbol, 0, Qt::AlignLeft);
    m_quote = makeCardLabel(QStringLiteral("wisdomQuote"), true, this);
    m_quote->setText(model.quote);
    column()->addWidget(m_quote);
    if (const auto author = wisdomAuthorLine(model)) {
        m_author = makeCardLabel(QStringLiteral("wisdomAuthor"), false, this);
        m_author->setText(*author);
        m_author->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        column()->addWidget(m_author);
    }
    connect(viewModel, &KitViewModel::changed, this, [this] { refreshSurface(); });
    refreshSurface();
}

WisdomCardTheme WisdomCard::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

KitCardLook WisdomCard::cardLook() const {
    return m_viewModel ? wisdomCardLook(effective(), *m_viewModel) : KitCardLook{};
}

void WisdomCard::showEvent(QShowEvent* event) {
    CardSurface::showEvent(event);
    if (!m_viewModel || m_viewModel->isVisible()) {
        return;
    }
    if (reducesMotion(this)) {
        m_viewModel->show();
        return;
    }
    QTimer::singleShot(wisdomRevealDelayMilliseconds, m_viewModel.data(), [model = m_viewModel] {
        if (model) {
            model->show();
        }
    });
}

void WisdomCard::styleContent() {
    if (!m_viewModel) {
        return;
    }
    const WisdomCardTheme current = effective();
    const WisdomCardModel& model = m_viewModel->model();
    QColor accent = theme().resolve(current.accentColor);
    accent.setAlphaF(accent.alphaF() * wisdomSymbolOpacity(model));
    const int side = std::max(8, static_cast<int>(std::round(current.iconSize)));
    m_symbol->setPixmap(Symbols::pixmap(wisdomSymbol(model), side, accent, devicePixelRatioF()));
    m_symbol->setContentsMargins(0, 0, 0, 4);
    styleCardLabel(m_quote, current.quoteFont.toQFont(), theme().resolve(current.foregroundColor));
    if (m_author) {
        styleCardLabel(m_author, current.authorFont.toQFont(), cardSecondaryInk(theme().color(ColorRole::primaryText)));
    }
}

} // namespace PeloxComponents::Kit

#include "moc_WisdomCard.cpp"
