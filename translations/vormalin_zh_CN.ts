<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>FailureText</name>
    <message>
        <source>&apos;%1&apos; is open in MetaTrader 5 (%2). Close MetaTrader 5, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the MetaTrader program that holds it (terminal64.exe), %3 the button.</extracomment>
        <translation>“%1”已在 MetaTrader 5（%2）中打开。请关闭 MetaTrader 5，然后再次点击“%3”。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in %2. Close %2, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the program that holds it, %3 the button that runs the command.</extracomment>
        <translation>“%1”已在 %2 中打开。请关闭 %2，然后再次点击“%3”。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in another program. Close that program, then click %2 again.</source>
        <extracomment>%1 a kit file, %2 the button that runs the command.</extracomment>
        <translation>“%1”已在另一个程序中打开。请关闭该程序，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: &apos;%1&apos;. Delete or rename that folder, then click %2 again.</source>
        <translation>套件文件的位置上是一个文件夹：“%1”。请删除或重命名该文件夹，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>This account may not change &apos;%1&apos;. Ask the computer&apos;s administrator for the rights to it, then click %2 again.</source>
        <translation>此帐户无权更改“%1”。请向计算机管理员申请相应权限，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies on a drive or in a folder that can only be read. Make it writable, then click %2 again.</source>
        <translation>“%1”位于只读的驱动器或文件夹中。请使其可写，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>The disk is full: &apos;%1&apos; could not be written. Free some space on it, then click %2 again.</source>
        <translation>磁盘已满：无法写入“%1”。请释放一些空间，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>The path is too long for the system: &apos;%1&apos;. Move the terminal to a shorter folder, then click %2 again.</source>
        <translation>路径对系统来说太长：“%1”。请将交易终端移到路径较短的文件夹，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>Links lead round in a circle at &apos;%1&apos;. Remove or mend the link, then click %2 again.</source>
        <translation>“%1”处的链接形成了循环。请删除或修复该链接，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is gone: it was moved or deleted meanwhile. Check the terminal&apos;s folder, then click %2 again.</source>
        <translation>“%1”已不存在：它在处理期间被移动或删除。请检查交易终端的文件夹，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be changed. Check it, then click %2 again.</source>
        <translation>无法更改“%1”。请检查它，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>Only an administrator may change &apos;%1&apos;. Start Vormalin Manager with &apos;Run as administrator&apos;, then click %2 again.</source>
        <extracomment>%1 the file or folder, %2 the button that runs the command.</extracomment>
        <translation>只有管理员才能更改“%1”。请用“以管理员身份运行”启动 Vormalin Manager，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link another account made, and a run with administrator rights does not follow it. Remove the link, then click %2 again.</source>
        <extracomment>%1 the link, %2 the button that runs the command.</extracomment>
        <translation>“%1”是另一个帐户创建的链接，以管理员权限运行时不会跟随它。请删除该链接，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>Another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;. Wait until it has finished, then click %2 again.</source>
        <extracomment>%1 the terminal&apos;s folder, %2 the button that runs the command.</extracomment>
        <translation>另一个 Vormalin Manager 正在处理此交易终端：“%1”。请等它完成，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>The lock file &apos;%1&apos; was not made by this program for this account. Delete it, then click %2 again.</source>
        <translation>锁文件“%1”不是本程序为此帐户创建的。请删除它，然后再次点击“%2”。</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used (%1): &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5. Put them back or delete them as you need, delete the journal, then click %3 again.</source>
        <extracomment>%1 why the journal was not used, %2 the journal file, %3 the button that runs the command.</extracomment>
        <translation>未使用中断安装的日志（%1）：“%2”。它预留的早先副本（如有）是位于 MQL5 中原位置旁、名为“.&lt;文件名&gt;.&lt;编号&gt;.part”的隐藏文件。请按需放回或删除它们，删除日志，然后再次点击“%3”。</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in &apos;%1&apos; any more: the folder was moved or deleted. Add it again where it is now, or remove it from the list.</source>
        <extracomment>%1 a folder the user added to the list.</extracomment>
        <translation>“%1”中已不再有 MQL5 文件夹：该文件夹已被移动或删除。请从其新位置重新添加，或将其从列表中移除。</translation>
    </message>
