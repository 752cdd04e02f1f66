/*
 * Builds the admin panel's user list and the dialog for one user as Qt widgets. A change of search
 * text, role or sort order and the view model's usersChanged signal lead to
 * UserManagementView::render, which recounts the chips and makes new rows from what shownUsers
 * picks. A row carries its own copy of the user to openUser, so the dialog it opens doesn't depend
 * on the list still holding that user. The view model is held through a QPointer and checked
 * before use, while the clock is held by reference and must outlive the list view. A change
 * reported by the dialog's actions panel calls loadUsers on the model.
 */
#include "PeloxAdminKit/Users/AdminUserManagementView.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "PeloxAdminKit/Console/AdminFigures.h"
#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Console/AdminWidgets.h"
#include "PeloxAdminKit/Users/AdminUserActions.h"
#include "PeloxAdminKit/Users/UserRoleList.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

namespace {

// A numeric date with hours and minutes, in the user's style.
QString adminUserDateText(Clock::Instant when) {
    // The short date and time every screen shows, in the computer's zone.
    return PeloxDesignSystem::DisplayFormat::dateTime(when, PeloxDesignSystem::DisplayFormat::localZone());
}

// Replaces the alpha of the panel's colour; opacity runs from 0 to 1, so 0.2 leaves four fifths of
// the background showing through.
QColor adminUserTint(AdminColor color, qreal opacity) {
    QColor tint = adminColor(color);
    tint.setAlphaF(opacity);
    return tint;
}

// The round avatar in the role's colour with the user's initial.
class AdminUserAvatar : public QWidget {
public:
    // The diameter is stored only as the widget's fixed size; painting reads it back through
    // width(), so one class serves the 40 pixel avatar of a row and the 80 pixel one of the
    // dialog.
    AdminUserAvatar(QString initial, AdminColor color, int diameter, QWidget* parent)
        : QWidget(parent), m_initial(std::move(initial)), m_color(color) {
        setFixedSize(diameter, diameter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QColor tint = adminUserTint(m_color, 0.2);
        painter.setBrush(tint);
        painter.drawEllipse(rect());
        QFont font = this->font();
        // The letter is two fifths of the diameter, at least 10 pixels: 40 gives 16 and 80 gives
        // 32. From 60 pixels up it is also set in bold.
        font.setPixelSize(std::max(10, width() * 2 / 5));
        font.setWeight(width() >= 60 ? QFont::Bold : QFont::DemiBold);
        painter.setFont(font);
        // The role's colour, moved as far as it needs to read on its own pale tint.
        const QColor ground = PeloxComponents::opaqueOver(tint, palette().color(QPalette::Window));
        // The ground passed on is the tint already flattened over the window colour, because the
        // translucent tint alone is not the colour the initial is seen against.
        painter.setPen(PeloxComponents::readableOnGrounds(adminColor(m_color), palette().color(QPalette::WindowText),
                                                          ground, {ground}, 4.6));
        painter.drawText(rect(), Qt::AlignCenter, m_initial);
    }

private:
    QString m_initial;
    AdminColor m_color;
};

// A small filled circle (the row's active dot).
class AdminUserDot : public QWidget {
public:
    AdminUserDot(QColor color, QWidget* parent) : QWidget(parent), m_color(color) { setFixedSize(8, 8); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(rect());
    }

private:
    QColor m_color;
};

// A capsule label (the detail's role and super administrator badges).
QLabel* adminUserBadge(const QString& text, AdminColor color, QWidget* parent) {
    auto* badge = new QLabel(text, parent);
    const QColor ink = adminColor(color);
    // Alpha 51 of 255 is one fifth, the same strength as the avatar's tint. Each arg call fills
    // the lowest marker still left, so the order name, red, green, blue has to match %1 to %4.
    badge->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(%2, %3, %4, 51); border-radius: 11px;"
                                        " padding: 3px 12px; font-weight: 600; }")
                             .arg(ink.name())
                             .arg(ink.red())
                             .arg(ink.green())
                             .arg(ink.blue()));
    return badge;
}

