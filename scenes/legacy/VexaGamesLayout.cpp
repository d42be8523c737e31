/*
 * Builds the account popup: a window with a login page, a registration page and a page for server
 * time, upload and download. The pages share the same area and start inactive, and the popup
 * component receives a pointer to each so that it can switch between them. Buttons inside a page
 * call that page's component, while Close calls the popup itself. The input fields are stored on
 * the page components, which read the typed text from there.
 */
#include <string>

#include "legacy/online/PopupVexaGames.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/legacy/LegacyOnlineScreens.h"
#include "scenes/main/MainSceneStyle.h"

// The classic account popup: one window, its three pages stacked in the middle, the
// close button along the bottom edge.

namespace {

// Common column of the pages. It spans x 80 to 640, which leaves 40 on both sides inside the
// window that spans 40 to 680.
constexpr float kLeft = 80;
constexpr float kWidth = 560;

// Places a caption at y and its input 42 lower, 114 in height together. The registration rows are
// 120 apart, so a row at 320 ends at 434 and the next begins at 440. The input is returned; the
// caption is fixed and not kept.
InputField* Field(GameObject* page, const std::string& name, const std::string& caption, float y,
                  bool password = false) {
    UIFactory::CreateLabel(name + "Label", page, {kLeft, y, kWidth, 40}, caption, 26, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    InputField* field = UIFactory::CreateInputField(name, page, {kLeft, y + 42, kWidth, 72});
    if (password) field->contentType = InputContentType::Password;
    return field;
}

// T is the page's component type and can't be deduced, so callers name it. The object is already
// inactive when T is added.
template <class T>
T* Page(const std::string& name, GameObject* popup) {
    GameObject* page = UIFactory::CreateObject(name, popup);
    page->SetActive(false);
    return page->AddComponent<T>();
}

}  // namespace

// Returns with all three pages still off, so the popup shows just its window, heading and Close
// until a page is activated.
PopupVexaGames* BuildPopupVexaGames(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupVexaGames", popupRoot);
    UIFactory::CreateImage("Window", object, {40, 190, 640, 880}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupVexaGames>();
    Text* heading = UIFactory::CreateLabel("Title", object, {60, 210, 600, 60}, "Account", 40);
    heading->bold = true;
    // Made before the pages because the login page stores a pointer to it below. At y 960 it stays
    // clear of the page content, which ends at 920.
    Button* close = UIFactory::CreateButton("Close", object, {210, 960, 300, 90}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });

    auto* login = Page<PopupVexaGames_Login>("Login", object);
    GameObject* lp = login->gameObject();
    login->textMsg = UIFactory::CreateLabel("Status", lp, {kLeft, 290, kWidth, 50}, "", 28);
    login->text_username = Field(lp, "Username", "User name", 350);
    login->text_password = Field(lp, "Password", "Password", 480, true);
    Button* enter = UIFactory::CreateButton("Login", lp, {kLeft, 630, 270, 90}, "Login", "", MainStyle::kAccent);
    enter->onClick.AddListener([login] { login->Login(); });
    Button* signUp = UIFactory::CreateButton("Register", lp, {370, 630, 270, 90}, "Register");
    signUp->onClick.AddListener([login] { login->Register(); });
    Button* retry = UIFactory::CreateButton("Refresh", lp, {210, 750, 300, 80}, "Try again");
    retry->onClick.AddListener([login] { login->PingServer(); });
    // Hidden at first. The login component keeps the object, not the Button, so it can show or
    // hide the whole control.
    retry->gameObject()->SetActive(false);
    // Grouped so the login page can treat them together. Try again and Close are kept in fields of
    // their own, outside these lists.
    login->buttons = {enter, signUp};
    login->inputs = {login->text_username, login->text_password};
    login->closeButton = close;
    login->refreshButton = retry->gameObject();
    popup->login = login;

    auto* form = Page<PopupVexaGames_Register>("Register", object);
    GameObject* rp = form->gameObject();
    // A text and nothing more: the rule is not applied in this builder, so if the accepted names
    // change, this wording has to be changed as well.
    UIFactory::CreateLabel("Hint", rp, {kLeft, 280, kWidth, 40}, "4-15 lower-case letters, digits, _ or -", 24,
                           TextAlign::MiddleCenter, MainStyle::kMuted);
    form->text_username = Field(rp, "Username", "User name", 320);
    form->text_password = Field(rp, "Password", "Password", 440, true);
    form->text_passwordConfirm = Field(rp, "Confirm", "Confirm password", 560, true);
    form->text_email = Field(rp, "Email", "E-mail", 680);
    Button* send = UIFactory::CreateButton("Send", rp, {kLeft, 830, 270, 90}, "Register", "", MainStyle::kAccent);
    send->onClick.AddListener([form] { form->Register(); });
    Button* back = UIFactory::CreateButton("Back", rp, {370, 830, 270, 90}, "Back");
    back->onClick.AddListener([form] { form->BackToLogin(); });
    // The trailing underscore is needed because "register" is a reserved word in C++.
    popup->register_ = form;

    auto* info = Page<PopupVexaGames_Info>("Info", object);
    GameObject* ip = info->gameObject();
    UIFactory::CreateLabel("ServerTimeLabel", ip, {kLeft, 290, kWidth, 40}, "Server time", 26, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    info->text_serverTime = UIFactory::CreateLabel("ServerTime", ip, {kLeft, 332, kWidth, 50}, "-", 30);
    info->text_uploadInfo = UIFactory::CreateLabel("UploadInfo", ip, {kLeft, 390, kWidth, 150}, "", 26);
    // Text of varying length goes into a fixed box of 150, so the font may shrink, but not below
    // 14.
    info->text_uploadInfo->bestFit = true;
    info->text_uploadInfo->minFontSize = 14;
    Button* upload = UIFactory::CreateButton("Upload", ip, {kLeft, 560, kWidth, 90}, "Upload", "", MainStyle::kAccent);
    upload->onClick.AddListener([info] { info->UploadData(); });
    Button* download = UIFactory::CreateButton("Download", ip, {kLeft, 670, kWidth, 90}, "Download");
    download->onClick.AddListener([info] { info->DownloadData(); });
    Button* logout =
        UIFactory::CreateButton("LogOut", ip, {kLeft, 780, kWidth, 90}, "Log out", "", Color::Rgb8(160, 60, 60));
    logout->onClick.AddListener([info] { info->LogOut(); });
    popup->info = info;
    return popup;
}
