<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ArmyPage</name>
    <message>
        <source>Army Name:</source>
        <translation>Armeename:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Sicht:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>BP:</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Upkeep:</source>
        <translation>Sold:</translation>
    </message>
    <message>
        <source>Setup:</source>
        <translation>Aufbau:</translation>
    </message>
    <message>
        <source>Move Bonuses:</source>
        <translation>Bewegungsboni:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Fähigkeit:</translation>
    </message>
    <message>
        <source>Combat Bonus:</source>
        <translation>Kampfbonus:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Geräusch:</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Blickrichtung:</translation>
    </message>
    <message>
        <source>Medal Chance:</source>
        <translation>Medaillenchance:</translation>
    </message>
    <message>
        <source>Race:</source>
        <translation>Volk:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Army Name</source>
        <translation>Armeename</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Trefferpunkte</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Sichtweite</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegungspunkte</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Power Value</source>
        <translation>Fähigkeitswert</translation>
    </message>
    <message>
        <source>Combat Bonus Value</source>
        <translation>Kampfbonuswert</translation>
    </message>
    <message>
        <source>Medal Chance</source>
        <translation>Medaillenchance</translation>
    </message>
    <message>
        <source>Move Bonus 1</source>
        <translation>Bewegungsbonus 1</translation>
    </message>
    <message>
        <source>Move Bonus 2</source>
        <translation>Bewegungsbonus 2</translation>
    </message>
    <message>
        <source>Move Bonus 3</source>
        <translation>Bewegungsbonus 3</translation>
    </message>
    <message>
        <source>Move Bonus 4</source>
        <translation>Bewegungsbonus 4</translation>
    </message>
    <message>
        <source>Power Type</source>
        <translation>Fähigkeit</translation>
    </message>
    <message>
        <source>Combat Bonus</source>
        <translation>Kampfbonus</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Blickrichtung</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Volk</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Vellgard Army/Hero Editor v.1.0</source>
        <translation>Vellgard Armee-/Helden-Editor v.1.0</translation>
    </message>
    <message>
        <source>Vellgard Army/Hero Editor - %1</source>
        <translation>Vellgard Armee-/Helden-Editor - %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Fehler bei der Bereichsprüfung</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two extensions of a list, as in &quot;.ITM or .SIT&quot;.</extracomment>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1 is not a record file: the editor opens files ending in %2.</source>
        <translation>%1 ist keine Datensatzdatei: Der Editor öffnet Dateien mit der Endung %2.</translation>
    </message>
</context>
<context>
    <name>HeroPage</name>
    <message>
        <source>Male Name:</source>
        <translation>Männl. Name:</translation>
    </message>
    <message>
        <source>Female Name:</source>
        <translation>Weibl. Name:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>TP:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Sicht:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>BP:</translation>
    </message>
    <message>
        <source>Move Bonuses:</source>
        <translation>Bewegungsboni:</translation>
    </message>
    <message>
        <source>Combat Bonus:</source>
        <translation>Kampfbonus:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Geräusch:</translation>
    </message>
    <message>
        <source>Medal Chance:</source>
        <translation>Medaillenchance:</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Blickrichtung:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Male Name</source>
        <translation>Männlicher Name</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Trefferpunkte</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Sichtweite</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegungspunkte</translation>
    </message>
    <message>
        <source>Medal Chance</source>
        <translation>Medaillenchance</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Blickrichtung</translation>
    </message>
    <message>
        <source>Combat Bonus</source>
        <translation>Kampfbonus</translation>
    </message>
    <message>
        <source>Combat Bonus Value</source>
        <translation>Kampfbonuswert</translation>
    </message>
    <message>
        <source>Move Bonus 4</source>
        <translation>Bewegungsbonus 4</translation>
    </message>
    <message>
        <source>Move Bonus 3</source>
        <translation>Bewegungsbonus 3</translation>
    </message>
    <message>
        <source>Move Bonus 2</source>
        <translation>Bewegungsbonus 2</translation>
    </message>
    <message>
        <source>Move Bonus 1</source>
        <translation>Bewegungsbonus 1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Female Name</source>
        <translation>Weiblicher Name</translation>
    </message>
    <message>
        <source>Advanced Properties</source>
        <translation>Erweiterte Werte</translation>
    </message>
