/*
 * Two passive widgets lay themselves out once, in their constructors, from the values passed in,
 * and keep no members of their own. The spacing and padding are read from the resolved theme at
 * that moment. The red and green marks are handed to the parts as functions of the theme, so the
 * colour is worked out when the function is called with one. Optional inputs decide which labels
 * exist at all.
 */
#include "QATestingKit/Views/QAAdminResponseSection.h"

#include "QATestingKit/Views/QAThemedParts.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

namespace {

// The returned function captures opacity by value because it is called after this one has
// returned. It multiplies the alpha the theme's red already has instead of replacing it: a red of
// alpha 0.8 with opacity 0.1 comes out at 0.08, while opacity 1.0 leaves the red as it is.
QAColor systemRed(double opacity) {
    return [opacity](const ResolvedTheme& theme) {
        QColor red = theme.resolve(PeloxComponents::SystemColors::red());
        red.setAlphaF(red.alphaF() * opacity);
        return red;
    };
}

QAColor systemGreen() {
    return [](const ResolvedTheme& theme) { return theme.resolve(PeloxComponents::SystemColors::green()); };
}

} // namespace

// The relative time is worked out once against the now passed in, so the label does not advance
// while the widget stays open. Without respondedAt the label is not created, and a lookup by its
// object name finds nothing.
QAAdminResponseSection::QAAdminResponseSection(const QString& response, std::optional<Clock::Instant> respondedAt,
                                               bool isResolved, Clock::Instant now, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("qaAdminResponse"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(theme.layout().spacingSmall()));

    auto* title = new QHBoxLayout;
    title->addWidget(new QASymbol("person.badge.shield.checkmark.fill"_symbol, 16, roleColor(ColorRole::brandPrimary), this));
    title->addWidget(new QAText(tr("Admin Response"), FontRole::headline, roleColor(ColorRole::brandPrimary), this));
    title->addStretch(1);
    if (isResolved) {
        title->addWidget(new QASymbol("checkmark.seal.fill"_symbol, 12, systemGreen(), this));
        auto* resolved = new QAText(tr("Resolved"), FontRole::caption, systemGreen(), this);
        resolved->setObjectName(QStringLiteral("qaResolvedMark"));
        resolved->setWordWrap(false);
        title->addWidget(resolved);
    }
    column->addLayout(title);

    auto* box = new QASurface(roleColor(ColorRole::brandPrimary, 0.1), QACorner::medium, this);
    auto* inside = new QVBoxLayout(box);
    const int pad = int(theme.layout().spacingMedium());
    inside->setContentsMargins(pad, pad, pad, pad);
    auto* text = new QAText(response, FontRole::body, roleColor(ColorRole::primaryText), box);
    text->setObjectName(QStringLiteral("qaAdminResponseText"));
    inside->addWidget(text);
    column->addWidget(box);

    if (respondedAt) {
        auto* when = new QAText(tr("Responded %1").arg(relativeTimeText(*respondedAt, now)), FontRole::caption,
                                roleColor(ColorRole::tertiaryText), this);
        when->setObjectName(QStringLiteral("qaAdminRespondedAt"));
        column->addWidget(when);
    }
}

QAFlaggedBadge::QAFlaggedBadge(const std::optional<QString>& reason, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("qaFlaggedBadge"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* banner = new QASurface(systemRed(0.1), QACorner::medium, this);
    banner->setBorder(systemRed(0.3));
    outer->addWidget(banner);
    auto* row = new QHBoxLayout(banner);
    const int pad = int(theme.layout().spacingMedium());
    row->setContentsMargins(pad, pad, pad, pad);
    row->setSpacing(8);
    // Top alignment keeps the flag beside the title when a long reason makes the text column
    // taller than the symbol.
    row->addWidget(new QASymbol("flag.fill"_symbol, 14, systemRed(1.0), banner), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QAText(tr("Flagged for Review"), FontRole::subheadline, systemRed(1.0), banner);
    title->setWeight(QFont::DemiBold);
    texts->addWidget(title);
    if (reason && !reason->isEmpty()) {
        auto* why = new QAText(*reason, FontRole::caption, roleColor(ColorRole::secondaryText), banner);
        why->setObjectName(QStringLiteral("qaFlaggedReason"));
        texts->addWidget(why);
    }
    // The stretch of 1 gives the texts the width the flag leaves over.
    row->addLayout(texts, 1);
}

} // namespace QATestingKit

#include "moc_QAAdminResponseSection.cpp"
