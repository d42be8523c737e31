/*
 * Turns URL-encoded form text into an ordered list of names and values, and looks fields up by
 * name. Parse splits at '&' and '=' before decoding, so an escaped %26 or %3D stays inside its
 * value. Malformed escapes are kept as they stand, and Int gives none for text that is not a whole
 * number.
 */
#include "Form.h"

#include <cerrno>
#include <cstdlib>

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Form::Decode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Plain runs in one go: a cloud save is megabytes.
        size_t plain = i;
        while (plain < text.size() && text[plain] != '+' && text[plain] != '%') ++plain;
        out.append(text, i, plain - i);
        if (plain == text.size()) break;
        i = plain;
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, 'A'. The loop's own step then passes the second digit.
            out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            // A '%' without two hex digits after it stays literal: "5%" decodes to "5%".
            out += c;
        }
    }
    return out;
}

Form Form::Parse(const std::string& encoded) {
    Form form;
    size_t pos = 0;
    while (pos <= encoded.size()) {
        size_t end = encoded.find('&', pos);
        if (end == std::string::npos) end = encoded.size();
        std::string pair = encoded.substr(pos, end - pos);
        // Empty pairs are skipped, as in "a=1&&b=2" or after a final '&'.
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            std::string name = Decode(pair.substr(0, eq));
            // The first '=' splits: "a=b=c" gives "b=c", and a bare "a" gives an empty value.
            std::string value = eq == std::string::npos ? "" : Decode(pair.substr(eq + 1));
            form.fields.emplace_back(std::move(name), std::move(value));
        }
        pos = end + 1;
    }
    return form;
}

std::optional<std::string> Form::Find(const std::string& name) const {
    // With a repeated name, the first one sent wins.
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return std::nullopt;
}

std::optional<long long> Form::Int(const std::string& name) const {
    auto text = Find(name);
    // The largest long long has 19 digits; a minus sign counts towards the 19 too.
    if (!text || text->empty() || text->size() > 19) return std::nullopt;
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        if (!(c >= '0' && c <= '9') && !(i == 0 && c == '-' && text->size() > 1)) return std::nullopt;
    }
    // strtoll reports overflow only through errno and never clears it. 9999999999999999999 has 19
    // digits, passes the checks above and is refused here.
    errno = 0;
    long long value = std::strtoll(text->c_str(), nullptr, 10);
    if (errno != 0) return std::nullopt;
    return value;
}
