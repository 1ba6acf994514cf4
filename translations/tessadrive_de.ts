<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tessadrive::DeviceUsers</name>
    <message>
        <source>The virtual robot cannot watch its device %1 for the panel&apos;s opening and closing: %2.</source>
        <translation>Der virtuelle Roboter kann nicht überwachen, wann das Bedienfeld sein Gerät %1 öffnet und schließt: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::Form1</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>Port-Nr.</translation>
    </message>
    <message>
        <source>Opens the serial port whose number is in the box.</source>
        <translation>Öffnet den seriellen Port, dessen Nummer im Feld steht.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Taste: %1.</translation>
    </message>
    <message>
        <source>Keys: %1.</source>
        <translation>Tasten: %1.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives forward.</source>
        <translation>Sendet %1: Der Roboter fährt vorwärts.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives backward.</source>
        <translation>Sendet %1: Der Roboter fährt rückwärts.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns left.</source>
        <translation>Sendet %1: Der Roboter dreht nach links.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns right.</source>
        <translation>Sendet %1: Der Roboter dreht nach rechts.</translation>
    </message>
    <message>
        <source>Sends %1: the robot stops.</source>
        <translation>Sendet %1: Der Roboter hält an.</translation>
    </message>
    <message>
        <source>Drives a robot over a serial line.</source>
        <translation>Steuert einen Roboter über eine serielle Leitung.</translation>
    </message>
    <message>
        <source>The port is closed: open it first with %1.</source>
        <translation>Der Port ist geschlossen: Öffnen Sie ihn zuerst mit %1.</translation>
    </message>
    <message>
        <source>Closes the port without stopping the robot: send Stop first.</source>
        <translation>Schließt den Port, ohne den Roboter anzuhalten: Senden Sie zuerst Stopp.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortLink</name>
    <message>
        <source>The virtual robot could not make the virtual ports folder %1: %2.</source>
        <translation>Der virtuelle Roboter konnte den Ordner für virtuelle Ports %1 nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>The virtual robot could not link its device %1 as %2: %3.</source>
        <translation>Der virtuelle Roboter konnte sein Gerät %1 nicht als %2 verknüpfen: %3.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 has no free name for the virtual robot: remove the links there that are no longer used.</source>
        <translation>Im Ordner für virtuelle Ports %1 ist kein Name für den virtuellen Roboter mehr frei: Entfernen Sie die Verknüpfungen dort, die nicht mehr verwendet werden.</translation>
    </message>
    <message>
        <source>%1 The panel would not find the virtual robot there.</source>
        <extracomment>%1 is a whole sentence: why the virtual ports folder is not used.</extracomment>
        <translation>%1 Das Bedienfeld würde den virtuellen Roboter dort nicht finden.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortListToolTip</name>
    <message>
        <source>Port %1 is open: %2</source>
        <translation>Port %1 ist geöffnet: %2</translation>
    </message>
    <message>
        <source>Port %1 is open: %2, %3</source>
        <translation>Port %1 ist geöffnet: %2, %3</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortNumbering</name>
    <message>
        <source>There is no port %1: this computer has no serial port.</source>
        <translation>Es gibt keinen Port %1: Dieser Computer hat keinen seriellen Port.</translation>
    </message>
    <message>
        <source>There is no port %1. The serial ports on this computer are: %2.</source>
        <translation>Es gibt keinen Port %1. Die seriellen Ports dieses Computers sind: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %Ln more</source>
        <extracomment>The first ports of a long list (%1), then how many more there are.</extracomment>
        <translation>
            <numerusform>%1 und %Ln weiterer</numerusform>
            <numerusform>%1 und %Ln weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessadrive::PtyEndpoint</name>
    <message>
        <source>The virtual robot could not make a pseudo-terminal: %1.</source>
        <translation>Der virtuelle Roboter konnte kein Pseudo-Terminal anlegen: %1.</translation>
    </message>
    <message>
        <source>The virtual robot could not watch the line settings of its pseudo-terminal: %1.</source>
        <translation>Der virtuelle Roboter konnte die Leitungseinstellungen seines Pseudo-Terminals nicht überwachen: %1.</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>es wurde geschlossen</translation>
    </message>
    <message>
        <source>The virtual robot&apos;s pseudo-terminal %1 stopped working: %2.</source>
        <translation>Das Pseudo-Terminal %1 des virtuellen Roboters funktioniert nicht mehr: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotView</name>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>Nordosten</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>Nordwesten</translation>
    </message>
    <message>
        <source>west</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>Südwesten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>Südosten</translation>
    </message>
    <message>
        <source>%1 m from the left wall, %2 m from the bottom, heading %3, holding %4</source>
        <translation>%1&#xa0;m von der linken Wand, %2&#xa0;m vom unteren Rand, Richtung %3, aktueller Befehl: %4</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>squares of %1 m</source>
        <translation>Kästchen zu je %1&#xa0;m</translation>
    </message>
    <message>
        <source>The robot is pushing against the left wall: turn it or drive it back.</source>
        <translation>Der Roboter drückt gegen die linke Wand: Drehen Sie ihn oder fahren Sie ihn zurück.</translation>
    </message>
    <message>
        <source>The robot is pushing against the right wall: turn it or drive it back.</source>
        <translation>Der Roboter drückt gegen die rechte Wand: Drehen Sie ihn oder fahren Sie ihn zurück.</translation>
    </message>
    <message>
        <source>The robot is pushing against the bottom wall: turn it or drive it back.</source>
        <translation>Der Roboter drückt gegen die untere Wand: Drehen Sie ihn oder fahren Sie ihn zurück.</translation>
    </message>
    <message>
        <source>The robot is pushing against the top wall: turn it or drive it back.</source>
        <translation>Der Roboter drückt gegen die obere Wand: Drehen Sie ihn oder fahren Sie ihn zurück.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotWindow</name>
    <message>
        <source>Holding: %1</source>
        <translation>Aktueller Befehl: %1</translation>
    </message>
    <message>
        <source>Bytes received: %1</source>
        <translation>Empfangene Bytes: %1</translation>
    </message>
    <message>
        <source>Last commands:</source>
        <translation>Letzte Befehle:</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Virtueller Tessadrive-Roboter</translation>
    </message>
    <message>
        <source>No port number</source>
        <translation>Keine Portnummer</translation>
    </message>
    <message>
        <source>The panel does not count %1 among its ports now. Check that the panel and the virtual robot run with the same XDG_RUNTIME_DIR.</source>
        <translation>Das Bedienfeld zählt %1 derzeit nicht zu seinen Ports. Prüfen Sie, ob Bedienfeld und virtueller Roboter mit demselben XDG_RUNTIME_DIR laufen.</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot – port %1</source>
        <translation>Virtueller Tessadrive-Roboter – Port %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Type %1 into the Port No. box of the panel and click Open. The port is %2, linked as %3.</source>
        <translation>Geben Sie %1 in das Feld „Port-Nr.“ des Bedienfelds ein und klicken Sie auf „Öffnen“. Der Port ist %2, verknüpft als %3.</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Leitung: %1</translation>
    </message>
    <message>
        <source>Line: not set yet; it shows when the panel opens the port.</source>
        <translation>Leitung: noch nicht eingestellt; sie erscheint, wenn das Bedienfeld den Port öffnet.</translation>
    </message>
    <message>
        <source>Set the robot at the middle of the floor again and clear its trail</source>
        <translation>Den Roboter wieder in die Mitte des Bodens setzen und seine Spur löschen</translation>
    </message>
    <message>
        <source>Last commands</source>
        <translation>Letzte Befehle</translation>
    </message>
    <message>
        <source>The panel has the port open. The port is %1, linked as %2.</source>
        <translation>Das Bedienfeld hat den Port geöffnet. Der Port ist %1, verknüpft als %2.</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>A program other than the panel has the port open. The port is %1, linked as %2.</source>
        <translation>Ein anderes Programm als das Bedienfeld hat den Port geöffnet. Der Port ist %1, verknüpft als %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::command_line</name>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%1 --help&quot; lists them.
