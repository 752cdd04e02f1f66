// Response reading: status branching, header fields, content types, bodies,
// the output accessors and the client error's text.
#include "TestOperation.h"

#include "platform/OpenAPIRuntime/ClientError.h"

#include <gtest/gtest.h>

namespace {

using namespace RuntimeTestTypes;
using OpenAPIRuntime::HttpFields;
using OpenAPIRuntime::HttpResponse;
using OpenAPIRuntime::RuntimeError;

// Taking the fields by value lets a test pass a braced list, which is then moved into the response
// head.
HttpResponse response(int status, HttpFields fields) { return HttpResponse{status, std::move(fields)}; }

// A null `body` gives a null body, meaning the response has none. That differs from "", which
// would still make a body object. The trailing {} is a default configuration.
tl::expected<Output, OpenAPIRuntime::Error> read(const HttpResponse& head, const char* body) {
    return OpenAPIRuntime::readOutput<Output>(head, body ? OpenAPIRuntime::makeBody(body) : nullptr, {});
}

// Null has two meanings here: the read succeeded, or it failed with another error type such as a
// DecodingError. Tests therefore assert non-null before they look at the error's text.
const RuntimeError* runtimeError(const tl::expected<Output, OpenAPIRuntime::Error>& result) {
    return result ? nullptr : result.error().as<RuntimeError>();
}

TEST(ResponseReadingTests, DocumentedStatusesDecodeAndOthersComeBackUnread) {
    // The lower-case "x-correlation" has to match the declared "X-Correlation", so field names are
    // compared without case. The value is percent-decoded, "abc%20d" to "abc d", and "3" is
    // converted to an integer.
    const auto ok = read(response(200, {{"x-correlation", "abc%20d"}, {"X-Version", "3"}}), R"({"name":"n"})");
    ASSERT_TRUE(ok.has_value()) << ok.error().text();
    const auto* payload = ok->get<Ok>();
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->headers.correlation, "abc d");
    EXPECT_EQ(payload->headers.version, 3);
    EXPECT_EQ(payload->body.json.name, "n");

    // "{}" is enough for a body because both Item fields are optional, and NotFound declares its
    // correlation header optional too, so its absence gives an empty optional and not an error.
    const auto notFound = read(response(404, {}), "{}");
    ASSERT_TRUE(notFound.has_value());
    ASSERT_NE(notFound->get<NotFound>(), nullptr);
    EXPECT_FALSE(notFound->get<NotFound>()->headers.correlation.has_value());

    // 201 and 204 are successes by HTTP's classes but still come back as Undocumented: the match
    // is on the exact codes 200 and 404, not on the range.
    for (const int status : {201, 204, 403, 429, 503}) {
        SCOPED_TRACE(status);
        // Neither headers nor body are looked at: an HTML body is fine.
        const auto other = read(response(status, {{"Content-Type", "text/html"}}), "<html>");
        ASSERT_TRUE(other.has_value());
        const auto* undocumented = other->get<OpenAPIRuntime::Undocumented>();
        ASSERT_NE(undocumented, nullptr);
        EXPECT_EQ(undocumented->statusCode, status);
        EXPECT_EQ(*undocumented->payload.body, "<html>");
    }
}

TEST(ResponseReadingTests, RequiredHeadersMustBePresentAndConvert) {
    // X-Version and the body are both valid here, so the missing X-Correlation is the one thing
    // that can fail the read.
    const auto missing = read(response(200, {{"X-Version", "3"}}), "{}");
    ASSERT_NE(runtimeError(missing), nullptr);
    EXPECT_EQ(missing.error().text(), "The required header field named 'X-Correlation' is missing.");

    // X-Version may be absent, but a value that is present must convert to a 32-bit integer: "1.5"
    // has a fraction, "" has no digits, 2147483648 is one above the maximum of 2147483647, and
    // "3x" has text left after the number. None of them falls back to an empty optional.
    for (const char* version : {"1.5", "", "2147483648", "3x"}) {
        SCOPED_TRACE(version);
        const auto bad = read(response(200, {{"X-Correlation", "c"}, {"X-Version", version}}), "{}");
        ASSERT_FALSE(bad.has_value());
        // A header that does not convert is reported as a DecodingError, while a missing one is a
        // RuntimeError, so callers can tell the two apart by type.
        const auto* decoding = bad.error().as<Coding::DecodingError>();
        ASSERT_NE(decoding, nullptr);
        EXPECT_EQ(decoding->kind, Coding::DecodingError::Kind::typeMismatch);
        EXPECT_EQ(decoding->debugDescription, "Failed to convert to the requested type.");
    }
}

TEST(ResponseReadingTests, OnlyJsonContentTypesAreRead) {
    struct Case {
        std::optional<std::string> contentType;
        bool accepted;
    };
    // A response is refused when its type can be read and does not match JSON. Letter case and
    // parameters such as charset play no part, wildcards match, and a missing or unreadable type
    // is let through to the decoder.
    const Case cases[] = {
        {std::nullopt, true},
        {"application/json", true},
        {"application/json; charset=utf-8", true},
        {"APPLICATION/JSON", true},
        {"*/*", true},
        {"application/*", true},
        {"not a media type", true},
        {"text/html", false},
        {"text/html; charset=utf-8", false},
        {"application/xml", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.contentType.value_or("<none>"));
        // The 200 case requires X-Correlation. Without it each row would fail on the header and
        // the content type would decide nothing.
        HttpFields fields{{"X-Correlation", "c"}};
        if (testCase.contentType) {
            fields.append("Content-Type", *testCase.contentType);
        }
        const auto result = read(response(200, fields), "{}");
        EXPECT_EQ(result.has_value(), testCase.accepted);
        // Rows marked as not accepted must hold a content type, because the expected message
        // dereferences it. The message quotes the received value whole, parameters included.
        if (!testCase.accepted) {
            ASSERT_NE(runtimeError(result), nullptr);
            EXPECT_EQ(result.error().text(),
                      "Unexpected content type, expected: application/json, received: " + *testCase.contentType);
        }
    }
}

