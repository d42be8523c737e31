#pragma once
// The pool of floating duel texts: a hidden text is free; when none is, the template
// makes one more. Each side has a spawn circle the texts start at random points of.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/ui/Geometry.h"

class CombatText_Old;
class GameObject;

enum class CombatTextSide { Hero = 0, Monster = 1 };

class CombatTextManager_Old : public Component {
public:
    struct TextSpawnPosition {
        Vector2 position;  // canvas units
        float radius = 0;
        // The anchor plus a point drawn uniformly inside the circle.
        Vector2 GetPosition() const;
    };

    TextSpawnPosition heroSpawnPos;
    TextSpawnPosition monsterSpawnPos;
    std::vector<CombatText_Old*> combattextList;
    Template textTemplate;
    GameObject* root = nullptr;  // parent of the texts; the manager's object when none

    CombatText_Old* GetText(CombatTextSide side);
};
