<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>FailureText</name>
    <message>
        <source>&apos;%1&apos; is open in MetaTrader 5 (%2). Close MetaTrader 5, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the MetaTrader program that holds it (terminal64.exe), %3 the button.</extracomment>
        <translation>&apos;%1&apos; está abierto en MetaTrader 5 (%2). Cierre MetaTrader 5 y vuelva a pulsar %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in %2. Close %2, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the program that holds it, %3 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; está abierto en %2. Cierre %2 y vuelva a pulsar %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in another program. Close that program, then click %2 again.</source>
        <extracomment>%1 a kit file, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; está abierto en otro programa. Cierre ese programa y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: &apos;%1&apos;. Delete or rename that folder, then click %2 again.</source>
        <translation>Hay una carpeta donde debería estar un archivo del kit: &apos;%1&apos;. Elimine o cambie el nombre de esa carpeta y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>This account may not change &apos;%1&apos;. Ask the computer&apos;s administrator for the rights to it, then click %2 again.</source>
        <translation>Esta cuenta no puede cambiar &apos;%1&apos;. Pida los permisos al administrador del equipo y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies on a drive or in a folder that can only be read. Make it writable, then click %2 again.</source>
        <translation>&apos;%1&apos; está en una unidad o carpeta de solo lectura. Permita la escritura y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>The disk is full: &apos;%1&apos; could not be written. Free some space on it, then click %2 again.</source>
        <translation>El disco está lleno: no se pudo escribir &apos;%1&apos;. Libere espacio en él y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>The path is too long for the system: &apos;%1&apos;. Move the terminal to a shorter folder, then click %2 again.</source>
        <translation>La ruta es demasiado larga para el sistema: &apos;%1&apos;. Mueva el terminal a una carpeta más corta y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>Links lead round in a circle at &apos;%1&apos;. Remove or mend the link, then click %2 again.</source>
        <translation>Los vínculos forman un círculo en &apos;%1&apos;. Elimine o repare el vínculo y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is gone: it was moved or deleted meanwhile. Check the terminal&apos;s folder, then click %2 again.</source>
        <translation>&apos;%1&apos; ya no está: se movió o se eliminó mientras tanto. Revise la carpeta del terminal y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be changed. Check it, then click %2 again.</source>
        <translation>No se pudo cambiar &apos;%1&apos;. Revíselo y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>Only an administrator may change &apos;%1&apos;. Start Vormalin Manager with &apos;Run as administrator&apos;, then click %2 again.</source>
        <extracomment>%1 the file or folder, %2 the button that runs the command.</extracomment>
        <translation>Solo un administrador puede cambiar &apos;%1&apos;. Inicie Vormalin Manager con «Ejecutar como administrador» y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link another account made, and a run with administrator rights does not follow it. Remove the link, then click %2 again.</source>
        <extracomment>%1 the link, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; es un vínculo creado por otra cuenta, y una ejecución con derechos de administrador no lo sigue. Elimine el vínculo y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>Another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;. Wait until it has finished, then click %2 again.</source>
        <extracomment>%1 the terminal&apos;s folder, %2 the button that runs the command.</extracomment>
        <translation>Otra copia de Vormalin Manager está trabajando en este terminal: &apos;%1&apos;. Espere a que termine y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>The lock file &apos;%1&apos; was not made by this program for this account. Delete it, then click %2 again.</source>
        <translation>El archivo de bloqueo &apos;%1&apos; no lo creó este programa para esta cuenta. Elimínelo y vuelva a pulsar %2.</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used (%1): &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5. Put them back or delete them as you need, delete the journal, then click %3 again.</source>
        <extracomment>%1 why the journal was not used, %2 the journal file, %3 the button that runs the command.</extracomment>
        <translation>No se usó el diario de una instalación interrumpida (%1): &apos;%2&apos;. Las copias anteriores que apartó, si las hay, son los archivos ocultos llamados &apos;.&lt;nombre de archivo&gt;.&lt;número&gt;.part&apos; junto a sus lugares en MQL5. Restáurelas o elimínelas según necesite, elimine el diario y vuelva a pulsar %3.</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in &apos;%1&apos; any more: the folder was moved or deleted. Add it again where it is now, or remove it from the list.</source>
        <extracomment>%1 a folder the user added to the list.</extracomment>
        <translation>Ya no hay ninguna carpeta MQL5 en &apos;%1&apos;: la carpeta se movió o se eliminó. Agréguela de nuevo desde donde está ahora o quítela de la lista.</translation>
    </message>
