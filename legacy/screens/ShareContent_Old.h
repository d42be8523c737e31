#pragma once
// The first-generation screens' heads-up bar: gold, gems, level and experience of the
// current hero (following their change events while the bar exists), the screen's
// title, and the buttons to the main first-generation panels. It never writes the gem
// balance; its test buttons (a forced save, free gems) work only with the developer
// option on, and the scene builds them only then.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class GameObject;
class Image;
class Text;

class ShareContent_Old : public Component {
public:
    Text* goldText = nullptr;
    Text* gemText = nullptr;
    Text* levelText = nullptr;
    Text* expText = nullptr;
    Image* expBar = nullptr;
    Text* title = nullptr;
    std::vector<GameObject*> activeContents;

    void SetTitle(const std::string& text);
    // The bar's own object and every object of activeContents.
    void SetActive(bool active);
    // Draws every value from the current hero again.
    void Redraw();

    void Data_onExpChanged(int64_t value);
    void Data_onGemChanged(int value);
    void Data_onGoldChanged(int value);
    void Data_onLevelChanged(int value);
    void Data_onLevelUp();

    void ButtonTabMenu();
    void ButtonTabEquipment();
    void ButtonTabInventory();
    void ButtonTabSkill();
    void ButtonTabShop();
    void GetFreeGems();
    // The first-generation account popup belongs to the first-generation online screens;
    // until they are in the build this only logs.
    void OpenCloudPage();

    void TestSaveGame();
    void TestGetGem();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    int expId_ = 0, levelId_ = 0, levelUpId_ = 0, gemId_ = 0, goldId_ = 0;
};
