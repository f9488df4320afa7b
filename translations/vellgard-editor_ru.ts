<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ArmyPage</name>
    <message>
        <source>Army Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>ОЗ:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Обзор:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Движ.:</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Ходы:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>Upkeep:</source>
        <translation>Плата:</translation>
    </message>
    <message>
        <source>Setup:</source>
        <translation>Найм:</translation>
    </message>
    <message>
        <source>Move Bonuses:</source>
        <translation>Бонусы хода:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Способность:</translation>
    </message>
    <message>
        <source>Combat Bonus:</source>
        <translation>Бонус в бою:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Звук:</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <source>Medal Chance:</source>
        <translation>Шанс медали:</translation>
    </message>
    <message>
        <source>Race:</source>
        <translation>Раса:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Army Name</source>
        <translation>Название армии</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Очки здоровья</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Upkeep</source>
        <translation>Плата за содержание</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Найм</translation>
    </message>
    <message>
        <source>Power Value</source>
        <translation>Значение способности</translation>
    </message>
    <message>
        <source>Combat Bonus Value</source>
        <translation>Значение бонуса в бою</translation>
    </message>
    <message>
        <source>Medal Chance</source>
        <translation>Шанс медали</translation>
    </message>
    <message>
        <source>Move Bonus 1</source>
        <translation>Бонус хода 1</translation>
    </message>
    <message>
        <source>Move Bonus 2</source>
        <translation>Бонус хода 2</translation>
    </message>
    <message>
        <source>Move Bonus 3</source>
        <translation>Бонус хода 3</translation>
    </message>
    <message>
        <source>Move Bonus 4</source>
        <translation>Бонус хода 4</translation>
    </message>
    <message>
        <source>Power Type</source>
        <translation>Способность</translation>
    </message>
    <message>
        <source>Combat Bonus</source>
        <translation>Бонус в бою</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Раса</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Vellgard Army/Hero Editor v.1.0</source>
        <translation>Редактор армий и героев Vellgard v.1.0</translation>
    </message>
    <message>
        <source>Vellgard Army/Hero Editor - %1</source>
        <translation>Редактор армий и героев Vellgard - %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Ошибка проверки диапазона</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>Between the last two extensions of a list, as in &quot;.ITM or .SIT&quot;.</extracomment>
        <translation> или </translation>
    </message>
    <message>
        <source>%1 is not a record file: the editor opens files ending in %2.</source>
        <translation>%1 не является файлом записи: редактор открывает файлы с расширением %2.</translation>
    </message>
</context>
<context>
    <name>HeroPage</name>
    <message>
        <source>Male Name:</source>
        <translation>Имя (муж.):</translation>
    </message>
    <message>
        <source>Female Name:</source>
        <translation>Имя (жен.):</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Сила:</translation>
    </message>
    <message>
        <source>Hits:</source>
        <translation>ОЗ:</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>Обзор:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Движ.:</translation>
    </message>
    <message>
        <source>Move Bonuses:</source>
        <translation>Бонусы хода:</translation>
    </message>
    <message>
        <source>Combat Bonus:</source>
        <translation>Бонус в бою:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Звук:</translation>
    </message>
    <message>
        <source>Medal Chance:</source>
        <translation>Шанс медали:</translation>
    </message>
    <message>
        <source>Facing:</source>
        <translation>Направление:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Male Name</source>
        <translation>Мужское имя</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Очки здоровья</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Движение</translation>
    </message>
    <message>
        <source>Medal Chance</source>
        <translation>Шанс медали</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Combat Bonus</source>
        <translation>Бонус в бою</translation>
    </message>
    <message>
        <source>Combat Bonus Value</source>
        <translation>Значение бонуса в бою</translation>
    </message>
    <message>
        <source>Move Bonus 4</source>
        <translation>Бонус хода 4</translation>
    </message>
    <message>
        <source>Move Bonus 3</source>
        <translation>Бонус хода 3</translation>
    </message>
    <message>
        <source>Move Bonus 2</source>
        <translation>Бонус хода 2</translation>
    </message>
    <message>
        <source>Move Bonus 1</source>
        <translation>Бонус хода 1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Female Name</source>
        <translation>Женское имя</translation>
    </message>
    <message>
        <source>Advanced Properties</source>
        <translation>Дополнительно</translation>
    </message>
