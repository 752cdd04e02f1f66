#include "Corvak/AutoResearch/AutoResearchWidgets.h"

#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include "Corvak/AutoResearch/AutoResearchViewTexts.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"

#include "platform/Symbols/Symbols.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

constexpr int badgeSymbolSize = 12;

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString autoResearchDateTime(Clock::Instant instant) {
    return formatDateTimeWithZone(instant, PeloxDesignSystem::DisplayFormat::localZone());
}

QString autoResearchDate(Clock::Instant instant) {
    return PeloxDesignSystem::DisplayFormat::date(instant, PeloxDesignSystem::DisplayFormat::localZone());
}

AutoResearchText::AutoResearchText(const QString& text, FontRole font, ColorRole color, QWidget* parent)
    : Themed<QLabel>(text, parent), m_font(font), m_color(color) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    themeDidChange();
}

void AutoResearchText::setMonospaced(bool monospaced) {
    m_monospaced = monospaced;
    themeDidChange();
}

void AutoResearchText::setWeight(QFont::Weight weight) {
    m_weight = weight;
    themeDidChange();
}

void AutoResearchText::themeDidChange() {
    auto font = theme().font(m_font);
    if (m_monospaced) {
        const auto size = font.pointSizeF();
        font = PeloxComponents::monospacedFont();
        font.setPointSizeF(size);
    }
    if (m_weight) {
        font.setWeight(*m_weight);
    }
    setFont(font);
    auto palette = this->palette();
    palette.setColor(QPalette::WindowText, theme().color(m_color));
    palette.setColor(QPalette::Text, theme().color(m_color));
    setPalette(palette);
    updateGeometry();
}

AutoResearchText* researchProse(const QString& text, ColorRole color, QWidget* parent, FontRole font) {
    auto* label = new AutoResearchText({}, font, color, parent);
    label->setTextFormat(Qt::RichText);
    label->setText(researchProseHtml(text));
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    QObject::connect(label, &QLabel::linkActivated, label, [label](const QString& link) {
        const QUrl url(link, QUrl::StrictMode);
        if (isOpenableResearchLink(url)) {
            Desktop::openOrOffer(url, label);
        }
    });
    return label;
}

AutoResearchText* secondaryText(const QString& text, QWidget* parent) {
    auto* label = new AutoResearchText(text, FontRole::callout, ColorRole::secondaryText, parent);
    label->setObjectName(QStringLiteral("autoResearchSecondaryText"));
    return label;
}

AutoResearchBadge::AutoResearchBadge(AutoResearchBadgeValue value, QWidget* parent)
    : Themed<QWidget>(parent), m_value(std::move(value)) {
    setObjectName(QStringLiteral("autoResearchBadge"));
    setAccessibleName(m_value.title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize AutoResearchBadge::sizeHint() const {
    const QFontMetrics metrics(theme().font(FontRole::caption));
    return {metrics.horizontalAdvance(m_value.title) + badgeSymbolSize + 4 + 16, std::max(metrics.height(), badgeSymbolSize) + 6};
}

void AutoResearchBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto colour = MarketToneLabel::color(m_value.tone, theme());
    auto fill = colour;
    fill.setAlphaF(0.14);
    QPainterPath capsule;
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(capsule, fill);
    const auto symbol = Symbols::pixmap(m_value.systemImage, badgeSymbolSize, colour, devicePixelRatioF());
    const int top = (height() - badgeSymbolSize) / 2;
    painter.drawPixmap(QRect(8, top, badgeSymbolSize, badgeSymbolSize), symbol);
    painter.setPen(colour);
    painter.setFont(theme().font(FontRole::caption));
    painter.drawText(rect().adjusted(8 + badgeSymbolSize + 4, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_value.title);
}

QWidget* autoResearchProgress(QWidget* parent) {
    auto* progress = new QProgressBar(parent);
    progress->setObjectName(QStringLiteral("autoResearchProgress"));
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return progress;
}

QWidget* autoResearchErrorRow(const QString& message, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("autoResearchErrorRow"));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->setSpacing(6);
    title->addWidget(new AutoResearchBadge({QStringLiteral("Couldn't load AutoResearch"),
                                            QStringLiteral("exclamationmark.triangle"), LiveSimStudioKit::MarketTone::caution},
                                           row));
    title->addStretch();
    layout->addLayout(title);
    auto* text = secondaryText(message, row);
    text->setObjectName(QStringLiteral("autoResearchErrorMessage"));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text);
    return row;
}

QWidget* autoResearchMissingRows(bool isLoading, bool failed, const QString& what, const QString& notArchived,
                                 QWidget* parent) {
    if (failed) {
        auto* label = secondaryText(QStringLiteral("Couldn't load ") + what + u'.', parent);
        label->setObjectName(QStringLiteral("autoResearchMissingFailed"));
        return label;
    }
    if (isLoading) {
        return autoResearchProgress(parent);
    }
    return secondaryText(notArchived, parent);
}

