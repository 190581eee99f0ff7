<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FailureText</name>
    <message>
        <source>&apos;%1&apos; is open in MetaTrader 5 (%2). Close MetaTrader 5, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the MetaTrader program that holds it (terminal64.exe), %3 the button.</extracomment>
        <translation>&apos;%1&apos; está aberto no MetaTrader 5 (%2). Feche o MetaTrader 5 e clique em %3 novamente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in %2. Close %2, then click %3 again.</source>
        <extracomment>%1 a kit file, %2 the program that holds it, %3 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; está aberto em %2. Feche %2 e clique em %3 novamente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is open in another program. Close that program, then click %2 again.</source>
        <extracomment>%1 a kit file, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; está aberto em outro programa. Feche esse programa e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: &apos;%1&apos;. Delete or rename that folder, then click %2 again.</source>
        <translation>Há uma pasta onde deveria estar um arquivo do kit: &apos;%1&apos;. Exclua ou renomeie essa pasta e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>This account may not change &apos;%1&apos;. Ask the computer&apos;s administrator for the rights to it, then click %2 again.</source>
        <translation>Esta conta não pode alterar &apos;%1&apos;. Peça as permissões ao administrador do computador e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; lies on a drive or in a folder that can only be read. Make it writable, then click %2 again.</source>
        <translation>&apos;%1&apos; está em uma unidade ou pasta somente leitura. Permita a gravação e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>The disk is full: &apos;%1&apos; could not be written. Free some space on it, then click %2 again.</source>
        <translation>O disco está cheio: não foi possível gravar &apos;%1&apos;. Libere espaço nele e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>The path is too long for the system: &apos;%1&apos;. Move the terminal to a shorter folder, then click %2 again.</source>
        <translation>O caminho é longo demais para o sistema: &apos;%1&apos;. Mova o terminal para uma pasta mais curta e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>Links lead round in a circle at &apos;%1&apos;. Remove or mend the link, then click %2 again.</source>
        <translation>Os links formam um círculo em &apos;%1&apos;. Remova ou corrija o link e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is gone: it was moved or deleted meanwhile. Check the terminal&apos;s folder, then click %2 again.</source>
        <translation>&apos;%1&apos; sumiu: foi movido ou excluído nesse meio-tempo. Verifique a pasta do terminal e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be changed. Check it, then click %2 again.</source>
        <translation>Não foi possível alterar &apos;%1&apos;. Verifique-o e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>Only an administrator may change &apos;%1&apos;. Start Vormalin Manager with &apos;Run as administrator&apos;, then click %2 again.</source>
        <extracomment>%1 the file or folder, %2 the button that runs the command.</extracomment>
        <translation>Somente um administrador pode alterar &apos;%1&apos;. Inicie o Vormalin Manager com “Executar como administrador” e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link another account made, and a run with administrator rights does not follow it. Remove the link, then click %2 again.</source>
        <extracomment>%1 the link, %2 the button that runs the command.</extracomment>
        <translation>&apos;%1&apos; é um link criado por outra conta, e uma execução com direitos de administrador não o segue. Remova o link e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>Another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;. Wait until it has finished, then click %2 again.</source>
        <extracomment>%1 the terminal&apos;s folder, %2 the button that runs the command.</extracomment>
        <translation>Outra cópia do Vormalin Manager está trabalhando neste terminal: &apos;%1&apos;. Aguarde até que termine e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>The lock file &apos;%1&apos; was not made by this program for this account. Delete it, then click %2 again.</source>
        <translation>O arquivo de bloqueio &apos;%1&apos; não foi criado por este programa para esta conta. Exclua-o e clique em %2 novamente.</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used (%1): &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5. Put them back or delete them as you need, delete the journal, then click %3 again.</source>
        <extracomment>%1 why the journal was not used, %2 the journal file, %3 the button that runs the command.</extracomment>
        <translation>O diário de uma instalação interrompida não foi usado (%1): &apos;%2&apos;. As cópias anteriores que ele separou, se houver, são os arquivos ocultos chamados &apos;.&lt;nome do arquivo&gt;.&lt;número&gt;.part&apos; ao lado de seus lugares em MQL5. Restaure-as ou exclua-as conforme precisar, exclua o diário e clique em %3 novamente.</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in &apos;%1&apos; any more: the folder was moved or deleted. Add it again where it is now, or remove it from the list.</source>
        <extracomment>%1 a folder the user added to the list.</extracomment>
        <translation>Não há mais pasta MQL5 em &apos;%1&apos;: a pasta foi movida ou excluída. Adicione-a novamente de onde está agora ou remova-a da lista.</translation>
    </message>
