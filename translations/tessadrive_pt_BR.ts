<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>tessadrive::DeviceUsers</name>
    <message>
        <source>The virtual robot cannot watch its device %1 for the panel&apos;s opening and closing: %2.</source>
        <translation>O robô virtual não consegue acompanhar seu dispositivo %1 para saber quando o painel o abre e o fecha: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::Form1</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Opens the serial port whose number is in the box.</source>
        <translation>Abre a porta serial cujo número está na caixa.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Tecla: %1.</translation>
    </message>
    <message>
        <source>Keys: %1.</source>
        <translation>Teclas: %1.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives forward.</source>
        <translation>Envia %1: o robô anda para a frente.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives backward.</source>
        <translation>Envia %1: o robô anda para trás.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns left.</source>
        <translation>Envia %1: o robô vira à esquerda.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns right.</source>
        <translation>Envia %1: o robô vira à direita.</translation>
    </message>
    <message>
        <source>Sends %1: the robot stops.</source>
        <translation>Envia %1: o robô para.</translation>
    </message>
    <message>
        <source>Drives a robot over a serial line.</source>
        <translation>Controla um robô por uma linha serial.</translation>
    </message>
    <message>
        <source>The port is closed: open it first with %1.</source>
        <translation>A porta está fechada: abra-a primeiro com %1.</translation>
    </message>
    <message>
        <source>Closes the port without stopping the robot: send Stop first.</source>
        <translation>Fecha a porta sem parar o robô: envie Parar primeiro.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortLink</name>
    <message>
        <source>The virtual robot could not make the virtual ports folder %1: %2.</source>
        <translation>O robô virtual não conseguiu criar a pasta de portas virtuais %1: %2.</translation>
    </message>
    <message>
        <source>The virtual robot could not link its device %1 as %2: %3.</source>
        <translation>O robô virtual não conseguiu vincular seu dispositivo %1 como %2: %3.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 has no free name for the virtual robot: remove the links there that are no longer used.</source>
        <translation>A pasta de portas virtuais %1 não tem nenhum nome livre para o robô virtual: remova os links de lá que não são mais usados.</translation>
    </message>
    <message>
        <source>%1 The panel would not find the virtual robot there.</source>
        <extracomment>%1 is a whole sentence: why the virtual ports folder is not used.</extracomment>
        <translation>%1 O painel não encontraria o robô virtual lá.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortListToolTip</name>
    <message>
        <source>Port %1 is open: %2</source>
        <translation>A porta %1 está aberta: %2</translation>
    </message>
    <message>
        <source>Port %1 is open: %2, %3</source>
        <translation>A porta %1 está aberta: %2, %3</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortNumbering</name>
    <message>
        <source>There is no port %1: this computer has no serial port.</source>
        <translation>Não existe a porta %1: este computador não tem nenhuma porta serial.</translation>
    </message>
    <message>
        <source>There is no port %1. The serial ports on this computer are: %2.</source>
        <translation>Não existe a porta %1. As portas seriais deste computador são: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %Ln more</source>
        <extracomment>The first ports of a long list (%1), then how many more there are.</extracomment>
        <translation>
            <numerusform>%1 e mais %Ln</numerusform>
            <numerusform>%1 e mais %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessadrive::PtyEndpoint</name>
    <message>
        <source>The virtual robot could not make a pseudo-terminal: %1.</source>
        <translation>O robô virtual não conseguiu criar um pseudoterminal: %1.</translation>
    </message>
    <message>
        <source>The virtual robot could not watch the line settings of its pseudo-terminal: %1.</source>
        <translation>O robô virtual não conseguiu acompanhar as configurações de linha de seu pseudoterminal: %1.</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>ele foi fechado</translation>
    </message>
    <message>
        <source>The virtual robot&apos;s pseudo-terminal %1 stopped working: %2.</source>
        <translation>O pseudoterminal %1 do robô virtual parou de funcionar: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotView</name>
    <message>
        <source>east</source>
        <translation>leste</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nordeste</translation>
    </message>
    <message>
        <source>north</source>
        <translation>norte</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>noroeste</translation>
    </message>
    <message>
        <source>west</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sudoeste</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sul</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sudeste</translation>
    </message>
    <message>
        <source>%1 m from the left wall, %2 m from the bottom, heading %3, holding %4</source>
        <translation>a %1&#xa0;m da parede esquerda, a %2&#xa0;m da parte de baixo, rumo %3, comando atual: %4</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Piso</translation>
    </message>
    <message>
        <source>squares of %1 m</source>
        <translation>quadrados de %1&#xa0;m</translation>
    </message>
    <message>
        <source>The robot is pushing against the left wall: turn it or drive it back.</source>
        <translation>O robô está empurrando a parede esquerda: vire-o ou faça-o recuar.</translation>
    </message>
    <message>
        <source>The robot is pushing against the right wall: turn it or drive it back.</source>
        <translation>O robô está empurrando a parede direita: vire-o ou faça-o recuar.</translation>
    </message>
    <message>
        <source>The robot is pushing against the bottom wall: turn it or drive it back.</source>
        <translation>O robô está empurrando a parede de baixo: vire-o ou faça-o recuar.</translation>
    </message>
    <message>
        <source>The robot is pushing against the top wall: turn it or drive it back.</source>
        <translation>O robô está empurrando a parede de cima: vire-o ou faça-o recuar.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotWindow</name>
    <message>
        <source>Holding: %1</source>
        <translation>Comando atual: %1</translation>
    </message>
    <message>
        <source>Bytes received: %1</source>
        <translation>Bytes recebidos: %1</translation>
    </message>
    <message>
        <source>Last commands:</source>
        <translation>Últimos comandos:</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Robô virtual do Tessadrive</translation>
    </message>
    <message>
        <source>No port number</source>
        <translation>Sem número de porta</translation>
    </message>
    <message>
        <source>The panel does not count %1 among its ports now. Check that the panel and the virtual robot run with the same XDG_RUNTIME_DIR.</source>
        <translation>O painel não conta %1 entre suas portas no momento. Verifique se o painel e o robô virtual usam o mesmo XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot – port %1</source>
        <translation>Robô virtual do Tessadrive – porta %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Porta %1</translation>
    </message>
    <message>
        <source>Type %1 into the Port No. box of the panel and click Open. The port is %2, linked as %3.</source>
        <translation>Digite %1 na caixa “Porta” do painel e clique em “Abrir”. A porta é %2, vinculada como %3.</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Linha: %1</translation>
    </message>
    <message>
        <source>Line: not set yet; it shows when the panel opens the port.</source>
        <translation>Linha: ainda não configurada; aparece quando o painel abre a porta.</translation>
    </message>
    <message>
        <source>Set the robot at the middle of the floor again and clear its trail</source>
        <translation>Colocar o robô de novo no centro do piso e apagar seu rastro</translation>
    </message>
    <message>
        <source>Last commands</source>
        <translation>Últimos comandos</translation>
    </message>
    <message>
        <source>The panel has the port open. The port is %1, linked as %2.</source>
        <translation>O painel está com a porta aberta. A porta é %1, vinculada como %2.</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Reposicionar</translation>
    </message>
    <message>
        <source>A program other than the panel has the port open. The port is %1, linked as %2.</source>
        <translation>Um programa que não é o painel está com a porta aberta. A porta é %1, vinculada como %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::command_line</name>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%1 --help&quot; lists them.
