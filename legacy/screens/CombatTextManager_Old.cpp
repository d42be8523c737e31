/*
 * Hands out a floating text placed at a random point of its side's circle. GetText takes the first
 * hidden text or copies the template, and SetPosition then activates it, which is what marks it as
 * taken.
 */
#include "legacy/screens/CombatTextManager_Old.h"

#include <cmath>

#include "legacy/screens/CombatText_Old.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

Vector2 CombatTextManager_Old::TextSpawnPosition::GetPosition() const {
    // Uniform in the disc: the square root of a uniform radius fraction.
    const float angle = Random::Range(0.0f, 6.2831853f);
    // A fraction of 0.25 gives half the radius, and a quarter of the disc's area does lie within
    // that distance.
    const float r = radius * std::sqrt(Random::Range(0.0f, 1.0f));
    return {position.x + r * std::cos(angle), position.y + r * std::sin(angle)};
}

CombatText_Old* CombatTextManager_Old::GetText(CombatTextSide side) {
    CombatText_Old* found = nullptr;
    for (CombatText_Old* text : combattextList)
        if (text && !text->gameObject()->activeSelf()) {
            found = text;
            break;
        }
    if (!found) {
        if (!textTemplate) {
            Log::Error("The duel's text pool has no template");
            return nullptr;
        }
        GameObject* copy = Instantiate(textTemplate, root ? root : gameObject());
        found = copy ? copy->GetComponent<CombatText_Old>() : nullptr;
        if (!found) return nullptr;
        // Joining the list lets the copy be reused once it hides itself, so the pool grows to the
        // largest number of texts shown at once.
        combattextList.push_back(found);
    }
    const Vector2 at = (side == CombatTextSide::Monster ? monsterSpawnPos : heroSpawnPos).GetPosition();
    found->SetPosition(at.x, at.y, 0);
    return found;
}
