<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>FailureText</name>
    <message>
        <source>&apos;%1&apos; is open in MetaTrader 5 (%2). Close MetaTrader 5, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the MetaTrader program that holds it (terminal64.exe), %3 the button.</extracomment>
        <translation>&apos;%1&apos; открыт в MetaTrader 5 (%2). Закройте MetaTrader 5, затем снова нажмите «%3».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in %2. Close %2, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the program that holds it, %3 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; открыт в %2. Закройте %2, затем снова нажмите «%3».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in another program. Close that program, then click %2 again.</source>
        <extracomment>%1 a kit file, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; открыт в другой программе. Закройте эту программу, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: &apos;%1&apos;. Delete or rename that folder, then click %2 again.</source>
        <translation>На месте файла комплекта находится папка: &apos;%1&apos;. Удалите или переименуйте эту папку, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>This account may not change &apos;%1&apos;. Ask the computer&apos;s administrator for the rights to it, then click %2 again.</source>
        <translation>Этой учётной записи нельзя изменять &apos;%1&apos;. Попросите администратора компьютера дать права на него, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies on a drive or in a folder that can only be read. Make it writable, then click %2 again.</source>
        <translation>&apos;%1&apos; находится на диске или в папке только для чтения. Разрешите запись, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>The disk is full: &apos;%1&apos; could not be written. Free some space on it, then click %2 again.</source>
        <translation>Диск заполнен: не удалось записать &apos;%1&apos;. Освободите на нём место, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>The path is too long for the system: &apos;%1&apos;. Move the terminal to a shorter folder, then click %2 again.</source>
        <translation>Путь слишком длинный для системы: &apos;%1&apos;. Перенесите терминал в папку с более коротким путём, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>Links lead round in a circle at &apos;%1&apos;. Remove or mend the link, then click %2 again.</source>
        <translation>Ссылки в &apos;%1&apos; ведут по кругу. Удалите или исправьте ссылку, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is gone: it was moved or deleted meanwhile. Check the terminal&apos;s folder, then click %2 again.</source>
        <translation>&apos;%1&apos; исчез: его переместили или удалили во время работы. Проверьте папку терминала, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be changed. Check it, then click %2 again.</source>
        <translation>Не удалось изменить &apos;%1&apos;. Проверьте его, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>Only an administrator may change &apos;%1&apos;. Start Vormalin Manager with &apos;Run as administrator&apos;, then click %2 again.</source>
        <extracomment>%1 the file or folder, %2 the button that runs the command.</extracomment>
        <translation>Изменять &apos;%1&apos; может только администратор. Запустите Vormalin Manager командой «Запуск от имени администратора», затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link another account made, and a run with administrator rights does not follow it. Remove the link, then click %2 again.</source>
        <extracomment>%1 the link, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; — ссылка, созданная другой учётной записью, а запуск с правами администратора по ней не переходит. Удалите ссылку, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>Another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;. Wait until it has finished, then click %2 again.</source>
        <extracomment>%1 the terminal&apos;s folder, %2 the button that runs the command.</extracomment>
        <translation>С этим терминалом работает другая копия Vormalin Manager: &apos;%1&apos;. Дождитесь её завершения, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>The lock file &apos;%1&apos; was not made by this program for this account. Delete it, then click %2 again.</source>
        <translation>Файл блокировки &apos;%1&apos; создан не этой программой для этой учётной записи. Удалите его, затем снова нажмите «%2».</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used (%1): &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5. Put them back or delete them as you need, delete the journal, then click %3 again.</source>
        <extracomment>%1 why the journal was not used, %2 the journal file, %3 the button that runs the command.</extracomment>
        <translation>Журнал прерванной установки не использован (%1): &apos;%2&apos;. Прежние копии, которые он отложил (если они есть), — это скрытые файлы &apos;.&lt;имя файла&gt;.&lt;номер&gt;.part&apos; рядом с их местами в MQL5. Верните или удалите их по необходимости, удалите журнал, затем снова нажмите «%3».</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in &apos;%1&apos; any more: the folder was moved or deleted. Add it again where it is now, or remove it from the list.</source>
        <extracomment>%1 a folder the user added to the list.</extracomment>
        <translation>В &apos;%1&apos; больше нет папки MQL5: папку переместили или удалили. Добавьте её снова с нового места или уберите из списка.</translation>
    </message>
