/*
 * Turns label markup into runs of text that share one style. Parse scans left to right, collects
 * plain characters in a pending buffer and asks ReadTag about a bracketed body; a recognised tag
 * first flushes the buffer in the old style, then changes the style. Plain reuses Parse and keeps
 * just the text, while EscapeRichText writes markup that relies on how Parse treats noparse.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <optional>

namespace {

enum class TagKind { Color, Size, Bold, Italic, NoParse };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    int size = 0;
};

Tag MakeTag(TagKind kind, bool closing = false, Color color = Color::White(), int size = 0) {
    Tag t{kind, closing, color, size};
    return t;
}

// The whole value must be a number from 1 to 1000: "24px" leaves unread characters, "-5" is out of
// range and an overflowing number sets ec, so each of these makes the tag literal text.
std::optional<int> ParseSize(std::string_view v) {
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > 1000) return std::nullopt;
    return n;
}

// Reads the tag body between '<' and '>'.
std::optional<Tag> ReadTag(std::string_view body) {
    if (body.empty()) return std::nullopt;
    if (body[0] == '/') {
        std::string_view name = body.substr(1);
        if (name == "color") return MakeTag(TagKind::Color, true);
        if (name == "size") return MakeTag(TagKind::Size, true);
        if (name == "b") return MakeTag(TagKind::Bold, true);
        if (name == "i") return MakeTag(TagKind::Italic, true);
        if (name == "noparse") return MakeTag(TagKind::NoParse, true);
        return std::nullopt;
    }
    if (body[0] == '#') {
        auto c = Color::FromHex(body);
        if (!c) return std::nullopt;
        return MakeTag(TagKind::Color, false, *c);
    }
    // Names match exactly, so a capital B or a trailing space makes it no tag and it stays
    // visible.
    if (body == "b") return MakeTag(TagKind::Bold);
    if (body == "i") return MakeTag(TagKind::Italic);
    if (body == "noparse") return MakeTag(TagKind::NoParse);
    if (body.starts_with("color=")) {
        std::string_view v = body.substr(6);
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        auto c = v.starts_with('#') ? Color::FromHex(v) : Color::FromName(v);
        if (!c) return std::nullopt;
        return MakeTag(TagKind::Color, false, *c);
    }
    if (body.starts_with("size=")) {
        auto n = ParseSize(body.substr(5));
        if (!n) return std::nullopt;
        return MakeTag(TagKind::Size, false, Color::White(), *n);
    }
    return std::nullopt;
}

// Colours and sizes are stacks, since closing a tag must bring back the enclosing value; bold and
// italic only need a nesting depth.
struct Style {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup, Color baseColor, int baseSize) {
    std::vector<TextRun> runs;
    Style style;
    std::string pending;
    auto current = [&] {
        TextRun r;
        r.color = style.colors.empty() ? baseColor : style.colors.back();
        r.size = style.sizes.empty() ? baseSize : style.sizes.back();
        r.bold = style.bold > 0;
        r.italic = style.italic > 0;
        return r;
    };
    // Must run before a style change, because it stamps the pending text with the style in force.
    // Neighbouring runs of equal style merge: "a", an empty bold pair and then "b" give the single
    // run "ab".
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r = current();
        r.text = std::move(pending);
        pending.clear();
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.color == r.color && last.size == r.size && last.bold == r.bold && last.italic == r.italic) {
                last.text += r.text;
                return;
            }
        }
        runs.push_back(std::move(r));
    };

    bool noparse = false;
    size_t i = 0;
    while (i < markup.size()) {
        char c = markup[i];
        if (c != '<') {
            pending += c;
            ++i;
            continue;
        }
        size_t close = markup.find('>', i + 1);
        // With no '>' left, no further tag can exist, so the rest is literal.
        if (close == std::string_view::npos) {
            pending.append(markup.substr(i));
            break;
        }
        std::string_view body = markup.substr(i + 1, close - i - 1);
        if (noparse) {
            if (body == "/noparse") {
                noparse = false;
                i = close + 1;
            } else {
                // Printing just the bracket and rescanning from the next character lets a closing
                // tag that starts inside this body still be found.
                pending += c;
                ++i;
            }
            continue;
        }
        auto tag = ReadTag(body);
        if (!tag) {
            // Only the bracket is literal here as well: when "1 < 2" is followed by a bold tag,
            // the first body reaches to that tag's '>' and is unknown, yet the tag itself is
            // recognised once the scan gets to it.
            pending += c;
            ++i;
            continue;
        }
        flush();
        switch (tag->kind) {
            case TagKind::Color:
                if (!tag->closing)
                    style.colors.push_back(tag->color);
                else if (!style.colors.empty())
                    style.colors.pop_back();
                break;
            case TagKind::Size:
                if (!tag->closing)
                    style.sizes.push_back(tag->size);
                else if (!style.sizes.empty())
                    style.sizes.pop_back();
                break;
            case TagKind::Bold:
                if (!tag->closing)
                    ++style.bold;
                else if (style.bold > 0)
                    --style.bold;
                break;
            case TagKind::Italic:
                if (!tag->closing)
                    ++style.italic;
                else if (style.italic > 0)
                    --style.italic;
                break;
            case TagKind::NoParse:
                if (!tag->closing) noparse = true;
                break;
        }
        i = close + 1;
    }
    flush();
    return runs;
}

std::string RichText::Plain(std::string_view markup) {
    std::string out;
    for (const TextRun& r : Parse(markup, Color::White(), 0)) out += r.text;
    return out;
}

// A '<' grows to 20 characters. Parse enters noparse, finds that the body after the wrapped
// bracket begins with another '<' and so is not "/noparse", prints the bracket, and then reads the
// real closing tag.
std::string EscapeRichText(std::string_view text) {
    // Each '<' is wrapped on its own so that no text from outside can end the wrapping.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}
