<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>FailureText</name>
    <message>
        <source>&apos;%1&apos; is open in MetaTrader 5 (%2). Close MetaTrader 5, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the MetaTrader program that holds it (terminal64.exe), %3 the button.</extracomment>
        <translation>「%1」は MetaTrader 5（%2）で開かれています。MetaTrader 5 を閉じてから、もう一度「%3」をクリックしてください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in %2. Close %2, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the program that holds it, %3 the button that runs the command.</extracomment>
        <translation>「%1」は %2 で開かれています。%2 を閉じてから、もう一度「%3」をクリックしてください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in another program. Close that program, then click %2 again.</source>
        <extracomment>%1 a kit file, %2 the button that runs the command.</extracomment>
        <translation>「%1」は別のプログラムで開かれています。そのプログラムを閉じてから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: &apos;%1&apos;. Delete or rename that folder, then click %2 again.</source>
        <translation>キットのファイルがあるべき場所にフォルダがあります: 「%1」。そのフォルダを削除するか名前を変えてから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>This account may not change &apos;%1&apos;. Ask the computer&apos;s administrator for the rights to it, then click %2 again.</source>
        <translation>このアカウントには「%1」を変更する権限がありません。コンピューターの管理者に権限を依頼してから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies on a drive or in a folder that can only be read. Make it writable, then click %2 again.</source>
        <translation>「%1」は読み取り専用のドライブまたはフォルダにあります。書き込み可能にしてから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>The disk is full: &apos;%1&apos; could not be written. Free some space on it, then click %2 again.</source>
        <translation>ディスクがいっぱいです: 「%1」を書き込めませんでした。空き容量を作ってから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>The path is too long for the system: &apos;%1&apos;. Move the terminal to a shorter folder, then click %2 again.</source>
        <translation>パスがシステムには長すぎます: 「%1」。ターミナルをもっと短いパスのフォルダへ移してから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>Links lead round in a circle at &apos;%1&apos;. Remove or mend the link, then click %2 again.</source>
        <translation>「%1」のリンクが循環しています。リンクを削除または修正してから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is gone: it was moved or deleted meanwhile. Check the terminal&apos;s folder, then click %2 again.</source>
        <translation>「%1」がありません: 処理中に移動または削除されました。ターミナルのフォルダを確認してから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be changed. Check it, then click %2 again.</source>
        <translation>「%1」を変更できませんでした。確認してから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>Only an administrator may change &apos;%1&apos;. Start Vormalin Manager with &apos;Run as administrator&apos;, then click %2 again.</source>
        <extracomment>%1 the file or folder, %2 the button that runs the command.</extracomment>
        <translation>「%1」を変更できるのは管理者だけです。「管理者として実行」で Vormalin Manager を起動してから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link another account made, and a run with administrator rights does not follow it. Remove the link, then click %2 again.</source>
        <extracomment>%1 the link, %2 the button that runs the command.</extracomment>
        <translation>「%1」は別のアカウントが作成したリンクで、管理者権限での実行ではたどりません。リンクを削除してから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>Another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;. Wait until it has finished, then click %2 again.</source>
        <extracomment>%1 the terminal&apos;s folder, %2 the button that runs the command.</extracomment>
        <translation>別の Vormalin Manager がこのターミナルで処理中です: 「%1」。終わるのを待ってから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>The lock file &apos;%1&apos; was not made by this program for this account. Delete it, then click %2 again.</source>
        <translation>ロックファイル「%1」は、このアカウント用にこのプログラムが作成したものではありません。削除してから、もう一度「%2」をクリックしてください。</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used (%1): &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5. Put them back or delete them as you need, delete the journal, then click %3 again.</source>
        <extracomment>%1 why the journal was not used, %2 the journal file, %3 the button that runs the command.</extracomment>
        <translation>中断されたインストールのジャーナルは使用されませんでした（%1）: 「%2」。退避された以前のコピーがあれば、MQL5 内の元の場所の隣にある「.&lt;ファイル名&gt;.&lt;番号&gt;.part」という名前の隠しファイルです。必要に応じて元に戻すか削除し、ジャーナルを削除してから、もう一度「%3」をクリックしてください。</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in &apos;%1&apos; any more: the folder was moved or deleted. Add it again where it is now, or remove it from the list.</source>
        <extracomment>%1 a folder the user added to the list.</extracomment>
        <translation>「%1」に MQL5 フォルダーがなくなりました: フォルダーが移動または削除されています。今の場所から追加し直すか、一覧から削除してください。</translation>
    </message>
