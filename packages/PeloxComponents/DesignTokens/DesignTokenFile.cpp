#include "PeloxComponents/DesignTokens/DesignTokenFile.h"

namespace PeloxComponents {

DesignTokenFile DesignTokenFile::universalDefault() {
    DesignTokenFile file;
    file.id = QStringLiteral("universal-default");
    file.name = QStringLiteral("Universal Default");
    file.description = QStringLiteral("Default theme in the desktop's system colors");
    file.category = QStringLiteral("system");
    file.colors = TokenColors::systemDefault();
    file.typography = TokenTypography::builtInDefault();
    file.layout = TokenLayout::builtInDefault();
    file.buttonSizes = TokenButtonSizes::builtInDefault();
    file.corners = TokenCorners::builtInDefault();
    file.shadows = TokenShadows::builtInDefault();
    file.animations = TokenAnimations::builtInDefault();
    file.iconography = TokenIconography::builtInDefault();
    return file;
}

tl::expected<DesignTokenFile, Coding::DecodingError> decodeDesignTokenFile(std::string_view bytes) {
    return Coding::decode<DesignTokenFile>(bytes, TokenCoding::decoderOptions());
}

tl::expected<DesignTokenFile, Coding::DecodingError> decodeDesignTokenFile(const Coding::Json& json) {
    return Coding::decodeJson<DesignTokenFile>(json, TokenCoding::decoderOptions());
}

tl::expected<Coding::Json, Coding::EncodingError> encodeDesignTokenFile(const DesignTokenFile& file) {
    return Coding::encodeJson(file);
}

tl::expected<std::string, Coding::EncodingError> designTokenFileText(const DesignTokenFile& file) {
    Coding::WriteOptions options;
    options.keyOrder = Coding::WriteOptions::KeyOrder::sorted;
    options.pretty = true;
    options.prettySeparator = Coding::WriteOptions::PrettySeparator::colon;
    options.escapeSlashes = false;
    return Coding::encode(file, {}, options);
}

} // namespace PeloxComponents