</context>
<context>
    <name>KitLine</name>
    <message>
        <source>Kit %1 · signed by Vormalin</source>
        <translation>套件 %1 · 由 Vormalin 签名</translation>
    </message>
    <message>
        <source>Kit %1 · files changed: %2</source>
        <translation>套件 %1 · 已更改的文件：%2</translation>
    </message>
    <message>
        <source>Kit %1 · entries not signed: %2</source>
        <translation>套件 %1 · 未签名的条目：%2</translation>
    </message>
    <message>
        <source>Kit signature does not hold</source>
        <translation>套件签名无效</translation>
    </message>
    <message>
        <source>Kit of another product</source>
        <translation>其他产品的套件</translation>
    </message>
    <message>
        <source>Kit not signed</source>
        <translation>套件未签名</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1: &apos;%2&apos;</source>
        <translation>%1：“%2”</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; (%3)</source>
        <translation>%1：“%2”（%3）</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, a pipe or a device): &apos;%1&apos;</source>
        <translation>不是普通文件（文件夹、管道或设备）：“%1”</translation>
    </message>
    <message>
        <source>Larger than %1 bytes: &apos;%2&apos;</source>
        <translation>大于 %1 字节：“%2”</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>被其他程序占用</translation>
    </message>
    <message>
        <source>in use by %1: close MetaTrader 5 and try again</source>
        <translation>被 %1 占用：请关闭 MetaTrader 5 后重试</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>被 %1 占用</translation>
    </message>
    <message>
        <source>Invalid File Names</source>
        <translation>无效的文件名</translation>
    </message>
    <message>
        <source>Missing Files</source>
        <translation>缺少文件</translation>
    </message>
    <message>
        <source>These entries are not file names inside the program folder:
%1</source>
        <translation>以下条目不是程序文件夹中的文件名：
%1</translation>
    </message>
    <message>
        <source>Files not found:
%1
Looked in: %2</source>
        <translation>未找到文件：
%1
查找位置：%2</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES will refuse them.</source>
        <translation>%1
“安装文件”将拒绝这些条目。</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES needs them in that folder.</source>
        <translation>%1