</source>
        <translation>%1: “%2” não é uma opção deste programa; “%1 --help” as lista.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--list-ports | --help | --version]

Drives a robot over a serial line from a small window. Type the number of the serial port into the Port No. box, click Open, and drive with Forward, Backward, Left, Right and Stop: each click sends one letter at 9600 bit/s, 8N1. Close and quitting send nothing, so the robot keeps its last command: click Stop before Close.

Options:
  --list-ports   Print the serial ports as the panel numbers them now.
  -h, --help     Show this text.
  -v, --version  Show the version.

Qt&apos;s own options, such as -platform, -style and -reverse, work as well.
More in &quot;man tessadrive&quot;.
</source>
        <translation>Uso: %1 [--list-ports | --help | --version]

Conduz um robô por uma linha serial a partir de uma janela pequena. Digite o número da porta serial na caixa “Porta”, clique em “Abrir” e conduza com “Avançar”, “Recuar”, “Esquerda”, “Direita” e “Parar”: cada clique envia uma letra a 9600 bit/s, 8N1. “Fechar” e sair não enviam nada, então o robô mantém o último comando: clique em “Parar” antes de “Fechar”.

Opções:
  --list-ports   Mostra as portas seriais como o painel as numera agora.
  -h, --help     Mostra este texto.
  -v, --version  Mostra a versão.

