<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>FailureText</name>
    <message>
        <source>&apos;%1&apos; is open in MetaTrader 5 (%2). Close MetaTrader 5, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the MetaTrader program that holds it (terminal64.exe), %3 the button.</extracomment>
        <translation>&apos;%1&apos; مفتوح في MetaTrader 5 ‏(%2). أغلق MetaTrader 5، ثم انقر %3 مرة أخرى.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in %2. Close %2, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the program that holds it, %3 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; مفتوح في %2. أغلق %2، ثم انقر %3 مرة أخرى.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in another program. Close that program, then click %2 again.</source>
        <extracomment>%1 a kit file, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; مفتوح في برنامج آخر. أغلق ذلك البرنامج، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: &apos;%1&apos;. Delete or rename that folder, then click %2 again.</source>
        <translation>يوجد مجلد في مكان ملف من الحزمة: &apos;%1&apos;. احذف ذلك المجلد أو غيّر اسمه، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>This account may not change &apos;%1&apos;. Ask the computer&apos;s administrator for the rights to it, then click %2 again.</source>
        <translation>لا يحق لهذا الحساب تغيير &apos;%1&apos;. اطلب الصلاحيات من مسؤول الحاسوب، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies on a drive or in a folder that can only be read. Make it writable, then click %2 again.</source>
        <translation>&apos;%1&apos; على محرك أو في مجلد للقراءة فقط. اجعله قابلاً للكتابة، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>The disk is full: &apos;%1&apos; could not be written. Free some space on it, then click %2 again.</source>
        <translation>القرص ممتلئ: تعذّرت كتابة &apos;%1&apos;. أفرغ بعض المساحة عليه، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>The path is too long for the system: &apos;%1&apos;. Move the terminal to a shorter folder, then click %2 again.</source>
        <translation>المسار أطول مما يقبله النظام: &apos;%1&apos;. انقل المنصة إلى مجلد بمسار أقصر، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>Links lead round in a circle at &apos;%1&apos;. Remove or mend the link, then click %2 again.</source>
        <translation>الروابط تدور في حلقة عند &apos;%1&apos;. احذف الرابط أو أصلحه، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is gone: it was moved or deleted meanwhile. Check the terminal&apos;s folder, then click %2 again.</source>
        <translation>&apos;%1&apos; لم يعد موجوداً: نُقل أو حُذف أثناء العمل. افحص مجلد المنصة، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be changed. Check it, then click %2 again.</source>
        <translation>تعذّر تغيير &apos;%1&apos;. افحصه، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>Only an administrator may change &apos;%1&apos;. Start Vormalin Manager with &apos;Run as administrator&apos;, then click %2 again.</source>
        <extracomment>%1 the file or folder, %2 the button that runs the command.</extracomment>
        <translation>لا يغيّر &apos;%1&apos; إلا المسؤول. شغّل Vormalin Manager باستخدام «تشغيل كمسؤول»، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link another account made, and a run with administrator rights does not follow it. Remove the link, then click %2 again.</source>
        <extracomment>%1 the link, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; رابط أنشأه حساب آخر، والتشغيل بصلاحيات المسؤول لا يتبعه. احذف الرابط، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>Another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;. Wait until it has finished, then click %2 again.</source>
        <extracomment>%1 the terminal&apos;s folder, %2 the button that runs the command.</extracomment>
        <translation>نسخة أخرى من Vormalin Manager تعمل على هذه المنصة: &apos;%1&apos;. انتظر حتى تنتهي، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>The lock file &apos;%1&apos; was not made by this program for this account. Delete it, then click %2 again.</source>
        <translation>ملف القفل &apos;%1&apos; لم ينشئه هذا البرنامج لهذا الحساب. احذفه، ثم انقر %2 مرة أخرى.</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used (%1): &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5. Put them back or delete them as you need, delete the journal, then click %3 again.</source>
        <extracomment>%1 why the journal was not used, %2 the journal file, %3 the button that runs the command.</extracomment>
        <translation>لم يُستخدم سجل تثبيت متقطع (%1): &apos;%2&apos;. النسخ السابقة التي وضعها جانباً، إن وُجدت، هي الملفات المخفية المسماة &apos;.&lt;اسم الملف&gt;.&lt;رقم&gt;.part&apos; بجانب أماكنها في MQL5. أعدها أو احذفها حسب حاجتك، واحذف السجل، ثم انقر %3 مرة أخرى.</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in &apos;%1&apos; any more: the folder was moved or deleted. Add it again where it is now, or remove it from the list.</source>
        <extracomment>%1 a folder the user added to the list.</extracomment>
        <translation>لم يعد هناك مجلد MQL5 في &apos;%1&apos;: نُقل المجلد أو حُذف. أضفه مرة أخرى من مكانه الحالي، أو أزله من القائمة.</translation>
    </message>
