// Our client's requests against supabase-js's for the same calls. The
// fixtures beside this file (supabase-js/*.json) hold what supabase-js sent,
// recorded by supabase-js/record.mjs; each case makes the same call with our
// client against the fake back end and compares what went over the wire:
// method, path, query (decoded as the server decodes it), the Prefer, content
// and profile headers, the kind of bearer and the body.
//
// Differences that change nothing on the server are evened out first: the
// order of query items, of Prefer items and of JSON members; "return=minimal"
// (the server's default), which we send and supabase-js leaves out; members
// that supabase-js sends as null and we leave out; the Accept of plain reads;
// the Content-Type of requests without a body; and the PKCE values, which are
// new on every run.
#include "BackendFixture.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using namespace BackendTesting;
using Json = Coding::Json;
// Plain JSON compares objects whatever the order of their members.
using Canonical = nlohmann::json;

// One row of the table below. It is filled by position, so the optional members after call keep
// their order, and a row that needs a later one writes out those before it, as in nullptr, 0,
// "redirect_to".
struct Case {
    // Picks the fixture file and, with its hyphens replaced, becomes the test's name, so it has to
    // be unique in the table.
    const char* name;
    // Signs in before the requests are counted, so that the sign-in itself is not compared.
    bool signedIn;
    std::function<QCoro::Task<>(Backend::BackendClient&)> call;
    // Set where our path differs from supabase-js's on purpose.
    const char* ourPath = nullptr;
    // Our requests before the compared ones (the start of a sign-in).
    int skip = 0;
    // A query item we send and supabase-js does not, on purpose.
    const char* ourExtraItem = nullptr;
};

// Gives calls with different result types the one type that Case::call holds. The result is
// dropped because only the request matters. The task is taken by value, so it lives in this
// coroutine's frame after the lambda that made it has returned.
template<typename T>
QCoro::Task<> ignore(QCoro::Task<T> task) {
    co_await std::move(task);
}

// Works on its own copy. Only members at the top level are evened out: {"a": null, "b": 1} becomes
// {"b": 1}, while nulls in nested objects or in the rows of an array stay and are compared.
Canonical canonicalBody(Canonical body) {
    if (body.is_object()) {
        for (auto it = body.begin(); it != body.end();) {
            // erase() invalidates the iterator it is given and returns the next one, so the loop
            // advances in one of two ways.
            it = it->is_null() ? body.erase(it) : std::next(it);
        }
        // The placeholder replaces strings only. A member that one side lacks, or sends as another
        // type, still shows as a difference; just the value is left out of the comparison.
        for (const char* name : {"code_challenge", "code_verifier", "refresh_token"}) {
            if (body.contains(name) && body[name].is_string()) {
                body[name] = "<pkce>";
            }
        }
    }
    return body;
}

// For example, "return=minimal, count=exact" gives the one item "count=exact". A missing header
// arrives as an empty string and gives an empty list, the same as a header with nothing but
// return=minimal.
QStringList preferItems(const QString& prefer) {
    QStringList items;
    for (const auto& item : prefer.split(u',', Qt::SkipEmptyParts)) {
        if (item.trimmed() != QStringLiteral("return=minimal")) {
            items << item.trimmed();
        }
    }
    items.sort();
    return items;
}

// Both sides go through here, ours() and theirs() only bringing their input into the same shape,
// so a rule added here applies to both alike. Header names are looked up in lower case: ours()
// lowers them, theirs() takes the fixture's as they stand.
Canonical canonical(const QString& method, const QString& path, QList<QPair<QString, QString>> query,
                    const std::map<std::string, QString>& headers, const Canonical& body) {
    // Sorts by key and then by value, so that several conditions on one column also get a fixed
    // order.
    std::sort(query.begin(), query.end());
    Canonical items = Canonical::array();
    for (const auto& [key, value] : query) {
        // A pair becomes an array of two strings, not an object member, so a key that occurs twice
        // stays two items. The test relies on this shape when it looks for pair[0].
        items.push_back({key.toStdString(), value.toStdString()});
    }
    auto header = [&](const char* name) {
        const auto it = headers.find(name);
        return it == headers.end() ? QString() : it->second;
    };
    Canonical out = {{"method", method.toStdString()}, {"path", path.toStdString()}, {"query", items}};
    Canonical prefer = Canonical::array();
    for (const auto& item : preferItems(header("prefer"))) {
        prefer.push_back(item.toStdString());
    }
    out["prefer"] = prefer;
    // A null body stands for a request without one. Neither its content type nor an empty body is
    // then recorded.
    if (!body.is_null()) {
        // "application/json; charset=UTF-8" and "application/json;charset=utf-8" both end up as
        // the latter.
        out["content-type"] = header("content-type").toLower().remove(u' ').toStdString();
        out["body"] = canonicalBody(body);
    }
    // The one Accept that changes the answer's shape, a single object in place of an array of
    // rows. Other values leave no trace in the result.
    if (header("accept").contains(QStringLiteral("vnd.pgrst.object+json"))) {
        out["accept"] = "object";
    }
    // Recorded only when not empty, so an absent header and an empty one count as equal.
    for (const char* name : {"accept-profile", "content-profile", "x-upsert", "cache-control", "x-region"}) {
        if (!header(name).isEmpty()) {
            out[name] = header(name).toStdString();
        }
    }
    out["authorization"] = header("authorization").toStdString();
    return out;
}

