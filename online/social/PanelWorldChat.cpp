/*
 * Shows the world chat by polling for lines from number lineRead onwards. Opening the panel checks
 * the login, and only then does chatEnable let Update poll. RefreshChat keeps a single request in
 * flight; OnGetChat parses each line, advances lineRead and trims the backlog, and Rebuild lays
 * the text out again. Callbacks hold a Ref and test it, since the panel may be gone when they run.
 */
#include "online/social/PanelWorldChat.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/PlugIns.h"
#include "online/GeneralUtilities.h"
#include "online/VexaManager.h"
#include "online/messages/NetworkMsg_Social.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

std::string PanelWorldChat::FormatLine(const std::string& sender, const std::string& text) {
    // Both parts come from players, so both are escaped: a typed tag shows as text and cannot
    // restyle the chat.
    return Str::Format("<#00FFFF>{0}</color>: {1}", EscapeRichText(sender), EscapeRichText(text));
}

void PanelWorldChat::OnPostInit() {
    builder.clear();
    lineChats.clear();
    cacheChatJson = ChatLine{};
    // Together with the emptied backlog, this makes the next request start from the first line.
    lineRead = 1;
}

void PanelWorldChat::OnPostOpen() {
    chatEnable = false;
    Ref<PanelWorldChat> self(this);
    const bool in = GeneralUtilities::CheckAndAskUserLoginVexa(
        [self](bool isLogin) {
            if (self) self->OnUserLogin(isLogin);
        },
        [self] {
            if (self) self->OnUserCancelLogin();
        });
    // Not logged in yet: one of the two callbacks carries on from here.
    if (!in) return;
    chatEnable = true;
    RefreshChat();
}

void PanelWorldChat::OnUserLogin(bool isLogin) {
    if (!isLogin) {
        OnUserCancelLogin();
        return;
    }
    chatEnable = true;
    RefreshChat();
}

void PanelWorldChat::OnUserCancelLogin() { Routes::Open<Routes::Hub>(); }

void PanelWorldChat::OnClick_Back() { Routes::Open<Routes::Hub>(); }

void PanelWorldChat::Update() {
    if (chatEnable && Time::time() > nextRfTime) RefreshChat();
}

void PanelWorldChat::RefreshChat() {
    // The schedule moves on even when a request is still running, so Update does not call again on
    // every frame. With a period of 5 and a due time of 10, a call at 10.1 sets 15; a call at 60
    // finds 15 in the past and sets 65.
    nextRfTime += chatRefreshTime;
    // Behind by more than a period (a long absence): restart the schedule from now,
    // so the missed periods are not polled one after another.
    if (nextRfTime < Time::time()) nextRfTime = Time::time() + chatRefreshTime;
    if (isRefreshingChat) return;
    isRefreshingChat = true;
    Ref<PanelWorldChat> self(this);
    VexaManager::Instance().GetChat(lineRead, [self](const NetworkMsg& reply) {
        if (self) self->OnGetChat(reply);
    });
}

void PanelWorldChat::OnGetChat(const NetworkMsg& reply) {
    // Cleared ahead of every early return; otherwise one failed reply would stop the polling for
    // good.
    isRefreshingChat = false;
    auto* chat = reply.As<NetworkMsg_GetChat>();
    if (!reply.isSuccess || !chat) return;
    const auto& chats = chat->content.chats;
    if (chats.empty()) return;
    int next = lineRead;
    bool added = false;
    for (const std::string& text : chats) {
        ChatLine line;
        std::string why;
        if (!Json::ReadRecord(std::string_view(text), line, &why)) {
            Log::Warning("Chat line skipped, it does not read: " + why);
            // A line whose number still reads is passed over, so it is not asked for again.
            // Through the capped parser too: a line nested too deep is refused at once.
            const auto json = Json::Parse(text);
            if (json && json->is_object() && json->contains("n") && (*json)["n"].is_number_integer()) {
                const auto n = (*json)["n"].get<long long>();
                // The upper bound keeps n + 1 within the range of int.
                if (n >= next && n < 2147483647LL) next = static_cast<int>(n) + 1;
            }
            continue;
        }
        cacheChatJson = line;
        if (line.n < lineRead) continue;  // already shown
        lineChats.push_back(FormatLine(line.s, line.c));
        added = true;
        if (line.n >= next && line.n < 2147483647) next = line.n + 1;
    }
    // Stored before the return below, so a reply of nothing but unreadable lines still moves past
    // them.
    lineRead = std::max(lineRead, next);
    if (!added) return;
    if (static_cast<int>(lineChats.size()) > limitLineChat) {
        // Drops the oldest lines: 130 lines with a limit of 100 lose the first 30. A negative
        // limit counts as 0 and empties the list.
        const size_t excess = lineChats.size() - static_cast<size_t>(std::max(0, limitLineChat));
        Log::Info("Chat lines dropped: " + std::to_string(excess));
        lineChats.erase(lineChats.begin(), lineChats.begin() + static_cast<std::ptrdiff_t>(excess));
    }
    Rebuild();
}

void PanelWorldChat::Rebuild() {
    builder.clear();
    for (const auto& line : lineChats) {
        builder += line;
        builder += '\n';
    }
    if (!text_content) return;
    text_content->SetText(builder);
    // The block grows with its lines so the view can scroll through all of them.
    if (RectTransform* rt = RectTransform::Of(text_content->gameObject())) {
        const Vector2 size = rt->localSize();
        float height = 0;
        auto runs = RichText::Parse(builder, text_content->color, text_content->fontSize);
        for (const auto& line : TextLayout::Break(runs, text_content->fontSize, text_content->wrap, size.x))
            height += line.height;
        float view = 0;
        if (rect_content) {
            if (RectTransform* viewRt = RectTransform::Of(rect_content->gameObject())) view = viewRt->localSize().y;
        }
        // At least as tall as the view: lines of 300 in a view of 400 give 400, lines of 600 give
        // 608.
        rt->sizeDelta.y = std::max(height + 8.0f, view);
    }
    // Set after the resize, because a normalised position is relative to the content height.
    if (rect_content) rect_content->SetVerticalNormalizedPosition(0.0f);
}

void PanelWorldChat::SendChat() {
    if (!input) return;
    const std::string text = Str::Trim(input->text());
    if (text.empty()) return;
    // Emptied before the reply, so a second click finds no text and does not send the line twice.
    input->SetText("");
    Ref<PanelWorldChat> self(this);
    VexaManager::Instance().SendChat(text, [self, text](const NetworkMsg& reply) {
        if (!self) return;
        if (reply.isSuccess) {
            Log::Info("Success");
            // Fetches the new line without waiting for the next period, unless a refresh is
            // already running.
            self->RefreshChat();
            return;
        }
        // The typed line comes back, unless the player has started another one.
        Log::Warning("Chat line not sent: " + reply.error);
        if (self->input && self->input->text().empty()) self->input->SetText(text);
    });
}

void ChatLine::ReadJson(Json::Reader& r) { r.Field("n", n).Field("t", t).Field("s", s).Field("c", c); }
