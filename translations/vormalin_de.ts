<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>FailureText</name>
    <message>
        <source>&apos;%1&apos; is open in MetaTrader 5 (%2). Close MetaTrader 5, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the MetaTrader program that holds it (terminal64.exe), %3 the button.</extracomment>
        <translation>&apos;%1&apos; ist in MetaTrader 5 (%2) geöffnet. Schließen Sie MetaTrader 5 und klicken Sie dann erneut auf %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in %2. Close %2, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the program that holds it, %3 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; ist in %2 geöffnet. Schließen Sie %2 und klicken Sie dann erneut auf %3.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in another program. Close that program, then click %2 again.</source>
        <extracomment>%1 a kit file, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; ist in einem anderen Programm geöffnet. Schließen Sie dieses Programm und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: &apos;%1&apos;. Delete or rename that folder, then click %2 again.</source>
        <translation>Ein Ordner steht, wo eine Kit-Datei hingehört: &apos;%1&apos;. Löschen oder benennen Sie diesen Ordner um und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>This account may not change &apos;%1&apos;. Ask the computer&apos;s administrator for the rights to it, then click %2 again.</source>
        <translation>Dieses Konto darf &apos;%1&apos; nicht ändern. Bitten Sie den Administrator des Computers um die Rechte dafür und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies on a drive or in a folder that can only be read. Make it writable, then click %2 again.</source>
        <translation>&apos;%1&apos; liegt auf einem Laufwerk oder in einem Ordner, der nur gelesen werden kann. Machen Sie ihn beschreibbar und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>The disk is full: &apos;%1&apos; could not be written. Free some space on it, then click %2 again.</source>
        <translation>Der Datenträger ist voll: &apos;%1&apos; konnte nicht geschrieben werden. Geben Sie dort Platz frei und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>The path is too long for the system: &apos;%1&apos;. Move the terminal to a shorter folder, then click %2 again.</source>
        <translation>Der Pfad ist für das System zu lang: &apos;%1&apos;. Verschieben Sie das Terminal in einen kürzeren Ordner und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>Links lead round in a circle at &apos;%1&apos;. Remove or mend the link, then click %2 again.</source>
        <translation>Verknüpfungen führen bei &apos;%1&apos; im Kreis. Entfernen oder reparieren Sie die Verknüpfung und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is gone: it was moved or deleted meanwhile. Check the terminal&apos;s folder, then click %2 again.</source>
        <translation>&apos;%1&apos; ist weg: Es wurde inzwischen verschoben oder gelöscht. Prüfen Sie den Ordner des Terminals und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be changed. Check it, then click %2 again.</source>
        <translation>&apos;%1&apos; konnte nicht geändert werden. Prüfen Sie es und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>Only an administrator may change &apos;%1&apos;. Start Vormalin Manager with &apos;Run as administrator&apos;, then click %2 again.</source>
        <extracomment>%1 the file or folder, %2 the button that runs the command.</extracomment>
        <translation>Nur ein Administrator darf &apos;%1&apos; ändern. Starten Sie Vormalin Manager mit „Als Administrator ausführen“ und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link another account made, and a run with administrator rights does not follow it. Remove the link, then click %2 again.</source>
        <extracomment>%1 the link, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; ist eine Verknüpfung, die ein anderes Konto angelegt hat, und ein Lauf mit Administratorrechten folgt ihr nicht. Entfernen Sie die Verknüpfung und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>Another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;. Wait until it has finished, then click %2 again.</source>
        <extracomment>%1 the terminal&apos;s folder, %2 the button that runs the command.</extracomment>
        <translation>Eine andere Instanz von Vormalin Manager arbeitet an diesem Terminal: &apos;%1&apos;. Warten Sie, bis sie fertig ist, und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>The lock file &apos;%1&apos; was not made by this program for this account. Delete it, then click %2 again.</source>
        <translation>Die Sperrdatei &apos;%1&apos; wurde nicht von diesem Programm für dieses Konto angelegt. Löschen Sie sie und klicken Sie dann erneut auf %2.</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used (%1): &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5. Put them back or delete them as you need, delete the journal, then click %3 again.</source>
        <extracomment>%1 why the journal was not used, %2 the journal file, %3 the button that runs the command.</extracomment>
        <translation>Das Journal einer unterbrochenen Installation wurde nicht verwendet (%1): &apos;%2&apos;. Die früheren Kopien, die es beiseitegelegt hat, sind gegebenenfalls die versteckten Dateien namens &apos;.&lt;Dateiname&gt;.&lt;Nummer&gt;.part&apos; neben ihren Plätzen in MQL5. Stellen Sie sie wieder her oder löschen Sie sie nach Bedarf, löschen Sie das Journal und klicken Sie dann erneut auf %3.</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in &apos;%1&apos; any more: the folder was moved or deleted. Add it again where it is now, or remove it from the list.</source>
        <extracomment>%1 a folder the user added to the list.</extracomment>
        <translation>In &apos;%1&apos; gibt es keinen MQL5-Ordner mehr: Der Ordner wurde verschoben oder gelöscht. Fügen Sie ihn dort, wo er jetzt liegt, erneut hinzu oder entfernen Sie ihn aus der Liste.</translation>
    </message>