// One row of the list: avatar, name (with the shield for a super
// administrator), e-mail and role, the active dot and the creation time. A
// click, Enter or Space opens the user.
class AdminUserRow : public AdminTile {
public:
    // Reads the user only while building and keeps just the callback, so a changed user needs a
    // new row. The caller passes now in, which lets the rows of one render measure their times
    // from the same instant.
    AdminUserRow(const AdminUser& user, Clock::Instant now, std::function<void()> onTap, QWidget* parent)
        : AdminTile(parent, AdminTile::Fill::control, AdminColor::gray, 0.1, 8), m_onTap(std::move(onTap)) {
        setObjectName(QStringLiteral("adminUserRow:") + user.id.toString(QUuid::WithoutBraces).toUpper());
        // Key presses reach a widget only while it has the focus; this policy lets the row take it
        // by Tab as well as by click, which keyPressEvent relies on.
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(adminUserName(user));
        const AdminColor roleColor = color(user.role);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(12);
        row->addWidget(new AdminUserAvatar(adminUserInitial(user), roleColor, 40, this));
        auto* text = new QVBoxLayout;
        text->setSpacing(4);
        auto* first = new QHBoxLayout;
        first->setSpacing(6);
        auto* name = adminLabel(adminUserName(user), AdminText::body, this);
        QFont nameFont = name->font();
        nameFont.setWeight(QFont::Medium);
        name->setFont(nameFont);
        first->addWidget(name);
        if (user.isSuperAdmin) {
            auto* shield = adminSymbol("shield.lefthalf.filled"_symbol, 12, adminColor(AdminColor::red), this);
            shield->setObjectName(QStringLiteral("superAdminShield"));
            first->addWidget(shield);
        }
        first->addStretch();
        text->addLayout(first);
        auto* second = new QHBoxLayout;
        second->setSpacing(8);
        const QColor secondary = palette().color(QPalette::PlaceholderText);
        second->addWidget(adminSymbol("envelope"_symbol, 11, secondary, this));
        second->addWidget(adminLabel(user.email, AdminText::caption, this, true));
        second->addWidget(adminLabel(QStringLiteral("•"), AdminText::caption, this, true));
        auto* role = adminLabel(displayName(user.role), AdminText::caption, this);
        // The role's colour, moved as far as it needs to read on the row.
        const QColor window = palette().color(QPalette::Window);
        // Repeats the gray and the 0.1 given to the AdminTile base in the initialiser; change both
        // together, or the role's ink is fitted to a different background.
        QColor rowTint = adminColor(AdminColor::gray);
        rowTint.setAlphaF(0.1f);
        // Two grounds are passed, the bare window and the window under the row's tint, so the ink
        // is chosen with both in view.
        const QColor roleInk =
            PeloxComponents::readableOnGrounds(adminColor(roleColor), palette().color(QPalette::WindowText), window,
                                               {window, PeloxComponents::opaqueOver(rowTint, window)}, 4.6);
        role->setStyleSheet(QStringLiteral("color: %1; font-weight: 500;").arg(roleInk.name()));
        second->addWidget(role);
        second->addStretch();
        text->addLayout(second);
        // The stretch of 1 gives spare width to the text column, which keeps the dot and the time
        // at the right edge.
        row->addLayout(text, 1);
        auto* trailing = new QVBoxLayout;
        trailing->setSpacing(4);
        auto* dot = new AdminUserDot(adminColor(user.isActive ? AdminColor::green : AdminColor::gray), this);
        dot->setObjectName(user.isActive ? QStringLiteral("activeDot") : QStringLiteral("inactiveDot"));
        trailing->addWidget(dot, 0, Qt::AlignRight);
        // The relative time is worked out once here and does not advance on its own; the next
        // render makes a new row with a new text.
        auto* created = adminLabel(relativeTimeText(user.createdAt, now), AdminText::caption, this, true);
        created->setObjectName(QStringLiteral("createdText"));
        trailing->addWidget(created, 0, Qt::AlignRight);
        row->addLayout(trailing);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        AdminTile::mouseReleaseEvent(event);
        // Qt sends the release to the widget that took the press even if the pointer has since
        // left it, so the position is tested: dragging off the row before letting go cancels the
        // click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            tap();
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Return on the main keyboard and Enter on the number pad are separate key codes in Qt,
        // hence both. A handled key stops here; other keys go to the base class, which can let
        // them travel on to the parent.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            tap();
            return;
        }
        AdminTile::keyPressEvent(event);
    }
    // Asks for a repaint when the focus arrives, as focusOutEvent does when it leaves, so anything
    // painted from the focus state keeps up.
    void focusInEvent(QFocusEvent* event) override {
        AdminTile::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        AdminTile::focusOutEvent(event);
        update();
    }

