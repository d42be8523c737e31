#pragma once
// The views of a small item cell, filled by the item drawer. A cell may have no lock
// object (null).
class GameObject;
class Image;
class Text;

class IItemIconUI {
public:
    virtual ~IItemIconUI() = default;
    virtual Image* Image_background() const = 0;
    virtual Image* Image_border() const = 0;
    virtual Image* Image_icon() const = 0;
    virtual Text* Text_property() const = 0;
    virtual GameObject* Object_lock() const = 0;
};