TEST(ResponseReadingTests, ADocumentedStatusNeedsABodyThatDecodes) {
    // NotFound has no required header, so the read gets as far as the body and fails there.
    const auto noBody = read(response(404, {}), nullptr);
    ASSERT_NE(runtimeError(noBody), nullptr);
    EXPECT_EQ(noBody.error().text(), "Missing required response body");

    // `size` is an optional integer, yet "big" is an error: optional covers an absent key, not a
    // value of the wrong type.
    const auto badBody = read(response(404, {}), R"({"size":"big"})");
    ASSERT_FALSE(badBody.has_value());
    ASSERT_NE(badBody.error().as<Coding::DecodingError>(), nullptr);
    // A RuntimeError serves as its own cause text, whereas a DecodingError has none to offer and
    // becomes "Unknown".
    EXPECT_EQ(OpenAPIRuntime::ClientError::causeOf(badBody.error()), "Unknown");
    EXPECT_EQ(OpenAPIRuntime::ClientError::causeOf(noBody.error()), "Missing required response body");
}

TEST(ResponseReadingTests, AccessorsGiveTheirCaseOrNameTheExpectedStatus) {
    const auto notFound = read(response(404, {}), R"({"name":"gone"})");
    ASSERT_TRUE(notFound.has_value());
    EXPECT_TRUE(notFound->notFound().has_value());
    // Asking for the wrong case gives an error built from the wanted case's caseName and a
    // rendering of the actual output. The unset `size` is left out of the rendered JSON.
    const auto ok = notFound->ok();
    ASSERT_FALSE(ok.has_value());
    EXPECT_EQ(ok.error().text(),
              R"(Unexpected response, expected status code: ok, response: notFound(json: {"name":"gone"}))");

    // An undocumented status needs no body, so this read succeeds with a null one, and the
    // rendering then shows the status code alone.
    const auto undocumented = read(response(503, {}), nullptr);
    EXPECT_EQ(undocumented->notFound().error().text(),
              "Unexpected response, expected status code: notFound, response: undocumented(statusCode: 503)");
}

TEST(ResponseReadingTests, UndocumentedOutputsAreEqualOnlyWithTheSameBodyObject) {
    const auto body = OpenAPIRuntime::makeBody("x");
    // `a` and `sameBody` hold the same body pointer but separately built header fields, so the
    // fields are compared by content and the body by identity.
    const Output a(OpenAPIRuntime::Undocumented{503, {HttpFields{{"A", "1"}}, body}});
    const Output sameBody(OpenAPIRuntime::Undocumented{503, {HttpFields{{"A", "1"}}, body}});
    const Output equalBytes(OpenAPIRuntime::Undocumented{503, {HttpFields{{"A", "1"}}, OpenAPIRuntime::makeBody("x")}});
    EXPECT_EQ(a, sameBody);
    // Values that compare equal must also hash equal, or hashed containers would treat them as
    // different keys.
    EXPECT_EQ(Coding::hashValue(a), Coding::hashValue(sameBody));
    EXPECT_NE(a, equalBytes);
    // Two absent bodies count as the same body, which leaves the status code to tell 503 from 502.
    const Output noBody(OpenAPIRuntime::Undocumented{503, {}});
    EXPECT_EQ(noBody, Output(OpenAPIRuntime::Undocumented{503, {}}));
    EXPECT_NE(noBody, Output(OpenAPIRuntime::Undocumented{502, {}}));
}

TEST(ResponseReadingTests, ClientErrorTextNamesOperationCauseAndUnderlyingError) {
    OpenAPIRuntime::ClientError error;
    error.operationId = "getChain";
    error.underlyingError = RuntimeError::missingRequiredResponseBody();
    // The cause is derived from underlyingError, so that field has to be set first.
    error.causeDescription = OpenAPIRuntime::ClientError::causeOf(error.underlyingError);
    // The field is stored as "authorization" and looked up below as "Authorization": both
    // redaction and lookup ignore case. Accept keeps its value, so redaction is by field and does
    // not wipe them all.
    error.request = OpenAPIRuntime::redactedForDiagnostics(
        {OpenAPIRuntime::HttpMethod::get, "/chains", HttpFields{{"authorization", "Bearer secret"}, {"Accept", "*/*"}}});
    EXPECT_EQ(error.text(), "Client encountered an error invoking the operation \"getChain\", caused by \"Missing "
                            "required response body\", underlying error: Missing required response body.");
    EXPECT_EQ(error.request->headerFields.value("Authorization"), "<redacted>");
    EXPECT_EQ(error.request->headerFields.value("Accept"), "*/*");
}

} // namespace
