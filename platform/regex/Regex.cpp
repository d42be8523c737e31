// Wraps PCRE2's 8-bit library, whose header needs the width defined before it is included. The
// constructor rewrites plain-text conditions, compiles the result and prepares a match context,
// all held in Impl. Match and Matches get their results through Impl::Run and Impl::ToMatch;
// IsMatch and Split build on those two, while Replace hands the whole job to pcre2_substitute. A
// pattern that fails to compile leaves code null, and the methods then answer with no match or the
// unchanged text.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/regex/Regex.h"

#include <pcre2.h>

#include <atomic>

#include "platform/log/Log.h"

namespace {

// Atomic because one thread may change the limit while another is compiling a pattern.
std::atomic<uint32_t> g_matchLimit{1000000};

// The game's patterns use conditions made of a plain text, "(?(\")...|...)", which
// test whether the text follows here. PCRE2 wants that as an explicit look-ahead,
// "(?(?=\")...)": group numbers, names, recursion tests and assertions stay as they are.
std::string TranslateConditions(std::string_view p) {
    // For example (?(")a|b) becomes (?(?=")a|b), while (?(1)a|b) and (?(<name>)a|b) pass through
    // unchanged.
    std::string out;
    out.reserve(p.size() + 8);
    bool inClass = false;
    for (size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        // An escaped character is copied together with its backslash, so \[ opens no class and \(
        // starts no condition.
        if (c == '\\' && i + 1 < p.size()) {
            out += c;
            out += p[++i];
            continue;
        }
        // Inside a class a parenthesis is an ordinary character, so "(?(" there must not be
        // rewritten.
        if (inClass) {
            if (c == ']') inClass = false;
            out += c;
            continue;
        }
        if (c == '[') {
            inClass = true;
            out += c;
            if (i + 1 < p.size() && p[i + 1] == '^') out += p[++i];
            if (i + 1 < p.size() && p[i + 1] == ']') out += p[++i];  // "[]...]" holds a ']'
            continue;
        }
        out += c;
        if (c == '(' && p.substr(i, 3) == "(?(") {
            out += "?(";
            // Now i stands on the second parenthesis. The loop goes on behind it, so the
            // condition's own text is still scanned for escapes and classes.
            i += 2;
            std::string_view rest = p.substr(i + 1);
            bool keep = rest.empty() || rest[0] == '?' || rest[0] == '<' || rest[0] == '\'' ||
                        (rest[0] >= '0' && rest[0] <= '9') || rest[0] == '+' || rest[0] == '-' ||
                        rest.starts_with("R") || rest.starts_with("DEFINE") || rest.starts_with("VERSION");
            if (!keep) out += "?=";
        }
    }
    return out;
}

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof(buffer));
    return reinterpret_cast<const char*>(buffer);
}

}  // namespace

// Owns the PCRE2 objects. pattern keeps the text as the caller wrote it, for log messages; error
// stays empty unless compiling failed.
struct Regex::Impl {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    std::string error;
    std::string pattern;

    // Both free functions accept null, which matters after a failed compile, when neither object
    // exists.
    ~Impl() {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }

    // Runs one match; false when no match (or a limit was hit, which is logged).
    bool Run(std::string_view text, size_t start, uint32_t options, pcre2_match_data* md) const {
        // The whole text is passed along with the start offset, not a cut-off tail, so look-behind
        // and ^ still see what precedes start.
        int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, options, md, context);
        if (rc >= 0) return true;
        if (rc != PCRE2_ERROR_NOMATCH) Log::Warning("Regex: matching \"" + pattern + "\" failed: " + ErrorText(rc));
        return false;
    }

    // Gives one entry per group in the pattern, even for those that took no part, so group numbers
    // can index the vector. For (a)|(b) on "b" there are three: "b", an unmatched one, and "b".
    // The texts are copies and outlive the searched text.
    RegexMatch ToMatch(std::string_view text, pcre2_match_data* md) const {
        RegexMatch m;
        m.success = true;
        uint32_t count = pcre2_get_ovector_count(md);
        uint32_t groups = 0;
        pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        for (uint32_t g = 0; g <= groups; ++g) {
            RegexGroup group;
            if (g < count && ov[2 * g] != PCRE2_UNSET && ov[2 * g] <= ov[2 * g + 1]) {
                group.matched = true;
                group.offset = ov[2 * g];
                group.text = std::string(text.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]));
            }
            m.groups.push_back(std::move(group));
        }
        return m;
    }
};

