// ksv/...: the cloud save.
#include "Crypto.h"
#include "GameServer.h"
#include "GrowthLimits.h"
#include "NestedJson.h"
#include "Schema.h"
#include "Transport.h"

namespace {

// The download's reply, written in one pass (a save is megabytes of text).
std::string DownloadReply(const std::string& data, const std::string& checksum, const std::string& deviceUid,
                          const std::string& deviceName) {
    // Field names in order, as the JSON record would have them.
    auto body = NestedJson::OkRecord(
        {{"data", data}, {"device_uid", deviceUid}, {"device_update", deviceName}, {"update_checksum", checksum}});
    if (body) return *body;
    return Reply::OkJson({{"data", data},
                          {"device_uid", deviceUid},
                          {"device_update", deviceName},
                          {"update_checksum", checksum}})
        .body;
}

void Stored(Call& c, long long uid, long long copy, size_t bytes, const std::string& deviceUid,
            const std::string& deviceName, const std::string& now, const std::string& checksum);
void Switch(Db& db, long long uid, long long copy, size_t bytes, const std::string& deviceUid,
            const std::string& deviceName, const std::string& now, const std::string& checksum);

Reply Upload(Call& c) {
    auto uid = c.TokenUid();
    if (!uid) return Reply::Refuse(GameServer::kBadToken);
    const std::string& data = c.form.Text("data");
    const std::string deviceUid = c.form.Get("device_uid");
    const std::string deviceName = c.form.Get("device_update");
    const std::string now = c.server.clock().NowText();
    const std::string checksum = Crypto::Sha256Hex(data);
    // What uploads must download again: the save's reply has to fit the limit. (Its
    // escaping at most septuples a text, so only a large save needs the reply built.)
    const size_t texts = data.size() + deviceUid.size() + deviceName.size() + checksum.size();
    if (texts * 7 + 256 > Transport::kMaxBodyBytes &&
        DownloadReply(data, checksum, deviceUid, deviceName).size() > Transport::kMaxBodyBytes)
        return Reply::Refuse("Cloud save too large: the limit is 16 MiB");
    // The text is written once, into a copy of its own outside the write turn; in the
    // turn only the newest history row that names it, which the account's record
    // points to (the history's bound always keeps the newest copy, and a referenced
    // one cannot go). That copy's bytes count in the bound: nothing else holds the text.
    const long long copy = c.server.copies().Stage(data);
    try {
        Stored(c, *uid, copy, data.size(), deviceUid, deviceName, now, checksum);
    } catch (...) {
        c.server.copies().Drop({copy});
        throw;
    }
    // The copies beyond the bound go later, with other accounts', outside this turn.
    c.server.TrimLater(*uid);
    return Reply::OkJson({{"update_checksum", checksum}});
}

// The upload's write, in a batch with others': the history row naming the copy, and
// the record.
void Stored(Call& c, long long uid, long long copy, size_t bytes, const std::string& deviceUid,
            const std::string& deviceName, const std::string& now, const std::string& checksum) {
    c.server.cloudWrites().Run([&](Db& db) { Switch(db, uid, copy, bytes, deviceUid, deviceName, now, checksum); });
}

void Switch(Db& db, long long uid, long long copy, size_t bytes, const std::string& deviceUid,
            const std::string& deviceName, const std::string& now, const std::string& checksum) {
    db.Exec(
        "INSERT INTO cloud_save_history (uid, data, device_uid, device_update, last_update, update_checksum, "
        "copy_id) VALUES (?, '', ?, ?, ?, ?, ?)",
        {uid, deviceUid, deviceName, now, checksum, copy});
    const long long historyId = db.LastId();
    db.Exec(
        "INSERT INTO cloud_saves (uid, data, device_uid, device_update, last_update, update_checksum, history_id) "
        "VALUES (?, '', ?, ?, ?, ?, ?) ON CONFLICT(uid) DO UPDATE SET data = '', "
        "device_uid = excluded.device_uid, device_update = excluded.device_update, "
        "last_update = excluded.last_update, update_checksum = excluded.update_checksum, "
        "history_id = excluded.history_id",
        {uid, deviceUid, deviceName, now, checksum, historyId});
    GrowthLimits::NoteHistoryCopy(db, historyId, bytes);
}

Reply Download(Call& c) {
    auto uid = c.TokenUid();
    if (!uid) return Reply::Refuse(GameServer::kBadToken);
    auto row = c.db().One(std::string("SELECT ") + Schema::kSaveText + " AS data, " + Schema::kSaveCopy +
                              ", s.update_checksum, s.device_uid, s.device_update " + Schema::kSaveWithText +
                              "WHERE s.uid = ?",
                          {*uid});
    if (row.is_null()) return Reply::Refuse("No cloud data found");
    const std::string text = c.server.SaveText(row);
    return Reply{200, DownloadReply(text, row["update_checksum"].get_ref<const std::string&>(),
                                    row["device_uid"].get_ref<const std::string&>(),
                                    row["device_update"].get_ref<const std::string&>())};
}

Reply LatestInfo(Call& c) {
    auto uid = c.TokenUid();
    if (!uid) return Reply::Refuse(GameServer::kBadToken);
    auto row = c.db().One(
        "SELECT update_checksum, device_uid, device_update, last_update FROM cloud_saves WHERE uid = ?", {*uid});
    if (row.is_null()) row = {{"update_checksum", ""}, {"device_uid", ""}, {"device_update", ""}, {"last_update", ""}};
    return Reply::OkJson(row);
}

}  // namespace

void RegisterCloudRoutes(GameServer& server) {
    server.Add(ServerRoutes::UploadData, Upload, Work::Bulk);
    server.Add(ServerRoutes::DownloadData, Download);
    server.Add(ServerRoutes::GetLatestUploadInfo, LatestInfo);
}
