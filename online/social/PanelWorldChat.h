#pragma once
// The world chat: one room for every player. Behind the login gate it polls the game
// server for the lines written since the last one seen, keeps the newest
// limitLineChat of them in one rich-text block scrolled to the bottom, and sends the
// player's own lines.
//
// Polls run on a fixed schedule of chatRefreshTime seconds of frame time while the
// panel is shown, at most one at a time. After a long absence (the first opening, or
// a reopening after a while) the schedule restarts from now, so it polls once instead
// of once per missed period. Sender names and texts are shown exactly as written.
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "platform/json/JsonFwd.h"

class InputField;
class ScrollRect;
class Text;

struct ChatLine {
    int n = 0;
    std::string t;
    std::string s;
    std::string c;
    void ReadJson(Json::Reader& r);
};

// A screen component without behaviour of its own.
class PanelWorldChat_ChatLine : public Component {};

class PanelWorldChat : public Panel {
public:
    Text* text_content = nullptr;
    ScrollRect* rect_content = nullptr;
    InputField* input = nullptr;
    int limitLineChat = 50;
    float chatRefreshTime = 5.0f;

    std::string builder;
    ChatLine cacheChatJson;
    int lineRead = 1;
    std::vector<std::string> lineChats;
    float nextRfTime = 0;
    bool isRefreshingChat = false;
    bool chatEnable = false;

    void OnPostInit() override;
    void OnPostOpen() override;
    void OnUserLogin(bool isLogin);
    void OnUserCancelLogin();
    void RefreshChat();
    void SendChat();
    void OnClick_Back();

    // The markup of one kept line: the sender in cyan, then the text, both escaped.
    static std::string FormatLine(const std::string& sender, const std::string& text);

protected:
    void Update() override;

private:
    void OnGetChat(const class NetworkMsg& reply);
    void Rebuild();
};
