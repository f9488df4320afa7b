<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ArmyPage</name>
    <message>
        <source>Army Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Fuerza:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>PV:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Visión:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Mov.:</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Turnos:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Pago:</translation>
    </message>
    <message>
        <source>Upkeep:</source>
        <translation>Sueldo:</translation>
    </message>
    <message>
        <source>Setup:</source>
        <translation>Leva:</translation>
    </message>
    <message>
        <source>Move Bonuses:</source>
        <translation>Bonos de mov.:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Tipo de poder:</translation>
    </message>
    <message>
        <source>Combat Bonus:</source>
        <translation>Bono de combate:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Medal Chance:</source>
        <translation>Prob. medalla:</translation>
    </message>
    <message>
        <source>Race:</source>
        <translation>Raza:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Army Name</source>
        <translation>Nombre del ejército</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Puntos de vida</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visión</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Sueldo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Leva</translation>
    </message>
    <message>
        <source>Power Value</source>
        <translation>Valor del poder</translation>
    </message>
    <message>
        <source>Combat Bonus Value</source>
        <translation>Valor del bono de combate</translation>
    </message>
    <message>
        <source>Medal Chance</source>
        <translation>Probabilidad de medalla</translation>
    </message>
    <message>
        <source>Move Bonus 1</source>
        <translation>Bono de movimiento 1</translation>
    </message>
    <message>
        <source>Move Bonus 2</source>
        <translation>Bono de movimiento 2</translation>
    </message>
    <message>
        <source>Move Bonus 3</source>
        <translation>Bono de movimiento 3</translation>
    </message>
    <message>
        <source>Move Bonus 4</source>
        <translation>Bono de movimiento 4</translation>
    </message>
    <message>
        <source>Power Type</source>
        <translation>Tipo de poder</translation>
    </message>
    <message>
        <source>Combat Bonus</source>
        <translation>Bono de combate</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Vellgard Army/Hero Editor v.1.0</source>
        <translation>Editor de ejércitos y héroes de Vellgard v.1.0</translation>
    </message>
    <message>
        <source>Vellgard Army/Hero Editor - %1</source>
        <translation>Editor de ejércitos y héroes de Vellgard - %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Error de comprobación de rango</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two extensions of a list, as in &quot;.ITM or .SIT&quot;.</extracomment>
        <translation> o </translation>
    </message>
    <message>
        <source>%1 is not a record file: the editor opens files ending in %2.</source>
        <translation>%1 no es un archivo de registro: el editor abre archivos terminados en %2.</translation>
    </message>
</context>
<context>
    <name>HeroPage</name>
    <message>
        <source>Male Name:</source>
        <translation>Nombre masc.:</translation>
    </message>
    <message>
        <source>Female Name:</source>
        <translation>Nombre fem.:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Fuerza:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>PV:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Visión:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Mov.:</translation>
    </message>
    <message>
        <source>Move Bonuses:</source>
        <translation>Bonos de mov.:</translation>
    </message>
    <message>
        <source>Combat Bonus:</source>
        <translation>Bono de combate:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>Medal Chance:</source>
        <translation>Prob. medalla:</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Male Name</source>
        <translation>Nombre masculino</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Puntos de vida</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visión</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Medal Chance</source>
        <translation>Probabilidad de medalla</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Combat Bonus</source>
        <translation>Bono de combate</translation>
    </message>
    <message>
        <source>Combat Bonus Value</source>
        <translation>Valor del bono de combate</translation>
    </message>
    <message>
        <source>Move Bonus 4</source>
        <translation>Bono de movimiento 4</translation>
    </message>
    <message>
        <source>Move Bonus 3</source>
        <translation>Bono de movimiento 3</translation>
    </message>
    <message>
        <source>Move Bonus 2</source>
        <translation>Bono de movimiento 2</translation>
    </message>
    <message>
        <source>Move Bonus 1</source>
        <translation>Bono de movimiento 1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Female Name</source>
        <translation>Nombre femenino</translation>
    </message>
    <message>
        <source>Advanced Properties</source>
        <translation>Más propiedades</translation>
    </message>
