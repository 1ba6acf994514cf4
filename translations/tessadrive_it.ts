<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>tessadrive::DeviceUsers</name>
    <message>
        <source>The virtual robot cannot watch its device %1 for the panel&apos;s opening and closing: %2.</source>
        <translation>Il robot virtuale non può controllare il suo dispositivo %1 per sapere quando il pannello lo apre e lo chiude: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::Form1</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Opens the serial port whose number is in the box.</source>
        <translation>Apre la porta seriale il cui numero è nella casella.</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Tasto: %1.</translation>
    </message>
    <message>
        <source>Keys: %1.</source>
        <translation>Tasti: %1.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives forward.</source>
        <translation>Invia %1: il robot va avanti.</translation>
    </message>
    <message>
        <source>Sends %1: the robot drives backward.</source>
        <translation>Invia %1: il robot va indietro.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns left.</source>
        <translation>Invia %1: il robot gira a sinistra.</translation>
    </message>
    <message>
        <source>Sends %1: the robot turns right.</source>
        <translation>Invia %1: il robot gira a destra.</translation>
    </message>
    <message>
        <source>Sends %1: the robot stops.</source>
        <translation>Invia %1: il robot si ferma.</translation>
    </message>
    <message>
        <source>Drives a robot over a serial line.</source>
        <translation>Guida un robot attraverso una linea seriale.</translation>
    </message>
    <message>
        <source>The port is closed: open it first with %1.</source>
        <translation>La porta è chiusa: aprila prima con %1.</translation>
    </message>
    <message>
        <source>Closes the port without stopping the robot: send Stop first.</source>
        <translation>Chiude la porta senza fermare il robot: invia prima Stop.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortLink</name>
    <message>
        <source>The virtual robot could not make the virtual ports folder %1: %2.</source>
        <translation>Il robot virtuale non ha potuto creare la cartella delle porte virtuali %1: %2.</translation>
    </message>
    <message>
        <source>The virtual robot could not link its device %1 as %2: %3.</source>
        <translation>Il robot virtuale non ha potuto collegare il suo dispositivo %1 come %2: %3.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 has no free name for the virtual robot: remove the links there that are no longer used.</source>
        <translation>La cartella delle porte virtuali %1 non ha più nomi liberi per il robot virtuale: rimuovi i collegamenti che non si usano più.</translation>
    </message>
    <message>
        <source>%1 The panel would not find the virtual robot there.</source>
        <extracomment>%1 is a whole sentence: why the virtual ports folder is not used.</extracomment>
        <translation>%1 Il pannello non vi troverebbe il robot virtuale.</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortListToolTip</name>
    <message>
        <source>Port %1 is open: %2</source>
        <translation>La porta %1 è aperta: %2</translation>
    </message>
    <message>
        <source>Port %1 is open: %2, %3</source>
        <translation>La porta %1 è aperta: %2, %3</translation>
    </message>