</context>
<context>
    <name>KitLine</name>
    <message>
        <source>Kit %1 · signed by Vormalin</source>
        <translation>キット %1 · Vormalin の署名済み</translation>
    </message>
    <message>
        <source>Kit %1 · files changed: %2</source>
        <translation>キット %1 · 変更されたファイル: %2</translation>
    </message>
    <message>
        <source>Kit %1 · entries not signed: %2</source>
        <translation>キット %1 · 署名のない項目: %2</translation>
    </message>
    <message>
        <source>Kit signature does not hold</source>
        <translation>キットの署名が無効です</translation>
    </message>
    <message>
        <source>Kit of another product</source>
        <translation>別製品のキット</translation>
    </message>
    <message>
        <source>Kit not signed</source>
        <translation>キットは署名されていません</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>%1: &apos;%2&apos;</source>
        <translation>%1: 「%2」</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; (%3)</source>
        <translation>%1: 「%2」（%3）</translation>
    </message>
    <message>
        <source>Not a regular file (a folder, a pipe or a device): &apos;%1&apos;</source>
        <translation>通常のファイルではありません（フォルダ、パイプまたはデバイス）: 「%1」</translation>
    </message>
    <message>
        <source>Larger than %1 bytes: &apos;%2&apos;</source>
        <translation>%1 バイトを超えています: 「%2」</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>in use by %1: close MetaTrader 5 and try again</source>
        <translation>%1 が使用中です: MetaTrader 5 を閉じてからもう一度お試しください</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>%1 が使用中です</translation>
    </message>
    <message>
        <source>Invalid File Names</source>
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>Missing Files</source>
        <translation>見つからないファイル</translation>
    </message>
    <message>
        <source>These entries are not file names inside the program folder:
%1</source>
        <translation>次の項目はプログラムのフォルダ内のファイル名ではありません:
%1</translation>
    </message>
    <message>
        <source>Files not found:
%1
Looked in: %2</source>
        <translation>ファイルが見つかりません:
%1
検索した場所: %2</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES will refuse them.</source>
        <translation>%1
「ファイルをインストール」はこれらを受け付けません。</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES needs them in that folder.</source>
        <translation>%1