private:
    void tap() {
        // Calling an empty std::function throws, so a row made without a callback does nothing
        // instead.
        if (m_onTap) {
            m_onTap();
        }
    }
    std::function<void()> m_onTap;
};

// A labelled block of detail lines on a rounded tile.
QWidget* adminUserDetailBlock(const QString& heading, const std::vector<AdminUserDetailLine>& lines, int spacing,
                              bool activity, const QString& objectName, QWidget* parent) {
    // The activity flag picks one of two looks. When set, the symbol takes the line's own colour
    // in a fixed column and the value is a caption. When clear, the symbol takes the placeholder
    // colour and the value is body text that can be selected, for instance to copy an id. The
    // returned block belongs to parent.
    auto* block = new QWidget(parent);
    block->setObjectName(objectName);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(adminLabel(heading, AdminText::headline, block));
    auto* tile = new AdminTile(block, AdminTile::Fill::control);
    auto* rows = new QVBoxLayout(tile);
    rows->setContentsMargins(14, 12, 14, 12);
    rows->setSpacing(spacing);
    const QColor secondary = tile->palette().color(QPalette::PlaceholderText);
    for (const auto& line : lines) {
        auto* row = new QHBoxLayout;
        row->setSpacing(activity ? 12 : 6);
        auto* symbol = adminSymbol(line.symbol, 14, activity ? adminColor(line.color) : secondary, tile);
        if (activity) {
            // Symbols differ in width; a fixed 30 pixels makes the labels of all lines start at
            // the same place.
            symbol->setFixedWidth(30);
            symbol->setAlignment(Qt::AlignCenter);
        }
        row->addWidget(symbol);
        row->addWidget(adminLabel(line.label, AdminText::body, tile, !activity));
        row->addStretch();
        auto* value = adminLabel(line.value, activity ? AdminText::caption : AdminText::body, tile, activity);
        // The name contains the translated label, so code that looks a value up by name must use
        // the same translation.
        value->setObjectName(QStringLiteral("value:") + line.label);
        if (!activity) {
            value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            // Only the Status line clears primaryValue. Its word takes the line's colour through a
            // style sheet, while the other values keep the normal text colour and get their weight
            // from the font.
            if (!line.primaryValue) {
                value->setStyleSheet(QStringLiteral("color: %1; font-weight: 500;").arg(adminColor(line.color).name()));
            } else {
                QFont font = value->font();
                font.setWeight(QFont::Medium);
                value->setFont(font);
            }
        }
        row->addWidget(value);
        rows->addLayout(row);
    }
    column->addWidget(tile);
    return block;
}

} // namespace

QString adminUserRoleKey(UserRole role) {
    // The length is passed explicitly, so the text need not end in a zero byte. The result serves
    // both as the sort key of the role order and as the ending of a role chip's object name, so
    // changing a raw value affects both.
    return QString::fromLatin1(Coding::toString(role).data(), qsizetype(Coding::toString(role).size()));
}

// Lines are shown in the order they are pushed. Those that name no colour keep the struct's
// defaults, gray and primaryValue set. A user without a recorded sign-in gets four lines instead
// of five.
std::vector<AdminUserDetailLine> adminUserInformation(const AdminUser& user) {
    std::vector<AdminUserDetailLine> lines;
    lines.push_back({QObject::tr("Email"), "envelope"_symbol, user.email});
    lines.push_back({QObject::tr("User ID"), "number"_symbol, user.id.toString(QUuid::WithoutBraces).toUpper()});
    lines.push_back({QObject::tr("Created"), "calendar"_symbol, adminUserDateText(user.createdAt)});
    if (user.lastSignIn) {
        lines.push_back({QObject::tr("Last Sign In"), "clock"_symbol, adminUserDateText(*user.lastSignIn)});
    }
    // The last field clears primaryValue, which is what lets the green or gray reach the word
    // itself.
    lines.push_back({QObject::tr("Status"), "circle.fill"_symbol,
                     user.isActive ? QObject::tr("Active") : QObject::tr("Inactive"),
                     user.isActive ? AdminColor::green : AdminColor::gray, false});
    return lines;
}

