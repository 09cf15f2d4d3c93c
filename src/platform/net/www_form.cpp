/*
 * Turns form fields into URL-encoded text and back. Encode escapes names and values before joining
 * them, so an & or = inside one is not taken for a separator, and Parse splits before it unescapes
 * for the same reason.
 */
#include "platform/net/www_form.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "platform/core/text.h"

namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

WWWForm WWWForm::Parse(std::string_view encoded) {
    WWWForm form;
    for (const std::string& field : Text::Split(encoded, "&")) {
        if (field.empty()) continue;
        // Only the first = separates: "a=x=y&b" gives a the value "x=y" and b an empty one.
        const std::size_t equals = field.find('=');
        form.AddField(Url::Unescape(field.substr(0, equals)),
                      equals == std::string::npos ? "" : Url::Unescape(field.substr(equals + 1)));
    }
    return form;
}

std::optional<std::string> WWWForm::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::first);
    if (found == fields.end()) return std::nullopt;
    return found->second;
}

std::string WWWForm::Encode() const {
    List<std::string> encoded;
    for (const auto& [name, value] : fields) encoded.push_back(Url::Escape(name) + '=' + Url::Escape(value));
    return Text::Join(encoded, "&");
}

std::string Url::Escape(std::string_view text) {
    // To libcurl a length of 0 means "measure it".
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::length_error("the text is too long to escape");
    return escaped.get();
}

std::string Url::Unescape(std::string_view text) {
    // Blanks are put in before decoding, so that an escaped plus survives: "a+b%2Bc" becomes "a
    // b+c".
    const std::string spaced = Text::Replace(text, "+", " ");
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &length),
                         curl_free);
    if (!plain) throw std::length_error("the text is too long to unescape");
    // The length is needed because a decoded %00 would end a C string early.
    return std::string(plain.get(), length);
}
