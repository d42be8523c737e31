/*
 * Shows the mails one page at a time. The pager calls RefreshPage, which hands each row a pointer
 * into mails or null; a click on a row goes through its root to Select, which moves the highlight
 * and shows that mail's text. Because rows keep pointers into mails, RefreshPage must run after
 * that vector changes and before a row is used again.
 */
#include "online/social/PopupInbox.h"

#include "core/ui/NavigationPage.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

void PopupInbox_MailUI::Load(const Mail* mail) {
    mail_ = mail;
    if (!mail) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Rows are reused from page to page, so a highlight left by the previous page's selection is
    // cleared here.
    SetHighlight(false);
    if (text_header)
        text_header->SetText("FROM: " + EscapeRichText(mail->sender) + "\n" + EscapeRichText(mail->content));
}

void PopupInbox_MailUI::SetHighlight(bool on) {
    if (object_highlight && object_highlight->activeSelf() != on) object_highlight->SetActive(on);
}

void PopupInbox_MailUI::OnClick() {
    if (root) root->Select(this);
}

void PopupInbox::OnPostInit() {
    max_item_page = static_cast<int>(mailUIs.size());
    if (navigation) navigation->SetAction([this] { RefreshPage(); });
}

void PopupInbox::RefreshPage() {
    selected = nullptr;
    const int page = navigation ? navigation->CurrentPage() : 1;
    for (size_t i = 0; i < mailUIs.size(); ++i) {
        if (!mailUIs[i]) continue;
        // Pages count from 1: with 5 rows, row 0 of page 2 shows mail 5. Rows past the last mail
        // get null.
        const long long index = static_cast<long long>(max_item_page) * (page - 1) + static_cast<long long>(i);
        mailUIs[i]->Load(index >= 0 && index < static_cast<long long>(mails.size()) ? &mails[static_cast<size_t>(index)]
                                                                                    : nullptr);
    }
    SetMailContent("");
}

void PopupInbox::SetMailContent(const std::string& content) {
    if (text_mailContent) text_mailContent->SetText(EscapeRichText(content));
    // The layout is rebuilt first so that the scroll works with the size of the new text.
    LayoutGroup::RebuildAll();
    if (rect_mailContent) rect_mailContent->ScrollToTop();
}

void PopupInbox::Select(PopupInbox_MailUI* row) {
    if (row == selected) return;
    if (selected) selected->SetHighlight(false);
    selected = row;
    if (!row || !row->GetMail()) {
        SetMailContent("");
        return;
    }
    row->SetHighlight(true);
    SetMailContent(row->GetMail()->content);
}