</context>
<context>
    <name>tessadrive::PortNumbering</name>
    <message>
        <source>There is no port %1: this computer has no serial port.</source>
        <translation>Non esiste la porta %1: questo computer non ha porte seriali.</translation>
    </message>
    <message>
        <source>There is no port %1. The serial ports on this computer are: %2.</source>
        <translation>Non esiste la porta %1. Le porte seriali di questo computer sono: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1, and %Ln more</source>
        <extracomment>The first ports of a long list (%1), then how many more there are.</extracomment>
        <translation>
            <numerusform>%1 e %Ln altra</numerusform>
            <numerusform>%1 e altre %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tessadrive::PtyEndpoint</name>
    <message>
        <source>The virtual robot could not make a pseudo-terminal: %1.</source>
        <translation>Il robot virtuale non ha potuto creare uno pseudo-terminale: %1.</translation>
    </message>
    <message>
        <source>The virtual robot could not watch the line settings of its pseudo-terminal: %1.</source>
        <translation>Il robot virtuale non ha potuto controllare le impostazioni di linea del suo pseudo-terminale: %1.</translation>
    </message>
    <message>
        <source>it was closed</source>
        <translation>è stato chiuso</translation>
    </message>
    <message>
        <source>The virtual robot&apos;s pseudo-terminal %1 stopped working: %2.</source>
        <translation>Lo pseudo-terminale %1 del robot virtuale ha smesso di funzionare: %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotView</name>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nord-est</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>nord-ovest</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ovest</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sud-ovest</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sud-est</translation>
    </message>
    <message>
        <source>%1 m from the left wall, %2 m from the bottom, heading %3, holding %4</source>
        <translation>a %1&#xa0;m dalla parete sinistra, a %2&#xa0;m dal basso, direzione %3, comando in corso: %4</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>squares of %1 m</source>
        <translation>quadrati da %1&#xa0;m</translation>
    </message>
    <message>
        <source>The robot is pushing against the left wall: turn it or drive it back.</source>
        <translation>Il robot spinge contro la parete sinistra: fallo girare o tornare indietro.</translation>
    </message>
    <message>
        <source>The robot is pushing against the right wall: turn it or drive it back.</source>
        <translation>Il robot spinge contro la parete destra: fallo girare o tornare indietro.</translation>
    </message>
    <message>
        <source>The robot is pushing against the bottom wall: turn it or drive it back.</source>
        <translation>Il robot spinge contro la parete in basso: fallo girare o tornare indietro.</translation>
    </message>
    <message>
        <source>The robot is pushing against the top wall: turn it or drive it back.</source>
        <translation>Il robot spinge contro la parete in alto: fallo girare o tornare indietro.</translation>
    </message>
</context>
<context>
    <name>tessadrive::RobotWindow</name>
    <message>
        <source>Holding: %1</source>
        <translation>Comando in corso: %1</translation>
    </message>
    <message>
        <source>Bytes received: %1</source>
        <translation>Byte ricevuti: %1</translation>
    </message>
    <message>
        <source>Last commands:</source>
        <translation>Ultimi comandi:</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Robot virtuale di Tessadrive</translation>
    </message>
    <message>
        <source>No port number</source>
        <translation>Nessun numero di porta</translation>
    </message>
    <message>
        <source>The panel does not count %1 among its ports now. Check that the panel and the virtual robot run with the same XDG_RUNTIME_DIR.</source>
        <translation>Il pannello al momento non conta %1 tra le sue porte. Verifica che il pannello e il robot virtuale usino lo stesso XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot – port %1</source>
        <translation>Robot virtuale di Tessadrive – porta %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Porta %1</translation>
    </message>
    <message>
        <source>Type %1 into the Port No. box of the panel and click Open. The port is %2, linked as %3.</source>
        <translation>Digita %1 nella casella «Porta» del pannello e fai clic su «Apri». La porta è %2, collegata come %3.</translation>
    </message>
    <message>
        <source>Line: %1</source>
        <translation>Linea: %1</translation>
    </message>
    <message>
        <source>Line: not set yet; it shows when the panel opens the port.</source>
        <translation>Linea: non ancora impostata; compare quando il pannello apre la porta.</translation>
    </message>
    <message>
        <source>Set the robot at the middle of the floor again and clear its trail</source>
        <translation>Rimettere il robot al centro del pavimento e cancellarne la traccia</translation>
    </message>
    <message>
        <source>Last commands</source>
        <translation>Ultimi comandi</translation>
    </message>
    <message>
        <source>The panel has the port open. The port is %1, linked as %2.</source>
        <translation>Il pannello ha aperto la porta. La porta è %1, collegata come %2.</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Riposiziona</translation>
    </message>
    <message>
        <source>A program other than the panel has the port open. The port is %1, linked as %2.</source>
        <translation>Un programma diverso dal pannello ha aperto la porta. La porta è %1, collegata come %2.</translation>
    </message>
</context>
<context>
    <name>tessadrive::command_line</name>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%1 --help&quot; lists them.
</source>
        <translation>%1: «%2» non è un’opzione di questo programma; «%1 --help» le elenca.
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

Guida un robot tramite una linea seriale da una piccola finestra. Digita il numero della porta seriale nella casella «Porta», fai clic su «Apri» e guida con «Avanti», «Indietro», «Sinistra», «Destra» e «Stop»: ogni clic invia una lettera a 9600 bit/s, 8N1. «Chiudi» e l’uscita non inviano nulla, quindi il robot mantiene l’ultimo comando: fai clic su «Stop» prima di «Chiudi».

