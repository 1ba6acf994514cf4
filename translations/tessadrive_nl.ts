<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>tessadrive::DeviceUsers</name>
    <message>
        <source>The virtual robot cannot watch its device %1 for the panel&apos;s opening and closing: %2.</source>
        <translation>De virtuele robot kan zijn apparaat %1 niet volgen om te zien wanneer het paneel het opent en sluit: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::Form1</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Achteruit</translation>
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
        <translation>Stop</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>Poortnr.</translation>
    </message>
    <message>
        <source>Opens the serial port whose number is in the box.</source>
        <translation>Opent de seriële poort waarvan het nummer in het vak staat.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Toets: %1.</translation>
    </message>
    <message>
        <source>Keys: %1.</source>
        <translation>Toetsen: %1.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives forward.</source>
        <translation>Verstuurt %1: de robot rijdt vooruit.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives backward.</source>
        <translation>Verstuurt %1: de robot rijdt achteruit.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns left.</source>
        <translation>Verstuurt %1: de robot draait naar links.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns right.</source>
        <translation>Verstuurt %1: de robot draait naar rechts.</translation>
    </message>
    <message>
        <source>Sends %1: the robot stops.</source>
        <translation>Verstuurt %1: de robot stopt.</translation>
    </message>
    <message>
        <source>Drives a robot over a serial line.</source>
        <translation>Bestuurt een robot via een seriële lijn.</translation>
    </message>
    <message>
        <source>The port is closed: open it first with %1.</source>
        <translation>De poort is gesloten: open hem eerst met %1.</translation>
    </message>
    <message>
        <source>Closes the port without stopping the robot: send Stop first.</source>
        <translation>Sluit de poort zonder de robot te stoppen: stuur eerst Stop.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortLink</name>
    <message>
        <source>The virtual robot could not make the virtual ports folder %1: %2.</source>
        <translation>De virtuele robot kon de map voor virtuele poorten %1 niet maken: %2.</translation>
    </message>
    <message>
        <source>The virtual robot could not link its device %1 as %2: %3.</source>
        <translation>De virtuele robot kon zijn apparaat %1 niet koppelen als %2: %3.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 has no free name for the virtual robot: remove the links there that are no longer used.</source>
        <translation>De map voor virtuele poorten %1 heeft geen vrije naam meer voor de virtuele robot: verwijder de koppelingen daar die niet meer worden gebruikt.</translation>
    </message>
    <message>
        <source>%1 The panel would not find the virtual robot there.</source>
        <extracomment>%1 is a whole sentence: why the virtual ports folder is not used.</extracomment>
        <translation>%1 Het paneel zou de virtuele robot daar niet vinden.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortListToolTip</name>
    <message>
        <source>Port %1 is open: %2</source>
        <translation>Poort %1 is open: %2</translation>
    </message>
    <message>
        <source>Port %1 is open: %2, %3</source>
        <translation>Poort %1 is open: %2, %3</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortNumbering</name>
    <message>
        <source>There is no port %1: this computer has no serial port.</source>
        <translation>Er is geen poort %1: deze computer heeft geen seriële poort.</translation>
    </message>
    <message>
        <source>There is no port %1. The serial ports on this computer are: %2.</source>
        <translation>Er is geen poort %1. De seriële poorten van deze computer zijn: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %Ln more</source>
        <extracomment>The first ports of a long list (%1), then how many more there are.</extracomment>
        <translation>
            <numerusform>%1 en nog %Ln</numerusform>
            <numerusform>%1 en nog %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessadrive::PtyEndpoint</name>
    <message>
        <source>The virtual robot could not make a pseudo-terminal: %1.</source>
        <translation>De virtuele robot kon geen pseudoterminal maken: %1.</translation>
    </message>
    <message>
        <source>The virtual robot could not watch the line settings of its pseudo-terminal: %1.</source>
        <translation>De virtuele robot kon de lijninstellingen van zijn pseudoterminal niet volgen: %1.</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>hij is gesloten</translation>
    </message>
    <message>
        <source>The virtual robot&apos;s pseudo-terminal %1 stopped working: %2.</source>
        <translation>De pseudoterminal %1 van de virtuele robot werkt niet meer: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotView</name>
    <message>
        <source>east</source>
        <translation>oost</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>noordoost</translation>
    </message>
    <message>
        <source>north</source>
        <translation>noord</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>noordwest</translation>
    </message>
    <message>
        <source>west</source>
        <translation>west</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>zuidwest</translation>
    </message>
    <message>
        <source>south</source>
        <translation>zuid</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>zuidoost</translation>
    </message>
    <message>
        <source>%1 m from the left wall, %2 m from the bottom, heading %3, holding %4</source>
        <translation>%1&#xa0;m van de linkerwand, %2&#xa0;m van de onderkant, richting %3, huidige opdracht: %4</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>squares of %1 m</source>
        <translation>vakken van %1&#xa0;m</translation>
    </message>
    <message>
        <source>The robot is pushing against the left wall: turn it or drive it back.</source>
        <translation>De robot duwt tegen de linkerwand: draai hem of laat hem achteruitrijden.</translation>
    </message>
    <message>
        <source>The robot is pushing against the right wall: turn it or drive it back.</source>
        <translation>De robot duwt tegen de rechterwand: draai hem of laat hem achteruitrijden.</translation>
    </message>
    <message>
        <source>The robot is pushing against the bottom wall: turn it or drive it back.</source>
        <translation>De robot duwt tegen de onderwand: draai hem of laat hem achteruitrijden.</translation>
    </message>
    <message>
        <source>The robot is pushing against the top wall: turn it or drive it back.</source>
        <translation>De robot duwt tegen de bovenwand: draai hem of laat hem achteruitrijden.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotWindow</name>
    <message>
        <source>Holding: %1</source>
        <translation>Huidige opdracht: %1</translation>
    </message>
    <message>
        <source>Bytes received: %1</source>
        <translation>Ontvangen bytes: %1</translation>
    </message>
    <message>
        <source>Last commands:</source>
        <translation>Laatste opdrachten:</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Virtuele Tessadrive-robot</translation>
    </message>
    <message>
        <source>No port number</source>
        <translation>Geen poortnummer</translation>
    </message>
    <message>
        <source>The panel does not count %1 among its ports now. Check that the panel and the virtual robot run with the same XDG_RUNTIME_DIR.</source>
        <translation>Het paneel telt %1 op dit moment niet mee als poort. Controleer of het paneel en de virtuele robot met dezelfde XDG_RUNTIME_DIR draaien.</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot – port %1</source>
        <translation>Virtuele Tessadrive-robot – poort %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Poort %1</translation>
    </message>
    <message>
        <source>Type %1 into the Port No. box of the panel and click Open. The port is %2, linked as %3.</source>
        <translation>Typ %1 in het vak “Poortnr.” van het paneel en klik op “Openen”. De poort is %2, gekoppeld als %3.</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Lijn: %1</translation>
    </message>
    <message>
        <source>Line: not set yet; it shows when the panel opens the port.</source>
        <translation>Lijn: nog niet ingesteld; verschijnt wanneer het paneel de poort opent.</translation>
    </message>
    <message>
        <source>Set the robot at the middle of the floor again and clear its trail</source>
        <translation>De robot weer midden op de vloer zetten en zijn spoor wissen</translation>
    </message>
    <message>
        <source>Last commands</source>
        <translation>Laatste opdrachten</translation>
    </message>
    <message>
        <source>The panel has the port open. The port is %1, linked as %2.</source>
        <translation>Het paneel heeft de poort geopend. De poort is %1, gekoppeld als %2.</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Terugzetten</translation>
    </message>
    <message>
        <source>A program other than the panel has the port open. The port is %1, linked as %2.</source>
        <translation>Een ander programma dan het paneel heeft de poort geopend. De poort is %1, gekoppeld als %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::command_line</name>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%1 --help&quot; lists them.
