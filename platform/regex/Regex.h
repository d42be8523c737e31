#pragma once
// Regular expressions (PCRE2: look-around, conditional groups), compiled once, with a
// match limit so a pathological pattern fails instead of hanging. UTF-8 texts.
// A pattern that does not compile is invalid: every match is false/empty.
// A compiled expression may be matched from several threads at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RegexGroup {
    bool matched = false;
    size_t offset = 0;  // byte offset in the text
    std::string text;
};

struct RegexMatch {
    bool success = false;
    std::vector<RegexGroup> groups;  // 0 = the whole match
    std::string Value() const { return groups.empty() ? std::string() : groups[0].text; }
};

class Regex {
public:
    enum Flags : uint32_t {
        None = 0,
        IgnoreCase = 1,
        Multiline = 2,  // ^ and $ at line breaks
        DotAll = 4,     // . matches line breaks
    };

    explicit Regex(std::string_view pattern, uint32_t flags = None);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool IsValid() const;
    const std::string& Error() const;  // compile error text

    bool IsMatch(std::string_view text) const;
    RegexMatch Match(std::string_view text, size_t start = 0) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    // "$1", "${name}" and "$0" in the replacement insert groups; "$$" a dollar.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::vector<std::string> Split(std::string_view text) const;

    // For the expressions compiled after it; default 1,000,000 steps.
    static void SetMatchLimit(uint32_t limit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