Opzioni:
  --list-ports   Stampa le porte seriali come il pannello le numera adesso.
  -h, --help     Mostra questo testo.
  -v, --version  Mostra la versione.

Anche le opzioni proprie di Qt, come -platform, -style e -reverse, funzionano.
Altro in «man tessadrive».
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
Tasti nella finestra:
  Alt+O   Apri (anche Invio nella casella Porta)
  Alt+C   Chiudi
  Alt+P   Va alla casella Porta, con il numero selezionato
Finché la porta è aperta, Su, Giù, Sinistra, Destra ed Esc inviano Avanti, Indietro, Sinistra, Destra e Stop. Le cifre e il tastierino numerico non muovono mai il robot: il tastierino è lasciato ai lettori di schermo.
</translation>
    </message>
</context>
<context>
    <name>tessadrive::drive_command</name>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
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
        <translation>Tessadrive ha esaurito la memoria; chiudi altri programmi e riprova.</translation>
    </message>
    <message>
        <source>Something went wrong: %1.</source>
        <translation>Si è verificato un errore: %1.</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_report</name>
    <message>
        <source>even parity</source>
        <translation>parità pari</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>parità dispari</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>parità mark</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>parità space</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>nessuna parità</translation>
    </message>
    <message>
        <source>1.5 stop bits</source>
        <translation>1,5&#xa0;bit di stop</translation>
    </message>
    <message>
        <source>2 stop bits</source>
        <translation>2&#xa0;bit di stop</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1&#xa0;bit di stop</translation>
    </message>
    <message>
        <source>%1 bit/s, %2 data bits, %3, %4</source>
        <translation>%1&#xa0;bit/⁠s, %2&#xa0;bit di dati, %3, %4</translation>
    </message>
    <message>
        <source>Warning: the line is set to %1; a real robot reads 9600 8N1 and would see garbage.</source>
        <translation>Attenzione: la linea è impostata su %1; un robot reale legge a 9600 8N1 e riceverebbe solo dati senza senso.</translation>
    </message>
    <message>
        <source>Line set to %1</source>
        <translation>Linea impostata su %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::line_settings</name>
    <message>
        <source>The line settings &quot;%1&quot; are not valid: %2. They are written as speed, parity, data bits and stop bits, for example &quot;9600,N,8,1&quot;.</source>
        <translation>Le impostazioni di linea «%1» non sono valide: %2. Si scrivono come velocità, parità, bit di dati e bit di stop, per esempio «9600,N,8,1».</translation>
    </message>
    <message>
        <source>the speed &quot;%1&quot; is not a whole number of bits per second between 1 and %2</source>
        <translation>la velocità «%1» non è un numero intero di bit al secondo tra 1 e %2</translation>
    </message>
    <message>
        <source>the parity &quot;%1&quot; is not one of N, E, O, M or S</source>
        <translation>la parità «%1» non è né N, né E, né O, né M, né S</translation>
    </message>
    <message>
        <source>the data bits &quot;%1&quot; are not 5, 6, 7 or 8</source>
        <translation>i bit di dati «%1» non sono 5, 6, 7 o 8</translation>
    </message>
    <message>
        <source>the stop bits &quot;%1&quot; are not 1, 1.5 or 2</source>
        <translation>i bit di stop «%1» non sono 1, 1.5 o 2</translation>
    </message>
    <message>
        <source>they need four fields separated by commas</source>
        <translation>servono quattro campi separati da virgole</translation>
    </message>
