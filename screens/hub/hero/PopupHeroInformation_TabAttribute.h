#pragma once
// The attribute page of the hero sheet. Points spent with the + buttons stay on the
// page until confirmed; cancel gives them back.
#include "core/ui/Tab.h"

class Button;
class Text;

class PopupHeroInformation_TabAttribute : public Tab {
public:
    // One attribute's row: its values and its + button.
    class AttributeUI {
    public:
        Text* text = nullptr;
        int point_base = 0;
        int point_bonus = 0;
        int point_add = 0;
        Button* button_add = nullptr;
        Button* button_addFive = nullptr;  // five + presses at once
        PopupHeroInformation_TabAttribute* root = nullptr;

        // Bound to the + button: one free point into this row.
        void AddMore();
        void AddFive();
        void SetPoint(int basePoint, int bonusPoint);
        void ResetPoint() { point_add = 0; }
        void Draw(bool enabled);
    };

    Text* text_heroName = nullptr;
    Text* text_heroExp = nullptr;
    AttributeUI ui_str, ui_agi, ui_vit, ui_dex, ui_int;
    Text* text_att_unused = nullptr;
    int point_original_unused = 0;
    int point_unused = 0;
    Button* btn_cancel = nullptr;
    Button* btn_confirm = nullptr;
    bool isModified = false;

    bool IsModified() const { return isModified; }

    // Binds the rows' + buttons, then hides the page.
    void Init() override;
    void Open() override;
    void ConfirmAttributes();
    void ResetAddAttributes();
    void ChangeClass();
    void OnUserAcceptChangeClass();
    // Takes one free point when one is left.
    bool ReducePoint();
    void Redraw();

private:
    AttributeUI* rows_[5] = {&ui_str, &ui_agi, &ui_vit, &ui_dex, &ui_int};
    void RefreshAttributes();
};