</context>
<context>
    <name>KitLine</name>
    <message>
        <source>Kit %1 · signed by Vormalin</source>
        <translation>Kit %1 · von Vormalin signiert</translation>
    </message>
    <message>
        <source>Kit %1 · files changed: %2</source>
        <translation>Kit %1 · geänderte Dateien: %2</translation>
    </message>
    <message>
        <source>Kit %1 · entries not signed: %2</source>
        <translation>Kit %1 · nicht signierte Einträge: %2</translation>
    </message>
    <message>
        <source>Kit signature does not hold</source>
        <translation>Kit-Signatur ungültig</translation>
    </message>
    <message>
        <source>Kit of another product</source>
        <translation>Kit eines anderen Produkts</translation>
    </message>
    <message>
        <source>Kit not signed</source>
        <translation>Kit nicht signiert</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1: &apos;%2&apos;</source>
        <translation>%1: „%2“</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; (%3)</source>
        <translation>%1: „%2“ (%3)</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, a pipe or a device): &apos;%1&apos;</source>
        <translation>Keine normale Datei (ein Ordner, eine Pipe oder ein Gerät): „%1“</translation>
    </message>
    <message>
        <source>Larger than %1 bytes: &apos;%2&apos;</source>
        <translation>Größer als %1 Bytes: „%2“</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>in use by %1: close MetaTrader 5 and try again</source>
        <translation>von %1 verwendet: MetaTrader 5 schließen und erneut versuchen</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>von %1 verwendet</translation>
    </message>
    <message>
        <source>Invalid File Names</source>
        <translation>Ungültige Dateinamen</translation>
    </message>
    <message>
        <source>Missing Files</source>
        <translation>Fehlende Dateien</translation>
    </message>
    <message>
        <source>These entries are not file names inside the program folder:
%1</source>
        <translation>Diese Einträge sind keine Dateinamen im Programmordner:
%1</translation>
    </message>
    <message>
        <source>Files not found:
%1
Looked in: %2</source>
        <translation>Dateien nicht gefunden:
%1
Gesucht in: %2</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES will refuse them.</source>
        <translation>%1
DATEIEN INSTALLIEREN wird sie ablehnen.</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES needs them in that folder.</source>
        <translation>%1
