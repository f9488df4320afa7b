<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ArmyPage</name>
    <message>
        <source>Army Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Force&#xa0;:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>PV&#xa0;:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Vue&#xa0;:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Mouv.&#xa0;:</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Tours&#xa0;:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>Upkeep:</source>
        <translation>Solde&#xa0;:</translation>
    </message>
    <message>
        <source>Setup:</source>
        <translation>Levée&#xa0;:</translation>
    </message>
    <message>
        <source>Move Bonuses:</source>
        <translation>Bonus déplac.&#xa0;:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Type de pouvoir&#xa0;:</translation>
    </message>
    <message>
        <source>Combat Bonus:</source>
        <translation>Bonus de combat&#xa0;:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Son&#xa0;:</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>Medal Chance:</source>
        <translation>Médaille (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Race:</source>
        <translation>Race&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Army Name</source>
        <translation>Nom de l&apos;armée</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Points de vie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Levée</translation>
    </message>
    <message>
        <source>Power Value</source>
        <translation>Valeur du pouvoir</translation>
    </message>
    <message>
        <source>Combat Bonus Value</source>
        <translation>Valeur du bonus de combat</translation>
    </message>
    <message>
        <source>Medal Chance</source>
        <translation>Chance de médaille</translation>
    </message>
    <message>
        <source>Move Bonus 1</source>
        <translation>Bonus de déplacement 1</translation>
    </message>
    <message>
        <source>Move Bonus 2</source>
        <translation>Bonus de déplacement 2</translation>
    </message>
    <message>
        <source>Move Bonus 3</source>
        <translation>Bonus de déplacement 3</translation>
    </message>
    <message>
        <source>Move Bonus 4</source>
        <translation>Bonus de déplacement 4</translation>
    </message>
    <message>
        <source>Power Type</source>
        <translation>Type de pouvoir</translation>
    </message>
    <message>
        <source>Combat Bonus</source>
        <translation>Bonus de combat</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Vellgard Army/Hero Editor v.1.0</source>
        <translation>Éditeur d&apos;armées et de héros Vellgard v.1.0</translation>
    </message>
    <message>
        <source>Vellgard Army/Hero Editor - %1</source>
        <translation>Éditeur d&apos;armées et de héros Vellgard - %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Erreur de vérification des limites</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossible d&apos;écrire le fichier %1</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two extensions of a list, as in &quot;.ITM or .SIT&quot;.</extracomment>
        <translation> ou </translation>
    </message>
    <message>
        <source>%1 is not a record file: the editor opens files ending in %2.</source>
        <translation>%1 n&apos;est pas un fichier d&apos;enregistrement&#xa0;: l&apos;éditeur ouvre les fichiers se terminant par %2.</translation>
    </message>
</context>
<context>
    <name>HeroPage</name>
    <message>
        <source>Male Name:</source>
        <translation>Nom masculin&#xa0;:</translation>
    </message>
    <message>
        <source>Female Name:</source>
        <translation>Nom féminin&#xa0;:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Force&#xa0;:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>PV&#xa0;:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Vue&#xa0;:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Mouv.&#xa0;:</translation>
    </message>
    <message>
        <source>Move Bonuses:</source>
        <translation>Bonus déplac.&#xa0;:</translation>
    </message>
    <message>
        <source>Combat Bonus:</source>
        <translation>Bonus de combat&#xa0;:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Son&#xa0;:</translation>
    </message>
    <message>
        <source>Medal Chance:</source>
        <translation>Médaille (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Orientation&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Male Name</source>
        <translation>Nom masculin</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Points de vie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Medal Chance</source>
        <translation>Chance de médaille</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Combat Bonus</source>
        <translation>Bonus de combat</translation>
    </message>
    <message>
        <source>Combat Bonus Value</source>
        <translation>Valeur du bonus de combat</translation>
    </message>
    <message>
        <source>Move Bonus 4</source>
        <translation>Bonus de déplacement 4</translation>
    </message>
    <message>
        <source>Move Bonus 3</source>
        <translation>Bonus de déplacement 3</translation>
    </message>
    <message>
        <source>Move Bonus 2</source>
        <translation>Bonus de déplacement 2</translation>
    </message>
    <message>
        <source>Move Bonus 1</source>
        <translation>Bonus de déplacement 1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Female Name</source>
        <translation>Nom féminin</translation>
    </message>
    <message>
        <source>Advanced Properties</source>
        <translation>Propriétés avancées</translation>
    </message>
</context>
<context>
    <name>ItemPage</name>
    <message>
        <source>Item Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Type de pouvoir&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Item Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>Item Relative Power:</source>
        <translation>Puissance relative&#xa0;:</translation>
    </message>
    <message>
        <source>Item Picture:</source>
        <translation>Image&#xa0;:</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nom de l&apos;objet</translation>
    </message>
    <message>
        <source>Power Type 1</source>
        <translation>Type de pouvoir 1</translation>
    </message>
    <message>
        <source>Power Value 1</source>
        <translation>Valeur du pouvoir 1</translation>
    </message>
    <message>
        <source>Power Type 2</source>
        <translation>Type de pouvoir 2</translation>
    </message>
    <message>
        <source>Power Value 2</source>
        <translation>Valeur du pouvoir 2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Item Cost</source>
        <translation>Coût de l&apos;objet</translation>
    </message>
    <message>
        <source>Item Relative Power</source>
        <translation>Puissance relative de l&apos;objet</translation>
    </message>
    <message>
        <source>Item Picture</source>
        <translation>Image de l&apos;objet</translation>
    </message>
</context>
<context>
    <name>ModBrowser</name>
    <message>
        <source>Mod Browser</source>
        <translation>Explorateur de mod</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>&amp;Open Folder...</source>
        <translation>&amp;Ouvrir un dossier...</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Filter by file or name</source>
        <translation>Filtrer par fichier ou nom</translation>
    </message>
    <message>
        <source>File or name</source>
        <translation>Fichier ou nom</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <source>Filter by kind</source>
        <translation>Filtrer par type</translation>
    </message>
    <message>
        <source>Records (Alt+&amp;1):</source>
        <translation>Enregistrements (Alt+&amp;1)&#xa0;:</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Findings (Alt+&amp;2):</source>
        <translation>Constats (Alt+&amp;2)&#xa0;:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Uses (Alt+&amp;3):</source>
        <translation>Utilise (Alt+&amp;3)&#xa0;:</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Utilise</translation>
    </message>
    <message>
        <source>Used by (Alt+&amp;4):</source>
        <translation>Utilisé par (Alt+&amp;4)&#xa0;:</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Utilisé par</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Lecture du dossier</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Mod Browser - %1</source>
        <translation>Explorateur de mod - %1</translation>
    </message>
    <message>
        <source>Record in front: %1</source>
        <translation>Enregistrement affiché&#xa0;: %1</translation>
    </message>
    <message>
        <source>No record in front</source>
        <translation>Aucun enregistrement affiché</translation>
    </message>
    <message>
        <source>Records: %1, errors: %2, warnings: %3</source>
        <translation>Enregistrements&#xa0;: %1, erreurs&#xa0;: %2, avertissements&#xa0;: %3</translation>
    </message>
    <message>
        <source>Records: %1 (%2 shown), errors: %3, warnings: %4</source>
        <translation>Enregistrements&#xa0;: %1 (%2 affichés), erreurs&#xa0;: %3, avertissements&#xa0;: %4</translation>
    </message>
    <message>
        <source>Reading the folder... %1</source>
        <translation>Lecture du dossier... %1</translation>
    </message>
    <message>
        <source>The system watches no more folders: %1 of them are looked at every second.</source>
        <translation>Le système ne surveille pas d&apos;autres dossiers&#xa0;: %1 d&apos;entre eux sont examinés chaque seconde.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Enter opens the record on its page.</source>
        <translation>Entrée ouvre l&apos;enregistrement sur sa page.</translation>
    </message>
    <message>
        <source>Enter goes to the field on the record&apos;s page.</source>
        <translation>Entrée mène au champ sur la page de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>The records this one links to. Enter opens one.</source>
        <translation>Les enregistrements auxquels celui-ci renvoie. Entrée en ouvre un.</translation>
    </message>
    <message>
        <source>The records that link to this one. Enter opens one.</source>
        <translation>Les enregistrements qui renvoient à celui-ci. Entrée en ouvre un.</translation>
    </message>
</context>
<context>
    <name>MoveBonusRule</name>
    <message>
        <source>You cannot select the same move bonus twice!</source>
        <translation>Vous ne pouvez pas choisir deux fois le même bonus de déplacement&#xa0;!</translation>
    </message>
</context>
<context>
    <name>RecordFileType</name>
    <message>
        <source>Vellgard Army Files (*.ARM)|*.ARM</source>
        <translation>Fichiers d&apos;armées Vellgard (*.ARM)|*.ARM</translation>
    </message>
    <message>
        <source>Vellgard Hero Files (*.HER)|*.HER</source>
        <translation>Fichiers de héros Vellgard (*.HER)|*.HER</translation>
    </message>
    <message>
        <source>Vellgard Spell Files (*.SPL)|*.SPL</source>
        <translation>Fichiers de sorts Vellgard (*.SPL)|*.SPL</translation>
    </message>
    <message>
        <source>Vellgard Item Files (*.ITM)|*.ITM</source>
        <translation>Fichiers d&apos;objets Vellgard (*.ITM)|*.ITM</translation>
    </message>
    <message>
        <source>Vellgard Site Files (*.SIT)|*.SIT</source>
        <translation>Fichiers de sites Vellgard (*.SIT)|*.SIT</translation>
    </message>
</context>
<context>
    <name>RecordKind</name>
    <message>
        <source>Army</source>
        <translation>Armée</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Héros</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>RecordNameRule</name>
    <message>
        <source>The filename can only hold characters of the Western European (Windows-1252) code page!</source>
        <translation>Le nom du fichier ne peut contenir que des caractères de la page de codes d&apos;Europe occidentale (Windows-1252)&#xa0;!</translation>
    </message>
    <message>
        <source>The filename length must be up to %1 characters!</source>
        <translation>Le nom du fichier ne doit pas dépasser %1 caractères&#xa0;!</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <source>A site file ending in .TXT would be replaced by its own site name file</source>
        <translation>Un fichier de site se terminant par .TXT serait remplacé par son propre fichier de nom</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>Site Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Type de pouvoir&#xa0;:</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>Nom du site</translation>
    </message>
    <message>
        <source>Power Value</source>
        <translation>Valeur du pouvoir</translation>
    </message>
    <message>
        <source>Power Type</source>
        <translation>Type de pouvoir</translation>
    </message>
    <message>
        <source>This Site Can be Razed</source>
        <translation>Ce site peut être rasé</translation>
    </message>
    <message>
        <source>Regular Animation when Operational</source>
        <translation>Animation normale en service</translation>
    </message>
    <message>
        <source>Regular Animation when Razed</source>
        <translation>Animation normale une fois rasé</translation>
    </message>
</context>
<context>
    <name>SpellPage</name>
    <message>
        <source>Spell Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Mana Consumption:</source>
        <translation>Coût en mana&#xa0;:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Type de pouvoir&#xa0;:</translation>
    </message>
    <message>
        <source>Armies to Summon:</source>
        <translation>Armée invoquée&#xa0;:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Spell Name</source>
        <translation>Nom du sort</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Mana Consumption</source>
        <translation>Coût en mana</translation>
    </message>
    <message>
        <source>Power Type 1</source>
        <translation>Type de pouvoir 1</translation>
    </message>
    <message>
        <source>Power Value 1</source>
        <translation>Valeur du pouvoir 1</translation>
    </message>
    <message>
        <source>Power Type 2</source>
        <translation>Type de pouvoir 2</translation>
    </message>
    <message>
        <source>Power Value 2</source>
        <translation>Valeur du pouvoir 2</translation>
    </message>
    <message>
        <source>Power Type 3</source>
        <translation>Type de pouvoir 3</translation>
    </message>
    <message>
        <source>Power Value 3</source>
        <translation>Valeur du pouvoir 3</translation>
    </message>
    <message>
        <source>Power Type 4</source>
        <translation>Type de pouvoir 4</translation>
    </message>
    <message>
        <source>Power Value 4</source>
        <translation>Valeur du pouvoir 4</translation>
    </message>
    <message>
        <source>Armies to Summon 1</source>
        <translation>Armée invoquée 1</translation>
    </message>
    <message>
        <source>Choose Army 1</source>
        <translation>Choisir l&apos;armée 1</translation>
    </message>
    <message>
        <source>Summon Value 1</source>
        <translation>Valeur d&apos;invocation 1</translation>
    </message>
    <message>
        <source>Armies to Summon 2</source>
        <translation>Armée invoquée 2</translation>
    </message>
    <message>
        <source>Choose Army 2</source>
        <translation>Choisir l&apos;armée 2</translation>
    </message>
    <message>
        <source>Summon Value 2</source>
        <translation>Valeur d&apos;invocation 2</translation>
    </message>
    <message>
        <source>Armies to Summon 3</source>
        <translation>Armée invoquée 3</translation>
    </message>
    <message>
        <source>Choose Army 3</source>
        <translation>Choisir l&apos;armée 3</translation>
    </message>
    <message>
        <source>Summon Value 3</source>
        <translation>Valeur d&apos;invocation 3</translation>
    </message>
    <message>
        <source>Armies to Summon 4</source>
        <translation>Armée invoquée 4</translation>
    </message>
    <message>
        <source>Choose Army 4</source>
        <translation>Choisir l&apos;armée 4</translation>
    </message>
    <message>
        <source>Summon Value 4</source>
        <translation>Valeur d&apos;invocation 4</translation>
    </message>
    <message>
        <source>Chose a Spell</source>
        <extracomment>The title of the file dialog that picks the army a spell summons.</extracomment>
        <translation>Choisir une armée</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Army Editor</source>
        <translation>Éditeur d&apos;armées</translation>
    </message>
    <message>
        <source>Hero Editor</source>
        <translation>Éditeur de héros</translation>
    </message>
    <message>
        <source>Spell Editor</source>
        <translation>Éditeur de sorts</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <translation>Éditeur d&apos;objets</translation>
    </message>
    <message>
        <source>Site Editor</source>
        <translation>Éditeur de sites</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Enregistrer sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Ouvrir un &amp;dossier...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Vellgard team</source>
        <translation>Équipe Vellgard</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Courriel&#xa0;:</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>voir README.md</translation>
    </message>
    <message>
        <source>Released on:</source>
        <translation>Publié le&#xa0;:</translation>
    </message>
    <message>
        <source>11 December 2026</source>
        <translation>11 décembre 2026</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Currently not available</source>
        <translation>Pas encore disponible</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Merci à&#xa0;:</translation>
    </message>
    <message>
        <source>Tool-bar, banner and item art from game-icons.net icons (CC BY 3.0) by Lorc, Delapouite and others.</source>
        <translation>Barre d&apos;outils, bannière et objets d&apos;après les icônes de game-icons.net (CC BY 3.0) de Lorc, Delapouite et d&apos;autres.</translation>
    </message>
    <message>
        <source>Built with Qt, libjpeg-turbo and SimpleIni.</source>
        <translation>Réalisé avec Qt, libjpeg-turbo et SimpleIni.</translation>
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
        <translation>Niveaux du héros</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Level Names - Male</source>
        <comment>column heading</comment>
        <translation>Nom (homme)</translation>
    </message>
    <message>
        <source>Level Names - Female</source>
        <comment>column heading</comment>
        <translation>Nom (femme)</translation>
    </message>
    <message>
        <source>XP</source>
        <comment>column heading</comment>
        <translation>XP</translation>
    </message>
    <message>
        <source>AP</source>
        <comment>column heading</comment>
        <translation>AP</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>column heading</comment>
        <translation>Pouvoir</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>column heading</comment>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column heading</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>column heading</comment>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Default Name</source>
        <comment>column heading</comment>
        <translation>Nom par défaut</translation>
    </message>
    <message>
        <source>Gender</source>
        <comment>column heading</comment>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Level Names - Male:</source>
        <translation>Nom de niveau (homme)&#xa0;:</translation>
    </message>
    <message>
        <source>Level Names - Female:</source>
        <translation>Nom de niveau (femme)&#xa0;:</translation>
    </message>
    <message>
        <source>XP:</source>
        <translation>XP&#xa0;:</translation>
    </message>
    <message>
        <source>AP:</source>
        <translation>AP&#xa0;:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Pouvoir&#xa0;:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Power Description (Spell):</source>
        <translation>Description (sort)&#xa0;:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coût&#xa0;:</translation>
    </message>
    <message>
        <source>Default Name:</source>
        <translation>Nom par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level Names - Male</source>
        <translation>Nom de niveau (homme)</translation>
    </message>
    <message>
        <source>Level Names - Female</source>
        <translation>Nom de niveau (femme)</translation>
    </message>
    <message>
        <source>XP</source>
        <translation>Points d&apos;expérience</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Pouvoir</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>Nom par défaut</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Power Description (Spell)</source>
        <translation>Description (sort)</translation>
    </message>
    <message>
        <source>Choose Spell</source>
        <translation>Choisir un sort</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>TIntroForm</name>
    <message>
        <source>Story Intro</source>
        <translation>Prologue</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
</TS>