QWidget* autoResearchParamsTable(const std::map<std::string, AutoResearchKit::AutoResearchJSON::Value>& params,
                                 QWidget* parent) {
    auto* table = new QWidget(parent);
    table->setObjectName(QStringLiteral("autoResearchParams"));
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    int row = 0;
    // std::map keeps the names in ascending order.
    for (const auto& [name, value] : params) {
        auto* key = new AutoResearchText(fromStd(name), FontRole::callout, ColorRole::secondaryText, table);
        key->setMonospaced(true);
        auto* text = new AutoResearchText(fromStd(AutoResearchKit::AutoResearchJSON::displayText(value)), FontRole::callout,
                                          ColorRole::secondaryText, table);
        text->setMonospaced(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(key, row, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(text, row, 1, Qt::AlignLeft | Qt::AlignTop);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return table;
}

AutoResearchRowButton::AutoResearchRowButton(QWidget* parent) : Themed<QWidget>(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void AutoResearchRowButton::mousePressEvent(QMouseEvent* event) {
    // Taking the press makes the release come here, wherever on the row it was.
    event->accept();
}

void AutoResearchRowButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void AutoResearchRowButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

AutoResearchRowButton* autoResearchAttemptRow(const AutoResearchKit::AutoResearchAttempt& attempt,
                                              const std::optional<std::string>& scoreKind, QWidget* parent) {
    auto* row = new AutoResearchRowButton(parent);
    row->setObjectName(QStringLiteral("autoResearchAttemptRow-%1").arg(attempt.attempt));
    row->setAccessibleName(QStringLiteral("Attempt %1").arg(attempt.attempt));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(4);
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    line->addWidget(new AutoResearchText(u'#' + QString::number(attempt.attempt), FontRole::headline, ColorRole::primaryText, row));
    line->addWidget(new AutoResearchBadge(AutoResearchBadgeValue::decision(attempt.decision), row));
    auto* score = new AutoResearchText(formatScoreOrDash(attempt.score, scoreKind), FontRole::body, ColorRole::primaryText, row);
    score->setWordWrap(false);
    line->addWidget(score);
    line->addStretch(1);
    if (attempt.netPnl) {
        auto* pnl = new MarketToneLabel(formatDollars(*attempt.netPnl), profitTone(*attempt.netPnl), row);
        pnl->setObjectName(QStringLiteral("autoResearchAttemptPnl"));
        line->addWidget(pnl);
    }
    layout->addLayout(line);
    auto* detail = secondaryText(attemptRowDetail(attempt), row);
    // At most two lines: the rest is cut.
    detail->setMaximumHeight(detail->fontMetrics().lineSpacing() * 2 + 2);
    layout->addWidget(detail);
    auto* divider = new QFrame(row);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    layout->addSpacing(4);
    layout->addWidget(divider);
    return row;
}

AutoResearchRowButton* autoResearchNightRow(const AutoResearchKit::AutoResearchNight& night,
                                            const std::optional<AutoResearchKit::AutoResearchAttempt>& best,
                                            const std::vector<AutoResearchKit::AutoResearchCandidate>& candidates,
                                            Clock::Instant now, QWidget* parent) {
    auto* row = new AutoResearchRowButton(parent);
    row->setObjectName(QStringLiteral("autoResearchNightRow-") + fromStd(night.tag));
    row->setAccessibleName(fromStd(night.tag));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(4);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    auto* tag = new AutoResearchText(nightTitle(fromStd(night.tag)), FontRole::headline, ColorRole::primaryText, row);
    tag->setWordWrap(false);
    line->addWidget(tag);
    if (isNightRunning(night, now)) {
        auto* live = new AutoResearchBadge(AutoResearchBadgeValue::live(), row);
        live->setObjectName(QStringLiteral("autoResearchNightLive"));
        line->addWidget(live);
    }
    line->addStretch(1);
    auto* verdict = new AutoResearchBadge(nightVerdictBadge(night, candidates, now), row);
    verdict->setObjectName(QStringLiteral("autoResearchNightVerdict"));
    line->addWidget(verdict);
    layout->addLayout(line);
    auto* facts = new AutoResearchText(nightFactsLine(night, now), FontRole::subheadline, ColorRole::secondaryText, row);
    facts->setObjectName(QStringLiteral("autoResearchNightFacts"));
    layout->addWidget(facts);

    auto* counts = new QHBoxLayout;
    counts->setSpacing(12);
    auto* summary = new AutoResearchText(nightCountsSummary(night), FontRole::subheadline, ColorRole::primaryText, row);
    summary->setWordWrap(false);
    counts->addWidget(summary);
    counts->addStretch(1);
    if (!night.bestAttempt) {
        auto* none = new AutoResearchText(QStringLiteral("No best attempt"), FontRole::subheadline, ColorRole::secondaryText, row);
        none->setWordWrap(false);
        counts->addWidget(none);
    } else {
        auto* bestLine = new QWidget(row);
        bestLine->setObjectName(QStringLiteral("autoResearchNightBest"));
        auto* parts = new QHBoxLayout(bestLine);
        parts->setContentsMargins(0, 0, 0, 0);
        parts->setSpacing(8);
        auto* number = new AutoResearchText(QStringLiteral("Best #") + QString::number(*night.bestAttempt), FontRole::subheadline,
                                            ColorRole::secondaryText, bestLine);
        number->setWordWrap(false);
        parts->addWidget(number);
        if (best) {
            for (const auto& part : nightBestParts(*best, night.scoreKind)) {
                QWidget* shown = nullptr;
                if (part.tone) {
                    shown = new MarketToneLabel(part.text, *part.tone, bestLine);
                } else {
                    auto* text = new AutoResearchText(part.text, FontRole::subheadline, ColorRole::primaryText, bestLine);
                    text->setWordWrap(false);
                    shown = text;
                }
                parts->addWidget(shown);
            }
        }
        counts->addWidget(bestLine);
    }
    layout->addLayout(counts);
    auto* divider = new QFrame(row);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    layout->addWidget(divider);
    return row;
}

QWidget* autoResearchProgramRow(const AutoResearchKit::AutoResearchProgram& program, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("autoResearchProgramRow"));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(new AutoResearchBadge(AutoResearchBadgeValue::status(program.verdict), row));
    line->addStretch(1);
    if (program.asOf) {
        auto* asOf = new AutoResearchText(QStringLiteral("As of ") + autoResearchDate(*program.asOf), FontRole::caption,
                                          ColorRole::secondaryText, row);
        asOf->setObjectName(QStringLiteral("autoResearchProgramAsOf"));
        asOf->setWordWrap(false);
        line->addWidget(asOf);
    }
    layout->addLayout(line);
    if (program.reason && !program.reason->empty()) {
        // Folded to three lines until the reader unfolds it.
        auto* reason = researchProse(fromStd(*program.reason), ColorRole::primaryText, row);
        reason->setObjectName(QStringLiteral("autoResearchProgramReason"));
        const auto folded = [reason] { return reason->fontMetrics().lineSpacing() * 3 + 2; };
        reason->setMaximumHeight(folded());
        auto* toggle = new QPushButton(QStringLiteral("Show more"), row);
        toggle->setObjectName(QStringLiteral("autoResearchProgramToggle"));
        toggle->setFlat(true);
        QObject::connect(toggle, &QPushButton::clicked, row, [reason, toggle, folded] {
            const bool expand = toggle->text() == QStringLiteral("Show more");
            reason->setMaximumHeight(expand ? QWIDGETSIZE_MAX : folded());
            toggle->setText(expand ? QStringLiteral("Show less") : QStringLiteral("Show more"));
        });
        layout->addWidget(reason);
        layout->addWidget(toggle, 0, Qt::AlignLeft);
    }
    return row;
}

AutoResearchCardGrid::AutoResearchCardGrid(int minimumWidth, int spacing, QWidget* parent)
    : QWidget(parent), m_minimumWidth(minimumWidth), m_spacing(spacing), m_grid(new QGridLayout(this)) {
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(spacing);
    m_grid->setVerticalSpacing(spacing);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void AutoResearchCardGrid::addCard(QWidget* card) {
    card->setParent(this);
    m_cards.append(card);
    arrange(std::max(1, m_columns));
}

void AutoResearchCardGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int columns = std::max(1, (width() + m_spacing) / (m_minimumWidth + m_spacing));
    if (columns != m_columns) {
        // Later: a layout must not be redone inside its own resize.
        QMetaObject::invokeMethod(this, [this, columns] { arrange(columns); }, Qt::QueuedConnection);
    }
}

void AutoResearchCardGrid::arrange(int columns) {
    m_columns = columns;
    for (auto* card : m_cards) {
        m_grid->removeWidget(card);
    }
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        m_grid->setColumnStretch(c, 0);
    }
    for (int i = 0; i < m_cards.size(); ++i) {
        m_grid->addWidget(m_cards[i], i / columns, i % columns, Qt::AlignTop);
    }
    for (int c = 0; c < columns; ++c) {
        m_grid->setColumnStretch(c, 1);
    }
}

void clearLayout(QLayout* layout) {
    while (auto* item = layout->takeAt(0)) {
        if (auto* widget = item->widget()) {
            // Out of the tree at once, so lookups by name find only the new
            // rows; deleted later, as a signal of it may still be on the stack.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        } else if (auto* inner = item->layout()) {
            clearLayout(inner);
        }
        delete item;
    }
}

} // namespace Corvak

#include "moc_AutoResearchWidgets.cpp"