Regex::Regex(std::string_view pattern, uint32_t flags) : impl_(std::make_unique<Impl>()) {
    impl_->pattern = std::string(pattern);
    // UCP makes \w, \d and the like follow Unicode, and MATCH_INVALID_UTF lets a text with broken
    // UTF-8 be searched instead of failing with an error.
    uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (flags & IgnoreCase) options |= PCRE2_CASELESS;
    if (flags & Multiline) options |= PCRE2_MULTILINE;
    if (flags & DotAll) options |= PCRE2_DOTALL;
    std::string translated = TranslateConditions(pattern);
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(), options, &errorCode,
                                &errorOffset, nullptr);
    if (!impl_->code) {
        // The offset counts in the translated pattern, where each condition rewritten earlier adds
        // two bytes.
        impl_->error = ErrorText(errorCode) + " at offset " + std::to_string(errorOffset);
        Log::Error("Regex: cannot compile \"" + impl_->pattern + "\"", impl_->error);
        return;
    }
    pcre2_jit_compile(impl_->code, PCRE2_JIT_COMPLETE);  // optional speed-up; falls back silently
    impl_->context = pcre2_match_context_create(nullptr);
    pcre2_set_depth_limit(impl_->context, 10000);
    // Set here, not per match: matching then writes nothing shared, so one compiled
    // expression serves many threads at once.
    pcre2_set_match_limit(impl_->context, g_matchLimit.load());
}

// Defaulted here and not in the header because destroying the unique_ptr needs the complete Impl.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

// impl_ is null once the object has been moved from, so it is tested before code.
bool Regex::IsValid() const { return impl_ && impl_->code; }

const std::string& Regex::Error() const {
    static const std::string none;
    return impl_ ? impl_->error : none;
}

bool Regex::IsMatch(std::string_view text) const { return Match(text).success; }

RegexMatch Regex::Match(std::string_view text, size_t start) const {
    // start counts bytes. A start equal to the text's size is allowed, since a pattern can match
    // the empty string at the end.
    if (!IsValid() || start > text.size()) return {};
    // Each call has its own match data, so concurrent calls do not overwrite each other's offsets.
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
    RegexMatch m;
    if (impl_->Run(text, start, 0, md)) m = impl_->ToMatch(text, md);
    pcre2_match_data_free(md);
    return m;
}

// Collects matches from left to right without overlap, empty ones included. For a* on "baa" it
// finds "" at 0, fails the retry there, steps on to find "aa" at 1, and ends with "" at 3.
std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> out;
    if (!IsValid()) return out;
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
    size_t start = 0;
    uint32_t options = 0;
    while (start <= text.size()) {
        if (!impl_->Run(text, start, options, md)) {
            // With plain options a failure means nothing is left. After an empty match it only
            // means that no longer match starts at this place.
            if (options == 0) break;
            // An empty match was found here: move on by one character and retry.
            size_t next = start + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            // An empty match at the very end makes next one more than the size, which ends the
            // loop.
            if (next > text.size()) break;
            start = next;
            options = 0;
            continue;
        }
        RegexMatch m = impl_->ToMatch(text, md);
        size_t end = m.groups[0].offset + m.groups[0].text.size();
        bool empty = m.groups[0].text.empty();
        out.push_back(std::move(m));
        start = end;
        // Without these options the same empty match would be found here forever. They ask for a
        // non-empty match at exactly this position.
        options = empty ? (PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED) : 0;
    }
    pcre2_match_data_free(md);
    return out;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    if (!IsValid()) return std::string(text);
    pcre2_set_match_limit(impl_->context, g_matchLimit.load());
    std::string out(text.size() + 64, '\0');
    // The first try uses a guessed size. If that is too small, OVERFLOW_LENGTH reports the needed
    // size in length, and the second try runs with a buffer of that size.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PCRE2_SIZE length = out.size();
        int rc = pcre2_substitute(impl_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                                  PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr, impl_->context,
                                  reinterpret_cast<PCRE2_SPTR>(replacement.data()), replacement.size(),
                                  reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
        if (rc >= 0) {
            // On success length leaves out the terminating zero. With no match to replace, the
            // result is a copy of the text.
            out.resize(length);
            return out;
        }
        if (rc == PCRE2_ERROR_NOMEMORY && attempt == 0) {
            out.assign(length, '\0');
            continue;
        }
        Log::Warning("Regex: replacing with \"" + std::string(replacement) + "\" failed: " + ErrorText(rc));
        break;
    }
    return std::string(text);
}

// Returns the pieces between matches, so there is always at least one: "," on "a,,b" gives "a", ""
// and "b". Captured groups are not added to the result.
std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> parts;
    size_t start = 0;
    for (const RegexMatch& m : Matches(text)) {
        const RegexGroup& g = m.groups[0];
        // Empty matches at the two ends would only add empty pieces. An empty pattern on "abc"
        // matches at 0, 1, 2 and 3, and skipping the outer two leaves "a", "b" and "c".
        if (g.text.empty() && (g.offset == 0 || g.offset == text.size())) continue;
        parts.emplace_back(text.substr(start, g.offset - start));
        start = g.offset + g.text.size();
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

void Regex::SetMatchLimit(uint32_t limit) { g_matchLimit.store(limit); }
