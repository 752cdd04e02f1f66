// The coding headers come first: Decoder.h names a variable "slots", which
// Qt's keyword macro would rewrite once a QObject header is in.
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include "SharedInterfaces/ModuleMetadata.h"

namespace SharedInterfaces {

namespace {

// Texts cross between std::string and QString here as UTF-8. An absent text stays absent and an
// empty one stays present, so the two are not confused.
std::optional<QString> toQt(const std::optional<std::string>& text) {
    return text ? std::optional(QString::fromStdString(*text)) : std::nullopt;
}

std::optional<std::string> toStd(const std::optional<QString>& text) {
    return text ? std::optional(text->toStdString()) : std::nullopt;
}

} // namespace

// The dates are decoded straight into out, the texts into locals first because out holds them as
// QString. The chain stops at the first failure, so after false the dates in out may already be
// new while its texts are untouched.
bool codingDecode(const Coding::Decoder& decoder, ModuleMetadata& out) {
    std::optional<std::string> downloadURL;
    std::optional<std::string> documentationURL;
    std::optional<std::string> supportURL;
    std::optional<std::string> changelog;
    if (!decoder.decode("installDate", out.installDate) || !decoder.decode("lastUpdated", out.lastUpdated) ||
        !decoder.decode("downloadURL", downloadURL) || !decoder.decode("documentationURL", documentationURL) ||
        !decoder.decode("supportURL", supportURL) || !decoder.decode("changelog", changelog)) {
        return false;
    }
    out.downloadURL = toQt(downloadURL);
    out.documentationURL = toQt(documentationURL);
    out.supportURL = toQt(supportURL);
    out.changelog = toQt(changelog);
    return true;
}

// The calls run left to right and stop at the first that fails, so false can leave earlier fields
// already handed to the encoder.
bool codingEncode(Coding::Encoder& encoder, const ModuleMetadata& value) {
    return encoder.encode("installDate", value.installDate) && encoder.encode("lastUpdated", value.lastUpdated) &&
           encoder.encode("downloadURL", toStd(value.downloadURL)) &&
           encoder.encode("documentationURL", toStd(value.documentationURL)) &&
           encoder.encode("supportURL", toStd(value.supportURL)) &&
           encoder.encode("changelog", toStd(value.changelog));
}

} // namespace SharedInterfaces
