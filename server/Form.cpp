#include "Form.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Form::Decode(std::string_view text) {
    // Plain runs are found with memchr and appended whole: a cloud save is hundreds of
    // kilobytes. Decoding only shortens, so the text never grows past its reserve.
    std::string out;
    out.reserve(text.size());
    const char* at = text.data();
    const char* const end = at + text.size();
    auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    const char* percent = next(at, '%');
    const char* plus = next(at, '+');
    while (at < end) {
        const char* special = std::min(percent, plus);
        out.append(at, special);
        at = special;
        if (at == end) break;
        if (*at == '+') {
            out += ' ';
            plus = next(++at, '+');
            continue;
        }
        if (end - at > 2 && Hex(at[1]) >= 0 && Hex(at[2]) >= 0) {
            out += static_cast<char>(Hex(at[1]) * 16 + Hex(at[2]));
            at += 3;
        } else {
            out += '%';
            ++at;
        }
        percent = next(at, '%');
    }
    return out;
}

Form Form::Parse(std::string_view encoded) {
    Form form;
    size_t pos = 0;
    while (pos <= encoded.size()) {
        size_t end = encoded.find('&', pos);
        if (end == std::string_view::npos) end = encoded.size();
        const std::string_view pair = encoded.substr(pos, end - pos);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            std::string name = Decode(pair.substr(0, eq));
            std::string value = eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
            form.fields.emplace_back(std::move(name), std::move(value));
        }
        pos = end + 1;
    }
    return form;
}

std::optional<std::string> Form::Find(const std::string& name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return std::nullopt;
}

const std::string& Form::Text(const std::string& name) const {
    static const std::string none;
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return none;
}

std::optional<long long> Form::Int(const std::string& name) const {
    auto text = Find(name);
    if (!text || text->empty() || text->size() > 19) return std::nullopt;
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        if (!(c >= '0' && c <= '9') && !(i == 0 && c == '-' && text->size() > 1)) return std::nullopt;
    }
    errno = 0;
    long long value = std::strtoll(text->c_str(), nullptr, 10);
    if (errno != 0) return std::nullopt;
    return value;
}