</context>
<context>
    <name>ItemPage</name>
    <message>
        <source>Item Name:</source>
        <translation>Gegenstand:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Fähigkeit:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Item Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Item Relative Power:</source>
        <translation>Relative Stärke:</translation>
    </message>
    <message>
        <source>Item Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Name des Gegenstands</translation>
    </message>
    <message>
        <source>Power Type 1</source>
        <translation>Fähigkeit 1</translation>
    </message>
    <message>
        <source>Power Value 1</source>
        <translation>Fähigkeitswert 1</translation>
    </message>
    <message>
        <source>Power Type 2</source>
        <translation>Fähigkeit 2</translation>
    </message>
    <message>
        <source>Power Value 2</source>
        <translation>Fähigkeitswert 2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Item Cost</source>
        <translation>Kosten des Gegenstands</translation>
    </message>
    <message>
        <source>Item Relative Power</source>
        <translation>Relative Stärke des Gegenstands</translation>
    </message>
    <message>
        <source>Item Picture</source>
        <translation>Bild des Gegenstands</translation>
    </message>
</context>
<context>
    <name>ModBrowser</name>
    <message>
        <source>Mod Browser</source>
        <translation>Mod-Browser</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;Open Folder...</source>
        <translation>&amp;Ordner öffnen...</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Filter by file or name</source>
        <translation>Nach Datei oder Name filtern</translation>
    </message>
    <message>
        <source>File or name</source>
        <translation>Datei oder Name</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>Filter by kind</source>
        <translation>Nach Art filtern</translation>
    </message>
    <message>
        <source>Records (Alt+&amp;1):</source>
        <translation>Datensätze (Alt+&amp;1):</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Findings (Alt+&amp;2):</source>
        <translation>Befunde (Alt+&amp;2):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Uses (Alt+&amp;3):</source>
        <translation>Verwendet (Alt+&amp;3):</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>Used by (Alt+&amp;4):</source>
        <translation>Verwendet von (Alt+&amp;4):</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Verwendet von</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Ordner wird gelesen</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Mod Browser - %1</source>
        <translation>Mod-Browser - %1</translation>
    </message>
    <message>
        <source>Record in front: %1</source>
        <translation>Aktueller Datensatz: %1</translation>
    </message>
    <message>
        <source>No record in front</source>
        <translation>Kein Datensatz ausgewählt</translation>
    </message>
    <message>
        <source>Records: %1, errors: %2, warnings: %3</source>
        <translation>Datensätze: %1, Fehler: %2, Warnungen: %3</translation>
    </message>
    <message>
        <source>Records: %1 (%2 shown), errors: %3, warnings: %4</source>
        <translation>Datensätze: %1 (%2 angezeigt), Fehler: %3, Warnungen: %4</translation>
    </message>
    <message>
        <source>Reading the folder... %1</source>
        <translation>Ordner wird gelesen... %1</translation>
    </message>
    <message>
        <source>The system watches no more folders: %1 of them are looked at every second.</source>
        <translation>Das System überwacht keine weiteren Ordner: %1 davon werden jede Sekunde geprüft.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Enter opens the record on its page.</source>
        <translation>Eingabe öffnet den Datensatz auf seiner Seite.</translation>
    </message>
    <message>
        <source>Enter goes to the field on the record&apos;s page.</source>
        <translation>Eingabe springt zum Feld auf der Seite des Datensatzes.</translation>
    </message>
    <message>
        <source>The records this one links to. Enter opens one.</source>
        <translation>Die Datensätze, auf die dieser verweist. Eingabe öffnet einen davon.</translation>
    </message>
    <message>
        <source>The records that link to this one. Enter opens one.</source>
        <translation>Die Datensätze, die auf diesen verweisen. Eingabe öffnet einen davon.</translation>
    </message>
</context>
<context>
    <name>MoveBonusRule</name>
    <message>
        <source>You cannot select the same move bonus twice!</source>
        <translation>Derselbe Bewegungsbonus kann nicht zweimal gewählt werden!</translation>
    </message>
