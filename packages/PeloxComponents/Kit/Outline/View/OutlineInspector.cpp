/*
 * Shows the details of one item in a panel beside the outline, driven by a shared state object.
 * When the state signals a change, the panel's rebuild() refreshes its header and, for another id,
 * asks the owner's callback for a new body, while the splitter's apply() sets visibility and
 * widths. The close button goes through the state too, instead of hiding the panel itself. Both
 * widgets hold the state by QPointer and check it before use, so it may be deleted before them.
 */
#include "PeloxComponents/Kit/Outline/View/OutlineInspector.h"

#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineView.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace PeloxComponents::Outline {

using namespace Symbols::Literals;

GenericInspectorContent GenericInspectorContent::fromItem(const AnyOutlineItem& item) {
    return {item.id(), item.title(), item.subtitle(), item};
}

// The default width is stored twice: m_width starts from it and changes through setWidth(), while
// m_defaultWidth keeps the original.
ThemedOutlineInspectorState::ThemedOutlineInspectorState(std::optional<GenericInspectorContent> content,
                                                         double defaultWidth, double minWidth, double maxWidth,
                                                         QObject* parent)
    : KitViewModel(parent), m_content(std::move(content)), m_width(defaultWidth), m_minWidth(minWidth),
      m_maxWidth(maxWidth), m_defaultWidth(defaultWidth) {}

void ThemedOutlineInspectorState::setPresented(bool presented) {
    if (!presented) {
        dismiss();
    }
}

void ThemedOutlineInspectorState::toggle(const GenericInspectorContent& content) {
    // Equality is by id, so toggling the same item closes the panel even if its title has changed
    // since.
    if (m_content && *m_content == content) {
        dismiss();
    } else {
        show(content);
    }
}

ThemedOutlineInspector::ThemedOutlineInspector(ThemedOutlineInspectorState* state, OutlineInspectorBody body,
                                               QWidget* parent)
    : Themed<QWidget>(parent), m_state(state), m_body(std::move(body)), m_header(new QWidget(this)),
      m_title(new QLabel(m_header)), m_subtitle(new QLabel(m_header)), m_close(new QToolButton(m_header)),
      m_layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("outlineInspector"));
    m_header->setObjectName(QStringLiteral("outlineInspectorHeader"));
    // The header paints its palette's Window colour only with auto-fill on; rebuild() sets that
    // colour.
    m_header->setAutoFillBackground(true);
    m_title->setObjectName(QStringLiteral("outlineInspectorTitle"));
    m_subtitle->setObjectName(QStringLiteral("outlineInspectorSubtitle"));
    m_close->setObjectName(QStringLiteral("outlineInspectorClose"));
    m_close->setToolTip(tr("Close"));
    m_close->setAutoRaise(true);
    m_title->setWordWrap(true);
    m_subtitle->setWordWrap(true);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    auto* headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(12, 12, 12, 12);
    headerLayout->addLayout(texts, 1);
    headerLayout->addWidget(m_close, 0, Qt::AlignTop);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_header);
    m_layout->addWidget(divider);

    connect(m_close, &QToolButton::clicked, this, [this] {
        if (m_state) {
            m_state->dismiss();
        }
    });
    connect(state, &ThemedOutlineInspectorState::changed, this, &ThemedOutlineInspector::rebuild);
    // Fills the panel from the state's initial content, so the body callback may already run
    // during construction.
    rebuild();
}

void ThemedOutlineInspector::rebuild() {
    const ResolvedTheme& current = theme();
    QPalette headerPalette = m_header->palette();
    headerPalette.setColor(QPalette::Window, current.color(ColorRole::secondaryBackground));
    m_header->setPalette(headerPalette);
    m_title->setFont(current.font(FontRole::headline));
    m_subtitle->setFont(current.font(FontRole::caption));
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, current.color(ColorRole::primaryText));
    m_title->setPalette(titlePalette);
    QPalette subtitlePalette = m_subtitle->palette();
    subtitlePalette.setColor(QPalette::WindowText, current.color(ColorRole::secondaryText));
    m_subtitle->setPalette(subtitlePalette);
    m_close->setIcon(Symbols::icon(QString::fromLatin1("xmark.circle.fill"_symbol), current.color(ColorRole::secondaryText)));

    // The conditional makes a copy, kept alive by the reference, so the content stays intact even
    // if the body callback changes the state.
    const auto& content = m_state ? m_state->content() : std::optional<GenericInspectorContent>();
    if (!content) {
        // Forgetting the shown content makes the next opening build a new body, even for the same
        // id. The old body widget stays until then.
        m_shown.reset();
        return;
    }
    m_title->setText(QString::fromStdString(content->title));
    m_subtitle->setVisible(content->subtitle.has_value());
    m_subtitle->setText(QString::fromStdString(content->subtitle.value_or(std::string())));
    // The body is built again only for other content (another id).
    if (m_shown && m_shown->id == content->id && m_content) {
        return;
    }
    m_shown = content;
    if (m_content) {
        // Deletion is deferred because the change may come from a signal of a widget inside the
        // old body, which has to survive until its handler returns.
        m_content->deleteLater();
        m_layout->removeWidget(m_content);
        m_content = nullptr;
    }
    if (m_body) {
        m_content = m_body(*content, this);
        if (m_content) {
            m_layout->addWidget(m_content, 1);
        }
    }
}

void ThemedOutlineInspector::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), theme().color(ColorRole::primaryBackground));
}

void ThemedOutlineInspector::themeDidChange() {
    Themed<QWidget>::themeDidChange();
    rebuild();
}

ThemedOutlineWithInspector::ThemedOutlineWithInspector(ThemedNativeOutlineView* outline,
                                                       ThemedOutlineInspectorState* state, OutlineInspectorBody body,
                                                       QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_state(state),
      m_inspector(new ThemedOutlineInspector(state, std::move(body), this)) {
    setObjectName(QStringLiteral("outlineWithInspector"));
    addWidget(outline);
    addWidget(m_inspector);
    // Extra space from resizing goes to the outline, while the panel holds its width.
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    setChildrenCollapsible(false);
    // The inspector connected to the same signal earlier, in its own constructor, so its content
    // is rebuilt before apply() shows it.
    connect(state, &ThemedOutlineInspectorState::changed, this, &ThemedOutlineWithInspector::apply);
    apply();
}

void ThemedOutlineWithInspector::apply() {
    if (!m_state) {
        return;
    }
    m_inspector->setVisible(m_state->isPresented());
    m_inspector->setMinimumWidth(static_cast<int>(m_state->minWidth()));
    m_inspector->setMaximumWidth(static_cast<int>(std::max(m_state->minWidth(), m_state->maxWidth())));
    if (m_state->isPresented()) {
        const int total = std::max(width(), 1);
        // std::clamp needs a lower bound no greater than the upper, so a maximum below the minimum
        // is raised to it: with a minimum of 200 and a maximum of 100, a width of 250 becomes 200.
        const int panel = static_cast<int>(std::clamp(m_state->width(), m_state->minWidth(),
                                                      std::max(m_state->minWidth(), m_state->maxWidth())));
        // With a total of 800 and a panel of 300 the outline asks for 500; it asks for at least 1
        // when the panel is wider than the splitter.
        setSizes({std::max(total - panel, 1), panel});
    }
}

} // namespace PeloxComponents::Outline

#include "moc_OutlineInspector.cpp"
