// Writes a folder of record files for the record toolkit's benchmark: the
// same number of each kind, through the kinds' own encoders. In a mixed
// folder three in four are sound; the rest are broken in turn: cut short,
// holding another record name than their file's (a spell: naming an army
// that is not there), a number out of its range, or an unknown power. In a
// sound folder none is broken; in a broken one every record is, in the same
// turn.
//
// Usage: make_records FOLDER [COUNT_PER_KIND [mixed|sound|broken]]

#include "army/army_file.h"
#include "hero/hero_file.h"
#include "item/item_file.h"
#include "records/powers.h"
#include "site/site_file.h"
#include "spell/spell_file.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace vellgard;

namespace {

enum class Fault { None, CutShort, OtherName, OutOfRange, UnknownPower };

constexpr int kUnassignedPower = 34;

enum class Mix { Mixed, Sound, Broken };

Fault FaultOf(int number, Mix mix)
{
    constexpr Fault kFaults[] = {Fault::CutShort, Fault::OtherName, Fault::OutOfRange, Fault::UnknownPower};
    switch (mix) {
    case Mix::Sound: return Fault::None;
    case Mix::Broken: return kFaults[number % 4];
    case Mix::Mixed: break;
    }
    return number % 4 == 3 ? kFaults[(number / 4) % 4] : Fault::None;
}

std::string RecordName(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "R%04d", number);
    return name;
}

// A power of the table, different from record to record.
int PowerFor(int number, Fault fault)
{
    return fault == Fault::UnknownPower ? kUnassignedPower
                                        : PowerTable[static_cast<std::size_t>(number) % PowerTable.size()].code;
}

std::string NameInFile(int number, Fault fault)
{
    return fault == Fault::OtherName ? RecordName(number + 1) : RecordName(number);
}

bool WriteFile(const QString &path, std::span<const std::uint8_t> bytes, Fault fault)
{
    if (fault == Fault::CutShort)
        bytes = bytes.first(bytes.size() / 2);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

ArmyCodec::Bytes Army(int number, Fault fault)
{
    ArmyRecord army;
    army.name = "Army " + std::to_string(number);
    army.description = "Marches at dawn.\r\nHolds the line.";
    army.strength = fault == Fault::OutOfRange ? 40 : 1 + number % 9;
    army.cost = 1 + number % 50;
    army.power = PowerFor(number, fault);
    army.powerValue = number % 10;
    army.race = number % 11;
    return ArmyCodec::Encode(army, NameInFile(number, fault));
}

HeroCodec::Bytes Hero(int number, Fault fault)
{
    HeroRecord hero;
    hero.maleName = "Hero " + std::to_string(number);
    hero.femaleName = "Heroine " + std::to_string(number);
    hero.description = "Rides alone.";
    hero.hits = fault == Fault::OutOfRange ? 60 : 1 + number % 4;
    hero.levels[1].power = PowerByName::Named(fault == Fault::UnknownPower ? "Nonesuch" : "Spell");
    hero.levels[1].powerText = RecordName(number);
    return HeroCodec::Encode(hero, NameInFile(number, fault));
}

SpellCodec::Bytes Spell(int number, Fault fault)
{
    SpellRecord spell;
    spell.name = "Spell " + std::to_string(number);
    spell.description = "Burns.";
    spell.manaCost = fault == Fault::OutOfRange ? 0 : 1 + number % 255;
    spell.powerSlots[0] = {PowerFor(number, fault), number % 10, 0, {}};
    // A spell carries no record name; its broken kin summons an army that
    // is not there.
    const std::string army = fault == Fault::OtherName ? "NOARMY" : RecordName(number);
    spell.powerSlots[1] = {PowerCodeOf("summon army"), 1, 2, army};
    return SpellCodec::Encode(spell);
}

ItemCodec::Bytes Item(int number, Fault fault)
{
    ItemRecord item;
    item.name = "Item " + std::to_string(number);
    item.description = "Glows faintly.";
    item.picture = fault == Fault::OutOfRange ? 99 : number % kItemPictureCount;
    item.powerSlots[0] = {PowerFor(number, fault), number % 10};
    return ItemCodec::Encode(item, NameInFile(number, fault));
}

SiteRecord Site(int number, Fault fault)
{
    SiteRecord site;
    site.name = "Site " + std::to_string(number);
    site.power = PowerFor(number, fault);
    site.value = number % 256;
    site.canBeRazed = number % 2 == 0;
    return site;
}

// A site's name goes to a name file beside it, as the editor's save writes
// it; a site whose record carries another name has none of its own.
bool WriteSite(const QDir &folder, int number, Fault fault)
{
    const SiteRecord site = Site(number, fault);
    const QString base = QString::fromStdString(RecordName(number));
    if (!WriteFile(folder.filePath(base + QStringLiteral(".SIT")), SiteCodec::Encode(site, NameInFile(number, fault)),
                   fault))
        return false;
    if (fault == Fault::OtherName)
        return true;
    QFile nameFile(folder.filePath(base + QStringLiteral(".TXT")));
    return nameFile.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           nameFile.write(site.name.data(), static_cast<qint64>(site.name.size())) ==
               static_cast<qint64>(site.name.size());
}

bool WriteRecords(const QDir &folder, int number, Mix mix)
{
    const Fault fault = FaultOf(number, mix);
    const QString base = QString::fromStdString(RecordName(number));
    return WriteFile(folder.filePath(base + QStringLiteral(".ARM")), Army(number, fault), fault) &&
           WriteFile(folder.filePath(base + QStringLiteral(".HER")), Hero(number, fault), fault) &&
           WriteFile(folder.filePath(base + QStringLiteral(".SPL")), Spell(number, fault), fault) &&
           WriteFile(folder.filePath(base + QStringLiteral(".ITM")), Item(number, fault), fault) &&
           WriteSite(folder, number, fault);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "Usage: %s FOLDER [COUNT_PER_KIND [mixed|sound|broken]]\n", argv[0]);
        return 2;
    }
    const int count = argc >= 3 ? std::atoi(argv[2]) : 2000;
    const std::string mixName = argc == 4 ? argv[3] : "mixed";
    const Mix mix = mixName == "sound" ? Mix::Sound : mixName == "broken" ? Mix::Broken : Mix::Mixed;
    if (mix == Mix::Mixed && mixName != "mixed") {
        std::fprintf(stderr, "the folder is mixed, sound or broken\n");
        return 2;
    }
    if (count < 1 || count > 10000) {
        std::fprintf(stderr, "COUNT_PER_KIND must be 1 to 10000\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    for (int number = 0; number < count; ++number) {
        if (!WriteRecords(folder, number, mix)) {
            std::fprintf(stderr, "cannot write the records numbered %d in %s\n", number, argv[1]);
            return 1;
        }
    }
    return 0;
}
