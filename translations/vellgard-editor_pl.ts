<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ArmyPage</name>
    <message>
        <source>Army Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Siła:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>PŻ:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Wzrok:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Ruch:</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Tury:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Cena:</translation>
    </message>
    <message>
        <source>Upkeep:</source>
        <translation>Żołd:</translation>
    </message>
    <message>
        <source>Setup:</source>
        <translation>Zaciąg:</translation>
    </message>
    <message>
        <source>Move Bonuses:</source>
        <translation>Premie ruchu:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Rodzaj mocy:</translation>
    </message>
    <message>
        <source>Combat Bonus:</source>
        <translation>Premia bojowa:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Dźwięk:</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Kierunek:</translation>
    </message>
    <message>
        <source>Medal Chance:</source>
        <translation>Szansa medalu:</translation>
    </message>
    <message>
        <source>Race:</source>
        <translation>Rasa:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Army Name</source>
        <translation>Nazwa armii</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Punkty życia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Wzrok</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tury</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Żołd</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Zaciąg</translation>
    </message>
    <message>
        <source>Power Value</source>
        <translation>Wartość mocy</translation>
    </message>
    <message>
        <source>Combat Bonus Value</source>
        <translation>Wartość premii bojowej</translation>
    </message>
    <message>
        <source>Medal Chance</source>
        <translation>Szansa medalu</translation>
    </message>
    <message>
        <source>Move Bonus 1</source>
        <translation>Premia ruchu 1</translation>
    </message>
    <message>
        <source>Move Bonus 2</source>
        <translation>Premia ruchu 2</translation>
    </message>
    <message>
        <source>Move Bonus 3</source>
        <translation>Premia ruchu 3</translation>
    </message>
    <message>
        <source>Move Bonus 4</source>
        <translation>Premia ruchu 4</translation>
    </message>
    <message>
        <source>Power Type</source>
        <translation>Rodzaj mocy</translation>
    </message>
    <message>
        <source>Combat Bonus</source>
        <translation>Premia bojowa</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rasa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Vellgard Army/Hero Editor v.1.0</source>
        <translation>Edytor armii i bohaterów Vellgard v.1.0</translation>
    </message>
    <message>
        <source>Vellgard Army/Hero Editor - %1</source>
        <translation>Edytor armii i bohaterów Vellgard - %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Błąd sprawdzania zakresu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two extensions of a list, as in &quot;.ITM or .SIT&quot;.</extracomment>
        <translation> lub </translation>
    </message>
    <message>
        <source>%1 is not a record file: the editor opens files ending in %2.</source>
        <translation>%1 nie jest plikiem rekordu: edytor otwiera pliki z rozszerzeniem %2.</translation>
    </message>
</context>
<context>
    <name>HeroPage</name>
    <message>
        <source>Male Name:</source>
        <translation>Imię męskie:</translation>
    </message>
    <message>
        <source>Female Name:</source>
        <translation>Imię żeńskie:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Siła:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>PŻ:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Wzrok:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Ruch:</translation>
    </message>
    <message>
        <source>Move Bonuses:</source>
        <translation>Premie ruchu:</translation>
    </message>
    <message>
        <source>Combat Bonus:</source>
        <translation>Premia bojowa:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Dźwięk:</translation>
    </message>
    <message>
        <source>Medal Chance:</source>
        <translation>Szansa medalu:</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Kierunek:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Male Name</source>
        <translation>Imię męskie</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Punkty życia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Wzrok</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Medal Chance</source>
        <translation>Szansa medalu</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Combat Bonus</source>
        <translation>Premia bojowa</translation>
    </message>
    <message>
        <source>Combat Bonus Value</source>
        <translation>Wartość premii bojowej</translation>
    </message>
    <message>
        <source>Move Bonus 4</source>
        <translation>Premia ruchu 4</translation>
    </message>
    <message>
        <source>Move Bonus 3</source>
        <translation>Premia ruchu 3</translation>
    </message>
    <message>
        <source>Move Bonus 2</source>
        <translation>Premia ruchu 2</translation>
    </message>
    <message>
        <source>Move Bonus 1</source>
        <translation>Premia ruchu 1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Female Name</source>
        <translation>Imię żeńskie</translation>
    </message>
    <message>
        <source>Advanced Properties</source>
        <translation>Zaawansowane</translation>
    </message>