</context>
<context>
    <name>ItemPage</name>
    <message>
        <source>Item Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Tipo de poder:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Item Cost:</source>
        <translation>Coste:</translation>
    </message>
    <message>
        <source>Item Relative Power:</source>
        <translation>Poder relativo:</translation>
    </message>
    <message>
        <source>Item Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nombre del objeto</translation>
    </message>
    <message>
        <source>Power Type 1</source>
        <translation>Tipo de poder 1</translation>
    </message>
    <message>
        <source>Power Value 1</source>
        <translation>Valor del poder 1</translation>
    </message>
    <message>
        <source>Power Type 2</source>
        <translation>Tipo de poder 2</translation>
    </message>
    <message>
        <source>Power Value 2</source>
        <translation>Valor del poder 2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Item Cost</source>
        <translation>Coste del objeto</translation>
    </message>
    <message>
        <source>Item Relative Power</source>
        <translation>Poder relativo del objeto</translation>
    </message>
    <message>
        <source>Item Picture</source>
        <translation>Imagen del objeto</translation>
    </message>
</context>
<context>
    <name>ModBrowser</name>
    <message>
        <source>Mod Browser</source>
        <translation>Explorador del mod</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>&amp;Open Folder...</source>
        <translation>&amp;Abrir carpeta...</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Filter by file or name</source>
        <translation>Filtrar por archivo o nombre</translation>
    </message>
    <message>
        <source>File or name</source>
        <translation>Archivo o nombre</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Filter by kind</source>
        <translation>Filtrar por tipo</translation>
    </message>
    <message>
        <source>Records (Alt+&amp;1):</source>
        <translation>Registros (Alt+&amp;1):</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Findings (Alt+&amp;2):</source>
        <translation>Hallazgos (Alt+&amp;2):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>Uses (Alt+&amp;3):</source>
        <translation>Usa (Alt+&amp;3):</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Used by (Alt+&amp;4):</source>
        <translation>Usado por (Alt+&amp;4):</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Usado por</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Leyendo la carpeta</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Mod Browser - %1</source>
        <translation>Explorador del mod - %1</translation>
    </message>
    <message>
        <source>Record in front: %1</source>
        <translation>Registro actual: %1</translation>
    </message>
    <message>
        <source>No record in front</source>
        <translation>Ningún registro seleccionado</translation>
    </message>
    <message>
        <source>Records: %1, errors: %2, warnings: %3</source>
        <translation>Registros: %1, errores: %2, advertencias: %3</translation>
    </message>
    <message>
        <source>Records: %1 (%2 shown), errors: %3, warnings: %4</source>
        <translation>Registros: %1 (%2 mostrados), errores: %3, advertencias: %4</translation>
    </message>
    <message>
        <source>Reading the folder... %1</source>
        <translation>Leyendo la carpeta... %1</translation>
    </message>
    <message>
        <source>The system watches no more folders: %1 of them are looked at every second.</source>
        <translation>El sistema no vigila más carpetas: %1 de ellas se revisan cada segundo.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Enter opens the record on its page.</source>
        <translation>Intro abre el registro en su página.</translation>
    </message>
    <message>
        <source>Enter goes to the field on the record&apos;s page.</source>
        <translation>Intro lleva al campo en la página del registro.</translation>
    </message>
    <message>
        <source>The records this one links to. Enter opens one.</source>
        <translation>Los registros a los que enlaza este. Intro abre uno.</translation>
    </message>
    <message>
        <source>The records that link to this one. Enter opens one.</source>
        <translation>Los registros que enlazan a este. Intro abre uno.</translation>
    </message>
</context>
<context>
    <name>MoveBonusRule</name>
    <message>
        <source>You cannot select the same move bonus twice!</source>
        <translation>¡No se puede elegir dos veces el mismo bono de movimiento!</translation>
    </message>