“安装文件”需要这些文件位于该文件夹中。</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1 Start Vormalin Manager with &apos;Run as administrator&apos; to change this folder.</source>
        <translation>%1 要更改此文件夹，请用“以管理员身份运行”启动 Vormalin Manager。</translation>
    </message>
    <message>
        <source>The remembered folders could not be read: %1</source>
        <translation>无法读取已添加的文件夹列表：%1</translation>
    </message>
    <message>
        <source>The remembered folders file is damaged and could not be set aside: %1</source>
        <translation>已添加文件夹的列表文件已损坏，且无法重命名备份：%1</translation>
    </message>
    <message>
        <source>The remembered folders file was damaged; it was set aside as &apos;%1&apos; and the added folders start empty.</source>
        <translation>已添加文件夹的列表文件已损坏；已将其重命名为“%1”备份，已添加的文件夹列表重新开始。</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>未知（%1）</translation>
    </message>
    <message>
        <source>%1 (portable)</source>
        <translation>%1（便携模式）</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Partly installed (%1 of %2)</source>
        <translation>部分安装（%1/%2）</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: %1</source>
        <translation>套件文件的位置上是一个文件夹：%1</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in %1 any more: the folder was moved or deleted.</source>
        <translation>%1 中已不再有 MQL5 文件夹：该文件夹已被移动或删除。</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Differs from the kit: %1</source>
        <translation>与套件不同：%1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>缺少：%1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 及另外 %2 个</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Entry %1 of &apos;%2&apos; was left out: %3</source>
        <translation>“%2”的第 %1 项已被忽略：%3</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>它不是文本</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>它为空</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a full path</source>
        <translation>“%1”不是完整路径</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 (AppData)</source>
        <translation>%1（AppData）</translation>
    </message>
    <message>
        <source>%1 (AppData, %2)</source>
        <translation>%1（AppData，%2）</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>占用中</translation>
    </message>
    <message>
        <source>The kit is in place, but the journal of the install could not be removed (%1); the next INSTALL FILES, UNINSTALL FILES or --recover finishes the install</source>
        <translation>套件已就位，但无法删除本次安装的日志（%1）；下次“安装文件”、“卸载文件”或 --recover 将完成此次安装</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used, %1: &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5\Experts, MQL5\Indicators, MQL5\Scripts and MQL5\Profiles\Templates. Put back or delete them as you need, then delete the journal to use this terminal again.</source>
        <translation>未使用中断安装的日志，%1：“%2”。安装时另存的旧副本（如有）是 MQL5\Experts、MQL5\Indicators、MQL5\Scripts 和 MQL5\Profiles\Templates 中原位置旁名为“.&lt;file name&gt;.&lt;number&gt;.part”的隐藏文件。请按需将其放回或删除，然后删除该日志，即可再次使用此交易终端。</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>它已损坏（%1）</translation>
    </message>
    <message>
        <source>it was written by an older version of Vormalin Manager</source>
        <translation>它由旧版 Vormalin Manager 写入</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>无法读取它（%1）</translation>
    </message>
    <message>
        <source>it names a file outside the terminal&apos;s category folders: %1</source>
        <translation>它记录了交易终端 EA交易、指标、脚本和模板文件夹之外的文件：%1</translation>
    </message>
    <message>
        <source>it names a file that is not one of its own: %1</source>
        <translation>它记录了不属于它的文件：%1</translation>
    </message>
    <message>
        <source>finished the install interrupted at %1</source>
        <translation>已完成于 %1 中断的安装</translation>
    </message>
    <message>
        <source>put the earlier kit back</source>
        <translation>已恢复之前的套件</translation>
    </message>
    <message>
        <source>The install interrupted at %1 could not be finished or undone: %2. Nothing else was changed. Sort out these files, then delete the journal to use this terminal again: &apos;%3&apos;</source>
        <translation>于 %1 中断的安装既无法完成也无法撤销：%2。其他内容均未更改。请处理好这些文件，然后删除日志，即可再次使用此交易终端：“%3”</translation>
    </message>
    <message>
        <source>this file system (FAT or exFAT) keeps no lasting file ids, so the files cannot be proved the install&apos;s own</source>
        <translation>此文件系统（FAT 或 exFAT）不保留持久的文件 ID，因此无法证明这些文件属于本次安装</translation>
    </message>
    <message>
        <source>the folder is not the one the install worked in: &apos;%1&apos;</source>
        <translation>该文件夹不是安装时使用的文件夹：“%1”</translation>
    </message>
    <message>
        <source>the folder the install worked in is gone: &apos;%1&apos;</source>
        <translation>安装时使用的文件夹已不存在：“%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed since, it is left as it is; the earlier copy is kept in &apos;%2&apos;</source>
        <translation>“%1”此后已被更改，保持原样；旧副本保存在“%2”中</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; is no longer where it was set aside</source>
        <translation>“%1”的旧副本已不在另存的位置</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the file the install made, it is left as it is</source>
        <translation>“%1”不是安装创建的文件，保持原样</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; could not be put back (%2), it is kept in &apos;%3&apos;</source>
        <translation>无法放回“%1”的旧副本（%2），它保存在“%3”中</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>Not followed, it is a link another account made and this run has administrator rights: &apos;%1&apos;</source>
        <translation>未跟随：这是其他账户创建的链接，而本程序正以管理员权限运行：“%1”</translation>
    </message>
    <message>
        <source>Made by another account: &apos;%1&apos;</source>
        <translation>由其他账户创建：“%1”</translation>
    </message>
    <message>
        <source>Busy: another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;</source>
        <translation>占用中：另一个 Vormalin Manager 正在处理此交易终端：“%1”</translation>
    </message>
    <message>
        <source>The lock file was not made by this program for this account: &apos;%1&apos;</source>
        <translation>锁文件不是此程序为此账户创建的：“%1”</translation>
    </message>
    <message>
        <source>it holds nothing</source>
        <translation>它不含任何内容</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>安装文件</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>卸载文件</translation>
    </message>
    <message>
        <source>%1 and %2 will first finish the install interrupted at %3.</source>
        <translation>“%1”和“%2”将先完成于 %3 中断的安装。</translation>
    </message>
    <message>
        <source>%1 and %2 will first put back the earlier kit of the install interrupted at %3.</source>
        <translation>“%1”和“%2”将先撤销于 %3 中断的安装，恢复之前的套件。</translation>
    </message>
    <message>
        <source>The lock file belongs to the account &apos;%2&apos;, whose run here was interrupted: &apos;%1&apos;. Let that account run Vormalin Manager once on this terminal to finish it.</source>
        <translation>锁文件属于账户“%2”，该账户在此处的运行被中断：“%1”。请让该账户在此交易终端上运行一次 Vormalin Manager 以完成它。</translation>
    </message>
    <message>
        <source>A run with administrator (or root) rights was interrupted here and left its lock file: &apos;%1&apos;. Run Vormalin Manager once as administrator (or root) to finish it.</source>
        <translation>一次具有管理员（或 root）权限的运行在此处被中断，并留下了锁文件：“%1”。请以管理员（或 root）身份运行一次 Vormalin Manager 以完成它。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>An install run as administrator (or root) was interrupted in this terminal. Run Vormalin Manager once as administrator (or root) to finish it: &apos;%1&apos;</source>
        <translation>此终端中以管理员（或 root）身份运行的安装被中断。请以管理员（或 root）身份运行一次 Vormalin Manager 以完成它：&apos;%1&apos;</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 files, with names this long, make an install&apos;s journal larger than this program reads back: list fewer files or shorter names in installer_config.json</source>
        <translation>套件的 %1 个文件及其如此长的名称会使安装日志超出本程序能读回的大小：请在 installer_config.json 中列出更少的文件或更短的名称</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file the kit beside the program lists, it is left as it is</source>
        <translation>&apos;%1&apos; 不是程序旁边的套件所列的文件，保持原样</translation>
    </message>
    <message>
        <source>Kit Not Signed</source>
        <translation>套件未签名</translation>
    </message>
    <message>
        <source>Invalid Kit Signature</source>
        <translation>套件签名无效</translation>
    </message>
    <message>
        <source>Kit of Another Product</source>
        <translation>其他产品的套件</translation>
    </message>
    <message>
        <source>Changed Kit Files</source>
        <translation>套件文件已更改</translation>
    </message>
    <message>
        <source>This kit is not signed by Vormalin.</source>
        <translation>此套件未经 Vormalin 签名。</translation>
    </message>
    <message>
        <source>These entries are not in the kit Vormalin signed:
%1</source>
        <translation>以下条目不在 Vormalin 签名的套件中：
%1</translation>
    </message>
    <message>
        <source>The kit&apos;s signature does not hold: %1
Download the kit again from Vormalin.</source>
        <translation>套件签名无效：%1
请从 Vormalin 重新下载套件。</translation>
    </message>
    <message>
        <source>This kit was signed for another product (%1), not for Vormalin.</source>
        <translation>此套件是为其他产品（%1）签名的，而不是为 Vormalin。</translation>
    </message>
    <message>
        <source>%1 is not the file Vormalin signed: download the kit again from Vormalin.</source>
        <translation>%1 不是 Vormalin 签名的文件：请从 Vormalin 重新下载套件。</translation>
    </message>
    <message>
        <source>These files are not the files Vormalin signed:
%1
Download the kit again from Vormalin.</source>
        <translation>以下文件不是 Vormalin 签名的文件：
%1
请从 Vormalin 重新下载套件。</translation>
    </message>
    <message>
        <source>%1 has no signature beside it (%2).</source>
        <translation>%1 旁边没有签名（%2）。</translation>
    </message>
    <message>
        <source>%1 was changed, or signed by a key this program does not trust.</source>
        <translation>%1 已被更改，或由本程序不信任的密钥签名。</translation>
    </message>
    <message>
        <source>%1 is signed but not a kit manifest.</source>
        <translation>%1 已签名，但不是套件清单。</translation>
    </message>
