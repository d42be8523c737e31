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
    return Reply::OkJson({{"data", data}, {"device_uid", deviceUid}, {"device_update", deviceName},
                          {"update_checksum", checksum}})
        .body;
}

Reply Upload(Call& c) {
    auto uid = c.TokenUid();
    if (!uid) return Reply::Refuse(GameServer::kBadToken);
    const std::string data = c.form.Get("data");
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
    // The text is written once, into the newest history row, which the account's
    // record points to (the history's bound always keeps the newest copy, and a
    // referenced one cannot go). That copy's bytes count in the bound: nothing else
    // holds the text.
    Transaction tx(c.db());
    c.db().Exec(
        "INSERT INTO cloud_save_history (uid, data, device_uid, device_update, last_update, update_checksum) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {*uid, data, deviceUid, deviceName, now, checksum});
    const long long historyId = c.db().LastId();
    c.db().Exec(
        "INSERT INTO cloud_saves (uid, data, device_uid, device_update, last_update, update_checksum, history_id) "
        "VALUES (?, '', ?, ?, ?, ?, ?) ON CONFLICT(uid) DO UPDATE SET data = '', "
        "device_uid = excluded.device_uid, device_update = excluded.device_update, "
        "last_update = excluded.last_update, update_checksum = excluded.update_checksum, "
        "history_id = excluded.history_id",
        {*uid, deviceUid, deviceName, now, checksum, historyId});
    GrowthLimits::NoteHistoryCopy(c.db(), historyId, data.size());
    tx.Commit();
    // The copies beyond the bound go later, with other accounts', outside this turn.
    c.server.TrimLater(*uid);
    return Reply::OkJson({{"update_checksum", checksum}});
}

Reply Download(Call& c) {
    auto uid = c.TokenUid();
    if (!uid) return Reply::Refuse(GameServer::kBadToken);
    auto row = c.db().One(std::string("SELECT ") + Schema::kSaveText +
                              " AS data, s.update_checksum, s.device_uid, s.device_update " + Schema::kSaveWithText +
                              "WHERE s.uid = ?",
                          {*uid});
    if (row.is_null()) return Reply::Refuse("No cloud data found");
    return Reply{200, DownloadReply(row["data"].get_ref<const std::string&>(),
                                    row["update_checksum"].get_ref<const std::string&>(),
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
    server.Add("ksv/upload_data", Upload);
    server.Add("ksv/download_data", Download);
    server.Add("ksv/get_latest_upload_info", LatestInfo);
}
