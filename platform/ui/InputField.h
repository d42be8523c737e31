#pragma once
// A one-line text entry. A click selects it (the event system's selected field takes
// typing); clicking elsewhere or submitting ends the edit.
// Typed characters are filtered by the content type and the character limit (counted
// in characters, not bytes); text set by code is taken as given.
#include <string>

#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class Text;

enum class InputContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
};

class InputField : public Selectable {
public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    int characterLimit = 0;  // 0: no limit
    InputContentType contentType = InputContentType::Standard;
    Ref<Text> textComponent;      // shows the text (masked for passwords)
    Ref<GameObject> placeholder;  // shown while the text is empty

    const std::string& text() const { return text_; }
    void SetText(std::string value);  // notifies onValueChanged when it changes
    void SetTextWithoutNotify(std::string value);

    // Typing into the field: each accepted character notifies onValueChanged.
    void TypeCharacters(const std::string& utf8);
    void Backspace();
    void EndEdit();  // notifies onEndEdit

    bool isFocused() const;
    void OnPointerClick(Vector2 point) override;
    void Awake() override;
    void OnDisable() override;

private:
    bool Accepts(const std::string& current, const std::string& ch) const;
    void Refresh();
    std::string text_;
};