</context>
<context>
    <name>tessadrive::log_line</name>
    <message>
        <source>0x%1 ignored</source>
        <translation>0x%1 ignorato</translation>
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
        <translation>La porta %1 non è aperta: fai prima clic su «Apri».</translation>
    </message>
    <message>
        <source>The line settings cannot change while port %1 is open: click Close first.</source>
        <translation>Le impostazioni di linea non possono cambiare mentre la porta %1 è aperta: fai prima clic su «Chiudi».</translation>
    </message>
    <message>
        <source>The port number cannot change while port %1 is open: click Close first.</source>
        <translation>Il numero di porta non può cambiare mentre la porta %1 è aperta: fai prima clic su «Chiudi».</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be sent as one byte.</source>
        <translation>Il carattere «%1» non può essere inviato come un singolo byte.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 cannot be read, so none of its ports are counted: make %2 yours to read with &quot;chmod 700 %2&quot;.</source>
        <translation>La cartella delle porte virtuali %1 non si può leggere, quindi nessuna delle sue porte viene contata: rendi %2 leggibile per te con «chmod 700 %2».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a regular file. Remove the link, or point it at a terminal device.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento punta a un file normale. Rimuovi il collegamento o fallo puntare a un dispositivo terminale.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a folder. Remove the link, or point it at a terminal device.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento punta a una cartella. Rimuovi il collegamento o fallo puntare a un dispositivo terminale.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a pipe. Remove the link, or point it at a terminal device.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento punta a una pipe. Rimuovi il collegamento o fallo puntare a un dispositivo terminale.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a socket. Remove the link, or point it at a terminal device.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento punta a un socket. Rimuovi il collegamento o fallo puntare a un dispositivo terminale.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a block device. Remove the link, or point it at a terminal device.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento punta a un dispositivo a blocchi. Rimuovi il collegamento o fallo puntare a un dispositivo terminale.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to something that is not a device. Remove the link, or point it at a terminal device.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento punta a qualcosa che non è un dispositivo. Rimuovi il collegamento o fallo puntare a un dispositivo terminale.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it belongs to the group &quot;%3&quot;. Join it with &quot;sudo usermod -aG %3 $USER&quot;, then log out and in again.</source>
        <translation>Non hai il permesso di aprire la porta %1 (%2): appartiene al gruppo «%3». Entra nel gruppo con «sudo usermod -aG %3 $USER», poi esci dalla sessione e rientra.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): it is another user&apos;s terminal, not a serial port. Type the number of your robot&apos;s port instead.</source>
        <translation>Non hai il permesso di aprire la porta %1 (%2): è il terminale di un altro utente, non una porta seriale. Digita invece il numero della porta del tuo robot.</translation>
    </message>
    <message>
        <source>You may not open port %1 (%2): ask the computer&apos;s administrator for access to the device.</source>
        <translation>Non hai il permesso di aprire la porta %1 (%2): chiedi all’amministratore del computer l’accesso al dispositivo.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still marked for exclusive use by a program that has ended, and no program has it open: restart the program that offers the port, then click Open again.</source>
        <translation>La porta %1 (%2) è ancora riservata all’uso esclusivo di un programma terminato, e nessun programma la tiene aperta: riavvia il programma che offre la porta, poi fai di nuovo clic su «Apri».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program (%3): close it, then click Open again.</source>
        <translation>La porta %1 (%2) è usata da un altro programma (%3): chiudi quel programma, poi fai di nuovo clic su «Apri».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is locked by a program that has ended and left its lock file %3 behind: remove that file (&quot;sudo rm %3&quot;), then click Open again.</source>
        <translation>La porta %1 (%2) è bloccata da un programma terminato che ha lasciato il suo file di blocco %3: rimuovi quel file («sudo rm %3»), poi fai di nuovo clic su «Apri».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program, or a lock file %3 was left behind by one that ended: close the other program or remove that file, then click Open again.</source>
        <translation>La porta %1 (%2) è usata da un altro programma, oppure un programma terminato ha lasciato il file di blocco %3: chiudi l’altro programma o rimuovi quel file, poi fai di nuovo clic su «Apri».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not there any more: connect the device again, then click Open.</source>
        <translation>La porta %1 (%2) non c’è più: ricollega il dispositivo, poi fai clic su «Apri».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by another program: close it, then click Open again.</source>
        <translation>La porta %1 (%2) è usata da un altro programma: chiudi quel programma, poi fai di nuovo clic su «Apri».</translation>
    </message>
    <message>
        <source>Port %1 (%2) could not be opened: %3.</source>
        <translation>Non è stato possibile aprire la porta %1 (%2): %3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the line settings %3: it works at %4, so the device cannot work at the settings asked for.</source>
        <translation>La porta %1 (%2) non ha accettato le impostazioni di linea %3: funziona con %4, quindi il dispositivo non può lavorare con le impostazioni richieste.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a device that is not a terminal. Remove the link, or point it at a terminal device.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento punta a un dispositivo che non è un terminale. Rimuovi il collegamento o fallo puntare a un dispositivo terminale.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/tty, the terminal of whichever program opens it. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento punta a /dev/tty, il terminale di qualunque programma lo apra. Rimuovi il collegamento o fallo puntare al dispositivo offerto da un programma per robot.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to /dev/ptmx, which makes a new pseudo-terminal that nothing reads. Point the link at the device that a robot program offers, such as /dev/pts/3.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento punta a /dev/ptmx, che crea un nuovo pseudo-terminale che nessuno legge. Fai puntare il collegamento al dispositivo offerto da un programma per robot, per esempio /dev/pts/3.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link points to a console, a terminal where people log in. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento punta a una console, un terminale dove le persone accedono. Rimuovi il collegamento o fallo puntare al dispositivo offerto da un programma per robot.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not a serial port: its link leads into a loop of links. Remove the link, or point it at the device that a robot program offers.</source>
        <translation>La porta %1 (%2) non è una porta seriale: il suo collegamento porta a un ciclo di collegamenti. Rimuovi il collegamento o fallo puntare al dispositivo offerto da un programma per robot.</translation>
    </message>
    <message>
        <source>Port %1 (%2) cannot be used: its link leads through a folder you may not enter. Point the link at a device you may use, or ask the computer&apos;s administrator for access to that folder.</source>
        <translation>La porta %1 (%2) non si può usare: il suo collegamento passa per una cartella in cui non hai il permesso di entrare. Fai puntare il collegamento a un dispositivo che puoi usare, o chiedi all’amministratore del computer l’accesso a quella cartella.</translation>
    </message>
    <message>
        <source>Port %1 (%2) went away while it was open: the cable was unplugged or the program behind it ended. Connect it again, then click Close and Open.</source>
        <translation>La porta %1 (%2) è scomparsa mentre era aperta: il cavo è stato scollegato o il programma che la offriva è terminato. Ricollegala, poi fai clic su «Chiudi» e su «Apri».</translation>
    </message>
    <message>
        <source>Port %1 (%2) did not take the command &quot;%3&quot; within %4 ms, so it was not sent, and any earlier commands still waiting on the line were dropped with it, so that none arrives late: the device is not reading. Check the robot, then try again.</source>
        <translation>La porta %1 (%2) non ha accettato il comando «%3» entro %4&#xa0;ms, quindi non è stato inviato, e i comandi precedenti ancora in attesa sulla linea sono stati scartati insieme a esso, perché nessuno arrivi in ritardo: il dispositivo non sta leggendo. Controlla il robot, poi riprova.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is already open.</source>
        <translation>La porta %1 (%2) è già aperta.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is in use by a program you cannot see, most likely another user&apos;s: ask that user or the computer&apos;s administrator to close it, then click Open again.</source>
        <translation>La porta %1 (%2) è usata da un programma che non puoi vedere, probabilmente di un altro utente: chiedi a quell’utente o all’amministratore del computer di chiuderlo, poi fai di nuovo clic su «Apri».</translation>
    </message>
    <message>
        <source>Port %1 (%2) is not offered any more: the program that offered it has ended and left its link behind. Remove the link %2, or start that program again.</source>
        <translation>La porta %1 (%2) non è più offerta: il programma che la offriva è terminato e ha lasciato il suo collegamento. Rimuovi il collegamento %2 o avvia di nuovo quel programma.</translation>
    </message>
    <message>
        <source>Port %1 (%2) is still offered, but its link leads to a device that is not there: restart the program that offers it, or choose another port.</source>
        <translation>La porta %1 (%2) è ancora offerta, ma il suo collegamento porta a un dispositivo che non c’è: riavvia il programma che la offre o scegli un’altra porta.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_news</name>
    <message>
        <source>The panel opened the port.</source>
        <translation>Il pannello ha aperto la porta.</translation>
    </message>
    <message>
        <source>The panel closed the port.</source>
        <translation>Il pannello ha chiuso la porta.</translation>
    </message>
    <message>
        <source>The panel closed the port while the robot was driving %1; a real robot would go on driving.</source>
        <translation>Il pannello ha chiuso la porta mentre il robot eseguiva «%1»; un robot reale continuerebbe a muoversi.</translation>
    </message>
    <message>
        <source>%1 (process %2) opened the port.</source>
        <translation>%1 (processo %2) ha aperto la porta.</translation>
    </message>
    <message>
        <source>A program other than the panel opened the port.</source>
        <translation>Un programma diverso dal pannello ha aperto la porta.</translation>
    </message>
    <message>
        <source>The port was closed.</source>
        <translation>La porta è stata chiusa.</translation>
    </message>
    <message>
        <source>The port was closed while the robot was driving %1; a real robot would go on driving.</source>
        <translation>La porta è stata chiusa mentre il robot eseguiva «%1»; un robot reale continuerebbe a muoversi.</translation>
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
        <translation>Manca il numero di porta: digita il numero della porta, per esempio 4, poi fai clic su «Apri».</translation>
    </message>
    <message>
        <source>%1 is not a port number: type a whole number, such as 4.</source>
        <translation>%1 non è un numero di porta: digita un numero intero, per esempio 4.</translation>
    </message>
    <message>
        <source>%1 is out of range: a port number lies between %2 and %3.</source>
        <translation>%1 è fuori intervallo: il numero di porta deve essere compreso tra %2 e %3.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_status</name>
    <message>
        <source>This computer has no serial port.</source>
        <translation>Questo computer non ha porte seriali.</translation>
    </message>
    <message>
        <source>Serial ports: %1</source>
        <translation>Porte seriali: %1</translation>
    </message>
    <message>
        <source>virtual %1</source>
        <translation>virtuale %1</translation>
    </message>
    <message>
        <source>USB serial %1</source>
        <translation>seriale USB %1</translation>
    </message>
    <message>
        <source>USB modem %1</source>
        <translation>modem USB %1</translation>
    </message>
    <message>
        <source>Bluetooth serial %1</source>
        <translation>seriale Bluetooth %1</translation>
    </message>
    <message>
        <source>serial line %1</source>
        <translation>linea seriale %1</translation>
    </message>
    <message>
        <source>Port %1 open: %2.</source>
        <translation>Porta %1 aperta: %2.</translation>
    </message>
    <message>
        <source>Port closed.</source>
        <translation>Porta chiusa.</translation>
    </message>
    <message>
        <source>Port %1 went away: connect it, then close and open it.</source>
        <translation>La porta %1 è scomparsa: ricollegala, poi chiudila e riaprila.</translation>
    </message>
    <message>
        <source>Port %1 is open: %2.</source>
        <translation>La porta %1 è aperta: %2.</translation>
    </message>
    <message>
        <source>Port to open; none is open.</source>
        <translation>Porta da aprire; nessuna è aperta.</translation>
    </message>