</context>
<context>
    <name>KitLine</name>
    <message>
        <source>Kit %1 · signed by Vormalin</source>
        <translation>Комплект %1 · подписан Vormalin</translation>
    </message>
    <message>
        <source>Kit %1 · files changed: %2</source>
        <translation>Комплект %1 · изменено файлов: %2</translation>
    </message>
    <message>
        <source>Kit %1 · entries not signed: %2</source>
        <translation>Комплект %1 · неподписанных записей: %2</translation>
    </message>
    <message>
        <source>Kit signature does not hold</source>
        <translation>Подпись комплекта недействительна</translation>
    </message>
    <message>
        <source>Kit of another product</source>
        <translation>Комплект другого продукта</translation>
    </message>
    <message>
        <source>Kit not signed</source>
        <translation>Комплект не подписан</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1: &apos;%2&apos;</source>
        <translation>%1: «%2»</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; (%3)</source>
        <translation>%1: «%2» (%3)</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, a pipe or a device): &apos;%1&apos;</source>
        <translation>Не обычный файл (папка, канал или устройство): «%1»</translation>
    </message>
    <message>
        <source>Larger than %1 bytes: &apos;%2&apos;</source>
        <translation>Больше %1 байт: «%2»</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>занят другой программой</translation>
    </message>
    <message>
        <source>in use by %1: close MetaTrader 5 and try again</source>
        <translation>занят программой %1: закройте MetaTrader 5 и повторите попытку</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>занят программой %1</translation>
    </message>
    <message>
        <source>Invalid File Names</source>
        <translation>Недопустимые имена файлов</translation>
    </message>
    <message>
        <source>Missing Files</source>
        <translation>Отсутствующие файлы</translation>
    </message>
    <message>
        <source>These entries are not file names inside the program folder:
%1</source>
        <translation>Эти записи не являются именами файлов в папке программы:
%1</translation>
    </message>
    <message>
        <source>Files not found:
%1
Looked in: %2</source>
        <translation>Файлы не найдены:
%1
Папка поиска: %2</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES will refuse them.</source>
        <translation>%1
Кнопка «УСТАНОВИТЬ ФАЙЛЫ» их не примет.</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES needs them in that folder.</source>
        <translation>%1
