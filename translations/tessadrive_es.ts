<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>tessadrive::DeviceUsers</name>
    <message>
        <source>The virtual robot cannot watch its device %1 for the panel&apos;s opening and closing: %2.</source>
        <translation>El robot virtual no puede vigilar su dispositivo %1 para saber cuándo el panel lo abre y lo cierra: %2.</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Opens the serial port whose number is in the box.</source>
        <translation>Abre el puerto serie cuyo número está en el cuadro.</translation>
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
        <translation>Envía %1: el robot avanza.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives backward.</source>
        <translation>Envía %1: el robot retrocede.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns left.</source>
        <translation>Envía %1: el robot gira a la izquierda.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns right.</source>
        <translation>Envía %1: el robot gira a la derecha.</translation>
    </message>
    <message>
        <source>Sends %1: the robot stops.</source>
        <translation>Envía %1: el robot se detiene.</translation>
    </message>
    <message>
        <source>Drives a robot over a serial line.</source>
        <translation>Controla un robot por una línea serie.</translation>
    </message>
    <message>
        <source>The port is closed: open it first with %1.</source>
        <translation>El puerto está cerrado: ábralo primero con %1.</translation>
    </message>
    <message>
        <source>Closes the port without stopping the robot: send Stop first.</source>
        <translation>Cierra el puerto sin detener el robot: envíe primero Parar.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortLink</name>
    <message>
        <source>The virtual robot could not make the virtual ports folder %1: %2.</source>
        <translation>El robot virtual no pudo crear la carpeta de puertos virtuales %1: %2.</translation>
    </message>
    <message>
        <source>The virtual robot could not link its device %1 as %2: %3.</source>
        <translation>El robot virtual no pudo enlazar su dispositivo %1 como %2: %3.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 has no free name for the virtual robot: remove the links there that are no longer used.</source>
        <translation>La carpeta de puertos virtuales %1 no tiene ningún nombre libre para el robot virtual: elimine los enlaces que ya no se usan.</translation>
    </message>
    <message>
        <source>%1 The panel would not find the virtual robot there.</source>
        <extracomment>%1 is a whole sentence: why the virtual ports folder is not used.</extracomment>
        <translation>%1 El panel no encontraría allí el robot virtual.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortListToolTip</name>
    <message>
        <source>Port %1 is open: %2</source>
        <translation>El puerto %1 está abierto: %2</translation>
    </message>
    <message>
        <source>Port %1 is open: %2, %3</source>
        <translation>El puerto %1 está abierto: %2, %3</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortNumbering</name>
    <message>
        <source>There is no port %1: this computer has no serial port.</source>
        <translation>No existe el puerto %1: este equipo no tiene ningún puerto serie.</translation>
    </message>
    <message>
        <source>There is no port %1. The serial ports on this computer are: %2.</source>
        <translation>No existe el puerto %1. Los puertos serie de este equipo son: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %Ln more</source>
        <extracomment>The first ports of a long list (%1), then how many more there are.</extracomment>
        <translation>
            <numerusform>%1 y %Ln más</numerusform>
            <numerusform>%1 y %Ln más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessadrive::PtyEndpoint</name>
    <message>
        <source>The virtual robot could not make a pseudo-terminal: %1.</source>
        <translation>El robot virtual no pudo crear un pseudoterminal: %1.</translation>
    </message>
    <message>
        <source>The virtual robot could not watch the line settings of its pseudo-terminal: %1.</source>
        <translation>El robot virtual no pudo vigilar la configuración de línea de su pseudoterminal: %1.</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>se cerró</translation>
    </message>
    <message>
        <source>The virtual robot&apos;s pseudo-terminal %1 stopped working: %2.</source>
        <translation>El pseudoterminal %1 del robot virtual dejó de funcionar: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotView</name>
    <message>
        <source>east</source>
        <translation>este</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>noreste</translation>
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
        <translation>suroeste</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sureste</translation>
    </message>
    <message>
        <source>%1 m from the left wall, %2 m from the bottom, heading %3, holding %4</source>
        <translation>a %1&#xa0;m de la pared izquierda, a %2&#xa0;m del borde inferior, rumbo %3, orden en curso: %4</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>squares of %1 m</source>
        <translation>cuadros de %1&#xa0;m</translation>
    </message>
    <message>
        <source>The robot is pushing against the left wall: turn it or drive it back.</source>
        <translation>El robot empuja contra la pared izquierda: gírelo o hágalo retroceder.</translation>
    </message>
    <message>
        <source>The robot is pushing against the right wall: turn it or drive it back.</source>
        <translation>El robot empuja contra la pared derecha: gírelo o hágalo retroceder.</translation>
    </message>
    <message>
        <source>The robot is pushing against the bottom wall: turn it or drive it back.</source>
        <translation>El robot empuja contra la pared inferior: gírelo o hágalo retroceder.</translation>
    </message>
    <message>
        <source>The robot is pushing against the top wall: turn it or drive it back.</source>
        <translation>El robot empuja contra la pared superior: gírelo o hágalo retroceder.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotWindow</name>
    <message>
        <source>Holding: %1</source>
        <translation>Orden en curso: %1</translation>
    </message>
    <message>
        <source>Bytes received: %1</source>
        <translation>Bytes recibidos: %1</translation>
    </message>
    <message>
        <source>Last commands:</source>
        <translation>Últimas órdenes:</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Robot virtual de Tessadrive</translation>
    </message>
    <message>
        <source>No port number</source>
        <translation>Sin número de puerto</translation>
    </message>
    <message>
        <source>The panel does not count %1 among its ports now. Check that the panel and the virtual robot run with the same XDG_RUNTIME_DIR.</source>
        <translation>El panel no cuenta %1 entre sus puertos en este momento. Compruebe que el panel y el robot virtual se ejecutan con el mismo XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot – port %1</source>
        <translation>Robot virtual de Tessadrive – puerto %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Puerto %1</translation>
    </message>
    <message>
        <source>Type %1 into the Port No. box of the panel and click Open. The port is %2, linked as %3.</source>
        <translation>Escriba %1 en el cuadro «Puerto» del panel y haga clic en «Abrir». El puerto es %2, enlazado como %3.</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Línea: %1</translation>
    </message>
    <message>
        <source>Line: not set yet; it shows when the panel opens the port.</source>
        <translation>Línea: aún sin configurar; se muestra cuando el panel abre el puerto.</translation>
    </message>
    <message>
        <source>Set the robot at the middle of the floor again and clear its trail</source>
        <translation>Volver a poner el robot en el centro del suelo y borrar su rastro</translation>
    </message>
    <message>
        <source>Last commands</source>
        <translation>Últimas órdenes</translation>
    </message>
    <message>
        <source>The panel has the port open. The port is %1, linked as %2.</source>
        <translation>El panel tiene el puerto abierto. El puerto es %1, enlazado como %2.</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Recolocar</translation>
    </message>
    <message>
        <source>A program other than the panel has the port open. The port is %1, linked as %2.</source>
        <translation>Un programa distinto del panel tiene el puerto abierto. El puerto es %1, enlazado como %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::command_line</name>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%1 --help&quot; lists them.