</source>
        <translation>%1: „%2“ ist keine Option dieses Programms; „%1 --help“ zeigt sie.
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
        <translation>Aufruf: %1 [--list-ports | --help | --version]

Steuert einen Roboter über eine serielle Leitung aus einem kleinen Fenster. Geben Sie die Nummer des seriellen Ports in das Feld „Port-Nr.“ ein, klicken Sie auf „Öffnen“ und fahren Sie mit „Vorwärts“, „Rückwärts“, „Links“, „Rechts“ und „Stopp“: Jeder Klick sendet einen Buchstaben mit 9600 Bit/s, 8N1. „Trennen“ und Beenden senden nichts, der Roboter behält also seinen letzten Befehl: Klicken Sie vor „Trennen“ auf „Stopp“.

Optionen:
  --list-ports   Die seriellen Ports so ausgeben, wie das Bedienfeld sie jetzt nummeriert.
  -h, --help     Diesen Text zeigen.
  -v, --version  Die Version zeigen.

Qts eigene Optionen wie -platform, -style und -reverse funktionieren ebenfalls.
Mehr in „man tessadrive“.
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
Tasten im Fenster:
  Alt+O   Öffnen (ebenso Enter im Feld Port-Nr.)
  Alt+C   Trennen
  Alt+P   Zum Feld Port-Nr., die Nummer markiert
