// ksv/...: the cloud save.
#include "Crypto.h"
#include "GameServer.h"
#include "GrowthLimits.h"

namespace {

Reply Upload(Call& c) {
    auto uid = c.TokenUid();
    if (!uid) return Reply::Refuse(GameServer::kBadToken);
    const std::string data = c.form.Get("data");
    const std::string deviceUid = c.form.Get("device_uid");
    const std::string deviceName = c.form.Get("device_update");
    const std::string now = c.server.clock().NowText();
    const std::string checksum = Crypto::Sha256Hex(data);
    Transaction tx(c.db());
    c.db().Exec(
        "INSERT INTO cloud_saves (uid, data, device_uid, device_update, last_update, update_checksum) "
        "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT(uid) DO UPDATE SET data = excluded.data, "
        "device_uid = excluded.device_uid, device_update = excluded.device_update, "
        "last_update = excluded.last_update, update_checksum = excluded.update_checksum",
        {*uid, data, deviceUid, deviceName, now, checksum});
    c.db().Exec(
        "INSERT INTO cloud_save_history (uid, data, device_uid, device_update, last_update, update_checksum) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {*uid, data, deviceUid, deviceName, now, checksum});
    GrowthLimits::TrimHistory(c.db(), *uid, c.db().LastId(), data.size());
    tx.Commit();
    return Reply::OkJson({{"update_checksum", checksum}});
}

Reply Download(Call& c) {
    auto uid = c.TokenUid();
    if (!uid) return Reply::Refuse(GameServer::kBadToken);
    auto row =
        c.db().One("SELECT data, update_checksum, device_uid, device_update FROM cloud_saves WHERE uid = ?", {*uid});
    if (row.is_null()) return Reply::Refuse("No cloud data found");
    return Reply::OkJson(row);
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