As opções próprias do Qt, como -platform, -style e -reverse, também funcionam.
Mais em “man tessadrive”.
</translation>
    </message>
    <message>
        <source>
Keys in the window:
  Alt+O   Open (Enter in the Port No. box as well)
  Alt+C   Close
  Alt+P   Go to the Port No. box, its number selected
While the port is open, Up, Down, Left, Right and Escape send Forward, Backward, Left, Right and Stop. Digits and the keypad never drive: the keypad is left to screen readers.
</source>
        <translation>
Teclas na janela:
  Alt+O   Abrir (também Enter na caixa Porta)
  Alt+C   Fechar
  Alt+P   Ir para a caixa Porta, com o número selecionado
Enquanto a porta está aberta, Acima, Abaixo, Esquerda, Direita e Esc enviam Avançar, Recuar, Esquerda, Direita e Parar. Os dígitos e o teclado numérico nunca movem o robô: o teclado numérico fica para os leitores de tela.
</translation>
    </message>
</context>
<context>
    <name>tessadrive::drive_command</name>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>tessadrive::error_report</name>
    <message>
        <source>Tessadrive ran out of memory; close other programs and try again.</source>
        <translation>O Tessadrive ficou sem memória; feche outros programas e tente novamente.</translation>
    </message>
    <message>
        <source>Something went wrong: %1.</source>
        <translation>Algo deu errado: %1.</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_report</name>
    <message>
        <source>even parity</source>
        <translation>paridade par</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>paridade ímpar</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>paridade marca</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>paridade espaço</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>sem paridade</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1,5&#xa0;bit de parada</translation>
    </message>
    <message>
        <source>2 stop bits</source>
        <translation>2&#xa0;bits de parada</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1&#xa0;bit de parada</translation>
    </message>
    <message>
        <source>%1 bit/s, %2 data bits, %3, %4</source>
        <translation>%1&#xa0;bit/⁠s, %2&#xa0;bits de dados, %3, %4</translation>
    </message>
    <message>
        <source>Warning: the line is set to %1; a real robot reads 9600 8N1 and would see garbage.</source>
        <translation>Atenção: a linha está configurada como %1; um robô real lê em 9600 8N1 e receberia só lixo.</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Linha configurada como %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_settings</name>
    <message>
        <source>The line settings &quot;%1&quot; are not valid: %2. They are written as speed, parity, data bits and stop bits, for example &quot;9600,N,8,1&quot;.</source>
        <translation>As configurações de linha “%1” não são válidas: %2. Elas são escritas como velocidade, paridade, bits de dados e bits de parada, por exemplo “9600,N,8,1”.</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a whole number of bits per second between 1 and %2</source>
        <translation>a velocidade “%1” não é um número inteiro de bits por segundo entre 1 e %2</translation>
    </message>
    <message>
        <source>the parity &quot;%1&quot; is not one of N, E, O, M or S</source>
        <translation>a paridade “%1” não é N, E, O, M nem S</translation>
    </message>
    <message>
        <source>the data bits &quot;%1&quot; are not 5, 6, 7 or 8</source>
        <translation>os bits de dados “%1” não são 5, 6, 7 nem 8</translation>
    </message>
    <message>
        <source>the stop bits &quot;%1&quot; are not 1, 1.5 or 2</source>
        <translation>os bits de parada “%1” não são 1, 1.5 nem 2</translation>
    </message>
    <message>
        <source>they need four fields separated by commas</source>
        <translation>são necessários quatro campos separados por vírgulas</translation>
    </message>