</context>
<context>
    <name>ItemPage</name>
    <message>
        <source>Item Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Rodzaj mocy:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Item Cost:</source>
        <translation>Koszt:</translation>
    </message>
    <message>
        <source>Item Relative Power:</source>
        <translation>Moc względna:</translation>
    </message>
    <message>
        <source>Item Picture:</source>
        <translation>Obrazek:</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nazwa przedmiotu</translation>
    </message>
    <message>
        <source>Power Type 1</source>
        <translation>Rodzaj mocy 1</translation>
    </message>
    <message>
        <source>Power Value 1</source>
        <translation>Wartość mocy 1</translation>
    </message>
    <message>
        <source>Power Type 2</source>
        <translation>Rodzaj mocy 2</translation>
    </message>
    <message>
        <source>Power Value 2</source>
        <translation>Wartość mocy 2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Item Cost</source>
        <translation>Koszt przedmiotu</translation>
    </message>
    <message>
        <source>Item Relative Power</source>
        <translation>Moc względna przedmiotu</translation>
    </message>
    <message>
        <source>Item Picture</source>
        <translation>Obrazek przedmiotu</translation>
    </message>
</context>
<context>
    <name>ModBrowser</name>
    <message>
        <source>Mod Browser</source>
        <translation>Przeglądarka moda</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>&amp;Open Folder...</source>
        <translation>&amp;Otwórz folder...</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtr:</translation>
    </message>
    <message>
        <source>Filter by file or name</source>
        <translation>Filtruj według pliku lub nazwy</translation>
    </message>
    <message>
        <source>File or name</source>
        <translation>Plik lub nazwa</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Rodzaj:</translation>
    </message>
    <message>
        <source>Filter by kind</source>
        <translation>Filtruj według rodzaju</translation>
    </message>
    <message>
        <source>Records (Alt+&amp;1):</source>
        <translation>Rekordy (Alt+&amp;1):</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Findings (Alt+&amp;2):</source>
        <translation>Uwagi (Alt+&amp;2):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Uses (Alt+&amp;3):</source>
        <translation>Używa (Alt+&amp;3):</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Używa</translation>
    </message>
    <message>
        <source>Used by (Alt+&amp;4):</source>
        <translation>Używany przez (Alt+&amp;4):</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Używany przez</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Wczytywanie folderu</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Wszystkie rodzaje</translation>
    </message>
    <message>
        <source>Mod Browser - %1</source>
        <translation>Przeglądarka moda - %1</translation>
    </message>
    <message>
        <source>Record in front: %1</source>
        <translation>Bieżący rekord: %1</translation>
    </message>
    <message>
        <source>No record in front</source>
        <translation>Brak bieżącego rekordu</translation>
    </message>
    <message>
        <source>Records: %1, errors: %2, warnings: %3</source>
        <translation>Rekordy: %1, błędy: %2, ostrzeżenia: %3</translation>
    </message>
    <message>
        <source>Records: %1 (%2 shown), errors: %3, warnings: %4</source>
        <translation>Rekordy: %1 (pokazane: %2), błędy: %3, ostrzeżenia: %4</translation>
    </message>
    <message>
        <source>Reading the folder... %1</source>
        <translation>Wczytywanie folderu... %1</translation>
    </message>
    <message>
        <source>The system watches no more folders: %1 of them are looked at every second.</source>
        <translation>System nie obserwuje więcej folderów: %1 z nich jest sprawdzanych co sekundę.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Enter opens the record on its page.</source>
        <translation>Enter otwiera rekord na jego stronie.</translation>
    </message>
    <message>
        <source>Enter goes to the field on the record&apos;s page.</source>
        <translation>Enter przechodzi do pola na stronie rekordu.</translation>
    </message>
    <message>
        <source>The records this one links to. Enter opens one.</source>
        <translation>Rekordy, do których ten się odwołuje. Enter otwiera jeden z nich.</translation>
    </message>
    <message>
        <source>The records that link to this one. Enter opens one.</source>
        <translation>Rekordy, które odwołują się do tego. Enter otwiera jeden z nich.</translation>
    </message>
</context>
<context>
    <name>MoveBonusRule</name>
    <message>
        <source>You cannot select the same move bonus twice!</source>
        <translation>Nie można wybrać tej samej premii ruchu dwa razy!</translation>
    </message>
