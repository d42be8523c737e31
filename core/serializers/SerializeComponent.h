#pragma once
// One section of the user text. Serialize appends the section; Deserialize sets it
// from its text and answers false (with a reason) when the text cannot be read, in
// which case the section may be partly set and must be dropped by the caller.
#include <string>

class SerializeComponent {
public:
    virtual ~SerializeComponent() = default;
    virtual void Serialize(std::string& builder) const = 0;
    virtual bool Deserialize(const std::string& text, std::string* error = nullptr) = 0;
};
