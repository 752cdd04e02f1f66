#include "testing/DemoPeers/DemoChatCompletions.h"

#include "platform/Clock/TimeSource.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <chrono>

namespace Testing {

namespace {

// The words must be single, lower-case and made of a to z only, because prompts are lowered and
// split on everything else before they are compared. Each colour comes as a light and a dark
// variant.
struct Palette {
    const char* name;
    // Words of a prompt that call for it.
    QStringList words;
    const char* primaryLight;
    const char* primaryDark;
    const char* secondaryLight;
    const char* secondaryDark;
    const char* accentLight;
    const char* accentDark;
};

// The order matters twice: an earlier palette wins when a prompt fits several, and the hash
// fallback picks by position, so reordering or adding entries changes the themes of existing
// prompts. The list is static, so references into it stay valid after the call.
const std::vector<Palette>& palettes() {
    static const std::vector<Palette> all{
        {"Ocean", {"ocean", "sea", "blue", "sky", "calm", "water", "navy"},
         "#0066CC", "#3B82F6", "#0E7490", "#22D3EE", "#F59E0B", "#FBBF24"},
        {"Forest", {"forest", "green", "nature", "leaf", "mint", "garden", "earth"},
         "#1E7B45", "#34C759", "#6B4F2A", "#C8A46B", "#B45309", "#F59E0B"},
        {"Violet", {"purple", "violet", "lavender", "night", "galaxy", "space", "midnight"},
         "#6D28D9", "#A78BFA", "#BE185D", "#F472B6", "#0891B2", "#67E8F9"},
        {"Sunset", {"sunset", "orange", "red", "warm", "fire", "autumn", "coral"},
         "#C2410C", "#FB923C", "#9F1239", "#FB7185", "#A16207", "#FACC15"},
        {"Slate", {"minimal", "minimalist", "gray", "grey", "mono", "monochrome", "clean"},
         "#334155", "#94A3B8", "#475569", "#CBD5E1", "#0369A1", "#38BDF8"},
    };
    return all;
}

QJsonObject pair(const char* light, const char* dark) {
    return {{QStringLiteral("light"), QString::fromLatin1(light)}, {QStringLiteral("dark"), QString::fromLatin1(dark)}};
}

// An exact, case-sensitive palette name wins outright. An empty or unknown name falls through to
// the prompt's words, then to the hash, so there is always a result.
const Palette& paletteFor(const QString& prompt, const QString& named) {
    for (const Palette& palette : palettes()) {
        if (!named.isEmpty() && named == QLatin1String(palette.name)) return palette;
    }
    const QStringList words = prompt.toLower().split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts);
    // Palettes are the outer loop, so list order beats word order: "green sea" gives Ocean, not
    // Forest. Whole words are compared, so "greenish" matches nothing.
    for (const Palette& palette : palettes()) {
        for (const QString& word : words) {
            if (palette.words.contains(word)) return palette;
        }
    }
    // A prompt that names no palette still gets the same one every time.
    const QByteArray digest = QCryptographicHash::hash(prompt.toUtf8(), QCryptographicHash::Sha256);
    // The cast keeps the byte within 0 to 255 where char is signed. With five palettes, a first
    // byte of 203 leaves 3, which is Sunset.
    return palettes()[static_cast<unsigned char>(digest[0]) % palettes().size()];
}

// Words that join a name to what follows it ("green with amber", "blues for
// late nights"): a name never ends on one.
bool isJoiningWord(const QString& word) {
    static const QStringList joining{"a",  "an", "and", "as",   "at",   "by",   "for",  "from", "in",
                                     "of", "on", "or",  "that", "the",  "to",   "with", "without"};
    return joining.contains(word.toLower());
}

// The prompt's words up to the first joining word after the name began, at
// most four, each capitalised; the palette's name when there are none.
QString themeName(const QString& prompt, const Palette& palette) {
    // Apostrophes and hyphens stay inside a word, so "sea-green" counts as one word here, although
    // the palette search splits it in two.
    const QStringList words = prompt.split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}'-]+")), Qt::SkipEmptyParts);
    QStringList capitalised;
    for (const QString& word : words) {
        if (isJoiningWord(word)) {
            // Joining words are skipped before the name begins and end it afterwards: "a calm sea
            // with amber" drops "a", takes two words and stops at "with", giving "Calm Sea".
            if (capitalised.isEmpty()) continue;
            break;
        }
        capitalised.append(word.left(1).toUpper() + word.mid(1));
        if (capitalised.size() == 4) break;
    }
    return capitalised.isEmpty() ? QString::fromLatin1(palette.name) : capitalised.join(QLatin1Char(' '));
}