</context>
<context>
    <name>KitLine</name>
    <message>
        <source>Kit %1 · signed by Vormalin</source>
        <translation>Kit %1 · firmado por Vormalin</translation>
    </message>
    <message>
        <source>Kit %1 · files changed: %2</source>
        <translation>Kit %1 · archivos modificados: %2</translation>
    </message>
    <message>
        <source>Kit %1 · entries not signed: %2</source>
        <translation>Kit %1 · entradas sin firmar: %2</translation>
    </message>
    <message>
        <source>Kit signature does not hold</source>
        <translation>La firma del kit no es válida</translation>
    </message>
    <message>
        <source>Kit of another product</source>
        <translation>Kit de otro producto</translation>
    </message>
    <message>
        <source>Kit not signed</source>
        <translation>Kit sin firmar</translation>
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
        <translation>No es un archivo normal (una carpeta, una canalización o un dispositivo): «%1»</translation>
    </message>
    <message>
        <source>Larger than %1 bytes: &apos;%2&apos;</source>
        <translation>Más de %1 bytes: «%2»</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>en uso por otro programa</translation>
    </message>
    <message>
        <source>in use by %1: close MetaTrader 5 and try again</source>
        <translation>en uso por %1: cierre MetaTrader 5 e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>en uso por %1</translation>
    </message>
    <message>
        <source>Invalid File Names</source>
        <translation>Nombres de archivo no válidos</translation>
    </message>
    <message>
        <source>Missing Files</source>
        <translation>Faltan archivos</translation>
    </message>
    <message>
        <source>These entries are not file names inside the program folder:
%1</source>
        <translation>Estas entradas no son nombres de archivo dentro de la carpeta del programa:
%1</translation>
    </message>
    <message>
        <source>Files not found:
%1
Looked in: %2</source>
        <translation>Archivos no encontrados:
%1
Se buscó en: %2</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES will refuse them.</source>
        <translation>%1
INSTALAR ARCHIVOS las rechazará.</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES needs them in that folder.</source>
        <translation>%1