</source>
        <translation>%1: «%2» no es una opción de este programa; «%1 --help» las enumera.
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

Conduce un robot por una línea serie desde una ventana pequeña. Escriba el número del puerto serie en el cuadro «Puerto», haga clic en «Abrir» y conduzca con «Adelante», «Atrás», «Izquierda», «Derecha» y «Parar»: cada clic envía una letra a 9600 bit/s, 8N1. «Cerrar» y salir no envían nada, así que el robot mantiene su última orden: haga clic en «Parar» antes de «Cerrar».

Opciones:
  --list-ports   Mostrar los puertos serie tal como el panel los numera ahora.
  -h, --help     Mostrar este texto.
  -v, --version  Mostrar la versión.

Las opciones propias de Qt, como -platform, -style y -reverse, también funcionan.
Más en «man tessadrive».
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
Teclas en la ventana:
  Alt+O   Abrir (también Intro en la casilla Puerto)
  Alt+C   Cerrar
  Alt+P   Ir a la casilla Puerto, con su número seleccionado
Mientras el puerto está abierto, Arriba, Abajo, Izquierda, Derecha y Escape envían Adelante, Atrás, Izquierda, Derecha y Parar. Los dígitos y el teclado numérico nunca mueven el robot: el teclado numérico queda reservado a los lectores de pantalla.
</translation>
    </message>
