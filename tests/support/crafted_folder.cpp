/*
 * Fills a game folder with record files encoded from samples, then damages some of them. The
 * damage includes overwritten bytes, cut or lengthened files, and links and name files that are
 * missing or differ in case, so that checks find something in most files.
 */
#include "support/crafted_folder.h"

#include "support/army_samples.h"
#include "support/byte_buffers.h"
#include "support/hero_samples.h"
#include "support/item_samples.h"
#include "support/site_samples.h"
#include "support/spell_samples.h"
#include "support/toolkit_runs.h"

#include <QtTest>

void MakeCraftedFolder(const QDir &game)
{
    // The subfolder holds a lower-case file name encoded under an upper-case record name.
    QVERIFY(game.mkpath(QStringLiteral("sub")));
    WriteAll(game.filePath(QStringLiteral("KNIGHT.ARM")), AsBytes(ArmyCodec::Encode(SampleArmy(), "KNIGHT")));
    // Names compare case-blind, as the game's platform compares them.
    WriteAll(game.filePath(QStringLiteral("sub/lower.arm")), AsBytes(ArmyCodec::Encode(SampleArmy(), "LOWER")));
    WriteAll(game.filePath(QStringLiteral("notes.txt")), "not a record");

    // Fixed offsets of an army encoded as OLDNAME are overwritten: one character, one byte of 200,
    // an 18-byte zero-padded text and two single bytes.
    QByteArray bad = AsBytes(ArmyCodec::Encode(SampleArmy(), "OLDNAME"));
    bad[15] = 'x';
    bad[154] = char(200);
    bad.replace(160, 18, QByteArray("pixie").leftJustified(18, '\0'));
    bad[231] = 7;
    bad[246] = 11;
    WriteAll(game.filePath(QStringLiteral("BAD.ARM")), bad);
    // SHORT.ARM keeps only its first 230 bytes, while LONG.ITM below gains ten bytes past its
    // record.
    WriteAll(game.filePath(QStringLiteral("SHORT.ARM")), AsBytes(ArmyCodec::Encode(SampleArmy(), "SHORT")).left(230));

    SpellRecord spell = SampleSpell();
    // "knight" matches KNIGHT.ARM only when names compare case-blind, and no file is named GHOST.
    spell.powerSlots[0].summonArmy = "knight";
    spell.powerSlots[1].summonArmy = "GHOST";
    WriteAll(game.filePath(QStringLiteral("CALL.SPL")), AsBytes(SpellCodec::Encode(spell)));

    HeroRecord hero;
    hero.levels[0].power = vellgard::PowerByName::Named("Spell");
    // "call" and "CALL" both name CALL.SPL in differing case, while no file matches "GHOSTS".
    hero.levels[0].powerText = "call";
    hero.levels[1].power = vellgard::PowerByName::Named("Fear");
    hero.levels[1].powerText = "CALL";
    hero.levels[2].xp = 0;
    hero.levels[3].power = vellgard::PowerByName::Named("Spell");
    hero.levels[3].powerText = "GHOSTS";
    QByteArray heroBytes = AsBytes(HeroCodec::Encode(hero, "OLD"));
    // One byte of the encoded hero is set to 200 before the file is written.
    heroBytes[219] = char(200);
    WriteAll(game.filePath(QStringLiteral("SIR.HER")), heroBytes);

    WriteAll(game.filePath(QStringLiteral("LONG.ITM")),
             AsBytes(ItemCodec::Encode(SampleItem(), "LONG")) + "0123456789");
    WriteAll(game.filePath(QStringLiteral("RUINS.SIT")), AsBytes(SiteCodec::Encode(SampleSite(), "RUINS")));
    // RUINS.SIT gets a name file with other text, while TOWER.SIT gets none.
    WriteAll(game.filePath(QStringLiteral("RUINS.TXT")), "Old");
    WriteAll(game.filePath(QStringLiteral("TOWER.SIT")), AsBytes(SiteCodec::Encode(SampleSite(), "TOWER")));
}
