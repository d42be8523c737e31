/*
 * Bounds what an account accumulates by deleting surplus tokens and history rows and by counting
 * chat lines. NoteHistoryCopy records the sizes that TrimHistory later adds up to find its cut.
 */
#include "GrowthLimits.h"

#include "Db.h"

namespace GrowthLimits {

void TrimTokens(Db& db, long long uid, long long now) {
    // Dead tokens go first; otherwise a revoked one with a late expiry could take a live token's
    // place among those kept below.
    db.Exec("DELETE FROM tokens WHERE uid = ? AND (revoked <> 0 OR expiry <= ?)", {uid, now});
    db.Exec(
        "DELETE FROM tokens WHERE uid = ? AND hash NOT IN "
        "(SELECT hash FROM tokens WHERE uid = ? ORDER BY expiry DESC, rowid DESC LIMIT ?)",
        {uid, uid, kLiveTokens});
}

bool ChatFull(Db& db, long long uid, const std::string& now) {
    // Matches the exact second, so the count starts afresh when the clock text changes. With three
    // lines stored, a fourth is refused.
    auto row = db.One("SELECT COUNT(*) AS n FROM chat WHERE uid = ? AND t = ?", {uid, now});
    return row["n"].get<long long>() >= kChatLinesPerSecond;
}

void NoteHistoryCopy(Db& db, long long id, size_t bytes) {
    db.Exec("INSERT OR REPLACE INTO cloud_save_history_bytes (id, bytes) VALUES (?, ?)",
            {id, static_cast<long long>(bytes)});
}

std::vector<std::pair<int, long long>> TrimHistory(Db& db, long long uid) {
    // Copies kept from before sizes were noted are measured (in characters, near
    // enough for a save text).
    auto rows = db.Query(
        "SELECT h.id, COALESCE(b.bytes, length(h.data)) AS size FROM cloud_save_history h "
        "LEFT JOIN cloud_save_history_bytes b ON b.id = h.id WHERE h.uid = ? ORDER BY h.id DESC",
        {uid});
    long long total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        total += rows[i]["size"].get<long long>();
        // The newest copy is never cut, yet its size counts: after one of 40 MiB, every older copy
        // goes.
        if (i == 0) continue;
        // Sizes of 20, 10 and 5 MiB total 20, 30 and 35, so the third copy and all older ones go.
        if (static_cast<int>(i) >= kHistoryCopies || total > kHistoryBytes) {
            std::vector<std::pair<int, long long>> copies;
            // Read before the delete, which removes the rows naming these copies.
            for (const auto& row : db.Query("SELECT copy_shard, copy_id FROM cloud_save_history "
                                            "WHERE uid = ? AND id <= ? AND copy_id IS NOT NULL",
                                            {uid, rows[i]["id"]}))
                copies.emplace_back(static_cast<int>(row["copy_shard"].get<long long>()),
                                    row["copy_id"].get<long long>());
            db.Exec("DELETE FROM cloud_save_history WHERE uid = ? AND id <= ?", {uid, rows[i]["id"]});
            return copies;
        }
    }
    return {};
}

}  // namespace GrowthLimits
