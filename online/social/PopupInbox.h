#pragma once
// The inbox: mails in pages of fixed rows (sender and text), the selected mail's text
// in a scrollable area. The mails are the scene's; the pager draws a page when it
// moves. Senders and texts are shown exactly as written.
#include <vector>

#include "core/ui/Popup.h"
#include "online/messages/NetworkMsg_Social.h"

class GameObject;
class NavigationPage;
class PopupInbox;
class ScrollRect;
class Text;

using Mail = NetworkMsg_GetMail::Mail;

class PopupInbox_MailUI : public Component {
public:
    PopupInbox* root = nullptr;
    Text* text_header = nullptr;
    GameObject* object_highlight = nullptr;

    const Mail* GetMail() const { return mail_; }
    // Null hides the row.
    void Load(const Mail* mail);
    void SetHighlight(bool on);
    void OnClick();

private:
    const Mail* mail_ = nullptr;
};

class PopupInbox : public Popup {
public:
    std::vector<Mail> mails;
    std::vector<PopupInbox_MailUI*> mailUIs;
    int max_item_page = 0;
    NavigationPage* navigation = nullptr;
    Text* text_mailContent = nullptr;
    ScrollRect* rect_mailContent = nullptr;
    PopupInbox_MailUI* selected = nullptr;

    void OnPostInit() override;
    void RefreshPage();
    void SetMailContent(const std::string& content);
    void Select(PopupInbox_MailUI* row);
    // Developer operation: the set-up again.
    void TestLa() { OnPostInit(); }
};