</context>
<context>
    <name>tessadrive::port_table</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>USB id</source>
        <translation>ID USB</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Stable name</source>
        <translation>Nome stabile</translation>
    </message>
</context>
<context>
    <name>tessadrive::runtime_folder</name>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is not a folder. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>La cartella di runtime %1 non viene usata per le porte virtuali: non è una cartella. Imposta XDG_RUNTIME_DIR su una cartella tua con permessi 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is a symbolic link, which anyone who made it can point elsewhere. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>La cartella di runtime %1 non viene usata per le porte virtuali: è un collegamento simbolico, che chi l’ha creato può far puntare altrove. Imposta XDG_RUNTIME_DIR su una cartella tua con permessi 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it belongs to another user. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>La cartella di runtime %1 non viene usata per le porte virtuali: appartiene a un altro utente. Imposta XDG_RUNTIME_DIR su una cartella tua con permessi 700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: other users may use it. Make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>La cartella di runtime %1 non viene usata per le porte virtuali: altri utenti possono usarla. Rendila privata con «chmod 700 %1».</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used for virtual ports: it is the root of the file system. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>La cartella di runtime %1 non viene usata per le porte virtuali: è la radice del file system. Imposta XDG_RUNTIME_DIR su una cartella tua con permessi 700.</translation>
    </message>
    <message>
        <source>There is no runtime folder for virtual ports. Set XDG_RUNTIME_DIR to a folder of your own with mode 700.</source>
        <translation>Non c’è una cartella di runtime per le porte virtuali. Imposta XDG_RUNTIME_DIR su una cartella tua con permessi 700.</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_ports</name>
    <message>
        <source>The virtual ports folder %1 is not used: it is not a folder.</source>
        <translation>La cartella delle porte virtuali %1 non viene usata: non è una cartella.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: it belongs to another user.</source>
        <translation>La cartella delle porte virtuali %1 non viene usata: appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>The virtual ports folder %1 is not used: other users may write to it; make it private with &quot;chmod 700 %1&quot;.</source>
        <translation>La cartella delle porte virtuali %1 non viene usata: altri utenti possono scriverci; rendila privata con «chmod 700 %1».</translation>
    </message>
    <message>
        <source>virtual port %1</source>
        <translation>porta virtuale %1</translation>
    </message>