</context>
<context>
    <name>KitLine</name>
    <message>
        <source>Kit %1 · signed by Vormalin</source>
        <translation>الحزمة %1 · موقّعة من Vormalin</translation>
    </message>
    <message>
        <source>Kit %1 · files changed: %2</source>
        <translation>الحزمة %1 · ملفات مُغيَّرة: %2</translation>
    </message>
    <message>
        <source>Kit %1 · entries not signed: %2</source>
        <translation>الحزمة %1 · إدخالات غير موقّعة: %2</translation>
    </message>
    <message>
        <source>Kit signature does not hold</source>
        <translation>توقيع الحزمة غير صالح</translation>
    </message>
    <message>
        <source>Kit of another product</source>
        <translation>حزمة لمنتج آخر</translation>
    </message>
    <message>
        <source>Kit not signed</source>
        <translation>الحزمة غير موقّعة</translation>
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
        <translation>ليس ملفًا عاديًا (مجلد أو أنبوب أو جهاز): «%1»</translation>
    </message>
    <message>
        <source>Larger than %1 bytes: &apos;%2&apos;</source>
        <translation>أكبر من %1 بايت: «%2»</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>قيد الاستخدام من برنامج آخر</translation>
    </message>
    <message>
        <source>in use by %1: close MetaTrader 5 and try again</source>
        <translation>قيد الاستخدام من %1: أغلق MetaTrader 5 ثم حاول مرة أخرى</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>قيد الاستخدام من %1</translation>
    </message>
    <message>
        <source>Invalid File Names</source>
        <translation>أسماء ملفات غير صالحة</translation>
    </message>
    <message>
        <source>Missing Files</source>
        <translation>ملفات مفقودة</translation>
    </message>
    <message>
        <source>These entries are not file names inside the program folder:
%1</source>
        <translation>هذه الإدخالات ليست أسماء ملفات داخل مجلد البرنامج:
%1</translation>
    </message>
    <message>
        <source>Files not found:
%1
Looked in: %2</source>
        <translation>لم يتم العثور على الملفات:
%1
مكان البحث: %2</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES will refuse them.</source>
        <translation>%1
سيرفضها زر «تثبيت الملفات».</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES needs them in that folder.</source>
        <translation>%1
