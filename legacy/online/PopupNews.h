#pragma once
// The first-generation hub's news popup, filled once per scene load from the news host.
#include <string>

#include "core/ui/Popup.h"

class Text;

class PopupNews : public Popup {
public:
    Text* text_news = nullptr;

    void Init() override;
    void OnNewsCallback(const std::string& text);
};