// Returns exactly one line in either case, so the activity block is never an empty tile.
std::vector<AdminUserDetailLine> adminUserActivity(const AdminUser& user, Clock::Instant now) {
    // Only what the back end recorded: the last sign-in when the row has one.
    // There is no activity log to read, so nothing else is made up.
    if (user.lastSignIn) {
        return {{QObject::tr("Signed in"), "arrow.right.circle"_symbol, relativeTimeText(*user.lastSignIn, now),
                 AdminColor::green, false}};
    }
    return {{QObject::tr("No data"), "clock"_symbol, QString(), AdminColor::gray, false}};
}

AdminUserFilterChip::AdminUserFilterChip(QString title, QColor color, QWidget* parent)
    : QAbstractButton(parent), m_title(std::move(title)), m_color(color) {
    // A checkable button flips its own state before it emits clicked, so clicking the selected
    // chip briefly unchecks it. The view's click handler then runs render, which sets the state
    // again from the selected role.
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(m_title);
    // A selected chip stays selected; the view decides which one is.
    connect(this, &QAbstractButton::toggled, this, [this] { update(); });
}

void AdminUserFilterChip::setCount(int count) {
    m_count = count;
    // The size hint includes the width of the number, so going from 9 to 10 needs more room and
    // the layout has to ask again.
    updateGeometry();
    update();
}

QFont AdminUserFilterChip::titleFont() const {
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 0.92);
    // The weight depends on the checked state. sizeHint and paintEvent both take the font from
    // here, so the title is measured in the weight it is drawn in.
    font.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
    return font;
}

QFont AdminUserFilterChip::countFont() const {
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setWeight(QFont::Bold);
    return font;
}

QSize AdminUserFilterChip::sizeHint() const {
    const QFontMetrics metrics(titleFont());
    const QFontMetrics countMetrics(countFont());
    // Left margin 12, title, gap 4, number, 12 of padding inside the count capsule and right
    // margin 12. A title 60 wide and a number 8 wide give 12 + 60 + 4 + 8 + 12 + 12 = 108.
    // paintEvent repeats these figures, so change them in both places.
    const int width = 12 + metrics.horizontalAdvance(m_title) + 4 + countMetrics.horizontalAdvance(QLocale().toString(m_count)) +
                      12 + 12;
    // The capsule is 4 taller than its text, and the taller of title and capsule gets 12 more:
    // heights of 16 and 14 give max(16, 18) + 12 = 30.
    return {width, std::max(metrics.height(), countMetrics.height() + 4) + 12};
}

void AdminUserFilterChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor unselectedFill = adminColor(AdminColor::gray);
    unselectedFill.setAlphaF(0.2);
    const auto colors = chipColors(m_color, isChecked(), palette().color(QPalette::WindowText), unselectedFill);
    // Pulled in half a pixel on each side because the focus outline is stroked centred on this
    // edge and painting is clipped to the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(hasFocus() ? QPen(palette().color(QPalette::Highlight), 1.5) : QPen(Qt::NoPen));
    painter.setBrush(colors.fill);
    painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
    const QFont font = titleFont();
    painter.setFont(font);
    painter.setPen(colors.content);
    const int titleWidth = QFontMetrics(font).horizontalAdvance(m_title);
    int x = 12;
    painter.drawText(QRect(x, 0, titleWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, m_title);
    x += titleWidth + 4;
    const QFont small = countFont();
    const QFontMetrics countMetrics(small);
    const QString number = QLocale().toString(m_count);
    // Centres the capsule vertically: in a chip 30 high with number text 14 high, the top is (30 -
    // 14 - 4) / 2 = 6 and the capsule is 18 high, which leaves 6 below.
    const QRect capsule(x, (height() - countMetrics.height() - 4) / 2, countMetrics.horizontalAdvance(number) + 12,
                        countMetrics.height() + 4);
    // The pen still holds the title's colour at this point and would draw an outline round the
    // capsule.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.countFill);
    painter.drawRoundedRect(capsule, capsule.height() / 2.0, capsule.height() / 2.0);
    painter.setFont(small);
    painter.setPen(colors.countText);
    painter.drawText(capsule, Qt::AlignCenter, number);
}

