#include "legacy/online/PopupNews.h"

#include "legacy/NetworkSystem.h"
#include "legacy/online/ConnectAPI.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

void PopupNews::Init() {
    Popup::Init();
    Ref<PopupNews> self(this);
    if (auto* api = NetworkSystem::API())
        api->GetNews([self](std::string text) {
            if (self) self->OnNewsCallback(text);
        });
}

// The news host's text is shown as written, never as markup.
void PopupNews::OnNewsCallback(const std::string& text) {
    if (text_news) text_news->SetText(EscapeRichText(text));
}
