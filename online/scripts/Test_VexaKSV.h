#pragma once
// Developer component: calls the game endpoints of the game server by hand (after
// its own Login) and writes each result to the log, with colour tags. Nothing in
// the game uses it; the tools scene and `kestrivon-tools server` do.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

struct NetworkMsg;

class Test_VexaKSV : public Component {
public:
    std::string username;
    std::string password;
    std::string data;  // sent by UploadData
    std::string uid;   // the opponent of Combat

    // Called after each operation's log lines: success, and the failure text.
    std::function<void(bool, const std::string&)> onDone;

    void Login();
    void CreateID();
    void GetMMRInfo();
    void GetTop10();
    void GetMMROpponents();
    void UploadData();
    void DownloadData();
    void GetLatestDownloadInfo();
    void Combat();

    ~Test_VexaKSV() override { *alive_ = false; }

private:
    // The failure line of every operation but Login: the error at error level.
    bool FailedReply(const NetworkMsg& msg);
    void Done(bool success, const std::string& error);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
