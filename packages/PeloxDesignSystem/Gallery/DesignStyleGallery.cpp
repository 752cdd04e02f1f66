// The design system's style gallery pages: cards, lists, fields, progress and
// the design kit's standard controls, each in its states and densities.
#include "PeloxDesignSystem/Gallery/DesignStyleGallery.h"


#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/CardStyles.h"
#include "PeloxDesignSystem/DesignGlyph.h"
#include "PeloxDesignSystem/DisclosureStyles.h"
#include "PeloxDesignSystem/FieldStyles.h"
#include "PeloxDesignSystem/ListStyles.h"
#include "PeloxDesignSystem/OvalynControlStyles.h"
#include "PeloxDesignSystem/ProgressStyles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

namespace PeloxDesignSystem {

namespace {



// A captioned column of examples.
QVBoxLayout* column(QGridLayout* grid, int row, int col, const QString& caption) {
    auto* box = new QVBoxLayout;
    box->setSpacing(10);
    box->addWidget(new DesignLabel(caption, DesignTypographyRole::caption, DesignLabel::Tone::secondary));
    // Adding the box to a grid already installed on the page gives the caption its parent, and
    // does the same for widgets the caller adds to the returned box later. Top alignment keeps a
    // short column from being spread over the height of a taller neighbour.
    grid->addLayout(box, row, col, Qt::AlignTop);
    return box;
}

// A page of two equal columns of examples, filled by `fill`.
QWidget* page(QWidget* parent, const std::function<void(QGridLayout*)>& fill) {
    // Widgets placed in the grid become children of this page, so deleting the page deletes its
    // examples.
    auto* widget = new QWidget(parent);
    auto* grid = new QGridLayout(widget);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(20);
    // The callback runs before page() returns and is not kept, so it may safely use anything that
    // lives for the length of the call.
    fill(grid);
    // Equal stretch factors share spare width evenly between the two columns.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return widget;
}

// A subtree drawn in the compact density of the same theme.
void makeCompact(QWidget* root) {
    // Works on a copy of the theme found for the root at the time of the call, changes the density
    // alone and installs the result on that root, so its siblings keep their own density.
    DesignTheme theme = designTheme(root);
    theme.density = DesignDensity::compact;
    installDesignTheme(root, theme);
}

// Builds the card first and hands it to the button as its content. The selected look is fixed
// through the constructor, while the disabled look comes from the ordinary enabled flag.
CardButton* cardButton(const QString& title, const QString& body, bool selected, bool enabled) {
    auto* box = new BrandCardGroupBox(title);
    box->contentLayout()->addWidget(BrandCardGroupBox::bodyLabel(body));
    auto* button = new CardButton(box, selected);
    button->setEnabled(enabled);
    return button;
}

} // namespace

// Stacks the group boxes on the left and the card buttons on the right, both in the grid's first
// row. The widgets are created without parents and get the page as their parent when they are
// added to a column.
QWidget* makeDesignCardsGallery(QWidget* parent) {
    return page(parent, [](QGridLayout* grid) {
        auto* boxes = column(grid, 0, 0, QStringLiteral("Card group boxes"));
        auto* labelled = new BrandCardGroupBox(QStringLiteral("Buying power"));
        labelled->contentLayout()->addWidget(
            BrandCardGroupBox::bodyLabel(QStringLiteral("$48,210.35 available for options, settled cash only.")));
        boxes->addWidget(labelled);
        auto* unlabelled = new BrandCardGroupBox;
        unlabelled->contentLayout()->addWidget(
            BrandCardGroupBox::bodyLabel(QStringLiteral("A card without a label shows its content alone.")));
        boxes->addWidget(unlabelled);
        auto* contrast = new BrandCardGroupBox(QStringLiteral("Increased contrast"));
        contrast->contentLayout()->addWidget(
            BrandCardGroupBox::bodyLabel(QStringLiteral("The filled card draws a border only here.")));
        // The environment value is set on this one box, so the two boxes above it still show their
        // normal look.
        SharedInterfaces::setEnvironment<DesignSystemIncreasedContrastKey>(contrast, true);
        boxes->addWidget(contrast);

        auto* buttons = column(grid, 0, 1, QStringLiteral("Card buttons: plain, selected, disabled"));
        // The last two arguments are selected and enabled, so the three cards read as plain
        // (false, true), selected (true, true) and disabled (false, false).
        buttons->addWidget(
            cardButton(QStringLiteral("Straddle"), QStringLiteral("Both sides at the money."), false, true));
        buttons->addWidget(
            cardButton(QStringLiteral("Strangle"), QStringLiteral("Selected: accent border inside."), true, true));
        buttons->addWidget(
            cardButton(QStringLiteral("Iron condor"), QStringLiteral("Disabled at 0.45."), false, false));
    });
}

// Puts the accessory rows above a list in the left column and a table in the right one. The list
// and table are standard Qt views that get their look from the treatment functions, so each is
// filled before its treatment is applied.
QWidget* makeDesignListsGallery(QWidget* parent) {
    return page(parent, [](QGridLayout* grid) {
        auto* accessories = column(grid, 0, 0, QStringLiteral("Accessory buttons and selection toggles"));
        // Builds the same row twice, first in the page's density and then in compact, so the two
        // can be compared one above the other.
        for (bool compact : {false, true}) {
            // Each row gets a widget of its own because a theme is installed on a widget, not on a
            // layout.
            auto* host = new QWidget;
            auto* row = new QHBoxLayout(host);
            // Without this the host's default layout margins would indent the row from the caption
            // above it.
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(new BrandListAccessoryButton(QStringLiteral("Edit")));
            row->addWidget(new BrandListAccessoryButton(QStringLiteral("Pinned"), true));
            auto* disabled = new BrandListAccessoryButton(QStringLiteral("Export"));
            disabled->setEnabled(false);
            row->addWidget(disabled);
            row->addWidget(BrandListAccessoryButton::icon(QString::fromLatin1(DesignGlyph::listGrabber),
                                                          QStringLiteral("Reorder")));
            row->addWidget(new BrandListSelectionToggle(QStringLiteral("SPY"), false));
            row->addWidget(new BrandListSelectionToggle(QStringLiteral("QQQ"), true));
            // The stretch takes up the spare width, so the buttons stay at their natural size on
            // the leading side.
            row->addStretch();
            if (compact) {
                makeCompact(host);
            }
            accessories->addWidget(host);
        }

        auto* lists = column(grid, 1, 0, QStringLiteral("List with the list and row treatments"));
        auto* list = new QListView;
        // A view does not own its model, so the list is passed as the model's parent and the two
        // are deleted together.
        list->setModel(new QStringListModel({QStringLiteral("SPY 0DTE straddle"), QStringLiteral("QQQ breakout"),
                                             QStringLiteral("IWM mean reversion"), QStringLiteral("TSLA strangle")},
                                            list));
        // Needs the model to be in place, since the index comes from it. Rows count from 0, so
        // this picks "QQQ breakout" and shows the selected row's look.
        list->setCurrentIndex(list->model()->index(1, 0));
        brandListTreatment(list);
        brandListRowTreatment(list);
        // A list view's size hint does not follow its number of rows, so the example gets a set
        // height.
        list->setFixedHeight(150);
        lists->addWidget(list);

        auto* tables = column(grid, 0, 1, QStringLiteral("Table with the table treatment"));
        // Starts with no rows and four columns, matching the four header labels; the loop below
        // appends one row for each list of cells.
        auto* model = new QStandardItemModel(0, 4);
        model->setHorizontalHeaderLabels({QStringLiteral("Symbol"), QStringLiteral("Strike"), QStringLiteral("Bid"),
                                          QStringLiteral("Ask")});
        const QList<QStringList> rows = {{"SPY", "512", "1.42", "1.45"}, {"SPY", "513", "0.98", "1.01"},
                                         {"QQQ", "440", "2.10", "2.14"}, {"IWM", "205", "0.55", "0.58"},
                                         {"TSLA", "180", "3.30", "3.40"}, {"NVDA", "900", "8.15", "8.30"}};
        for (const QStringList& cells : rows) {
            QList<QStandardItem*> items;
            for (const QString& cell : cells) {
                items << new QStandardItem(cell);
            }
            // The model takes ownership of the items in the row, so they need no parent or cleanup
            // here.
            model->appendRow(items);
        }
        auto* table = new QTableView;
        // The model is created before the table, so it gets its parent only now; setModel() alone
        // would not make the table own it.
        model->setParent(table);
        table->setModel(model);
        table->verticalHeader()->hide();
        // The last column widens to the table's edge, so no empty strip is left beside the cells.
        table->horizontalHeader()->setStretchLastSection(true);
        // Selects the third row, QQQ 440, to show the selection among ordinary rows. It has to
        // follow setModel(), because before that there is no row to select.
        table->selectRow(2);
        brandTableTreatment(table);
        table->setFixedHeight(260);
        tables->addWidget(table);
    });
}

// Shows the text fields above the search fields on the left, and the form controls above the text
// labels on the right. Each state is reached through the widgets' public setters, so the examples
// go through the same code as fields in use.
QWidget* makeDesignFieldsGallery(QWidget* parent) {
    return page(parent, [](QGridLayout* grid) {
        auto* fields = column(grid, 0, 0, QStringLiteral("Text fields: empty, with a value, increased contrast"));
        auto* empty = new BrandTextField(QStringLiteral("Display name"));
        // The placeholder repeats the title because the floating title is hidden while the field
        // is empty and unfocused; without it nothing would name the field.
        empty->lineEdit()->setPlaceholderText(QStringLiteral("Display name"));
        fields->addWidget(empty);
        auto* filled = new BrandTextField(QStringLiteral("Account nickname"));
        // Setting the text emits textChanged, which makes the field show its floating title and
        // tighten its insets without having focus.
        filled->lineEdit()->setText(QStringLiteral("Research IRA"));
        fields->addWidget(filled);
        auto* contrast = new BrandTextField(QStringLiteral("Watchlist"));
        contrast->lineEdit()->setText(QStringLiteral("Index ETFs"));
        // currentFocusBorder() reads this key for the field it draws, so the contrast border can
        // be seen here without giving the field focus.
        SharedInterfaces::setEnvironment<DesignSystemIncreasedContrastKey>(contrast, true);
        fields->addWidget(contrast);

        auto* searches = column(grid, 1, 0, QStringLiteral("Search fields: empty, with text, compact"));
        auto* search = new BrandSearchField;
        search->setPlaceholderText(QStringLiteral("Search symbols"));
        // The field is still empty, so the clear button stays hidden until something is typed.
        search->setClearsText(true);
        searches->addWidget(search);
        auto* typed = new BrandSearchField;
        // The order of this call and setText() does not matter, since each of them refreshes the
        // look; with both in place the clear button shows.
        typed->setClearsText(true);
        typed->setText(QStringLiteral("SPY 512C"));
        searches->addWidget(typed);
        auto* compactSearch = new BrandSearchField;
        compactSearch->setClearsText(true);
        compactSearch->setText(QStringLiteral("compact"));
        // The compact theme is installed on the field itself, so the two search fields above keep
        // the page's density.
        makeCompact(compactSearch);
        searches->addWidget(compactSearch);

        auto* forms = column(grid, 0, 1, QStringLiteral("Disclosure groups, form rows, switches"));
        auto* details = new QWidget;
        auto* detailRows = new QVBoxLayout(details);
        // Drops the layout's default margins, so the rows line up with the edges of the content
        // area that the disclosure group gives them.
        detailRows->setContentsMargins(0, 0, 0, 0);
        auto* profile = new QComboBox;
        profile->addItems({QStringLiteral("Safe"), QStringLiteral("Aggressive")});
        detailRows->addWidget(new BrandFormRow(QStringLiteral("Risk profile"), profile));
        // This switch has no text of its own because the form row names it, so its size hint is
        // only as wide as the track.
        detailRows->addWidget(new BrandFormRow(QStringLiteral("Stream quotes"), new BrandSwitch));
        auto* expanded = new BrandDisclosureGroup(QStringLiteral("Advanced options"), details);
        // Opened from code so that the two form rows can be seen at once.
        expanded->setExpanded(true);
        forms->addWidget(expanded);
        auto* collapsedContent = new DesignLabel(QStringLiteral("Hidden"), DesignTypographyRole::body);
        forms->addWidget(new BrandDisclosureGroup(QStringLiteral("Execution model"), collapsedContent));
        auto* small = new BrandDisclosureGroup(
            QStringLiteral("Small control size"), new DesignLabel(QStringLiteral("Hidden"), DesignTypographyRole::body));
        small->setControlSize(ControlSize::small);
        forms->addWidget(small);
        auto* on = new BrandSwitch(QStringLiteral("Premium exits"));
        // The switch is not visible yet, so its knob jumps straight to 1 instead of sliding there
        // when the page opens.
        on->setChecked(true);
        forms->addWidget(on);

        auto* labels = column(grid, 1, 1, QStringLiteral("Text labels by control size, disabled"));
        auto* labelRow = new QHBoxLayout;
        labelRow->addWidget(new BrandTextLabel(QStringLiteral("Small"), ControlSize::small));
        labelRow->addWidget(new BrandTextLabel(QStringLiteral("Regular"), ControlSize::regular));
        labelRow->addWidget(new BrandTextLabel(QStringLiteral("Large"), ControlSize::large));
        auto* disabled = new BrandTextLabel(QStringLiteral("Disabled"), ControlSize::regular);
        disabled->setEnabled(false);
        labelRow->addWidget(disabled);
        // The labels had no parent while the row stood alone; adding the row to the column gives
        // them the page as parent.
        labels->addLayout(labelRow);
    });
}

// Lists progress views on the left, from none done to an unknown amount, and rows of step tracks
// on the right.
QWidget* makeDesignProgressGallery(QWidget* parent) {
    return page(parent, [](QGridLayout* grid) {
        auto* bars = column(grid, 0, 0, QStringLiteral("Progress views"));
        bars->addWidget(new BrandProgressView(QStringLiteral("Exporting runs"), 0.0));
        bars->addWidget(new BrandProgressView(QStringLiteral("Downloading candles"), 0.42));
        // A value above 1 shows what the view makes of a fraction beyond complete.
        bars->addWidget(new BrandProgressView(QStringLiteral("Back-test finished"), 1.7));
        bars->addWidget(new BrandProgressView(QStringLiteral("Without a read-out"), 0.66, false));
        // Passing no value stands for work whose progress cannot be measured, which differs from
        // the 0.0 of the first bar.
        bars->addWidget(new BrandProgressView(QStringLiteral("Waiting for the chain"), std::nullopt));

        auto* steps = column(grid, 0, 1, QStringLiteral("Progress tracks: inactive, active, completed"));
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new BrandProgressTrack(QStringLiteral("Connect"), ProgressTrackState::completed));
        row->addWidget(new BrandProgressTrack(QStringLiteral("Pick contracts"), ProgressTrackState::active));
        row->addWidget(new BrandProgressTrack(QStringLiteral("Review"), ProgressTrackState::inactive));
        steps->addLayout(row);
        auto* longRow = new QHBoxLayout;
        longRow->setSpacing(8);
        // Pairs a long label with a short one in the same row, so the wrapped text can be checked
        // against a neighbour that needs a single line.
        longRow->addWidget(
            new BrandProgressTrack(QStringLiteral("A long step label wraps below its track instead of being cut"),
                                   ProgressTrackState::active));
        longRow->addWidget(new BrandProgressTrack(QStringLiteral("Done"), ProgressTrackState::completed));
        steps->addLayout(longRow);
    });
}

