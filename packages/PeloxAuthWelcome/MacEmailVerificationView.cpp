/*
 * Builds a centred column for the verification screen and keeps it in step with three fields: the
 * resending flag, the success text and the error text. resend() changes those fields and refresh()
 * carries them over to the widgets, so no other code sets the messages or the loading state. The
 * request runs as a task and ends in the same refresh(). The column's entrance is set up in the
 * constructor but starts with the first show event.
 */
#include "PeloxAuthWelcome/MacEmailVerificationView.h"

#include "PeloxAuth/SupabaseAuthManager.h"
#include "PeloxAuthWelcome/EntranceMotion.h"
#include "PeloxAuthWelcome/WelcomeControls.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace PeloxAuth {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::FontWeight;

namespace {

// Rounds to the nearest whole number, halves away from zero: 7.5 gives 8, where a plain cast would
// give 7.
int points(double value) {
    return static_cast<int>(std::lround(value));
}

// The envelope in a translucent 72-point circle.
class EnvelopeBadge : public QWidget {
public:
    explicit EnvelopeBadge(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("verify.badge"));
        setFixedSize(72, 72);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(whiteAt(0.15));
        painter.drawEllipse(rect());
        const int size = 32;
        // Centres the symbol: (72 - 32) / 2 leaves 20 points on each side. Passing the device
        // pixel ratio lets the pixmap match the density of the screen it is painted on.
        painter.drawPixmap((width() - size) / 2, (height() - size) / 2,
                           Symbols::pixmap("envelope.open.fill"_symbol, size, Qt::white, devicePixelRatioF()));
    }
};

// A capsule filled with white at 0.15 behind the confirmation line.
class TranslucentCapsule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(whiteAt(0.15));
        // A radius of half the height makes both ends full half circles, whatever height the text
        // gives the row.
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }
};

} // namespace

QString MacEmailVerificationView::sentMessage() {
    return QStringLiteral("Verification email sent!");
}