</context>
<context>
    <name>tessadrive::virtual_robot</name>
    <message>
        <source>The panel does not count the virtual robot&apos;s link %1 among its ports, so the virtual robot has ended.</source>
        <translation>Il pannello non conta il collegamento %1 del robot virtuale tra le sue porte, quindi il robot virtuale è terminato.</translation>
    </message>
    <message>
        <source>Virtual robot ready on port %1 (%2)</source>
        <translation>Robot virtuale pronto sulla porta %1 (%2)</translation>
    </message>
    <message>
        <source>Tessadrive virtual robot</source>
        <translation>Robot virtuale di Tessadrive</translation>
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

Il robot virtuale di Tessadrive: prova il pannello senza hardware e guarda cosa invia.

Crea uno pseudo-terminale e lo collega nella cartella delle porte virtuali ($XDG_RUNTIME_DIR/tessadrive/ports) come virtual-robot, oppure virtual-robot-2, -3, ... se quel nome è già usato; un collegamento lasciato da un’esecuzione precedente interrotta in modo anomalo viene ripreso. Conta il proprio numero di porta come fa il pannello e lo indica per primo, sullo standard output e nella sua finestra:
  Robot virtuale pronto sulla porta N (DISPOSITIVO)
Digita N nella casella «Porta» del pannello e fai clic su «Apri».