// A card-coloured panel that lets the editor's missing background show.
class EditorCard : public DesignThemed<QWidget> {
public:
    EditorCard() {
        auto* layout = new QVBoxLayout(this);
        // With no margins the editor covers the whole card, so any background it painted itself
        // would hide the card's colour.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* editor = new OvalynTextEditor;
        editor->setPlainText(QStringLiteral("Notes for tomorrow's open: watch the 512 strike, VWAP reclaim first."));
        layout->addWidget(editor);
        setFixedHeight(150);
    }

protected:
    // Reads the colour and corner radius from the current theme at each paint and stores neither,
    // so a repaint after a theme change needs no other step.
    void paintEvent(QPaintEvent*) override {
        const DesignTheme theme = currentDesignTheme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without this the painter's default pen would draw a thin outline around the card.
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.cardBackground);
        painter.drawRoundedRect(QRectF(rect()), theme.cardRadius, theme.cardRadius);
    }
};

// Shows the kit's toggles, checkboxes and progress bars on the left, and its text labels and
// editor on the right.
QWidget* makeDesignKitControlsGallery(QWidget* parent) {
    return page(parent, [](QGridLayout* grid) {
        auto* toggles = column(grid, 0, 0, QStringLiteral("Button toggles and checkboxes"));
        auto* toggleRow = new QHBoxLayout;
        toggleRow->addWidget(new OvalynButtonToggle(QStringLiteral("Off")));
        auto* onToggle = new OvalynButtonToggle(QStringLiteral("On"));
        onToggle->setChecked(true);
        toggleRow->addWidget(onToggle);
        auto* disabledToggle = new OvalynButtonToggle(QStringLiteral("Disabled"));
        disabledToggle->setEnabled(false);
        toggleRow->addWidget(disabledToggle);
        toggleRow->addStretch();
        toggles->addLayout(toggleRow);
        auto* checked = new OvalynCheckbox(QStringLiteral("Include extended hours"));
        checked->setChecked(true);
        toggles->addWidget(checked);
        toggles->addWidget(new OvalynCheckbox(QStringLiteral("Allow 0DTE")));

        auto* progress = column(grid, 1, 0, QStringLiteral("Progress bars"));
        auto* bar = new OvalynProgressBar;
        bar->setValue(64);
        progress->addWidget(bar);
        auto* busy = new OvalynProgressBar;
        // A range from 0 to 0 is Qt's way of marking a progress bar as busy, with no known end.
        busy->setRange(0, 0);
        progress->addWidget(busy);

        auto* labels = column(grid, 0, 1, QStringLiteral("Text labels: large, medium, small"));
        // Walks the kit's own list of sizes, so a size added to that list appears here without a
        // change to this page.
        for (OvalynLabelSize size : allOvalynLabelSizes) {
            // The size's name is passed with its length because the text behind data() need not
            // end in a null character.
            labels->addWidget(new OvalynTextLabel(
                QStringLiteral("The %1 label keeps the design kit's size in every density")
                    .arg(QString::fromLatin1(toString(size).data(), static_cast<qsizetype>(toString(size).size()))),
                size));
        }
        auto* editor = column(grid, 1, 1, QStringLiteral("Text editor on a card"));
        editor->addWidget(new EditorCard);
    });
}

} // namespace PeloxDesignSystem