</context>
<context>
    <name>ItemPage</name>
    <message>
        <source>Item Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Способность:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Item Cost:</source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>Item Relative Power:</source>
        <translation>Относительная сила:</translation>
    </message>
    <message>
        <source>Item Picture:</source>
        <translation>Картинка:</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Название предмета</translation>
    </message>
    <message>
        <source>Power Type 1</source>
        <translation>Способность 1</translation>
    </message>
    <message>
        <source>Power Value 1</source>
        <translation>Значение способности 1</translation>
    </message>
    <message>
        <source>Power Type 2</source>
        <translation>Способность 2</translation>
    </message>
    <message>
        <source>Power Value 2</source>
        <translation>Значение способности 2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Item Cost</source>
        <translation>Цена предмета</translation>
    </message>
    <message>
        <source>Item Relative Power</source>
        <translation>Относительная сила предмета</translation>
    </message>
    <message>
        <source>Item Picture</source>
        <translation>Картинка предмета</translation>
    </message>
</context>
<context>
    <name>ModBrowser</name>
    <message>
        <source>Mod Browser</source>
        <translation>Обзор мода</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>&amp;Open Folder...</source>
        <translation>&amp;Открыть папку...</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Фильтр:</translation>
    </message>
    <message>
        <source>Filter by file or name</source>
        <translation>Фильтр по файлу или имени</translation>
    </message>
    <message>
        <source>File or name</source>
        <translation>Файл или имя</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>Filter by kind</source>
        <translation>Фильтр по виду</translation>
    </message>
    <message>
        <source>Records (Alt+&amp;1):</source>
        <translation>Записи (Alt+&amp;1):</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Findings (Alt+&amp;2):</source>
        <translation>Замечания (Alt+&amp;2):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Замечания</translation>
    </message>
    <message>
        <source>Uses (Alt+&amp;3):</source>
        <translation>Использует (Alt+&amp;3):</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Использует</translation>
    </message>
    <message>
        <source>Used by (Alt+&amp;4):</source>
        <translation>Используется в (Alt+&amp;4):</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Используется в</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Чтение папки</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Все виды</translation>
    </message>
    <message>
        <source>Mod Browser - %1</source>
        <translation>Обзор мода - %1</translation>
    </message>
    <message>
        <source>Record in front: %1</source>
        <translation>Текущая запись: %1</translation>
    </message>
    <message>
        <source>No record in front</source>
        <translation>Нет текущей записи</translation>
    </message>
    <message>
        <source>Records: %1, errors: %2, warnings: %3</source>
        <translation>Записи: %1, ошибки: %2, предупреждения: %3</translation>
    </message>
    <message>
        <source>Records: %1 (%2 shown), errors: %3, warnings: %4</source>
        <translation>Записи: %1 (показано: %2), ошибки: %3, предупреждения: %4</translation>
    </message>
    <message>
        <source>Reading the folder... %1</source>
        <translation>Чтение папки... %1</translation>
    </message>
    <message>
        <source>The system watches no more folders: %1 of them are looked at every second.</source>
        <translation>Система не следит за другими папками: %1 из них проверяются каждую секунду.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Enter opens the record on its page.</source>
        <translation>Enter открывает запись на её странице.</translation>
    </message>
    <message>
        <source>Enter goes to the field on the record&apos;s page.</source>
        <translation>Enter переходит к полю на странице записи.</translation>
    </message>
    <message>
        <source>The records this one links to. Enter opens one.</source>
        <translation>Записи, на которые ссылается эта. Enter открывает одну из них.</translation>
    </message>
    <message>
        <source>The records that link to this one. Enter opens one.</source>
        <translation>Записи, которые ссылаются на эту. Enter открывает одну из них.</translation>
    </message>
</context>
<context>
    <name>MoveBonusRule</name>
    <message>
        <source>You cannot select the same move bonus twice!</source>
        <translation>Нельзя выбрать один и тот же бонус хода дважды!</translation>
    </message>