Legge ciò che il pannello invia come farebbe il firmware di un piccolo robot a due ruote: F va avanti, B indietro, L e R girano sul posto, S si ferma, e un comando vale fino al successivo. Ogni altro byte viene mostrato in esadecimale e ignorato.

La sua finestra mostra il robot dall’alto su un pavimento a griglia con la sua traccia, con un cartello quando spinge contro una parete e «Riposiziona» per rimetterlo al punto di partenza; il numero di porta, sempre aggiornato mentre porte seriali e collegamenti vanno e vengono; se il pannello ha aperto la porta; gli ultimi comandi con i loro orari, quanti byte sono arrivati e le impostazioni di linea appena il pannello le sceglie, con un avviso se non sono 9600 8N1, con cui un robot reale leggerebbe solo dati senza senso.

Chiudere la porta non invia nulla, quindi il robot mantiene l’ultimo comando; quando il pannello chiude la porta (o termina) mentre il robot si muove, lo segnala.

Continua a funzionare mentre il pannello chiude e riapre la porta. Chiudere la sua finestra, Ctrl+C, SIGTERM o SIGHUP lo terminano e rimuovono il suo collegamento.

Opzioni:
  --headless     Senza finestra: stampa ogni byte su una riga con il suo orario («12:00:01.234 F Avanti», «12:00:01.300 0x41 ignorato»), ogni apertura e chiusura della porta e ogni cambio delle impostazioni di linea, con l’avviso se non sono 9600 8N1. Per script e test; non serve un display.
  -h, --help     Mostra questo testo.
  -v, --version  Mostra la versione.

Le opzioni proprie di Qt, come -platform, -style e -reverse, funzionano con la finestra; --headless le rifiuta.
Altro in «man tessadrive-virtual-robot».
</translation>
    </message>
</context>
</TS>