INSTALAR ARCHIVOS los necesita en esa carpeta.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1 Start Vormalin Manager with &apos;Run as administrator&apos; to change this folder.</source>
        <translation>%1 Inicie Vormalin Manager con «Ejecutar como administrador» para cambiar esta carpeta.</translation>
    </message>
    <message>
        <source>The remembered folders could not be read: %1</source>
        <translation>No se pudieron leer las carpetas recordadas: %1</translation>
    </message>
    <message>
        <source>The remembered folders file is damaged and could not be set aside: %1</source>
        <translation>El archivo de carpetas recordadas está dañado y no se pudo apartar: %1</translation>
    </message>
    <message>
        <source>The remembered folders file was damaged; it was set aside as &apos;%1&apos; and the added folders start empty.</source>
        <translation>El archivo de carpetas recordadas estaba dañado; se apartó como «%1» y las carpetas añadidas empiezan vacías.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <source>%1 (portable)</source>
        <translation>%1 (portátil)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Partly installed (%1 of %2)</source>
        <translation>Instalado en parte (%1 de %2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: %1</source>
        <translation>Hay una carpeta donde debería estar un archivo del kit: %1</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in %1 any more: the folder was moved or deleted.</source>
        <translation>Ya no hay ninguna carpeta MQL5 en %1: la carpeta se movió o se eliminó.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Differs from the kit: %1</source>
        <translation>Difiere del kit: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Faltan: %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Entry %1 of &apos;%2&apos; was left out: %3</source>
        <translation>La entrada %1 de «%2» se omitió: %3</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>no es un texto</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacía</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a full path</source>
        <translation>«%1» no es una ruta completa</translation>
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
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>The kit is in place, but the journal of the install could not be removed (%1); the next INSTALL FILES, UNINSTALL FILES or --recover finishes the install</source>
        <translation>El kit está instalado, pero no se pudo eliminar el diario de la instalación (%1); el próximo INSTALAR ARCHIVOS, DESINSTALAR ARCHIVOS o --recover terminará la instalación</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used, %1: &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5\Experts, MQL5\Indicators, MQL5\Scripts and MQL5\Profiles\Templates. Put back or delete them as you need, then delete the journal to use this terminal again.</source>
        <translation>El diario de una instalación interrumpida no se usó, %1: «%2». Las copias anteriores que apartó, si las hay, son los archivos ocultos llamados «.&lt;file name&gt;.&lt;number&gt;.part» junto a sus lugares en MQL5\Experts, MQL5\Indicators, MQL5\Scripts y MQL5\Profiles\Templates. Restáurelos o elimínelos según necesite y luego elimine el diario para volver a usar este terminal.</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>it was written by an older version of Vormalin Manager</source>
        <translation>lo escribió una versión anterior de Vormalin Manager</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it names a file outside the terminal&apos;s category folders: %1</source>
        <translation>nombra un archivo fuera de las carpetas de asesores expertos, indicadores, scripts y plantillas del terminal: %1</translation>
    </message>
    <message>
        <source>it names a file that is not one of its own: %1</source>
        <translation>nombra un archivo que no es suyo: %1</translation>
    </message>
    <message>
        <source>finished the install interrupted at %1</source>
        <translation>se terminó la instalación interrumpida el %1</translation>
    </message>
    <message>
        <source>put the earlier kit back</source>
        <translation>se restauró el kit anterior</translation>
    </message>
    <message>
        <source>The install interrupted at %1 could not be finished or undone: %2. Nothing else was changed. Sort out these files, then delete the journal to use this terminal again: &apos;%3&apos;</source>
        <translation>La instalación interrumpida el %1 no se pudo terminar ni deshacer: %2. No se cambió nada más. Revise estos archivos y luego elimine el diario para volver a usar este terminal: «%3»</translation>
    </message>
    <message>
        <source>this file system (FAT or exFAT) keeps no lasting file ids, so the files cannot be proved the install&apos;s own</source>
        <translation>este sistema de archivos (FAT o exFAT) no conserva identificadores de archivo permanentes, así que no se puede comprobar que los archivos sean de la instalación</translation>
    </message>
    <message>
        <source>the folder is not the one the install worked in: &apos;%1&apos;</source>
        <translation>la carpeta no es la misma en la que trabajó la instalación: «%1»</translation>
    </message>
    <message>
        <source>the folder the install worked in is gone: &apos;%1&apos;</source>
        <translation>la carpeta en la que trabajó la instalación ya no existe: «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed since, it is left as it is; the earlier copy is kept in &apos;%2&apos;</source>
        <translation>«%1» se modificó desde entonces y se deja como está; la copia anterior se conserva en «%2»</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; is no longer where it was set aside</source>
        <translation>la copia anterior de «%1» ya no está donde se apartó</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the file the install made, it is left as it is</source>
        <translation>«%1» no es el archivo que creó la instalación y se deja como está</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; could not be put back (%2), it is kept in &apos;%3&apos;</source>
        <translation>la copia anterior de «%1» no se pudo restaurar (%2), se conserva en «%3»</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Not followed, it is a link another account made and this run has administrator rights: &apos;%1&apos;</source>
        <translation>No se siguió: es un enlace que creó otra cuenta y esta ejecución tiene derechos de administrador: «%1»</translation>
    </message>
    <message>
        <source>Made by another account: &apos;%1&apos;</source>
        <translation>Creado por otra cuenta: «%1»</translation>
    </message>
    <message>
        <source>Busy: another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;</source>
        <translation>Ocupado: otra copia de Vormalin Manager está trabajando en este terminal: «%1»</translation>
    </message>
    <message>
        <source>The lock file was not made by this program for this account: &apos;%1&apos;</source>
        <translation>El archivo de bloqueo no lo creó este programa para esta cuenta: «%1»</translation>
    </message>
    <message>
        <source>it holds nothing</source>
        <translation>no contiene nada</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>INSTALAR ARCHIVOS</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>DESINSTALAR ARCHIVOS</translation>
    </message>
    <message>
        <source>%1 and %2 will first finish the install interrupted at %3.</source>
        <translation>%1 y %2 terminarán primero la instalación interrumpida el %3.</translation>
    </message>
    <message>
        <source>%1 and %2 will first put back the earlier kit of the install interrupted at %3.</source>
        <translation>%1 y %2 restaurarán primero el kit anterior de la instalación interrumpida el %3.</translation>
    </message>
    <message>
        <source>The lock file belongs to the account &apos;%2&apos;, whose run here was interrupted: &apos;%1&apos;. Let that account run Vormalin Manager once on this terminal to finish it.</source>
        <translation>El archivo de bloqueo pertenece a la cuenta «%2», cuya ejecución aquí se interrumpió: «%1». Deje que esa cuenta ejecute Vormalin Manager una vez en este terminal para terminarla.</translation>
    </message>
    <message>
        <source>A run with administrator (or root) rights was interrupted here and left its lock file: &apos;%1&apos;. Run Vormalin Manager once as administrator (or root) to finish it.</source>
        <translation>Una ejecución con derechos de administrador (o root) se interrumpió aquí y dejó su archivo de bloqueo: «%1». Ejecute Vormalin Manager una vez como administrador (o root) para terminarla.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>An install run as administrator (or root) was interrupted in this terminal. Run Vormalin Manager once as administrator (or root) to finish it: &apos;%1&apos;</source>
        <translation>Se interrumpió en este terminal una instalación ejecutada como administrador (o root). Ejecute Vormalin Manager una vez como administrador (o root) para terminarla: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 files, with names this long, make an install&apos;s journal larger than this program reads back: list fewer files or shorter names in installer_config.json</source>
        <translation>Los %1 archivos del kit, con nombres tan largos, hacen que el diario de la instalación sea mayor de lo que este programa puede volver a leer: indique menos archivos o nombres más cortos en installer_config.json</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file the kit beside the program lists, it is left as it is</source>
        <translation>&apos;%1&apos; no es un archivo que indique el kit junto al programa; se deja como está</translation>
    </message>
    <message>
        <source>Kit Not Signed</source>
        <translation>Kit sin firmar</translation>
    </message>
    <message>
        <source>Invalid Kit Signature</source>
        <translation>Firma del kit no válida</translation>
    </message>
    <message>
        <source>Kit of Another Product</source>
        <translation>Kit de otro producto</translation>
    </message>
    <message>
        <source>Changed Kit Files</source>
        <translation>Archivos del kit modificados</translation>
    </message>
    <message>
        <source>This kit is not signed by Vormalin.</source>
        <translation>Este kit no está firmado por Vormalin.</translation>
    </message>
    <message>
        <source>These entries are not in the kit Vormalin signed:
%1</source>
        <translation>Estas entradas no forman parte del kit firmado por Vormalin:
%1</translation>
    </message>
    <message>
        <source>The kit&apos;s signature does not hold: %1
Download the kit again from Vormalin.</source>
        <translation>La firma del kit no es válida: %1
Vuelva a descargar el kit de Vormalin.</translation>
    </message>
    <message>
        <source>This kit was signed for another product (%1), not for Vormalin.</source>
        <translation>Este kit se firmó para otro producto (%1), no para Vormalin.</translation>
    </message>
    <message>
        <source>%1 is not the file Vormalin signed: download the kit again from Vormalin.</source>
        <translation>%1 no es el archivo que firmó Vormalin: vuelva a descargar el kit de Vormalin.</translation>
    </message>
    <message>
        <source>These files are not the files Vormalin signed:
%1
Download the kit again from Vormalin.</source>
        <translation>Estos archivos no son los que firmó Vormalin:
%1
Vuelva a descargar el kit de Vormalin.</translation>
    </message>
    <message>
        <source>%1 has no signature beside it (%2).</source>
        <translation>%1 no tiene ninguna firma a su lado (%2).</translation>
    </message>
    <message>
        <source>%1 was changed, or signed by a key this program does not trust.</source>
        <translation>%1 se modificó o se firmó con una clave en la que este programa no confía.</translation>
    </message>
    <message>
        <source>%1 is signed but not a kit manifest.</source>
        <translation>%1 está firmado, pero no es un manifiesto de kit.</translation>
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
        <translation>Cancelado</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: installed to %1 of %n terminals.</source>
        <translation>
            <numerusform>Cancelado: instalado en %1 de %n terminal.</numerusform>
            <numerusform>Cancelado: instalado en %1 de %n terminales.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: deleted files from %1 of %n terminals.</source>
        <translation>
            <numerusform>Cancelado: archivos eliminados de %1 de %n terminal.</numerusform>
            <numerusform>Cancelado: archivos eliminados de %1 de %n terminales.</numerusform>
        </translation>
    </message>
    <message>
        <source>Completed with Errors</source>
        <translation>Completado con errores</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operación completada</translation>
    </message>
    <message numerus="yes">
        <source>Installed successfully to %n terminals.</source>
        <translation>
            <numerusform>Se instaló correctamente en %n terminal.</numerusform>
            <numerusform>Se instaló correctamente en %n terminales.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted files from %n terminals.</source>
        <translation>
            <numerusform>Se eliminaron los archivos de %n terminal.</numerusform>
            <numerusform>Se eliminaron los archivos de %n terminales.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Completado:</translation>
    </message>
    <message>
        <source>Cancelled, each left as it was:</source>
        <translation>Cancelado, cada uno se dejó como estaba:</translation>
    </message>
    <message numerus="yes">
        <source>Failed on %n terminals:</source>
        <translation>
            <numerusform>Falló en %n terminal:</numerusform>
            <numerusform>Falló en %n terminales:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found: %n terminals.</source>
        <translation>
            <numerusform>No encontrado: %n terminal.</numerusform>
            <numerusform>No encontrados: %n terminales.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;Remove from List&quot; (right-click the row) takes such a folder off the list.</source>
        <translation>«Quitar de la lista» (clic derecho en la fila) quita esa carpeta de la lista.</translation>
    </message>
    <message>
        <source>Interrupted installs put right first:</source>
        <translation>Primero se resolvieron las instalaciones interrumpidas:</translation>
    </message>
</context>
<context>
    <name>TooltipText</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Missing:</source>
        <translation>Faltan:</translation>
    </message>
    <message>
        <source>Differs from the kit:</source>
        <translation>Difieren del kit:</translation>
    </message>
</context>
<context>
    <name>installer::AddedFolderCommands</name>
    <message>
        <source>There is no folder for this user&apos;s settings.</source>
        <translation>No hay ninguna carpeta para la configuración de este usuario.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not remember the added folders.</source>
        <translation>No se pudieron recordar las carpetas añadidas.</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>%1
holds no MQL5 folder, so it is not a MetaTrader 5 data folder. Choose the folder that holds MQL5 (for a portable terminal, its installation folder).</source>
        <translation>%1
no contiene ninguna carpeta MQL5, así que no es una carpeta de datos de MetaTrader 5. Elija la carpeta que contiene MQL5 (para un terminal portátil, su carpeta de instalación).</translation>
    </message>
    <message>
        <source>%1
is already in the list.</source>
        <translation>%1
ya está en la lista.</translation>
    </message>
</context>
<context>
    <name>installer::InstallPage</name>
    <message>
        <source>Select Brokers</source>
        <translation>Seleccionar brókeres</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>Terminales MT5</translation>
    </message>
    <message>
        <source>No MT5 Terminals found.</source>
        <translation>No se encontraron terminales MT5.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>INSTALAR ARCHIVOS</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>DESINSTALAR ARCHIVOS</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>Se buscó en:</translation>
    </message>
    <message>
        <source>If a terminal is kept elsewhere, add its folder with “Add Folder…”.</source>
        <translation>Si un terminal está en otro lugar, añada su carpeta con «Añadir carpeta…».</translation>
    </message>
</context>
<context>
    <name>installer::MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>installer::ModernInstallerApp</name>
    <message>
        <source>Vormalin Manager (Reset Support)</source>
        <translation>Vormalin Manager (con restablecimiento)</translation>
    </message>
    <message>
        <source>© 2026 Vormalin. All rights reserved.</source>
        <translation>© 2026 Vormalin. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>File Settings</source>
        <translation>Configuración de archivos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please select at least one broker.</source>
        <translation>Seleccione al menos un bróker.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Delete files from selected terminals?</source>
        <translation>¿Eliminar los archivos de los terminales seleccionados?</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>¡Configuración guardada correctamente!</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Confirmar restablecimiento</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all file lists to default?
This will overwrite your current saved settings.</source>
        <translation>¿Seguro que desea restablecer todas las listas de archivos a los valores predeterminados?
Esto sobrescribirá la configuración guardada actual.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecido</translation>
    </message>
    <message>
        <source>Settings have been reset to default.</source>
        <translation>La configuración se ha restablecido a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not save settings.</source>
        <translation>No se pudo guardar la configuración.</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>¿Cancelar?</translation>
    </message>
    <message>
        <source>Files are still being installed.
Cancel the rest and close the window once the terminal in progress is finished or put back as it was?</source>
        <translation>Todavía se están instalando archivos.
¿Cancelar el resto y cerrar la ventana cuando el terminal en curso termine o vuelva a quedar como estaba?</translation>
    </message>
    <message>
        <source>Files are still being deleted.
Cancel the rest and close the window once the terminal in progress is done?</source>
        <translation>Todavía se están eliminando archivos.
¿Cancelar el resto y cerrar la ventana cuando el terminal en curso termine?</translation>
    </message>
    <message>
        <source>Install it anyway?</source>
        <translation>¿Instalarlo de todos modos?</translation>
    </message>
</context>
<context>
    <name>installer::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Desinstalando</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>terminals</comment>
        <extracomment>Which terminal of how many is in progress: &quot;3 of 12&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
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
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>The terminal in progress is finished or put back as it was first.</source>
        <translation>Primero se termina el terminal en curso o se deja como estaba.</translation>
    </message>
    <message>
        <source>Closing…</source>
        <translation>Cerrando…</translation>
    </message>
    <message>
        <source>Comparing</source>
        <extracomment>An install compares the terminal&apos;s copies with the kit before it writes anything.</extracomment>
        <translation>Comparando</translation>
    </message>
    <message>
        <source>Checking the kit…</source>
        <extracomment>Before the first terminal, the kit files are read and checked against the vendor&apos;s signature.</extracomment>
        <translation>Comprobando el kit…</translation>
    </message>
</context>
<context>
    <name>installer::SettingsPage</name>
    <message>
        <source>Expert Advisors List (.ex5)</source>
        <translation>Lista de asesores expertos (.ex5)</translation>
    </message>
    <message>
        <source>Indicators List</source>
        <translation>Lista de indicadores</translation>
    </message>
    <message>
        <source>Scripts List</source>
        <translation>Lista de scripts</translation>
    </message>
    <message>
        <source>Templates List</source>
        <translation>Lista de plantillas</translation>
    </message>
    <message>
        <source>SAVE SETTINGS</source>
        <translation>GUARDAR CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>RESET DEFAULTS</source>
        <translation>RESTABLECER PREDETERMINADOS</translation>
    </message>
    <message>
        <source>A command is running</source>
        <translation>Hay un comando en curso</translation>
    </message>
    <message>
        <source>Not in the kit Vormalin signed: %1</source>
        <extracomment>Under a File Settings box: its entries that are not in the kit Vormalin signed.</extracomment>
        <translation>No está en el kit firmado por Vormalin: %1</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListModel</name>
    <message>
        <source>also runs portable from %1</source>
        <translation>también se ejecuta como portátil desde %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>This folder holds no MQL5 folder any more: it was moved or deleted. &quot;Remove from List&quot; (right-click, or the Delete key) takes it off the list.</source>
        <translation>Esta carpeta ya no contiene ninguna carpeta MQL5: se movió o se eliminó. «Quitar de la lista» (clic derecho o la tecla Supr) la quita de la lista.</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListView</name>
    <message>
        <source>Remove from List</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>Terminales MT5</translation>
    </message>
    <message>
        <source>Refresh Statuses</source>
        <translation>Actualizar estados</translation>
    </message>
</context>
<context>
    <name>installer::TextBoxMenu</name>
    <message>
        <source>%1 menu</source>
        <extracomment>The name screen readers give the menu of a list box; %1 is the box&apos;s label.</extracomment>
        <translation>Menú de %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
</TS>