// A fixture request of supabase-js, in canonical form.
Canonical theirs(const Canonical& request) {
    // The fixture's query is a list of [key, value] pairs that are already decoded, unlike the raw
    // target that ours() takes apart. All five members read here have to be present, because
    // operator[] on a const JSON object requires the key to exist.
    QList<QPair<QString, QString>> query;
    for (const auto& item : request["query"]) {
        query.append({QString::fromStdString(item[0].get<std::string>()), QString::fromStdString(item[1].get<std::string>())});
    }
    std::map<std::string, QString> headers;
    for (const auto& [name, value] : request["headers"].items()) {
        headers[name] = QString::fromStdString(value.get<std::string>());
    }
    return canonical(QString::fromStdString(request["method"].get<std::string>()),
                     QString::fromStdString(request["path"].get<std::string>()), query, headers, request["body"]);
}

// Runs the test once for each Case on top of the fake back end and client of BackendTest. ours()
// needs the fixture's state to tell whose bearer a request carried, which is why it is a member
// and theirs() is not.
class SupabaseJsRequestTest : public BackendTest, public ::testing::WithParamInterface<Case> {
protected:
    // One of our requests as the fake received it, in canonical form.
    Canonical ours(const Testing::RecordedRequest& request) {
        QList<QPair<QString, QString>> query;
        const auto start = request.target.indexOf('?');
        if (start >= 0) {
            for (QByteArray part : request.target.mid(start + 1).split('&')) {
                // Has to come before the percent decoding: a literal plus travels as %2B and would
                // otherwise be turned into a blank too. So "a+b" reads as "a b" and "a%2Bb" as
                // "a+b".
                part.replace('+', ' ');
                const auto equals = part.indexOf('=');
                query.append({QUrl::fromPercentEncoding(part.left(equals)), QUrl::fromPercentEncoding(part.mid(equals + 1))});
            }
        }
        std::map<std::string, QString> headers;
        for (const auto& header : request.headers) {
            headers[header.name.toLower().toStdString()] = QString::fromUtf8(header.value);
        }
        // Cuts off "Bearer ", seven characters. Without the header the result is empty.
        const auto bearer = headers["authorization"].mid(7);
        // A bearer counts as the user's when it is the token the case started with or one the fake
        // accepts now. The first test is needed because this runs after the call, when a sign-out
        // has already ended the token. The check for an empty bearer keeps a missing header from
        // matching the empty signedInToken of a case that is not signed in.
        const bool user = !bearer.isEmpty() && (bearer == signedInToken || fake.isAccessTokenValid(bearer));
        // An unknown bearer is kept as sent, so it fails the comparison and can be read in the
        // message.
        headers["authorization"] = bearer == fake.anonKey() ? QStringLiteral("Bearer <anon>")
                                   : user                   ? QStringLiteral("Bearer <user>")
                                                            : headers["authorization"];
        Canonical body;
        if (!request.body.isEmpty()) {
            // Other content is wrapped, PNGDATA sent as image/png becoming {"bytes": "PNGDATA"},
            // the shape a fixture needs as well. JSON that does not parse gives a discarded value
            // instead of throwing.
            body = headers["content-type"].contains(QStringLiteral("json"))
                       ? Canonical::parse(request.body.toStdString(), nullptr, false)
                       : Canonical{{"bytes", request.body.toStdString()}};
        }
        return canonical(QString::fromLatin1(request.method), request.path, query, headers, body);
    }

    // The token of the session the case starts with (a sign-out ends it).
    QString signedInToken;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of Case.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& item, std::ostream* os) {
    *os << item.name;
}

