/*
 * Shows the loaded profiles as a searchable, filterable list and opens a role sheet for the one
 * clicked. Search text, selected chip and load results go into members first, and render() then
 * derives the chips, the shown positions, the error line and the visible page from them. The list
 * model holds no users of its own, only a pointer to m_users and positions into it, so m_users,
 * m_index and those positions have to change together without a return to the event loop in
 * between. Construction reads nothing; showing the widget starts loadUsers(), and the sheet starts
 * it again through a callback.
 */
#include "PeloxAdminKit/Users/UserRolesManagementView.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxAdminKit/Users/UserRoleStore.h"

#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Backend/BackendClient.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace PeloxAdminKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;
using namespace Symbols::Literals;

// The shown users as list rows, by position in the screen's loaded list.
class UserRoleListModel : public QAbstractListModel {
public:
    explicit UserRoleListModel(QObject* parent) : QAbstractListModel(parent) {}

    // Swaps the list and the positions inside one model reset, so that the view drops its cached
    // rows and never asks for a row of the old set. The vector is borrowed: it has to outlive the
    // model's use of it, and once its contents are replaced, setRows() must run again before the
    // next paint.
    void setRows(const std::vector<UserRoleItem>* users, std::vector<std::size_t> positions) {
        beginResetModel();
        m_users = users;
        m_positions = std::move(positions);
        endResetModel();
    }
    // Maps a row to a user through the positions: with positions {4, 0, 2}, row 0 is the fifth
    // loaded user and row 1 the first. Nothing is range-checked here, so the row must be below
    // rowCount() and setRows() must have been called.
    const UserRoleItem& user(int row) const { return (*m_users)[m_positions[static_cast<std::size_t>(row)]]; }

    // A valid parent gives 0 because the list is flat: rows have no children. Before the first
    // setRows() there is no list, which also counts as 0.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !m_users ? 0 : static_cast<int>(m_positions.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        // The delegate paints straight from user(), so these roles are not what draws the row.
        // They give assistive technology and the view's type-ahead search the name.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            return user(index.row()).shownName();
        }
        return {};
    }

private:
    const std::vector<UserRoleItem>* m_users = nullptr;
    std::vector<std::size_t> m_positions;
};

// A chip of the filter bar: symbol, title and count on a capsule.
class UserRoleChip : public PeloxComponents::Themed<QAbstractButton> {
public:
    // The filter's raw value serves as object name suffix, accessible name and painted title
    // alike, so changing it changes all three.
    UserRoleChip(UserRoleFilter filter, QWidget* parent) : Themed<QAbstractButton>(parent), m_filter(filter) {
        setObjectName(QStringLiteral("roleChip:") + UserRoleFilters::rawValue(filter));
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(UserRoleFilters::rawValue(filter));
    }
    UserRoleFilter filter() const { return m_filter; }
    // Asks for a new layout even when the number is unchanged, because the width also depends on
    // the checked state: titleFont() is heavier on a checked chip. rebuildChips() relies on this
    // after it has set the check.
    void setCount(int count) {
        m_count = count;
        updateGeometry();
        update();
    }
    int count() const { return m_count; }

