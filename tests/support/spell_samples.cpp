/*
 * Builds the 210 bytes expected for a new spell, and a sample spell with four filled power slots
 * and texts beyond ASCII.
 */
#include "support/spell_samples.h"

QByteArray NewSpellBytes()
{
    QByteArray bytes(210, '\0');
    bytes[144] = 1;
    return bytes;
}

SpellRecord SampleSpell()
{
    SpellRecord spell;
    spell.name = "Call of the Orc";
    spell.description = "Raises a war band\r\nfrom the \xE6ther";
    spell.manaCost = 200;
    spell.powerSlots = {{
        {22, 3, 5, "ORCS"},     // Summon Army
        {25, 200, 7, ""},       // Bless
        {57, 0, 255, ""},       // Questing
        {22, 1, 12, "DRAGONS"}, // Summon Army
    }};
    return spell;
}