</context>
<context>
    <name>RecordFileType</name>
    <message>
        <source>Vellgard Army Files (*.ARM)|*.ARM</source>
        <translation>Pliki armii Vellgard (*.ARM)|*.ARM</translation>
    </message>
    <message>
        <source>Vellgard Hero Files (*.HER)|*.HER</source>
        <translation>Pliki bohaterów Vellgard (*.HER)|*.HER</translation>
    </message>
    <message>
        <source>Vellgard Spell Files (*.SPL)|*.SPL</source>
        <translation>Pliki czarów Vellgard (*.SPL)|*.SPL</translation>
    </message>
    <message>
        <source>Vellgard Item Files (*.ITM)|*.ITM</source>
        <translation>Pliki przedmiotów Vellgard (*.ITM)|*.ITM</translation>
    </message>
    <message>
        <source>Vellgard Site Files (*.SIT)|*.SIT</source>
        <translation>Pliki miejsc Vellgard (*.SIT)|*.SIT</translation>
    </message>
</context>
<context>
    <name>RecordKind</name>
    <message>
        <source>Army</source>
        <translation>Armia</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Bohater</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Czar</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Przedmiot</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Miejsce</translation>
    </message>
</context>
<context>
    <name>RecordNameRule</name>
    <message>
        <source>The filename can only hold characters of the Western European (Windows-1252) code page!</source>
        <translation>Nazwa pliku może zawierać tylko znaki zachodnioeuropejskiej strony kodowej (Windows-1252)!</translation>
    </message>
    <message>
        <source>The filename length must be up to %1 characters!</source>
        <translation>Nazwa pliku może mieć najwyżej %1 znaków!</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Błędy</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Ostrzeżenia</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <source>A site file ending in .TXT would be replaced by its own site name file</source>
        <translation>Plik miejsca z rozszerzeniem .TXT zostałby zastąpiony własnym plikiem nazwy</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>Site Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Rodzaj mocy:</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>Nazwa miejsca</translation>
    </message>
    <message>
        <source>Power Value</source>
        <translation>Wartość mocy</translation>
    </message>
    <message>
        <source>Power Type</source>
        <translation>Rodzaj mocy</translation>
    </message>
    <message>
        <source>This Site Can be Razed</source>
        <translation>To miejsce można zburzyć</translation>
    </message>
    <message>
        <source>Regular Animation when Operational</source>
        <translation>Zwykła animacja podczas działania</translation>
    </message>
    <message>
        <source>Regular Animation when Razed</source>
        <translation>Zwykła animacja po zburzeniu</translation>
    </message>