// Everything shown is built once from the dialog's own copy of the user, so a later reload of the
// list does not alter an open dialog. The clock is read only during construction.
UserDetailView::UserDetailView(AdminUser user, AdminPanelViewModel& viewModel, const Clock::TimeSource& clock,
                               QWidget* parent)
    : QDialog(parent), m_user(std::move(user)) {
    setObjectName(QStringLiteral("adminUserDetail"));
    setWindowTitle(tr("User Details"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(20);

    const AdminColor roleColor = color(m_user.role);
    auto* header = new QVBoxLayout;
    header->setSpacing(16);
    header->addWidget(new AdminUserAvatar(adminUserInitial(m_user), roleColor, 80, content), 0, Qt::AlignHCenter);
    auto* name = adminLabel(adminUserName(m_user), AdminText::title, content);
    name->setObjectName(QStringLiteral("detailName"));
    name->setAlignment(Qt::AlignHCenter);
    header->addWidget(name);
    auto* badges = new QHBoxLayout;
    badges->setSpacing(8);
    // This stretch and the one after the badges share the spare width equally, which centres one
    // or two badges alike.
    badges->addStretch();
    auto* roleBadge = adminUserBadge(displayName(m_user.role), roleColor, content);
    roleBadge->setObjectName(QStringLiteral("detailRoleBadge"));
    badges->addWidget(roleBadge);
    if (m_user.isSuperAdmin) {
        auto* superBadge = adminUserBadge(tr("Super Admin"), AdminColor::red, content);
        superBadge->setObjectName(QStringLiteral("detailSuperAdminBadge"));
        badges->addWidget(superBadge);
    }
    badges->addStretch();
    header->addLayout(badges);
    column->addLayout(header);

    column->addWidget(adminUserDetailBlock(tr("User Information"), adminUserInformation(m_user), 12, false,
                                           QStringLiteral("detailInformation"), content));
    column->addWidget(adminUserDetailBlock(tr("Recent Activity"), adminUserActivity(m_user, clock.now()), 8, true,
                                           QStringLiteral("detailActivity"), content));

    // The callback can run long after this constructor, so it holds a QPointer, which turns null
    // when the view model is destroyed, rather than a reference that would dangle.
    QPointer<AdminPanelViewModel> model(&viewModel);
    // An empty e-mail is passed as no value, so the panel can tell a missing address from a real
    // one.
    m_actions = new AdminUserActionsPanel(
        viewModel.client(), viewModel.options().configuration.profileTableName,
        {m_user.id, adminUserName(m_user), m_user.email.isEmpty() ? std::nullopt : std::optional<QString>(m_user.email),
         m_user.isSuperAdmin, m_user.isActive},
        [model] {
            if (model) {
                model->loadUsers();
            }
        },
        content);
    column->addWidget(m_actions);
    column->addStretch();
    // The content gets its layout before it is handed over, as QScrollArea requires for the
    // content to become visible; the scroll area then owns it.
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setContentsMargins(20, 0, 20, 16);
    auto* done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("detailDone"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    outer->addWidget(buttons);
    resize(460, 640);
}

UserManagementView::UserManagementView(AdminPanelViewModel& viewModel, const Clock::TimeSource& clock, QWidget* parent)
    : QWidget(parent), m_viewModel(&viewModel), m_clock(clock) {
    setObjectName(QStringLiteral("adminUserManagement"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("adminUserHeader"));
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(16, 12, 16, 12);
    headerColumn->setSpacing(12);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(adminLabel(tr("User Management"), AdminText::title, header));
    titleRow->addStretch();
    m_sort = new QToolButton(header);
    m_sort->setObjectName(QStringLiteral("adminUserSort"));
    m_sort->setIcon(Symbols::icon(QString::fromLatin1("arrow.up.arrow.down.circle"_symbol), palette().color(QPalette::ButtonText)));
    m_sort->setToolTip(tr("Sort"));
    m_sort->setAccessibleName(tr("Sort"));
    m_sort->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_sort);
    menu->setObjectName(QStringLiteral("adminUserSortMenu"));
    for (const auto order : {AdminUserSortOrder::recent, AdminUserSortOrder::alphabetical, AdminUserSortOrder::role}) {
        auto* action = menu->addAction(
            Symbols::icon(AdminUserSortOrders::symbol(order), palette().color(QPalette::ButtonText)),
            AdminUserSortOrders::title(order));
        // The order is captured by value because the action fires long after the loop variable is
        // gone.
        connect(action, &QAction::triggered, this, [this, order] { setSortOrder(order); });
    }
    m_sort->setMenu(menu);
    titleRow->addWidget(m_sort);
    headerColumn->addLayout(titleRow);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(adminSymbol("magnifyingglass"_symbol, 14, palette().color(QPalette::PlaceholderText), header));
    m_search = new QLineEdit(header);
    m_search->setObjectName(QStringLiteral("adminUserSearch"));
    m_search->setPlaceholderText(tr("Search users..."));
    m_search->setClearButtonEnabled(true);
    searchRow->addWidget(m_search, 1);
    headerColumn->addLayout(searchRow);

    auto* chipScroll = new QScrollArea(header);
    chipScroll->setObjectName(QStringLiteral("adminUserChips"));
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setWidgetResizable(true);
    auto* chipHost = new QWidget(chipScroll);
    auto* chipRow = new QHBoxLayout(chipHost);
    chipRow->setContentsMargins(0, 2, 0, 2);
    chipRow->setSpacing(8);
    auto* all = new AdminUserFilterChip(tr("All Users"), palette().color(QPalette::Highlight), chipHost);
    all->setObjectName(QStringLiteral("adminUserChip:all"));
    // Listens to clicked, not toggled: render calls setChecked, which emits toggled but not
    // clicked, so a toggled connection would lead from render back into render.
    connect(all, &QAbstractButton::clicked, this, [this] { setSelectedRole(std::nullopt); });
    // The position in m_chips is the chip's identity: render pairs it with a role list that also
    // starts with no role and then follows allCases. A chip added out of that order would show
    // another role's count.
    m_chips.push_back(all);
    chipRow->addWidget(all);
    for (const auto role : Coding::allCases<UserRole>()) {
        auto* chip = new AdminUserFilterChip(displayName(role), adminColor(color(role)), chipHost);
        chip->setObjectName(QStringLiteral("adminUserChip:") + adminUserRoleKey(role));
        connect(chip, &QAbstractButton::clicked, this, [this, role] { setSelectedRole(role); });
        m_chips.push_back(chip);
        chipRow->addWidget(chip);
    }
    chipRow->addStretch();
    chipScroll->setWidget(chipHost);
    // The row's margins take 2 above and 2 below, leaving 2 spare: a chip 30 high gives a strip of
    // 36. Any chip would do for measuring, as the hint's height comes from the fonts and not from
    // the title or count.
    chipScroll->setFixedHeight(all->sizeHint().height() + 6);
    headerColumn->addWidget(chipScroll);
    outer->addWidget(header);

    auto* list = new QScrollArea(this);
    list->setObjectName(QStringLiteral("adminUserList"));
    list->setWidgetResizable(true);
    list->setFrameShape(QFrame::NoFrame);
    auto* rowsHost = new QWidget(list);
    auto* rowsColumn = new QVBoxLayout(rowsHost);
    rowsColumn->setContentsMargins(16, 12, 16, 12);
    rowsColumn->setSpacing(0);
    // The rows have a layout of their own inside the column, so render can empty it without losing
    // the stretch below, which keeps a short list at the top.
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(8);
    rowsColumn->addLayout(m_rows);
    rowsColumn->addStretch();
    list->setWidget(rowsHost);
    outer->addWidget(list, 1);

    // The signals are connected only once the widgets that render touches exist. The direct call
    // at the end fills the list with users loaded earlier, for which no signal will come.
    connect(m_search, &QLineEdit::textChanged, this, &UserManagementView::render);
    connect(&viewModel, &AdminPanelViewModel::usersChanged, this, &UserManagementView::render);
    render();
}

// Goes through the line edit, whose textChanged runs render; setting the text it already has emits
// nothing and rebuilds nothing.
void UserManagementView::setSearchText(const QString& text) { m_search->setText(text); }

QString UserManagementView::searchText() const { return m_search->text(); }

// The role is kept while a search overrides it and applies again once the search is emptied.
// Rendering even when the role is unchanged is needed, since that is what checks a chip again
// after a click on it.
void UserManagementView::setSelectedRole(std::optional<UserRole> role) {
    m_selectedRole = role;
    render();
}

void UserManagementView::setSortOrder(AdminUserSortOrder order) {
    m_sortOrder = order;
    render();
}

// Reads the search text straight from the line edit, so there is no second copy to keep in step.
// Returns copies, which stay valid after the model reloads; without a model the result is empty.
std::vector<AdminUser> UserManagementView::shownUsers() const {
    std::vector<AdminUser> shown;
    if (!m_viewModel) {
        return shown;
    }
    const auto& users = m_viewModel->users();
    // The filter returns positions in display order, not users: Anna, bob and Carl sorted by name
    // give 0, 2, 1, since capitals come first.
    for (const auto position :
         filteredAdminUsers(users, m_search->text(), m_selectedRole, m_sortOrder, adminUserRoleKey)) {
        shown.push_back(users[position]);
    }
    return shown;
}

UserDetailView* UserManagementView::openUser(const AdminUser& user) {
    if (!m_viewModel) {
        return nullptr;
    }
    // At most one detail is kept. Closing only queues the deletion, so the pointer still holds on
    // the next line, and a second deletion request has no further effect.
    if (m_detail) {
        m_detail->close();
        m_detail->deleteLater();
    }
    m_detail = new UserDetailView(user, *m_viewModel, m_clock, this);
    // Closing by any route, Done included, deletes the dialog; the QPointer then turns null, so
    // detail() stops returning it.
    m_detail->setAttribute(Qt::WA_DeleteOnClose);
    // Unlike exec, open returns at once, so the caller gets the dialog while it is still showing.
    m_detail->open();
    return m_detail;
}

void UserManagementView::render() {
    // Built on the first call and then reused, as the roles are fixed at compile time. The leading
    // nullopt belongs to the "All Users" chip.
    static const std::vector<std::optional<UserRole>> chipRoles = [] {
        std::vector<std::optional<UserRole>> roles{std::nullopt};
        for (const auto role : Coding::allCases<UserRole>()) {
            roles.emplace_back(role);
        }
        return roles;
    }();
    // Takes the place of the model's users once the model is gone, so the chips fall to 0 instead
    // of keeping old counts. It is a named variable so that the reference below stays valid.
    const std::vector<AdminUser> none;
    const auto& users = m_viewModel ? m_viewModel->users() : none;
    for (std::size_t i = 0; i < m_chips.size() && i < chipRoles.size(); ++i) {
        m_chips[i]->setCount(adminUserCount(users, chipRoles[i]));
        // Two empty optionals compare equal, so the first chip is checked when no role is
        // selected.
        m_chips[i]->setChecked(chipRoles[i] == m_selectedRole);
    }
    // Rows are not updated in place; without this step each render would add its rows below the
    // earlier ones.
    clearAdminLayout(m_rows);
    const auto now = m_clock.now();
    for (const auto& user : shownUsers()) {
        // The callback copies the user because the list from shownUsers is gone once the loop
        // ends, long before a click. For a nested layout parentWidget is the widget holding the
        // outer layout, so the rows are owned by the scrolled host.
        m_rows->addWidget(new AdminUserRow(user, now, [this, user] { openUser(user); }, m_rows->parentWidget()));
    }
}

} // namespace PeloxAdminKit

#include "moc_AdminUserManagementView.cpp"