MacEmailVerificationView::MacEmailVerificationView(SupabaseAuthManager& authManager, QString email,
                                                   std::function<void()> onBack, QWidget* parent)
    : Themed<QWidget>(parent), m_auth(authManager), m_email(std::move(email)), m_onBack(std::move(onBack)) {
    setObjectName(QStringLiteral("verificationView"));
    const auto& values = theme().layout();
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // This stretch and the equal one after the column keep the column vertically centred; the
    // entrance offset below depends on that.
    m_layout->addStretch(1);
    auto* column = new QWidget(this);
    auto* content = new QVBoxLayout(column);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(points(values.spacingMedium()));
    content->addWidget(new EnvelopeBadge(column), 0, Qt::AlignHCenter);
    content->addWidget(new WelcomeText(tr("Check Your Email"), FontRole::title1, FontWeight::bold, Qt::white, column));

    auto* addressBlock = new QVBoxLayout;
    addressBlock->setSpacing(points(values.spacingXS()));
    addressBlock->addWidget(new WelcomeText(tr("We've sent a verification link to"), FontRole::subheadline,
                                            FontWeight::regular, whiteAt(0.7), column));
    auto* address = new WelcomeText(m_email, FontRole::subheadline, FontWeight::semibold, Qt::white, column);
    address->setObjectName(QStringLiteral("verify.address"));
    addressBlock->addWidget(address);
    content->addLayout(addressBlock);

    // Built once with an empty text and then only shown or hidden by refresh(). While hidden it
    // takes no room in the column.
    m_confirmation = new TranslucentCapsule(column);
    m_confirmation->setObjectName(QStringLiteral("verify.confirmation"));
    auto* confirmationRow = new QHBoxLayout(m_confirmation);
    const int inset = points(values.spacingSmall() + values.spacingXS());
    confirmationRow->setContentsMargins(inset, inset, inset, inset);
    confirmationRow->setSpacing(points(values.spacingSmall()));
    auto* check = new QLabel(m_confirmation);
    // Sizes the check to the height of a caption line, so it matches the text beside it.
    const int checkSize = QFontMetrics(theme().font(FontRole::caption)).height();
    check->setPixmap(Symbols::pixmap("checkmark.circle.fill"_symbol, checkSize, theme().color(ColorRole::success),
                                     devicePixelRatioF()));
    confirmationRow->addWidget(check);
    m_confirmationText = new WelcomeText({}, FontRole::caption, FontWeight::regular, Qt::white, m_confirmation);
    confirmationRow->addWidget(m_confirmationText);
    content->addWidget(m_confirmation, 0, Qt::AlignHCenter);

    m_error = new WelcomeText({}, FontRole::caption, FontWeight::medium, QColor(255, 69, 58), column);
    m_error->setObjectName(QStringLiteral("verify.error"));
    content->addWidget(m_error);

    auto* actions = new QVBoxLayout;
    actions->setContentsMargins(0, points(values.spacingSmall()), 0, 0);
    actions->setSpacing(points(values.spacingSmall()));
    m_resend = new WelcomeCapsuleButton(tr("Resend Email"), WelcomeButtonStyle::resend(), column);
    m_resend->setObjectName(QStringLiteral("verify.resend"));
    m_resend->setKeepsTitleWhileLoading(true);
    // The fixed width keeps the button from changing size when its loading state changes.
    m_resend->setFixedWidth(320);
    connect(m_resend, &QAbstractButton::clicked, this, &MacEmailVerificationView::resend);
    actions->addWidget(m_resend, 0, Qt::AlignHCenter);
    auto* back = new WelcomeLinkButton(tr("Back to Sign In"), column, FontRole::caption, 0.7, false);
    back->setObjectName(QStringLiteral("verify.back"));
    connect(back, &QAbstractButton::clicked, this, [this] {
        // The callback may be empty, and calling an empty std::function would throw.
        if (m_onBack) {
            m_onBack();
        }
    });
    actions->addWidget(back, 0, Qt::AlignHCenter);
    content->addLayout(actions);
    m_layout->addWidget(column);
    m_layout->addStretch(1);

    // The margin is twice the offset because the layout centres the column. At the start the
    // offset is 20, so the top margin is 40; that takes 20 from each stretch, and the column sits
    // 40 - 20 = 20 points below its resting place. EntranceMotion calls this from its own
    // constructor, so m_layout must be set by now.
    m_entrance = new EntranceMotion(column, 0.1, 20, [this](double offset) {
        m_layout->setContentsMargins(0, points(2 * offset), 0, 0);
    });
    // Both messages are empty at this point, so this hides the confirmation and the error before
    // the screen is first shown.
    refresh();
}

MacEmailVerificationView::~MacEmailVerificationView() = default;

void MacEmailVerificationView::resend() {
    // A request is already under way, so another press is ignored until its answer clears the
    // flag.
    if (m_isResending) {
        return;
    }
    m_isResending = true;
    m_successMessage.clear();
    m_errorMessage.clear();
    // Runs before the request starts, so the old message disappears and the button shows its
    // loading state during the wait.
    refresh();
    m_request.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto request = self->m_auth.resendVerificationEmail(self->m_email);
        auto outcome = co_await std::move(request);
        // The view may have been destroyed during the wait, for example after going back, so this
        // comes before any member is touched.
        if (token.isCancelled() || !self) {
            co_return;
        }
        // Cleared for success and failure alike, so the button leaves its loading state and can be
        // used again.
        self->m_isResending = false;
        if (outcome) {
            self->m_successMessage = sentMessage();
        } else {
            self->m_errorMessage = outcome.error().description();
        }
        self->refresh();
    });
}

void MacEmailVerificationView::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    // Runs on every show, but only the first call has an effect, so showing the screen again
    // doesn't replay the entrance.
    m_entrance->start();
}

// An empty message means a hidden line. resend() clears both texts and then fills one at most, so
// the confirmation and the error are never visible together.
void MacEmailVerificationView::refresh() {
    m_confirmationText->setText(m_successMessage);
    m_confirmation->setVisible(!m_successMessage.isEmpty());
    m_error->setText(m_errorMessage);
    m_error->setVisible(!m_errorMessage.isEmpty());
    m_resend->setLoading(m_isResending);
    // Sent after the widgets are updated, so a listener sees fields and display in agreement.
    emit stateChanged();
}

} // namespace PeloxAuth

#include "moc_MacEmailVerificationView.cpp"