「ファイルをインストール」には、これらのファイルがそのフォルダに必要です。</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1 Start Vormalin Manager with &apos;Run as administrator&apos; to change this folder.</source>
        <translation>%1 このフォルダを変更するには、「管理者として実行」で Vormalin Manager を起動してください。</translation>
    </message>
    <message>
        <source>The remembered folders could not be read: %1</source>
        <translation>追加したフォルダの一覧を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The remembered folders file is damaged and could not be set aside: %1</source>
        <translation>追加したフォルダの一覧ファイルが壊れていて、退避できませんでした: %1</translation>
    </message>
    <message>
        <source>The remembered folders file was damaged; it was set aside as &apos;%1&apos; and the added folders start empty.</source>
        <translation>追加したフォルダの一覧ファイルが壊れていたため、「%1」として退避しました。追加したフォルダは空の状態から始まります。</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>不明（%1）</translation>
    </message>
    <message>
        <source>%1 (portable)</source>
        <translation>%1（ポータブル）</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>更新あり</translation>
    </message>
    <message>
        <source>Partly installed (%1 of %2)</source>
        <translation>一部インストール済み（%1/%2）</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: %1</source>
        <translation>キットのファイルがあるべき場所にフォルダがあります: %1</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in %1 any more: the folder was moved or deleted.</source>
        <translation>%1 に MQL5 フォルダーがなくなりました: フォルダーが移動または削除されています。</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Differs from the kit: %1</source>
        <translation>キットと異なる: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>不足: %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Entry %1 of &apos;%2&apos; was left out: %3</source>
        <translation>&apos;%2&apos; の項目 %1 を除外しました: %3</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>テキストではありません</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a full path</source>
        <translation>&apos;%1&apos; は完全なパスではありません</translation>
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
        <translation>%1（AppData、%2）</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>The kit is in place, but the journal of the install could not be removed (%1); the next INSTALL FILES, UNINSTALL FILES or --recover finishes the install</source>
        <translation>キットは配置されましたが、インストールのジャーナルを削除できませんでした（%1）。次回の「ファイルをインストール」、「ファイルをアンインストール」または --recover でインストールが完了します</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used, %1: &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5\Experts, MQL5\Indicators, MQL5\Scripts and MQL5\Profiles\Templates. Put back or delete them as you need, then delete the journal to use this terminal again.</source>
        <translation>中断されたインストールのジャーナル「%2」は使用されませんでした: %1。退避された以前のコピーがある場合は、MQL5\Experts、MQL5\Indicators、MQL5\Scripts、MQL5\Profiles\Templates 内の元の場所の隣にある「.&lt;file name&gt;.&lt;number&gt;.part」という名前の隠しファイルです。必要に応じて元に戻すか削除し、その後ジャーナルを削除すると、このターミナルを再び使用できます。</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>壊れています（%1）</translation>
    </message>
    <message>
        <source>it was written by an older version of Vormalin Manager</source>
        <translation>古いバージョンの Vormalin Manager で書き込まれています</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>読み込めません（%1）</translation>
    </message>
    <message>
        <source>it names a file outside the terminal&apos;s category folders: %1</source>
        <translation>ターミナルのエキスパートアドバイザ、インディケータ、スクリプト、定型チャートのフォルダ外のファイルを指しています: %1</translation>
    </message>
    <message>
        <source>it names a file that is not one of its own: %1</source>
        <translation>自身のものではないファイルを指しています: %1</translation>
    </message>
    <message>
        <source>finished the install interrupted at %1</source>
        <translation>%1 に中断されたインストールを完了しました</translation>
    </message>
    <message>
        <source>put the earlier kit back</source>
        <translation>以前のキットに戻しました</translation>
    </message>
    <message>
        <source>The install interrupted at %1 could not be finished or undone: %2. Nothing else was changed. Sort out these files, then delete the journal to use this terminal again: &apos;%3&apos;</source>
        <translation>%1 に中断されたインストールを完了することも取り消すこともできませんでした: %2。ほかには何も変更していません。これらのファイルを整理してからジャーナルを削除すると、このターミナルを再び使用できます: 「%3」</translation>
    </message>
    <message>
        <source>this file system (FAT or exFAT) keeps no lasting file ids, so the files cannot be proved the install&apos;s own</source>
        <translation>このファイルシステム（FAT または exFAT）は永続的なファイル ID を保持しないため、ファイルがこのインストールのものであることを確認できません</translation>
    </message>
    <message>
        <source>the folder is not the one the install worked in: &apos;%1&apos;</source>
        <translation>フォルダがインストール時のフォルダではありません: 「%1」</translation>
    </message>
    <message>
        <source>the folder the install worked in is gone: &apos;%1&apos;</source>
        <translation>インストール時のフォルダがなくなっています: 「%1」</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed since, it is left as it is; the earlier copy is kept in &apos;%2&apos;</source>
        <translation>「%1」はその後変更されたため、そのままにしました（以前のコピーは「%2」に保管されています）</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; is no longer where it was set aside</source>
        <translation>「%1」の以前のコピーが退避した場所にありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the file the install made, it is left as it is</source>
        <translation>「%1」はインストールが作成したファイルではないため、そのままにしました</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; could not be put back (%2), it is kept in &apos;%3&apos;</source>
        <translation>「%1」の以前のコピーを元に戻せなかったため（%2）、「%3」に保管したままです</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Not followed, it is a link another account made and this run has administrator rights: &apos;%1&apos;</source>
        <translation>たどりませんでした: 別のアカウントが作成したリンクで、管理者権限で実行中です: 「%1」</translation>
    </message>
    <message>
        <source>Made by another account: &apos;%1&apos;</source>
        <translation>別のアカウントが作成しました: 「%1」</translation>
    </message>
    <message>
        <source>Busy: another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;</source>
        <translation>使用中: 別の Vormalin Manager がこのターミナルで処理中です: 「%1」</translation>
    </message>
    <message>
        <source>The lock file was not made by this program for this account: &apos;%1&apos;</source>
        <translation>ロックファイルは、このアカウント用にこのプログラムが作成したものではありません: 「%1」</translation>
    </message>
    <message>
        <source>it holds nothing</source>
        <translation>何も含まれていません</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>ファイルをインストール</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>ファイルをアンインストール</translation>
    </message>
    <message>
        <source>%1 and %2 will first finish the install interrupted at %3.</source>
        <translation>「%1」と「%2」は、まず %3 に中断されたインストールを完了します。</translation>
    </message>
    <message>
        <source>%1 and %2 will first put back the earlier kit of the install interrupted at %3.</source>
        <translation>「%1」と「%2」は、まず %3 に中断されたインストールを取り消して以前のキットに戻します。</translation>
    </message>
    <message>
        <source>The lock file belongs to the account &apos;%2&apos;, whose run here was interrupted: &apos;%1&apos;. Let that account run Vormalin Manager once on this terminal to finish it.</source>
        <translation>ロックファイルはアカウント「%2」のもので、そのアカウントのここでの実行は中断されました: 「%1」。完了させるには、そのアカウントでこのターミナルに対して Vormalin Manager を一度実行してください。</translation>
    </message>
    <message>
        <source>A run with administrator (or root) rights was interrupted here and left its lock file: &apos;%1&apos;. Run Vormalin Manager once as administrator (or root) to finish it.</source>
        <translation>管理者（または root）権限での実行がここで中断され、ロックファイルが残っています: 「%1」。完了させるには、管理者（または root）として Vormalin Manager を一度実行してください。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>An install run as administrator (or root) was interrupted in this terminal. Run Vormalin Manager once as administrator (or root) to finish it: &apos;%1&apos;</source>
        <translation>このターミナルで管理者（または root）として実行されたインストールが中断されました。完了するには Vormalin Manager を一度管理者（または root）として実行してください: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 files, with names this long, make an install&apos;s journal larger than this program reads back: list fewer files or shorter names in installer_config.json</source>
        <translation>キットの %1 個のファイルとこの長さの名前では、インストールのジャーナルがこのプログラムが読み戻せる大きさを超えます: installer_config.json に記載するファイルを減らすか、名前を短くしてください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file the kit beside the program lists, it is left as it is</source>
        <translation>&apos;%1&apos; はプログラムの横にあるキットに記載されたファイルではないため、そのままにしました</translation>
    </message>
    <message>
        <source>Kit Not Signed</source>
        <translation>キットが署名されていません</translation>
    </message>
    <message>
        <source>Invalid Kit Signature</source>
        <translation>キットの署名が無効です</translation>
    </message>
    <message>
        <source>Kit of Another Product</source>
        <translation>別製品のキット</translation>
    </message>
    <message>
        <source>Changed Kit Files</source>
        <translation>変更されたキットファイル</translation>
    </message>
    <message>
        <source>This kit is not signed by Vormalin.</source>
        <translation>このキットは Vormalin によって署名されていません。</translation>
    </message>
    <message>
        <source>These entries are not in the kit Vormalin signed:
%1</source>
        <translation>次の項目は Vormalin が署名したキットに含まれていません:
%1</translation>
    </message>
    <message>
        <source>The kit&apos;s signature does not hold: %1
Download the kit again from Vormalin.</source>
        <translation>キットの署名が無効です: %1
Vormalin からキットをもう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>This kit was signed for another product (%1), not for Vormalin.</source>
        <translation>このキットは Vormalin ではなく別の製品（%1）用に署名されています。</translation>
    </message>
    <message>
        <source>%1 is not the file Vormalin signed: download the kit again from Vormalin.</source>
        <translation>%1 は Vormalin が署名したファイルではありません。Vormalin からキットをもう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>These files are not the files Vormalin signed:
%1
Download the kit again from Vormalin.</source>
        <translation>次のファイルは Vormalin が署名したファイルではありません:
%1
Vormalin からキットをもう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>%1 has no signature beside it (%2).</source>
        <translation>%1 の横に署名がありません（%2）。</translation>
    </message>
    <message>
        <source>%1 was changed, or signed by a key this program does not trust.</source>
        <translation>%1 は変更されたか、このプログラムが信頼しない鍵で署名されています。</translation>
    </message>
    <message>
        <source>%1 is signed but not a kit manifest.</source>
        <translation>%1 は署名されていますが、キットのマニフェストではありません。</translation>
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
        <translation>キャンセルしました</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: installed to %1 of %n terminals.</source>
        <translation>
            <numerusform>キャンセルしました: %n 個中 %1 個のターミナルにインストールしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: deleted files from %1 of %n terminals.</source>
        <translation>
            <numerusform>キャンセルしました: %n 個中 %1 個のターミナルからファイルを削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Completed with Errors</source>
        <translation>完了（エラーあり）</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>完了</translation>
    </message>
    <message numerus="yes">
        <source>Installed successfully to %n terminals.</source>
        <translation>
            <numerusform>%n 個のターミナルにインストールしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted files from %n terminals.</source>
        <translation>
            <numerusform>%n 個のターミナルからファイルを削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>完了:</translation>
    </message>
    <message>
        <source>Cancelled, each left as it was:</source>
        <translation>キャンセル（それぞれ元のまま）:</translation>
    </message>
    <message numerus="yes">
        <source>Failed on %n terminals:</source>
        <translation>
            <numerusform>%n 個のターミナルで失敗しました:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found: %n terminals.</source>
        <translation>
            <numerusform>見つからない: %n 個のターミナル。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;Remove from List&quot; (right-click the row) takes such a folder off the list.</source>
        <translation>「一覧から削除」（行を右クリック）で、そのようなフォルダーを一覧から外せます。</translation>
    </message>
    <message>
        <source>Interrupted installs put right first:</source>
        <translation>先に処理した中断されたインストール:</translation>
    </message>
