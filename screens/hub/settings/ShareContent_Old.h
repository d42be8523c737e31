#pragma once
// The first-generation screens' top bar; here only its title.
#include <string>

#include "platform/scene/Component.h"

class Text;

class ShareContent_Old : public Component {
public:
    Text* text_title = nullptr;

    void SetTitle(const std::string& title);
};
