#include "legacy/online/PopupNews.h"

#include <algorithm>

#include "legacy/NetworkSystem.h"
#include "legacy/online/ConnectAPI.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

void PopupNews::Init() {
    Popup::Init();
    Ref<PopupNews> self(this);
    if (auto* api = NetworkSystem::API())
        api->GetNews(
            [self](std::string text) {
                if (self) self->OnNewsCallback(text);
            },
            [self](const std::string&) {
                if (self) self->OnNewsFailed();
            });
}

void PopupNews::Show() {
    Popup::Show();
    FitText();
}

// The news host's text is shown as written, never as markup.
void PopupNews::OnNewsCallback(const std::string& text) { ShowText(EscapeRichText(text)); }

void PopupNews::OnNewsFailed() { ShowText(Statement::UNREACHABLE); }

void PopupNews::ShowText(std::string markup) {
    if (!text_news) return;
    text_news->SetText(std::move(markup));
    FitText();
}

void PopupNews::FitText() {
    if (!text_news) return;
    RectTransform* label = RectTransform::Of(text_news->gameObject());
    if (!scroll_news || !label) return;
    // The label grows to the height of its lines as they are drawn (at least the
    // frame's), so that the whole text can be scrolled through inside the frame.
    RectTransform* frame = RectTransform::Of(scroll_news->gameObject());
    const Vector2 size = label->localSize();
    const float frameHeight = frame ? frame->localSize().y : size.y;
    const Rect lines = TextLayout::Extent(*text_news, {0, 0, size.x, 1.0e6f});
    label->sizeDelta.y = std::max(lines.height + 8.0f, frameHeight);
    scroll_news->ScrollToTop();
}