</context>
<context>
    <name>tessadrive::drive_command</name>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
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
        <translation>Tessadrive se ha quedado sin memoria; cierre otros programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Something went wrong: %1.</source>
        <translation>Algo salió mal: %1.</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_report</name>
    <message>
        <source>even parity</source>
        <translation>paridad par</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>paridad impar</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>paridad marca</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>paridad espacio</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>sin paridad</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1,5&#xa0;bits de parada</translation>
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
        <translation>%1&#xa0;bit/⁠s, %2&#xa0;bits de datos, %3, %4</translation>
    </message>
    <message>
        <source>Warning: the line is set to %1; a real robot reads 9600 8N1 and would see garbage.</source>
        <translation>Atención: la línea está configurada con %1; un robot real lee con 9600 8N1 y solo recibiría basura.</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Línea configurada con %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_settings</name>
    <message>
        <source>The line settings &quot;%1&quot; are not valid: %2. They are written as speed, parity, data bits and stop bits, for example &quot;9600,N,8,1&quot;.</source>
        <translation>La configuración de línea «%1» no es válida: %2. Se escribe como velocidad, paridad, bits de datos y bits de parada, por ejemplo «9600,N,8,1».</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a whole number of bits per second between 1 and %2</source>
        <translation>la velocidad «%1» no es un número entero de bits por segundo entre 1 y %2</translation>
    </message>
    <message>
        <source>the parity &quot;%1&quot; is not one of N, E, O, M or S</source>
        <translation>la paridad «%1» no es N, E, O, M ni S</translation>
    </message>
    <message>
        <source>the data bits &quot;%1&quot; are not 5, 6, 7 or 8</source>
        <translation>los bits de datos «%1» no son 5, 6, 7 ni 8</translation>
    </message>
    <message>
        <source>the stop bits &quot;%1&quot; are not 1, 1.5 or 2</source>
        <translation>los bits de parada «%1» no son 1, 1.5 ni 2</translation>
    </message>
    <message>
        <source>they need four fields separated by commas</source>
        <translation>se necesitan cuatro campos separados por comas</translation>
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
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proceso %2</translation>
    </message>
    <message>
        <source>Port %1 is not open: click Open first.</source>
        <translation>El puerto %1 no está abierto: haga clic primero en «Abrir».</translation>
    </message>
    <message>
        <source>The line settings cannot change while port %1 is open: click Close first.</source>
        <translation>La configuración de línea no puede cambiar mientras el puerto %1 esté abierto: haga clic primero en «Cerrar».</translation>
    </message>
    <message>
        <source>The port number cannot change while port %1 is open: click Close first.</source>
        <translation>El número de puerto no puede cambiar mientras el puerto %1 esté abierto: haga clic primero en «Cerrar».</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be sent as one byte.</source>
        <translation>El carácter «%1» no se puede enviar como un solo byte.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 cannot be read, so none of its ports are counted: make %2 yours to read with &quot;chmod 700 %2&quot;.</source>
        <translation>La carpeta de puertos virtuales %1 no se puede leer, así que no se cuenta ninguno de sus puertos: haga que %2 sea legible para usted con «chmod 700 %2».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a regular file. Remove the link, or point it at a terminal device.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace apunta a un archivo normal. Elimine el enlace o haga que apunte a un dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a folder. Remove the link, or point it at a terminal device.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace apunta a una carpeta. Elimine el enlace o haga que apunte a un dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a pipe. Remove the link, or point it at a terminal device.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace apunta a una tubería. Elimine el enlace o haga que apunte a un dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a socket. Remove the link, or point it at a terminal device.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace apunta a un socket. Elimine el enlace o haga que apunte a un dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a block device. Remove the link, or point it at a terminal device.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace apunta a un dispositivo de bloques. Elimine el enlace o haga que apunte a un dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to something that is not a device. Remove the link, or point it at a terminal device.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace apunta a algo que no es un dispositivo. Elimine el enlace o haga que apunte a un dispositivo de terminal.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it belongs to the group &quot;%3&quot;. Join it with &quot;sudo usermod -aG %3 $USER&quot;, then log out and in again.</source>
        <translation>No tiene permiso para abrir el puerto %1 (%2): pertenece al grupo «%3». Únase a él con «sudo usermod -aG %3 $USER» y después cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it is another user&apos;s terminal, not a serial port. Type the number of your robot&apos;s port instead.</source>
        <translation>No tiene permiso para abrir el puerto %1 (%2): es el terminal de otro usuario, no un puerto serie. Escriba en su lugar el número del puerto de su robot.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): ask the computer&apos;s administrator for access to the device.</source>
        <translation>No tiene permiso para abrir el puerto %1 (%2): pida acceso al dispositivo al administrador del equipo.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still marked for exclusive use by a program that has ended, and no program has it open: restart the program that offers the port, then click Open again.</source>
        <translation>El puerto %1 (%2) sigue marcado para uso exclusivo por un programa que ya terminó, y ningún programa lo tiene abierto: reinicie el programa que ofrece el puerto y vuelva a hacer clic en «Abrir».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program (%3): close it, then click Open again.</source>
        <translation>Otro programa (%3) está usando el puerto %1 (%2): ciérrelo y vuelva a hacer clic en «Abrir».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is locked by a program that has ended and left its lock file %3 behind: remove that file (&quot;sudo rm %3&quot;), then click Open again.</source>
        <translation>El puerto %1 (%2) está bloqueado por un programa que ya terminó y dejó su archivo de bloqueo %3: elimine ese archivo («sudo rm %3») y vuelva a hacer clic en «Abrir».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program, or a lock file %3 was left behind by one that ended: close the other program or remove that file, then click Open again.</source>
        <translation>Otro programa está usando el puerto %1 (%2), o uno que ya terminó dejó el archivo de bloqueo %3: cierre el otro programa o elimine ese archivo y vuelva a hacer clic en «Abrir».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not there any more: connect the device again, then click Open.</source>
        <translation>El puerto %1 (%2) ya no existe: vuelva a conectar el dispositivo y haga clic en «Abrir».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program: close it, then click Open again.</source>
        <translation>Otro programa está usando el puerto %1 (%2): ciérrelo y vuelva a hacer clic en «Abrir».</translation>
    </message>
    <message>
        <source>Port %1 (%2) could not be opened: %3.</source>
        <translation>No se pudo abrir el puerto %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the line settings %3: it works at %4, so the device cannot work at the settings asked for.</source>
        <translation>El puerto %1 (%2) no aceptó la configuración de línea %3: funciona con %4, así que el dispositivo no puede trabajar con la configuración pedida.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a device that is not a terminal. Remove the link, or point it at a terminal device.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace apunta a un dispositivo que no es un terminal. Elimine el enlace o haga que apunte a un dispositivo de terminal.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/tty, the terminal of whichever program opens it. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace apunta a /dev/tty, el terminal de cualquier programa que lo abra. Elimine el enlace o haga que apunte al dispositivo que ofrece un programa de robot.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/ptmx, which makes a new pseudo-terminal that nothing reads. Point the link at the device that a robot program offers, such as /dev/pts/3.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace apunta a /dev/ptmx, que crea un pseudoterminal nuevo que nadie lee. Haga que el enlace apunte al dispositivo que ofrece un programa de robot, por ejemplo /dev/pts/3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a console, a terminal where people log in. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace apunta a una consola, un terminal donde la gente inicia sesión. Elimine el enlace o haga que apunte al dispositivo que ofrece un programa de robot.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link leads into a loop of links. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>El puerto %1 (%2) no es un puerto serie: su enlace lleva a un bucle de enlaces. Elimine el enlace o haga que apunte al dispositivo que ofrece un programa de robot.</translation>
    </message>
    <message>
        <source>Port %1 (%2) cannot be used: its link leads through a folder you may not enter. Point the link at a device you may use, or ask the computer&apos;s administrator for access to that folder.</source>
        <translation>El puerto %1 (%2) no se puede usar: su enlace pasa por una carpeta en la que no tiene permiso para entrar. Haga que el enlace apunte a un dispositivo que pueda usar, o pida acceso a esa carpeta al administrador del equipo.</translation>
    </message>
    <message>
        <source>Port %1 (%2) went away while it was open: the cable was unplugged or the program behind it ended. Connect it again, then click Close and Open.</source>
        <translation>El puerto %1 (%2) desapareció mientras estaba abierto: se desconectó el cable o terminó el programa que lo ofrecía. Vuelva a conectarlo y haga clic en «Cerrar» y en «Abrir».</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the command &quot;%3&quot; within %4 ms, so it was not sent, and any earlier commands still waiting on the line were dropped with it, so that none arrives late: the device is not reading. Check the robot, then try again.</source>
        <translation>El puerto %1 (%2) no aceptó la orden «%3» en %4&#xa0;ms, así que no se envió, y las órdenes anteriores que aún esperaban en la línea se descartaron con ella, para que ninguna llegue tarde: el dispositivo no está leyendo. Compruebe el robot y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is already open.</source>
        <translation>El puerto %1 (%2) ya está abierto.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by a program you cannot see, most likely another user&apos;s: ask that user or the computer&apos;s administrator to close it, then click Open again.</source>
        <translation>El puerto %1 (%2) lo está usando un programa que usted no puede ver, probablemente de otro usuario: pida a ese usuario o al administrador del equipo que lo cierre y haga clic de nuevo en «Abrir».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not offered any more: the program that offered it has ended and left its link behind. Remove the link %2, or start that program again.</source>
        <translation>El puerto %1 (%2) ya no se ofrece: el programa que lo ofrecía ha terminado y ha dejado su enlace. Elimine el enlace %2 o vuelva a iniciar ese programa.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still offered, but its link leads to a device that is not there: restart the program that offers it, or choose another port.</source>
        <translation>El puerto %1 (%2) todavía se ofrece, pero su enlace lleva a un dispositivo que no existe: reinicie el programa que lo ofrece o elija otro puerto.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_news</name>
    <message>
        <source>The panel opened the port.</source>
        <translation>El panel abrió el puerto.</translation>
    </message>
    <message>
        <source>The panel closed the port.</source>
        <translation>El panel cerró el puerto.</translation>
    </message>
    <message>
        <source>The panel closed the port while the robot was driving %1; a real robot would go on driving.</source>
        <translation>El panel cerró el puerto mientras el robot ejecutaba «%1»; un robot real seguiría en marcha.</translation>
    </message>
    <message>
        <source>%1 (process %2) opened the port.</source>
        <translation>%1 (proceso %2) abrió el puerto.</translation>
    </message>
    <message>
        <source>A program other than the panel opened the port.</source>
        <translation>Un programa distinto del panel abrió el puerto.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>Se cerró el puerto.</translation>
    </message>
    <message>
        <source>The port was closed while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Se cerró el puerto mientras el robot ejecutaba «%1»; un robot real seguiría en marcha.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_number_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The user&apos;s text, quoted inside a sentence.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The port number is missing: type the number of the port, such as 4, then click Open.</source>
        <translation>Falta el número de puerto: escriba el número del puerto, por ejemplo 4, y haga clic en «Abrir».</translation>
    </message>
    <message>
        <source>%1 is not a port number: type a whole number, such as 4.</source>
        <translation>%1 no es un número de puerto: escriba un número entero, por ejemplo 4.</translation>
    </message>
    <message>
        <source>%1 is out of range: a port number lies between %2 and %3.</source>
        <translation>%1 está fuera de rango: el número de puerto debe estar entre %2 y %3.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_status</name>
    <message>
        <source>This computer has no serial port.</source>
        <translation>Este equipo no tiene ningún puerto serie.</translation>
    </message>
    <message>
        <source>Serial ports: %1</source>
        <translation>Puertos serie: %1</translation>
    </message>
    <message>
        <source>virtual %1</source>
        <translation>virtual %1</translation>
    </message>
    <message>
        <source>USB serial %1</source>
        <translation>serie USB %1</translation>
    </message>
    <message>
        <source>USB modem %1</source>
        <translation>módem USB %1</translation>
    </message>
    <message>
        <source>Bluetooth serial %1</source>
        <translation>serie Bluetooth %1</translation>
    </message>
    <message>
        <source>serial line %1</source>
        <translation>línea serie %1</translation>
    </message>
    <message>
        <source>Port %1 open: %2.</source>
        <translation>Puerto %1 abierto: %2.</translation>
    </message>
    <message>
        <source>Port closed.</source>
        <translation>Puerto cerrado.</translation>
    </message>
    <message>
        <source>Port %1 went away: connect it, then close and open it.</source>
        <translation>El puerto %1 ha desaparecido: vuelva a conectarlo y después ciérrelo y ábralo.</translation>
    </message>
    <message>
        <source>Port %1 is open: %2.</source>
        <translation>El puerto %1 está abierto: %2.</translation>
    </message>
    <message>
        <source>Port to open; none is open.</source>
        <translation>Puerto que se abrirá; ninguno está abierto.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_table</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>ID USB</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nombre estable</translation>
    </message>