</context>
<context>
    <name>tessadrive::log_line</name>
    <message>
        <source>0x%1 ignored</source>
        <translation>0x%1 ignorado</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_failures</name>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, processo %2</translation>
    </message>
    <message>
        <source>Port %1 is not open: click Open first.</source>
        <translation>A porta %1 não está aberta: clique primeiro em “Abrir”.</translation>
    </message>
    <message>
        <source>The line settings cannot change while port %1 is open: click Close first.</source>
        <translation>As configurações de linha não podem mudar enquanto a porta %1 estiver aberta: clique primeiro em “Fechar”.</translation>
    </message>
    <message>
        <source>The port number cannot change while port %1 is open: click Close first.</source>
        <translation>O número da porta não pode mudar enquanto a porta %1 estiver aberta: clique primeiro em “Fechar”.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be sent as one byte.</source>
        <translation>O caractere “%1” não pode ser enviado como um único byte.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 cannot be read, so none of its ports are counted: make %2 yours to read with &quot;chmod 700 %2&quot;.</source>
        <translation>A pasta de portas virtuais %1 não pode ser lida, por isso nenhuma de suas portas é contada: torne %2 legível para você com “chmod 700 %2”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a regular file. Remove the link, or point it at a terminal device.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link aponta para um arquivo comum. Remova o link ou faça-o apontar para um dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a folder. Remove the link, or point it at a terminal device.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link aponta para uma pasta. Remova o link ou faça-o apontar para um dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a pipe. Remove the link, or point it at a terminal device.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link aponta para um pipe. Remova o link ou faça-o apontar para um dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a socket. Remove the link, or point it at a terminal device.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link aponta para um socket. Remova o link ou faça-o apontar para um dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a block device. Remove the link, or point it at a terminal device.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link aponta para um dispositivo de bloco. Remova o link ou faça-o apontar para um dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to something that is not a device. Remove the link, or point it at a terminal device.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link aponta para algo que não é um dispositivo. Remova o link ou faça-o apontar para um dispositivo de terminal.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it belongs to the group &quot;%3&quot;. Join it with &quot;sudo usermod -aG %3 $USER&quot;, then log out and in again.</source>
        <translation>Você não tem permissão para abrir a porta %1 (%2): ela pertence ao grupo “%3”. Entre no grupo com “sudo usermod -aG %3 $USER” e depois saia da sessão e entre de novo.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it is another user&apos;s terminal, not a serial port. Type the number of your robot&apos;s port instead.</source>
        <translation>Você não tem permissão para abrir a porta %1 (%2): ela é o terminal de outro usuário, não uma porta serial. Digite, em vez disso, o número da porta do seu robô.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): ask the computer&apos;s administrator for access to the device.</source>
        <translation>Você não tem permissão para abrir a porta %1 (%2): peça acesso ao dispositivo ao administrador do computador.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still marked for exclusive use by a program that has ended, and no program has it open: restart the program that offers the port, then click Open again.</source>
        <translation>A porta %1 (%2) ainda está marcada para uso exclusivo por um programa que terminou, e nenhum programa a mantém aberta: reinicie o programa que oferece a porta e clique em “Abrir” novamente.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program (%3): close it, then click Open again.</source>
        <translation>A porta %1 (%2) está sendo usada por outro programa (%3): feche esse programa e clique em “Abrir” novamente.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is locked by a program that has ended and left its lock file %3 behind: remove that file (&quot;sudo rm %3&quot;), then click Open again.</source>
        <translation>A porta %1 (%2) está bloqueada por um programa que terminou e deixou para trás o arquivo de bloqueio %3: remova esse arquivo (“sudo rm %3”) e clique em “Abrir” novamente.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program, or a lock file %3 was left behind by one that ended: close the other program or remove that file, then click Open again.</source>
        <translation>A porta %1 (%2) está sendo usada por outro programa, ou um programa que terminou deixou para trás o arquivo de bloqueio %3: feche o outro programa ou remova esse arquivo e clique em “Abrir” novamente.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not there any more: connect the device again, then click Open.</source>
        <translation>A porta %1 (%2) não existe mais: conecte o dispositivo novamente e clique em “Abrir”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program: close it, then click Open again.</source>
        <translation>A porta %1 (%2) está sendo usada por outro programa: feche esse programa e clique em “Abrir” novamente.</translation>
    </message>
    <message>
        <source>Port %1 (%2) could not be opened: %3.</source>
        <translation>Não foi possível abrir a porta %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the line settings %3: it works at %4, so the device cannot work at the settings asked for.</source>
        <translation>A porta %1 (%2) não aceitou as configurações de linha %3: ela funciona com %4, por isso o dispositivo não consegue trabalhar com as configurações pedidas.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a device that is not a terminal. Remove the link, or point it at a terminal device.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link aponta para um dispositivo que não é um terminal. Remova o link ou faça-o apontar para um dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/tty, the terminal of whichever program opens it. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link aponta para /dev/tty, o terminal de qualquer programa que o abra. Remova o link ou faça-o apontar para o dispositivo que um programa de robô oferece.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/ptmx, which makes a new pseudo-terminal that nothing reads. Point the link at the device that a robot program offers, such as /dev/pts/3.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link aponta para /dev/ptmx, que cria um pseudoterminal novo que ninguém lê. Faça o link apontar para o dispositivo que um programa de robô oferece, por exemplo /dev/pts/3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a console, a terminal where people log in. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link aponta para um console, um terminal onde as pessoas fazem login. Remova o link ou faça-o apontar para o dispositivo que um programa de robô oferece.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link leads into a loop of links. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>A porta %1 (%2) não é uma porta serial: seu link leva a um ciclo de links. Remova o link ou faça-o apontar para o dispositivo que um programa de robô oferece.</translation>
    </message>
    <message>
        <source>Port %1 (%2) cannot be used: its link leads through a folder you may not enter. Point the link at a device you may use, or ask the computer&apos;s administrator for access to that folder.</source>
        <translation>A porta %1 (%2) não pode ser usada: seu link passa por uma pasta em que você não tem permissão para entrar. Faça o link apontar para um dispositivo que você possa usar, ou peça acesso a essa pasta ao administrador do computador.</translation>
    </message>
    <message>
        <source>Port %1 (%2) went away while it was open: the cable was unplugged or the program behind it ended. Connect it again, then click Close and Open.</source>
        <translation>A porta %1 (%2) desapareceu enquanto estava aberta: o cabo foi desconectado ou o programa que a oferecia terminou. Conecte-a novamente e clique em “Fechar” e em “Abrir”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the command &quot;%3&quot; within %4 ms, so it was not sent, and any earlier commands still waiting on the line were dropped with it, so that none arrives late: the device is not reading. Check the robot, then try again.</source>
        <translation>A porta %1 (%2) não aceitou o comando “%3” em %4&#xa0;ms, por isso ele não foi enviado, e os comandos anteriores que ainda esperavam na linha foram descartados junto, para que nenhum chegue atrasado: o dispositivo não está lendo. Verifique o robô e tente novamente.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is already open.</source>
        <translation>A porta %1 (%2) já está aberta.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by a program you cannot see, most likely another user&apos;s: ask that user or the computer&apos;s administrator to close it, then click Open again.</source>
        <translation>A porta %1 (%2) está sendo usada por um programa que você não pode ver, provavelmente de outro usuário: peça a esse usuário ou ao administrador do computador que o feche e clique em “Abrir” novamente.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not offered any more: the program that offered it has ended and left its link behind. Remove the link %2, or start that program again.</source>
        <translation>A porta %1 (%2) não é mais oferecida: o programa que a oferecia terminou e deixou seu link para trás. Remova o link %2 ou inicie esse programa novamente.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still offered, but its link leads to a device that is not there: restart the program that offers it, or choose another port.</source>
        <translation>A porta %1 (%2) ainda é oferecida, mas seu link leva a um dispositivo que não existe: reinicie o programa que a oferece ou escolha outra porta.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_news</name>
    <message>
        <source>The panel opened the port.</source>
        <translation>O painel abriu a porta.</translation>
    </message>
    <message>
        <source>The panel closed the port.</source>
        <translation>O painel fechou a porta.</translation>
    </message>
    <message>
        <source>The panel closed the port while the robot was driving %1; a real robot would go on driving.</source>
        <translation>O painel fechou a porta enquanto o robô executava “%1”; um robô real continuaria andando.</translation>
    </message>
    <message>
        <source>%1 (process %2) opened the port.</source>
        <translation>%1 (processo %2) abriu a porta.</translation>
    </message>
    <message>
        <source>A program other than the panel opened the port.</source>
        <translation>Um programa que não é o painel abriu a porta.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>A porta foi fechada.</translation>
    </message>
    <message>
        <source>The port was closed while the robot was driving %1; a real robot would go on driving.</source>
        <translation>A porta foi fechada enquanto o robô executava “%1”; um robô real continuaria andando.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_number_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The user&apos;s text, quoted inside a sentence.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>The port number is missing: type the number of the port, such as 4, then click Open.</source>
        <translation>Falta o número da porta: digite o número da porta, por exemplo 4, e clique em “Abrir”.</translation>
    </message>
    <message>
        <source>%1 is not a port number: type a whole number, such as 4.</source>
        <translation>%1 não é um número de porta: digite um número inteiro, por exemplo 4.</translation>
    </message>
    <message>
        <source>%1 is out of range: a port number lies between %2 and %3.</source>
        <translation>%1 está fora do intervalo: o número da porta deve estar entre %2 e %3.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_status</name>
    <message>
        <source>This computer has no serial port.</source>
        <translation>Este computador não tem nenhuma porta serial.</translation>
    </message>
    <message>
        <source>Serial ports: %1</source>
        <translation>Portas seriais: %1</translation>
    </message>
    <message>
        <source>virtual %1</source>
        <translation>virtual %1</translation>
    </message>
    <message>
        <source>USB serial %1</source>
        <translation>serial USB %1</translation>
    </message>
    <message>
        <source>USB modem %1</source>
        <translation>modem USB %1</translation>
    </message>
    <message>
        <source>Bluetooth serial %1</source>
        <translation>serial Bluetooth %1</translation>
    </message>
    <message>
        <source>serial line %1</source>
        <translation>linha serial %1</translation>
    </message>
    <message>
        <source>Port %1 open: %2.</source>
        <translation>Porta %1 aberta: %2.</translation>
    </message>
    <message>
        <source>Port closed.</source>
        <translation>Porta fechada.</translation>
    </message>
    <message>
        <source>Port %1 went away: connect it, then close and open it.</source>
        <translation>A porta %1 desapareceu: conecte-a de novo e depois feche-a e abra-a.</translation>
    </message>
    <message>
        <source>Port %1 is open: %2.</source>
        <translation>A porta %1 está aberta: %2.</translation>
    </message>
    <message>
        <source>Port to open; none is open.</source>
        <translation>Porta a abrir; nenhuma está aberta.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_table</name>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>ID USB</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nome estável</translation>
    </message>
