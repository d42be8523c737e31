/*
 * Holds the text of an entry field and filters what is typed into it. Typed UTF-8 is split into
 * characters, each is tested by Accepts against the text so far, and an accepted one is appended,
 * shown through Refresh and announced. Focus lives in EventSystem, not here: a click selects the
 * field there, and ending the edit of a focused field goes back through Select, which invokes
 * onEndEdit.
 */
#include "platform/ui/InputField.h"

#include <cctype>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

// Splits UTF-8 into characters; a stray byte counts as one character.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so a two-byte character starts there.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A character cut off at the end of the string is taken byte by byte, so substr and i stay
        // within it.
        if (i + len > s.size()) len = 1;
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

size_t CharCount(const std::string& s) { return Characters(s).size(); }

bool IsDigit(const std::string& ch) { return ch.size() == 1 && std::isdigit(static_cast<unsigned char>(ch[0])); }
bool IsAsciiAlnum(const std::string& ch) { return ch.size() == 1 && std::isalnum(static_cast<unsigned char>(ch[0])); }

}  // namespace

bool InputField::Accepts(const std::string& current, const std::string& ch) const {
    if (ch == "\n" || ch == "\r" || ch == "\t") return false;
    // With a limit of 3, a text of three characters refuses the next one, however many bytes they
    // take.
    if (characterLimit > 0 && static_cast<int>(CharCount(current)) >= characterLimit) return false;
    switch (contentType) {
        case InputContentType::Standard:
        case InputContentType::Password: return true;
        case InputContentType::Pin: return IsDigit(ch);
        // Typing only appends, so an empty text means the minus would come first.
        case InputContentType::IntegerNumber: return IsDigit(ch) || (ch == "-" && current.empty());
        case InputContentType::DecimalNumber:
            if (ch == ".") return current.find('.') == std::string::npos;
            return IsDigit(ch) || (ch == "-" && current.empty());
        case InputContentType::Alphanumeric: return IsAsciiAlnum(ch);
        case InputContentType::Name:
            // Any multi-byte character passes without a letter test, as isalpha can judge single
            // bytes only. A space must follow a character other than a space.
            return (ch.size() == 1 && std::isalpha(static_cast<unsigned char>(ch[0]))) || ch.size() > 1 ||
                   (ch == " " && !current.empty() && current.back() != ' ');
        case InputContentType::EmailAddress:
            return IsAsciiAlnum(ch) ||
                   (ch.size() == 1 && std::string("!#$%&'*+-/=?^_`{|}~.@").find(ch[0]) != std::string::npos);
    }
    return true;
}

void InputField::Awake() { Refresh(); }

void InputField::SetText(std::string value) {
    // An equal value returns early, so a listener that sets the same text again does not loop.
    if (value == text_) return;
    text_ = std::move(value);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
    text_ = std::move(value);
    Refresh();
}

void InputField::TypeCharacters(const std::string& utf8) {
    for (const std::string& ch : Characters(utf8)) {
        // Tested against text_ as it is now, including changes a listener made after the previous
        // character.
        if (!Accepts(text_, ch)) continue;
        text_ += ch;
        Refresh();
        onValueChanged.Invoke(text_);
    }
}

void InputField::Backspace() {
    auto chars = Characters(text_);
    if (chars.empty()) return;
    // Cuts the whole last character: "aé" is three bytes and shrinks to one.
    text_.resize(text_.size() - chars.back().size());
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::EndEdit() {
    if (EventSystem::Selected() == this) {
        // Must return after this, or onEndEdit would run twice.
        EventSystem::Select(nullptr);  // ends the edit through Select
        return;
    }
    onEndEdit.Invoke(text_);
}

bool InputField::isFocused() const { return EventSystem::Selected() == this; }

void InputField::OnPointerClick(Vector2) { EventSystem::Select(this); }

void InputField::OnDisable() {
    // A disabled field gives up the selection, so later typing is not sent to it.
    if (EventSystem::Selected() == this) EventSystem::Select(nullptr);
}

void InputField::Refresh() {
    if (Text* label = textComponent.get()) {
        // The mask has one star per character, not per byte, and covers Pin as well as Password.
        if (contentType == InputContentType::Password || contentType == InputContentType::Pin)
            label->SetText(std::string(CharCount(text_), '*'));
        else
            label->SetText(EscapeRichText(text_));
    }
    if (GameObject* p = placeholder.get())
        if (p->activeSelf() != text_.empty()) p->SetActive(text_.empty());
}