Для кнопки «УСТАНОВИТЬ ФАЙЛЫ» они должны лежать в этой папке.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1 Start Vormalin Manager with &apos;Run as administrator&apos; to change this folder.</source>
        <translation>%1 Чтобы изменить эту папку, запустите Vormalin Manager командой «Запуск от имени администратора».</translation>
    </message>
    <message>
        <source>The remembered folders could not be read: %1</source>
        <translation>Не удалось прочитать список добавленных папок: %1</translation>
    </message>
    <message>
        <source>The remembered folders file is damaged and could not be set aside: %1</source>
        <translation>Файл со списком добавленных папок повреждён, и его не удалось переименовать: %1</translation>
    </message>
    <message>
        <source>The remembered folders file was damaged; it was set aside as &apos;%1&apos; and the added folders start empty.</source>
        <translation>Файл со списком добавленных папок был повреждён; он сохранён как «%1», список добавленных папок начат заново.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Неизвестный (%1)</translation>
    </message>
    <message>
        <source>%1 (portable)</source>
        <translation>%1 (портативный)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Partly installed (%1 of %2)</source>
        <translation>Установлено частично (%1 из %2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: %1</source>
        <translation>На месте файла комплекта находится папка: %1</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in %1 any more: the folder was moved or deleted.</source>
        <translation>В %1 больше нет папки MQL5: папку переместили или удалили.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Не установлено</translation>
    </message>
    <message>
        <source>Differs from the kit: %1</source>
        <translation>Отличается от комплекта: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Отсутствует: %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найден</translation>
    </message>
    <message>
        <source>Entry %1 of &apos;%2&apos; was left out: %3</source>
        <translation>Запись %1 в «%2» пропущена: %3</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>это не текст</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>она пуста</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a full path</source>
        <translation>«%1» — не полный путь</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (AppData)</source>
        <translation>%1 (AppData)</translation>
    </message>
    <message>
        <source>%1 (AppData, %2)</source>
        <translation>%1 (AppData, %2)</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>The kit is in place, but the journal of the install could not be removed (%1); the next INSTALL FILES, UNINSTALL FILES or --recover finishes the install</source>
        <translation>Комплект установлен, но журнал установки не удалось удалить (%1); следующий запуск «УСТАНОВИТЬ ФАЙЛЫ», «УДАЛИТЬ ФАЙЛЫ» или --recover завершит установку</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used, %1: &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5\Experts, MQL5\Indicators, MQL5\Scripts and MQL5\Profiles\Templates. Put back or delete them as you need, then delete the journal to use this terminal again.</source>
        <translation>Журнал прерванной установки не использован, %1: «%2». Прежние копии файлов, отложенные установкой, если они есть, — это скрытые файлы с именами «.&lt;file name&gt;.&lt;number&gt;.part» рядом с их местами в MQL5\Experts, MQL5\Indicators, MQL5\Scripts и MQL5\Profiles\Templates. Верните их на место или удалите, как вам нужно, затем удалите журнал, чтобы снова работать с этим терминалом.</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>он повреждён (%1)</translation>
    </message>
    <message>
        <source>it was written by an older version of Vormalin Manager</source>
        <translation>он записан более старой версией Vormalin Manager</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>it names a file outside the terminal&apos;s category folders: %1</source>
        <translation>в нём указан файл вне папок советников, индикаторов, скриптов и шаблонов терминала: %1</translation>
    </message>
    <message>
        <source>it names a file that is not one of its own: %1</source>
        <translation>в нём указан файл, который ему не принадлежит: %1</translation>
    </message>
    <message>
        <source>finished the install interrupted at %1</source>
        <translation>завершена прерванная установка от %1</translation>
    </message>
    <message>
        <source>put the earlier kit back</source>
        <translation>возвращён прежний комплект</translation>
    </message>
    <message>
        <source>The install interrupted at %1 could not be finished or undone: %2. Nothing else was changed. Sort out these files, then delete the journal to use this terminal again: &apos;%3&apos;</source>
        <translation>Прерванную установку от %1 не удалось ни завершить, ни отменить: %2. Больше ничего не изменено. Разберитесь с этими файлами, затем удалите журнал, чтобы снова работать с этим терминалом: «%3»</translation>
    </message>
    <message>
        <source>this file system (FAT or exFAT) keeps no lasting file ids, so the files cannot be proved the install&apos;s own</source>
        <translation>эта файловая система (FAT или exFAT) не хранит постоянных идентификаторов файлов, поэтому нельзя убедиться, что файлы принадлежат установке</translation>
    </message>
    <message>
        <source>the folder is not the one the install worked in: &apos;%1&apos;</source>
        <translation>это не та папка, в которой работала установка: «%1»</translation>
    </message>
    <message>
        <source>the folder the install worked in is gone: &apos;%1&apos;</source>
        <translation>папки, в которой работала установка, больше нет: «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed since, it is left as it is; the earlier copy is kept in &apos;%2&apos;</source>
        <translation>«%1» с тех пор изменён и оставлен как есть; прежняя копия сохранена в «%2»</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; is no longer where it was set aside</source>
        <translation>прежней копии «%1» больше нет там, куда она была отложена</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the file the install made, it is left as it is</source>
        <translation>«%1» — не тот файл, который создала установка, он оставлен как есть</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; could not be put back (%2), it is kept in &apos;%3&apos;</source>
        <translation>прежнюю копию «%1» не удалось вернуть (%2), она сохранена в «%3»</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Not followed, it is a link another account made and this run has administrator rights: &apos;%1&apos;</source>
        <translation>Переход по ссылке не выполнен: её создала другая учётная запись, а программа запущена с правами администратора: «%1»</translation>
    </message>
    <message>
        <source>Made by another account: &apos;%1&apos;</source>
        <translation>Создано другой учётной записью: «%1»</translation>
    </message>
    <message>
        <source>Busy: another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;</source>
        <translation>Занят: с этим терминалом работает другая копия Vormalin Manager: «%1»</translation>
    </message>
    <message>
        <source>The lock file was not made by this program for this account: &apos;%1&apos;</source>
        <translation>Файл блокировки создан не этой программой для этой учётной записи: «%1»</translation>
    </message>
    <message>
        <source>it holds nothing</source>
        <translation>он ничего не содержит</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>УСТАНОВИТЬ ФАЙЛЫ</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>УДАЛИТЬ ФАЙЛЫ</translation>
    </message>
    <message>
        <source>%1 and %2 will first finish the install interrupted at %3.</source>
        <translation>Кнопки «%1» и «%2» сначала завершат прерванную установку от %3.</translation>
    </message>
    <message>
        <source>%1 and %2 will first put back the earlier kit of the install interrupted at %3.</source>
        <translation>Кнопки «%1» и «%2» сначала вернут прежний комплект прерванной установки от %3.</translation>
    </message>
    <message>
        <source>The lock file belongs to the account &apos;%2&apos;, whose run here was interrupted: &apos;%1&apos;. Let that account run Vormalin Manager once on this terminal to finish it.</source>
        <translation>Файл блокировки принадлежит учётной записи «%2», чья работа здесь была прервана: «%1». Пусть эта учётная запись один раз запустит Vormalin Manager для этого терминала, чтобы завершить её.</translation>
    </message>
    <message>
        <source>A run with administrator (or root) rights was interrupted here and left its lock file: &apos;%1&apos;. Run Vormalin Manager once as administrator (or root) to finish it.</source>
        <translation>Работа с правами администратора (или root) была здесь прервана и оставила файл блокировки: «%1». Запустите Vormalin Manager один раз от имени администратора (или root), чтобы завершить её.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>An install run as administrator (or root) was interrupted in this terminal. Run Vormalin Manager once as administrator (or root) to finish it: &apos;%1&apos;</source>
        <translation>В этом терминале была прервана установка, запущенная от имени администратора (или root). Запустите Vormalin Manager один раз от имени администратора (или root), чтобы завершить её: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 files, with names this long, make an install&apos;s journal larger than this program reads back: list fewer files or shorter names in installer_config.json</source>
        <translation>%1 файлов набора с такими длинными именами дают журнал установки больше, чем эта программа может прочитать: укажите в installer_config.json меньше файлов или более короткие имена</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file the kit beside the program lists, it is left as it is</source>
        <translation>&apos;%1&apos; — не файл из набора рядом с программой, он оставлен как есть</translation>
    </message>
    <message>
        <source>Kit Not Signed</source>
        <translation>Комплект не подписан</translation>
    </message>
    <message>
        <source>Invalid Kit Signature</source>
        <translation>Недействительная подпись комплекта</translation>
    </message>
    <message>
        <source>Kit of Another Product</source>
        <translation>Комплект другого продукта</translation>
    </message>
    <message>
        <source>Changed Kit Files</source>
        <translation>Изменённые файлы комплекта</translation>
    </message>
    <message>
        <source>This kit is not signed by Vormalin.</source>
        <translation>Этот комплект не подписан Vormalin.</translation>
    </message>
    <message>
        <source>These entries are not in the kit Vormalin signed:
%1</source>
        <translation>Этих записей нет в комплекте, подписанном Vormalin:
%1</translation>
    </message>
    <message>
        <source>The kit&apos;s signature does not hold: %1
Download the kit again from Vormalin.</source>
        <translation>Подпись комплекта недействительна: %1
Скачайте комплект заново у Vormalin.</translation>
    </message>
    <message>
        <source>This kit was signed for another product (%1), not for Vormalin.</source>
        <translation>Этот комплект подписан для другого продукта (%1), а не для Vormalin.</translation>
    </message>
    <message>
        <source>%1 is not the file Vormalin signed: download the kit again from Vormalin.</source>
        <translation>%1 — не тот файл, который подписал Vormalin: скачайте комплект заново у Vormalin.</translation>
    </message>
    <message>
        <source>These files are not the files Vormalin signed:
%1
Download the kit again from Vormalin.</source>
        <translation>Эти файлы не совпадают с файлами, подписанными Vormalin:
%1
Скачайте комплект заново у Vormalin.</translation>
    </message>
    <message>
        <source>%1 has no signature beside it (%2).</source>
        <translation>Рядом с %1 нет подписи (%2).</translation>
    </message>
    <message>
        <source>%1 was changed, or signed by a key this program does not trust.</source>
        <translation>%1 изменён или подписан ключом, которому эта программа не доверяет.</translation>
    </message>
    <message>
        <source>%1 is signed but not a kit manifest.</source>
        <translation>%1 подписан, но не является манифестом комплекта.</translation>
    </message>
</context>
<context>
    <name>ResultBoxes</name>
    <message>
        <source>%1: %2</source>
        <extracomment>One terminal in a result box: %1 is the terminal&apos;s name, %2 what became of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: installed to %1 of %n terminals.</source>
        <translation>
            <numerusform>Отменено: установлено в %1 из %n терминала.</numerusform>
            <numerusform>Отменено: установлено в %1 из %n терминалов.</numerusform>
            <numerusform>Отменено: установлено в %1 из %n терминалов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: deleted files from %1 of %n terminals.</source>
        <translation>
            <numerusform>Отменено: файлы удалены в %1 из %n терминала.</numerusform>
            <numerusform>Отменено: файлы удалены в %1 из %n терминалов.</numerusform>
            <numerusform>Отменено: файлы удалены в %1 из %n терминалов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Completed with Errors</source>
        <translation>Завершено с ошибками</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message numerus="yes">
        <source>Installed successfully to %n terminals.</source>
        <translation>
            <numerusform>Успешно установлено в %n терминал.</numerusform>
            <numerusform>Успешно установлено в %n терминала.</numerusform>
            <numerusform>Успешно установлено в %n терминалов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted files from %n terminals.</source>
        <translation>
            <numerusform>Файлы удалены из %n терминала.</numerusform>
            <numerusform>Файлы удалены из %n терминалов.</numerusform>
            <numerusform>Файлы удалены из %n терминалов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Выполнено:</translation>
    </message>
    <message>
        <source>Cancelled, each left as it was:</source>
        <translation>Отменено, терминалы оставлены как были:</translation>
    </message>
    <message numerus="yes">
        <source>Failed on %n terminals:</source>
        <translation>
            <numerusform>Сбой в %n терминале:</numerusform>
            <numerusform>Сбой в %n терминалах:</numerusform>
            <numerusform>Сбой в %n терминалах:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found: %n terminals.</source>
        <translation>
            <numerusform>Не найден: %n терминал.</numerusform>
            <numerusform>Не найдено: %n терминала.</numerusform>
            <numerusform>Не найдено: %n терминалов.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;Remove from List&quot; (right-click the row) takes such a folder off the list.</source>
        <translation>«Убрать из списка» (правый щелчок по строке) убирает такую папку из списка.</translation>
    </message>
    <message>
        <source>Interrupted installs put right first:</source>
        <translation>Сначала приведены в порядок прерванные установки:</translation>
    </message>
</context>
<context>
    <name>TooltipText</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Missing:</source>
        <translation>Отсутствуют:</translation>
    </message>
    <message>
        <source>Differs from the kit:</source>
        <translation>Отличаются от комплекта:</translation>
    </message>
</context>
<context>
    <name>installer::AddedFolderCommands</name>
    <message>
        <source>There is no folder for this user&apos;s settings.</source>
        <translation>Нет папки для настроек этого пользователя.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not remember the added folders.</source>
        <translation>Не удалось сохранить список добавленных папок.</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>%1
holds no MQL5 folder, so it is not a MetaTrader 5 data folder. Choose the folder that holds MQL5 (for a portable terminal, its installation folder).</source>
        <translation>%1
не содержит папку MQL5, поэтому это не каталог данных MetaTrader 5. Выберите папку, в которой есть MQL5 (для портативного терминала — его папку установки).</translation>
    </message>
    <message>
        <source>%1
is already in the list.</source>
        <translation>%1
уже есть в списке.</translation>
    </message>
</context>
<context>
    <name>installer::InstallPage</name>
    <message>
        <source>Select Brokers</source>
        <translation>Выберите брокеров</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>Терминалы MT5</translation>
    </message>
    <message>
        <source>No MT5 Terminals found.</source>
        <translation>Терминалы MT5 не найдены.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>УСТАНОВИТЬ ФАЙЛЫ</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>УДАЛИТЬ ФАЙЛЫ</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>Где выполнялся поиск:</translation>
    </message>
    <message>
        <source>If a terminal is kept elsewhere, add its folder with “Add Folder…”.</source>
        <translation>Если терминал находится в другом месте, добавьте его папку кнопкой «Добавить папку…».</translation>
    </message>
</context>
<context>
    <name>installer::MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>installer::ModernInstallerApp</name>
    <message>
        <source>Vormalin Manager (Reset Support)</source>
        <translation>Vormalin Manager (с поддержкой сброса)</translation>
    </message>
    <message>
        <source>© 2026 Vormalin. All rights reserved.</source>
        <translation>© 2026 Vormalin. Все права защищены.</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>File Settings</source>
        <translation>Настройка файлов</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please select at least one broker.</source>
        <translation>Выберите хотя бы одного брокера.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Delete files from selected terminals?</source>
        <translation>Удалить файлы из выбранных терминалов?</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Настройки успешно сохранены!</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Подтверждение сброса</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all file lists to default?
This will overwrite your current saved settings.</source>
        <translation>Сбросить все списки файлов к значениям по умолчанию?
Текущие сохранённые настройки будут перезаписаны.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Settings have been reset to default.</source>
        <translation>Настройки сброшены к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not save settings.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Отменить?</translation>
    </message>
    <message>
        <source>Files are still being installed.
Cancel the rest and close the window once the terminal in progress is finished or put back as it was?</source>
        <translation>Файлы ещё устанавливаются.
Отменить оставшееся и закрыть окно, когда текущий терминал будет доведён до конца или возвращён в прежнее состояние?</translation>
    </message>
    <message>
        <source>Files are still being deleted.
Cancel the rest and close the window once the terminal in progress is done?</source>
        <translation>Файлы ещё удаляются.
Отменить оставшееся и закрыть окно, когда текущий терминал будет доведён до конца?</translation>
    </message>
    <message>
        <source>Install it anyway?</source>
        <translation>Всё равно установить?</translation>
    </message>
</context>
<context>
    <name>installer::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>terminals</comment>
        <extracomment>Which terminal of how many is in progress: &quot;3 of 12&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>file and bytes</comment>
        <extracomment>The file being copied (or compared) and how much of it: &quot;Vormalin_Core.ex5 · 64.0 MB of 200.0 MB&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>bytes</comment>
        <extracomment>The kit files read and hashed so far: &quot;64.0 MB of 200.0 MB&quot;.
----------
Bytes copied of the file&apos;s size: &quot;64.0 MB of 200.0 MB&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Отменяется…</translation>
    </message>
    <message>
        <source>The terminal in progress is finished or put back as it was first.</source>
        <translation>Сначала текущий терминал будет доведён до конца или возвращён в прежнее состояние.</translation>
    </message>
    <message>
        <source>Closing…</source>
        <translation>Закрытие…</translation>
    </message>
    <message>
        <source>Comparing</source>
        <extracomment>An install compares the terminal&apos;s copies with the kit before it writes anything.</extracomment>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Checking the kit…</source>
        <extracomment>Before the first terminal, the kit files are read and checked against the vendor&apos;s signature.</extracomment>
        <translation>Проверка комплекта…</translation>
    </message>
</context>
<context>
    <name>installer::SettingsPage</name>
    <message>
        <source>Expert Advisors List (.ex5)</source>
        <translation>Список советников (.ex5)</translation>
    </message>
    <message>
        <source>Indicators List</source>
        <translation>Список индикаторов</translation>
    </message>
    <message>
        <source>Scripts List</source>
        <translation>Список скриптов</translation>
    </message>
    <message>
        <source>Templates List</source>
        <translation>Список шаблонов</translation>
    </message>
    <message>
        <source>SAVE SETTINGS</source>
        <translation>СОХРАНИТЬ НАСТРОЙКИ</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>RESET DEFAULTS</source>
        <translation>СБРОСИТЬ ПО УМОЛЧАНИЮ</translation>
    </message>
    <message>
        <source>A command is running</source>
        <translation>Выполняется команда</translation>
    </message>
    <message>
        <source>Not in the kit Vormalin signed: %1</source>
        <extracomment>Under a File Settings box: its entries that are not in the kit Vormalin signed.</extracomment>
        <translation>Нет в комплекте, подписанном Vormalin: %1</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListModel</name>
    <message>
        <source>also runs portable from %1</source>
        <translation>также запускается в портативном режиме из %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найден</translation>
    </message>
    <message>
        <source>This folder holds no MQL5 folder any more: it was moved or deleted. &quot;Remove from List&quot; (right-click, or the Delete key) takes it off the list.</source>
        <translation>В этой папке больше нет папки MQL5: её переместили или удалили. «Убрать из списка» (правый щелчок или клавиша Delete) убирает её из списка.</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListView</name>
    <message>
        <source>Remove from List</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>Терминалы MT5</translation>
    </message>
    <message>
        <source>Refresh Statuses</source>
        <translation>Обновить состояния</translation>
    </message>
</context>
<context>
    <name>installer::TextBoxMenu</name>
    <message>
        <source>%1 menu</source>
        <extracomment>The name screen readers give the menu of a list box; %1 is the box&apos;s label.</extracomment>
        <translation>Меню: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
</TS>