Solange der Port geöffnet ist, senden Hoch, Herunter, Links, Rechts und Esc Vorwärts, Rückwärts, Links, Rechts und Stopp. Ziffern und Ziffernblock steuern den Roboter nie: Der Ziffernblock bleibt den Bildschirmlesern vorbehalten.
</translation>
    </message>
</context>
<context>
    <name>tessadrive::drive_command</name>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>tessadrive::error_report</name>
    <message>
        <source>Tessadrive ran out of memory; close other programs and try again.</source>
        <translation>Tessadrive hat keinen freien Speicher mehr: Schließen Sie andere Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Something went wrong: %1.</source>
        <translation>Etwas ist schiefgelaufen: %1.</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_report</name>
    <message>
        <source>even parity</source>
        <translation>gerade Parität</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>ungerade Parität</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>Mark-Parität</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>Space-Parität</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>keine Parität</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1,5&#xa0;Stoppbits</translation>
    </message>
    <message>
        <source>2 stop bits</source>
        <translation>2&#xa0;Stoppbits</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1&#xa0;Stoppbit</translation>
    </message>
    <message>
        <source>%1 bit/s, %2 data bits, %3, %4</source>
        <translation>%1&#xa0;Bit/⁠s, %2&#xa0;Datenbits, %3, %4</translation>
    </message>
    <message>
        <source>Warning: the line is set to %1; a real robot reads 9600 8N1 and would see garbage.</source>
        <translation>Warnung: Die Leitung ist auf %1 eingestellt; ein echter Roboter liest 9600 8N1 und würde nur Datenmüll empfangen.</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Leitung eingestellt auf %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_settings</name>
    <message>
        <source>The line settings &quot;%1&quot; are not valid: %2. They are written as speed, parity, data bits and stop bits, for example &quot;9600,N,8,1&quot;.</source>
        <translation>Die Leitungseinstellungen „%1“ sind ungültig: %2. Sie werden in der Form Geschwindigkeit, Parität, Datenbits und Stoppbits geschrieben, zum Beispiel „9600,N,8,1“.</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a whole number of bits per second between 1 and %2</source>
        <translation>die Geschwindigkeit „%1“ ist keine ganze Zahl von 1 bis %2 Bit pro Sekunde</translation>
    </message>
    <message>
        <source>the parity &quot;%1&quot; is not one of N, E, O, M or S</source>
        <translation>die Parität „%1“ ist weder N noch E, O, M oder S</translation>
    </message>
    <message>
        <source>the data bits &quot;%1&quot; are not 5, 6, 7 or 8</source>
        <translation>die Datenbits „%1“ sind nicht 5, 6, 7 oder 8</translation>
    </message>
    <message>
        <source>the stop bits &quot;%1&quot; are not 1, 1.5 or 2</source>
        <translation>die Stoppbits „%1“ sind nicht 1, 1.5 oder 2</translation>
    </message>
    <message>
        <source>they need four fields separated by commas</source>
        <translation>es müssen vier durch Kommas getrennte Felder sein</translation>
    </message>