    // Adds up the same steps paintEvent() walks through, so the two have to be changed together.
    // With a title 40 wide and a number 8 wide: 12 margin + 14 symbol + 6 gap + 40 + 6 gap + 8 +
    // 12 capsule padding + 12 margin = 110. The height is the taller of title and capsule plus 16.
    QSize sizeHint() const override {
        const QFont font = titleFont();
        const QFontMetrics metrics(font);
        const QFontMetrics countMetrics(countFont());
        const int width = 12 + 14 + 6 + metrics.horizontalAdvance(UserRoleFilters::rawValue(m_filter)) + 6 +
                          countMetrics.horizontalAdvance(QString::number(m_count)) + 12 + 12;
        return {width, std::max(metrics.height(), countMetrics.height() + 4) + 16};
    }

protected:
    // Paints from left to right with x as the running edge. For a title 40 wide and a number 8
    // wide, the symbol starts at 12, the title at 32 and the capsule at 78; the capsule is 20 wide
    // and ends at 98, which leaves the right margin of 12 within the 110 of sizeHint().
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto colors = chipColors(UserRoleFilters::color(m_filter), isChecked(),
                                       theme().color(ColorRole::primaryText),
                                       theme().color(ColorRole::secondaryBackground));
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // The outline marks keyboard focus alone; being checked shows in the colours and the
        // title's weight.
        painter.setPen(hasFocus() ? QPen(theme().color(ColorRole::brandPrimary), 1.5) : QPen(Qt::NoPen));
        painter.setBrush(colors.fill);
        painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
        int x = 12;
        const int iconSize = 14;
        painter.drawPixmap(x, (height() - iconSize) / 2,
                           Symbols::pixmap(UserRoleFilters::icon(m_filter), iconSize, colors.content, devicePixelRatioF()));
        x += iconSize + 6;
        const QFont font = titleFont();
        painter.setFont(font);
        painter.setPen(colors.content);
        const QString title = UserRoleFilters::rawValue(m_filter);
        const int titleWidth = QFontMetrics(font).horizontalAdvance(title);
        painter.drawText(QRect(x, 0, titleWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, title);
        x += titleWidth + 6;
        const QFont small = countFont();
        const QFontMetrics countMetrics(small);
        const QString number = QString::number(m_count);
        const QRect capsule(x, (height() - countMetrics.height() - 4) / 2, countMetrics.horizontalAdvance(number) + 12,
                            countMetrics.height() + 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.countFill);
        painter.drawRoundedRect(capsule, capsule.height() / 2.0, capsule.height() / 2.0);
        painter.setFont(small);
        painter.setPen(colors.countText);
        painter.drawText(capsule, Qt::AlignCenter, number);
    }

private:
    // Used for measuring as well as painting, so that the title gets exactly the width reserved
    // for it in either weight.
    QFont titleFont() const {
        QFont font = theme().font(FontRole::caption);
        font.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
        return font;
    }
    QFont countFont() const {
        QFont font = theme().font(FontRole::caption2);
        font.setWeight(QFont::Bold);
        return font;
    }

    UserRoleFilter m_filter;
    int m_count = 0;
};

namespace {

// One profile as the list paints it: avatar with the initial, name with role
// symbols, handle, badges, the short id and a chevron.
class UserRoleRowDelegate : public QStyledItemDelegate {
public:
    // The theme source is the widget whose theme the rows follow. The parent has a second job:
    // sizeHint() takes the row width from it, so it should be the list view itself.
    UserRoleRowDelegate(QWidget* themeSource, QObject* parent) : QStyledItemDelegate(parent), m_source(themeSource) {}

    // The width is read from the viewport each time a layout asks for it; with a parent that is no
    // item view it falls back to 600. The height is the same for each row, which the list's
    // uniform item sizes depend on.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Rows span the list's width.
        const auto* view = qobject_cast<const QAbstractItemView*>(parent());
        return {view ? view->viewport()->width() : 600, 72};
    }

    // Lays the row out from both ends: the avatar on the left, then the chevron, badges and id on
    // the right, and last the name and handle in whatever is left between them. The trailing block
    // therefore has to be measured before the text.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The cast is unchecked, so the view must use a UserRoleListModel directly; a proxy model
        // in between would make it invalid.
        const auto* model = static_cast<const UserRoleListModel*>(index.model());
        const UserRoleItem& user = model->user(index.row());
        const auto& theme = PeloxComponents::resolvedTheme(m_source);
        // The painter is shared with the view and the other rows, so pen, brush, font and render
        // hints are put back by the restore() at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect card = option.rect.adjusted(8, 4, -8, -4);
        QColor cardFill = theme.color(ColorRole::secondaryBackground);
        cardFill.setAlphaF(0.6f);
        if (option.state & QStyle::State_MouseOver) {
            cardFill.setAlphaF(0.9f);
        }
        painter->setPen((option.state & QStyle::State_HasFocus) ? QPen(theme.color(ColorRole::brandPrimary), 1.5)
                                                                  : QPen(Qt::NoPen));
        painter->setBrush(cardFill);
        painter->drawRoundedRect(card, 12, 12);

        // A row of 72 leaves a card of 64 and an inner height of 48, so the avatar of 44 fits with
        // 2 to spare above and below. Changing the row height or these margins has to keep room
        // for it.
        const QRect inner = card.adjusted(12, 8, -12, -8);
        const QColor accent = theme.color(ColorRole::brandAccent);
        const QRect avatar(inner.left(), inner.center().y() - 22, 44, 44);
        QColor avatarFill = accent;
        avatarFill.setAlphaF(0.15f);
        painter->setPen(Qt::NoPen);
        painter->setBrush(avatarFill);
        painter->drawEllipse(avatar);
        QFont initialFont = theme.font(FontRole::body);
        initialFont.setPixelSize(16);
        initialFont.setWeight(QFont::DemiBold);
        painter->setFont(initialFont);
        painter->setPen(accent);
        painter->drawText(avatar, Qt::AlignCenter, userRoleInitial(user));