</context>
<context>
    <name>SpellPage</name>
    <message>
        <source>Spell Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Mana Consumption:</source>
        <translation>Zużycie many:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Rodzaj mocy:</translation>
    </message>
    <message>
        <source>Armies to Summon:</source>
        <translation>Przyzywana armia:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>Spell Name</source>
        <translation>Nazwa czaru</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Mana Consumption</source>
        <translation>Zużycie many</translation>
    </message>
    <message>
        <source>Power Type 1</source>
        <translation>Rodzaj mocy 1</translation>
    </message>
    <message>
        <source>Power Value 1</source>
        <translation>Wartość mocy 1</translation>
    </message>
    <message>
        <source>Power Type 2</source>
        <translation>Rodzaj mocy 2</translation>
    </message>
    <message>
        <source>Power Value 2</source>
        <translation>Wartość mocy 2</translation>
    </message>
    <message>
        <source>Power Type 3</source>
        <translation>Rodzaj mocy 3</translation>
    </message>
    <message>
        <source>Power Value 3</source>
        <translation>Wartość mocy 3</translation>
    </message>
    <message>
        <source>Power Type 4</source>
        <translation>Rodzaj mocy 4</translation>
    </message>
    <message>
        <source>Power Value 4</source>
        <translation>Wartość mocy 4</translation>
    </message>
    <message>
        <source>Armies to Summon 1</source>
        <translation>Przyzywana armia 1</translation>
    </message>
    <message>
        <source>Choose Army 1</source>
        <translation>Wybierz armię 1</translation>
    </message>
    <message>
        <source>Summon Value 1</source>
        <translation>Wartość przyzwania 1</translation>
    </message>
    <message>
        <source>Armies to Summon 2</source>
        <translation>Przyzywana armia 2</translation>
    </message>
    <message>
        <source>Choose Army 2</source>
        <translation>Wybierz armię 2</translation>
    </message>
    <message>
        <source>Summon Value 2</source>
        <translation>Wartość przyzwania 2</translation>
    </message>
    <message>
        <source>Armies to Summon 3</source>
        <translation>Przyzywana armia 3</translation>
    </message>
    <message>
        <source>Choose Army 3</source>
        <translation>Wybierz armię 3</translation>
    </message>
    <message>
        <source>Summon Value 3</source>
        <translation>Wartość przyzwania 3</translation>
    </message>
    <message>
        <source>Armies to Summon 4</source>
        <translation>Przyzywana armia 4</translation>
    </message>
    <message>
        <source>Choose Army 4</source>
        <translation>Wybierz armię 4</translation>
    </message>
    <message>
        <source>Summon Value 4</source>
        <translation>Wartość przyzwania 4</translation>
    </message>
    <message>
        <source>Chose a Spell</source>
        <extracomment>The title of the file dialog that picks the army a spell summons.</extracomment>
        <translation>Wybierz armię</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Army Editor</source>
        <translation>Edytor armii</translation>
    </message>
    <message>
        <source>Hero Editor</source>
        <translation>Edytor bohaterów</translation>
    </message>
    <message>
        <source>Spell Editor</source>
        <translation>Edytor czarów</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <translation>Edytor przedmiotów</translation>
    </message>
    <message>
        <source>Site Editor</source>
        <translation>Edytor miejsc</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Zapisz jako...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Otwórz &amp;folder...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Vellgard team</source>
        <translation>Zespół Vellgard</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>zob. README.md</translation>
    </message>
    <message>
        <source>Released on:</source>
        <translation>Wydano:</translation>
    </message>
    <message>
        <source>11 December 2026</source>
        <translation>11 grudnia 2026</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Strona:</translation>
    </message>
    <message>
        <source>Currently not available</source>
        <translation>Obecnie niedostępna</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Dzięki:</translation>
    </message>
    <message>
        <source>Tool-bar, banner and item art from game-icons.net icons (CC BY 3.0) by Lorc, Delapouite and others.</source>
        <translation>Grafika paska, banera i przedmiotów według ikon game-icons.net (CC BY 3.0) autorstwa Lorca, Delapouite’a i innych.</translation>
    </message>
    <message>
        <source>Built with Qt, libjpeg-turbo and SimpleIni.</source>
        <translation>Zbudowano z użyciem Qt, libjpeg-turbo i SimpleIni.</translation>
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
        <translation>Poziomy bohatera</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Level Names - Male</source>
        <comment>column heading</comment>
        <translation>Nazwa (męska)</translation>
    </message>
    <message>
        <source>Level Names - Female</source>
        <comment>column heading</comment>
        <translation>Nazwa (żeńska)</translation>
    </message>
    <message>
        <source>XP</source>
        <comment>column heading</comment>
        <translation>PD</translation>
    </message>
    <message>
        <source>AP</source>
        <comment>column heading</comment>
        <translation>AP</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>column heading</comment>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>column heading</comment>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column heading</comment>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>column heading</comment>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>Default Name</source>
        <comment>column heading</comment>
        <translation>Nazwa domyślna</translation>
    </message>
    <message>
        <source>Gender</source>
        <comment>column heading</comment>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Level Names - Male:</source>
        <translation>Nazwy poziomu – męskie:</translation>
    </message>
    <message>
        <source>Level Names - Female:</source>
        <translation>Nazwy poziomu – żeńskie:</translation>
    </message>
    <message>
        <source>XP:</source>
        <translation>PD:</translation>
    </message>
    <message>
        <source>AP:</source>
        <translation>AP:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Moc:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>Power Description (Spell):</source>
        <translation>Opis mocy (czar):</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Koszt:</translation>
    </message>
    <message>
        <source>Default Name:</source>
        <translation>Nazwa domyślna:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Level Names - Male</source>
        <translation>Nazwy poziomu – męskie</translation>
    </message>
    <message>
        <source>Level Names - Female</source>
        <translation>Nazwy poziomu – żeńskie</translation>
    </message>
    <message>
        <source>XP</source>
        <translation>Punkty doświadczenia</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>Nazwa domyślna</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Ustaw</translation>
    </message>
    <message>
        <source>Power Description (Spell)</source>
        <translation>Opis mocy (czar)</translation>
    </message>
    <message>
        <source>Choose Spell</source>
        <translation>Wybierz czar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>TIntroForm</name>
    <message>
        <source>Story Intro</source>
        <translation>Prolog</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
</context>
</TS>