</context>
<context>
    <name>RecordFileType</name>
    <message>
        <source>Vellgard Army Files (*.ARM)|*.ARM</source>
        <translation>Vellgard-Armeedateien (*.ARM)|*.ARM</translation>
    </message>
    <message>
        <source>Vellgard Hero Files (*.HER)|*.HER</source>
        <translation>Vellgard-Heldendateien (*.HER)|*.HER</translation>
    </message>
    <message>
        <source>Vellgard Spell Files (*.SPL)|*.SPL</source>
        <translation>Vellgard-Zauberdateien (*.SPL)|*.SPL</translation>
    </message>
    <message>
        <source>Vellgard Item Files (*.ITM)|*.ITM</source>
        <translation>Vellgard-Gegenstandsdateien (*.ITM)|*.ITM</translation>
    </message>
    <message>
        <source>Vellgard Site Files (*.SIT)|*.SIT</source>
        <translation>Vellgard-Ortsdateien (*.SIT)|*.SIT</translation>
    </message>
</context>
<context>
    <name>RecordKind</name>
    <message>
        <source>Army</source>
        <translation>Armee</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Held</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Gegenstand</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Ort</translation>
    </message>
</context>
<context>
    <name>RecordNameRule</name>
    <message>
        <source>The filename can only hold characters of the Western European (Windows-1252) code page!</source>
        <translation>Der Dateiname darf nur Zeichen der westeuropäischen Codepage (Windows-1252) enthalten!</translation>
    </message>
    <message>
        <source>The filename length must be up to %1 characters!</source>
        <translation>Der Dateiname darf höchstens %1 Zeichen lang sein!</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <source>A site file ending in .TXT would be replaced by its own site name file</source>
        <translation>Eine Ortsdatei mit der Endung .TXT würde durch ihre eigene Namensdatei ersetzt</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>Site Name:</source>
        <translation>Ortsname:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Fähigkeit:</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>Ortsname</translation>
    </message>
    <message>
        <source>Power Value</source>
        <translation>Fähigkeitswert</translation>
    </message>
    <message>
        <source>Power Type</source>
        <translation>Fähigkeit</translation>
    </message>
    <message>
        <source>This Site Can be Razed</source>
        <translation>Dieser Ort kann geschleift werden</translation>
    </message>
    <message>
        <source>Regular Animation when Operational</source>
        <translation>Normale Animation im Betrieb</translation>
    </message>
    <message>
        <source>Regular Animation when Razed</source>
        <translation>Normale Animation, wenn geschleift</translation>
    </message>