</context>
<context>
    <name>TooltipText</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Missing:</source>
        <translation>不足:</translation>
    </message>
    <message>
        <source>Differs from the kit:</source>
        <translation>キットと異なる:</translation>
    </message>
</context>
<context>
    <name>installer::AddedFolderCommands</name>
    <message>
        <source>There is no folder for this user&apos;s settings.</source>
        <translation>このユーザーの設定を保存するフォルダがありません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not remember the added folders.</source>
        <translation>追加したフォルダを保存できませんでした。</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダを追加</translation>
    </message>
    <message>
        <source>%1
holds no MQL5 folder, so it is not a MetaTrader 5 data folder. Choose the folder that holds MQL5 (for a portable terminal, its installation folder).</source>
        <translation>%1
には MQL5 フォルダがないため、MetaTrader 5 のデータフォルダではありません。MQL5 を含むフォルダ（ポータブルのターミナルではそのインストールフォルダ）を選択してください。</translation>
    </message>
    <message>
        <source>%1
is already in the list.</source>
        <translation>%1
はすでに一覧にあります。</translation>
    </message>
</context>
<context>
    <name>installer::InstallPage</name>
    <message>
        <source>Select Brokers</source>
        <translation>ブローカーを選択</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>MT5 ターミナル</translation>
    </message>
    <message>
        <source>No MT5 Terminals found.</source>
        <translation>MT5 ターミナルが見つかりません。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダを追加…</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>ファイルをインストール</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>ファイルをアンインストール</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>検索した場所:</translation>
    </message>
    <message>
        <source>If a terminal is kept elsewhere, add its folder with “Add Folder…”.</source>
        <translation>ターミナルが別の場所にある場合は、「フォルダを追加…」でそのフォルダを追加してください。</translation>
    </message>