</context>
<context>
    <name>RecordFileType</name>
    <message>
        <source>Vellgard Army Files (*.ARM)|*.ARM</source>
        <translation>Archivos de ejércitos de Vellgard (*.ARM)|*.ARM</translation>
    </message>
    <message>
        <source>Vellgard Hero Files (*.HER)|*.HER</source>
        <translation>Archivos de héroes de Vellgard (*.HER)|*.HER</translation>
    </message>
    <message>
        <source>Vellgard Spell Files (*.SPL)|*.SPL</source>
        <translation>Archivos de hechizos de Vellgard (*.SPL)|*.SPL</translation>
    </message>
    <message>
        <source>Vellgard Item Files (*.ITM)|*.ITM</source>
        <translation>Archivos de objetos de Vellgard (*.ITM)|*.ITM</translation>
    </message>
    <message>
        <source>Vellgard Site Files (*.SIT)|*.SIT</source>
        <translation>Archivos de sitios de Vellgard (*.SIT)|*.SIT</translation>
    </message>
</context>
<context>
    <name>RecordKind</name>
    <message>
        <source>Army</source>
        <translation>Ejército</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Héroe</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Hechizo</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sitio</translation>
    </message>
</context>
<context>
    <name>RecordNameRule</name>
    <message>
        <source>The filename can only hold characters of the Western European (Windows-1252) code page!</source>
        <translation>¡El nombre del archivo solo puede contener caracteres de la página de códigos de Europa occidental (Windows-1252)!</translation>
    </message>
    <message>
        <source>The filename length must be up to %1 characters!</source>
        <translation>¡El nombre del archivo debe tener como máximo %1 caracteres!</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <source>A site file ending in .TXT would be replaced by its own site name file</source>
        <translation>Un archivo de sitio terminado en .TXT sería reemplazado por su propio archivo de nombre</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>Site Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Tipo de poder:</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>Nombre del sitio</translation>
    </message>
    <message>
        <source>Power Value</source>
        <translation>Valor del poder</translation>
    </message>
    <message>
        <source>Power Type</source>
        <translation>Tipo de poder</translation>
    </message>
    <message>
        <source>This Site Can be Razed</source>
        <translation>Este sitio puede ser arrasado</translation>
    </message>
    <message>
        <source>Regular Animation when Operational</source>
        <translation>Animación normal en funcionamiento</translation>
    </message>
    <message>
        <source>Regular Animation when Razed</source>
        <translation>Animación normal si está arrasado</translation>
    </message>
