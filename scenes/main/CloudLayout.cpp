/*
 * Builds the account popup with its login, registration and info pages. BuildPopupCloud makes the
 * window and the shared bottom buttons first, then the three pages, and stores each page's
 * component in the popup. Page and Field do the repeated work of making a hidden page and a
 * captioned input. The pages occupy the same area and all start hidden, so none shows until one is
 * activated.
 */
#include <string>

#include "online/cloud/PopupCloud.h"
#include "online/cloud/PopupCloud_Info.h"
#include "online/cloud/PopupCloud_Login.h"
#include "online/cloud/PopupCloud_Register.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/MainSceneStyle.h"
#include "scenes/main/MainScreens.h"

// The account popup on the portrait canvas: one window, the three pages stacked in
// its middle, the close and fan-page buttons along its bottom edge.

namespace {

// The content column runs from 80 to 640. Paired buttons split it into 80 to 350 and 370 to 640,
// which is where the literal 370 and 270 below come from; change them together with these
// constants.
constexpr float kLeft = 80;
constexpr float kWidth = 560;

// A caption and an input field under it; returns the field.
InputField* Field(GameObject* page, const std::string& name, const std::string& caption, float y,
                  bool password = false) {
    // The caption takes 40 units from y and the input starts at y + 42, so a field covers 114
    // units. Callers must space fields by more than that: on the login page the first runs from
    // 350 to 464 and the next starts at 480.
    UIFactory::CreateLabel(name + "Label", page, {kLeft, y, kWidth, 40}, caption, 26, TextAlign::MiddleLeft,
                           MainStyle::kMuted);
    InputField* field = UIFactory::CreateInputField(name, page, {kLeft, y + 42, kWidth, 72});
    // Set for password entries, including the confirmation; other fields keep the default content
    // type.
    if (password) field->contentType = InputContentType::Password;
    return field;
}

// Made without a rect of its own, so the children are placed in the popup's coordinates, like the
// window around them.
GameObject* Page(const std::string& name, GameObject* popup) {
    GameObject* page = UIFactory::CreateObject(name, popup);
    page->SetActive(false);
    return page;
}

// Takes the Close button from outside because it belongs to the popup and serves all the pages,
// while the login component also keeps a pointer to it.
PopupCloud_Login* BuildLoginPage(GameObject* object, Button* close) {
    GameObject* page = Page("Login", object);
    auto* login = page->AddComponent<PopupCloud_Login>();
    login->textMsg = UIFactory::CreateLabel("Status", page, {kLeft, 290, kWidth, 50}, "", 28);
    login->text_username = Field(page, "Username", "User name", 350);
    login->text_password = Field(page, "Password", "Password", 480, true);
    Button* enter = UIFactory::CreateButton("Login", page, {kLeft, 630, 270, 90}, "Login", "", MainStyle::kAccent);
    enter->onClick.AddListener([login] { login->Login(); });
    Button* signUp = UIFactory::CreateButton("Register", page, {370, 630, 270, 90}, "Register");
    signUp->onClick.AddListener([login] { login->Register(); });
    Button* retry = UIFactory::CreateButton("Retry", page, {210, 750, 300, 80}, "Try again");
    retry->onClick.AddListener([login] { login->PingServer(); });
    // Retry starts hidden, leaving Login and Register as the buttons seen on a newly opened page.
    retry->gameObject()->SetActive(false);

    // These lists repeat controls that are also held elsewhere, so that they can be handled as a
    // group. A new button or input on this page has to be added here to be part of it.
    login->buttons = {enter, signUp};
    login->inputs = {login->text_username, login->text_password};
    login->closeButton = close;
    // Both fields lead to the same control: pingButton to the button itself, refreshButton to the
    // object it sits on.
    login->pingButton = retry;
    login->refreshButton = retry->gameObject();
    return login;
}

PopupCloud_Register* BuildRegisterPage(GameObject* object) {
    GameObject* page = Page("Register", object);
    auto* form = page->AddComponent<PopupCloud_Register>();
    UIFactory::CreateLabel("Hint", page, {kLeft, 280, kWidth, 40}, "4-16 letters, digits, _ or -", 24,
                           TextAlign::MiddleCenter, MainStyle::kMuted);
    // Four fields at a step of 120 leave 6 units between them; the last ends at 794, above the
    // buttons at 820.
    form->text_username = Field(page, "Username", "User name", 320);
    form->text_password = Field(page, "Password", "Password", 440, true);
    form->text_passwordConfirm = Field(page, "Confirm", "Confirm password", 560, true);
    form->text_email = Field(page, "Email", "E-mail", 680);
    Button* send = UIFactory::CreateButton("Register", page, {kLeft, 820, 270, 90}, "Register", "", MainStyle::kAccent);
    send->onClick.AddListener([form] { form->Register(); });
    Button* back = UIFactory::CreateButton("Back", page, {370, 820, 270, 90}, "Back");
    back->onClick.AddListener([form] { form->BackToLogin(); });
    return form;
}

PopupCloud_Info* BuildInfoPage(GameObject* object) {
    GameObject* page = Page("Info", object);
    auto* info = page->AddComponent<PopupCloud_Info>();
    UIFactory::CreateLabel("ServerTimeLabel", page, {kLeft, 290, 270, 40}, "Server time", 26, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    // The dash stands in the label until a real time is written to it.
    info->text_serverTime = UIFactory::CreateLabel("ServerTime", page, {kLeft, 332, 270, 96}, "-", 30);
    UIFactory::CreateLabel("UploadTimeLabel", page, {370, 290, 270, 40}, "Last upload", 26, TextAlign::MiddleCenter,
                           MainStyle::kMuted);
    info->text_uploadTime = UIFactory::CreateLabel("UploadTime", page, {370, 332, 270, 96}, "-", 30);
    info->text_uploadDevice = UIFactory::CreateLabel("UploadDevice", page, {kLeft, 440, kWidth, 70}, "Device : ", 26);
    info->text_uploadDevice->bestFit = true;
    info->text_uploadDevice->minFontSize = 14;
    Button* upload = UIFactory::CreateButton("Upload", page, {kLeft, 540, kWidth, 90}, "Upload", "", MainStyle::kAccent);
    upload->onClick.AddListener([info] { info->UploadData(); });
    Button* download = UIFactory::CreateButton("Download", page, {kLeft, 650, kWidth, 90}, "Download");
    download->onClick.AddListener([info] { info->DownloadData(); });
    Button* logout = UIFactory::CreateButton("LogOut", page, {kLeft, 760, kWidth, 90}, "Log out", "",
                                             Color::Rgb8(160, 60, 60));
    logout->onClick.AddListener([info] { info->LogOut(); });
    return info;
}

}  // namespace

PopupCloud* BuildPopupCloud(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupCloud", popupRoot);
    UIFactory::CreateImage("Window", object, {40, 190, 640, 880}, "", MainStyle::kPanel);
    auto* popup = object->AddComponent<PopupCloud>();
    popup->url_facebook = "https://kestrivon.example/community";
    Text* heading = UIFactory::CreateLabel("Title", object, {60, 210, 600, 60}, "Cloud Save", 40);
    heading->bold = true;

    Button* fan = UIFactory::CreateButton("FanPage", object, {kLeft, 950, 270, 90}, "Fan page");
    fan->onClick.AddListener([popup] { popup->OpenURL_FacebookPage(); });
    // Must be created before the login page, which receives the pointer.
    Button* close = UIFactory::CreateButton("Close", object, {370, 950, 270, 90}, "Close");
    close->onClick.AddListener([popup] { popup->Close(); });

    popup->login = BuildLoginPage(object, close);
    // The trailing underscore is needed because register is a reserved word in C++.
    popup->register_ = BuildRegisterPage(object);
    popup->info = BuildInfoPage(object);
    return popup;
}