</context>
<context>
    <name>KitLine</name>
    <message>
        <source>Kit %1 · signed by Vormalin</source>
        <translation>Kit %1 · assinado pela Vormalin</translation>
    </message>
    <message>
        <source>Kit %1 · files changed: %2</source>
        <translation>Kit %1 · arquivos alterados: %2</translation>
    </message>
    <message>
        <source>Kit %1 · entries not signed: %2</source>
        <translation>Kit %1 · entradas não assinadas: %2</translation>
    </message>
    <message>
        <source>Kit signature does not hold</source>
        <translation>A assinatura do kit não é válida</translation>
    </message>
    <message>
        <source>Kit of another product</source>
        <translation>Kit de outro produto</translation>
    </message>
    <message>
        <source>Kit not signed</source>
        <translation>Kit não assinado</translation>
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
        <translation>Não é um arquivo comum (uma pasta, um pipe ou um dispositivo): “%1”</translation>
    </message>
    <message>
        <source>Larger than %1 bytes: &apos;%2&apos;</source>
        <translation>Maior que %1 bytes: “%2”</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>em uso por outro programa</translation>
    </message>
    <message>
        <source>in use by %1: close MetaTrader 5 and try again</source>
        <translation>em uso por %1: feche o MetaTrader 5 e tente novamente</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>em uso por %1</translation>
    </message>
    <message>
        <source>Invalid File Names</source>
        <translation>Nomes de arquivo inválidos</translation>
    </message>
    <message>
        <source>Missing Files</source>
        <translation>Arquivos ausentes</translation>
    </message>
    <message>
        <source>These entries are not file names inside the program folder:
%1</source>
        <translation>Estas entradas não são nomes de arquivo dentro da pasta do programa:
%1</translation>
    </message>
    <message>
        <source>Files not found:
%1
Looked in: %2</source>
        <translation>Arquivos não encontrados:
%1
Procurado em: %2</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES will refuse them.</source>
        <translation>%1
INSTALAR ARQUIVOS vai recusá-las.</translation>
    </message>
    <message>
        <source>%1
INSTALL FILES needs them in that folder.</source>
        <translation>%1
