/*
 * Checks a new account locally, sends it to the server and hands the accepted credentials to the
 * login page. Register drives the flow: CheckValid shows the first failed rule and stops it,
 * otherwise the trimmed texts go out and OnRegister handles the reply. A refusal leaves the typed
 * texts in place for another try.
 */
#include "online/cloud/PopupCloud_Register.h"

#include "online/VexaManager.h"
#include "online/cloud/CloudDialogs.h"
#include "online/cloud/EmailCheck.h"
#include "online/cloud/PopupCloud.h"
#include "online/cloud/PopupCloud_Login.h"
#include "platform/scene/Ref.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/InputField.h"

namespace {

// A missing input field reads as empty text, which the first check then refuses for the required
// fields.
std::string Trimmed(const InputField* input) { return Str::Trim(input ? input->text() : std::string()); }

// Accepts ASCII letters, digits, underscore and hyphen. Bytes of a multi-byte UTF-8 letter match
// none of the ranges, so such text is refused.
bool AllowedCharacters(const std::string& text) {
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

// Counted in characters, so a name with letters outside ASCII is judged by its
// length first and then refused for its characters.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. The two bytes C3 A9 count
    // as one character: C3 masks to C0 and is counted, A9 masks to 80 and is not.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

bool LengthOk(const std::string& text) {
    const size_t n = CharacterCount(text);
    return n >= 4 && n <= 16;
}

}  // namespace

std::string PopupCloud_Register::FirstFailedCheck(const std::string& username, const std::string& password,
                                                  const std::string& confirm, const std::string& email) {
    // The confirmation is left out here: the password is known to be non-empty further down, so an
    // empty confirmation fails the comparison instead.
    if (username.empty() || password.empty() || email.empty()) return "Please fill all fields";
    if (!LengthOk(username) || !LengthOk(password)) return "Username and password are limited to 4-16 characters";
    if (!AllowedCharacters(username) || !AllowedCharacters(password))
        return "Username and password must not contains special characters";
    if (password != confirm) return "Confirm password is not matched!";
    if (!EmailCheck::IsValid(email)) return "Please enter a valid email";
    return {};
}

bool PopupCloud_Register::CheckValid() {
    const std::string failed = FirstFailedCheck(Trimmed(text_username), Trimmed(text_password),
                                                Trimmed(text_passwordConfirm), Trimmed(text_email));
    if (failed.empty()) return true;
    CloudDialogs::Message("Error", failed);
    return false;
}

void PopupCloud_Register::Register() {
    if (!CheckValid()) return;
    // Read again with the same trimming as in CheckValid, so the values sent are the ones that
    // passed.
    const std::string username = Trimmed(text_username);
    const std::string password = Trimmed(text_password);
    Ref<PopupCloud_Register> self(this);
    VexaManager::Instance().Register(username, password, Trimmed(text_email),
                                     [self, username, password](const NetworkMsg& msg) {
                                         if (PopupCloud_Register* page = self.get())
                                             page->OnRegister(msg, username, password);
                                     });
}

void PopupCloud_Register::OnRegister(const NetworkMsg& msg, const std::string& username,
                                     const std::string& password) {
    if (!msg.isSuccess) {
        CloudDialogs::Message("Error", msg.error);
        return;
    }
    CloudDialogs::Message("Success", "Welcome to Kestrivon!");
    if (!root) return;
    // The login page is opened first and filled afterwards, so the credentials are the last thing
    // written to its fields.
    root->OpenLoginPage();
    if (PopupCloud_Login* login = root->Login()) login->SetCredential(username, password);
}

void PopupCloud_Register::BackToLogin() {
    if (root) root->OpenLoginPage();
}

void PopupCloud_Register::Clear() {
    for (InputField* input : {text_username, text_password, text_passwordConfirm, text_email})
        if (input) input->SetText("");
}
