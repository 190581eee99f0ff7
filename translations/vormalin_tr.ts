<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>FailureText</name>
    <message>
        <source>&apos;%1&apos; is open in MetaTrader 5 (%2). Close MetaTrader 5, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the MetaTrader program that holds it (terminal64.exe), %3 the button.</extracomment>
        <translation>&apos;%1&apos; MetaTrader 5&apos;te (%2) açık. MetaTrader 5&apos;i kapatın, ardından %3 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in %2. Close %2, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the program that holds it, %3 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; %2 içinde açık. %2 programını kapatın, ardından %3 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in another program. Close that program, then click %2 again.</source>
        <extracomment>%1 a kit file, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; başka bir programda açık. O programı kapatın, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: &apos;%1&apos;. Delete or rename that folder, then click %2 again.</source>
        <translation>Bir kit dosyasının yerinde bir klasör var: &apos;%1&apos;. O klasörü silin veya yeniden adlandırın, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>This account may not change &apos;%1&apos;. Ask the computer&apos;s administrator for the rights to it, then click %2 again.</source>
        <translation>Bu hesap &apos;%1&apos; öğesini değiştiremez. Bilgisayarın yöneticisinden gerekli hakları isteyin, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies on a drive or in a folder that can only be read. Make it writable, then click %2 again.</source>
        <translation>&apos;%1&apos; salt okunur bir sürücüde veya klasörde. Yazılabilir yapın, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>The disk is full: &apos;%1&apos; could not be written. Free some space on it, then click %2 again.</source>
        <translation>Disk dolu: &apos;%1&apos; yazılamadı. Diskte yer açın, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>The path is too long for the system: &apos;%1&apos;. Move the terminal to a shorter folder, then click %2 again.</source>
        <translation>Yol sistem için çok uzun: &apos;%1&apos;. Terminali daha kısa bir klasöre taşıyın, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Links lead round in a circle at &apos;%1&apos;. Remove or mend the link, then click %2 again.</source>
        <translation>&apos;%1&apos; konumundaki bağlantılar bir döngü oluşturuyor. Bağlantıyı kaldırın veya düzeltin, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is gone: it was moved or deleted meanwhile. Check the terminal&apos;s folder, then click %2 again.</source>
        <translation>&apos;%1&apos; artık yok: bu arada taşındı veya silindi. Terminalin klasörünü kontrol edin, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be changed. Check it, then click %2 again.</source>
        <translation>&apos;%1&apos; değiştirilemedi. Kontrol edin, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Only an administrator may change &apos;%1&apos;. Start Vormalin Manager with &apos;Run as administrator&apos;, then click %2 again.</source>
        <extracomment>%1 the file or folder, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; öğesini yalnızca bir yönetici değiştirebilir. Vormalin Manager&apos;ı “Yönetici olarak çalıştır” ile başlatın, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link another account made, and a run with administrator rights does not follow it. Remove the link, then click %2 again.</source>
        <extracomment>%1 the link, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; başka bir hesabın oluşturduğu bir bağlantıdır ve yönetici haklarıyla yapılan bir çalıştırma onu izlemez. Bağlantıyı kaldırın, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;. Wait until it has finished, then click %2 again.</source>
        <extracomment>%1 the terminal&apos;s folder, %2 the button that runs the command.</extracomment>
        <translation>Vormalin Manager&apos;ın başka bir kopyası bu terminal üzerinde çalışıyor: &apos;%1&apos;. Bitmesini bekleyin, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>The lock file &apos;%1&apos; was not made by this program for this account. Delete it, then click %2 again.</source>
        <translation>&apos;%1&apos; kilit dosyası bu program tarafından bu hesap için oluşturulmadı. Silin, ardından %2 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used (%1): &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5. Put them back or delete them as you need, delete the journal, then click %3 again.</source>
        <extracomment>%1 why the journal was not used, %2 the journal file, %3 the button that runs the command.</extracomment>
        <translation>Yarıda kalan bir yüklemenin günlüğü kullanılmadı (%1): &apos;%2&apos;. Ayırdığı önceki kopyalar, varsa, MQL5 içindeki yerlerinin yanında &apos;.&lt;dosya adı&gt;.&lt;numara&gt;.part&apos; adlı gizli dosyalardır. Gerektiği gibi geri koyun veya silin, günlüğü silin, ardından %3 düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in &apos;%1&apos; any more: the folder was moved or deleted. Add it again where it is now, or remove it from the list.</source>
        <extracomment>%1 a folder the user added to the list.</extracomment>
        <translation>&apos;%1&apos; içinde artık MQL5 klasörü yok: klasör taşındı veya silindi. Şimdiki yerinden yeniden ekleyin veya listeden kaldırın.</translation>
    </message>
