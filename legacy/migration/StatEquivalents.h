#pragma once
// First-generation stat ids and the current property ids that mean the same. Most
// ids kept their number; a few now mean something else (double turn became critical
// damage, reflect percent a range reflect point, endurance dexterity) and the
// counter/pierce family moved. Ids without an equivalent give -1.
namespace StatEquivalents {

int CurrentPropertyId(int oldStatId);

}  // namespace StatEquivalents