</source>
        <translation>%1: “%2” is geen optie van dit programma; “%1 --help” somt ze op.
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
        <translation>Gebruik: %1 [--list-ports | --help | --version]

Bestuurt een robot via een seriële lijn vanuit een klein venster. Typ het nummer van de seriële poort in het vak “Poortnr.”, klik op “Openen” en rijd met “Vooruit”, “Achteruit”, “Links”, “Rechts” en “Stop”: elke klik verzendt één letter met 9600 bit/s, 8N1. “Sluiten” en afsluiten verzenden niets, dus de robot houdt zijn laatste opdracht aan: klik op “Stop” voordat u op “Sluiten” klikt.

Opties:
  --list-ports   De seriële poorten tonen zoals het paneel ze nu nummert.
  -h, --help     Deze tekst tonen.
  -v, --version  De versie tonen.

De eigen opties van Qt, zoals -platform, -style en -reverse, werken ook.
Meer in “man tessadrive”.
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
Toetsen in het venster:
  Alt+O   Openen (ook Enter in het vak Poortnr.)
  Alt+C   Sluiten
  Alt+P   Naar het vak Poortnr., met het nummer geselecteerd
Zolang de poort open is, sturen Pijl omhoog, Pijl omlaag, Pijl links, Pijl rechts en Esc Vooruit, Achteruit, Links, Rechts en Stop. Cijfers en het numerieke toetsenblok besturen de robot nooit: het toetsenblok is voor schermlezers.
</translation>
    </message>