</context>
<context>
    <name>KitLine</name>
    <message>
        <source>Kit %1 · signed by Vormalin</source>
        <translation>Kit %1 · Vormalin tarafından imzalı</translation>
    </message>
    <message>
        <source>Kit %1 · files changed: %2</source>
        <translation>Kit %1 · değiştirilmiş dosyalar: %2</translation>
    </message>
    <message>
        <source>Kit %1 · entries not signed: %2</source>
        <translation>Kit %1 · imzasız girdiler: %2</translation>
    </message>
    <message>
        <source>Kit signature does not hold</source>
        <translation>Kit imzası geçersiz</translation>
    </message>
    <message>
        <source>Kit of another product</source>
        <translation>Başka bir ürünün kiti</translation>
    </message>
    <message>
        <source>Kit not signed</source>
        <translation>Kit imzalı değil</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1: &apos;%2&apos;</source>
        <translation>%1: “%2”</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; (%3)</source>
        <translation>%1: “%2” (%3)</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, a pipe or a device): &apos;%1&apos;</source>
        <translation>Normal bir dosya değil (klasör, kanal veya aygıt): “%1”</translation>
    </message>
    <message>
        <source>Larger than %1 bytes: &apos;%2&apos;</source>
        <translation>%1 bayttan büyük: “%2”</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>başka bir program tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>in use by %1: close MetaTrader 5 and try again</source>
        <translation>%1 tarafından kullanılıyor: MetaTrader 5&apos;i kapatıp yeniden deneyin</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>%1 tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>Invalid File Names</source>
        <translation>Geçersiz Dosya Adları</translation>
    </message>
    <message>
        <source>Missing Files</source>
        <translation>Eksik Dosyalar</translation>
    </message>
    <message>
        <source>These entries are not file names inside the program folder:
%1</source>
        <translation>Bu girdiler program klasöründeki dosya adları değil:
%1</translation>
    </message>
    <message>
        <source>Files not found:
%1
Looked in: %2</source>
        <translation>Dosyalar bulunamadı:
%1
Bakılan yer: %2</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES will refuse them.</source>
        <translation>%1
DOSYALARI YÜKLE bunları reddedecek.</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES needs them in that folder.</source>
        <translation>%1
