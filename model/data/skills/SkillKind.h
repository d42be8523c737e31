#pragma once

// Which equipment slots a skill fits: the fight's three action families, or none
// (passive skills and plain rows). The fight's base classes answer for their families.
enum class SkillKind { Other, Autocast, Active, Trigger };
