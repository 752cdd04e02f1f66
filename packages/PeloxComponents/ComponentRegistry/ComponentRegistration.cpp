/*
 * Builds the built-in catalogue as an ordered list of pairs, a function that makes a metadata
 * record and the id of that record, and feeds it to a registry. registerAll walks the list, looks
 * up the preview builder by id and hands both to register_, then reports the registry's size on
 * the console. builtInMetadata runs the same functions without touching a registry. The shared
 * registry is created here with registerAll as its catalogue, which runs on its first query and
 * not on construction. List order matters, because exports and the platform queries keep it.
 */
#include "PeloxComponents/ComponentRegistry/ComponentRegistration.h"

#include "PeloxComponents/ComponentRegistry/ComponentPreviews.h"
#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"

#include <functional>

namespace PeloxComponents {

namespace {

using Category = ComponentCategory;

// Appends the extension to a path relative to the PeloxComponents source folder:
// "Components/Cards/Card/Card" becomes "Components/Cards/Card/Card.cpp".
// ComponentRegistry::sourcePath later puts the package root and "/Sources/PeloxComponents/" in
// front, so the path must not start with a slash.
QString kitSource(const char* path) { return QString::fromLatin1(path) + QStringLiteral(".cpp"); }

// Turns the literals of one catalogue entry into a record. The id is read as Latin-1 and must stay
// within it, while name and purpose may hold any UTF-8 text. The lists are taken by value so that
// they can be moved into the record.
ComponentMetadata catalogRecord(const char* id, const char* name, Category category, const char* purpose,
                                const PlatformSupport& platforms, QStringList placements,
                                AccessibilityRequirements accessibility, QStringList views, QStringList modifiers,
                                QStringList bestPractices, QStringList tags, QString fileName) {
    // The values are matched to the members of ComponentMetadata by position. Several of them are
    // string lists, so a swap of, say, best practices and tags would still compile and put the
    // text in the wrong place. Views and modifiers share one nested member, hence the inner
    // braces.
    return {QString::fromLatin1(id),  QString::fromUtf8(name),  category,
            QString::fromUtf8(purpose), platforms,             std::move(placements),
            accessibility,             {std::move(views), std::move(modifiers)},
            std::move(bestPractices),  std::move(tags),        std::move(fileName)};
}

// Shared by the three artwork records, which differ here from the standard requirements used by
// most other entries. The values are positional.
constexpr AccessibilityRequirements artworkAccessibility{0, false, false, false, true};

using CatalogEntry = std::pair<ComponentMetadataBuilder, const char*>;

// Lists the entries in registration order. The id stands twice in an entry, inside the record and
// beside its function, and the two must be equal: register_ files the preview under the record's
// id, but registerAll looks the preview up by the second one. A mismatch would attach the wrong
// preview, or none, without an error.
QList<CatalogEntry> catalogEntries() {
    // These locals are captured by copy in the entries below. The functions are called after this
    // one has returned, so capturing by reference would leave them reading dead locals. Copy
    // capture of a reference copies the object it refers to.
    const PlatformSupport& modern = PlatformSupport::modern();
    const PlatformSupport& standard = PlatformSupport::standard();
    const AccessibilityRequirements plain = AccessibilityRequirements::standard();
    return {
        {[=] {
             // Registered without a preview, so preview("sheet") gives null until
             // registerPreviewBuilder supplies one. A search for "sheet" finds this record alone:
             // other entries mention sheets in placements or best practices, which search does not
             // look at.
             return catalogRecord(
                 "sheet", "Sheet", Category::modals,
                 "Modal sheet presentation with glass effect support for iOS 26+ apps", modern,
                 {"fullScreen", "medium", "large", "custom"}, plain, {"Sheet"},
                 {"sheet", "presentationDetents", "glassEffect"},
                 {"Use medium detent for quick interactions, large for complex content.",
                  "Always provide a clear dismiss action (drag or button).",
                  "Enable glass effects on vibrant backgrounds for iOS 26 aesthetic.",
                  "Support dynamic type for all text content within the sheet."},
                 {"sheet", "modal", "glass", "modular", "presentation"},
                 kitSource("Components/Navigation/Sheet/Sheet"));
         },
         "sheet"},
        {[=] {
             // The tag "splitview" is what makes that spelling searchable, since the purpose
             // writes "split-view" and the query is matched as one unbroken piece of text.
             return catalogRecord(
                 "sidebar", "Sidebar", Category::navigation,
                 "Navigation sidebar with glass effect support for split-view interfaces", modern,
                 {"leading", "splitViewSidebar"}, plain, {"Sidebar", "NavigationSplitView"},
                 {"navigationSplitViewStyle", "glassEffect"},
                 {"Use sidebar for primary navigation in split-view layouts.",
                  "Provide clear visual hierarchy with sections and grouping.",
                  "Support collapse/expand on compact size classes.",
                  "Apply glass effects for iOS 26 translucent aesthetic."},
                 {"sidebar", "navigation", "glass", "modular", "splitview"},
                 kitSource("Components/Navigation/Sidebar/Sidebar"));
         },
         "sidebar"},
        {[=] {
             // A search for "popover" gives two records, this one by its name and the help kit by
             // its tag. Sorted by name, "Pelox HelpKit" comes before "Popover".
             return catalogRecord(
                 "popover", "Popover", Category::modals,
                 "Contextual popover overlay with glass effect support and arrow positioning", modern,
                 {"top", "bottom", "leading", "trailing"}, plain, {"Popover"}, {"popover", "glassEffect"},
                 {"Use popovers for contextual information or quick actions.",
                  "Position arrow to point at the triggering element.",
                  "Keep content concise; use sheets for complex interactions.",
                  "Dismiss on tap outside or explicit action."},
                 {"popover", "overlay", "glass", "modular", "contextual"},
                 kitSource("Components/Containers/Popover/Popover"));
         },
         "popover"},
        {[=] {
             // This record and the card below make up the containers category. componentsIn
             // returns them as "Card", "Hero Header", the reverse of their order here, because it
             // sorts by name.
             return catalogRecord(
                 "hero-header", "Hero Header", Category::containers,
                 "Large header with gradient and glass effect support for landing sections", modern,
                 {"top", "fullWidth"}, plain, {"HeroHeader"}, {"glassEffect", "gradient"},
                 {"Use for prominent section introductions or landing pages.",
                  "Ensure sufficient contrast between text and gradient background.",
                  "Support reduce motion by disabling animations when requested.",
                  "Keep call-to-action buttons accessible and clearly visible."},
                 {"header", "hero", "gradient", "glass", "modular", "landing"},
                 kitSource("Components/Containers/HeroHeader/HeroHeader"));
         },
         "hero-header"},
        {[=] {
             // The tag "modular" appears in no name or purpose, so a search for it works through
             // tags alone and gives Card, Hero Header, Popover, Search Bar, Sheet and Sidebar.
             return catalogRecord(
                 "card", "Card", Category::containers,
                 "Content card container with glass effect support for grouped information", modern,
                 {"inline", "grid", "list"}, plain, {"Card"}, {"glassEffect", "shadow", "cornerRadius"},
                 {"Use cards to group related content visually.",
                  "Maintain consistent padding and corner radius across cards.",
                  "Apply glass effects sparingly; solid backgrounds for dense layouts.",
                  "Support tap interactions with clear visual feedback."},
                 {"card", "container", "glass", "modular", "grouping"}, kitSource("Components/Cards/Card/Card"));
         },
         "card"},
        {[=] {
             // Describes a group of views, so the file name is a folder and skips kitSource.
             // sourcePath then returns a path ending in a slash, which callers must not open as a
             // file.
             return catalogRecord(
                 "form-components", "Form Components", Category::forms,
                 "Collection of form inputs including TextField, SecureField, and FormSection", standard,
                 {"form", "sheet", "inline"}, plain, {"TextField", "SecureField", "FormSection", "FormFieldLabel"},
                 {"textFieldStyle", "focused"},
                 {"Always provide clear labels for form fields.", "Use appropriate keyboard types for input fields.",
                  "Validate input inline and show clear error messages.", "Support autofill where appropriate."},
                 {"form", "input", "text", "field", "validation"}, QStringLiteral("Components/Forms/"));
         },
         "form-components"},
        {[=] {
             // Carries its own platform versions instead of one of the two shared sets; the three
             // empty values are platforms without a version. None of the versions is "26.0", so
             // iOS26Components leaves this record out.
             return catalogRecord(
                 "image-picker", "Image Picker", Category::images,
                 "Image selection component with camera and photo library support",
                 PlatformSupport{QStringLiteral("16.0"), QStringLiteral("13.0"), std::nullopt, std::nullopt,
                                 std::nullopt},
                 {"sheet", "fullScreen"}, plain, {"PhotosPicker"}, {"photosPicker"},
                 {"Request photo library permission before presenting picker.",
                  "Provide clear preview of selected image.", "Support multiple selection when appropriate.",
                  "Handle permission denied gracefully."},
                 {"image", "picker", "camera", "photos"}, kitSource("Components/Images/ImagePicker"));
         },
         "image-picker"},
        {[=] {
             // Has its own accessibility values, given by position, in place of the standard ones.
             // The retry, cache and timeout hints are only text for readers of the catalogue;
             // nothing here enforces them.
             return catalogRecord(
                 "timeout-async-image", "Timeout Async Image", Category::images,
                 "Async image loading with timeout, placeholder, and error handling", standard,
                 {"inline", "card", "list"}, AccessibilityRequirements{44, true, true, false, true}, {"AsyncImage"},
                 {"task", "transition"},
                 {"Always provide a placeholder for loading state.", "Set reasonable timeout for slow networks.",
                  "Cache images when possible to reduce network requests.",
                  "Provide accessible description for meaningful images."},
                 {"image", "async", "loading", "timeout", "network"},
                 kitSource("Components/Images/TimeoutAsyncImage"));
         },
         "timeout-async-image"},
        {[=] {
             // Filed under forms, not navigation, although one placement is the navigation bar.
             // componentsIn(forms) therefore gives Form Components, Search Bar, Themed Date
             // Picker, Themed Picker, Themed Slider.
             return catalogRecord(
                 "search-bar", "Search Bar", Category::forms, "Search input with glass effect support and real-time filtering",
                 standard, {"navigationBar", "inline", "sheet"}, plain, {"SearchBar"}, {"searchable", "glassEffect"},
                 {"Debounce search input to avoid excessive API calls.", "Show clear button when text is entered.",
                  "Provide search suggestions when appropriate.", "Support cancel action to dismiss keyboard."},
                 {"search", "input", "filter", "glass", "modular"}, kitSource("Components/Search/SearchBar/SearchBar"));
         },
         "search-bar"},
        {[=] {
             // Shares the feedback category with the help kit, whose entry follows. That entry
             // takes its record from a public function, so its id literal has to be kept equal to
             // the one written there.
             return catalogRecord(
                 "message-view", "Message View", Category::feedback,
                 "Status message display for success, error, warning, and info states", standard,
                 {"inline", "toast", "banner"}, plain, {"MessageView"}, {"transition", "animation"},
                 {"Use appropriate color coding for message type.", "Auto-dismiss success messages after brief delay.",
                  "Keep error messages visible until user dismisses.", "Announce messages to VoiceOver for accessibility."},
                 {"message", "status", "feedback", "alert", "notification"},
                 kitSource("Components/Feedback/MessageView"));
         },
         "message-view"},
        {[] { return Kit::PeloxHelpKit::componentMetadata(); }, "pelox-helpkit"},
        {[=] {
             // The artwork constant lives at namespace scope and is used directly, so it is not
             // part of what the function captures.
             return catalogRecord(
                 "analytics-artwork", "Analytics Artwork", Category::views,
                 "Decorative analytics visualization artwork for dashboards", standard, {"background", "header", "card"},
                 artworkAccessibility, {"AnalyticsArtwork"}, {"opacity", "blur"},
                 {"Mark as decorative for accessibility (no VoiceOver).",
                  "Use subtle animations that respect reduce motion.",
                  "Keep visual weight low to not distract from content.",
                  "Support dark mode with appropriate color adjustments."},
                 {"artwork", "analytics", "decorative", "visual"}, kitSource("Components/Artwork/AnalyticsArtwork"));
         },
         "analytics-artwork"},
        {[=] {
             // A search for "analytics" finds this record and the one above; a search for
             // "artwork" also finds the next one.
             return catalogRecord(
                 "safari-analytics-artwork", "Safari Analytics Artwork", Category::views,
                 "Safari-style analytics visualization artwork", standard, {"background", "header"},
                 artworkAccessibility, {"SafariAnalyticsArtwork"}, {"opacity", "gradient"},
                 {"Use as background decoration only.", "Ensure content remains readable over artwork.",
                  "Disable animations when reduce motion is enabled."},
                 {"artwork", "safari", "analytics", "decorative"},
                 kitSource("Components/Artwork/SafariAnalyticsArtwork"));
         },
         "safari-analytics-artwork"},
        {[=] {
             // Completes the views category, which sorts as Analytics Artwork, Artwork View,
             // Safari Analytics Artwork.
             return catalogRecord(
                 "artwork-view", "Artwork View", Category::views,
                 "General purpose artwork display view for decorative elements", standard,
                 {"background", "inline", "card"}, artworkAccessibility, {"ArtworkView"}, {"aspectRatio", "clipped"},
                 {"Use for decorative, non-interactive visual elements.",
                  "Support multiple aspect ratios for different placements.",
                  "Optimize artwork assets for different screen densities."},
                 {"artwork", "view", "decorative", "visual"}, kitSource("Components/Artwork/ArtworkView"));
         },
         "artwork-view"},
        {[=] {
             // The first of four themed entries that have no preview builder yet. They are still
             // listed, searched and exported like the others; only preview gives null for them.
             return catalogRecord(
                 "themed-picker", "Themed Picker", Category::forms,
                 "SwiftUI Picker wrapper with theme support and multiple picker styles", standard,
                 {"form", "settings", "menu", "navigation"}, plain, {"ThemedPicker"}, {"pickerStyle"},
                 {"Use menu style for compact inline selection with many options.",
                  "Use segmented style for 2-5 mutually exclusive choices.",
                  "Always provide a clear label describing what's being selected.",
                  "Ensure selected value is visually distinct and clearly indicated."},
                 {"picker", "themed", "swiftui", "native", "selection", "form"},
                 kitSource("Components/SwiftUIComponents/Controls/ThemedPicker/ThemedPickerView"));
         },
         "themed-picker"},
        {[=] {
             // The file name follows the themed entries' pattern, a folder named after the
             // component and a file with "View" added: ThemedSlider/ThemedSliderView.cpp.
             return catalogRecord(
                 "themed-slider", "Themed Slider", Category::forms,
                 "SwiftUI Slider wrapper with theme support for value selection", standard,
                 {"form", "settings", "inline", "controls"}, plain, {"ThemedSlider"}, {"accentColor"},
                 {"Always define clear minimum and maximum bounds for the slider.",
                  "Use step values for discrete selections (e.g., volume levels).",
                  "Display current value when precision matters to the user.",
                  "Provide labels or icons indicating meaning of min/max values."},
                 {"slider", "themed", "swiftui", "native", "range", "value"},
                 kitSource("Components/SwiftUIComponents/Controls/ThemedSlider/ThemedSliderView"));
         },
         "themed-slider"},
        {[=] {
             // The doubled "View" in the file name is intended by the same pattern: component
             // ThemedProgressView plus "View". This is the one record in the animations category.
             return catalogRecord(
                 "themed-progressview", "Themed Progress View", Category::animations,
                 "SwiftUI ProgressView wrapper with theme support for progress indication", standard,
                 {"loading", "inline", "overlay", "status"}, plain, {"ThemedProgressView"}, {"progressViewStyle"},
                 {"Use indeterminate progress for unknown duration tasks.",
                  "Show determinate progress with percentage when duration is known.",
                  "Apply semantic colors (success, warning, error) to convey status.",
                  "Provide descriptive labels announcing progress to VoiceOver users."},
                 {"progress", "themed", "swiftui", "native", "loading", "indicator"},
                 kitSource("Components/SwiftUIComponents/Indicators/ThemedProgressView/ThemedProgressViewView"));
         },
         "themed-progressview"},
        {[=] {
             // The two spellings match in different places: "date picker" is found in the name,
             // "datepicker" in the purpose and the tags. A search for "picker" gives Image Picker,
             // Themed Date Picker and Themed Picker.
             return catalogRecord(
                 "themed-datepicker", "Themed Date Picker", Category::forms,
                 "SwiftUI DatePicker wrapper with theme support for date/time selection", standard,
                 {"form", "settings", "inline", "sheet"}, plain, {"ThemedDatePicker"}, {"datePickerStyle"},
                 {"Limit selectable date ranges when appropriate (e.g., future dates only).",
                  "Choose display components based on task: date only, time only, or both.",
                  "Use compact style for inline forms, graphical for prominent selection.",
                  "Validate selected dates and provide clear feedback for invalid ranges."},
                 {"datepicker", "themed", "swiftui", "native", "date", "time", "calendar"},
                 kitSource("Components/SwiftUIComponents/Controls/ThemedDatePicker/ThemedDatePickerView"));
         },
         "themed-datepicker"},
    };
}

} // namespace

namespace Kit::PeloxHelpKit {

// Kept outside the unnamed namespace because the header declares it for other code. The catalogue
// calls it too, so the help kit is described in one place.
ComponentMetadata componentMetadata() {
    // Lists two views, a button and a title row, under one id; the preview for that id shows the
    // title row.
    return catalogRecord(
        "pelox-helpkit", "Pelox HelpKit", Category::feedback,
        "Contextual help definitions, catalogs, tooltip buttons, and title rows for metrics, fields, and dashboard "
        "controls.",
        PlatformSupport::modern(), {"metric cards", "dashboard panels", "forms", "tables", "settings", "toolbars"},
        AccessibilityRequirements{20, true, true, true, true}, {"PeloxHelpButton", "PeloxHelpTitleRow"},
        {"help", "popover", "accessibilityLabel", "accessibilityHint"},
        {"Attach help definitions to every non-obvious metric, control, section, and table column.",
         "Keep definitions domain-owned so apps can explain their own data contracts.",
         "Use Meaning, Calculation, Source, and Operator Action consistently for operational dashboards.",
         "Provide a native .help summary in addition to tap/click popover content."},
        {"help", "tooltip", "popover", "metrics", "accessibility", "dashboard"},
        kitSource("Components/HelpKit/PeloxHelpKit"));
}

} // namespace Kit::PeloxHelpKit

namespace ComponentRegistration {

// Makes the records without registering them, so no preview is looked up, no signal is sent and
// nothing is written to the console.
QList<ComponentMetadata> builtInMetadata() {
    QList<ComponentMetadata> records;
    // The first half of an entry is a function, so this call is what creates the record.
    for (const auto& entry : catalogEntries()) records.append(entry.first());
    return records;
}

// Adds the whole catalogue to a registry. Running it twice on one registry adds nothing the second
// time, since known ids are skipped, but the console line is written again.
void registerAll(ComponentRegistry& registry, const SharedInterfaces::ConsoleLines& console) {
    // Here "metadata" names the function that makes the record, not the record itself; register_
    // calls it.
    for (const auto& [metadata, id] : catalogEntries()) {
        // The lookup may give an empty builder. register_ accepts that and stores the record
        // without a preview.
        registry.register_(metadata, componentPreviewBuilder(QString::fromLatin1(id)));
    }
    // Counts what the registry holds, not what was added: with two other components registered
    // beforehand, the line says 20, not 18. allComponents triggers registration if it has not run;
    // when called from the catalogue the flag is already set, so this does not recurse.
    const qsizetype count = registry.allComponents().size();
    console(QStringLiteral("ComponentRegistration: Registered %1 components").arg(QString::number(count)));
}

} // namespace ComponentRegistration

// Defined beside the catalogue so that the registry class itself does not depend on the built-in
// components.
ComponentRegistry& ComponentRegistry::shared() {
    // The static is initialised once, on the first call, and the object is never deleted, so it
    // stays usable while other statics are destroyed at exit. As a QObject it belongs to the
    // thread that makes this first call, which must be the UI thread.
    static ComponentRegistry* const registry =
        new ComponentRegistry([](ComponentRegistry& self) { ComponentRegistration::registerAll(self); });
    return *registry;
}

} // namespace PeloxComponents