</context>
<context>
    <name>tessadrive::runtime_folder</name>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is not a folder. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>La carpeta de ejecución %1 no se usa para puertos virtuales: no es una carpeta. Asigne a XDG_RUNTIME_DIR una carpeta propia con permisos 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is a symbolic link, which anyone who made it can point elsewhere. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>La carpeta de ejecución %1 no se usa para puertos virtuales: es un enlace simbólico, que quien lo creó puede redirigir a otro sitio. Asigne a XDG_RUNTIME_DIR una carpeta propia con permisos 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it belongs to another user. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>La carpeta de ejecución %1 no se usa para puertos virtuales: pertenece a otro usuario. Asigne a XDG_RUNTIME_DIR una carpeta propia con permisos 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: other users may use it. Make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>La carpeta de ejecución %1 no se usa para puertos virtuales: otros usuarios pueden usarla. Hágala privada con «chmod 700 %1».</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is the root of the file system. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>La carpeta de ejecución %1 no se usa para puertos virtuales: es la raíz del sistema de archivos. Asigne a XDG_RUNTIME_DIR una carpeta propia con permisos 700.</translation>
    </message>
    <message>
        <source>There is no runtime folder for virtual ports. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>No hay carpeta de ejecución para puertos virtuales. Asigne a XDG_RUNTIME_DIR una carpeta propia con permisos 700.</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_ports</name>
    <message>
        <source>The virtual ports folder %1 is not used: it is not a folder.</source>
        <translation>La carpeta de puertos virtuales %1 no se usa: no es una carpeta.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: it belongs to another user.</source>
        <translation>La carpeta de puertos virtuales %1 no se usa: pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: other users may write to it; make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>La carpeta de puertos virtuales %1 no se usa: otros usuarios pueden escribir en ella; hágala privada con «chmod 700 %1».</translation>
    </message>
    <message>
        <source>virtual port %1</source>
        <translation>puerto virtual %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_robot</name>
    <message>
        <source>The panel does not count the virtual robot&apos;s link %1 among its ports, so the virtual robot has ended.</source>
        <translation>El panel no cuenta el enlace %1 del robot virtual entre sus puertos, así que el robot virtual ha terminado.</translation>
    </message>
    <message>
        <source>Virtual robot ready on port %1 (%2)</source>
        <translation>Robot virtual listo en el puerto %1 (%2)</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Robot virtual de Tessadrive</translation>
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