</context>
<context>
    <name>tessadrive::log_line</name>
    <message>
        <source>0x%1 ignored</source>
        <translation>0x%1 ignoriert</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_failures</name>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, Prozess %2</translation>
    </message>
    <message>
        <source>Port %1 is not open: click Open first.</source>
        <translation>Port %1 ist nicht geöffnet: Klicken Sie zuerst auf „Öffnen“.</translation>
    </message>
    <message>
        <source>The line settings cannot change while port %1 is open: click Close first.</source>
        <translation>Die Leitungseinstellungen lassen sich nicht ändern, solange Port %1 geöffnet ist: Klicken Sie zuerst auf „Trennen“.</translation>
    </message>
    <message>
        <source>The port number cannot change while port %1 is open: click Close first.</source>
        <translation>Die Portnummer lässt sich nicht ändern, solange Port %1 geöffnet ist: Klicken Sie zuerst auf „Trennen“.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be sent as one byte.</source>
        <translation>Das Zeichen „%1“ kann nicht als ein einzelnes Byte gesendet werden.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 cannot be read, so none of its ports are counted: make %2 yours to read with &quot;chmod 700 %2&quot;.</source>
        <translation>Der Ordner für virtuelle Ports %1 kann nicht gelesen werden, daher wird keiner seiner Ports gezählt: Machen Sie %2 mit „chmod 700 %2“ für sich lesbar.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a regular file. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung zeigt auf eine normale Datei. Entfernen Sie die Verknüpfung oder lassen Sie sie auf ein Terminalgerät zeigen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a folder. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung zeigt auf einen Ordner. Entfernen Sie die Verknüpfung oder lassen Sie sie auf ein Terminalgerät zeigen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a pipe. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung zeigt auf eine Pipe. Entfernen Sie die Verknüpfung oder lassen Sie sie auf ein Terminalgerät zeigen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a socket. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung zeigt auf einen Socket. Entfernen Sie die Verknüpfung oder lassen Sie sie auf ein Terminalgerät zeigen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a block device. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung zeigt auf ein Blockgerät. Entfernen Sie die Verknüpfung oder lassen Sie sie auf ein Terminalgerät zeigen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to something that is not a device. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung zeigt auf etwas, das kein Gerät ist. Entfernen Sie die Verknüpfung oder lassen Sie sie auf ein Terminalgerät zeigen.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it belongs to the group &quot;%3&quot;. Join it with &quot;sudo usermod -aG %3 $USER&quot;, then log out and in again.</source>
        <translation>Ihnen fehlt die Berechtigung, Port %1 (%2) zu öffnen: Das Gerät gehört zur Gruppe „%3“. Treten Sie ihr mit „sudo usermod -aG %3 $USER“ bei und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it is another user&apos;s terminal, not a serial port. Type the number of your robot&apos;s port instead.</source>
        <translation>Ihnen fehlt die Berechtigung, Port %1 (%2) zu öffnen: Dies ist das Terminal eines anderen Benutzers, kein serieller Port. Geben Sie stattdessen die Nummer des Ports Ihres Roboters ein.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): ask the computer&apos;s administrator for access to the device.</source>
        <translation>Ihnen fehlt die Berechtigung, Port %1 (%2) zu öffnen: Bitten Sie den Administrator des Computers um Zugriff auf das Gerät.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still marked for exclusive use by a program that has ended, and no program has it open: restart the program that offers the port, then click Open again.</source>
        <translation>Port %1 (%2) ist noch für die exklusive Nutzung durch ein beendetes Programm markiert, und kein Programm hat ihn geöffnet: Starten Sie das Programm, das den Port anbietet, neu und klicken Sie dann erneut auf „Öffnen“.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program (%3): close it, then click Open again.</source>
        <translation>Port %1 (%2) wird von einem anderen Programm verwendet (%3): Schließen Sie dieses Programm und klicken Sie dann erneut auf „Öffnen“.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is locked by a program that has ended and left its lock file %3 behind: remove that file (&quot;sudo rm %3&quot;), then click Open again.</source>
        <translation>Port %1 (%2) ist von einem beendeten Programm gesperrt, das seine Sperrdatei %3 zurückgelassen hat: Entfernen Sie diese Datei („sudo rm %3“) und klicken Sie dann erneut auf „Öffnen“.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program, or a lock file %3 was left behind by one that ended: close the other program or remove that file, then click Open again.</source>
        <translation>Port %1 (%2) wird von einem anderen Programm verwendet, oder ein beendetes Programm hat die Sperrdatei %3 zurückgelassen: Schließen Sie das andere Programm oder entfernen Sie diese Datei und klicken Sie dann erneut auf „Öffnen“.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not there any more: connect the device again, then click Open.</source>
        <translation>Port %1 (%2) ist nicht mehr vorhanden: Schließen Sie das Gerät wieder an und klicken Sie dann auf „Öffnen“.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program: close it, then click Open again.</source>
        <translation>Port %1 (%2) wird von einem anderen Programm verwendet: Schließen Sie dieses Programm und klicken Sie dann erneut auf „Öffnen“.</translation>
    </message>
    <message>
        <source>Port %1 (%2) could not be opened: %3.</source>
        <translation>Port %1 (%2) konnte nicht geöffnet werden: %3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the line settings %3: it works at %4, so the device cannot work at the settings asked for.</source>
        <translation>Port %1 (%2) hat die Leitungseinstellungen %3 nicht übernommen: Er arbeitet mit %4, daher kann das Gerät nicht mit den gewünschten Einstellungen arbeiten.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a device that is not a terminal. Remove the link, or point it at a terminal device.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung zeigt auf ein Gerät, das kein Terminal ist. Entfernen Sie die Verknüpfung oder lassen Sie sie auf ein Terminalgerät zeigen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/tty, the terminal of whichever program opens it. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung zeigt auf /dev/tty, das Terminal jedes Programms, das es öffnet. Entfernen Sie die Verknüpfung oder lassen Sie sie auf das Gerät zeigen, das ein Roboterprogramm anbietet.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/ptmx, which makes a new pseudo-terminal that nothing reads. Point the link at the device that a robot program offers, such as /dev/pts/3.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung zeigt auf /dev/ptmx, das ein neues Pseudo-Terminal anlegt, aus dem niemand liest. Lassen Sie die Verknüpfung auf das Gerät zeigen, das ein Roboterprogramm anbietet, etwa /dev/pts/3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a console, a terminal where people log in. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung zeigt auf eine Konsole, ein Terminal, an dem sich Menschen anmelden. Entfernen Sie die Verknüpfung oder lassen Sie sie auf das Gerät zeigen, das ein Roboterprogramm anbietet.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link leads into a loop of links. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Port %1 (%2) ist kein serieller Port: Seine Verknüpfung führt in eine Schleife von Verknüpfungen. Entfernen Sie die Verknüpfung oder lassen Sie sie auf das Gerät zeigen, das ein Roboterprogramm anbietet.</translation>
    </message>
    <message>
        <source>Port %1 (%2) cannot be used: its link leads through a folder you may not enter. Point the link at a device you may use, or ask the computer&apos;s administrator for access to that folder.</source>
        <translation>Port %1 (%2) kann nicht verwendet werden: Seine Verknüpfung führt durch einen Ordner, für den Ihnen die Berechtigung fehlt. Lassen Sie die Verknüpfung auf ein Gerät zeigen, das Sie verwenden dürfen, oder bitten Sie den Administrator des Computers um Zugriff auf diesen Ordner.</translation>
    </message>
    <message>
        <source>Port %1 (%2) went away while it was open: the cable was unplugged or the program behind it ended. Connect it again, then click Close and Open.</source>
        <translation>Port %1 (%2) ist verschwunden, während er geöffnet war: Das Kabel wurde abgezogen oder das Programm dahinter wurde beendet. Schließen Sie ihn wieder an und klicken Sie dann auf „Trennen“ und „Öffnen“.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the command &quot;%3&quot; within %4 ms, so it was not sent, and any earlier commands still waiting on the line were dropped with it, so that none arrives late: the device is not reading. Check the robot, then try again.</source>
        <translation>Port %1 (%2) hat den Befehl „%3“ nicht innerhalb von %4&#xa0;ms angenommen, daher wurde er nicht gesendet, und alle früheren Befehle, die noch auf der Leitung warteten, wurden mit ihm verworfen, damit keiner verspätet ankommt: Das Gerät liest nicht. Prüfen Sie den Roboter und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is already open.</source>
        <translation>Port %1 (%2) ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by a program you cannot see, most likely another user&apos;s: ask that user or the computer&apos;s administrator to close it, then click Open again.</source>
        <translation>Port %1 (%2) wird von einem Programm verwendet, das Sie nicht sehen können, wahrscheinlich dem eines anderen Benutzers: Bitten Sie diesen Benutzer oder den Administrator des Computers, es zu schließen, und klicken Sie dann erneut auf „Öffnen“.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not offered any more: the program that offered it has ended and left its link behind. Remove the link %2, or start that program again.</source>
        <translation>Port %1 (%2) wird nicht mehr angeboten: Das Programm, das ihn angeboten hat, wurde beendet und hat seine Verknüpfung zurückgelassen. Entfernen Sie die Verknüpfung %2 oder starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still offered, but its link leads to a device that is not there: restart the program that offers it, or choose another port.</source>
        <translation>Port %1 (%2) wird noch angeboten, aber seine Verknüpfung führt zu einem Gerät, das es nicht gibt: Starten Sie das Programm, das ihn anbietet, neu oder wählen Sie einen anderen Port.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_news</name>
    <message>
        <source>The panel opened the port.</source>
        <translation>Das Bedienfeld hat den Port geöffnet.</translation>
    </message>
    <message>
        <source>The panel closed the port.</source>
        <translation>Das Bedienfeld hat den Port geschlossen.</translation>
    </message>
    <message>
        <source>The panel closed the port while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Das Bedienfeld hat den Port geschlossen, während der Roboter den Befehl „%1“ ausführte; ein echter Roboter würde weiterfahren.</translation>
    </message>
    <message>
        <source>%1 (process %2) opened the port.</source>
        <translation>%1 (Prozess %2) hat den Port geöffnet.</translation>
    </message>
    <message>
        <source>A program other than the panel opened the port.</source>
        <translation>Ein anderes Programm als das Bedienfeld hat den Port geöffnet.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>Der Port wurde geschlossen.</translation>
    </message>
    <message>
        <source>The port was closed while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Der Port wurde geschlossen, während der Roboter den Befehl „%1“ ausführte; ein echter Roboter würde weiterfahren.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_number_text</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>The user&apos;s text, quoted inside a sentence.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The port number is missing: type the number of the port, such as 4, then click Open.</source>
        <translation>Die Portnummer fehlt: Geben Sie die Nummer des Ports ein, etwa 4, und klicken Sie dann auf „Öffnen“.</translation>
    </message>
    <message>
        <source>%1 is not a port number: type a whole number, such as 4.</source>
        <translation>%1 ist keine Portnummer: Geben Sie eine ganze Zahl ein, etwa 4.</translation>
    </message>
    <message>
        <source>%1 is out of range: a port number lies between %2 and %3.</source>
        <translation>%1 liegt außerhalb des gültigen Bereichs: Eine Portnummer muss zwischen %2 und %3 liegen.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_status</name>
    <message>
        <source>This computer has no serial port.</source>
        <translation>Dieser Computer hat keinen seriellen Port.</translation>
    </message>
    <message>
        <source>Serial ports: %1</source>
        <translation>Serielle Ports: %1</translation>
    </message>
    <message>
        <source>virtual %1</source>
        <translation>virtueller Port %1</translation>
    </message>
    <message>
        <source>USB serial %1</source>
        <translation>USB-seriell %1</translation>
    </message>
    <message>
        <source>USB modem %1</source>
        <translation>USB-Modem %1</translation>
    </message>
    <message>
        <source>Bluetooth serial %1</source>
        <translation>Bluetooth-seriell %1</translation>
    </message>
    <message>
        <source>serial line %1</source>
        <translation>serielle Schnittstelle %1</translation>
    </message>
    <message>
        <source>Port %1 open: %2.</source>
        <translation>Port %1 geöffnet: %2.</translation>
    </message>
    <message>
        <source>Port closed.</source>
        <translation>Port geschlossen.</translation>
    </message>
    <message>
        <source>Port %1 went away: connect it, then close and open it.</source>
        <translation>Port %1 ist verschwunden: verbinden Sie ihn wieder, dann schließen und öffnen Sie ihn.</translation>
    </message>
    <message>
        <source>Port %1 is open: %2.</source>
        <translation>Port %1 ist geöffnet: %2.</translation>
    </message>
    <message>
        <source>Port to open; none is open.</source>
        <translation>Port zum Öffnen; keiner ist geöffnet.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_table</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>USB-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Fester Name</translation>
    </message>