        // Trailing block: badges (or "User") over the short id, then a chevron.
        const QRect chevron(inner.right() - 12, inner.center().y() - 6, 12, 12);
        painter->drawPixmap(chevron, Symbols::pixmap(QString::fromLatin1("chevron.right"_symbol), 12,
                                                     theme.color(ColorRole::tertiaryText), painter->device()->devicePixelRatioF()));
        QFont caption2 = theme.font(FontRole::caption2);
        const QFontMetrics small(caption2);
        // Common right edge of the badges and of the id below them.
        const int trailingRight = chevron.left() - 12;
        const auto badges = roleBadges(user);
        int badgeLeft = trailingRight;
        const int badgeTop = inner.center().y() - small.height() - 4;
        QFont badgeFont = caption2;
        badgeFont.setWeight(QFont::Medium);
        painter->setFont(badgeFont);
        if (badges.isEmpty()) {
            painter->setPen(theme.color(ColorRole::tertiaryText));
            const int width = small.horizontalAdvance(QObject::tr("User"));
            badgeLeft = trailingRight - width;
            painter->drawText(QRect(badgeLeft, badgeTop, width, small.height() + 4), Qt::AlignRight | Qt::AlignVCenter,
                              QObject::tr("User"));
        } else {
            // Walks the badges backwards because they are placed from the right edge inwards, so
            // they still read in the order roleBadges() gave. With trailingRight 500 and widths 60
            // and 50, the second badge starts at 450, the edge moves to 446, the first starts at
            // 386, and badgeLeft ends at 382.
            for (auto it = badges.crbegin(); it != badges.crend(); ++it) {
                const int width = small.horizontalAdvance(it->text) + 16;
                badgeLeft -= width;
                const QRect badge(badgeLeft, badgeTop, width, small.height() + 6);
                painter->setPen(Qt::NoPen);
                // The role's colour, deepened as far as its white name needs to read on it.
                painter->setBrush(PeloxComponents::readableFillUnder(it->color, Qt::white, 4.6));
                painter->drawRoundedRect(badge, badge.height() / 2.0, badge.height() / 2.0);
                painter->setPen(QColor(Qt::white));
                painter->drawText(badge, Qt::AlignCenter, it->text);
                badgeLeft -= 4;
            }
        }
        painter->setFont(caption2);
        painter->setPen(theme.color(ColorRole::tertiaryText));
        const QString idText = shortId(user.id);
        const int idWidth = small.horizontalAdvance(idText);
        painter->drawText(QRect(trailingRight - idWidth, inner.center().y() + 4, idWidth, small.height()),
                          Qt::AlignRight, idText);

        // Name line with the role symbols, then the handle.
        const int textLeft = avatar.right() + 12;
        // Both text lines end 12 before whichever reaches further left, the badges or the id. With
        // badgeLeft 382 and an id starting at 440 the text may run to 370.
        const int textRight = std::min(badgeLeft, trailingRight - idWidth) - 12;
        QFont nameFont = theme.font(FontRole::body);
        nameFont.setPixelSize(16);
        nameFont.setWeight(QFont::Medium);
        const QFontMetrics nameMetrics(nameFont);
        const auto icons = roleIconOrder(user);
        // Each symbol takes 18: 12 for itself and 6 for the gap. The space is reserved before the
        // name is shortened, so that a long name does not push the symbols into the badges.
        const int iconsWidth = static_cast<int>(icons.size()) * 18;
        // With textLeft 75, textRight 370 and two symbols the name may be 370 - 75 - 36 = 259
        // wide. The floor of 40 keeps the width positive in a very narrow list, where the name may
        // then reach into the trailing block.
        const QString name = nameMetrics.elidedText(user.shownName(), Qt::ElideRight,
                                                    std::max(40, textRight - textLeft - iconsWidth));
        // The rectangle is as wide as the shortened name, not as the free space, so that the
        // symbols follow directly after the last letter.
        const QRect nameRect(textLeft, inner.center().y() - nameMetrics.height() - 1, nameMetrics.horizontalAdvance(name),
                             nameMetrics.height());
        painter->setFont(nameFont);
        painter->setPen(theme.color(ColorRole::primaryText));
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, name);
        int iconX = nameRect.right() + 6;
        for (const auto role : icons) {
            painter->drawPixmap(iconX, nameRect.center().y() - 6,
                                Symbols::pixmap(UserRoleTypes::icon(role), 12, UserRoleTypes::color(role),
                                                painter->device()->devicePixelRatioF()));
            iconX += 18;
        }
        QFont caption = theme.font(FontRole::caption);
        painter->setFont(caption);
        painter->setPen(theme.color(ColorRole::secondaryText));
        // The handle has no symbols beside it and so may use the full text width, with the same
        // floor of 40.
        painter->drawText(QRect(textLeft, inner.center().y() + 3, std::max(40, textRight - textLeft),
                                QFontMetrics(caption).height()),
                          Qt::AlignLeft | Qt::AlignTop,
                          QFontMetrics(caption).elidedText(user.handle(), Qt::ElideRight, std::max(40, textRight - textLeft)));
        painter->restore();
    }

