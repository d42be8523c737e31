#pragma once
#include <string>

// A badge widget: shows the count pushed for its key.
class BadgeReceiveElement {
public:
    virtual ~BadgeReceiveElement() = default;
    virtual std::string badgeKey() const = 0;
    virtual void SendBadgeNumb(int numb) = 0;
};