</context>
<context>
    <name>tessadrive::drive_command</name>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Achteruit</translation>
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
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>tessadrive::error_report</name>
    <message>
        <source>Tessadrive ran out of memory; close other programs and try again.</source>
        <translation>Tessadrive heeft geen geheugen meer; sluit andere programma’s en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Something went wrong: %1.</source>
        <translation>Er ging iets mis: %1.</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_report</name>
    <message>
        <source>even parity</source>
        <translation>even pariteit</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>oneven pariteit</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>mark-pariteit</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>space-pariteit</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>geen pariteit</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1,5&#xa0;stopbits</translation>
    </message>
    <message>
        <source>2 stop bits</source>
        <translation>2&#xa0;stopbits</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1&#xa0;stopbit</translation>
    </message>
    <message>
        <source>%1 bit/s, %2 data bits, %3, %4</source>
        <translation>%1&#xa0;bit/⁠s, %2&#xa0;databits, %3, %4</translation>
    </message>
    <message>
        <source>Warning: the line is set to %1; a real robot reads 9600 8N1 and would see garbage.</source>
        <translation>Waarschuwing: de lijn staat op %1; een echte robot leest 9600 8N1 en zou alleen onzin ontvangen.</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Lijn ingesteld op %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_settings</name>
    <message>
        <source>The line settings &quot;%1&quot; are not valid: %2. They are written as speed, parity, data bits and stop bits, for example &quot;9600,N,8,1&quot;.</source>
        <translation>De lijninstellingen “%1” zijn ongeldig: %2. Ze worden geschreven als snelheid, pariteit, databits en stopbits, bijvoorbeeld “9600,N,8,1”.</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a whole number of bits per second between 1 and %2</source>
        <translation>de snelheid “%1” is geen geheel aantal bits per seconde tussen 1 en %2</translation>
    </message>
    <message>
        <source>the parity &quot;%1&quot; is not one of N, E, O, M or S</source>
        <translation>de pariteit “%1” is niet N, E, O, M of S</translation>
    </message>
    <message>
        <source>the data bits &quot;%1&quot; are not 5, 6, 7 or 8</source>
        <translation>de databits “%1” zijn niet 5, 6, 7 of 8</translation>
    </message>
    <message>
        <source>the stop bits &quot;%1&quot; are not 1, 1.5 or 2</source>
        <translation>de stopbits “%1” zijn niet 1, 1.5 of 2</translation>
    </message>
    <message>
        <source>they need four fields separated by commas</source>
        <translation>er zijn vier velden nodig, gescheiden door komma’s</translation>
    </message>