</context>
<context>
    <name>tessadrive::runtime_folder</name>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is not a folder. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>A pasta de execução %1 não é usada para portas virtuais: ela não é uma pasta. Defina XDG_RUNTIME_DIR como uma pasta sua com permissões 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is a symbolic link, which anyone who made it can point elsewhere. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>A pasta de execução %1 não é usada para portas virtuais: ela é um link simbólico, que quem o criou pode apontar para outro lugar. Defina XDG_RUNTIME_DIR como uma pasta sua com permissões 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it belongs to another user. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>A pasta de execução %1 não é usada para portas virtuais: ela pertence a outro usuário. Defina XDG_RUNTIME_DIR como uma pasta sua com permissões 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: other users may use it. Make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>A pasta de execução %1 não é usada para portas virtuais: outros usuários podem usá-la. Torne-a privada com “chmod 700 %1”.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is the root of the file system. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>A pasta de execução %1 não é usada para portas virtuais: ela é a raiz do sistema de arquivos. Defina XDG_RUNTIME_DIR como uma pasta sua com permissões 700.</translation>
    </message>
    <message>
        <source>There is no runtime folder for virtual ports. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Não há pasta de execução para portas virtuais. Defina XDG_RUNTIME_DIR como uma pasta sua com permissões 700.</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_ports</name>
    <message>
        <source>The virtual ports folder %1 is not used: it is not a folder.</source>
        <translation>A pasta de portas virtuais %1 não é usada: ela não é uma pasta.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: it belongs to another user.</source>
        <translation>A pasta de portas virtuais %1 não é usada: ela pertence a outro usuário.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: other users may write to it; make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>A pasta de portas virtuais %1 não é usada: outros usuários podem escrever nela; torne-a privada com “chmod 700 %1”.</translation>
    </message>
    <message>
        <source>virtual port %1</source>
        <translation>porta virtual %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_robot</name>
    <message>
        <source>The panel does not count the virtual robot&apos;s link %1 among its ports, so the virtual robot has ended.</source>
        <translation>O painel não conta o link %1 do robô virtual entre suas portas, por isso o robô virtual terminou.</translation>
    </message>
    <message>
        <source>Virtual robot ready on port %1 (%2)</source>
        <translation>Robô virtual pronto na porta %1 (%2)</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Robô virtual do Tessadrive</translation>
    </message>
    <message>
        <source>Usage: %1 [--headless | --help | --version]