</context>
<context>
    <name>ResultBoxes</name>
    <message>
        <source>%1: %2</source>
        <extracomment>One terminal in a result box: %1 is the terminal&apos;s name, %2 what became of it.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: installed to %1 of %n terminals.</source>
        <translation>
            <numerusform>已取消：已安装到 %n 个交易终端中的 %1 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: deleted files from %1 of %n terminals.</source>
        <translation>
            <numerusform>已取消：已从 %n 个交易终端中的 %1 个删除文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Completed with Errors</source>
        <translation>已完成，但有错误</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message numerus="yes">
        <source>Installed successfully to %n terminals.</source>
        <translation>
            <numerusform>已成功安装到 %n 个交易终端。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted files from %n terminals.</source>
        <translation>
            <numerusform>已从 %n 个交易终端中删除文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>已完成：</translation>
    </message>
    <message>
        <source>Cancelled, each left as it was:</source>
        <translation>已取消，均保持原样：</translation>
    </message>
    <message numerus="yes">
        <source>Failed on %n terminals:</source>
        <translation>
            <numerusform>%n 个交易终端失败：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found: %n terminals.</source>
        <translation>
            <numerusform>未找到：%n 个交易终端。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;Remove from List&quot; (right-click the row) takes such a folder off the list.</source>
        <translation>“从列表中移除”（右键单击该行）可将此类文件夹从列表中移除。</translation>
    </message>
    <message>
        <source>Interrupted installs put right first:</source>
        <translation>已先处理中断的安装：</translation>
    </message>
</context>
<context>
    <name>TooltipText</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>以及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Missing:</source>
        <translation>缺少：</translation>
    </message>
    <message>
        <source>Differs from the kit:</source>
        <translation>与套件不同：</translation>
    </message>
</context>
<context>
    <name>installer::AddedFolderCommands</name>
    <message>
        <source>There is no folder for this user&apos;s settings.</source>
        <translation>没有用于保存此用户设置的文件夹。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not remember the added folders.</source>
        <translation>无法保存已添加的文件夹。</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>%1
holds no MQL5 folder, so it is not a MetaTrader 5 data folder. Choose the folder that holds MQL5 (for a portable terminal, its installation folder).</source>
        <translation>%1
中没有 MQL5 文件夹，因此不是 MetaTrader 5 的数据文件夹。请选择包含 MQL5 的文件夹（便携模式的交易终端请选择其安装文件夹）。</translation>
    </message>
    <message>
        <source>%1
is already in the list.</source>
        <translation>%1
已在列表中。</translation>
    </message>
</context>
<context>
    <name>installer::InstallPage</name>
    <message>
        <source>Select Brokers</source>
        <translation>选择经纪商</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>MT5 交易终端</translation>
    </message>
    <message>
        <source>No MT5 Terminals found.</source>
        <translation>未找到 MT5 交易终端。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>安装文件</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>卸载文件</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>已查找的位置：</translation>
    </message>
    <message>
        <source>If a terminal is kept elsewhere, add its folder with “Add Folder…”.</source>
        <translation>如果交易终端位于其他位置，请用“添加文件夹…”添加其文件夹。</translation>
    </message>
</context>
<context>
    <name>installer::MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>installer::ModernInstallerApp</name>
    <message>
        <source>Vormalin Manager (Reset Support)</source>
        <translation>Vormalin Manager（支持重置）</translation>
    </message>
    <message>
        <source>© 2026 Vormalin. All rights reserved.</source>
        <translation>© 2026 Vormalin。保留所有权利。</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>File Settings</source>
        <translation>文件设置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select at least one broker.</source>
        <translation>请至少选择一个经纪商。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete files from selected terminals?</source>
        <translation>要从所选交易终端中删除文件吗？</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>设置已成功保存！</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>确认重置</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all file lists to default?