</context>
<context>
    <name>tessadrive::log_line</name>
    <message>
        <source>0x%1 ignored</source>
        <translation>0x%1 genegeerd</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_failures</name>
    <message>
        <source>process %1</source>
        <translation>proces %1</translation>
    </message>
    <message>
        <source>%1, process %2</source>
        <translation>%1, proces %2</translation>
    </message>
    <message>
        <source>Port %1 is not open: click Open first.</source>
        <translation>Poort %1 is niet open: klik eerst op “Openen”.</translation>
    </message>
    <message>
        <source>The line settings cannot change while port %1 is open: click Close first.</source>
        <translation>De lijninstellingen kunnen niet veranderen zolang poort %1 open is: klik eerst op “Sluiten”.</translation>
    </message>
    <message>
        <source>The port number cannot change while port %1 is open: click Close first.</source>
        <translation>Het poortnummer kan niet veranderen zolang poort %1 open is: klik eerst op “Sluiten”.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be sent as one byte.</source>
        <translation>Het teken “%1” kan niet als één byte worden verzonden.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 cannot be read, so none of its ports are counted: make %2 yours to read with &quot;chmod 700 %2&quot;.</source>
        <translation>De map voor virtuele poorten %1 kan niet worden gelezen, dus worden de poorten erin niet meegeteld: maak %2 leesbaar voor uzelf met “chmod 700 %2”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a regular file. Remove the link, or point it at a terminal device.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling wijst naar een gewoon bestand. Verwijder de koppeling of laat haar naar een terminalapparaat wijzen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a folder. Remove the link, or point it at a terminal device.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling wijst naar een map. Verwijder de koppeling of laat haar naar een terminalapparaat wijzen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a pipe. Remove the link, or point it at a terminal device.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling wijst naar een pipe. Verwijder de koppeling of laat haar naar een terminalapparaat wijzen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a socket. Remove the link, or point it at a terminal device.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling wijst naar een socket. Verwijder de koppeling of laat haar naar een terminalapparaat wijzen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a block device. Remove the link, or point it at a terminal device.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling wijst naar een blokapparaat. Verwijder de koppeling of laat haar naar een terminalapparaat wijzen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to something that is not a device. Remove the link, or point it at a terminal device.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling wijst naar iets wat geen apparaat is. Verwijder de koppeling of laat haar naar een terminalapparaat wijzen.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it belongs to the group &quot;%3&quot;. Join it with &quot;sudo usermod -aG %3 $USER&quot;, then log out and in again.</source>
        <translation>U hebt geen toestemming om poort %1 (%2) te openen: deze hoort bij de groep “%3”. Word lid met “sudo usermod -aG %3 $USER” en meld u daarna af en weer aan.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it is another user&apos;s terminal, not a serial port. Type the number of your robot&apos;s port instead.</source>
        <translation>U hebt geen toestemming om poort %1 (%2) te openen: dit is de terminal van een andere gebruiker, geen seriële poort. Typ in plaats daarvan het nummer van de poort van uw robot.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): ask the computer&apos;s administrator for access to the device.</source>
        <translation>U hebt geen toestemming om poort %1 (%2) te openen: vraag de beheerder van de computer om toegang tot het apparaat.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still marked for exclusive use by a program that has ended, and no program has it open: restart the program that offers the port, then click Open again.</source>
        <translation>Poort %1 (%2) is nog gemarkeerd voor exclusief gebruik door een beëindigd programma, en geen enkel programma heeft hem open: start het programma dat de poort aanbiedt opnieuw en klik dan opnieuw op “Openen”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program (%3): close it, then click Open again.</source>
        <translation>Poort %1 (%2) wordt gebruikt door een ander programma (%3): sluit dat programma en klik dan opnieuw op “Openen”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is locked by a program that has ended and left its lock file %3 behind: remove that file (&quot;sudo rm %3&quot;), then click Open again.</source>
        <translation>Poort %1 (%2) is vergrendeld door een beëindigd programma dat zijn vergrendelingsbestand %3 heeft achtergelaten: verwijder dat bestand (“sudo rm %3”) en klik dan opnieuw op “Openen”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program, or a lock file %3 was left behind by one that ended: close the other program or remove that file, then click Open again.</source>
        <translation>Poort %1 (%2) wordt gebruikt door een ander programma, of een beëindigd programma heeft het vergrendelingsbestand %3 achtergelaten: sluit het andere programma of verwijder dat bestand en klik dan opnieuw op “Openen”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not there any more: connect the device again, then click Open.</source>
        <translation>Poort %1 (%2) is er niet meer: sluit het apparaat opnieuw aan en klik dan op “Openen”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program: close it, then click Open again.</source>
        <translation>Poort %1 (%2) wordt gebruikt door een ander programma: sluit dat programma en klik dan opnieuw op “Openen”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) could not be opened: %3.</source>
        <translation>Poort %1 (%2) kon niet worden geopend: %3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the line settings %3: it works at %4, so the device cannot work at the settings asked for.</source>
        <translation>Poort %1 (%2) nam de lijninstellingen %3 niet over: hij werkt met %4, dus het apparaat kan niet met de gevraagde instellingen werken.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a device that is not a terminal. Remove the link, or point it at a terminal device.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling wijst naar een apparaat dat geen terminal is. Verwijder de koppeling of laat haar naar een terminalapparaat wijzen.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/tty, the terminal of whichever program opens it. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling wijst naar /dev/tty, de terminal van elk programma dat hem opent. Verwijder de koppeling of laat haar wijzen naar het apparaat dat een robotprogramma aanbiedt.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/ptmx, which makes a new pseudo-terminal that nothing reads. Point the link at the device that a robot program offers, such as /dev/pts/3.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling wijst naar /dev/ptmx, dat een nieuwe pseudoterminal maakt waaruit niemand leest. Laat de koppeling wijzen naar het apparaat dat een robotprogramma aanbiedt, bijvoorbeeld /dev/pts/3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a console, a terminal where people log in. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling wijst naar een console, een terminal waar mensen zich aanmelden. Verwijder de koppeling of laat haar wijzen naar het apparaat dat een robotprogramma aanbiedt.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link leads into a loop of links. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>Poort %1 (%2) is geen seriële poort: de koppeling leidt naar een lus van koppelingen. Verwijder de koppeling of laat haar wijzen naar het apparaat dat een robotprogramma aanbiedt.</translation>
    </message>
    <message>
        <source>Port %1 (%2) cannot be used: its link leads through a folder you may not enter. Point the link at a device you may use, or ask the computer&apos;s administrator for access to that folder.</source>
        <translation>Poort %1 (%2) kan niet worden gebruikt: de koppeling loopt door een map waarvoor u geen toestemming hebt. Laat de koppeling wijzen naar een apparaat dat u mag gebruiken, of vraag de beheerder van de computer om toegang tot die map.</translation>
    </message>
    <message>
        <source>Port %1 (%2) went away while it was open: the cable was unplugged or the program behind it ended. Connect it again, then click Close and Open.</source>
        <translation>Poort %1 (%2) verdween terwijl hij open was: de kabel is losgemaakt of het programma erachter is beëindigd. Sluit hem opnieuw aan en klik dan op “Sluiten” en “Openen”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the command &quot;%3&quot; within %4 ms, so it was not sent, and any earlier commands still waiting on the line were dropped with it, so that none arrives late: the device is not reading. Check the robot, then try again.</source>
        <translation>Poort %1 (%2) nam de opdracht “%3” niet binnen %4&#xa0;ms aan, dus is die niet verzonden, en eerdere opdrachten die nog op de lijn wachtten zijn mee verwijderd, zodat er geen te laat aankomt: het apparaat leest niet. Controleer de robot en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is already open.</source>
        <translation>Poort %1 (%2) is al open.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by a program you cannot see, most likely another user&apos;s: ask that user or the computer&apos;s administrator to close it, then click Open again.</source>
        <translation>Poort %1 (%2) wordt gebruikt door een programma dat u niet kunt zien, waarschijnlijk van een andere gebruiker: vraag die gebruiker of de beheerder van de computer het te sluiten en klik dan opnieuw op “Openen”.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not offered any more: the program that offered it has ended and left its link behind. Remove the link %2, or start that program again.</source>
        <translation>Poort %1 (%2) wordt niet meer aangeboden: het programma dat hem aanbood is beëindigd en heeft zijn koppeling achtergelaten. Verwijder de koppeling %2 of start dat programma opnieuw.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still offered, but its link leads to a device that is not there: restart the program that offers it, or choose another port.</source>
        <translation>Poort %1 (%2) wordt nog aangeboden, maar zijn koppeling leidt naar een apparaat dat er niet is: start het programma dat hem aanbiedt opnieuw of kies een andere poort.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_news</name>
    <message>
        <source>The panel opened the port.</source>
        <translation>Het paneel heeft de poort geopend.</translation>
    </message>
    <message>
        <source>The panel closed the port.</source>
        <translation>Het paneel heeft de poort gesloten.</translation>
    </message>
    <message>
        <source>The panel closed the port while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Het paneel heeft de poort gesloten terwijl de robot de opdracht “%1” uitvoerde; een echte robot zou blijven rijden.</translation>
    </message>
    <message>
        <source>%1 (process %2) opened the port.</source>
        <translation>%1 (proces %2) heeft de poort geopend.</translation>
    </message>
    <message>
        <source>A program other than the panel opened the port.</source>
        <translation>Een ander programma dan het paneel heeft de poort geopend.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>De poort is gesloten.</translation>
    </message>
    <message>
        <source>The port was closed while the robot was driving %1; a real robot would go on driving.</source>
        <translation>De poort is gesloten terwijl de robot de opdracht “%1” uitvoerde; een echte robot zou blijven rijden.</translation>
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
        <translation>Het poortnummer ontbreekt: typ het nummer van de poort, bijvoorbeeld 4, en klik dan op “Openen”.</translation>
    </message>
    <message>
        <source>%1 is not a port number: type a whole number, such as 4.</source>
        <translation>%1 is geen poortnummer: typ een geheel getal, bijvoorbeeld 4.</translation>
    </message>
    <message>
        <source>%1 is out of range: a port number lies between %2 and %3.</source>
        <translation>%1 valt buiten het bereik: een poortnummer moet tussen %2 en %3 liggen.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_status</name>
    <message>
        <source>This computer has no serial port.</source>
        <translation>Deze computer heeft geen seriële poort.</translation>
    </message>
    <message>
        <source>Serial ports: %1</source>
        <translation>Seriële poorten: %1</translation>
    </message>
    <message>
        <source>virtual %1</source>
        <translation>virtueel %1</translation>
    </message>
    <message>
        <source>USB serial %1</source>
        <translation>USB-serieel %1</translation>
    </message>
    <message>
        <source>USB modem %1</source>
        <translation>USB-modem %1</translation>
    </message>
    <message>
        <source>Bluetooth serial %1</source>
        <translation>Bluetooth-serieel %1</translation>
    </message>
    <message>
        <source>serial line %1</source>
        <translation>seriële lijn %1</translation>
    </message>
    <message>
        <source>Port %1 open: %2.</source>
        <translation>Poort %1 open: %2.</translation>
    </message>
    <message>
        <source>Port closed.</source>
        <translation>Poort gesloten.</translation>
    </message>
    <message>
        <source>Port %1 went away: connect it, then close and open it.</source>
        <translation>Poort %1 is verdwenen: sluit hem weer aan, sluit hem dan en open hem opnieuw.</translation>
    </message>
    <message>
        <source>Port %1 is open: %2.</source>
        <translation>Poort %1 is open: %2.</translation>
    </message>
    <message>
        <source>Port to open; none is open.</source>
        <translation>Poort om te openen; er is er geen open.</translation>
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
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>USB-id</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Vaste naam</translation>
    </message>
