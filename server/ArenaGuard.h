#pragma once
// What the arena refuses from a hostile client: names that hold control or
// direction-changing characters, and match results the game's own flow cannot post
// (a side without a published hero, an opponent never offered, a seed reported
// again for the same pair). Refused matches are written to the server's log.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class Db;

namespace ArenaGuard {
// Valid UTF-8 without C0 or C1 controls, DEL, bidirectional controls (the
// right-to-left override among them), byte-order marks or line separators.
bool PrintableName(const std::string& name);

// The name as stored: printable (above), normalised to NFKC, so that look-alike forms
// (full-width letters, ligatures, compatibility characters) become the letters they
// show, and free of invisible characters (zero-width spaces and joiners, soft hyphens,
// fillers: every default-ignorable code point). None when it is refused.
std::optional<std::string> NormalName(const std::string& name);

// Replaces the opponents last offered to uid by the rows offered now (each with "uid",
// and the hero as offered: "name", "level", "hclass", "data"). A match is fought
// against the hero as it was offered, which is the one the game fought.
void RememberOffer(Db& db, long long uid, const nlohmann::json& offered);

// Why a match of atk against def (an existing arena record) with this seed is
// refused, or none. Run inside the
// match's transaction, so that two posts of one seed cannot both pass.
std::optional<std::string> MatchRefusal(Db& db, long long atk, long long def, long long random);

void LogRefusedMatch(long long atk, const std::string& def, const std::string& random, const std::string& result,
                     const std::string& why);
}  // namespace ArenaGuard