// The code may be null; the reply then still has the "code" key, with a JSON null as its value.
QByteArray errorBody(const QString& message, const char* type, const char* code) {
    QJsonObject error{{QStringLiteral("message"), message}, {QStringLiteral("type"), QString::fromLatin1(type)}};
    error.insert(QStringLiteral("code"), code ? QJsonValue(QString::fromLatin1(code)) : QJsonValue());
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(QJsonDocument::Compact);
}

} // namespace

DemoChatCompletions::DemoChatCompletions(const Clock::TimeSource& clock, QString key)
    : m_clock(clock), m_key(std::move(key)) {
    // The condition accepts every request, which makes this the fallback: a path without a route
    // of its own gets a 404 with an error body in the same shape as the other refusals.
    m_server.routeWhere([](const RecordedRequest&) { return true; })
        .respond(HttpResponse::json(errorBody(QStringLiteral("Unknown request URL."), "invalid_request_error",
                                              "unknown_url"),
                                    404));
    // The handler holds this object's address, so the object must neither move nor go away while
    // the server can still call it.
    m_server.route("POST", QStringLiteral("/v1/chat/completions")).respondWith([this](const RecordedRequest& request) {
        return answer(request);
    });
}

// The address ends at the version part; a client adds "/chat/completions" to reach the route
// above.
QUrl DemoChatCompletions::baseUrl() const { return m_server.url(QStringLiteral("/v1")); }

// Gives the names in list order and in the exact spelling that the palette lookup accepts.
QStringList DemoChatCompletions::paletteNames() {
    QStringList names;
    for (const Palette& palette : palettes()) names.append(QString::fromLatin1(palette.name));
    return names;
}

// The palette is chosen first because the name falls back to the palette's own when the prompt
// leaves no usable word.
QString DemoChatCompletions::themeFor(const QString& userPrompt, const QString& paletteName) {
    const Palette& palette = paletteFor(userPrompt, paletteName);
    const QString name = themeName(userPrompt, palette);
    QString slug = name.toLower();
    // Each run of other characters becomes one hyphen, so "Calm Sea" turns into "calm-sea".
    slug.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    // Both values go in with a single call, so a "%1" typed in the prompt is not taken for a
    // placeholder. Line breaks are folded into spaces and the quote stops at 120 characters.
    QString description = QStringLiteral("A %1 theme made by the demonstration server for \"%2\"")
                              .arg(QString::fromLatin1(palette.name).toLower(), userPrompt.simplified().left(120));
    // Plain strings name system colours, while pairs give fixed light and dark values. Only the
    // brand colours, "info" and "buttonPrimary" follow the palette; the rest are the same in all
    // themes.
    const QJsonObject colors{
        {QStringLiteral("primaryBackground"), QStringLiteral("systemBackground")},
        {QStringLiteral("secondaryBackground"), pair("#F5F7FA", "#1A1D24")},
        {QStringLiteral("tertiaryBackground"), pair("#FFFFFF", "#242829")},
        {QStringLiteral("primaryText"), QStringLiteral("label")},
        {QStringLiteral("secondaryText"), QStringLiteral("secondaryLabel")},
        {QStringLiteral("tertiaryText"), QStringLiteral("tertiaryLabel")},
        {QStringLiteral("brandPrimary"), pair(palette.primaryLight, palette.primaryDark)},
        {QStringLiteral("brandSecondary"), pair(palette.secondaryLight, palette.secondaryDark)},
        {QStringLiteral("brandAccent"), pair(palette.accentLight, palette.accentDark)},
        {QStringLiteral("success"), pair("#34C759", "#30D158")},
        {QStringLiteral("error"), pair("#FF3B30", "#FF453A")},
        {QStringLiteral("warning"), pair("#FF9500", "#FF9F0A")},
        {QStringLiteral("info"), pair(palette.primaryLight, palette.primaryDark)},
        {QStringLiteral("buttonPrimary"), pair(palette.primaryLight, palette.primaryDark)},
        {QStringLiteral("buttonSecondary"), pair("#E5E5EA", "#3A3A3C")},
        {QStringLiteral("inputBackground"), pair("#FFFFFF", "#1C1C1E")},
        {QStringLiteral("inputBorder"), pair("#D1D1D6", "#424245")},
        {QStringLiteral("separator"), pair("#E5E5EA", "#424245")},
    };
    // The id depends on the name alone, so two prompts that shorten to the same name share an id.
    // With the prefix it is at most 45 characters long.
    const QJsonObject file{
        {QStringLiteral("id"), QStringLiteral("demo-") + slug.left(40)},
        {QStringLiteral("name"), name},
        {QStringLiteral("description"), description},
        {QStringLiteral("category"), QStringLiteral("ai-generated")},
        {QStringLiteral("colors"), colors},
    };
    return QString::fromUtf8(QJsonDocument(file).toJson(QJsonDocument::Indented));
}