</context>
<context>
    <name>tessadrive::runtime_folder</name>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is not a folder. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>De runtime-map %1 wordt niet gebruikt voor virtuele poorten: het is geen map. Zet XDG_RUNTIME_DIR op een eigen map met modus 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is a symbolic link, which anyone who made it can point elsewhere. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>De runtime-map %1 wordt niet gebruikt voor virtuele poorten: het is een symbolische koppeling, die wie haar maakte ergens anders heen kan laten wijzen. Zet XDG_RUNTIME_DIR op een eigen map met modus 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it belongs to another user. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>De runtime-map %1 wordt niet gebruikt voor virtuele poorten: hij is van een andere gebruiker. Zet XDG_RUNTIME_DIR op een eigen map met modus 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: other users may use it. Make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>De runtime-map %1 wordt niet gebruikt voor virtuele poorten: andere gebruikers mogen hem gebruiken. Maak hem privé met “chmod 700 %1”.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is the root of the file system. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>De runtime-map %1 wordt niet gebruikt voor virtuele poorten: het is de hoofdmap van het bestandssysteem. Zet XDG_RUNTIME_DIR op een eigen map met modus 700.</translation>
    </message>
    <message>
        <source>There is no runtime folder for virtual ports. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Er is geen runtime-map voor virtuele poorten. Zet XDG_RUNTIME_DIR op een eigen map met modus 700.</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_ports</name>
    <message>
        <source>The virtual ports folder %1 is not used: it is not a folder.</source>
        <translation>De map voor virtuele poorten %1 wordt niet gebruikt: het is geen map.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: it belongs to another user.</source>
        <translation>De map voor virtuele poorten %1 wordt niet gebruikt: hij is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: other users may write to it; make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>De map voor virtuele poorten %1 wordt niet gebruikt: andere gebruikers mogen erin schrijven; maak hem privé met “chmod 700 %1”.</translation>
    </message>
    <message>
        <source>virtual port %1</source>
        <translation>virtuele poort %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_robot</name>
    <message>
        <source>The panel does not count the virtual robot&apos;s link %1 among its ports, so the virtual robot has ended.</source>
        <translation>Het paneel telt de koppeling %1 van de virtuele robot niet mee als poort, dus is de virtuele robot gestopt.</translation>
    </message>
    <message>
        <source>Virtual robot ready on port %1 (%2)</source>
        <translation>Virtuele robot klaar op poort %1 (%2)</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Virtuele Tessadrive-robot</translation>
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
        <translation>Gebruik: %1 [--headless | --help | --version]