DATEIEN INSTALLIEREN braucht sie in diesem Ordner.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1 Start Vormalin Manager with &apos;Run as administrator&apos; to change this folder.</source>
        <translation>%1 Starten Sie Vormalin Manager mit „Als Administrator ausführen“, um diesen Ordner zu ändern.</translation>
    </message>
    <message>
        <source>The remembered folders could not be read: %1</source>
        <translation>Die gemerkten Ordner konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The remembered folders file is damaged and could not be set aside: %1</source>
        <translation>Die Datei der gemerkten Ordner ist beschädigt und konnte nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>The remembered folders file was damaged; it was set aside as &apos;%1&apos; and the added folders start empty.</source>
        <translation>Die Datei der gemerkten Ordner war beschädigt; sie wurde als „%1“ beiseitegelegt, und die hinzugefügten Ordner beginnen leer.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>%1 (portable)</source>
        <translation>%1 (portabel)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Partly installed (%1 of %2)</source>
        <translation>Teilweise installiert (%1 von %2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: %1</source>
        <translation>Ein Ordner steht, wo eine Kit-Datei hingehört: %1</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in %1 any more: the folder was moved or deleted.</source>
        <translation>In %1 gibt es keinen MQL5-Ordner mehr: Der Ordner wurde verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Differs from the kit: %1</source>
        <translation>Weicht vom Kit ab: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Fehlt: %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Entry %1 of &apos;%2&apos; was left out: %3</source>
        <translation>Eintrag %1 von „%2“ wurde ausgelassen: %3</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>er ist kein Text</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>er ist leer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a full path</source>
        <translation>„%1“ ist kein vollständiger Pfad</translation>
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
        <translation>Belegt</translation>
    </message>
    <message>
        <source>The kit is in place, but the journal of the install could not be removed (%1); the next INSTALL FILES, UNINSTALL FILES or --recover finishes the install</source>
        <translation>Das Kit ist installiert, aber das Journal der Installation konnte nicht entfernt werden (%1); das nächste DATEIEN INSTALLIEREN, DATEIEN DEINSTALLIEREN oder --recover schließt die Installation ab</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used, %1: &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5\Experts, MQL5\Indicators, MQL5\Scripts and MQL5\Profiles\Templates. Put back or delete them as you need, then delete the journal to use this terminal again.</source>
        <translation>Das Journal einer unterbrochenen Installation wurde nicht verwendet, %1: „%2“. Die vorherigen Kopien, die es beiseitegelegt hat, sind – falls vorhanden – die versteckten Dateien namens „.&lt;file name&gt;.&lt;number&gt;.part“ neben ihren Plätzen in MQL5\Experts, MQL5\Indicators, MQL5\Scripts und MQL5\Profiles\Templates. Stellen Sie sie nach Bedarf zurück oder löschen Sie sie, und löschen Sie dann das Journal, um dieses Terminal wieder zu verwenden.</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>es ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it was written by an older version of Vormalin Manager</source>
        <translation>es wurde von einer älteren Version von Vormalin Manager geschrieben</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>es kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it names a file outside the terminal&apos;s category folders: %1</source>
        <translation>es nennt eine Datei außerhalb der Ordner des Terminals für Expert Advisors, Indikatoren, Skripte und Vorlagen: %1</translation>
    </message>
    <message>
        <source>it names a file that is not one of its own: %1</source>
        <translation>es nennt eine Datei, die nicht zu ihm gehört: %1</translation>
    </message>
    <message>
        <source>finished the install interrupted at %1</source>
        <translation>unterbrochene Installation vom %1 abgeschlossen</translation>
    </message>
    <message>
        <source>put the earlier kit back</source>
        <translation>vorheriges Kit wiederhergestellt</translation>
    </message>
    <message>
        <source>The install interrupted at %1 could not be finished or undone: %2. Nothing else was changed. Sort out these files, then delete the journal to use this terminal again: &apos;%3&apos;</source>
        <translation>Die unterbrochene Installation vom %1 konnte weder abgeschlossen noch rückgängig gemacht werden: %2. Sonst wurde nichts geändert. Bringen Sie diese Dateien in Ordnung und löschen Sie dann das Journal, um dieses Terminal wieder zu verwenden: „%3“</translation>
    </message>
    <message>
        <source>this file system (FAT or exFAT) keeps no lasting file ids, so the files cannot be proved the install&apos;s own</source>
        <translation>dieses Dateisystem (FAT oder exFAT) hat keine dauerhaften Datei-IDs, daher lässt sich nicht nachweisen, dass die Dateien von der Installation stammen</translation>
    </message>
    <message>
        <source>the folder is not the one the install worked in: &apos;%1&apos;</source>
        <translation>der Ordner ist nicht der, in dem die Installation gearbeitet hat: „%1“</translation>
    </message>
    <message>
        <source>the folder the install worked in is gone: &apos;%1&apos;</source>
        <translation>der Ordner, in dem die Installation gearbeitet hat, ist nicht mehr vorhanden: „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed since, it is left as it is; the earlier copy is kept in &apos;%2&apos;</source>
        <translation>„%1“ wurde seitdem geändert und bleibt, wie es ist; die vorherige Kopie liegt in „%2“</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; is no longer where it was set aside</source>
        <translation>die vorherige Kopie von „%1“ liegt nicht mehr dort, wo sie beiseitegelegt wurde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the file the install made, it is left as it is</source>
        <translation>„%1“ ist nicht die Datei, die die Installation angelegt hat, und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; could not be put back (%2), it is kept in &apos;%3&apos;</source>
        <translation>die vorherige Kopie von „%1“ konnte nicht wiederhergestellt werden (%2), sie liegt in „%3“</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Not followed, it is a link another account made and this run has administrator rights: &apos;%1&apos;</source>
        <translation>Nicht verfolgt: ein Link, den ein anderes Konto angelegt hat, und das Programm läuft mit Administratorrechten: „%1“</translation>
    </message>
    <message>
        <source>Made by another account: &apos;%1&apos;</source>
        <translation>Von einem anderen Konto angelegt: „%1“</translation>
    </message>
    <message>
        <source>Busy: another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;</source>
        <translation>Belegt: Eine andere Instanz von Vormalin Manager arbeitet an diesem Terminal: „%1“</translation>
    </message>
    <message>
        <source>The lock file was not made by this program for this account: &apos;%1&apos;</source>
        <translation>Die Sperrdatei wurde nicht von diesem Programm für dieses Konto angelegt: „%1“</translation>
    </message>
    <message>
        <source>it holds nothing</source>
        <translation>es enthält nichts</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>DATEIEN INSTALLIEREN</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>DATEIEN DEINSTALLIEREN</translation>
    </message>
    <message>
        <source>%1 and %2 will first finish the install interrupted at %3.</source>
        <translation>%1 und %2 schließen zuerst die unterbrochene Installation vom %3 ab.</translation>
    </message>
    <message>
        <source>%1 and %2 will first put back the earlier kit of the install interrupted at %3.</source>
        <translation>%1 und %2 stellen zuerst das vorherige Kit der unterbrochenen Installation vom %3 wieder her.</translation>
    </message>
    <message>
        <source>The lock file belongs to the account &apos;%2&apos;, whose run here was interrupted: &apos;%1&apos;. Let that account run Vormalin Manager once on this terminal to finish it.</source>
        <translation>Die Sperrdatei gehört dem Konto „%2“, dessen Lauf hier unterbrochen wurde: „%1“. Lassen Sie dieses Konto Vormalin Manager einmal für dieses Terminal ausführen, um ihn abzuschließen.</translation>
    </message>
    <message>
        <source>A run with administrator (or root) rights was interrupted here and left its lock file: &apos;%1&apos;. Run Vormalin Manager once as administrator (or root) to finish it.</source>
        <translation>Ein Lauf mit Administratorrechten (oder als root) wurde hier unterbrochen und hat seine Sperrdatei hinterlassen: „%1“. Führen Sie Vormalin Manager einmal als Administrator (oder root) aus, um ihn abzuschließen.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>An install run as administrator (or root) was interrupted in this terminal. Run Vormalin Manager once as administrator (or root) to finish it: &apos;%1&apos;</source>
        <translation>In diesem Terminal wurde eine als Administrator (oder root) ausgeführte Installation unterbrochen. Starten Sie Vormalin Manager einmal als Administrator (oder root), um sie abzuschließen: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 files, with names this long, make an install&apos;s journal larger than this program reads back: list fewer files or shorter names in installer_config.json</source>
        <translation>Die %1 Dateien des Pakets mit so langen Namen ergeben ein Installationsjournal, das größer ist, als dieses Programm zurücklesen kann: Führen Sie in installer_config.json weniger Dateien oder kürzere Namen auf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file the kit beside the program lists, it is left as it is</source>
        <translation>&apos;%1&apos; ist keine Datei, die das Paket neben dem Programm aufführt; sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>Kit Not Signed</source>
        <translation>Kit nicht signiert</translation>
    </message>
    <message>
        <source>Invalid Kit Signature</source>
        <translation>Ungültige Kit-Signatur</translation>
    </message>
    <message>
        <source>Kit of Another Product</source>
        <translation>Kit eines anderen Produkts</translation>
    </message>
    <message>
        <source>Changed Kit Files</source>
        <translation>Geänderte Kit-Dateien</translation>
    </message>
    <message>
        <source>This kit is not signed by Vormalin.</source>
        <translation>Dieses Kit ist nicht von Vormalin signiert.</translation>
    </message>
    <message>
        <source>These entries are not in the kit Vormalin signed:
%1</source>
        <translation>Diese Einträge gehören nicht zu dem von Vormalin signierten Kit:
%1</translation>
    </message>
    <message>
        <source>The kit&apos;s signature does not hold: %1
Download the kit again from Vormalin.</source>
        <translation>Die Signatur des Kits ist ungültig: %1
Laden Sie das Kit erneut von Vormalin herunter.</translation>
    </message>
    <message>
        <source>This kit was signed for another product (%1), not for Vormalin.</source>
        <translation>Dieses Kit wurde für ein anderes Produkt (%1) signiert, nicht für Vormalin.</translation>
    </message>
    <message>
        <source>%1 is not the file Vormalin signed: download the kit again from Vormalin.</source>
        <translation>%1 ist nicht die von Vormalin signierte Datei: Laden Sie das Kit erneut von Vormalin herunter.</translation>
    </message>
    <message>
        <source>These files are not the files Vormalin signed:
%1
Download the kit again from Vormalin.</source>
        <translation>Diese Dateien sind nicht die von Vormalin signierten Dateien:
%1
Laden Sie das Kit erneut von Vormalin herunter.</translation>
    </message>
    <message>
        <source>%1 has no signature beside it (%2).</source>
        <translation>%1 hat keine Signatur neben sich (%2).</translation>
    </message>
    <message>
        <source>%1 was changed, or signed by a key this program does not trust.</source>
        <translation>%1 wurde geändert oder mit einem Schlüssel signiert, dem dieses Programm nicht vertraut.</translation>
    </message>
    <message>
        <source>%1 is signed but not a kit manifest.</source>
        <translation>%1 ist signiert, aber kein Kit-Manifest.</translation>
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
        <translation>Abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: installed to %1 of %n terminals.</source>
        <translation>
            <numerusform>Abgebrochen: in %1 von %n Terminal installiert.</numerusform>
            <numerusform>Abgebrochen: in %1 von %n Terminals installiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: deleted files from %1 of %n terminals.</source>
        <translation>
            <numerusform>Abgebrochen: Dateien aus %1 von %n Terminal gelöscht.</numerusform>
            <numerusform>Abgebrochen: Dateien aus %1 von %n Terminals gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Completed with Errors</source>
        <translation>Mit Fehlern abgeschlossen</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message numerus="yes">
        <source>Installed successfully to %n terminals.</source>
        <translation>
            <numerusform>Erfolgreich in %n Terminal installiert.</numerusform>
            <numerusform>Erfolgreich in %n Terminals installiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted files from %n terminals.</source>
        <translation>
            <numerusform>Dateien aus %n Terminal gelöscht.</numerusform>
            <numerusform>Dateien aus %n Terminals gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Erledigt:</translation>
    </message>
    <message>
        <source>Cancelled, each left as it was:</source>
        <translation>Abgebrochen, jeweils unverändert:</translation>
    </message>
    <message numerus="yes">
        <source>Failed on %n terminals:</source>
        <translation>
            <numerusform>Fehlgeschlagen bei %n Terminal:</numerusform>
            <numerusform>Fehlgeschlagen bei %n Terminals:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found: %n terminals.</source>
        <translation>
            <numerusform>Nicht gefunden: %n Terminal.</numerusform>
            <numerusform>Nicht gefunden: %n Terminals.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;Remove from List&quot; (right-click the row) takes such a folder off the list.</source>
        <translation>„Aus der Liste entfernen“ (Rechtsklick auf die Zeile) nimmt einen solchen Ordner aus der Liste.</translation>
    </message>
    <message>
        <source>Interrupted installs put right first:</source>
        <translation>Zuerst bereinigte unterbrochene Installationen:</translation>
    </message>
</context>
<context>
    <name>TooltipText</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Missing:</source>
        <translation>Fehlt:</translation>
    </message>
    <message>
        <source>Differs from the kit:</source>
        <translation>Weicht vom Kit ab:</translation>
    </message>
</context>
<context>
    <name>installer::AddedFolderCommands</name>
    <message>
        <source>There is no folder for this user&apos;s settings.</source>
        <translation>Es gibt keinen Ordner für die Einstellungen dieses Benutzers.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not remember the added folders.</source>
        <translation>Die hinzugefügten Ordner konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>%1
holds no MQL5 folder, so it is not a MetaTrader 5 data folder. Choose the folder that holds MQL5 (for a portable terminal, its installation folder).</source>
        <translation>%1
enthält keinen MQL5-Ordner und ist daher kein Datenordner von MetaTrader 5. Wählen Sie den Ordner, der MQL5 enthält (bei einem portablen Terminal seinen Installationsordner).</translation>
    </message>
    <message>
        <source>%1
is already in the list.</source>
        <translation>%1
ist bereits in der Liste.</translation>
    </message>
</context>
<context>
    <name>installer::InstallPage</name>
    <message>
        <source>Select Brokers</source>
        <translation>Broker auswählen</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>MT5-Terminals</translation>
    </message>
    <message>
        <source>No MT5 Terminals found.</source>
        <translation>Keine MT5-Terminals gefunden.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>DATEIEN INSTALLIEREN</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>DATEIEN DEINSTALLIEREN</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>Gesucht in:</translation>
    </message>
    <message>
        <source>If a terminal is kept elsewhere, add its folder with “Add Folder…”.</source>
        <translation>Liegt ein Terminal woanders, fügen Sie seinen Ordner mit „Ordner hinzufügen…“ hinzu.</translation>
    </message>
</context>
<context>
    <name>installer::MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>installer::ModernInstallerApp</name>
    <message>
        <source>Vormalin Manager (Reset Support)</source>
        <translation>Vormalin Manager (mit Zurücksetzen)</translation>
    </message>
    <message>
        <source>© 2026 Vormalin. All rights reserved.</source>
        <translation>© 2026 Vormalin. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>File Settings</source>
        <translation>Dateieinstellungen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please select at least one broker.</source>
        <translation>Bitte wählen Sie mindestens einen Broker aus.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Delete files from selected terminals?</source>
        <translation>Dateien aus den ausgewählten Terminals löschen?</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Einstellungen erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Zurücksetzen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all file lists to default?
This will overwrite your current saved settings.</source>
        <translation>Möchten Sie wirklich alle Dateilisten auf die Standardwerte zurücksetzen?
Dadurch werden Ihre aktuell gespeicherten Einstellungen überschrieben.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <source>Settings have been reset to default.</source>
        <translation>Die Einstellungen wurden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not save settings.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Abbrechen?</translation>
    </message>
    <message>
        <source>Files are still being installed.
Cancel the rest and close the window once the terminal in progress is finished or put back as it was?</source>
        <translation>Es werden noch Dateien installiert.
Den Rest abbrechen und das Fenster schließen, sobald das laufende Terminal fertig oder in den vorherigen Zustand zurückversetzt ist?</translation>
    </message>
    <message>
        <source>Files are still being deleted.
Cancel the rest and close the window once the terminal in progress is done?</source>
        <translation>Es werden noch Dateien gelöscht.
Den Rest abbrechen und das Fenster schließen, sobald das laufende Terminal fertig ist?</translation>
    </message>
    <message>
        <source>Install it anyway?</source>
        <translation>Trotzdem installieren?</translation>
    </message>
</context>
<context>
    <name>installer::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Wird installiert</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Wird deinstalliert</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>terminals</comment>
        <extracomment>Which terminal of how many is in progress: &quot;3 of 12&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet…</translation>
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
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>The terminal in progress is finished or put back as it was first.</source>
        <translation>Zuerst wird das laufende Terminal fertiggestellt oder in den vorherigen Zustand zurückversetzt.</translation>
    </message>
    <message>
        <source>Closing…</source>
        <translation>Wird geschlossen…</translation>
    </message>
    <message>
        <source>Comparing</source>
        <extracomment>An install compares the terminal&apos;s copies with the kit before it writes anything.</extracomment>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Checking the kit…</source>
        <extracomment>Before the first terminal, the kit files are read and checked against the vendor&apos;s signature.</extracomment>
        <translation>Kit wird geprüft…</translation>
    </message>
</context>
<context>
    <name>installer::SettingsPage</name>
    <message>
        <source>Expert Advisors List (.ex5)</source>
        <translation>Liste der Expert Advisors (.ex5)</translation>
    </message>
    <message>
        <source>Indicators List</source>
        <translation>Liste der Indikatoren</translation>
    </message>
    <message>
        <source>Scripts List</source>
        <translation>Liste der Skripte</translation>
    </message>
    <message>
        <source>Templates List</source>
        <translation>Liste der Vorlagen</translation>
    </message>
    <message>
        <source>SAVE SETTINGS</source>
        <translation>EINSTELLUNGEN SPEICHERN</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>RESET DEFAULTS</source>
        <translation>STANDARDWERTE WIEDERHERSTELLEN</translation>
    </message>
    <message>
        <source>A command is running</source>
        <translation>Ein Befehl läuft</translation>
    </message>
    <message>
        <source>Not in the kit Vormalin signed: %1</source>
        <extracomment>Under a File Settings box: its entries that are not in the kit Vormalin signed.</extracomment>
        <translation>Nicht im von Vormalin signierten Kit: %1</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListModel</name>
    <message>
        <source>also runs portable from %1</source>
        <translation>läuft auch portabel aus %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>This folder holds no MQL5 folder any more: it was moved or deleted. &quot;Remove from List&quot; (right-click, or the Delete key) takes it off the list.</source>
        <translation>Dieser Ordner enthält keinen MQL5-Ordner mehr: Er wurde verschoben oder gelöscht. „Aus der Liste entfernen“ (Rechtsklick oder die Entf-Taste) nimmt ihn aus der Liste.</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListView</name>
    <message>
        <source>Remove from List</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>MT5-Terminals</translation>
    </message>
    <message>
        <source>Refresh Statuses</source>
        <translation>Status aktualisieren</translation>
    </message>
</context>
<context>
    <name>installer::TextBoxMenu</name>
    <message>
        <source>%1 menu</source>
        <extracomment>The name screen readers give the menu of a list box; %1 is the box&apos;s label.</extracomment>
        <translation>Menü „%1“</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
</TS>