Tessadrive&apos;s virtual robot: try the panel without hardware, and see what it sends.

It makes a pseudo-terminal and links it into the virtual ports folder ($XDG_RUNTIME_DIR/tessadrive/ports) as virtual-robot, or virtual-robot-2, -3, ... when that name is taken; a link left by an earlier run that died is taken over. It counts its port number as the panel does and says it first, on standard output and in its window:
  Virtual robot ready on port N (DEVICE)
Type N into the panel&apos;s Port No. box and click Open.

It reads what the panel sends as a small two-wheeled robot&apos;s firmware does: F drives forward, B backward, L and R turn on the spot, S stops, and a command holds until the next one. Any other byte is shown in hex and ignored.

Its window shows the robot from above on a floor with a grid and its trail, with a sign when it pushes against a wall, and Put back to set it at the start again; the port number, kept true as serial ports and links come and go; whether the panel has the port open; the last commands with their times, how many bytes arrived, and the line settings the panel set as soon as it sets them, with a warning when they are not 9600 8N1, at which a real robot would read garbage.

Closing the port sends nothing, so the robot keeps its last command; when the panel closes the port (or ends) while the robot is moving, it says so.

It keeps running while the panel closes and reopens the port. Closing its window, Ctrl+C, SIGTERM or SIGHUP end it and remove its link.

