/*
 * Checks arena names and match posts before they are stored. Names go through a strict UTF-8
 * decoder and a list of refused code points, then through ICU's NFKC normalisation and the same
 * check again. For matches, RememberOffer stores the opponents shown to a player, and MatchRefusal
 * later accepts only a pair found there whose seed is not yet in the matches table.
 */
#include "ArenaGuard.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdio>

#include "Db.h"

namespace ArenaGuard {

namespace {

// The next code point of valid UTF-8 (shortest form, no surrogates), or -1.
long Next(const std::string& text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t extra;
    long cp;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return -1;
    }
    // The last byte needed is at i + extra, so a sequence cut off by the end of the text is
    // refused: a lead byte E2 with only one byte after it fails here.
    if (i + extra >= text.size()) return -1;
    for (size_t k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return -1;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static const long kLeast[] = {0, 0x80, 0x800, 0x10000};
    // kLeast is indexed by the number of continuation bytes. C0 80 decodes to 0 with one such
    // byte, below 0x80, and is refused as a longer form than needed.
    if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    // The index moves only on success, so a caller must stop at -1 or it would read the same byte
    // for ever.
    i += extra + 1;
    return cp;
}

bool Refused(long cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) ||  // controls, NUL among them
           cp == 0x061C ||                             // Arabic letter mark
           cp == 0x200E || cp == 0x200F ||             // left-to-right and right-to-left marks
           (cp >= 0x202A && cp <= 0x202E) ||           // embeddings and overrides
           (cp >= 0x2066 && cp <= 0x2069) ||           // isolates
           cp == 0x2028 || cp == 0x2029 ||             // line and paragraph separators
           cp == 0xFEFF;                               // byte-order mark
}

}  // namespace

bool PrintableName(const std::string& name) {
    // An empty name passes; a caller that needs text tests for that itself.
    for (size_t i = 0; i < name.size();) {
        const long cp = Next(name, i);
        if (cp < 0 || Refused(cp)) return false;
    }
    return true;
}

std::optional<std::string> NormalName(const std::string& name) {
    // Must come before the conversion: fromUTF8 does not fail on malformed bytes but puts
    // replacement characters in their place.
    if (!PrintableName(name)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) return std::nullopt;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    // Steps by code point, since a character above U+FFFF takes two UTF-16 units.
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        if (u_hasBinaryProperty(text.char32At(i), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return std::nullopt;
    const icu::UnicodeString normal = nfkc->normalize(text, status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string out;
    normal.toUTF8String(out);
    // What normalising made of it must still be printable (it never adds controls).
    if (!PrintableName(out)) return std::nullopt;
    return out;
}

void RememberOffer(Db& db, long long uid, const nlohmann::json& offered) {
    // Needs the caller's transaction around the delete and the inserts; otherwise a match posted
    // in between could find the list empty or half filled.
    db.Exec("DELETE FROM arena_offers WHERE uid = ?", {uid});
    for (const auto& row : offered)
        db.Exec(
            "INSERT OR IGNORE INTO arena_offers (uid, def_uid, name, lvl, hclass, data) VALUES (?, ?, ?, ?, ?, ?)",
            {uid, std::stoll(row["uid"].get<std::string>()), row["name"], row["level"], row["hclass"], row["data"]});
}

std::optional<std::string> MatchRefusal(Db& db, long long atk, long long def, long long random) {
    if (db.One("SELECT uid FROM arena WHERE uid = ? AND data <> '' AND hclass > 0", {atk}).is_null())
        return "Publish your hero in the arena first";
    if (db.One("SELECT uid FROM arena_offers WHERE uid = ? AND def_uid = ?", {atk, def}).is_null())
        return "This opponent was not offered to you";
    // The pair is looked up both ways round: once 5 has fought 9 with seed 77, a post of 9 against
    // 5 with seed 77 is refused too.
    if (!db.One("SELECT id FROM matches WHERE random = ? AND "
                "((atk_uid = ? AND def_uid = ?) OR (atk_uid = ? AND def_uid = ?))",
                {random, atk, def, def, atk})
             .is_null())
        return "This fight was already reported";
    return std::nullopt;
}

void LogRefusedMatch(long long atk, const std::string& def, const std::string& random, const std::string& result,
                     const std::string& why) {
    // Posted values are shown only when they are numbers: nothing a client sends
    // writes lines of its own into the log.
    const auto shown = [](const std::string& v) {
        // Twenty characters hold the longest 64-bit number, -9223372036854775808. The test is on
        // characters only, so 1-2 would be shown as well.
        const bool number = !v.empty() && v.size() <= 20 && v.find_first_not_of("-0123456789") == std::string::npos;
        return number ? v : std::string("(not a number)");
    };
    std::fprintf(stderr, "arena: refused match of %lld against %s (random %s, result %s): %s\n", atk,
                 shown(def).c_str(), shown(random).c_str(), shown(result).c_str(), why.c_str());
}

}  // namespace ArenaGuard