This will overwrite your current saved settings.</source>
        <translation>确定要将所有文件列表重置为默认值吗？
这将覆盖您当前保存的设置。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>已重置</translation>
    </message>
    <message>
        <source>Settings have been reset to default.</source>
        <translation>设置已重置为默认值。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not save settings.</source>
        <translation>无法保存设置。</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>要取消吗？</translation>
    </message>
    <message>
        <source>Files are still being installed.
Cancel the rest and close the window once the terminal in progress is finished or put back as it was?</source>
        <translation>仍在安装文件。
要取消剩余部分，并在当前交易终端完成或恢复原样后关闭窗口吗？</translation>
    </message>
    <message>
        <source>Files are still being deleted.
Cancel the rest and close the window once the terminal in progress is done?</source>
        <translation>仍在删除文件。
要取消剩余部分，并在当前交易终端完成后关闭窗口吗？</translation>
    </message>
    <message>
        <source>Install it anyway?</source>
        <translation>仍要安装吗？</translation>
    </message>
</context>
<context>
    <name>installer::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>正在卸载</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>terminals</comment>
        <extracomment>Which terminal of how many is in progress: &quot;3 of 12&quot;.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>正在启动…</translation>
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
        <translation>正在取消…</translation>
    </message>
    <message>
        <source>The terminal in progress is finished or put back as it was first.</source>
        <translation>先完成当前交易终端，或将其恢复原样。</translation>
    </message>
    <message>
        <source>Closing…</source>
        <translation>正在关闭…</translation>
    </message>
    <message>
        <source>Comparing</source>
        <extracomment>An install compares the terminal&apos;s copies with the kit before it writes anything.</extracomment>
        <translation>正在比较</translation>
    </message>
    <message>
        <source>Checking the kit…</source>
        <extracomment>Before the first terminal, the kit files are read and checked against the vendor&apos;s signature.</extracomment>
        <translation>正在检查套件…</translation>
    </message>
</context>
<context>
    <name>installer::SettingsPage</name>
    <message>
        <source>Expert Advisors List (.ex5)</source>
        <translation>EA交易列表（.ex5）</translation>
    </message>
    <message>
        <source>Indicators List</source>
        <translation>指标列表</translation>
    </message>
    <message>
        <source>Scripts List</source>
        <translation>脚本列表</translation>
    </message>
    <message>
        <source>Templates List</source>
        <translation>模板列表</translation>
    </message>
    <message>
        <source>SAVE SETTINGS</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>有未保存的更改</translation>
    </message>
    <message>
        <source>RESET DEFAULTS</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>A command is running</source>
        <translation>正在执行命令</translation>
    </message>
    <message>
        <source>Not in the kit Vormalin signed: %1</source>
        <extracomment>Under a File Settings box: its entries that are not in the kit Vormalin signed.</extracomment>
        <translation>不在 Vormalin 签名的套件中：%1</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListModel</name>
    <message>
        <source>also runs portable from %1</source>
        <translation>也以便携模式从 %1 运行</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>This folder holds no MQL5 folder any more: it was moved or deleted. &quot;Remove from List&quot; (right-click, or the Delete key) takes it off the list.</source>
        <translation>此文件夹中已不再有 MQL5 文件夹：它已被移动或删除。“从列表中移除”（右键单击或按 Delete 键）可将其从列表中移除。</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListView</name>
    <message>
        <source>Remove from List</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>MT5 交易终端</translation>
    </message>
    <message>
        <source>Refresh Statuses</source>
        <translation>刷新状态</translation>
    </message>
</context>
<context>
    <name>installer::TextBoxMenu</name>
    <message>
        <source>%1 menu</source>
        <extracomment>The name screen readers give the menu of a list box; %1 is the box&apos;s label.</extracomment>
        <translation>%1 菜单</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
</TS>