</context>
<context>
    <name>SpellPage</name>
    <message>
        <source>Spell Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Mana Consumption:</source>
        <translation>Consumo de maná:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Tipo de poder:</translation>
    </message>
    <message>
        <source>Armies to Summon:</source>
        <translation>Ejército a invocar:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Spell Name</source>
        <translation>Nombre del hechizo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Mana Consumption</source>
        <translation>Consumo de maná</translation>
    </message>
    <message>
        <source>Power Type 1</source>
        <translation>Tipo de poder 1</translation>
    </message>
    <message>
        <source>Power Value 1</source>
        <translation>Valor del poder 1</translation>
    </message>
    <message>
        <source>Power Type 2</source>
        <translation>Tipo de poder 2</translation>
    </message>
    <message>
        <source>Power Value 2</source>
        <translation>Valor del poder 2</translation>
    </message>
    <message>
        <source>Power Type 3</source>
        <translation>Tipo de poder 3</translation>
    </message>
    <message>
        <source>Power Value 3</source>
        <translation>Valor del poder 3</translation>
    </message>
    <message>
        <source>Power Type 4</source>
        <translation>Tipo de poder 4</translation>
    </message>
    <message>
        <source>Power Value 4</source>
        <translation>Valor del poder 4</translation>
    </message>
    <message>
        <source>Armies to Summon 1</source>
        <translation>Ejército a invocar 1</translation>
    </message>
    <message>
        <source>Choose Army 1</source>
        <translation>Elegir ejército 1</translation>
    </message>
    <message>
        <source>Summon Value 1</source>
        <translation>Valor de invocación 1</translation>
    </message>
    <message>
        <source>Armies to Summon 2</source>
        <translation>Ejército a invocar 2</translation>
    </message>
    <message>
        <source>Choose Army 2</source>
        <translation>Elegir ejército 2</translation>
    </message>
    <message>
        <source>Summon Value 2</source>
        <translation>Valor de invocación 2</translation>
    </message>
    <message>
        <source>Armies to Summon 3</source>
        <translation>Ejército a invocar 3</translation>
    </message>
    <message>
        <source>Choose Army 3</source>
        <translation>Elegir ejército 3</translation>
    </message>
    <message>
        <source>Summon Value 3</source>
        <translation>Valor de invocación 3</translation>
    </message>
    <message>
        <source>Armies to Summon 4</source>
        <translation>Ejército a invocar 4</translation>
    </message>
    <message>
        <source>Choose Army 4</source>
        <translation>Elegir ejército 4</translation>
    </message>
    <message>
        <source>Summon Value 4</source>
        <translation>Valor de invocación 4</translation>
    </message>
    <message>
        <source>Chose a Spell</source>
        <extracomment>The title of the file dialog that picks the army a spell summons.</extracomment>
        <translation>Elegir un ejército</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Army Editor</source>
        <translation>Editor de ejércitos</translation>
    </message>
    <message>
        <source>Hero Editor</source>
        <translation>Editor de héroes</translation>
    </message>
    <message>
        <source>Spell Editor</source>
        <translation>Editor de hechizos</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <translation>Editor de objetos</translation>
    </message>
    <message>
        <source>Site Editor</source>
        <translation>Editor de sitios</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Abrir &amp;carpeta...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Vellgard team</source>
        <translation>Equipo Vellgard</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>ver README.md</translation>
    </message>
    <message>
        <source>Released on:</source>
        <translation>Publicado:</translation>
    </message>
    <message>
        <source>11 December 2026</source>
        <translation>11 dic. 2026</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Currently not available</source>
        <translation>Aún no disponible</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Gracias a:</translation>
    </message>
    <message>
        <source>Tool-bar, banner and item art from game-icons.net icons (CC BY 3.0) by Lorc, Delapouite and others.</source>
        <translation>Barra de herramientas, banner y objetos a partir de iconos de game-icons.net (CC BY 3.0) de Lorc, Delapouite y otros.</translation>
    </message>
    <message>
        <source>Built with Qt, libjpeg-turbo and SimpleIni.</source>
        <translation>Hecho con Qt, libjpeg-turbo y SimpleIni.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>THeroForm</name>
    <message>
        <source>HeroForm</source>
        <translation>Niveles del héroe</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Level Names - Male</source>
        <comment>column heading</comment>
        <translation>Nombre (masc.)</translation>
    </message>
    <message>
        <source>Level Names - Female</source>
        <comment>column heading</comment>
        <translation>Nombre (fem.)</translation>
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
        <translation>Poder</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>column heading</comment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column heading</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>column heading</comment>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Default Name</source>
        <comment>column heading</comment>
        <translation>Nombre pred.</translation>
    </message>
    <message>
        <source>Gender</source>
        <comment>column heading</comment>
        <translation>Género</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Level Names - Male:</source>
        <translation>Nombres de nivel (masc.):</translation>
    </message>
    <message>
        <source>Level Names - Female:</source>
        <translation>Nombres de nivel (fem.):</translation>
    </message>
    <message>
        <source>XP:</source>
        <translation>XP:</translation>
    </message>
    <message>
        <source>AP:</source>
        <translation>AP:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Poder:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Power Description (Spell):</source>
        <translation>Descripción (hechizo):</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Coste:</translation>
    </message>
    <message>
        <source>Default Name:</source>
        <translation>Nombre por defecto:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Género:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Level Names - Male</source>
        <translation>Nombres de nivel (masculino)</translation>
    </message>
    <message>
        <source>Level Names - Female</source>
        <translation>Nombres de nivel (femenino)</translation>
    </message>
    <message>
        <source>XP</source>
        <translation>Puntos de experiencia</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Poder</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>Nombre por defecto</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Power Description (Spell)</source>
        <translation>Descripción (hechizo)</translation>
    </message>
    <message>
        <source>Choose Spell</source>
        <translation>Elegir hechizo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>TIntroForm</name>
    <message>
        <source>Story Intro</source>
        <translation>Prólogo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
</TS>