INSTALAR ARQUIVOS precisa deles nessa pasta.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>%1 Start Vormalin Manager with &apos;Run as administrator&apos; to change this folder.</source>
        <translation>%1 Inicie o Vormalin Manager com “Executar como administrador” para alterar esta pasta.</translation>
    </message>
    <message>
        <source>The remembered folders could not be read: %1</source>
        <translation>Não foi possível ler as pastas memorizadas: %1</translation>
    </message>
    <message>
        <source>The remembered folders file is damaged and could not be set aside: %1</source>
        <translation>O arquivo de pastas memorizadas está danificado e não pôde ser posto de lado: %1</translation>
    </message>
    <message>
        <source>The remembered folders file was damaged; it was set aside as &apos;%1&apos; and the added folders start empty.</source>
        <translation>O arquivo de pastas memorizadas estava danificado; ele foi posto de lado como “%1” e as pastas adicionadas começam vazias.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconhecido (%1)</translation>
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
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Partly installed (%1 of %2)</source>
        <translation>Parcialmente instalado (%1 de %2)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>A folder stands where a kit file belongs: %1</source>
        <translation>Há uma pasta onde deveria estar um arquivo do kit: %1</translation>
    </message>
    <message>
        <source>There is no MQL5 folder in %1 any more: the folder was moved or deleted.</source>
        <translation>Não há mais pasta MQL5 em %1: a pasta foi movida ou excluída.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Differs from the kit: %1</source>
        <translation>Difere do kit: %1</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Faltando: %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Entry %1 of &apos;%2&apos; was left out: %3</source>
        <translation>A entrada %1 de “%2” foi ignorada: %3</translation>
    </message>
    <message>
        <source>it is not a text</source>
        <translation>não é um texto</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazia</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a full path</source>
        <translation>“%1” não é um caminho completo</translation>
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
        <translation>O kit está instalado, mas o diário da instalação não pôde ser removido (%1); o próximo INSTALAR ARQUIVOS, DESINSTALAR ARQUIVOS ou --recover conclui a instalação</translation>
    </message>
    <message>
        <source>The journal of an interrupted install was not used, %1: &apos;%2&apos;. The earlier copies it set aside, if any, are the hidden files named &apos;.&lt;file name&gt;.&lt;number&gt;.part&apos; beside their places in MQL5\Experts, MQL5\Indicators, MQL5\Scripts and MQL5\Profiles\Templates. Put back or delete them as you need, then delete the journal to use this terminal again.</source>
        <translation>O diário de uma instalação interrompida não foi usado, %1: “%2”. As cópias anteriores que ele pôs de lado, se houver, são os arquivos ocultos chamados “.&lt;file name&gt;.&lt;number&gt;.part” ao lado de seus lugares em MQL5\Experts, MQL5\Indicators, MQL5\Scripts e MQL5\Profiles\Templates. Restaure-os ou exclua-os conforme precisar e depois exclua o diário para voltar a usar este terminal.</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está danificado (%1)</translation>
    </message>
    <message>
        <source>it was written by an older version of Vormalin Manager</source>
        <translation>foi gravado por uma versão mais antiga do Vormalin Manager</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>it names a file outside the terminal&apos;s category folders: %1</source>
        <translation>cita um arquivo fora das pastas de Expert Advisors, indicadores, scripts e modelos do terminal: %1</translation>
    </message>
    <message>
        <source>it names a file that is not one of its own: %1</source>
        <translation>cita um arquivo que não é dele: %1</translation>
    </message>
    <message>
        <source>finished the install interrupted at %1</source>
        <translation>a instalação interrompida em %1 foi concluída</translation>
    </message>
    <message>
        <source>put the earlier kit back</source>
        <translation>o kit anterior foi restaurado</translation>
    </message>
    <message>
        <source>The install interrupted at %1 could not be finished or undone: %2. Nothing else was changed. Sort out these files, then delete the journal to use this terminal again: &apos;%3&apos;</source>
        <translation>A instalação interrompida em %1 não pôde ser concluída nem desfeita: %2. Nada mais foi alterado. Verifique estes arquivos e depois exclua o diário para voltar a usar este terminal: “%3”</translation>
    </message>
    <message>
        <source>this file system (FAT or exFAT) keeps no lasting file ids, so the files cannot be proved the install&apos;s own</source>
        <translation>este sistema de arquivos (FAT ou exFAT) não mantém IDs de arquivo permanentes, então não é possível comprovar que os arquivos são da instalação</translation>
    </message>
    <message>
        <source>the folder is not the one the install worked in: &apos;%1&apos;</source>
        <translation>a pasta não é a mesma em que a instalação trabalhou: “%1”</translation>
    </message>
    <message>
        <source>the folder the install worked in is gone: &apos;%1&apos;</source>
        <translation>a pasta em que a instalação trabalhou não existe mais: “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed since, it is left as it is; the earlier copy is kept in &apos;%2&apos;</source>
        <translation>“%1” foi alterado desde então e fica como está; a cópia anterior está guardada em “%2”</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; is no longer where it was set aside</source>
        <translation>a cópia anterior de “%1” não está mais onde foi posta de lado</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not the file the install made, it is left as it is</source>
        <translation>“%1” não é o arquivo que a instalação criou e fica como está</translation>
    </message>
    <message>
        <source>the earlier copy of &apos;%1&apos; could not be put back (%2), it is kept in &apos;%3&apos;</source>
        <translation>a cópia anterior de “%1” não pôde ser restaurada (%2), ela está guardada em “%3”</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Not followed, it is a link another account made and this run has administrator rights: &apos;%1&apos;</source>
        <translation>Não seguido: é um link criado por outra conta e esta execução tem direitos de administrador: “%1”</translation>
    </message>
    <message>
        <source>Made by another account: &apos;%1&apos;</source>
        <translation>Criado por outra conta: “%1”</translation>
    </message>
    <message>
        <source>Busy: another copy of Vormalin Manager is working on this terminal: &apos;%1&apos;</source>
        <translation>Ocupado: outra cópia do Vormalin Manager está trabalhando neste terminal: “%1”</translation>
    </message>
    <message>
        <source>The lock file was not made by this program for this account: &apos;%1&apos;</source>
        <translation>O arquivo de bloqueio não foi criado por este programa para esta conta: “%1”</translation>
    </message>
    <message>
        <source>it holds nothing</source>
        <translation>não contém nada</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>INSTALAR ARQUIVOS</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>DESINSTALAR ARQUIVOS</translation>
    </message>
    <message>
        <source>%1 and %2 will first finish the install interrupted at %3.</source>
        <translation>%1 e %2 vão primeiro concluir a instalação interrompida em %3.</translation>
    </message>
    <message>
        <source>%1 and %2 will first put back the earlier kit of the install interrupted at %3.</source>
        <translation>%1 e %2 vão primeiro restaurar o kit anterior da instalação interrompida em %3.</translation>
    </message>
    <message>
        <source>The lock file belongs to the account &apos;%2&apos;, whose run here was interrupted: &apos;%1&apos;. Let that account run Vormalin Manager once on this terminal to finish it.</source>
        <translation>O arquivo de bloqueio pertence à conta “%2”, cuja execução aqui foi interrompida: “%1”. Deixe essa conta executar o Vormalin Manager uma vez neste terminal para concluí-la.</translation>
    </message>
    <message>
        <source>A run with administrator (or root) rights was interrupted here and left its lock file: &apos;%1&apos;. Run Vormalin Manager once as administrator (or root) to finish it.</source>
        <translation>Uma execução com direitos de administrador (ou root) foi interrompida aqui e deixou seu arquivo de bloqueio: “%1”. Execute o Vormalin Manager uma vez como administrador (ou root) para concluí-la.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>An install run as administrator (or root) was interrupted in this terminal. Run Vormalin Manager once as administrator (or root) to finish it: &apos;%1&apos;</source>
        <translation>Uma instalação executada como administrador (ou root) foi interrompida neste terminal. Execute o Vormalin Manager uma vez como administrador (ou root) para concluí-la: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The kit&apos;s %1 files, with names this long, make an install&apos;s journal larger than this program reads back: list fewer files or shorter names in installer_config.json</source>
        <translation>Os %1 arquivos do kit, com nomes tão longos, tornam o diário da instalação maior do que este programa consegue ler de volta: liste menos arquivos ou nomes mais curtos em installer_config.json</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file the kit beside the program lists, it is left as it is</source>
        <translation>&apos;%1&apos; não é um arquivo listado pelo kit ao lado do programa; foi deixado como está</translation>
    </message>
    <message>
        <source>Kit Not Signed</source>
        <translation>Kit não assinado</translation>
    </message>
    <message>
        <source>Invalid Kit Signature</source>
        <translation>Assinatura do kit inválida</translation>
    </message>
    <message>
        <source>Kit of Another Product</source>
        <translation>Kit de outro produto</translation>
    </message>
    <message>
        <source>Changed Kit Files</source>
        <translation>Arquivos do kit alterados</translation>
    </message>
    <message>
        <source>This kit is not signed by Vormalin.</source>
        <translation>Este kit não foi assinado pela Vormalin.</translation>
    </message>
    <message>
        <source>These entries are not in the kit Vormalin signed:
%1</source>
        <translation>Estas entradas não fazem parte do kit assinado pela Vormalin:
%1</translation>
    </message>
    <message>
        <source>The kit&apos;s signature does not hold: %1
Download the kit again from Vormalin.</source>
        <translation>A assinatura do kit não é válida: %1
Baixe o kit novamente da Vormalin.</translation>
    </message>
    <message>
        <source>This kit was signed for another product (%1), not for Vormalin.</source>
        <translation>Este kit foi assinado para outro produto (%1), não para a Vormalin.</translation>
    </message>
    <message>
        <source>%1 is not the file Vormalin signed: download the kit again from Vormalin.</source>
        <translation>%1 não é o arquivo assinado pela Vormalin: baixe o kit novamente da Vormalin.</translation>
    </message>
    <message>
        <source>These files are not the files Vormalin signed:
%1
Download the kit again from Vormalin.</source>
        <translation>Estes arquivos não são os arquivos assinados pela Vormalin:
%1
Baixe o kit novamente da Vormalin.</translation>
    </message>
    <message>
        <source>%1 has no signature beside it (%2).</source>
        <translation>%1 não tem assinatura ao lado (%2).</translation>
    </message>
    <message>
        <source>%1 was changed, or signed by a key this program does not trust.</source>
        <translation>%1 foi alterado ou assinado com uma chave em que este programa não confia.</translation>
    </message>
    <message>
        <source>%1 is signed but not a kit manifest.</source>
        <translation>%1 está assinado, mas não é um manifesto de kit.</translation>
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
            <numerusform>Cancelado: instalado em %1 de %n terminal.</numerusform>
            <numerusform>Cancelado: instalado em %1 de %n terminais.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: deleted files from %1 of %n terminals.</source>
        <translation>
            <numerusform>Cancelado: arquivos excluídos de %1 de %n terminal.</numerusform>
            <numerusform>Cancelado: arquivos excluídos de %1 de %n terminais.</numerusform>
        </translation>
    </message>
    <message>
        <source>Completed with Errors</source>
        <translation>Concluído com erros</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message numerus="yes">
        <source>Installed successfully to %n terminals.</source>
        <translation>
            <numerusform>Instalado com sucesso em %n terminal.</numerusform>
            <numerusform>Instalado com sucesso em %n terminais.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted files from %n terminals.</source>
        <translation>
            <numerusform>Arquivos excluídos de %n terminal.</numerusform>
            <numerusform>Arquivos excluídos de %n terminais.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Concluído:</translation>
    </message>
    <message>
        <source>Cancelled, each left as it was:</source>
        <translation>Cancelado, cada um ficou como estava:</translation>
    </message>
    <message numerus="yes">
        <source>Failed on %n terminals:</source>
        <translation>
            <numerusform>Falhou em %n terminal:</numerusform>
            <numerusform>Falhou em %n terminais:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not found: %n terminals.</source>
        <translation>
            <numerusform>Não encontrado: %n terminal.</numerusform>
            <numerusform>Não encontrados: %n terminais.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;Remove from List&quot; (right-click the row) takes such a folder off the list.</source>
        <translation>“Remover da lista” (clique com o botão direito na linha) tira essa pasta da lista.</translation>
    </message>
    <message>
        <source>Interrupted installs put right first:</source>
        <translation>Instalações interrompidas resolvidas primeiro:</translation>
    </message>