Options:
  --headless     No window: print each byte as one line with its time (&quot;12:00:01.234 F Forward&quot;, &quot;12:00:01.300 0x41 ignored&quot;), each opening and closing of the port, and each change of the line settings, with the warning when they are not 9600 8N1. For scripts and tests; needs no display.
  -h, --help     Show this text.
  -v, --version  Show the version.

Qt&apos;s own options, such as -platform, -style and -reverse, work with the window; --headless refuses them.
More in &quot;man tessadrive-virtual-robot&quot;.
</source>
        <translation>Uso: %1 [--headless | --help | --version]

O robô virtual do Tessadrive: experimente o painel sem hardware e veja o que ele envia.

Ele cria um pseudoterminal e o vincula na pasta de portas virtuais ($XDG_RUNTIME_DIR/tessadrive/ports) como virtual-robot, ou virtual-robot-2, -3, ... quando esse nome já está em uso; um link deixado por uma execução anterior que foi interrompida é reaproveitado. Ele conta o número da porta como o painel faz e o informa primeiro, na saída padrão e em sua janela:
  Robô virtual pronto na porta N (DISPOSITIVO)
Digite N na caixa “Porta” do painel e clique em “Abrir”.

Ele lê o que o painel envia como faz o firmware de um pequeno robô de duas rodas: F anda para a frente, B para trás, L e R giram no lugar, S para, e um comando vale até o próximo. Qualquer outro byte é mostrado em hexadecimal e ignorado.

Sua janela mostra o robô visto de cima sobre um piso quadriculado com seu rastro, com uma placa quando ele empurra uma parede e “Reposicionar” para colocá-lo de volta no início; o número da porta, sempre correto enquanto portas seriais e links vêm e vão; se o painel está com a porta aberta; os últimos comandos com os horários, quantos bytes chegaram e as configurações de linha assim que o painel as define, com um aviso quando não são 9600 8N1, com as quais um robô real leria lixo.

Fechar a porta não envia nada, então o robô mantém o último comando; quando o painel fecha a porta (ou termina) enquanto o robô se move, ele avisa.

Ele continua rodando enquanto o painel fecha e reabre a porta. Fechar sua janela, Ctrl+C, SIGTERM ou SIGHUP o encerram e removno seu link.

Opções:
  --headless     Sem janela: mostra cada byte em uma linha com o horário (“12:00:01.234 F Avançar”, “12:00:01.300 0x41 ignorado”), cada abertura e fechamento da porta e cada mudança das configurações de linha, com o aviso quando não são 9600 8N1. Para scripts e testes; não precisa de tela.
  -h, --help     Mostra este texto.
  -v, --version  Mostra a versão.

As opções próprias do Qt, como -platform, -style e -reverse, funcionam com a janela; --headless as recusa.
Mais em “man tessadrive-virtual-robot”.
</translation>
    </message>
</context>
</TS>