// Sets up the fake, makes the case's call, then compares each recorded request with the fixture's
// at the same position. The order of requests therefore counts, although the order inside them
// mostly does not.
TEST_P(SupabaseJsRequestTest, OurRequestIsTheOneSupabaseJsSends) {
    const auto& item = GetParam();
    // Read from the Qt resources, so a new case needs its fixture compiled in under the same name.
    QFile file(QStringLiteral(":/supabase-js/%1.json").arg(QString::fromLatin1(item.name)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no fixture " << item.name << "; record.mjs writes them";
    const auto fixture = Canonical::parse(file.readAll().toStdString());

    fake.addUser(QStringLiteral("ada@example.com"), QStringLiteral("correct horse"));
    fake.createTable(QStringLiteral("trades"), {Json{{"id", 1}, {"symbol", "SPY"}, {"qty", 5}}});
    fake.createBucket(QStringLiteral("avatars"));
    fake.putObject(QStringLiteral("avatars"), QStringLiteral("ada/avatar.png"), "PNGDATA", "image/png");
    fake.setRpc(QStringLiteral("count_trades"), [](const Json&) { return Testing::HttpResponse::json("40"); });
    fake.setFunction(QStringLiteral("echo"), [](const Testing::RecordedRequest&) { return Testing::HttpResponse::json("{}"); });
    if (item.signedIn) {
        signIn();
        // Kept before the call, since the call may replace or end the session.
        signedInToken = accessToken();
    }
    const auto before = fake.http().requestCount();

    ASSERT_TRUE(Concurrency::waitFor(item.call(*client), 30s)) << item.name;

    // Leaves out what came before the call and the case's own preparation: with 3 requests before
    // and a skip of 1, the comparison starts at index 4.
    const auto requests = fake.http().requests().mid(before + item.skip);
    const auto expected = fixture["requests"];
    // Stops the test on a missing or surplus request, which also keeps the index below within the
    // list.
    ASSERT_EQ(static_cast<std::size_t>(requests.size()), expected.size())
        << item.name << ": " << fixture["call"].get<std::string>();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        auto mine = ours(requests[static_cast<qsizetype>(i)]);
        const auto reference = theirs(expected[i]);
        // Our path is checked on its own and then overwritten with the reference's, so that the
        // remaining parts can still be compared as a whole.
        if (item.ourPath) {
            EXPECT_EQ(mine["path"], item.ourPath);
            mine["path"] = reference["path"];
        }
        if (item.ourExtraItem) {
            auto& query = mine["query"];
            const auto extra = std::find_if(query.begin(), query.end(), [&](const auto& pair) { return pair[0] == item.ourExtraItem; });
            // The item has to be there: its absence ends the test before erase() would get the end
            // iterator. Only the first match is removed and its value is not compared.
            ASSERT_NE(extra, query.end()) << item.ourExtraItem;
            query.erase(extra);
        }
        EXPECT_EQ(mine, reference) << item.name << ": " << fixture["call"].get<std::string>() << "\n ours:        "
                                   << mine.dump() << "\n supabase-js: " << reference.dump();
    }
}

using Returning = Backend::Returning;
// These have static storage, so the lambdas below can use them without a capture, and the
// coroutines among them can still read them after being suspended.
const QString email = QStringLiteral("ada@example.com");
const QUrl redirect(QStringLiteral("corvak://auth-callback"));

// A lambda that makes one call hands its task to ignore(). One that awaits twice, or has an object
// that must outlive the request, is a coroutine itself; it captures nothing, so its frame does not
// depend on the lambda object.
const Case cases[] = {
    {"auth-sign-in-password", false,
     [](auto& c) { return ignore(c.auth().signInWithPassword(email, QStringLiteral("correct horse"))); }},
    {"auth-sign-up", false,
     [](auto& c) {
         return ignore(c.auth().signUp(email, QStringLiteral("correct horse"), Json{{"first_name", "Ada"}}, redirect));
     }},
    {"auth-magic-link", false, [](auto& c) { return ignore(c.auth().signInWithOTP(email, redirect)); }},
    {"auth-recover", false, [](auto& c) { return ignore(c.auth().resetPasswordForEmail(email, redirect)); }},
    {"auth-resend", false, [](auto& c) { return ignore(c.auth().resend(email, Backend::ResendType::signup, redirect)); }},
    {"auth-verify-otp", false,
     [](auto& c) { return ignore(c.auth().verifyOTP(email, QStringLiteral("123456"), Backend::OtpType::email)); }},
    // The code exchange of a sign-in started here (the magic link's request comes before).
    {"auth-exchange-code", false,
     [](auto& c) -> QCoro::Task<> {
         // Both calls use one client and run in this order, because the exchange has to send the
         // verifier that belongs to the sign-in's challenge.
         co_await c.auth().signInWithOTP(email, redirect);
         co_await c.auth().exchangeCodeForSession(QStringLiteral("code-1"));
     },
     nullptr, 1},
    {"auth-refresh", true, [](auto& c) { return ignore(c.auth().refreshSession()); }},
    {"auth-get-user", true, [](auto& c) { return ignore(c.auth().user()); }},
    {"auth-update-user", true,
     [](auto& c) {
         Backend::UserAttributes attributes;
         attributes.data = Json{{"plan", "pro"}};
         return ignore(c.auth().update(attributes));
     },
     // Ours names the app's address for the confirmation of an e-mail change.
     nullptr, 0, "redirect_to"},
    {"auth-sign-out", true, [](auto& c) { return ignore(c.auth().signOut()); }},

    {"rest-select-filters", true,
     [](auto& c) {
         // In supabase-js both ends of a range are included, so 0 to 9 means an offset of 0 and a
         // limit of 10. Taking the end as excluded would show here as a limit of 9.
         return ignore(c.from(QStringLiteral("trades"))
                           .select(QStringLiteral("id, symbol"))
                           .eq(QStringLiteral("symbol"), QStringLiteral("SPY"))
                           .gt(QStringLiteral("qty"), QStringLiteral("2"))
                           .order(QStringLiteral("qty"), false)
                           .range(0, 9)
                           .execute());
     }},
    {"rest-select-lists", true,
     [](auto& c) {
         // The value "a,b" holds the list's own separator. Unless it is quoted, the server reads
         // three values instead of two.
         return ignore(c.from(QStringLiteral("trades"))
                           .select()
                           .in(QStringLiteral("symbol"), {QStringLiteral("QQQ"), QStringLiteral("a,b")})
                           .orFilter(QStringLiteral("qty.eq.12,id.eq.1"))
                           .is(QStringLiteral("note"), QStringLiteral("null"))
                           .notFilter(QStringLiteral("symbol"), QStringLiteral("eq"), QStringLiteral("SPY"))
                           .execute());
     }},
    {"rest-select-comparisons", true,
     [](auto& c) {
         // Three conditions share the column qty and must arrive as three items. The percent signs
         // of the pattern have to be encoded as %25 to survive the decoding.
         return ignore(c.from(QStringLiteral("trades"))
                           .select()
                           .like(QStringLiteral("symbol"), QStringLiteral("S*"))
                           .ilike(QStringLiteral("note"), QStringLiteral("%x%"))
                           .neq(QStringLiteral("id"), QStringLiteral("3"))
                           .gte(QStringLiteral("qty"), QStringLiteral("1"))
                           .lte(QStringLiteral("qty"), QStringLiteral("100"))
                           .lt(QStringLiteral("qty"), QStringLiteral("50"))
                           .execute());
     }},
    {"rest-select-blank-and-plus", true,
     [](auto& c) {
         return ignore(c.from(QStringLiteral("trades"))
                           .select(QStringLiteral("id"))
                           .eq(QStringLiteral("note"), QStringLiteral("a b"))
                           .neq(QStringLiteral("symbol"), QStringLiteral("a+b"))
                           .execute());
     }},
    {"rest-order-nulls", true,
     [](auto& c) {
         // supabase-js joins repeated order() calls into one item, separated by a comma.
         // canonical() sorts whole items only, so the precedence of note over id is compared.
         return ignore(c.from(QStringLiteral("trades"))
                           .select()
                           .order(QStringLiteral("note"), true, true)
                           .order(QStringLiteral("id"), false)
                           .execute());
     }},
    {"rest-select-count", true,
     [](auto& c) {
         return ignore(c.from(QStringLiteral("trades")).select(QStringLiteral("*"), Backend::CountOption::exact).limit(5).execute());
     }},
    {"rest-select-head", true,
     [](auto& c) {
         // supabase-js asks for the count without rows through a HEAD request, so the method is
         // what sets this case apart.
         return ignore(c.from(QStringLiteral("trades"))
                           .select(QStringLiteral("*"), Backend::CountOption::exact, true)
                           .eq(QStringLiteral("open"), QStringLiteral("true"))
                           .execute());
     }},
    {"rest-select-single", true,
     [](auto& c) {
         // The table set up by the test holds only row 1. That does not matter here, as the result
         // is ignored and the request is what counts.
         return ignore(c.from(QStringLiteral("trades")).select().eq(QStringLiteral("id"), QStringLiteral("2")).single().execute());
     }},
    {"rest-insert-one", true,
     [](auto& c) {
         return ignore(c.from(QStringLiteral("trades")).insert(Json{{"id", 5}, {"symbol", "DIA"}}, Returning::minimal).execute());
     }},
    {"rest-insert-rows-select", true,
     [](auto& c) {
         // For an array supabase-js also sends a columns item naming the members of all rows: id,
         // symbol and qty, though the first row has no qty. The names form one value, so their
         // order is compared.
         return ignore(c.from(QStringLiteral("trades"))
                           .insert(Json::array({Json{{"id", 5}, {"symbol", "DIA"}}, Json{{"id", 6}, {"symbol", "XLF"}, {"qty", 3}}}))
                           .select()
                           .execute());
     }},
    {"rest-upsert-single", true,
     [](auto& c) {
         return ignore(c.from(QStringLiteral("trades"))
                           .upsert(Json{{"id", 5}, {"qty", 9}}, QStringLiteral("id"))
                           .select()
                           .single()
                           .execute());
     }},
    {"rest-upsert-rows-ignore", true,
     [](auto& c) {
         // The counterpart of the upsert above: existing rows are left alone instead of merged,
         // which shows in the resolution item of Prefer.
         return ignore(c.from(QStringLiteral("trades"))
                           .upsert(Json::array({Json{{"id", 5}, {"qty", 1}}, Json{{"id", 8}, {"symbol", "GLD"}}}),
                                   QStringLiteral("id"), true, Returning::minimal)
                           .execute());
     }},
    {"rest-update", true,
     [](auto& c) {
         return ignore(c.from(QStringLiteral("trades"))
                           .update(Json{{"open", false}}, Returning::minimal)
                           .eq(QStringLiteral("symbol"), QStringLiteral("SPY"))
                           .execute());
     }},
    {"rest-update-select", true,
     [](auto& c) {
         // Asking for columns after an update makes the server return the changed rows. Its
         // return=representation is not the default, so preferItems() keeps it and both sides must
         // send it.
         return ignore(c.from(QStringLiteral("trades"))
                           .update(Json{{"open", false}})
                           .eq(QStringLiteral("id"), QStringLiteral("1"))
                           .select(QStringLiteral("id"))
                           .execute());
     }},
    {"rest-delete", true,
     [](auto& c) {
         return ignore(
             c.from(QStringLiteral("trades")).remove(Returning::minimal).lt(QStringLiteral("qty"), QStringLiteral("3")).execute());
     }},
    {"rest-rpc", true, [](auto& c) { return ignore(c.rpc(QStringLiteral("count_trades"), Json{{"minimum", 4}}).execute()); }},

    // The bucket lives as long as its call: a coroutine each.
    {"storage-upload", true,
     [](auto& c) -> QCoro::Task<> {
         Backend::FileOptions options;
         options.contentType = QStringLiteral("image/png");
         co_await c.storage(QStringLiteral("avatars")).upload(QStringLiteral("ada/avatar.png"), "PNGDATA", options);
     }},
    {"storage-upload-upsert", true,
     [](auto& c) -> QCoro::Task<> {
         Backend::FileOptions options;
         options.contentType = QStringLiteral("image/png");
         // The only difference from the previous case; it is compared through the x-upsert header.
         options.upsert = true;
         co_await c.storage(QStringLiteral("avatars")).upload(QStringLiteral("ada/avatar.png"), "PNGDATA", options);
     }},
    // Both addresses serve a private object to its owner; ours names the kind
    // of access in the path.
    {"storage-download", true,
     [](auto& c) -> QCoro::Task<> { co_await c.storage(QStringLiteral("avatars")).download(QStringLiteral("ada/avatar.png")); },
     "/storage/v1/object/authenticated/avatars/ada/avatar.png"},
    {"storage-list", true,
     [](auto& c) -> QCoro::Task<> { co_await c.storage(QStringLiteral("avatars")).list(QStringLiteral("ada")); }},
    {"storage-remove", true,
     [](auto& c) -> QCoro::Task<> {
         QStringList paths;
         paths << QStringLiteral("ada/avatar.png");
         co_await c.storage(QStringLiteral("avatars")).remove(paths);
     }},
    {"storage-sign", true,
     [](auto& c) -> QCoro::Task<> {
         co_await c.storage(QStringLiteral("avatars")).createSignedURL(QStringLiteral("ada/avatar.png"), 60);
     }},

    {"functions-invoke", true,
     [](auto& c) {
         Backend::FunctionInvokeOptions options;
         options.body = Json{{"hello", "world"}};
         return ignore(c.functions().invoke(QStringLiteral("echo"), options));
     }},
};

INSTANTIATE_TEST_SUITE_P(Calls, SupabaseJsRequestTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "rest-select-head" runs as rest_select_head.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
