#pragma once
// What one account may pile up on the server: live tokens, chat lines a second, cloud
// save copies kept in the history. Run inside the caller's transaction.
#include <string>
#include <vector>

class Db;

namespace GrowthLimits {
constexpr int kLiveTokens = 10;                          // per account; a new login ends the least recently used
constexpr int kChatLinesPerSecond = 3;                   // per account, by the server clock
constexpr int kHistoryCopies = 10;                       // per account, newest first
constexpr long long kHistoryBytes = 32LL * 1024 * 1024;  // per account; the newest copy always stays

constexpr const char* kChatTooFast = "You are sending messages too fast";

// Drops the account's revoked and expired tokens and all but its kLiveTokens most
// recently renewed ones.
void TrimTokens(Db& db, long long uid, long long now);
// True when the account has sent kChatLinesPerSecond lines within the second `now`
// (server clock text).
bool ChatFull(Db& db, long long uid, const std::string& now);
// Notes the size of the history copy just written (row id), in the upload's own
// transaction.
void NoteHistoryCopy(Db& db, long long id, size_t bytes);
// Keeps the newest copies of the account's history within kHistoryCopies and
// kHistoryBytes. Run after the uploads, in batches (GameServer::TrimHistories): the
// copies it drops would hold the upload's write turn.
// Answers the copies (SaveCopies ids) of the rows it dropped, to be dropped once this
// transaction is committed.
std::vector<long long> TrimHistory(Db& db, long long uid);
}  // namespace GrowthLimits