</context>
<context>
    <name>tessadrive::runtime_folder</name>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is not a folder. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Der Laufzeitordner %1 wird nicht für virtuelle Ports verwendet: Er ist kein Ordner. Setzen Sie XDG_RUNTIME_DIR auf einen eigenen Ordner mit den Rechten 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is a symbolic link, which anyone who made it can point elsewhere. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Der Laufzeitordner %1 wird nicht für virtuelle Ports verwendet: Er ist ein symbolischer Link, den jeder, der ihn angelegt hat, woandershin zeigen lassen kann. Setzen Sie XDG_RUNTIME_DIR auf einen eigenen Ordner mit den Rechten 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it belongs to another user. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Der Laufzeitordner %1 wird nicht für virtuelle Ports verwendet: Er gehört einem anderen Benutzer. Setzen Sie XDG_RUNTIME_DIR auf einen eigenen Ordner mit den Rechten 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: other users may use it. Make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>Der Laufzeitordner %1 wird nicht für virtuelle Ports verwendet: Andere Benutzer dürfen ihn verwenden. Machen Sie ihn mit „chmod 700 %1“ privat.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is the root of the file system. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Der Laufzeitordner %1 wird nicht für virtuelle Ports verwendet: Er ist die Wurzel des Dateisystems. Setzen Sie XDG_RUNTIME_DIR auf einen eigenen Ordner mit den Rechten 700.</translation>
    </message>
    <message>
        <source>There is no runtime folder for virtual ports. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Es gibt keinen Laufzeitordner für virtuelle Ports. Setzen Sie XDG_RUNTIME_DIR auf einen eigenen Ordner mit den Rechten 700.</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_ports</name>
    <message>
        <source>The virtual ports folder %1 is not used: it is not a folder.</source>
        <translation>Der Ordner für virtuelle Ports %1 wird nicht verwendet: Er ist kein Ordner.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: it belongs to another user.</source>
        <translation>Der Ordner für virtuelle Ports %1 wird nicht verwendet: Er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: other users may write to it; make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>Der Ordner für virtuelle Ports %1 wird nicht verwendet: Andere Benutzer dürfen in ihn schreiben; machen Sie ihn mit „chmod 700 %1“ privat.</translation>
    </message>
    <message>
        <source>virtual port %1</source>
        <translation>virtueller Port %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_robot</name>
    <message>
        <source>The panel does not count the virtual robot&apos;s link %1 among its ports, so the virtual robot has ended.</source>
        <translation>Das Bedienfeld zählt die Verknüpfung %1 des virtuellen Roboters nicht zu seinen Ports, daher wurde der virtuelle Roboter beendet.</translation>
    </message>
    <message>
        <source>Virtual robot ready on port %1 (%2)</source>
        <translation>Virtueller Roboter bereit an Port %1 (%2)</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Virtueller Tessadrive-Roboter</translation>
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
        <translation>Aufruf: %1 [--headless | --help | --version]

