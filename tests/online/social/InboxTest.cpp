// The inbox from the hub's button: the scene's mails, paging, selection, and mails
// shown as written.
#include <string>

#include "SocialFixture.h"
#include "core/ui/NavigationPage.h"
#include "core/ui/UISystem.h"
#include "online/social/PopupInbox.h"

using socialtest::SocialGame;

namespace {

const std::string kInbox = "UI/Popups/PopupInbox";
// i is the place on the current page, from 1 to 4, not the number of the mail: on the second page
// Mail1 shows the fifth mail.
std::string Row(int i) { return kInbox + "/Rows/Mail" + std::to_string(i); }

class Inbox : public SocialGame {
protected:
    // Returns void because gtest's ASSERT macros can only be used in functions that do.
    void Open() {
        ASSERT_TRUE(TestDriver::Click("UI/Panels/PanelMain/Buttons/Inbox")) << TestDriver::LastError();
        ASSERT_TRUE(TestDriver::IsShown(kInbox));
    }
    PopupInbox* Popup() { return UISystem::GetPopup<PopupInbox>(); }
    // Mails set as the scene sets them, then the pager back on page 1.
    void SetMails(int count) {
        // The mails are replaced in the open popup itself, so Open has to come first.
        Popup()->mails.clear();
        for (int i = 1; i <= count; ++i)
            Popup()->mails.push_back({"Sender " + std::to_string(i), "Mail number " + std::to_string(i)});
        // Four mails fit on a page and the division rounds up: 9 mails give 3 pages, 4 give 1 and
        // 0 give 0. SetToDefault comes last because it redraws the rows from what was set before
        // it.
        Popup()->navigation->SetMaximumPage((count + 3) / 4);
        Popup()->navigation->SetToDefault();
    }
    std::string Header(int i) { return TestDriver::TextOf(Row(i) + "/Header"); }
    std::string Content() { return TestDriver::TextOf(kInbox + "/MailContent/Text"); }
    bool Highlighted(int i) { return TestDriver::IsShown(Row(i) + "/Highlight"); }
    void Next() { ASSERT_TRUE(TestDriver::Click(kInbox + "/NavigationPage/Next")) << TestDriver::LastError(); }
};

TEST_F(Inbox, TheHubButtonShowsTheScenesMails) {
    Open();
    // rfind with position 0 tests for a prefix, so the rest of the welcome mail may change freely.
    EXPECT_EQ(Header(1).rfind("FROM: Kestrivon Team\nWelcome to Kestrivon!", 0), 0u) << Header(1);
    EXPECT_TRUE(TestDriver::IsShown(Row(3)));
    EXPECT_FALSE(TestDriver::IsShown(Row(4)));
    EXPECT_EQ(TestDriver::TextOf(kInbox + "/NavigationPage/Page"), "01/01");
    ASSERT_TRUE(TestDriver::Click(Row(2)));
    // Rows count from 1 and the vector from 0, so row 2 is mails[1].
    EXPECT_EQ(Content(), Popup()->mails[1].content);
    ASSERT_TRUE(TestDriver::Click(kInbox + "/Close"));
    EXPECT_FALSE(TestDriver::IsShown(kInbox));
}

TEST_F(Inbox, PagesThroughTheMailsAndEachPageClearsTheSelection) {
    Open();
    SetMails(9);
    EXPECT_EQ(TestDriver::TextOf(kInbox + "/NavigationPage/Page"), "01/03");
    EXPECT_EQ(Header(1), "FROM: Sender 1\nMail number 1");
    EXPECT_EQ(Header(4), "FROM: Sender 4\nMail number 4");

    ASSERT_TRUE(TestDriver::Click(Row(2)));
    EXPECT_TRUE(Highlighted(2));
    EXPECT_EQ(Content(), "Mail number 2");
    ASSERT_TRUE(TestDriver::Click(Row(2)));
    EXPECT_TRUE(Highlighted(2)) << "tapping the selected row again keeps it";
    EXPECT_EQ(Content(), "Mail number 2");
    ASSERT_TRUE(TestDriver::Click(Row(3)));
    EXPECT_FALSE(Highlighted(2));
    EXPECT_TRUE(Highlighted(3));

    Next();
    EXPECT_EQ(Header(1), "FROM: Sender 5\nMail number 5");
    EXPECT_EQ(Content(), "") << "a new page clears the content";
    EXPECT_FALSE(Highlighted(3));
    // The selection itself is dropped, not just the highlight and the text.
    EXPECT_EQ(Popup()->selected, nullptr);
    Next();
    EXPECT_EQ(TestDriver::TextOf(kInbox + "/NavigationPage/Page"), "03/03");
    // The first row of page 3 is mail (3 - 1) * 4 + 1 = 9, the last one, so the other three rows
    // have nothing to show.
    EXPECT_EQ(Header(1), "FROM: Sender 9\nMail number 9");
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(TestDriver::IsShown(Row(i))) << i;
    EXPECT_FALSE(TestDriver::Click(Row(2))) << "a hidden row cannot be pressed";
}

TEST_F(Inbox, NoMailsHideEveryRow) {
    Open();
    // The edge case of a pager with a maximum of 0 pages, which must not leave rows from the
    // scene's own mails on show.
    SetMails(0);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(TestDriver::IsShown(Row(i))) << i;
    EXPECT_EQ(Content(), "");
}

TEST_F(Inbox, MailsWithMarkupShowAsWritten) {
    Open();
    // One mail needs one page, which is what the scene's three mails already set, so only the
    // redraw is needed.
    Popup()->mails = {{"<color=#FF0000>Team</color>", "<b>Bold</b> <size=90>claim"}};
    Popup()->navigation->SetToDefault();
    // The tags must come out as characters: a sender cannot colour or resize the text of the
    // inbox.
    EXPECT_EQ(Header(1), "FROM: <color=#FF0000>Team</color>\n<b>Bold</b> <size=90>claim");
    ASSERT_TRUE(TestDriver::Click(Row(1)));
    EXPECT_EQ(Content(), "<b>Bold</b> <size=90>claim");
}

}  // namespace