HttpResponse DemoChatCompletions::answer(const RecordedRequest& request) {
    // The key is checked before the body is looked at, so a wrong key gets 401 even when the body
    // is malformed. The header must match in full, "Bearer " included.
    if (request.header("Authorization") != QByteArrayLiteral("Bearer ") + m_key.toUtf8()) {
        return HttpResponse::json(errorBody(QStringLiteral("Incorrect API key provided."), "invalid_request_error",
                                            "invalid_api_key"),
                                  401);
    }
    QJsonParseError parseError;
    // Text that does not parse leaves an empty document, so the lookups below find nothing and the
    // check after the loop turns it into a 400.
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
    const QJsonObject body = document.object();
    const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
    QString prompt;
    bool hasPrompt = false;
    for (const QJsonValue& message : messages) {
        const QJsonObject object = message.toObject();
        if (object.value(QStringLiteral("role")).toString() == QLatin1String("user") &&
            object.value(QStringLiteral("content")).isString()) {
            // Later user messages overwrite earlier ones, so the last one counts. The separate
            // flag lets an empty message pass as a prompt, which a test for empty text would
            // refuse.
            prompt = object.value(QStringLiteral("content")).toString();
            hasPrompt = true;
        }
    }
    if (parseError.error != QJsonParseError::NoError || !document.isObject() ||
        !body.value(QStringLiteral("model")).isString() || !hasPrompt) {
        return HttpResponse::json(errorBody(QStringLiteral("The request needs a model and a user message."),
                                            "invalid_request_error", nullptr),
                                  400);
    }
    // A second attempt names the first one's error and then repeats the
    // original request; the theme follows that request.
    const QLatin1String original("Original request: ");
    // The last marker is used, and the request runs to the next blank line: "Original request:
    // calm sea", a blank line and further instructions leave "calm sea". Without a blank line the
    // search gives -1, for which left() returns the whole rest.
    if (const qsizetype at = prompt.lastIndexOf(original); at >= 0) {
        prompt = prompt.mid(at + original.size());
        prompt = prompt.left(prompt.indexOf(QLatin1String("\n\n"))).trimmed();
    }
    const QString content = themeFor(prompt);
    const auto created =
        std::chrono::duration_cast<std::chrono::seconds>(m_clock.now().time_since_epoch()).count();
    // Counted only once the checks have passed, so refused requests use up no number and the first
    // reply is "chatcmpl-demo-1".
    ++m_completions;
    // The model is echoed from the request. Token counts are a rough quarter of the sizes, and the
    // total divides the sum, so it can exceed the two parts: sizes 7 and 5 give 1 and 1, but a
    // total of 3.
    const QJsonObject reply{
        {QStringLiteral("id"), QStringLiteral("chatcmpl-demo-%1").arg(m_completions)},
        {QStringLiteral("object"), QStringLiteral("chat.completion")},
        {QStringLiteral("created"), static_cast<qint64>(created)},
        {QStringLiteral("model"), body.value(QStringLiteral("model")).toString()},
        {QStringLiteral("choices"),
         QJsonArray{QJsonObject{
             {QStringLiteral("index"), 0},
             {QStringLiteral("message"),
              QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), content}}},
             {QStringLiteral("finish_reason"), QStringLiteral("stop")}}}},
        {QStringLiteral("usage"),
         QJsonObject{{QStringLiteral("prompt_tokens"), static_cast<qint64>(request.body.size() / 4)},
                     {QStringLiteral("completion_tokens"), static_cast<qint64>(content.size() / 4)},
                     {QStringLiteral("total_tokens"), static_cast<qint64>((request.body.size() + content.size()) / 4)}}},
    };
    // A moment's wait, so the generator's progress shows as it would.
    return HttpResponse::json(QJsonDocument(reply).toJson(QJsonDocument::Compact)).delayedBy(std::chrono::milliseconds(300));
}

} // namespace Testing