</context>
<context>
    <name>TooltipText</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Missing:</source>
        <translation>Faltando:</translation>
    </message>
    <message>
        <source>Differs from the kit:</source>
        <translation>Diferem do kit:</translation>
    </message>
</context>
<context>
    <name>installer::AddedFolderCommands</name>
    <message>
        <source>There is no folder for this user&apos;s settings.</source>
        <translation>Não há uma pasta para as configurações deste usuário.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not remember the added folders.</source>
        <translation>Não foi possível memorizar as pastas adicionadas.</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>%1
holds no MQL5 folder, so it is not a MetaTrader 5 data folder. Choose the folder that holds MQL5 (for a portable terminal, its installation folder).</source>
        <translation>%1
não contém uma pasta MQL5, portanto não é uma pasta de dados do MetaTrader 5. Escolha a pasta que contém MQL5 (para um terminal portátil, a pasta de instalação dele).</translation>
    </message>
    <message>
        <source>%1
is already in the list.</source>
        <translation>%1
já está na lista.</translation>
    </message>
</context>
<context>
    <name>installer::InstallPage</name>
    <message>
        <source>Select Brokers</source>
        <translation>Selecionar corretoras</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>Terminais MT5</translation>
    </message>
    <message>
        <source>No MT5 Terminals found.</source>
        <translation>Nenhum terminal MT5 encontrado.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>INSTALL FILES</source>
        <translation>INSTALAR ARQUIVOS</translation>
    </message>
    <message>
        <source>UNINSTALL FILES</source>
        <translation>DESINSTALAR ARQUIVOS</translation>
    </message>
    <message>
        <source>Looked in:</source>
        <translation>Procurado em:</translation>
    </message>
    <message>
        <source>If a terminal is kept elsewhere, add its folder with “Add Folder…”.</source>
        <translation>Se um terminal estiver em outro lugar, adicione a pasta dele com “Adicionar pasta…”.</translation>
    </message>
