/*
 * Builds a sheet with three buttons for a purchase and passes the outcome of the one clicked back
 * to LocalStore. Install registers Show as the store's chooser, which is called when a purchase
 * starts with no scripted outcome. The purchase stays in progress until a button is clicked.
 */
#include "platform/services/LocalStoreDialog.h"

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/services/LocalStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {

constexpr int kSortingOrder = 1000;  // above every screen and the game's own dialogs

void Show(const std::string& productId, std::function<void(LocalStore::Outcome)> choose) {
    GameObject* root = UIFactory::CreateCanvas("__LOCAL_STORE_DIALOG__", kSortingOrder);
    DontDestroyOnLoad(root);
    UIFactory::CreateBackground("Dim", root, Color{0.0f, 0.0f, 0.0f, 0.6f});
    UIFactory::CreateImage("Sheet", root, {60, 420, 600, 470}, "", Color::Rgb8(236, 238, 244));
    Text* title = UIFactory::CreateLabel("Title", root, {80, 440, 560, 60}, "Test store", 36, TextAlign::MiddleCenter,
                                         Color::Rgb8(30, 30, 40));
    title->bold = true;
    UIFactory::CreateLabel("Product", root, {80, 500, 560, 50}, productId, 22, TextAlign::MiddleCenter,
                           Color::Rgb8(70, 70, 90));
    // The three listeners share one callback, so using it through one button empties it for the
    // others.
    auto once = std::make_shared<std::function<void(LocalStore::Outcome)>>(std::move(choose));
    struct Choice {
        const char* name;
        const char* label;
        LocalStore::Outcome outcome;
        Color color;
    };
    const Choice choices[] = {
        {"Complete", "Complete purchase", LocalStore::Outcome::Complete, Color::Rgb8(60, 130, 80)},
        {"Cancel", "Cancel purchase", LocalStore::Outcome::Cancel, Color::Rgb8(90, 96, 120)},
        {"Fail", "Fail purchase", LocalStore::Outcome::Fail, Color::Rgb8(170, 60, 60)},
    };
    // Buttons are 90 high with a gap of 10, so they start at 570, 670 and 770; the last ends at
    // 860, inside the sheet's bottom edge at 890.
    float y = 570;
    for (const Choice& c : choices) {
        Button* b = UIFactory::CreateButton(c.name, root, {140, y, 440, 90}, c.label, "", c.color);
        // Copied by value, because `choices` is gone by the time a button is clicked.
        const LocalStore::Outcome outcome = c.outcome;
        b->onClick.AddListener([root, once, outcome] {
            if (*once) {
                // Taken out and cleared before the call, so another click cannot answer the same
                // purchase twice.
                auto f = std::move(*once);
                *once = nullptr;
                f(outcome);
            }
            Destroy(root);
        });
        y += 100;
    }
}

}  // namespace

// The chooser lives in the store's State, so a reset drops it and Install must be called again.
void LocalStoreDialog::Install() { LocalStore::SetChooser(Show); }