De virtuele robot van Tessadrive: probeer het paneel zonder hardware en zie wat het verzendt.

Hij maakt een pseudoterminal en koppelt die in de map voor virtuele poorten ($XDG_RUNTIME_DIR/tessadrive/ports) als virtual-robot, of virtual-robot-2, -3, ... als die naam bezet is; een koppeling die een eerdere, afgebroken run heeft achtergelaten, wordt overgenomen. Hij telt zijn poortnummer zoals het paneel dat doet en meldt het als eerste, op de standaarduitvoer en in zijn venster:
  Virtuele robot klaar op poort N (APPARAAT)
Typ N in het vak “Poortnr.” van het paneel en klik op “Openen”.

Hij leest wat het paneel verzendt zoals de firmware van een kleine robot met twee wielen: F rijdt vooruit, B achteruit, L en R draaien ter plaatse, S stopt, en een opdracht geldt tot de volgende. Elke andere byte wordt hexadecimaal getoond en genegeerd.

Zijn venster toont de robot van bovenaf op een vloer met raster en zijn spoor, met een bord wanneer hij tegen een wand duwt, en “Terugzetten” om hem weer op het begin te zetten; het poortnummer, dat klopt terwijl seriële poorten en koppelingen komen en gaan; of het paneel de poort open heeft; de laatste opdrachten met hun tijd, hoeveel bytes er zijn aangekomen en de lijninstellingen zodra het paneel ze kiest, met een waarschuwing als die niet 9600 8N1 zijn, waarbij een echte robot alleen onzin zou lezen.

De poort sluiten verzendt niets, dus de robot houdt zijn laatste opdracht aan; als het paneel de poort sluit (of stopt) terwijl de robot rijdt, meldt hij dat.

Hij blijft draaien terwijl het paneel de poort sluit en weer opent. Zijn venster sluiten, Ctrl+C, SIGTERM of SIGHUP beëindigen hem en verwijderen zijn koppeling.

Opties:
  --headless     Geen venster: toon elke byte als één regel met de tijd (“12:00:01.234 F Vooruit”, “12:00:01.300 0x41 genegeerd”), elk openen en sluiten van de poort en elke wijziging van de lijninstellingen, met de waarschuwing als die niet 9600 8N1 zijn. Voor scripts en tests; heeft geen scherm nodig.
  -h, --help     Deze tekst tonen.
  -v, --version  De versie tonen.

De eigen opties van Qt, zoals -platform, -style en -reverse, werken met het venster; --headless weigert ze.
Meer in “man tessadrive-virtual-robot”.
</translation>
    </message>
</context>
</TS>