</context>
<context>
    <name>installer::MessageDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Vormalin Manager (com redefinição)</translation>
    </message>
    <message>
        <source>© 2026 Vormalin. All rights reserved.</source>
        <translation>© 2026 Vormalin. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Instalação</translation>
    </message>
    <message>
        <source>File Settings</source>
        <translation>Configurações de arquivos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please select at least one broker.</source>
        <translation>Selecione pelo menos uma corretora.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Delete files from selected terminals?</source>
        <translation>Excluir os arquivos dos terminais selecionados?</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Configurações salvas com sucesso!</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Confirmar redefinição</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all file lists to default?
This will overwrite your current saved settings.</source>
        <translation>Tem certeza de que deseja redefinir todas as listas de arquivos para o padrão?
Isso substituirá as configurações salvas atuais.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinido</translation>
    </message>
    <message>
        <source>Settings have been reset to default.</source>
        <translation>As configurações foram redefinidas para o padrão.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not save settings.</source>
        <translation>Não foi possível salvar as configurações.</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>Cancelar?</translation>
    </message>
    <message>
        <source>Files are still being installed.
Cancel the rest and close the window once the terminal in progress is finished or put back as it was?</source>
        <translation>Ainda há arquivos sendo instalados.
Cancelar o restante e fechar a janela assim que o terminal em andamento for concluído ou voltar ao que era?</translation>
    </message>
    <message>
        <source>Files are still being deleted.
Cancel the rest and close the window once the terminal in progress is done?</source>
        <translation>Ainda há arquivos sendo excluídos.
Cancelar o restante e fechar a janela assim que o terminal em andamento for concluído?</translation>
    </message>
    <message>
        <source>Install it anyway?</source>
        <translation>Instalar mesmo assim?</translation>
    </message>
</context>
<context>
    <name>installer::ProgressView</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>Primeiro, o terminal em andamento é concluído ou volta ao que era.</translation>
    </message>
    <message>
        <source>Closing…</source>
        <translation>Fechando…</translation>
    </message>
    <message>
        <source>Comparing</source>
        <extracomment>An install compares the terminal&apos;s copies with the kit before it writes anything.</extracomment>
        <translation>Comparando</translation>
    </message>
    <message>
        <source>Checking the kit…</source>
        <extracomment>Before the first terminal, the kit files are read and checked against the vendor&apos;s signature.</extracomment>
        <translation>Verificando o kit…</translation>
    </message>
</context>
<context>
    <name>installer::SettingsPage</name>
    <message>
        <source>Expert Advisors List (.ex5)</source>
        <translation>Lista de Expert Advisors (.ex5)</translation>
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
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <source>SAVE SETTINGS</source>
        <translation>SALVAR CONFIGURAÇÕES</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>RESET DEFAULTS</source>
        <translation>REDEFINIR PADRÕES</translation>
    </message>
    <message>
        <source>A command is running</source>
        <translation>Um comando está em execução</translation>
    </message>
    <message>
        <source>Not in the kit Vormalin signed: %1</source>
        <extracomment>Under a File Settings box: its entries that are not in the kit Vormalin signed.</extracomment>
        <translation>Fora do kit assinado pela Vormalin: %1</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListModel</name>
    <message>
        <source>also runs portable from %1</source>
        <translation>também é executado como portátil a partir de %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>This folder holds no MQL5 folder any more: it was moved or deleted. &quot;Remove from List&quot; (right-click, or the Delete key) takes it off the list.</source>
        <translation>Esta pasta não contém mais uma pasta MQL5: ela foi movida ou excluída. “Remover da lista” (clique com o botão direito ou a tecla Delete) a tira da lista.</translation>
    </message>
</context>
<context>
    <name>installer::TerminalListView</name>
    <message>
        <source>Remove from List</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>MT5 Terminals</source>
        <translation>Terminais MT5</translation>
    </message>
    <message>
        <source>Refresh Statuses</source>
        <translation>Atualizar status</translation>
    </message>
</context>
<context>
    <name>installer::TextBoxMenu</name>
    <message>
        <source>%1 menu</source>
        <extracomment>The name screen readers give the menu of a list box; %1 is the box&apos;s label.</extracomment>
        <translation>Menu de %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
</TS>