</context>
<context>
    <name>SpellPage</name>
    <message>
        <source>Spell Name:</source>
        <translation>Zaubername:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Mana Consumption:</source>
        <translation>Manaverbrauch:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Fähigkeit:</translation>
    </message>
    <message>
        <source>Armies to Summon:</source>
        <translation>Beschworene Armee:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Spell Name</source>
        <translation>Zaubername</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Mana Consumption</source>
        <translation>Manaverbrauch</translation>
    </message>
    <message>
        <source>Power Type 1</source>
        <translation>Fähigkeit 1</translation>
    </message>
    <message>
        <source>Power Value 1</source>
        <translation>Fähigkeitswert 1</translation>
    </message>
    <message>
        <source>Power Type 2</source>
        <translation>Fähigkeit 2</translation>
    </message>
    <message>
        <source>Power Value 2</source>
        <translation>Fähigkeitswert 2</translation>
    </message>
    <message>
        <source>Power Type 3</source>
        <translation>Fähigkeit 3</translation>
    </message>
    <message>
        <source>Power Value 3</source>
        <translation>Fähigkeitswert 3</translation>
    </message>
    <message>
        <source>Power Type 4</source>
        <translation>Fähigkeit 4</translation>
    </message>
    <message>
        <source>Power Value 4</source>
        <translation>Fähigkeitswert 4</translation>
    </message>
    <message>
        <source>Armies to Summon 1</source>
        <translation>Beschworene Armee 1</translation>
    </message>
    <message>
        <source>Choose Army 1</source>
        <translation>Armee 1 wählen</translation>
    </message>
    <message>
        <source>Summon Value 1</source>
        <translation>Beschwörungswert 1</translation>
    </message>
    <message>
        <source>Armies to Summon 2</source>
        <translation>Beschworene Armee 2</translation>
    </message>
    <message>
        <source>Choose Army 2</source>
        <translation>Armee 2 wählen</translation>
    </message>
    <message>
        <source>Summon Value 2</source>
        <translation>Beschwörungswert 2</translation>
    </message>
    <message>
        <source>Armies to Summon 3</source>
        <translation>Beschworene Armee 3</translation>
    </message>
    <message>
        <source>Choose Army 3</source>
        <translation>Armee 3 wählen</translation>
    </message>
    <message>
        <source>Summon Value 3</source>
        <translation>Beschwörungswert 3</translation>
    </message>
    <message>
        <source>Armies to Summon 4</source>
        <translation>Beschworene Armee 4</translation>
    </message>
    <message>
        <source>Choose Army 4</source>
        <translation>Armee 4 wählen</translation>
    </message>
    <message>
        <source>Summon Value 4</source>
        <translation>Beschwörungswert 4</translation>
    </message>
    <message>
        <source>Chose a Spell</source>
        <extracomment>The title of the file dialog that picks the army a spell summons.</extracomment>
        <translation>Armee wählen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Army Editor</source>
        <translation>Armee-Editor</translation>
    </message>
    <message>
        <source>Hero Editor</source>
        <translation>Helden-Editor</translation>
    </message>
    <message>
        <source>Spell Editor</source>
        <translation>Zauber-Editor</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <translation>Gegenstands-Editor</translation>
    </message>
    <message>
        <source>Site Editor</source>
        <translation>Orts-Editor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>&amp;Ordner öffnen...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Vellgard team</source>
        <translation>Vellgard-Team</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>siehe README.md</translation>
    </message>
    <message>
        <source>Released on:</source>
        <translation>Erschienen:</translation>
    </message>
    <message>
        <source>11 December 2026</source>
        <translation>11. Dezember 2026</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <source>Currently not available</source>
        <translation>Noch nicht online</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Dank an:</translation>
    </message>
    <message>
        <source>Tool-bar, banner and item art from game-icons.net icons (CC BY 3.0) by Lorc, Delapouite and others.</source>
        <translation>Werkzeugleiste, Banner, Gegenstände: nach Icons von game-icons.net (CC BY 3.0) von Lorc, Delapouite u. a.</translation>
    </message>
    <message>
        <source>Built with Qt, libjpeg-turbo and SimpleIni.</source>
        <translation>Erstellt mit Qt, libjpeg-turbo und SimpleIni.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>THeroForm</name>
    <message>
        <source>HeroForm</source>
        <translation>Heldenstufen</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Level Names - Male</source>
        <comment>column heading</comment>
        <translation>Stufenname männl.</translation>
    </message>
    <message>
        <source>Level Names - Female</source>
        <comment>column heading</comment>
        <translation>Stufenname weibl.</translation>
    </message>
    <message>
        <source>XP</source>
        <comment>column heading</comment>
        <translation>EP</translation>
    </message>
    <message>
        <source>AP</source>
        <comment>column heading</comment>
        <translation>AP</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>column heading</comment>
        <translation>Fähigkeit</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>column heading</comment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column heading</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>column heading</comment>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Default Name</source>
        <comment>column heading</comment>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>Gender</source>
        <comment>column heading</comment>
        <translation>Geschl.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Level Names - Male:</source>
        <translation>Stufenname, männlich:</translation>
    </message>
    <message>
        <source>Level Names - Female:</source>
        <translation>Stufenname, weiblich:</translation>
    </message>
    <message>
        <source>XP:</source>
        <translation>EP:</translation>
    </message>
    <message>
        <source>AP:</source>
        <translation>AP:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Fähigkeit:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Power Description (Spell):</source>
        <translation>Beschreibung (Zauber):</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Kosten:</translation>
    </message>
    <message>
        <source>Default Name:</source>
        <translation>Standardname:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Level Names - Male</source>
        <translation>Stufenname, männlich</translation>
    </message>
    <message>
        <source>Level Names - Female</source>
        <translation>Stufenname, weiblich</translation>
    </message>
    <message>
        <source>XP</source>
        <translation>Erfahrungspunkte</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Fähigkeit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Power Description (Spell)</source>
        <translation>Beschreibung (Zauber)</translation>
    </message>
    <message>
        <source>Choose Spell</source>
        <translation>Zauber wählen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>TIntroForm</name>
    <message>
        <source>Story Intro</source>
        <translation>Vorgeschichte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
</TS>