Der virtuelle Roboter von Tessadrive: Probieren Sie das Bedienfeld ohne Hardware aus und sehen Sie, was es sendet.

Er legt ein Pseudo-Terminal an und verknüpft es im Ordner für virtuelle Ports ($XDG_RUNTIME_DIR/tessadrive/ports) als virtual-robot, oder als virtual-robot-2, -3, ..., wenn der Name vergeben ist; eine Verknüpfung, die ein abgestürzter früherer Lauf hinterlassen hat, wird übernommen. Er zählt seine Portnummer wie das Bedienfeld und nennt sie zuerst, auf der Standardausgabe und in seinem Fenster:
  Virtueller Roboter bereit an Port N (GERÄT)
Geben Sie N in das Feld „Port-Nr.“ des Bedienfelds ein und klicken Sie auf „Öffnen“.

Er liest, was das Bedienfeld sendet, wie es die Firmware eines kleinen zweirädrigen Roboters tut: F fährt vorwärts, B rückwärts, L und R drehen auf der Stelle, S hält an, und ein Befehl gilt bis zum nächsten. Jedes andere Byte wird hexadezimal gezeigt und ignoriert.

Sein Fenster zeigt den Roboter von oben auf einem Boden mit Raster und seiner Spur, mit einem Schild, wenn er gegen eine Wand drückt, und „Zurücksetzen“, um ihn wieder an den Anfang zu stellen; die Portnummer, die stimmt, auch wenn serielle Ports und Verknüpfungen kommen und gehen; ob das Bedienfeld den Port geöffnet hat; die letzten Befehle mit ihren Zeiten, wie viele Bytes angekommen sind, und die Leitungseinstellungen, sobald das Bedienfeld sie setzt, mit einer Warnung, wenn sie nicht 9600 8N1 sind, bei denen ein echter Roboter nur Datenmüll lesen würde.

Das Schließen des Ports sendet nichts, der Roboter behält also seinen letzten Befehl; schließt das Bedienfeld den Port (oder endet), während der Roboter fährt, sagt er es.

Er läuft weiter, während das Bedienfeld den Port schließt und wieder öffnet. Das Schließen seines Fensters, Strg+C, SIGTERM oder SIGHUP beenden ihn und entfernen seine Verknüpfung.

Optionen:
  --headless     Kein Fenster: jedes Byte als eine Zeile mit seiner Zeit ausgeben („12:00:01.234 F Vorwärts“, „12:00:01.300 0x41 ignoriert“), jedes Öffnen und Schließen des Ports und jede Änderung der Leitungseinstellungen, mit der Warnung, wenn sie nicht 9600 8N1 sind. Für Skripte und Tests; braucht keine Anzeige.
  -h, --help     Diesen Text zeigen.
  -v, --version  Die Version zeigen.

Qts eigene Optionen wie -platform, -style und -reverse funktionieren mit dem Fenster; --headless weist sie zurück.
Mehr in „man tessadrive-virtual-robot“.
</translation>
    </message>
</context>
</TS>