</context>
<context>
    <name>RecordFileType</name>
    <message>
        <source>Vellgard Army Files (*.ARM)|*.ARM</source>
        <translation>Файлы армий Vellgard (*.ARM)|*.ARM</translation>
    </message>
    <message>
        <source>Vellgard Hero Files (*.HER)|*.HER</source>
        <translation>Файлы героев Vellgard (*.HER)|*.HER</translation>
    </message>
    <message>
        <source>Vellgard Spell Files (*.SPL)|*.SPL</source>
        <translation>Файлы заклинаний Vellgard (*.SPL)|*.SPL</translation>
    </message>
    <message>
        <source>Vellgard Item Files (*.ITM)|*.ITM</source>
        <translation>Файлы предметов Vellgard (*.ITM)|*.ITM</translation>
    </message>
    <message>
        <source>Vellgard Site Files (*.SIT)|*.SIT</source>
        <translation>Файлы мест Vellgard (*.SIT)|*.SIT</translation>
    </message>
</context>
<context>
    <name>RecordKind</name>
    <message>
        <source>Army</source>
        <translation>Армия</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Герой</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Заклинание</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Предмет</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Место</translation>
    </message>
</context>
<context>
    <name>RecordNameRule</name>
    <message>
        <source>The filename can only hold characters of the Western European (Windows-1252) code page!</source>
        <translation>Имя файла может содержать только символы западноевропейской кодовой страницы (Windows-1252)!</translation>
    </message>
    <message>
        <source>The filename length must be up to %1 characters!</source>
        <translation>Имя файла должно содержать не более %1 символов!</translation>
    </message>
</context>
<context>
    <name>RecordTable</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Предупреждения</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <source>A site file ending in .TXT would be replaced by its own site name file</source>
        <translation>Файл места с расширением .TXT был бы заменён собственным файлом названия</translation>
    </message>
</context>
<context>
    <name>SitePage</name>
    <message>
        <source>Site Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Способность:</translation>
    </message>
    <message>
        <source>Site Name</source>
        <translation>Название места</translation>
    </message>
    <message>
        <source>Power Value</source>
        <translation>Значение способности</translation>
    </message>
    <message>
        <source>Power Type</source>
        <translation>Способность</translation>
    </message>
    <message>
        <source>This Site Can be Razed</source>
        <translation>Это место можно разрушить</translation>
    </message>
    <message>
        <source>Regular Animation when Operational</source>
        <translation>Обычная анимация в работе</translation>
    </message>
    <message>
        <source>Regular Animation when Razed</source>
        <translation>Обычная анимация после разрушения</translation>
    </message>