يحتاج زر «تثبيت الملفات» إلى وجودها في ذلك المجلد.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1 Start Vormalin Manager with &apos;Run as administrator&apos; to change this folder.</source>
        <translation>%1 شغّل Vormalin Manager باستخدام «تشغيل كمسؤول» لتغيير هذا المجلد.</translation>
    </message>
    <message>
        <source>The remembered folders could not be read: %1</source>
        <translation>تعذرت قراءة المجلدات المحفوظة: %1</translation>
    </message>
    <message>
        <source>The remembered folders file is damaged and could not be set aside: %1</source>
        <translation>ملف المجلدات المحفوظة تالف وتعذر نقله جانبًا: %1</translation>
    </message>
    <message>
        <source>The remembered folders file was damaged; it was set aside as &apos;%1&apos; and the added folders start empty.</source>
        <translation>كان ملف المجلدات المحفوظة تالفًا؛ فنُقل جانبًا باسم «%1» وتبدأ المجلدات المضافة فارغة.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>غير معروفة (%1)</translation>
    </message>
    <message>
        <source>%1 (portable)</source>
        <translation>%1 (نسخة محمولة)</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>مثبّت</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Partly installed (%1 of %2)</source>
        <translation>مثبّت جزئيًا (%1 من %2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: %1</source>
        <translation>يوجد مجلد في مكان ملف من الحزمة: %1</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in %1 any more: the folder was moved or deleted.</source>
        <translation>لم يعد هناك مجلد MQL5 في %1: نُقل المجلد أو حُذف.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>غير مثبّت</translation>
    </message>
    <message>
        <source>Differs from the kit: %1</source>
        <translation>يختلف عن الحزمة: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>مفقود: %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 و%2 أخرى</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Entry %1 of &apos;%2&apos; was left out: %3</source>
        <translation>تم تجاهل الإدخال %1 من &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>ليس نصًا</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a full path</source>
        <translation>&apos;%1&apos; ليس مسارًا كاملًا</translation>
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
        <translation>%1 (AppData، %2)</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>مشغول</translation>
    </message>
    <message>
        <source>The kit is in place, but the journal of the install could not be removed (%1); the next INSTALL FILES, UNINSTALL FILES or --recover finishes the install</source>
        <translation>الحزمة في مكانها، لكن تعذر حذف سجل التثبيت (%1)؛ سيُكمل التثبيتَ في المرة القادمة زر «تثبيت الملفات» أو «إزالة الملفات» أو --recover</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used, %1: &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5\Experts, MQL5\Indicators, MQL5\Scripts and MQL5\Profiles\Templates. Put back or delete them as you need, then delete the journal to use this terminal again.</source>
        <translation>لم يُستخدم سجل تثبيت متوقف، %1: «%2». النسخ السابقة التي نُقلت جانبًا، إن وُجدت، هي الملفات المخفية المسماة «.&lt;file name&gt;.&lt;number&gt;.part» بجوار أماكنها في MQL5\Experts وMQL5\Indicators وMQL5\Scripts وMQL5\Profiles\Templates. أعدها أو احذفها حسب حاجتك، ثم احذف السجل لاستخدام هذه المنصة مرة أخرى.</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>تالف (%1)</translation>
    </message>
    <message>
        <source>it was written by an older version of Vormalin Manager</source>
        <translation>كتبه إصدار أقدم من Vormalin Manager</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>تتعذر قراءته (%1)</translation>
    </message>
    <message>
        <source>it names a file outside the terminal&apos;s category folders: %1</source>
        <translation>يذكر ملفًا خارج مجلدات المستشارين الخبراء والمؤشرات والسكريبتات والقوالب في المنصة: %1</translation>
    </message>
    <message>
        <source>it names a file that is not one of its own: %1</source>
        <translation>يذكر ملفًا ليس من ملفاته: %1</translation>
    </message>
    <message>
        <source>finished the install interrupted at %1</source>
        <translation>اكتمل التثبيت الذي توقف في %1</translation>
    </message>
    <message>
        <source>put the earlier kit back</source>
        <translation>أُعيدت الحزمة السابقة</translation>
    </message>
    <message>
        <source>The install interrupted at %1 could not be finished or undone: %2. Nothing else was changed. Sort out these files, then delete the journal to use this terminal again: &apos;%3&apos;</source>
        <translation>تعذر إكمال التثبيت الذي توقف في %1 أو التراجع عنه: %2. لم يُغيَّر شيء آخر. عالج هذه الملفات، ثم احذف السجل لاستخدام هذه المنصة مرة أخرى: «%3»</translation>
    </message>
    <message>
        <source>this file system (FAT or exFAT) keeps no lasting file ids, so the files cannot be proved the install&apos;s own</source>
        <translation>نظام الملفات هذا (FAT أو exFAT) لا يحتفظ بمعرّفات ثابتة للملفات، لذا لا يمكن إثبات أن الملفات من هذا التثبيت</translation>
    </message>
    <message>
        <source>the folder is not the one the install worked in: &apos;%1&apos;</source>
        <translation>المجلد ليس المجلد الذي عمل فيه التثبيت: «%1»</translation>
    </message>
    <message>
        <source>the folder the install worked in is gone: &apos;%1&apos;</source>
        <translation>المجلد الذي عمل فيه التثبيت لم يعد موجودًا: «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed since, it is left as it is; the earlier copy is kept in &apos;%2&apos;</source>
        <translation>تغيّر «%1» منذ ذلك الحين، فتُرك كما هو؛ والنسخة السابقة محفوظة في «%2»</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; is no longer where it was set aside</source>
        <translation>لم تعد النسخة السابقة من «%1» في المكان الذي نُقلت إليه جانبًا</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the file the install made, it is left as it is</source>
        <translation>«%1» ليس الملف الذي أنشأه التثبيت، فتُرك كما هو</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; could not be put back (%2), it is kept in &apos;%3&apos;</source>
        <translation>تعذرت إعادة النسخة السابقة من «%1» (%2)، وهي محفوظة في «%3»</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Not followed, it is a link another account made and this run has administrator rights: &apos;%1&apos;</source>
        <translation>لم يُتبع: إنه رابط أنشأه حساب آخر، والبرنامج يعمل بصلاحيات المسؤول: «%1»</translation>
    </message>
    <message>
        <source>Made by another account: &apos;%1&apos;</source>
        <translation>أنشأه حساب آخر: «%1»</translation>
    </message>
    <message>
        <source>Busy: another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;</source>
        <translation>مشغول: نسخة أخرى من Vormalin Manager تعمل على هذه المنصة: «%1»</translation>
    </message>
    <message>
        <source>The lock file was not made by this program for this account: &apos;%1&apos;</source>
        <translation>ملف القفل لم ينشئه هذا البرنامج لهذا الحساب: «%1»</translation>
    </message>
    <message>
        <source>it holds nothing</source>
        <translation>لا يحتوي على شيء</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>تثبيت الملفات</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>إزالة الملفات</translation>
    </message>
    <message>
        <source>%1 and %2 will first finish the install interrupted at %3.</source>
        <translation>سيُكمل زرا «%1» و«%2» أولًا التثبيت الذي توقف في %3.</translation>
    </message>
    <message>
        <source>%1 and %2 will first put back the earlier kit of the install interrupted at %3.</source>
        <translation>سيُعيد زرا «%1» و«%2» أولًا الحزمة السابقة للتثبيت الذي توقف في %3.</translation>
    </message>
    <message>
        <source>The lock file belongs to the account &apos;%2&apos;, whose run here was interrupted: &apos;%1&apos;. Let that account run Vormalin Manager once on this terminal to finish it.</source>
        <translation>ملف القفل يخص الحساب «%2» الذي انقطع تشغيله هنا: «%1». دع هذا الحساب يشغّل Vormalin Manager مرة واحدة على هذه المنصة لإكماله.</translation>
    </message>
    <message>
        <source>A run with administrator (or root) rights was interrupted here and left its lock file: &apos;%1&apos;. Run Vormalin Manager once as administrator (or root) to finish it.</source>
        <translation>انقطع هنا تشغيل بصلاحيات المسؤول (أو root) وترك ملف القفل الخاص به: «%1». شغّل Vormalin Manager مرة واحدة كمسؤول (أو root) لإكماله.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>An install run as administrator (or root) was interrupted in this terminal. Run Vormalin Manager once as administrator (or root) to finish it: &apos;%1&apos;</source>
        <translation>انقطع في هذه المنصة تثبيت شُغّل بصلاحيات المسؤول (أو root). شغّل Vormalin Manager مرة واحدة بصلاحيات المسؤول (أو root) لإكماله: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 files, with names this long, make an install&apos;s journal larger than this program reads back: list fewer files or shorter names in installer_config.json</source>
        <translation>ملفات الحزمة البالغ عددها %1 بأسمائها الطويلة هذه تجعل سجل التثبيت أكبر مما يستطيع هذا البرنامج قراءته: اذكر ملفات أقل أو أسماء أقصر في installer_config.json</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file the kit beside the program lists, it is left as it is</source>
        <translation>&apos;%1&apos; ليس ملفًا تذكره الحزمة الموجودة بجانب البرنامج، وقد تُرك كما هو</translation>
    </message>
    <message>
        <source>Kit Not Signed</source>
        <translation>الحزمة غير موقّعة</translation>
    </message>
    <message>
        <source>Invalid Kit Signature</source>
        <translation>توقيع الحزمة غير صالح</translation>
    </message>
    <message>
        <source>Kit of Another Product</source>
        <translation>حزمة لمنتج آخر</translation>
    </message>
    <message>
        <source>Changed Kit Files</source>
        <translation>ملفات الحزمة مُغيَّرة</translation>
    </message>
    <message>
        <source>This kit is not signed by Vormalin.</source>
        <translation>هذه الحزمة غير موقّعة من Vormalin.</translation>
    </message>
    <message>
        <source>These entries are not in the kit Vormalin signed:
%1</source>
        <translation>هذه الإدخالات ليست ضمن الحزمة التي وقّعتها Vormalin:
%1</translation>
    </message>
    <message>
        <source>The kit&apos;s signature does not hold: %1
Download the kit again from Vormalin.</source>
        <translation>توقيع الحزمة غير صالح: %1
نزّل الحزمة مرة أخرى من Vormalin.</translation>
    </message>
    <message>
        <source>This kit was signed for another product (%1), not for Vormalin.</source>
        <translation>وُقّعت هذه الحزمة لمنتج آخر (%1)، وليس لـ Vormalin.</translation>
    </message>
    <message>
        <source>%1 is not the file Vormalin signed: download the kit again from Vormalin.</source>
        <translation>%1 ليس الملف الذي وقّعته Vormalin: نزّل الحزمة مرة أخرى من Vormalin.</translation>
    </message>
    <message>
        <source>These files are not the files Vormalin signed:
%1
Download the kit again from Vormalin.</source>
        <translation>هذه الملفات ليست الملفات التي وقّعتها Vormalin:
%1
نزّل الحزمة مرة أخرى من Vormalin.</translation>
    </message>
    <message>
        <source>%1 has no signature beside it (%2).</source>
        <translation>لا يوجد توقيع بجانب %1 ‏(%2).</translation>
    </message>
    <message>
        <source>%1 was changed, or signed by a key this program does not trust.</source>
        <translation>تم تغيير %1، أو وُقّع بمفتاح لا يثق به هذا البرنامج.</translation>
    </message>
    <message>
        <source>%1 is signed but not a kit manifest.</source>
        <translation>%1 موقّع، لكنه ليس بيان حزمة.</translation>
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
        <translation>تم الإلغاء</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: installed to %1 of %n terminals.</source>
        <translation>
            <numerusform>أُلغي: ثُبّت في %1 من %n منصة.</numerusform>
            <numerusform>أُلغي: ثُبّت في %1 من %n منصة.</numerusform>
            <numerusform>أُلغي: ثُبّت في %1 من %n منصتين.</numerusform>
            <numerusform>أُلغي: ثُبّت في %1 من %n منصات.</numerusform>
            <numerusform>أُلغي: ثُبّت في %1 من %n منصة.</numerusform>
            <numerusform>أُلغي: ثُبّت في %1 من %n منصة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: deleted files from %1 of %n terminals.</source>
        <translation>
            <numerusform>أُلغي: حُذفت الملفات من %1 من %n منصة.</numerusform>
            <numerusform>أُلغي: حُذفت الملفات من %1 من %n منصة.</numerusform>
            <numerusform>أُلغي: حُذفت الملفات من %1 من %n منصتين.</numerusform>
            <numerusform>أُلغي: حُذفت الملفات من %1 من %n منصات.</numerusform>
            <numerusform>أُلغي: حُذفت الملفات من %1 من %n منصة.</numerusform>
            <numerusform>أُلغي: حُذفت الملفات من %1 من %n منصة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Completed with Errors</source>
        <translation>اكتمل مع وجود أخطاء</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message numerus="yes">
        <source>Installed successfully to %n terminals.</source>
        <translation>
            <numerusform>تم التثبيت بنجاح في %n منصة.</numerusform>
            <numerusform>تم التثبيت بنجاح في %n منصة.</numerusform>
            <numerusform>تم التثبيت بنجاح في %n منصتين.</numerusform>
            <numerusform>تم التثبيت بنجاح في %n منصات.</numerusform>
            <numerusform>تم التثبيت بنجاح في %n منصة.</numerusform>
            <numerusform>تم التثبيت بنجاح في %n منصة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted files from %n terminals.</source>
        <translation>
            <numerusform>تم حذف الملفات من %n منصة.</numerusform>
            <numerusform>تم حذف الملفات من %n منصة.</numerusform>
            <numerusform>تم حذف الملفات من %n منصتين.</numerusform>
            <numerusform>تم حذف الملفات من %n منصات.</numerusform>
            <numerusform>تم حذف الملفات من %n منصة.</numerusform>
            <numerusform>تم حذف الملفات من %n منصة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>تم:</translation>
    </message>
    <message>
        <source>Cancelled, each left as it was:</source>
        <translation>أُلغي، وتُركت كل منصة كما كانت:</translation>
    </message>
    <message numerus="yes">
        <source>Failed on %n terminals:</source>
        <translation>
            <numerusform>فشل في %n منصة:</numerusform>
            <numerusform>فشل في %n منصة:</numerusform>
            <numerusform>فشل في %n منصتين:</numerusform>
            <numerusform>فشل في %n منصات:</numerusform>
            <numerusform>فشل في %n منصة:</numerusform>
            <numerusform>فشل في %n منصة:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found: %n terminals.</source>
        <translation>
            <numerusform>غير موجود: %n منصة.</numerusform>
            <numerusform>غير موجود: %n منصة.</numerusform>
            <numerusform>غير موجود: %n منصتان.</numerusform>
            <numerusform>غير موجود: %n منصات.</numerusform>
            <numerusform>غير موجود: %n منصة.</numerusform>
            <numerusform>غير موجود: %n منصة.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;Remove from List&quot; (right-click the row) takes such a folder off the list.</source>
        <translation>يزيل «إزالة من القائمة» (النقر بزر الماوس الأيمن على الصف) مثل هذا المجلد من القائمة.</translation>
    </message>
    <message>
        <source>Interrupted installs put right first:</source>
        <translation>عمليات تثبيت متوقفة عولجت أولًا:</translation>
    </message>
</context>
<context>
    <name>TooltipText</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>Missing:</source>
        <translation>مفقود:</translation>
    </message>
    <message>
        <source>Differs from the kit:</source>
        <translation>يختلف عن الحزمة:</translation>
    </message>
</context>
<context>
    <name>installer::AddedFolderCommands</name>
    <message>
        <source>There is no folder for this user&apos;s settings.</source>
        <translation>لا يوجد مجلد لإعدادات هذا المستخدم.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Could not remember the added folders.</source>
        <translation>تعذر حفظ المجلدات المضافة.</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>إضافة مجلد</translation>
    </message>
    <message>
        <source>%1
holds no MQL5 folder, so it is not a MetaTrader 5 data folder. Choose the folder that holds MQL5 (for a portable terminal, its installation folder).</source>
        <translation>%1
لا يحتوي على مجلد MQL5، لذا فهو ليس مجلد بيانات MetaTrader 5. اختر المجلد الذي يحتوي على MQL5 (وللمنصة المحمولة: مجلد تثبيتها).</translation>
    </message>
    <message>
        <source>%1
is already in the list.</source>
        <translation>%1
موجود بالفعل في القائمة.</translation>
    </message>
</context>
<context>
    <name>installer::InstallPage</name>
    <message>
        <source>Select Brokers</source>
        <translation>اختر الوسطاء</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>منصات MT5</translation>
    </message>
    <message>
        <source>No MT5 Terminals found.</source>
        <translation>لم يتم العثور على منصات MT5.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>إضافة مجلد…</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>تثبيت الملفات</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>إزالة الملفات</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>أماكن البحث:</translation>
    </message>
    <message>
        <source>If a terminal is kept elsewhere, add its folder with “Add Folder…”.</source>
        <translation>إذا كانت المنصة في مكان آخر، فأضف مجلدها باستخدام «إضافة مجلد…».</translation>
    </message>
</context>
<context>
    <name>installer::MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>installer::ModernInstallerApp</name>
    <message>
        <source>Vormalin Manager (Reset Support)</source>
        <translation>Vormalin Manager (مع إعادة التعيين)</translation>
    </message>
    <message>
        <source>© 2026 Vormalin. All rights reserved.</source>
        <translation>© 2026 Vormalin. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>التثبيت</translation>
    </message>
    <message>
        <source>File Settings</source>
        <translation>إعدادات الملفات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Please select at least one broker.</source>
        <translation>يرجى اختيار وسيط واحد على الأقل.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Delete files from selected terminals?</source>
        <translation>هل تريد حذف الملفات من المنصات المحددة؟</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>تم حفظ الإعدادات بنجاح!</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>تأكيد إعادة التعيين</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all file lists to default?
This will overwrite your current saved settings.</source>
        <translation>هل تريد بالتأكيد إعادة تعيين كل قوائم الملفات إلى الوضع الافتراضي؟
سيؤدي هذا إلى استبدال إعداداتك المحفوظة حاليًا.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة التعيين</translation>
    </message>
    <message>
        <source>Settings have been reset to default.</source>
        <translation>تمت إعادة تعيين الإعدادات إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Could not save settings.</source>
        <translation>تعذر حفظ الإعدادات.</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>إلغاء؟</translation>
    </message>
    <message>
        <source>Files are still being installed.
Cancel the rest and close the window once the terminal in progress is finished or put back as it was?</source>
        <translation>لا يزال تثبيت الملفات جاريًا.
هل تريد إلغاء الباقي وإغلاق النافذة بعد اكتمال المنصة الجارية أو إعادتها كما كانت؟</translation>
    </message>
    <message>
        <source>Files are still being deleted.
Cancel the rest and close the window once the terminal in progress is done?</source>
        <translation>لا يزال حذف الملفات جاريًا.
هل تريد إلغاء الباقي وإغلاق النافذة بعد اكتمال المنصة الجارية؟</translation>
    </message>
    <message>
        <source>Install it anyway?</source>
        <translation>هل تريد تثبيتها على أي حال؟</translation>
    </message>
</context>
<context>
    <name>installer::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>جارٍ التثبيت</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>جارٍ الإزالة</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>terminals</comment>
        <extracomment>Which terminal of how many is in progress: &quot;3 of 12&quot;.</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>جارٍ البدء…</translation>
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
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>جارٍ الإلغاء…</translation>
    </message>
    <message>
        <source>The terminal in progress is finished or put back as it was first.</source>
        <translation>تُكمَل المنصة الجارية أولًا أو تُعاد كما كانت.</translation>
    </message>
    <message>
        <source>Closing…</source>
        <translation>جارٍ الإغلاق…</translation>
    </message>
    <message>
        <source>Comparing</source>
        <extracomment>An install compares the terminal&apos;s copies with the kit before it writes anything.</extracomment>
        <translation>جارٍ المقارنة</translation>
    </message>
    <message>
        <source>Checking the kit…</source>
        <extracomment>Before the first terminal, the kit files are read and checked against the vendor&apos;s signature.</extracomment>
        <translation>جارٍ فحص الحزمة…</translation>
    </message>
</context>
<context>
    <name>installer::SettingsPage</name>
    <message>
        <source>Expert Advisors List (.ex5)</source>
        <translation>قائمة المستشارين الخبراء (.ex5)</translation>
    </message>
    <message>
        <source>Indicators List</source>
        <translation>قائمة المؤشرات</translation>
    </message>
    <message>
        <source>Scripts List</source>
        <translation>قائمة السكريبتات</translation>
    </message>
    <message>
        <source>Templates List</source>
        <translation>قائمة القوالب</translation>
    </message>
    <message>
        <source>SAVE SETTINGS</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>RESET DEFAULTS</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>A command is running</source>
        <translation>يجري تنفيذ أمر</translation>
    </message>
    <message>
        <source>Not in the kit Vormalin signed: %1</source>
        <extracomment>Under a File Settings box: its entries that are not in the kit Vormalin signed.</extracomment>
        <translation>ليس في الحزمة التي وقّعتها Vormalin: %1</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListModel</name>
    <message>
        <source>also runs portable from %1</source>
        <translation>تعمل أيضًا كنسخة محمولة من %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>This folder holds no MQL5 folder any more: it was moved or deleted. &quot;Remove from List&quot; (right-click, or the Delete key) takes it off the list.</source>
        <translation>لم يعد هذا المجلد يحتوي على مجلد MQL5: نُقل أو حُذف. يزيله «إزالة من القائمة» (النقر بزر الماوس الأيمن أو مفتاح Delete) من القائمة.</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListView</name>
    <message>
        <source>Remove from List</source>
        <translation>إزالة من القائمة</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>منصات MT5</translation>
    </message>
    <message>
        <source>Refresh Statuses</source>
        <translation>تحديث الحالات</translation>
    </message>
</context>
<context>
    <name>installer::TextBoxMenu</name>
    <message>
        <source>%1 menu</source>
        <extracomment>The name screen readers give the menu of a list box; %1 is the box&apos;s label.</extracomment>
        <translation>قائمة %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
</TS>