</context>
<context>
    <name>installer::MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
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
        <translation>Vormalin Manager（リセット対応）</translation>
    </message>
    <message>
        <source>© 2026 Vormalin. All rights reserved.</source>
        <translation>© 2026 Vormalin. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>File Settings</source>
        <translation>ファイル設定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select at least one broker.</source>
        <translation>ブローカーを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Delete files from selected terminals?</source>
        <translation>選択したターミナルからファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>設定を保存しました。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存完了</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>リセットの確認</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all file lists to default?
This will overwrite your current saved settings.</source>
        <translation>すべてのファイル一覧を既定値にリセットしますか？
現在保存されている設定は上書きされます。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット完了</translation>
    </message>
    <message>
        <source>Settings have been reset to default.</source>
        <translation>設定を既定値にリセットしました。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not save settings.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>キャンセルしますか？</translation>
    </message>
    <message>
        <source>Files are still being installed.
Cancel the rest and close the window once the terminal in progress is finished or put back as it was?</source>
        <translation>ファイルのインストール中です。
残りをキャンセルし、処理中のターミナルが完了するか元の状態に戻った時点でウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>Files are still being deleted.
Cancel the rest and close the window once the terminal in progress is done?</source>
        <translation>ファイルの削除中です。
残りをキャンセルし、処理中のターミナルが完了した時点でウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>Install it anyway?</source>
        <translation>それでもインストールしますか?</translation>
    </message>
</context>
<context>
    <name>installer::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>アンインストール中</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>terminals</comment>
        <extracomment>Which terminal of how many is in progress: &quot;3 of 12&quot;.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>開始しています…</translation>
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
        <translation>キャンセルしています…</translation>
    </message>
    <message>
        <source>The terminal in progress is finished or put back as it was first.</source>
        <translation>処理中のターミナルを先に完了するか、元の状態に戻します。</translation>
    </message>
    <message>
        <source>Closing…</source>
        <translation>閉じています…</translation>
    </message>
    <message>
        <source>Comparing</source>
        <extracomment>An install compares the terminal&apos;s copies with the kit before it writes anything.</extracomment>
        <translation>比較中</translation>
    </message>
    <message>
        <source>Checking the kit…</source>
        <extracomment>Before the first terminal, the kit files are read and checked against the vendor&apos;s signature.</extracomment>
        <translation>キットを確認しています…</translation>
    </message>
</context>
<context>
    <name>installer::SettingsPage</name>
    <message>
        <source>Expert Advisors List (.ex5)</source>
        <translation>エキスパートアドバイザ一覧（.ex5）</translation>
    </message>
    <message>
        <source>Indicators List</source>
        <translation>インディケータ一覧</translation>
    </message>
    <message>
        <source>Scripts List</source>
        <translation>スクリプト一覧</translation>
    </message>
    <message>
        <source>Templates List</source>
        <translation>定型チャート一覧</translation>
    </message>
    <message>
        <source>SAVE SETTINGS</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存の変更あり</translation>
    </message>
    <message>
        <source>RESET DEFAULTS</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>A command is running</source>
        <translation>コマンドを実行中です</translation>
    </message>
    <message>
        <source>Not in the kit Vormalin signed: %1</source>
        <extracomment>Under a File Settings box: its entries that are not in the kit Vormalin signed.</extracomment>
        <translation>Vormalin が署名したキットにありません: %1</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListModel</name>
    <message>
        <source>also runs portable from %1</source>
        <translation>%1 からポータブルとしても実行されています</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>This folder holds no MQL5 folder any more: it was moved or deleted. &quot;Remove from List&quot; (right-click, or the Delete key) takes it off the list.</source>
        <translation>このフォルダーには MQL5 フォルダーがなくなりました: 移動または削除されています。「一覧から削除」（右クリック、または Delete キー）で一覧から外せます。</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListView</name>
    <message>
        <source>Remove from List</source>
        <translation>一覧から削除</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>MT5 ターミナル</translation>
    </message>
    <message>
        <source>Refresh Statuses</source>
        <translation>状態を更新</translation>
    </message>
</context>
<context>
    <name>installer::TextBoxMenu</name>
    <message>
        <source>%1 menu</source>
        <extracomment>The name screen readers give the menu of a list box; %1 is the box&apos;s label.</extracomment>
        <translation>%1 メニュー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
</TS>