DOSYALARI YÜKLE için bunların o klasörde olması gerekir.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1 Start Vormalin Manager with &apos;Run as administrator&apos; to change this folder.</source>
        <translation>%1 Bu klasörü değiştirmek için Vormalin Manager&apos;ı “Yönetici olarak çalıştır” ile başlatın.</translation>
    </message>
    <message>
        <source>The remembered folders could not be read: %1</source>
        <translation>Hatırlanan klasörler okunamadı: %1</translation>
    </message>
    <message>
        <source>The remembered folders file is damaged and could not be set aside: %1</source>
        <translation>Hatırlanan klasörler dosyası bozuk ve kenara alınamadı: %1</translation>
    </message>
    <message>
        <source>The remembered folders file was damaged; it was set aside as &apos;%1&apos; and the added folders start empty.</source>
        <translation>Hatırlanan klasörler dosyası bozuktu; “%1” olarak kenara alındı ve eklenen klasörler boş başlıyor.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Bilinmeyen (%1)</translation>
    </message>
    <message>
        <source>%1 (portable)</source>
        <translation>%1 (taşınabilir)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Güncelleme var</translation>
    </message>
    <message>
        <source>Partly installed (%1 of %2)</source>
        <translation>Kısmen yüklü (%1/%2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Yarıda kaldı</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: %1</source>
        <translation>Bir kit dosyasının yerinde bir klasör var: %1</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in %1 any more: the folder was moved or deleted.</source>
        <translation>%1 içinde artık MQL5 klasörü yok: klasör taşındı veya silindi.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Yüklü değil</translation>
    </message>
    <message>
        <source>Differs from the kit: %1</source>
        <translation>Kitten farklı: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Eksik: %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ve %2 tane daha</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Entry %1 of &apos;%2&apos; was left out: %3</source>
        <translation>&apos;%2&apos; içindeki %1. girdi atlandı: %3</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>metin değil</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a full path</source>
        <translation>&apos;%1&apos; tam yol değil</translation>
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
        <translation>Meşgul</translation>
    </message>
    <message>
        <source>The kit is in place, but the journal of the install could not be removed (%1); the next INSTALL FILES, UNINSTALL FILES or --recover finishes the install</source>
        <translation>Kit yerinde, ancak yüklemenin günlüğü silinemedi (%1); bir sonraki DOSYALARI YÜKLE, DOSYALARI KALDIR veya --recover yüklemeyi tamamlar</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used, %1: &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5\Experts, MQL5\Indicators, MQL5\Scripts and MQL5\Profiles\Templates. Put back or delete them as you need, then delete the journal to use this terminal again.</source>
        <translation>Yarıda kalan bir yüklemenin günlüğü kullanılmadı, %1: “%2”. Kenara alınan önceki kopyalar, varsa, MQL5\Experts, MQL5\Indicators, MQL5\Scripts ve MQL5\Profiles\Templates içinde asıl yerlerinin yanındaki “.&lt;file name&gt;.&lt;number&gt;.part” adlı gizli dosyalardır. Bunları gerektiği gibi geri koyun veya silin, ardından bu terminali yeniden kullanmak için günlüğü silin.</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>bozuk (%1)</translation>
    </message>
    <message>
        <source>it was written by an older version of Vormalin Manager</source>
        <translation>Vormalin Manager&apos;ın eski bir sürümüyle yazılmış</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>okunamıyor (%1)</translation>
    </message>
    <message>
        <source>it names a file outside the terminal&apos;s category folders: %1</source>
        <translation>terminalin Uzman Danışman, gösterge, betik ve şablon klasörlerinin dışındaki bir dosyayı içeriyor: %1</translation>
    </message>
    <message>
        <source>it names a file that is not one of its own: %1</source>
        <translation>kendisine ait olmayan bir dosyayı içeriyor: %1</translation>
    </message>
    <message>
        <source>finished the install interrupted at %1</source>
        <translation>%1 tarihinde yarıda kalan yükleme tamamlandı</translation>
    </message>
    <message>
        <source>put the earlier kit back</source>
        <translation>önceki kit geri yüklendi</translation>
    </message>
    <message>
        <source>The install interrupted at %1 could not be finished or undone: %2. Nothing else was changed. Sort out these files, then delete the journal to use this terminal again: &apos;%3&apos;</source>
        <translation>%1 tarihinde yarıda kalan yükleme ne tamamlanabildi ne de geri alınabildi: %2. Başka hiçbir şey değiştirilmedi. Bu dosyaları düzeltin, ardından bu terminali yeniden kullanmak için günlüğü silin: “%3”</translation>
    </message>
    <message>
        <source>this file system (FAT or exFAT) keeps no lasting file ids, so the files cannot be proved the install&apos;s own</source>
        <translation>bu dosya sistemi (FAT veya exFAT) kalıcı dosya kimlikleri tutmuyor, bu nedenle dosyaların yüklemeye ait olduğu kanıtlanamıyor</translation>
    </message>
    <message>
        <source>the folder is not the one the install worked in: &apos;%1&apos;</source>
        <translation>klasör, yüklemenin çalıştığı klasör değil: “%1”</translation>
    </message>
    <message>
        <source>the folder the install worked in is gone: &apos;%1&apos;</source>
        <translation>yüklemenin çalıştığı klasör artık yok: “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed since, it is left as it is; the earlier copy is kept in &apos;%2&apos;</source>
        <translation>“%1” o zamandan beri değiştirildi, olduğu gibi bırakıldı; önceki kopya “%2” içinde duruyor</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; is no longer where it was set aside</source>
        <translation>“%1” dosyasının önceki kopyası artık kenara alındığı yerde değil</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the file the install made, it is left as it is</source>
        <translation>“%1” yüklemenin oluşturduğu dosya değil, olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; could not be put back (%2), it is kept in &apos;%3&apos;</source>
        <translation>“%1” dosyasının önceki kopyası geri konamadı (%2), “%3” içinde duruyor</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Not followed, it is a link another account made and this run has administrator rights: &apos;%1&apos;</source>
        <translation>İzlenmedi: başka bir hesabın oluşturduğu bir bağlantı ve program yönetici haklarıyla çalışıyor: “%1”</translation>
    </message>
    <message>
        <source>Made by another account: &apos;%1&apos;</source>
        <translation>Başka bir hesap tarafından oluşturuldu: “%1”</translation>
    </message>
    <message>
        <source>Busy: another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;</source>
        <translation>Meşgul: Vormalin Manager&apos;ın başka bir kopyası bu terminal üzerinde çalışıyor: “%1”</translation>
    </message>
    <message>
        <source>The lock file was not made by this program for this account: &apos;%1&apos;</source>
        <translation>Kilit dosyası bu program tarafından bu hesap için oluşturulmamış: “%1”</translation>
    </message>
    <message>
        <source>it holds nothing</source>
        <translation>hiçbir şey içermiyor</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>DOSYALARI YÜKLE</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>DOSYALARI KALDIR</translation>
    </message>
    <message>
        <source>%1 and %2 will first finish the install interrupted at %3.</source>
        <translation>%1 ve %2 önce %3 tarihinde yarıda kalan yüklemeyi tamamlayacak.</translation>
    </message>
    <message>
        <source>%1 and %2 will first put back the earlier kit of the install interrupted at %3.</source>
        <translation>%1 ve %2 önce %3 tarihinde yarıda kalan yüklemenin önceki kitini geri yükleyecek.</translation>
    </message>
    <message>
        <source>The lock file belongs to the account &apos;%2&apos;, whose run here was interrupted: &apos;%1&apos;. Let that account run Vormalin Manager once on this terminal to finish it.</source>
        <translation>Kilit dosyası, buradaki çalışması yarıda kesilen “%2” hesabına ait: “%1”. Tamamlamak için bu hesabın Vormalin Manager&apos;ı bu terminalde bir kez çalıştırmasını sağlayın.</translation>
    </message>
    <message>
        <source>A run with administrator (or root) rights was interrupted here and left its lock file: &apos;%1&apos;. Run Vormalin Manager once as administrator (or root) to finish it.</source>
        <translation>Yönetici (veya root) haklarıyla yapılan bir çalışma burada yarıda kesildi ve kilit dosyasını bıraktı: “%1”. Tamamlamak için Vormalin Manager&apos;ı bir kez yönetici (veya root) olarak çalıştırın.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>An install run as administrator (or root) was interrupted in this terminal. Run Vormalin Manager once as administrator (or root) to finish it: &apos;%1&apos;</source>
        <translation>Bu terminalde yönetici (veya root) olarak çalıştırılan bir kurulum yarıda kesildi. Tamamlamak için Vormalin Manager&apos;ı bir kez yönetici (veya root) olarak çalıştırın: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 files, with names this long, make an install&apos;s journal larger than this program reads back: list fewer files or shorter names in installer_config.json</source>
        <translation>Paketin bu kadar uzun adlı %1 dosyası, bu programın geri okuyabileceğinden büyük bir kurulum günlüğü oluşturur: installer_config.json içinde daha az dosya veya daha kısa adlar listeleyin</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file the kit beside the program lists, it is left as it is</source>
        <translation>&apos;%1&apos;, programın yanındaki paketin listelediği bir dosya değil; olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>Kit Not Signed</source>
        <translation>Kit imzalı değil</translation>
    </message>
    <message>
        <source>Invalid Kit Signature</source>
        <translation>Geçersiz kit imzası</translation>
    </message>
    <message>
        <source>Kit of Another Product</source>
        <translation>Başka bir ürünün kiti</translation>
    </message>
    <message>
        <source>Changed Kit Files</source>
        <translation>Değiştirilmiş kit dosyaları</translation>
    </message>
    <message>
        <source>This kit is not signed by Vormalin.</source>
        <translation>Bu kit Vormalin tarafından imzalanmamış.</translation>
    </message>
    <message>
        <source>These entries are not in the kit Vormalin signed:
%1</source>
        <translation>Bu girdiler Vormalin&apos;in imzaladığı kitte yok:
%1</translation>
    </message>
    <message>
        <source>The kit&apos;s signature does not hold: %1
Download the kit again from Vormalin.</source>
        <translation>Kitin imzası geçerli değil: %1
Kiti Vormalin&apos;den yeniden indirin.</translation>
    </message>
    <message>
        <source>This kit was signed for another product (%1), not for Vormalin.</source>
        <translation>Bu kit Vormalin için değil, başka bir ürün (%1) için imzalanmış.</translation>
    </message>
    <message>
        <source>%1 is not the file Vormalin signed: download the kit again from Vormalin.</source>
        <translation>%1, Vormalin&apos;in imzaladığı dosya değil: kiti Vormalin&apos;den yeniden indirin.</translation>
    </message>
    <message>
        <source>These files are not the files Vormalin signed:
%1
Download the kit again from Vormalin.</source>
        <translation>Bu dosyalar Vormalin&apos;in imzaladığı dosyalar değil:
%1
Kiti Vormalin&apos;den yeniden indirin.</translation>
    </message>
    <message>
        <source>%1 has no signature beside it (%2).</source>
        <translation>%1 dosyasının yanında imza yok (%2).</translation>
    </message>
    <message>
        <source>%1 was changed, or signed by a key this program does not trust.</source>
        <translation>%1 değiştirilmiş ya da bu programın güvenmediği bir anahtarla imzalanmış.</translation>
    </message>
    <message>
        <source>%1 is signed but not a kit manifest.</source>
        <translation>%1 imzalı, ancak bir kit bildirimi değil.</translation>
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
        <translation>İptal edildi</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: installed to %1 of %n terminals.</source>
        <translation>
            <numerusform>İptal edildi: %n terminalin %1 tanesine yüklendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: deleted files from %1 of %n terminals.</source>
        <translation>
            <numerusform>İptal edildi: %n terminalin %1 tanesinden dosyalar silindi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Completed with Errors</source>
        <translation>Hatalarla Tamamlandı</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message numerus="yes">
        <source>Installed successfully to %n terminals.</source>
        <translation>
            <numerusform>%n terminale başarıyla yüklendi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted files from %n terminals.</source>
        <translation>
            <numerusform>%n terminalden dosyalar silindi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Tamamlandı:</translation>
    </message>
    <message>
        <source>Cancelled, each left as it was:</source>
        <translation>İptal edildi, her biri olduğu gibi bırakıldı:</translation>
    </message>
    <message numerus="yes">
        <source>Failed on %n terminals:</source>
        <translation>
            <numerusform>%n terminalde başarısız oldu:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found: %n terminals.</source>
        <translation>
            <numerusform>Bulunamadı: %n terminal.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;Remove from List&quot; (right-click the row) takes such a folder off the list.</source>
        <translation>&quot;Listeden Kaldır&quot; (satıra sağ tıklayın) böyle bir klasörü listeden çıkarır.</translation>
    </message>
    <message>
        <source>Interrupted installs put right first:</source>
        <translation>Önce yarıda kalan yüklemeler düzeltildi:</translation>
    </message>
</context>
<context>
    <name>TooltipText</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>Missing:</source>
        <translation>Eksik:</translation>
    </message>
    <message>
        <source>Differs from the kit:</source>
        <translation>Kitten farklı:</translation>
    </message>
</context>
<context>
    <name>installer::AddedFolderCommands</name>
    <message>
        <source>There is no folder for this user&apos;s settings.</source>
        <translation>Bu kullanıcının ayarları için bir klasör yok.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Could not remember the added folders.</source>
        <translation>Eklenen klasörler hatırlanamadı.</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Klasör Ekle</translation>
    </message>
    <message>
        <source>%1
holds no MQL5 folder, so it is not a MetaTrader 5 data folder. Choose the folder that holds MQL5 (for a portable terminal, its installation folder).</source>
        <translation>%1
MQL5 klasörü içermiyor, bu nedenle bir MetaTrader 5 veri klasörü değil. MQL5 içeren klasörü seçin (taşınabilir bir terminal için kurulum klasörünü).</translation>
    </message>
    <message>
        <source>%1
is already in the list.</source>
        <translation>%1
zaten listede.</translation>
    </message>
</context>
<context>
    <name>installer::InstallPage</name>
    <message>
        <source>Select Brokers</source>
        <translation>Aracı Kurumları Seçin</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>MT5 Terminalleri</translation>
    </message>
    <message>
        <source>No MT5 Terminals found.</source>
        <translation>MT5 terminali bulunamadı.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Klasör Ekle…</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>DOSYALARI YÜKLE</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>DOSYALARI KALDIR</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>Bakılan yerler:</translation>
    </message>
    <message>
        <source>If a terminal is kept elsewhere, add its folder with “Add Folder…”.</source>
        <translation>Bir terminal başka bir yerde duruyorsa klasörünü “Klasör Ekle…” ile ekleyin.</translation>
    </message>
</context>
<context>
    <name>installer::MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>installer::ModernInstallerApp</name>
    <message>
        <source>Vormalin Manager (Reset Support)</source>
        <translation>Vormalin Manager (Sıfırlama Destekli)</translation>
    </message>
    <message>
        <source>© 2026 Vormalin. All rights reserved.</source>
        <translation>© 2026 Vormalin. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>File Settings</source>
        <translation>Dosya Ayarları</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Please select at least one broker.</source>
        <translation>Lütfen en az bir aracı kurum seçin.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Delete files from selected terminals?</source>
        <translation>Dosyalar seçili terminallerden silinsin mi?</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Ayarlar başarıyla kaydedildi!</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Sıfırlama Onayı</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all file lists to default?
This will overwrite your current saved settings.</source>
        <translation>Tüm dosya listelerini varsayılana sıfırlamak istediğinizden emin misiniz?
Bu işlem, şu anda kayıtlı ayarlarınızın üzerine yazacak.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırlandı</translation>
    </message>
    <message>
        <source>Settings have been reset to default.</source>
        <translation>Ayarlar varsayılana sıfırlandı.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Could not save settings.</source>
        <translation>Ayarlar kaydedilemedi.</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>İptal edilsin mi?</translation>
    </message>
    <message>
        <source>Files are still being installed.
Cancel the rest and close the window once the terminal in progress is finished or put back as it was?</source>
        <translation>Dosyalar hâlâ yükleniyor.
Kalan iptal edilip işlemdeki terminal tamamlandığında veya eski hâline döndürüldüğünde pencere kapatılsın mı?</translation>
    </message>
    <message>
        <source>Files are still being deleted.
Cancel the rest and close the window once the terminal in progress is done?</source>
        <translation>Dosyalar hâlâ siliniyor.
Kalan iptal edilip işlemdeki terminal tamamlandığında pencere kapatılsın mı?</translation>
    </message>
    <message>
        <source>Install it anyway?</source>
        <translation>Yine de yüklensin mi?</translation>
    </message>
</context>
<context>
    <name>installer::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Kaldırılıyor</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>terminals</comment>
        <extracomment>Which terminal of how many is in progress: &quot;3 of 12&quot;.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Başlatılıyor…</translation>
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
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>İptal ediliyor…</translation>
    </message>
    <message>
        <source>The terminal in progress is finished or put back as it was first.</source>
        <translation>Önce işlemdeki terminal tamamlanır veya eski hâline döndürülür.</translation>
    </message>
    <message>
        <source>Closing…</source>
        <translation>Kapatılıyor…</translation>
    </message>
    <message>
        <source>Comparing</source>
        <extracomment>An install compares the terminal&apos;s copies with the kit before it writes anything.</extracomment>
        <translation>Karşılaştırılıyor</translation>
    </message>
    <message>
        <source>Checking the kit…</source>
        <extracomment>Before the first terminal, the kit files are read and checked against the vendor&apos;s signature.</extracomment>
        <translation>Kit denetleniyor…</translation>
    </message>
</context>
<context>
    <name>installer::SettingsPage</name>
    <message>
        <source>Expert Advisors List (.ex5)</source>
        <translation>Uzman Danışman Listesi (.ex5)</translation>
    </message>
    <message>
        <source>Indicators List</source>
        <translation>Gösterge Listesi</translation>
    </message>
    <message>
        <source>Scripts List</source>
        <translation>Betik Listesi</translation>
    </message>
    <message>
        <source>Templates List</source>
        <translation>Şablon Listesi</translation>
    </message>
    <message>
        <source>SAVE SETTINGS</source>
        <translation>AYARLARI KAYDET</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Kaydedilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>RESET DEFAULTS</source>
        <translation>VARSAYILANLARA SIFIRLA</translation>
    </message>
    <message>
        <source>A command is running</source>
        <translation>Bir komut çalışıyor</translation>
    </message>
    <message>
        <source>Not in the kit Vormalin signed: %1</source>
        <extracomment>Under a File Settings box: its entries that are not in the kit Vormalin signed.</extracomment>
        <translation>Vormalin tarafından imzalanan kitte yok: %1</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListModel</name>
    <message>
        <source>also runs portable from %1</source>
        <translation>ayrıca %1 konumundan taşınabilir olarak çalışıyor</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>This folder holds no MQL5 folder any more: it was moved or deleted. &quot;Remove from List&quot; (right-click, or the Delete key) takes it off the list.</source>
        <translation>Bu klasörde artık MQL5 klasörü yok: taşındı veya silindi. &quot;Listeden Kaldır&quot; (sağ tıklama veya Delete tuşu) onu listeden çıkarır.</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListView</name>
    <message>
        <source>Remove from List</source>
        <translation>Listeden Kaldır</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>MT5 Terminalleri</translation>
    </message>
    <message>
        <source>Refresh Statuses</source>
        <translation>Durumları yenile</translation>
    </message>
</context>
<context>
    <name>installer::TextBoxMenu</name>
    <message>
        <source>%1 menu</source>
        <extracomment>The name screen readers give the menu of a list box; %1 is the box&apos;s label.</extracomment>
        <translation>%1 menüsü</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
</TS>
