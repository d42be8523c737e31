/*
 * Picks a tip and restarts the typing routine, once on enabling and again when the countdown in
 * Update runs out.
 */
#include "core/ui/UITips.h"

#include "core/data/Datas.h"
#include "core/data/TipData.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

void UITips::OnEnable() {
    PickTip();
    curInterval = updateInterval;
}

void UITips::Update() {
    if (curInterval > 0) {
        curInterval -= Time::deltaTime();
        return;
    }
    curInterval = updateInterval;
    PickTip();
}

void UITips::PickTip() {
    auto* tips = Datas::TryGetDict<TipDataDictionary>();
    TipData* row = tips ? tips->GetRandomTip() : nullptr;
    tip = row ? row->Content() : std::string();
    // The old routine is stopped first, or two would append to the same builder.
    StopRoutine(typing_);
    typing_ = StartRoutine(Typing());
}

Routine UITips::Typing() {
    co_await EndOfFrame{};
    builder.clear();
    std::string text = tip;
    // One character at a time: a UTF-8 sequence is never shown cut in half.
    for (std::size_t i = 0; i < text.size();) {
        // Continuation bytes have the form 10xxxxxx, so the pair C3 A9 is taken in one step with n
        // = 2.
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        builder.append(text, i, n);
        i += n;
        if (tipText) tipText->SetText(builder);
        co_await Wait{0.03f};
    }
}