El robot virtual de Tessadrive: pruebe el panel sin hardware y vea lo que envía.

Crea un pseudoterminal y lo enlaza en la carpeta de puertos virtuales ($XDG_RUNTIME_DIR/tessadrive/ports) como virtual-robot, o virtual-robot-2, -3, ... si ese nombre está ocupado; si una ejecución anterior terminó de forma anómala y dejó un enlace, lo reutiliza. Cuenta su número de puerto igual que el panel y lo indica primero, en la salida estándar y en su ventana:
  Robot virtual listo en el puerto N (DISPOSITIVO)
Escriba N en el cuadro «Puerto» del panel y haga clic en «Abrir».

Lee lo que envía el panel como lo hace el firmware de un pequeño robot de dos ruedas: F avanza, B retrocede, L y R giran sobre sí mismos, S se detiene, y cada orden se mantiene hasta la siguiente. Cualquier otro byte se muestra en hexadecimal y se ignora.

Su ventana muestra el robot visto desde arriba sobre un suelo con cuadrícula y su rastro, con un letrero cuando empuja contra una pared y «Recolocar» para volver a ponerlo en el punto de partida; el número de puerto, siempre al día aunque aparezcan y desaparezcan puertos serie y enlaces; si el panel tiene el puerto abierto; las últimas órdenes con su hora, cuántos bytes han llegado y la configuración de línea en cuanto el panel la fija, con un aviso si no es 9600 8N1, con la que un robot real solo leería basura.

Cerrar el puerto no envía nada, así que el robot mantiene su última orden; cuando el panel cierra el puerto (o termina) mientras el robot se mueve, lo indica.

Sigue en marcha mientras el panel cierra y vuelve a abrir el puerto. Cerrar su ventana, Ctrl+C, SIGTERM o SIGHUP lo terminan y eliminan su enlace.

Opciones:
  --headless     Sin ventana: muestra cada byte en una línea con su hora («12:00:01.234 F Adelante», «12:00:01.300 0x41 ignorado»), cada apertura y cierre del puerto y cada cambio de la configuración de línea, con el aviso si no es 9600 8N1. Para scripts y pruebas; no necesita pantalla.
  -h, --help     Mostrar este texto.
  -v, --version  Mostrar la versión.

Las opciones propias de Qt, como -platform, -style y -reverse, funcionan con la ventana; --headless las rechaza.
Más en «man tessadrive-virtual-robot».
</translation>
    </message>
</context>
</TS>