</context>
<context>
    <name>SpellPage</name>
    <message>
        <source>Spell Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Mana Consumption:</source>
        <translation>Расход маны:</translation>
    </message>
    <message>
        <source>Power Type:</source>
        <translation>Способность:</translation>
    </message>
    <message>
        <source>Armies to Summon:</source>
        <translation>Призыв армии:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Знач.:</translation>
    </message>
    <message>
        <source>Spell Name</source>
        <translation>Название заклинания</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Mana Consumption</source>
        <translation>Расход маны</translation>
    </message>
    <message>
        <source>Power Type 1</source>
        <translation>Способность 1</translation>
    </message>
    <message>
        <source>Power Value 1</source>
        <translation>Значение способности 1</translation>
    </message>
    <message>
        <source>Power Type 2</source>
        <translation>Способность 2</translation>
    </message>
    <message>
        <source>Power Value 2</source>
        <translation>Значение способности 2</translation>
    </message>
    <message>
        <source>Power Type 3</source>
        <translation>Способность 3</translation>
    </message>
    <message>
        <source>Power Value 3</source>
        <translation>Значение способности 3</translation>
    </message>
    <message>
        <source>Power Type 4</source>
        <translation>Способность 4</translation>
    </message>
    <message>
        <source>Power Value 4</source>
        <translation>Значение способности 4</translation>
    </message>
    <message>
        <source>Armies to Summon 1</source>
        <translation>Призыв армии 1</translation>
    </message>
    <message>
        <source>Choose Army 1</source>
        <translation>Выбрать армию 1</translation>
    </message>
    <message>
        <source>Summon Value 1</source>
        <translation>Значение призыва 1</translation>
    </message>
    <message>
        <source>Armies to Summon 2</source>
        <translation>Призыв армии 2</translation>
    </message>
    <message>
        <source>Choose Army 2</source>
        <translation>Выбрать армию 2</translation>
    </message>
    <message>
        <source>Summon Value 2</source>
        <translation>Значение призыва 2</translation>
    </message>
    <message>
        <source>Armies to Summon 3</source>
        <translation>Призыв армии 3</translation>
    </message>
    <message>
        <source>Choose Army 3</source>
        <translation>Выбрать армию 3</translation>
    </message>
    <message>
        <source>Summon Value 3</source>
        <translation>Значение призыва 3</translation>
    </message>
    <message>
        <source>Armies to Summon 4</source>
        <translation>Призыв армии 4</translation>
    </message>
    <message>
        <source>Choose Army 4</source>
        <translation>Выбрать армию 4</translation>
    </message>
    <message>
        <source>Summon Value 4</source>
        <translation>Значение призыва 4</translation>
    </message>
    <message>
        <source>Chose a Spell</source>
        <extracomment>The title of the file dialog that picks the army a spell summons.</extracomment>
        <translation>Выбор армии</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Army Editor</source>
        <translation>Армии</translation>
    </message>
    <message>
        <source>Hero Editor</source>
        <translation>Герои</translation>
    </message>
    <message>
        <source>Spell Editor</source>
        <translation>Заклинания</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <translation>Предметы</translation>
    </message>
    <message>
        <source>Site Editor</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Открыть &amp;папку...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Vellgard team</source>
        <translation>Команда Vellgard</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>see README.md</source>
        <translation>см. README.md</translation>
    </message>
    <message>
        <source>Released on:</source>
        <translation>Дата выхода:</translation>
    </message>
    <message>
        <source>11 December 2026</source>
        <translation>11 декабря 2026</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Currently not available</source>
        <translation>Пока недоступен</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Спасибо:</translation>
    </message>
    <message>
        <source>Tool-bar, banner and item art from game-icons.net icons (CC BY 3.0) by Lorc, Delapouite and others.</source>
        <translation>Картинки панели, баннера и предметов: иконки game-icons.net (CC BY 3.0) от Lorc, Delapouite и других.</translation>
    </message>
    <message>
        <source>Built with Qt, libjpeg-turbo and SimpleIni.</source>
        <translation>Создано на Qt, libjpeg-turbo и SimpleIni.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>THeroForm</name>
    <message>
        <source>HeroForm</source>
        <translation>Уровни героя</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>Level Names - Male</source>
        <comment>column heading</comment>
        <translation>Звание (муж.)</translation>
    </message>
    <message>
        <source>Level Names - Female</source>
        <comment>column heading</comment>
        <translation>Звание (жен.)</translation>
    </message>
    <message>
        <source>XP</source>
        <comment>column heading</comment>
        <translation>Опыт</translation>
    </message>
    <message>
        <source>AP</source>
        <comment>column heading</comment>
        <translation>AP</translation>
    </message>
    <message>
        <source>Power</source>
        <comment>column heading</comment>
        <translation>Способность</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>column heading</comment>
        <translation>Знач.</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>column heading</comment>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Cost</source>
        <comment>column heading</comment>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Default Name</source>
        <comment>column heading</comment>
        <translation>Имя по умолч.</translation>
    </message>
    <message>
        <source>Gender</source>
        <comment>column heading</comment>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Ур.:</translation>
    </message>
    <message>
        <source>Level Names - Male:</source>
        <translation>Звания уровня (муж.):</translation>
    </message>
    <message>
        <source>Level Names - Female:</source>
        <translation>Звания уровня (жен.):</translation>
    </message>
    <message>
        <source>XP:</source>
        <translation>Опыт:</translation>
    </message>
    <message>
        <source>AP:</source>
        <translation>AP:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Способность:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Знач.:</translation>
    </message>
    <message>
        <source>Power Description (Spell):</source>
        <translation>Описание (заклинание):</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>Default Name:</source>
        <translation>Имя по умолчанию:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Level Names - Male</source>
        <translation>Звания уровня (мужские)</translation>
    </message>
    <message>
        <source>Level Names - Female</source>
        <translation>Звания уровня (женские)</translation>
    </message>
    <message>
        <source>XP</source>
        <translation>Опыт</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Способность</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>Имя по умолчанию</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Power Description (Spell)</source>
        <translation>Описание (заклинание)</translation>
    </message>
    <message>
        <source>Choose Spell</source>
        <translation>Выбрать заклинание</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>TIntroForm</name>
    <message>
        <source>Story Intro</source>
        <translation>Предыстория</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
</TS>