private:
    QWidget* m_source;
};

} // namespace

// Builds the header and the three pages of the stack, then renders once with no users loaded. The
// client is kept as a reference and must outlive the view. The configuration and the callback are
// moved into members, so the body has to read m_configuration, not the emptied parameter.
UserRolesManagementView::UserRolesManagementView(Backend::BackendClient& client, UserRoleConfiguration configuration,
                                                 ProfileRefresh onUserProfileRefresh, QWidget* parent)
    : QWidget(parent), m_client(client), m_configuration(std::move(configuration)),
      m_onUserProfileRefresh(std::move(onUserProfileRefresh)) {
    setObjectName(QStringLiteral("userRolesManagementView"));
    setWindowTitle(tr("User Roles"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* header = new PeloxComponents::ThemedSurface(ColorRole::primaryBackground, this);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(16, 16, 16, 12);
    headerLayout->setSpacing(12);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new ThemedText(tr("User Roles"), FontRole::title2, ColorRole::primaryText, header));
    titleRow->addStretch(1);
    auto* refresh = new QPushButton(Symbols::icon(QString::fromLatin1("arrow.clockwise"_symbol), QColor()), tr("Refresh"),
                                    header);
    refresh->setObjectName(QStringLiteral("userRolesRefresh"));
    refresh->setShortcut(QKeySequence::Refresh);
    refresh->setToolTip(tr("Reload the profiles (F5)"));
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle. Its outcome arrives through the members and render().
    connect(refresh, &QPushButton::clicked, this, [this] { loadUsers(); });
    titleRow->addWidget(refresh);
    headerLayout->addLayout(titleRow);

    m_search = new QLineEdit(header);
    m_search->setObjectName(QStringLiteral("userRolesSearch"));
    m_search->setPlaceholderText(tr("Search by name, username, or ID..."));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(Symbols::icon(QString::fromLatin1("magnifyingglass"_symbol), QColor(0x8e, 0x8e, 0x93)),
                        QLineEdit::LeadingPosition);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) { setSearchText(text); });
    headerLayout->addWidget(m_search);

    auto* chipScroll = new QScrollArea(header);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The host widget fills the scroll area while the chips fit, and the stretch at its end keeps
    // them to the left; when they need more room, the row scrolls sideways.
    chipScroll->setWidgetResizable(true);
    chipScroll->setFixedHeight(44);
    auto* chipHost = new QWidget(chipScroll);
    chipHost->setObjectName(QStringLiteral("userRolesChips"));
    m_chipRow = new QHBoxLayout(chipHost);
    m_chipRow->setContentsMargins(0, 0, 0, 0);
    m_chipRow->setSpacing(8);
    // The chips are created once, here. Later renders only update their check and count, so the
    // set of filters is fixed for the life of the view.
    for (const auto filter : availableFilters(m_configuration)) {
        auto* chip = new UserRoleChip(filter, chipHost);
        // Qt has already toggled the chip when clicked arrives, so clicking the selected chip
        // leaves it unchecked for a moment. setSelectedFilter() renders in any case, and that sets
        // the check again.
        connect(chip, &QAbstractButton::clicked, this, [this, filter] { setSelectedFilter(filter); });
        m_chips.push_back(chip);
        m_chipRow->addWidget(chip);
    }
    m_chipRow->addStretch(1);
    chipScroll->setWidget(chipHost);
    headerLayout->addWidget(chipScroll);

    m_error = new QLabel(header);
    m_error->setObjectName(QStringLiteral("userRolesError"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #ff3b30;"));
    m_error->hide();
    headerLayout->addWidget(m_error);
    outer->addWidget(header);

    m_stack = new QStackedWidget(this);
    m_loadingPage = new PeloxComponents::ThemedSurface(ColorRole::primaryBackground, m_stack);
    m_loadingPage->setObjectName(QStringLiteral("userRolesLoading"));
    auto* loadingLayout = new QVBoxLayout(m_loadingPage);
    loadingLayout->addStretch(1);
    auto* spinner = new QProgressBar(m_loadingPage);
    // An empty range turns the bar into a busy indicator without a percentage.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setMaximumWidth(200);
    loadingLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    loadingLayout->addWidget(new ThemedText(tr("Loading users..."), FontRole::body, ColorRole::secondaryText,
                                            m_loadingPage),
                             0, Qt::AlignHCenter);
    loadingLayout->addStretch(1);
    m_stack->addWidget(m_loadingPage);

    m_listPage = new PeloxComponents::ThemedSurface(ColorRole::primaryBackground, m_stack);
    auto* listLayout = new QVBoxLayout(m_listPage);
    listLayout->setContentsMargins(8, 4, 8, 8);
    m_list = new QListView(m_listPage);
    m_list->setObjectName(QStringLiteral("userRolesList"));
    m_list->setFrameShape(QFrame::NoFrame);
    // Lets the view measure one row and use its size for all, which holds because the delegate's
    // size does not depend on the row.
    m_list->setUniformItemSizes(true);
    // Lays the rows out again when the list is resized; the delegate then reads the new viewport
    // width.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMouseTracking(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAttribute(Qt::WA_TranslucentBackground);
    m_model = new UserRoleListModel(this);
    m_list->setModel(m_model);
    // The view supplies the theme and the list is the parent, from which the delegate takes the
    // row width.
    m_list->setItemDelegate(new UserRoleRowDelegate(this, m_list));
    const auto open = [this](const QModelIndex& index) {
        if (index.isValid()) {
            openSheet(m_model->user(index.row()));
        }
    };
    connect(m_list, &QListView::clicked, this, open);
    // A mouse click can raise both clicked and activated, depending on the platform's activation
    // setting. The second call then finds a sheet open and does nothing. Activation also covers
    // opening a row from the keyboard.
    connect(m_list, &QListView::activated, this, open);
    listLayout->addWidget(m_list);
    m_stack->addWidget(m_listPage);

    m_emptyPage = new PeloxComponents::ThemedSurface(ColorRole::primaryBackground, m_stack);
    m_emptyPage->setObjectName(QStringLiteral("userRolesEmpty"));
    auto* emptyLayout = new QVBoxLayout(m_emptyPage);
    emptyLayout->addStretch(1);
    auto* emptySymbol = new QLabel(m_emptyPage);
    emptySymbol->setPixmap(Symbols::pixmap(QString::fromLatin1("person.slash"_symbol), 48, QColor(0x8e, 0x8e, 0x93),
                                           devicePixelRatioF()));
    emptyLayout->addWidget(emptySymbol, 0, Qt::AlignHCenter);
    m_emptyTitle = new QLabel(m_emptyPage);
    m_emptyTitle->setObjectName(QStringLiteral("userRolesEmptyTitle"));
    QFont titleFont = m_emptyTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    m_emptyTitle->setFont(titleFont);
    emptyLayout->addWidget(m_emptyTitle, 0, Qt::AlignHCenter);
    m_emptyMessage = new QLabel(m_emptyPage);
    m_emptyMessage->setObjectName(QStringLiteral("userRolesEmptyMessage"));
    emptyLayout->addWidget(m_emptyMessage, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(1);
    m_stack->addWidget(m_emptyPage);
    outer->addWidget(m_stack, 1);
    // Puts the chips, the labels and the page in step with the empty initial state; the first read
    // waits for showEvent().
    render();
}

UserRolesManagementView::~UserRolesManagementView() = default;

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored, and do not reload.
void UserRolesManagementView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each showing reads the table again, unless a read is under way.
    if (!event->spontaneous() && !m_isLoading) {
        loadUsers();
    }
}

// Returns copies in the order shown, so the result stays usable after a reload replaces m_users.
std::vector<UserRoleItem> UserRolesManagementView::filteredUsers() const {
    std::vector<UserRoleItem> shown;
    shown.reserve(m_shown.size());
    for (const auto position : m_shown) {
        shown.push_back(m_users[position]);
    }
    return shown;
}

// Reached both from code and from the search field's textChanged. The member is set before the
// field is touched, so the signal that setText() raises comes back here with an equal text and
// stops at the first check instead of looping.
void UserRolesManagementView::setSearchText(const QString& text) {
    if (text == m_searchText) {
        return;
    }
    m_searchText = text;
    if (m_search->text() != text) {
        m_search->setText(text);
    }
    render();
}

// Has no early return for an unchanged filter, unlike setSearchText(): the render is what restores
// the check of a chip that was clicked while selected.
void UserRolesManagementView::setSelectedFilter(UserRoleFilter filter) {
    m_filter = filter;
    render();
}

// Shows the loading page, waits for the table and then replaces the list or records the error. An
// earlier error stays on display during a new attempt, since a successful read is what clears it.
QCoro::Task<> UserRolesManagementView::loadUsers() {
    // The view can be destroyed while the request is under way. This guard is a local of the
    // coroutine and so can still be asked afterwards; no member may be touched before that check.
    QPointer self(this);
    ++m_loadsStarted;
    m_isLoading = true;
    render();
    auto& client = m_client;
    auto loaded = co_await fetchUserRoleItems(client, m_configuration);
    if (!self) {
        co_return;
    }
    if (loaded) {
        m_users = std::move(*loaded);
        // The index yields positions into the list it was built from, so it is rebuilt with each
        // new list. On failure both are left alone and still match.
        m_index = UserRoleSearchIndex(m_users);
        m_errorMessage.reset();
    } else {
        m_errorMessage = loaded.error();
    }
    // Has to be cleared before the render, which would otherwise stay on the loading page.
    m_isLoading = false;
    render();
}

// Opens at most one sheet at a time and returns null if one is there already. The caller gets a
// pointer to a sheet that deletes itself on closing and must not delete it or keep it beyond that.
UserRoleDetailSheet* UserRolesManagementView::openSheet(const UserRoleItem& user) {
    if (m_sheet) {
        return nullptr;
    }
    QPointer self(this);
    // The callback holds a guarded pointer, so a change reported after the view is gone is
    // ignored.
    auto* sheet = new UserRoleDetailSheet(
        user, m_client, m_configuration,
        [self] {
            if (self) {
                self->loadUsers();
            }
        },
        m_onUserProfileRefresh, this);
    // Closing deletes the sheet, and m_sheet, being a QPointer, then becomes null by itself. That
    // is what allows the next openSheet().
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet = sheet;
    sheet->open();
    emit stateChanged();
    return sheet;
}

// Counts run over all loaded users, so typing a search text leaves them unchanged. The check is
// set before the count because setCount() requests the layout that the changed title weight needs.
void UserRolesManagementView::rebuildChips() {
    for (auto* chip : m_chips) {
        chip->setChecked(chip->filter() == m_filter);
        chip->setCount(userCount(m_users, chip->filter()));
    }
}

// Single place where state becomes visible; whatever changes the users, the search text, the
// filter, the error or the loading flag has to call it afterwards. Loading takes precedence over
// rows, and rows over the empty page.
void UserRolesManagementView::render() {
    rebuildChips();
    // The index is asked only when it has as many entries as there are users; otherwise nothing is
    // shown, since its positions could point past the end of the list.
    m_shown = m_index.size() == m_users.size() ? m_index.filter(m_users, m_searchText, m_filter)
                                                : std::vector<std::size_t>{};
    m_error->setText(m_errorMessage ? tr("Couldn't load the profiles: %1").arg(*m_errorMessage) : QString());
    m_error->setVisible(m_errorMessage.has_value());
    if (m_isLoading) {
        m_stack->setCurrentWidget(m_loadingPage);
    } else if (!m_shown.empty()) {
        // The model gets its own copy of the positions but only the address of the users. During a
        // load this step is skipped, and the old rows remain valid because m_users is not replaced
        // until the read is done.
        m_model->setRows(&m_users, m_shown);
        m_stack->setCurrentWidget(m_listPage);
    } else {
        // The rows are cleared even though the list is hidden. Positions from a longer earlier
        // list, say 0 to 9 when only 3 users are left, would otherwise point past the end.
        m_model->setRows(&m_users, {});
        // The wording depends on the search text alone, not on the selected chip.
        const auto empty = emptyState(m_searchText);
        m_emptyTitle->setText(empty.title);
        m_emptyMessage->setText(empty.message);
        m_stack->setCurrentWidget(m_emptyPage);
    }
    // Sent on each render, changed or not: a load sends it once when it starts and once when it
    // ends.
    emit stateChanged();
}

} // namespace PeloxAdminKit

#include "moc_UserRolesManagementView.cpp"
